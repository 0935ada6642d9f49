/*
 * Prepares the data for the equipment growth windows and then keeps worn pieces, gems and
 * collections in memory to answer their requests. FillHero puts the pieces into the hero's entry
 * record, and answer later changes the same pieces, so a new entry record shows what was
 * strengthened or smelted. Wear and AddCollection load further data in advance. These methods
 * share m_mutex; _Strengthened and _Collections run inside answer's lock and take none themselves.
 */
#include "devserver/GrowthPlay.h"

#include <algorithm>
#include <cstdio>

#include "devserver/BagPlay.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ProtocolServer.h"
#include "ui/ImageFixture.h"

namespace devserver {

namespace {

// Flushed at once, because stdout is buffered in blocks when it goes to a file or pipe and lines
// would show up late.
void Say(const char* text)
{
    std::printf("devserver: %s\n", text);
    std::fflush(stdout);
}

// Reads width bytes from at as a big-endian number: 00 00 01 02 gives 258. It stops at the end of
// the string, so a short input would give a smaller number and no error; callers check the length
// with Has first.
uint64_t BE(const std::string& s, size_t at, int width)
{
    uint64_t v = 0;
    for (int i = 0; i < width && at + i < s.size(); ++i)
        v = (v << 8) | static_cast<uint8_t>(s[at + i]);
    return v;
}

bool Has(const std::string& s, size_t width) { return s.size() >= width; }

// The worn sword (kind 1, the weapon: the smelting grid's first position) and the smelting stone.
const int32_t kSword = 5101;
// The sword's instance id, by which requests name it and m_pieces keeps it; kSword is the template
// id that the item table knows.
const uint64_t kSwordId = 7101;
const int32_t kStone = 17001;  // "80级熔炼石": its leading digits are the material's level
const uint64_t kStoneId = 8001;
const int kOpenSmelting = 208;  // the item's open-UI id: its use opens the smelting panel

// Six appended attributes: append level 6, the least a piece is smelted at.
std::vector<std::pair<int32_t, int32_t>> SwordAttributes()
{
    // Pairs of attribute id and value. Both are sent as single bytes later, so they must stay
    // within 0 to 255.
    return {{11, 50}, {12, 40}, {8, 60}, {13, 30}, {14, 50}, {16, 20}};
}

}  // namespace

// Adds the rows to a table the caller has begun and will write, using that table's own columns.
// The icon column, 46, repeats the template id, which matches the picture names item_5101.png and
// item_17001.png in WriteGrowthContent.
void AddGrowthItems(fixtures::TableWriter& items)
{
    const std::vector<fixtures::Column>& columns = items.columns();
    items.AddRow(fixtures::LayoutRow(
        columns, {{1, kSword}, {2, "玄铁剑"}, {3, 1}, {4, 1}, {14, 1}, {15, 1}, {16, 10}, {18, 60}, {19, 0},
                  {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {46, kSword}, {47, "301"}}));
    items.AddRow(fixtures::LayoutRow(
        columns, {{1, kStone}, {2, "80级熔炼石"}, {3, 2}, {6, 99}, {15, 1}, {39, kOpenSmelting}, {46, kStone}}));
}

void AddGrowthTexts(std::vector<std::pair<int, std::string>>& texts)
{
    // Appended to the caller's texts without a check for ids already there. The %s and %d places
    // are filled where the text is shown, so their number and kind must be kept.
    texts.insert(texts.end(), {{105910004, "请选择要熔炼的装备"},
                               {105910019, "熔炼会重新提升装备的附加属性"},
                               {105910020, "是否确定熔炼？"},
                               {105910021, "熔炼后材料将被消耗"},
                               {105920100, "装备：%s"},
                               {105920101, "效果：%s"},
                               {105920103, "提升附加属性品质"},
                               {105920123, "熔炼(%d)"},
                               {105920124, "需要装备等级%d"},
                               {105920125, "可熔炼附加属性满6条的装备"},
                               {105920126, "拥有数量：%d"},
                               {105920127, "绑定"},
                               {105920128, "非绑定"},
                               {105920129, "%d级熔炼石"},
                               {105920130, "熔炼等级：%d"},
                               {105920131, "熔炼后附加属性："},
                               {105920143, "附加属性不足6条，无法熔炼"},
                               {105920144, "元宝：%d"},
                               {105920145, "银两：%d"}});
}

// Writes the sword's append ranges, the item pictures and the panel's sheet. The steps are joined
// by &&, so the first failure leaves the later files unwritten.
bool WriteGrowthContent(const std::string& dir)
{
    // Every appended range 100 to 200 for the sword, so each grade shows a value.
    const std::vector<fixtures::Column> columns = fixtures::EquipAppendTableColumns();
    fixtures::TableWriter append(columns);
    std::vector<std::pair<int, fixtures::Cell>> cells = {{1, kSword}};
    // Columns 2 to 31 form ten groups of three: columns 2, 3 and 4 get 0, 100 and 200, then column
    // 5 starts again with 0.
    for (int c = 2; c <= 31; ++c)
        cells.push_back({c, (c - 2) % 3 == 0 ? 0 : (c - 2) % 3 == 1 ? 100 : 200});
    append.AddRow(fixtures::LayoutRow(columns, cells));
    const std::vector<std::string> pictures = {"item_" + std::to_string(kSword) + ".png",
                                               "item_" + std::to_string(kStone) + ".png"};
    // The smelting panel's own sheet, which it loads as it opens: the grid's cell frame the
    // icons draw on. The shared one can be gone by then: a window's sheet naming the same
    // frame takes it out of the cache when that window closes (the pet window does).
    const std::vector<uiw::SheetFrame> cell = uiw::FrameStrip({"currency_grid_min.png"}, 16, 16);
    // The shared icon sheet is extended, not replaced, by a strip of two pictures, 2 * 16 = 32
    // wide and 16 high.
    return uiw::ExtendSheet(dir + "/icon/icon_01.plist", "icon_01.pvr.ccz", uiw::FrameStrip(pictures, 16, 16),
                            16 * static_cast<int>(pictures.size()), 16) &&
           uiw::SaveBytes(dir + "/ui/refix.pvr", uiw::TinyImage(16, 16)) &&
           uiw::SaveText(dir + "/ui/refix.plist", uiw::SheetPlist("refix.pvr", cell)) &&
           append.WriteFile(dir + "/res/d_equip_append.res");
}

GrowthResponder& GrowthResponder::Shared()
{
    static GrowthResponder s_responder;
    return s_responder;
}

// Adds a piece or overwrites the one with this instance id. Of the bless record only the id is
// set, so values gathered earlier stay.
void GrowthResponder::Wear(uint64_t instanceId, int32_t templateId, int level,
                           std::vector<std::pair<int32_t, int32_t>> attributes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SPiece& piece = m_pieces[instanceId];
    piece.templateId = templateId;
    piece.level = level;
    piece.attributes = std::move(attributes);
    piece.bless.equipId = instanceId;
}

// Each pair is a fragment's template id and the number required. An existing collection is emptied
// first, so a second call replaces it and drops what was submitted.
void GrowthResponder::AddCollection(int32_t id, const std::vector<std::pair<int32_t, int32_t>>& fragments)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<loopback::CollectItem>& items = m_collections[id];
    items.clear();
    for (const auto& f : fragments)
        items.push_back({f.first, 0, f.second});
}

// Rebuilds the hero's equipment from the kept pieces and, on the first call, adds the demo sword
// and the smelting stone. A later entry gets the same pieces in their present state but no second
// stone.
void GrowthResponder::FillHero(fixtures::HeroEnterRecord& hero, BagResponder& bag)
{
    bool give = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Tested and set under the lock, so of two calls at the same time only one hands out the
        // demo items.
        if (!m_bDemoGiven) {
            m_bDemoGiven = true;
            give = true;
            SPiece& sword = m_pieces[kSwordId];
            sword.templateId = kSword;
            sword.attributes = SwordAttributes();
            sword.bless.equipId = kSwordId;
        }
        // Emptied first, so equipment already in the record is replaced and not doubled.
        hero.equipment.clear();
        for (const auto& p : m_pieces) {
            fixtures::EquipmentRecord record;
            record.instanceId = p.first;
            record.templateId = p.second.templateId;
            record.level = static_cast<int8_t>(p.second.level);
            // Id and value are narrowed to a byte each. The demo's values start at 60 or less and
            // smelting stops at 100, so they fit.
            for (const auto& a : p.second.attributes)
                record.extras.push_back({static_cast<uint8_t>(a.first), static_cast<uint8_t>(a.second)});
            hero.equipment.push_back(record);
        }
    }
    // Done after m_mutex is released, so this lock is not held during calls into the bag.
    if (give) {
        // Should the sword reach the bag, a use of it is its wear.
        bag.AddEquipment(kSword);
        // The record carries the cells: no bag message for the stone.
        fixtures::BagItemRecord stone;
        stone.instanceId = kStoneId;
        stone.templateId = kStone;
        stone.count = 3;
        // PutIn wants a place for its message; it is dropped here.
        std::string unsent;
        bag.PutIn(stone, unsent);
    }
}

bool GrowthResponder::Keeps(uint64_t instanceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pieces.count(instanceId) != 0;
}

// Takes no lock and returns a pointer into m_pieces, null for an unknown id. The caller must see
// to it that the piece is not changed or removed by another thread while the pointer is in use.
const GrowthResponder::SPiece* GrowthResponder::Find(uint64_t instanceId) const
{
    const auto it = m_pieces.find(instanceId);
    return it == m_pieces.end() ? nullptr : &it->second;
}

// Raises the piece by one level, or for a stage-up leaves the level as it is, and encodes the
// result. An unknown piece gives "". answer already holds m_mutex, so locking here would lock it
// twice.
std::string GrowthResponder::_Strengthened(uint64_t id, bool stageUp)
{
    auto it = m_pieces.find(id);
    if (it == m_pieces.end())
        return std::string();
    SPiece& piece = it->second;
    if (!stageUp)
        ++piece.level;
    // The reply carries the whole piece with its attributes, so smelted values appear in it too.
    fixtures::EquipmentRecord record;
    record.instanceId = id;
    record.templateId = piece.templateId;
    record.level = static_cast<int8_t>(piece.level);
    for (const auto& a : piece.attributes)
        record.extras.push_back({static_cast<uint8_t>(a.first), static_cast<uint8_t>(a.second)});
    return loopback::EncodeServerFrame(stageUp ? 130102 : 130101,
                                       loopback::StrengthResultPayload(record, 1, piece.bless));
}

// Ids without a collection are left out. With none left the frame is still sent, with an empty
// list. Like _Strengthened, it counts on answer's lock.
std::string GrowthResponder::_Collections(const std::vector<int32_t>& ids) const
{
    std::vector<loopback::CollectProgress> progress;
    for (int32_t id : ids) {
        const auto it = m_collections.find(id);
        if (it != m_collections.end())
            progress.push_back({id, it->second, -1});
    }
    return loopback::EncodeServerFrame(153101, loopback::CollectProgressPayload(progress));
}

// Holds the lock for the whole request, so a change and the reply that reports it belong together.
// A payload that is too short for its fields changes nothing and gets no reply.
std::string GrowthResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string& in = frame.payload;
    switch (frame.messageId) {
    case 130204: {
        std::vector<loopback::StrengthBless> entries;
        for (const auto& p : m_pieces)
            entries.push_back(p.second.bless);
        Say("130204 answered with 130104: the bless values");
        return loopback::EncodeServerFrame(130104, loopback::StrengthStatePayload(entries));
    }
    case 130201:
    case 130202: {
        if (!Has(in, 8))
            return std::string();
        // Both requests carry just the piece's id here; the message id alone decides between a
        // level and a stage.
        const bool stageUp = frame.messageId == 130202;
        std::string reply = _Strengthened(BE(in, 0, 8), stageUp);
        if (!reply.empty())
            Say(stageUp ? "130202 answered with 130102: staged up" : "130201 answered with 130101: one level up");
        return reply;
    }
    case 132201: {
        fixtures::GemAllMessage all;
        for (const auto& g : m_gems)
            all.pieces.push_back({g.first, {g.second}});
        Say("132201 answered with 132101: every gem");
        const fixtures::Bytes bytes = all.Encode();
        return loopback::EncodeServerFrame(132101, std::string(bytes.begin(), bytes.end()));
    }
    case 132202:
    case 132203: {
        if (!Has(in, 1))
            return std::string();
        const uint8_t slot = static_cast<uint8_t>(in[0]);
        // Slots 0 to 9 are accepted, and the check comes before the lookup because m_gems[slot]
        // creates an entry for a slot it does not have.
        if (slot > 9)
            return std::string();
        fixtures::GemRecord& gem = m_gems[slot];
        // Gem ids start at 1, so slot 0 holds gem 1 and slot 9 gem 10.
        gem.id = slot + 1u;
        if (frame.messageId == 132202) {
            Say("132202 answered with 132102: the slot's gem");
            return loopback::EncodeServerFrame(132102, loopback::GemChosenPayload(slot, gem));
        }
        // Each request adds 10 exp. From 0 the third one reaches 30, which sets exp back to 0 and
        // raises the level by one, up to 6. At level 6 exp keeps running through the same round
        // without a further level.
        gem.exp += 10;
        if (gem.exp >= 30) {
            gem.exp = 0;
            gem.level = static_cast<uint8_t>(std::min(6, gem.level + 1));
        }
        Say("132203 answered with 132103: ten exp");
        return loopback::EncodeServerFrame(132103, loopback::GemUpResultPayload(slot, gem, 1, 1, 10, 1));
    }
    case 153201: {
        if (!Has(in, 4))
            return std::string();
        const int32_t page = static_cast<int32_t>(BE(in, 0, 4));
        std::vector<int32_t> ids;
        // A page covers four ids: page 1 is 1 to 4, page 2 is 5 to 8. Ids without a collection are
        // passed over.
        for (int32_t id = (page - 1) * 4 + 1; id <= page * 4; ++id) {
            const auto it = m_collections.find(id);
            if (it == m_collections.end())
                continue;
            // Handing in a page fills each of its fragments to the required number, whatever was
            // submitted before.
            for (loopback::CollectItem& item : it->second)
                item.submitted = static_cast<uint32_t>(item.required);
            ids.push_back(id);
        }
        Say("153201 answered with 153101: the page handed in");
        return _Collections(ids);
    }
    case 153202: {
        if (!Has(in, 8))
            return std::string();
        const int32_t itemId = static_cast<int32_t>(BE(in, 0, 4));
        const int32_t count = static_cast<int32_t>(BE(in, 4, 4));
        std::vector<int32_t> ids;
        // A fragment can belong to several collections, and the full count is credited to each of
        // them. A count of 0 or below changes nothing and gives a reply with no collections.
        for (auto& c : m_collections)
            for (loopback::CollectItem& item : c.second)
                if (item.templateId == itemId && count > 0) {
                    // Added in 64 bits so that the sum cannot overflow before it is capped. With 3
                    // of 5 submitted and 4 handed in, the total of 7 becomes 5.
                    const int64_t total = static_cast<int64_t>(item.submitted) + count;
                    item.submitted = static_cast<uint32_t>(std::min<int64_t>(total, item.required));
                    ids.push_back(c.first);
                }
        Say("153202 answered with 153101: the fragment handed in");
        return _Collections(ids);
    }
    case 154201: {
        if (!Has(in, 8))
            return std::string();
        auto it = m_pieces.find(BE(in, 0, 8));
        if (it == m_pieces.end())
            return std::string();
        // Level and attribute count are read from the piece, and six attributes mark it as full.
        // The sword has six and so is reported full.
        loopback::EquipChangeRecord change;
        change.level = static_cast<uint8_t>(it->second.level);
        change.append = static_cast<uint8_t>(it->second.attributes.size());
        change.full = change.append == 6 ? 1 : 0;
        // Raises each attribute by 10 up to 100: 60 becomes 70 and 95 becomes 100. The kept piece
        // itself changes, so repeated smelting goes on from there.
        for (auto& a : it->second.attributes)
            a.second = std::min(100, a.second + 10);
        // Copied after the raise, so the reply shows the new values.
        change.attributes = it->second.attributes;
        Say("154201 answered with 154101: the piece smelted");
        return loopback::EncodeServerFrame(154101, loopback::SmeltResultPayload(change, 1));
    }
    default:
        return std::string();
    }
}

}  // namespace devserver
