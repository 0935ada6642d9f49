// The arena main panel in the arena tab's form, and its two dialogs: the figures and labels
// per slot, taps that pick an opponent, the reward buttons, missing pictures, the challenge
// dialog and the attempt-purchase dialog.

#include "ArenaKit.h"

#include <limits>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Logic/Challenge/Challenge.h"
#include "Logic/Challenge/ChallengePay.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "Utility/Utility.h"

using namespace arenatest;
using namespace rankingtest;

namespace {

// Packs rank, id and name in the order the challenge-target message carries them. The same bytes
// serve as the expected payload after a slot tap and as the input that opens the challenge dialog,
// so a change of order has to be made here for both uses.
std::string Target(int rank, unsigned long long id, const std::string& name)
{
    Dax::CDataBuff b;
    b.PushInt(rank);
    b.PushUInt64(id);
    b.PushString(name);
    return hudtest::Bytes(b);
}

// A payload made of ints alone. The panel messages are built with it both when a test expects one
// and when it delivers one, for example 1003, a text id and a kind for the purchase dialog.
std::string Ints(std::initializer_list<int> values)
{
    Dax::CDataBuff b;
    for (int v : values) b.PushInt(v);
    return hudtest::Bytes(b);
}

// True when the icon exists and has a foreground picture. False covers a missing widget as well as
// an empty one, so a check for false does not prove that the icon is in the layout.
bool Drawn(Dax::CWidgetForm* form, const std::string& icon)
{
    Dax::CIcon* i = Child<Dax::CIcon>(form, icon);
    return i && i->GetForeImage() != nullptr;
}

}  // namespace

// TapSlot and Targets belong together: the first empties the record of handled messages before it
// taps, the second reads what that one tap has put there.
class ArenaMainPanel : public ArenaPanelTest {
protected:
    // A tap on a slot's target, told once a double tap can no longer follow.
    void TapSlot(int slot)
    {
        // Without this the targets of earlier taps would still be in the record, and the tests
        // that compare the whole list after each tap would see two entries instead of one.
        TakeHandled();
        Tap(Child<Dax::CIcon>(Panel(), "IconN" + std::to_string(slot)));
        // The single tap is reported late, so half a second has to pass first; the frame after it
        // lets the message be handled. Checking straight after the tap would find nothing.
        Pass(0.5f);
        Frames(1);
    }
    std::vector<std::string> Targets() { return HandledOf(MsgId::kArenaChallengeTarget); }
};

TEST_F(ArenaMainPanel, OpeningAsksForTheRankingAndWiresTheButtonsOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    // With no host to sit in, opening fails, yet the request still goes out, as the count on the
    // next line shows.
    EXPECT_FALSE(Logic()->OpenMainUI(nullptr));
    EXPECT_EQ(AtServer(MsgId::kArenaListRequest, 1).size(), 1u);
    ASSERT_TRUE(OpenPanel());
    Dax::CWidgetForm* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), Host());
    EXPECT_EQ(TextOf(panel, "Button_pm"), "t111100068");
    EXPECT_EQ(TextOf(panel, "Text_cysj"), "t111100001");
    EXPECT_EQ(TextOf(panel, "Button_ck"), "t111100007");
    // Again while open: asks again, builds nothing new.
    EXPECT_FALSE(OpenPanel());
    EXPECT_EQ(Panel(), panel);
    // The count runs over the whole test: one request from the opening without a host, one from
    // the first real opening, one from the repeat.
    EXPECT_EQ(AtServer(MsgId::kArenaListRequest, 3).size(), 3u);

    // The side-panel buttons post their ids (the purchase ones with text and kind).
    struct Case {
        const char* button;
        std::string payload;
    };
    // The purchase buttons share the id 1003 and differ in the text id and in the last int, the
    // kind: 2 for Button_cs, 1 for Button_dd.
    const Case cases[] = {
        {"Button_pm", Ints({1001})},
        {"Button_cs", Ints({1003, 111100016, 2})},
        {"Button_dd", Ints({1003, 111100019, 1})},
        {"Button_ck", Ints({1005})},
        {"Button_ww", Ints({1004})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TakeHandled();
        Tap(Child<Dax::CButton>(panel, c.button));
        Frames(1);
        // Comparing with a list of one also checks the wiring. The panel has been opened twice by
        // now, and a button wired a second time would post its payload twice.
        EXPECT_EQ(HandledOf(MsgId::kArenaPanelOpen), std::vector<std::string>{c.payload});
    }
    // The posted messages were acted on as well: after the loop both the rank window and the
    // purchase window exist.
    EXPECT_NE(Logic()->GetMyRankUI(), nullptr);
    EXPECT_NE(Logic()->GetPayUI(), nullptr);
    Logic()->CloseMainUI();
    EXPECT_EQ(Host()->getChildrenCount(), 0u);
}

TEST_F(ArenaMainPanel, AMissingButtonStopsTheWiringWithItsName)
{
    // Two widgets are left out so that the stop can be seen. Only the first missing one is
    // reported; a line for Button53 would mean that the wiring had carried on. The panel itself
    // stays in place although opening returns false.
    m_omit["QX_jm.ui"] = {"Button_dd", "Button53"};
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    EXPECT_FALSE(OpenPanel());
    EXPECT_NE(Panel(), nullptr);
    EXPECT_EQ(Lines("Report.zip", "控件获取失败:Button_dd"), 1);
    EXPECT_EQ(Lines("Report.zip", "控件获取失败:Button53"), 0);
}

TEST_F(ArenaMainPanel, FiveEntriesBelowTheTopFillSlotsTwoToSixAndTheHeroSeven)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    loopback::ArenaState state;
    state.topIdx = 16;
    state.usedTimes = 3;
    state.maxTimes = 15;
    state.canGetAward = 1;
    // The ranks come unsorted on purpose, since the slots must follow rank and not arrival. Ranks
    // gives rank r the id 100 + r and the name [S1]r followed by the rank, which the target checks
    // below rely on.
    std::vector<loopback::RankingSnapshot> five = Ranks({15, 11, 13, 12, 14});
    // Index 1 is the entry of rank 11, the best of the five, so its gear has to show up in slot 2.
    five[1].worn = {Piece(1, kSword), Piece(2, kArmour)};
    Deliver(MsgId::kArenaList, List(state, five));
    Dax::CWidgetForm* p = Panel();
    EXPECT_EQ(TextOf(p, "StaticText_pm"), "第16名");
    // The button shows the attempts left, not those used: 15 allowed minus 3 used gives 12.
    EXPECT_EQ(TextOf(p, "Button_cs"), "次数12/15");
    EXPECT_EQ(TextOf(p, "Text_zhandouli"), std::to_string(Hero()->GetFightPower()));
    // With five entries slot s holds rank s + 9, and its rank label is StaticText number s + 18.
    // Slot 2 therefore shows rank 11 in StaticText20, and slot 6 shows rank 15 in StaticText24.
    for (int s = 2; s <= 6; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(TextOf(p, "StaticText" + std::to_string(s)), "[S1]r" + std::to_string(s + 9));
        EXPECT_EQ(TextOf(p, "StaticText" + std::to_string(s + 18)), std::to_string(s + 9));
        EXPECT_TRUE(Drawn(p, "Icon" + std::to_string(s) + "1"));
        EXPECT_TRUE(Drawn(p, "Icon" + std::to_string(s)));
    }
    // Slot 1 stays empty, because five entries start at slot 2.
    EXPECT_FALSE(Drawn(p, "Icon11"));
    // Rank 11 wears the sword (male picture set) and the armour.
    EXPECT_TRUE(Drawn(p, "Icon_2"));
    EXPECT_FALSE(Drawn(p, "Icon_21"));
    EXPECT_FALSE(Drawn(p, "Icon_3"));
    EXPECT_EQ(TextOf(p, "StaticText7"), Hero()->GetName());
    // Slot 7 follows the same label rule, 7 + 18 = 25, but its rank comes from the state's topIdx
    // and not from a list entry.
    EXPECT_EQ(TextOf(p, "StaticText25"), "16");
    EXPECT_TRUE(Drawn(p, "Icon71"));
    ASSERT_NE(Child<Dax::CStaticImage>(p, "Image_weishangbang"), nullptr);
    ASSERT_NE(Child<Dax::CButton>(p, "Button_lj"), nullptr);
    // Rank 16 is on the list, so the off-list mark is hidden, and canGetAward of 1 enables the
    // collect button.
    EXPECT_FALSE(Child<Dax::CStaticImage>(p, "Image_weishangbang")->isVisible());
    EXPECT_TRUE(Child<Dax::CButton>(p, "Button_lj")->GetIsEnable());

    TapSlot(2);
    EXPECT_EQ(Targets(), std::vector<std::string>{Target(11, 111, "[S1]r11")});
    TapSlot(6);
    EXPECT_EQ(Targets(), std::vector<std::string>{Target(15, 115, "[S1]r15")});
    // Slot 7 holds the hero here, so a tap on it must not offer a challenge.
    TapSlot(7);
    EXPECT_TRUE(Targets().empty());
}

TEST_F(ArenaMainPanel, ATopListFillsFromSlotOneAndTheHerosOwnEntryIsNoTarget)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    loopback::ArenaState state;
    state.topIdx = 4;
    std::vector<loopback::RankingSnapshot> six = Ranks({1, 2, 3, 4, 5, 6});
    // Index 3 is the entry of rank 4. Giving it the hero's id is what makes slot 4 the hero's own;
    // the name and the rank stay those of an ordinary entry.
    six[3].playerId = hudtest::kHeroId;
    Deliver(MsgId::kArenaList, List(state, six));
    Dax::CWidgetForm* p = Panel();
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(TextOf(p, "StaticText" + std::to_string(s + 18)), std::to_string(s));
    }
    EXPECT_EQ(TextOf(p, "StaticText1"), "[S1]r1");
    // A six-entry list that begins at the top already shows the hero in place, so slot 7 is not
    // filled. Its label keeps the text from the layout, which proves that it was not written at
    // all.
    EXPECT_FALSE(Drawn(p, "Icon71"));
    EXPECT_EQ(TextOf(p, "StaticText25"), "layout StaticText25");
    TapSlot(1);
    EXPECT_EQ(Targets(), std::vector<std::string>{Target(1, 101, "[S1]r1")});
    TapSlot(4);
    EXPECT_TRUE(Targets().empty());
}

TEST_F(ArenaMainPanel, AtMostSevenFiguresAreDrawnAndTappable)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    // Nine entries for seven slots. Slot 7 now holds an ordinary entry, rank 7, so unlike the
    // hero's figure it can be tapped and challenged.
    Deliver(MsgId::kArenaList, List({}, Ranks({1, 2, 3, 4, 5, 6, 7, 8, 9})));
    Dax::CWidgetForm* p = Panel();
    EXPECT_EQ(TextOf(p, "StaticText7"), "[S1]r7");
    EXPECT_EQ(TextOf(p, "StaticText25"), "7");
    ASSERT_NE(Child<Dax::CIcon>(p, "IconN7"), nullptr);
    // The icon's key is its slot number.
    EXPECT_EQ(Child<Dax::CIcon>(p, "IconN7")->getKey(), 7);
    TapSlot(7);
    EXPECT_EQ(Targets(), std::vector<std::string>{Target(7, 107, "[S1]r7")});
}

TEST_F(ArenaMainPanel, TheHerosSlotNeedsRank700AndTheOffListMarkRankAbove1000)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    struct Case {
        int rank;
        bool heroDrawn;
        bool offList;
    };
    // Both limits are tested on each side. From 701 to 1000 neither the hero's figure nor the
    // off-list mark appears: the figure is gone after 700 and the mark starts at 1001.
    const Case cases[] = {{700, true, false}, {701, false, false}, {1000, false, false}, {1001, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // OpenPanel returns false while the panel is open, so it has to be closed first. Each rank
        // then starts on a fresh panel, and a figure drawn for 700 cannot be taken for a result of
        // 701.
        Logic()->CloseMainUI();
        ASSERT_TRUE(OpenPanel());
        loopback::ArenaState state;
        state.topIdx = c.rank;
        Deliver(MsgId::kArenaList, List(state, Ranks({11, 12, 13, 14, 15})));
        EXPECT_EQ(Drawn(Panel(), "Icon71"), c.heroDrawn);
        ASSERT_NE(Child<Dax::CStaticImage>(Panel(), "Image_weishangbang"), nullptr);
        EXPECT_EQ(Child<Dax::CStaticImage>(Panel(), "Image_weishangbang")->isVisible(), c.offList);
    }
}

TEST_F(ArenaMainPanel, LargeMountsTakeTheirOwnPictureAndAreRaised)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    Dax::CIcon* mount = Child<Dax::CIcon>(Panel(), "Icon1");
    ASSERT_NE(mount, nullptr);
    // The layout position is kept as the base from which each case's shift is measured.
    const engine::Vec2 home = mount->getPosition();
    const float up = ::PixelToPhysical(80), little = ::PixelToPhysical(20);
    struct Case {
        int layer, bone;
        const char* picture;
        float dx, dy;
    };
    // Without bone levels the picture number is the layer minus one: layer 9 gives 8 and layer 3
    // gives 2. Bone levels 50 and 100 on layer 3 select 23 and 24 instead. For the smallest int
    // the subtraction would overflow, so that case expects picture 0.
    const Case cases[] = {
        {3, 50, "mounts/23.pvr.ccz", up, up},
        {3, 100, "mounts/24.pvr.ccz", up, little},
        {9, 0, "mounts/8.pvr.ccz", up, up},
        {3, 0, "mounts/2.pvr.ccz", 0, 0},
        // The lowest layer has no picture before it: the stand-in, in place.
        {std::numeric_limits<int>::min(), 0, "mounts/0.pvr.ccz", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Puts the icon back before each list, so that a shift left by the case before cannot add
        // to this one or hide a missing one.
        mount->setPosition(home);
        loopback::RankingSnapshot top = Rival(101, 1);
        top.mountGrade = c.layer;
        top.boneLevel = static_cast<int16_t>(c.bone);
        Deliver(MsgId::kArenaList, List({}, {top, Rival(102, 2)}));
        ASSERT_NE(mount->GetForeImage(), nullptr);
        ASSERT_NE(mount->GetForeImage()->getTexture(), nullptr);
        const std::string key = mount->GetForeImage()->getTexture()->getKey();
        const std::string picture = c.picture;
        // Only the end of the texture key is compared, since a path may stand before it. The size
        // test comes first because the unsigned subtraction would wrap for a key shorter than the
        // picture name.
        EXPECT_TRUE(key.size() >= picture.size() && key.compare(key.size() - picture.size(), picture.size(), picture) == 0)
            << key;
        EXPECT_FLOAT_EQ(mount->getPosition().x, home.x + c.dx);
        EXPECT_FLOAT_EQ(mount->getPosition().y, home.y + c.dy);
    }
}

TEST_F(ArenaMainPanel, TheAwardButtonFollowsTheReplyAndCollectsOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    loopback::ArenaState state;
    state.topIdx = 8;
    Deliver(MsgId::kArenaList, List(state, Ranks({1, 2})));
    // The pointer is kept across the second reply: a new list refills the open panel and does not
    // rebuild it.
    Dax::CButton* collect = Child<Dax::CButton>(Panel(), "Button_lj");
    ASSERT_NE(collect, nullptr);
    EXPECT_FALSE(collect->GetIsEnable());
    state.canGetAward = 1;
    Deliver(MsgId::kArenaList, List(state, Ranks({1, 2})));
    ASSERT_TRUE(collect->GetIsEnable());
    Tap(collect);
    // The button goes grey with the tap itself, before any answer from the server, which is what
    // keeps a second tap from sending a second request.
    EXPECT_FALSE(collect->GetIsEnable());
    const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kArenaAwardRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries no fields, so its payload without the message id is empty.
    EXPECT_EQ(sent[0].payload, "");

    TakeHandled();
    Tap(Child<Dax::CButton>(Panel(), "Button53"));
    Frames(1);
    // The reward window is told the hero's rank from the last reply, the topIdx of 8.
    EXPECT_EQ(HandledOf(MsgId::kArenaRewardOpen), std::vector<std::string>{Ints({8})});
}

class ArenaMissingPicture : public ArenaMainPanel {};

TEST_F(ArenaMissingPicture, AMissingFigureClosesTheWindowAndOffersTheDownloadOrTellsTheHero)
{
    // Set before the arena is entered, so that the picture is already missing when the first
    // figure is drawn.
    m_missing = {"player/player_print_player/player_print_player1.pvr.ccz"};
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    for (bool offer : {true, false}) {
        SCOPED_TRACE(offer);
        // This setting alone decides the last message: the download offer when it is on, a plain
        // notice to the player when it is off.
        Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(offer);
        Logic()->CloseMainUI();
        ASSERT_TRUE(OpenPanel());
        TakeHandled();
        Deliver(MsgId::kArenaList, List({}, Ranks({1, 2})));
        Frames(1);
        const std::vector<unsigned int> told =
            TakeHandledOf({MsgId::kCountryPanelClose, MsgId::kArenaPanelClose, MsgId::kDownloadReward,
                           MsgId::kNoticeClient});
        // The order counts too. Both closing messages come first, the country window's before the
        // arena panel's, and the offer or the notice follows.
        EXPECT_EQ(told, (std::vector<unsigned int>{MsgId::kCountryPanelClose, MsgId::kArenaPanelClose,
                                                    offer ? MsgId::kDownloadReward : MsgId::kNoticeClient}));
        // The filling stopped at the first figure.
        EXPECT_EQ(TextOf(Panel(), "StaticText1"), "layout StaticText1");
    }
}

TEST_F(ArenaMainPanel, TheChallengeDialogNamesBothSidesAndSendsTheChallenge)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    // Post queues the message, unlike Deliver, whose effect the tests check at once; the frame
    // that follows is needed before the dialog can be looked up.
    Post(MsgId::kArenaChallengeTarget, Target(11, 111, "[S1]甲"));
    Frames(1);
    Dax::CWidgetForm* dialog = Window("QX_tzmb");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "Text1"), Hero()->GetName());
    EXPECT_EQ(TextOf(dialog, "Text2"), "t111100057");
    EXPECT_EQ(TextOf(dialog, "Text3"), "[S1]甲");
    EXPECT_EQ(TextOf(dialog, "Button2"), "t111100045");
    EXPECT_EQ(TextOf(dialog, "Button3"), "t111100046");

    // A second choice retargets the open dialog, the name shown with it.
    Post(MsgId::kArenaChallengeTarget, Target(12, 112, "[S1]乙"));
    Frames(1);
    // The same pointer shows that the open dialog was reused. A second window would leave two
    // dialogs with different targets.
    EXPECT_EQ(Window("QX_tzmb"), dialog);
    EXPECT_EQ(TextOf(dialog, "Text3"), "[S1]乙");
    Tap(Child<Dax::CButton>(dialog, "Button2"));
    ASSERT_TRUE(UntilHandled(MsgId::kArenaChallengeClose));
    Frames(1);
    EXPECT_EQ(Window("QX_tzmb"), nullptr);
    const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kArenaChallenge, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The request must carry the second target, 12 and 112. The encoder writes the four-byte
    // message id in front, and received payloads come without it, hence the substr(4).
    EXPECT_EQ(sent[0].payload, loopback::EncodeArenaChallengeRequest(12, 112).substr(4));
}

TEST_F(ArenaMainPanel, AChallengeWithoutATargetSendsNothingButCloses)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    struct Case {
        int rank;
        unsigned long long id;
    };
    // Rank -1 and an id of all ones each mean that no target is set. Each case spoils one value
    // and leaves the other usable, so either one alone must hold the request back.
    const Case cases[] = {{-1, 5}, {3, ~0ULL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Dax::CChallenge dialog;
        dialog.Init(c.rank, c.id, "x");
        TakeHandled();
        // Called directly, without a layout or a button, so the handler must get along with a null
        // sender.
        dialog.OnChallenge(nullptr);
        Frames(1);
        EXPECT_EQ(HandledCount(MsgId::kArenaChallengeClose), 1u);
    }
    EXPECT_TRUE(AtServer(MsgId::kArenaChallenge).empty());
}

TEST_F(ArenaMainPanel, ShowDetailsAsksForTheRecordTwiceThenCloses)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    // Every byte of the id is different, so the payload below also shows the byte order, highest
    // byte first.
    Post(MsgId::kArenaChallengeTarget, Target(11, 0x0102030405060708ULL, "[S1]甲"));
    Frames(1);
    Dax::CWidgetForm* dialog = Window("QX_tzmb");
    ASSERT_NE(dialog, nullptr);
    Tap(Child<Dax::CButton>(dialog, "Button3"));
    const std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kPlayerRecordRequest, 2);
    ASSERT_EQ(asked.size(), 2u);
    // The two requests differ in the last byte, 0 and then 1. The explicit length of 9 is needed
    // because the first payload ends in a zero byte, at which a plain C string would stop after
    // eight.
    EXPECT_EQ(asked[0].payload, std::string("\1\2\3\4\5\6\7\x08\0", 9));
    EXPECT_EQ(asked[1].payload, std::string("\1\2\3\4\5\6\7\x08\1", 9));
    ASSERT_TRUE(UntilHandled(MsgId::kArenaChallengeClose));
    Frames(1);
    EXPECT_EQ(Window("QX_tzmb"), nullptr);
}

TEST_F(ArenaMainPanel, ThePurchaseDialogAllowsOnlyWhatCanBeBought)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    struct Case {
        int kind, coolDown, used, max, bought;
        bool enabled;
        const char* text;
    };
    // Kind 1 clears the waiting time and needs both a wait and an attempt left: 0 seconds fails,
    // and 75 seconds with 15 of 15 used fails too. Kind 2 buys attempts and stops at five bought.
    // The wait is shown as hours, minutes and seconds, so 3725 becomes 1:2:5.
    const Case cases[] = {
        {1, 0, 0, 15, 0, false, "清除0:0:0"},       {1, 75, 15, 15, 0, false, "清除0:1:15"},
        {1, 3725, 3, 15, 0, true, "清除1:2:5"},     {2, 0, 0, 15, 5, false, "t111100016"},
        {2, 0, 0, 15, 4, true, "t111100016"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        loopback::ArenaState state;
        state.coolDown = c.coolDown;
        state.usedTimes = c.used;
        state.maxTimes = c.max;
        state.buyTimes = c.bought;
        // The list has to arrive before the dialog opens, because the dialog takes its wait and
        // its counts from the last reply.
        Deliver(MsgId::kArenaList, List(state, Ranks({1, 2})));
        Deliver(MsgId::kArenaPanelOpen, Ints({1003, 111100016, c.kind}));
        Dax::CWidgetForm* dialog = Window("QX_cishu");
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(Child<Dax::CButton>(dialog, "Button_queding"), nullptr);
        EXPECT_EQ(Child<Dax::CButton>(dialog, "Button_queding")->GetIsEnable(), c.enabled);
        EXPECT_EQ(TextOf(dialog, "StaticText"), c.text);
        // Closing here makes the next case build its dialog anew from its own state.
        Deliver(MsgId::kArenaPanelClose, Ints({1003}));
        EXPECT_EQ(Window("QX_cishu"), nullptr);
    }
}

TEST_F(ArenaMainPanel, PurchaseOkSendsTheKindAndClosesThroughTheLogic)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    loopback::ArenaState state;
    // Kind 1 needs a running wait, or the OK button would be disabled and the tap would send
    // nothing.
    state.coolDown = 30;
    Deliver(MsgId::kArenaList, List(state, Ranks({1, 2})));
    Deliver(MsgId::kArenaPanelOpen, Ints({1003, 111100019, 1}));
    ASSERT_NE(Window("QX_cishu"), nullptr);
    Tap(Child<Dax::CButton>(Window("QX_cishu"), "Button_queding"));
    const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kArenaPurchase, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, loopback::EncodeArenaPurchaseRequest(1).substr(4));
    // The dialog does not remove itself. It posts the close message, and the logic drops the
    // window and its pointer when that is handled, so the dialog must not be touched after the
    // next frame.
    ASSERT_TRUE(UntilHandled(MsgId::kArenaPanelClose));
    Frames(1);
    EXPECT_EQ(Window("QX_cishu"), nullptr);
    EXPECT_EQ(Logic()->GetPayUI(), nullptr);

    // Cancel sends nothing; OK without a button still closes.
    Deliver(MsgId::kArenaPanelOpen, Ints({1003, 111100016, 2}));
    Tap(Child<Dax::CButton>(Window("QX_cishu"), "Button_quxiao"));
    // The record has not been emptied since the OK tap, so the cancel is the second close message.
    ASSERT_TRUE(UntilHandled(MsgId::kArenaPanelClose, 2));
    Frames(1);
    EXPECT_EQ(Window("QX_cishu"), nullptr);
    Deliver(MsgId::kArenaPanelOpen, Ints({1003, 111100016, 2}));
    ASSERT_NE(Logic()->GetPayUI(), nullptr);
    TakeHandled();
    Logic()->GetPayUI()->OnOkBtnClick(nullptr);
    Frames(1);
    EXPECT_EQ(Logic()->GetPayUI(), nullptr);
    // The count covers the whole test: the one purchase is from the first OK, and neither the
    // cancel nor the OK without a button has added to it.
    EXPECT_EQ(AtServer(MsgId::kArenaPurchase).size(), 1u);
}

TEST_F(ArenaMainPanel, APurchaseLayoutMissingAWidgetStopsThereWithItsName)
{
    m_omit["QX_cishu.ui"] = {"StaticText"};
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    Deliver(MsgId::kArenaPanelOpen, Ints({1003, 111100016, 2}));
    EXPECT_NE(Window("QX_cishu"), nullptr);
    EXPECT_EQ(Lines("Report.zip", "控件获取失败:StaticText"), 1);
    // The close buttons after it were left unwired.
    TakeHandled();
    // The button itself is in the layout and can be tapped; it simply has no handler, so no close
    // message follows and the purchase window stays.
    Tap(Child<Dax::CButton>(Window("QX_cishu"), "Button_close"));
    Frames(2);
    EXPECT_EQ(HandledCount(MsgId::kArenaPanelClose), 0u);
    EXPECT_NE(Logic()->GetPayUI(), nullptr);
}

TEST_F(ArenaMainPanel, TheCountryWindowsArenaTabHoldsTheMainPanelThroughTheHub)
{
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    Post(MsgId::kCountryPanelOpen);
    Frames(1);
    Dax::CWidgetForm* country = Window("country");
    ASSERT_NE(country, nullptr);
    // Opening the country window does not open the arena panel; that waits for its tab to be
    // chosen.
    EXPECT_FALSE(Logic()->IsMainOpen());
    Dax::CDataBuff tab;
    // The page number travels as a short, 4 for the arena tab and 3 for the sand field.
    tab.PushShort(4);
    Post(MsgId::kCountryPanelPage, tab);
    Frames(1);
    ASSERT_TRUE(Logic()->IsMainOpen());
    ASSERT_NE(Panel(), nullptr);
    // The hub may have closed the window while the frames ran: looked up again, not held.
    country = Window("country");
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(Panel()->getParent(), Child<Dax::CWidgetForm>(country, "form_qianxiong"));
    EXPECT_EQ(AtServer(MsgId::kArenaListRequest, 1).size(), 1u);

    loopback::ArenaState state;
    state.topIdx = 16;
    // This reply comes over the connection and not through Deliver, so the test has to wait until
    // it has been handled before it reads the labels.
    ServerSends(MsgId::kArenaList, List(state, Ranks({11, 12, 13, 14, 15})));
    ASSERT_TRUE(UntilHandled(MsgId::kArenaList));
    Frames(1);
    EXPECT_EQ(TextOf(Panel(), "StaticText_pm"), "第16名");
    EXPECT_EQ(TextOf(Panel(), "StaticText2"), "[S1]r11");
    EXPECT_EQ(TextOf(Panel(), "StaticText20"), "11");
    EXPECT_EQ(TextOf(Panel(), "StaticText7"), Hero()->GetName());

    // The sand-field tab leaves the arena page; the close button takes the window away.
    tab.ResetData();
    tab.PushShort(3);
    Post(MsgId::kCountryPanelPage, tab);
    Frames(1);
    country = Window("country");
    ASSERT_NE(country, nullptr);
    ASSERT_NE(Child<Dax::CWidgetForm>(country, "form_qianxiong"), nullptr);
    // Leaving the tab hides the arena's form and does not remove it from the window.
    EXPECT_FALSE(Child<Dax::CWidgetForm>(country, "form_qianxiong")->isVisible());
    TakeHandled();
    Tap(Child<Dax::CButton>(country, "currency_btn_close_u1"));
    ASSERT_TRUE(UntilHandled(MsgId::kCountryPanelClose));
    Frames(2);
    EXPECT_EQ(Window("country"), nullptr);
    EXPECT_FALSE(Logic()->IsMainOpen());
    // More than one close message for the arena panel is acceptable here; what matters is that
    // closing the country window sends one.
    EXPECT_GE(HandledCount(MsgId::kArenaPanelClose), 1u);
}

TEST_F(ArenaMainPanel, ACountryLayoutWithoutItsTabsAsksToBeClosed)
{
    m_omit["country.ui"] = {"lable"};
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    // Drops what entering the arena may have logged, so the comparison below sees the lines of
    // this opening alone.
    engine::Log::clearEntries();
    Post(MsgId::kCountryPanelOpen);
    ASSERT_TRUE(UntilHandled(MsgId::kCountryPanelClose));
    Frames(1);
    EXPECT_EQ(Window("country"), nullptr);
    // One line in the engine's log; the report file stays for what must survive.
    std::vector<std::string> lines;
    for (const engine::Log::Entry& e : engine::Log::entries())
        if (e.tag == "CCountryInterface") lines.push_back(e.text);
    EXPECT_EQ(lines, std::vector<std::string>{"国家界面CCountryInterface 有成员指针为NULL"});
    EXPECT_EQ(Lines("Report.zip", "国家界面CCountryInterface"), 0);
}

TEST_F(ArenaMainPanel, TableTextsAreFilledNeverRunAsFormatsAndCutAtAWholeCharacter)
{
    // Only the first %d may be replaced, by rank 16. The other signs must come out as written;
    // handed to printf as a format, %s and %n would read and write through arguments that do not
    // exist.
    m_texts[111100002] = "%s%n%x第%d名%d";
    // The template takes 14 bytes in UTF-8 and grows by three per character until it reaches 140,
    // well past the 100 bytes the label may show.
    std::string longText = "冷却%d:%d:%d";
    while (longText.size() < 140) longText += "等";
    m_texts[111100006] = longText;
    ASSERT_NO_FATAL_FAILURE(EnterArena());
    ASSERT_TRUE(OpenPanel());
    loopback::ArenaState state;
    state.topIdx = 16;
    state.coolDown = 61;
    Deliver(MsgId::kArenaList, List(state, Ranks({1, 2})));
    EXPECT_EQ(TextOf(Panel(), "StaticText_pm"), "%s%n%x第16名%d");
    const std::string wait = TextOf(Panel(), "Button_dd");
    const std::string shown = "冷却0:1:1";
    // Guards the lines below: with a shorter text the unsigned subtraction in the last check would
    // wrap.
    ASSERT_GE(wait.size(), shown.size());
    EXPECT_EQ(wait.substr(0, shown.size()), shown);
    EXPECT_LE(wait.size(), 100u);
    EXPECT_GT(wait.size(), 96u);
    // The filled beginning takes 11 bytes and each further character three. Between 97 and 100
    // bytes only 98 fits, 11 + 29 * 3; a cut through a character would leave a remainder.
    EXPECT_EQ((wait.size() - shown.size()) % 3, 0u) << "whole characters only";
}
