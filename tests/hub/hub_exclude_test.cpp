// The hub's exclusion registry and its answers to global signals: the close message
// of a window an exclusive one pushes aside (through the widget registry's add), the
// VIP change, the function unlock, the attribute change and the HUD collapse.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HubLifeFixture.h"

#include "Logic/GameUI/HubPanels.h"
#include "SDK/core/Events.h"
#include "Utility/SkillBuffInfo.h"
#include "fixtures/UIExcludeConfig.h"

using namespace hubtest;

namespace {

// Drives a hub through the events it listens to and compares the message ids it posts, or the
// journal of calls its pieces receive, with tables of expected results. Start rebuilds the hub
// over a given set of exclusion groups and clears both records, so a test sees only what its own
// steps cause. Reading Posted or Journal also empties it, which is why several calls below drop
// the result: they set the baseline for the next step. Tables run several cases through one
// fixture, so hero, settings and function gates carry over unless a case sets them again.
class HubExcludeTest : public HubLifeTest
{
protected:
    // A started hub over these groups, nothing posted yet.
    void Start(const std::vector<fixtures::ExcludeGroup>& groups)
    {
        // The old hub goes before the widgets do, so it is no longer there to answer when the
        // previous case's forms are removed.
        m_hub.reset();
        m_mgr->removeAllChildrenWithCleanup(true);
        ASSERT_TRUE(fixtures::WriteUIExclude(m_root, groups));
        // Must follow the write above, as this is what reads the new groups in.
        m_mgr->LoadConfig();
        ASSERT_TRUE(Hub().Init());
        // Drops whatever Init posted; the tests compare whole lists, so a leftover id would fail
        // them.
        PostedWith();
        Journal();
    }
};

TEST_F(HubExcludeTest, APushedAsideWindowGetsItsCloseMessage)
{
    struct Case {
        const char* what;
        std::vector<fixtures::ExcludeGroup> groups;
        std::vector<std::string> open;  // visible before
        std::string added;
        std::vector<unsigned int> posted;
    };
    // Posts are made per shared group and not merged. With "task" open and "skill" added, the
    // groups {task, skill} and {pet, skill, task} both match, so 160 is expected twice. "stranger"
    // shares a group with "task" but has no registered id, so pushing it aside posts nothing.
    const Case cases[] = {
        {"the task window pushed aside by the skill window", {{"task", "skill"}}, {"task"}, "skill", {160}},
        {"two groups: two identical posts", {{"task", "skill"}, {"pet", "skill", "task"}}, {"task"}, "skill",
         {160, 160}},
        {"two open in two groups: each gets its own", {{"task", "skill"}, {"pet", "skill"}}, {"task", "pet"}, "skill",
         {160, 217}},
        {"the first announcement", {{"help_newsys", "help_newsys2"}}, {"help_newsys"}, "help_newsys2", {283}},
        {"the second announcement", {{"help_newsys", "help_newsys2"}}, {"help_newsys2"}, "help_newsys", {283}},
        {"the revive dialog", {{"revive", "bot"}}, {"revive"}, "bot", {201}},
        {"the other player's view", {{"otherplayer", "shop"}}, {"otherplayer"}, "shop", {510}},
        {"the amulet window", {{"wedding", "shop"}}, {"wedding"}, "shop", {400}},
        {"a window the hub does not know", {{"task", "stranger"}}, {"stranger"}, "task", {}},
        {"no common group", {{"task", "skill"}}, {"pet"}, "skill", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.groups);
        for (const std::string& name : c.open)
            AddForm(name);
        // Forms opened together in one case never share a group, so opening them must not push
        // anything aside yet.
        EXPECT_TRUE(Posted().empty());
        AddForm(c.added);
        // Compares order as well as content: 160 for "task" comes before 217 for "pet".
        EXPECT_EQ(Posted(), c.posted);
    }
}

TEST_F(HubExcludeTest, AHubThatHasNotStartedClosesNothing)
{
    ASSERT_TRUE(fixtures::WriteUIExclude(m_root, {{"task", "skill"}}));
    m_mgr->LoadConfig();
    // Creates the hub without calling Init, so its registry stays empty and the exclusion of
    // "task" by "skill" finds no id to post.
    Hub();
    AddForm("task");
    AddForm("skill");
    EXPECT_TRUE(Posted().empty());
    EXPECT_TRUE(Hub().GetUIExclude().empty());
    // Nor does an event of another name after the start.
    Start({{"task", "skill"}});
    // Handed straight to the handler, past any dispatch by name, so it is the handler itself that
    // has to ignore it.
    Event other("UIExcludeEvent2", nullptr);
    Hub()._DoUIExclude(other);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(HubExcludeTest, TheRegistryKeepsOneIdPerNameAndRefusesEmptyRows)
{
    // Not started, so the rows registered by hand here are the only ones it can hold.
    Dax::CGameUILogic& hub = Hub();
    hub._RegisterUIExclude("", 160);
    hub._RegisterUIExclude("task", 0);
    EXPECT_TRUE(hub.GetUIExclude().empty());
    hub._RegisterUIExclude("task", 160);
    hub._RegisterUIExclude("task", 161);
    EXPECT_EQ(hub.GetUIExclude().at("task"), 161) << "the later id wins";

    // A second hub without the hand-made rows, so the size checked at the end comes from
    // _RegisterAllUIExclude alone.
    Dax::CGameUILogic fresh;
    fresh._RegisterAllUIExclude();
    const struct {
        const char* form;
        int id;
    } rows[] = {{"task", 160},          {"map1", 133},          {"revive", 201},        {"help_newsys", 283},
                {"help_newsys2", 283},  {"faction_main", 10016}, {"otherplayer", 510},  {"vipmain_reward", 488},
                {"trade", 10070},       {"wedding", 400},       {"silingfuti_main", 10143},
                {"player_mounts_zqjjdhd", 60}, {"qingrenjie_songhua", 40}, {"gaimingka_main", 278}};
    for (const auto& r : rows) {
        ASSERT_EQ(fresh.GetUIExclude().count(r.form), 1u) << r.form;
        EXPECT_EQ(fresh.GetUIExclude().at(r.form), r.id) << r.form;
    }
    // Counts distinct names, not ids: "help_newsys" and "help_newsys2" share 283 but are two
    // entries. Registering another form name changes this number.
    EXPECT_EQ(fresh.GetUIExclude().size(), 82u) << "one entry per form name";
}

TEST_F(HubExcludeTest, AVipChangeShowsOrRemovesTheBecomeVipButton)
{
    struct Case {
        const char* what;
        int buff;   // the VIP buff gained
        bool lose;  // then lost again
        std::vector<unsigned int> posted;
    };
    // Gaining a card answers with 267, the same id as losing a VIP type. So 1402 gained and then
    // lost gives 268 followed by 267.
    const Case cases[] = {
        {"VIP type 1 gained", 1401, false, {268}},
        {"VIP type 2 gained", 1402, false, {268}},
        {"VIP type 3 gained", 1403, false, {268}},
        {"the silver card (101) gained", 1411, false, {267}},
        {"the gold card (103) gained", 1412, false, {267}},
        {"VIP type 2 gained and lost", 1402, true, {268, 267}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start({});
        Dax::SBuffInfo buff;
        // The instance id is what DelBuff takes below; nBuffId selects the kind of buff.
        buff.llInstanceId = 90;
        buff.nBuffId = c.buff;
        m_hero->AddBuff(buff);
        if (c.lose)
            m_hero->DelBuff(90);
        // Keeps only the two ids under test, in posting order, so other messages caused by the
        // buff change do not matter.
        std::vector<unsigned int> vip;
        for (unsigned int id : Posted())
            if (id == 267 || id == 268)
                vip.push_back(id);
        EXPECT_EQ(vip, c.posted);
        // Leaves the hero without the buff for the next case, and the read after it discards what
        // the removal posted.
        m_hero->DelBuff(90);
        Posted();
    }
    // Gone with the hub.
    m_hub.reset();
    Posted();  // the buttons' own leaving (the first-recharge reminder's 413)
    Dax::SBuffInfo buff;
    buff.llInstanceId = 91;
    buff.nBuffId = 1402;
    // The same gain of 1402 posted 268 while the hub lived; silence now shows that its listening
    // ended with it.
    m_hero->AddBuff(buff);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(HubExcludeTest, MarriageComesWithItsUnlockOnce)
{
    struct Case {
        const char* what;
        bool initOver;  // else "Open_fun_event"
        int function;
        bool gateOpen;
        bool created;
    };
    // The two events decide differently. The unlock event carries the function id, and 917 is
    // enough even while the gate reads closed; the login event carries none, so the gate's state
    // decides.
    const Case cases[] = {
        {"function 917 unlocks", false, 917, false, true},
        {"another function unlocks", false, 916, false, false},
        {"the login check ends with 917 open", true, 0, true, true},
        {"the login check ends with 917 locked", true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closed before Start so that starting the hub cannot find 917 open; the case's own gate
        // state is set only after the null check.
        m_guide->SetFunOpen(917, false);
        Start({});
        // Also proves that an instance made in the previous case did not survive the hub's
        // restart.
        ASSERT_EQ(Dax::CMarriageLogic::GetInstance(), nullptr);
        m_guide->SetFunOpen(917, c.gateOpen);
        Dax::CMarriageLogic* first = nullptr;
        for (int twice = 0; twice < 2; ++twice) {
            if (c.initOver) {
                COpenFunInitOverEvent over;
                m_bus->DispatchEvent(over);
            } else {
                COpenFunEvent open;
                open.nFunId = c.function;
                m_bus->DispatchEvent(open);
            }
            // The same event again keeps the one made.
            if (twice == 0) {
                first = Dax::CMarriageLogic::GetInstance();
            } else {
                EXPECT_EQ(Dax::CMarriageLogic::GetInstance(), first);
            }
        }
        // In the cases that create nothing, both rounds compared null with null, so this is the
        // check that tells the outcomes apart.
        EXPECT_EQ(first != nullptr, c.created);
    }
}

TEST_F(HubExcludeTest, AnAttributeEventOnThePublicBusOffersTheDownloadEachTime)
{
    struct Case {
        const char* what;
        int heroLevel;
        bool firstShow;
        unsigned int posted;  // 0: nothing
    };
    const Case cases[] = {
        {"no stage open", 1, true, 0},
        {"a stage open, first show", 10, true, 481},
        {"a stage open, shown before", 10, false, 109101},
    };
    // With v1 installed, the v2 stage is the one left to offer: level 1 is too low for it, level
    // 10 opens it.
    m_installed = "v1";
    Load({Stage(1, "v1", 1), Stage(2, "v2", 10)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // _AddLevel takes a difference, and the hero keeps its level between cases: going from 1
        // to 10 adds 9, and the last case adds 0.
        m_hero->_AddLevel(c.heroLevel - m_hero->GetLevel());
        m_settings->SetFirstShowDownloadUI(c.firstShow);
        Start({});
        // Both rounds must post the same id, so the offer itself may not clear the first-show
        // flag: 481 twice, not 481 and then 109101.
        for (int twice = 0; twice < 2; ++twice) {
            CRoleAttrChanged changed;
            m_bus->DispatchEvent(changed);
        }
        const std::vector<unsigned int> posted = Posted();
        // The sum over both ids is 2, and the next check finds 2 of the expected one, so the other
        // was not posted at all.
        EXPECT_EQ(std::count(posted.begin(), posted.end(), 481u) + std::count(posted.begin(), posted.end(), 109101u),
                  c.posted ? 2 : 0);
        if (c.posted) {
            EXPECT_EQ(std::count(posted.begin(), posted.end(), c.posted), 2);
        }
        // The hero's own attribute events never reach the hub.
        CRoleAttrChanged own;
        // Sent on the hero's own dispatcher instead of m_bus, where the same kind of event has
        // just produced posts.
        m_hero->DispatchEvent(own);
        EXPECT_TRUE(Posted().empty());
    }
}

TEST_F(HubExcludeTest, TheHudCollapseReachesExactlyThePiecesThatExistInOrder)
{
    for (unsigned int id : {293u, 294u}) {
        SCOPED_TRACE(id);
        m_hub.reset();
        new Dax::CMainBtnsLogic();
        new Dax::CPlatformActivity();
        Hub()._CreateSkillGridUI();
        Hub()._CreatDaZuoUI();
        Hub()._CreateToBeVipBtn();
        Hub()._CreatTiaoyueUI();
        Hub()._CreateHorseBtn();
        // Drops the entries made while building the pieces, leaving only those caused by the
        // collapse.
        Journal();
        Hub()._HideShowUI(id, nullptr, 0);
        const std::vector<std::string> journal = Journal();
        // The row and the mount and jump buttons, built whole, take it but note nothing.
        std::vector<std::string> expected;
        // The ten skill grid entries have to come before the VIP button's single one; the
        // comparison is exact, so an extra or reordered call fails it.
        expected.insert(expected.end(), 10, "CSkillGridUI::MessageProc");
        expected.push_back("CToBeVipBtn::MessageProc");
        // The meditation panel and the lottery, built whole, take it but note nothing.
        EXPECT_EQ(journal, expected) << "no piece is made for it";
        m_hub.reset();
    }
}

} // namespace
