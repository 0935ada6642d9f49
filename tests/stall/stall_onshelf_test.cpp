// The put-on-shelf dialog through the hub against the loopback game server: 10041 with a
// bag item, copper or gold shows the goods, their rows and the whole amount; the typed
// count and prices are bounded (a negative one counts as nothing and is refused);
// confirm sends 123205 with the own stall's goods count and the dialog goes; held count
// buttons repeat ever faster; the bag's changes follow the shown stack.
#include <string>

#include "Config/CItem.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Stall/GoodsOnShelf.h"
#include "StallDialogKit.h"
#include "Utility/Utility.h"

namespace stalltest {
namespace {

const char* const kWin = "baitan_shangjia";

// Dialog() asks for the dialog anew on each use, because closing drops it and a kept pointer would
// outlive it. Tests therefore check it for null again after steps that might close it.
class OnShelf : public StallDialogTest {
protected:
    // Plays the client message that opens the dialog; its body is the goods key in eight bytes,
    // high byte first.
    void Offer(unsigned long long key) { ASSERT_NO_FATAL_FAILURE(Client(10041, BE64(key))); }
    Dax::CGoodsOnShelf* Dialog() { return Dialogs().GetOnShelf(); }
    std::string Count()
    {
        // An ASSERT macro needs a function that returns void, so a missing dialog is recorded as a
        // failure here and a text that no count can equal is returned instead of reading through
        // null.
        if (!Dialog() || !Dialog()->GetCountEdit()) {
            ADD_FAILURE() << "no shelving dialog or no count box";
            return "<missing>";
        }
        return Dialog()->GetCountEdit()->GetText();
    }
};

TEST(StallOnShelfAmount, TheCompactAmountCutsTenThousandsAndHundredMillions)
{
    const struct {
        int n;
        const char* shown;
    } rows[] = {{0, "0"},       {9999, "9999"},      {10000, "1W"},         {56789, "5W"},
                {-20000, "-2W"}, {-9999, "-9999"},   {99999999, "9999W"},   {100000000, "1Y"},
                {123456789, "1Y"}, {-100000000, "-1Y"}, {2147483647, "21Y"}};
    // The amount is cut and not rounded: 56789 / 10000 gives 5W, and 99999999 stays 9999W until
    // 100000000 makes 1Y. The unit is chosen by size without the sign, so -9999 keeps its digits
    // and -20000 becomes -2W. The largest int gives 21Y.
    for (const auto& r : rows) EXPECT_EQ(Dax::CGoodsOnShelf::GetNum(r.n), r.shown) << r.n;
}

TEST_F(OnShelf, TheHubOpensItForABagItemCopperOrGoldWithTheirRows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Seven of the key's eight bytes.
    ASSERT_NO_FATAL_FAILURE(Client(10041, BE64(kBagJade).substr(0, 7)));
    EXPECT_EQ(Dialog(), nullptr) << "a short key opens nothing";
    EXPECT_EQ(Window(kWin), nullptr);

    ASSERT_NO_FATAL_FAILURE(Offer(kBagJade));
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_NE(Window(kWin), nullptr);
    Frames(1);
    EXPECT_FALSE(DrawnIn(Window(kWin)).empty());
    // Pairs of a widget and the text it must draw. 8 stands twice, once as the size of the stack
    // and once as the count offered at the start.
    const std::pair<const char*, const char*> drawn[] = {{"static_txt5", "t101020007"}, {"static_txt2", "玉佩"},
                                                         {"static_txt1", "8"},          {"currency_btn211", "t101010026"},
                                                         {"static_txt4", "t101010027"}, {"static_txt3", "t101010028"},
                                                         {"edit_box1", "8"}};
    for (const auto& d : drawn) EXPECT_EQ(DrawnText(kWin, d.first), d.second) << d.first;
    EXPECT_FALSE(DrawnIn(In<Dax::CWidget>(kWin, "icon1")).empty()) << "the goods' picture";
    EXPECT_EQ(Count(), "8") << "the count starts at the whole stack";
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetMoneyEdit()->GetText(), "0");
    EXPECT_EQ(Dialog()->GetGoldEdit()->GetText(), "0");
    // The rows' places are noted while both prices are shown, to compare with once one row has
    // been hidden and brought back.
    const float copperRow = YOf(kWin, "edit_box2");
    const float goldRow = YOf(kWin, "edit_box3");
    const float goldFrame = YOf(kWin, "currency_frame_94");
    // If the two rows shared a place, the checks on moving the gold row below would pass without
    // showing anything.
    ASSERT_NE(copperRow, goldRow);

    // The dialog is still open and takes the new goods in place. Copper cannot be priced in
    // copper, so that row goes, and the gold row moves up to fill the gap.
    ASSERT_NO_FATAL_FAILURE(Offer(kCopperKey));
    Frames(1);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetGoodsKey(), kCopperKey) << "the copper key reaches the dialog as it is";
    EXPECT_EQ(DrawnText(kWin, "static_txt5"), "t101020005");
    EXPECT_EQ(DrawnText(kWin, "static_txt2"), "铜钱");
    EXPECT_EQ(DrawnText(kWin, "static_txt1"), "1000");
    EXPECT_EQ(DrawnText(kWin, "edit_box2"), "(not drawn)") << "the copper price is hidden";
    EXPECT_EQ(Count(), "1000") << "all the hero's copper";
    for (const char* name : {"edit_box2", "currency_icon_money11", "currency_frame_93"})
        EXPECT_FALSE(Shown(kWin, name)) << name;
    for (const char* name : {"edit_box3", "currency_icon_yuanbao1", "currency_frame_94"})
        EXPECT_TRUE(Shown(kWin, name)) << name;
    EXPECT_EQ(YOf(kWin, "edit_box3"), copperRow) << "one row: gold, in the copper row's place";
    EXPECT_EQ(YOf(kWin, "currency_frame_94"), YOf(kWin, "currency_frame_93"));

    ASSERT_NO_FATAL_FAILURE(Offer(kGoldKey));
    // Gold is the mirror case: the whole amount is offered and only the copper price remains.
    EXPECT_EQ(Count(), "50");
    EXPECT_TRUE(Shown(kWin, "edit_box2"));
    EXPECT_FALSE(Shown(kWin, "edit_box3"));

    // Going back to a bag item must undo both the hiding and the move, since the same widgets are
    // used again.
    ASSERT_NO_FATAL_FAILURE(Offer(kBagJade2));
    EXPECT_EQ(Count(), "2");
    for (const char* name : {"edit_box2", "edit_box3", "currency_frame_93", "currency_frame_94"})
        EXPECT_TRUE(Shown(kWin, name)) << name;
    EXPECT_EQ(YOf(kWin, "edit_box3"), goldRow) << "both rows back at their places";
    EXPECT_EQ(YOf(kWin, "currency_frame_94"), goldFrame);

    // The same goods again keep what the player typed; goods not in the bag change nothing.
    ASSERT_NE(Dialog(), nullptr);
    // Values other than the starting ones are typed, so a dialog that filled itself again for the
    // same key would show 2 and 0 instead.
    Dialog()->ItemNumChange("1");
    Dialog()->MoneyChange("40");
    ASSERT_NO_FATAL_FAILURE(Offer(kBagJade2));
    EXPECT_EQ(Count(), "1");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetMoneyEdit()->GetText(), "40");
    // No stack in the bag has this key, so the dialog keeps its goods and count instead of going
    // blank.
    ASSERT_NO_FATAL_FAILURE(Offer(4444));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetGoodsKey(), kBagJade2);
    EXPECT_EQ(Count(), "1");

    ASSERT_NO_FATAL_FAILURE(Client(10042));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Window(kWin), nullptr);
}

TEST_F(OnShelf, ConfirmSendsTheCountPricesAndTheOwnStallsGoodsCountThenCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Two item goods and copper goods up already: the copper does not count.
    ASSERT_NO_FATAL_FAILURE(
        StallArrives(kHeroId, {Goods(71, kJade, 1, 10, 0), Goods(72, kJade, 2, 0, 3), Goods(73, -1, 500, 0, 1)}));
    ASSERT_NO_FATAL_FAILURE(Offer(kBagJade));
    ASSERT_NE(Dialog(), nullptr);
    // Three offers are up, but the one with item -1 is copper and is left out, which gives 2. This
    // number goes out as the last field of the confirm.
    EXPECT_EQ(Dialog()->GetGoodsNum(), 2);
    Dialog()->ItemNumChange("5");
    Dialog()->MoneyChange("100");
    // The tap goes through the button itself, which also tests that it is bound to the confirm;
    // the copper case below calls Confirm() directly.
    Tap(In<Dax::CButton>(kWin, "currency_btn211"));
    const std::vector<std::string> sent = NewAt(123205, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The fields after the key are the copper price, the gold price, the count and the number of
    // goods up.
    EXPECT_EQ(sent[0], BE64(kBagJade) + IntsPayload({100, 0, 5, 2}));
    EXPECT_TRUE(Gone(kWin)) << "a sent offer closes the dialog";
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(m_notices->texts.empty());

    // Copper sold for gold: the copper key goes out as it is.
    ASSERT_NO_FATAL_FAILURE(Offer(kCopperKey));
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->ItemNumChange("300");
    Dialog()->GoldChange("7");
    Dialog()->Confirm(nullptr);
    const std::vector<std::string> copper = NewAt(123205, 1);
    ASSERT_EQ(copper.size(), 1u);
    EXPECT_EQ(copper[0], BE64(kCopperKey) + IntsPayload({0, 7, 300, 2}));
}

TEST_F(OnShelf, ANothingOrNegativeCountOrPriceIsRefusedWithTheNotice)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Offer(kBagJade));
    // The edits' texts as the confirm reads them: typed past the change handler.
    const struct {
        const char* count;
        const char* copper;
        const char* gold;
    } refused[] = {{"-5", "100", "0"}, {"0", "100", "5"}, {"5", "-1", "0"}, {"5", "0", "-1"},
                   {"5", "0", "0"},    {"5", "-1", "-9"}, {"", "100", "0"}, {"-2147483648", "1", "1"}};
    for (const auto& r : refused) {
        // The notices are cleared for each row, so the comparison demands exactly one from this
        // confirm.
        m_notices->texts.clear();
        ASSERT_NE(Dialog(), nullptr);
        Dialog()->GetCountEdit()->SetText(r.count);
        Dialog()->GetMoneyEdit()->SetText(r.copper);
        Dialog()->GetGoldEdit()->SetText(r.gold);
        Dialog()->Confirm(nullptr);
        EXPECT_EQ(m_notices->texts, std::vector<std::string>({"1:t101020008"})) << r.count << " " << r.copper << " " << r.gold;
    }
    // A request that slipped out gets two frames to arrive before the server is checked once for
    // all the rows.
    Frames(2);
    EXPECT_TRUE(Got(123205).empty()) << "nothing refused goes out";
    EXPECT_NE(Window(kWin), nullptr) << "the dialog stays";

    // A negative price beside a real one is no price: the real one goes alone.
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->GetCountEdit()->SetText("3");
    Dialog()->GetMoneyEdit()->SetText("-1");
    Dialog()->GetGoldEdit()->SetText("50");
    Dialog()->Confirm(nullptr);
    const std::vector<std::string> sent = NewAt(123205, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The last field is 0 because no own stall was delivered in this test, and the refused price
    // goes out as 0 instead of -1.
    EXPECT_EQ(sent[0], BE64(kBagJade) + IntsPayload({0, 50, 3, 0}));
}

TEST_F(OnShelf, TypedCountsAndPricesAreBoundedAndTheButtonsFollowTheCount)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Offer(kBagJade));
    // The stack holds 8, so a count is held between 0 and 8. A number too long for 32 bits must
    // end at 8 and not at whatever is left after wrapping, and text that is no number counts as 0.
    // Reduce is off at 0 and add is off at 8.
    const struct {
        const char* typed;
        const char* count;
        bool reduce, add;
    } counts[] = {{"3", "3", true, true},  {"8", "8", true, false}, {"9", "8", true, false},
                  {"0", "0", false, true}, {"-5", "0", false, true}, {"99999999999", "8", true, false},
                  {"x", "0", false, true}};
    for (const auto& c : counts) {
        ASSERT_NE(Dialog(), nullptr);
        Dialog()->ItemNumChange(c.typed);
        EXPECT_EQ(Count(), c.count) << c.typed;
        EXPECT_EQ(Dialog()->GetReduceButton()->GetIsEnable(), c.reduce) << c.typed;
        EXPECT_EQ(Dialog()->GetAddButton()->GetIsEnable(), c.add) << c.typed;
    }
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->DecItemNum(nullptr);
    EXPECT_EQ(Count(), "0") << "reduce at 0 keeps 0";
    // From 7 the first add reaches 8 and the second has to stop there.
    Dialog()->ItemNumChange("7");
    Dialog()->AddItemNum(nullptr);
    Dialog()->AddItemNum(nullptr);
    EXPECT_EQ(Count(), "8") << "add stops at the stack";

    // Each price is held between 0 and 900000000, and 900000001 is already cut. The same rows go
    // through both edits, as copper and gold share the limits.
    const struct {
        const char* typed;
        const char* shown;
    } prices[] = {{"12", "12"}, {"900000000", "900000000"}, {"900000001", "900000000"},
                  {"99999999999", "900000000"}, {"-1", "0"}, {"", "0"}};
    for (const auto& p : prices) {
        ASSERT_NE(Dialog(), nullptr);
        Dialog()->MoneyChange(p.typed);
        EXPECT_EQ(Dialog()->GetMoneyEdit()->GetText(), p.shown) << p.typed;
        Dialog()->GoldChange(p.typed);
        EXPECT_EQ(Dialog()->GetGoldEdit()->GetText(), p.shown) << p.typed;
    }
}

TEST_F(OnShelf, AHeldCountButtonRepeatsAfterHalfASecondThenEverFasterAndTheLiftAddsOne)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Offer(kBagJade));
    ASSERT_NE(Dialog(), nullptr);
    Dax::CButton* add = Dialog()->GetAddButton();
    ASSERT_NE(Dialog(), nullptr);
    Dax::CButton* reduce = Dialog()->GetReduceButton();
    // Held through the engine's touches, ticked by the hub in frames of 10 ms.
    auto hold = [&](Dax::CButton* button, float seconds) {
        // Presses the middle of the button and steps time on by 10 ms a frame, noting the moment
        // of each change of the count. It returns those moments, counted from the press. The
        // change made by the lift is not among them, because the touch ends after the loop.
        std::vector<float> steps;
        std::string before = Count();
        const engine::Size& size = button->getContentSize();
        // The dispatcher takes touches in the view's coordinates, so the button's centre goes from
        // its own space to the world and from there to the view.
        const engine::Vec2 view = engine::Director::getInstance()->convertToUI(
            button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        engine::Director::getInstance()->getTouchDispatcher()->touchesBegan(7, view.x, view.y);
        float t = 0.f;
        for (int i = 0; t < seconds; ++i) {
            Frames(1, 0.01f);
            t += 0.01f;
            if (Count() != before) steps.push_back(t);
            before = Count();
        }
        // The id must be the one the touch began with, or the button would still count as held.
        engine::Director::getInstance()->getTouchDispatcher()->touchesEnded(7, view.x, view.y);
        Frames(1, 0.01f);
        return steps;
    };
    // Added up, the repeats fall at 0.5, 0.9, 1.2, 1.4, 1.5 and 1.6 seconds. The next would come
    // at 1.7, so a hold of 1.65 gives exactly six.
    const float gaps[] = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.1f};

    ASSERT_NE(Dialog(), nullptr);
    // From 0, six repeats and the lift reach 7, still under the stack's 8. A higher start would
    // hit the limit and hide the later steps.
    Dialog()->ItemNumChange("0");
    Frames(1, 0.01f);
    const std::vector<float> up = hold(add, 1.65f);
    ASSERT_EQ(up.size(), 6u);
    float last = 0.f;
    for (size_t i = 0; i < up.size(); ++i) {
        // About two frames of slack, as a repeat can only show at the end of a 10 ms frame.
        EXPECT_NEAR(up[i] - last, gaps[i], 0.021f) << "step " << i;
        last = up[i];
    }
    EXPECT_EQ(Count(), "7") << "six repeats and the lift on the button";

    // Let go: the next hold waits half a second again, on the reduce button too.
    const std::vector<float> down = hold(reduce, 0.95f);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_NEAR(down[0], 0.5f, 0.021f);
    EXPECT_NEAR(down[1] - down[0], 0.4f, 0.021f);
    EXPECT_EQ(Count(), "4");
}

TEST_F(OnShelf, TheKeyboardLiftsTheWindowUnderTheScreensTopAndItsLeavingPutsItBack)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Offer(kBagJade));
    Dax::CWidgetForm* form = Window(kWin);
    ASSERT_NE(form, nullptr);
    const engine::Vec2 home = form->getPosition();
    Dax::CSystemSetting* setting = Dax::CSystemSetting::GetInstance();
    ASSERT_NE(setting, nullptr);
    // The screen's height is divided by the interface scale to give it in the units the window's
    // position uses.
    const float top = PixelToPhysical(setting->getResolutionSize().height) / setting->GetScale();
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->AttachEdit(Dialog()->GetMoneyEdit());
    // One short frame must leave the window part of the way, which shows that it slides; the four
    // frames after it give the slide time to end.
    Frames(1, 0.05f);
    EXPECT_NE(form->getPositionY(), home.y) << "on its way";
    Frames(4, 0.05f);
    // The window's top edge is its y plus its height, and it must stop 20 pixels under the
    // screen's top.
    EXPECT_FLOAT_EQ(form->getPositionY() + form->getContentSize().height, top - PixelToPhysical(20.f));
    EXPECT_EQ(form->getPositionX(), home.x);
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->DetachEdit(Dialog()->GetMoneyEdit());
    Frames(5, 0.05f);
    EXPECT_FLOAT_EQ(form->getPositionY(), home.y);
    EXPECT_EQ(form->getPositionX(), home.x);
}

TEST_F(OnShelf, TheBagsChangesOfTheShownStackCutTheCountAndItsRemovalCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Offer(kBagJade));
    Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
    ASSERT_NE(bag, nullptr);
    // This is the bag's own item, the one the dialog offers, so a change to it is what both of
    // them see.
    Dax::CItem* jade = bag->GetPackage().GetItem(bag->GetPackage().GetCellId(kBagJade));
    Dax::CItem* other = bag->GetPackage().GetItem(bag->GetPackage().GetCellId(kBagJade2));
    ASSERT_NE(jade, nullptr);
    ASSERT_NE(other, nullptr);
    CCBackPackItemUpdate change;
    // An update of 0 reports a changed stack and -1 a removed one. The first event names the other
    // stack of the same goods, so the dialog has to tell them apart by key and not by kind.
    change.nUpdate = 0;
    change.pItem = other;
    bag->GetEventDispatcher().DispatchEvent(change);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetMaxCount(), 8) << "another stack changes nothing";

    // The stack is changed before the event goes out, because the event carries only the item and
    // the dialog reads the new size from it.
    jade->SetItemCurrentNum(3);
    change.pItem = jade;
    bag->GetEventDispatcher().DispatchEvent(change);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetMaxCount(), 3);
    EXPECT_EQ(Count(), "3") << "the count is cut to what is left";
    EXPECT_EQ(TextIn(kWin, "static_txt1"), "3");
    // The count now equals the new limit of 3, so there is nothing left to add.
    EXPECT_FALSE(Dialog()->GetAddButton()->GetIsEnable());

    // The event still points at the shown stack; only its kind changes.
    change.nUpdate = -1;
    bag->GetEventDispatcher().DispatchEvent(change);
    EXPECT_TRUE(Gone(kWin)) << "the stack left the bag";
    EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
}  // namespace stalltest
