#pragma once
// What the ranking tests share on top of the HUD fixture: an item table with worn and
// mount equipment and copper, the mount tables (skills unlocking at grades 1-3, grades 1 and 2 and a
// grade 10 without a level cap, a bonus row for grade 1 level 5), the pet template of the
// snapshots with a level row, the monster of a multi-kill, the date text, a UTC calendar
// for local time, and snapshots and replies from the ranking message writers.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/RankingList/RankingDataMgr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/PetRecords.h"
#include "fixtures/TableLayouts.h"
#include "loopback/NoticeMessages.h"
#include "loopback/RankingMessages.h"

namespace rankingtest {

enum : int {
    kSword = 7001,    // worn, kind 1
    kArmour = 7002,   // worn, kind 2
    kSaddle = 8020,   // mount piece, kind 20, HP 40
    kReins = 8022,    // mount piece, kind 22, HP 5 and attack 3
    kNoTemplate = 7999,
    kCopper = -1,      // an item template, not equipment
    kHeavySaddle = 8021,  // mount piece, kind 21: HP and move speed 2e9, attack -2e9
};
// Mount skills by the grade that unlocks them.
enum : int { kSkillGrade3 = 301, kSkillGrade1 = 101, kSkillGrade2 = 201, kSkillNoRow = 999 };
enum : int { kSkillGrade1b = 102, kSkillGrade3b = 302 };
// The snapshots' pet: template 401, portrait 41, level cap 60, a row for level 25 only.
enum : int { kPetModel = 401, kPetPortrait = 41, kPetMaxLevel = 60, kPetRowLevel = 25 };
// The one monster template: the one a multi-kill can name.
enum : int { kKillMonster = 3101 };

const char* const kDateFormat = "%d年%d月%d日";

class RankingTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Dax::RankingDataBase::SetLocalTimeSource(
            [](time_t when, struct tm& out) { return gmtime_r(&when, &out) != nullptr; });
    }
    void TearDown() override
    {
        Dax::RankingDataBase::SetLocalTimeSource(nullptr);
        HudTest::TearDown();
    }

    void WriteAssets() override
    {
        {
            const std::vector<fixtures::Column> cols = fixtures::ItemTableColumns();
            fixtures::TableWriter items(cols);
            auto equip = [&](int id, const char* name, int kind, int attack, int hp) {
                items.AddRow(fixtures::LayoutRow(
                    cols, {{1, id}, {2, name}, {3, 13}, {4, 1}, {14, kind}, {15, 1}, {16, 1}, {18, attack}, {19, 0},
                           {20, 0}, {21, 0}, {22, hp}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {46, id},
                           {47, std::to_string(id % 100)}}));
            };
            equip(kSword, "剑", 1, 10, 0);
            equip(kArmour, "甲", 2, 0, 0);
            equip(kSaddle, "鞍", 20, 0, 40);
            equip(kReins, "缰", 22, 3, 5);
            items.AddRow(fixtures::LayoutRow(cols, {{1, kCopper}, {2, "铜钱"}, {3, 2}, {46, -1}}));
            items.AddRow(fixtures::LayoutRow(
                cols, {{1, kHeavySaddle}, {2, "重鞍"}, {3, 13}, {4, 1}, {14, 21}, {15, 1}, {16, 1}, {18, -2000000000},
                       {19, 0}, {20, 0}, {21, 0}, {22, 2000000000}, {23, 0}, {24, 0}, {25, 0}, {26, 2000000000},
                       {27, 0}, {46, kHeavySaddle}, {47, "21"}}));
            ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseSkillsTableColumns();
            fixtures::TableWriter t(cols);
            auto skill = [&](int id, int open) {
                t.AddRow(fixtures::LayoutRow(cols, {{1, id}, {3, 1}, {4, open}}));
            };
            skill(kSkillGrade3, 3);
            skill(kSkillGrade1, 1);
            skill(kSkillGrade2, 2);
            skill(kSkillGrade1b, 1);
            skill(kSkillGrade3b, 3);
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_skills.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseBasicTableColumns();
            fixtures::TableWriter t(cols);
            // grade, name, level cap, skill level cap, potential
            t.AddRow(fixtures::LayoutRow(cols, {{1, 1}, {2, "良驹"}, {9, 20}, {10, 10}, {11, 1234}}));
            t.AddRow(fixtures::LayoutRow(cols, {{1, 2}, {2, "宝驹"}, {9, 30}, {10, 12}, {11, 56}}));
            t.AddRow(fixtures::LayoutRow(cols, {{1, 10}, {2, "神驹"}, {9, 0}, {10, 0}, {11, 0}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_basic.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseAdditionTableColumns();
            fixtures::TableWriter t(cols);
            // attack 20, defence 0, crit 2, dodge 0, HP 100, MP 0, SP 8, (unread) 0, move speed 6
            t.AddRow(fixtures::LayoutRow(cols, {{1, "1_5"}, {2, 0}, {3, 0}, {4, 20}, {5, 0}, {6, 2}, {7, 0},
                                                {8, 100}, {9, 0}, {10, 8}, {11, 0}, {12, 6}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_addition.res")));
        }
        {
            fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
            fixtures::MonsterPanelSpec spec;
            spec.id = kKillMonster;
            spec.name = "山贼头目";
            monsters.AddRow(fixtures::MonsterPanelRow(spec));
            ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
        }
        {
            fixtures::PetTables pets;
            fixtures::PetInfoRow pet;
            pet.id = kPetModel;
            pet.name = "青鸾";
            pet.portrait = kPetPortrait;
            pet.maxLevel = kPetMaxLevel;
            pets.pets.push_back(pet);
            fixtures::PetLevelRow row;
            row.key = std::to_string(kPetModel) + "_" + std::to_string(kPetRowLevel);
            row.maxHp = 2500;
            row.attack = 250;
            row.attackSpeed = 900;
            row.crit = 25;
            row.dodge = 26;
            pets.levels.push_back(row);
            ASSERT_TRUE(pets.Write(m_assets));
        }
        ExtraAssets();
    }
    virtual void ExtraAssets() {}

    void Enter()
    {
        Word(101720125, kDateFormat);
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
    }

    static loopback::RankingSnapshot Player(uint64_t id, const std::string& name = "[S1]甲")
    {
        loopback::RankingSnapshot s;
        s.playerId = id;
        s.name = name;
        s.level = 30;
        s.skill[0] = 12;
        s.fightPower = 5000;
        s.petModel = kPetModel;
        s.maxKill = 9;
        s.mountGrade = 1;
        s.mountLevel = 5;
        return s;
    }
    static fixtures::EquipmentRecord Piece(uint64_t id, int templateId, int level = 0,
                                           std::vector<std::pair<uint8_t, uint8_t>> extras = {})
    {
        fixtures::EquipmentRecord r;
        r.instanceId = id;
        r.templateId = templateId;
        r.level = static_cast<int8_t>(level);
        r.extras = std::move(extras);
        return r;
    }

    static std::string Reply(uint8_t used, uint8_t type, std::vector<std::vector<loopback::RankingSnapshot>> lists)
    {
        return loopback::EncodeRankingReply(used, type, lists);
    }
    // The reply read into a manager; false when the manager refused it.
    static bool Read(Dax::CRankingDataMgr& mgr, const std::string& payload)
    {
        Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
        return mgr.Init(in);
    }
    // One snapshot read as a record of the class of a type; null when it was dropped.
    static std::unique_ptr<Dax::RankingDataBase> One(int type, const loopback::RankingSnapshot& s)
    {
        std::unique_ptr<Dax::RankingDataBase> r(Dax::CRankingDataMgr::CreatePrototype(type));
        if (!r) return r;
        const std::string bytes = loopback::EncodeRankingSnapshot(s);
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        if (!r->Init(in)) r.reset();
        return r;
    }
    static unsigned char LeftWorships() { return static_cast<unsigned char>(Hero()->GetLeftWorshipNum()); }
    // Lines of a log of the client's that hold text.
    int Lines(const std::string& file, const std::string& text) const
    {
        const std::string log = LogText(file);
        int n = 0;
        for (std::string::size_type at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
            ++n;
        return n;
    }
};

}  // namespace rankingtest
