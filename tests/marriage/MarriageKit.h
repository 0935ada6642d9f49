#pragma once
// What the marriage tests share on top of the HUD fixture: the panels' layouts, the six
// rings as item templates (each teaching the couple skill 25010), the ring prices of
// global constant 176, the texts the panels read, the controller the hub makes once
// function 917 opens, and the cards the loopback server sends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageRingItem.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/GameGuide.h"
#include "fixtures/Layouts.h"
#include "fixtures/MarriageRecords.h"
#include "fixtures/TableLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/MarriageLayouts.h"
#include "Engine/SpriteFrameCache.h"

namespace marriagetest {

using hudtest::Handled;

const int kRingSkill = 25010;
const int kSword = 30001, kOldSword = 30002, kRobe = 30003;
// A helmet whose template id is below 0, as the item table allows.
const int kBelowZeroHelmet = -30004;
const unsigned long long kSuitor = 7001;
const char* const kSheet = "ui/marriage_kit.plist";
// The flower rankings' reward items: ranks 1 to 4 of the givers, then of the receivers.
const int kFlowerRewards[] = {9920, 9921, 9922, 9923, 9924, 9925, 9926, 9928};

// The rings' names as the item table has them.
inline std::string RingName(int ring) { return "戒指" + std::to_string(ring - 18165); }

class MarriageTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({109410087, 109410088, 109410089, 109410090, 109420033, 109420030, 109410080, 109410081, 109410082,
               109410083, 109410084, 109410085, 109420031, 109420032, 109620073, 109410026, 109410027, 109410029,
               109410030, 109420014, 109420015});
        Word(109410028, "与%s喜结良缘");
    }
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveMarriageAssets(m_assets, m_cuts));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        for (int ring = Dax::CMarriageLogic::kFirstRing; ring <= Dax::CMarriageLogic::kBestRing; ++ring)
            items.AddRow(fixtures::LayoutRow(columns, {{1, ring}, {2, ring == m_namelessRing ? std::string() : RingName(ring)},
                                                       {3, 2}, {6, 1}, {37, kRingSkill}, {46, ring}}));
        // Two weapons and a robe for the spouse's equipment view.
        auto equip = [&](int id, const char* name, int kind) {
            std::vector<std::pair<int, fixtures::Cell>> cells = {{1, id}, {2, name}, {3, 1},  {4, 0},   {9, 77},
                                                                 {14, kind}, {15, 1}, {16, 10}, {46, id}, {47, "301"}};
            for (int c : {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 43})
                cells.push_back({c, 0});
            items.AddRow(fixtures::LayoutRow(columns, cells));
        };
        equip(kSword, "青锋剑", 1);
        equip(kOldSword, "旧剑", 1);
        equip(kRobe, "长袍", 2);
        if (m_writeBelowZeroHelmet)
            equip(kBelowZeroHelmet, "铁盔", 3);
        // The flower rankings' rewards.
        for (int reward : kFlowerRewards)
            items.AddRow(fixtures::LayoutRow(columns, {{1, reward}, {2, "花礼" + std::to_string(reward)}, {3, 2}, {46, reward}}));
        // Copper, the item template -1, for a test that offers it.
        if (m_writeCopper)
            items.AddRow(fixtures::LayoutRow(columns, {{1, -1}, {2, "铜钱"}, {3, 2}, {46, -1}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        // The item boxes' grid and the rings' pictures (the shared sheets bring them in a run).
        std::vector<std::string> frames = {"currency_grid_min.png"};
        for (int ring = Dax::CMarriageLogic::kFirstRing; ring <= Dax::CMarriageLogic::kBestRing; ++ring)
            frames.push_back("item_" + std::to_string(ring) + ".png");
        // The spouse page's skill and ring-skill pictures and the realm and artifact icons.
        for (int skill = 25005; skill <= 25009; ++skill)
            frames.push_back("skill_60_" + std::to_string(skill) + ".png");
        for (const char* frame : {"wedding_frame_skill.png", "player_btn_chu_u.png", "task_icon_0_48.png",
                                  "currency_grid_mask.png"})
            frames.push_back(frame);
        for (int reward : kFlowerRewards)
            frames.push_back("item_" + std::to_string(reward) + ".png");
        ASSERT_TRUE(uiw::ExtendSheet(Asset(kSheet), "marriage_kit.vimg", uiw::FrameStrip(frames, 8, 8, 64), 64, 24));
        // The textures of the item boxes' three layers in the spouse's equipment view.
        ASSERT_TRUE(uiw::ExtendSheet(Asset("ui/currency2.plist"), "currency2.pvr", uiw::FrameStrip({"kit_grid.png"}, 8, 8), 8, 8));
        ASSERT_TRUE(uiw::ExtendSheet(Asset("icon/icon_01.plist"), "icon_01.pvr.ccz", uiw::FrameStrip({"kit_icon.png"}, 8, 8), 8, 8));
        ASSERT_TRUE(uiw::ExtendSheet(Asset("ui/currency1.plist"), "currency1.pvr", uiw::FrameStrip({"kit_mark.png"}, 8, 8), 8, 8));
        if (m_writePrices) {
            fixtures::TableWriter globals(fixtures::layouts::GlobalData());
            globals.AddRow({176, 0, m_prices});
            ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        }
    }

    // The world with the marriage function opened as the tutorial opens it.
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_EQ(Logic(), nullptr) << "917 is locked at the start";
        OpenMarriage();
        ASSERT_NE(Logic(), nullptr);
    }
    void TearDown() override
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        HudTest::TearDown();
    }
    void OpenMarriage()
    {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
        Dax::CGameGuide::GetInstance()->SetFunOpen(917, true);
        COpenFunEvent open;
        open.nFunId = 917;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(open);
    }
    static Dax::CMarriageLogic* Logic() { return Dax::CMarriageLogic::GetInstance(); }

    // A server message, handled when this returns.
    void Server(unsigned int id, const std::string& payload)
    {
        TakeHandled();
        ServerSends(id, payload);
        ASSERT_TRUE(UntilHandled(id));
        Frames(1);
    }
    // A client message as the panels post it, and the frames that handle what follows.
    void Client(unsigned int id, const std::string& payload = std::string())
    {
        Post(id, payload);
        Frames(3);
    }
    static std::string Int(int value) { return IntsPayload({value}); }
    // A tap on a widget inside a scrolled list: the list hands the click on a moment later.
    void TapInList(Dax::CWidget* widget)
    {
        Tap(widget);
        for (int i = 0; i < 5; ++i)
            Pass(0.1f);
        Frames(2);
    }
    // A text page of a panel's side-scrolled texts.
    static Dax::CWidget* Page(Dax::CWidgetForm* form, int page)
    {
        Dax::CWidget* flip = Child(form, "flip_area1");
        if (!flip || flip->getChildren().empty())
            return nullptr;
        Dax::CWidgetForm* pages = dynamic_cast<Dax::CWidgetForm*>(flip->getChildren().front());
        return pages ? pages->GetChild("content_" + std::to_string(page)) : nullptr;
    }

    static fixtures::MarryCard Card(unsigned long long id = kSuitor, const std::string& name = "阿秀")
    {
        fixtures::MarryCard c;
        c.playerId = id;
        c.name = name;
        c.level = 45;
        c.guild = "青龙会";
        c.portrait = 1;
        return c;
    }

    static Dax::CWidget* Child(Dax::CWidgetForm* form, const char* name)
    {
        return form ? form->GetChild(name) : nullptr;
    }
    static std::string TextOf(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(Child(form, name));
        return text ? text->GetText() : std::string("<none>");
    }
    // A text widget of the form holding the text, which the last frame drew.
    static bool Drawn(Dax::CWidgetForm* form, const char* name, const std::string& text)
    {
        Dax::CWidget* widget = Child(form, name);
        return widget && TextOf(form, name) == text && !DrawnIn(widget).empty();
    }
    // The 163202 requests the server got, as {ring, target}.
    std::vector<std::pair<int, unsigned long long>> Proposals(size_t wait = 0)
    {
        std::vector<std::pair<int, unsigned long long>> out;
        for (const loopback::ReceivedFrame& f : AtServer(163202, wait)) {
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()), true);
            const int ring = in.ReadINT();
            out.push_back({ring, in.ReadINT_64()});
        }
        return out;
    }

    uiw::LayoutCuts m_cuts;
    int m_namelessRing = 0;  // a ring whose template has an empty name
    bool m_writePrices = true;
    bool m_writeCopper = false;
    bool m_writeBelowZeroHelmet = false;
    std::string m_prices = "[[18166, 1000, 0], [18167, 0, 50], [18168, 0, 0], [18171, 9000, 300]]";
};

}  // namespace marriagetest
