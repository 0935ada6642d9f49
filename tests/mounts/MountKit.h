#pragma once
// What the mount tests share on top of the HUD fixture: the four mount tables (skills with
// their two grade bytes, stages with costs and bless maxima), an item table with mount
// equipment of kinds 20-23 and the materials, the to-do templates of sub types 6, 7 and
// 31, the mount layouts, and ways to hand the hero a mount record through the server and
// to read what reached the server.

#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Mount/HorseLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "Config/CEquipment.h"
#include "Engine/SpriteFrameCache.h"
#include "fixtures/Layouts.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/PresageTable.h"
#include "fixtures/TableLayouts.h"
#include "loopback/MountMessages.h"
#include "ui/MountLayouts.h"
#include "ui/TaskDialogLayouts.h"

namespace mounttest {

using hudtest::Bytes;

// Templates of the item table.
enum : int {
    kSaddle = 8020,    // mount equipment, kind 20
    kSaddle2 = 8021,   // kind 20 as well
    kReins = 8022,     // kind 22
    kOddKind = 8030,   // mount item of kind 30: no slot
    kLowKind = 8031,   // mount item of the lowest kind an int holds: no slot
    kMaterial = 1011,  // the advancement material
    kOtherMaterial = 1012,
    kPlusItem = 20516,
    kPerfectDrug = 9124,
};
// Skills of the mount skill table, by their two grade bytes.
enum : int { kSkillA = 101, kSkillB = 102, kSkillC = 103, kSkillNoRow = 999 };

class MountTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Dax::CHorseLogic::ResetDailyCheck();
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveMountAssets(m_assets));
        ASSERT_TRUE(uiw::WriteTaskDialogAssets(m_assets));
        // Skills: A (1, 1), B (2, 2), C (1, 3).
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseSkillsTableColumns();
            fixtures::TableWriter t(cols);
            auto skill = [&](int id, int show, int open) {
                t.AddRow(fixtures::LayoutRow(cols, {{1, id}, {3, show}, {4, open}}));
            };
            skill(kSkillA, 1, 1);
            skill(kSkillB, 2, 2);
            skill(kSkillC, 1, 3);
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_skills.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseBasicTableColumns();
            fixtures::TableWriter t(cols);
            for (const StageRow& r : StageRows())
                t.AddRow(fixtures::LayoutRow(cols, {{1, r.grade}, {2, r.name}, {12, r.level}, {13, r.money},
                                                    {14, r.item}, {15, r.count}, {22, r.blessMax}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_basic.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseAdditionTableColumns();
            fixtures::TableWriter t(cols);
            t.AddRow(fixtures::LayoutRow(cols, {{1, "1_1"}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_addition.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseSkillExpTableColumns();
            fixtures::TableWriter t(cols);
            t.AddRow(fixtures::LayoutRow(cols, {{1, "101_1"}, {2, 100}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_skill_exp.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::ItemTableColumns();
            fixtures::TableWriter items(cols);
            auto mountEquip = [&](int id, const char* name, int kind) {
                items.AddRow(fixtures::LayoutRow(
                    cols, {{1, id}, {2, name}, {3, 13}, {4, 1}, {14, kind}, {15, 1}, {16, 1}, {18, 0}, {19, 0},
                           {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {46, id}}));
            };
            mountEquip(kSaddle, "鞍", 20);
            mountEquip(kSaddle2, "金鞍", 20);
            mountEquip(kReins, "缰", 22);
            mountEquip(kOddKind, "怪件", 30);
            mountEquip(kLowKind, "底件", INT_MIN);
            auto item = [&](int id, const char* name) {
                items.AddRow(fixtures::LayoutRow(cols, {{1, id}, {2, name}, {3, 2}, {6, 99}, {15, 1}, {46, id}}));
            };
            item(kMaterial, "进阶丹");
            item(kOtherMaterial, "灵草");
            item(kPlusItem, "坐骑丹");
            item(kPerfectDrug, "完美丹");
            ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        }
        {
            fixtures::TableWriter globals(fixtures::layouts::GlobalData());
            for (const auto& c : m_constants)
                globals.AddRow({c.first, c.second, ""});
            ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        }
        std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
        for (fixtures::PresageRow& r : rows) {
            if (r.subType == Dax::CHorseLogic::kRemindTrain)
                r.showInfo = "今日还可训练%d次";
            if (r.subType == Dax::CHorseLogic::kRemindStageUp)
                r.showInfo = "坐骑可进阶为%s";
            if (r.subType == Dax::CHorseLogic::kRemindBless)
                r.showInfo = "祝福值将清空";
            if (r.subType == 11)  // the mount weapon's stage-up
                r.showInfo = "兵器可升为%s，%s更强";
            if (r.subType == 32)  // the mount weapon's bless
                r.showInfo = "兵器祝福值将清空";
        }
        ASSERT_TRUE(fixtures::WritePresageTable(m_assets, rows));
        ExtraAssets();
    }
    virtual void ExtraAssets() {}

    struct StageRow {
        int grade;
        const char* name;
        int level, money, item, count, blessMax;
    };
    virtual std::vector<StageRow> StageRows() const
    {
        return {{0, "凡马", 10, 500, kMaterial, 3, 100}, {1, "良驹", 20, 800, kMaterial, 5, 200},
                {2, "宝驹", 30, 1000, kMaterial, 8, 400}};
    }

    // Global constants written into "res/d_global.res" (none by default: 503 missing).
    std::vector<std::pair<int, int>> m_constants;

    Dax::CHorseLogic* Logic() { return Dax::CHorseLogic::GetInstance(); }
    static Dax::SRoleHorseInfo* HeroHorse()
    {
        return Hero() ? dynamic_cast<Dax::SRoleHorseInfo*>(Hero()->GetHorseInfo()) : nullptr;
    }

    // A server message, waited for until the main loop took it, and a frame after it.
    void ServerSendsHandled(unsigned int id, const std::string& payload = std::string())
    {
        const size_t before = HandledCount(id);
        HudTest::ServerSends(id, payload);
        ASSERT_TRUE(UntilHandled(id, before + 1)) << id;
        Frames(1);
    }
    // The hero's mount record through 126101.
    void GiveHorse(const loopback::HorseRecord& r)
    {
        ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseInfo, loopback::HorseInfoPayload(r)));
    }
    static loopback::HorseRecord Record(int stage = 1, int grade = 5, int bless = 0)
    {
        loopback::HorseRecord r;
        r.roleId = hudtest::kHeroId;
        r.stage = static_cast<int16_t>(stage);
        r.grade = static_cast<int16_t>(grade);
        r.bless = bless;
        return r;
    }
    static fixtures::EquipmentRecord Piece(unsigned long long id, int templateId, int level = 0,
                                           std::vector<std::pair<uint8_t, uint8_t>> extras = {})
    {
        fixtures::EquipmentRecord r;
        r.instanceId = id;
        r.templateId = templateId;
        r.level = static_cast<int8_t>(level);
        r.extras = std::move(extras);
        return r;
    }

    // An item of a template in a bag cell (1-based).
    Dax::CItem* PutItem(int cell, int templateId, unsigned long long instanceId, int count = 1)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(
            templates->CreateObjectBySpcTP(Dax::ECT_ITEM, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        EXPECT_NE(item, nullptr) << templateId;
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instanceId);
        item->SetItemCurrentNum(count);
        EXPECT_TRUE(Dax::CBackPackage::GetInstance()->AddItem(cell, item)) << "cell " << cell;
        return item;
    }

    // The bars' sheet, which the HUD has loaded by the time a countdown comes.
    static void LoadBarSheet()
    {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(uiw::kTaskDialogSheet);
    }

    // The wall clock at a local time of day (today of the test's clock).
    void SetLocalTime(int hour, int minute)
    {
        time_t now = static_cast<time_t>(m_nowMs / 1000);
        struct tm local;
        localtime_r(&now, &local);
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = 0;
        local.tm_isdst = -1;
        m_nowMs = static_cast<int64_t>(mktime(&local)) * 1000;
    }

    // The 32-bit integers of a payload.
    static std::vector<int> Ints(const std::string& payload)
    {
        std::vector<int> out;
        Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
        for (size_t i = 0; i + 4 <= payload.size(); i += 4)
            out.push_back(in.ReadINT());
        return out;
    }
};

} // namespace mounttest
