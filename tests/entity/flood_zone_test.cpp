// The flood zone: its live figures event, the target marks on the players the
// monsters chase, the battle end, the leave request and cut-short messages.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DeepJson.h"
#include "EntityKit.h"
#include "Logic/zone/FloodZone.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "PlayerShowFixture.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"
#include "fixtures/ResWriter.h"

namespace {

using fixtures::ByteWriter;

// A player that keeps whether it is marked and every change of the mark.
class MarkedPlayer : public playertest::TestPlayer {
public:
    // The id reaches the base entity unchanged, so messages name this player by the same number in
    // hexadecimal: 0x100 is sent as "100".
    explicit MarkedPlayer(unsigned long long id) : TestPlayer(id) {}
    void SetMonsterTarget(bool on) override {
        marked = on;
        calls.push_back(on);
    }
    bool marked = false;
    // The order matters as well as the final state. A mark taken off and set again within one
    // message leaves marked true, and the two calls show up here alone.
    std::vector<bool> calls;
};

// Not a player: never marked.
class PlainEntity : public entitytest::TestEntity {
public:
    explicit PlainEntity(unsigned long long id) : TestEntity(id, Dax::ECT_MONSTER) {}
    // Records the call without acting on it, so a test can prove that the zone made none.
    void SetMonsterTarget(bool on) override { calls.push_back(on); }
    std::vector<bool> calls;
};

// Stands in for the display that listens to the zone. The event arrives by reference, so a copy is
// kept for the test to read once MsgProc has returned.
class InfoEvents : public CObjectBase {
public:
    void On(CFloodZoneInfo& e) { seen.push_back(e); }
    std::vector<CFloodZoneInfo> seen;
    CListenerSet listeners;
};

// Messages go straight into m_zone through Send. What comes out is seen in three places: events in
// m_events, request ids in m_sent and marks on the players themselves.
class FloodZoneTest : public playertest::PlayerShowTest {
protected:
    void SetUp() override {
        PlayerShowTest::SetUp();
        m_events.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_events, &InfoEvents::On);
        // The hook takes the place of the network. It answers with the full length, as if
        // everything had been sent, and keeps nothing but the request's id.
        Dax::SetSendToServerHook([this](const char* request, unsigned int length) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(request);
            // The id is the first four bytes, highest first: 00 01 97 11 gives 104209. The bytes
            // are read as unsigned so that 0x97 does not turn negative before the shift. A request
            // shorter than four bytes is kept as 0 and still counts as sent.
            m_sent.push_back(length >= 4 ? (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3] : 0);
            return static_cast<int>(length);
        });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it has to go before the fixture does.
        Dax::SetSendToServerHook(nullptr);
        m_events.listeners.Clear();
        PlayerShowTest::TearDown();
    }

    // Hands the new player to the registry, where the zone must find it by id. Tests keep the
    // plain pointer for checking and do not delete it.
    MarkedPlayer* Player(unsigned long long id) {
        MarkedPlayer* p = new MarkedPlayer(id);
        p->SetTile(20, 20, false);
        EXPECT_TRUE(m_registry->AddEntity(p));
        return p;
    }

    // Lays out the payload as two 32-bit numbers, kind and sub kind, followed by the JSON text. In
    // these tests 4012 with sub kind 1 carries live figures and with sub kind 2 the battle end.
    static fixtures::Bytes Text(int kind, int subKind, const std::string& json) {
        return ByteWriter().I32(kind).I32(subKind).String32(json).bytes();
    }
    // Ids are passed as hexadecimal text, and an empty one means no target. The group mark is
    // fixed at 2, so a 0 read afterwards comes from another message.
    static std::string Targets(const std::string& first, const std::string& second) {
        return "{\"target_1\":\"" + first + "\",\"target_2\":\"" + second + "\",\"groupmark\":2}";
    }
    int Send(unsigned int id, const fixtures::Bytes& payload) {
        return m_zone.MsgProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }

    Dax::CFloodZone m_zone;
    InfoEvents m_events;
    std::vector<unsigned int> m_sent;
};

TEST_F(FloodZoneTest, HexadecimalIds) {
    // "1A3f" is 1 * 4096 + 10 * 256 + 3 * 16 + 15 = 6719, in either letter case. Sixteen f digits
    // fill 64 bits, and a seventeenth digit in front still gives the largest value.
    struct Case {
        const char* text;
        unsigned long long id;
    } cases[] = {{"1A3f", 6719}, {"", 0}, {"ffffffffffffffff", ~0ull}, {"1ffffffffffffffff", ~0ull}, {"10", 16},
                   // Any character but a hex digit makes the text no id at all.
                   {"1A3g", 0}, {"0x1A3f", 0}, {" 1A3f", 0}, {"1A-3f", 0}, {"g000000000000000001", 0}};
    for (const Case& c : cases) EXPECT_EQ(Dax::hexTodec(c.text), c.id) << c.text;
}

TEST_F(FloodZoneTest, LiveFiguresRaiseTheEventWithEveryKey) {
    const std::string json =
        "{\"S_ADDUPDEATH1\":1,\"S_ADDUPDEATH2\":2,\"S_ADDUPKILLNUM1\":3,\"S_ADDUPKILLNUM2\":4,"
        "\"S_CURKILLNUM1\":5,\"S_CURKILLNUM2\":6,\"groupmark\":2,\"target_1\":\"2bc\",\"target_2\":\"\","
        "\"zonemodelid\":3005}";
    EXPECT_EQ(Send(MsgId::kZoneText, Text(4012, 1, json)), 1);
    ASSERT_EQ(m_events.seen.size(), 1u);
    const CFloodZoneInfo& e = m_events.seen[0];
    EXPECT_EQ(std::vector<int>({e.nAddUpDeath1, e.nAddUpDeath2, e.nAddUpKill1, e.nAddUpKill2, e.nCurKill1, e.nCurKill2,
                                e.nGroupMark, e.nZoneModelId}),
              std::vector<int>({1, 2, 3, 4, 5, 6, 2, 3005}));
    // "2bc" is 2 * 256 + 11 * 16 + 12 = 700, while the empty text of target_2 gives 0, which is no
    // target.
    EXPECT_EQ(e.llTarget1, 700u);
    EXPECT_EQ(e.llTarget2, 0u);
    EXPECT_EQ(m_zone.GetGroupmark(), 2);
}

TEST_F(FloodZoneTest, KeysOfAnotherKindCountAsMissing) {
    MarkedPlayer* a = Player(0x1A3F);
    // The number 6719 equals the player's id 0x1A3F, and the nested object holds the same id as
    // text. Reading either of them leniently would mark the player.
    Send(MsgId::kZoneText, Text(4012, 1,
                                "{\"S_CURKILLNUM1\":\"5\",\"S_CURKILLNUM2\":[6],\"groupmark\":true,"
                                "\"target_1\":6719,\"target_2\":{\"id\":\"1A3f\"},\"zonemodelid\":null}"));
    ASSERT_EQ(m_events.seen.size(), 1u);
    const CFloodZoneInfo& e = m_events.seen[0];
    EXPECT_EQ(std::vector<int>({e.nCurKill1, e.nCurKill2, e.nGroupMark, e.nZoneModelId}), std::vector<int>({0, 0, 0, 0}));
    EXPECT_EQ(e.llTarget1, 0u);
    EXPECT_EQ(e.llTarget2, 0u);
    EXPECT_FALSE(a->marked);
    // A root that is no object reads as empty too.
    Send(MsgId::kZoneText, Text(4012, 1, "[{\"groupmark\":2}]"));
    ASSERT_EQ(m_events.seen.size(), 2u);
    EXPECT_EQ(m_events.seen[1].nGroupMark, 0);
    // A number written as 1.0 is still a number and reads as 1, whereas "-5" and "2" are texts and
    // read as 0.
    Send(MsgId::kZoneText, Text(4012, 2, "{\"exp\":\"-5\",\"result\":1.0,\"groupmark\":\"2\"}"));
    EXPECT_EQ(m_zone.GetFloodZoneExp(), 0);
    EXPECT_EQ(m_zone.GetFloodZoneResult(), 1);
    EXPECT_EQ(m_zone.GetGroupmark(), 0);
}

TEST_F(FloodZoneTest, TargetsAreMarkedAndThePreviousOnesUnmarked) {
    MarkedPlayer* a = Player(0x100);
    MarkedPlayer* b = Player(0x200);
    MarkedPlayer* c = Player(0x300);
    Send(MsgId::kZoneText, Text(4012, 1, Targets("100", "200")));
    EXPECT_TRUE(a->marked);
    EXPECT_TRUE(b->marked);
    // Player 0x200 stays a target here, yet it is unmarked and marked again, because the zone
    // clears both old marks before it sets new ones.
    Send(MsgId::kZoneText, Text(4012, 1, Targets("300", "200")));
    EXPECT_FALSE(a->marked);
    EXPECT_TRUE(b->marked);
    EXPECT_TRUE(c->marked);
    EXPECT_EQ(m_zone.GetTarget1(), 0x300u);

    // The old second target becomes the first: both old marks go before the new ones are
    // set, so the player keeps its new mark.
    Send(MsgId::kZoneText, Text(4012, 1, Targets("200", "")));
    EXPECT_TRUE(b->marked);
    // The first message gives true, the second false and true, the third false and true. Marking
    // before unmarking would end on false and lose the mark.
    EXPECT_EQ(b->calls, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_FALSE(c->marked);
    EXPECT_EQ(m_zone.GetTarget1(), 0x200u);
}

TEST_F(FloodZoneTest, TheTwoTargetsSwappedKeepBothMarks) {
    MarkedPlayer* a = Player(0x100);
    MarkedPlayer* b = Player(0x200);
    Send(MsgId::kZoneText, Text(4012, 1, Targets("100", "200")));
    // Two swaps bring the targets back to where they began, so both directions of the exchange are
    // covered.
    for (const auto& swap : {std::make_pair("200", "100"), std::make_pair("100", "200")}) {
        SCOPED_TRACE(swap.first);
        Send(MsgId::kZoneText, Text(4012, 1, Targets(swap.first, swap.second)));
        EXPECT_TRUE(a->marked);
        EXPECT_TRUE(b->marked);
        EXPECT_EQ(m_zone.GetTarget1(), Dax::hexTodec(swap.first));
        EXPECT_EQ(m_zone.GetTarget2(), Dax::hexTodec(swap.second));
    }
    // A garbled id is no target: the old marks go, nobody new is marked.
    Send(MsgId::kZoneText, Text(4012, 1, Targets("10z", "2 00")));
    EXPECT_FALSE(a->marked);
    EXPECT_FALSE(b->marked);
}

TEST_F(FloodZoneTest, ATargetThatIsNoPlayerIsLeftAlone) {
    PlainEntity* plain = new PlainEntity(0x400);
    ASSERT_TRUE(m_registry->AddEntity(plain));
    MarkedPlayer* a = Player(0x100);
    Send(MsgId::kZoneText, Text(4012, 1, Targets("100", "")));
    // 0x400 is a registered monster and 0x999 is in no registry. Neither can be marked, but the
    // old mark on player 0x100 still goes.
    Send(MsgId::kZoneText, Text(4012, 1, Targets("400", "999")));
    EXPECT_TRUE(plain->calls.empty());
    EXPECT_FALSE(a->marked);
    EXPECT_EQ(m_zone.GetTarget1(), 0x100u);  // unchanged: the new one was not marked
}

TEST_F(FloodZoneTest, AnUnreadableTextRaisesZerosAndTakesTheMarksOff) {
    MarkedPlayer* a = Player(0x100);
    // The texts fail in different ways: broken syntax, nesting that is too deep at the root or
    // under a known key, and values of the wrong kind or range. 3000000000 is above the int limit
    // of 2147483647 and reads as 0.
    const std::string texts[] = {"{not json", DeepJsonArrays(), DeepJsonMember("target_1"),
                                 "{\"target_1\":[\"100\"],\"groupmark\":3000000000}"};
    for (const std::string& text : texts) {
        // Every round raises two events, one for the good message and one for the bad, so index 1
        // is the bad one only if the list starts empty.
        m_events.seen.clear();
        Send(MsgId::kZoneText, Text(4012, 1, Targets("100", "")));
        ASSERT_TRUE(a->marked) << text;
        Send(MsgId::kZoneText, Text(4012, 1, text));
        ASSERT_EQ(m_events.seen.size(), 2u) << text;
        EXPECT_EQ(m_events.seen[1].llTarget1, 0u) << text;
        EXPECT_EQ(m_events.seen[1].nGroupMark, 0) << text;
        EXPECT_FALSE(a->marked) << text;
    }
}

TEST_F(FloodZoneTest, TheBattleEndKeepsExperienceResultAndGroup) {
    // Sub kind 2 stores its values in the zone and raises no live figures event. The experience
    // may be negative and is kept as it is.
    Send(MsgId::kZoneText, Text(4012, 2, "{\"exp\":-5,\"result\":1,\"groupmark\":2}"));
    EXPECT_EQ(m_zone.GetFloodZoneExp(), -5);
    EXPECT_EQ(m_zone.GetFloodZoneResult(), 1);
    EXPECT_EQ(m_zone.GetGroupmark(), 2);
    EXPECT_TRUE(m_events.seen.empty());
    // Other kinds and sub kinds change nothing.
    Send(MsgId::kZoneText, Text(4008, 2, "{\"exp\":9}"));
    Send(MsgId::kZoneText, Text(4012, 3, "{\"exp\":9}"));
    EXPECT_EQ(m_zone.GetFloodZoneExp(), -5);
    // An unreadable end reads as zeros, as it always did.
    Send(MsgId::kZoneText, Text(4012, 2, DeepJsonMember("exp")));
    EXPECT_EQ(m_zone.GetFloodZoneExp(), 0);
    EXPECT_EQ(m_zone.GetGroupmark(), 0);
}

TEST_F(FloodZoneTest, TheClosedRewardWindowOfThisZoneAsksToLeave) {
    // The zone's own id is the one the map change gave it, whatever the table maps 42124 to.
    const struct {
        int own;
        int closed;
        bool leaves;
    } cases[] = {{3005, 3004, false}, {3005, 3005, true}, {3099, 3005, false}, {3099, 3099, true}, {0, 3005, false}};
    // The request goes out only when the closed id equals the zone's own: 3099 closed in 3099
    // leaves, 3005 closed in 3099 does not. A zone whose id is still 0 ignores 3005.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " closed " + std::to_string(c.closed));
        m_sent.clear();
        m_zone._SetZoneID(c.own);
        // The answer is 1 whether or not a request follows: the message counts as handled either
        // way.
        EXPECT_EQ(Send(MsgId::kFloodZoneRewardClosed, ByteWriter().I32(c.closed).bytes()), 1);
        EXPECT_EQ(m_sent, c.leaves ? std::vector<unsigned int>{MsgId::kLeaveZoneRequest} : std::vector<unsigned int>{});
    }
}

TEST_F(FloodZoneTest, ShortOrEmptyMessagesChangeNothing) {
    MarkedPlayer* a = Player(0x100);
    Send(MsgId::kZoneText, Text(4012, 1, Targets("100", "")));
    m_events.seen.clear();
    EXPECT_EQ(m_zone.MsgProc(MsgId::kZoneText, nullptr, 0), 0);
    // The whole message names no targets, so acting on a cut copy would take the mark off player
    // 0x100 and raise an event.
    const fixtures::Bytes whole = Text(4012, 1, Targets("", ""));
    // 3 bytes end inside the first number, 8 end before the text begins, and one byte less than
    // the whole ends inside the text.
    for (size_t cut : {size_t(3), size_t(8), whole.size() - 1}) {
        const fixtures::Bytes part(whole.begin(), whole.begin() + static_cast<long>(cut));
        EXPECT_EQ(Send(MsgId::kZoneText, part), 1) << cut;
    }
    // Two bytes arrive where the id needs four, so no id can be read and no leave request is sent.
    EXPECT_EQ(Send(MsgId::kFloodZoneRewardClosed, ByteWriter().I16(3005).bytes()), 1);
    EXPECT_TRUE(m_events.seen.empty());
    EXPECT_TRUE(a->marked);
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(FloodZoneTest, EnteringAndLeavingOpenAndCloseTheDisplay) {
    MarkedPlayer* a = Player(0x100);
    MarkedPlayer* b = Player(0x200);
    // Throws away what is queued so far, so that the first id read below comes from entering the
    // map.
    Drain();
    m_zone.OnEnterMap();
    // The common HUD goes first, as on every zone map; then the zone's own pieces.
    std::vector<unsigned int> entered = Ids(Drain());
    ASSERT_GE(entered.size(), 2u);
    EXPECT_EQ(entered.front(), 371u);
    // Only the front and the last two ids are fixed; other messages may lie between them. The size
    // check above keeps end() - 2 inside the list.
    EXPECT_EQ(std::vector<unsigned int>(entered.end() - 2, entered.end()),
              (std::vector<unsigned int>{MsgId::kFloodZoneInfoOpen, MsgId::kFloodZoneMatchClose}));
    Send(MsgId::kZoneText, Text(4012, 1, Targets("100", "200")));
    // Leaving takes the marks off as well: the players may live on after the zone and nothing else
    // here would unmark them.
    m_zone.OnLeaveMap();
    std::vector<unsigned int> left = Ids(Drain());
    ASSERT_GE(left.size(), 2u);
    EXPECT_EQ(left.front(), 372u);
    EXPECT_EQ(left.back(), MsgId::kFloodZoneInfoClose);
    EXPECT_FALSE(a->marked);
    EXPECT_FALSE(b->marked);
    EXPECT_EQ(m_zone.Type(), 9);
}

}  // namespace
