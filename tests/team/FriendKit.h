/*
 * Builds friend records and list payloads, feeds them to the friend logic and collects the events
 * that come back. SetUp enters the world first and then hooks one Recorder to the public
 * dispatcher, so events raised while entering are not recorded. From there a test passes a message
 * in through Read, looks at the resulting lists with List or Size, and empties the collected
 * events with the Take methods. The layouts can be thinned out through m_omit and m_absent, which
 * must be filled before WriteAssets runs.
 */
#pragma once
// The friend feature in the running client: the world of HudFixture with the texts the
// friend windows read ("t<id>"), our friend layouts, and helpers that hand a module-119
// message to its reader and take what it raised on the public bus.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "WidgetChecks.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/ResWriter.h"
#include "loopback/FriendMessages.h"
#include "ui/FriendLayouts.h"
#include "ui/NpcDialogLayouts.h"

namespace friendtest {

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

inline std::string T(int id) { return "t" + std::to_string(id); }

// The defaults put a friend in list byte 1, slot 0 and state 1, on the hero's own map. The slot is
// not counted up, so two records made without one both carry slot 0.
inline loopback::FriendRecord Friend(uint64_t id, const std::string& name, int32_t level, uint8_t listByte = 1,
                                     uint8_t slot = 0, uint8_t state = 1)
{
    loopback::FriendRecord r;
    r.id = id;
    r.name = name;
    r.level = level;
    r.listByte = listByte;
    r.slot = slot;
    r.state = state;
    r.mapId = hudtest::kMapId;
    return r;
}

// The hero's record differs from a friend's in its id, its list byte of 0 and its fan count; slot
// and state keep Friend's defaults.
inline loopback::FriendRecord Own(const std::string& name, int32_t level, int32_t fans = 0)
{
    loopback::FriendRecord r = Friend(hudtest::kHeroId, name, level, 0);
    r.fans = fans;
    return r;
}

// A whole list for a hero "我" at level 30 with 4 fans.
inline std::string FriendsListPayloadOf(const std::vector<loopback::FriendRecord>& records)
{
    return loopback::FriendsListPayload(Own("我", 30, 4), records);
}

// One "FriendChange" as raised.
struct Change {
    int kind;
    unsigned long long id;
    // Lets a test compare the result of TakeChanges with a literal list in one expectation.
    bool operator==(const Change& o) const { return kind == o.kind && id == o.id; }
};

class FriendTest : public teamkit::WidgetChecks {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        // Both bounds are included in these loops, giving 8, 13 and 17 texts.
        for (int id = 101610001; id <= 101610008; ++id)
            Word(id, T(id));
        for (int id = 101610026; id <= 101610038; ++id)
            Word(id, T(id));
        for (int id = 101620001; id <= 101620017; ++id)
            Word(id, T(id));
        Word(101520007, T(101520007));
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Friends(), nullptr);
        m_bus = Dax::CPublicDispatcher::GetInstance();
        m_bus->AddEventListener(CFriendChange::EventName, &m_recorder, &Recorder::OnEvent);
        m_bus->AddEventListener(CReportMessageEvent::EventName, &m_recorder, &Recorder::OnEvent);
        m_bus->AddEventListener(COperatorEvent::EventName, &m_recorder, &Recorder::OnEvent);
        // OnEvent uses this pointer unchecked, so it has to be set before anything can raise an
        // event on the bus.
        m_recorder.test = this;
    }
    void TearDown() override
    {
        // The bus is still null when SetUp stopped early, for example because the world was not
        // entered. The recorder is a member of the test while the dispatcher is shared, so it must
        // be taken off before the test object goes; one call covers all three events.
        if (m_bus)
            m_bus->RemoveEventListener(&m_recorder);
        HudTest::TearDown();
    }

    void WriteAssets() override
    {
        for (const std::string& file : uiw::FriendLayoutFiles()) {
            // A file in m_absent is not written at all, while one in m_omit is written without the
            // named widgets. Looking up a file that has no entry adds an empty set, which leaves
            // nothing out.
            if (!m_absent.count(file)) {
                ASSERT_TRUE(uiw::SaveFriendLayout(m_assets, file, m_omit[file])) << file;
            }
        }
        // substr(3) drops the first three characters of the layout name, since the path here
        // supplies its own directory. This layout is written whatever m_absent holds.
        ASSERT_TRUE(uiw::WriteInteractMenuLayout(Asset("ui/960X640/" + std::string(uiw::kInteractMenuLayout).substr(3))));
    }

    static Dax::CFriendsLogic* Friends() { return Dax::CFriendsLogic::GetInstance(); }

    // Hands the payload to the friend lists' reader, then runs one frame.
    void Read(unsigned int id, const std::string& payload)
    {
        // An empty payload is passed as a null pointer with size 0, so the reader's handling of a
        // message without a body can be tested too.
        EXPECT_EQ(Friends()->MessageProc(id, payload.empty() ? nullptr : payload.data(),
                                         static_cast<unsigned int>(payload.size())),
                  1);
        Frames(1);
    }

    // Slot → (id, name) of a list, or empty when the list does not exist.
    std::map<int, std::pair<unsigned long long, std::string>> List(int type) const
    {
        std::map<int, std::pair<unsigned long long, std::string>> out;
        const auto& lists = Friends()->GetFriendList();
        const auto it = lists.find(type);
        if (it != lists.end())
            for (const auto& e : it->second)
                out[e.first] = {e.second.llPlayerId, e.second.strName};
        return out;
    }
    // A missing list and an empty one both give 0; telling them apart takes GetFriendList itself.
    size_t Size(int type) const { return List(type).size(); }

    std::vector<Change> TakeChanges()
    {
        std::vector<Change> out;
        // Swapping hands over what was collected and leaves the member empty, so each call returns
        // only what came since the last one.
        out.swap(m_changes);
        return out;
    }
    std::vector<std::string> TakeNotices()
    {
        std::vector<std::string> out;
        out.swap(m_notices);
        return out;
    }
    std::vector<std::pair<int, int>> TakeOperations()
    {
        std::vector<std::pair<int, int>> out;
        out.swap(m_operations);
        return out;
    }


    struct Recorder : public CObjectBase {
        FriendTest* test = nullptr;
        // One handler serves all three event types and sorts them by their dynamic type. A report
        // is flattened to type and text, so type 2 with text "x" is kept as "2:x".
        void OnEvent(Event& e)
        {
            if (auto* change = dynamic_cast<CFriendChange*>(&e))
                test->m_changes.push_back({change->nKind, change->llPlayerId});
            else if (auto* report = dynamic_cast<CReportMessageEvent*>(&e))
                test->m_notices.push_back(std::to_string(report->nType) + ":" + report->strText);
            else if (auto* op = dynamic_cast<COperatorEvent*>(&e))
                test->m_operations.push_back({op->nOperateId, op->nValue});
        }
    };

    Dax::CPublicDispatcher* m_bus = nullptr;
    Recorder m_recorder;
    std::vector<Change> m_changes;
    std::vector<std::string> m_notices;
    std::vector<std::pair<int, int>> m_operations;
    std::map<std::string, std::set<std::string>> m_omit;
    std::set<std::string> m_absent;
};

}  // namespace friendtest
