// The whole client in the game world, driven by a sequence of steps (SequenceSteps.h):
// server messages with ids from the route tables of the main logic, the world, the hero,
// the players and the UI hub, frames, taps on visible widgets, target changes, touches on
// the map, map transfers and the script-panel messages naming open windows and their
// widgets (the HUD's own among them), sprite sheets and layouts withheld from the package
// for what opens after, and every running animation ended at once. Every input starts from a fresh game world on the
// demo map with the dev server's hero entered. After each step: the main queue drains,
// the hero is registered once under its own id and every registered entity is alive.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Engine/FileFilter.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "FuzzSupport.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SequenceClient.h"
#include "SequenceSteps.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"

namespace {

using fuzz::SequenceClient;

// The ids a message may lead with: the registered entities, the hero first.
std::vector<unsigned long long> KnownIds()
{
    std::vector<unsigned long long> ids;
    if (Dax::CRole* hero = Dax::CRole::GetInstance())
        ids.push_back(hero->GetEntityID());
    if (Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance())
        for (const auto& entry : registry->GetEntityChache())
            ids.push_back(entry.first);
    return ids;
}

size_t RegistrySize()
{
    Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
    return registry ? registry->GetEntityChache().size() : 0;
}

std::string Fields(const fixtures::ByteWriter& w)
{
    return std::string(w.bytes().begin(), w.bytes().end());
}

// The names of the open top-level windows, topmost last.
std::vector<std::string> OpenWindowNames()
{
    std::vector<std::string> names;
    if (Dax::CWidgetMgr* registry = Dax::CWidgetMgr::GetInstance())
        for (engine::Node* node : registry->getChildren())
            if (Dax::CWidgetForm* window = dynamic_cast<Dax::CWidgetForm*>(node))
                names.push_back(window->GetName());
    return names;
}

void CollectNames(engine::Node* node, std::vector<std::string>& out)
{
    for (engine::Node* child : node->getChildren()) {
        if (Dax::CWidget* widget = dynamic_cast<Dax::CWidget*>(child))
            if (!widget->GetName().empty())
                out.push_back(widget->GetName());
        CollectNames(child, out);
    }
}

std::string PickWindow(uint16_t pick)
{
    if (pick < fuzz::kPanelWindowCount)
        return fuzz::kPanelWindows[pick];
    const std::vector<std::string> open = OpenWindowNames();
    return open.empty() ? fuzz::kPanelWindows[0] : open[(pick - fuzz::kPanelWindowCount) % open.size()];
}

std::string PickWidget(const std::string& window, uint16_t pick)
{
    if (pick < fuzz::kPanelWidgetCount)
        return fuzz::kPanelWidgets[pick];
    std::vector<std::string> names;
    Dax::CWidgetMgr* registry = Dax::CWidgetMgr::GetInstance();
    if (Dax::CWidgetForm* form = registry ? registry->getWidgetForm(window) : nullptr)
        CollectNames(form, names);
    return names.empty() ? fuzz::kPanelWidgets[0] : names[(pick - fuzz::kPanelWidgetCount) % names.size()];
}

// The demo's panel under the window's name: the script opens it as its gift box.
std::string OpenPanel(const std::string& window)
{
    fixtures::ByteWriter w;
    w.String32("<panel id=\"" + fixtures::XmlEscape(window) + "\"><label id=\"labTitle\" htmlText=\"t\"/>"
               "<button id=\"btnGet\" text=\"b\"/></panel>");
    w.U16(1).String32("btnGet").U32(7).String32("m").U8(1).U16(1).String32("p");
    w.U16(0).U16(0);
    return Fields(w);
}

void ScriptPanelStep(SequenceClient& client, fuzz::InputCursor& in)
{
    const unsigned id = fuzz::kPanelIds[in.Byte() % fuzz::kPanelKinds];
    const std::string window = PickWindow(in.Word());
    fixtures::ByteWriter w;
    if (id == MsgId::kScriptPanels) {
        client.ServerSends(id, OpenPanel(window));
    } else if (id == MsgId::kScriptPanelUpdate) {
        const uint8_t kind = in.Byte();
        w.String32(window).U8(kind);
        if (kind != 1)
            w.U16(1).String32("btnGet").U32(7).String32("m").U8(0).U16(0);
        client.ServerSends(id, Fields(w));
    } else if (id == MsgId::kScriptPanelCloseAsk) {
        w.I32(0).String32(window);
        client.ServerSends(id, Fields(w));
    } else if (id == MsgId::kScriptPanelRemove) {
        const uint8_t count = in.Byte() % 4;
        w.String32(window).U16(count);
        for (uint8_t i = 0; i < count; ++i)
            w.String32(PickWidget(window, in.Word()));
        client.ServerSends(id, Fields(w));
    } else {
        w.String32(window);
        client.ServerSends(id, Fields(w));
    }
    client.Frames(1);
}

bool EndsWith(const std::string& s, const char* tail)
{
    const size_t n = std::char_traits<char>::length(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The package's sheets and images, and its layouts, by relative path, sorted.
const std::vector<std::string>& PackageFiles(bool layouts)
{
    static std::vector<std::string> files[2];
    static bool listed = false;
    if (!listed) {
        listed = true;
        const std::filesystem::path root(fuzz::AssetRoot());
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec))
                continue;
            const std::string rel = std::filesystem::relative(it->path(), root, ec).string();
            if (EndsWith(rel, ".ui"))
                files[1].push_back(rel);
            else if (EndsWith(rel, ".plist") || EndsWith(rel, ".pvr") || EndsWith(rel, ".png") ||
                     EndsWith(rel, ".vimg") || EndsWith(rel, ".ccz"))
                files[0].push_back(rel);
        }
        std::sort(files[0].begin(), files[0].end());
        std::sort(files[1].begin(), files[1].end());
    }
    return files[layouts ? 1 : 0];
}

// What this input has withheld so far, by full path: the engine's file filter reads it from
// any thread.
std::mutex g_withheldMutex;
std::set<std::string> g_withheld;
// The sheets whose frames it dropped: loaded again before the next input, as they stood.
std::vector<std::string> g_dropped;

void WithholdStep(fuzz::InputCursor& in)
{
    const bool layout = (in.Byte() & 1) != 0;
    const uint16_t pick = in.Word();
    const std::vector<std::string>& files = PackageFiles(layout);
    if (files.empty())
        return;
    const std::string rel = files[pick % files.size()];
    const std::string full = fuzz::AssetRoot() + "/" + rel;
    {
        std::lock_guard<std::mutex> lock(g_withheldMutex);
        g_withheld.insert(full);
    }
    // What the caches hold of it goes too: the next window that needs it reads it again.
    if (EndsWith(rel, ".plist")) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(rel);
        g_dropped.push_back(rel);
    } else if (!layout) {
        engine::TextureCache::getInstance()->removeTextureForKey(rel);
        engine::TextureCache::getInstance()->removeTextureForKey(full);
    }
}

void ClearWithheld()
{
    {
        std::lock_guard<std::mutex> lock(g_withheldMutex);
        g_withheld.clear();
    }
    for (const std::string& sheet : g_dropped)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    g_dropped.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SequenceClient& client = SequenceClient::Get();
    static const bool filtered = [] {
        engine::SetFileFilterForTest([](const std::string& full) {
            std::lock_guard<std::mutex> lock(g_withheldMutex);
            return g_withheld.empty() || g_withheld.count(full) == 0;
        });
        return true;
    }();
    (void)filtered;
    // Every input starts from the whole package; the sheets an earlier one withheld are
    // read again where they are used.
    ClearWithheld();
    client.EnterGame();
    const std::vector<unsigned>& ids = fuzz::WorldServerIds();
    fuzz::InputCursor in(data, size);
    bool recordTaken = false;
    int step = 0;
    for (; step < fuzz::kMaxSteps && !in.Empty(); ++step) {
        if (engine::Director::getInstance()->isEndRequested())
            break;
        const size_t before = RegistrySize();
        bool message = false;
        switch (in.Byte() % fuzz::kOpCount) {
        case fuzz::kMessage: {
            const unsigned id = ids[in.Word() % ids.size()];
            const uint8_t flags = in.Byte();
            std::string lead;
            if (flags & 1) {
                const std::vector<unsigned long long> known = KnownIds();
                const uint8_t pick = in.Byte();
                fixtures::ByteWriter w;
                w.U64(known.empty() ? 0 : known[pick % known.size()]);
                lead = Fields(w);
            }
            client.ServerSends(id, lead + fuzz::TakeBytes(in, fuzz::kMaxPayload));
            client.Frames(1);
            message = true;
            break;
        }
        case fuzz::kRawId: {
            const unsigned id = fuzz::TakeId(in);
            client.ServerSends(id, fuzz::TakeBytes(in, fuzz::kMaxPayload));
            client.Frames(1);
            message = true;
            break;
        }
        case fuzz::kFrames:
            client.FramesStep(in);
            break;
        case fuzz::kTap:
            client.TapStep(in);
            break;
        case fuzz::kTarget: {
            const std::vector<unsigned long long> known = KnownIds();
            const uint8_t pick = in.Byte();
            if (Dax::CRole* hero = Dax::CRole::GetInstance())
                hero->SetTargetID(pick % (known.size() + 1) == 0 ? 0 : known[pick % (known.size() + 1) - 1]);
            client.Frames(1);
            break;
        }
        case fuzz::kTouch:
            client.TouchStep(in);
            break;
        case fuzz::kTransfer: {
            const uint8_t kind = in.Byte();
            const uint8_t mapPick = in.Byte();
            int mapId = mapPick == 0 ? SequenceClient::kFirstMap : SequenceClient::kSecondMap;
            if (mapPick > 1) {
                unsigned raw = 0;
                for (int i = 0; i < 4; ++i)
                    raw = (raw << 8) | in.Byte();
                mapId = static_cast<int>(raw);
            }
            const uint16_t x = in.Word();
            const uint16_t y = in.Word();
            fixtures::ByteWriter start;
            start.U8(kind).I32(mapId);
            client.ServerSends(MsgId::kHeroTransferStart, Fields(start));
            client.Frames(1);
            fixtures::ByteWriter end;
            end.I32(1).U16(x).U16(y);
            client.ServerSends(MsgId::kHeroTransferEnd, Fields(end));
            client.Frames(1);
            break;
        }
        case fuzz::kScriptPanel:
            ScriptPanelStep(client, in);
            message = true;
            break;
        case fuzz::kWithhold:
            WithholdStep(in);
            break;
        case fuzz::kEndShows:
            // Longer than any show plays, one loop or many: each ends within these frames.
            client.Frames(3, 60.0f);
            break;
        default:
            // The server-list document belongs to the login world: a frame here.
            client.Frames(1);
            break;
        }
        client.Settle();
        fuzz::CheckRegistry(true);
        // An area record is registered only once it was read whole.
        if (message && RegistrySize() > before)
            recordTaken = true;
    }
    if (recordTaken && Dax::CRole::GetInstance())
        fuzz::Reached();
    return 0;
}
