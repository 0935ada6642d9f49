/*
 * Runs a zone manager without the client around it: the fixture writes the tables into the test's
 * root folder, loads them and builds the manager last, on a clock the test sets by hand. A test
 * moves time through Now(), feeds server messages in with Send() or map changes with Transfer(),
 * and reads back the posted ids or the events gathered by a Heard listener. SetUp() calls the
 * virtual Templates() and Zones(), so a derived fixture changes the world by overriding them.
 * TearDown() takes things apart in reverse, the manager before the clock and tables.
 */
#pragma once
// The zone manager on its own: the hero (built, not entered), the to-do templates, the
// auto-play rules, the zone activity table of the test, a server clock fixed in UTC and
// the manager itself; what it posts and sends is drained by the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../entity/HeroFixture.h"
#include "Config/ZoneDataMgr.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "fixtures/PresageTable.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTipRows.h"

namespace zonetest {

// Sunday 27 December 2026, UTC.
const unsigned long long kSunday1800 = 1798394400ULL;
const unsigned long long kMinute = 60;

// Returns a reference to the one shared value, so a test moves time by assigning or adding, as in
// Now() += 3 * kMinute. The value outlives a test, which is why SetUp() puts it back.
inline unsigned long long& Now()
{
    static unsigned long long now = kSunday1800;
    return now;
}
// A plain function returning by value, because SetServerClock() is given its address; a later
// change through Now() shows at the next call.
inline unsigned long long Clock() { return Now(); }

inline fixtures::ZoneActivitySpec Zone(int id, const std::string& name, const std::string& open, int daily,
                                       int type = 3)
{
    fixtures::ZoneActivitySpec spec;
    spec.zoneId = id;
    spec.type = type;
    spec.name = name;
    spec.openTime = open;
    spec.dailyTimes = daily;
    // Callers append further pairs to this list after the call, as Zones() does with key 3 for the
    // map lists.
    spec.more = {{8, 0}, {9, 100}, {12, 1}};
    return spec;
}

// Collects events of one kind off the public bus.
template <class E>
class Heard : public CObjectBase {
public:
    // The type taken by On() selects the event, and listening starts at construction, so build the
    // object before the action that raises it.
    Heard() { listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &Heard::On); }
    void On(E& e) { seen.push_back(e); }
    std::vector<E> seen;
    CListenerSet listeners;
};

class ZoneTest : public herotest::HeroTest {
protected:
    void SetUp() override
    {
        // The zone has to be set before any local time is worked out; otherwise the opening hours
        // would be compared in the time zone of the machine.
        setenv("TZ", "UTC", 1);
        tzset();
        Now() = kSunday1800;
        HeroTest::SetUp();
        std::vector<fixtures::PresageRow> rows;
        auto row = [&](int sub, const std::string& text) {
            fixtures::PresageRow r;
            r.subType = sub;
            r.showInfo = text;
            rows.push_back(r);
        };
        for (const auto& t : Templates())
            row(t.first, t.second);
        // Init() reads this file, so it is written first, and m_root is used only after the base
        // SetUp().
        ASSERT_TRUE(fixtures::WritePresageTable(m_root, rows));
        m_presage->Init();

        fixtures::TableWriter table(fixtures::CloneActivityTableColumns());
        for (const fixtures::ZoneActivitySpec& spec : Zones())
            table.AddRow(fixtures::ZoneActivityRow(spec));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_clone_activity.res"));
        m_table.reset(new Dax::ZoneDataMgr());
        ASSERT_EQ(m_table->Init(), 1);
        m_rules.reset(new Dax::CAutoMachineRule());
        m_rules->SetAutoMachineType(Dax::EAutoPlug_ViewSize);
        // Set ahead of the manager, so that even its constructor runs on the test's time.
        Dax::CZoneManager::SetServerClock(&Clock);
        m_zones.reset(new Dax::CZoneManager());
        // What construction posted and sent is thrown away here, so a test sees only what it
        // caused itself.
        Drain();
        m_sent.clear();
    }

    void TearDown() override
    {
        m_zones.reset();
        Dax::CZoneManager::SetServerClock(nullptr);
        m_rules.reset();
        m_table.reset();
        HeroTest::TearDown();
    }

    // The to-do templates of the zone entries.
    virtual std::vector<std::pair<int, std::string>> Templates() const
    {
        return {{0, "日常副本还可进入%d次"}, {9, "可挑战%s"}, {20, "%s开启了"}, {34, "扫荡奖励%d份"}};
    }

    // The table of the test; by default a daily zone, the timed zones and the
    // seven-warrior zones with their maps.
    virtual std::vector<fixtures::ZoneActivitySpec> Zones() const
    {
        std::vector<fixtures::ZoneActivitySpec> zones;
        zones.push_back(Zone(1003, "日常三", "[*][*][*][*][00:00-23:59]", 3, 1));
        // The default clock stands at 18:00, the first minute of this window.
        zones.push_back(Zone(3002, "八卦阵", "[*][*][*][*][18:00-21:00]", 2));
        fixtures::ZoneActivitySpec sword = Zone(3003, "剑阵", "[*][*][*][w1,w3,w5][18:00-21:00]", 2);
        sword.more.push_back({3, "[42111,42112]"});
        zones.push_back(sword);
        zones.push_back(Zone(3005, "水淹七军", "[*][*][*][*][00:00-23:59]", 2));
        zones.push_back(Zone(4003, "七曜三", "[*][*][*][*][00:00-23:59]", 1));
        zones.push_back(Zone(3004, "梅花阵", "[*][*][*][*][00:00-23:59]", 1));
        fixtures::ZoneActivitySpec seven = Zone(4002, "七曜二", "[*][*][*][*][00:00-23:59]", 1);
        seven.more.push_back({3, "[30008,30009]"});
        zones.push_back(seven);
        fixtures::ZoneActivitySpec maze = Zone(7, "迷宫", "[*][*][*][*][00:00-23:59]", 1);
        maze.more.push_back({3, "[41101]"});
        zones.push_back(maze);
        return zones;
    }

    bool Send(unsigned int id, const fixtures::Bytes& payload)
    {
        return m_zones->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }

    std::vector<unsigned int> PostedIds() { return entitytest::PostedIds(Drain()); }

    // The hero on a map, through a whole transfer (phase 1 then 2).
    void Transfer(int mapId)
    {
        // The map id changes before phase 1 goes out, so listeners to either phase already find
        // the hero on the new map.
        m_hero->SetMapID(mapId);
        CCMapChanged start;
        start.nPhase = 1;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(start);
        CCMapChanged end;
        end.nPhase = 2;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(end);
    }

    std::unique_ptr<Dax::ZoneDataMgr> m_table;
    std::unique_ptr<Dax::CAutoMachineRule> m_rules;
    std::unique_ptr<Dax::CZoneManager> m_zones;
};

// Reads four bytes, high byte first: 00 00 0B BA gives 3002. A payload too short gives -1, which
// is also what FF FF FF FF reads as, so check the size where -1 is a possible value.
inline int ReadInt(const std::vector<char>& p, std::size_t at = 0)
{
    if (p.size() < at + 4)
        return -1;
    // Read as unsigned, since a plain char may be signed and a byte such as 0xBA would spread its
    // sign over the higher bytes.
    const unsigned char* b = reinterpret_cast<const unsigned char*>(p.data()) + at;
    return static_cast<int>((unsigned(b[0]) << 24) | (unsigned(b[1]) << 16) | (unsigned(b[2]) << 8) | b[3]);
}

}  // namespace zonetest
