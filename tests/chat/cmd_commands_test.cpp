// The chat debug commands: every typed input of the command table, the entity counts and
// the change events that follow them, the memory figures' switch, the zone opening-day
// trace the "logzonew" switch turns on, and the entity-count overlay.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../entity/EntityKit.h"
#include "ChatMiscKit.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Engine/Director.h"
#include "Logic/DebugCommand/CmdDisplay.h"
#include "Logic/DebugCommand/CommondMgr.h"
#include "Logic/zone/ZoneManager.h"
#include "OS/Clock.h"
#include "World/CMainLogic.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/CMemoryMonitor.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "ui/MailBoardLayouts.h"

namespace chattest {
namespace {

using Dax::CCommondMgr;

// The command manager is made anew for each test, while the logging flag and the director's
// display switch outlive a test and so have to be put back by hand.
class CommandTest : public MiscTest
{
protected:
    void SetUp() override
    {
        MiscTest::SetUp();
        Dax::g_openOpenWeekLoging = false;
        engine::Director::getInstance()->setDisplayStats(false);
        m_commands.reset(new CCommondMgr());
        // Called for its side effect: it empties the record, so messages from the set-up are not
        // counted as a command's.
        Posted();
    }
    void TearDown() override
    {
        m_commands.reset();
        m_registry.reset();
        Dax::g_openOpenWeekLoging = false;
        MiscTest::TearDown();
    }

    // Notices of kind 2 (tips) posted since the last call, by their text.
    std::vector<std::string> Tips(std::vector<unsigned int>* others = nullptr)
    {
        std::vector<std::string> out;
        // Reading the record empties it, so the ids of messages that are not notices must be
        // handed out in the same pass; a later call would find them gone.
        for (const SPosted& p : PostedWith()) {
            if (p.id != 109101) {
                if (others)
                    others->push_back(p.id);
                continue;
            }
            // The payload holds a kind byte followed by the text and must be read in that order.
            // The kind goes into the result instead of serving as a filter, so a notice of another
            // kind shows up as a mismatch with "2:Open loging!".
            Dax::CDataParse in(p.payload.data(), static_cast<unsigned int>(p.payload.size()));
            const unsigned char kind = in.ReadUINT8();
            const std::string text = in.ReadString();
            out.push_back(std::to_string(kind) + ":" + text);
        }
        return out;
    }

    std::string Counts(int players, int monsters) { return Int32(players) + Int32(monsters); }

    void AddEntity(unsigned long long id, Dax::EClassType type)
    {
        // Made on first use, so tests that add no entity run without a registry, as the table of
        // typed inputs does.
        if (!m_registry)
            m_registry.reset(new Dax::CEntityManager());
        m_registry->PushEntity(new entitytest::TestEntity(id, type, false));
    }

    std::unique_ptr<CCommondMgr> m_commands;
    std::unique_ptr<Dax::CEntityManager> m_registry;
};

TEST_F(CommandTest, TheTypedInputsOfTheTable)
{
    // The rows share one manager and build on each other: the display value carries over, and each
    // accepted "showframe" flips it. The name must follow "GM" directly, and case is ignored.
    // Words after "showframe" and "logzonew" change nothing, but the entity count command needs
    // its whole input to match, so a trailing or doubled space rejects it; 1 posts 10109 and 0
    // posts 10110.
    const struct {
        const char* input;
        bool taken;
        int frameStats;                  // the display afterwards
        std::vector<unsigned int> posted;  // client messages other than notices
        std::vector<std::string> tips;
    } cases[] = {
        {"GMshowframe", true, 1, {}, {}},
        {"GMshowframe", true, 0, {}, {}},
        {"GMShowFrame", true, 1, {}, {}},
        {"GMSHOWFRAME", true, 0, {}, {}},
        {"gmshowframe", true, 1, {}, {}},
        {"GM showframe", false, 1, {}, {}},
        {"GMshowframe now", true, 0, {}, {}},
        {"GM", false, 0, {}, {}},
        {"", false, 0, {}, {}},
        {"showframe", false, 0, {}, {}},
        {"GMshowframes", false, 0, {}, {}},
        {"GMshowentitynum 1", true, 0, {10109}, {}},
        {"GMSHOWENTITYNUM 1", true, 0, {10109}, {}},
        {"GMshowentitynum 0", true, 0, {10110}, {}},
        {"GMshowentitynum", false, 0, {}, {}},
        {"GMshowentitynum 2", false, 0, {}, {}},
        {"GMshowentitynum 1 ", false, 0, {}, {}},
        {"GMshowentitynum  1", false, 0, {}, {}},
        {"GM showentitynum 1", false, 0, {}, {}},
        {"GMshowmemory", false, 0, {}, {}},  // no memory monitor
        {"GMlogzonew", true, 0, {}, {"2:Open loging!"}},
        {"GMLogZoneW now", true, 0, {}, {"2:Close loging!"}},
        {"GMunknown 1", false, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("input \"") + c.input + "\"");
        EXPECT_EQ(m_commands->ParseCommond(c.input), c.taken);
        EXPECT_EQ(engine::Director::getInstance()->isDisplayStats(), c.frameStats == 1);
        std::vector<unsigned int> posted;
        // This has to run before posted is compared, since Tips is what fills it.
        EXPECT_EQ(Tips(&posted), c.tips);
        EXPECT_EQ(posted, c.posted);
    }
    EXPECT_FALSE(Dax::g_openOpenWeekLoging) << "switched twice";
}

TEST_F(CommandTest, TheMemoryFiguresSwitchWhileAMonitorExists)
{
    std::unique_ptr<Dax::CMemoryMonitor> monitor(new Dax::CMemoryMonitor());
    ASSERT_FALSE(monitor->GetShowMemory());
    EXPECT_TRUE(m_commands->ParseCommond("GMshowmemory"));
    EXPECT_TRUE(monitor->GetShowMemory());
    // The command flips the state and ignores what follows it, so "on" here turns the figures off.
    EXPECT_TRUE(m_commands->ParseCommond("GMShowMemory on"));
    EXPECT_FALSE(monitor->GetShowMemory());
    monitor.reset();
    EXPECT_FALSE(m_commands->ParseCommond("GMshowmemory"));
}

TEST_F(CommandTest, TheCountsComeFromTheRegistryAndFollowTheEnterAndLeaveEvents)
{
    AddEntity(1, Dax::ECT_PLAYER);
    AddEntity(2, Dax::ECT_PLAYER);
    AddEntity(3, Dax::ECT_ROLE);  // the hero is a player too
    AddEntity(4, Dax::ECT_MONSTER);
    AddEntity(5, Dax::ECT_MONSTER);
    AddEntity(6, Dax::ECT_NPC);
    AddEntity(7, Dax::ECT_SCENEITEM);
    // Two players and the role make 3, two monsters make 2; the NPC and the scene item count as
    // neither.
    ASSERT_TRUE(m_commands->ParseCommond("GMshowentitynum 1"));
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10109, Counts(3, 2)}}));

    struct Change {
        bool monster;
        bool entered;
        std::string counts;
    };
    // These are running totals: each event moves one of them by one from the row before, starting
    // at 3 and 2. The entity id sent is not in the registry, so the change rests on the event's
    // type and its code alone, 1 for entering and 0 for leaving.
    const Change changes[] = {
        {true, true, Counts(3, 3)},
        {true, false, Counts(3, 2)},
        {false, true, Counts(4, 2)},
        {false, false, Counts(3, 2)},
        {false, false, Counts(2, 2)},
    };
    for (const Change& c : changes) {
        if (c.monster) {
            CCMonsChange event;
            event.llEntityId = 9;
            event.cCode = c.entered ? 1 : 0;
            Dax::CPublicDispatcher::GetInstance()->DispatchEvent(event);
        } else {
            CCEntityChange event;
            event.llEntityId = 9;
            event.cCode = c.entered ? 1 : 0;
            Dax::CPublicDispatcher::GetInstance()->DispatchEvent(event);
        }
        EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10111, c.counts}}));
    }

    // A recount starts from the registry again.
    ASSERT_TRUE(m_commands->ParseCommond("GMshowentitynum 1"));
    // The events did not touch the registry, so the running 2 and 2 go back to 3 and 2.
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10109, Counts(3, 2)}}));

    // The listeners go with the registry.
    m_commands.reset();
    CCMonsChange event;
    event.cCode = 1;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(event);
    EXPECT_TRUE(PostedWith().empty());
}

TEST_F(CommandTest, ARegistryMadeAgainHasTheFiveCommandsInTheirOrder)
{
    // The constructor has already set the commands up, since the other tests parse without calling
    // Init. A second run must replace the list and the listeners, not add to them: otherwise there
    // would be ten commands and one change would post 10111 twice.
    m_commands->Init();
    ASSERT_EQ(m_commands->GetCommonds().size(), 5u);
    EXPECT_NE(dynamic_cast<Dax::CShowFrameCmd*>(m_commands->GetCommonds()[0]), nullptr);
    EXPECT_NE(dynamic_cast<Dax::CShowEntityCmd*>(m_commands->GetCommonds()[1]), nullptr);
    EXPECT_NE(dynamic_cast<Dax::CHideEntityCmd*>(m_commands->GetCommonds()[2]), nullptr);
    EXPECT_NE(dynamic_cast<Dax::CUseMemoryCmd*>(m_commands->GetCommonds()[3]), nullptr);
    EXPECT_NE(dynamic_cast<Dax::CLogZoneWeekCmd*>(m_commands->GetCommonds()[4]), nullptr);
    // One listener per event: a change posts once.
    CCEntityChange event;
    event.cCode = 1;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(event);
    EXPECT_EQ(Posted(), std::vector<unsigned int>{10111});
    EXPECT_EQ(CCommondMgr::GetInstance(), m_commands.get());
    m_commands.reset();
    EXPECT_EQ(CCommondMgr::GetInstance(), nullptr);
}

// ---- the zone opening-day trace ----

// The zone manager's "now" is the server's clock; here it is the test's wall clock.
static unsigned long long TestServerSeconds() { return static_cast<unsigned long long>(os::WallMillis() / 1000); }

class ZoneTraceTest : public CommandTest
{
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // The clock is set on the class, not on one manager, so it would outlast this test;
        // TearDown puts GetServSeconds back.
        Dax::CZoneManager::SetServerClock(&TestServerSeconds);
        // Monday 2026-12-28, noon UTC: Monday in every nearby time zone.
        m_nowMs = 1798459200000LL;
        const std::vector<fixtures::Column> columns = fixtures::CloneActivityTableColumns();
        fixtures::TableWriter zones(columns);
        // Column 1 is the zone id and column 6 the opening rule, whose fourth bracket lists the
        // weekdays; a star there means every day. Zone 3001 lists w2 before w1, which lets the
        // trace test see where the walk through the days stops.
        zones.AddRow(fixtures::LayoutRow(columns, {{1, 3001}, {6, "[*][*][*][w2,w1,w5][20:00-21:00]"}}));
        zones.AddRow(fixtures::LayoutRow(columns, {{1, 3002}, {6, "[*][*][*][*][00:00-23:59]"}}));
        zones.AddRow(fixtures::LayoutRow(columns, {{1, 3003}, {6, "[*][*][*][w3,w4][10:00-11:00]"}}));
        ASSERT_TRUE(zones.WriteFile(m_root + "/res/d_clone_activity.res"));
        fixtures::TableWriter spirits(fixtures::FightspiritTableColumns());
        ASSERT_TRUE(spirits.WriteFile(m_root + "/res/d_fightspirit.res"));
        m_zones.reset(new Dax::ZoneDataMgr());
        m_zones->Init();
        ASSERT_NE(m_zones->GetZoneData(3001), nullptr);
        m_manager.reset(new Dax::CZoneManager());
    }
    void TearDown() override
    {
        m_manager.reset();
        m_zones.reset();
        Dax::CZoneManager::SetServerClock(&GetServSeconds);
        CommandTest::TearDown();
    }

    std::unique_ptr<Dax::ZoneDataMgr> m_zones;
    std::unique_ptr<Dax::CZoneManager> m_manager;
};

TEST_F(ZoneTraceTest, TheTraceLinesComeOnlyWhileTheSwitchIsOn)
{
    EXPECT_TRUE(m_manager->IsOpeningToday(3001));
    EXPECT_TRUE(LogLines("IsOpeningToday.zip").empty()) << "the switch is off";

    ASSERT_TRUE(m_commands->ParseCommond("GMlogzonew"));
    // Weekdays are walked in written order and the walk stops at today's. Today is 1, so zone 3001
    // with w2,w1,w5 logs 2 and 1 and does not reach 5, while zone 3003 logs both 3 and 4 and stays
    // shut. Zone 3002 has a star and zone 4242 is not in the table; both take the daily branch and
    // open.
    const struct {
        int zone;
        bool opens;
        std::vector<std::string> lines;
    } cases[] = {
        {3001, true,
         {"Zone[3001] Begin----------", "Local week[1]", "Week [2] open.", "Week [1] open.",
          "Zone[3001] End opening today----------"}},
        {3003, false,
         {"Zone[3003] Begin----------", "Local week[1]", "Week [3] open.", "Week [4] open.",
          "Zone[3003] End not opening----------"}},
        {3002, true, {"Zone[3002] Begin----------", "Local week[1]", "Zone[3002] End daliy zone----------"}},
        {4242, true, {"Zone[4242] Begin----------", "Local week[1]", "Zone[4242] End daliy zone----------"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("zone " + std::to_string(c.zone));
        EXPECT_EQ(m_manager->IsOpeningToday(c.zone), c.opens);
        // Reading the file closes the log, so each check sees one call's lines.
        EXPECT_EQ(LogLines("IsOpeningToday.zip"), c.lines);
    }

    ASSERT_TRUE(m_commands->ParseCommond("GMlogzonew"));
    EXPECT_FALSE(m_manager->IsOpeningToday(3003));
    // Nothing has been logged since the last row, so the file still holds zone 4242's lines; a
    // trace of zone 3003 would read differently.
    EXPECT_EQ(LogLines("IsOpeningToday.zip"), cases[3].lines) << "off again: nothing added";
}

TEST_F(ZoneTraceTest, ASundayIsWeekdaySeven)
{
    m_nowMs = 1798459200000LL - 24LL * 3600 * 1000;  // Sunday 2026-12-27
    const std::vector<fixtures::Column> columns = fixtures::CloneActivityTableColumns();
    fixtures::TableWriter zones(columns);
    zones.AddRow(fixtures::LayoutRow(columns, {{1, 3001}, {6, "[*][*][*][w7][20:00-21:00]"}}));
    zones.AddRow(fixtures::LayoutRow(columns, {{1, 3003}, {6, "[*][*][*][w1,w3,w5][20:00-21:00]"}}));
    ASSERT_TRUE(zones.WriteFile(m_root + "/res/d_clone_activity.res"));
    // A lone reset(new ...) would construct the new manager while the old one is still alive and
    // destroy the old one afterwards. Emptying the pointer first keeps the two from overlapping.
    // The zone manager made in SetUp stays, and has to find the new table when asked.
    m_zones.reset();
    m_zones.reset(new Dax::ZoneDataMgr());
    m_zones->Init();
    // The table writes Sunday as w7, whereas the C calendar functions count it as 0.
    EXPECT_TRUE(m_manager->IsOpeningToday(3001));
    EXPECT_FALSE(m_manager->IsOpeningToday(3003));
}

// ---- the overlay ----

class OverlayTest : public MiscTest
{
protected:
    void SetUp() override
    {
        MiscTest::SetUp();
        ASSERT_TRUE(uiw::SaveMailAssets(m_root));
    }
    std::string Shown() const { return m_overlay.GetText() ? m_overlay.GetText()->GetText() : "(no text)"; }

    Dax::CCmdDisplay m_overlay;
};

TEST_F(OverlayTest, ItShowsTheCountsOfBothMessagesAndKeepsThemOnACutOne)
{
    ASSERT_TRUE(m_overlay.Init());
    EXPECT_FALSE(m_overlay.Init()) << "built already";
    ASSERT_EQ(Windows(), 1u);
    EXPECT_FLOAT_EQ(m_overlay.GetForm()->getPositionX(), 50.f);
    EXPECT_FLOAT_EQ(m_overlay.GetForm()->getPositionY(), 30.f);
    EXPECT_EQ(m_overlay.GetForm()->getContentSize().width, 200.f);

    const std::string counts = Int32(4) + Int32(17);
    EXPECT_EQ(m_overlay.MessageProc(10109, counts.data(), 8), 1);
    EXPECT_EQ(Shown(), "Player:4\nMonster:17");
    const std::string changed = Int32(5) + Int32(-1);
    EXPECT_EQ(m_overlay.MessageProc(10111, changed.data(), 8), 1);
    EXPECT_EQ(Shown(), "Player:5\nMonster:-1");
    EXPECT_EQ(m_overlay.MessageProc(10110, counts.data(), 8), 0);
    // Runs through every length short of the two 4-byte counts. From 4 bytes on the player count
    // is complete, yet it must not be shown alone: the bytes say 4 and 17 while the text has to
    // keep 5 and -1. The call still returns 1, and with 0 bytes the data pointer is null.
    for (unsigned int n = 0; n < 8; ++n) {
        SCOPED_TRACE(std::to_string(n) + " bytes");
        EXPECT_EQ(m_overlay.MessageProc(10109, n ? counts.data() : nullptr, n), 1);
        EXPECT_EQ(Shown(), "Player:5\nMonster:-1");
    }
    m_overlay.Destroy();
    EXPECT_EQ(Windows(), 0u);
    EXPECT_EQ(m_overlay.GetText(), nullptr);
    EXPECT_EQ(m_overlay.MessageProc(10109, counts.data(), 8), 1) << "no text: nothing happens";
}

TEST_F(OverlayTest, WithoutTheSettingsOrTheLayoutThereIsNoOverlay)
{
    m_settings.reset();
    EXPECT_FALSE(m_overlay.Init());
    m_settings.reset(new Dax::CSystemSetting());
    // With the settings back, the layout file is the one thing taken away. The result 0 proves
    // that the file was there and is now gone.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/itemsbar.ui").c_str()), 0);
    EXPECT_FALSE(m_overlay.Init());
    EXPECT_EQ(Windows(), 0u);
    const std::string counts = Int32(4) + Int32(17);
    m_overlay.MessageProc(10109, counts.data(), 8);
    EXPECT_EQ(m_overlay.GetText(), nullptr);
}

} // namespace
} // namespace chattest
