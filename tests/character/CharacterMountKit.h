/*
 * Feeds the character panel's tests with mounts. ExtraAssets and ExtraItems turn the fixture's
 * fields into tables, sheets and pictures on disk, so a test that changes a field must do so
 * before those files are written. Afterwards GiveHorse sends a record built by Horse through the
 * loopback server and waits until the hero holds it. LevelUp and MountEquipChanged then dispatch
 * the events the panel listens for, while Worn, Values, Bar and Potential read back the hero's
 * slots and the panel's widgets.
 */
#pragma once
// The character panel with a mount: the mount tables (grades with their level and skill
// caps and potential, additions by "stage_level", skills with the grades they are listed
// and opened from), four pieces of mount equipment, their pictures in the item sheet, the
// skill pictures, the look pictures, and a mount record handed over by the loopback server.

#include <string>
#include <vector>

#include "CharacterKit.h"
#include "Config/HorseData.h"
#include "Eneity/PlayHorseInfo.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/gui/CProgressUI.h"
#include "loopback/MountMessages.h"
#include "ui/ImageFixture.h"

namespace charactertest {

// Mount equipment: 8020 + entry, kind 20 + entry; 8030 a second piece of kind 22.
inline int MountPieceTemplate(int entry) { return 8020 + entry; }
// Shares kind 22 with entry 2's piece, 8022, so the two compete for one slot. Swapping 8022 for
// 8030 moves attack from 0 to 100 and speed from 1 to 0.
const int kOtherReins = 8030;

class CharacterMountTest : public CharacterTest {
protected:
    struct Grade {
        int grade, levelCap, skillCap, potential;
    };
    // The fields are not in column order: the initialisers run hp to defence, and ExtraAssets maps
    // them. "5_20" with 1 to 8 puts 7 and 8 in columns 4 and 5, 1 in column 8 and 6 in column 12.
    struct Addition {
        std::string key;
        int hp, mp, sp, crit, dodge, speed, attack, defence;
    };
    struct Skill {
        int id, show, open;
    };

    void ExtraAssets() override
    {
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseBasicTableColumns();
            fixtures::TableWriter t(cols);
            for (const Grade& g : m_grades)
                t.AddRow(fixtures::LayoutRow(cols, {{1, g.grade}, {2, "马" + std::to_string(g.grade)},
                                                    {9, g.levelCap}, {10, g.skillCap}, {11, g.potential}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_basic.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseAdditionTableColumns();
            fixtures::TableWriter t(cols);
            for (const Addition& a : m_additions)
                t.AddRow(fixtures::LayoutRow(cols, {{1, a.key}, {4, a.attack}, {5, a.defence}, {6, a.crit},
                                                    {7, a.dodge}, {8, a.hp}, {9, a.mp}, {10, a.sp}, {12, a.speed}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_addition.res")));
        }
        {
            const std::vector<fixtures::Column> cols = fixtures::HorseSkillsTableColumns();
            fixtures::TableWriter t(cols);
            for (const Skill& s : m_skills)
                t.AddRow(fixtures::LayoutRow(cols, {{1, s.id}, {3, s.show}, {4, s.open}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_skills.res")));
        }
        std::vector<std::string> pictures;
        for (int entry = 0; entry < 4; ++entry)
            pictures.push_back("item_" + std::to_string(MountPieceTemplate(entry)) + ".png");
        pictures.push_back("item_" + std::to_string(kOtherReins) + ".png");
        // The sheet size is fixed at five pictures of 8 by 8, four slots and the spare reins; a
        // sixth picture needs a wider sheet here.
        ASSERT_TRUE(uiw::ExtendSheet(Asset("icon/icon_01.plist"), "icon_01.pvr.ccz", uiw::FrameStrip(pictures, 8, 8),
                                     8 * 5, 8));
        std::vector<std::string> skills;
        for (const Skill& s : m_skills)
            skills.push_back("skill_60_" + std::to_string(s.id) + ".png");
        // These ids have pictures but no row in the default m_skills.
        for (int id : {25207, 25208, 40303})
            skills.push_back("skill_60_" + std::to_string(id) + ".png");
        ASSERT_TRUE(uiw::ExtendSheet(Asset("icon/skillicon.plist"), "skillicon.pvr",
                                     uiw::FrameStrip(skills, 8, 8, 8 * 16), 8 * 16, 8 * 16));
        for (const std::string& look : m_looks)
            ASSERT_TRUE(uiw::SaveBytes(Asset(look), uiw::TinyImage(16, 16)));
    }

    // The picture list stays unused because ExtraAssets adds these items' frames itself.
    void ExtraItems(fixtures::TableWriter& items, const std::vector<fixtures::Column>& columns,
                    std::vector<int>&) override
    {
        auto piece = [&](int id, int kind, int attack, int speed) {
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, id}, {2, "坐骑装备" + std::to_string(id)}, {3, 13}, {4, 1}, {14, kind}, {15, 1}, {16, 1},
                          {18, attack}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, speed},
                          {27, 0}, {46, id}}));
        };
        for (int entry = 0; entry < 4; ++entry)
            piece(MountPieceTemplate(entry), 20 + entry, m_pieceAttack[entry], 1);
        piece(kOtherReins, 22, 100, 0);
    }

    static fixtures::EquipmentRecord MountPiece(unsigned long long id, int templateId)
    {
        fixtures::EquipmentRecord r;
        r.instanceId = id;
        r.templateId = templateId;
        return r;
    }
    // The casts keep 16 bits, so stage, grade and forging must stay within -32768 to 32767.
    static loopback::HorseRecord Horse(int stage, int grade, int forging = 0)
    {
        loopback::HorseRecord r;
        r.roleId = hudtest::kHeroId;
        r.stage = static_cast<int16_t>(stage);
        r.grade = static_cast<int16_t>(grade);
        r.bonusLevel = static_cast<int16_t>(forging);
        return r;
    }
    // The hero's mount record through 126101, and the frame after it.
    void GiveHorse(const loopback::HorseRecord& r)
    {
        // Waiting for one more than the count so far keeps an earlier mount message from ending
        // the wait at once.
        const size_t before = HandledCount(MsgId::kHorseInfo);
        ServerSends(MsgId::kHorseInfo, loopback::HorseInfoPayload(r));
        ASSERT_TRUE(UntilHandled(MsgId::kHorseInfo, before + 1));
        ASSERT_NE(Hero()->GetHorseInfo(), nullptr);
        Frames(1);
    }
    // The hero's level up by `by`, announced as the model announces it.
    void LevelUp(int by)
    {
        Hero()->_AddLevel(by);
        CRoleAttrChanged changed;
        // Attribute 1 is the level; the attributes tab rewrites its level text on it.
        changed.nAttr = 1;
        Hero()->DispatchEvent(changed);
    }
    // Sends the event alone. The worn pieces stay as they are, so a test changes them separately.
    void MountEquipChanged(int position, int change = 0)
    {
        CRoleEquipChanged changed;
        changed.wearPosition = position;
        changed.changeType = static_cast<uint8_t>(change);
        Hero()->DispatchEvent(changed);
    }
    // Null means either no mount or an empty slot; entry indexes the array unchecked.
    Dax::CEquipment* Worn(int entry)
    {
        Dax::SPlayHorseInfo* horse = Hero()->GetHorseInfo();
        return horse ? horse->pHorseEquip[entry] : nullptr;
    }
    std::vector<std::string> Values()
    {
        std::vector<std::string> out;
        for (const std::string& name : uiw::CharacterMountValueTexts())
            out.push_back(Text(name));
        return out;
    }
    // -1 marks a missing bar, which a real percentage of 0 could not be confused with.
    float Bar()
    {
        Dax::CProgressUI* bar = W<Dax::CProgressUI>("mounts_frame_load1");
        return bar ? bar->GetPercentage() : -1.f;
    }
    std::string Potential()
    {
        std::string out;
        for (int i = 0; i < 10; ++i)
            if (engine::Sprite* digit = Panel()->GetPotentialDigit(i)) {
                const std::string& frame = digit->getFrameName();
                // The digit is the character at index 14 of a 19-character frame name; other
                // lengths give "?". Sprites that are null are skipped without a mark.
                out += frame.size() == 19 ? frame.substr(14, 1) : "?";
            }
        return out;
    }

    // Grades 6 and 8 are gaps, and grade 9's level cap of 0 pairs with the key "9_0". The
    // potentials differ in length, from two to four digits.
    std::vector<Grade> m_grades = {{4, 30, 5, 120}, {5, 20, 6, 1234}, {7, 40, 8, 56}, {9, 0, 9, 10}};
    std::vector<Addition> m_additions = {{"5_20", 1, 2, 3, 4, 5, 6, 7, 8},
                                         {"5_40", 10, 20, 30, 40, 50, 60, 7, 80},
                                         {"4_30", 1, 1, 1, 1, 1, 1, 1, 1},
                                         {"4_40", 1, 1, 1, 1, 1, 1, 1, 1},
                                         {"9_0", 0, 0, 0, 0, 0, 0, 0, 0},
                                         {"10_40", 0, 0, 0, 0, 0, 0, 0, 0}};
    // At grade 4, skill 102 is listed (from 2) but not yet open (from 5); at grade 5 it is open
    // too, and 103 stays unlisted until 9.
    std::vector<Skill> m_skills = {{101, 1, 1}, {102, 2, 5}, {103, 9, 9}};
    std::vector<std::string> m_looks = {"mounts/0.pvr.ccz", "mounts/4.pvr.ccz", "mounts/23.pvr.ccz"};
    int m_pieceAttack[4] = {10, 0, 0, 0};
};

} // namespace charactertest
