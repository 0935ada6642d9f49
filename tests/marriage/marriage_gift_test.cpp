// Wedding gifts and feasts in the running client: the received gifts with their five live
// rows, the give-gift form and its amount, the feast offer, and the gift and wedding notices.

#include "MarriageKit.h"
#include "LogLines.h"

#include <algorithm>

#include "Engine/RefPtr.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/Utility.h"
#include "ui/NpcDialogLayouts.h"

namespace marriagetest {
namespace {

// Covers the wedding's money side: the received gifts in a scrolling list that keeps at most five
// rows alive, the form for giving a gift, the feast offer, and the two notices that lead to them.
// Server frames open the panels, taps or direct controller calls work them, and the requests at
// the server show what was sent. Cut messages are passed straight to the controller, which must
// then neither open a panel nor change its stored data. This listener counts the gift list events
// and notes whether the panel already existed when one arrived.
struct GiftsHeard : public CObjectBase {
    int times = 0;
    bool panelOpen = false;
    CListenerSet listeners;
    void On(CGiftListUpdate&)
    {
        ++times;
        // Has to be read inside the handler: a look after the message is done could not tell
        // whether the event came before or after the panel.
        panelOpen = Dax::CMarriageLogic::GetInstance()->GetGiftList() != nullptr;
    }
};

class MarriageGift : public MarriageTest {
protected:
    void SetUp() override
    {
        MarriageTest::SetUp();
        Words({109410031, 109410032, 109410033, 109410034, 109410039, 109420010, 109410001, 109410003, 109410004,
               109410005, 109420001, 109420045, 109420046, 109420047, 109410094, 109410095, 109410096, 109410097,
               109410098, 109410099, 109410100, 109410101, 109420041, 109410111, 109410112, 109410120, 109410121});
        // Unlike the plain texts above, these are format strings the client fills in: "合计%d" with
        // a total of 7 reads "合计7".
        Word(109410035, "%s与%s");
        Word(109410036, "共%d份");
        Word(109410037, "合计%d");
        Word(109410038, "可领%d");
        Word(109410002, "%s和%s的%s");
    }
    void WriteAssets() override
    {
        MarriageTest::WriteAssets();
        ASSERT_TRUE(uiw::WriteInteractMenuLayout(m_assets + "/ui/960X640/main_jiaohu2.ui"));
        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        globals.AddRow({176, 0, m_prices});
        globals.AddRow({177, 0, ""});
        // The amounts offered by the give-gift form. Type 2 takes 200 and type 3 takes 300, while
        // types 0 and 4 fall back to the first, 100.
        globals.AddRow({178, 0, "100|200|300"});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
    }
    // The values follow from the index, so a row shows which gift it was built from: gift 11 comes
    // from giver 911 and shows 110 and 11.
    static std::vector<fixtures::GiftEntry> Gifts(int n)
    {
        std::vector<fixtures::GiftEntry> out;
        for (int i = 0; i < n; ++i) {
            fixtures::GiftEntry g;
            g.giverId = 900u + static_cast<uint64_t>(i);
            g.giverName = "宾客" + std::to_string(i);
            g.value1 = 10 * i;
            g.value2 = i;
            out.push_back(g);
        }
        return out;
    }
    static Dax::CScrollWidget* Scroll()
    {
        return dynamic_cast<Dax::CScrollWidget*>(Child(Logic()->GetGiftList(), "flip_area1"));
    }
    // The rows alive in the gift list, by tag.
    static std::vector<int> RowTags()
    {
        std::vector<int> out;
        Dax::CScrollWidget* scroll = Scroll();
        // A missing scroll area gives the same empty result as a list without rows, so tests that
        // expect no rows check the scroll area separately.
        if (!scroll || !scroll->GetContainer())
            return out;
        for (engine::Node* n : scroll->GetContainer()->getChildren())
            out.push_back(n->getTag());
        // Children stand in the order they were added, which changes with scrolling. Sorting makes
        // the result depend only on which rows exist.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Returns null for a gift whose row is not alive at the moment, which the tests use to see
    // that a row has scrolled away.
    static Dax::CWidgetForm* Row(int tag)
    {
        Dax::CScrollWidget* scroll = Scroll();
        return scroll && scroll->GetContainer() ? dynamic_cast<Dax::CWidgetForm*>(scroll->GetContainer()->getChildByTag(tag))
                                                : nullptr;
    }
    static fixtures::WeddingDetails Details(uint8_t type, uint64_t wedding = 4242)
    {
        fixtures::WeddingDetails d;
        d.first = "新郎";
        d.second = "新娘";
        d.weddingId = wedding;
        d.value2 = 66;
        d.type = type;
        return d;
    }
    // The three values differ so that a swap between the form's fields shows up. Type 3 selects
    // the text 109420047.
    static fixtures::FeastOffer Offer(uint64_t first, uint64_t second)
    {
        fixtures::FeastOffer o;
        o.first = "甲";
        o.second = "乙";
        o.value1 = 1;
        o.value2 = 2;
        o.value3 = 3;
        o.firstId = first;
        o.secondId = second;
        o.type = 3;
        return o;
    }
    static std::string HeroName() { return Dax::CRole::GetInstance()->GetName(); }
};

TEST_F(MarriageGift, TwelveGiftsBuildTheTopFiveRowsAndScrollingSwapsOneRow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::SMarryInfo marry;
    // The spouse is set before the list arrives, because the panel's title is made of the hero's
    // name and the spouse's.
    marry.llId = 55;
    marry.strName = "阿秀";
    Logic()->SetMarryInfo(marry);
    GiftsHeard heard;
    // Listening starts before the frame is sent; the event would otherwise be missed.
    heard.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &heard, &GiftsHeard::On);
    ASSERT_NO_FATAL_FAILURE(Server(163107, fixtures::GiftList(Gifts(12), 7)));
    Dax::CWidgetForm* panel = Window("weddinggift");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(heard.times, 1);
    EXPECT_TRUE(heard.panelOpen) << "raised once the panel stands";
    EXPECT_TRUE(Drawn(panel, "static_txt4", HeroName() + "与阿秀"));
    EXPECT_EQ(TextOf(panel, "static_txt5"), "共12份");
    EXPECT_EQ(TextOf(panel, "static_txt6"), "合计7");
    // The amount that can be collected is half the total in whole numbers: 7 / 2 = 3.
    EXPECT_EQ(TextOf(panel, "static_txt7"), "可领3");
    // A row's tag is its gift's index. Of the 12 gifts only the last five, 7 to 11, have rows at
    // first.
    EXPECT_EQ(RowTags(), (std::vector<int>{7, 8, 9, 10, 11}));
    Dax::CWidgetForm* top = Row(11);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Drawn(top, "static_txt1", "宾客11"));
    EXPECT_EQ(TextOf(top, "static_txt2"), "110");
    EXPECT_EQ(TextOf(top, "static_txt3"), "11");
    ASSERT_NE(Row(7), nullptr);
    EXPECT_GT(top->getPositionY(), Row(7)->getPositionY()) << "the last gifts lie on top";
    ASSERT_NE(Scroll(), nullptr);
    ASSERT_NE(Scroll()->GetContainer(), nullptr);
    // The container is as tall as all 12 rows at 60 each, 720 before conversion, although only
    // five exist. The scroll range therefore does not depend on the live rows.
    EXPECT_FLOAT_EQ(Scroll()->GetContainer()->getContentSize().height, PixelToPhysical(60.f * 12));
    // The visible range moves from 7-11 to 6-10, then back.
    Logic()->UpdateGiftItem(11, 6);
    // The first argument is the row to remove and the second the row to build, so (11, 6) drops 11
    // and adds 6.
    EXPECT_EQ(RowTags(), (std::vector<int>{6, 7, 8, 9, 10}));
    Logic()->UpdateGiftItem(6, 11);
    EXPECT_EQ(RowTags(), (std::vector<int>{7, 8, 9, 10, 11}));
    // Indices outside the list build and remove nothing.
    Logic()->UpdateGiftItem(-1, 12);
    EXPECT_EQ(RowTags(), (std::vector<int>{7, 8, 9, 10, 11}));
    // With 12 gifts the highest index is 11, so 12 is the first one refused.
    EXPECT_FALSE(Logic()->InitGiftItem(12));
    // The selection mark outlives the row it sat on when that row scrolls away.
    Logic()->OnGiftItemClicked(Row(11));
    Logic()->UpdateGiftItem(11, 6);
    // Confirms that the marked row is really gone; otherwise the next click would only move the
    // mark between two live rows.
    ASSERT_EQ(Row(11), nullptr);
    Logic()->OnGiftItemClicked(Row(6));
    Frames(1);
    ASSERT_NE(Row(6), nullptr);
    int marks = 0;
    for (engine::Node* n : Row(6)->getChildren()) {
        Dax::CWidget* w = dynamic_cast<Dax::CWidget*>(n);
        marks += w && w->GetName() == "currency_btn21" && w->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(marks, 1);
}

TEST_F(MarriageGift, TotalsAndAnEmptyList)
{
    const struct {
        int gifts;
        int total;
        const char* count;
        const char* whole;
        // Half the total, cut toward zero as C++ integer division does it: -7 gives -3 and not -4.
        const char* half;
        std::vector<int> rows;
    } cases[] = {
        {2, -7, "共2份", "合计-7", "可领-3", {0, 1}},
        {0, 0, "共0份", "合计0", "可领0", {}},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Both lists go to the same client, so the second also shows that an empty list replaces the
    // rows of the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gifts);
        ASSERT_NO_FATAL_FAILURE(Server(163107, fixtures::GiftList(Gifts(c.gifts), c.total)));
        Dax::CWidgetForm* panel = Window("weddinggift");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextOf(panel, "static_txt5"), c.count);
        EXPECT_EQ(TextOf(panel, "static_txt6"), c.whole);
        EXPECT_EQ(TextOf(panel, "static_txt7"), c.half);
        EXPECT_EQ(RowTags(), c.rows);
        // The visible range is the last five indices, reaching below 0 for a short list.
        ASSERT_NE(Scroll(), nullptr);
        // For 2 gifts the range is -3 to 1, and for none it is -5 to -1. Code that walks this
        // range must skip the negative indices.
        EXPECT_EQ(Scroll()->GetCurStart(), c.gifts - 5);
        EXPECT_EQ(Scroll()->GetCurEnd(), c.gifts - 1);
        ASSERT_NE(Scroll()->GetContainer(), nullptr);
        EXPECT_FLOAT_EQ(Scroll()->GetContainer()->getContentSize().height, PixelToPhysical(60.f * c.gifts));
    }
    // A negative count lists nothing.
    ASSERT_NO_FATAL_FAILURE(Server(163107, fixtures::GiftList({}, 5, -3)));
    EXPECT_TRUE(Logic()->GetGifts().empty());
    EXPECT_NE(Window("weddinggift"), nullptr);
}

TEST_F(MarriageGift, AGiftListCutAtAnyLengthChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163107, fixtures::GiftList(Gifts(1), 3)));
    // Closes the panel but keeps the stored gift, so the loop below can detect both a changed list
    // and a reopened panel.
    ASSERT_NO_FATAL_FAILURE(Client(348));
    ASSERT_EQ(Window("weddinggift"), nullptr);
    GiftsHeard heard;
    heard.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &heard, &GiftsHeard::On);
    const std::string whole = fixtures::GiftList(Gifts(3), 9);
    // Runs through every proper prefix, the empty one included, and stops one byte short of the
    // whole message.
    for (size_t n = 0; n < whole.size(); ++n) {
        // Handing the bytes to the controller directly lets the stored list be checked right after
        // each length.
        Logic()->MessageProc(163107, whole.data(), static_cast<unsigned int>(n));
        ASSERT_EQ(Logic()->GetGifts().size(), 1u) << n;
    }
    Frames(1);
    EXPECT_EQ(Window("weddinggift"), nullptr);
    EXPECT_EQ(heard.times, 0);
    ASSERT_EQ(Logic()->GetGifts().size(), 1u);
    EXPECT_EQ(Logic()->GetGifts()[0]->strGiverName, "宾客0");
}

TEST_F(MarriageGift, CollectingSendsTheRequestAndClosesTheList)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163107, fixtures::GiftList(Gifts(1), 1)));
    Dax::CWidgetForm* panel = Window("weddinggift");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel, "currency_btn211"), "t109420010");
    Tap(Child(panel, "currency_btn211"));
    // The one tap does two things: it sends the request and closes the panel.
    EXPECT_EQ(AtServer(163214, 1).size(), 1u);
    Frames(3);
    EXPECT_EQ(Window("weddinggift"), nullptr);
    EXPECT_EQ(Logic()->GetGiftList(), nullptr);
}

TEST_F(MarriageGift, AGiverNamedLikeAFormatShowsAsWrittenAndATapOpensTheMenuBelowTheRow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::vector<fixtures::GiftEntry> gifts = Gifts(1);
    // If the name were used as a format string, %s would read an argument that is not there and %n
    // would write through one.
    gifts[0].giverName = "%s%n";
    ASSERT_NO_FATAL_FAILURE(Server(163107, fixtures::GiftList(gifts, 1)));
    Dax::CWidgetForm* row = Row(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row, "static_txt1"), "%s%n");
    Logic()->OnGiftItemClicked(row);
    Frames(1);
    Dax::CInterfaceFunEx* menu = Dax::CInterfaceFunEx::GetInstance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetPlayerId(), 900u) << "the menu shows for the giver";
    EXPECT_EQ(menu->GetEntryName(), Dax::CInterfaceFunEx::kEntryPortrait);
    // The functions come in the gift list's order, each as far as its gate lets it, then Close.
    using Menu = Dax::CInterfaceFunEx;
    // The order the menu must keep. Entries may be left out when their gate is closed, but those
    // shown may not change places.
    const int order[] = {Menu::kView, Menu::kStall, Menu::kMarry, Menu::kTeam,
                         Menu::kGuild, Menu::kTrade, Menu::kTalk, Menu::kFriend};
    std::vector<std::string> shown;
    // Buttons without a text or hidden ones are not entries and are left out of the comparison.
    for (Dax::CButton* b : menu->GetButtons())
        if (b && b->isVisible() && !b->GetText().empty())
            shown.push_back(b->GetText());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), menu->GetGeneral(Menu::kClose).label);
    // Counts how many shown entries are met while walking the fixed order; Close is last and stays
    // uncounted. For View, Marry, Close the count reaches 2, and 2 + 1 equals the size 3. With
    // Marry before View it stops at 1 and the check fails.
    size_t next = 0;
    for (int type : order)
        if (next + 1 < shown.size() && shown[next] == menu->GetGeneral(type).label)
            ++next;
    EXPECT_EQ(next + 1, shown.size()) << "an entry out of order or not asked for";
    // These four have to be there in this setup. Without this check, a menu with nothing but Close
    // would pass the order test.
    for (int open : {Menu::kView, Menu::kMarry, Menu::kTrade, Menu::kTalk})
        EXPECT_NE(std::find(shown.begin(), shown.end(), menu->GetGeneral(open).label), shown.end()) << open;
    Dax::CScrollWidget* scroll = Scroll();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->GetContainer(), nullptr);
    ASSERT_NE(menu->GetForm(), nullptr);
    // The row's position is relative to the scroll container, so it is turned into world
    // coordinates before it is compared with the menu.
    const engine::Vec2 at = scroll->GetContainer()->convertToWorldSpace(row->getPosition());
    Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
    // Falls back to 1 when there are no settings or the scale is not positive, which also avoids a
    // division by zero.
    const float scale = settings && settings->GetScale() > 0.f ? settings->GetScale() : 1.f;
    EXPECT_FLOAT_EQ(menu->GetForm()->getPositionX(), at.x / scale) << "under the row";
    EXPECT_LT(menu->GetForm()->getPositionY(), at.y / scale) << "below the row";
    // The selection mark moved onto the row.
    int marks = 0;
    for (engine::Node* n : row->getChildren()) {
        Dax::CWidget* w = dynamic_cast<Dax::CWidget*>(n);
        marks += w && w->GetName() == "currency_btn21" && w->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(marks, 1);
}

TEST_F(MarriageGift, TheGiveGiftFormTakesTheTypesAmountAndSendsWhatWasTyped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        uint8_t type;
        int amount;
        const char* typeText;
    } cases[] = {{2, 200, "t109420045"}, {3, 300, "t109420047"}, {0, 100, "t109420046"}, {4, 100, "t109420046"}};
    // The form is not closed between the cases, so each message also has to replace the amount and
    // the texts of the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_NO_FATAL_FAILURE(Server(163112, Details(c.type).Encode()));
        Dax::CWidgetForm* form = Window("attendfeastlist");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Logic()->GetGiftNum(), c.amount);
        EXPECT_EQ(TextOf(form, "static_txt6"), std::to_string(c.amount));
        EXPECT_TRUE(Drawn(form, "static_txt2", std::string("新郎和新娘的") + c.typeText));
        EXPECT_EQ(TextOf(form, "static_txt7"), "66");
        EXPECT_EQ(TextOf(form, "static_txt4"), "");
    }
    Dax::CEditbox* second = dynamic_cast<Dax::CEditbox*>(Child(Window("attendfeastlist"), "static_txt7"));
    ASSERT_NE(second, nullptr);
    // The second number is for display only; the player can edit just the amount.
    EXPECT_FALSE(second->GetIsEnable());
    // Reading stops at the first character that is no digit, and the box is rewritten to the 12
    // that was kept.
    Logic()->OnGiftNumChange("12ab");
    EXPECT_EQ(Logic()->GetGiftNum(), 12);
    EXPECT_EQ(TextOf(Window("attendfeastlist"), "static_txt6"), "12");
    Tap(Child(Window("attendfeastlist"), "currency_btn_carmine_u1"));
    std::vector<loopback::ReceivedFrame> given = AtServer(163212, 1);
    ASSERT_EQ(given.size(), 1u);
    Dax::CDataParse in(given[0].payload.data(), static_cast<unsigned int>(given[0].payload.size()), true);
    // The body is the amount as an int, followed by the 64-bit wedding id.
    EXPECT_EQ(in.ReadINT(), 12);
    EXPECT_EQ(in.ReadINT_64(), 4242u);
    // Shows that both values were really in the payload and not read past its end.
    EXPECT_FALSE(in.Failed());
    Frames(3);
    EXPECT_EQ(Window("attendfeastlist"), nullptr);
    EXPECT_EQ(Logic()->GetGiveWeddingId(), 4242u) << "closing keeps the id";
}

TEST_F(MarriageGift, TheKeyboardMovesTheFormUpAndDown)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163112, Details(1).Encode()));
    Dax::CWidgetForm* form = Logic()->GetGiveGiftForm();
    ASSERT_NE(form, nullptr);
    const float start = form->getPositionY();
    const float lift = PixelToPhysical(200.f);
    Logic()->OnGiftBeginInput(nullptr);
    // The move takes time. Two steps of 0.3 bring it to its end, while the single 0.25 further
    // down catches it midway.
    Pass(0.3f);
    Pass(0.3f);
    EXPECT_FLOAT_EQ(form->getPositionY(), start + lift);
    Logic()->OnGiftEndInput(nullptr);
    Pass(0.3f);
    Pass(0.3f);
    EXPECT_FLOAT_EQ(form->getPositionY(), start);
    // Each begin lifts the form from where it stands, so two without an end between them add up to
    // 400 layout units.
    Logic()->OnGiftBeginInput(nullptr);
    Pass(0.6f);
    Logic()->OnGiftBeginInput(nullptr);
    Pass(0.6f);
    EXPECT_FLOAT_EQ(form->getPositionY(), start + 2 * lift);
    // An end while the up move runs goes 200 below where that move had got to.
    Logic()->OnGiftBeginInput(nullptr);
    Pass(0.25f);
    // Taken in mid-move, because the end is measured from this point and not from the height the
    // move was heading for.
    const float reached = form->getPositionY();
    EXPECT_GT(reached, start + 2 * lift);
    EXPECT_LT(reached, start + 3 * lift);
    Logic()->OnGiftEndInput(nullptr);
    Pass(0.6f);
    EXPECT_FLOAT_EQ(form->getPositionY(), reached - lift);
}

TEST_F(MarriageGift, ASecondFeastOfferReplacesTheFirstAndEatingSendsItsIds)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163113, Offer(1, 2).Encode()));
    // The ids differ from the first offer's 1 and 2, so the request shows which offer was
    // answered.
    fixtures::FeastOffer second = Offer(30, 40);
    second.first = "%n%s";
    ASSERT_NO_FATAL_FAILURE(Server(163113, second.Encode()));
    Dax::CWidgetForm* form = Window("feastlist_join");
    ASSERT_NE(form, nullptr);
    // Counts the controller's current form among the windows; it must hang there exactly once.
    int forms = 0;
    for (engine::Node* n : Windows()->getChildren())
        forms += n == Logic()->GetFoodForm() ? 1 : 0;
    EXPECT_EQ(forms, 1);
    EXPECT_TRUE(Drawn(form, "static_txt2", "%n%s和乙的t109420047")) << "a name is only an argument";
    // The values do not follow the order of the fields: the first goes to static_txt4, the third
    // to static_txt9 and the second to static_txt11.
    EXPECT_EQ(TextOf(form, "static_txt4"), "1");
    EXPECT_EQ(TextOf(form, "static_txt9"), "3");
    EXPECT_EQ(TextOf(form, "static_txt11"), "2");
    EXPECT_EQ(TextOf(form, "static_txt12"), "t109410101");
    Tap(Child(form, "currency_btn211"));
    std::vector<loopback::ReceivedFrame> eaten = AtServer(163213, 1);
    ASSERT_EQ(eaten.size(), 1u);
    Dax::CDataParse in(eaten[0].payload.data(), static_cast<unsigned int>(eaten[0].payload.size()), true);
    // The ids are sent in the order of the offer, the first person's before the second's.
    EXPECT_EQ(in.ReadINT_64(), 30u);
    EXPECT_EQ(in.ReadINT_64(), 40u);
    Frames(3);
    EXPECT_EQ(Window("feastlist_join"), nullptr);
}

TEST_F(MarriageGift, TheNoticesAskForTheGiftsOrOpenTheFeastPage)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163118, std::string()));
    Dax::CWidgetForm* gifts = Logic()->GetGiftNotice();
    ASSERT_NE(gifts, nullptr);
    EXPECT_TRUE(Drawn(gifts, "static_txt1", "t109410111"));
    Tap(Child(gifts, "currency_btn212"));
    // The gift notice brings no list of its own. Its button asks the server for one and then
    // closes the notice.
    EXPECT_EQ(AtServer(163210, 1).size(), 1u);
    Frames(3);
    EXPECT_EQ(Logic()->GetGiftNotice(), nullptr);

    ASSERT_NO_FATAL_FAILURE(Server(163122, fixtures::WeddingNotice(1, 2, 3)));
    Dax::CWidgetForm* wedding = Logic()->GetWeddingNotice();
    ASSERT_NE(wedding, nullptr);
    EXPECT_TRUE(Drawn(wedding, "static_txt2", "t109410121"));
    // Drops what was handled while the notice opened, so the order below holds only the tap's
    // messages.
    TakeHandled();
    Tap(Child(wedding, "currency_btn212"));
    Frames(3);
    std::vector<unsigned int> order;
    std::string looked;
    for (const hudtest::Handled& h : TakeHandled()) {
        if (h.id == 399 || h.id == 358)
            order.push_back(h.id);
        if (h.id == 399)
            looked = h.payload;
    }
    // The feast page is asked for by 399 before 358 closes the notice.
    EXPECT_EQ(order, (std::vector<unsigned int>{399, 358}));
    // The length is given because the leading zero bytes would otherwise end the string. The four
    // bytes are the int 2, most significant byte first, which is the second of the notice's values
    // 1, 2, 3.
    EXPECT_EQ(looked, std::string("\0\0\0\2", 4));
    EXPECT_EQ(Logic()->GetWeddingNotice(), nullptr);
    // Two bytes are not a wedding notice.
    ASSERT_NO_FATAL_FAILURE(Server(163122, std::string(2, '\1')));
    EXPECT_EQ(Logic()->GetWeddingNotice(), nullptr);
}

TEST_F(MarriageGift, CutDetailsOffersAndNoticesOpenNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string details = Details(1).Encode();
    const std::string offer = Offer(1, 2).Encode();
    // Tries every length short of the whole, from 0 bytes up; the same is done for the offer and
    // the notice.
    for (size_t n = 0; n < details.size(); ++n)
        Logic()->MessageProc(163112, details.data(), static_cast<unsigned int>(n));
    for (size_t n = 0; n < offer.size(); ++n)
        Logic()->MessageProc(163113, offer.data(), static_cast<unsigned int>(n));
    const std::string notice = fixtures::WeddingNotice(1, 2, 3);
    for (size_t n = 0; n < notice.size(); ++n)
        Logic()->MessageProc(163122, notice.data(), static_cast<unsigned int>(n));
    EXPECT_EQ(Logic()->GetWeddingNotice(), nullptr);
    EXPECT_EQ(Logic()->GetGiveGiftForm(), nullptr);
    EXPECT_EQ(Logic()->GetFoodForm(), nullptr);
    // All bits set is the value before any message has been accepted, so a cut message must not
    // leave even an id behind.
    EXPECT_EQ(Logic()->GetGiveWeddingId(), ~0ull);
    EXPECT_EQ(Logic()->GetFoodId1(), ~0ull);
}

TEST_F(MarriageGift, AFormWithoutItsAmountBoxIsReportedAndStaysAsBuilt)
{
    m_cuts.without = {"static_txt6"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163112, Details(1).Encode()));
    Dax::CWidgetForm* form = Window("attendfeastlist");
    ASSERT_NE(form, nullptr);
    // The title was filled before the missing box was reached, and that text stays.
    EXPECT_EQ(TextOf(form, "static_txt1"), "t109410001");
    // The close message must also work on a form that was only partly built.
    ASSERT_NO_FATAL_FAILURE(Client(350));
    EXPECT_EQ(Window("attendfeastlist"), nullptr);
}

// Both notices share one layout; whichever widget it lacks, each stands as far as it was
// built, reports the widget, and its close message takes it away.
class MarriageNoticeLacking : public MarriageGift, public ::testing::WithParamInterface<const char*> {};

// Opens both notices from the same incomplete layout and closes them with their own messages, 357
// for the gifts and 358 for the wedding. Two report lines are expected at the end, one from each
// notice.
TEST_P(MarriageNoticeLacking, ReportsTheWidgetAndStaysAsBuiltUntilClosed)
{
    const std::string lacking = GetParam();
    m_cuts.without = {lacking};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163118, std::string()));
    Dax::CWidgetForm* gifts = Logic()->GetGiftNotice();
    ASSERT_NE(gifts, nullptr);
    // Even a partly built notice has to be attached to the window root; if it were not, the player
    // could not see it.
    EXPECT_EQ(gifts->getParent(), Windows());
    // The steps before the lacking widget were done: with only the close button gone, the
    // gift button already asks for the gifts.
    if (lacking == "currency_btn_close_u21") {
        Tap(Child(gifts, "currency_btn212"));
        EXPECT_EQ(AtServer(163210, 1).size(), 1u);
    }
    ASSERT_NO_FATAL_FAILURE(Server(163122, fixtures::WeddingNotice(1, 2, 3)));
    ASSERT_NE(Logic()->GetWeddingNotice(), nullptr);
    EXPECT_EQ(Logic()->GetWeddingNotice()->getParent(), Windows());
    ASSERT_NO_FATAL_FAILURE(Client(357));
    ASSERT_NO_FATAL_FAILURE(Client(358));
    EXPECT_EQ(Logic()->GetGiftNotice(), nullptr);
    EXPECT_EQ(Logic()->GetWeddingNotice(), nullptr);
    // Counted once at the end: counting closes the report, and the next line starts it afresh.
    EXPECT_EQ(testsupport::CountLogLines(m_storage + "/", "Report.zip", Dax::CMarriageLogic::kReportLine), 2);
}

// Leaves out one widget per run, so the building stops at a different step each time.
INSTANTIATE_TEST_SUITE_P(Widgets, MarriageNoticeLacking,
                         ::testing::Values("static_txt1", "static_txt2", "currency_btn212", "currency_btn_close_u21"));

TEST_F(MarriageGift, TheControllerGoesWithEveryGiftPanelOpen)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163107, fixtures::GiftList(Gifts(3), 3)));
    // Selecting a row puts the selection mark in place and opens the menu, so the controller is
    // destroyed with those in use too.
    Logic()->OnGiftItemClicked(Row(2));
    ASSERT_NO_FATAL_FAILURE(Server(163112, Details(1).Encode()));
    ASSERT_NO_FATAL_FAILURE(Server(163113, Offer(1, 2).Encode()));
    ASSERT_NO_FATAL_FAILURE(Server(163118, std::string()));
    ASSERT_NO_FATAL_FAILURE(Server(163122, fixtures::WeddingNotice()));
    Hub().DestroyMarryLogic();
    EXPECT_EQ(Logic(), nullptr);
    // Lets a frame run without the controller, so that work left over from its panels would show
    // up here.
    Frames(1);
    for (const char* w : {"weddinggift", "attendfeastlist", "feastlist_join", "receivewhisper"})
        EXPECT_EQ(Window(w), nullptr) << w;
}

}  // namespace
}  // namespace marriagetest
