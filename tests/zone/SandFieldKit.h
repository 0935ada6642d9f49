#pragma once
// The sand-field battle in the running client: the world of HudFixture with the
// sand-field layouts (a test may leave widgets or whole files out) and the country window,
// battles 5000-5009 and 5099 in the zone table (5000-5009 with boss 13501, 5099 without a
// boss; a test may give a battle reward lists of its own), the boss's monster template
// (level 42, look "13501"), the hero's figure folders, mounts, armour and weapons, texts
// "t<id>" for the ids the controller reads and formats for those that take values;
// messages come from the loopback game server.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/ZoneDataMgr.h"
#include "Logic/zone/ShaChangBaiZhan/ChallengeAsk.h"
#include "Logic/zone/ShaChangBaiZhan/GetGiftsUI.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/ResWriter.h"
#include "fixtures/SandFieldRecords.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneTipRows.h"
#include "ui/ImageFixture.h"
#include "ui/ArenaLayouts.h"
#include "ui/SandFieldLayouts.h"

namespace sandfield {

const int kBoss = 13501;
const int kBossLevel = 42;
// Figure pieces: the armour's look "4" exists on foot only, the weapon's "3" nowhere, the
// other armour's "7" nowhere; mount grade 1 looks like model 5, grade 2 has no record.
const int kArmour = 7102;
const int kWeapon = 7103;
const int kLostArmour = 7107;
const char* const kAsk = "form_country_shachang_ask";
const char* const kGifts = "form_country_shachang_jiangpin";
const char* const kProgress = "form_country_shachang_xinxi";
const char* const kHelpButton = "form_mainUI_btn_qiuyuan";

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

class SandFieldTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({111300051, 111300055, 111300056, 111300060, 111300061, 111300062, 111300063, 111300065, 111300066,
               111300067, 111300068, 111300069, 111300070, 111300072, 111300073, 104420059, 100810006, 104710002,
               100910012, 1});
        Word(111300052, "%s邀请你进入");
        Word(111300053, "%s随你进入");
        Word(111300054, "第%d战");
        Word(111300059, "%s想离开");
        Word(111300021, "第%d战");
        Word(111300003, "%d分%d秒");
    }

    void WriteAssets() override
    {
        for (const std::string& file : uiw::SandFieldLayoutFiles()) {
            if (m_absent.count(file))
                continue;
            ASSERT_TRUE(uiw::SaveSandFieldLayout(m_assets, file, m_omit[file])) << file;
        }
        ASSERT_TRUE(uiw::SaveArenaLayout(m_assets, "country.ui"));
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        for (int zone = 5000; zone <= 5009; ++zone) {
            std::array<std::string, 3> lists = {"7_1", "7_2", "7_3"};
            if (m_rewards.count(zone))
                lists = m_rewards[zone];
            zones.AddRow(fixtures::SandFieldZoneRow(zone, std::to_string(kBoss) + ",13502", lists[0], lists[1],
                                                    lists[2], "沙场" + std::to_string(zone)));
        }
        zones.AddRow(fixtures::SandFieldZoneRow(5099, "", "", "", "", "末战"));
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        monsters.AddRow(fixtures::LayoutRow(fixtures::MonsterTableColumns(), {{1, kBoss},
                                                                              {2, "沙场守将"},
                                                                              {5, 1},
                                                                              {7, std::to_string(kBoss)},
                                                                              {8, "1"},
                                                                              {14, kBossLevel}}));
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
        // Reward items 7 to 11, "奖品<id>".
        fixtures::TableWriter items(fixtures::ItemTableColumns());
        for (int id = 7; id <= 11; ++id)
            items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                             {{1, id}, {2, "奖品" + std::to_string(id)}, {3, 2}, {6, 99}, {15, 1},
                                              {46, id}}));
        // Copper (-1) and gold (-2) are item templates as well.
        for (int id : {-1, -2})
            items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                             {{1, id}, {2, "货币" + std::to_string(-id)}, {3, 2}, {6, 99}, {15, 1},
                                              {46, 1}}));
        // Worn pieces (kind 1 weapon, 2 armour) with their look numbers.
        auto equip = [&](int id, int kind, const char* look) {
            items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                             {{1, id}, {2, "装备" + std::to_string(id)}, {3, 13}, {4, 1}, {14, kind},
                                              {15, 1}, {16, 1}, {46, id}, {47, look}}));
        };
        equip(kArmour, 2, "4");
        equip(kWeapon, 1, "3");
        equip(kLostArmour, 2, "7");
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        {
            // The mount tables are read in order: the skills first.
            const std::vector<fixtures::Column> skillCols = fixtures::HorseSkillsTableColumns();
            fixtures::TableWriter skills(skillCols);
            skills.AddRow(fixtures::LayoutRow(skillCols, {{1, 101}, {3, 1}, {4, 1}}));
            ASSERT_TRUE(skills.WriteFile(Asset("res/d_horse_skills.res")));
            const std::vector<fixtures::Column> cols = fixtures::HorseBasicTableColumns();
            fixtures::TableWriter horses(cols);
            horses.AddRow(fixtures::LayoutRow(cols, {{1, 1}, {2, "良驹"}, {7, 5}, {9, 20}}));
            ASSERT_TRUE(horses.WriteFile(Asset("res/d_horse_basic.res")));
        }
        // The world's figures and effects with the tab's: the boss, the hero's pieces, the
        // mounts, the mount weapons, the cloak and the star arrays.
        std::vector<std::string> folders = {"animation/monster/" + std::to_string(kBoss) + "/"};
        for (const char* look :
             {"playerwalk/21/", "playerwalk/22/", "playerwalk/0/", "playerwalk/1/", "playerwalk/2/", "playerwalk/4/", "playerride/0/",
              "playerride/1/", "playerride/2/", "weaponwalk/male/1/", "weaponwalk/female/1/", "weaponride/male/1/",
              "mountup/0/", "mountdown/0/", "mountup/5/", "mountdown/5/", "mountup/23/", "mountdown/23/",
              "mountup/24/", "horseweapon/male/handle/", "horseweapon/male/8/", "horseweapon/male/9/", "Cloak/3/"})
            folders.push_back(std::string("animation/") + look);
        std::vector<fixtures::EffectRecord> effects;
        for (int level = 1; level <= 7; ++level) {
            fixtures::EffectRecord aura;
            aura.key = "other/xzr_" + std::to_string(level);
            aura.action = 40 + level;
            aura.blend = level == 3 ? 1 : 0;
            aura.scale = 1.5;
            effects.push_back(aura);
            folders.push_back("animation/effect/" + aura.key + "/");
        }
        fixtures::AppendWorldEffects(folders, effects);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, effects));
        // The item box's ground and the selection frame, in the shared sheet loaded at start.
        ASSERT_TRUE(uiw::ExtendSheet(m_assets + "/ui/currency2.plist", "currency2.pvr",
                                     uiw::FrameStrip({"currency_grid_min.png", "currency_btn2.png"}, 60, 60), 120, 60));
    }

    static Dax::CShaChangeBaiZhanLogic* Logic() { return Dax::CShaChangeBaiZhanLogic::GetInstance(); }

    // A server message through the socket, handled before this returns.
    void Server(unsigned int id, const fixtures::Bytes& payload)
    {
        const size_t seen = HandledCount(id);
        ServerSends(id, Str(payload));
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
        Frames(1);
    }
    // A client message, handled before this returns.
    void Client(unsigned int id, const std::string& payload = std::string())
    {
        const size_t seen = HandledCount(id);
        Post(id, payload);
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
    }

    // The payloads of the server's requests of one id since the last look.
    std::vector<std::string> Requests(uint32_t id)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id))
            out.push_back(f.payload);
        return out;
    }

    static int CountWindows(const std::string& name)
    {
        int n = 0;
        Dax::CWidgetMgr* mgr = Dax::CWidgetMgr::GetInstance();
        for (engine::Node* child : mgr ? mgr->getChildren() : std::vector<engine::Node*>()) {
            Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
            n += form && form->GetName() == name ? 1 : 0;
        }
        return n;
    }
    static std::string Text(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetText() : std::string();
    }
    // Whether the text was drawn in the last frame (its glyphs reached the recorder).
    static bool Drawn(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return t && !DrawnIn(t).empty();
    }
    static bool Visible(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CWidget* w = form ? dynamic_cast<Dax::CWidget*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }

    std::map<int, std::array<std::string, 3>> m_rewards;     // a battle's reward lists 1-3
    std::set<std::string> m_absent;                          // layout files not written
    std::map<std::string, std::vector<std::string>> m_omit;  // widgets left out, by file
};

} // namespace sandfield
