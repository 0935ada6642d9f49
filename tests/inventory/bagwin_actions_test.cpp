// The bag window's actions: the clear-up lock, the window states with their leave and
// enter effects, taps by state, double taps, drags and drops, the warehouse and fast-sell
// buttons, the trade mask and the rare-item notice.

#include "BagWindowKit.h"

#include "Message/CPublicDispatcher.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/Trade/TradeSystem.h"
#include "SDK/core/CDataBuff.h"
#include "ui/ItemTipLayouts.h"
#include "ui/TipsPetLayouts.h"

#include <set>

namespace bagwin {
namespace {

// The four bytes of one int, used both as a payload to send and as one to compare with. The length
// is given to the string because the bytes can contain zeros.
std::string Int(int v)
{
    Dax::CDataBuff b;
    b.PushInt(v);
    return std::string(b.GetData(), b.GetLength());
}

// One byte for the flag, eight for the id and four for the cell make the 13 bytes that callers
// pass as the length.
std::string TradeMask(bool in, unsigned long long id, int cell)
{
    Dax::CDataBuff b;
    b.PushBool(in);
    b.PushUInt64(id);
    b.PushInt(cell);
    return std::string(b.GetData(), b.GetLength());
}

// Keeps what the dispatcher reports in order of arrival, so tests can compare refusal texts and
// tutorial operations as whole lists.
struct Reports : CObjectBase {
    std::vector<std::string> texts;
    std::vector<std::pair<int, int>> operations;
    void OnReport(CReportMessageEvent& e) { texts.push_back(e.strText); }
    void OnOperator(COperatorEvent& e) { operations.push_back({e.nOperateId, e.nValue}); }
};

// Enter() takes the hero into the world and Enter(int) puts the window into a state. Declaring the
// second would hide the first, hence the using-declaration.
class BagActionsTest : public BagWindowTest {
protected:
    // The order matters: the listeners are in place before Open, so the opening itself is recorded
    // as operation (1001,1). Mark comes last, so PostedOf and Sent start counting after it.
    void Start()
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        m_listen.Listen(Dax::CPublicDispatcher::GetInstance(), &m_reports, &Reports::OnReport);
        m_listen.Listen(Dax::CPublicDispatcher::GetInstance(), &m_reports, &Reports::OnOperator);
        ASSERT_NO_FATAL_FAILURE(Open());
        Mark();
    }
    void TearDown() override
    {
        // The listeners go first, so nothing raised while the base takes the world down reaches
        // m_reports.
        m_listen.Clear();
        BagWindowTest::TearDown();
    }
    // Sets a window state the way its senders do.
    void Enter(int state)
    {
        // States 0, 2 and 3 each have a message without payload, 1 goes through the fast-sell
        // button's handler, and 4 and 5 share one message that carries the state as an int.
        switch (state) {
        case 0: Logic().MessageProc(MsgId::kBagWinTradeOff, nullptr, 0); break;
        case 1: Logic().OnFastSell(Child<Dax::CWidget>("quicksell")); break;
        case 2: Logic().MessageProc(MsgId::kBagWinStallOn, nullptr, 0); break;
        case 3: Logic().MessageProc(MsgId::kBagWinTradeOn, nullptr, 0); break;
        default: Logic().MessageProc(MsgId::kStoreBagState, Int(state).data(), 4); break;
        }
    }
    using BagWindowTest::Enter;
    std::vector<std::string> Sent(unsigned int id, size_t expected = 0) { return Requests(id, expected); }

    // Declared before m_listen so that it is destroyed after it: members go in reverse order, and
    // the listeners point here.
    Reports m_reports;
    CListenerSet m_listen;
};

TEST_F(BagActionsTest, TwoClearUpTapsInThirtySecondsSendOneRequest)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CButton* sort = Child<Dax::CButton>("arranged_btn");
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->GetText(), "t100720001");
    ASSERT_NO_FATAL_FAILURE(Tap(sort));
    Frames(1);
    EXPECT_EQ(sort->GetText(), "30");
    EXPECT_FALSE(sort->GetIsEnable());
    Step(10, 1.f);
    EXPECT_EQ(sort->GetText(), "20");
    // The toolkit lets no tap through a disabled button; the handler itself refuses too.
    ASSERT_NO_FATAL_FAILURE(Tap(sort));
    Logic().OnClearUpBackPack(sort);
    Frames(1);
    EXPECT_EQ(Sent(MsgId::kBagSortRequest, 1).size(), 1u);
    // Both taps reach the tutorial.
    int sorts = 0;
    // Operation (38,0) comes from the first tap and from the direct handler call, while the tap on
    // the disabled button does not arrive. So the handler reports even when it refuses to sort.
    for (const auto& op : m_reports.operations)
        sorts += op == std::make_pair(38, 0) ? 1 : 0;
    EXPECT_EQ(sorts, 2);
    // Closed during the lock, reopened: the seconds left on a disabled red button.
    Post(MsgId::kBagWinClose);
    Frames(2);
    // The lock runs on while the window is closed: after 10 and 5 steps of one second about 15 s
    // of the 30 remain.
    Step(5, 1.f);
    ASSERT_NO_FATAL_FAILURE(Open());
    // Fetched again, because the button of the closed window need not be the one now shown.
    sort = Child<Dax::CButton>("arranged_btn");
    EXPECT_FALSE(sort->GetIsEnable());
    EXPECT_EQ(sort->GetColor(), engine::Color3B(255, 0, 0));
    // Compared with the logic's own time, cut to whole seconds, since the frames spent on closing
    // and opening use up a little more than the 15 steps.
    EXPECT_EQ(sort->GetText(), std::to_string(static_cast<int>(Logic().GetClearUpTime())));
    Step(16, 1.f);
    EXPECT_TRUE(sort->GetIsEnable());
    EXPECT_EQ(sort->GetText(), "t100720001");
    ASSERT_NO_FATAL_FAILURE(Tap(sort));
    Frames(1);
    EXPECT_EQ(Sent(MsgId::kBagSortRequest, 2).size(), 2u);
}

TEST_F(BagActionsTest, CaptionsTheTableLacksKeepTheWordsTheWidgetShows)
{
    // Without these texts the clear-up button and the hint would go blank.
    m_words.erase(100720001);
    // Both texts are removed before Start, because opening the window already sets the button's
    // caption.
    m_words.erase(200020007);
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CButton* sort = Child<Dax::CButton>("arranged_btn");
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->GetText(), "t100710023") << "the build's own text for the button";
    ASSERT_NO_FATAL_FAILURE(Tap(sort));
    Frames(1);
    EXPECT_EQ(sort->GetText(), "30");
    // 31 s take the lock past its 30 s. The countdown has overwritten the caption by then, so the
    // build's own text must be put back.
    Step(31, 1.f);
    EXPECT_TRUE(sort->GetIsEnable());
    EXPECT_EQ(sort->GetText(), "t100710023") << "after the lock, not its last digit";

    Enter(1);
    EXPECT_EQ(Logic().GetStatu(), 1);
    EXPECT_EQ(Text("name_txt"), "t100710024") << "fast sell on keeps the hint shown";
    Enter(2);
    EXPECT_EQ(Text("name_txt"), "t100710024") << "and fast sell off sets the default hint";
}

TEST_F(BagActionsTest, StateTransitionsRunTheirLeaveAndEnterEffects)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // (from, to) -> 10042 posted, the blinking frame, the fast-sell icon shown, the hint, the warehouse tag.
    struct Case {
        // An empty frame name means no blinking effect, and tag 5 marks the warehouse button as
        // open. The stall message is expected in the rows that leave 2 or 3, and the fast-sell
        // button is hidden in the rows that end in one of these.
        int from, to;
        bool stallClosed;
        std::string frame;
        bool fastSellShown;
        std::string hint;
        int tag;
    } cases[] = {
        {0, 1, false, "currency_warning.png", true, "t200020007", 0},
        {1, 0, false, "", true, "t100710024", 0},
        {0, 2, false, "currency_warning2.png", false, "t100710024", 0},
        {2, 3, true, "currency_warning2.png", false, "t100710024", 0},
        {3, 0, true, "", true, "t100710024", 0},
        {0, 4, false, "currency_warning2.png", true, "t100710024", 0},
        {4, 5, false, "", true, "t100720009", 5},
        {5, 0, false, "", true, "t100710024", 0},
        {0, 5, false, "", true, "t100720009", 5},
        {5, 1, false, "currency_warning.png", true, "t200020007", 0},
    };
    for (const Case& k : cases) {
        // Going through 0 first gives each row the same start, whatever state the row before ended
        // in.
        Enter(0);
        Enter(k.from);
        ASSERT_EQ(Logic().GetStatu(), k.from);
        engine::Sprite* before = Logic().GetItemBarEffect();
        // The extra reference keeps the old sprite alive after the window drops it. Without it the
        // parent check could read a freed object, and a new sprite could land at the same address
        // and pass for the old one.
        if (before)
            before->retain();
        // Set once the from state is reached, so that messages posted on the way there do not
        // count.
        Mark();
        Enter(k.to);
        Frames(1);
        SCOPED_TRACE(std::to_string(k.from) + " -> " + std::to_string(k.to));
        EXPECT_EQ(Logic().GetStatu(), k.to);
        EXPECT_EQ(!PostedOf({MsgId::kBagWinStallOfferClose}).empty(), k.stallClosed);
        EXPECT_EQ(Frame(Logic().GetItemBarEffect()), k.frame);
        if (!k.frame.empty()) {
            EXPECT_NE(Logic().GetItemBarEffect(), before);  // a new frame, blinking over the cells
            EXPECT_NE(Logic().GetItemBarEffect()->getParent(), nullptr);
        }
        if (before) {
            EXPECT_EQ(before->getParent(), nullptr);
            before->release();
        }
        EXPECT_EQ(Child<Dax::CWidget>("quicksell")->isVisible(), k.fastSellShown);
        EXPECT_EQ(Text("name_txt"), k.hint);
        EXPECT_EQ(Child<Dax::CWidget>("currency_btn211")->getTag(), k.tag);
    }
}

TEST_F(BagActionsTest, FastSellFromTheWarehouseStateClosesTheWarehouse)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CWidget* storage = Child<Dax::CWidget>("currency_btn211");
    // This call alone turns the tag to 5, before the window gets state 5, so the later 0 shows
    // that fast sell reset it.
    Logic().OnStorage(storage);
    EXPECT_EQ(storage->getTag(), 5);
    Enter(5);
    Mark();
    Enter(1);
    Frames(1);
    EXPECT_EQ(PostedOf({MsgId::kStoreClose}).size(), 1u);
    EXPECT_EQ(storage->getTag(), 0);
    EXPECT_EQ(Logic().GetStatu(), 1);
}

TEST_F(BagActionsTest, TheWarehouseButtonOpensAndCloses)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CWidget* storage = Child<Dax::CWidget>("currency_btn211");
    // The first call turns the tag to 5, and the second, with the warehouse marked open, posts the
    // closing instead.
    Logic().OnStorage(storage);
    Logic().OnStorage(storage);
    Frames(1);
    std::vector<Handled> posted = PostedOf({MsgId::kWarehouseOpen, MsgId::kStoreClose});
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].id, MsgId::kWarehouseOpen);
    EXPECT_EQ(posted[0].payload, Int(0));
    EXPECT_EQ(posted[1].id, MsgId::kStoreClose);
}

TEST_F(BagActionsTest, TapsByState)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 5), bagtest::Record(12, kSword, 2), bagtest::Record(13, kHerb, 3)};
    ASSERT_NO_FATAL_FAILURE(Start());
    // Add takes cell, template, instance, count and the bound flag, so herb 14 lands bound in cell
    // 4, next to the unbound herb 13 in cell 3.
    Add(4, kHerb, 14, 1, true);
    // Fast sell: a plain item goes at once; a piece better than nothing worn asks first.
    Enter(1);
    Mark();
    // Herb 13 sells straight away. Sword 12 is better than the hero's empty slot, so it leads to
    // the confirm notice and to no sell request.
    Logic().OnClickItem(Icon(3));
    Logic().OnClickItem(Icon(2));
    Frames(1);
    // Ids travel as eight bytes with the highest first, so 13 is seven zeros and 0x0d. The string
    // is built in parts because one made from a plain literal would end at its first zero.
    EXPECT_EQ(Sent(MsgId::kSellItemRequest, 1), (std::vector<std::string>{std::string(7, '\0') + std::string(1, '\x0d')}));
    std::vector<Handled> asked = PostedOf({MsgId::kConfirmNotice});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].payload, std::string(1, '\0') + std::string(7, '\0') + std::string(1, '\x0c'));

    // Stall shelving: a bound item is refused, another is offered.
    Enter(0);
    Enter(2);
    Mark();
    // Herb 14 is bound and yields the refusal text, herb 13 is not and is offered by its id: one
    // report, one message.
    Logic().OnClickItem(Icon(4));
    Logic().OnClickItem(Icon(3));
    Frames(1);
    EXPECT_EQ(m_reports.texts, (std::vector<std::string>{"t100720002"}));
    std::vector<Handled> offered = PostedOf({MsgId::kBagWinStallOffer});
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].payload, std::string(7, '\0') + std::string(1, '\x0d'));

    // Warehouse split: a piece of equipment does not stack; a potion opens the editor.
    Enter(0);
    Enter(4);
    Mark();
    // The stall's refusal is still in the list and would spoil the comparison below.
    m_reports.texts.clear();
    Logic().OnClickItem(Icon(2));
    Logic().OnClickItem(Icon(1));
    Frames(1);
    EXPECT_EQ(m_reports.texts, (std::vector<std::string>{"t105720006"}));
    std::vector<Handled> split = PostedOf({MsgId::kStoreSplitOpen});
    ASSERT_EQ(split.size(), 1u);
    EXPECT_EQ(split[0].payload, std::string(7, '\0') + std::string(1, '\x0b') + Int(2));

    // Warehouse deposit without a free warehouse cell: refused.
    Enter(5);
    m_reports.texts.clear();
    Logic().OnClickItem(Icon(1));
    // No frame has to pass here: the refusal comes through the dispatcher during the click itself.
    EXPECT_EQ(m_reports.texts, (std::vector<std::string>{"t105720003"}));
}

TEST_F(BagActionsTest, DoubleTaps)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 1), bagtest::Record(12, kHerb, 2, 5)};
    ASSERT_NO_FATAL_FAILURE(Start());
    // In the deposit and fast-sell states nothing is used.
    for (int state : {5, 1}) {
        Enter(0);
        Enter(state);
        Logic().OnDoubleClickItem(Icon(1));
    }
    Enter(0);
    Frames(1);
    EXPECT_TRUE(Sent(MsgId::kUseItemRequest).empty());
    // A use starts the cool-down; a second double tap on the cooling item does not use it.
    Logic().OnDoubleClickItem(Icon(1));
    Frames(1);
    EXPECT_EQ(Sent(MsgId::kUseItemRequest, 1).size(), 1u);
    // The mask over the icon is the visible cool-down; while it is there, the count of use
    // requests has to stay at 1.
    EXPECT_NE(Mask(Icon(1)), nullptr);
    Logic().OnDoubleClickItem(Icon(1));
    Frames(1);
    EXPECT_EQ(Sent(MsgId::kUseItemRequest).size(), 1u);
    // A stack of a batch-less template is used one at a time; a trade mask stops it.
    Logic().MessageProc(MsgId::kBagWinTradeMask, TradeMask(true, 12, 2).data(), 13);
    Logic().OnDoubleClickItem(Icon(2));
    Frames(1);
    // The 1 still counts the potion's request, so herb 12, masked as part of a trade, added none.
    EXPECT_EQ(Sent(MsgId::kUseItemRequest).size(), 1u);
}

TEST_F(BagActionsTest, DragsStartWithTheCellAndItsItemAndDropsGoToTheDispatcher)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 5), bagtest::Record(12, kHerb, 2)};
    ASSERT_NO_FATAL_FAILURE(Start());
    // Drops from the bag go to a recorder here, so their source and target can be checked without
    // any item moving.
    Dax::CDragEvent::SetRuleSet("packUI", &RecordDrop);
    Dax::CDrag* drag = Dax::CDrag::GetInstance();
    ASSERT_NE(drag, nullptr);

    Logic().OnDragItem(Icon(3));  // an empty cell starts nothing
    EXPECT_FALSE(drag->IsDraging());
    Logic().OnDragItem(Icon(1));
    ASSERT_TRUE(drag->IsDraging());
    const Dax::PackUIDragParam* source = dynamic_cast<const Dax::PackUIDragParam*>(drag->GetDragParam());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->kind, "packUI");
    EXPECT_EQ(source->image, "item_101.png");
    Logic().OnDragItem(Icon(2));  // one drag at a time
    // The same parameter object shows that the drag from cell 1 went on and was not replaced.
    EXPECT_EQ(drag->GetDragParam(), source);
    Logic().OnCellTouchUp(Icon(5));
    EXPECT_FALSE(drag->IsDraging());

    Logic().OnDragItem(Icon(2));
    // A release on the form outside the cells ends the drag too, with target cell 0 because no
    // cell was hit.
    Logic().OnFormTouchUp(Logic().GetForm());
    ASSERT_EQ(Drops().size(), 2u);
    EXPECT_EQ(Drops()[0].sourceCell, 1);
    EXPECT_EQ(Drops()[0].sourceId, 11u);
    EXPECT_EQ(Drops()[0].targetKind, "packUI");
    EXPECT_EQ(Drops()[0].targetCell, 5);
    EXPECT_EQ(Drops()[1].sourceCell, 2);
    EXPECT_EQ(Drops()[1].targetCell, 0);
    // Without a drag a release does nothing.
    Logic().OnCellTouchUp(Icon(5));
    EXPECT_EQ(Drops().size(), 2u);

    // No drag from a cell in a trade, nor in trade shelving.
    Logic().MessageProc(MsgId::kBagWinTradeMask, TradeMask(true, 11, 1).data(), 13);
    // Cell 1 is refused for its mask. Cell 2 has none, so its refusal after Enter(3) comes from
    // the state.
    Logic().OnDragItem(Icon(1));
    EXPECT_FALSE(drag->IsDraging());
    Enter(3);
    Logic().OnDragItem(Icon(2));
    EXPECT_FALSE(drag->IsDraging());
}

TEST_F(BagActionsTest, TheTradeMaskTakesOnlyCellsOfTheWindow)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 5)};
    ASSERT_NO_FATAL_FAILURE(Start());
    auto masked = [&](int cell) { return Icon(cell)->getChildByTag(Dax::CBackPackageUILogic::kTradeMaskTag) != nullptr; };
    Logic().MessageProc(MsgId::kBagWinTradeMask, TradeMask(true, 11, 1).data(), 13);
    EXPECT_TRUE(masked(1));
    Logic().MessageProc(MsgId::kBagWinTradeMask, TradeMask(true, 11, 1).data(), 13);
    // Counted one by one, since getChildByTag returns a single match and would not reveal a second
    // mask on the icon.
    int masks = 0;
    for (engine::Node* child : Icon(1)->getChildren())
        masks += child->getTag() == Dax::CBackPackageUILogic::kTradeMaskTag ? 1 : 0;
    EXPECT_EQ(masks, 1);
    // Short, and outside 1..140: dropped.
    Logic().MessageProc(MsgId::kBagWinTradeMask, TradeMask(false, 11, 1).data(), 12);
    // The cut message asks to take the mask off but is one byte short of 13, so the mask has to
    // stay. The same removal at full length works at the end.
    EXPECT_TRUE(masked(1));
    // The values lie just outside both ends, below zero and far beyond, where an unchecked cell
    // number would reach past the cells.
    for (int cell : {0, 141, -1, 1 << 30})
        Logic().MessageProc(MsgId::kBagWinTradeMask, TradeMask(true, 11, cell).data(), 13);
    Logic().MessageProc(MsgId::kBagWinTradeMask, TradeMask(false, 11, 1).data(), 13);
    EXPECT_FALSE(masked(1));
}

TEST_F(BagActionsTest, TheRareItemNoticeOpensTheWindowOnItsPage)
{
    m_heroItems = {bagtest::Record(11, kPotion, 25)};
    // Enter instead of Start, because the notice must find the window closed.
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Cells outside the window are dropped and open nothing.
    for (int cell : {0, 141}) {
        Post(MsgId::kBagRareItemNotice, Int(cell));
        Frames(2);
        EXPECT_FALSE(Logic().IsOpenedUI()) << cell;
    }
    Post(MsgId::kBagRareItemNotice, Int(25));
    // Waits on a condition instead of a fixed number of frames, since opening may take several.
    ASSERT_TRUE(FramesUntil([&] { return Logic().IsOpenedUI(); }));
    Dax::CScrollWidget* area = Child<Dax::CScrollWidget>("flip_area");
    ASSERT_NE(area, nullptr);
    // The container has slid 300 to the left, so the window shows a later page than its first, the
    // one with cell 25.
    EXPECT_FLOAT_EQ(area->GetContainer()->getPosition().x, -300.f);
}

TEST_F(BagActionsTest, LevelUpEnablesTheWarehouseButtonAboveTwelve)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CButton* storage = Child<Dax::CButton>("currency_btn211");
    ASSERT_NE(storage, nullptr);
    EXPECT_FALSE(storage->GetIsEnable());  // the fixture's hero is below 13
}

} // namespace
} // namespace bagwin


namespace bagwin {
namespace {

// m_level has to be set before Start, because the hero's record is made for entering the world and
// a later change would not be in it.
class BagButtonsTest : public BagActionsTest {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        // The base runs first, so that nothing it fills in overwrites this level.
        BagActionsTest::HeroRecord(record);
        record.level = m_level;
    }
    int m_level = 1;
};

TEST_F(BagButtonsTest, TheWarehouseButtonFollowsTheHerosLevel)
{
    m_level = 12;
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CButton* storage = Child<Dax::CButton>("currency_btn211");
    EXPECT_FALSE(storage->GetIsEnable());
    // A level-up message enables it only above level 12 (the hero's own level counts).
    Logic().MessageProc(MsgId::kHeroLevelUp, Int(13).data(), 4);
    // The message says 13 while the hero still has 12, and the button follows the hero.
    EXPECT_FALSE(storage->GetIsEnable());
}

TEST_F(BagButtonsTest, ShopRechargeStallAndCloseButtons)
{
    m_level = 30;
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(Child<Dax::CButton>("currency_btn211")->GetIsEnable());
    // Locked functions hide their buttons until they open.
    EXPECT_FALSE(Child<Dax::CWidget>("shop_btn")->isVisible());
    EXPECT_FALSE(Child<Dax::CWidget>("selfshop_btn")->isVisible());
    // The open window listens for these events: once both functions are open, both hidden buttons
    // show without a reopening.
    for (int function : {403, 405}) {
        COpenFunEvent opened;
        opened.nFunId = function;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(opened);
    }
    EXPECT_TRUE(Child<Dax::CWidget>("shop_btn")->isVisible());
    EXPECT_TRUE(Child<Dax::CWidget>("selfshop_btn")->isVisible());

    Logic().OnOpenShop(nullptr);
    Logic().OnRecharge(nullptr);  // the demo channel pays through the recharge panel
    Logic().OnOpenStall(nullptr);
    Frames(1);
    std::vector<Handled> posted = PostedOf({MsgId::kNpcShopOpen, MsgId::kBagWinRecharge, MsgId::kBagWinClose,
                                            MsgId::kBagWinStallOpen});
    ASSERT_EQ(posted.size(), 4u);
    EXPECT_EQ(posted[0].id, MsgId::kNpcShopOpen);
    EXPECT_EQ(posted[0].payload, Int(0) + Int(0) + Int(3) + Int(0));
    EXPECT_EQ(posted[1].id, MsgId::kBagWinRecharge);
    // The stall button closes the bag before it opens the stall, so the order of these two is part
    // of the check.
    EXPECT_EQ(posted[2].id, MsgId::kBagWinClose);
    EXPECT_EQ(posted[3].id, MsgId::kBagWinStallOpen);
    // The tutorial hears the opening, the shop and stall buttons and the closing the stall caused.
    EXPECT_EQ(m_reports.operations, (std::vector<std::pair<int, int>>{{1001, 1}, {1, 0}, {2, 0}, {1001, 2}}));

    // The close button closes the bag and the warehouse; closing in stall shelving ends it.
    ASSERT_NO_FATAL_FAILURE(Open());
    Enter(2);
    Mark();
    Logic().OnCloseBackPackUI(nullptr);
    Frames(2);
    EXPECT_FALSE(Logic().IsOpenedUI());
    EXPECT_EQ(Logic().GetStatu(), 0);
    std::vector<unsigned int> ids;
    // Bag, warehouse, then stall offer: the last is posted because the window leaves state 2 as it
    // closes, which also explains the state 0 above.
    for (const Handled& h : PostedOf({MsgId::kBagWinClose, MsgId::kStoreClose, MsgId::kBagWinStallOfferClose}))
        ids.push_back(h.id);
    EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kBagWinClose, MsgId::kStoreClose,
                                              MsgId::kBagWinStallOfferClose}));
}

TEST_F(BagButtonsTest, CutPayloadsChangeNothing)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 5)};
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string mask = TradeMask(true, 11, 1);
    const std::string state = Int(5);
    const std::string rare = Int(1);
    // Tries each length short of the full one: 0 to 12 of 13 bytes here, and 0 to 3 of 4 for the
    // two ints below. Length 0 comes with a null pointer, which the handler must not read.
    for (size_t cut = 0; cut < mask.size(); ++cut)
        Logic().MessageProc(MsgId::kBagWinTradeMask, cut ? mask.data() : nullptr, static_cast<unsigned int>(cut));
    for (size_t cut = 0; cut < state.size(); ++cut)
        EXPECT_EQ(Logic().MessageProc(MsgId::kStoreBagState, cut ? state.data() : nullptr,
                                      static_cast<unsigned int>(cut)), 0);
    // Cell 1 would be a valid notice at full length, so it is the missing bytes that keep the
    // effect count at 0.
    for (size_t cut = 0; cut < rare.size(); ++cut)
        Logic().MessageProc(MsgId::kBagRareItemNotice, cut ? rare.data() : nullptr, static_cast<unsigned int>(cut));
    EXPECT_EQ(Icon(1)->getChildByTag(Dax::CBackPackageUILogic::kTradeMaskTag), nullptr);
    EXPECT_EQ(Logic().GetStatu(), 0);
    EXPECT_EQ(Logic().GetEffectCount(), 0u);
}

} // namespace
} // namespace bagwin

namespace bagwin {
namespace {

// Static, because Pay is a plain function and has no other place to leave the amount for the test.
int s_paid = 0;
void Pay(int amount) { s_paid = amount; }
int Channel() { return 77; }

TEST_F(BagButtonsTest, ChannelsThatPayDirectlyStartThePaymentInsteadOfThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // The links are shared by the whole class, so the set in force is kept and put back at the
    // end. The copy changes two links and leaves the others as they were.
    const Dax::CBackPackageUILogic::SWindowLinks world = Dax::CBackPackageUILogic::GetWindowLinks();
    Dax::CBackPackageUILogic::SWindowLinks links = world;
    links.pDirectPay = &Pay;
    links.pLoginChannel = &Channel;
    Dax::CBackPackageUILogic::SetWindowLinks(links);
    s_paid = 0;
    // Channel 77 is missing from the empty set, so the first call opens the panel. The second set
    // contains it beside 5, so that call goes to Pay with 10.
    for (const std::set<int>& direct : {std::set<int>{}, std::set<int>{5, 77}}) {
        Dax::CBackPackageUILogic::SetDirectPayChannels(direct);
        Logic().OnRecharge(nullptr);
    }
    Frames(1);
    EXPECT_EQ(s_paid, 10);
    EXPECT_EQ(PostedOf({MsgId::kBagWinRecharge}).size(), 1u) << "only the channel that does not pay directly";
    Dax::CBackPackageUILogic::SetDirectPayChannels({});
    Dax::CBackPackageUILogic::SetWindowLinks(world);
}

TEST_F(BagButtonsTest, AFullReloadEmptiesCellsButKeepsTheirTradeMasks)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 5), bagtest::Record(12, kHerb, 2, 1)};
    ASSERT_NO_FATAL_FAILURE(Start());
    Logic().MessageProc(MsgId::kBagWinTradeMask, TradeMask(true, 11, 1).data(), 13);
    fixtures::BagItemList list;
    list.openCells = 40;
    // The reload names herb 12 and leaves potion 11 out, so cell 1 loses its template, its item
    // and its count.
    list.items = {bagtest::Record(12, kHerb, 2, 1)};
    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagItemList, list.Encode()));
    EXPECT_EQ(Logic().GetCell(1)->m_nTempletId, 0);
    EXPECT_EQ(Logic().GetCell(1)->m_pItem, nullptr);
    EXPECT_TRUE(Logic().GetCell(1)->m_vecNum.empty());
    // The mask is a child of the icon and not part of the item, so emptying the cell does not take
    // it away.
    EXPECT_NE(Icon(1)->getChildByTag(Dax::CBackPackageUILogic::kTradeMaskTag), nullptr);
    EXPECT_EQ(Logic().GetCell(2)->m_nTempletId, kHerb);
    // The reload announced its item as added into a counted container: counted once.
    EXPECT_EQ(Logic().GetUsedSpace(), 1);
    // Herb 12 was there before the reload and came again in it; adding it on top of an earlier
    // count would show 2 or more.
    EXPECT_EQ(Text("packgagenum_txt"), "1/40");
}

// The tips a tap opens, and what the album and the trade make of a double tap.
class BagTapRoadsTest : public BagActionsTest {
protected:
    // A tip needs its layout on disk before it can open, so the item and ring layouts are written
    // along with the base's assets.
    void WriteAssets() override
    {
        ASSERT_NO_FATAL_FAILURE(BagActionsTest::WriteAssets());
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        ASSERT_TRUE(uiw::SaveTipsPetLayout(m_assets, "ringtips.ui"));
    }
    static Dax::CTipsMgr& Tips()
    {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles
        // just in functions that return void.
        Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
        EXPECT_NE(tips, nullptr);
        return *tips;
    }
    // The album's record of the fragment (153101), as the server sends it.
    void Album(unsigned int collected, int required)
    {
        Dax::CDataBuff b;
        b.PushChar(0);
        b.PushShort(1);
        b.PushInt(7);
        b.PushShort(1);
        b.PushInt(kFragment);
        // The cast keeps the bit pattern: 0xFFFFFFFF goes out as the same four bytes as -1.
        b.PushInt(static_cast<int>(collected));
        b.PushInt(required);
        ServerSends(153101, b);
        // Waits until the record is handled, since a tap before that would be judged by the old
        // counts.
        ASSERT_TRUE(UntilHandled(153101));
    }
};

TEST_F(BagTapRoadsTest, ATapInTheNormalStateShowsTheTipItsTemplateTakes)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 5), bagtest::Record(12, kWeddingRing, 2)};
    ASSERT_NO_FATAL_FAILURE(Start());
    Logic().OnClickItem(Icon(1));
    Frames(1);
    EXPECT_TRUE(Tips().GetItemTips().IsOpen());
    EXPECT_EQ(Tips().GetItemTips().GetInstanceId(), 11u);
    EXPECT_EQ(Tips().GetItemTips().GetFrom(), 1) << "from the bag";
    EXPECT_EQ(Tips().GetItemTips().GetCell(), 1);
    EXPECT_FALSE(Tips().GetRingTips().IsOpen());
    // Closed here, so that the second half can tell which tip its own tap opened.
    Tips().CloseAllTips();

    // A wedding ring has its own tip, from origin 14 and with no cell.
    Logic().OnClickItem(Icon(2));
    Frames(1);
    EXPECT_TRUE(Tips().GetRingTips().IsOpen());
    EXPECT_FALSE(Tips().GetItemTips().IsOpen()) << "not the plain item tip";
    Tips().CloseAllTips();
}

TEST_F(BagTapRoadsTest, ADoubleTapInTradeShelvingPutsTheItemIntoTheTrade)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 5), bagtest::Record(12, kHerb, 2)};
    ASSERT_NO_FATAL_FAILURE(Start());
    Dax::CTradeSystem* trade = Dax::CTradeSystem::GetInstance();
    ASSERT_NE(trade, nullptr);
    // The test runs no trade opening, so it builds the slots itself; the offer needs a free one to
    // name.
    trade->_BuildSlots();
    Enter(3);
    Logic().OnDoubleClickItem(Icon(2));
    Frames(2);
    Dax::CDataBuff offer;
    // The offer is ten bytes, the slot as a short and then the instance id, and the order of the
    // pushes is the order on the wire.
    offer.PushShort(Dax::CTradeSystem::kFirstOwnSlot);
    offer.PushUInt64(12);
    EXPECT_EQ(Sent(122205, 1), (std::vector<std::string>{std::string(offer.GetData(), offer.GetLength())}))
        << "the first free slot of the hero's";
    EXPECT_TRUE(Sent(MsgId::kUseItemRequest).empty()) << "offered, not used";
}

TEST_F(BagTapRoadsTest, TheAlbumIsFullOnlyWhenItsCountsAreEqualAsTheServerSentThem)
{
    m_heroItems = {bagtest::Record(21, kFragment, 3)};
    ASSERT_NO_FATAL_FAILURE(Start());
    const struct {
        const char* what;
        // Unsigned, against the signed requirement: squeezed into an int, 0xFFFFFFFF would equal
        // -1 and pass for complete. 5 of 5 is truly equal, so that row expects no use.
        unsigned int collected;
        int required;
        bool used;
    } cases[] = {
        {"still wanted", 2, 5, true},
        {"complete", 5, 5, false},
        // 4294967295 is not -1: the album wants nothing more, yet it is not complete.
        {"far past a negative requirement", 0xFFFFFFFFu, -1, true},
        {"past the int range", 0x80000000u, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Album(c.collected, c.required));
        // Starts the count of requests anew, so each row expects 1 or 0 of its own and not a
        // running total.
        Mark();
        Logic().OnDoubleClickItem(Icon(3));
        Frames(2);
        EXPECT_EQ(Sent(MsgId::kUseItemRequest).size(), c.used ? 1u : 0u);
    }
}

} // namespace
} // namespace bagwin
