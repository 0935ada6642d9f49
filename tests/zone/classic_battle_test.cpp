// The classic battle's main window and challenge confirmation in the running client:
// the records come from the loopback server's 165101, the windows open through the hub's
// 359 and 361, and what they show is read back in the widgets and the draw recorder; the
// confirm button's request is read at the server. Also the readers of 165101 and 165103,
// which drop a cut or garbled message whole.

#include "ClassicBattleKit.h"

#include <climits>

#include "Config/CItem.h"
#include "Engine/RefPtr.h"
#include "Engine/Sprite.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"

namespace classicbattle {
namespace {

using fixtures::ClassicLayer;

// Cards are counted from 0, and the passed count is also the index of the next layer to fight:
// with 2 passed, cards 0 and 1 are done and card 2 is current.
class ClassicMain : public ClassicBattleTest {
protected:
    static Dax::CWidgetForm* Card(int i) { return Battle()->GetBossFormByIndex(i); }
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well. The two frames of zero length let the tap take effect without moving
    // the time.
    void TapCard(int i)
    {
        Dax::CWidgetForm* card = Card(i);
        ASSERT_NE(card, nullptr) << i;
        Tap(card);
        Frames(2, 0.f);
    }
};

// Each ask sends a request and overwrites the wish to open the window; the reply acts on the last
// value and uses it up. The three parts try true then false, true alone, and a reply with no new
// ask.
TEST_F(ClassicMain, OnlyTheLastAskBeforeTheReplyDecidesWhetherItOpensTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NE(Battle(), nullptr) << "the hub makes the controller";
    Battle()->GetBattleInfo(true);
    Battle()->GetBattleInfo(false);
    // Both asks reach the server, so the second replaces the first one's wish but does not cancel
    // its request.
    const std::vector<std::string> asked = Requests(MsgId::kClassicBattleInfoAsk, 2);
    EXPECT_EQ(asked, (std::vector<std::string>{"", ""})) << "the id alone, each time";
    ASSERT_NO_FATAL_FAILURE(Info(2, Layers(8)));
    Frames(2, 0.f);
    EXPECT_EQ(Window(kMain), nullptr) << "true then false opens nothing";
    EXPECT_EQ(Battle()->GetCurLayer(), 2);
    // Eight layers less the two passed.
    EXPECT_EQ(Battle()->GetCanChallengeCount(), 6);

    Battle()->GetBattleInfo(true);
    ASSERT_NO_FATAL_FAILURE(Info(3, Layers(8)));
    ASSERT_TRUE(Handled(MsgId::kPresageClassicBattle));
    Frames(2, 0.f);
    ASSERT_NE(Window(kMain), nullptr);
    EXPECT_EQ(Text(kMain, "static_txt2"), "3");
    EXPECT_TRUE(DrewText(Window(kMain), "static_txt2", "3"));
    // Card 3 carries the fourth name, as the text ids run from 110110001 for card 0.
    EXPECT_TRUE(DrewText(Battle()->GetBossFormByIndex(3), "static_txt1", "t110110004")) << "the layer names are drawn on the cards";

    // The flag went with that reply: the next one opens nothing again.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kClassicBattleMainClose));
    // The window must be gone first, or the check after the next reply could not tell a new window
    // from the old one.
    EXPECT_EQ(Window(kMain), nullptr);
    ASSERT_NO_FATAL_FAILURE(Info(3, Layers(8)));
    Frames(2, 0.f);
    EXPECT_EQ(Window(kMain), nullptr);
}

// Opens and closes the window once per row on the same controller, so a row also shows that
// nothing is left over from the row before.
TEST_F(ClassicMain, TheCardsFollowTheRecordsAndTheLayersPassed)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct Case {
        size_t records;
        // The number of layers passed. The card at this index is the one expected to be selected,
        // if it exists and is below 8.
        int layer;
        size_t cards;
        int selected;  // -1: no card selected
        // Depends on the passed count and not on the cards: with 5 passed and three cards the
        // button still works, and only 8 passed turns it off.
        bool challenge;
    } cases[] = {
        {3, 1, 3, 1, true},   // fewer than eight
        {3, 5, 3, -1, true},  // the current layer has no card
        {10, 0, 8, 0, true},  // more than eight
        {8, 8, 8, 0, false},  // everything passed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records, layer " + std::to_string(c.layer));
        ASSERT_NO_FATAL_FAILURE(OpenMain(c.layer, Layers(c.records)));
        Frames(1, 0.f);
        ASSERT_EQ(Battle()->GetBossForms().size(), c.cards);
        EXPECT_EQ(Battle()->GetLayers().size(), c.records) << "every record is kept";
        for (size_t i = 0; i < c.cards; ++i) {
            Dax::CWidgetForm* card = Card(static_cast<int>(i));
            ASSERT_NE(card, nullptr);
            // Names count from 110110001 and the pictures below from 1, so card 2 has text
            // t110110003 and picture boss3.
            EXPECT_EQ(TextIn(card, "static_txt1"), "t" + std::to_string(110110001 + i));
            Dax::CStaticImage* picture = dynamic_cast<Dax::CStaticImage*>(card->GetChild("form1"));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->GetStrImage(), "jingdianzhanyi_boss" + std::to_string(i + 1) + ".png");
            Dax::CWidget* passed = card->GetChild("jingdianzhanyi_pass11");
            ASSERT_NE(passed, nullptr) << i;
            // A card is marked when its index is below the passed count: with 1 passed only card 0
            // has the mark, with 0 none has.
            EXPECT_EQ(passed->isVisible(), static_cast<int>(i) < c.layer) << i;
            // Cards stand side by side without a gap, so card 2 starts at twice the card width.
            EXPECT_FLOAT_EQ(card->getPositionX(), static_cast<float>(i) * card->getContentSize().width);
            EXPECT_FALSE(DrawnIn(card).empty()) << "card " << i << " drawn";
        }
        Dax::CButton* challenge = In<Dax::CButton>(kMain, "currency_btn_banner4_d1");
        ASSERT_NE(challenge, nullptr);
        EXPECT_EQ(challenge->GetIsEnable(), c.challenge);
        EXPECT_EQ(challenge->GetText(), "t110110010");
        engine::Sprite* select = Battle()->GetSelectImg();
        // The selection picture exists in every row, even where no card is selected.
        ASSERT_NE(select, nullptr);
        EXPECT_TRUE(DrewFrame(Window(kMain), "currency_warning.png"));
        if (c.selected < 0) {
            EXPECT_EQ(Battle()->GetMainRewardIcon(), nullptr) << "no reward preview";
            Dax::CIcon* placeholder = In<Dax::CIcon>(kMain, "icon1");
            ASSERT_NE(placeholder, nullptr);
            EXPECT_EQ(placeholder->GetForeImage(), nullptr);
        } else {
            ASSERT_NE(Card(c.selected), nullptr);
            EXPECT_EQ(select->getPosition(), Card(c.selected)->getPosition());
            // State 1 is the current layer and 0 a passed one. With all eight passed the selection
            // falls back to card 0, which is passed, hence 0.
            EXPECT_EQ(Battle()->GetCurSelBattleState(c.selected), c.layer == 8 ? 0 : 1);
            EXPECT_EQ(Shown(kMain, "jingdianzhanyi_yes1"), c.layer == 8) << "passed mark of the selected layer";
            EXPECT_EQ(Shown(kMain, "jingdianzhanyi_no1"), c.layer != 8);
        }
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kClassicBattleMainClose));
        EXPECT_EQ(Window(kMain), nullptr);
        // Closing drops the cards while the controller lives on, so card pointers must be fetched
        // anew after each opening.
        EXPECT_TRUE(Battle()->GetBossForms().empty());
    }
}

// Taps move between an item, a refused entry and the skill book, which use two widgets in turn:
// the item box and the placeholder icon. Layer 0 is passed, 1 is current and 2 is locked.
TEST_F(ClassicMain, ATapOnACardShowsItsStateAndFirstPassReward)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    std::vector<ClassicLayer> layers = Layers(4);
    // Two entries split by a semicolon, of which the first is shown: count 3 and bind 1, from the
    // second and fourth fields. Reading the second entry would give 9 and 0.
    layers[0].reward = "7,3,0,1;7,9,0,0";
    layers[1].reward = "-10000,1,0";
    layers[2].reward = "7,2,0";  // an item needs its bind field
    layers[3].reward = "";
    ASSERT_NO_FATAL_FAILURE(OpenMain(1, layers));
    Frames(1, 0.f);
    // Layer 1 is selected: the skill book's picture, no item box.
    EXPECT_EQ(Battle()->GetMainRewardIcon(), nullptr);
    // Held: it is read after the taps' frames.
    const engine::RefPtr<Dax::CIcon> placeholder(In<Dax::CIcon>(kMain, "icon1"));
    ASSERT_NE(placeholder.get(), nullptr);
    EXPECT_TRUE(DrewFrame(placeholder, "item_9286.png")) << "-10000 shows the skill book";
    EXPECT_TRUE(Shown(kMain, "jingdianzhanyi_no1"));
    EXPECT_FALSE(Shown(kMain, "jingdianzhanyi_yes1"));

    ASSERT_NO_FATAL_FAILURE(TapCard(0));
    // Held by reference, because the box is compared and read again after later taps have run
    // their frames.
    const engine::RefPtr<Dax::CItemIconBox> box(Battle()->GetMainRewardIcon());
    ASSERT_NE(box.get(), nullptr);
    ASSERT_NE(box->GetBindingItem(), nullptr);
    EXPECT_EQ(box->GetBindingItem()->GetTempleteId(), static_cast<unsigned>(kRewardItem));
    EXPECT_EQ(box->GetBindingItem()->GetItemCurrentNum(), 3);
    EXPECT_EQ(box->GetBindingItem()->GetIsBind(), 1);
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_FALSE(DrawnIn(box->GetIconSprite()).empty()) << "the item's picture is drawn";
    // Layer 0 lies below the passed count of 1, so the passed mark replaces the one of the current
    // layer.
    EXPECT_TRUE(Shown(kMain, "jingdianzhanyi_yes1"));
    EXPECT_FALSE(Shown(kMain, "jingdianzhanyi_no1"));
    ASSERT_NE(Battle()->GetSelectImg(), nullptr);
    ASSERT_NE(Card(0), nullptr);
    // The selection picture follows the tap; on opening it stood at the current layer's card.
    EXPECT_EQ(Battle()->GetSelectImg()->getPosition(), Card(0)->getPosition());

    // Locked layer 2: its lock picture; its three-field item entry is refused.
    Dax::CItem* shown = box->GetBindingItem();
    // Index 2 is above the passed count of 1, so this layer cannot be fought yet.
    ASSERT_NO_FATAL_FAILURE(TapCard(2));
    EXPECT_TRUE(Shown(kMain, "jingdianzhanyi_11"));
    EXPECT_TRUE(Shown(kMain, "jingdianzhanyi_plz1"));
    EXPECT_FALSE(Shown(kMain, "jingdianzhanyi_yes1"));
    Dax::CStaticImage* lock = In<Dax::CStaticImage>(kMain, "jingdianzhanyi_11");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->GetStrImage(), "jingdianzhanyi_2.png");
    // The address is compared, so even an equal item built afresh would fail here; the count below
    // confirms the content is still that of layer 0.
    EXPECT_EQ(box->GetBindingItem(), shown) << "the refused entry leaves the shown reward";
    ASSERT_NE(box->GetBindingItem(), nullptr);
    EXPECT_EQ(box->GetBindingItem()->GetItemCurrentNum(), 3);

    // Back to the skill book: the box hides, the placeholder shows it again.
    ASSERT_NO_FATAL_FAILURE(TapCard(1));
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_TRUE(DrewFrame(placeholder, "item_9286.png"));
    // And back to the item: the same box takes a new item.
    ASSERT_NO_FATAL_FAILURE(TapCard(0));
    // Switching back reuses the box instead of making a second one, and the item is bound again
    // from the entry of layer 0.
    EXPECT_EQ(Battle()->GetMainRewardIcon(), box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(placeholder->isVisible());
    ASSERT_NE(box->GetBindingItem(), nullptr);
    EXPECT_EQ(box->GetBindingItem()->GetItemCurrentNum(), 3);
}

// Negative ids in the reward text stand for money: -1 is turned into the copper item and -2 into
// the gold item, with count and bind read as for any item.
TEST_F(ClassicMain, CopperAndGoldRewardsPreviewAsTheirItems)
{
    // Nothing is passed here, so card 1 is still locked; its reward is previewed all the same.
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    std::vector<ClassicLayer> layers = Layers(2);
    layers[0].reward = "-1,5000,0,1";
    layers[1].reward = "-2,30,0,0";
    ASSERT_NO_FATAL_FAILURE(OpenMain(0, layers));
    const struct Case {
        int card;
        int id;
        int count;
        int bind;
    } cases[] = {{0, kCopper, 5000, 1}, {1, kGold, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(TapCard(c.card));
        Dax::CItemIconBox* box = Battle()->GetMainRewardIcon();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->GetBindingItem(), nullptr);
        EXPECT_EQ(static_cast<int>(box->GetBindingItem()->GetTempleteId()), c.id);
        EXPECT_EQ(box->GetBindingItem()->GetItemCurrentNum(), c.count);
        EXPECT_EQ(box->GetBindingItem()->GetIsBind(), c.bind);
        Dax::CIcon* placeholder = In<Dax::CIcon>(kMain, "icon1");
        ASSERT_NE(placeholder, nullptr);
        EXPECT_FALSE(placeholder->isVisible());
    }
}

// One tap on the close button has to end everything the window may have opened, in a fixed order,
// and the test reads that order from the handled messages.
TEST_F(ClassicMain, TheCloseButtonClosesTheConfirmationTheWindowAndTheSandFieldQuestion)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenMain(2, Layers(8)));
    ASSERT_NO_FATAL_FAILURE(TapIn(kMain, "currency_btn_banner4_d1"));
    ASSERT_TRUE(Handled(MsgId::kClassicBattleConfirm));
    Frames(1, 0.f);
    ASSERT_NE(Window(kConfirm), nullptr);
    // With 2 passed the current layer is index 2, whose text id is 110110001 + 2.
    EXPECT_EQ(Text(kConfirm, "static_txt4"), "t110110003") << "the current layer's name";
    EXPECT_EQ(Text(kConfirm, "static_txt1"), "t110110009");
    EXPECT_TRUE(DrewText(Window(kConfirm), "static_txt4", "t110110003"));
    // Forgets the messages of the opening, so the list read below holds only those of the close
    // button.
    TakeHandled();

    ASSERT_NO_FATAL_FAILURE(TapIn(kMain, "currency_btn_close_u21"));
    // The last of the three messages, so waiting for it means the other two have been handled.
    ASSERT_TRUE(Handled(MsgId::kScbzCancelAskClose));
    Frames(1, 0.f);
    // The confirmation closes before the main window, and the question's close message is sent
    // even though no question was open.
    EXPECT_EQ(TakeHandledOf({MsgId::kClassicBattleConfirmClose, MsgId::kClassicBattleMainClose,
                             MsgId::kScbzCancelAskClose}),
              (std::vector<unsigned int>{362, 360, 10124}));
    EXPECT_EQ(Window(kMain), nullptr);
    EXPECT_EQ(Window(kConfirm), nullptr);
}

// A pending sand-field request takes over the challenge button; once the request is gone, the same
// button leads to the confirmation again.
TEST_F(ClassicMain, AWaitingSandFieldRequestTurnsTheChallengeIntoTheCancelQuestion)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CShaChangeBaiZhanLogic* sand = Dax::CShaChangeBaiZhanLogic::GetInstance();
    ASSERT_NE(sand, nullptr);
    sand->GetRequestList()[0] = {true, 30, nullptr, 71};  // asked, 30 seconds left
    // Checks the setup itself: if the entry did not count as waiting, the tap below would open the
    // confirmation and the failure would mislead.
    ASSERT_TRUE(sand->IsHaveRequireItem());
    ASSERT_NO_FATAL_FAILURE(OpenMain(2, Layers(8)));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapIn(kMain, "currency_btn_banner4_d1"));
    ASSERT_TRUE(Handled(MsgId::kScbzCancelAskOpen));
    Frames(1, 0.f);
    EXPECT_EQ(HandledOf(MsgId::kScbzCancelAskOpen), (std::vector<std::string>{IntsPayload({5})})) << "asked by the classic battle";
    EXPECT_EQ(Window(kConfirm), nullptr) << "the question comes first";

    // Only the request list changes between the two taps, so the different outcome can come from
    // nothing else.
    sand->GetRequestList().clear();
    ASSERT_NO_FATAL_FAILURE(TapIn(kMain, "currency_btn_banner4_d1"));
    ASSERT_TRUE(Handled(MsgId::kClassicBattleConfirm));
    Frames(1, 0.f);
    EXPECT_NE(Window(kConfirm), nullptr);
}

// The passed count is the server's number: the layers left are 8 minus it for every value,
// held to the int range at the far ends.
TEST_F(ClassicMain, TheLayersLeftFollowAnyPassedCountTheServerSends)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct {
        int passed;
        // 8 - (INT_MIN + 9) is exactly INT_MAX, the last result that fits. With INT_MIN + 8 the
        // result would be one more than an int holds, so it stays at INT_MAX, as it does for
        // INT_MIN.
        int left;
    } cases[] = {
        {0, 8},
        {-1, 9},
        {INT_MAX, 8 - INT_MAX},
        {INT_MIN + 9, INT_MAX},
        {INT_MIN + 8, INT_MAX},
        {INT_MIN, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passed);
        ASSERT_NO_FATAL_FAILURE(Info(c.passed, Layers(8)));
        // The count itself is stored as sent, negative or huge; only the number of layers left is
        // limited.
        ASSERT_EQ(Battle()->GetCurLayer(), c.passed);
        EXPECT_EQ(Battle()->GetCanChallengeCount(), c.left);
    }
}

TEST_F(ClassicMain, WithEveryLayerPassedTheChallengeLeadsNowhere)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenMain(8, Layers(8)));
    EXPECT_EQ(Battle()->GetCanChallengeCount(), 0);
    ASSERT_NO_FATAL_FAILURE(TapIn(kMain, "currency_btn_banner4_d1"));
    // Gives a message posted by the tap time to be handled, so that the zero below means
    // something.
    Frames(2, 0.f);
    EXPECT_EQ(HandledCount(MsgId::kClassicBattleConfirm), 0u);
    EXPECT_EQ(Window(kConfirm), nullptr);
}

// ---- the confirmation's resource check, over the zone table's map list ----

struct ConfirmCase {
    const char* name;
    // Without the zone's row the button neither sends nor closes anything.
    bool withZone;
    // The map list as the table holds it, normally in brackets; only its first map decides the
    // result.
    const char* maps;
    bool sends;       // 165204 {1}
    bool stays;       // the confirmation stays open
    bool mainCloses;  // the failed check closes the main window too
};

// Runs the same tap once for each map list, with the list chosen before the world is entered.
class ClassicConfirm : public ClassicBattleTest, public ::testing::WithParamInterface<ConfirmCase> {
protected:
    void SetUp() override
    {
        ClassicBattleTest::SetUp();
        // Both values are set after the base SetUp() and before the test calls EnterWorld();
        // setting them later would leave the world built without them.
        m_withZone = GetParam().withZone;
        m_zoneMaps = GetParam().maps;
    }
};

TEST_P(ClassicConfirm, ConfirmChecksTheFirstMapsResources)
{
    const ConfirmCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenMain(2, Layers(8)));
    // Opened by its message and not by the challenge button, so the sand-field check plays no
    // part.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kClassicBattleConfirm));
    ASSERT_NE(Window(kConfirm), nullptr);
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapIn(kConfirm, "currency_btn_banner4_u1"));
    Frames(2, 0.f);
    // Taken once and kept, because the loop looks for both the closes and the notice in the same
    // list.
    const std::vector<hudtest::Handled> handled = TakeHandled();
    std::vector<unsigned int> closes;
    bool noticed = false;
    for (const hudtest::Handled& h : handled) {
        if (h.id == MsgId::kClassicBattleConfirmClose || h.id == MsgId::kClassicBattleMainClose)
            closes.push_back(h.id);
        // Other notices may pass by, so the one meant is recognised by its text.
        if (h.id == MsgId::kNoticeClient && h.payload.find("t103620023") != std::string::npos)
            noticed = true;
    }
    // A confirmation that closes does not mean success: it closes after a sent request and after a
    // failed check, and stays only when the zone is missing.
    EXPECT_EQ(Window(kConfirm) != nullptr, c.stays);
    EXPECT_EQ(Window(kMain) == nullptr, c.mainCloses);
    EXPECT_EQ(noticed, c.mainCloses) << "only a failed check tells the player";
    if (c.mainCloses)
        EXPECT_EQ(closes, (std::vector<unsigned int>{362, 360}));
    else if (!c.stays)
        EXPECT_EQ(closes, (std::vector<unsigned int>{362}));
    else
        EXPECT_TRUE(closes.empty());
    if (c.sends) {
        // The payload is the single number 1.
        EXPECT_EQ(Requests(MsgId::kClassicBattleChallenge, 1), (std::vector<std::string>{hudtest::HudTest::IntsPayload({1})}));
    } else {
        EXPECT_TRUE(Requests(MsgId::kClassicBattleChallenge).empty());
    }
}

// "present" and "missing" together show that the first map alone counts: 42128 fails when it
// stands first and does no harm when it stands second. An empty list names no map to fail on, so
// the request goes out. The names become part of the test names, where gtest takes only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    MapLists, ClassicConfirm,
    ::testing::Values(ConfirmCase{"present", true, "[42127,42128]", true, false, false},
                      ConfirmCase{"empty", true, "[]", true, false, false},
                      ConfirmCase{"unbracketed", true, "42127", true, false, false},
                      ConfirmCase{"missing", true, "[42128]", false, false, true},
                      ConfirmCase{"nozone", false, "", false, true, false}),
    [](const ::testing::TestParamInfo<ConfirmCase>& info) { return std::string(info.param.name); });

// ---- the readers ----

TEST_F(ClassicMain, ACutOrGarbledMessageIsDroppedWholeAndTheStateStays)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The state every bad message must leave alone: 3 passed and five records.
    ASSERT_NO_FATAL_FAILURE(Info(3, Layers(5)));
    ASSERT_EQ(Battle()->GetLayers().size(), 5u);
    // Layer 6 and two records differ from the state in place, so even a half-applied message would
    // show.
    const fixtures::Bytes whole = fixtures::ClassicBattleInfoMessage(6, Layers(2));
    const fixtures::Bytes success = fixtures::ClassicBattleSuccessMessage(6);
    // The bad messages are cut short, announce more records than they carry (3 or 32767 for two),
    // or hold a string length that runs past the end.
    const struct Case {
        const char* what;
        unsigned int id;
        fixtures::Bytes payload;
    } cases[] = {
        {"empty", MsgId::kClassicBattleInfo, {}},
        {"cut in the header", MsgId::kClassicBattleInfo, fixtures::ClassicCut(whole, 7)},
        {"cut in the last record", MsgId::kClassicBattleInfo, fixtures::ClassicCut(whole, whole.size() - 1)},
        {"more records than sent", MsgId::kClassicBattleInfo, fixtures::ClassicBattleInfoMessage(6, Layers(2), 3)},
        {"a string past the end", MsgId::kClassicBattleInfo, fixtures::ClassicGarble(whole, 10, 0x7f)},
        {"a huge count", MsgId::kClassicBattleInfo, fixtures::ClassicBattleInfoMessage(6, Layers(2), 32767)},
        {"a cut success", MsgId::kClassicBattleSuccess, fixtures::ClassicCut(success, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Server(c.id, c.payload));
        // One message lacks just its last byte, yet neither its layer nor its first record may be
        // kept: the reader has to see the whole message before it changes the state.
        EXPECT_EQ(Battle()->GetCurLayer(), 3);
        ASSERT_EQ(Battle()->GetLayers().size(), 5u);
        // The last record is compared by content, as a list of the right size could still have
        // been overwritten.
        EXPECT_EQ(Battle()->GetLayers()[4].strRewardInfo, Layers(5)[4].reward);
    }
    // Whole, they are taken: a success only moves the layer; no records or fewer than
    // none leave the list empty.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleSuccess, success));
    EXPECT_EQ(Battle()->GetCurLayer(), 6);
    // A success message carries no records, so the five from the first message stay.
    EXPECT_EQ(Battle()->GetLayers().size(), 5u);
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleInfo, whole));
    // The new records replace the old ones and are not added to them: five become two.
    ASSERT_EQ(Battle()->GetLayers().size(), 2u);
    EXPECT_EQ(Battle()->GetLayers()[1].strBossInfo, Layers(2)[1].boss);
    EXPECT_EQ(Battle()->GetLayers()[1].byExtra, 1);
    // A negative count is not garbled but means no records, so the layer is still taken from this
    // message.
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kClassicBattleInfo, fixtures::ClassicBattleInfoMessage(4, {}, -2)));
    EXPECT_EQ(Battle()->GetCurLayer(), 4);
    EXPECT_TRUE(Battle()->GetLayers().empty());
}

} // namespace
} // namespace classicbattle
