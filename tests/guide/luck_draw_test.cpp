// The luck draw in the game world: 499 opens it and asks for the state (116201), the
// server's state 116101 sets the texts, buttons, slots and hints (a cut state is
// dropped), the draw and the change of luck shuffle the icons on their timers and then
// send 116202 / 116203, the change falls back to the consumption or buy confirmation,
// the receipt flies the outcome-0 icons to the total and sends 116204, and 501 closes.

#include "AdviceKit.h"

#include <cmath>

#include "OS/Random.h"

#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalInstanceMsg.h"

namespace guidetest {
namespace {

using Dax::CDianJiangChunUI;

const char* const kWindow = "pointdownlip";

// The number is the outcome id, not the slot: slot 5 showing outcome 4 is expected to hold
// FramePic(4).
std::string FramePic(int k) { return "pointdownlip_frame_" + std::to_string(k) + ".png"; }
std::string IconPic(int k) { return "pointdownlip_icon_" + std::to_string(k) + ".png"; }

// Each helper looks the panel up again through Luck() instead of keeping a pointer, because a
// close message deletes the panel between two frames. Form(), Frames6() and Icons6() cope with a
// panel that is gone, while ZeroSlots() and RerollSlots() dereference it and need an open one.
class LuckDraw : public AdviceTest {
protected:
    Dax::CWidgetForm* Form()
    {
        CDianJiangChunUI* panel = Luck();
        return panel ? panel->GetForm() : nullptr;
    }
    std::string Text(const std::string& name) { return TextOf(Form(), name); }
    bool On(const std::string& name) { return Shown(Form(), name); }
    Dax::CButton* Button(const char* name) { return In<Dax::CButton>(Form(), name); }
    Dax::CButton* DrawBtn() { return Button("currency_btn411"); }
    Dax::CButton* ReceiveBtn() { return Button("currency_btn412"); }
    Dax::CButton* ChangeBtn() { return Button("currency_btn413"); }
    static bool DJCOpen() { return Dax::CGlobalInstanceMsg::GetInstance()->GetDJCIsOpen(); }

    // A fresh panel showing the state.
    void Show(const DrawState& state)
    {
        // The assertions in here end only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. Without that a test would run on and read through a null panel.
        OpenLuck();
        ASSERT_NE(Luck(), nullptr);
        ASSERT_NO_FATAL_FAILURE(SendState(state));
    }
    // A slot's picture, "<missing>" where the panel or its image is gone, so that the check
    // fails instead of reading through a null.
    static std::string Picture(Dax::CStaticImage* image) { return image ? image->GetStrImage() : "<missing>"; }
    std::vector<std::string> Frames6()
    {
        std::vector<std::string> out;
        for (int i = 0; i < CDianJiangChunUI::kSlots; ++i)
            out.push_back(Picture(Luck() ? Luck()->GetFrame(i) : nullptr));
        return out;
    }
    std::vector<std::string> Icons6()
    {
        std::vector<std::string> out;
        for (int i = 0; i < CDianJiangChunUI::kSlots; ++i)
            out.push_back(Picture(Luck() ? Luck()->GetIcon(i) : nullptr));
        return out;
    }
    // Slot indexes, not outcome ids. After the ids {3, 0, 5, 0, 2, 1} are sorted, the two zeros
    // stand in front and the set is {0, 1}.
    std::set<int> ZeroSlots()
    {
        std::set<int> out;
        for (int i = 0; i < CDianJiangChunUI::kSlots; ++i)
            if (Luck()->GetZeroEffect(i))
                out.insert(i);
        return out;
    }
    std::set<int> RerollSlots()
    {
        std::set<int> out;
        for (int i = 0; i < CDianJiangChunUI::kSlots; ++i)
            if (Luck()->GetRerollEffect(i))
                out.insert(i);
        return out;
    }
};

// A state after one draw. The ids are passed on in the order given, so a test can send them
// unsorted and leave the sorting to the panel. With the other counts at their defaults the tests
// expect 2 draws and 2 free changes left.
DrawState Drawn(std::vector<int> ids, int reward = 50)
{
    DrawState s;
    s.reward = reward;
    s.drawsUsed = 1;
    s.ids = std::move(ids);
    return s;
}

TEST_F(LuckDraw, OpeningAsksForTheStateAndTheCloseButtonEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_FALSE(DJCOpen());
    OpenLuck();
    ASSERT_NE(Luck(), nullptr);
    ASSERT_NE(Window(kWindow), nullptr);
    EXPECT_EQ(AtServer(MsgId::kLuckDrawAsk, 1).size(), 1u);
    EXPECT_TRUE(DJCOpen());

    EXPECT_EQ(Text("static_txt_bt"), T(105510002));
    EXPECT_EQ(Text("static_txt_ts4_cx"), T(105510025)) << "replaced at once";
    EXPECT_EQ(Text("static_txt_tixj"), T(105510015));
    EXPECT_EQ(Text("static_txt_xcsl"), T(105510008));
    EXPECT_EQ(Text("currency_btn413"), T(105510023));
    // The reward lines: the constant's value where constant 130 + N exists.
    const std::pair<const char*, std::string> lines[] = {
        {"static_txt_jlzq1", T(104020008) + "11"}, {"static_txt_jlzq2", T(105510021)},
        {"static_txt_jlzq3", T(104020008) + "33"}, {"static_txt_jlzq4", T(105510020)},
        {"static_txt_jlzq5", T(105510018)},        {"static_txt_jlzq6", T(104020008) + "66"},
    };
    for (const auto& l : lines)
        EXPECT_EQ(Text(l.first), l.second) << l.first;

    // Messages recorded during the opening are taken out first, so that the count of close
    // messages below covers the tap alone.
    TakeHandled();
    Tap(Button("currency_btn_close_u1"));
    Frames(3);
    EXPECT_EQ(Posted({MsgId::kLuckDrawClose}).size(), 1u);
    EXPECT_EQ(Luck(), nullptr);
    EXPECT_EQ(Window(kWindow), nullptr);
    EXPECT_FALSE(DJCOpen());
}

TEST_F(LuckDraw, TheStateSetsTextsButtonsAndSlots)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string none;
    // Sorted, this is -3, 0, 1, 2, 3, 4, 5. Slot 0 gets -3 and no picture, slots 1 to 5 get
    // outcomes 0 to 4, and the 5 at the end has no slot. The one zero therefore sits in slot 1.
    DrawState outside = Drawn({5, 4, 3, 2, 1, 0, -3});
    DrawState allUsed;
    allUsed.drawsUsed = 3, allUsed.drawsAllowed = 3, allUsed.freeUsed = 2, allUsed.freeAllowed = 2;
    // Two free changes are left here, yet the change button is expected to be disabled: with
    // outcome 0 in every slot there is nothing left to re-roll.
    DrawState sixZeros = Drawn({0, 0, 0, 0, 0, 0}, 60);
    // 3 - 5 gives -2, which the draw button shows as it is while being disabled. 1 - 4 is below
    // zero too, and the change button then has the same text as with exactly none left.
    DrawState overUsed;  // counts as unsigned bytes: used past allowed gives a negative difference
    overUsed.drawsUsed = 5, overUsed.drawsAllowed = 3, overUsed.freeUsed = 4, overUsed.freeAllowed = 1;
    // 200 - 10 = 190 draws and 250 - 1 = 249 free changes. Read as signed bytes, 200 would become
    // -56 and 250 would become -6, and both buttons would show the wrong count.
    DrawState highCounts;
    highCounts.drawsUsed = 10, highCounts.drawsAllowed = 200, highCounts.freeUsed = 1, highCounts.freeAllowed = 250;
    const struct {
        const char* what;
        DrawState state;
        std::vector<std::string> frames;
        std::set<int> zeros;
        int count;
        std::string drawText;
        bool drawEnabled;
        std::string changeText;
        // Stays true when no free change is left, since a tap then leads to the item or to buying
        // it.
        bool changeEnabled;
        bool drawn;  // the change-luck and receive buttons shown, the draw button hidden
    } cases[] = {
        {"unsorted ids show sorted",
         Drawn({3, 0, 5, 0, 2, 1}),
         {FramePic(0), FramePic(0), FramePic(1), FramePic(2), FramePic(3), FramePic(5)},
         {0, 1}, 2, "2", true, T(104020004) + "2" + T(104020003), true, true},
        {"an id outside 0 to 5 and a seventh id are left as they were",
         outside,
         {none, FramePic(0), FramePic(1), FramePic(2), FramePic(3), FramePic(4)},
         {1}, 1, "2", true, T(104020004) + "2" + T(104020003), true, true},
        {"every draw used", allUsed, {none, none, none, none, none, none}, {}, 0, "0", false, T(104020005), true, false},
        {"six slots of outcome 0",
         sixZeros,
         {FramePic(0), FramePic(0), FramePic(0), FramePic(0), FramePic(0), FramePic(0)},
         {0, 1, 2, 3, 4, 5}, 6, "2", true, T(104020004) + "2" + T(104020003), false, true},
        {"used past allowed", overUsed, {none, none, none, none, none, none}, {}, 0, "-2", false, T(104020005), true, false},
        {"counts above 127", highCounts, {none, none, none, none, none, none}, {}, 0, "190", true,
         T(104020004) + "249" + T(104020003), true, false},
    };
    // Each case opens the panel anew. The cases without ids expect slots with no picture, which
    // would not hold if the pictures of the case before were still there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawState state = c.state;
        // Differs from the rewards 50 and 60 of the drawn cases, so a mix-up of total and reward
        // would show in the texts.
        state.total = 777;
        ASSERT_NO_FATAL_FAILURE(Show(state));
        EXPECT_EQ(Frames6(), c.frames);
        EXPECT_EQ(ZeroSlots(), c.zeros);
        EXPECT_EQ(Luck()->GetZeroCount(), c.count);
        EXPECT_EQ(Text("static_txt_xcsl"), T(104020006) + std::to_string(c.count) + T(104020007));
        EXPECT_EQ(Text("static_txt_zqzl"), "777");
        EXPECT_EQ(Text("static_txt_hdzq"), T(104020001) + std::to_string(state.reward));
        EXPECT_EQ(Text("currency_btn411"), T(104020002) + c.drawText + T(104020003));
        EXPECT_EQ(DrawBtn()->GetIsEnable(), c.drawEnabled);
        EXPECT_EQ(Text("currency_btn413"), c.changeText);
        EXPECT_EQ(ChangeBtn()->GetIsEnable(), c.changeEnabled);
        // What decides is whether the state carries ids, not how many draws are used: "every draw
        // used" has 3 of 3 used but no ids, and the draw button stays visible. The draw button and
        // the other two are never visible together.
        EXPECT_EQ(On("currency_btn411"), !c.drawn);
        EXPECT_EQ(On("currency_btn412"), c.drawn);
        EXPECT_EQ(On("currency_btn413"), c.drawn);
        // The sorted ids are kept.
        std::vector<int> sorted = state.ids;
        // The whole list is kept, including ids that no slot can show: for the case with seven
        // ids, all seven are expected here, with -3 in front.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(Luck()->GetInfo().slotIds, sorted);
    }
}

// The level limit is exclusive: 39 gives a hint and 40 gives none. Below it at most one hint
// stands at a time. Before a draw it is on the draw button if a draw is left. After a draw it is
// on the change button while a free change is left, otherwise on the receive button.
TEST_F(LuckDraw, AHintMarksTheNextStepBelowTheLevelOfConstant1001)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    DrawState fresh;
    DrawState noDrawLeft;
    noDrawLeft.drawsUsed = noDrawLeft.drawsAllowed = 3;
    DrawState noFreeLeft = Drawn({0, 1, 2, 3, 4, 5});
    noFreeLeft.freeUsed = noFreeLeft.freeAllowed = 2;
    const DrawState freeLeft = Drawn({0, 1, 2, 3, 4, 5});
    const struct {
        const char* what;
        int level;
        DrawState state;
        bool draw, receive, change;
    } cases[] = {
        {"not drawn", 39, fresh, true, false, false},
        {"not drawn, no draw left", 39, noDrawLeft, false, false, false},
        {"drawn, no free change left", 39, noFreeLeft, false, true, false},
        {"drawn, a free change left", 39, freeLeft, false, false, true},
        {"not drawn at the level", 40, fresh, false, false, false},
        {"drawn at the level", 40, freeLeft, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is set before the state is sent, so that the state is handled at that level.
        ASSERT_NO_FATAL_FAILURE(Level(c.level));
        ASSERT_NO_FATAL_FAILURE(Show(c.state));
        EXPECT_EQ(Luck()->GetDrawHint() != nullptr, c.draw);
        EXPECT_EQ(Luck()->GetReceiveHint() != nullptr, c.receive);
        EXPECT_EQ(Luck()->GetChangeHint() != nullptr, c.change);
        if (c.draw) {
            ASSERT_NE(Luck()->GetDrawHint(), nullptr);
            EXPECT_EQ(Luck()->GetDrawHint()->getParent(), DrawBtn()) << "on its button";
        }
    }
}

TEST_F(LuckDraw, ACutStateIsDroppedAndTheDrawUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    DrawState first = Drawn({4, 0, 1, 2, 3, 5}, 40);
    first.total = 123;
    ASSERT_NO_FATAL_FAILURE(Show(first));
    const std::vector<int> ids = Luck()->GetInfo().slotIds;
    const std::vector<std::string> frames = Frames6();

    // Reward, total and ids all differ from the first state (90 against 40, 999 against 123), so a
    // state applied only in part before it was dropped would be noticed in at least one of the
    // checks.
    DrawState second = Drawn({1, 1, 1, 1, 1, 1}, 90);
    second.total = 999;
    const std::string whole = second.Bytes();
    // This state and the next are not cut short in bytes. They announce 7 and 300 ids while six
    // follow, so reading has to fail inside the id list after the earlier fields were read well.
    DrawState shortIds = second;
    shortIds.count = 7;
    DrawState hugeCount = second;
    hugeCount.count = 300;
    const std::string cuts[] = {std::string(), whole.substr(0, 11), whole.substr(0, 16), whole.substr(0, 17),
                                whole.substr(0, whole.size() - 1), shortIds.Bytes(), hugeCount.Bytes()};
    for (const std::string& cut : cuts) {
        SCOPED_TRACE(cut.size());
        // Counting the handled states and waiting for one more matters because the checks below
        // expect no change: they would also pass if the message had simply not arrived yet.
        const size_t before = Seen(MsgId::kLuckDrawState);
        ServerSends(MsgId::kLuckDrawState, cut);
        ASSERT_TRUE(UntilHandled(MsgId::kLuckDrawState, before + 1));
        EXPECT_EQ(Luck()->GetInfo().nReward, 40);
        EXPECT_EQ(Luck()->GetInfo().nTotal, 123);
        EXPECT_EQ(Luck()->GetInfo().slotIds, ids);
        EXPECT_EQ(Text("static_txt_zqzl"), "123");
        EXPECT_EQ(Frames6(), frames);
    }
    // A count of 0 or below reads no ids.
    DrawState negative = second;
    // Unlike the cut states this one is accepted: the count reads as -32768, no id is expected
    // after it, and the reward changes from 40 to 90 while the id list becomes empty.
    negative.ids.clear();
    negative.count = 0x8000;  // written as Int16 -32768
    ASSERT_NO_FATAL_FAILURE(SendState(negative));
    EXPECT_TRUE(Luck()->GetInfo().slotIds.empty());
    EXPECT_EQ(Luck()->GetInfo().nReward, 90);
}

TEST_F(LuckDraw, ADrawShufflesTheIconsForOneSecondThenAsksTheServer)
{
    // The panel's own generator; the one of os:: gives something else.
    m_random = [] { return 5L; };
    // Two shuffles of six draws, one draw per slot. The second set is the first moved on by one,
    // so every icon must change between them. If the panel used the os:: generator instead, each
    // draw would be 5 and all six icons would look the same.
    m_draws = {0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 0};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Show(DrawState()));
    ASSERT_NE(Luck()->GetDrawHint(), nullptr);
    Tap(DrawBtn());
    // A frame of zero seconds handles the tap but leaves the timers at their full length, so the
    // times passed below count from the start of the wait.
    Frames(1, 0.f);
    // First draw with an empty slot list: six ids of -1.
    EXPECT_EQ(Luck()->GetInfo().slotIds, std::vector<int>(6, -1));
    EXPECT_NE(Luck()->GetDrawEffect(), nullptr);
    EXPECT_EQ(Luck()->GetDrawHint(), nullptr);
    EXPECT_FALSE(DrawBtn()->GetIsEnable());
    for (int i = 0; i < CDianJiangChunUI::kSlots; ++i)
        EXPECT_FALSE(Luck()->GetFrame(i)->isVisible()) << i;
    EXPECT_TRUE(Luck()->IsRequestPending());

    // Starts the prepared draws from the front again, whatever the tap itself has used of them.
    m_drawAt = 0;
    Pass(0.25f);
    EXPECT_EQ(Icons6(), (std::vector<std::string>{IconPic(0), IconPic(1), IconPic(2), IconPic(3), IconPic(4), IconPic(5)}));
    Pass(0.25f);
    EXPECT_EQ(Icons6(), (std::vector<std::string>{IconPic(1), IconPic(2), IconPic(3), IconPic(4), IconPic(5), IconPic(0)}));
    // 0.25 s three times makes 0.75 s, still short of the one second, so no request. The 0.3 s
    // after it brings the sum to 1.05 s, and the request goes out once.
    Pass(0.25f);
    EXPECT_EQ(Requests(MsgId::kLuckDrawRoll), 0u);
    Pass(0.3f);
    EXPECT_EQ(AtServer(MsgId::kLuckDrawRoll, 1).size(), 1u);
    EXPECT_FALSE(Luck()->IsRequestPending());
    Pass(0.5f);
    EXPECT_EQ(Requests(MsgId::kLuckDrawRoll), 1u);
    // About 1.55 s after the tap. If the shuffle were still running, the next half second would
    // use further draws and move this index.
    const size_t drawsAfter = m_drawAt;
    Pass(0.5f);
    EXPECT_EQ(m_drawAt, drawsAfter) << "no shuffle once the timer ran out";

    // The answer shows the result.
    ASSERT_NO_FATAL_FAILURE(SendState(Drawn({2, 0, 4, 0, 1, 3})));
    EXPECT_EQ(Luck()->GetDrawEffect(), nullptr);
    EXPECT_EQ(Frames6(), (std::vector<std::string>{FramePic(0), FramePic(0), FramePic(1), FramePic(2), FramePic(3), FramePic(4)}));
    EXPECT_EQ(Icons6(), (std::vector<std::string>{IconPic(0), IconPic(0), IconPic(1), IconPic(2), IconPic(3), IconPic(4)}));
    EXPECT_TRUE(ReceiveBtn()->isVisible());
    EXPECT_FALSE(DrawBtn()->isVisible());
}

TEST_F(LuckDraw, AFreeChangeRerollsTheOtherSlotsAndAskesAfterHalfASecond)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Show(Drawn({0, 0, 1, 2, 3, 4})));
    ASSERT_NE(Luck()->GetChangeHint(), nullptr);
    Tap(ChangeBtn());
    Frames(1, 0.f);
    // Outcome 0 is kept and everything else is rolled again. Slots 0 and 1 hold the zeros, so 2 to
    // 5 carry the effect and have their frames hidden. A draw, in contrast, hides all six frames.
    EXPECT_EQ(RerollSlots(), (std::set<int>{2, 3, 4, 5}));
    for (int i = 0; i < CDianJiangChunUI::kSlots; ++i)
        EXPECT_EQ(Luck()->GetFrame(i)->isVisible(), i < 2) << i;
    // Both buttons are locked during the wait, so neither a second change nor a receipt can be
    // tapped while this one is pending.
    EXPECT_FALSE(ChangeBtn()->GetIsEnable());
    EXPECT_FALSE(ReceiveBtn()->GetIsEnable());
    EXPECT_EQ(Luck()->GetChangeHint(), nullptr);
    // 0.25 s is inside the half second and sends nothing. With the 0.3 s after it the sum is 0.55
    // s and the request is due.
    Pass(0.25f);
    EXPECT_EQ(Requests(MsgId::kLuckDrawChangeLuck), 0u);
    Pass(0.3f);
    EXPECT_EQ(AtServer(MsgId::kLuckDrawChangeLuck, 1).size(), 1u);
    // The answer clears the re-roll of the slots it settles.
    ASSERT_NO_FATAL_FAILURE(SendState(Drawn({0, 0, 0, 1, 5, 5})));
    EXPECT_TRUE(RerollSlots().empty());
    EXPECT_EQ(Luck()->GetZeroCount(), 3);
}

TEST_F(LuckDraw, OneRequestWaitsAtATimeAndAClosedPanelSendsNone)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A paid change (500) during a draw's wait replaces the draw's request and timer.
    ASSERT_NO_FATAL_FAILURE(Show(Drawn({0, 1, 2, 3, 4, 5})));
    // Called directly because the draw button is hidden once the state carries ids, so a tap could
    // not start this draw.
    Luck()->OnStartDJCBtnClicked(nullptr);
    Pass(0.5f);
    Post(MsgId::kLuckDrawPaidChange);
    Frames(1, 0.f);
    EXPECT_FLOAT_EQ(Luck()->GetRequestTimer(), CDianJiangChunUI::kChangeWait);
    // 0.6 s after the paid change its half second is over, and its request goes out. Counted from
    // the draw it is 1.1 s, past the draw's one second, so a roll request that had survived the
    // replacement would have been sent by now and the check for 0 would fail.
    Pass(0.3f);
    Pass(0.3f);
    EXPECT_EQ(AtServer(MsgId::kLuckDrawChangeLuck, 1).size(), 1u);
    EXPECT_EQ(Requests(MsgId::kLuckDrawRoll), 0u);

    // Closed while the timer runs: nothing goes.
    ASSERT_NO_FATAL_FAILURE(Show(DrawState()));
    Tap(DrawBtn());
    Frames(1, 0.f);
    Post(MsgId::kLuckDrawClose);
    Frames(2);
    ASSERT_EQ(Luck(), nullptr);
    // Longer than the draw's one second, so a timer that outlived the panel would have sent its
    // request.
    Pass(1.5f);
    EXPECT_EQ(Requests(MsgId::kLuckDrawRoll), 0u);
}

TEST_F(LuckDraw, WithoutAFreeChangeTheItemIsSpentOrBought)
{
    // The item is put in the bag before Enter(), so that the hero already owns it when the panel
    // looks for it.
    m_bag = {fixtures::BagItemRecord()};
    m_bag[0].templateId = kDrawItem;
    m_bag[0].instanceId = 77;
    ASSERT_NO_FATAL_FAILURE(Enter());
    DrawState noFree = Drawn({0, 1, 2, 3, 4, 5});
    noFree.freeUsed = noFree.freeAllowed = 2;
    ASSERT_NO_FATAL_FAILURE(Show(noFree));
    TakeHandled();
    Tap(ChangeBtn());
    Frames(3);
    // Asking for both message ids checks two things at once: the consumption confirmation was
    // posted with this content, and the buy confirmation was not posted.
    EXPECT_EQ(Posted({MsgId::kGoldSpendConfirm, MsgId::kQuickBuy}),
              (std::vector<std::pair<unsigned int, std::string>>{{491, I32(7) + I32(0)}}));
    // The tap only asks. Until the player confirms, no timer runs and no slot is rolled again.
    EXPECT_FALSE(Luck()->IsRequestPending());
    EXPECT_TRUE(RerollSlots().empty());
    // The confirmation's 500 makes the change.
    Post(MsgId::kLuckDrawPaidChange);
    Frames(1, 0.f);
    // The change runs although no free one is left, so this message starts it without asking for
    // the item again. Slot 0 holds outcome 0 and is kept.
    EXPECT_EQ(RerollSlots(), (std::set<int>{1, 2, 3, 4, 5}));
    Pass(0.6f);
    EXPECT_EQ(AtServer(MsgId::kLuckDrawChangeLuck, 1).size(), 1u);
}

TEST_F(LuckDraw, WithoutAFreeChangeOrTheItemTheBuyConfirmationOpens)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    DrawState noFree = Drawn({0, 1, 2, 3, 4, 5});
    noFree.freeUsed = noFree.freeAllowed = 2;
    ASSERT_NO_FATAL_FAILURE(Show(noFree));
    TakeHandled();
    Tap(ChangeBtn());
    Frames(3);
    // With no item in the bag the other confirmation is expected, carrying the item's id and a
    // quantity of 1.
    EXPECT_EQ(Posted({MsgId::kGoldSpendConfirm, MsgId::kQuickBuy}),
              (std::vector<std::pair<unsigned int, std::string>>{{171, I32(kDrawItem) + I32(1)}}));

    // Six slots of outcome 0: a tip, nothing else.
    ASSERT_NO_FATAL_FAILURE(Show(Drawn({0, 0, 0, 0, 0, 0})));
    TakeHandled();
    // The button is disabled with six zeros, so the handler is called directly to reach its own
    // check. Even with free changes left it reports the tip, posts no confirmation and starts no
    // request.
    Luck()->OnChangeLuckBtnClicked(nullptr);
    Frames(3);
    EXPECT_EQ(m_notices->reports, (std::vector<std::pair<int, std::string>>{{0, T(104020012)}}));
    EXPECT_TRUE(Posted({MsgId::kGoldSpendConfirm, MsgId::kQuickBuy}).empty());
    EXPECT_FALSE(Luck()->IsRequestPending());
}

TEST_F(LuckDraw, TheReceiptIsRefusedPastTheCapAndOtherwiseFliesAndAsks)
{
    m_zhenqi = 900;  // the cap (constant 7) is 1000
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 900 + 101 = 1001 is one past the cap of 1000, so the receipt is refused: a notice is posted,
    // nothing flies and no request waits.
    ASSERT_NO_FATAL_FAILURE(Show(Drawn({0, 0, 1, 2, 3, 4}, 101)));
    TakeHandled();
    Tap(ReceiveBtn());
    Frames(3);
    const auto notices = Posted({109101});
    ASSERT_EQ(notices.size(), 1u);
    // The notice is read in the order it was written: one byte, then the text.
    Dax::CDataParse notice(notices[0].second.data(), static_cast<unsigned int>(notices[0].second.size()));
    EXPECT_EQ(notice.ReadUINT8(), 1);
    EXPECT_EQ(notice.ReadString(), T(104020011));
    EXPECT_FALSE(Luck()->IsReceivePending());
    EXPECT_EQ(Luck()->GetFlyEffect(0), nullptr);

    // Exactly at the cap it goes ahead: the two outcome-0 icons fly, four draws each.
    ASSERT_NO_FATAL_FAILURE(SendState(Drawn({0, 0, 1, 2, 3, 4}, 100)));
    // Eight draws for two flying icons: each flight takes four, an x and a y for each of its two
    // control points.
    m_draws = {3, 1, 4, 1, 5, 9, 2, 6};
    m_drawAt = 0;
    Tap(ReceiveBtn());
    Frames(1, 0.f);
    EXPECT_TRUE(Posted({109101}).empty());
    EXPECT_EQ(m_drawAt, 8u);
    for (int i = 0; i < CDianJiangChunUI::kSlots; ++i)
        EXPECT_EQ(Luck()->GetFlyEffect(i) != nullptr, i < 2) << i;
    ASSERT_NE(Luck()->GetFlyEffect(0), nullptr);
    // The flying picture is a child of the icon it starts from, so its position is in that icon's
    // coordinates, not in those of the window.
    EXPECT_EQ(Luck()->GetFlyEffect(0)->getParent(), Luck()->GetIcon(0));
    EXPECT_FALSE(ReceiveBtn()->GetIsEnable());
    EXPECT_FALSE(ChangeBtn()->GetIsEnable());
    // The same one-second wait as for a draw: nothing at 0.5 s, one request by 1.1 s, and no
    // second one in the second after that.
    Pass(0.5f);
    EXPECT_EQ(Requests(MsgId::kLuckDrawReceive), 0u);
    Pass(0.6f);
    EXPECT_EQ(AtServer(MsgId::kLuckDrawReceive, 1).size(), 1u);
    Pass(1.f);
    EXPECT_EQ(Requests(MsgId::kLuckDrawReceive), 1u);
}

// True qi read as unsigned: a value past 31 bits plus the reward must not wrap round to
// a sum under the cap.
TEST_F(LuckDraw, AnUnsignedSumPastThirtyTwoBitsIsRefused)
{
    // 4294967291 + 10 is 4294967301, which in 32 bits wraps round to 5. That is well under the cap
    // of 1000, so a 32-bit sum would let the receipt through.
    m_zhenqi = -5;  // 2^32 - 5 as unsigned
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Show(Drawn({0, 1, 2, 3, 4, 5}, 10)));
    TakeHandled();
    Tap(ReceiveBtn());
    Frames(3);
    EXPECT_EQ(Posted({109101}).size(), 1u);
    EXPECT_FALSE(Luck()->IsReceivePending());
    EXPECT_EQ(Luck()->GetFlyEffect(0), nullptr);
}

TEST_F(LuckDraw, AFlightStraightBelowTheTotalCompletes)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Large draws on purpose: any offset taken from them on the x axis would move the flight
    // visibly sideways.
    m_draws = {12345, 678, 91011, 1213};
    ASSERT_NO_FATAL_FAILURE(Show(Drawn({0, 1, 2, 3, 4, 5}, 10)));
    Tap(ReceiveBtn());
    Frames(1, 0.f);
    // Held here: the panel lets the flight go once it has played.
    engine::RefPtr<COneAnimationShow> fly(Luck()->GetFlyEffect(0));
    ASSERT_NE(fly.get(), nullptr);
    Dax::CStaticImage* icon = Luck()->GetIcon(0);
    Dax::CWidgetForm* upper = In<Dax::CWidgetForm>(Form(), "form_zhongsezi");
    Dax::CStaticText* total = In<Dax::CStaticText>(Form(), "static_txt_zqzl");
    ASSERT_TRUE(icon && upper && total);
    const engine::Vec2 start(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
    // The total sits in another form than the icon, so its position goes through world coordinates
    // into the icon's own space, where the flight is measured.
    const engine::Vec2 end = icon->convertToNodeSpace(upper->convertToWorldSpace(total->getPosition()));
    // The test depends on this: the x span must truncate to zero, since that is where a remainder
    // by the span has no divisor. If the layout is changed so that the two are no longer in line,
    // the case is not covered any more.
    ASSERT_EQ(static_cast<long>(end.x - start.x), 0) << "the layout puts the total straight above the icon";
    ASSERT_NE(static_cast<long>(start.y - end.y), 0);
    EXPECT_FLOAT_EQ(fly->getPositionX(), start.x);
    for (int i = 0; i < 9; ++i) {
        Pass(0.1f);
        ASSERT_TRUE(std::isfinite(fly->getPositionX()) && std::isfinite(fly->getPositionY()));
        EXPECT_FLOAT_EQ(fly->getPositionX(), start.x) << "no sideways offset on a shared x";
    }
    // After nine steps of 0.1 s the flight has reached the total, yet the animation is still
    // there. The loop below gives it up to another 0.5 s to end and be removed.
    EXPECT_NEAR(fly->getPositionY(), end.y, 0.01);
    EXPECT_EQ(Luck()->GetFlyEffect(0), fly.get()) << "still playing after its path";
    for (int i = 0; i < 5 && Luck()->GetFlyEffect(0); ++i)
        Pass(0.1f);
    EXPECT_EQ(Luck()->GetFlyEffect(0), nullptr) << "taken away once played";
}

// Without a test draw the panel draws from a generator of its own: the shuffle of a draw
// and a change of luck and the flights of a receipt never reseed the process-wide one from
// the wall clock, so its other users' sequence goes on where it stood.
TEST_F(LuckDraw, TheShuffleAndTheFlightsLeaveTheProcessGeneratorAlone)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Both test sources are taken away, so the panel runs on its own generator and os:: returns
    // its real sequence, which can then be compared.
    Dax::CDianJiangChunUI::SetRandomSource(nullptr);
    os::SetRandomForTest(nullptr);
    const long seed = 4242;
    os::srand48(seed);
    long expected[4];
    for (long& e : expected)
        e = os::lrand48();
    const struct {
        const char* what;
        DrawState state;
        const char* button;
        bool flies;
    } cases[] = {{"the draw's shuffle", DrawState(), "currency_btn411", false},
                 {"the change's shuffle", Drawn({0, 0, 1, 2, 3, 4}), "currency_btn413", false},
                 {"the receipt's flights", Drawn({0, 0, 1, 2, 3, 4}, 10), "currency_btn412", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Show(c.state));
        // Seeded after the panel is open, so that only the tap and the 1.1 s after it can disturb
        // the sequence. A reseed, or a single number drawn by the panel, would shift the four
        // values compared below.
        os::srand48(seed);
        Tap(Button(c.button));
        Frames(1, 0.f);
        // Proves that the button really started something. Otherwise an ignored tap would leave
        // the generator alone and the test would pass without having checked anything.
        ASSERT_TRUE(Luck()->IsRequestPending() || Luck()->IsReceivePending());
        Pass(0.4f);
        if (c.flies) {
            COneAnimationShow* fly = Luck()->GetFlyEffect(0);
            ASSERT_NE(fly, nullptr);
            EXPECT_TRUE(std::isfinite(fly->getPositionX()) && std::isfinite(fly->getPositionY()));
        }
        Pass(0.7f);
        for (long e : expected)
            EXPECT_EQ(os::lrand48(), e);
    }
}

// The control points: a remainder of each draw within the span of its axis, none on an
// axis both points share.
TEST(LuckDrawFlight, ControlPointsStayWithinTheSpans)
{
    using engine::Vec2;
    const struct {
        const char* what;
        Vec2 start, end;
        // Used in the order first x, first y, second x, second y.
        long draws[4];
        Vec2 first, second;
    } cases[] = {
        {"both spans", Vec2(10, 50), Vec2(15, 54), {7, 9, 11, 13}, Vec2(12, 49), Vec2(14, 55)},
        {"a shared x", Vec2(10, 50), Vec2(10.6f, 20), {7, 9, 11, 13}, Vec2(10, 41), Vec2(10.6f, 33)},
        {"a shared y", Vec2(10, 50), Vec2(40, 50.9f), {7, 9, 11, 13}, Vec2(17, 50), Vec2(29, 50.9f)},
        {"the same point", Vec2(3, 3), Vec2(3, 3), {1, 2, 3, 4}, Vec2(3, 3), Vec2(3, 3)},
        {"draws past the span", Vec2(0, 100), Vec2(100, 0), {250, 199, 100, 0}, Vec2(50, 1), Vec2(100, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Vec2 first, second;
        // In "both spans" the spans are 5 and 4. First point: x is 10 + 7 % 5 = 12, y is 50 - 9 %
        // 4 = 49. Second point: x is 15 - 11 % 5 = 14, y is 54 + 13 % 4 = 55. With the end above
        // the start, the y offsets lead out of the segment, so it is their size that stays within
        // the span. Spans are cut to whole numbers: 0.6 and 0.9 count as zero and give no offset.
        CDianJiangChunUI::FlightControlPoints(c.start, c.end, c.draws, first, second);
        EXPECT_FLOAT_EQ(first.x, c.first.x);
        EXPECT_FLOAT_EQ(first.y, c.first.y);
        EXPECT_FLOAT_EQ(second.x, c.second.x);
        EXPECT_FLOAT_EQ(second.y, c.second.y);
    }
}

// Without constants 1001 and 7: the texts and buttons follow the state, the slots and
// hints do not, and the receive button does nothing.
class LuckDrawNoConstants : public LuckDraw {
protected:
    void SetUp() override
    {
        // Removed before the base class sets the game up, so that it never runs with them.
        m_constants.erase(1001);
        m_constants.erase(7);
        LuckDraw::SetUp();
    }
};

TEST_F(LuckDrawNoConstants, TextsFollowTheStateButNotTheSlotsAndNoReceipt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    DrawState state = Drawn({0, 0, 1, 2, 3, 4}, 20);
    state.total = 55;
    ASSERT_NO_FATAL_FAILURE(Show(state));
    EXPECT_EQ(Text("static_txt_zqzl"), "55");
    EXPECT_EQ(Text("currency_btn411"), T(104020002) + "2" + T(104020003));
    EXPECT_EQ(Frames6(), std::vector<std::string>(6, std::string()));
    EXPECT_TRUE(ZeroSlots().empty());
    EXPECT_EQ(Luck()->GetReceiveHint(), nullptr);
    EXPECT_EQ(Luck()->GetChangeHint(), nullptr);
    // Still the text from the opening, not the line with the number of zeros, although the state
    // holds two of them.
    EXPECT_EQ(Text("static_txt_xcsl"), T(105510008));

    TakeHandled();
    Luck()->OnReceiveBtnClicked(nullptr);
    // Longer than the one-second wait of a receipt, so a request started by the handler would have
    // shown up at the server.
    Pass(1.5f);
    EXPECT_TRUE(Posted({109101}).empty());
    EXPECT_FALSE(Luck()->IsReceivePending());
    EXPECT_EQ(Requests(MsgId::kLuckDrawReceive), 0u);
}

// A missing widget: the panel posts 501, asks nothing and is gone.
class LuckDrawCut : public LuckDraw, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The widget is taken out of the layout before the base set-up, so the very first opening
        // of the panel already misses it.
        m_luckCuts.without = {GetParam()};
        LuckDraw::SetUp();
    }
};

TEST_P(LuckDrawCut, AMissingWidgetClosesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    TakeHandled();
    OpenLuck();
    Frames(2);
    EXPECT_EQ(Posted({MsgId::kLuckDrawClose}).size(), 1u);
    EXPECT_EQ(Luck(), nullptr);
    EXPECT_EQ(Window(kWindow), nullptr);
    // The state is not asked for and the open flag is not left set, so a failed opening leaves no
    // answer on its way to a panel that is gone.
    EXPECT_EQ(Requests(MsgId::kLuckDrawAsk), 0u);
    EXPECT_FALSE(DJCOpen());
}

// A state already queued behind the opening reaches the panel before the hub deletes it:
// it is kept and shows nothing, with the panel's widgets only half found.
TEST_P(LuckDrawCut, AStateQueuedBehindAFailedOpeningShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    TakeHandled();
    // All three are posted before any frame runs, so the state and the paid change are already
    // waiting when the opening fails and posts its close behind them.
    Post(MsgId::kLuckDrawOpen);
    Post(MsgId::kLuckDrawState, Drawn({0, 1, 2, 3, 4, 5}, 30).Bytes());
    Post(MsgId::kLuckDrawPaidChange);
    Frames(3);
    EXPECT_EQ(Seen(MsgId::kLuckDrawState), 1u);
    EXPECT_EQ(Posted({MsgId::kLuckDrawClose}).size(), 1u);
    EXPECT_EQ(Luck(), nullptr);
    EXPECT_EQ(Window(kWindow), nullptr);
    EXPECT_EQ(Requests(MsgId::kLuckDrawAsk), 0u);
    // The paid change reaches the half-built panel as well and must not start a request there.
    EXPECT_EQ(Requests(MsgId::kLuckDrawChangeLuck), 0u);
    EXPECT_FALSE(DJCOpen());
}

// One widget of each kind, a text, a slot icon, a slot frame, a form and a button, so that the
// search for widgets breaks off at different points and leaves different pointers unset.
INSTANTIATE_TEST_SUITE_P(Widgets, LuckDrawCut,
                         ::testing::Values("static_txt_jlzq4", "pointdownlip_icon_31", "pointdownlip_frame_51",
                                           "form_xiagezi", "currency_btn413", "static_txt_zqzl"));

} // namespace
} // namespace guidetest
