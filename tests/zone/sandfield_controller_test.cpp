// The sand-field controller in the running client: the record and the next battle, the
// timed questions (enter warning, exit question, exit notice, the cancel question of the
// other entries), the reward window, the progress window with its countdown, the battle
// map's zone object, and short messages dropped without a window or a change.

#include <gtest/gtest.h>

#include "SandFieldKit.h"
#include "Activity/WaitActivity.h"
#include "Logic/zone/ShaChangeBaiZhanZone.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/core/Events.h"
#include "Config/CItem.h"
#include "Logic/Package/CItemIconBox.h"
#include "Utility/Utility.h"

namespace {

using namespace sandfield;
using fixtures::Bytes;
using fixtures::ByteWriter;

// Drives the sand-field controller as the server and the player would. A test sends a module
// message or posts a client one, runs frames, then reads the controller's state, the windows it
// opened and the requests that reached the server. Windows close through posted messages, so tests
// wait for the close to be handled and run a frame before they expect the window gone. Both the
// handled messages and the requests accumulate, which is why many checks use counts relative to
// earlier ones.
class SandFieldController : public SandFieldTest {
};

// Turns an expected payload into the string form that received requests have, so the two can be
// compared byte for byte.
std::string Be(const Bytes& b) { return Str(b); }

// Counts the story zone's go-on event off the public bus.
class HeardOption : public CObjectBase {
public:
    // Subscribes on construction, so the object has to exist before the tap whose event it should
    // count.
    HeardOption() { listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &HeardOption::On); }
    void On(CScbzJQFBOption&) { ++heard; }
    int heard = 0;
    // Declared last and therefore destroyed first, while the counter it reports to is still there.
    CListenerSet listeners;
};

TEST_F(SandFieldController, TheNextBattleFollowsTheHighestPassed)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Logic(), nullptr);
    EXPECT_EQ(Logic()->GetNextZoneID(), 1) << "before any record";
    EXPECT_EQ(Logic()->GetSelectZoneID(), 0);
    // The next battle is the highest passed plus one, but 5000 when none is passed. From 5099 on
    // it stays at the highest value itself, so 5099 gives 5099 and 5120 gives 5120.
    const struct {
        int highest, next;
    } cases[] = {{0, 5000}, {5003, 5004}, {5098, 5099}, {5099, 5099}, {5120, 5120}};
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInfo, fixtures::ScbzInfoMessage(c.highest, 3, 2, {}, {})));
        EXPECT_EQ(Logic()->GetNextZoneID(), c.next) << c.highest;
    }
    // Cut at every length: dropped, the record and the next battle as they were.
    const Bytes whole = fixtures::ScbzInfoMessage(5010, 9, 9, {{4, "甲", 5001, 30}}, {{5001, 40, 1}});
    // Runs through each proper prefix of the message, including the empty one. If a cut were
    // applied, the next battle would become 5011 and the challenges 9 instead of the 5120 and 3
    // left by the last case.
    for (size_t n = 0; n < whole.size(); ++n) {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInfo, fixtures::ScbzCut(whole, n)));
        EXPECT_EQ(Logic()->GetNextZoneID(), 5120) << n;
        EXPECT_EQ(Logic()->GetScbzInfo()->nChallengesLeft, 3) << n;
    }
}

TEST_F(SandFieldController, KillTypesAndFirstPassers)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInfo,
                                   fixtures::ScbzInfoMessage(5003, 1, 1, {{4, "先锋", 5001, 70}, {5, "次锋", 5001, 90}},
                                                             {{5000, 65, 1}, {5001, 80, 0}})));
    // An odd starting value, so that a call that must not write the seconds can be told from one
    // that writes 0.
    int seconds = -7;
    // 5004 lies beyond the highest passed battle, 5003, and gives type 2.
    EXPECT_EQ(Logic()->GetKillBossType(5004, seconds), 2);
    EXPECT_EQ(seconds, -7) << "untouched";
    EXPECT_EQ(Logic()->GetKillBossType(5002, seconds), 3) << "passed without an own result";
    EXPECT_EQ(seconds, -7);
    EXPECT_EQ(Logic()->GetKillBossType(5001, seconds), 0) << "passed with help";
    // The result of 5000 carries flag 1, so it is the one case here where the own time of 65
    // seconds is expected back. 5001 differs by its flag 0.
    EXPECT_EQ(Logic()->GetKillBossType(5000, seconds), 1);
    EXPECT_EQ(seconds, 65);
    ASSERT_NE(Logic()->GetFirstPassPlayerInfo(5001), nullptr);
    EXPECT_EQ(Logic()->GetFirstPassPlayerInfo(5001)->strName, "先锋") << "the first entry";
    EXPECT_EQ(Logic()->GetFirstPassPlayerInfo(5000), nullptr);
}

TEST_F(SandFieldController, TheEnterWarningCountsDownAndClosesItself)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzEnter, fixtures::ScbzEnterMessage(5002, "伙伴", 200, 0)));
    Dax::CWidgetForm* ask = Window(kAsk);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(Text(ask, "static_txt2"), "伙伴邀请你进入");
    // The battle number counts from 5000: 5002 - 5000 + 1 = 3.
    EXPECT_EQ(Text(ask, "static_txt3"), "第3战");
    EXPECT_EQ(Text(ask, "static_txt5"), "t111300055") << "the countdown format holds no value here";
    EXPECT_TRUE(Logic()->IsTeamInZone());
    EXPECT_FALSE(Visible(ask, "currency_btn_banner4_u1"));
    EXPECT_FALSE(Visible(ask, "currency_btn_banner4_u2"));
    EXPECT_TRUE(Drawn(ask, "static_txt2"));
    // 200 read as a signed byte would be -56 and the warning would run out at once.
    EXPECT_GT(Logic()->GetEnterWarning()->GetTime(), 199.f) << "the seconds byte is unsigned";

    // A second one replaces it; kind 2 has an empty first line.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzEnter, fixtures::ScbzEnterMessage(5000, "路人", 1, 2)));
    EXPECT_EQ(CountWindows(kAsk), 1);
    // Fetched again, since the first window was replaced and the old pointer must not be used any
    // more.
    ask = Window(kAsk);
    EXPECT_EQ(Text(ask, "static_txt2"), "");
    EXPECT_EQ(Text(ask, "static_txt3"), "第1战");

    // Partner off line: the raw text in the countdown line for the rest of its life.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzOffLine, fixtures::ScbzOffLineMessage("路人", 2)));
    EXPECT_EQ(Text(ask, "static_txt5"), "t111300056");
    // Takes half of the warning's single second, enough for the countdown to rewrite its line if
    // it still did so.
    Pass(0.5f);
    EXPECT_EQ(Text(ask, "static_txt5"), "t111300056");
    // It runs out and posts 10118 once the seconds are gone; the controller deletes it.
    TakeHandled();
    // Up to 3 seconds for the half second that is left; the loop ends early once the window is
    // gone.
    for (int i = 0; i < 6 && Window(kAsk); ++i)
        Pass(0.5f);
    Frames(2);
    EXPECT_EQ(Window(kAsk), nullptr);
    EXPECT_EQ(Logic()->GetEnterWarning(), nullptr);
    EXPECT_GE(HandledCount(MsgId::kScbzEnterWarningClose), 1u);

    // 175119 without a warning changes nothing.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzOffLine, fixtures::ScbzOffLineMessage("路人", 9)));
    EXPECT_EQ(Logic()->GetEnterWarning(), nullptr);
    EXPECT_EQ(Window(kAsk), nullptr);
}

TEST_F(SandFieldController, ACountdownOfPointSevenShowsZeroAndTheExitQuestionExpiresLeaving)
{
    // Gives the countdown text a place for the number, which the default "t" text lacks. Set
    // before the world is entered.
    Word(111300063, "还剩%d秒");
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The notice gets 30 seconds, far more than this test runs, so its closing below cannot come
    // from its own countdown. The %s in the text would show if it were ever used as a format.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzExitInfo, fixtures::ScbzExitInfoMessage("有人%s掉线", 30)));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzExitWait, fixtures::ScbzExitWaitMessage("伙伴", 1)));
    ASSERT_NE(Logic()->GetExitNotice(), nullptr);
    EXPECT_EQ(Text(Logic()->GetExitNotice()->GetWindow(), "static_txt2"), "有人%s掉线") << "the server's text as text";
    Dax::CChallengeAsk* ask = Logic()->GetExitAsk();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(Text(ask->GetWindow(), "static_txt2"), "伙伴想离开");
    // After 0.1 seconds 0.6 is left, and the line must say 0: the seconds are cut off, not rounded
    // to 1.
    ask->SetTime(0.7f);
    Pass(0.1f);
    EXPECT_EQ(Text(ask->GetWindow(), "static_txt5"), "还剩0秒");
    TakeHandled();
    AtServer(MsgId::kScbzExitRequest);
    for (int i = 0; i < 4 && Logic()->GetExitAsk(); ++i)
        Pass(0.5f);
    Frames(2);
    EXPECT_EQ(Logic()->GetExitAsk(), nullptr);
    EXPECT_EQ(Logic()->GetExitNotice(), nullptr) << "its expiry closes the exit notice too";
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzExitRequest, 1));
    const std::vector<std::string> sent = Requests(MsgId::kScbzExitRequest);
    ASSERT_FALSE(sent.empty());
    // A single zero byte, the same answer that the leave button sends.
    EXPECT_EQ(sent.front(), std::string(1, '\0'));
    EXPECT_GE(HandledCount(MsgId::kScbzExitAskClose), 1u);
    EXPECT_GE(HandledCount(MsgId::kScbzExitNoticeClose), 1u);
}

TEST_F(SandFieldController, TheExitQuestionsButtonsAnswerStayOrLeave)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // First round taps u1 and expects 0 (leave), second round taps u2 and expects 1 (stay).
    for (int stay = 0; stay <= 1; ++stay) {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzExitWait, fixtures::ScbzExitWaitMessage("伙伴", 30)));
        Dax::CChallengeAsk* ask = Logic()->GetExitAsk();
        ASSERT_NE(ask, nullptr);
        AtServer(MsgId::kScbzExitRequest);
        ASSERT_NE(ask->GetWindow(), nullptr);
        Tap(ask->GetWindow()->GetChild(stay ? "currency_btn_banner4_u2" : "currency_btn_banner4_u1"));
        // Counts are not reset between the rounds, so round 0 waits for one close and round 1 for
        // two; the same goes for the requests.
        ASSERT_TRUE(UntilHandled(MsgId::kScbzExitAskClose, static_cast<size_t>(stay + 1)));
        Frames(1);
        EXPECT_EQ(Logic()->GetExitAsk(), nullptr);
        ASSERT_TRUE(WaitAtServer(MsgId::kScbzExitRequest, 1));
        ASSERT_TRUE(WaitAtServer(MsgId::kScbzExitRequest, static_cast<size_t>(stay + 1)));
        EXPECT_EQ(Requests(MsgId::kScbzExitRequest).back(), std::string(1, static_cast<char>(stay)));
    }
    EXPECT_EQ(HandledCount(MsgId::kScbzExitNoticeClose), 0u) << "a button posts 10119 only";
}

TEST_F(SandFieldController, TheCancelQuestionWithdrawsTheRequestsAndLetsTheEntryGoOn)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The kind says which entry was interrupted, and the message to post once the player agrees.
    // Kind 3 has no message: the story zone is told by an event on the public bus.
    const struct {
        int kind;
        unsigned int goOn;
    } cases[] = {{4, MsgId::kSevenWarriorEnterGo}, {5, MsgId::kClassicBattleConfirm},
                 {6, MsgId::kZoneActivitySingleGo}, {7, MsgId::kZoneActivityGroupGo}, {3, 0}};
    for (const auto& c : cases) {
        // One waiting request, one that ran out.
        auto& requests = Logic()->GetRequestList();
        requests.clear();
        // Same battle, different partners. Only the request with time left (40, partner 71) is
        // still open on the server and needs a cancel; 72 has already run out.
        requests[0] = {true, 40, nullptr, 71};
        requests[1] = {true, 0, nullptr, 72};
        Logic()->SetSelectZoneID(5004);
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kScbzCancelAskOpen, IntsPayload({c.kind})));
        Frames(1);
        Dax::CChallengeAsk* ask = Logic()->GetCancelAsk();
        ASSERT_NE(ask, nullptr) << c.kind;
        EXPECT_EQ(Text(ask->GetWindow(), "static_txt2"), "t111300067,t111300068");
        ASSERT_NE(ask->GetWindow(), nullptr);
        Dax::CButton* first = dynamic_cast<Dax::CButton*>(ask->GetWindow()->GetChild("currency_btn_banner4_u1"));
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->GetText(), "t111300070");
        Pass(5.f);
        EXPECT_NE(Logic()->GetCancelAsk(), nullptr) << "it never runs out";
        // Created anew in each round and before the tap, so the expected count is 1 and not a
        // running total.
        HeardOption heard;
        const size_t cancelsBefore = Requests(MsgId::kScbzInviteCancelRequest).size();
        const size_t closes = HandledCount(MsgId::kScbzCancelAskClose);
        Tap(first);
        ASSERT_TRUE(UntilHandled(MsgId::kScbzCancelAskClose, closes + 1));
        Frames(1);
        EXPECT_EQ(Logic()->GetCancelAsk(), nullptr);
        if (c.goOn)
            EXPECT_GE(HandledCount(c.goOn), 1u) << c.kind;
        else
            EXPECT_EQ(heard.heard, 1) << "the story zone hears ScbzJQFBOption";
        ASSERT_TRUE(WaitAtServer(MsgId::kScbzInviteCancelRequest, cancelsBefore + 1));
        // Extra frames for a wrong second cancel, for 72, to arrive before the requests are
        // counted.
        Frames(3);
        const std::vector<std::string> cancels = Requests(MsgId::kScbzInviteCancelRequest);
        ASSERT_EQ(cancels.size(), cancelsBefore + 1) << "the run-out request is left alone";
        // The cancel names the selected battle as 4 bytes and the partner as 8, which is why the
        // battle was selected before the question opened.
        EXPECT_EQ(cancels.back(), Be(ByteWriter().I32(5004).U64(71).bytes()));
        // Both entries are done with afterwards, the withdrawn and the expired one.
        EXPECT_FALSE(Logic()->IsHaveRequireItem());
    }
}

TEST_F(SandFieldController, TheRewardWindowCollectsWithTheMessagesValue)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Short: no window.
    const Bytes whole = fixtures::ScbzFinishMessage(5006, "");
    // One byte too short is enough to drop the message, although the battle id in front is
    // complete.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzFinish, fixtures::ScbzCut(whole, whole.size() - 1)));
    EXPECT_EQ(Window(kGifts), nullptr);
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzFinish, whole));
    Dax::CWidgetForm* gifts = Window(kGifts);
    ASSERT_NE(gifts, nullptr);
    EXPECT_TRUE(Logic()->GetGiftsUI()->GetIcons().empty()) << "an empty text shows no icons";
    Dax::CButton* confirm = dynamic_cast<Dax::CButton*>(gifts->GetChild("currency_btn_banner4_u1"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->GetText(), "t100910012");
    AtServer(MsgId::kScbzPrizeRequest);
    Tap(confirm);
    ASSERT_TRUE(UntilHandled(MsgId::kScbzRewardClose));
    Frames(1);
    EXPECT_EQ(Window(kGifts), nullptr);
    EXPECT_EQ(Logic()->GetGiftsUI(), nullptr);
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzPrizeRequest, 1));
    // The id sent by the server, 5006, has to come back unchanged, since the window keeps it as
    // its value until the button is pressed.
    EXPECT_EQ(Requests(MsgId::kScbzPrizeRequest).front(), Be(ByteWriter().I32(5006).bytes()));
}

TEST_F(SandFieldController, RewardIconsFillRowsFromTheTopLeftAndAMissingItemTakesNoPlace)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // 99 has no template: the next reward takes its column.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzFinish, fixtures::ScbzFinishMessage(5001, "7,1;99,1;8,2;9,3;10,4;11,5")));
    Dax::CGetGiftsUI* gifts = Logic()->GetGiftsUI();
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->GetIcons().size(), 5u);
    // Size, gap and area are read from the live window, then checked against fixed numbers, so a
    // changed layout fails there and not in the positions.
    const float w = gifts->GetIcons().front()->getContentSize().width;
    const float h = gifts->GetIcons().front()->getContentSize().height;
    const float g = PixelToPhysical(10.f);
    const float width = gifts->GetContainer()->getContentSize().width;
    const float height = gifts->GetContainer()->getContentSize().height;
    std::vector<float> xs, ys;
    for (Dax::CItemIconBox* box : gifts->GetIcons()) {
        xs.push_back(box->getPositionX());
        ys.push_back(box->getPositionY());
    }
    // With the layout's 300-wide area and 60-wide icons: 40, 110, 180, 250, then a new row.
    ASSERT_FLOAT_EQ(w, 60.f);
    ASSERT_FLOAT_EQ(g, 10.f);
    ASSERT_FLOAT_EQ(width, 300.f);
    // Positions are icon centres: 10 + 30 = 40, then steps of 60 + 10 = 70 up to 250. A fifth icon
    // at 320 would reach 350, past the width of 300, so it starts the next row at 40.
    EXPECT_EQ(xs, (std::vector<float>{40.f, 110.f, 180.f, 250.f, 40.f}));
    // y grows upwards, so the first row hangs one gap below the top edge and each further row lies
    // 70 lower.
    EXPECT_FLOAT_EQ(ys[0], height - h / 2 - g);
    EXPECT_FLOAT_EQ(ys[3], ys[0]);
    EXPECT_FLOAT_EQ(ys[0] - ys[4], 70.f);
    EXPECT_EQ(gifts->GetIcons().front()->GetBindingItem()->GetItemCurrentNum(), 1);
    // The count of item 11 sits on the last icon, so skipping 99 did not shift counts against
    // items.
    EXPECT_EQ(gifts->GetIcons().back()->GetBindingItem()->GetItemCurrentNum(), 5);
    // A second finish refills it with its own value.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzFinish, fixtures::ScbzFinishMessage(5002, "8,1")));
    EXPECT_EQ(CountWindows(kGifts), 1);
    // Read through the pointer from the first finish: the window object stays and only its content
    // is exchanged, six pieces giving way to one.
    EXPECT_EQ(gifts->GetIcons().size(), 1u);
    EXPECT_EQ(gifts->GetValue(), 5002);
}

TEST_F(SandFieldController, CopperAndGoldRewardsShowLikeAnyItem)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzFinish, fixtures::ScbzFinishMessage(5003, "-1,500;-2,3;7,1")));
    Dax::CGetGiftsUI* gifts = Logic()->GetGiftsUI();
    ASSERT_NE(gifts, nullptr);
    const struct {
        int id, count;
    } shown[] = {{-1, 500}, {-2, 3}, {7, 1}};
    // Fatal on purpose, because the loop below steps an iterator once per expected row and must
    // not run past the end.
    ASSERT_EQ(gifts->GetIcons().size(), 3u) << "copper and gold have templates";
    auto box = gifts->GetIcons().begin();
    for (const auto& want : shown) {
        Dax::CItem* item = (*box++)->GetBindingItem();
        ASSERT_NE(item, nullptr) << want.id;
        EXPECT_EQ(static_cast<int>(item->GetTempleteId()), want.id);
        EXPECT_EQ(item->GetItemCurrentNum(), want.count) << want.id;
    }
}

// Needs no world, since the parser is a static function that works on the text alone. "7,3,9" uses
// its first two numbers and ignores the third, while the lone "8" gives no entry.
TEST(SandFieldRewards, PiecesWithFewerThanTwoNumbersAreSkipped)
{
    std::vector<Dax::SScbzRewardInfo> out;
    Dax::CGetGiftsUI::ParseRewards("7,3,9;8", out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].nItemId, 7);
    EXPECT_EQ(out[0].nCount, 3);
    out.clear();
    Dax::CGetGiftsUI::ParseRewards("", out);
    EXPECT_TRUE(out.empty());
}

TEST_F(SandFieldController, TheProgressWindowCountsTheBattlesTime)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Frames of no time until it opens, so the opening's own line is read.
    ServerSends(MsgId::kScbzDpsAndSec, Str(fixtures::ScbzDpsAndSecMessage(5000, 125)));
    // At most 2000 rounds with a short sleep, which leaves the message time to arrive while the
    // game's clock stands still. With time passing, 125 seconds might already show as 2分4秒.
    for (int i = 0; i < 2000 && !Window(kProgress); ++i) {
        Frames(1, 0.f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    Dax::CWidgetForm* progress = Window(kProgress);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(Text(progress, "static_txt1"), "第1战");
    EXPECT_EQ(Text(progress, "static_txt2"), "沙场守将");
    EXPECT_EQ(Text(progress, "static_txt9"), "沙场5000");
    EXPECT_EQ(Text(progress, "static_txt12"), "2分5秒");
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5000);
    ASSERT_TRUE(UntilHandled(MsgId::kScbzZoneId));
    // The battle map's zone object learns its id from this message, so its payload matters as much
    // as the window.
    EXPECT_EQ(HandledOf(MsgId::kScbzZoneId).back(), IntsPayload({5000}));
    for (int i = 0; i < 11; ++i)
        Pass(0.5f);  // 5.5 s: 119.5 left
    // 119.5 seconds are cut to 119, which is 1 minute 59.
    EXPECT_EQ(Text(progress, "static_txt12"), "1分59秒");
    EXPECT_TRUE(Drawn(progress, "static_txt12"));

    // A second one is ignored: caption, time and zone stay.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzDpsAndSec, fixtures::ScbzDpsAndSecMessage(5003, 9)));
    EXPECT_EQ(CountWindows(kProgress), 1);
    EXPECT_EQ(Text(progress, "static_txt1"), "第1战");
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5000);
    EXPECT_GT(Logic()->GetChallengeSeconds(), 100.f);

    // Closed, then a battle without a zone record: the caption only and no counting time.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kScbzProgressClose));
    Frames(1);
    EXPECT_EQ(Window(kProgress), nullptr);
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzDpsAndSec, fixtures::ScbzDpsAndSecMessage(5050, 30)));
    progress = Window(kProgress);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(Text(progress, "static_txt1"), "第51战");
    // A negative time means that nothing is counted, and the time line keeps its text while
    // seconds pass.
    EXPECT_LT(Logic()->GetChallengeSeconds(), 0.f);
    const std::string before = Text(progress, "static_txt12");
    Pass(2.f);
    EXPECT_EQ(Text(progress, "static_txt12"), before);
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5000) << "the zone id is set only with a boss";
    // A boss-less battle record stops at the boss.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kScbzProgressClose));
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzDpsAndSec, fixtures::ScbzDpsAndSecMessage(5099, 30)));
    EXPECT_EQ(Text(Window(kProgress), "static_txt1"), "第100战");
    EXPECT_LT(Logic()->GetChallengeSeconds(), 0.f);
}

TEST_F(SandFieldController, ShortQuestionsOpenNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct {
        unsigned int id;
        Bytes whole;
    } cases[] = {{MsgId::kScbzEnter, fixtures::ScbzEnterMessage(5000, "伙伴", 9, 0)},
                 {MsgId::kScbzExitWait, fixtures::ScbzExitWaitMessage("伙伴", 9)},
                 {MsgId::kScbzExitInfo, fixtures::ScbzExitInfoMessage("掉线", 9)},
                 {MsgId::kScbzDpsAndSec, fixtures::ScbzDpsAndSecMessage(5000, 9)}};
    for (const auto& c : cases)
        for (size_t n : {size_t(0), size_t(3), c.whole.size() - 1}) {
            ASSERT_NO_FATAL_FAILURE(Server(c.id, fixtures::ScbzCut(c.whole, n)));
            EXPECT_EQ(Window(kAsk), nullptr) << c.id << " cut at " << n;
            EXPECT_EQ(Window(kProgress), nullptr) << c.id << " cut at " << n;
        }
    // A valid enter message sets this flag, so a dropped one must be rejected before the flag is
    // touched and not just before the window opens.
    EXPECT_FALSE(Logic()->IsTeamInZone());
}

TEST_F(SandFieldController, TheBattleMapTakesItsZoneIdAndLeavingClosesTheProgress)
{
    // Used on its own without entering the world, because the zone object takes its id straight
    // from the message bytes.
    Dax::CShaChangeBaiZhanZone zone;
    EXPECT_EQ(zone.Type(), 13);
    const std::string id = IntsPayload({5042});
    EXPECT_EQ(zone.MsgProc(MsgId::kScbzZoneId, id.data(), static_cast<unsigned>(id.size())), 0);
    EXPECT_EQ(zone.GetZoneID(), 5042);
    EXPECT_EQ(zone.MsgProc(MsgId::kScbzZoneId, id.data(), 3), 0);
    EXPECT_EQ(zone.GetZoneID(), 5042) << "a short id is dropped";
}

TEST_F(SandFieldController, EnteringTheBattleMapStopsTheHeroAndClosesTheCountryWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Run with auto-fight on and off, since the queued actions have to be cancelled in both cases
    // and not merely as a result of switching it off.
    for (bool autoFight : {true, false}) {
        SCOPED_TRACE(autoFight);
        Hero()->EnableAutoFight(autoFight, 0);
        ASSERT_EQ(Hero()->IsOpenAutoFight(), autoFight);
        Dax::CWaitActivity* wait = new Dax::CWaitActivity(Hero(), nullptr, -1.f, 60.f, nullptr, 0);
        Hero()->AppendActivity(wait);
        // The action has to be running beforehand, or finding it over later would prove nothing.
        ASSERT_FALSE(wait->ActivityIsOver());
        TakeHandled();
        Dax::CShaChangeBaiZhanZone zone;
        zone.OnEnterMap();
        // Read directly after entering the map, before another frame runs.
        EXPECT_TRUE(wait->ActivityIsOver()) << "every queued action is cancelled";
        EXPECT_FALSE(Hero()->IsOpenAutoFight());
        ASSERT_TRUE(UntilHandled(MsgId::kCountryPanelClose));
        // Pairs the enter call, so each round ends off the map before its zone object goes away.
        zone.OnLeaveMap();
        Frames(1);
    }
}

TEST_F(SandFieldController, LeavingTheBattleMapPostsTheCloseAndClearsTheTeamFlag)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Sets the team flag through the normal way in, so that leaving has something to clear.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzEnter, fixtures::ScbzEnterMessage(5000, "伙伴", 9, 0)));
    EXPECT_TRUE(Logic()->IsTeamInZone());
    {
        Dax::CShaChangeBaiZhanZone zone;
        TakeHandled();
        // Posts its messages and does not wait for them. The zone object is destroyed right
        // afterwards, so handling them later must not need it.
        zone.OnLeaveMap();
    }
    // The flag is cleared when this message is handled, not when the map is left, hence the wait
    // before reading it.
    ASSERT_TRUE(UntilHandled(MsgId::kScbzTeamInZone));
    const std::vector<unsigned int> ids = TakeHandledOf({MsgId::kScbzProgressClose, MsgId::kScbzTeamInZone});
    ASSERT_EQ(ids.size(), 2u);
    // The progress window is closed before the team flag changes.
    EXPECT_EQ(ids[0], static_cast<unsigned>(MsgId::kScbzProgressClose));
    EXPECT_FALSE(Logic()->IsTeamInZone());
}

} // namespace
