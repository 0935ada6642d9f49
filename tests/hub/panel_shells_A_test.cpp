// The HUD pieces, the NPC dialogs, the target portrait and
// nearby list, the clock, the memory notice and the survey button as they stand
// before their features: every call the hub makes on them is noted in the panel
// journal under the panel's own name, a set-up that reports success answers with
// the journal, deleting one through its base leaves no window behind, and the two
// process-wide pieces are registered for exactly their lifetime.

#include "ui/HudMapLayouts.h"
#include "HubFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Logic/MainLogicUI/AddNewEquip.h"
#include "Logic/MainLogicUI/AddNewItem.h"
#include "Logic/MainLogicUI/ChatBtnLogic.h"
#include "Logic/MainLogicUI/CountryBtn.h"
#include "Logic/MainLogicUI/ExperienceArticleUILogic.h"
#include "Logic/MainLogicUI/FightBatter.h"
#include "Logic/MainLogicUI/FirstRechargeBtn.h"
#include "Logic/MainLogicUI/FlowersBtn.h"
#include "Logic/MainLogicUI/GaiMingBtn.h"
#include "Logic/MainLogicUI/GuildButton.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Logic/MainLogicUI/HorseBtn.h"
#include "Logic/MainLogicUI/LevelUpTipsUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Engine/Files.h"
#include "ui/HudPopupLayouts.h"
#include "Logic/MainLogicUI/LineBtnUI.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/MainLogicUI/MasterHeadLogic.h"
#include "Logic/MainLogicUI/MultiRechargeBtn.h"
#include "Logic/MainLogicUI/NeiLiDunLogic.h"
#include "Logic/MainLogicUI/PKModeChangeLogic.h"
#include "Logic/MainLogicUI/PKModeLogic.h"
#include "Logic/MainLogicUI/PlugBtnLogic.h"
#include "Logic/MainLogicUI/RightTopUI/LineMapUILogic.h"
#include "Logic/MainLogicUI/SitBtnLogic.h"
#include "Logic/MainLogicUI/TiaoyueLogic.h"
#include "Logic/MainLogicUI/ToBeVipBtn.h"
#include "Logic/MainLogicUI/TopUI/ActivityBtnUILogic.h"
#include "Logic/MainLogicUI/TopUI/ActivityFunBtn.h"
#include "Logic/MainLogicUI/TopUI/ActivityRoomUI.h"
#include "Logic/MainLogicUI/TopUI/LoginGiftBtn.h"
#include "Logic/MainLogicUI/TopUI/LoginGiftUI.h"
#include "Logic/OthersHead/NearInfoLogic.h"
#include "Logic/OthersHead/OthersHeadUILogic.h"
#include "Logic/SystemTime/MemNoticeUI.h"
#include "Logic/SystemTime/SystemTimeUI.h"
#include "Logic/SystemTime/UserCenter.h"
#include "SDK/core/CDataParse.h"
#include "Utility/PanelJournal.h"

using namespace Dax;

namespace {

typedef std::vector<std::string> Entries;

// A message as the hub forwards it: id, four bytes of payload, their count.
const unsigned char kPayload[4] = {0, 0, 1, 7};

// Everything the journal was told since the last Take(); its answer to set-ups is
// m_answer.
class PanelShellsA : public hubtest::HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        SetPanelJournal([this](const char* entry) {
            m_entries.push_back(entry);
            return m_answer;
        });
    }
    void TearDown() override
    {
        SetPanelJournal(nullptr);
        HubTest::TearDown();
    }
    Entries Take()
    {
        Entries out;
        out.swap(m_entries);
        return out;
    }

    Entries m_entries;
    bool m_answer = true;
};

// One panel: how the hub gets it, every call the hub makes on it (set-up first), and
// the operation names those calls must note, in order.
struct SShell {
    std::string name;
    std::function<CObjectBase*()> make;
    bool created;  // made by the class's Create rather than by the hub's new
    std::function<void(CObjectBase*)> drive;
    std::vector<std::string> ops;
};

template <class T>
SShell Shell(const std::string& name, void (*drive)(T&), std::vector<std::string> ops)
{
    return {name, [] { return static_cast<CObjectBase*>(new T()); }, false,
            [drive](CObjectBase* p) { drive(*static_cast<T*>(p)); }, std::move(ops)};
}

template <class T>
SShell Created(const std::string& name, void (*drive)(T&), std::vector<std::string> ops)
{
    SShell row = Shell<T>(name, drive, std::move(ops));
    row.make = [] { return static_cast<CObjectBase*>(T::Create()); };
    row.created = true;
    return row;
}

Entries Named(const std::string& cls, const std::vector<std::string>& ops)
{
    Entries out;
    for (const std::string& op : ops)
        out.push_back(cls + "::" + op);
    return out;
}

const float kDt = 1.f / 60;

std::vector<SShell> Shells()
{
    return {
        Shell<CSystemTimeUI>("CSystemTimeUI", [](CSystemTimeUI& p) {
            p.Inti();
            p.update(kDt);
            p.Destroy();
        }, {"Inti", "update", "Destroy"}),
        Shell<CMemNoticeUI>("CMemNoticeUI", [](CMemNoticeUI& p) {
            p.OpenUI();
            p.CloseUI();
        }, {"OpenUI", "CloseUI"}),
        Shell<CUserCenter>("CUserCenter", [](CUserCenter& p) {
            p.Init();
            p.MessageProc(293, nullptr, 0);
            p.update(kDt);
        }, {"Init", "MessageProc", "update"}),
        Shell<CChatBtnLogic>("CChatBtnLogic", [](CChatBtnLogic& p) {
            p.Init();
            p.MessageProc(150, kPayload, 1);
            p.update(kDt);
        }, {"Init", "MessageProc", "update"}),
        Shell<CCountryBtn>("CCountryBtn", [](CCountryBtn& p) {
            p.Init();
            p.MessageProc(293, nullptr, 0);
            p.SetFormShow(false);
            p.update(kDt);
        }, {"Init", "MessageProc", "SetFormShow", "update"}),
        Shell<CFirstRechargeBtn>("CFirstRechargeBtn", [](CFirstRechargeBtn& p) {
            p.Init();
            p.MessageProc(294, nullptr, 0);
            p.HideBtn(true);
            p.Destory();
        }, {"Init", "MessageProc", "HideBtn", "Destory"}),
        Shell<CFlowersBtn>("CFlowersBtn", [](CFlowersBtn& p) {
            p.Init();
            p.MessageProc(293, nullptr, 0);
            p.SetFormShow(true);
            p.update(kDt);
        }, {"Init", "MessageProc", "SetFormShow", "update"}),
        Shell<CGaiMingBtn>("CGaiMingBtn", [](CGaiMingBtn& p) {
            p.Init();
            p.SetFormShow(false);
        }, {"Init", "SetFormShow"}),
        Shell<CGuildButton>("CGuildButton", [](CGuildButton& p) {
            p.Init();
            p.MessageProc(294, nullptr, 0);
            p.update(kDt);
        }, {"Init", "MessageProc", "update"}),
        Shell<CMultiRechargeBtn>("CMultiRechargeBtn", [](CMultiRechargeBtn& p) {
            p.Init();
            p.HideBtn(false);
            p.MessageProc(293, nullptr, 0);
        }, {"Init", "HideBtn", "MessageProc"}),
        Shell<CToBeVipBtn>("CToBeVipBtn", [](CToBeVipBtn& p) {
            p.Init();
            p.HideBtn(false);
            p.MessageProc(293, nullptr, 0);
            p.Destory();
        }, {"Init", "HideBtn", "MessageProc", "Destory"}),
        Shell<CActivityBtnUILogic>("CActivityBtnUILogic", [](CActivityBtnUILogic& p) {
            p.Init();
            p.MessageProc(528, kPayload, 1);
            p.SetFormShow(true);
            p.update(kDt);
        }, {"Init", "MessageProc", "SetFormShow", "update"}),
        Shell<CActivityFunBtn>("CActivityFunBtn", [](CActivityFunBtn& p) {
            p.Init(0);
            p.MessageProc(10141, nullptr, 0);
            p.Update(kDt);
            p.CloseUI();
        }, {"Init", "MessageProc", "Update", "CloseUI"}),
        Shell<CLineMapUILogic>("CLineMapUILogic", [](CLineMapUILogic& p) {
            p.Init();
            p.MessageProc(291, nullptr, 0);
        }, {"Init", "MessageProc"}),
    };
}

TEST_F(PanelShellsA, EachCallOfTheHubIsNotedUnderThePanelsNameAndDeletingThroughTheBaseLeavesNoWindow)
{
    for (const SShell& row : Shells()) {
        SCOPED_TRACE(row.name);
        Take();
        CObjectBase* panel = row.make();
        ASSERT_NE(panel, nullptr);
        Entries made = {row.name + "::" + row.name};
        if (row.created)
            made.push_back(row.name + "::Create");
        EXPECT_EQ(Take(), made);

        row.drive(panel);
        EXPECT_EQ(Take(), Named(row.name, row.ops));
        EXPECT_EQ(Windows(), 0u);

        delete panel;
        EXPECT_EQ(Take(), Entries{row.name + "::~" + row.name});
        EXPECT_EQ(Windows(), 0u);
    }
}

// A set-up with a bool result answers with the journal, so a hub test can make one fail.
TEST_F(PanelShellsA, BoolSetUpsAnswerWhatTheJournalSays)
{
    // The questionnaire and rename-card buttons stand when their layouts are there.
    ASSERT_TRUE(uiw::SaveSmallButtonAssets(m_root));
    ASSERT_TRUE(uiw::SaveSurveyButtonAssets(m_root));
    const struct {
        const char* name;
        std::function<bool()> setUp;  // makes the panel, sets it up, deletes it
    } cases[] = {
        {"CUserCenter::Init", [] { CUserCenter p; return p.Init(); }},
        {"CGaiMingBtn::Init", [] { CGaiMingBtn p; return p.Init(); }},
    };
    for (const auto& c : cases) {
        for (bool answer : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (answer ? " ok" : " refused"));
            m_answer = answer;
            EXPECT_EQ(c.setUp(), answer);
            m_answer = true;
            Entries seen = Take();
            EXPECT_EQ(std::count(seen.begin(), seen.end(), std::string(c.name)), 1);
        }
    }
    // With no journal attached every set-up succeeds.
    SetPanelJournal(nullptr);
    m_answer = false;
    CUserCenter centre;
    EXPECT_TRUE(centre.Init());
}

// 271-274, 441/442 and the rename card's main window switch these buttons; they start shown.
TEST_F(PanelShellsA, ShownButtonsFollowTheLastSetFormShow)
{
    const struct {
        const char* name;
        std::function<CObjectBase*()> make;
        std::function<void(CObjectBase*, bool)> set;
        std::function<bool(CObjectBase*)> shown;
    } cases[] = {
        {"CCountryBtn", [] { return static_cast<CObjectBase*>(new CCountryBtn()); },
         [](CObjectBase* p, bool s) { static_cast<CCountryBtn*>(p)->SetFormShow(s); },
         [](CObjectBase* p) { return static_cast<CCountryBtn*>(p)->IsFormShow(); }},
        {"CFlowersBtn", [] { return static_cast<CObjectBase*>(new CFlowersBtn()); },
         [](CObjectBase* p, bool s) { static_cast<CFlowersBtn*>(p)->SetFormShow(s); },
         [](CObjectBase* p) { return static_cast<CFlowersBtn*>(p)->IsFormShow(); }},
        {"CGaiMingBtn", [] { return static_cast<CObjectBase*>(new CGaiMingBtn()); },
         [](CObjectBase* p, bool s) { static_cast<CGaiMingBtn*>(p)->SetFormShow(s); },
         [](CObjectBase* p) { return static_cast<CGaiMingBtn*>(p)->IsFormShow(); }},
        {"CActivityBtnUILogic", [] { return static_cast<CObjectBase*>(new CActivityBtnUILogic()); },
         [](CObjectBase* p, bool s) { static_cast<CActivityBtnUILogic*>(p)->SetFormShow(s); },
         [](CObjectBase* p) { return static_cast<CActivityBtnUILogic*>(p)->IsFormShow(); }},
    };
    const struct {
        std::vector<bool> sets;
        bool shown;
    } steps[] = {
        {{}, true}, {{false}, false}, {{false, true}, true}, {{true, false}, false}, {{false, false}, false},
    };
    for (const auto& c : cases) {
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(s.sets.size()) + " calls");
            CObjectBase* button = c.make();
            for (bool v : s.sets)
                c.set(button, v);
            EXPECT_EQ(c.shown(button), s.shown);
            delete button;
        }
    }
}

// 264-270 and 10128/10129 hide and show these buttons; they start visible.
TEST_F(PanelShellsA, HiddenButtonsFollowTheLastHideBtn)
{
    const struct {
        const char* name;
        std::function<CObjectBase*()> make;
        std::function<void(CObjectBase*, bool)> hide;
        std::function<bool(CObjectBase*)> hidden;
    } cases[] = {
        {"CFirstRechargeBtn", [] { return static_cast<CObjectBase*>(new CFirstRechargeBtn()); },
         [](CObjectBase* p, bool h) { static_cast<CFirstRechargeBtn*>(p)->HideBtn(h); },
         [](CObjectBase* p) { return static_cast<CFirstRechargeBtn*>(p)->IsHidden(); }},
        {"CToBeVipBtn", [] { return static_cast<CObjectBase*>(new CToBeVipBtn()); },
         [](CObjectBase* p, bool h) { static_cast<CToBeVipBtn*>(p)->HideBtn(h); },
         [](CObjectBase* p) { return static_cast<CToBeVipBtn*>(p)->IsHidden(); }},
        {"CMultiRechargeBtn", [] { return static_cast<CObjectBase*>(new CMultiRechargeBtn()); },
         [](CObjectBase* p, bool h) { static_cast<CMultiRechargeBtn*>(p)->HideBtn(h); },
         [](CObjectBase* p) { return static_cast<CMultiRechargeBtn*>(p)->IsHidden(); }},
    };
    const struct {
        std::vector<bool> hides;
        bool hidden;
    } steps[] = {
        {{}, false}, {{true}, true}, {{true, false}, false}, {{false, true}, true}, {{true, true}, true},
    };
    for (const auto& c : cases) {
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(s.hides.size()) + " calls");
            CObjectBase* button = c.make();
            for (bool v : s.hides)
                c.hide(button, v);
            EXPECT_EQ(c.hidden(button), s.hidden);
            delete button;
        }
    }
}

// The two handlers with a result: the survey button owns the collapse pair, the
// function-button row only the unlock message.
TEST_F(PanelShellsA, MessageResultsSayWhichIdsThePieceOwns)
{
    CUserCenter centre;
    CMainBtnsLogic row;
    const struct {
        unsigned int id;
        int centre;
        int row;
    } cases[] = {
        {293, 1, 0}, {294, 1, 0}, {297, 0, 1}, {292, 0, 0}, {295, 0, 0}, {0, 0, 0}, {10141, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(centre.MessageProc(c.id, nullptr, 0), c.centre);
        EXPECT_EQ(row.MessageProc(c.id, kPayload, sizeof kPayload), c.row);
    }
}

// 309 opens the activity hub on an entry and 310 closes it; the object stays for the
// next opening. Without its layout every opening fails and asks for 310; a close of the
// closed window asks nothing.
TEST_F(PanelShellsA, ActivityHubWithoutItsLayoutStaysClosed)
{
    const struct {
        std::vector<int> calls;  // an entry opens, -1 closes
        size_t closes;           // the 310s posted
    } cases[] = {
        {{}, 0}, {{3}, 1}, {{0}, 1}, {{3, -1}, 1}, {{2, 5}, 2}, {{4, -1, 1}, 2}, {{-1, -1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.calls));
        CActivityFunBtn hub;
        for (int call : c.calls) {
            if (call < 0)
                hub.CloseUI();
            else
                EXPECT_EQ(hub.Init(call), 0);
        }
        EXPECT_FALSE(hub.IsOpen());
        EXPECT_EQ(Posted(), std::vector<unsigned int>(c.closes, 310u));
    }
}

// 281 rebuilds the banner with the new level. The banner is built whole (the popups,
// banner and counter note nothing, tests/hud follows them): it keeps the level it was
// asked for whether or not its layout is there, and builds only with the layout.
TEST_F(PanelShellsA, TheBannerKeepsTheLevelItWasBuiltWith)
{
    const std::string layout = engine::Files::getInstance()->getAssetRoot() + "/" + Dax::ConvertUIFile("ui/main_upgrade.ui");
    for (bool written : {false, true}) {
        if (written) {
            ASSERT_TRUE(uiw::WriteLevelUpLayout(layout));
        }
        for (int level : {1, 45, 0, -3}) {
            SCOPED_TRACE(std::to_string(level) + (written ? " with the layout" : " without"));
            CLevelUpTipsUI banner;
            EXPECT_EQ(banner.CreateUI(level), written);
            EXPECT_EQ(banner.GetLevel(), level);
            EXPECT_EQ(banner.GetForm() != nullptr, written);
        }
    }
    EXPECT_TRUE(Take().empty()) << "the banner notes nothing";
}

// The process-wide HUD pieces: a constructor registers the instance, the destructor
// clears it, and the calls the hub makes on them are noted like the others'.
struct SSingleton {
    std::string name;
    bool journalsLife;  // the pieces that stood before keep their silent constructors
    std::function<void*()> make;
    std::function<void*()> instance;
    std::function<void(void*)> destroy;
    std::function<void(void*)> drive;
    std::vector<std::string> ops;
};

template <class T>
SSingleton Singleton(const std::string& name, bool journalsLife, void (*drive)(T&), std::vector<std::string> ops)
{
    return {name, journalsLife, [] { return static_cast<void*>(new T()); },
            [] { return static_cast<void*>(T::GetInstance()); },
            [](void* p) { delete static_cast<T*>(p); },
            [drive](void* p) { drive(*static_cast<T*>(p)); }, std::move(ops)};
}

TEST_F(PanelShellsA, ProcessWidePiecesAreRegisteredForTheirLifetime)
{
    const SSingleton rows[] = {
        // The switch and the row are built whole and note nothing (tests/hud follow
        // them); without their layouts they leave no window either.
        Singleton<CHideBtnLogic>("CHideBtnLogic", false, [](CHideBtnLogic& p) {
            p.Init();
            p.MessageProc(301, nullptr, 0);
            p.Update(kDt);
        }, {}),
        Singleton<CMainBtnsLogic>("CMainBtnsLogic", false, [](CMainBtnsLogic& p) {
            p.Init();
            p.MessageProc(297, kPayload, sizeof kPayload);
            p.update(kDt);
            p.DoBeforeDestroy();
        }, {}),
        // Complete pieces: without their layouts they build nothing and note nothing.
        Singleton<CTiaoyueLogic>("CTiaoyueLogic", false, [](CTiaoyueLogic& p) {
            EXPECT_FALSE(p.Init());
            EXPECT_FALSE(p.MessageProc(284, nullptr, 0));
            p.update(kDt);
        }, {}),
        Singleton<CNeiLiDunLogic>("CNeiLiDunLogic", false, [](CNeiLiDunLogic& p) {
            EXPECT_FALSE(p.Init());
            EXPECT_FALSE(p.MessageProc(306, nullptr, 0));
            p.update(kDt);
        }, {}),
        Singleton<CLineBtnUI>("CLineBtnUI", false, [](CLineBtnUI& p) { p.Init(); }, {"Init"}),
    };
    for (const SSingleton& row : rows) {
        SCOPED_TRACE(row.name);
        Take();
        ASSERT_EQ(row.instance(), nullptr);
        void* piece = row.make();
        EXPECT_EQ(row.instance(), piece);
        EXPECT_EQ(Take(), row.journalsLife ? Entries{row.name + "::" + row.name} : Entries{});

        row.drive(piece);
        EXPECT_EQ(Take(), Named(row.name, row.ops));
        EXPECT_EQ(row.instance(), piece);

        row.destroy(piece);
        EXPECT_EQ(row.instance(), nullptr);
        EXPECT_EQ(Take(), row.journalsLife ? Entries{row.name + "::~" + row.name} : Entries{});
        EXPECT_EQ(Windows(), 0u);
    }
}

}  // namespace
