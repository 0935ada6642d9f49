// What other players are shown doing: the inner-force shield, meditation alone
// and in pairs with the sit-down record, stand-up, jumps, the mounting hop, the
// success grid, the head countdown and hiding by the display switches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Activity/HorseUpActivity.h"
#include "Activity/JumpActivity.h"
#include "Activity/PlayerNeiLiDunAct.h"
#include "Activity/PlayerSitdownActivity.h"
#include "Activity/StateActivity.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Message/MsgIds.h"
#include "PlayerShowFixture.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "ShowObject/COtherShow.h"
#include "LogLines.h"
#include "ui/ImageFixture.h"

using namespace playertest;
using Dax::CActivity;
using Dax::SSitdownParams;

namespace {

// The ids pick the side of a sit-down record: the player whose id stands first takes the first
// spot and pet list, the other the second. Neither is the hero, which gets its own id from the
// fixture.
const unsigned long long kId = 41;
const unsigned long long kPartner = 42;

// Copies the bytes out, because the builders below keep their CDataBuff as a local that is gone
// once they return.
std::vector<char> Bytes(Dax::CDataBuff& b) { return std::vector<char>(b.GetData(), b.GetData() + b.GetLength()); }

// One half of a sit-down record. The count is separate from the list so that a test can send one
// that disagrees with the ids that follow. The marker is -2 because -1 is itself a count worth
// sending.
struct Side {
    unsigned long long id = 0;
    short x = 0, y = 0;
    std::vector<unsigned long long> pets;
    int count = -2;  // -2: the number of pets
};

// Writes one type byte, then for both sides an 8-byte id, two shorts of pixel position, a short
// pet count and 8 bytes per pet. Without pets that is 1 + 14 + 14 = 29 bytes. Tests that cut
// records rely on this layout, so a change here moves what their cuts hit.
std::vector<char> SitRecord(unsigned char type, const Side& a, const Side& b) {
    Dax::CDataBuff buff;
    buff.PushChar(static_cast<char>(type));
    for (const Side* s : {&a, &b}) {
        buff.PushUInt64(s->id);
        buff.PushShort(s->x);
        buff.PushShort(s->y);
        buff.PushShort(static_cast<short>(s->count == -2 ? static_cast<int>(s->pets.size()) : s->count));
        for (unsigned long long pet : s->pets) buff.PushUInt64(pet);
    }
    return Bytes(buff);
}

// Builds 23 bytes: id, step, an int and a short left at zero, then start and target in pixels. The
// id is kId whoever receives the record, and the step tests still get jumps from players 501 and
// up, so _OnJump acts on the player it is called on.
std::vector<char> JumpRecord(unsigned char step, short sx, short sy, short tx, short ty) {
    Dax::CDataBuff b;
    b.PushUInt64(kId);
    b.PushChar(static_cast<char>(step));
    b.PushInt(0);
    b.PushShort(0);
    b.PushShort(sx);
    b.PushShort(sy);
    b.PushShort(tx);
    b.PushShort(ty);
    return Bytes(b);
}

// No head: 31, past every kind yet within the values the type holds (-1 is not one of them).
const Dax::Activity_Type kNoHead = static_cast<Dax::Activity_Type>(31);

// Gives tests one value to compare whether or not an action is queued, so a failed check prints a
// type and never dereferences a null head.
Dax::Activity_Type HeadType(Dax::CEntity& e) {
    CActivity* head = e.GetCurActivity();
    return head ? head->GetActivityType() : kNoHead;
}

// Counts by emptying the queue and inserting the same objects again in the order they came out.
// Tests compare the head's address after this call, so the objects must be put back, not copied or
// recreated.
int QueueLength(Dax::CEntity& e) {
    int n = 0;
    Dax::CActivityManage& queue = e.GetActivityMgr();
    std::vector<CActivity*> popped;
    while (CActivity* a = queue.PopCurActivity()) popped.push_back(a);
    for (CActivity* a : popped) queue.InsertActivity(a);
    n = static_cast<int>(popped.size());
    return n;
}

// Puts a chosen type at the head of the queue without the behaviour of the real action. That is
// enough to test code that decides by type alone.
class FixedTypeActivity : public CActivity {
public:
    explicit FixedTypeActivity(Dax::Activity_Type type) : m_type(type) {}
    bool DoActivity(float) override { return true; }
    Dax::Activity_Type GetActivityType() override { return m_type; }

private:
    Dax::Activity_Type m_type;
};

// The meditation takes its time from a plain function pointer, which cannot carry state, so the
// time lives in a global. It counts in seconds: 0.375 is 375 ms. Tests set it by hand,
// independently of the step passed to Update.
double g_clock = 0.0;
double TestClock() { return g_clock; }

}  // namespace

class PlayerActionsTest : public PlayerShowTest {
protected:
    // The fixture's own set-up runs first. The view then gets a 2000 by 2000 pixel map, the height
    // that the expected points of the success grid depend on. The clock is set back to zero
    // because it is a global that keeps the last test's value.
    void SetUp() override {
        PlayerShowTest::SetUp();
        Dax::CViewPort* view = Dax::CViewPort::GetInstance();
        view->SetViewSize(Dax::GameSize(960.f, 640.f));
        view->SetMapSize(2000.f, 2000.f);
        view->Move(Dax::GamePoint(500.f, 1500.f));
        g_clock = 0.0;
        Dax::CSitdownActivity::SetClockSource(&TestClock);
    }
    // The clock source and the player links are static and would leak into the next test. They are
    // reset before the base class takes down its own part.
    void TearDown() override {
        Dax::CSitdownActivity::SetClockSource(nullptr);
        Dax::CPlayer::SetLinks(Dax::SPlayerLinks());
        PlayerShowTest::TearDown();
    }

    // Feeds the raw bytes straight to the handler, as a pointer and a length, while a jump goes
    // through a parser first.
    static void Sit(Dax::CPlayer& p, const std::vector<char>& record) {
        p._OnDazuoBoardCast(record.data(), static_cast<unsigned int>(record.size()));
    }
    static void Jump(Dax::CPlayer& p, const std::vector<char>& record) {
        Dax::CDataParse parse(record.data(), static_cast<unsigned int>(record.size()), true);
        p._OnJump(parse);
    }
    // Calls Update the given number of times. At the default step ten frames make a second, and a
    // step of 0 runs an update without letting time pass.
    static void Step(Dax::CEntity& e, int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) e.Update(dt);
    }
    // The type is compared before the static_cast, since the cast itself verifies nothing. A null
    // result means that the head is another action or that the queue is empty.
    static Dax::CPlayerSitdownActivity* SitAction(Dax::CEntity& e) {
        CActivity* head = e.GetCurActivity();
        return head && head->GetActivityType() == Dax::EActivity_PlayerSitdown
                   ? static_cast<Dax::CPlayerSitdownActivity*>(head)
                   : nullptr;
    }

    // The dragon-number pictures of the head countdown.
    void LoadDigits() {
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/textimage.pvr", uiw::TinyImage(512, 64)));
        std::vector<uiw::SheetFrame> frames;
        for (int n = 1; n <= 10; ++n) {
            uiw::SheetFrame f;
            f.name = "dragonnumber_" + std::to_string(n) + ".png";
            // Ten cells of 30 pixels lie side by side, number 1 at x 0 and number 10 at x 270.
            // They end at 300, inside the 512 pixel width of the sheet.
            f.x = (n - 1) * 30, f.y = 0, f.w = 30, f.h = 20;
            frames.push_back(f);
        }
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/textimage.plist", uiw::SheetPlist("textimage.pvr", frames)));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/textimage.plist"));
    }

    // The frame shown under "time_effect_num", empty while none.
    static std::string CountdownFrame(Dax::CEntity& e) {
        if (!e.GetShowObject()) return std::string();
        for (COtherShow* show : e.GetShowObject()->GetOtherShows()) {
            if (show->GetKeyWords() != "time_effect_num" || !show->GetNode()) continue;
            for (engine::Node* child : show->GetNode()->getChildren())
                if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite->getFrameName();
        }
        return std::string();
    }
};

// The rows fit an integer tenth of the maximum: of 100 the limit is 10, so 9 fails and 10 passes.
// Of 5 the tenth rounds down to 0, so a player with 0 MP still raises the shield, while of 10 it
// is 1 and 0 MP fails.
TEST_F(PlayerActionsTest, ShieldNeedsATenthOfTheMaximumMp) {
    struct Case {
        int mp, maxMp;
        bool raised;
    } cases[] = {{9, 100, false}, {10, 100, true}, {100, 100, true}, {0, 5, true}, {0, 10, false}};
    // A new id per row gives a new player with an empty queue, so no row sees the action of the
    // row before.
    unsigned long long id = 300;
    for (const Case& c : cases) {
        TestPlayer* p = AddPlayer(++id, 20, 20);
        p->_SetMaxMp(c.maxMp);
        p->_SetMp(c.mp);
        Dax::CDataParse none(nullptr, 0, true);
        p->_StartBlock(none);
        EXPECT_EQ(HeadType(*p) == Dax::EActivity_NeiLiDun, c.raised) << "MP " << c.mp << " of " << c.maxMp;
    }
}

// MP is full throughout, so the head action is what refuses the shield. A queue length of 1 shows
// that the shield was dropped, not lined up behind the jump or the fight.
TEST_F(PlayerActionsTest, ShieldWaitsForJumpsFightsAndUncancellableActions) {
    const Dax::Activity_Type heads[] = {Dax::EActivity_RoleJump, Dax::EActivity_ChaseFight};
    unsigned long long id = 310;
    for (Dax::Activity_Type type : heads) {
        TestPlayer* p = AddPlayer(++id, 20, 20);
        p->_SetMaxMp(100);
        p->_SetMp(100);
        p->AppendActivity(new FixedTypeActivity(type));
        Dax::CDataParse none(nullptr, 0, true);
        p->_StartBlock(none);
        EXPECT_EQ(HeadType(*p), type);
        EXPECT_EQ(QueueLength(*p), 1);
    }
    TestPlayer* mounting = AddPlayer(++id, 20, 20);
    mounting->_SetMaxMp(100);
    mounting->_SetMp(100);
    mounting->AppendActivity(new Dax::CHorseUpActivity(mounting, 3));
    Dax::CDataParse none(nullptr, 0, true);
    mounting->_StartBlock(none);
    EXPECT_EQ(HeadType(*mounting), Dax::EActivity_HorseUp) << "the queue refuses new actions";
}

TEST_F(PlayerActionsTest, ShieldShowsItsPoseAndEffectUntilStopped) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->_SetMaxMp(100);
    p->_SetMp(50);
    Dax::CDataParse none(nullptr, 0, true);
    p->_StartBlock(none);
    // Starting the block only queues the action. Direction, pose and effect are checked after one
    // update has run it.
    Step(*p, 1);
    EXPECT_EQ(p->GetDirection(), PathSeek::EDirection_DownRight);
    EXPECT_EQ(static_cast<int>(p->GetActionID()), 42);
    EXPECT_TRUE(p->HasOtherShow(Dax::CPlayerNeiLiDunAct::kEffectFolder));
    Step(*p, 3);
    EXPECT_EQ(HeadType(*p), Dax::EActivity_NeiLiDun) << "the shield lasts until it is stopped";

    // Stopping does not clear the pose on the spot either. The effect and the action id are
    // checked after further updates.
    p->_StopBlock(none);
    Step(*p, 2);
    EXPECT_FALSE(p->HasOtherShow(Dax::CPlayerNeiLiDunAct::kEffectFolder));
    EXPECT_EQ(p->GetActionID(), Dax::EActionID_Stand);
    EXPECT_TRUE(Drain().empty()) << "another player's shield posts nothing";
}

// The action holds an id, not a pointer, and looks its player up when it starts. While there is
// none, InitActivity returns false and leaves the status at waiting, so the same object can be
// started again once the player exists.
TEST_F(PlayerActionsTest, ShieldWaitsForItsPlayer) {
    Dax::CPlayerNeiLiDunAct act(kId);
    EXPECT_FALSE(act.InitActivity());
    EXPECT_EQ(act.GetActivityStatus(), Dax::EActivity_Wait);
    AddPlayer(kId, 20, 20);
    EXPECT_TRUE(act.InitActivity());
    EXPECT_EQ(act.GetActivityStatus(), Dax::EActivity_Doing);
    EXPECT_EQ(act.GetKey(), "uer/18");
    // No queue runs this action, so the test ends it by hand.
    act.ActivityOver();
}

// A record of type 0 asks the player to stand up. The result depends on the state held when it
// arrives: a dead player ends in state 7 with action 15, a standing one in state 2 with action 47.
TEST_F(PlayerActionsTest, StandUpFollowsLifeOrDeath) {
    struct Case {
        Dax::EStateType before;
        int state, action;
    } cases[] = {{Dax::EStateType_Dead, 7, 15}, {Dax::EStateType_Stand, 2, 47}};
    unsigned long long id = 320;
    for (const Case& c : cases) {
        TestPlayer* p = AddPlayer(++id, 20, 20);
        p->SetState(c.before);
        Side a;
        a.id = p->GetEntityID();
        // The second side stays all zero because nobody sits opposite.
        Sit(*p, SitRecord(0, a, Side()));
        EXPECT_EQ(HeadType(*p), Dax::EActivity_State);
        // The record only queues a state action, so state and pose are read after updates.
        Step(*p, 2);
        EXPECT_EQ(static_cast<int>(p->GetState()), c.state);
        EXPECT_EQ(static_cast<int>(p->GetActionID()), c.action);
    }
}

TEST_F(PlayerActionsTest, SingleMeditationSitsOnItsSpot) {
    Listen(CDazuoStateChanged::EventName);
    TestPlayer* p = AddPlayer(kId, 20, 20);
    Side a;
    a.id = kId;
    // Tiles are 25 pixels wide and high: 613 / 25 gives 24 and 513 / 25 gives 20. The player
    // starts on tile (20, 20), so a changed column proves that the spot of the record was used.
    a.x = 613, a.y = 513;  // tile (24, 20)
    Sit(*p, SitRecord(1, a, Side()));
    EXPECT_EQ(HeadType(*p), Dax::EActivity_PlayerSitdown);
    EXPECT_EQ(QueueLength(*p), 2) << "a stand action waits behind the meditation";
    Step(*p, 1);
    EXPECT_EQ(p->GetTileX(), 24);
    EXPECT_EQ(p->GetTileY(), 20);
    EXPECT_EQ(static_cast<int>(p->GetState()), 4);
    EXPECT_EQ(p->GetDirection(), PathSeek::EDirection_Down);
    EXPECT_EQ(static_cast<int>(p->GetActionID()), 47);
    EXPECT_EQ(static_cast<int>(p->GetDazuoState()), 1);
    EXPECT_TRUE(p->HasOtherShow(Dax::CSitdownActivity::kEffectFolder));
    EXPECT_EQ(m_recorder.Count(CDazuoStateChanged::EventName), 1);

    // Bobbing: a quarter of the way up after 375 ms of program time.
    g_clock = 0.375;
    Step(*p, 1);
    EXPECT_NEAR(p->GetPixelY(), 513.f + 1.5f * 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(p->GetPixelX(), 613.f);
    // The way up ends at 1.5 seconds. Another 0.375 takes a quarter off the full height, which
    // leaves three quarters, or 514.125.
    g_clock = 1.5 + 0.375;  // on the way down
    Step(*p, 1);
    EXPECT_NEAR(p->GetPixelY(), 513.f + 1.5f * 0.75f, 1e-3f);

    Sit(*p, SitRecord(0, a, Side()));
    Step(*p, 2);
    EXPECT_FALSE(p->HasOtherShow(Dax::CSitdownActivity::kEffectFolder));
    EXPECT_EQ(static_cast<int>(p->GetDazuoState()), 0);
    EXPECT_FLOAT_EQ(p->GetPixelY(), 513.f) << "back on the spot without the bobbing";
    EXPECT_EQ(p->GetState(), Dax::EStateType_Stand);
    EXPECT_EQ(p->GetActionID(), Dax::EActionID_Stand);
    // Nothing was drained earlier in this test, so the single message also proves that sitting
    // down from a stand posts none. Its one payload byte is the new type, 0.
    const std::vector<Posted> posted = Drain();
    ASSERT_EQ(Ids(posted), std::vector<unsigned int>{MsgId::kSitTypeChanged});
    EXPECT_EQ(posted[0].payload, std::vector<char>{0});
}

// Comparing the action's address shows whether it was kept or replaced. A replacement would begin
// the meditation anew and change the queue.
TEST_F(PlayerActionsTest, SitDownWhileMeditatingOnlyResets) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    Side a;
    a.id = kId;
    a.x = 513, a.y = 513;
    Sit(*p, SitRecord(1, a, Side()));
    Step(*p, 1);
    Dax::CPlayerSitdownActivity* running = SitAction(*p);
    ASSERT_NE(running, nullptr);
    // Throws away what the first record may have posted, so the next check sees the repeated
    // record alone.
    Drain();

    // The same type: nothing but facing and pose.
    Sit(*p, SitRecord(1, a, Side()));
    EXPECT_EQ(SitAction(*p), running);
    EXPECT_EQ(QueueLength(*p), 2);
    EXPECT_TRUE(Drain().empty());

    // A partner turns it into a double cultivation in place.
    Side b;
    b.id = kPartner;
    b.x = 538, b.y = 513;
    Sit(*p, SitRecord(2, a, b));
    EXPECT_EQ(SitAction(*p), running);
    EXPECT_EQ(QueueLength(*p), 2);
    EXPECT_EQ(running->GetSitType(), 2);
    EXPECT_EQ(running->GetPartnerID(), kPartner);
    EXPECT_EQ(p->GetDirection(), PathSeek::EDirection_UpLeft);
    // Here the type really changes, from 1 to 2, and that is what posts a message, with the new
    // type as payload.
    const std::vector<Posted> posted = Drain();
    ASSERT_EQ(Ids(posted), std::vector<unsigned int>{MsgId::kSitTypeChanged});
    EXPECT_EQ(posted[0].payload, std::vector<char>{2});
}

// Covers both kinds of pair for both sexes. Without pets the two share a spot, facing opposite
// ways, and of the pair sex 2 alone glows, one pixel higher in y. With pets they sit 30 pixels to
// either side of the spot, facing inwards, and both glow.
TEST_F(PlayerActionsTest, PairsFaceEachOther) {
    struct Case {
        bool pets;
        char sex;
        int direction, action;
        float dx, dy;
        bool glow;
    } cases[] = {
        {false, 1, PathSeek::EDirection_UpLeft, 52, 0.f, 0.f, false},
        {false, 2, PathSeek::EDirection_DownRight, 52, 0.f, 1.f, true},
        {true, 1, PathSeek::EDirection_Right, 47, -30.f, 0.f, true},
        {true, 2, PathSeek::EDirection_Left, 47, 30.f, 0.f, true},
    };
    unsigned long long id = 400;
    for (const Case& c : cases) {
        TestPlayer* p = AddPlayer(++id, 20, 20, c.sex);
        Side a, b;
        // The player under test is the first side, so the offsets count from 500 and the partner's
        // 550 plays no part. The test clock stays at 0, so no bobbing is mixed into the expected
        // y.
        a.id = id, a.x = 500, a.y = 500;
        b.id = kPartner, b.x = 550, b.y = 500;
        // The pet is given to the partner alone, which is enough to make this the kind with pets.
        if (c.pets) b.pets = {77};
        Sit(*p, SitRecord(2, a, b));
        Step(*p, 2);
        EXPECT_EQ(p->GetDirection(), c.direction) << "pets " << c.pets << " sex " << int(c.sex);
        EXPECT_EQ(static_cast<int>(p->GetActionID()), c.action) << "pets " << c.pets << " sex " << int(c.sex);
        EXPECT_NEAR(p->GetPixelX(), 500.f + c.dx, 1e-3f) << "pets " << c.pets << " sex " << int(c.sex);
        EXPECT_NEAR(p->GetPixelY(), 500.f + c.dy, 1e-3f) << "pets " << c.pets << " sex " << int(c.sex);
        EXPECT_EQ(p->HasOtherShow(Dax::CSitdownActivity::kEffectFolder), c.glow) << "pets " << c.pets;
    }
}

// The player is named second here, so the roles swap: the second spot is its own, the first id is
// its partner, and the pets swap with them. Of several pets the first in the list counts, hence 72
// and not 73.
TEST_F(PlayerActionsTest, SecondPlayerSitsOnItsOwnSpot) {
    TestPlayer* p = AddPlayer(kPartner, 20, 20, 2);
    Side a, b;
    a.id = kId, a.x = 500, a.y = 500;
    b.id = kPartner, b.x = 738, b.y = 438;  // tile (29, 17)
    a.pets = {71};
    b.pets = {72, 73};
    Sit(*p, SitRecord(2, a, b));
    Dax::CPlayerSitdownActivity* act = SitAction(*p);
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->GetPartnerID(), kId);
    EXPECT_EQ(act->GetSpotX(), 738);
    EXPECT_EQ(act->GetOwnPetID(), 72u);
    EXPECT_EQ(act->GetPartnerPetID(), 71u);
    Step(*p, 1);
    EXPECT_EQ(p->GetTileX(), 29);
    EXPECT_EQ(p->GetTileY(), 17);
}

TEST_F(PlayerActionsTest, SpotOffTheMapKeepsTheTile) {
    // Restarts the log under the test's own folder, so the line counted at the end can only come
    // from this test.
    CLoging::Inst().Destroy();
    CLoging::Inst().SetRootPath(m_root);
    TestPlayer* p = AddPlayer(kId, 20, 20);
    Side a;
    a.id = kId, a.x = 2500, a.y = 100;
    // An x of 2500 lies past the right edge. The action is queued all the same. Just the move to
    // the spot is left out, and the failure is logged once.
    Sit(*p, SitRecord(1, a, Side()));
    EXPECT_EQ(HeadType(*p), Dax::EActivity_PlayerSitdown);
    Step(*p, 1);
    EXPECT_EQ(p->GetTileX(), 20);
    EXPECT_EQ(p->GetTileY(), 20);
    Dax::GameMap* map = Dax::GameMap::GetInstance();
    ASSERT_NE(map, nullptr);
    const std::string line = "玩家[41]打坐时,转换服务器传的像素坐标[2500,100]失败。PixelMax[" +
                             std::to_string(map->GetXPixelNum()) + ", " + std::to_string(map->GetYPixelNum()) + "]";
    EXPECT_EQ(testsupport::CountLogLines(m_root, "Report.zip", line), 1);
}

// The player is 41 and the sides are 5 and 6. Neither spot nor pet may be taken from strangers, so
// position, partner and pets stay zero even though pet 9 is in the record.
TEST_F(PlayerActionsTest, RecordNamingNeitherSideLeavesTheActionEmpty) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    Side a, b;
    a.id = 5, a.x = 100, a.y = 100, a.pets = {9};
    b.id = 6, b.x = 200, b.y = 200;
    Dax::CDataParse parse(nullptr, 0, true);
    const std::vector<char> record = SitRecord(2, a, b);
    parse.SetData(record.data(), static_cast<unsigned int>(record.size()), true);
    SSitdownParams params;
    ASSERT_TRUE(params.Init(parse));
    Dax::CPlayerSitdownActivity act(p, params);
    EXPECT_EQ(act.GetSpotX(), 0);
    EXPECT_EQ(act.GetSpotY(), 0);
    EXPECT_EQ(act.GetPartnerID(), 0u);
    EXPECT_EQ(act.GetOwnPetID(), 0u);
    EXPECT_EQ(act.GetPartnerPetID(), 0u);
}

// Checks how far Init fills the fields when a record ends early or its count is wrong. Fields read
// before the break keep their values, later ones stay at zero or empty, and the return value says
// whether the record was whole.
TEST(SitdownRecord, ReadsToTheEndOfItsData) {
    Side a, b;
    a.id = 11, a.x = -3, a.y = 40, a.pets = {21, 22};
    b.id = 12, b.x = 7, b.y = 8, b.pets = {31};
    struct Case {
        const char* what;
        std::vector<char> bytes;
        bool complete;
        unsigned long long secondId;
        size_t firstPets, secondPets;
    };
    Side negative = a;
    negative.pets.clear();
    // A negative count reads as an empty list and does not spoil the record: the second side after
    // it is still read in full.
    negative.count = -1;
    Side boastful = a;
    boastful.count = 30000;  // two ids follow, not thirty thousand
    std::vector<char> full = SitRecord(2, a, b);
    // Five bytes off the end leave three of the eight bytes of pet 31. The second side's id and
    // count are already read by then, so the id is 12 but its pet list stays empty.
    std::vector<char> cut(full.begin(), full.end() - 5);
    std::vector<Case> cases = {
        {"full", full, true, 12, 2, 1},
        {"count -1 reads no ids", SitRecord(1, negative, b), true, 12, 0, 1},
        {"cut in the second list", cut, false, 12, 2, 0},
        // The 38 bytes after the count hold four whole ids; the rest is cut.
        {"count beyond the data", SitRecord(1, boastful, b), false, 0, 4, 0},
        {"empty", {}, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // For the empty row data() may be null, so this also covers a parser given a null pointer
        // and a length of 0.
        Dax::CDataParse parse(c.bytes.data(), static_cast<unsigned int>(c.bytes.size()), true);
        SSitdownParams params;
        EXPECT_EQ(params.Init(parse), c.complete) << c.what;
        EXPECT_EQ(params.nSecondID, c.secondId) << c.what;
        EXPECT_EQ(params.vecFirstPets.size(), c.firstPets) << c.what;
        EXPECT_EQ(params.vecSecondPets.size(), c.secondPets) << c.what;
    }
    Dax::CDataParse parse(full.data(), static_cast<unsigned int>(full.size()), true);
    SSitdownParams params;
    ASSERT_TRUE(params.Init(parse));
    EXPECT_EQ(params.nType, 2);
    EXPECT_EQ(params.nFirstID, 11u);
    // Positions are signed, so -3 must come back as -3 and not as a large positive number.
    EXPECT_EQ(params.nFirstX, -3);
    EXPECT_EQ(params.nFirstY, 40);
    EXPECT_EQ(params.vecFirstPets, (std::vector<unsigned long long>{21, 22}));
    EXPECT_EQ(params.nSecondX, 7);
    EXPECT_EQ(params.nSecondY, 8);
    EXPECT_EQ(params.vecSecondPets, (std::vector<unsigned long long>{31}));
}

TEST_F(PlayerActionsTest, CutSitRecordChangesNothing) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    Side a;
    a.id = kId, a.x = 613, a.y = 513;
    std::vector<char> record = SitRecord(1, a, Side());
    // The lost three bytes are the second side's pet count and half of its y. Player 41's own side
    // is complete, yet the record is refused as a whole, so neither the queue nor the tile
    // changes.
    record.resize(record.size() - 3);
    Sit(*p, record);
    EXPECT_EQ(p->GetCurActivity(), nullptr);
    EXPECT_EQ(p->GetTileX(), 20);
}

// Step 1 starts a jump, step 2 needs one already running and step 3 starts nothing. Start and
// target must both lie on the map. With 25 pixel tiles, -40 / 25 gives column -1, which is off,
// while -10 / 25 and -24 / 25 both give 0.
TEST_F(PlayerActionsTest, JumpSteps) {
    struct Case {
        const char* what;
        std::vector<char> record;
        bool jumps;
    } cases[] = {
        {"first jump", JumpRecord(1, 513, 513, 613, 513), true},
        {"step 3", JumpRecord(3, 513, 513, 613, 513), false},
        {"step 2 without a jump", JumpRecord(2, 513, 513, 613, 513), false},
        {"target off the map", JumpRecord(1, 513, 513, 2600, 513), false},
        {"negative start", JumpRecord(1, -40, 513, 613, 513), false},
        // Truncation puts a pixel just left of the edge on column 0, which is on the map.
        {"start a few pixels left of the edge", JumpRecord(1, -10, 513, 613, 513), true},
        {"target a few pixels above the edge", JumpRecord(1, 513, 513, 613, -24), true},
    };
    unsigned long long id = 500;
    for (const Case& c : cases) {
        TestPlayer* p = AddPlayer(++id, 20, 20);
        p->_SetMoveSpeed(200);
        Jump(*p, c.record);
        EXPECT_EQ(HeadType(*p) == Dax::EActivity_Jump, c.jumps) << c.what;
        // A refused record must leave the queue empty, not merely without a jump at its head.
        if (!c.jumps) {
            EXPECT_EQ(p->GetCurActivity(), nullptr) << c.what;
        }
    }
    // A cut record is dropped whole.
    TestPlayer* p = AddPlayer(++id, 20, 20);
    std::vector<char> cut = JumpRecord(1, 513, 513, 613, 513);
    // One byte less cuts the target's y in half.
    cut.resize(cut.size() - 1);
    Jump(*p, cut);
    EXPECT_EQ(p->GetCurActivity(), nullptr);
}

TEST_F(PlayerActionsTest, SecondJumpTakesTheNewTarget) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->_SetMoveSpeed(200);
    Jump(*p, JumpRecord(1, 513, 513, 613, 513));
    Step(*p, 2);
    // Sent while the first jump is still running. The target (713, 538) divided by 25 gives tile
    // (28, 21), and the zero start does not affect it.
    Jump(*p, JumpRecord(2, 0, 0, 713, 538));
    ASSERT_EQ(HeadType(*p), Dax::EActivity_Jump);
    EXPECT_EQ(static_cast<Dax::CJumpActivity*>(p->GetCurActivity())->GetTargetTile(), PathSeek::Position(28, 21));
}

TEST_F(PlayerActionsTest, JumpCorrectionPlacesThePlayer) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    Dax::CDataBuff b;
    b.PushUInt64(kId);
    b.PushShort(260);
    b.PushShort(349);
    const std::vector<char> record = Bytes(b);
    Dax::CDataParse parse(record.data(), static_cast<unsigned int>(record.size()), true);
    p->_OnJumpRevise(parse);
    // The player lands on the exact pixel, not on the middle of a tile. The tile is worked out
    // from it: 260 / 25 gives 10 and 349 / 25 gives 13.
    EXPECT_FLOAT_EQ(p->GetPixelX(), 260.f);
    EXPECT_FLOAT_EQ(p->GetPixelY(), 349.f);
    EXPECT_EQ(p->GetTileX(), 10);
    EXPECT_EQ(p->GetTileY(), 13);

    // Integer division truncates a few pixels left of or above the edge to tile 0;
    // a whole tile off the map is dropped.
    const struct {
        short x, y;
        bool placed;
        unsigned short tileX, tileY;
    } rows[] = {{-10, 349, true, 0, 13}, {260, -24, true, 10, 0}, {-25, 349, false, 10, 13}};
    for (const auto& r : rows) {
        Dax::CDataBuff c;
        c.PushUInt64(kId);
        c.PushShort(r.x);
        c.PushShort(r.y);
        const std::vector<char> edge = Bytes(c);
        Dax::CDataParse at(edge.data(), static_cast<unsigned int>(edge.size()), true);
        p->_OnJumpRevise(at);
        EXPECT_EQ(p->GetTileX(), r.tileX) << r.x << "," << r.y;
        EXPECT_EQ(p->GetTileY(), r.tileY) << r.x << "," << r.y;
        // A position that is accepted keeps its raw pixel, even a negative one: at x -10 the
        // player stands on column 0 with pixel -10. At -25 the division gives -1 and the whole
        // correction is dropped.
        if (r.placed) {
            EXPECT_FLOAT_EQ(p->GetPixelX(), static_cast<float>(r.x));
            EXPECT_FLOAT_EQ(p->GetPixelY(), static_cast<float>(r.y));
        }
        // Back to the known spot for the next row.
        p->SetTile(10, 13, false);
    }
}

// The hop takes half a second in all: at 0.3 the body is 150 pixels up, and after another 0.2 it
// is back at 0. The mount, 6 here, is reported at the end and not at the top.
TEST_F(PlayerActionsTest, MountingHop) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    Dax::CHorseUpActivity* hop = new Dax::CHorseUpActivity(p, 6);
    EXPECT_FALSE(hop->IsCanCancel());
    p->AppendActivity(hop);
    // A step of 0 starts the hop and sets its pose without using any of its time, so the next
    // updates measure from the very beginning.
    Step(*p, 1, 0.f);
    EXPECT_EQ(static_cast<int>(p->GetActionID()), 27);
    p->Update(0.3f);
    EXPECT_NEAR(p->GetBodyShow()->GetYPiexDiff(), -150.f, 0.01f) << "the top of the hop";
    EXPECT_TRUE(p->horseUps.empty());
    p->Update(0.2f);
    EXPECT_EQ(p->horseUps, std::vector<short>{6});
    EXPECT_FLOAT_EQ(p->GetBodyShow()->GetYPiexDiff(), 0.f);
    EXPECT_EQ(p->GetCurActivity(), nullptr);
}

// The grid is 8 by 8 with 55 pixels between neighbours, so it reaches 3.5 * 55 = 192.5 to each
// side of the centre. In x that is 1000 plus or minus 192.5. Scene y runs the other way: 2000 -
// 500 = 1500, again plus or minus 192.5.
TEST_F(PlayerActionsTest, SuccessGridCentredOnThePlayer) {
    TestPlayer* p = AddPlayer(kId, 40, 20);
    p->SetPixel(1000.f, 500.f);
    p->_ShowLYuanSuccessGrid();
    ASSERT_EQ(m_scenes->GetOtherShowCount(), 64u);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    std::vector<std::pair<float, float>> points;
    for (engine::Node* child : m_scenes->GetSpriteNode()->getChildren()) {
        CNewAnimation* a = dynamic_cast<CNewAnimation*>(child);
        // The scene node may hold other children, so only animations from the grid's folder are
        // measured.
        if (!a || a->GetFolder() != "animation/effect/other/31/") continue;
        const engine::Vec2 at = a->getPosition();
        points.push_back({at.x, at.y});
        minX = std::min(minX, at.x), minY = std::min(minY, at.y);
        maxX = std::max(maxX, at.x), maxY = std::max(maxY, at.y);
    }
    ASSERT_EQ(points.size(), 64u);
    EXPECT_FLOAT_EQ(minX, 807.5f);
    EXPECT_FLOAT_EQ(minY, 1307.5f);
    EXPECT_FLOAT_EQ(maxX, 1192.5f);
    EXPECT_FLOAT_EQ(maxY, 1692.5f);
    // adjacent_find compares neighbours only. Sorting first brings equal points together, so any
    // duplicate is found.
    std::sort(points.begin(), points.end());
    EXPECT_TRUE(std::adjacent_find(points.begin(), points.end()) == points.end()) << "64 distinct points";
}

TEST_F(PlayerActionsTest, CountdownShowsThreeTwoOne) {
    LoadDigits();
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->_StartCountdown();
    // Runs of the same picture are folded into one entry with a length, so order and duration are
    // checked together. A picture that came back later would add an entry.
    std::vector<std::pair<std::string, int>> shown;  // frame, frames shown
    // Forty frames of 0.1 make 4 seconds. The three numbers fill about 23 of them, which leaves
    // enough blank frames to notice a fourth picture.
    for (int frame = 0; frame < 40; ++frame) {
        p->Update(0.1f);
        const std::string name = CountdownFrame(*p);
        if (!shown.empty() && shown.back().first == name)
            ++shown.back().second;
        else
            shown.push_back({name, 1});
    }
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0].first, "dragonnumber_3.png");
    EXPECT_EQ(shown[1].first, "dragonnumber_2.png");
    EXPECT_EQ(shown[2].first, "dragonnumber_1.png");
    EXPECT_EQ(shown[3].first, "");
    EXPECT_EQ(shown.size(), 4u) << "nothing after the 1";
    // The 3 stays for about 0.3 seconds, the 2 and the 1 for a full second each. One frame of
    // slack allows for the rounding of repeated additions of 0.1.
    EXPECT_NEAR(shown[0].second, 3, 1);
    EXPECT_NEAR(shown[1].second, 10, 1);
    EXPECT_NEAR(shown[2].second, 10, 1);
    // Once done, clock and end value are back at their resting constants.
    EXPECT_FLOAT_EQ(p->GetCountdownClock(), Dax::CPlayer::kCountdownIdle);
    EXPECT_FLOAT_EQ(p->GetCountdownEnd(), Dax::CPlayer::kCountdownEnd);
}

// LoadDigits is left out on purpose. The clock must stay at 0 through a half-second update, or
// numbers would be skipped while their pictures are not there.
TEST_F(PlayerActionsTest, CountdownWithoutDigitsWaits) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->_StartCountdown();
    p->Update(0.5f);
    EXPECT_FLOAT_EQ(p->GetCountdownClock(), 0.f) << "a failed digit row holds the clock";
    EXPECT_EQ(CountdownFrame(*p), "");
}

TEST_F(PlayerActionsTest, DisplaySwitchesHideOtherPlayers) {
    const unsigned long long kGuild = 77, kAllies = 88;
    Dax::SPlayerLinks links;
    // The relation 1 marks an allied guild. Other guilds answer 4, so with these links guild 88
    // alone counts as an ally.
    links.guildRelation = [=](unsigned long long guild) { return guild == kAllies ? 1 : 4; };
    Dax::CPlayer::SetLinks(links);
    TestPlayer* hero = AddPlayer(kHeroId, 20, 20);
    hero->_SetBanghuiID(kGuild);
    TestPlayer* stranger = AddPlayer(51, 21, 20);
    TestPlayer* member = AddPlayer(52, 22, 20);
    member->_SetBanghuiID(kGuild);
    TestPlayer* ally = AddPlayer(53, 23, 20);
    ally->_SetBanghuiID(kAllies);
    TestPlayer* king = AddPlayer(54, 24, 20);
    king->SetKingFlag(true);
    // The king shares the hero's guild, so the guild switch would hide him as it hides the member
    // if the king flag did not come first.
    king->_SetBanghuiID(kGuild);
    TestPlayer* all[] = {hero, stranger, member, ally, king};

    // The general switch hides stranger, member and ally alike, the other two hide one group each.
    // The hero and the king stay visible in all rows. The last row clears the switches again to
    // show that hidden players come back.
    struct Case {
        unsigned int switches;
        bool visible[5];  // hero, stranger, member, ally, king
    } cases[] = {
        {0, {true, true, true, true, true}},
        {Dax::CLIENT_HIDE_PLAYER, {true, false, false, false, true}},
        {Dax::CLIENT_HIDE_GUILD_PLAYER, {true, true, false, true, true}},
        {Dax::CLIENT_HIDE_ALLY_PLAYER, {true, true, true, false, true}},
        {0, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        // Sets or clears all three bits in each row, so no switch from the row before stays on.
        for (Dax::CLIENT_VALUE bit : {Dax::CLIENT_HIDE_PLAYER, Dax::CLIENT_HIDE_GUILD_PLAYER, Dax::CLIENT_HIDE_ALLY_PLAYER})
            m_settings->setClientValue(bit, (c.switches & bit) != 0);
        // One short update lets the players apply the new switches before their visibility is
        // read.
        for (TestPlayer* p : all) p->Update(0.02f);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(all[i]->GetShowObject()->isVisible(), c.visible[i]) << "switches " << c.switches << " player " << i;
    }
}

// Refreshing with the level already shown must leave the effect alone, and level 0 asks for none.
// The fixture's player records requested levels in a list, so an empty list means that nothing was
// made.
TEST_F(PlayerActionsTest, RealmEffectIsMadeAgainOnlyForAnotherLevel) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->RefreshRealmEffect(0);
    EXPECT_TRUE(p->realms.empty()) << "level 0 shows nothing";

    p->ShowRealm(3, true);
    p->RefreshRealmEffect(3);
    EXPECT_TRUE(p->realms.empty()) << "the shown level stays";
    EXPECT_TRUE(p->HasOtherShow("realm_effect"));

    p->RefreshRealmEffect(5);
    EXPECT_EQ(p->realms, std::vector<int>{5});
    EXPECT_FALSE(p->HasOtherShow("realm_effect")) << "the old effect is taken off first";
    // The request for level 5 is recorded but puts no new effect in place here, which shows that
    // the old one was removed and not just replaced.
    EXPECT_EQ(p->RealmEffect(), nullptr);
}

TEST_F(PlayerActionsTest, EffectMessagesStartTheGridAndTheCountdown) {
    TestPlayer* p = AddPlayer(kId, 40, 20);
    // Builds the message as kind, player id and sub-kind, and returns what MessageProc reports.
    // Kind 2 with sub-kind 1 starts the countdown, kind 1 with sub-kind 5 the grid. An unused
    // sub-kind still counts as handled.
    auto effect = [&](unsigned char kind, int subKind) {
        Dax::CDataBuff b;
        b.PushChar(static_cast<char>(kind));
        b.PushUInt64(kId);
        b.PushInt(subKind);
        const std::vector<char> bytes = Bytes(b);
        return p->MessageProc(MsgId::kPlayerEffect, bytes.data(), static_cast<unsigned int>(bytes.size()));
    };
    EXPECT_TRUE(effect(2, 1));
    EXPECT_FLOAT_EQ(p->GetCountdownClock(), 0.f);
    EXPECT_EQ(m_scenes->GetOtherShowCount(), 0u);
    EXPECT_TRUE(effect(1, 5));
    EXPECT_EQ(m_scenes->GetOtherShowCount(), 64u);
    EXPECT_TRUE(effect(1, 4));
    EXPECT_EQ(m_scenes->GetOtherShowCount(), 64u) << "another sub-kind shows nothing";
}

// Goes through the message entry point, not the handlers, and so covers the dispatch. The sit-down
// record cancels the shield but cannot take its place until an update has let the shield end and
// remove its effect.
TEST_F(PlayerActionsTest, SitDownAndShieldMessagesReachTheActions) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->_SetMaxMp(100);
    p->_SetMp(100);
    Dax::CDataBuff id;
    id.PushUInt64(kId);
    const std::vector<char> own = Bytes(id);
    EXPECT_TRUE(p->MessageProc(MsgId::kPlayerBlockStart, own.data(), static_cast<unsigned int>(own.size())));
    EXPECT_EQ(HeadType(*p), Dax::EActivity_NeiLiDun);
    Side a;
    a.id = kId, a.x = 513, a.y = 513;
    const std::vector<char> sit = SitRecord(1, a, Side());
    EXPECT_TRUE(p->MessageProc(MsgId::kPlayerDazuo, sit.data(), static_cast<unsigned int>(sit.size())));
    EXPECT_EQ(HeadType(*p), Dax::EActivity_NeiLiDun) << "the cancelled shield ends at the next step";
    Step(*p, 1);
    EXPECT_EQ(HeadType(*p), Dax::EActivity_PlayerSitdown);
    EXPECT_FALSE(p->HasOtherShow(Dax::CPlayerNeiLiDunAct::kEffectFolder));
}

// Scene decides where the effect goes: 0 hangs it on the entity, 1 puts it into the scene at the
// given point. With Dir set, the left-facing player gets the id two higher, mirrored: 57 plays 59
// and 52 plays 54. With Dir 0 the id is played as it is, as 47 shows.
TEST_F(PlayerActionsTest, EffectOnTheEntityOrInTheScene) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->SetDirection(PathSeek::EDirection_Left);
    struct Case {
        const char* what;
        std::string folder;
        unsigned long long entity;
        int scene, under, dir, action;
        bool onEntity, inScene;
        int played;
        bool mirrored;
    } cases[] = {
        {"on the entity, facing", "animation/effect/other/53/", kId, 0, 0, 1, 57, true, false, 59, true},
        {"on the entity, no facing", "animation/effect/other/53/", kId, 0, 1, 0, 47, true, false, 47, false},
        {"in the scene", "animation/effect/other/53/", kId, 1, 0, 1, 52, false, true, 54, true},
        {"no such entity", "animation/effect/other/53/", 999, 0, 0, 0, 57, false, false, 0, false},
        {"empty folder", "", kId, 0, 0, 0, 57, false, false, 0, false},
        {"folder not loaded", "animation/effect/other/99/", kId, 0, 0, 0, 57, false, false, 0, false},
    };
    for (const Case& c : cases) {
        // Several rows use the same folder, so an effect left over from the last row would pass
        // for a new one.
        p->RemoveOtherShow(c.folder);
        m_scenes->RemoveOtherShow(c.folder);
        Dax::SEffectInfo info;
        info.Scene = c.scene;
        info.Under = c.under;
        info.Dir = c.dir;
        info.ActionID = c.action;
        std::string folder = c.folder;
        p->_PlayLYuanSuccessEffect(folder, c.entity, info, engine::Point(100.f, 200.f));
        EXPECT_EQ(p->HasOtherShow(c.folder), c.onEntity) << c.what;
        EXPECT_EQ(m_scenes->GetOtherShowCount(), c.inScene ? 1u : 0u) << c.what;
        CNewAnimation* played = nullptr;
        if (c.onEntity) {
            for (COtherShow* show : p->GetShowObject()->GetOtherShows())
                if (show->GetKeyWords() == c.folder) played = static_cast<CAniOtherShow*>(show)->GetAnimation();
        } else if (c.inScene) {
            for (engine::Node* child : m_scenes->GetSpriteNode()->getChildren())
                if (auto* a = dynamic_cast<CNewAnimation*>(child))
                    if (a->GetFolder() == c.folder) played = a;
            ASSERT_NE(played, nullptr) << c.what;
            // The given point is the scene position itself, without the turned y axis seen in the
            // success grid.
            EXPECT_FLOAT_EQ(played->getPositionX(), 100.f) << c.what;
            EXPECT_FLOAT_EQ(played->getPositionY(), 200.f) << c.what;
        }
        if (played) {
            EXPECT_EQ(played->GetCurAniId(), c.played) << c.what;
            EXPECT_EQ(played->GetMirror(), c.mirrored ? 1 : 0) << c.what;
        }
        m_scenes->RemoveOtherShow(c.folder);
    }
}

namespace {

// Lets a test switch the common memory shortage on and off while the emergency level stays false.
// Entity lookups fail and resume requests are ignored, as the shield needs neither here.
class MemoryState : public Dax::ILookSource {
public:
    bool GetEntity(uint64_t, SEntityLook&) override { return false; }
    void ResumeShow(uint64_t, Dax::EReplaceType) override {}
    bool IsMemoryLackCommon() override { return shortOfMemory; }
    bool IsMemoryLackEmergence() override { return false; }
    bool shortOfMemory = false;
};

}  // namespace

// A shortage holds back the effect but not the pose: direction and action are set while the status
// stays at waiting. The action tries again on later updates, so one step after memory returns is
// enough.
TEST_F(PlayerActionsTest, ShieldHoldsItsPoseWhileMemoryIsShort) {
    MemoryState memory;
    memory.shortOfMemory = true;
    m_loader->SetLookSource(&memory);
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->_SetMaxMp(100);
    p->_SetMp(100);
    Dax::CDataParse none(nullptr, 0, true);
    p->_StartBlock(none);
    Step(*p, 3);
    EXPECT_EQ(p->GetDirection(), PathSeek::EDirection_DownRight);
    EXPECT_EQ(static_cast<int>(p->GetActionID()), 42);
    EXPECT_FALSE(p->HasOtherShow(Dax::CPlayerNeiLiDunAct::kEffectFolder));
    ASSERT_NE(p->GetCurActivity(), nullptr);
    EXPECT_EQ(p->GetCurActivity()->GetActivityStatus(), Dax::EActivity_Wait);

    memory.shortOfMemory = false;
    Step(*p, 1);
    EXPECT_TRUE(p->HasOtherShow(Dax::CPlayerNeiLiDunAct::kEffectFolder));
    EXPECT_EQ(p->GetCurActivity()->GetActivityStatus(), Dax::EActivity_Doing);
    // The loader holds a pointer to an object on this test's stack, so it must let go before the
    // test returns.
    m_loader->SetLookSource(nullptr);
}

TEST_F(PlayerActionsTest, MountingHopCancelledAnywayEndsAtOnce) {
    TestPlayer* p = AddPlayer(kId, 20, 20);
    p->AppendActivity(new Dax::CHorseUpActivity(p, 6));
    EXPECT_FALSE(p->IsCanDoNewActivity());
    Step(*p, 1, 0.1f);
    // IsCanCancel keeps new actions out of the queue, but cancelling everything overrides it. The
    // hop is then gone after one more update, before it reports its mount.
    p->CancelAllActivity();
    Step(*p, 1, 0.1f);
    EXPECT_EQ(p->GetCurActivity(), nullptr);
    EXPECT_TRUE(p->horseUps.empty()) << "a cancelled hop shows no mount";
    // Without a player the hop ends without effect.
    Dax::CHorseUpActivity orphan(nullptr, 6);
    orphan.Update(0.1f);
    EXPECT_TRUE(orphan.ActivityIsOver());
}
