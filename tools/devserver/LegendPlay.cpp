/*
 * Writes the legend-weapon tables and item pictures for the demo, and plays the server that keeps
 * one star array, cloak, hidden weapon and bow in memory. The starting states set in the
 * constructor name rows that WriteLegendContent writes, so ids and ranges must change on both
 * sides together. A request enters through answer, which takes the lock and passes it by id to a
 * helper; the helper changes the kept state where the request calls for it and encodes the reply.
 */
#include "devserver/LegendPlay.h"

#include <cstdio>

#include "devserver/PlayFields.h"
#include "fixtures/SkillTipTables.h"
#include "fixtures/TableLayouts.h"
#include "ui/ImageFixture.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

// Owner written into the star array and cloak states; LoginServers.cpp gives the role it creates
// the same id, 900.
const uint64_t kHeroId = 900;  // the demo hero

std::string Frame(uint32_t id, const std::string& payload) { return loopback::EncodeServerFrame(id, payload); }

void Print(const char* line)
{
    std::printf("devserver: %s\n", line);
    std::fflush(stdout);
}

// The level-up rows spell this id out in the text "[[100,5]]", so a new value has to be put there
// too.
const int kMaterial = 100;       // every step's break-through material
const int kSubstitute = 20516;   // stands in for it from the fourth level on
const int kFixedStarItem = 18324;  // the picture of the rings' seventh position

} // namespace

void AddLegendItems(fixtures::TableWriter& items)
{
    const std::vector<fixtures::Column>& columns = items.columns();
    // The picture list at the end of WriteLegendContent holds the same nine ids; an item added
    // here needs its entry there.
    const struct {
        int id;
        const char* name;
    } kItems[] = {{kMaterial, "星辰砂"},   {kSubstitute, "传说精魄"}, {kFixedStarItem, "星阵核心"},
                  {5001, "一级星石"},      {5002, "二级星石"},       {5003, "三级星石"},
                  {6001, "天枢星石"},      {7001, "一级披风石"},     {7002, "二级披风石"}};
    for (const auto& item : kItems)
        items.AddRow(fixtures::LayoutRow(columns, {{1, item.id}, {2, item.name}, {3, 2}, {6, 999}, {15, 1},
                                                   {39, 0}, {46, item.id}, {53, 0}}));
}

// Fills the tables in memory and writes files only in the final return, so a false result can
// leave files written before the failing one in place.
bool WriteLegendContent(const std::string& dir)
{
    using fixtures::Column;
    using fixtures::LayoutRow;
    using fixtures::TableWriter;
    const std::string res = dir + "/res/";
    // Common attribute records 1 to 3 and level-up steps 1 (five materials, 1000 money)
    // and 2 (five materials, no money), both with a bless limit of 50.
    TableWriter attrs(fixtures::CommonAttributeTableColumns());
    attrs.AddRow({1, 100, 10, 10, 5, 5, 5, 20, 0, 0});
    attrs.AddRow({2, 200, 20, 20, 10, 10, 10, 40, 0, 0});
    attrs.AddRow({3, 300, 30, 30, 15, 15, 15, 60, 0, 0});
    const std::vector<Column> levelColumns = fixtures::CommonLevelUpTableColumns();
    TableWriter levels(levelColumns);
    levels.AddRow(LayoutRow(levelColumns, {{1, 1}, {3, "[[100,5]]"}, {4, 1000}, {10, 50}}));
    levels.AddRow(LayoutRow(levelColumns, {{1, 2}, {3, "[[100,5]]"}, {4, 0}, {10, 50}}));

    // The star array from the kept 11 on: three stars a level, levels 3 to 5, each record
    // leading to the next one up to 29.
    const std::vector<Column> starColumns = fixtures::StarArrayTableColumns();
    TableWriter stars(starColumns);
    for (int id = 11; id <= 29; ++id) {
        // Integer division groups three ids to a level: 11 to 13 give 3, 14 to 16 give 4, and 29,
        // alone in its group, gives 3 + 18 / 3 = 9.
        const int level = 3 + (id - 11) / 3;
        // Column 7 holds the next id, and 0 on record 29 ends the chain. Column 9 steps up every
        // seven ids: 11 to 17 give 1, 18 to 24 give 2, 25 to 29 give 3.
        stars.AddRow(LayoutRow(starColumns, {{1, id}, {2, level}, {4, "星阵" + std::to_string(id)}, {5, level - 1},
                                             {7, id < 29 ? id + 1 : 0}, {8, 1}, {9, 1 + (id - 11) / 7},
                                             {10, 1}}));
    }
    TableWriter starStones(fixtures::StarArrayStoneTableColumns());
    // The responder starts with 6001 and 5001 in grids 1 and 2, and a set request puts 5002 in
    // grid 2, so these rows must stay.
    starStones.AddRow({6001, 1, 1, 0, 3, 0, 10, 5, 5, 0, 0, 0});
    starStones.AddRow({5001, 2, 1, 0, 3, 0, 10, 0, 0, 0, 0, 0});
    starStones.AddRow({5002, 2, 2, 0, 3, 0, 20, 0, 0, 0, 0, 0});
    starStones.AddRow({5003, 2, 3, 0, 0, 0, 30, 0, 0, 0, 0, 0});

    // The hidden weapon: stages 1 to 7 with their attributes.
    const std::vector<Column> stageColumns = fixtures::HiddenWeaponTableColumns();
    TableWriter stages(stageColumns);
    // Stage 7 is the last row, and hiddenAnswer stops raising the layer at the same number.
    for (int layer = 1; layer <= 7; ++layer)
        stages.AddRow(LayoutRow(stageColumns, {{1, layer}, {2, "暗器" + std::to_string(layer)}, {8, 100},
                                               {9, kMaterial}, {10, 5}, {17, 10 * layer}, {25, layer + 2}}));
    TableWriter weaponAttrs(fixtures::HiddenWeaponAttrTableColumns());
    for (int layer = 1; layer <= 7; ++layer)
        weaponAttrs.AddRow({layer, 100 * layer, 50 * layer, 10 * layer, 10 * layer, 0, 0, 0, 0});
    const std::vector<Column> bookColumns = fixtures::HiddenWeaponSkillTableColumns();
    TableWriter books(bookColumns);
    // The keys join the skill ids kept in m_hidden.skills, 25001 and 25002, with a 1.
    books.AddRow({"25001_1", 1, 1, 0, 0, 9001});
    books.AddRow({"25002_1", 2, 2, 0, 0, 9002});

    // The cloak from the kept 20 on, up to 29.
    const std::vector<Column> cloakColumns = fixtures::CloakTableColumns();
    TableWriter cloaks(cloakColumns);
    // Three ids share a value in column 2: 20 to 22 give 2, 23 to 25 give 3, and 29 gives 5. The
    // responder starts at 20.
    for (int id = 20; id <= 29; ++id)
        cloaks.AddRow(LayoutRow(cloakColumns, {{1, id}, {2, 2 + (id - 20) / 3}, {3, 1}, {4, "披风" + std::to_string(id)},
                                               {5, 6}, {7, id < 29 ? id + 1 : 0}, {9, 3}, {10, 1}, {11, 0x141}}));
    TableWriter cloakStones(fixtures::CloakStoneTableColumns());
    cloakStones.AddRow({7001, 1, 1, 0, 3, 0, 0, 0, 0, 0, 0, 3});
    cloakStones.AddRow({7002, 2, 1, 0, 3, 0, 0, 0, 0, 0, 0, 3});

    // The bow: levels 0 to 7, stars of groups 1 to 7.
    const std::vector<Column> levelCols = fixtures::ArrowTableColumns();
    TableWriter bowLevels(levelCols);
    for (int level = 0; level <= 7; ++level)
        bowLevels.AddRow(LayoutRow(levelCols, {{1, level}, {4, std::to_string(3000 + level)}, {12, level * 10}}));
    const std::vector<Column> bowCols = fixtures::ArrowBowTableColumns();
    TableWriter bows(bowCols);
    bows.AddRow(LayoutRow(bowCols, {{1, "b1"}}));
    const std::vector<Column> starCols = fixtures::ArrowStarTableColumns();
    TableWriter bowStars(starCols);
    // Column 9 is the price in spirits, which bowAnswer works out again as 10 * group + star: row
    // 3_5 holds 35. The formula must change in both places, or table and charge differ.
    for (int group = 1; group <= 7; ++group)
        for (int star = 1; star <= 7; ++star)
            bowStars.AddRow(LayoutRow(starCols, {{1, std::to_string(group) + "_" + std::to_string(star)},
                                                 {2, "星" + std::to_string(star)}, {9, 10 * group + star}}));

    // The items' pictures, with the item pictures the game world loads.
    std::vector<std::string> pictures;
    for (int id : {kMaterial, kSubstitute, kFixedStarItem, 5001, 5002, 5003, 6001, 7001, 7002})
        pictures.push_back("item_" + std::to_string(id) + ".png");
    // The width follows the list: nine pictures of 16 pixels give 144. The && chain stops at the
    // first failure and skips the writes after it.
    return uiw::ExtendSheet(dir + "/icon/icon_01.plist", "icon_01.pvr.ccz", uiw::FrameStrip(pictures, 16, 16),
                            16 * static_cast<int>(pictures.size()), 16) &&
           attrs.WriteFile(res + "d_common_attribute.res") && levels.WriteFile(res + "d_common_levelup.res") &&
           stars.WriteFile(res + "d_star_array.res") && starStones.WriteFile(res + "d_star_array_stone.res") &&
           stages.WriteFile(res + "d_hiddenweapon.res") && weaponAttrs.WriteFile(res + "d_hiddenweapon_attr.res") &&
           books.WriteFile(res + "d_hiddenweapon_skill.res") && cloaks.WriteFile(res + "d_cloak.res") &&
           cloakStones.WriteFile(res + "d_cloak_stone.res") && bowLevels.WriteFile(res + "d_arrow.res") &&
           bows.WriteFile(res + "d_arrow_bow.res") && bowStars.WriteFile(res + "d_arrow_star.res");
}

// Each id set here must have its row: array 11 is the first of 11 to 29, cloak 20 the first of 20
// to 29, and layer 2 lies within 1 to 7. Seven days come to 604800 seconds.
LegendResponder::LegendResponder()
{
    m_star.role = kHeroId;
    m_star.arrayId = 11;
    m_star.seconds = 7 * 24 * 3600;
    m_star.stones = {{1, 6001}, {2, 5001}};
    m_cloak.player = static_cast<int64_t>(kHeroId);
    m_cloak.cloakId = 20;
    m_cloak.seconds = 7 * 24 * 3600;
    m_cloak.stones = {{1, 7001}};
    m_hidden.level = 3;
    m_hidden.layer = 2;
    m_hidden.skillIndex = 1;
    m_hidden.count = 20;
    m_hidden.skills = {{1, 25001, 1}, {2, 25002, 1}};
    m_bow.level = 1;
    m_bow.group = 1;
    m_bow.lit = 2;
    // 120 spirits pay for the five stars left in group 1 (13 + 14 + 15 + 16 + 17 = 75) and two of
    // group 2 (21 + 22), leaving 2.
    m_bow.spirits = {{1, 120}};
}

// Holds the lock for the whole request, so a change and the reply encoded from it stay together.
// The helpers must not lock m_mutex again, since a thread cannot take a std::mutex twice.
std::string LegendResponder::answer(const loopback::ReceivedFrame& frame)
{
    const uint32_t id = frame.messageId;
    const std::string payload(frame.payload.begin(), frame.payload.end());
    std::lock_guard<std::mutex> hold(m_mutex);
    // The thousands pick the weapon: 173202 / 1000 is 173.
    switch (id / 1000) {
        case 173: return starAnswer(id, payload);
        case 170: return cloakAnswer(id, payload);
        case 162: return hiddenAnswer(id, payload);
        case 151: return bowAnswer(id, payload);
        default: return std::string();
    }
}

std::string LegendResponder::starAnswer(uint32_t id, const std::string& payload)
{
    switch (id) {
        case 173201: return Frame(173101, loopback::StarArrayInfoPayload(m_star));
        case 173202: {
            // The counter goes up before the test, so attempts 1 and 2 fail, taking bless to 2 and
            // 4, and attempt 3 moves array 11 to 12 with bless back at 0.
            if (++m_starAttempts % 3 == 0) {
                m_star.arrayId += 1;
                m_star.bless = 0;
                Print("star array break-through (173202): success, the next record (173102, 173101)");
                return Frame(173102, loopback::StarArrayLevelUpPayload(1, 0, 0, 50, 0)) +
                       Frame(173101, loopback::StarArrayInfoPayload(m_star));
            }
            m_star.bless += 2;
            m_star.blessSeconds = 3600;
            Print("star array break-through (173202): failed, bless grows (173102)");
            return Frame(173102, loopback::StarArrayLevelUpPayload(0, m_star.bless, 2, 20, 3600));
        }
        case 173203: {
            PlayFields in(payload);
            uint64_t item = 0;
            in.U64(item);
            // The demo's stone for an unknown bag item: the next level of grid 2.
            const loopback::LegendStone stone = {2, 5002};
            bool set = false;
            // A stone already in grid 2 is replaced, as 5001 is by 5002 on the first request; the
            // push below runs only when no stone has that grid, so the list keeps one stone a
            // grid.
            for (loopback::LegendStone& s : m_star.stones)
                if (s.grid == stone.grid) {
                    s = stone;
                    set = true;
                }
            if (!set)
                m_star.stones.push_back(stone);
            Print("star stone set (173203): grid 2 (173103)");
            return Frame(173103, loopback::StarStoneSetPayload(1, {stone}, item));
        }
        // Combining sends a result alone and leaves the kept stones unchanged.
        case 173204: return Frame(173105, loopback::StarStoneCombinePayload(1));
        default: return std::string();
    }
}

std::string LegendResponder::cloakAnswer(uint32_t id, const std::string& payload)
{
    switch (id) {
        case 170201: return Frame(170101, loopback::CloakInfoPayload(m_cloak));
        case 170202: {
            if (++m_cloakAttempts % 3 == 0) {
                m_cloak.cloakId += 1;
                m_cloak.bless = 0;
                Print("cloak break-through (170202): success, the next cloak (170102, 170101)");
                return Frame(170102, loopback::CloakLevelUpPayload(1, 0, 0, 50, 0)) +
                       Frame(170101, loopback::CloakInfoPayload(m_cloak));
            }
            m_cloak.bless += 2;
            m_cloak.blessSeconds = 3600;
            Print("cloak break-through (170202): failed, bless grows (170102)");
            return Frame(170102, loopback::CloakLevelUpPayload(0, m_cloak.bless, 2, 20, 3600));
        }
        case 170203: {
            PlayFields in(payload);
            uint64_t item = 0;
            in.U64(item);
            const loopback::LegendStone stone = {2, 7002};
            m_cloak.stones.push_back(stone);
            Print("cloak stone set (170203): grid 2 (170103)");
            return Frame(170103, loopback::CloakStoneSetPayload(1, {stone}, static_cast<int64_t>(item)));
        }
        case 170204: return Frame(170103, loopback::CloakStoneSetPayload(1, {}, 0));
        default: return std::string();
    }
}

std::string LegendResponder::hiddenAnswer(uint32_t id, const std::string& payload)
{
    (void)payload;
    switch (id) {
        case 162201: return Frame(162101, loopback::HiddenWeaponInfoPayload(m_hidden));
        // Reports the current bless without counting as an attempt.
        case 162203: return Frame(162103, loopback::HiddenWeaponBlessPayload(m_hidden.bless));
        case 162204: {
            // The increment stands left of &&, so attempts are counted at layer 7 too, but there
            // each one takes the failure path and bless keeps growing.
            if (++m_hiddenAttempts % 3 == 0 && m_hidden.layer < 7) {
                m_hidden.layer += 1;
                m_hidden.bless = 0;
                Print("hidden weapon stage-up (162204): success, the next stage (162104, 162101)");
                return Frame(162104, loopback::HiddenWeaponStageUpPayload(1, 0, 0, 50, 1)) +
                       Frame(162101, loopback::HiddenWeaponInfoPayload(m_hidden));
            }
            m_hidden.bless += 2;
            Print("hidden weapon stage-up (162204): failed, bless grows (162104)");
            return Frame(162104, loopback::HiddenWeaponStageUpPayload(0, m_hidden.bless, 2, 20, 2));
        }
        default: return std::string();
    }
}

std::string LegendResponder::bowAnswer(uint32_t id, const std::string& payload)
{
    switch (id) {
        case 151201: return Frame(151101, loopback::ArrowInfoPayload(m_bow));
        case 151202: {
            PlayFields in(payload);
            int32_t group = 0, star = 0;
            in.I32(group);
            in.I32(star);
            const int32_t need = 10 * group + star;
            // Stars light in order within the current group; a request out of order or beyond the
            // spirits left changes nothing and gets no reply. The empty() test must come before
            // front(), which is undefined on an empty container. From the start, star 3 of group 1
            // costs 13 and leaves 107.
            if (group != m_bow.group || star != m_bow.lit + 1 || m_bow.spirits.empty() ||
                m_bow.spirits.front().second < need)
                return std::string();
            m_bow.spirits.front().second -= need;
            m_bow.lit = star;
            // The seventh star completes a group: group and level rise together and lit returns to
            // 0, so star 1 of the new group comes next. Group 7 is the last.
            if (m_bow.lit == 7 && m_bow.group < 7) {
                m_bow.group += 1;
                m_bow.lit = 0;
                m_bow.level += 1;
            }
            Print("bow star lit (151202): the new bow (151101)");
            return Frame(151101, loopback::ArrowInfoPayload(m_bow));
        }
        default: return std::string();
    }
}

LegendResponder& LegendResponder::Shared()
{
    // Built on the first call and kept until the process ends; the language runs this construction
    // once even if several threads arrive together.
    static LegendResponder s_responder;
    return s_responder;
}

} // namespace devserver
