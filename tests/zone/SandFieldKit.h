#pragma once
// The sand-field battle in the running client: the world of HudFixture with the
// sand-field layouts (a test may leave widgets or whole files out), battles 5000-5009 and
// 5099 in the zone table (5000-5009 with boss 13501, 5099 without a boss), the boss's
// monster template, texts "t<id>" for the ids the controller reads and formats for those
// that take values; messages come from the loopback game server.

#include <gtest/gtest.h>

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
#include "fixtures/MapPanelTables.h"
#include "fixtures/ResWriter.h"
#include "fixtures/SandFieldRecords.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneTipRows.h"
#include "ui/ImageFixture.h"
#include "ui/SandFieldLayouts.h"

namespace sandfield {

const int kBoss = 13501;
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
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        for (int zone = 5000; zone <= 5009; ++zone)
            zones.AddRow(fixtures::SandFieldZoneRow(zone, std::to_string(kBoss) + ",13502", "7_1", "7_2", "7_3",
                                                    "沙场" + std::to_string(zone)));
        zones.AddRow(fixtures::SandFieldZoneRow(5099, "", "", "", "", "末战"));
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        fixtures::MonsterPanelSpec boss;
        boss.id = kBoss;
        boss.name = "沙场守将";
        monsters.AddRow(fixtures::MonsterPanelRow(boss));
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
        // Reward items 7 to 11, "奖品<id>".
        fixtures::TableWriter items(fixtures::ItemTableColumns());
        for (int id = 7; id <= 11; ++id)
            items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                             {{1, id}, {2, "奖品" + std::to_string(id)}, {3, 2}, {6, 99}, {15, 1},
                                              {46, id}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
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

    std::set<std::string> m_absent;                          // layout files not written
    std::map<std::string, std::vector<std::string>> m_omit;  // widgets left out, by file
};

} // namespace sandfield
