// The batch-use dialog: the count editor on a stack, the held-button repeat, typing, the
// form's place and the keyboard move, what a use sends or posts for plain, buff, god-tree
// and collection items, the counts a request may carry, and the cases that open nothing.
#include "BatchUseKit.h"

#include <climits>

#include "Logic/Tips/TipsMgr.h"
#include "fixtures/BagRecords.h"
#include "Utility/Utility.h"

namespace invtest {
namespace {

using Msgs = std::vector<std::pair<unsigned int, std::string>>;

// The ids these tests look at; other posts are ignored. The tests below show 300 on opening, 10049
// on closing, 177 and 497 before the use of a buff or god-tree item, 111 for an album submission
// and 109101 for the notice when the album is locked.
const std::vector<unsigned int> kDialogPosts = {300, 10049, 497, 111, 177, 109101};
// The request that uses an item: the 64-bit instance id followed by a 32-bit count.
const std::vector<unsigned int> kUse = {104203};

class BatchUse : public BatchUseTest {};

// The editor starts at 1 and stays within 0 and the stack's size. Add is enabled while the count
// is below the maximum, reduce while it is above 0, and each change of the count has to refresh
// both buttons.
TEST_F(BatchUse, AStackOfFiveCountsUpToFiveAndDownToZeroAndZeroOnlyCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CItem* potion = PutItem(3, kPotion, 301, 5);
    // PostedOf and SentOf report what came after the last Mark, so it stands directly before the
    // step under test.
    Mark();
    Open(301);
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Window("form_batch"), Form()) << "the form is in the registry";
    EXPECT_EQ(PostedOf(kDialogPosts), (Msgs{{300, ""}})) << "the new-item popup is asked to close";
    EXPECT_EQ(Child<Dax::CStaticText>("static_txt_mc")->GetText(), "药水");
    EXPECT_EQ(UseButton()->GetText(), "t100710007");
    ASSERT_NE(Dialog()->GetIconBox(), nullptr);
    EXPECT_EQ(Dialog()->GetIconBox()->GetBindingItem(), potion);
    // The grid mark in the layout only reserves the place; it is hidden once the icon box stands
    // there.
    EXPECT_FALSE(Child<Dax::CStaticImage>("currency_grid_11")->isVisible());
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(Dialog()->GetMaxNum(), 5);

    // A tap on the icon shows the item's read-only tip.
    ASSERT_NO_FATAL_FAILURE(Tap(Dialog()->GetIconBox()));
    // The icon waits 0.3 s to tell a single tap from a double one, so the tip is there only after
    // that time.
    Pass(0.4f);
    ASSERT_NE(Dax::CTipsMgr::GetInstance(), nullptr);
    const Dax::CItemTips& tip = Dax::CTipsMgr::GetInstance()->GetItemTips();
    EXPECT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.GetInstanceId(), 301u);
    EXPECT_EQ(tip.GetFrom(), 5);
    EXPECT_EQ(tip.GetCell(), 0);
    Dax::CTipsMgr::GetInstance()->CloseAllTips();

    for (const char* expected : {"2", "3", "4", "5"}) {
        EXPECT_TRUE(Add()->GetIsEnable());
        ASSERT_NO_FATAL_FAILURE(Tap(Add()));
        EXPECT_EQ(Count(), expected);
    }
    EXPECT_FALSE(Add()->GetIsEnable()) << "at the maximum add is off";
    for (const char* expected : {"4", "3", "2", "1", "0"}) {
        ASSERT_NO_FATAL_FAILURE(Tap(Reduce()));
        EXPECT_EQ(Count(), expected);
        EXPECT_TRUE(Add()->GetIsEnable());
    }
    EXPECT_FALSE(Reduce()->GetIsEnable()) << "at 0 reduce is off";
    // The jump from 0 to 5 flips both buttons at once: add goes off and reduce comes back on.
    ASSERT_NO_FATAL_FAILURE(Tap(Max()));
    EXPECT_EQ(Count(), "5");
    EXPECT_FALSE(Add()->GetIsEnable());
    EXPECT_TRUE(Reduce()->GetIsEnable());
    for (int i = 0; i < 5; ++i)
        ASSERT_NO_FATAL_FAILURE(Tap(Reduce()));
    ASSERT_EQ(Count(), "0");

    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(UseButton()));
    Frames(2);
    EXPECT_EQ(PostedOf(kDialogPosts), (Msgs{{10049, ""}}));
    EXPECT_EQ(SentOf(kUse), Msgs{}) << "a count of 0 sends nothing";
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(Window("form_batch"), nullptr);
}

// The editor starts at 1, so two taps on add send a count of 3. Extra posts must come before the
// closing 10049, and the use request goes out whether or not the god-tree function is open; that
// function only decides about 497.
TEST_F(BatchUse, UseSendsTheChosenCountAndBuffAndGodTreeItemsPostFirst)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(2, kPotion, 201, 8);
    PutItem(5, kBuffScroll, 501, 4);
    PutItem(6, kTreeFruit, 601, 3);
    struct Case {
        const char* what;
        unsigned long long id;
        int adds;
        std::vector<int> closed;
        std::vector<unsigned int> posted;  // 177 and 497 checked by id here, 177's payload below
        Msgs sent;
    } cases[] = {
        {"potion, three", 201, 2, {}, {10049}, {{104203, P().u64(201).i32(3)}}},
        {"buff scroll: the cue, then the use", 501, 1, {}, {177, 10049}, {{104203, P().u64(501).i32(2)}}},
        {"god-tree fruit with its function open", 601, 0, {}, {497, 10049}, {{104203, P().u64(601).i32(1)}}},
        {"god-tree fruit with its function closed", 601, 2, {109}, {10049}, {{104203, P().u64(601).i32(3)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Functions closed for a case are opened again at its end, since all cases share one
        // running game.
        for (int f : c.closed)
            Gate().SetFunOpen(f, false);
        Open(c.id, 200.f, 150.f);
        ASSERT_NE(Form(), nullptr);
        for (int i = 0; i < c.adds; ++i)
            ASSERT_NO_FATAL_FAILURE(Tap(Add()));
        // Where the icon stands: the middle of the grid mark it replaced.
        Dax::CStaticImage* grid = Child<Dax::CStaticImage>("currency_grid_11");
        // Worked out before the tap, because the use closes the form and its widgets can no longer
        // be asked for their place.
        const engine::Size& g = grid->getContentSize();
        const engine::Vec2 mid = grid->getParent()->convertToWorldSpace(
            engine::Vec2(grid->getPositionX() + g.width / 2, grid->getPositionY() + g.height / 2));
        Mark();
        ASSERT_NO_FATAL_FAILURE(Tap(UseButton()));
        Frames(2);
        std::vector<unsigned int> posted;
        for (const auto& p : PostedOf(kDialogPosts)) {
            posted.push_back(p.first);
            if (p.first == 177) {
                // The cue's payload is x, y and the picture's frame name. Reading the fields in
                // this order and then checking Failed makes sure the message is complete.
                Dax::CDataParse in(p.second.data(), static_cast<unsigned int>(p.second.size()));
                const int x = in.ReadINT();
                const int y = in.ReadINT();
                EXPECT_EQ(in.ReadString(), "item_" + std::to_string(kBuffScroll) + ".png");
                EXPECT_FALSE(in.Failed());
                // Whole screen points, truncated: within one of the mark's middle.
                EXPECT_NEAR(x, mid.x, 1.f);
                EXPECT_NEAR(y, mid.y, 1.f);
            }
        }
        EXPECT_EQ(posted, c.posted);
        EXPECT_EQ(SentOf(kUse, c.sent.size()), c.sent);
        EXPECT_EQ(Form(), nullptr);
        for (int f : c.closed)
            Gate().SetFunOpen(f, true);
    }
}

// The stack of 99 leaves room for every repeat, so the maximum does not cut the run short.
TEST_F(BatchUse, AHeldButtonRepeatsAfterHalfASecondThenEverShorterDownToATenth)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(4, kPotion, 401, 99);
    Open(401);
    ASSERT_NE(Form(), nullptr);
    const float dt = 1.f / 64.f;  // exact in binary: the frame sums carry no rounding
    // Presses the button and returns the time between one change of the count and the next. It
    // leaves the button held, so the caller has to release it. The 400 frames (6.25 s) are a limit
    // for a button that never repeats; seven repeats need about 1.7 s.
    auto holdAndTime = [&](Dax::CButton* button, int repeats) {
        std::vector<float> gaps;
        std::string last = Count();
        float since = 0.f;
        Press(button);
        for (int frame = 0; frame < 400 && static_cast<int>(gaps.size()) < repeats; ++frame) {
            Pass(dt);
            since += dt;
            if (Count() != last) {
                gaps.push_back(since);
                since = 0.f;
                last = Count();
            }
        }
        return gaps;
    };
    // Each repeat comes on the first frame at or after its interval.
    const float intervals[] = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.1f, 0.1f};
    std::vector<float> gaps = holdAndTime(Add(), 7);
    ASSERT_EQ(gaps.size(), 7u);
    for (size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_GE(gaps[i], intervals[i] - 1e-4f) << "repeat " << i;
        // A repeat can only happen on a frame, so it may come up to one frame late. For 0.4 s that
        // is frame 26, at 0.40625 s.
        EXPECT_LT(gaps[i], intervals[i] + dt) << "repeat " << i;
    }
    // One to start with plus seven repeats.
    EXPECT_EQ(Count(), "8");
    Release(Add());
    EXPECT_EQ(Count(), "9") << "the release is a tap of its own";

    // Released, the interval starts again at half a second, for reduce too.
    Pass(dt);
    // From 9, two repeats and the tap of the release lead to 6. The first gap is half a second
    // again, so the shortened wait of the previous hold was not kept.
    gaps = holdAndTime(Reduce(), 2);
    Release(Reduce());
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_GE(gaps[0], 0.5f - 1e-4f);
    EXPECT_LT(gaps[0], 0.5f + dt);
    EXPECT_GE(gaps[1], 0.4f - 1e-4f);
    EXPECT_LT(gaps[1], 0.4f + dt);
    EXPECT_EQ(Count(), "6");
}

TEST_F(BatchUse, TypedCountsAreReadAsNumbersAndHeldToTheMaximum)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(4, kPotion, 402, 20);
    Open(402);
    ASSERT_NE(Form(), nullptr);
    // Room for five characters, so the box itself does not stop 99 from being typed for a stack of
    // 20; the maximum has to be applied to the value.
    EXPECT_EQ(Box()->GetMaxTextNum(), 5u);
    EXPECT_FALSE(Box()->GetIsHideContent());
    // Leading zeros vanish, 99 is lowered to the 20 of the stack, and of "12ab" the leading number
    // 12 remains. The buttons follow the corrected value: after 99 add is off, because 20 is
    // shown.
    const struct {
        const char* typed;
        const char* shown;
        bool addOn;
        bool reduceOn;
    } cases[] = {
        {"007", "7", true, true},  {"99", "20", false, true}, {"20", "20", false, true},
        {"0", "0", true, false},   {"12ab", "12", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied first, so that the typed characters are the whole content and do not follow the
        // previous case's number.
        Box()->SetText("");
        ASSERT_NO_FATAL_FAILURE(Type(c.typed));
        EXPECT_EQ(Count(), c.shown);
        EXPECT_EQ(Add()->GetIsEnable(), c.addOn);
        EXPECT_EQ(Reduce()->GetIsEnable(), c.reduceOn);
    }
}

TEST_F(BatchUse, ThePlaceItIsGivenOrTheCentreAndTheKeyboardMovesItUp300)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(4, kPotion, 403, 20);
    Open(403, -10.f, -10.f);
    ASSERT_NE(Form(), nullptr);
    // Centred as the toolkit centres a widget, and that place is where it rests.
    auto expectCentred = [&] {
        const engine::Vec2 at = Form()->getPosition();
        EXPECT_FLOAT_EQ(Dialog()->GetRestX(), at.x);
        EXPECT_FLOAT_EQ(Dialog()->GetRestY(), at.y);
        Form()->CenterPosition();
        EXPECT_FLOAT_EQ(Form()->getPositionX(), at.x);
        EXPECT_FLOAT_EQ(Form()->getPositionY(), at.y);
        EXPECT_NE(at.x, 280.f) << "not the layout's own place";
    };
    expectCentred();
    // Only two positive values place it; either one at 0 or below centres it.
    for (const auto& at : {std::make_pair(0.f, 150.f), std::make_pair(150.f, -1.f)}) {
        SCOPED_TRACE(at.first);
        Open(403, at.first, at.second);
        ASSERT_NE(Form(), nullptr);
        expectCentred();
    }
    Open(403, 200.f, 150.f);
    ASSERT_NE(Form(), nullptr);
    EXPECT_FLOAT_EQ(Form()->getPositionX(), 200.f);
    EXPECT_FLOAT_EQ(Form()->getPositionY(), 150.f);

    // The keyboard opens for the box: the form rises 300 design pixels over 0.15 s and
    // the count starts from 0; it comes back when the keyboard closes.
    ASSERT_TRUE(Box()->attachWithIME());
    // The first step ends inside the 0.15 s of the movement and the second after it, so the form
    // is seen on its way and then at rest. An exact position after the first step would depend on
    // the animation's curve.
    Pass(0.1f);
    EXPECT_GT(Form()->getPositionY(), 150.f);
    EXPECT_LT(Form()->getPositionY(), 150.f + PixelToPhysical(300.f));
    Pass(0.1f);
    EXPECT_FLOAT_EQ(Form()->getPositionY(), 150.f + PixelToPhysical(300.f));
    EXPECT_FLOAT_EQ(Form()->getPositionX(), 200.f);
    // With the count reset to 0, the buttons must follow as they do after taps: add on, reduce
    // off.
    EXPECT_EQ(Count(), "0");
    EXPECT_TRUE(Add()->GetIsEnable());
    EXPECT_FALSE(Reduce()->GetIsEnable());
    ASSERT_TRUE(Box()->detachWithIME());
    // The form returns to the place it was given, so the shift must not be added to the resting
    // position.
    Pass(0.2f);
    EXPECT_FLOAT_EQ(Form()->getPositionY(), 150.f);
}

// The maximum is the smaller of the stack and what the album still needs: a stack of 10 with 10 -
// 7 = 3 missing gives 3. Whether the album's function is open does not change this limit, only
// what the button does.
TEST_F(BatchUse, ACollectionItemIsCappedByTheAlbumAndSubmittedThereInsteadOfUsed)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The album's progress: collection 7 needs 10 of the fragment and holds 7.
    ServerSends(153101, P().i8(0).i16(1).i32(7).i16(1).i32(kFragment).i32(7).i32(10));
    ASSERT_TRUE(UntilHandled(153101));
    // A cut or garbled progress message changes nothing of what the album holds.
    const std::string whole = P().i8(0).i16(1).i32(7).i16(1).i32(kFragment).i32(0).i32(10);
    ServerSends(153101, whole.substr(0, whole.size() - 2));
    // A negative number of entries must be refused and not used as a loop bound or a size.
    ServerSends(153101, P().i8(0).i16(1).i32(7).i16(-1));
    ASSERT_TRUE(UntilHandled(153101, 3));
    // In the last open cell: still the bag's.
    const int last = Bag().GetOpenedSpace();
    ASSERT_GT(last, 0);
    PutItem(last, kFragment, 901, 10);
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "album open" : "album locked");
        Gate().SetFunOpen(914, open);
        Open(901);
        ASSERT_NE(Form(), nullptr);
        EXPECT_EQ(Dialog()->GetMaxNum(), 3);
        ASSERT_NO_FATAL_FAILURE(Tap(Max()));
        EXPECT_EQ(Count(), "3");
        Mark();
        ASSERT_NO_FATAL_FAILURE(Tap(UseButton()));
        Frames(2);
        const Msgs posted = PostedOf(kDialogPosts);
        ASSERT_EQ(posted.size(), 2u);
        if (open) {
            // The submission carries the template, not the instance id, and its count is a single
            // byte.
            EXPECT_EQ(posted[0], (std::pair<unsigned int, std::string>{111, P().i32(kFragment).i8(3)}));
        } else {
            // With the album locked, a notice takes the place of the submission. The dialog closes
            // in both cases.
            EXPECT_EQ(posted[0].first, 109101u);
            EXPECT_NE(posted[0].second.find("t100720005"), std::string::npos);
        }
        EXPECT_EQ(posted[1].first, 10049u);
        EXPECT_EQ(SentOf(kUse), Msgs{}) << "a collection item is never used";
    }
}

// The difference between required and collected has to be taken in a type wider than int, with
// collected read as unsigned, and then held to the int range. For 5 - 4294967295 the result lies
// below that range and becomes INT_MIN, while INT_MAX - 0 is cut to the stack's 10.
TEST_F(BatchUse, TheAlbumCapHoldsForEveryCountTheServerSends)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(6, kFragment, 906, 10);
    const struct {
        const char* what;
        unsigned int collected;
        int required;
        int max;
    } cases[] = {
        {"wants more than the stack", 0, INT_MAX, 10},
        {"collected beyond the int range", 0x80000000u, 10, -2147483638},  // 10 - 2^31
        {"collected far beyond the requirement", 0xFFFFFFFFu, 5, INT_MIN},
        {"the lowest requirement", 1, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cast keeps the 32 bits, so 0x80000000 goes over the wire unchanged and the receiver
        // has to read it as 2147483648.
        ServerSends(153101, P().i8(0).i16(1).i32(7).i16(1).i32(kFragment).i32(static_cast<int>(c.collected)).i32(c.required));
        ASSERT_TRUE(UntilHandled(153101));
        Open(906);
        ASSERT_NE(Form(), nullptr);
        EXPECT_EQ(Dialog()->GetMaxNum(), c.max);
    }
}

TEST_F(BatchUse, TheBuffCueStopsAtTheIntRangeForAFormPlacedFarOut)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(5, kBuffScroll, 507, 4);
    // 3e9 is above INT_MAX, 2147483647. Converting such a float to int is undefined in C++, so the
    // coordinates must be limited before the conversion.
    Open(507, 3e9f, 3e9f);
    ASSERT_NE(Form(), nullptr);
    Mark();
    // Far off the screen no finger reaches the button: its handler, as a tap runs it.
    Dialog()->_OnBtnConfirmClicked(UseButton());
    Frames(2);
    // Without this flag the test would also pass if no cue were posted, since the loop would not
    // run.
    bool cued = false;
    for (const auto& p : PostedOf({177})) {
        cued = true;
        Dax::CDataParse in(p.second.data(), static_cast<unsigned int>(p.second.size()));
        EXPECT_EQ(in.ReadINT(), INT_MAX);
        EXPECT_EQ(in.ReadINT(), INT_MAX);
    }
    EXPECT_TRUE(cued);
}

TEST_F(BatchUse, NothingIsSentForANegativeCountOrAnItemThatHasGone)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(4, kPotion, 404, 6);
    Open(404);
    ASSERT_NE(Form(), nullptr);
    // Set directly, so the correction made for typed text is not what is being tested. The use
    // itself has to treat a count below 1 like 0 and just close.
    Box()->SetText("-3");
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(UseButton()));
    Frames(2);
    EXPECT_EQ(PostedOf(kDialogPosts), (Msgs{{10049, ""}}));
    EXPECT_EQ(SentOf(kUse), Msgs{});

    // The stack goes while the dialog is open: the use sends nothing and closes.
    Open(404);
    ASSERT_NE(Form(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(Add()));
    Mark();
    // Removed by cell number while the editor still shows a valid 2. The button's handler
    // therefore has to look the item up again and cannot rely on what was found at opening.
    Bag().RemoveItem(4);
    ASSERT_NO_FATAL_FAILURE(Tap(UseButton()));
    Frames(2);
    EXPECT_EQ(SentOf(kUse), Msgs{});
    EXPECT_EQ(Form(), nullptr);
}

TEST_F(BatchUse, AStackTheServerLeftAtZeroIsNeitherUsedNorSubmitted)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A 104103 may leave a stack at 0 in its cell; an open asked for before it came
    // still finds the item, and the editor starts at "1" whatever the stack holds.
    PutItem(4, kPotion, 405, 0);
    PutItem(6, kFragment, 906, 0);
    for (unsigned long long id : {405ull, 906ull}) {
        SCOPED_TRACE(id);
        Open(id);
        ASSERT_NE(Form(), nullptr);
        ASSERT_EQ(Count(), "1");
        Mark();
        // The shown 1 passes the check for a positive count, but the stack holds 0. The count has
        // to be held to the stack at the moment of use, for the plain item and the album's alike.
        ASSERT_NO_FATAL_FAILURE(Tap(UseButton()));
        Frames(2);
        EXPECT_EQ(PostedOf(kDialogPosts), (Msgs{{10049, ""}})) << "no album submission of nothing";
        EXPECT_EQ(SentOf(kUse), Msgs{}) << "no request for a count of 0";
        EXPECT_EQ(Form(), nullptr);
    }
}

// A buff scroll is used because its use would post 177, which makes a use of the removed item
// visible even if no request were sent.
TEST_F(BatchUse, AnItemRemovedElsewhereClosesTheDialogAndItsButtonsTouchNothingFreed)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(3, kBuffScroll, 301, 5);
    PutItem(8, kPotion, 801, 2);
    Open(301);
    ASSERT_NE(Form(), nullptr);
    Dax::CItemIconBox* box = Dialog()->GetIconBox();
    ASSERT_NE(box, nullptr);
    Mark();
    // The server says the stack is gone (104104: its item deleted), then reloads the
    // whole bag (104101: every item freed, the potion's made anew); the dialog's close is
    // still on the queue when the buttons are hit.
    const std::string removed = fixtures::AsString(fixtures::BagItemRemoved(301));
    // The message is handed over directly and no frame runs, so the item is gone at once while the
    // dialog's closing is still waiting. That gap is what the taps below need.
    Bag().MessageProc(MsgId::kBagItemRemoved, removed.data(), static_cast<unsigned int>(removed.size()));
    EXPECT_EQ(Bag().GetPackage().GetCellId(301), -1);
    EXPECT_EQ(box->GetBindingItem(), nullptr) << "the box lets go of the removed item";
    fixtures::BagItemList list;
    fixtures::BagItemRecord potion;
    potion.instanceId = 801;
    potion.templateId = kPotion;
    potion.count = 2;
    potion.cell = 8;
    list.items.push_back(potion);
    const std::string reload = fixtures::AsString(list.Encode());
    Bag().MessageProc(MsgId::kBagItemList, reload.data(), static_cast<unsigned int>(reload.size()));
    ASSERT_NE(Bag().GetPackage().GetItem(8), nullptr) << "the reload took";
    // The form must still exist here, or the taps would hit nothing and the test would prove
    // little.
    ASSERT_NE(Form(), nullptr);
    Dax::CTipsMgr::GetInstance()->CloseAllTips();
    // The pointers were taken while the form was alive; it still is until the queue is worked off
    // by the frames that follow.
    for (Dax::CWidget* w : std::vector<Dax::CWidget*>{Add(), Reduce(), Max(), box, UseButton()})
        ASSERT_NO_FATAL_FAILURE(Tap(w));
    Pass(0.4f);  // the icon's single tap is delivered after 0.3 s
    EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->GetItemTips().IsOpen()) << "no tip of an item that is gone";
    Frames(2);
    EXPECT_EQ(SentOf(kUse), Msgs{});
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(Window("form_batch"), nullptr);
    std::vector<unsigned int> ids;
    for (const auto& p : PostedOf(kDialogPosts))
        ids.push_back(p.first);
    // Searched for instead of compared as a whole list: what matters is that the closing was
    // posted and the cue was not.
    EXPECT_NE(std::find(ids.begin(), ids.end(), 10049u), ids.end());
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 177u), ids.end()) << "no cue for an item that is gone";
}

// A reload frees the old item objects even when the same stack comes back. The dialog has to find
// its item again by instance id and bind the icon to the new object, because the old pointer is
// dangling.
TEST_F(BatchUse, AReloadedBagThatKeepsTheStackKeepsTheDialogOnItsNewObject)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(8, kPotion, 801, 5);
    Open(801);
    ASSERT_NE(Form(), nullptr);
    fixtures::BagItemList list;
    fixtures::BagItemRecord potion;
    potion.instanceId = 801;
    potion.templateId = kPotion;
    potion.count = 5;
    potion.cell = 8;
    list.items.push_back(potion);
    const std::string reload = fixtures::AsString(list.Encode());
    Bag().MessageProc(MsgId::kBagItemList, reload.data(), static_cast<unsigned int>(reload.size()));
    Dax::CItem* fresh = Bag().GetPackage().GetItem(8);
    ASSERT_NE(fresh, nullptr);
    Frames(2);
    ASSERT_NE(Form(), nullptr) << "the stack is still there";
    // Comparing with the object now in cell 8 shows that the box was bound anew and not merely
    // left empty.
    EXPECT_EQ(Dialog()->GetIconBox()->GetBindingItem(), fresh);
    ASSERT_NO_FATAL_FAILURE(Tap(Dialog()->GetIconBox()));
    Pass(0.4f);
    EXPECT_TRUE(Dax::CTipsMgr::GetInstance()->GetItemTips().IsOpen());
    EXPECT_EQ(Dax::CTipsMgr::GetInstance()->GetItemTips().GetInstanceId(), 801u);
    Dax::CTipsMgr::GetInstance()->CloseAllTips();
    // One tap takes the count from 1 to 2, and the request carries that 2, so the editor still
    // works with the reloaded stack.
    ASSERT_NO_FATAL_FAILURE(Tap(Add()));
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(UseButton()));
    EXPECT_EQ(SentOf(kUse, 1), (Msgs{{104203, P().u64(801).i32(2)}}));
}

TEST_F(BatchUse, ANewOpenReplacesTheOldAndTheCloseButtonCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(2, kPotion, 202, 4);
    PutItem(5, kBuffScroll, 505, 7);
    Open(202);
    ASSERT_NE(Form(), nullptr);
    Open(505);
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Dialog()->GetItemId(), 505u);
    EXPECT_EQ(Dialog()->GetMaxNum(), 7);
    // The registry lookup returns a single form per name, so an old form left on the window layer
    // would stay unnoticed. The layer's children are counted instead.
    int forms = 0;
    for (engine::Node* n : Windows()->getChildren()) {
        Dax::CWidgetForm* f = dynamic_cast<Dax::CWidgetForm*>(n);
        forms += f && f->GetName() == "form_batch";
    }
    EXPECT_EQ(forms, 1);
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(Close()));
    Frames(2);
    EXPECT_EQ(PostedOf(kDialogPosts), (Msgs{{10049, ""}}));
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(SentOf(kUse), Msgs{});
}

TEST_F(BatchUse, ACutOpenIsDroppedAndTheOpenDialogStays)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(2, kPotion, 203, 4);
    Open(203);
    ASSERT_NE(Form(), nullptr);
    const std::string whole = P().u64(203).f(-10.f).f(-10.f);
    // The full payload is 16 bytes: 8 for the id and 4 for each coordinate. The cuts leave
    // nothing, an incomplete id, the id without coordinates, and a last coordinate one byte short.
    for (size_t cut : {size_t(0), size_t(7), size_t(8), size_t(15)}) {
        SCOPED_TRACE(cut);
        Mark();
        Post(MsgId::kBatchUseOpen, whole.substr(0, cut));
        Frames(2);
        // Not even 300 may be posted, so the payload has to be read completely before the opening
        // has any effect on the open dialog.
        EXPECT_EQ(PostedOf(kDialogPosts), Msgs{});
        ASSERT_NE(Form(), nullptr);
        EXPECT_EQ(Dialog()->GetItemId(), 203u);
    }
}

class BatchUseOpensNothing : public BatchUseTest {};

TEST_F(BatchUseOpensNothing, ForAnUnknownItemAStackNotForBatchUseOrALayoutShortOfAWidget)
{
    // Taken out of the layout before Enter. The potion is in the bag and usable in batches, so for
    // id 204 the missing widget is what prevents the opening.
    m_batchLayout.without = {"currency_btn711"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(2, kPotion, 204, 4);
    PutItem(3, kSeal, 304, 4);
    // In order: an id not in the bag, a stack whose template is not for batch use, and a proper
    // stack that meets the incomplete layout.
    for (unsigned long long id : {999ull, 304ull, 204ull}) {
        SCOPED_TRACE(id);
        Open(id);
        // The dialog object exists without a form, so a failed opening must leave its form pointer
        // null.
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Form(), nullptr);
        EXPECT_EQ(Window("form_batch"), nullptr) << "nothing is left in the registry";
    }
}

} // namespace
} // namespace invtest
