#pragma once
// What the legend-weapon tests share on top of the HUD fixture: the star array, hidden
// weapon, cloak and bow tables with the common attribute and level-up records they name,
// an item table for the materials and stones, to-do formats that take the features'
// values, items and money in the hero's bag, and readers of what the features posted to
// the main queue and sent to the game server.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/RoleArrow/ArrowTemMgr.h"
#include "Logic/RoleArrow/RoleArrowLogic.h"
#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "ShowObject/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "fixtures/PresageTable.h"
#include "fixtures/SkillTipTables.h"
#include "fixtures/TableLayouts.h"
#include "loopback/LegendMessages.h"

namespace legendtest {

using hudtest::Handled;
using Posted = std::vector<std::pair<unsigned int, std::string>>;

// Items of the kit's item table.
enum : int {
    kMaterial = 100,     // the break-through material of every step
    kSubstitute = 20516, // stands in for it from record / cloak 40 and stage 4 on
    kStone1 = 5001,      // star stones of grid 2, combinable
    kStone2 = 5002,
    kStone3 = 5003,
    kStoneGrid1 = 6001,  // grid 1, attributes 1 to 6
    kCloakStone1 = 7001, // cloak stones of grids 1, 2 and 3, column 12 = 3
    kCloakStone2 = 7002,
    kCloakStone3 = 7003,
    kBookA = 9001,       // hidden-weapon skill books
    kBookB = 9002,
    kTopStone = 2147483647, // a cloak stone at the top of the int range: no next level
};

// Star array records: id, grid limit, name, next, attribute id, level-up id.
struct SStarRow {
    int id, gridLimit;
    const char* name;
    int next, attr, levelUp;
};
inline std::vector<SStarRow> StarRows()
{
    return {{11, 4, "一阶一星", 12, 1, 1}, {12, 4, "一阶二星", 13, 2, 1}, {13, 4, "先", 0, 1, 1},
            {13, 4, "一阶三星", 0, 1, 1}, {20, 4, "二阶", 10, 1, 3},      {21, 4, "二阶一星", 22, 1, 4},
            {22, 4, "二阶二星", 0, 1, 1}, {39, 4, "三阶九星", 40, 1, 2},  {40, 4, "四阶", 41, 1, 2},
            {41, 4, "四阶一星", 60, 1, 2}, {60, 4, "终", 0, 1, 1}};
}

inline std::string Bytes(const Dax::CDataBuff& b) { return hudtest::Bytes(b); }

class LegendTest : public hudtest::HudTest {
protected:
    void WriteAssets() override
    {
        using fixtures::Column;
        using fixtures::LayoutRow;
        using fixtures::TableWriter;
        // Items.
        const std::vector<Column> itemColumns = fixtures::ItemTableColumns();
        TableWriter items(itemColumns);
        for (int id : {kMaterial, kSubstitute, kStone1, kStone2, kStone3, kStoneGrid1, kCloakStone1, kCloakStone2,
                       kCloakStone3, kBookA, kBookB, kTopStone})
            items.AddRow(LayoutRow(itemColumns, {{1, id}, {2, "物" + std::to_string(id)}, {3, 2}, {6, 999}, {15, 1},
                                                 {39, 0}, {46, id}, {53, 0}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));

        // Common attribute records: 1 all zero, 2 a3 = 10, 3 a3 = 100 and a8 = 50.
        TableWriter attrs(fixtures::CommonAttributeTableColumns());
        attrs.AddRow({1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        attrs.AddRow({2, 0, 10, 0, 0, 0, 0, 0, 0, 0});
        attrs.AddRow({3, 0, 100, 0, 0, 0, 0, 50, 0, 0});
        ASSERT_TRUE(attrs.WriteFile(Asset("res/d_common_attribute.res")));
        // Level-up steps: 1 five materials and 1000 money, 2 five materials and no money,
        // 3 "[]", 4 a text that is not JSON.
        const std::vector<Column> levelColumns = fixtures::CommonLevelUpTableColumns();
        TableWriter levels(levelColumns);
        levels.AddRow(LayoutRow(levelColumns, {{1, 1}, {3, "[[100,5]]"}, {4, 1000}, {10, 50}}));
        levels.AddRow(LayoutRow(levelColumns, {{1, 2}, {3, "[[100,5]]"}, {4, 0}, {10, 50}}));
        levels.AddRow(LayoutRow(levelColumns, {{1, 3}, {3, "[]"}, {4, 0}, {10, 50}}));
        levels.AddRow(LayoutRow(levelColumns, {{1, 4}, {3, "五个"}, {4, 0}, {10, 50}}));
        ASSERT_TRUE(levels.WriteFile(Asset("res/d_common_levelup.res")));

        // The star array.
        const std::vector<Column> starColumns = fixtures::StarArrayTableColumns();
        TableWriter stars(starColumns);
        for (const SStarRow& r : StarRows())
            stars.AddRow(LayoutRow(starColumns, {{1, r.id}, {2, r.gridLimit}, {4, r.name}, {5, 3}, {7, r.next},
                                                 {9, r.attr}, {10, r.levelUp}}));
        ASSERT_TRUE(stars.WriteFile(Asset("res/d_star_array.res")));
        TableWriter starStones(fixtures::StarArrayStoneTableColumns());
        starStones.AddRow({kStone1, 2, 1, 0, 3, 0, 10, 0, 0, 0, 0, 0});
        starStones.AddRow({kStone2, 2, 2, 0, 3, 0, 20, 0, 0, 0, 0, 0});
        starStones.AddRow({kStone3, 2, 3, 0, 0, 0, 30, 0, 0, 0, 0, 0});
        starStones.AddRow({kStone1, 5, 9, 0, 0, 0, 99, 0, 0, 0, 0, 0});  // a later row of 5001
        starStones.AddRow({3003, 3, 3, 0, 3, 0, 0, 0, 0, 0, 0, 0});
        starStones.AddRow({3001, 3, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0});
        starStones.AddRow({3002, 3, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0});
        starStones.AddRow({kStoneGrid1, 1, 1, 0, 3, 0, 1, 2, 3, 4, 5, 6});
        ASSERT_TRUE(starStones.WriteFile(Asset("res/d_star_array_stone.res")));

        // The hidden weapon: stages 1-7, attributes 1-7, three skill books.
        const std::vector<Column> stageColumns = fixtures::HiddenWeaponTableColumns();
        TableWriter stages(stageColumns);
        for (int layer = 1; layer <= 7; ++layer)
            stages.AddRow(LayoutRow(stageColumns, {{1, layer}, {2, "暗器" + std::to_string(layer)}, {8, 100},
                                                   {9, kMaterial}, {10, 5}, {17, 10 * layer}, {25, layer + 2}}));
        ASSERT_TRUE(stages.WriteFile(Asset("res/d_hiddenweapon.res")));
        TableWriter weaponAttrs(fixtures::HiddenWeaponAttrTableColumns());
        for (int layer = 1; layer <= 7; ++layer) {
            if (layer == 2)
                weaponAttrs.AddRow({2, 100, 50, 10, 10, 1000, 500, 30, 2});
            else
                weaponAttrs.AddRow({layer, 0, 0, 0, 0, 0, 0, 0, 0});
        }
        ASSERT_TRUE(weaponAttrs.WriteFile(Asset("res/d_hiddenweapon_attr.res")));
        const std::vector<Column> bookColumns = fixtures::HiddenWeaponSkillTableColumns();
        TableWriter books(bookColumns);
        books.AddRow({"25010_3", 2, 4, 0, 0, kBookA});
        books.AddRow({"技能", 1, 7, 0, 0, kBookB});
        books.AddRow({"25011_1", 3, 5, 0, 0, kBookA});
        ASSERT_TRUE(books.WriteFile(Asset("res/d_hiddenweapon_skill.res")));

        // The cloak.
        const std::vector<Column> cloakColumns = fixtures::CloakTableColumns();
        TableWriter cloaks(cloakColumns);
        struct SCloakRow {
            int id, stage;
            const char* name;
            int next, attr, levelUp;
        };
        for (const SCloakRow& r : std::vector<SCloakRow>{{20, 2, "二阶", 21, 3, 1},
                                                         {21, 2, "二阶一星", 0, 3, 1},
                                                         {30, 3, "三阶", 0, 3, 1},
                                                         {10, 1, "一阶", 0, 3, 1},
                                                         {40, 4, "四阶", 41, 3, 2},
                                                         {41, 4, "四阶一星", 0, 3, 2}})
            cloaks.AddRow(LayoutRow(cloakColumns, {{1, r.id}, {2, r.stage}, {3, 1}, {4, r.name}, {5, 6}, {7, r.next},
                                                   {9, r.attr}, {10, r.levelUp}, {11, 0x141}}));
        ASSERT_TRUE(cloaks.WriteFile(Asset("res/d_cloak.res")));
        TableWriter cloakStones(fixtures::CloakStoneTableColumns());
        cloakStones.AddRow({kCloakStone1, 1, 1, 0, 3, 0, 0, 0, 0, 0, 0, 3});
        cloakStones.AddRow({kCloakStone2, 2, 1, 0, 3, 0, 0, 0, 0, 0, 0, 3});
        cloakStones.AddRow({kCloakStone3, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3});
        ASSERT_TRUE(cloakStones.WriteFile(Asset("res/d_cloak_stone.res")));

        // The bow: levels 0-7 (own skill 3000 + level), stars of groups 1-7, 10 x group + star
        // fight spirits each.
        const std::vector<Column> levelCols = fixtures::ArrowTableColumns();
        TableWriter bowLevels(levelCols);
        for (int level = 0; level <= 7; ++level)
            bowLevels.AddRow(LayoutRow(levelCols, {{1, level}, {4, std::to_string(3000 + level)}, {12, level * 10}}));
        ASSERT_TRUE(bowLevels.WriteFile(Asset("res/d_arrow.res")));
        const std::vector<Column> bowCols = fixtures::ArrowBowTableColumns();
        TableWriter bows(bowCols);
        bows.AddRow(LayoutRow(bowCols, {{1, "b1"}}));
        ASSERT_TRUE(bows.WriteFile(Asset("res/d_arrow_bow.res")));
        const std::vector<Column> starCols = fixtures::ArrowStarTableColumns();
        TableWriter bowStars(starCols);
        for (int group = 1; group <= 7; ++group)
            for (int star = 1; star <= 7; ++star)
                bowStars.AddRow(LayoutRow(starCols, {{1, std::to_string(group) + "_" + std::to_string(star)},
                                                     {2, "星" + std::to_string(star)}, {9, 10 * group + star}}));
        ASSERT_TRUE(bowStars.WriteFile(Asset("res/d_arrow_star.res")));

        // To-do formats that take the features' values.
        std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
        for (fixtures::PresageRow& r : rows) {
            if (r.subType == 36 || r.subType == 38 || r.subType == 40 || r.subType == 8)
                r.showInfo = "可突破至%s";
            if (r.subType == 37 || r.subType == 41)
                r.showInfo = "祝福%d时%d分%d秒";
            if (r.subType == 39)
                r.showInfo = "暗器祝福";
        }
        kerneltest::WriteText(Asset("Config/database/Presage.xml"), fixtures::PresageTableXml(rows));
        WriteMoreAssets();
    }
    // A test's own assets, written after the kit's.
    virtual void WriteMoreAssets() {}

    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.money = m_money; }

    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Star(), nullptr);
        ASSERT_NE(Cloak(), nullptr);
        ASSERT_NE(Hidden(), nullptr);
        ASSERT_NE(Bow(), nullptr);
        Mark();
    }

public:
    static Dax::CStarArrayLogic* Star() { return Dax::CStarArrayLogic::GetInstance(); }
    static Dax::CStarArrayDataMgr* StarData() { return Dax::CStarArrayDataMgr::GetInstance(); }
    static Dax::CCLoakLogic* Cloak() { return Dax::CCLoakLogic::GetInstance(); }
    static Dax::CHiddenWeaponsLogic* Hidden() { return Dax::CHiddenWeaponsLogic::GetInstance(); }
    static Dax::CRoleArrowLogic* Bow() { return Dax::CRoleArrowLogic::GetInstance(); }
    static Dax::CArrowTemMgr* BowTables() { return Dax::CArrowTemMgr::GetInstance(); }
    static Dax::CGlobalInstanceMsg* WorldState() { return Dax::CGlobalInstanceMsg::GetInstance(); }

protected:
    static void Open(int function)
    {
        Dax::CGameGuide* guide = Dax::CGameGuide::GetInstance();
        ASSERT_NE(guide, nullptr);
        guide->SetFunOpen(function, true);
    }

    // Items of a template in the next free bag cell.
    void Give(int templateId, int count)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        ASSERT_NE(templates, nullptr);
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(templates->CreateObjectBySpcTP(
            Dax::ECT_ITEM, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        ASSERT_NE(item, nullptr) << templateId;
        item->SetItemInstanceID(static_cast<unsigned long long>(100000 + m_nextCell));
        item->SetItemCurrentNum(count);
        ASSERT_TRUE(Dax::CBackPackage::GetInstance()->AddItem(m_nextCell++, item));
    }

    // From here on, what reaches the main queue and the server is the test's.
    void Mark()
    {
        Frames(1);
        TakeHandled();
        m_seen = m_game.frames().size();
    }

    // The client messages of ids handled after one more frame, with their payloads.
    Posted PostedOf(const std::vector<unsigned int>& ids)
    {
        Frames(1);
        Posted out;
        for (const Handled& h : TakeHandled())
            if (std::find(ids.begin(), ids.end(), h.id) != ids.end())
                out.push_back({h.id, h.payload});
        return out;
    }
    // The ids of PostedOf alone.
    std::vector<unsigned int> PostedIdsOf(const std::vector<unsigned int>& ids)
    {
        std::vector<unsigned int> out;
        for (const auto& p : PostedOf(ids))
            out.push_back(p.first);
        return out;
    }

    // The requests of ids the server got since Mark, after waiting for `expected` of
    // them in all (0: a short settle only).
    Posted SentOf(const std::vector<unsigned int>& ids, size_t expected = 0)
    {
        auto collect = [&] {
            Posted out;
            std::vector<loopback::ReceivedFrame> all = m_game.frames();
            for (size_t i = std::min(m_seen, all.size()); i < all.size(); ++i)
                if (std::find(ids.begin(), ids.end(), all[i].messageId) != ids.end())
                    out.push_back({all[i].messageId, std::string(all[i].payload.begin(), all[i].payload.end())});
            return out;
        };
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(expected ? 5000 : 40);
        while (std::chrono::steady_clock::now() < until && collect().size() < std::max<size_t>(expected, 1))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return collect();
    }

    // A server message handed to the feature as the game world hands it.
    template <class Logic>
    static void Feed(Logic* logic, unsigned int id, const std::string& payload)
    {
        ASSERT_NE(logic, nullptr);
        EXPECT_TRUE(logic->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()))) << id;
    }

    static std::string Ints(std::initializer_list<int> values) { return hudtest::HudTest::IntsPayload(values); }
    static std::string Reminder(int sub, const std::string& text)
    {
        Dax::CDataBuff b;
        b.PushInt(sub);
        b.PushString(text);
        return Bytes(b);
    }

    int m_money = 5000;
    int m_nextCell = 1;
};

} // namespace legendtest
