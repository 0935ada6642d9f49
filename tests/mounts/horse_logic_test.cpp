// The mount logic against the loopback server: the hero's mount record from 126101 (its
// edge cases, an unknown template in the middle of the list, a message cut anywhere), the
// riding countdown, the advancement result's bless, the daily bless warning and the three
// to-do reminders with their click (the training text made again only when its count
// changes).

#include "MountKit.h"

#include <functional>
#include <memory>

#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CProgressUI.h"
#include "ShowObject/Guide/GameGuide.h"
#include "alloc/AllocationCounter.h"

using namespace mounttest;

namespace {

// Counts the update events, so a test can tell a record that was taken or passed over (the event
// still comes) from one that was dropped as unreadable (no event).
class HorseInfoCounter : public CObjectBase {
public:
    void On(CHorseInfoUpdate&) { ++seen; }
    int seen = 0;
};

// Enters the world with a listening counter in place. Tests either go through the loopback server
// or call Feed(), which hands bytes straight to the logic with no frame in between, so even a
// broken payload can be checked on the next line.
class HorseLogicTest : public MountTest {
protected:
    void SetUp() override
    {
        MountTest::SetUp();
        // A fatal failure inside a helper only leaves that helper; the macro makes SetUp stop as
        // well, so the lines below don't run on a half-entered world.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Logic(), nullptr);
        m_counter.reset(new HorseInfoCounter());
        // Registered only after the world is entered, so an update raised on the way in is not
        // counted and seen starts from 0 in each test.
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), m_counter.get(), &HorseInfoCounter::On);
    }
    void TearDown() override
    {
        // The listener set was given a raw pointer to the counter, so it is emptied while the
        // counter still lives and before the base class takes the world down.
        m_listeners.Clear();
        MountTest::TearDown();
    }
    // The reader as the hub hands it the bytes.
    void Feed(const std::string& payload)
    {
        Logic()->MessageProc(MsgId::kHorseInfo, payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // A full record: two skills, two pieces with appended attributes, every tail field.
    static loopback::HorseRecord Full()
    {
        // The values differ from one another so that two swapped fields show up. The negative ones
        // test sign handling, and 200 does not fit a signed byte.
        loopback::HorseRecord r = Record(2, 6, 345);
        r.kept = -3;
        r.skills = {{2, kSkillB, 40}, {1, kSkillA, 10}};
        r.equips = {Piece(501, kSaddle, 4, {{1, 2}, {3, 4}}), Piece(502, kReins, 1)};
        r.kept2 = 77;
        r.kept3 = -5;
        r.kept4 = 6;
        r.trainsToday = 200;
        r.cdSeconds = 60;
        r.cdPrice = 90;
        r.kept5 = 1234;
        r.bonusLevel = 51;
        return r;
    }

    // Declared before m_listeners on purpose: members are destroyed in reverse order, so the
    // listeners go first and never point at a dead counter.
    std::unique_ptr<HorseInfoCounter> m_counter;
    CListenerSet m_listeners;
};

TEST_F(HorseLogicTest, AWholeRecordReachesTheHeroWithEveryField)
{
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Full()));
    Dax::SRoleHorseInfo* h = HeroHorse();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->nHorseLayer, 2);
    EXPECT_EQ(h->nHorseGrade, 6);
    EXPECT_EQ(h->cKeptByte, -3);
    EXPECT_EQ(h->nBlessValue, 345);
    // The record's field and the hero's getter must agree, since the logic and these tests read
    // the bless through either.
    EXPECT_EQ(Hero()->GetHorseAdvancedBless(), 345);
    EXPECT_EQ(h->nKeptInt2, 77);
    EXPECT_EQ(h->nKeptShort2, -5);
    EXPECT_EQ(h->nKeptShort3, 6);
    // Read as a signed byte, 200 would come out as 200 - 256 = -56.
    EXPECT_EQ(h->cBoxNum, 200);  // an unsigned byte
    EXPECT_EQ(h->nCoolDown1, 60);
    EXPECT_EQ(h->nCoolDown2, 90);
    EXPECT_EQ(h->nKeptInt, 1234);
    EXPECT_EQ(h->nHorseduangu, 51);
    // Nothing set in Full() belongs here; a value other than 0 would mean a neighbouring field was
    // stored in the wrong place.
    EXPECT_EQ(h->nKeptShort, 0);
    ASSERT_NE(h->pHorseEquip[0], nullptr);
    EXPECT_EQ(h->pHorseEquip[0]->GetItemInstanceID(), 501u);
    EXPECT_EQ(h->pHorseEquip[0]->GetIntensifyLV(), 4);
    // The slot follows from the piece's kind, not from its place in the list: the second piece
    // sent lands in slot 2 and slot 1 stays empty.
    EXPECT_EQ(h->pHorseEquip[1], nullptr);
    ASSERT_NE(h->pHorseEquip[2], nullptr);
    EXPECT_EQ(h->pHorseEquip[2]->GetItemInstanceID(), 502u);
    EXPECT_EQ(h->pHorseEquip[3], nullptr);
    // Equipment position 20 is slot 0, and the lookup must give the very same object rather than a
    // second one.
    EXPECT_EQ(Hero()->GetEquipByPositon(20), h->pHorseEquip[0]);
    EXPECT_EQ(m_counter->seen, 1);
}

// The edge list of the record: each case a record and what the hero holds after it.
TEST_F(HorseLogicTest, RecordEdgeCases)
{
    // A case edits a plain record with change and looks at the hero with check. An ASSERT inside a
    // check lambda leaves only that lambda, so the later cases still run.
    struct Case {
        const char* what;
        std::function<void(loopback::HorseRecord&)> change;
        std::function<void(const Dax::SRoleHorseInfo&)> check;
    };
    // The cases run in order on one hero with no reset between them, so each record must fully
    // replace the last one. The case that expects four empty slots, for example, follows one that
    // filled slot 0.
    const Case cases[] = {
        {"role id 0 is the hero's", [](loopback::HorseRecord& r) { r.roleId = 0; },
         [](const Dax::SRoleHorseInfo& h) { EXPECT_EQ(h.nBlessValue, 11); }},
        {"two pieces of one kind: the later takes the slot",
         [](loopback::HorseRecord& r) { r.equips = {Piece(601, kSaddle), Piece(602, kSaddle2)}; },
         [](const Dax::SRoleHorseInfo& h) {
             ASSERT_NE(h.pHorseEquip[0], nullptr);
             EXPECT_EQ(h.pHorseEquip[0]->GetItemInstanceID(), 602u);
         }},
        {"a kind outside 20-23 is dropped, the lowest int too",
         [](loopback::HorseRecord& r) { r.equips = {Piece(603, kOddKind), Piece(606, kLowKind)}; },
         [](const Dax::SRoleHorseInfo& h) {
             // This also proves that piece 602 from the case before is gone. For the lowest int,
             // kind - 20 would overflow, so the range has to be judged on the kind itself.
             for (int i = 0; i < Dax::SPlayHorseInfo::kEquipSlots; ++i)
                 EXPECT_EQ(h.pHorseEquip[i], nullptr) << i;
         }},
        {"six appended attributes make a full append",
         [](loopback::HorseRecord& r) {
             r.equips = {Piece(604, kSaddle, 0, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}})};
         },
         [](const Dax::SRoleHorseInfo& h) {
             ASSERT_NE(h.pHorseEquip[0], nullptr);
             // The flag belongs to exactly six attributes; the next case shows that seven does not
             // set it.
             EXPECT_EQ(h.pHorseEquip[0]->GetIsFullAppend(), 1);
         }},
        {"seven appended attributes are kept as sent, not a full append",
         [](loopback::HorseRecord& r) {
             r.equips = {Piece(605, kSaddle, 0, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}})};
             // The other cases send 11. A different bless shows that this record was really taken,
             // as the case before also left a piece in slot 0.
             r.bless = 12;
         },
         [](const Dax::SRoleHorseInfo& h) {
             EXPECT_EQ(h.nBlessValue, 12);
             ASSERT_NE(h.pHorseEquip[0], nullptr);
             EXPECT_EQ(h.pHorseEquip[0]->GetAppendLevel(), 7);
             EXPECT_EQ(h.pHorseEquip[0]->GetIsFullAppend(), 0);
             EXPECT_EQ(h.pHorseEquip[0]->GetExpandAttrOriginal().size(), 7u);
         }},
        {"skills in grade order, one without a row dropped",
         [](loopback::HorseRecord& r) {
             // Sent as B, one without a row, C, A; held as A, B, C.
             r.skills = {{1, kSkillB, 0}, {1, kSkillNoRow, 0}, {1, kSkillC, 0}, {1, kSkillA, 0}};
         },
         [](const Dax::SRoleHorseInfo& h) {
             std::vector<int> ids;
             for (const Dax::SHorseSkillInfo& s : h.vSkillList)
                 ids.push_back(s.nSkill);
             EXPECT_EQ(ids, (std::vector<int>{kSkillA, kSkillB, kSkillC}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case, so that one case's edits don't leak into the next.
        loopback::HorseRecord r = Record(1, 5, 11);
        c.change(r);
        Feed(loopback::HorseInfoPayload(r));
        ASSERT_NE(HeroHorse(), nullptr);
        c.check(*HeroHorse());
    }
}

TEST_F(HorseLogicTest, AnotherRolesRecordIsNotKeptButStillRaisesTheUpdate)
{
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(1, 5, 20)));
    Dax::SPlayHorseInfo* before = Hero()->GetHorseInfo();
    loopback::HorseRecord other = Record(3, 9, 999);
    // The id must be neither the hero's nor 0, because 0 also counts as the hero.
    other.roleId = hudtest::kHeroId + 1;
    ASSERT_NO_FATAL_FAILURE(GiveHorse(other));
    EXPECT_EQ(Hero()->GetHorseInfo(), before);
    EXPECT_EQ(Hero()->GetHorseAdvancedBless(), 20);
    // One event for each of the two records. A listener therefore can't take the event as proof
    // that the hero's own mount changed.
    EXPECT_EQ(m_counter->seen, 2);
}

TEST_F(HorseLogicTest, AnUnknownTemplateMidListKeepsTheRestAsSent)
{
    loopback::HorseRecord r = Full();
    // The unknown piece carries a level and two attributes, so all its bytes must be read before
    // it is thrown away. Skipping too few would shift the reins and every field that follows.
    r.equips = {Piece(701, kSaddle), Piece(702, 7777, 3, {{1, 9}, {2, 9}}), Piece(703, kReins)};
    ASSERT_NO_FATAL_FAILURE(GiveHorse(r));
    Dax::SRoleHorseInfo* h = HeroHorse();
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->pHorseEquip[0], nullptr);
    ASSERT_NE(h->pHorseEquip[2], nullptr);
    EXPECT_EQ(h->pHorseEquip[2]->GetItemInstanceID(), 703u);
    EXPECT_EQ(h->nBlessValue, 345);
    // The tail fields come out right only if the reader was still at the correct offset after the
    // unknown piece.
    EXPECT_EQ(h->nCoolDown1, 60);
    EXPECT_EQ(h->nCoolDown2, 90);
    EXPECT_EQ(h->nHorseduangu, 51);
}

// The same pointer and the old bless after each cut mean the record is read to its end before
// anything of the hero is touched.
TEST_F(HorseLogicTest, ARecordCutAtEveryByteChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(1, 5, 20)));
    Dax::SPlayHorseInfo* before = Hero()->GetHorseInfo();
    const int events = m_counter->seen;
    const std::string whole = loopback::HorseInfoPayload(Full());
    // Runs from an empty message up to one byte short; the full length is left for the end of the
    // test.
    for (size_t n = 0; n < whole.size(); ++n) {
        Feed(whole.substr(0, n));
        ASSERT_EQ(Hero()->GetHorseInfo(), before) << n;
        ASSERT_EQ(Hero()->GetHorseAdvancedBless(), 20) << n;
    }
    // Unlike another role's record, an unreadable one raises no update.
    EXPECT_EQ(m_counter->seen, events);
    // The control: the same bytes uncut are accepted, so the cuts failed for their length and not
    // for their content.
    Feed(whole);
    EXPECT_EQ(Hero()->GetHorseAdvancedBless(), 345);
}

TEST_F(HorseLogicTest, CountsTheBytesCannotHoldDropTheRecord)
{
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(1, 5, 20)));
    Dax::SPlayHorseInfo* before = Hero()->GetHorseInfo();
    struct Case {
        const char* what;
        std::function<void(loopback::HorseRecord&)> change;
    };
    // Each case claims more entries than follow in the payload. Full() supplies the rest, so the
    // count is the only thing wrong.
    const Case cases[] = {
        {"skill count past the bytes", [](loopback::HorseRecord& r) { r.skillCount = 0xFFFF; }},
        {"equipment count past the bytes", [](loopback::HorseRecord& r) { r.equipCount = 40; }},
        {"more appended attributes than the bytes hold",
         [](loopback::HorseRecord& r) {
             r.equips = {Piece(801, kSaddle, 0, {{1, 1}, {2, 2}})};
             r.equips[0].extraCount = 300;
         }},
        {"a negative appended count",
         [](loopback::HorseRecord& r) {
             r.equips = {Piece(802, kSaddle, 0, {{1, 1}})};
             // -1 & 0xFFFF is 65535, the 16-bit pattern of -1. A check against an upper bound
             // alone would let a negative count through.
             r.equips[0].extraCount = -1 & 0xFFFF;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loopback::HorseRecord r = Full();
        c.change(r);
        Feed(loopback::HorseInfoPayload(r));
        // The record is dropped whole: the skills and fields read before the bad count are not
        // kept either.
        EXPECT_EQ(Hero()->GetHorseInfo(), before);
        EXPECT_EQ(Hero()->GetHorseAdvancedBless(), 20);
    }
}

TEST_F(HorseLogicTest, AFailedAdvancementAddsItsBlessAndASuccessClearsTheAutoBuyChoices)
{
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(1, 5, 20)));
    loopback::HorseAdvanceResult failed;
    failed.bless = 15;
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseAdvanceResult, loopback::HorseAdvanceResultPayload(failed)));
    // The result's bless is an amount to add, not a new total: 20 + 15 = 35.
    EXPECT_EQ(Hero()->GetHorseAdvancedBless(), 35);
    // A short result is dropped.
    const std::string cut = loopback::HorseAdvanceResultPayload(failed).substr(0, 20);
    Logic()->MessageProc(MsgId::kHorseAdvanceResult, cut.data(), static_cast<unsigned int>(cut.size()));
    // Had the cut result been counted, this would be 35 + 15 = 50.
    EXPECT_EQ(Hero()->GetHorseAdvancedBless(), 35);

    // Switched on first, so that finding it off below proves the success cleared it.
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(kMaterial, true);
    loopback::HorseAdvanceResult success;
    success.success = 1;
    success.bless = 50;
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseAdvanceResult, loopback::HorseAdvanceResultPayload(success)));
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(kMaterial));
    // On success the bless in the result is not added: 35 stays, not 85.
    EXPECT_EQ(Hero()->GetHorseAdvancedBless(), 35);
}

TEST_F(HorseLogicTest, OneTwentySixOFourAsksForTheRecord)
{
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseLayerUpOpen, loopback::HorseLayerUpOpenPayload()));
    EXPECT_EQ(AtServer(MsgId::kHorseInfoAsk, 1).size(), 1u);
}

// ---- the riding countdown ----

TEST_F(HorseLogicTest, TheCountdownRunsAndAMountUpEndsIt)
{
    LoadBarSheet();
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kRideCountdown, loopback::RideCountdownPayload(4)));
    ASSERT_NE(Window("task_collect"), nullptr);
    ASSERT_NE(Logic()->GetCountdownBar(), nullptr);
    EXPECT_FLOAT_EQ(Logic()->GetCountdownDuration(), 4.f);
    Pass(1.f);
    // One second of four is 25 percent. The second term allows for one more step of 1/60 second,
    // about 0.4 percent, and the tolerance is one point.
    EXPECT_NEAR(Logic()->GetCountdownBar()->GetPercentage(), 25.f + 100.f / 60 / 4, 1.f);
    // While the hero rides the bar stands still.
    Hero()->_SetHorseID(3);
    const float held = Logic()->GetCountdownElapsed();
    Pass(1.f);
    EXPECT_FLOAT_EQ(Logic()->GetCountdownElapsed(), held);
    // Back to not riding before the message goes out, so that the window closes because of the
    // message and not because of the id set by hand.
    Hero()->_SetHorseID(0);
    // A mount-up, the hero's or any player's, closes the window.
    Dax::CDataBuff ride;
    ride.PushUInt64(hudtest::kHeroId);
    ride.PushShort(3);
    ride.PushChar(1);
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kRideState, Bytes(ride)));
    EXPECT_EQ(Window("task_collect"), nullptr);
    // Ending the countdown also puts its duration back to 0, so no old length is left behind with
    // the window gone.
    EXPECT_FLOAT_EQ(Logic()->GetCountdownDuration(), 0.f);
}

TEST_F(HorseLogicTest, ACountdownOfZeroSecondsShowsAnEmptyBarThatDoesNotMove)
{
    LoadBarSheet();
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kRideCountdown, loopback::RideCountdownPayload(0)));
    ASSERT_NE(Window("task_collect"), nullptr);
    Pass(2.f);
    ASSERT_NE(Logic()->GetCountdownBar(), nullptr);
    // A length of 0 can't be divided by, and elapsed >= 0 would hold at once. So zero is a case of
    // its own: the bar stays at 0 and the window stays open.
    EXPECT_FLOAT_EQ(Logic()->GetCountdownBar()->GetPercentage(), 0.f);
    EXPECT_NE(Window("task_collect"), nullptr);
}

TEST_F(HorseLogicTest, TheCountdownEndsWhenItsTimeIsReached)
{
    LoadBarSheet();
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kRideCountdown, loopback::RideCountdownPayload(2)));
    Pass(1.f);
    EXPECT_NE(Window("task_collect"), nullptr);
    // 1 + 1.1 = 2.1 seconds, a little past the 2 so that rounding over the frames can't leave it
    // just short.
    Pass(1.1f);
    EXPECT_EQ(Window("task_collect"), nullptr);
}

// ---- the daily bless warning ----

TEST_F(HorseLogicTest, TheFirstCheckComesAfterThreeHundredSecondsAndWarnsOnceADay)
{
    // The bless must be above 0, as an empty one is never warned about.
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(1, 5, 30)));
    // Already past the default limit of 23:30, so only the 300-second timer holds the warning
    // back.
    SetLocalTime(23, 40);
    // The warned flag and the timer are reached through the class, not the object, so what an
    // earlier test left there has to be cleared.
    Dax::CHorseLogic::ResetDailyCheck();
    TakeHandled();
    for (int i = 0; i < 3; ++i)
        Pass(99.f);
    // 3 x 99 = 297 seconds, just short of the first check; the 4 below make it 301.
    EXPECT_EQ(HandledCount(MsgId::kHorseNoticeOpen), 0u);
    Pass(4.f);
    Frames(1);
    EXPECT_EQ(HandledCount(MsgId::kHorseNoticeOpen), 1u);
    EXPECT_TRUE(Dax::CHorseLogic::GetBlessWarned());
    // The next checks of the same evening say nothing.
    for (int i = 0; i < 7; ++i)
        Pass(100.f);
    // 700 seconds hold at least two more checks, so the single warning is due to the flag and not
    // to a lack of checks.
    Frames(1);
    EXPECT_EQ(HandledCount(MsgId::kHorseNoticeOpen), 1u);
    // After midnight the flag goes; the next evening warns again.
    SetLocalTime(8, 0);
    // 400 seconds are sure to contain a 300-second check, which then sees 8:00.
    for (int i = 0; i < 4; ++i)
        Pass(100.f);
    EXPECT_FALSE(Dax::CHorseLogic::GetBlessWarned());
    SetLocalTime(23, 35);
    for (int i = 0; i < 4; ++i)
        Pass(100.f);
    Frames(1);
    // The handled messages were not taken out in between, so 2 is the total of both evenings.
    EXPECT_EQ(HandledCount(MsgId::kHorseNoticeOpen), 2u);
}

TEST_F(HorseLogicTest, WithoutConstantFiveOThreeTheLimitIsHalfPastEleven)
{
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(1, 5, 30)));
    struct Case {
        int hour, minute, bless;
        bool warned;
    };
    // The limit minute itself counts: 23:29 is silent, 23:30 warns. A bless of 0 is silent even at
    // 23:59.
    const Case cases[] = {{23, 29, 30, false}, {23, 30, 30, true}, {23, 59, 0, false}, {12, 0, 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        Hero()->SetHorseAdvancedBless(c.bless);
        // Without this, the flag set by the 23:30 case would carry over into the two that expect
        // no warning.
        Dax::CHorseLogic::ResetDailyCheck();
        for (int i = 0; i < 3; ++i)
            Pass(99.f);
        // Set only now, 297 seconds in, so the check 4 seconds later reads this very minute
        // whatever the clock did before.
        SetLocalTime(c.hour, c.minute);
        Pass(4.f);
        EXPECT_EQ(Dax::CHorseLogic::GetBlessWarned(), c.warned);
    }
}

class HorseLimitTest : public HorseLogicTest {
protected:
    void SetUp() override
    {
        // The constant is in minutes of the day: 600 / 60 = 10, so the limit is 10:00. It is
        // filled in before the base SetUp so that it is there when the world is entered.
        m_constants = {{Dax::CHorseLogic::kLimitConstant, 600}};
        HorseLogicTest::SetUp();
    }
};

TEST_F(HorseLimitTest, ConstantFiveOThreeSetsTheLimit)
{
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(1, 5, 30)));
    for (int i = 0; i < 3; ++i)
        Pass(99.f);
    SetLocalTime(9, 59);
    Pass(4.f);
    EXPECT_FALSE(Dax::CHorseLogic::GetBlessWarned());
    // Another 297 + 4 seconds bring on the second check, now at 10:00. The first one, at 9:59,
    // left the flag unset.
    for (int i = 0; i < 3; ++i)
        Pass(99.f);
    SetLocalTime(10, 0);
    Pass(4.f);
    EXPECT_TRUE(Dax::CHorseLogic::GetBlessWarned());
}

// ---- the to-do reminders ----

TEST_F(HorseLogicTest, TheTrainingReminderCountsTheChancesLeft)
{
    struct Case {
        int trains, grade;
        bool open;
        unsigned int posted;  // 0: nothing
        const char* text;
    };
    // The chances left are 10 minus the trainings: 3 leaves 7, 9 leaves 1, and 10 leaves none and
    // removes the entry. Grade 4 removes it too, while a closed function posts nothing at all. The
    // order matters: the first row lists the entry, so the second only changes its text.
    const Case cases[] = {
        {3, 5, true, MsgId::kPresageAdd, "今日还可训练7次"},
        {9, 5, true, MsgId::kPresageText, "今日还可训练1次"},  // the entry is listed by then
        {10, 5, true, MsgId::kPresageDel, ""},
        {3, 4, true, MsgId::kPresageDel, ""},
        {3, 5, false, 0, ""},
    };
    CProphetNotifyCheck check;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.trains) + " trainings, grade " + std::to_string(c.grade));
        Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CHorseLogic::kMountFunction, c.open);
        loopback::HorseRecord r = Record(1, c.grade, 0);
        r.trainsToday = static_cast<uint8_t>(c.trains);
        ASSERT_NO_FATAL_FAILURE(GiveHorse(r));
        // Throws away what the record itself set off, so that only the check's own messages are
        // looked at.
        TakeHandled();
        Logic()->OnNotifyCheck(check);
        Frames(1);
        std::vector<hudtest::Handled> seen;
        // Other messages may be handled in the same frame, so only the three reminder kinds are
        // kept.
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id == MsgId::kPresageAdd || h.id == MsgId::kPresageText || h.id == MsgId::kPresageDel)
                seen.push_back(h);
        if (c.posted == 0) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].id, c.posted);
        // The payload starts with the reminder's id; a text follows when the entry is added or
        // changed, and is not read for a removal.
        Dax::CDataParse in(seen[0].payload.data(), static_cast<unsigned int>(seen[0].payload.size()));
        EXPECT_EQ(in.ReadINT(), Dax::CHorseLogic::kRemindTrain);
        if (c.posted != MsgId::kPresageDel) {
            EXPECT_EQ(in.ReadString(), c.text);
        }
    }
}

TEST_F(HorseLogicTest, AnUnchangedTrainingCountPostsTheKeptTextWithoutAllocating)
{
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CHorseLogic::kMountFunction, true);
    loopback::HorseRecord r = Record(1, 5, 0);
    r.trainsToday = 3;
    ASSERT_NO_FATAL_FAILURE(GiveHorse(r));
    CProphetNotifyCheck check;
    // The first round makes the text and lists the entry; the second round, with the same count of
    // 3, is the one measured.
    Logic()->OnNotifyCheck(check);
    Frames(1);
    TakeHandled();
    // Only the check stands between the two readings, since the frames and the test's own vectors
    // may allocate.
    const long before = t_allocations;
    Logic()->OnNotifyCheck(check);
    EXPECT_EQ(t_allocations - before, 0) << "the round comes every few seconds";
    Frames(1);
    std::vector<std::string> texts;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == MsgId::kPresageText) {
            Dax::CDataParse in(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
            EXPECT_EQ(in.ReadINT(), Dax::CHorseLogic::kRemindTrain);
            texts.push_back(in.ReadString());
        }
    // The text was still posted once, so the zero above was not reached by posting nothing.
    EXPECT_EQ(texts, std::vector<std::string>{"今日还可训练7次"});
}

TEST_F(HorseLogicTest, TheBlessAndStageUpRemindersFollowTheRecord)
{
    CProphetNotifyCheck check;
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Record(1, 5, 30)));
    TakeHandled();
    Logic()->OnBlessCheck(check);
    Logic()->OnStageUpCheck(check);
    Frames(1);
    std::vector<std::string> added = HandledOf(MsgId::kPresageAdd);
    // Both checks ran but only one entry was added: this record gives no cause for the stage-up
    // reminder.
    ASSERT_EQ(added.size(), 1u);
    Dax::CDataParse in(added[0].data(), static_cast<unsigned int>(added[0].size()));
    EXPECT_EQ(in.ReadINT(), Dax::CHorseLogic::kRemindBless);
    EXPECT_EQ(in.ReadString(), "祝福值将清空");

    // A bless of 0 removes 31; no next stage within reach removes 6.
    Hero()->SetHorseAdvancedBless(0);
    Logic()->OnBlessCheck(check);
    Logic()->OnStageUpCheck(check);
    Frames(1);
    std::vector<int> removed;
    for (const std::string& p : HandledOf(MsgId::kPresageDel))
        removed.push_back(Ints(p).at(0));
    // In the order of the calls above. The stage-up removal is posted although the first round
    // added no such entry.
    EXPECT_EQ(removed, (std::vector<int>{Dax::CHorseLogic::kRemindBless, Dax::CHorseLogic::kRemindStageUp}));
}

TEST_F(HorseLogicTest, ATapOnTheBlessReminderOpensTheMountTabAndAsksForTheAdvancement)
{
    CPresageClick click;
    click.nId = Dax::CHorseLogic::kRemindBless;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
    Frames(2);
    std::vector<hudtest::Handled> seen = TakeHandled();
    std::vector<unsigned int> ids;
    std::string tab;
    for (const hudtest::Handled& h : seen) {
        // Nothing was cleared before the click, so the list is narrowed to the three messages that
        // matter here.
        if (h.id == MsgId::kRowCharacterTap || h.id == MsgId::kCharacterPanelPage || h.id == MsgId::kPresageDel)
            ids.push_back(h.id);
        if (h.id == MsgId::kCharacterPanelPage)
            tab = h.payload;
    }
    // The order is part of the test: the panel is opened, then its page is chosen, then the
    // reminder goes.
    EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kRowCharacterTap, MsgId::kCharacterPanelPage, MsgId::kPresageDel}));
    // The length is given because the first byte is 0; built from the bare literal, the string
    // would end there and be empty.
    EXPECT_EQ(tab, std::string("\x00\x03\x01", 3));
    EXPECT_EQ(AtServer(MsgId::kHorseLayerUpAsk, 1).size(), 1u);

    // Another sub type is not this logic's.
    click.nId = 12;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
    Frames(2);
    // The ask from the first click is still in the server's list, so 1 means the second click sent
    // nothing.
    EXPECT_EQ(AtServer(MsgId::kHorseLayerUpAsk).size(), 1u);
}

} // namespace
