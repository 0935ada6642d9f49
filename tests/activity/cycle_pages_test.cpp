// The recurring-activity panel's pages through a bare UI hub: the page kind of a category
// picks its builder; what each page shows of its activities (rows, reward cells, claim
// states, amounts, the remaining purchases) and what its buttons post or send; reward tips
// with and without an expiry date; a page that cannot be built leaves the page place empty.

#include <cmath>
#include <cstdio>
#include <ctime>

#include "CyclePageKit.h"

namespace activitytest {
namespace {

using hubtest::SPosted;

// Each round delivers a new list with a single activity, which rebuilds the page, so the cases
// also prove that one kind of page gives way to the next.
TEST_F(CyclePageTest, ThePageKindPicksTheBuilder)
{
    struct Case {
        int kind;
        const char* form;  // null: no page
    };
    // Kind 116 gives the same page as 16, so a kind of three digits is valid too. Kind 7 comes
    // last, after pages that were built, and shows that an unknown kind also clears the old page.
    const Case cases[] = {{13, "form_loop_form2_goumai"},       {15, "form_loop_form3_duihuan"},
                          {9, "form_loop_form1_lingjiang"},      {16, "form_loop_form2_tehuixiangou"},
                          {116, "form_loop_form2_tehuixiangou"}, {7, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        List({Cycle(9001, c.kind, 1)});
        if (!c.form) {
            EXPECT_EQ(Page(), nullptr) << "an unknown kind leaves the place empty";
            // There is no page to ask for its name, so the round ends here.
            continue;
        }
        ASSERT_NE(Page(), nullptr);
        EXPECT_EQ(Page()->GetName(), c.form);
    }
    // A page whose window cannot be read leaves the place empty, and the old page goes.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/loop_form1_lingjiang.ui").c_str()), 0);
    // Kind 9 was built in the loop above, so the missing file is the one thing that differs now.
    List({Cycle(9001, 9, 1)});
    EXPECT_EQ(Page(), nullptr);
}

// How the buy button acts depends on how many rewards the entry text lists, separated by
// semicolons, and not on the kind: the cases run the same split through 13, 16 and 216.
TEST_F(CyclePageTest, ALimitedBuyOfOneRewardOpensTheDialogAndOfMoreTheMall)
{
    struct Case {
        int kind;
        const char* reward;
        std::vector<SPosted> posted;
    };
    // "1001,5" is one reward, so 10104 goes out with the activity id, its type 510013 and the item
    // 1001, leaving out the count 5. Two or three rewards post 169 and then 10099, in that order.
    // An empty text posts nothing, although the button is enabled.
    const Case cases[] = {
        {13, "1001,5", {{10104, Ints({9001, 510013, 1001})}}},
        {13, "1001,5;1002,1", {{169, Ints({1, 0})}, {10099, ""}}},
        {13, "", {}},
        {16, "1002,1", {{10104, Ints({9001, 510016, 1002})}}},
        {216, "1001,1;1002,2;1001,3", {{169, Ints({1, 0})}, {10099, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.reward);
        List({Cycle(9001, c.kind, 1, c.reward)});
        Dax::CButton* buy = Child<Dax::CButton>(Page(), "currency_btn411");
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->GetText(), "购买");
        EXPECT_TRUE(buy->GetIsEnable());
        ASSERT_TRUE(Tap(buy));
        EXPECT_EQ(PostedWith(), c.posted);
        EXPECT_TRUE(m_sent.empty()) << "nothing goes to the server";
    }
}

TEST_F(CyclePageTest, TheLimitedBuyPageShowsTheFirstActivityAndWhatIsLeft)
{
    // The two activities disagree on purpose. The first is claimed with 3 purchases left, the
    // second is claimable with 7 left, so any value taken from the wrong one shows up.
    ActivityRow first = Cycle(9001, 13, 0, "1001,5");
    first.jsonList = {"{\"remain\":3}"};
    // 90061 seconds are 86400 + 3600 + 60 + 1, one day, one hour, one minute and one second. The
    // text stops at minutes and drops the last second.
    first.countdown = 90061;
    ActivityRow second = Cycle(9002, 13, 1, "1002,2;1001,0");
    second.jsonList = {"{\"remain\":7}"};
    List({first, second});
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(PageText("static_txt2"), "第9001项") << "the title gives way to the first activity's text";
    EXPECT_EQ(PageText("static_txt3"), "还可购买3次");
    EXPECT_EQ(PageText("static_txt1"), "剩余:1天1时1分");
    Dax::CButton* buy = Child<Dax::CButton>(Page(), "currency_btn411");
    // The key holds the activity id, by which the button's listener finds its activity again.
    EXPECT_EQ(buy->getKey(), 9001);
    EXPECT_FALSE(buy->GetIsEnable()) << "claimed";
    Dax::CStaticImage* mark = Child<Dax::CStaticImage>(Page(), "loop_yidacheng1");
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->GetStrImage(), "loop_yilingqu.png");
    // Both activities' cells from the left, the first's last (on top).
    const std::vector<Dax::CWidgetForm*> cells = Cells(Child<Dax::CWidgetForm>(Page(), "form1"));
    // The second activity's cells come first: "1002,2" at 0 and "1001,0" one cell width further.
    // The first activity's "1001,5" is the last child and starts at 0 again, so it covers the
    // second's first cell.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(Text(cells[0], "static_txt_11"), "2");
    // An untouched text keeps what the layout gave it. That makes "not set" visible, where an
    // empty text could mean either.
    EXPECT_EQ(Text(cells[1], "static_txt_11"), "layout:static_txt_11") << "a count of 0 is not printed";
    EXPECT_FLOAT_EQ(cells[1]->getPositionX(), cells[0]->getContentSize().width);
    EXPECT_EQ(Text(cells[2], "static_txt_11"), "5");
    EXPECT_FLOAT_EQ(cells[2]->getPositionX(), 0.f);
    EXPECT_TRUE(Child<Dax::CWidget>(cells[2], "currency_item_lock1")->isVisible());

    // Remaining purchases from a text that is no object, or of another type, are not shown.
    for (const char* json : {"[3]", "{\"remain\":\"3\"}", "not json", "{}"}) {
        // The four texts are an array, a number written as a string, broken JSON and an object
        // without the field. Each must leave the label alone and not show 0 or a wrong count.
        SCOPED_TRACE(json);
        first.jsonList = {json};
        first.state = 2;
        List({first});
        EXPECT_EQ(PageText("static_txt3"), "layout:static_txt3");
        // State 0 and state 2 both disable the button, but just state 0 brings the claimed mark.
        // State 1 is the one that can be bought.
        EXPECT_FALSE(Child<Dax::CButton>(Page(), "currency_btn411")->GetIsEnable()) << "state 2";
        EXPECT_FALSE(Child<Dax::CStaticImage>(Page(), "loop_yidacheng1")->isVisible());
    }
}

TEST_F(CyclePageTest, TheMaterialBenefitPageStacksTheRewardsOfItsActivities)
{
    ActivityRow first = Cycle(9001, 16, 2, "1001,1");
    // The underscore stays in the title here, while the limited-buy page above cuts the text in
    // front of it.
    first.desc = "特惠_材料";
    List({first, Cycle(9002, 16, 1, "1002,4;1001,1")});
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(PageText("static_txt2"), "特惠_材料") << "the whole text";
    Dax::CButton* buy = Child<Dax::CButton>(Page(), "currency_btn411");
    EXPECT_EQ(buy->getKey(), 9001);
    EXPECT_FALSE(buy->GetIsEnable()) << "the first activity's state 2";
    const std::vector<Dax::CWidgetForm*> cells = Cells(Child<Dax::CWidgetForm>(Page(), "form1"));
    // Two cells belong to the second activity and one to the first. As on the limited-buy page,
    // the first activity's cell is the last child, and its count of 1 is printed.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FLOAT_EQ(cells[0]->getPositionX(), 0.f);
    EXPECT_EQ(Text(cells[2], "static_txt_11"), "1");
    EXPECT_FLOAT_EQ(cells[2]->getPositionX(), 0.f) << "every row starts at the left";
    // The result of the tap is left unchecked, because it is the missing message that matters and
    // not whether the button took the touch.
    Tap(buy);
    EXPECT_TRUE(PostedWith().empty()) << "a disabled button does nothing";
    // The same page with state 0 in place of 2 shows the picture for a claimed reward.
    List({Cycle(9001, 16, 0, "1001,1")});
    EXPECT_EQ(Child<Dax::CStaticImage>(Page(), "loop_yidacheng1")->GetStrImage(), "loop_yilingqu.png");
}

TEST_F(CyclePageTest, TheGetAwardPageListsItsActivitiesFromTheTop)
{
    // The four rows cover the states 1, 0 and 2, and the two claimable ones differ in their
    // option: with option 1 an amount of 30 reads 可领取30份, without it an amount of 4 reads 可兑换4次.
    ActivityRow claimable = Cycle(9001, 9, 1, "1001,5;1002,1");
    claimable.option = 1;
    claimable.amount = 30;
    ActivityRow plain = Cycle(9002, 9, 1);
    plain.amount = 4;
    List({claimable, plain, Cycle(9003, 9, 0), Cycle(9004, 9, 2)});
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(PageText("static_txt2"), "活动说明");
    const std::vector<Dax::CWidgetForm*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    struct Case {
        int id;
        bool enabled;
        const char* amount;  // null: hidden
        bool claimed;
    };
    // From the bottom: the last activity first.
    const Case cases[] = {{9004, false, nullptr, false}, {9003, false, nullptr, true},
                          {9002, true, "可兑换4次", false}, {9001, true, "可领取30份", false}};
    // Row i stands at i times the row height, counted from the bottom. With four rows, 9004 is at
    // 0 and 9001 at three heights, which puts the first activity on top.
    const float h = rows[0]->getContentSize().height;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.id);
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), static_cast<float>(i) * h);
        EXPECT_EQ(Text(rows[i], "static_txt1"), "第" + std::to_string(c.id) + "项");
        Dax::CButton* get = Child<Dax::CButton>(rows[i], "currency_btn211");
        EXPECT_EQ(get->getKey(), c.id);
        EXPECT_EQ(get->GetText(), "领取");
        EXPECT_EQ(get->GetIsEnable(), c.enabled);
        Dax::CStaticText* amount = Child<Dax::CStaticText>(rows[i], "static_txt2");
        EXPECT_EQ(amount->isVisible(), c.amount != nullptr);
        if (c.amount) {
            EXPECT_EQ(amount->GetText(), c.amount);
        }
        Dax::CStaticImage* mark = Child<Dax::CStaticImage>(rows[i], "loop_yidacheng1");
        EXPECT_EQ(mark->isVisible(), c.claimed);
    }
    // Row 3 is the top one, activity 9001, and its two rewards each have a cell.
    EXPECT_EQ(Cells(Child<Dax::CWidgetForm>(rows[3], "form1")).size(), 2u);
    // The container is exactly as high as its rows together. A different height would shift the
    // place where scrolling stops.
    EXPECT_FLOAT_EQ(Area()->GetContainer()->getContentSize().height, 4.f * h);

    // Option 1 asks through the information dialog; otherwise the claim goes out.
    Panel()->OnInfoButton(Child<Dax::CButton>(rows[3], "currency_btn211"));
    // The dialog gets the id, the type and the amount 30, which it needs for its question. The
    // direct claim below sends a 0 in the amount's place.
    EXPECT_EQ(PostedWith(), (std::vector<SPosted>{{10106, Ints({9001, 510009, 30})}}));
    EXPECT_TRUE(m_sent.empty());
    Panel()->OnInfoButton(Child<Dax::CButton>(rows[2], "currency_btn211"));
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(m_sent[0], Ints({138201, 9002, 510009, 0}));
    EXPECT_TRUE(PostedWith().empty());
    // The button belongs to no row and its key 4242 matches no activity in the list, so the
    // listener has to give up quietly. The count stays at the 1 from the claim before.
    Dax::CButton gone;
    gone.setKey(4242);
    Panel()->OnInfoButton(&gone);
    EXPECT_EQ(m_sent.size(), 1u) << "a key of no activity does nothing";
}

TEST_F(CyclePageTest, EquipmentForTheOtherSexIsNotShownInAReward)
{
    // No hero here: only equipment for any sex is shown; its place stays a gap.
    List({Cycle(9001, 9, 1, "2003,1;2004,1;1001,1")});
    ASSERT_EQ(Rows().size(), 1u);
    const std::vector<Dax::CWidgetForm*> cells = Cells(Child<Dax::CWidgetForm>(Rows()[0], "form1"));
    // Item 2003 gets no cell, yet its place is kept: 2004 is the second entry and stands at one
    // cell width, 1001 is the third and stands at two. The position follows the index in the text
    // and not the number of cells shown.
    ASSERT_EQ(cells.size(), 2u);
    const float w = cells[0]->getContentSize().width;
    // Icons are named after their raw entry, so the name alone tells which reward a cell holds.
    EXPECT_NE(Child<Dax::CIcon>(cells[0], "2004,1"), nullptr);
    EXPECT_FLOAT_EQ(cells[0]->getPositionX(), w);
    EXPECT_NE(Child<Dax::CIcon>(cells[1], "1001,1"), nullptr);
    EXPECT_FLOAT_EQ(cells[1]->getPositionX(), 2.f * w);
}

// The templates of copper and gold have the ids -1 and -2. A check that takes an id below 1 for
// "no item" would drop them, so each kind of page is tried.
TEST_F(CyclePageTest, CopperAndGoldRewardsAreShownOnEveryPage)
{
    struct Case {
        int kind;
        // The get-award and exchange pages put the cells into a row, the two purchase pages into
        // the page itself.
        bool listed;        // the cells lie in the bottom row's "form1", else in the page's
        // The exchange page uses another cell layout, in which the count text has a different
        // name.
        const char* count;  // the count text of the copper cell
    };
    const Case cases[] = {{9, true, "static_txt_11"}, {15, true, "static_txt"}, {13, false, "static_txt_11"},
                          {16, false, "static_txt_11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        List({Cycle(9001, c.kind, 1, "-1,500;-2,20")});
        ASSERT_NE(Page(), nullptr);
        Dax::CWidgetForm* place = nullptr;
        if (c.listed) {
            ASSERT_EQ(Rows().size(), 1u);
            place = Child<Dax::CWidgetForm>(Rows()[0], "form1");
        } else {
            place = Child<Dax::CWidgetForm>(Page(), "form1");
        }
        const std::vector<Dax::CWidgetForm*> cells = Cells(place);
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_NE(Child<Dax::CIcon>(cells[0], "-1,500"), nullptr);
        EXPECT_EQ(Text(cells[0], c.count), "500");
        EXPECT_NE(Child<Dax::CIcon>(cells[1], "-2,20"), nullptr);
        EXPECT_EQ(Text(cells[1], c.count), "20");
    }
}

TEST_F(CyclePageTest, TheGetAwardListKeepsItsPlaceAcrossLists)
{
    std::vector<ActivityRow> rows;
    // Eight rows are meant to be higher than the visible area, so that there is something to
    // scroll.
    for (int i = 0; i < 8; ++i)
        rows.push_back(Cycle(9001 + i, 9, 1));
    List(rows);
    Dax::CScrollWidget* area = Area();
    ASSERT_NE(area, nullptr);
    // The container hangs from its lower edge, so the top of the list is the area's height minus
    // the container's. For example, 300 minus 800 gives -500, and scrolling down the list moves
    // the container up towards 0.
    const float top = area->getContentSize().height - area->GetContainer()->getContentSize().height;
    EXPECT_FLOAT_EQ(area->GetContainer()->getPositionY(), top) << "the list starts at its top";
    // The end of a scroll is reported by hand. The panel remembers the offset itself, because the
    // container it belongs to is replaced with the next list.
    Panel()->OnScorllEnd(0.f, top + 90.f);
    List(rows);
    // The area is fetched again, since the new list has built a new page and the pointer from
    // above belongs to the old one.
    EXPECT_FLOAT_EQ(Area()->GetContainer()->getPositionY(), top + 90.f) << "a new list keeps the place";
    EXPECT_FLOAT_EQ(Panel()->GetScrollOffset().y, top + 90.f);
}

TEST_F(CyclePageTest, TheExchangePageShowsBagCellsAndStartsAtTheTop)
{
    // The first field is the item, the second the count and the fourth the binding. The first
    // reward has a 1 there and shows the lock, the second a 0 and shows none.
    ActivityRow bound = Cycle(9001, 15, 1, "1001,1,0,1;1002,3,0,0");
    bound.amount = 6;
    // An exchange row with option 1 and no amount of its own checks that the option alone does not
    // bring out the amount text.
    ActivityRow optioned = Cycle(9002, 15, 1, "1001,2");
    optioned.option = 1;
    // 4242 has no template. Its entry is skipped, while 1001 behind it still gets its cell, which
    // leaves one cell in this row.
    ActivityRow unknownItem = Cycle(9003, 15, 0, "4242,9;1001,1");
    List({bound, optioned, unknownItem, Cycle(9004, 15, 3)});
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(PageText("static_txt2"), "活动说明");
    const std::vector<Dax::CWidgetForm*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // From the bottom: the last activity first.
    EXPECT_EQ(Text(rows[3], "static_txt1"), "标题_第9001项") << "the whole text";
    struct Case {
        int id;
        bool enabled;
        const char* image;  // null: the mark's image hidden
        const char* amount;
    };
    // The mark itself is visible in every row, unlike on the get-award page. Its picture tells the
    // states apart: loop_yilingqu.png for state 0 and loop_yidacheng.png for state 1.
    const Case cases[] = {{9004, false, nullptr, nullptr},
                          {9003, false, "loop_yilingqu.png", nullptr},
                          {9002, true, "loop_yidacheng.png", nullptr},
                          {9001, true, "loop_yidacheng.png", "可兑换6次"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.id);
        Dax::CButton* get = Child<Dax::CButton>(rows[i], "currency_btn211");
        EXPECT_EQ(get->getKey(), c.id);
        EXPECT_EQ(get->GetText(), "兑换");
        EXPECT_EQ(get->GetIsEnable(), c.enabled);
        Dax::CStaticImage* mark = Child<Dax::CStaticImage>(rows[i], "loop_yidacheng1");
        EXPECT_TRUE(mark->isVisible());
        if (c.image) {
            EXPECT_EQ(mark->GetStrImage(), c.image);
        }
        Dax::CStaticText* amount = Child<Dax::CStaticText>(rows[i], "static_txt2");
        EXPECT_EQ(amount->isVisible(), c.amount != nullptr);
        if (c.amount) {
            EXPECT_EQ(amount->GetText(), c.amount);
        }
    }
    // Bag cells: a bound reward shows the lock; counts from 2 up; the unknown item is left out.
    const std::vector<Dax::CWidgetForm*> cells = Cells(Child<Dax::CWidgetForm>(rows[3], "form1"));
    // Both rewards of 9001 have a template, so both get a cell, in the order of the text.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(Child<Dax::CStaticImage>(cells[0], "currency_item_wron1")->GetStrImage(), "currency_item_lock.png");
    EXPECT_EQ(Text(cells[0], "static_txt"), "layout:static_txt") << "a count of 1 is not printed";
    EXPECT_EQ(Child<Dax::CStaticImage>(cells[1], "currency_item_wron1")->GetStrImage(), "");
    EXPECT_EQ(Text(cells[1], "static_txt"), "3");
    EXPECT_FLOAT_EQ(cells[1]->getPositionX(), cells[0]->getContentSize().width);
    for (const char* hidden : {"currency_item_blue1", "currency_item_lock1", "currency_icon_plus1"})
        EXPECT_FALSE(Child<Dax::CWidget>(cells[0], hidden)->isVisible()) << hidden;
    Dax::CIcon* icon = Child<Dax::CIcon>(cells[0], "1001,1,0,1");
    ASSERT_NE(icon, nullptr) << "the icon is named by its raw entry";
    // The layout calls the widget icon. Naming it after the entry replaces that name, so the old
    // one must no longer be found.
    EXPECT_EQ(Child<Dax::CIcon>(cells[0], "icon"), nullptr);
    EXPECT_NE(icon->GetForeImage(), nullptr) << "the item's picture is in the cache";
    EXPECT_EQ(Cells(Child<Dax::CWidgetForm>(rows[1], "form1")).size(), 1u);

    Dax::CScrollWidget* area = Area();
    const float height = area->GetContainer()->getContentSize().height;
    // The step is the height of one row, reached here as the container's height divided by the
    // four rows.
    EXPECT_FLOAT_EQ(area->GetMinDistance().height, height / 4.f) << "it stops at row boundaries";
    // On the get-award page this offset would be remembered and used again. Here the next list has
    // to ignore it.
    Panel()->OnScorllEnd(0.f, 5.f);
    List({bound, optioned, unknownItem, Cycle(9004, 15, 3)});
    EXPECT_FLOAT_EQ(Area()->GetContainer()->getPositionY(), Area()->getContentSize().height - height)
        << "the exchange list always returns to its top";
}

// The step for scrolling is the container's height divided by the number of rows. With no rows
// that division would give infinity or no number at all, which the last check would catch.
TEST_F(CyclePageTest, AnExchangePageWithoutRowsIsStillBuilt)
{
    // The page's own layout stays in place. Just the row's file goes, so the page is built and
    // each row fails.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/loop_form3_btn.ui").c_str()), 0);
    List({Cycle(9001, 15, 1), Cycle(9002, 15, 1)});
    ASSERT_NE(Page(), nullptr) << "rows that cannot be made are left out";
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(std::isfinite(Area()->GetMinDistance().height)) << "no step from zero rows";
}

TEST_F(CyclePageTest, TheExchangeButtonReadsItsJsonSafely)
{
    struct Case {
        std::vector<std::string> json;
        bool claims;
        bool dialog;
    };
    // Without any JSON text nothing happens at all. Once there is a text, just an object whose
    // showpanel is the number 1 opens the dialog. An array, a plain number, broken text or "1" as
    // a string all fall back to the direct claim.
    const Case cases[] = {
        {{}, false, false},
        {{"{\"showpanel\":0}"}, true, false},
        {{"{\"showpanel\":1}"}, false, true},
        {{"[1]"}, true, false},
        {{"{\"showpanel\":\"1\"}"}, true, false},
        {{"{broken"}, true, false},
        {{"7"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.empty() ? std::string("none") : c.json[0]);
        ActivityRow row = Cycle(9001, 15, 1);
        row.jsonList = c.json;
        row.amount = 5;
        List({row});
        ASSERT_EQ(Rows().size(), 1u);
        // Only what the button sends may count below, because the whole list of sent messages is
        // compared.
        m_sent.clear();
        // The list's rows take taps through the scroll area's scheduler: the listener.
        Panel()->OnInfoButton(Child<Dax::CButton>(Rows()[0], "currency_btn211"));
        EXPECT_EQ(m_sent, c.claims ? std::vector<std::string>{Ints({138201, 9001, 510015, 0})} : std::vector<std::string>{});
        EXPECT_EQ(Batch() != nullptr, c.dialog);
        EXPECT_TRUE(PostedWith().empty());
        // Takes the dialog away before the next round, which would otherwise find the old one and
        // report a dialog that its own case did not open.
        Panel()->CloseBatchConvert();
    }
}

TEST_F(CyclePageTest, RewardTipsCarryTheEntrysFieldsAndItsDate)
{
    // The first entry has 77 in the fifth field and no date. The second has a date in the seventh
    // field, which then gives the expiry time. The third has no template and gets neither cell nor
    // tip.
    ActivityRow row = Cycle(9001, 9, 1, "1001,5,0,1,77;1002,2,0,0,0,0,2014-05-01 10:00:00;4242,1");
    List({row});
    ASSERT_EQ(Rows().size(), 1u);
    const std::vector<Dax::CWidgetForm*> cells = Cells(Child<Dax::CWidgetForm>(Rows()[0], "form1"));
    ASSERT_EQ(cells.size(), 2u) << "no template, no cell";
    Dax::CIcon* plain = Child<Dax::CIcon>(cells[0], "1001,5,0,1,77");
    Dax::CIcon* dated = Child<Dax::CIcon>(cells[1], "1002,2,0,0,0,0,2014-05-01 10:00:00");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(dated, nullptr);
    EXPECT_EQ(Text(cells[0], "static_txt_11"), "5");
    // A click builds the tip's item out of the entry that the icon is named after, so the fields
    // checked below all come from that text.
    Panel()->OnIconClick(plain);
    ASSERT_NE(Panel()->GetTipItem(), nullptr);
    EXPECT_EQ(static_cast<int>(Panel()->GetTipItem()->GetTempleteId()), 1001);
    EXPECT_EQ(Panel()->GetTipItem()->GetItemCurrentNum(), 5);
    EXPECT_EQ(Panel()->GetTipItem()->GetIsBind(), 1);
    EXPECT_EQ(Panel()->GetTipItem()->GetLostTime(), 77) << "no date: the fifth field";
    Panel()->OnIconClick(dated);
    // The second click has made another item, so the pointer is asked for again and not kept from
    // the first.
    ASSERT_NE(Panel()->GetTipItem(), nullptr);
    EXPECT_EQ(static_cast<int>(Panel()->GetTipItem()->GetTempleteId()), 1002);
    // The expected value goes through mktime as local time, so the test holds in any time zone.
    // Years count from 1900 and months from 0, which makes 4 the month of May, and -1 lets the
    // library decide about daylight saving.
    struct tm t = tm();
    t.tm_year = 2014 - 1900;
    t.tm_mon = 4;
    t.tm_mday = 1;
    t.tm_hour = 10;
    t.tm_isdst = -1;
    EXPECT_EQ(Panel()->GetTipItem()->GetLostTime(), static_cast<long long>(mktime(&t)));
    EXPECT_EQ(Dax::CCycleActivity::GetTime("2014-05-01 10:00:00"), static_cast<long long>(mktime(&t)));

    // A date before 1970, one without a time and a text that is no date all give 0.
    for (const char* bad : {"1960-01-01 00:00:00", "2014-05-01", "xx"})
        EXPECT_EQ(Dax::CCycleActivity::GetTime(bad), 0) << bad;
    // The year has eleven digits and does not fit into 32 bits. The result must stay positive, as
    // a wrapped year could turn a distant expiry into a past one.
    EXPECT_GT(Dax::CCycleActivity::GetTime("99999999999-1-1 0:0:0"), 0) << "ten digits saturate";
}

} // namespace
} // namespace activitytest
