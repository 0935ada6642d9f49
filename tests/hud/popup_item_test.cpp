// The new-item popup (299): what it shows for a stack, the use button's choices (the
// batch-use dialog, bound stacks first, the confirmation of an important item, the
// buff flight, the panels two templates open), the icon's tip, and short reports.
#include "HudPopupKit.h"

#include "Logic/MainLogicUI/AddNewItem.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/GameGuide.h"

namespace hudtest {
namespace {

using Dax::CAddNewItem;

// Each test fills bag cells with PutItem, posts a new-item report through Show, then reads the
// popup's widgets or taps it. The popup is looked up in the hub by name, and Use closes it, so
// pointers taken before a use must not serve after it. What a tap causes is checked on two sides:
// the messages handled inside the client, through Posted or TakeHandled, and the requests to use
// items, through UseRequests. A test enters the world first, and a cell it fills stays filled
// until RemoveItem, so stacks from earlier steps can change later results.
class NewItemTest : public HudPopupTest {
protected:
    // Null while the hub has no such panel, which is how the tests tell that the popup closed. The
    // cast from a void pointer is unchecked, so the panel name and the class must stay matched.
    CAddNewItem* Popup() { return static_cast<CAddNewItem*>(const_cast<void*>(Hub().FindPanel("m_pAddNewItem"))); }
    void Show(unsigned long long id)
    {
        // The post alone opens nothing yet; the frame that follows handles it, so callers may look
        // at Popup() straight after Show.
        Post(MsgId::kNewItemPrompt, Id64(id));
        Frames(1);
    }
    // Taps use and runs the frames that handle what it posted.
    void Use()
    {
        // A fatal assertion leaves just this helper, so callers wrap Use in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NE(Popup(), nullptr);
        // Drops what was handled before the tap, so that later checks see the tap's own messages.
        TakeHandled();
        Tap(Popup()->GetUseButton());
        Frames(2);
    }
    std::vector<unsigned int> Posted()
    {
        // Lists every outcome a use can have in these tests, not just the expected one: comparing
        // the result with an exact list then also fails on a stray dialog, confirmation or panel
        // message.
        return TakeHandledOf({MsgId::kBatchUseOpen, MsgId::kConfirmNotice, MsgId::kBuffFlight,
                              MsgId::kCharacterPanelClose, MsgId::kRowCharacterTap, MsgId::kCharacterPanelPage,
                              MsgId::kOpenSkillPanel, MsgId::kSelectSkillTab, MsgId::kNewItemClose});
    }
};

TEST_F(NewItemTest, AStackShowsTheBagCountNameAndNoticePicture)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    PutItem(2, kPotion, 21, 3);
    PutItem(4, kPotion, 41, 2, true);
    Show(21);
    CAddNewItem* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->GetForm(), nullptr);
    EXPECT_EQ(Window("form_newitem"), popup->GetForm());
    ASSERT_NE(popup->GetIcon(), nullptr);
    ASSERT_NE(popup->GetNameText(), nullptr);
    ASSERT_NE(popup->GetNoticeIcon(), nullptr);
    // Cells 2 and 4 hold 3 and 2 potions, so 5 is shown although the reported stack 21 has 3;
    // bound and unbound stacks count together.
    EXPECT_EQ(popup->GetIcon()->GetText(), "5") << "the bag's count of the template";
    EXPECT_EQ(popup->GetIcon()->GetAlign(), 40u);
    EXPECT_EQ(popup->GetNameText()->GetText(), "药水");
    ASSERT_NE(popup->GetNoticeIcon()->GetForeImage(), nullptr);
    EXPECT_EQ(popup->GetNoticeIcon()->GetForeImage()->getFrameName(), "notice_1.png");
    EXPECT_EQ(popup->GetShownTemplate(), kPotion);
    EXPECT_EQ(popup->GetShownId(), 21u);

    // The newest item replaces the shown one; a stack of one shows no count.
    PutItem(6, kPill, 61, 1);
    Show(61);
    // The second report refills the same popup object, which is why the pointer taken earlier may
    // still be used below.
    ASSERT_EQ(Popup(), popup);
    EXPECT_EQ(popup->GetShownId(), 61u);
    ASSERT_NE(popup->GetIcon(), nullptr);
    ASSERT_NE(popup->GetNameText(), nullptr);
    // The text for a single item is one space, not an empty string.
    EXPECT_EQ(popup->GetIcon()->GetText(), " ");
    EXPECT_EQ(popup->GetNameText()->GetText(), "丹药");
    // Counts the windows by name, since a leftover second form would not show in the popup's own
    // getters.
    int windows = 0;
    for (engine::Node* n : Windows()->getChildren()) {
        Dax::CWidgetForm* f = dynamic_cast<Dax::CWidgetForm*>(n);
        windows += f && f->GetName() == "form_newitem";
    }
    EXPECT_EQ(windows, 1);
}

TEST_F(NewItemTest, ABatchStackOpensTheBatchDialogAndAStackOfOneIsUsed)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    PutItem(3, kPotion, 31, 5);
    Show(31);
    ASSERT_NO_FATAL_FAILURE(Use());
    // Takes whole records, because both the order of the messages and the payload of one of them
    // are checked.
    const std::vector<Handled> handled = TakeHandled();
    std::vector<unsigned int> ids;
    std::string batch;
    for (const Handled& h : handled) {
        if (h.id == MsgId::kBatchUseOpen)
            batch = h.payload;
        if (h.id == MsgId::kBatchUseOpen || h.id == MsgId::kNewItemClose)
            ids.push_back(h.id);
    }
    // The popup closes itself; the batch-use dialog, opening, asks it to close once more.
    EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kBatchUseOpen, MsgId::kNewItemClose, MsgId::kNewItemClose}));
    // The reads must follow the payload's layout: the instance id, then two floats. Failed() is
    // asked last so that it covers all three reads. The parser is given the bytes of batch, which
    // therefore has to stay alive and unchanged meanwhile.
    Dax::CDataParse in(batch.data(), static_cast<unsigned int>(batch.size()));
    EXPECT_EQ(in.ReadINT_64(), 31u);
    EXPECT_FLOAT_EQ(in.ReadFLOAT(), -10.f);
    EXPECT_FLOAT_EQ(in.ReadFLOAT(), -10.f);
    EXPECT_FALSE(in.Failed());
    EXPECT_TRUE(UseRequests().empty()) << "the dialog uses them, not the popup";
    EXPECT_EQ(Popup(), nullptr) << "closed";

    // A single potion never opens the dialog.
    PutItem(8, kPotion, 81, 1);
    // Without this the five potions of cell 3 would still be in the bag and the template's count
    // would be 6, not 1.
    Bag().RemoveItem(3);
    Show(81);
    ASSERT_NO_FATAL_FAILURE(Use());
    // One close message here against two above, as no dialog opens to ask for the second.
    EXPECT_EQ(Posted(), (std::vector<unsigned int>{MsgId::kNewItemClose}));
    EXPECT_EQ(UseRequests(1), (std::vector<std::pair<unsigned long long, int>>{{81, 1}}));
}

TEST_F(NewItemTest, UseTakesBoundStacksFirstInCellOrder)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // In the first case cells 3, 5 and 7 hold ids 30, 50 and 70, and the popup shows 70. The
    // expected id is 50: not the lowest cell, which is unbound, and not the shown stack, but the
    // lowest bound cell.
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> cells;  // cell, bound (instance id = cell * 10)
        unsigned long long used;
    } cases[] = {
        {"bound after unbound", {{3, false}, {5, true}, {7, true}}, 50},
        {"only unbound", {{4, false}, {9, false}}, 40},
        {"bound first cell", {{2, true}, {6, false}}, 20},
    };
    for (const Case& k : cases) {
        // Empties the cells of the previous case, whose stacks share the template and could
        // otherwise be picked.
        for (int cell = 1; cell <= 40; ++cell)
            Bag().RemoveItem(cell);
        for (const auto& c : k.cells)
            PutItem(c.first, kPill, static_cast<unsigned long long>(c.first) * 10, 4, c.second);
        // The popup shows the last stack; whichever it shows, the bound ones go first.
        Show(static_cast<unsigned long long>(k.cells.back().first) * 10);
        ASSERT_NO_FATAL_FAILURE(Use());
        // The request asks for 1 although each stack holds 4; for this template a larger stack
        // opens no batch dialog.
        EXPECT_EQ(UseRequests(1), (std::vector<std::pair<unsigned long long, int>>{{k.used, 1}})) << k.what;
        // Moves the mark past the frames received so far, so that the next case compares its own
        // request alone.
        m_seen = m_game.frames().size();
        EXPECT_EQ(Posted(), (std::vector<unsigned int>{MsgId::kNewItemClose})) << k.what;
    }
}

TEST_F(NewItemTest, AnImportantItemAsksForConfirmationAndABuffItemFlies)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    PutItem(1, kSeal, 11, 1);
    Show(11);
    ASSERT_NO_FATAL_FAILURE(Use());
    std::vector<std::string> confirm = PayloadsOf(MsgId::kConfirmNotice);
    ASSERT_EQ(confirm.size(), 1u);
    Dax::CDataParse in(confirm[0].data(), static_cast<unsigned int>(confirm[0].size()));
    // The confirmation carries the item's instance id and a count of 1 after the text id; the use
    // request itself is not sent at this point, as the empty UseRequests() below shows.
    EXPECT_EQ(in.ReadUINT8(), 3);
    EXPECT_EQ(in.ReadINT(), kSealConfirmText);
    EXPECT_EQ(in.ReadINT_64(), 11u);
    EXPECT_EQ(in.ReadINT(), 1);
    EXPECT_FALSE(in.Failed());
    EXPECT_TRUE(UseRequests().empty());

    PutItem(2, kBuffScroll, 22, 1);
    Show(22);
    ASSERT_NE(Popup(), nullptr);
    // Read before the tap, because the popup is gone once Use returns.
    const engine::Vec2 centre = Popup()->GetIconCentre();
    ASSERT_NO_FATAL_FAILURE(Use());
    std::vector<std::string> flight = PayloadsOf(MsgId::kBuffFlight);
    ASSERT_EQ(flight.size(), 1u);
    Dax::CDataParse f(flight[0].data(), static_cast<unsigned int>(flight[0].size()));
    // The payload holds whole numbers, so the centre is cut to int in the same way before
    // comparing.
    EXPECT_EQ(f.ReadINT(), static_cast<int>(centre.x));
    EXPECT_EQ(f.ReadINT(), static_cast<int>(centre.y));
    EXPECT_EQ(f.ReadString(), "item_" + std::to_string(kBuffScroll) + ".png");
    EXPECT_FALSE(f.Failed());
    // The flight comes along with the use request and does not replace it, unlike the confirmation
    // above.
    EXPECT_EQ(UseRequests(1), (std::vector<std::pair<unsigned long long, int>>{{22, 1}}));
}

TEST_F(NewItemTest, TwoTemplatesOpenTheirPanelsOnlyWithTheirFunctions)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CGameGuide* guide = Dax::CGameGuide::GetInstance();
    ASSERT_NE(guide, nullptr);
    struct Case {
        int templateId;
        int function;
        bool open;
        std::vector<unsigned int> posted;
    } cases[] = {
        {kDressBook, 209, false, {MsgId::kNewItemClose}},
        {kDressBook, 209, true,
         {MsgId::kCharacterPanelClose, MsgId::kRowCharacterTap, MsgId::kCharacterPanelPage, MsgId::kNewItemClose}},
        {kSkillBook, 504, false, {MsgId::kNewItemClose}},
        {kSkillBook, 504, true, {MsgId::kOpenSkillPanel, MsgId::kSelectSkillTab, MsgId::kNewItemClose}},
    };
    unsigned long long id = 100;
    for (const Case& k : cases) {
        // Set for each case, open or locked, so no case depends on the state the one before left
        // behind.
        guide->SetFunOpen(k.function, k.open);
        ++id;
        // Ids run from 101 and cells from 11 (101 - 90), giving each case its own pair.
        PutItem(static_cast<int>(id - 90), k.templateId, id, 1);
        Show(id);
        ASSERT_NO_FATAL_FAILURE(Use());
        std::vector<Handled> handled = TakeHandled();
        std::vector<unsigned int> ids;
        // Stays -1 if no message with a page number arrives, so an open case then fails the page
        // check.
        short page = -1;
        for (const Handled& h : handled) {
            for (unsigned int want : {MsgId::kCharacterPanelClose, MsgId::kRowCharacterTap,
                                      MsgId::kCharacterPanelPage, MsgId::kOpenSkillPanel, MsgId::kSelectSkillTab,
                                      MsgId::kNewItemClose})
                if (h.id == want)
                    ids.push_back(h.id);
            if (h.id == MsgId::kCharacterPanelPage || h.id == MsgId::kSelectSkillTab) {
                Dax::CDataParse in(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
                page = in.ReadINT16();
            }
            if (h.id == MsgId::kRowCharacterTap) {
                EXPECT_TRUE(h.payload.empty());
            }
        }
        EXPECT_EQ(ids, k.posted) << k.templateId << (k.open ? " open" : " locked");
        if (k.open) {
            // The dress book's message must carry page 6 and the skill book's tab message 4.
            EXPECT_EQ(page, k.templateId == kDressBook ? 6 : 4);
        }
        // The item is used in locked cases too; the function decides just whether the panels open.
        EXPECT_EQ(UseRequests(1), (std::vector<std::pair<unsigned long long, int>>{{id, 1}})) << k.templateId;
        m_seen = m_game.frames().size();
        // If stack 101 stayed in cell 11, the second case would use it instead of 102, since the
        // lower cell goes first.
        Bag().RemoveItem(static_cast<int>(id - 90));  // as the server's answer would
    }
}

// The server sets stack counts up to the top of the 32-bit range: the bag's count of the
// template stops there instead of wrapping, so the popup still shows a count and uses.
TEST_F(NewItemTest, StacksAddingUpPastTheIntegerRangeStillShowAndUse)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    PutItem(3, kPill, 31, 2147483647, true);
    PutItem(7, kPill, 71, 5);
    Show(71);
    ASSERT_NE(Popup(), nullptr);
    ASSERT_NE(Popup()->GetForm(), nullptr);
    ASSERT_NE(Popup()->GetIcon(), nullptr);
    // 2147483647 + 5 wrapped to 32 bits would be -2147483644; the expected text is the limit
    // itself.
    EXPECT_EQ(Popup()->GetIcon()->GetText(), "2147483647");
    ASSERT_NO_FATAL_FAILURE(Use());
    EXPECT_EQ(UseRequests(1), (std::vector<std::pair<unsigned long long, int>>{{31, 1}})) << "the bound stack first";
    m_seen = m_game.frames().size();
    EXPECT_EQ(Posted(), (std::vector<unsigned int>{MsgId::kNewItemClose}));
}

TEST_F(NewItemTest, TheIconShowsTheTipOfABoundStackFirst)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    ASSERT_NE(tips, nullptr);
    PutItem(5, kPill, 55, 2, false);
    PutItem(9, kPill, 99, 2, true);
    Show(55);
    Dax::CItemTips& tip = tips->GetItemTips();
    // Closes tips left open, so that IsOpen() below can be true just because of the tap.
    tips->CloseAllTips();
    ASSERT_NE(Popup(), nullptr);
    ASSERT_NE(Popup()->GetIcon(), nullptr);
    Tap(Popup()->GetIcon());
    Pass(0.5f);  // a single tap is told once a double tap can no longer follow
    ASSERT_TRUE(tip.IsOpen());
    // The popup shows 55 from cell 5, yet the tip is for 99, the bound stack in cell 9.
    EXPECT_EQ(tip.GetInstanceId(), 99u);
    EXPECT_EQ(tip.GetFrom(), 1);
    EXPECT_EQ(tip.GetCell(), 9);
    tips->CloseAllTips();

    // With none left in the bag: the template's read-only tip.
    Bag().RemoveItem(5);
    Bag().RemoveItem(9);
    ASSERT_NE(Popup(), nullptr);
    Tap(Popup()->GetIcon());
    Pass(0.5f);  // a single tap is told once a double tap can no longer follow
    ASSERT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.GetTemplateId(), kPill);
    // The tip's source is 5 with cell 0 here, against 1 with the stack's own cell when it came
    // from the bag.
    EXPECT_EQ(tip.GetFrom(), 5);
    EXPECT_EQ(tip.GetCell(), 0);
    tips->CloseAllTips();
    // And use with nothing left only closes.
    ASSERT_NO_FATAL_FAILURE(Use());
    EXPECT_EQ(Posted(), (std::vector<unsigned int>{MsgId::kNewItemClose}));
    EXPECT_TRUE(UseRequests().empty());
}

TEST_F(NewItemTest, AShortReportOrAnItemNotInTheBagShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Seven bytes, one short of a 64-bit id. The explicit length is needed because the literal
    // starts with a zero byte and would otherwise end there as an empty string.
    Post(MsgId::kNewItemPrompt, std::string("\x00\x00\x00\x00\x00\x00\x15", 7));
    Frames(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Window("form_newitem"), nullptr);

    Show(777);  // not in the bag
    Frames(2);
    EXPECT_EQ(Popup(), nullptr);

    PutItem(1, kPill, 15, 2);
    Show(15);
    ASSERT_NE(Popup(), nullptr);
    // A report too short to read must be dropped before the popup changes, so the id, the panel
    // and its window are all checked afterwards.
    Post(MsgId::kNewItemPrompt, std::string("\x01", 1));
    Frames(3);
    ASSERT_NE(Popup(), nullptr) << "the shown item stays";
    EXPECT_EQ(Popup()->GetShownId(), 15u);
    EXPECT_NE(Popup()->GetForm(), nullptr);
}

} // namespace
} // namespace hudtest
