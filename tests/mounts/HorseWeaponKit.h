/*
 * Writes the mount-weapon tables into the test's assets, sends weapon records to the hero through
 * the loopback server and reads the reminder posts that come back. MountTest's WriteAssets calls
 * ExtraAssets as its last step, and that writes the three tables before it runs WeaponAssets. The
 * rows come from virtual functions, so a derived fixture changes a table by overriding its row
 * function. A test that rewrites a table later has to remake the logic to see it.
 */
#pragma once
// What the mount-weapon tests share on top of the mount kit: the three mount-weapon tables
// (five ranks, six skill slots, attributes at levels 30 and 40), the reminder formats of
// sub types 11 and 32, the time units, and ways to hand the hero a record and to read the
// logic the game world made.

#include <string>
#include <utility>
#include <vector>

#include "MountKit.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "loopback/HorseWeaponMessages.h"
#include "ShowObject/Guide/GameGuide.h"

namespace mounttest {

enum : int { kWeaponMaterial = 3021, kWeaponPlus = 20516 };

class HorseWeaponTest : public MountTest {
protected:
    struct WeaponRow {
        int rank;
        const char* name;
        int potential, money, item, count, blessMax, levelCap;
    };
    struct SkillRow {
        int slot, kind;
        const char* skill;
        int unlock, active;
    };
    virtual std::vector<WeaponRow> WeaponRows() const
    {
        return {{1, "青锋", 11, 100, kWeaponMaterial, 2, 50, 40},  {2, "赤焰", 22, 200, kWeaponMaterial, 3, 100, 40},
                {3, "寒霜", 33, 300, kWeaponMaterial, 4, 200, 50}, {4, "雷霆", 44, 400, kWeaponMaterial, 5, 300, 60},
                {5, "破军", 55, 500, kWeaponMaterial, 6, 400, 60}};
    }
    virtual std::vector<SkillRow> SkillRows() const
    {
        return {{1, 2, "25001", 1, 1}, {2, 2, "25002", 2, 3}, {3, 1, "25003", 2, 2},
                {4, 1, "25005", 3, 4}, {5, 2, "25007", 4, 5}, {6, 2, "25008", 5, 5}};
    }
    // Attribute rows: rank, level and the nine values (value i = rank * 100 + level + i).
    virtual std::vector<std::pair<int, int>> AttrKeys() const
    {
        // Five ranks by four levels give twenty rows, from (1, 30) to (5, 60).
        std::vector<std::pair<int, int>> keys;
        for (int rank = 1; rank <= 5; ++rank)
            for (int level : {30, 40, 50, 60})
                keys.push_back({rank, level});
        return keys;
    }
    // Rank 2, level 40, i = 3 gives 243. Levels lie ten apart and i stays within 1 to 9, so with
    // these keys no two cells share a value and a wrong row or column shows in the number.
    static int AttrValue(int rank, int level, int i) { return rank * 100 + level + i; }

    // A derived fixture that overrides this instead of WeaponAssets has to call it, or the weapon
    // tables are not written.
    void ExtraAssets() override
    {
        WriteWeaponTables();
        WeaponAssets();
    }
    virtual void WeaponAssets() {}

    void WriteWeaponTables()
    {
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseWeaponTableColumns();
            fixtures::TableWriter t(cols);
            for (const WeaponRow& r : WeaponRows())
                t.AddRow(fixtures::LayoutRow(cols, {{1, r.rank}, {2, r.name}, {8, r.potential}, {10, r.money},
                                                    {11, r.item}, {12, r.count}, {19, r.blessMax}, {25, r.levelCap}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horseweapon.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseWeaponSkillTableColumns();
            fixtures::TableWriter t(cols);
            for (const SkillRow& r : SkillRows())
                t.AddRow(fixtures::LayoutRow(cols, {{1, r.slot}, {2, r.kind}, {3, r.skill}, {4, r.unlock}, {5, r.active}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horseweapon_skill.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseWeaponAttrTableColumns();
            fixtures::TableWriter t(cols);
            for (const auto& k : AttrKeys()) {
                // The first column joins rank and level, as "2_40", and the next two hold them
                // again as numbers.
                std::vector<std::pair<int, fixtures::Cell>> cells = {
                    {1, std::to_string(k.first) + "_" + std::to_string(k.second)}, {2, k.first}, {3, k.second}};
                // Values 1 to 9 go to columns 4 to 12.
                for (int i = 1; i <= 9; ++i)
                    cells.push_back({3 + i, AttrValue(k.first, k.second, i)});
                t.AddRow(fixtures::LayoutRow(cols, cells));
            }
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horseweapon_attr.res")));
        }
    }

    void SetUpWords()
    {
        Word(106120005, "天");
        Word(103920027, "时");
        Word(103920025, "分");
        Word(103920026, "秒");
    }

    static Dax::CHorseWeaponLogic* Weapon() { return Dax::CHorseWeaponLogic::GetInstance(); }
    // The logic made again from the tables as they are now written.
    static Dax::CHorseWeaponLogic* RemakeWeapon()
    {
        // Pointers taken from Weapon() before this call dangle afterwards, so fetch the logic
        // again.
        delete Dax::CHorseWeaponLogic::GetInstance();
        return new Dax::CHorseWeaponLogic();
    }

    static loopback::HorseWeaponRecord WeaponRecord(int stage, int wornRank = 1, int worn = 0, int seconds = 0,
                                                    int bless = 0)
    {
        loopback::HorseWeaponRecord r;
        r.roleId = hudtest::kHeroId;
        // The casts cut silently: stage and worn rank keep 16 bits, the worn flag 8, so a worn of
        // 256 would arrive as 0.
        r.stage = static_cast<int16_t>(stage);
        r.wornRank = static_cast<int16_t>(wornRank);
        r.worn = static_cast<uint8_t>(worn);
        r.secondsLeft = seconds;
        r.bless = bless;
        return r;
    }
    void GiveWeapon(const loopback::HorseWeaponRecord& r)
    {
        ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(r)));
    }
    // The reminder posts (411, 412, 413) handled since the last take: id and sub type.
    std::vector<std::pair<unsigned int, int>> ReminderPosts(std::vector<std::string>* texts = nullptr)
    {
        std::vector<std::pair<unsigned int, int>> out;
        // The take also removes posts of other kinds, which are dropped here, so a test that needs
        // those too must read them from its own take.
        for (const hudtest::Handled& h : TakeHandled()) {
            if (h.id != MsgId::kPresageAdd && h.id != MsgId::kPresageText && h.id != MsgId::kPresageDel)
                continue;
            Dax::CDataParse in(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
            // The sub type is read before the text because the parser moves forward through the
            // payload.
            out.push_back({h.id, in.ReadINT()});
            // Delete posts add no text, so with one among the posts the texts no longer line up
            // with the returned pairs.
            if (texts && h.id != MsgId::kPresageDel)
                texts->push_back(in.ReadString());
        }
        return out;
    }
};

} // namespace mounttest
