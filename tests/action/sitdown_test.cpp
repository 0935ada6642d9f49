// Meditation: the sit-down record of 136102 (counts not trusted, a cut list
// keeps the ids present), the sit table that a record from the game server
// drives for players and their pets (facing, pose, the ±30 and ±70 offsets,
// the +1, the glow), the report for a record that names neither slot, a Reset
// of the same type that posts nothing, the hero's panel messages in order with
// the foot ring taken off and put back, the stop request (not before the start),
// and a pet that waits for its master.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Activity/PetSitdownActivity.h"
#include "Activity/PlayerSitdownActivity.h"
#include "Activity/RoleSitdownActivity.h"
#include "Activity/SitdownActivity.h"
#include "Eneity/CPlayer.h"
#include "Eneity/Monster.h"
#include "Eneity/Pet.h"
#include "Eneity/Role/RoleLinks.h"
#include "GameServerLink.h"
#include "HeroMoveFixture.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/ShowObject.h"
#include "fixtures/EffectTable.h"
#include "fixtures/SitdownRecords.h"
#include "LogLines.h"

namespace {

using Dax::SSitdownParams;
using fixtures::SitdownWire;
using PathSeek::EDirection;

const unsigned long long kA = 801;  // sex 1
const unsigned long long kB = 802;  // sex 2
const unsigned long long kPetA = 901;
const unsigned long long kPetB = 902;
const char* const kGlow = "animation/effect/other/53/";
const char* const kRing = "jiaodiguangjuan";

double StillClock() { return 0.0; }  // the bobbing stands at 0

// A's spot is the centre of tile (40, 30), B's of (42, 30).
const int kAx = 40 * 25 + 13, kAy = 30 * 25 + 13;
// With 25-pixel tiles whose centre is at +13, A sits at (1013, 763) and B at (1063, 763). The 50
// pixels between them is the distance from which the seat offsets below are measured.
const int kBx = 42 * 25 + 13, kBy = 30 * 25 + 13;

// Shared ground for the meditation tests: a hero of sex 1 registered away from the seats, a log
// under this test's own root, a fixed clock and an empty message queue. Players and pets are added
// by each test, because many cases depend on who is absent.
class SitdownTest : public movetest::HeroMoveBase {
protected:
    void SetUp() override {
        HeroMoveBase::SetUp();
        // The log is closed before its root is changed, so that the report lines counted later are
        // written under m_root, where ReportLines looks for them.
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
        Dax::CSitdownActivity::SetClockSource(&StillClock);
        m_hero->_SetSex(1);
        Place(10, 10);
        Register();
        // Messages posted by the setup itself are thrown away here. Otherwise they would turn up
        // in the first PanelMessages call of a test.
        Drain();
    }
    void TearDown() override {
        // The clock source is static and would outlive the test, so it has to be put back before
        // the next test runs.
        Dax::CSitdownActivity::SetClockSource(nullptr);
        CLoging::Inst().Destroy();
        HeroMoveBase::TearDown();
    }

    // Adds a player standing on the centre of its tile: x = 40 gives 40 * 25 + 13 = 1013, the same
    // as kAx. Tile and pixel are set separately. The id must be free in the registry, so a test
    // that loops over cases deletes its entities before adding them again.
    Dax::CPlayer* AddPlayer(unsigned long long id, char sex, int x, int y) {
        Dax::CPlayer* p = new Dax::CPlayer();
        p->_SetEntityID(id);
        p->_SetSex(sex);
        p->SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), false);
        p->SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
        EXPECT_TRUE(m_registry->AddEntity(p));
        return p;
    }

    // Builds a record with A in the first slot and B in the second. Passing 0 for b empties only
    // the id: the second position is still written. Tests that sit the hero down overwrite firstId
    // afterwards, and tests of bad data overwrite the counts or the cut.
    static SitdownWire Record(unsigned char kind, std::vector<uint64_t> petsA, std::vector<uint64_t> petsB,
                              unsigned long long b = kB) {
        SitdownWire w;
        w.record.kind = kind;
        w.record.firstId = kA;
        w.record.firstX = static_cast<int16_t>(kAx);
        w.record.firstY = static_cast<int16_t>(kAy);
        w.record.firstIds = petsA;
        w.record.secondId = b;
        w.record.secondX = static_cast<int16_t>(kBx);
        w.record.secondY = static_cast<int16_t>(kBy);
        w.record.secondIds = petsB;
        return w;
    }
    // For whole records only, since a failed Init counts as a test failure here. The byte buffer
    // is a named local because the parser is given a bare pointer into it.
    static SSitdownParams Params(const SitdownWire& w) {
        const fixtures::Bytes bytes = w.Encode();
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        SSitdownParams p;
        EXPECT_TRUE(p.Init(in));
        return p;
    }

    // What the game world does with a 136102: hands it to A, A's first pet, B and B's first pet.
    void Broadcast(const std::string& payload) {
        // This parse only finds out whom to address. Each receiver gets the raw payload and has to
        // read it for itself, as the hero does in the tests that call MessageProc directly.
        Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
        SSitdownParams sit;
        ASSERT_TRUE(sit.Init(in));
        // The order matters for pets: each master gets the record before its pet does. Only the
        // first id of a list is served, so in a list of 901 and 77 the 77 gets nothing.
        for (unsigned long long id : {sit.nFirstID, SSitdownParams::FirstOf(sit.vecFirstPets), sit.nSecondID,
                                      SSitdownParams::FirstOf(sit.vecSecondPets)}) {
            // A zero id marks an empty slot, such as the second one of a record for a player
            // alone.
            if (id == 0) continue;
            // An id that is not registered is passed over, so a record may name somebody who is
            // not present.
            if (Dax::CEntity* e = m_registry->GetEntity(id))
                e->MessageProc(MsgId::kPlayerDazuo, payload.data(), static_cast<unsigned int>(payload.size()));
        }
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i) m_registry->Update(1.f / 60.f);
    }

    // The posted meditation messages: id, and the sit type for 154.
    std::vector<std::pair<unsigned int, int>> PanelMessages() {
        // Reading empties the queue, and posted messages of other kinds are dropped along with it.
        // A second call straight after the first therefore returns nothing, and each expectation
        // covers just what was posted since the previous call or Drain. The -1 stands for a
        // message without a sit type, or for a 154 that came without its byte.
        std::vector<std::pair<unsigned int, int>> out;
        for (const movetest::Posted& p : Drain()) {
            if (p.id == MsgId::kSitTypeChanged)
                out.push_back({p.id, p.payload.empty() ? -1 : static_cast<unsigned char>(p.payload[0])});
            else if (p.id == MsgId::kDazuoPanelOpen || p.id == MsgId::kDazuoPanelClose ||
                     p.id == MsgId::kDazuoPartnerClose)
                out.push_back({p.id, -1});
        }
        return out;
    }

    // True only for exactly one effect with both the table key and the animation path of the glow.
    // A second effect, even beside the right one, makes it false.
    static bool Glows(Dax::CSitdownActivity& a) {
        Dax::CSitdownActivity::EffectList effects;
        a._GetSitdownEffects(effects);
        return effects.size() == 1 && effects[0].first == "other/53" && effects[0].second == kGlow;
    }

    int ReportLines(const std::string& text) { return testsupport::CountLogLines(m_root, "Report.zip", text); }
};

// ---- the record ----

TEST_F(SitdownTest, TheRecordStopsEachListAtTheEndOfItsData) {
    // The cuts are counted from the layout: type 1 byte, id 8, x and y 2 each, count 2, so A's
    // list starts at byte 15. A cut at 15 + 16 leaves two whole ids, and one at 15 + 8 + 5 leaves
    // one id and five bytes that must not become a second. With a count of 30000 and nothing cut,
    // the 14 bytes of B's fields follow kPetA: eight are read as the id kB and the last six are
    // too few for another.
    struct Case {
        const char* what;
        SitdownWire wire;
        // The result expected from Init. False means that the data ended early, yet the fields
        // read up to then are still checked.
        bool whole;
        std::vector<unsigned long long> petsA, petsB;
        // B's id and x stay 0 when the data ran out inside A's list, since B's fields come after
        // it.
        unsigned long long b;
        short bx;
    } cases[] = {
        {"whole", Record(2, {kPetA, 77}, {kPetB}), true, {kPetA, 77}, {kPetB}, kB, kBx},
        {"no pets", Record(1, {}, {}), true, {}, {}, kB, kBx},
        {"count -1 reads B right after it", [] { SitdownWire w = Record(2, {}, {}); w.firstCount = -1; return w; }(),
         true, {}, {}, kB, kBx},
        // 30000 promised, two ids written, then the body ends: only the two, the rest stays 0.
        {"cut inside A's list", [] { SitdownWire w = Record(2, {kPetA, 77}, {}); w.firstCount = 30000; w.cutAt = 15 + 16; return w; }(),
         false, {kPetA, 77}, {}, 0, 0},
        // Read on, the ids that follow are B's fields: taken as ids, as many as the bytes hold.
        {"a count past its ids", [] { SitdownWire w = Record(2, {kPetA}, {}); w.firstCount = 30000; return w; }(),
         false, {kPetA, kB}, {}, 0, 0},
        {"cut inside an id", [] { SitdownWire w = Record(2, {kPetA, 77}, {}); w.cutAt = 15 + 8 + 5; return w; }(),
         false, {kPetA}, {}, 0, 0},
        {"cut inside B's list", [] { SitdownWire w = Record(2, {}, {kPetB}); w.secondCount = 3; return w; }(), false,
         {}, {kPetB}, kB, kBx},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::Bytes bytes = c.wire.Encode();
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        SSitdownParams p;
        // Not an ASSERT, because the fields of a record that failed are compared as well: a cut
        // record keeps what was read before the cut.
        EXPECT_EQ(p.Init(in), c.whole);
        EXPECT_EQ(p.nType, c.wire.record.kind);
        EXPECT_EQ(p.nFirstID, kA);
        EXPECT_EQ(p.nFirstX, kAx);
        EXPECT_EQ(p.vecFirstPets, c.petsA);
        EXPECT_EQ(p.nSecondID, c.b);
        EXPECT_EQ(p.nSecondX, c.bx);
        EXPECT_EQ(p.vecSecondPets, c.petsB);
        // However large the promised count, the reader's length must not exceed the bytes it was
        // given.
        EXPECT_LE(in.GetLength(), bytes.size());
    }
}

// ---- the sit table, driven by the game server ----

class SitdownServerTest : public SitdownTest {
protected:
    void SetUp() override {
        SitdownTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the link is opened on a half-built fixture.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(m_link.Open());
    }
    void TearDown() override {
        // The link is closed first, while the objects of the base fixture still exist.
        m_link.Close();
        SitdownTest::TearDown();
    }
    actiontest::GameServerLink m_link;
};

// A pet on either side changes the seats of both players. Without one they face each other in pose
// 52, with B one pixel lower. With one they turn away and move 30 pixels outwards, A to 983 and B
// to 1093, and the pet sits 70 pixels out on its master's side: A's at 943, B's at 1133. In the
// record of type 3 the pet takes the place of the partner, on A's own spot and one pixel lower.
TEST_F(SitdownServerTest, ARecordFromTheServerSeatsPlayersAndPetsByTheSitTable) {
    struct Seat {
        unsigned long long id;
        // Direction and pose are compared as plain numbers, so a renumbered enum shows up here as
        // a failure.
        int dir, action;
        float x, y;  // where it sits
        bool glow;
    };
    struct Case {
        const char* what;
        SitdownWire wire;
        // Only those listed are checked. All four entities exist in each case, but a record does
        // not seat the ones it leaves out.
        std::vector<Seat> seats;
    } cases[] = {
        {"pair, no pets",
         Record(2, {}, {}),
         {{kA, 0, 52, kAx, kAy, false}, {kB, 3, 52, kBx, kBy + 1.f, true}}},
        {"pair, A's pet beside",
         Record(2, {kPetA}, {}),
         {{kA, 5, 47, kAx - 30.f, kAy, true},
          {kB, 7, 47, kBx + 30.f, kBy, true},
          {kPetA, 5, 47, kAx - 70.f, kAy, true}}},
        {"pair, B's pet beside",
         Record(2, {}, {kPetB}),
         {{kA, 5, 47, kAx - 30.f, kAy, true},
          {kB, 7, 47, kBx + 30.f, kBy, true},
          {kPetB, 7, 47, kBx + 70.f, kBy, true}}},
        {"alone", Record(1, {}, {}, 0), {{kA, 6, 47, kAx, kAy, true}}},
        {"with a beauty", Record(3, {kPetA}, {}, 0), {{kA, 0, 52, kAx, kAy, false}, {kPetA, 3, 52, kAx, kAy + 1.f, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each starts a few tiles off its spot; the record puts it there.
        AddPlayer(kA, 1, 35, 25);
        AddPlayer(kB, 2, 45, 25);
        AddPet(kPetA, kA, 33, 25);
        AddPet(kPetB, kB, 47, 25);
        std::string payload;
        const fixtures::Bytes bytes = c.wire.Encode();
        // The payload that comes back from the link is what gets handed out, not the bytes encoded
        // above.
        ASSERT_TRUE(m_link.Play(MsgId::kPlayerDazuo, std::string(bytes.begin(), bytes.end()), payload));
        Broadcast(payload);
        // An action starts on an update and not when it is given, and a pet also has to find its
        // master first, so the seats are read only after a few frames.
        Step(3);
        for (const Seat& s : c.seats) {
            SCOPED_TRACE(s.id);
            Dax::CMover* e = dynamic_cast<Dax::CMover*>(m_registry->GetEntity(s.id));
            ASSERT_NE(e, nullptr);
            Dax::CActivity* head = e->GetCurActivity();
            ASSERT_NE(head, nullptr);
            // The meditation must be the head of the queue, not merely somewhere in it. The cast
            // to the common base serves players and pets alike.
            Dax::CSitdownActivity* sit = dynamic_cast<Dax::CSitdownActivity*>(head);
            ASSERT_NE(sit, nullptr);
            EXPECT_EQ(sit->GetActivityStatus(), Dax::EActivity_Doing);
            EXPECT_EQ(e->GetDirection(), s.dir);
            EXPECT_EQ(static_cast<int>(e->GetActionID()), s.action);
            EXPECT_FLOAT_EQ(e->GetPixelX(), s.x);
            EXPECT_FLOAT_EQ(e->GetPixelY(), s.y);
            EXPECT_EQ(Glows(*sit), s.glow);
            EXPECT_EQ(static_cast<int>(e->GetState()), 4) << "meditating";
        }
        // The next case adds the same four ids, so they have to be free again.
        for (unsigned long long id : {kA, kB, kPetA, kPetB}) m_registry->DeleteEntity(id);
    }
}

// A cancel tells the server only if the meditation has begun. One that is still queued has nothing
// to stop, so nothing may be sent for it.
TEST_F(SitdownServerTest, TheHerosCancelAsksToStopOnlyOnceRunning) {
    struct Case {
        const char* what;
        int framesFirst;
        size_t stops;
    } cases[] = {{"before its start", 0, 0}, {"running", 2, 1}};
    // AtServer is compared against a running total: the frames of earlier cases are still in its
    // result, and only the growth since the last case counts.
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SitdownWire w = Record(1, {}, {}, 0);
        w.record.firstId = movetest::kHeroId;
        m_hero->DoActivity(new Dax::CRoleSitdownActivity(Params(w)));
        // Zero frames in the first case leaves the action given but not started, and two frames in
        // the second get it running.
        Frames(c.framesFirst);
        m_hero->CancelAllActivity();
        const std::vector<loopback::ReceivedFrame> stops = m_link.AtServer(MsgId::kRequestSitdown);
        ASSERT_EQ(stops.size(), seen + c.stops);
        if (c.stops) {
            EXPECT_TRUE(stops.back().payload.empty()) << "the id alone";
        }
        seen = stops.size();
        Frames(2);
        // Leaves the hero's queue empty, so that the second case does not start behind remains of
        // the first.
        m_hero->GetActivityMgr().ClearAllActivity();
    }
}

// ---- players, the hero and pets ----

TEST_F(SitdownTest, ARecordWithoutThePlayerIsReportedAndSeatsNothingElse) {
    // The record names 801 and 802, so 850 fits neither slot.
    Dax::CPlayer* stranger = AddPlayer(850, 1, 20, 20);
    // Built on the stack and never queued: the constructor alone picks the slot, fills the fields
    // and writes the report.
    Dax::CPlayerSitdownActivity sit(stranger, Params(Record(2, {kPetA}, {kPetB})));
    EXPECT_EQ(sit.GetSpotX(), 0);
    EXPECT_EQ(sit.GetSpotY(), 0);
    EXPECT_EQ(sit.GetPartnerID(), 0u);
    EXPECT_EQ(sit.GetOwnPetID(), 0u);
    EXPECT_EQ(sit.GetPartnerPetID(), 0u);
    EXPECT_EQ(ReportLines("玩家[850]打坐时,传递的参数中并没有他"), 1);
    // B takes the mirror of A's fields.
    Dax::CPlayer* b = AddPlayer(kB, 2, 42, 30);
    // Own and partner are relative to the player. For B the second slot supplies the spot and its
    // own pet, and the first slot supplies the partner and the partner's pet.
    Dax::CPlayerSitdownActivity mirrored(b, Params(Record(2, {kPetA}, {kPetB})));
    EXPECT_EQ(mirrored.GetSpotX(), kBx);
    EXPECT_EQ(mirrored.GetPartnerID(), kA);
    EXPECT_EQ(mirrored.GetOwnPetID(), kPetB);
    EXPECT_EQ(mirrored.GetPartnerPetID(), kPetA);
}

// Follows one action through three kinds of Reset: same type, new type and type 0. The pointer is
// kept so that Reset can be called directly, without a message in between.
TEST_F(SitdownTest, AResetOfTheSameTypePostsNothingAndOnlyRefreshesThePose) {
    Dax::CPlayer* a = AddPlayer(kA, 1, 40, 30);
    Dax::CPlayerSitdownActivity* sit = new Dax::CPlayerSitdownActivity(a, Params(Record(2, {}, {})));
    a->DoActivity(sit);
    Step(2);
    ASSERT_TRUE(sit->IsInited());
    EXPECT_EQ(a->GetDirection(), 0);
    EXPECT_EQ(static_cast<int>(a->GetActionID()), 52);
    // Clears what the start posted, so that the empty list below speaks for the Reset alone.
    Drain();
    // Still type 2, but now with a pet for A. Facing goes from 0 to 5 and the pose from 52 to 47
    // at once, with no step in between.
    sit->Reset(Params(Record(2, {kPetA}, {})));
    EXPECT_TRUE(PanelMessages().empty());
    EXPECT_EQ(sit->GetActivityStatus(), Dax::EActivity_Doing);
    EXPECT_TRUE(sit->IsInited());
    EXPECT_EQ(sit->GetOwnPetID(), kPetA);
    EXPECT_EQ(a->GetDirection(), 5) << "facing right beside the pet";
    EXPECT_EQ(static_cast<int>(a->GetActionID()), 47);

    // A new type ends the old meditation and starts the new one: 154 with it.
    sit->Reset(Params(Record(1, {}, {})));
    EXPECT_EQ(PanelMessages(), (std::vector<std::pair<unsigned int, int>>{{MsgId::kSitTypeChanged, 1}}));
    EXPECT_EQ(sit->GetSitType(), 1);
    // Direction 6 is the seat for one alone, although this record still names B: the type decides
    // and not the second id.
    EXPECT_EQ(a->GetDirection(), 6);
    // Type 0 ends it: the queue then runs the stand action.
    sit->Reset(Params(Record(0, {}, {})));
    EXPECT_EQ(PanelMessages(), (std::vector<std::pair<unsigned int, int>>{{MsgId::kSitTypeChanged, 0}}));
    // The action is over as soon as Reset returns, but it stays in the queue until the next
    // update.
    EXPECT_EQ(sit->GetActivityStatus(), Dax::EActivity_Over);
    // This step takes the ended action out of the queue, so sit must not be used from here on.
    Step(1);
    EXPECT_EQ(a->GetCurActivity(), nullptr);
    EXPECT_EQ(static_cast<int>(a->GetDazuoState()), 0);
}

// The hero alone has a panel and a foot ring to look after. The test runs a whole sitting, alone,
// then as a pair, then up again, once with the ring to come back and once with a star array in its
// place.
TEST_F(SitdownTest, TheHeroFromOneToTwoClosesAndReopensThePanelWithoutItsRing) {
    struct Case {
        const char* what;
        bool starArray;
    } cases[] = {{"the ring", false}, {"the star array", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::SRoleLinks links;
        links.starArrayActive = [&c]() { return c.starArray; };
        Dax::CRole::SetRoleLinks(links);
        m_hero->SetStarArrayID(c.starArray ? 3 : 0);
        // The ring may already be there, for example put back at the end of the first case, and it
        // must not be attached twice.
        if (!m_hero->HasOtherShow(kRing)) Dax::AttachHeroFootRing(*m_hero);
        // The counter keeps growing over the cases, so only the difference from this value is
        // compared at the end.
        const int starArrays = m_hero->starArrays;
        Place(40, 30);
        // Whatever is still queued would delay the meditation past the two frames it is given
        // below.
        m_hero->GetActivityMgr().ClearAllActivity();
        AddPlayer(kB, 2, 42, 30);

        SitdownWire alone = Record(1, {}, {}, 0);
        alone.record.firstId = movetest::kHeroId;
        const fixtures::Bytes one = alone.Encode();
        m_hero->MessageProc(MsgId::kPlayerDazuo, one.data(), static_cast<unsigned int>(one.size()));
        Frames(2);
        // A first sitting only opens the panel. The 154 is posted for a change of type, not for
        // the start.
        EXPECT_EQ(PanelMessages(), (std::vector<std::pair<unsigned int, int>>{{MsgId::kDazuoPanelOpen, -1}}));
        EXPECT_TRUE(m_hero->HasOtherShow(kRing)) << "alone the ring stays";
        EXPECT_TRUE(m_hero->HasOtherShow(kGlow));

        SitdownWire pair = Record(2, {}, {});
        pair.record.firstId = movetest::kHeroId;
        const fixtures::Bytes two = pair.Encode();
        m_hero->MessageProc(MsgId::kPlayerDazuo, two.data(), static_cast<unsigned int>(two.size()));
        // Checked without a frame in between, so the whole change has to happen inside
        // MessageProc. The new type is announced first, then the old sitting closes its panels,
        // and the new one opens last. Opened any earlier, the panel would be closed again by the
        // old sitting's end.
        EXPECT_EQ(PanelMessages(), (std::vector<std::pair<unsigned int, int>>{{MsgId::kSitTypeChanged, 2},
                                                                              {MsgId::kDazuoPanelClose, -1},
                                                                              {MsgId::kDazuoPartnerClose, -1},
                                                                              {MsgId::kDazuoPanelOpen, -1}}));
        EXPECT_FALSE(m_hero->HasOtherShow(kRing));
        EXPECT_FALSE(m_hero->HasOtherShow(kGlow)) << "sex 1 without pets sits without the glow";
        EXPECT_EQ(m_hero->GetDirection(), 0);

        // The end puts the ring (or the star array) back, then closes the panel.
        SitdownWire up = Record(0, {}, {});
        up.record.firstId = movetest::kHeroId;
        const fixtures::Bytes zero = up.Encode();
        m_hero->MessageProc(MsgId::kPlayerDazuo, zero.data(), static_cast<unsigned int>(zero.size()));
        Frames(1);
        EXPECT_EQ(PanelMessages(), (std::vector<std::pair<unsigned int, int>>{{MsgId::kSitTypeChanged, 0},
                                                                              {MsgId::kDazuoPanelClose, -1}}));
        // Exactly one of the two comes back: with an active star array the ring stays off and the
        // counter rises by one, and otherwise the ring returns and the counter stands still.
        EXPECT_EQ(m_hero->HasOtherShow(kRing), !c.starArray);
        EXPECT_EQ(m_hero->starArrays, starArrays + (c.starArray ? 1 : 0));
        EXPECT_EQ(static_cast<int>(m_hero->GetDazuoState()), 0);
        // B's id must be free for the second case, which adds the same player again.
        m_registry->DeleteEntity(kB);
        m_hero->GetActivityMgr().ClearAllActivity();
        Drain();
    }
}

TEST_F(SitdownTest, WithoutTheRingsRecordNoRingComesBack) {
    // The effect table without "other/83": nothing to build the ring from.
    fixtures::PlistWriter plist;
    plist.Section("other/53");
    plist.SetInteger("ActionID", 57);
    ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/effect.xml", plist.Xml()));
    // Emptied first on purpose: reset with a new object would construct the second manager while
    // the first still lived. It is also built only after the file above has been written.
    m_effects.reset();
    m_effects.reset(new Dax::CEffectInfoMgr());
    // Taken off by hand, so that a ring seen at the end could only have been built during the
    // sitting or at its end.
    m_hero->RemoveOtherShow(kRing);
    Place(40, 30);
    SitdownWire pair = Record(2, {}, {});
    pair.record.firstId = movetest::kHeroId;
    // B is not registered in this test. The pair sitting has to start all the same, as the
    // IsInited check demands.
    Dax::CRoleSitdownActivity* sit = new Dax::CRoleSitdownActivity(Params(pair));
    m_hero->DoActivity(sit);
    Frames(2);
    ASSERT_TRUE(sit->IsInited());
    m_hero->CancelAllActivity();
    Frames(1);
    EXPECT_FALSE(m_hero->HasOtherShow(kRing));
}

// Depth and scale come from the effect records: the glow lies at -1 when its record says under and
// at 99 when it does not. The ring's record keeps the same values in both cases.
TEST_F(SitdownTest, TheGlowAndTheRingFollowTheirRecords) {
    struct Case {
        int under;
        double scale;
        int depth;
    } cases[] = {{1, 1.5, -1}, {0, 0.5, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.under);
        fixtures::EffectRecord glow;
        glow.key = "other/53";
        glow.action = 57;
        glow.under = c.under;
        glow.scale = c.scale;
        fixtures::EffectRecord ring;
        ring.key = "other/83";
        ring.action = 57;
        ring.scale = 2.0;
        ASSERT_TRUE(fixtures::WriteEffectTable(m_root, {glow, ring}));
        // The same order as in the test before: the table is on disk, the old manager goes, and
        // then the new one is built.
        m_effects.reset();
        m_effects.reset(new Dax::CEffectInfoMgr());
        Place(40, 30);
        SitdownWire pair = Record(2, {kPetA}, {});  // with a pet beside, sex 1 glows
        pair.record.firstId = movetest::kHeroId;
        Dax::CRoleSitdownActivity* sit = new Dax::CRoleSitdownActivity(Params(pair));
        m_hero->DoActivity(sit);
        Frames(2);
        ASSERT_TRUE(sit->IsInited());
        // Looks a shown effect up by its key word, which is the animation path for the glow and a
        // plain name for the ring. Returns null when it is not shown.
        auto find = [this](const std::string& key) -> COtherShow* {
            for (COtherShow* show : m_hero->GetShowObject()->GetOtherShows())
                if (show->GetKeyWords() == key) return show;
            return nullptr;
        };
        COtherShow* shown = find(kGlow);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetNode()->getZOrder(), c.depth);
        EXPECT_FLOAT_EQ(shown->GetNode()->getScale(), static_cast<float>(c.scale));
        // In a pair sitting the ring must be off for as long as the meditation runs.
        EXPECT_EQ(find(kRing), nullptr);
        m_hero->CancelAllActivity();
        Frames(1);
        // The pointer in shown belongs to the sitting that has just ended, so the effect is looked
        // up anew and the old pointer is left alone.
        EXPECT_EQ(find(kGlow), nullptr) << "the glow goes with the meditation";
        COtherShow* back = find(kRing);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetNode()->getZOrder(), -1) << "the ring lies under the hero";
        EXPECT_FLOAT_EQ(back->GetNode()->getScale(), 2.f);
        m_hero->GetActivityMgr().ClearAllActivity();
    }
}

// One pet goes through each state its owner id can be in: nobody, a monster, a player, a player on
// another tile, and nobody again.
TEST_F(SitdownTest, APetWaitsForAMasterThatIsAPlayer) {
    Dax::CPet* pet = AddPet(kPetA, kA, 20, 20);
    Dax::CPetSitdownActivity* sit = new Dax::CPetSitdownActivity(pet, 2);
    pet->DoActivity(sit);
    // Several frames without an owner must leave the action waiting, neither started nor given up.
    Step(3);
    EXPECT_EQ(sit->GetActivityStatus(), Dax::EActivity_Wait) << "no master yet";
    EXPECT_EQ(sit->_GetMaster(), nullptr);

    // An owner id that names a monster: reported, and no master.
    Dax::CMonster* monster = new Dax::CMonster();
    monster->_SetEntityID(kA);
    ASSERT_TRUE(m_registry->AddEntity(monster));
    EXPECT_EQ(sit->_GetMaster(), nullptr);
    // Counted before the next step, because a further look-up of the master could add another
    // line.
    EXPECT_EQ(ReportLines("根据宠物身上的主人ID[801]获得的实体指针非玩家 是[11]"), 1);
    Step(1);
    EXPECT_EQ(sit->GetActivityStatus(), Dax::EActivity_Wait);
    // Frees the id 801, which the real master needs next.
    m_registry->DeleteEntity(kA);

    // The master comes: the pet moves onto its tile and sits beside it.
    Dax::CPlayer* master = AddPlayer(kA, 2, 40, 30);
    // The master has no meditation action of its own here. The state set by hand is enough for the
    // pet to sit down.
    master->SetDaZuoState(static_cast<Dax::EDazuoStateType>(2));
    Step(2);
    EXPECT_EQ(sit->GetActivityStatus(), Dax::EActivity_Doing);
    EXPECT_EQ(pet->GetTileX(), 40);
    EXPECT_EQ(pet->GetTileY(), 30);
    // The master is of sex 2, so the pet sits on the right, as B's does in the sit table: 1013 +
    // 70 = 1083.
    EXPECT_FLOAT_EQ(pet->GetPixelX(), kAx + 70.f);
    EXPECT_EQ(pet->GetDirection(), 7);

    // The master moves on while meditating: the spot follows its tile.
    master->SetTile(44, 30, false);
    Step(1);
    // Only the master's tile was changed, so the spot is worked out from the tile: 44 * 25 + 13 =
    // 1113, plus 70 is 1183.
    EXPECT_FLOAT_EQ(pet->GetPixelX(), 44 * 25 + 13 + 70.f);
    // The master gone: the pet keeps its spot and takes the no-master offset.
    m_registry->DeleteEntity(kA);
    Step(1);
    // The spot remembered from tile 44 is still used, but the offset falls from 70 to 6, which
    // gives 1119.
    EXPECT_FLOAT_EQ(pet->GetPixelX(), 44 * 25 + 13 + 6.f);
}

}  // namespace
