// The login gift: the HUD button that the server's activity 7601368 brings (325 / 324),
// its collapse with the HUD, and the window with the gift's items and the claim that
// needs a free bag cell per item.

#include "RoomKit.h"

#include "ActivityPanels/OpenServerMain.h"
#include "Config/CItem.h"
#include "Logic/MainLogicUI/TopUI/LoginGiftBtn.h"
#include "Logic/MainLogicUI/TopUI/LoginGiftUI.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Utility/Utility.h"
#include "ui/EquipTipLayouts.h"
#include "ui/ImageFixture.h"

namespace hudtest {
namespace {

const int kGift = 7601368;
// The value in column 3 of the gift's row in the activities table. The claim must send it back, so
// a value unlike the id or 0 shows that it was read from the table.
const int kRowValue = 42;

// The fields the tests vary. The reward is a list of "item,count" pairs split by semicolons. State
// 0 is a claimed gift, 1 one that can be claimed, and 2 shows the button but keeps the claim
// disabled.
struct Activity {
    int id = kGift;
    std::string reward = "1001,8;1002,1";
    int state = 1;
};

// Writes the body of message 138101: a short with the number of entries, then the entries one
// after another. The fields have no markers between them, so their order and widths must match the
// reader, or every later field is misread.
std::string ActivityList(const std::vector<Activity>& list)
{
    Dax::CDataBuff b;
    b.PushShort(static_cast<short>(list.size()));
    for (const Activity& a : list) {
        b.PushInt(a.id);
        b.PushInt(100001);
        b.PushString("desc_x");
        b.PushString(a.reward);
        b.PushInt(a.state);
        // These ints do not vary between tests, but they must be written, since the reader has to
        // pass them to reach the strings and the next entry.
        for (int i = 0; i < 7; ++i)
            b.PushInt(0);
        b.PushString("title:x]");
        b.PushString("");
        b.PushShort(1);
        b.PushString("{}");
        b.PushString("");
    }
    return Bytes(b);
}

class LoginGift : public RoomTest {
protected:
    // The words and item ids are filled before the base SetUp runs, because the assets are written
    // from them. Ids added afterwards would have no picture in the sheet.
    void SetUp() override
    {
        // The tests expect each of these texts as "t" followed by its id, for example "t108820001"
        // on the claim button.
        Words({108820001, 108820004, 108820005, 108820006});
        m_itemIds = {1001, 1002, 1003};
        // A derived fixture fills m_equipIds before it calls this SetUp, so its equipment gets a
        // picture too.
        m_itemIds.insert(m_itemIds.end(), m_equipIds.begin(), m_equipIds.end());
        RoomTest::SetUp();
    }
    void WriteMoreAssets() override
    {
        ASSERT_TRUE(uiw::SaveLoginGiftAssets(m_assets));
        // The window's sheet carries the gift items' pictures.
        std::vector<uiw::SheetFrame> frames;
        // One frame of 20 by 20 for each item id, under the name that Picture gives for that id.
        for (int id : m_itemIds) {
            uiw::SheetFrame f;
            f.name = Picture(id);
            f.w = f.h = 20;
            frames.push_back(f);
        }
        ASSERT_TRUE(uiw::SaveText(Asset("ui/dailygift.plist"), uiw::SheetPlist("dailygift.pvr", frames)));
        const std::vector<fixtures::Column> columns = fixtures::ActivitiesTableColumns();
        fixtures::TableWriter table(columns);
        // Left out for the fixture that tests a gift without a table row. The row for 4000 is
        // written in both cases, so the table is then a valid one that lacks the gift, not an
        // empty one.
        if (m_withRow)
            table.AddRow(fixtures::LayoutRow(columns, {{1, kGift}, {2, "gift"}, {3, kRowValue}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, 4000}, {2, "other"}, {3, 7}}));
        ASSERT_TRUE(table.WriteFile(Asset("res/d_activities.res")));
    }
    // Sends a list and returns once its effects have settled. Messages handled before the call are
    // dropped, so the wait cannot end on an earlier 138101.
    void List(const std::vector<Activity>& list)
    {
        TakeHandled();
        ServerSends(138101, ActivityList(list));
        ASSERT_TRUE(UntilHandled(138101));
        Frames(2);  // the 325 / 324 it posts
    }
    // FindPanel returns an untyped pointer, so the cast is unchecked and the panel name must
    // belong to exactly this class. Null means that the button is not standing.
    Dax::CLoginGiftBtn* Button()
    {
        return static_cast<Dax::CLoginGiftBtn*>(const_cast<void*>(Hub().FindPanel("m_pLoginGiftBtn")));
    }
    Dax::CLoginGiftUI* GiftWindow()
    {
        return static_cast<Dax::CLoginGiftUI*>(const_cast<void*>(Hub().FindPanel("m_pLoginGiftUI")));
    }
    // Looked up afresh each time: a claim or a list may have closed the window.
    Dax::CButton* ClaimButton() { return GiftWindow() ? GiftWindow()->GetClaimButton() : nullptr; }
    // Free bag cells: the bag opens that many cells beyond the ones in use.
    static void FreeCells(int n)
    {
        Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
        // Opened space is the cells in use plus n. With 5 cells used and n = 2 the bag opens 7,
        // which leaves 2 free. The check below confirms that the bag counts it the same way.
        bag->_SetOpenedSpace(bag->GetPackage().GetUsedSize() + n);
        ASSERT_EQ(bag->GetCanUseCell(), n);
    }
    // Posts 322 directly instead of tapping the button, so it also works for a claimed gift, which
    // has no button.
    void OpenWindow()
    {
        Post(322);
        Frames(2);
        ASSERT_NE(GiftWindow(), nullptr) << "the window did not build";
    }
    // Read while the assets are written, so a derived fixture must change it before SetUp and not
    // in the test body.
    bool m_withRow = true;
};

TEST_F(LoginGift, TheButtonStandsWhileTheGiftIsNotClaimed)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct {
        int state;
        bool button;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Activity a;
        a.state = c.state;
        ASSERT_NO_FATAL_FAILURE(List({a}));
        EXPECT_EQ(Button() != nullptr, c.button);
        EXPECT_EQ(Window("main_dailygift") != nullptr, c.button);
        // Takes the button down by message, so that the next state starts without one and a button
        // found there was brought by its own list.
        Post(324);
        Frames(2);
        EXPECT_EQ(Button(), nullptr);
    }
    // A list without the activity takes the button away.
    ASSERT_NO_FATAL_FAILURE(List({Activity()}));
    // The button must be seen standing first, otherwise its absence after the second list would
    // prove nothing.
    ASSERT_NE(Button(), nullptr);
    Activity other;
    other.id = 4000;
    ASSERT_NO_FATAL_FAILURE(List({other}));
    EXPECT_EQ(Button(), nullptr);
    EXPECT_EQ(Window("main_dailygift"), nullptr);
}

TEST_F(LoginGift, TheButtonFollowsTheCollapseAtOnceAndItsTapOpensTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(List({Activity()}));
    Dax::CLoginGiftBtn* button = Button();
    ASSERT_NE(button, nullptr);
    Dax::CWidgetForm* form = button->GetForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // Called directly and not posted, so the visibility can be checked before a single frame has
    // run.
    button->MessageProc(293, nullptr, 0);
    EXPECT_FALSE(form->isVisible()) << "hidden at once, while it still moves";
    Pass(0.2f);
    ASSERT_EQ(Button(), button) << "the button went while it slid";
    // Collapsed, the form rests 350 pixels above its base height. Expanding brings it back to
    // exactly GetBaseY, so repeated collapses do not add up.
    EXPECT_FLOAT_EQ(form->getPositionY(), button->GetBaseY() + PixelToPhysical(350));
    button->MessageProc(294, nullptr, 0);
    EXPECT_TRUE(form->isVisible());
    Pass(0.2f);
    ASSERT_EQ(Button(), button) << "the button went while it slid";
    EXPECT_FLOAT_EQ(form->getPositionY(), button->GetBaseY());

    TakeHandled();
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CWidget*>(form->GetChild(Dax::CLoginGiftBtn::kButton))));
    Frames(2);
    EXPECT_EQ(TakeHandledOf({322}), std::vector<unsigned int>{322});
    EXPECT_NE(GiftWindow(), nullptr);
    EXPECT_NE(AtServer(138202, 1).size(), 0u) << "the window asks for the list";
}

TEST_F(LoginGift, EachEntryKeepsItsPlaceAndAMalformedOneLeavesAGap)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Activity a;
    // Four entries: 1001 takes place 0, "bad" has no pair and leaves place 1 empty, 1002 takes
    // place 2, and 9999, which is not among the fixture's items, gets no icon. That leaves two
    // icons at places 0 and 2.
    a.reward = "1001,8;bad;1002,1;9999,1";
    ASSERT_NO_FATAL_FAILURE(List({a}));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Dax::CLoginGiftUI* w = GiftWindow();
    ASSERT_EQ(w->GetIcons().size(), 2u);
    EXPECT_EQ(w->GetPlaces(), (std::vector<int>{0, 2}));
    ASSERT_NE(w->GetForm(), nullptr);
    Dax::CWidget* anchor = dynamic_cast<Dax::CWidget*>(w->GetForm()->GetChild("icon1"));
    ASSERT_NE(anchor, nullptr);
    EXPECT_FALSE(anchor->isVisible());
    // Icons are placed by their centre, so half the hidden anchor's size is added to its position.
    // Places lie 70 pixels apart, which puts place 2 at 140 pixels from the first and not at 70.
    const float x0 = anchor->getPositionX() + anchor->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(w->GetIcons()[0]->getPositionX(), x0);
    EXPECT_FLOAT_EQ(w->GetIcons()[1]->getPositionX(), x0 + 2 * PixelToPhysical(70));
    EXPECT_FLOAT_EQ(w->GetIcons()[0]->getPositionY(), anchor->getPositionY() + anchor->getContentSize().height / 2);
    ASSERT_NE(w->GetIcons()[0]->GetBindingItem(), nullptr);
    ASSERT_NE(w->GetIcons()[1]->GetBindingItem(), nullptr);
    EXPECT_EQ(w->GetIcons()[0]->GetBindingItem()->GetTempleteId(), 1001u);
    EXPECT_EQ(w->GetIcons()[0]->GetBindingItem()->GetItemCurrentNum(), 8);
    EXPECT_EQ(w->GetIcons()[1]->GetBindingItem()->GetTempleteId(), 1002u);
    ASSERT_NE(w->GetClaimButton(), nullptr);
    EXPECT_TRUE(w->GetClaimButton()->GetIsEnable());
    EXPECT_EQ(w->GetClaimButton()->GetText(), "t108820001");
}

TEST_F(LoginGift, AGiftIconShowsTheTipOfItsItem)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(List({Activity()}));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Dax::CLoginGiftUI* w = GiftWindow();
    ASSERT_EQ(w->GetIcons().size(), 2u);
    // The second icon goes first, so a tip that showed the first item whatever was tapped would
    // fail at once.
    for (int i : {1, 0}) {
        SCOPED_TRACE(i);
        Dax::CTipsMgr::GetInstance()->CloseAllTips();
        ASSERT_TRUE(Tap(w->GetIcons()[i]));
        Pass(0.5f);  // a single tap is told once a double tap can no longer follow
        EXPECT_EQ(ItemTip(), std::make_pair(i == 0 ? 1001 : 1002, 9));
    }
    Dax::CTipsMgr::GetInstance()->CloseAllTips();
}

TEST_F(LoginGift, AClaimNeedsAFreeCellPerItemAndSendsExactlyTheClaim)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Activity a;
    a.reward = "1001,8;1002,1;1003,2";
    ASSERT_NO_FATAL_FAILURE(List({a}));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // Three entries need three cells, so 2 is the last number that is refused. The 8 pieces of
    // item 1001 count as one cell: the rule goes by entry, not by amount.
    const struct {
        int free;
        bool claims;
    } cases[] = {{0, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.free);
        ASSERT_NO_FATAL_FAILURE(FreeCells(c.free));
        TakeHandled();
        ASSERT_TRUE(Tap(ClaimButton()));
        Frames(1);
        std::vector<Handled> notices;
        for (const Handled& h : TakeHandled())
            if (h.id == 109101)
                notices.push_back(h);
        // Exactly one notice per refused tap. None would leave the player without a reason.
        ASSERT_EQ(notices.size(), 1u);
        Dax::CDataBuff expected;
        expected.PushChar(1);
        expected.PushString("t108820005");
        expected.PushShort(0);
        EXPECT_EQ(notices[0].payload, Bytes(expected));
        // The check for free cells comes before the request, so a refused claim leaves no trace at
        // the server.
        EXPECT_TRUE(AtServer(138201).empty());
        EXPECT_NE(GiftWindow(), nullptr) << "the window stays";
    }

    ASSERT_NO_FATAL_FAILURE(FreeCells(3));
    TakeHandled();
    ASSERT_TRUE(Tap(ClaimButton()));
    Frames(3);
    const std::vector<loopback::ReceivedFrame> claims = AtServer(138201, 1);
    ASSERT_EQ(claims.size(), 1u);
    Dax::CDataBuff body;
    // The gift's id, the value from its table row and a zero, four bytes each. With the four bytes
    // of the message id that makes 4 + 12 = 16.
    body.PushInt(kGift);
    body.PushInt(kRowValue);
    body.PushInt(0);
    EXPECT_EQ(claims[0].payload, Bytes(body));
    EXPECT_EQ(claims[0].payload.size() + 4, 16u) << "the id and three values";
    // The button's 324 is handled before the window's 323, and both go without waiting for an
    // answer from the server.
    EXPECT_EQ(TakeHandledOf({324, 323}), (std::vector<unsigned int>{324, 323}));
    EXPECT_EQ(GiftWindow(), nullptr);
    EXPECT_EQ(Button(), nullptr);
    EXPECT_EQ(Window("dailygift"), nullptr);
}

TEST_F(LoginGift, TheClaimButtonFollowsTheStateAtOpeningAndOnEveryList)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct {
        int state;
        bool enabled;
        const char* caption;
    } cases[] = {{2, false, "t108820001"}, {1, true, "t108820001"}, {0, false, "t108820004"}};
    Activity a;
    a.state = 2;
    // Opened in state 2, so the window starts with a disabled claim and the passes below change it
    // through lists alone.
    ASSERT_NO_FATAL_FAILURE(List({a}));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        a.state = c.state;
        ASSERT_NO_FATAL_FAILURE(List({a}));
        // The window must outlive each list. In state 0 the HUD button is gone, yet the window
        // stays and changes its caption.
        ASSERT_NE(ClaimButton(), nullptr);
        EXPECT_EQ(ClaimButton()->GetIsEnable(), c.enabled);
        EXPECT_EQ(ClaimButton()->GetText(), c.caption);
    }
    // Opened on a claimed gift.
    Post(323);
    // Gives the close time to be handled, so that OpenWindow builds a new window. The caption must
    // then come from the opening itself, as no further list arrives.
    Frames(2);
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NE(ClaimButton(), nullptr);
    EXPECT_FALSE(ClaimButton()->GetIsEnable());
    EXPECT_EQ(ClaimButton()->GetText(), "t108820004");
}

TEST_F(LoginGift, AShortActivityListIsDroppedWholeAndTheOldOneKept)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(List({Activity()}));
    Activity two;
    two.id = 4000;
    const std::string full = ActivityList({Activity(), two});
    // Cuts at nothing, in the middle of the count, inside the second int of the first entry (2 + 4
    // + 3 = 9), halfway, and one byte before the end.
    for (size_t cut : {size_t(0), size_t(1), size_t(9), full.size() / 2, full.size() - 1}) {
        SCOPED_TRACE(cut);
        ServerSends(138101, full.substr(0, cut));
        ASSERT_TRUE(UntilHandled(138101));
        TakeHandled();
        // In the last cut the gift's own entry is complete and just the second one is short. 4000
        // must still be absent and the old gift kept, so nothing may be stored until the whole
        // list has been read.
        ASSERT_NE(Dax::COpenServerMain::GetInstance()->GetActivityInfo(kGift), nullptr);
        EXPECT_EQ(Dax::COpenServerMain::GetInstance()->GetActivityInfo(4000), nullptr);
    }
}

// Adds equipment to the gift's items. The extra id and the equipment tip layouts must be in place
// before the world is entered.
class LoginGiftEquipment : public LoginGift {
protected:
    void SetUp() override
    {
        m_equipIds = {5003};
        LoginGift::SetUp();
    }
    void WriteMoreAssets() override
    {
        // The base writes the sheet and the table that the gift window needs, so it must still be
        // called.
        LoginGift::WriteMoreAssets();
        ASSERT_TRUE(uiw::SaveEquipTipLayouts(m_assets));
    }
};

// Each gift item is an object of its template's class: a piece of equipment shows the
// equipment tip, a plain item the item tip.
TEST_F(LoginGiftEquipment, AGiftThatIsEquipmentIsMadeAsEquipment)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Activity a;
    a.reward = "5003,1;1001,8";
    ASSERT_NO_FATAL_FAILURE(List({a}));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Dax::CLoginGiftUI* w = GiftWindow();
    ASSERT_EQ(w->GetIcons().size(), 2u);
    Dax::CItem* piece = w->GetIcons()[0]->GetBindingItem();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->ClassType(), Dax::ECT_EQUIPMENT);
    // The reward text carries just the id and the count. The bound flag is therefore set when the
    // gift's item is made.
    EXPECT_EQ(piece->GetIsBind(), 1);
    ASSERT_NE(w->GetIcons()[1]->GetBindingItem(), nullptr);
    EXPECT_EQ(w->GetIcons()[1]->GetBindingItem()->ClassType(), Dax::ECT_ITEM);

    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    tips->CloseAllTips();
    ASSERT_TRUE(Tap(w->GetIcons()[0]));
    Pass(0.5f);  // a single tap is told once a double tap can no longer follow
    EXPECT_TRUE(tips->GetEquipTips().IsOpen());
    EXPECT_EQ(tips->GetEquipTips().GetTemplateId(), 5003);
    EXPECT_EQ(tips->GetEquipTips().GetFrom(), 9);
    // (0, 0) stands for no item tip, so the tap must open the equipment tip alone and not both.
    EXPECT_EQ(ItemTip(), std::make_pair(0, 0));
    tips->CloseAllTips();
}

class LoginGiftWithoutRow : public LoginGift {
protected:
    void SetUp() override
    {
        // Cleared before the base SetUp, which has the table written.
        m_withRow = false;
        LoginGift::SetUp();
    }
};

TEST_F(LoginGiftWithoutRow, TheWindowNeedsTheActivitysTableRow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(List({Activity()}));
    // The number of windows is compared as well, since a form left behind by a half-finished build
    // would not show in GiftWindow().
    const size_t windows = Windows()->getChildren().size();
    Post(322);
    Frames(2);
    EXPECT_EQ(GiftWindow(), nullptr);
    EXPECT_EQ(Windows()->getChildren().size(), windows);
}

} // namespace
} // namespace hudtest
