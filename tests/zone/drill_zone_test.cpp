// The drill-ground zone in the running client: the start countdown and its start picture
// by frame time, the combo digits, the score and time pictures with their two seconds,
// the result before the time-up picture, the challenge time from the zone record, each
// ranking replacing the one held, and texts that are cut, of the wrong kind or not
// objects changing nothing. Entering and leaving map 30005 ask for and close the windows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Config/JiaoChangeDataMgr.h"
#include "DeepJson.h"
#include "DrillKit.h"
#include "Engine/Director.h"
#include "Logic/Setting/CSystemSetting.h"

namespace {

using namespace drill;
using fixtures::Bytes;
using fixtures::DrillActionJson;
using fixtures::DrillRankRow;
using fixtures::ZoneTextMessage;

// Drives a drill zone object with hand-built server messages and frame steps, then compares the
// pictures drawn, the state held and the update kinds raised. MakeZone comes first in tests that
// feed a zone directly; Give passes raw bytes to MsgProc, Action wraps an action text for it, and
// Tick moves the timers on. m_record collects the raised kinds for the whole test, so tests clear
// it before a step they want to look at alone. The last test uses none of these and goes through a
// real entry and exit, with the zone the client itself makes.
class DrillZone : public DrillTest {
protected:
    // A zone object of its own on the plain map, with the drill table a real entry makes.
    void MakeZone(int zoneId = kZone)
    {
        // The old one first: it unloads the sheet a new one loads.
        m_zone.reset();
        // The new zone starts its own countdown, so a test that compares other pictures has to
        // call PastCountdown after this.
        m_zone.reset(new Dax::CJiaoChangeZone());
        m_zone->_SetZoneID(zoneId);
        // Made only when absent, so a second MakeZone in one test goes on with the table of the
        // first.
        if (!Dax::CSingleton<Dax::CJiaoChangeDataMgr>::GetInstance())
            new Dax::CJiaoChangeDataMgr();
        // Starts the record once per test. A second MakeZone leaves it running, and kinds raised
        // by the earlier zone stay in it until the test clears them.
        if (!m_listening)
            m_record.Start();
        m_listening = true;
    }
    void TearDown() override
    {
        // The zone is destroyed before the base fixture takes down what it set up for the test.
        m_zone.reset();
        DrillTest::TearDown();
    }
    int Give(unsigned int id, const Bytes& payload)
    {
        // An empty payload goes in as a null pointer with size 0, never as the data pointer of an
        // empty vector. The result is MsgProc's own, which some tests check.
        return m_zone->MsgProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    void Action(int type, int combo = 0, int dataId = 0)
    {
        // The score sent is ten times the combo and the best combo equals it: Action(1, 7) sends
        // type 1, combo 7, score 70, record 0, best combo 7 and best score 99.
        Give(MsgId::kZoneText, ZoneTextMessage(kTextKind, 1, DrillActionJson(type, combo, 10 * combo, dataId, combo, 99)));
    }
    void Tick(float dt) { m_zone->Update(dt); }
    // The pictures other than the countdown's, once the countdown is over.
    void PastCountdown()
    {
        // Twelve seconds have to outlast the ten digits and the start picture. Later checks
        // compare the whole picture list, so one left over would spoil them. The assert below
        // returns only from this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        for (int i = 0; i < 12; ++i)
            Tick(1.f);
        ASSERT_TRUE(Pictures().empty());
    }
    static std::vector<int> Ranked(const Dax::CJiaoChangeZone& zone)
    {
        // Scores are kept in list order, so one comparison checks the length, the order and the
        // values.
        std::vector<int> out;
        for (const Dax::SJCRankList& r : zone.GetRankList())
            out.push_back(r.nScore);
        return out;
    }

    std::unique_ptr<Dax::CJiaoChangeZone> m_zone;
    // In these tests kind 1 follows a time message, 2 a ranking, 3 an action and 4 a result.
    // atResult holds the pictures that were up when the result was raised.
    UpdateRecord m_record;
    bool m_listening = false;
};

TEST_F(DrillZone, TheCountdownShowsNineToZeroThenTheStartPictureUnscaledForASecondThenNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    MakeZone();
    std::vector<std::string> seen;
    float startFor = 0.f;
    Picture start{"", 0, 0, 0};
    // Steps much shorter than a digit's stay, so that no picture can come and go between two
    // looks.
    const float dt = 0.05f;
    for (int i = 0; i < 260; ++i) {  // 13 s
        Tick(dt);
        const std::vector<Picture> up = Pictures();
        ASSERT_LE(up.size(), 1u) << "one countdown picture at a time";
        if (up.empty())
            continue;
        if (up[0].frame == "jc_start.png") {
            startFor += dt;
            start = up[0];
        } else {
            EXPECT_EQ(up[0].scale, 1.5f) << up[0].frame;
        }
        // A name is added only when it differs from the last one, which brings the frames down to
        // eleven names. A digit that came back later would be listed twice and fail the
        // comparison.
        if (seen.empty() || seen.back() != up[0].frame)
            seen.push_back(up[0].frame);
    }
    std::vector<std::string> expected;
    for (int d = 9; d >= 0; --d)
        expected.push_back("currency_no_1_" + std::to_string(d) + ".png");
    expected.push_back("jc_start.png");
    EXPECT_EQ(seen, expected);
    // The sum counts whole frames, about 20 of 0.05 s, so a frame more or less at either end is
    // allowed for.
    EXPECT_NEAR(startFor, 1.f, 2 * dt);
    EXPECT_EQ(start.scale, 1.f) << "the start picture is not enlarged";
    // Centred across by its own width and halfway up by its height, on the screen in UI points.
    Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
    // The scale is divided by below, so a missing setting or a scale of 0 counts as 1.
    const float s = settings && settings->GetScale() > 0.f ? settings->GetScale() : 1.f;
    const engine::Size screen = engine::Director::getInstance()->getFrameSize();
    // The sum is done in UI points and scaled back to screen pixels. On a 960 by 640 screen at
    // scale 1, x is 480 - 120 = 360 and y is (640 - 40) / 2 = 300; at scale 2, x is (240 - 120) *
    // 2 = 240.
    EXPECT_FLOAT_EQ(start.x, (screen.width / s * 0.5f - 120.f) * s);
    EXPECT_FLOAT_EQ(start.y, (screen.height / s - 40.f) * 0.5f * s);
    EXPECT_TRUE(Pictures().empty()) << "nothing stays after the start picture";
}

TEST_F(DrillZone, ComboDigitsStandRightAlignedAndDropAllButTheLastThree)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    MakeZone();
    ASSERT_NO_FATAL_FAILURE(PastCountdown());
    // The units digit stands at x 50 and each higher digit 20 further left, so 123 gives 3 at 50,
    // 2 at 30 and 1 at 10. 1234 loses its leading 1. A combo of 0 shows the label alone, while the
    // 0 in 40 is drawn.
    const struct {
        int combo;
        std::vector<Picture> up;
    } cases[] = {
        {7, {At("jc_lianji.png", 0, 320), At("currency_no_1_7.png", 50, 320)}},
        {123,
         {At("jc_lianji.png", 0, 320), At("currency_no_1_3.png", 50, 320), At("currency_no_1_2.png", 30, 320),
          At("currency_no_1_1.png", 10, 320)}},
        {1234,
         {At("jc_lianji.png", 0, 320), At("currency_no_1_4.png", 50, 320), At("currency_no_1_3.png", 30, 320),
          At("currency_no_1_2.png", 10, 320)}},
        {0, {At("jc_lianji.png", 0, 320)}},
        {40, {At("jc_lianji.png", 0, 320), At("currency_no_1_0.png", 50, 320), At("currency_no_1_4.png", 30, 320)}},
    };
    for (const auto& c : cases) {
        Action(1, c.combo);
        // The full list is compared in order, so digits left from the case before would show: 0
        // comes straight after 1234 and must leave the label only.
        EXPECT_EQ(Pictures(), c.up) << "combo " << c.combo;
        // Three seconds is longer than the score and time pictures last, so a combo put on their
        // timer would be gone here.
        Tick(3.f);
        EXPECT_EQ(Pictures(), c.up) << "combo " << c.combo << " has no timer";
    }
    Action(-1);
    EXPECT_TRUE(Pictures().empty()) << "a broken combo takes the label and its digits down";
    // Five cases and the broken combo make six actions, each raised once; the ticks raise nothing.
    EXPECT_EQ(m_record.kinds, std::vector<int>(6, 3));
}

TEST_F(DrillZone, ScoreAndTimeEventsStayTwoSecondsFromTheLastMessage)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    MakeZone();
    ASSERT_NO_FATAL_FAILURE(PastCountdown());
    // Types 4 and 5 take their digits from the record named by dataId, units at x 160 and tens at
    // 140. Only the last two digits are drawn, so the wide record shows 3 and 2. Without a record
    // the picture stands alone. Types 2 and 3 have no digits.
    const struct {
        const char* what;
        int type;
        int dataId;
        std::vector<Picture> up;
    } cases[] = {
        {"doubled", 2, 0, {At("jc_cheng.png", 0, 280)}},
        {"halved", 3, 0, {At("jc_chu.png", 0, 280)}},
        {"time removed", 4, kShortenRecord,
         {At("jc_jiakuai.png", 0, 240), At("currency_no_1_5.png", 160, 240), At("currency_no_1_1.png", 140, 240)}},
        {"time added", 5, kExtendRecord, {At("jc_yanchang.png", 0, 240), At("currency_no_1_7.png", 160, 240)}},
        {"time added, three digits", 5, kWideRecord,
         {At("jc_yanchang.png", 0, 240), At("currency_no_1_3.png", 160, 240), At("currency_no_1_2.png", 140, 240)}},
        {"time removed, no record", 4, 99, {At("jc_jiakuai.png", 0, 240)}},
    };
    for (const auto& c : cases) {
        Action(c.type, 0, c.dataId);
        // Half a second between the two messages tells the timers apart: at 1.9 s from the second
        // message, the first is 2.4 s old, and a timer that was not restarted would have run out.
        Tick(0.5f);
        Action(c.type, 0, c.dataId);
        EXPECT_EQ(Pictures(), c.up) << c.what << ": the second replaces the first";
        Tick(1.f);
        Tick(0.9f);
        EXPECT_EQ(Pictures(), c.up) << c.what << " at 1.9 s from the second";
        Tick(0.2f);
        EXPECT_TRUE(Pictures().empty()) << c.what << " is gone after 2 s";
    }
}

TEST_F(DrillZone, OtherActionsKindsAndSubKindsChangeNoPicture)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    MakeZone();
    ASSERT_NO_FATAL_FAILURE(PastCountdown());
    // Puts up the label and two digits, so that a picture wrongly added, replaced or taken down is
    // seen.
    Action(1, 12);
    const std::vector<Picture> combo = Pictures();
    ASSERT_EQ(combo.size(), 3u);
    m_record.kinds.clear();
    // Neither type has a picture, and neither takes the combo down as type -1 does. Their values
    // are still stored, so the state ends with type 6 and combo 8.
    Action(0, 5);
    Action(6, 8);
    EXPECT_EQ(Pictures(), combo);
    EXPECT_EQ(m_record.kinds, (std::vector<int>{3, 3})) << "kinds 0 and 6 still raise the state";
    EXPECT_EQ(m_zone->GetCurrentInfo().nActionType, 6);
    EXPECT_EQ(m_zone->GetCurrentInfo().nCurCombo, 8);
    m_record.kinds.clear();
    // Type 2 would put up the doubled picture and set the combo to 1 if any of the three messages
    // below were read as an action.
    const std::string json = DrillActionJson(2, 1, 1, 0, 1, 1);
    // A text of another kind or sub-kind still returns 1, though it changes nothing; only the
    // empty payload returns 0.
    for (const Bytes& m : {ZoneTextMessage(4002, 1, json), ZoneTextMessage(kTextKind, 2, json),
                           ZoneTextMessage(kTextKind, 3, json)})
        EXPECT_EQ(Give(MsgId::kZoneText, m), 1);
    EXPECT_EQ(Give(MsgId::kZoneText, Bytes()), 0) << "an empty payload";
    EXPECT_EQ(Pictures(), combo);
    EXPECT_TRUE(m_record.kinds.empty());
    EXPECT_EQ(m_zone->GetCurrentInfo().nCurCombo, 8);
}

TEST_F(DrillZone, TheResultIsRaisedBeforeTheTimeUpPictureGoesUpForTwoSeconds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    MakeZone();
    ASSERT_NO_FATAL_FAILURE(PastCountdown());
    // This picture is one second old when the result comes, so its two seconds end while the
    // time-up picture is still in its own.
    Action(4, 0, kShortenRecord);
    Tick(1.f);
    Give(MsgId::kZoneText, ZoneTextMessage(kTextKind, 5, fixtures::DrillResultJson(30000, 24)));
    ASSERT_EQ(m_record.kinds, (std::vector<int>{3, 4}));
    for (const Picture& p : m_record.atResult)
        EXPECT_NE(p.frame, "jc_timeup.png") << "raised before the picture";
    const Dax::SCurrentInfo& result = m_zone->GetResultInfo();
    EXPECT_EQ(result.nCurScore, 30000);
    EXPECT_EQ(result.nMaxCombo, 24);
    // The action before it named a record, so 0 here shows that the result is held apart from the
    // current state.
    EXPECT_EQ(result.nDataId, 0) << "the result keeps its record id";
    EXPECT_EQ(m_zone->GetCurrentInfo().nDataId, kShortenRecord) << "the state stays the last action's";
    Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
    const float s = settings ? settings->GetScale() : 1.f;
    // The time-removed picture is now 2.1 s old and the time-up picture 1.1 s; one more second
    // takes the latter to 2.1 s as well.
    Tick(1.1f);
    EXPECT_EQ(Pictures(), (std::vector<Picture>{{"jc_timeup.png", PixelToPhysical(420) * s, PixelToPhysical(320) * s, 1.f}}))
        << "the time-removed picture went; the time-up picture is still up";
    Tick(1.f);
    EXPECT_TRUE(Pictures().empty());
}

TEST_F(DrillZone, TheTimeMessageTakesTheZoneRecordsChallengeTime)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    MakeZone();
    // The message only triggers the update: 12.5 is ignored and the time comes from the zone's
    // record. Text in place of the number therefore raises the kind just the same.
    Give(MsgId::kZoneText, ZoneTextMessage(kTextKind, 4, "{\"time\":12.5}"));
    EXPECT_EQ(m_zone->GetChanllageTime(), static_cast<float>(kChallengeTime)) << "whatever \"time\" says";
    EXPECT_EQ(m_record.kinds, std::vector<int>{1});
    Give(MsgId::kZoneText, ZoneTextMessage(kTextKind, 4, "{\"time\":\"soon\"}"));
    EXPECT_EQ(m_record.kinds, (std::vector<int>{1, 1})) << "a time of another kind is not read";

    // The new zone has no time yet, and its id has no record. The time stays at -1 and nothing is
    // raised, where the zone before raised kind 1 for the same message.
    MakeZone(kZone + 1);
    m_record.kinds.clear();
    Give(MsgId::kZoneText, ZoneTextMessage(kTextKind, 4, "{\"time\":12.5}"));
    EXPECT_EQ(m_zone->GetChanllageTime(), -1.f) << "no record for the zone";
    EXPECT_TRUE(m_record.kinds.empty());
}

TEST_F(DrillZone, EachRankingReplacesTheListHeld)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    MakeZone();
    const auto rank = [&](const std::string& json) {
        Give(MsgId::kDrillGroundRanking, fixtures::DrillRankingMessage(json));
    };
    // Five rows, then three, then none: rows left over from a longer list would show in the next
    // comparison.
    rank(fixtures::DrillRankingJson({{50, "a", 1}, {40, "b", 1}, {30, "c", 1}, {20, "d", 1}, {10, "e", 1}}));
    EXPECT_EQ(Ranked(*m_zone), (std::vector<int>{50, 40, 30, 20, 10}));
    rank(fixtures::DrillRankingJson({{9, "x", 2}, {8, "y", 2}, {7, "张三", 3}}));
    EXPECT_EQ(Ranked(*m_zone), (std::vector<int>{9, 8, 7}));
    ASSERT_EQ(m_zone->GetRankList().size(), 3u);
    EXPECT_EQ(m_zone->GetRankList()[2].strName, "张三");
    EXPECT_EQ(m_zone->GetRankList()[2].nZoneId, 3);
    EXPECT_EQ(m_record.kinds, (std::vector<int>{2, 2}));
    // An empty array is a valid ranking: it clears the list and still raises kind 2, unlike the
    // malformed rankings in BadInputChangesNothingAndRaisesNothing.
    rank("[]");
    EXPECT_TRUE(m_zone->GetRankList().empty()) << "an empty ranking is an empty list";
    EXPECT_EQ(m_record.kinds, (std::vector<int>{2, 2, 2}));
}

TEST_F(DrillZone, KeysOfAnotherKindReadAsMissing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    MakeZone();
    // Five keys each hold a different wrong kind: a string, an array, an object, a boolean and
    // null. Each reads as 0 without spoiling the sixth, and the action is still raised, with type
    // 0.
    Give(MsgId::kZoneText,
         ZoneTextMessage(kTextKind, 1,
                         "{\"actiontype\":\"1\",\"curcombom\":[3],\"curjifen\":{\"a\":1},\"dataid\":true,"
                         "\"maxcombom\":null,\"maxjifen\":77}"));
    const Dax::SCurrentInfo& now = m_zone->GetCurrentInfo();
    EXPECT_EQ(std::vector<int>({now.nActionType, now.nCurCombo, now.nCurScore, now.nDataId, now.nMaxCombo, now.nMaxScore}),
              (std::vector<int>{0, 0, 0, 0, 0, 77}));
    EXPECT_EQ(m_record.kinds, std::vector<int>{3});
    // A row with wrong or missing keys is kept with defaults, not dropped: the score \"12\" in
    // quotes reads as 0 and the name 5 as an empty string.
    Give(MsgId::kDrillGroundRanking,
         fixtures::DrillRankingMessage("[{\"jifen\":\"12\",\"name\":5,\"zoneid\":2},{\"jifen\":8,\"name\":\"b\"}]"));
    ASSERT_EQ(m_zone->GetRankList().size(), 2u);
    EXPECT_EQ(m_zone->GetRankList()[0].nScore, 0);
    EXPECT_EQ(m_zone->GetRankList()[0].strName, "");
    EXPECT_EQ(m_zone->GetRankList()[0].nZoneId, 2);
    EXPECT_EQ(m_zone->GetRankList()[1].strName, "b");
}

// Cut messages, texts that are not objects and rankings that are not lists of objects.
TEST_F(DrillZone, BadInputChangesNothingAndRaisesNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    MakeZone();
    ASSERT_NO_FATAL_FAILURE(PastCountdown());
    // Combo 5 and a single row with score 3 are the state to keep. The messages below carry other
    // values, so anything taken from them would show.
    Action(1, 5);
    Give(MsgId::kDrillGroundRanking, fixtures::DrillRankingMessage(fixtures::DrillRankingJson({{3, "a", 1}})));
    const std::vector<Picture> before = Pictures();
    m_record.kinds.clear();
    std::vector<std::pair<unsigned int, Bytes>> bad;
    const Bytes action = ZoneTextMessage(kTextKind, 1, DrillActionJson(2, 9, 9, 0, 9, 9));
    const Bytes result = ZoneTextMessage(kTextKind, 5, fixtures::DrillResultJson(40, 2));
    const Bytes ranking = fixtures::DrillRankingMessage(fixtures::DrillRankingJson({{7, "b", 1}, {6, "c", 1}}));
    // Each length from 1 up to one byte short of the whole is tried, so the cut falls inside every
    // field in turn. The empty payload has its own check in another test.
    for (size_t n = 1; n < action.size(); ++n)
        bad.push_back({MsgId::kZoneText, fixtures::ZoneTypeCut(action, n)});
    for (size_t n = 1; n < result.size(); ++n)
        bad.push_back({MsgId::kZoneText, fixtures::ZoneTypeCut(result, n)});
    for (size_t n = 1; n < ranking.size(); ++n)
        bad.push_back({MsgId::kDrillGroundRanking, fixtures::ZoneTypeCut(ranking, n)});
    for (const std::string& text : {std::string("[1,2]"), std::string("5"), std::string("\"x\""),
                                    std::string("{\"actiontype\":2"), std::string(), std::string("null"),
                                    DeepJsonArrays(), DeepJsonMember("actiontype")}) {
        // The same text goes in as an action, a result and a time, since none of the three may
        // accept something that is not an object.
        bad.push_back({MsgId::kZoneText, ZoneTextMessage(kTextKind, 1, text)});
        bad.push_back({MsgId::kZoneText, ZoneTextMessage(kTextKind, 5, text)});
        bad.push_back({MsgId::kZoneText, ZoneTextMessage(kTextKind, 4, text)});
    }
    // One bad row refuses the whole ranking: in [{\"jifen\":1},2] the good first row must not
    // replace the list held.
    for (const std::string& text : {std::string("{\"jifen\":1}"), std::string("[{\"jifen\":1},2]"),
                                    std::string("[[1]]"), std::string("7"), std::string("[{\"jifen\":1}"),
                                    std::string("[null]"), DeepJsonArrays(), "[{\"jifen\":1}," + DeepJsonArrays() + "]"})
        bad.push_back({MsgId::kDrillGroundRanking, fixtures::DrillRankingMessage(text)});
    // A length beyond the payload.
    bad.push_back({MsgId::kZoneText, fixtures::ByteWriter().I32(kTextKind).I32(1).I32(1000).I8('{').bytes()});
    // A negative length, which would be 4294967295 if it were taken as unsigned.
    bad.push_back({MsgId::kZoneText, fixtures::ByteWriter().I32(kTextKind).I32(1).I32(-1).bytes()});
    for (const auto& m : bad) {
        Give(m.first, m.second);
        // Checked after each message, so a failure names the id and size of the one that caused
        // it.
        EXPECT_EQ(Pictures(), before) << m.first << " of " << m.second.size() << " bytes";
    }
    EXPECT_TRUE(m_record.kinds.empty());
    EXPECT_EQ(m_zone->GetCurrentInfo().nCurCombo, 5);
    // The result score of 0 and the time of -1 are what a new zone holds, so nothing was stored
    // from the bad messages.
    EXPECT_EQ(m_zone->GetResultInfo().nCurScore, 0);
    EXPECT_EQ(m_zone->GetChanllageTime(), -1.f);
    EXPECT_EQ(Ranked(*m_zone), std::vector<int>{3});
}

TEST_F(DrillZone, EnteringOpensTheWindowsAndLeavingDuringTheCountdownTakesItsPictureAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Switched on first, so that finding it off after the entry shows the entry turned it off.
    Hero()->EnableAutoFight(true, 0);
    // Empties the list of handled messages, so that the check after the entry sees only what the
    // entry caused.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(EnterDrill());
    ASSERT_NE(Zone(), nullptr);
    EXPECT_EQ(Zone()->GetZoneID(), kZone);
    EXPECT_EQ(Zone()->Type(), 3);
    EXPECT_EQ(TakeHandledOf({MsgId::kDrillRankHudOpen, MsgId::kDrillResultOpen, MsgId::kNearListAway}),
              (std::vector<unsigned int>{MsgId::kDrillRankHudOpen, MsgId::kDrillResultOpen, MsgId::kNearListAway}));
    EXPECT_FALSE(Hero()->IsOpenAutoFight());
    EXPECT_NE(Dax::CSingleton<Dax::CJiaoChangeDataMgr>::GetInstance(), nullptr) << "the drill table is made on entry";
    // The nine is already up on entry, so the transfer that follows leaves in the middle of the
    // countdown.
    ASSERT_EQ(FrameNames(Pictures()), std::vector<std::string>{"currency_no_1_9.png"});

    // The transfer start is one byte of 1 and then the map id in big-endian order; the client
    // leaves the drill map once the transfer ends.
    ServerSends(MsgId::kHeroTransferStart, std::string("\x01", 1) + loopback::BE32(hudtest::kMapId));
    ServerSends(MsgId::kHeroTransferEnd, Str(fixtures::ByteWriter().I32(1).I16(300).I16(300).bytes()));
    // The near list's return is the last of the three messages expected below, so waiting for it
    // means the two closes have been handled too.
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(MsgId::kNearListBack) > 0; }));
    EXPECT_EQ(TakeHandledOf({MsgId::kDrillRankHudClose, MsgId::kDrillResultClose, MsgId::kNearListBack}),
              (std::vector<unsigned int>{MsgId::kDrillRankHudClose, MsgId::kDrillResultClose, MsgId::kNearListBack}));
    EXPECT_TRUE(Pictures().empty()) << "the countdown picture goes with the zone";
    EXPECT_EQ(Zone(), nullptr);
    EXPECT_EQ(Dax::CSingleton<Dax::CJiaoChangeDataMgr>::GetInstance(), nullptr) << "the table goes with the zone";
}

} // namespace
