// The panel classes the hub owns before their features are built: each is made the way
// the hub makes it, set up the way the hub sets it up, notes those calls under the names
// the hub's own tests read, and goes through its base pointer without leaving a window
// or a registered singleton behind.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "HubFixture.h"

#include "../task/BookKit.h"
#include "Activity/Task/RoleTask.h"
#include "Eneity/Role/Role.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/TaskMessages.h"
#include "Activity/Task/TaskMgr.h"
#include "Activity/TaskUI/TaskUI.h"
#include "Logic/ChangeName/ChangeNameCardLogic.h"
#include "Logic/ChatLogic/ChatPrompt.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/Cloak/CloakBlessTipsUI.h"
#include "Logic/EquipLogic/BuyItem.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/EquipLogic/GemLogic.h"
#include "Logic/EquipLogic/Melting.h"
#include "Logic/EquipLogic/StrengthBlessTipsUI.h"
#include "Logic/EquipLogic/StrengthLogic.h"
#include "Logic/HiddenWeapon/HiddenWeaponIco.h"
#include "Logic/HiddenWeapon/HiddenWeaponSkillLearnUI.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/HorseWeapon/HorseWeaponStageUpLogic.h"
#include "Logic/Mount/HorseLogic.h"
#include "Logic/Mount/HorseNotice.h"
#include "Logic/OtherPlayer/SeeOtherInfo.h"
#include "Logic/Package/UniversalNotice.h"
#include "Logic/Pet/PetUILogic.h"
#include "Logic/ProtectLection/CheckupResultUI.h"
#include "Logic/ProtectLection/CheckupUI.h"
#include "Logic/ProtectLection/ProtectLectionUI.h"
#include "Logic/ProtectLection/SkillBookUseUI.h"
#include "Logic/RoleArrow/ArrowUI.h"
#include "Logic/Skill/AddSkillUI.h"
#include "Logic/Skill/SkillChangeUI.h"
#include "Logic/Skill/SkillGridUI.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/Tips/ZoneDescTips.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Singleton.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/CPresageUI.h"
#include "ShowObject/CProphetNotifyUI.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "ShowObject/PlayerDieUI.h"
#include "Utility/PanelJournal.h"
#include "fixtures/PresageTable.h"

using namespace Dax;

namespace {

typedef std::vector<std::string> Entries;

// One panel as the hub makes it: how it is built, the set-up the hub runs on it (its
// result, true for set-ups without one), the journal those two leave, and whether the
// set-up's result is the journal's answer (the hub deletes such a panel on false).
struct SShellCase {
    const char* name;
    std::function<CObjectBase*()> make;
    std::function<bool(CObjectBase*)> setUp;
    Entries journal;
    bool reportsSetUp;
    Entries onDelete; // what deleting it notes
};

template <class T>
std::function<CObjectBase*()> New()
{
    return [] { return static_cast<CObjectBase*>(new T()); };
}

template <class T>
std::function<CObjectBase*()> Made()
{
    return [] { return static_cast<CObjectBase*>(T::Create()); };
}

template <class T>
std::function<bool(CObjectBase*)> Run(std::function<bool(T&)> step)
{
    return [step](CObjectBase* o) { return step(*dynamic_cast<T*>(o)); };
}

template <class T>
std::function<bool(CObjectBase*)> Void(std::function<void(T&)> step)
{
    return [step](CObjectBase* o) {
        step(*dynamic_cast<T*>(o));
        return true;
    };
}

template <class T>
std::function<bool(CObjectBase*)> None()
{
    return [](CObjectBase* o) { return dynamic_cast<T*>(o) != nullptr; };
}

std::vector<SShellCase> Cases()
{
    return {
        // guidance and reminders
        {"to-do list",
         New<CPresageUI>(),
         Void<CPresageUI>([](CPresageUI& o) { o.Init(1); }),
         {"CPresageUI::Init"},
         false,
         {}},
        {"reminder button",
         New<CProphetNotifyUI>(),
         Void<CProphetNotifyUI>([](CProphetNotifyUI& o) { o.Init(); }),
         {"CProphetNotifyUI::Init"},
         false,
         {}},
        // chat: the chat window and the chat strip are built whole (tests/chat).
        {"task window",
         New<CTaskUI>(),
         Void<CTaskUI>([](CTaskUI& o) { o.Init(); }),
         {"CTaskUI::CTaskUI", "CTaskUI::Init"},
         false,
         {}},
        // inventory and tips
        {"dungeon tip", New<CZoneDescTips>(), None<CZoneDescTips>(), {"CZoneDescTips::CZoneDescTips"}, false, {}},
        // skills and buffs
        // skills and buffs: the true-qi panel and the bless tip are built whole (tests/skill).
        // equipment growth
        // the smelting panel is built whole (tests/growth).
        // the strengthen bless warning is built whole (tests/growth).
        // mounts
        {"mount hint",
         New<CHorseNotice>(),
         Void<CHorseNotice>([](CHorseNotice& o) { o.OpenUI(); }),
         {/* built whole: notes nothing */},
         false,
         {}},
        // the stage-up windows are built whole (tests/mounts).
        // legend weapon, star array, hidden weapon, cloak and bow: built whole (tests/legend)
        // cloak, bow, four beasts: the cloak stone panels are built whole (tests/legend).
        // pets, companions, amulets
        // the amulet window, the appraisal panels and the study panel are built whole (tests/amulet).
        // the pet window, its revive countdown, the companion page and panels are built whole (tests/pet).
        // character panels
        // the rename dialog and the rename-card panel are built whole (tests/search).
        // the attribute-item list is built whole (tests/character).
        {"other player", New<CSeeOtherInfo>(), None<CSeeOtherInfo>(), {/* built whole: notes nothing */}, false, {}},
    };
}

class PanelShellsTest : public hubtest::HubTest
{
protected:
    void SetUp() override
    {
        hubtest::HubTest::SetUp();
        SetPanelJournal([this](const char* entry) {
            m_journal.push_back(entry);
            return m_answer;
        });
    }

    void TearDown() override
    {
        SetPanelJournal(nullptr);
        SetSingletonCreateFault(nullptr);
        hubtest::HubTest::TearDown();
    }

    Entries Take()
    {
        Entries out;
        out.swap(m_journal);
        return out;
    }

    Entries m_journal;
    bool m_answer = true;
};

TEST_F(PanelShellsTest, EachPanelNotesItsMakingAndSetUpAndGoesThroughItsBaseWithoutAWindow)
{
    for (const SShellCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Windows(), 0u);
        CObjectBase* panel = c.make();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(c.setUp(panel));
        EXPECT_EQ(Take(), c.journal);
        delete panel; // through the base, as the hub deletes it
        EXPECT_EQ(Take(), c.onDelete);
        EXPECT_EQ(Windows(), 0u);
    }
    EXPECT_TRUE(Posted().empty()) << "no panel posts anything while its feature is unbuilt";
}

TEST_F(PanelShellsTest, ASetUpWithAResultReportsTheJournalsAnswer)
{
    for (bool answer : {false, true}) {
        for (const SShellCase& c : Cases()) {
            if (!c.reportsSetUp)
                continue;
            SCOPED_TRACE(std::string(c.name) + (answer ? " succeeding" : " failing"));
            m_answer = true;
            CObjectBase* panel = c.make();
            m_answer = answer;
            EXPECT_EQ(c.setUp(panel), answer);
            m_answer = true;
            delete panel;
            Take();
        }
    }
}

TEST_F(PanelShellsTest, WithoutAJournalEverySetUpSucceedsAndNothingIsNoted)
{
    SetPanelJournal(nullptr);
    for (const SShellCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        CObjectBase* panel = c.make();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(c.setUp(panel));
        delete panel;
    }
    EXPECT_TRUE(m_journal.empty());
}

// The panels the hub drives through the panel-logic base: a window they hold goes with
// them, and those that close their own window do so once.
template <class T>
struct Placed : T {
    void Place(CWidgetForm* form) { this->m_pForm = form; }
};

struct SBaseCase {
    const char* name;
    std::function<CUILogicBase*(CWidgetForm*)> make;
    bool closesItsWindow;
};

template <class T>
std::function<CUILogicBase*(CWidgetForm*)> PlacedWith()
{
    return [](CWidgetForm* form) {
        Placed<T>* panel = new Placed<T>();
        panel->Place(form);
        return static_cast<CUILogicBase*>(panel);
    };
}

const std::vector<SBaseCase>& BaseCases()
{
    static const std::vector<SBaseCase> cases = {
        {"mount hint", PlacedWith<CHorseNotice>(), true},
        {"skill-book study", PlacedWith<CSkillBookUseUI>(), true},
        {"mount weapon stage-up", PlacedWith<CHorseWeaponStageUpLogic>(), false},
    };
    return cases;
}

TEST_F(PanelShellsTest, DeletingAnOpenPanelThroughTheBaseRemovesItsWindow)
{
    for (const SBaseCase& c : BaseCases()) {
        SCOPED_TRACE(c.name);
        CWidgetForm* form = new CWidgetForm();
        form->autorelease();
        m_mgr->addChild(form);
        CUILogicBase* panel = c.make(form);
        ASSERT_EQ(Windows(), 1u);
        EXPECT_EQ(panel->MessageProc(293, nullptr, 0), 1);
        delete panel;
        EXPECT_EQ(Windows(), 0u);
    }
}

TEST_F(PanelShellsTest, ClosingTwiceRemovesTheWindowOnceAndKeepsThePanel)
{
    for (const SBaseCase& c : BaseCases()) {
        SCOPED_TRACE(c.name);
        CWidgetForm* form = new CWidgetForm();
        form->autorelease();
        m_mgr->addChild(form);
        CUILogicBase* panel = c.make(form);
        panel->CloseUI();
        EXPECT_EQ(Windows(), c.closesItsWindow ? 0u : 1u);
        EXPECT_EQ(panel->GetForm() == nullptr, c.closesItsWindow);
        panel->CloseUI();
        EXPECT_EQ(Windows(), c.closesItsWindow ? 0u : 1u);
        delete panel;
        EXPECT_EQ(Windows(), 0u);
    }
}

// The singletons whose hub calls stand here: the constructor registers the instance,
// each call the hub makes is noted, the destructor clears the instance.
struct SSingletonCase {
    const char* name;
    std::function<void()> make;
    std::function<bool()> registered;
    std::function<void()> calls;
    Entries journal;
    std::function<void()> destroy;
    Entries made; // what the making notes
};

template <class T>
SSingletonCase Single(const char* name, std::function<void(T&)> calls, Entries journal, Entries made = Entries())
{
    return {name,
            [] { new T(); },
            [] { return T::GetInstance() != nullptr; },
            [calls] { calls(*T::GetInstance()); },
            journal,
            [] { delete T::GetInstance(); },
            made};
}

TEST_F(PanelShellsTest, SingletonsAreRegisteredByTheirConstructorAndClearedByTheirDestructor)
{
    const std::vector<SSingletonCase> cases = {
        {"mount logic",
         [] { EXPECT_NE(CHorseLogic::Create(), nullptr); },
         [] { return CHorseLogic::GetInstance() != nullptr; },
         [] {
             CHorseLogic::GetInstance()->Update(0.02f);
             EXPECT_EQ(CHorseLogic::GetInstance()->MessageProc(245, nullptr, 0), 1);
         },
         {/* built whole: notes nothing */},
         [] { delete CHorseLogic::GetInstance(); },
         {}},
        Single<CCLoakLogic>("cloak", [](CCLoakLogic& o) { o.Update(0.02f); }, {}),
        Single<CChangeNameCardLogic>("rename cooldown", [](CChangeNameCardLogic& o) { o.Update(0.02f); }, {}),
        Single<CCollectLogic>("collection",
                              [](CCollectLogic& o) {
                                  // A 111 too short to read is dropped.
                                  EXPECT_EQ(o.MessageProc(111, nullptr, 0), 0);
                                  o.Update(0.02f);
                                  o.CloseMainUI();
                              },
                              {}),
        Single<CHiddenWeaponsLogic>("hidden weapon", [](CHiddenWeaponsLogic& o) { o.Update(0.02f); },
                                    {}),
        Single<CStarArrayLogic>("star array", [](CStarArrayLogic& o) { o.Update(0.02f); }, {}),
        Single<CHorseWeaponLogic>("mount weapon",
                                  [](CHorseWeaponLogic& o) { EXPECT_EQ(o.MessageProc(10094, nullptr, 0), 1); },
                                  {}),
        Single<CListenProphetNotifyCheck>("reminder checker", [](CListenProphetNotifyCheck&) {}, {},
                                          {"CListenProphetNotifyCheck::CListenProphetNotifyCheck"}),
    };
    for (const SSingletonCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.registered());
        c.make();
        ASSERT_TRUE(c.registered());
        EXPECT_EQ(Take(), c.made);
        c.calls();
        EXPECT_EQ(Take(), c.journal);
        c.destroy();
        EXPECT_FALSE(c.registered());
        EXPECT_EQ(Windows(), 0u);
    }
}

TEST_F(PanelShellsTest, AMountLogicThatCannotBeMadeIsNull)
{
    static bool failing = true;
    SetSingletonCreateFault([](const std::type_info& type) { return failing && type == typeid(CHorseLogic); });
    EXPECT_EQ(CHorseLogic::Create(), nullptr);
    EXPECT_EQ(CHorseLogic::GetInstance(), nullptr);
    EXPECT_EQ(Take(), Entries({}));
    failing = false;
    CHorseLogic* made = CHorseLogic::Create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CHorseLogic::GetInstance(), made);
    delete made;
    failing = true;
}

// The small state the hub reads back from the panels it drives (a slot marks only a
// skill the hero owns; tests/skill follows the slot with its window).
TEST_F(PanelShellsTest, ASkillSlotKeepsItsSkillSelectionAndPage)
{
    std::unique_ptr<CRole> hero(new CRole());
    SSkillInfo owned;
    owned.llInstanceId = 7;
    owned.nSkillId = 2101;
    owned.nLevel = 1;
    hero->AddSkill(owned);
    CSkillGridUI slot;
    EXPECT_FALSE(slot.GetIsEnable()) << "a slot starts hidden until the hub pages it";
    EXPECT_FALSE(slot.GetSelect());
    EXPECT_EQ(slot.GetCurrentSkillID(), 0);
    EXPECT_EQ(slot.GetIndex(), -1);
    slot.Init("ui/main_skillgrid3.ui", 7);
    EXPECT_EQ(slot.GetFormName(), "ui/main_skillgrid3.ui");
    EXPECT_EQ(slot.GetIndex(), 7);
    slot.SetCurrentSkillID(2101);
    EXPECT_EQ(slot.GetCurrentSkillID(), 2101);

    struct Step {
        std::function<void(CSkillGridUI&)> act;
        bool enabled;
        bool selected;
    };
    const Step steps[] = {
        {[](CSkillGridUI& s) { s.SetIsEnable(!s.GetIsEnable()); }, true, false},
        {[](CSkillGridUI& s) { s.SelectGrid(); }, true, true},
        {[](CSkillGridUI& s) { s.SelectGrid(); }, true, true},
        {[](CSkillGridUI& s) { s.SetIsEnable(!s.GetIsEnable()); }, false, true},
        {[](CSkillGridUI& s) { s.CancelSelect(); }, false, false},
        {[](CSkillGridUI& s) { s.CancelSelect(); }, false, false},
    };
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        SCOPED_TRACE(i);
        steps[i].act(slot);
        EXPECT_EQ(slot.GetIsEnable(), steps[i].enabled);
        EXPECT_EQ(slot.GetSelect(), steps[i].selected);
        EXPECT_EQ(slot.GetCurrentSkillID(), 2101) << "paging and selecting keep the slot's skill";
    }
}

TEST_F(PanelShellsTest, TheNewSkillNoticeShowsItsQueueInOrder)
{
    // The newest skill shows at once; closes go back through the ones it replaced.
    CAddSkillUI notice;
    EXPECT_EQ(notice.GetCurrentSkillID(), 0);
    EXPECT_FALSE(notice.Init(101)) << "no layout here";
    notice.SetCurrentSkillID(101);
    notice.InsertUI(102);
    notice.InsertUI(103);
    EXPECT_EQ(notice.GetCurrentSkillID(), 103);
    EXPECT_EQ(notice.GetSkillIDSize(), 2);
    const int shown[] = {102, 101, 101, 101};
    const int left[] = {1, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        notice.DeleteUI();
        EXPECT_EQ(notice.GetCurrentSkillID(), shown[i]);
        EXPECT_EQ(notice.GetSkillIDSize(), left[i]);
    }
}

TEST_F(PanelShellsTest, PagesShowStatesAndPicturesFollowTheLastCall)
{
    CTaskUI tasks;
    EXPECT_EQ(tasks.GetPage(), -1);
    for (int page : {2, 0, 1}) {
        tasks.SelectPage(page);
        EXPECT_EQ(tasks.GetPage(), page);
    }

    CGemLogic* gems = CGemLogic::Create();
    EXPECT_FALSE(gems->GetRoleUIOpen());
    gems->SetRoleUIOpen(true);
    EXPECT_TRUE(gems->GetRoleUIOpen());
    gems->SetRoleUIOpen(false);
    EXPECT_FALSE(gems->GetRoleUIOpen());
    delete gems;

    // Without its window the button still keeps the sub type it announces.
    CProphetNotifyUI button;
    EXPECT_EQ(button.GetShownSubType(), -1);
    button.NotifyDataChanged("a.png", "b.png", 34);
    EXPECT_EQ(button.GetShownSubType(), 34);
    EXPECT_EQ(button.GetRing(), nullptr);
    button.NotifyDataChanged("dongtai_bianqiang_btn.png", "dongtai_bianqiang_btn.png", -1);
    EXPECT_EQ(button.GetShownSubType(), -1);

    for (EAMULETUI_Type page : {EAMULETUI_FEAST, EAMULETUI_AMULET, EAMULETUI_NONE}) {
        CProtectLectionUI amulet;
        amulet.Init(page);
        EXPECT_EQ(amulet.GetPage(), page);
    }
    Take();
}

TEST_F(PanelShellsTest, TheReminderListKeepsOneEntryPerKindAndTellsTheListOfEachChange)
{
    ASSERT_TRUE(fixtures::WritePresageTable(m_root, fixtures::GamePresageRows()));
    CPresageLogic* list = new CPresageLogic();
    list->Init();
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::pair<int, std::string>> entries;
        size_t posts; // 414s posted by the step
    };
    const std::vector<Step> steps = {
        {"add 3", [list] { list->AddItem(3, "x"); }, {{3, "x"}}, 1},
        {"add 3 again", [list] { list->AddItem(3, "y"); }, {{3, "x"}}, 0},
        {"add 5", [list] { list->AddItem(5, "z"); }, {{3, "x"}, {5, "z"}}, 1},
        {"change 3", [list] { list->ChangeItem(3, "w"); }, {{3, "w"}, {5, "z"}}, 1},
        {"change absent 9", [list] { list->ChangeItem(9, "v"); }, {{3, "w"}, {5, "z"}}, 0},
        {"remove absent 9", [list] { list->ReMoveItem(9); }, {{3, "w"}, {5, "z"}}, 0},
        {"remove 3", [list] { list->ReMoveItem(3); }, {{5, "z"}}, 1},
        {"add 3 after removal", [list] { list->AddItem(3, "u"); }, {{3, "u"}, {5, "z"}}, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        std::vector<std::pair<int, std::string>> entries;
        for (const presageData& item : list->GetAllUserData())
            entries.emplace_back(item.SubType, item.text);
        EXPECT_EQ(entries, s.entries);
        EXPECT_EQ(Posted(), std::vector<unsigned int>(s.posts, 414u));
    }
    EXPECT_TRUE(list->HasItem(5));
    EXPECT_FALSE(list->HasItem(9));
    CPresageLogic::DestroyInstance();
    EXPECT_EQ(CPresageLogic::GetInstance(), nullptr);
}

TEST_F(PanelShellsTest, ADailyTaskCanBeDoneUnderTwentyOrWhileTheTwentiethIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(booktest::WriteDailyGoal(m_root));
    CTaskMgr templates;
    templates.Init();
    CRoleTask* tasks = new CRoleTask();
    struct Case {
        int accepted;
        bool lastOpen;
        bool canDo;
    };
    const Case cases[] = {
        {0, false, true}, {19, false, true}, {19, true, true}, {20, true, true}, {20, false, false}, {21, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.accepted << (c.lastOpen ? " open" : " done"));
        ASSERT_NO_FATAL_FAILURE(booktest::SetDailyState(*tasks, c.accepted, c.lastOpen));
        EXPECT_EQ(tasks->GetDaylyTaskacceptcount(), c.accepted);
        EXPECT_EQ(tasks->HasRiChangTask(), c.canDo);
    }

    EXPECT_TRUE(tasks->GetConquerTask().empty());
    ASSERT_TRUE(booktest::Feed(*tasks, MsgId::kTaskList, booktest::Snapshot({}, 20, {4401}).Encode()));
    ASSERT_EQ(tasks->GetConquerTask().size(), 1u);
    EXPECT_EQ(tasks->GetConquerTask().front()->instanceId, 4401u);
    EXPECT_EQ(tasks->GetSelectTaFaID(), 4401u);
    ASSERT_TRUE(booktest::Feed(*tasks, MsgId::kTaskList, booktest::Snapshot({}, 20).Encode()));
    EXPECT_TRUE(tasks->GetConquerTask().empty()) << "the next snapshot replaces the list";

    ASSERT_TRUE(booktest::Feed(*tasks, MsgId::kTaskList, booktest::Snapshot({}, 20, {4401}).Encode()));
    tasks->Destroy();
    EXPECT_TRUE(tasks->GetConquerTask().empty()) << "a new login starts without the old conquer task";
    EXPECT_FALSE(tasks->HasRiChangTask()) << "20 taken and no daily task left";
    delete tasks;
    EXPECT_EQ(CRoleTask::GetInstance(), nullptr);
}

} // namespace
