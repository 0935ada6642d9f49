// The arena, team, friend, god-tree, flower, zone, country, shop, VIP, stall and
// operational-event panels the UI hub drives before their features are built: each is
// made and deleted through its base, records every call the hub makes on it in the
// panel journal under its own name, leaves no window behind, and the singletons
// among them come and go with their objects.

#include "HubFixture.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ActivityPanels/CycleActivity.h"
#include "ActivityPanels/CycleActivityBuy.h"
#include "ActivityPanels/CycleImformation.h"
#include "ActivityPanels/CycleMainPanel.h"
#include "ActivityPanels/Holiday.h"
#include "ActivityPanels/HolidayButton.h"
#include "ActivityPanels/OpenServerButton.h"
#include "ActivityPanels/OpenServerMain.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Logic/CountryLogic/CountryInterface.h"
#include "Logic/CountryLogic/CountryVote.h"
#include "Logic/CountryWar/BattleCar.h"
#include "Logic/CountryWar/CountryBattleInfo.h"
#include "Logic/CountryWar/CountryBattleRule.h"
#include "Logic/CountryWar/CountryEnter.h"
#include "Logic/CountryWar/CountryRank.h"
#include "Logic/CountryWar/CountryRankBtn.h"
#include "Logic/Friend/AddFriendsLogic.h"
#include "Logic/Friend/FriendNotice.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Promotion/CPromotion.h"
#include "Logic/Promotion/PlatformActivity.h"
#include "Logic/Shop/BuyConfirm.h"
#include "Logic/Shop/BuyGold.h"
#include "Logic/Shop/MoneyUnenoughTipUI.h"
#include "Logic/Shop/MultiCharge.h"
#include "Logic/Shop/PayUI.h"
#include "Logic/Shop/Recharge.h"
#include "Logic/Shop/SellConfirm.h"
#include "Logic/Stall/StallLogic.h"
#include "Logic/Stall/TransactionLogic.h"
#include "Logic/Team/AddTeamMemberUI.h"
#include "Logic/Team/TeamMainUI.h"
#include "Logic/Vip/ReceiveVipRewards.h"
#include "Logic/Vip/ToBeVipUI.h"
#include "Logic/Vip/TopVipRewardDataMgr.h"
#include "Logic/Vip/VipShopUI.h"
#include "Logic/activity_zones/RaceIslandLogic.h"
#include "Logic/zone/ClassicBattleLogic.h"
#include "Logic/zone/CountDownTimeUI.h"
#include "Logic/zone/DaxFengGuYunUI.h"
#include "Logic/zone/FloodZoneAdapterUI.h"
#include "Logic/zone/FloodZoneUI.h"
#include "Logic/zone/MeiHuaInfo.h"
#include "Logic/zone/MeihuaBtn.h"
#include "Logic/zone/MeihuaUI.h"
#include "Logic/zone/ScenarioZoneAutoChallengeUI.h"
#include "Logic/zone/ScenarioZoneMonsterUI.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Logic/zone/ShowReward.h"
#include "Logic/zone/scenarioZoneTimeUI.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CObjectBase.h"
#include "Utility/PanelJournal.h"

using namespace Dax;

namespace {

const unsigned char kPayload[] = {0, 0, 0, 5, 0, 0, 0, 9};
const float kFrame = 1.f / 60.f;

// One panel: how it is made (seen only through its base) and the calls the hub makes on it.
struct SShell {
    std::string name;
    std::function<CObjectBase*()> make;
    std::function<void(CObjectBase*)> calls;
    std::vector<std::string> journal; // what those calls note, in order
};

template <class T>
SShell Shell(const char* name, void (*calls)(T&), std::vector<std::string> journal)
{
    return {name, [] { return static_cast<CObjectBase*>(new T()); },
            [calls](CObjectBase* base) {
                T* panel = dynamic_cast<T*>(base);
                ASSERT_NE(panel, nullptr);
                calls(*panel);
            },
            std::move(journal)};
}

std::vector<SShell> Shells()
{
    return {
        // the flower panel is built whole (tests/marriage).
        // CScenarioZoneQuitBox, CScenarioZoneQuitUI and CScenarioZoneUINew are built whole: tests/zone.
        // CSevenWarriorUI is built whole: tests/zone.
        // CDaxFengGuYunUI is built whole: tests/zone.
        // CFloodZoneAdapterUI and CFloodZoneUI are built whole: tests/zone.
        // CJiaoChangRankUI and CJiaoChangResultUI are built whole: tests/zone.
        // CMiGongDir and CMiGongPassUI are built whole: tests/zone.
        // CMeihuaBtn, CMeiHuaInfo and CMeihuaUI are built whole: tests/zone.
        // CScenarioZoneMonsterUI is built whole: tests/zone.
        Shell<CClassicBattleLogic>(
            "CClassicBattleLogic",
            [](CClassicBattleLogic& p) {
                p.GetBattleInfo(true);
                EXPECT_EQ(p.MessageProc(101, kPayload, sizeof kPayload), 1);
                p.Update(kFrame);
            },
            {"CClassicBattleLogic::GetBattleInfo", "CClassicBattleLogic::MessageProc", "CClassicBattleLogic::Update"}),
        // CZoneActivityInfo is built whole: tests/zone.
        // CRaceIslandLogic is built whole: tests/zone.
        // CKillBoss is built whole: tests/zone.
        // CBattleCar, CCountryBattleInfo, CCountryBattleRule, CCountryEnter, CCountryRank,
        // CCountryRankBtn, CCountryInterface and CCountryVote are built whole: tests/country.
        // CReceiveVipRewards, CToBeVipUI and CVipShopUI are built whole: tests/shop.
        Shell<CStallLogic>("CStallLogic",
                           [](CStallLogic& p) {
                               delete CStallLogic::Create();
                               EXPECT_EQ(p.MessageProc(101, kPayload, sizeof kPayload), 1);
                               p.OnUpdate(kFrame);
                           },
                           // The market's model is built (tests/stall); only the dialogs' ids still note.
                           {"CStallLogic::MessageProc"}),
        // CTransactionLogic is built whole: tests/stall.
        // CCycleActivity is built whole: tests/activity.
        // CDiscountActivityButton and CDiscountActivityUI are built whole: tests/activity.
        // CHoliday and CHolidayButton are built whole: tests/activity.
        // COpenServerButton and COpenServerMain's window are built whole: tests/activity.
        // CEpalaceHuntUI is built whole: tests/activity.
        // CPlatformActivity is built whole: tests/activity.
        // CPromotion is built whole: tests/activity.
    };
}

class PanelShells : public hubtest::HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        SetPanelJournal([this](const char* entry) {
            m_journal.push_back(entry);
            return m_answer;
        });
    }
    void TearDown() override
    {
        SetPanelJournal(nullptr);
        HubTest::TearDown();
    }

    // A registered window, as a panel places its own.
    CWidgetForm* Window(const std::string& name)
    {
        uiw::UiWriter writer; // body only: the parser starts at the form body
        uiw::Common c;
        c.name = name;
        c.width = 200, c.height = 100;
        writer.FormBody(c, 0);
        std::vector<uint8_t> body(writer.Bytes().begin() + 32, writer.Bytes().end());
        CDataParse parser(body.data(), static_cast<unsigned>(body.size()), false);
        CWidgetForm* form = CWidgetForm::Node(parser);
        if (form)
            m_mgr->addChild(form);
        return form;
    }

    std::vector<std::string> Journal()
    {
        std::vector<std::string> out;
        out.swap(m_journal);
        return out;
    }

    std::vector<std::string> m_journal;
    bool m_answer = true;
};

// A panel logic with a window in the registry, as its feature will place one.
template <class T>
class Placed : public T
{
public:
    void Place(CWidgetForm* form) { this->m_pForm = form; }
};

TEST_F(PanelShells, EachNotesTheHubsCallsUnderItsOwnNameAndGoesWithoutAWindow)
{
    std::set<std::string> names;
    for (const SShell& shell : Shells()) {
        SCOPED_TRACE(shell.name);
        EXPECT_TRUE(names.insert(shell.name).second) << "one row per panel";
        CObjectBase* panel = shell.make();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(Journal().empty()) << "constructing notes nothing";
        shell.calls(panel);
        EXPECT_EQ(Journal(), shell.journal);
        delete panel;
        EXPECT_EQ(Windows(), 0u);
    }
}


TEST_F(PanelShells, CreateMakesANewObjectEveryCall)
{
    const struct {
        const char* entry;
        std::function<CObjectBase*()> create;
        std::vector<std::string> journal;
    } cases[] = {
        {"CStallLogic::Create", [] { return static_cast<CObjectBase*>(CStallLogic::Create()); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        CObjectBase* first = c.create();
        CObjectBase* second = c.create();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        EXPECT_EQ(Journal(), c.journal);
        delete first;
        delete second;
    }
}

// The hub reaches these through GetInstance: the object made registers itself and its
// deletion clears the registration.
template <class T>
struct SSingleton {
    static void* Make() { return new T(); }
    static void* Instance() { return T::GetInstance(); }
    static void Delete(void* object) { delete static_cast<T*>(object); }
};

TEST_F(PanelShells, SingletonsLiveExactlyAsLongAsTheirObject)
{
    const struct {
        const char* name;
        void* (*make)();
        void* (*instance)();
        void (*destroy)(void*);
    } cases[] = {
        {"CChallengeLogic", &SSingleton<CChallengeLogic>::Make, &SSingleton<CChallengeLogic>::Instance,
         &SSingleton<CChallengeLogic>::Delete},
        {"CClassicBattleLogic", &SSingleton<CClassicBattleLogic>::Make, &SSingleton<CClassicBattleLogic>::Instance,
         &SSingleton<CClassicBattleLogic>::Delete},
        {"CPlatformActivity", &SSingleton<CPlatformActivity>::Make, &SSingleton<CPlatformActivity>::Instance,
         &SSingleton<CPlatformActivity>::Delete},
        {"CMarriageLogic", &SSingleton<CMarriageLogic>::Make, &SSingleton<CMarriageLogic>::Instance,
         &SSingleton<CMarriageLogic>::Delete},
        {"CFriendsLogic", &SSingleton<CFriendsLogic>::Make, &SSingleton<CFriendsLogic>::Instance,
         &SSingleton<CFriendsLogic>::Delete},
        {"CPromotion", &SSingleton<CPromotion>::Make, &SSingleton<CPromotion>::Instance,
         &SSingleton<CPromotion>::Delete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.instance(), nullptr);
        void* object = c.make();
        EXPECT_EQ(c.instance(), object);
        c.destroy(object);
        EXPECT_EQ(c.instance(), nullptr);
    }
}

// The marriage logic has no panel base; the hub forwards its messages and ticks it. An id of
// its range it takes nothing from is still noted; the proposals, the notices (the gift
// notice among them) and the tick are its own now.
TEST_F(PanelShells, TheMarriageLogicNotesTheHubsCalls)
{
    CMarriageLogic marriage;
    EXPECT_EQ(marriage.MessageProc(163101, kPayload, sizeof kPayload), 1);
    EXPECT_EQ(marriage.MessageProc(163118, nullptr, 0), 1);
    EXPECT_EQ(marriage.MessageProc(355, nullptr, 0), 1);
    marriage.Update(kFrame);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"CMarriageLogic::MessageProc"}));
}

// Two hubs may stand at once (the showcase holds its own): the newer promoter is the
// instance, and deleting the older one leaves it so.
TEST_F(PanelShells, TheNewestPromoterIsTheInstance)
{
    CPromotion* older = new CPromotion();
    CPromotion* newer = new CPromotion();
    EXPECT_EQ(CPromotion::GetInstance(), newer);
    delete older;
    EXPECT_EQ(CPromotion::GetInstance(), newer);
    delete newer;
    EXPECT_EQ(CPromotion::GetInstance(), nullptr);
}

TEST_F(PanelShells, RewardListsAreMadeOnFirstUseAndOnlyOnce)
{
    const struct {
        const char* name;
        std::function<void*()> instance;
        std::function<void()> init;
        std::function<void()> destroy;
        const char* entry;
    } cases[] = {
        {"CTopVipRewardDataMgr", [] { return static_cast<void*>(CTopVipRewardDataMgr::GetInstance()); },
         [] { CTopVipRewardDataMgr::GetInstance()->Init(); }, [] { CTopVipRewardDataMgr::DestroyInstance(); },
         nullptr},  // a built list, no journal line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        void* first = c.instance();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(c.instance(), first);
        c.init();
        EXPECT_EQ(c.instance(), first) << "Init reads into the same list";
        EXPECT_EQ(Journal(), c.entry ? std::vector<std::string>{c.entry} : std::vector<std::string>{});
        c.destroy();
        c.destroy(); // nothing left to delete
        EXPECT_NE(c.instance(), nullptr) << "a later use makes it again";
        c.destroy();
    }
}

// The window a panel logic holds goes with it, deleted through the hub's base; those
// that close themselves take it on CloseUI, and a second CloseUI is harmless.
TEST_F(PanelShells, APanelLogicTakesItsWindowAlong)
{
    const struct {
        const char* name;
        std::function<CUILogicBase*(CWidgetForm*)> place;
        bool closes; // CloseUI removes the window
    } cases[] = {
        {"CAddFriendsLogic",
         [](CWidgetForm* f) {
             auto* p = new Placed<CAddFriendsLogic>();
             p->Place(f);
             return p;
         },
         false},
        {"CFriendNotice",
         [](CWidgetForm* f) {
             auto* p = new Placed<CFriendNotice>();
             p->Place(f);
             return p;
         },
         true},
        {"CFriendsLogic",
         [](CWidgetForm* f) {
             auto* p = new Placed<CFriendsLogic>();
             p->Place(f);
             return p;
         },
         true},
        {"CRaceIslandLogic",
         [](CWidgetForm* f) {
             auto* p = new Placed<CRaceIslandLogic>();
             p->Place(f);
             return p;
         },
         true},
        {"CCountryVote",
         [](CWidgetForm* f) {
             auto* p = new Placed<CCountryVote>();
             p->Place(f);
             return p;
         },
         false},
        {"CMultiCharge",
         [](CWidgetForm* f) {
             auto* p = new Placed<CMultiCharge>();
             p->Place(f);
             return p;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWidgetForm* form = Window(std::string("form_") + c.name);
        ASSERT_NE(form, nullptr);
        CUILogicBase* panel = c.place(form);
        ASSERT_EQ(Windows(), 1u);
        EXPECT_EQ(panel->MessageProc(1, nullptr, 0), 1);
        delete panel;
        EXPECT_EQ(Windows(), 0u) << "deleted through the base";

        form = Window(std::string("form_") + c.name);
        ASSERT_NE(form, nullptr);
        panel = c.place(form);
        panel->CloseUI();
        EXPECT_EQ(Windows(), c.closes ? 0u : 1u);
        EXPECT_EQ(panel->GetForm() == nullptr, c.closes);
        panel->CloseUI();
        EXPECT_EQ(Windows(), c.closes ? 0u : 1u);
        delete panel;
        EXPECT_EQ(Windows(), 0u);
    }
}

TEST_F(PanelShells, AZoneClockWithoutItsLayoutCountsNothing)
{
    // Without its window the clock's Update does nothing, so the reward cards read 0.
    const std::vector<float> frames[] = {{}, {0.5f, 0.5f, 0.25f}, {1.f, 1.f, 1.f}};
    for (const auto& c : frames) {
        SCOPED_TRACE(c.size());
        CscenarioZoneTimeUI clock;
        clock.Init(7);
        for (float dt : c)
            clock.Update(dt);
        EXPECT_FLOAT_EQ(clock.GetTotalTime(), 0.f);
    }
}

TEST_F(PanelShells, StoredFlagsReadBackAsSet)
{
    CMultiCharge charge;
    EXPECT_TRUE(charge.CanShowMainBtn()) << "a fresh list still has levels to claim";
    charge.SetCanShowMainBtn(false);
    EXPECT_FALSE(charge.CanShowMainBtn());
    charge.SetCanShowMainBtn(true);
    EXPECT_TRUE(charge.CanShowMainBtn());

    CShaChangeBaiZhanLogic sandField;
    EXPECT_EQ(sandField.GetSelectZoneID(), 0);
    for (int zone : {3, -1, 2000000000}) {
        sandField.SetSelectZoneID(zone);
        EXPECT_EQ(sandField.GetSelectZoneID(), zone);
    }
    EXPECT_TRUE(Journal().empty()) << "getters and setters note nothing";
}

} // namespace
