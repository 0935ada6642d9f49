// The UI hub's life: what its start-up builds and in which order, what it sends and
// posts, that it starts once; what every frame ticks before and after the start; the
// order of its tear-down, and a hub that never started tearing down only what exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HubLifeFixture.h"
#include "LogLines.h"

#include "Logic/AutoMachine/CAutoSellBag.h"
#include "Logic/DebugCommand/CommondMgr.h"
#include "devserver/HubPlay.h"
#include "Logic/GameUI/HubPanels.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Vip/TopVipRewardDataMgr.h"
#include "fixtures/VipTables.h"
#include "SDK/core/Events.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Utility/SkillBuffInfo.h"
#include "ui/OthersHeadLayouts.h"

using namespace hubtest;

namespace {

std::vector<std::string> Without(std::vector<std::string> list, const std::vector<std::string>& drop)
{
    for (const std::string& d : drop)
        list.erase(std::remove(list.begin(), list.end(), d), list.end());
    return list;
}

// The panels the start-up builds, in its order, as their journal shows them (the
// panels that note nothing are looked for by their instance).
const std::vector<std::string> kInitOrder = {
    "CLineMapUILogic",   "CActivityBtnUILogic",
    "CChatPrompt",       "CSkillGridUI",
    "CChatBtnLogic",
    "CBuffLogic",
    "CDeBuffLogic",
    "CGuildButton",      "CFirstRechargeBtn",
    "CToBeVipBtn",
    "CCountryBtn",       "CFlowersBtn",       "CSystemTimeUI",
    "CProphetNotifyUI",  "CListenProphetNotifyCheck", "CClassicBattleLogic", "CMultiRechargeBtn",
    "CUserCenter",  // the top-VIP reward list is read here (its own test)
    "CActivityFunBtn",
};

TEST_F(HubLifeTest, InitBuildsTheHudInItsOrderAndSendsTheTwoRequests)
{
    m_guide->SetFunOpen(917, true);
    ASSERT_TRUE(uiw::WriteNearButtonLayout(m_root + "/" + Dax::ConvertUIFile("ui/main_auxiliary.ui")));
    ASSERT_TRUE(Hub().Init());
    const std::vector<std::string> journal = Journal();
    EXPECT_EQ(FirstClasses(journal), kInitOrder);
    // The portrait and the nearby list note nothing: they are there.
    EXPECT_NE(Hub().FindPanel("m_pOthersHeadUILogic"), nullptr);
    EXPECT_NE(Hub().FindPanel("m_pNearInfoLogic"), nullptr);
    // So do the mail logic and the debug commands, built whole (tests/chat follows them).
    EXPECT_NE(Hub().FindPanel("m_pMailLogic"), nullptr);
    // And the warehouse, built whole (tests/inventory follows it).
    EXPECT_NE(Hub().FindPanel("m_pStoreUI"), nullptr);
    EXPECT_NE(Dax::CCommondMgr::GetInstance(), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "CSkillGridUI::Init"), 10) << "every slot";
    // The partner chooser, the head, the experience bar, the collapse switch and the hero's
    // control buttons are built whole and note nothing: they are there.
    for (const char* member : {"m_pDoubleSelctUILogic", "m_pMasterHeadLogic", "m_pExperienceArticleUILogic",
                               "m_pTiaoyueLogic", "m_pNeiLiDunLogic", "m_pPKModeLogic", "m_pSitBtnLogic",
                               "m_pPlugBtnLogic", "m_pHorseBtn", "m_pBackPackageUILogic", "m_pGemLogic",
                               "m_pHorseLogic", "m_pGodTree"})
        EXPECT_NE(Hub().FindPanel(member), nullptr) << member;
    EXPECT_NE(Dax::CHideBtnLogic::GetInstance(), nullptr);
    // So is the combo counter, and the task tracker (tests/task follows it).
    EXPECT_NE(Hub().FindPanel("m_pFightBatter"), nullptr);
    EXPECT_NE(Hub().FindPanel("m_pTaskTrackShow"), nullptr);
    // And the death dialog (tests/guide follows it).
    EXPECT_NE(Hub().FindPanel("m_pPlayerDieUI"), nullptr);
    // The ones whose constructors do everything, and the singletons made on the way.
    EXPECT_NE(Dax::CMarriageLogic::GetInstance(), nullptr) << "917 is open";
    EXPECT_NE(Dax::CListenProphetNotifyCheck::GetInstance(), nullptr);
    EXPECT_NE(Dax::CPlatformActivity::GetInstance(), nullptr);
    EXPECT_NE(Dax::CChallengeLogic::GetInstance(), nullptr);
    // The guild state between the two groups of HUD pieces, the recharge state after
    // the recharge logic is built.
    const std::vector<unsigned int> sent = SentIds();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 149201u), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 199201u), 1);
    EXPECT_LT(std::find(sent.begin(), sent.end(), 149201u), std::find(sent.begin(), sent.end(), 199201u));
    EXPECT_NE(Hub().GetAutoSellBag(), nullptr);
    EXPECT_FALSE(Hub().GetUIExclude().empty());
}

TEST_F(HubLifeTest, StepsThatNeedAMissingSwitchOrUnlockAreSkippedAndTheRestRuns)
{
    struct Case {
        const char* what;
        bool marriageOpen;
        bool hideMultiRecharge;
        bool hideWJDC;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"everything on", true, false, false, {}},
        {"marriage still locked", false, false, false, {}},
        {"the cumulative-recharge button hidden", true, true, false, {"CMultiRechargeBtn"}},
        {"the survey button hidden", true, false, true, {"CUserCenter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_hub.reset();
        Journal();
        m_guide->SetFunOpen(917, c.marriageOpen);
        m_settings->setHideMultiRecharge(c.hideMultiRecharge);
        m_settings->SetHideWJDC(c.hideWJDC);
        ASSERT_TRUE(Hub().Init());
        EXPECT_EQ(FirstClasses(Journal()), Without(kInitOrder, c.absent));
        EXPECT_EQ(Dax::CMarriageLogic::GetInstance() != nullptr, c.marriageOpen);
    }
}

TEST_F(HubLifeTest, TheUserCentreButtonComesOnlyOnItsChannelWithTheSwitchOff)
{
    struct Case {
        const char* what;
        int channel;
        bool hidden;
        bool button;
    };
    const Case cases[] = {
        {"the user-centre channel", 121, false, true},
        {"the channel with the button hidden", 121, true, false},
        {"another channel", 120, false, false},
        {"no channel", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_hub.reset();
        m_mgr->removeAllChildrenWithCleanup(true);
        Journal();
        m_login->m_nPlatformId = c.channel;
        m_settings->SetHideFaceBook(c.hidden);
        ASSERT_TRUE(Hub().Init());
        EXPECT_EQ(m_mgr->FindShownWidget("main_btn_fb1") != nullptr, c.button);
        // Every later step still ran, to the last.
        EXPECT_EQ(FirstClasses(Journal()).back(), "CActivityFunBtn");
        EXPECT_NE(Dax::CCommondMgr::GetInstance(), nullptr);
        EXPECT_NE(Dax::CChallengeLogic::GetInstance(), nullptr);
    }
}

TEST_F(HubLifeTest, TheUserCentreButtonAskedForTwiceIsOneButton)
{
    m_login->m_nPlatformId = 121;
    Hub().CreateFaceBookBtn();
    Hub().CreateFaceBookBtn();
    EXPECT_EQ(Windows(), 1u);
    EXPECT_NE(m_mgr->FindShownWidget("main_btn_fb1"), nullptr);
    Hub().DestoryFaceBookBtn();
    EXPECT_EQ(Windows(), 0u);
    Hub().DestoryFaceBookBtn();
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(HubLifeTest, TheDemoRewardTableOffersTheStageAfterTheInstalledOne)
{
    // The dev server's table, read by the client with the demo's installed base.
    m_installed = "1.0.0";
    m_hero->_AddLevel(1 - m_hero->GetLevel());
    ASSERT_EQ(m_hero->GetLevel(), 1);
    ASSERT_TRUE(fixtures::WritePhoneUpdateTable(m_root, devserver::HubResponder::RewardStages("1.0.0")));
    m_table->Init();
    EXPECT_EQ(m_table->GetCurVersionId(), 2);
    EXPECT_TRUE(m_table->WillOpenRewardUI()) << "a level-1 hero is offered stage 3";
    ASSERT_TRUE(Hub().Init());
    const std::vector<unsigned int> posted = Posted();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), 481u), 1);
}

TEST_F(HubLifeTest, TheTopVipRewardsAreReadOnlyForAHeroWithoutVip)
{
    struct Case {
        const char* what;
        int vipBuff;  // 0: none
        bool read;
    };
    const Case cases[] = {
        {"VIP type 0", 0, true},
        {"VIP type 1", 1401, false},
        {"the silver card", 1411, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_hub.reset();
        delete m_hero;
        m_hero = new Dax::CRole();
        if (c.vipBuff) {
            Dax::SBuffInfo buff;
            buff.llInstanceId = 77;
            buff.nBuffId = c.vipBuff;
            m_hero->AddBuff(buff);
        }
        Dax::CTopVipRewardDataMgr::DestroyInstance();
        ASSERT_TRUE(fixtures::WriteTopVipRewardList(m_root, {{"", 501, 2, 0, ""}, {"", 502, 1, 0, ""}}));
        ASSERT_TRUE(Hub().Init());
        EXPECT_EQ(Dax::CTopVipRewardDataMgr::GetInstance()->GetTopVipRewardDat().size(), c.read ? 2u : 0u);
    }
}

TEST_F(HubLifeTest, TheDownloadOfferIs481OrTheNoticeOrNothing)
{
    struct Case {
        const char* what;
        int heroLevel;
        bool firstShow;
        std::vector<unsigned int> posted;  // 481 and the notice (109101) only
        bool noticeText;
    };
    const Case cases[] = {
        {"no stage open to the hero", 1, true, {}, false},
        {"a stage open, shown for the first time", 10, true, {481}, false},
        {"a stage open, shown before", 10, false, {109101}, true},
    };
    m_installed = "v2";
    Load({Stage(1, "v1", 1), Stage(2, "v2", 1), Stage(3, "v3", 10)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_hub.reset();
        PostedWith();
        m_hero->_AddLevel(c.heroLevel - m_hero->GetLevel());
        m_settings->SetFirstShowDownloadUI(c.firstShow);
        ASSERT_TRUE(Hub().Init());
        std::vector<unsigned int> offers;
        bool text = false;
        for (const SPosted& p : PostedWith()) {
            if (p.id != 481 && p.id != 109101)
                continue;
            offers.push_back(p.id);
            text = text || p.payload.find(T(110810001)) != std::string::npos;
        }
        EXPECT_EQ(offers, c.posted);
        EXPECT_EQ(text, c.noticeText);
    }
}

TEST_F(HubLifeTest, ASecondInitIsLoggedAndDoesNothing)
{
    ASSERT_TRUE(Hub().Init());
    Dax::CAutoSellBag* bag = Hub().GetAutoSellBag();
    Journal();
    PostedWith();
    const size_t sent = m_sent.size();
    const size_t windows = Windows();

    EXPECT_FALSE(Hub().Init());
    EXPECT_TRUE(Journal().empty()) << "no panel is built or set up again";
    EXPECT_EQ(m_sent.size(), sent);
    EXPECT_EQ(Windows(), windows);
    EXPECT_EQ(Hub().GetAutoSellBag(), bag);
    EXPECT_EQ(testsupport::CountLogLines(m_root, "GameUILogic.log", "Init called again"), 1);

    // The listeners are registered once: one VIP change, one post.
    Dax::SBuffInfo buff;
    buff.llInstanceId = 78;
    buff.nBuffId = 1402;
    PostedWith();
    m_hero->AddBuff(buff);
    EXPECT_EQ(Posted(), std::vector<unsigned int>{268});
}

TEST_F(HubLifeTest, UpdateTicksWhatExistsBeforeAndAfterInit)
{
    // Before the start: the panels messages made, the singletons that exist.
    Hub()._CreateShopUI(nullptr, 0);
    Hub().CreateArrowUI();
    Hub()._CreatSitBtnUI();
    Journal();
    Hub().update(0.5f);
    const std::vector<std::string> ticks = {"update", "Update", "OnUpdate"};
    EXPECT_EQ(Only(Journal(), ticks), (std::vector<std::string>{}))
        << "the shop and the bow panel, built whole, tick unnoted";

    m_guide->SetFunOpen(917, true);
    ASSERT_TRUE(Hub().Init());
    Journal();
    Hub().update(0.5f);
    // Every piece there is, in the tick order (the head, the experience bar, the row
    // and the switch, built whole, tick unnoted; tests/hud follows them).
    std::vector<std::string> order = {
        "CChatPrompt::update",
        "CDeBuffLogic::update",   "CChatBtnLogic::update",
        "CProphetNotifyUI::update",  // then the bow panel, built whole, unnoted
    };
    order.insert(order.end(), 10, "CSkillGridUI::update");
    for (const char* t : {"CBuffLogic::OnUpdate",
                          "CUserCenter::update", "CGuildButton::update",
                          "CActivityBtnUILogic::update", "CCountryBtn::update", "CFlowersBtn::update",
                          "CSystemTimeUI::update",  // the contest island and the vote, built whole, tick unnoted
                          "CActivityFunBtn::Update", "CClassicBattleLogic::Update"})
        order.push_back(t);
    EXPECT_EQ(Only(Journal(), ticks), order);
}

TEST_F(HubLifeTest, TheDestructorTearsDownInItsOrder)
{
    ASSERT_TRUE(Hub().Init());
    Hub()._CreateShopUI(nullptr, 0);
    Hub().CreateArrowUI();
    Hub()._CreatePetUILogic();
    Journal();
    m_hub.reset();
    // Each destroy in its step, with the operations it runs before the delete (the head,
    // the experience bar and the switch, built whole, go unnoted in theirs).
    const std::vector<std::string> order = {
        "CLineMapUILogic::~CLineMapUILogic", "CActivityBtnUILogic::~CActivityBtnUILogic",
        // the auto-fight button, the partner chooser and the fight-mode button, built whole,
        // go here unnoted; so do the meditate and mount buttons after the chat button
        "CChatBtnLogic::~CChatBtnLogic", "CGuildButton::~CGuildButton",
        "CFirstRechargeBtn::Destory", "CFirstRechargeBtn::~CFirstRechargeBtn", "CCountryBtn::~CCountryBtn",
        "CFlowersBtn::~CFlowersBtn", "CActivityFunBtn::CloseUI", "CProphetNotifyUI::Destroy",
        // the VIP reward window, built whole, goes here unnoted
        "CToBeVipBtn::Destory", "CToBeVipBtn::~CToBeVipBtn",
        "CSystemTimeUI::Destroy", "CSystemTimeUI::~CSystemTimeUI",  // the bow panel, built whole
       
        "CMultiRechargeBtn::~CMultiRechargeBtn", "CUserCenter::~CUserCenter",
        "CActivityFunBtn::~CActivityFunBtn",
    };
    EXPECT_EQ(Journal(), order);
    EXPECT_EQ(Windows(), 0u);
    for (bool gone : {Dax::CCommondMgr::GetInstance() == nullptr, Dax::CChallengeLogic::GetInstance() == nullptr, Dax::CPlatformActivity::GetInstance() == nullptr,
                      Dax::CListenProphetNotifyCheck::GetInstance() == nullptr,
                      Dax::CHideBtnLogic::GetInstance() == nullptr, Dax::CMarriageLogic::GetInstance() == nullptr})
        EXPECT_TRUE(gone);
}

TEST_F(HubLifeTest, AHubWithoutPanelsDeletesOnlyTheSingletonsThatExist)
{
    AddForm("left_over");
    new Dax::CMainBtnsLogic();
    new Dax::CHideBtnLogic();
    Dax::CCollectLogic collect;
    Hub();
    Journal();
    m_hub.reset();
    EXPECT_EQ(Dax::CMainBtnsLogic::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CHideBtnLogic::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CChallengeLogic::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CPlatformActivity::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CCollectLogic::GetInstance(), &collect) << "the album is only closed";
    const std::vector<std::string> journal = Journal();
    for (const std::string& e : journal)
        EXPECT_TRUE(e.find("::~") == std::string::npos || e == "CMainBtnsLogic::~CMainBtnsLogic" ||
                    e == "CHideBtnLogic::~CHideBtnLogic")
            << e << " was not there to delete";
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(HubLifeTest, TheFightPowerDisplayIsTickedBeforeAndAfterTheStart)
{
    // Its listener comes with the start; before it the display has nothing to show
    // but is ticked all the same.
    Hub().update(0.5f);
    EXPECT_EQ(Hub().GetFightPower().GetForm(), nullptr);
    ASSERT_TRUE(Hub().Init());
    CRoleFightPowerChgEvt change;
    change.oldFightPower = 1520;
    change.newFightPower = 1530;
    m_hero->DispatchEvent(change);
    ASSERT_NE(Hub().GetFightPower().GetForm(), nullptr);
    int frames = 0;
    while (Hub().GetFightPower().GetForm() && frames < 60 * 30) {
        Hub().update(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(Hub().GetFightPower().GetForm(), nullptr) << "rolled, floated and closed within 30 s";
    EXPECT_GT(frames, 1);
}

TEST_F(HubLifeTest, TwoHundredFramesAfterInitThenTheTearDownLeaveNoWindow)
{
    new Dax::CMemoryMonitor();
    m_login->m_nPlatformId = 121;
    ASSERT_TRUE(Hub().Init());
    CRoleFightPowerChgEvt change;
    change.oldFightPower = 0;
    change.newFightPower = 850;
    m_hero->DispatchEvent(change);
    EXPECT_GE(Windows(), 2u) << "the user-centre button and the fight power at least";
    for (int frame = 0; frame < 200; ++frame)
        Hub().update(1.0f / 60);
    EXPECT_GE(Windows(), 1u);
    m_hub.reset();
    EXPECT_EQ(Windows(), 0u);
    delete Dax::CMemoryMonitor::GetInstance();
}

} // namespace
