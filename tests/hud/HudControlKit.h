#pragma once
// The hero's control buttons in the game world: their layouts and the fight-mode sheet,
// the glow effects of the shield and the jump button, the texts they show, a finger on
// a widget through the window registry, and recorders of the events they raise.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "Activity/Activity.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/MainLogicUI/HorseBtn.h"
#include "Message/MsgIds.h"
#include "Logic/MainLogicUI/NeiLiDunLogic.h"
#include "Logic/MainLogicUI/PKModeChangeLogic.h"
#include "Logic/MainLogicUI/PKModeLogic.h"
#include "Logic/MainLogicUI/PlugBtnLogic.h"
#include "Logic/MainLogicUI/SitBtnLogic.h"
#include "Logic/MainLogicUI/TiaoyueLogic.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/TransferWorld.h"
#include "ui/HudControlLayouts.h"

namespace hudtest {

// Effect records of the two glows (the action and scale the glow must take over).
const int kBlueAction = 4;
const double kBlueScale = 1.5;
const int kYellowAction = 6;

// An action at the head of the hero's queue that never ends by itself and says when
// it is cancelled.
class HeldActivity : public Dax::CActivity {
public:
    HeldActivity(Dax::Activity_Type type, std::shared_ptr<bool> cancelled) : m_type(type), m_cancelled(cancelled) {}
    bool InitActivity() override
    {
        SetActivityStatus(Dax::EActivity_Doing);
        return true;
    }
    bool DoActivity(float) override { return true; }
    bool CancelActivity() override
    {
        if (m_cancelled)
            *m_cancelled = true;
        SetActivityStatus(Dax::EActivity_Over);
        return true;
    }
    Dax::Activity_Type GetActivityType() override { return m_type; }

private:
    Dax::Activity_Type m_type;
    std::shared_ptr<bool> m_cancelled;
};

// The operator and report events raised on the public bus.
class ControlEvents : public CObjectBase {
public:
    void OnOperator(COperatorEvent& e) { operators.push_back({e.nOperateId, e.nValue}); }
    void OnReport(CReportMessageEvent& e) { reports.push_back({e.strText, e.nType}); }
    std::vector<int> Operations(int kind = 0) const
    {
        std::vector<int> out;
        for (const auto& o : operators)
            if (o.second == kind)
                out.push_back(o.first);
        return out;
    }
    std::vector<std::pair<int, int> > operators;
    std::vector<std::pair<std::string, int> > reports;
};

class HudControlTest : public HudTest {
protected:
    void TearDown() override
    {
        m_listeners.Clear();
        m_events.reset();
        HudTest::TearDown();
    }

    // Widgets left out of a layout, by layout file name ("main_pkbtn.ui").
    std::map<std::string, std::vector<std::string> > m_omit;

    void WriteAssets() override
    {
        const std::string ui = Asset("ui/960X640/");
        const std::vector<std::string> none;
        auto omit = [&](const char* file) -> const std::vector<std::string>& {
            auto it = m_omit.find(file);
            return it == m_omit.end() ? none : it->second;
        };
        ASSERT_TRUE(uiw::WritePKButtonLayout(ui + "main_pkbtn.ui", omit("main_pkbtn.ui")));
        ASSERT_TRUE(uiw::WritePKTitleLayout(ui + "main_zhandoumoshi.ui", omit("main_zhandoumoshi.ui")));
        ASSERT_TRUE(uiw::WritePKEntryLayout(ui + "main_zhandoumoshilist.ui", omit("main_zhandoumoshilist.ui")));
        ASSERT_TRUE(uiw::WriteNeiLiDunLayout(ui + "main_neilidun.ui", omit("main_neilidun.ui")));
        ASSERT_TRUE(uiw::WriteTiaoyueLayout(ui + "main_tiaoyue.ui", omit("main_tiaoyue.ui")));
        ASSERT_TRUE(uiw::WriteGuajiLayout(ui + "main_guajibtn.ui", omit("main_guajibtn.ui")));
        ASSERT_TRUE(uiw::WriteDazuoBtnLayout(ui + "main_dazuobtn.ui", omit("main_dazuobtn.ui")));
        ASSERT_TRUE(uiw::WriteHorseLayout(ui + "main_horse.ui", omit("main_horse.ui")));
        ASSERT_TRUE(uiw::WritePKSheet(Asset("ui/mainUI_pk.plist")));
        ASSERT_TRUE(uiw::WriteHudMainSheet(Asset("ui/mainUI.plist")));

        // The world's figures and effects again, with the two glows added.
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/",
                                            "animation/effect/other/blue/", "animation/effect/other/yellow/"};
        std::vector<fixtures::EffectRecord> records;
        fixtures::AppendWorldEffects(folders, records);
        fixtures::EffectRecord blue;
        blue.key = "other/blue";
        blue.action = kBlueAction;
        blue.scale = kBlueScale;
        blue.loop = -1;
        records.push_back(blue);
        fixtures::EffectRecord yellow;
        yellow.key = "other/yellow";
        yellow.action = kYellowAction;
        yellow.loop = -1;
        records.push_back(yellow);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
    }

    // Enters the world with every text the buttons show and records the bus's events.
    void Enter(int tileX = 10, int tileY = 10)
    {
        Words({102310001, 102320001, 102320002, 102320003, 102320004, 106720001, 109410126, 102420100, 104120015,
               100220009, 100220010, 100220011});
        ASSERT_NO_FATAL_FAILURE(EnterWorld(tileX, tileY));
        m_events.reset(new ControlEvents());
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), m_events.get(), &ControlEvents::OnOperator);
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), m_events.get(), &ControlEvents::OnReport);
    }

    // A finger down and up on the middle of the widget, through the window registry.
    static bool Tap(Dax::CWidget* widget)
    {
        if (!widget || !Windows())
            return false;
        const engine::Size& size = widget->getContentSize();
        const engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch* touch = new engine::Touch(1);
        touch->startAt(engine::Director::getInstance()->convertToUI(at));
        const bool taken = Windows()->ccTouchBegan(touch, nullptr);
        if (taken)
            Windows()->ccTouchEnded(touch, nullptr);
        touch->release();
        return taken;
    }

    template <class T>
    T* Panel(const char* member)
    {
        return static_cast<T*>(const_cast<void*>(Hub().FindPanel(member)));
    }
    Dax::CPKModeLogic* PKButton() { return Panel<Dax::CPKModeLogic>("m_pPKModeLogic"); }
    Dax::CPKModeChangeLogic* PKList() { return Panel<Dax::CPKModeChangeLogic>("m_pPKModeChangeLogic"); }
    Dax::CPlugBtnLogic* Plug() { return Panel<Dax::CPlugBtnLogic>("m_pPlugBtnLogic"); }
    Dax::CSitBtnLogic* Sit() { return Panel<Dax::CSitBtnLogic>("m_pSitBtnLogic"); }
    Dax::CHorseBtn* Horse() { return Panel<Dax::CHorseBtn>("m_pHorseBtn"); }
    static Dax::CNeiLiDunLogic* Shield() { return Dax::CNeiLiDunLogic::GetInstance(); }
    static Dax::CTiaoyueLogic* Jump() { return Dax::CTiaoyueLogic::GetInstance(); }

    // The payload after the id of every frame of `id` the server got (waiting for n).
    std::vector<std::string> ServerPayloads(uint32_t id, size_t n = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id, n))
            out.push_back(std::string(f.payload.begin(), f.payload.end()));
        return out;
    }

    static std::string HeroIdBytes()
    {
        Dax::CDataBuff b;
        b.PushUInt64(kHeroId);
        return Bytes(b);
    }

    // Puts an action of the type at the head of the hero's queue (after clearing it, before
    // the hero's idle wait);
    // the flag turns true when it is cancelled.
    std::shared_ptr<bool> HoldHero(Dax::Activity_Type type)
    {
        Hero()->CancelAllActivity();
        Frames(2);
        std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
        Hero()->GetActivityMgr().InsertFrontAct(new HeldActivity(type, cancelled));
        for (int i = 0; i < 60 && Dax::hudctl::HeadActivityType(*Hero()) != static_cast<int>(type); ++i)
            Frames(1);
        EXPECT_EQ(Dax::hudctl::HeadActivityType(*Hero()), static_cast<int>(type));
        return cancelled;
    }

    std::unique_ptr<ControlEvents> m_events;
    CListenerSet m_listeners;
};

} // namespace hudtest
