#pragma once
// The window sweep's parts: every window and tip the client can open in the game world
// (the client rows of the hub's and the world's tables, the tip manager's kinds), and one
// play of a window on the dev server's package: opened, frames, a tap on each of its visible
// widgets, frames, closed with the world. While it plays, every file the client reads is
// recorded, and the files a play withholds read as missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Activity/Task/ItemInfo.h"
#include "Config/BuffDataMgr.h"
#include "Config/EffectInfoMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Engine/FileFilter.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "FuzzSupport.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Team/AppointTeamMember.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "SDK/gui/CWidget.h"
#include "SequenceClient.h"
#include "Utility/SkillBuffInfo.h"
#include "World/CGameWorld.h"

namespace sweeptest {

using fuzz::SequenceClient;

// How a window is opened; the name is a test name's part.
struct Window {
    std::string name;
    std::function<void(SequenceClient&)> open;
};

inline bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

inline bool IsLayout(const std::string& rel)
{
    return EndsWith(rel, ".ui");
}
inline bool IsSheet(const std::string& rel)
{
    for (const char* ext : {".plist", ".pvr", ".png", ".vimg", ".jpg", ".ccz", ".pkm"})
        if (EndsWith(rel, ext))
            return true;
    return false;
}

// Ids that start or end the world itself, not a window.
inline bool IsLifeCycle(unsigned id)
{
    return id == MsgId::kGameDisconnected || id == MsgId::kFirstMap || id == MsgId::kReopenLogin ||
           id == MsgId::kChangeMap || id == MsgId::kLeaveWorld;
}

template <class Owner>
void AddClientIds(const CMsgRoutes<Owner>& table, std::set<unsigned>& ids)
{
    for (const auto& row : table.Rows())
        for (unsigned id = row.first; id >= row.first && id <= row.last && id < MsgId::kFirstServerId; ++id)
            if (!IsLifeCycle(id))
                ids.insert(id);
}

// Payloads a client message of the hub may carry: zeros read as the first of everything (a
// count, an index, an empty text).
inline std::string Zeros()
{
    return std::string(64, '\0');
}

inline Dax::CItem* SomeItem()
{
    Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
    if (!bag)
        return nullptr;
    for (int cell = 0; cell < 400; ++cell)
        if (Dax::CItem* item = bag->GetPackage().GetItem(cell))
            return item;
    return nullptr;
}

inline std::string Str32(const std::string& s)
{
    std::string out;
    const uint32_t n = static_cast<uint32_t>(s.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((n >> shift) & 0xFF));
    return out + s;
}

inline std::vector<Window> TipWindows()
{
    typedef Dax::CTipsMgr T;
    const engine::Vec2 at(480, 320);
    auto tip = [](const std::string& name, std::function<void(T&)> show) {
        return Window{"tip_" + name, [show](SequenceClient&) {
                          if (T* tips = T::GetInstance())
                              show(*tips);
                      }};
    };
    const std::string one = Str32("1");
    return {
        tip("Item", [](T& t) { t.ShowTips(SomeItem(), 1, 0); }),
        tip("ItemFromBag", [](T& t) { t.ShowTips(SomeItem(), 0, 0); }),
        tip("Boss", [](T& t) { t.ShowTips(1); }),
        tip("ShenQi", [](T& t) { t.ShowTips(std::string("ShenQi")); }),
        tip("Text", [](T& t) { t.ShowTips(std::string("t")); }),
        tip("SkillLevel", [](T& t) { t.ShowTips(Dax::SkillData()); }),
        tip("Buff", [](T& t) { t.ShowTips(Dax::SBuffInfo()); }),
        tip("TaskItem", [](T& t) { t.ShowTaskItemTips(SomeItem(), Dax::ItemInfo()); }),
        tip("PetInfo", [at](T& t) { t.ShowPetInfoTips(1, at); }),
        tip("PetSkill", [at](T& t) { t.ShowPetSkillTips(1, at); }),
        tip("Ring", [](T& t) { t.ShowRingTips(SomeItem(), 1); }),
        tip("TeamMember", [](T& t) { t.ShowTeamMemberTips({Dax::SAppointTeamMember()}); }),
        tip("YuXi", [](T& t) { t.ShowYuXiTips("h"); }),
        tip("StrengSuit", [](T& t) { t.ShowStrengSuitTips(1); }),
        tip("AutoStrengthen", [](T& t) { t.ShowAutoStrengConfirm(1); }),
        tip("AutoStage", [](T& t) { t.ShowAutoStrengConfirm(2); }),
        tip("WeddingBuff", [](T& t) { t.ShowWeddingBuffTips(Dax::SBuffData()); }),
        tip("WeddingSkill", [](T& t) { t.ShowWeddingSkillTips("k"); }),
        tip("SiLingFuTi1", [](T& t) { t.ShowSiLingFuTiTips1("a", "b"); }),
        tip("SiLingFuTi2", [](T& t) { t.ShowSiLingFuTiTips2("a", "b"); }),
        tip("NingDan", [](T& t) { t.ShowNingDanTips(SomeItem(), 1, 0); }),
        tip("NingQuanLu", [](T& t) { t.ShowNingQuanLuTips(SomeItem(), 1, 0); }),
        tip("Map", [](T& t) { t.ShowMapTips("m", 100, 100); }),
        tip("Monster", [](T& t) { t.ShowMonsterTips(1, engine::Color3B(255, 255, 255), 100, 100); }),
        tip("HorseSkill", [](T& t) { t.ShowHorseSkillTips(1); }),
        tip("AmuletSkill", [at](T& t) { t.ShowAmuletSkillTips(1, 0, at); }),
        tip("HideWeapon", [at](T& t) { t.ShowHideWeaponTips(1, 1, at); }),
        tip("GemTitle", [](T& t) { t.ShowGemTitleTips(1); }),
        tip("Gem", [](T& t) { t.ShowGemTips(1); }),
        tip("JuDaxMonster", [](T& t) { t.ShowJuDaxMonsterTips(1); }),
        tip("JuDaxBoss", [](T& t) { t.ShowJuDaxBossTips(1); }),
        tip("DuanGu", [](T& t) { t.ShowDuanGuTips(); }),
        tip("FriendList", [](T& t) { t.ShowFriendList(); }),
        tip("GuildFlag", [at](T& t) { t.ShowRoleUIGuildFlagTips(at); }),
        tip("Renown", [](T& t) { t.ShowRenownTips(); }),
        tip("ActSkill", [one](T& t) { t.ShowActSkillTips(one.data(), static_cast<unsigned>(one.size())); }),
        tip("ActSkillNo", [one](T& t) { t.ShowActSkillTipsNo(one.data(), static_cast<unsigned>(one.size())); }),
        tip("PassSkill", [one](T& t) { t.ShowPassSkillTips(one.data(), static_cast<unsigned>(one.size())); }),
        tip("StarMap",
            [](T& t) {
                const char b[2] = {1, 1};
                t.ShowStarMapTips(b, 2);
            }),
        tip("WeddingHisAct", [one](T& t) { t.ShowWeddingHisActTips(one.data(), static_cast<unsigned>(one.size())); }),
        tip("HorseWeaGroup", [one](T& t) { t.ShowHorseWeaGroupTips(one.data(), static_cast<unsigned>(one.size())); }),
        tip("HorseWeaPassSkill",
            [one](T& t) { t.ShowHorseWeaPassSkillTips(one.data(), static_cast<unsigned>(one.size())); }),
        tip("Help",
            [](T& t) {
                const std::vector<Dax::CWidget*> widgets = SequenceClient::Get().VisibleWidgets();
                if (!widgets.empty())
                    t.ShowHelpTips(widgets.front());
            }),
    };
}

// Every window: the client ids of the hub's and the world's tables, then the tips.
inline const std::vector<Window>& AllWindows()
{
    static const std::vector<Window> all = [] {
        std::set<unsigned> ids;
        AddClientIds(Dax::CGameUILogic::ClientRoutes(), ids);
        AddClientIds(Dax::CGameWorld::Routes(), ids);
        std::vector<Window> out;
        for (unsigned id : ids)
            out.push_back(Window{"id" + std::to_string(id), [id](SequenceClient& c) { c.Post(id, Zeros()); }});
        for (Window& w : TipWindows())
            out.push_back(w);
        return out;
    }();
    return all;
}

// The full form (every sheet of every window) when VALTO_SWEEP is "full".
inline bool FullForm()
{
    const char* v = std::getenv("VALTO_SWEEP");
    return v && std::string(v) == "full";
}

// The cases: runs of windows, 24 a case in the fast form and 4 in the full form (which
// spares most of the client's start-ups), or VALTO_SWEEP_RUN a case; with 1 a window that
// brings the client down hides no other (scripts/sweep plays a failed run's windows so). The
// test list is taken with the form's environment, as ctest takes it.
struct Cases {
    size_t first;
    size_t count;
};
inline size_t RunLength()
{
    const char* v = std::getenv("VALTO_SWEEP_RUN");
    const long n = v && *v ? std::strtol(v, nullptr, 10) : 0;
    if (n > 0)
        return static_cast<size_t>(n);
    return FullForm() ? 4 : 24;
}
inline const std::vector<Cases>& AllCases()
{
    static const std::vector<Cases> all = [] {
        const size_t n = AllWindows().size();
        const size_t per = RunLength();
        std::vector<Cases> out;
        for (size_t at = 0; at < n; at += per)
            out.push_back(Cases{at, std::min(per, n - at)});
        return out;
    }();
    return all;
}
inline std::string CaseName(const testing::TestParamInfo<size_t>& info)
{
    const Cases& c = AllCases()[info.param];
    const std::vector<Window>& windows = AllWindows();
    if (c.count == 1)
        return windows[c.first].name;
    return windows[c.first].name + "_to_" + windows[c.first + c.count - 1].name;
}

inline uint32_t Seed()
{
    const char* v = std::getenv("VALTO_SWEEP_SEED");
    return v && *v ? static_cast<uint32_t>(std::strtoul(v, nullptr, 10)) : 103u;
}

// What one play of a window read, package-relative.
struct Reads {
    std::set<std::string> layouts;
    std::set<std::string> sheets;
    size_t tapped = 0; // the widgets the open put on screen that took a tap
};

// Records what the client reads and withholds the named files while it stands.
class PackageView
{
public:
    // The state lives as long as the last copy of the filter: a loader thread may still be
    // inside a call of it when the view goes.
    explicit PackageView(std::set<std::string> withheld) : m_state(std::make_shared<State>())
    {
        m_state->withheld = std::move(withheld);
        const std::string root = fuzz::AssetRoot() + "/";
        std::shared_ptr<State> state = m_state;
        engine::SetFileFilterForTest([state, root](const std::string& full) {
            std::string rel = full.compare(0, root.size(), root) == 0 ? full.substr(root.size()) : full;
            std::lock_guard<std::mutex> lock(state->mutex);
            if (IsLayout(rel))
                state->reads.layouts.insert(rel);
            else if (IsSheet(rel))
                state->reads.sheets.insert(rel);
            return state->withheld.count(rel) == 0;
        });
    }
    ~PackageView() { engine::SetFileFilterForTest(nullptr); }
    PackageView(const PackageView&) = delete;
    PackageView& operator=(const PackageView&) = delete;

    Reads Taken()
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->reads;
    }

private:
    struct State {
        std::mutex mutex;
        std::set<std::string> withheld;
        Reads reads;
    };
    std::shared_ptr<State> m_state;
};

// Drops what the caches hold of a file, so that the next use reads it again.
inline void Uncache(const std::string& rel)
{
    if (EndsWith(rel, ".plist"))
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(rel);
    else if (IsSheet(rel)) {
        engine::TextureCache* textures = engine::TextureCache::getInstance();
        textures->removeTextureForKey(rel);
        textures->removeTextureForKey(fuzz::AssetRoot() + "/" + rel);
    }
}

inline bool Ending()
{
    return engine::Director::getInstance()->isEndRequested();
}

// One play of a window in a fresh game world, the files withheld missing from the open to the
// close (their cached copies dropped first); what it read then. With endAnimations every frame
// after the open is long enough to end what it plays.
inline Reads Play(const Window& window, bool endAnimations, const std::set<std::string>& withheld = {})
{
    SequenceClient& client = SequenceClient::Get();
    client.EnterGame();
    for (const std::string& file : withheld)
        Uncache(file);
    std::unique_ptr<PackageView> view(new PackageView(withheld));
    const float dt = endAnimations ? 30.0f : 1.0f / 60.0f;
    std::set<Dax::CWidget*> before;
    for (Dax::CWidget* w : client.VisibleWidgets())
        before.insert(w);
    window.open(client);
    client.Frames(3, dt);
    client.Settle();
    std::vector<Dax::CWidget*> fresh;
    for (Dax::CWidget* w : client.VisibleWidgets())
        if (!before.count(w))
            fresh.push_back(w);
    std::set<Dax::CWidget*> tapped;
    for (Dax::CWidget* w : fresh) {
        if (Ending())
            break;
        // A tap may close the window or open another: only a widget still on screen is tapped.
        const std::vector<Dax::CWidget*> now = client.VisibleWidgets();
        if (std::find(now.begin(), now.end(), w) == now.end() || !tapped.insert(w).second)
            continue;
        const engine::Size& s = w->getContentSize();
        client.TouchAt(w->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2)));
        client.Frames(1, dt);
        client.Settle();
    }
    client.Frames(3, dt);
    // Every tip closes on 19; the world's leave takes every window with it.
    client.Post(19, std::string());
    client.Frames(1);
    client.Settle();
    fuzz::CheckRegistry(!Ending());
    Reads reads = view->Taken();
    reads.tapped = tapped.size();
    view.reset();
    // Back as it stood for the next play.
    for (const std::string& file : withheld)
        if (EndsWith(file, ".plist"))
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file);
    client.EnterLogin();
    return reads;
}

// Where scripts/sweep gathers what each case opened and withheld (VALTO_SWEEP_REPORT).
inline void Report(const std::string& way, const std::string& window, const std::string& line)
{
    std::printf("sweep: %s %s %s\n", way.c_str(), window.c_str(), line.c_str());
    const char* dir = std::getenv("VALTO_SWEEP_REPORT");
    if (!dir || !*dir)
        return;
    std::ofstream out(std::string(dir) + "/" + way + ".txt", std::ios::app);
    out << window << ' ' << line << '\n';
}

// The effect table with every row played once.
inline void EffectsAtOneLoop()
{
    const std::string path = fuzz::AssetRoot() + "/Config/database/effect.xml";
    std::ifstream in(path);
    std::stringstream whole;
    whole << in.rdbuf();
    std::string text = whole.str();
    // Each row's "<key>Loop</key>" is followed by its "<integer>n</integer>".
    const std::string key = "<key>Loop</key>", open = "<integer>", close = "</integer>";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size())) {
        const size_t from = text.find(open, at + key.size());
        const size_t to = from == std::string::npos ? from : text.find(close, from);
        if (to == std::string::npos)
            break;
        text.replace(from + open.size(), to - from - open.size(), "1");
    }
    fuzz::WriteAsset("Config/database/effect.xml", text);
    if (Dax::CEffectInfoMgr* effects = Dax::CEffectInfoMgr::GetInstance()) {
        effects->Clear();
        effects->Init();
    }
}

} // namespace sweeptest
