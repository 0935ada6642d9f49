// The bag window: its cells, locks, digits, marks, texts and the messages that open,
// close and set it.

#include "BagWindowKit.h"

#include <cstdio>
#include <set>

#include "Engine/DrawRecorder.h"
#include "Engine/SpriteFrameCache.h"
#include "Message/CPublicDispatcher.h"

namespace bagwin {
namespace {

// The 140 cells form seven pages of five columns by four rows. Column c of the 35 and row r from
// the bottom give cell (c / 5) * 20 + (3 - r) * 5 + c % 5 + 1, so column 9, row 0 is 20 + 15 + 4 +
// 1 = 40, and column 5, row 3 starts the second page at 21.
TEST_F(BagWindowTest, CellsArePagedLeftToRightRowsFromTheTop)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    // (column of the 35, row from the bottom) -> cell; a cell is 60 x 60.
    struct Case {
        int c, r, cell;
    } cases[] = {{0, 3, 1}, {4, 3, 5}, {0, 2, 6}, {4, 0, 20}, {5, 3, 21}, {9, 0, 40}, {30, 3, 121}, {34, 0, 140}};
    for (const Case& k : cases) {
        Dax::CIcon* icon = Icon(k.cell);
        ASSERT_NE(icon, nullptr) << k.cell;
        // An icon's position is its middle, hence the half: cell 21 in column 5, row 3 stands at x
        // = 330, y = 210. Marks and digits in other tests are measured from this middle.
        EXPECT_FLOAT_EQ(icon->getPosition().x, 60.f * (k.c + 0.5f)) << "cell " << k.cell;
        EXPECT_FLOAT_EQ(icon->getPosition().y, 60.f * (k.r + 0.5f)) << "cell " << k.cell;
    }
    // A set drops repeats, so 140 entries prove that no two numbers share an icon. One missing
    // icon would still count as an entry, which is why null is ruled out separately.
    std::set<Dax::CIcon*> distinct;
    for (int cell = 1; cell <= 140; ++cell)
        distinct.insert(Icon(cell));
    EXPECT_EQ(distinct.size(), 140u);
    EXPECT_EQ(distinct.count(nullptr), 0u);
    // A widget that is not a cell gives 141, one past the last cell, and not 0 or -1. Code that
    // uses the result as a cell number has to check the upper bound.
    EXPECT_EQ(Logic()._GetCellId(Child<Dax::CWidget>("shop_btn")), 141);
}

// Drawing stays at three batches because sprites of one texture sit together under one batch node.
// The expected list fixes the order too: the grounds come first, the item pictures over them and
// the sprites of the last sheet on top.
TEST_F(BagWindowTest, TheCellsDrawInThreeBatches)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 5), bagtest::Record(12, kSword, 2)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Frames(1);
    std::vector<std::string> batches;
    // Only the path after "/assets/" (8 characters) is kept, so the result does not depend on the
    // directory the test's assets were written to. Batch operations without a detail are skipped.
    for (const engine::DrawOp& op : DrawnIn(Logic().GetGridForm()))
        if (op.kind == "batch" && !op.detail.empty())
            batches.push_back(op.detail.substr(op.detail.find("/assets/") + 8));
    // The whole vector is compared, so a sprite of another texture slipped in between would show
    // up as an additional entry and fail here.
    EXPECT_EQ(batches, (std::vector<std::string>{"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"}));
    EXPECT_EQ(Logic().GetBatch(0)->getChildren().size(), 140u);  // one ground per cell
    EXPECT_EQ(Logic().GetBatch(1)->getChildren().size(), 2u);    // two pictures
    EXPECT_EQ(Frame(Logic().GetCell(1)->m_pItem), "item_101.png");
}

TEST_F(BagWindowTest, LockedCellsAndTheNextCellsCountdown)
{
    // The number of open cells, like the hero's items in the other tests, is set before Enter.
    m_openCells = 40;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Cell 40 is the last open one, so it has neither lock nor countdown. The boundary cases are
    // 40, 41 and 42: open, counting down, locked.
    EXPECT_EQ(Logic().GetCell(40)->m_pLock, nullptr);
    // The next cell shows its countdown instead of a lock, every later one a lock.
    EXPECT_EQ(Logic().GetCell(41)->m_pLock, nullptr);
    EXPECT_EQ(Icon(41)->GetText(), "t100720003\nt100720004");
    EXPECT_NE(Mask(Icon(41)), nullptr);
    for (int cell = 42; cell <= 140; ++cell)
        ASSERT_EQ(Frame(Logic().GetCell(cell)->m_pLock), "currency_icon_lock2.png") << cell;
    EXPECT_EQ(Text("packgagenum_txt"), "0/40");

    // Two cells open: the countdown moves on to 43.
    CCBackPackSpaceUpdate grown;
    // The count is the new total of open cells and not the number added: 42 here means two more
    // than the 40 before.
    grown.nCount = 42;
    Logic().UpdateOpenedSpaceListener(grown);
    // Cell 41 must lose both its text and its mask, and 43 must swap its lock for the mask. Cell
    // 42 goes straight from locked to open without ever having counted down.
    EXPECT_EQ(Icon(41)->GetText(), "");
    EXPECT_EQ(Mask(Icon(41)), nullptr);
    EXPECT_EQ(Logic().GetCell(42)->m_pLock, nullptr);
    EXPECT_EQ(Logic().GetCell(43)->m_pLock, nullptr);
    EXPECT_NE(Mask(Icon(43)), nullptr);
    EXPECT_EQ(Text("packgagenum_txt"), "0/42");
}

// The countdown belongs to the cell after the last open one. With all 140 open that would be 141,
// which does not exist, so the update has to stop at the end of the grid.
TEST_F(BagWindowTest, AFullBagHasNoLockAndNoCountdown)
{
    m_openCells = 140;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    for (int cell = 1; cell <= 140; ++cell) {
        ASSERT_EQ(Logic().GetCell(cell)->m_pLock, nullptr) << cell;
        ASSERT_EQ(Mask(Icon(cell)), nullptr) << cell;
        ASSERT_EQ(Icon(cell)->GetText(), "") << cell;
    }
}

TEST_F(BagWindowTest, OpenAndCloseMessages)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 143 without payload opens and keeps open; with flag 1 it toggles; another flag opens.
    struct Case {
        // The payload is a single raw byte, not a digit character: '\1' is the value 1. The empty
        // string stands for a message without a flag.
        std::string payload;
        bool openBefore, openAfter;
    } cases[] = {{"", false, true},        {"", true, true},          {std::string(1, '\1'), true, false},
                 {std::string(1, '\1'), false, true}, {std::string(1, '\2'), true, true}, {std::string(1, '\2'), false, true}};
    for (const Case& k : cases) {
        // This brings the window to the state the case starts from. The opening message goes
        // without payload here, because flag 1 would close a window that is already open.
        if (Logic().IsOpenedUI() != k.openBefore) {
            Post(k.openBefore ? MsgId::kBagOpen : MsgId::kBagWinClose);
            Frames(2);
        }
        ASSERT_EQ(Logic().IsOpenedUI(), k.openBefore);
        Post(MsgId::kBagOpen, k.payload);
        // A posted message is handled while frames run, so the state is read only after stepping
        // them.
        Frames(2);
        EXPECT_EQ(Logic().IsOpenedUI(), k.openAfter) << "payload " << k.payload.size() << " open " << k.openBefore;
        // The logic's own flag and the window registry have to agree after every message; a form
        // left registered after a close would be caught here.
        EXPECT_EQ(Logic().IsOpenedUI(), Window("form_package") != nullptr);
    }
    // The last case leaves the window open, so this close acts on a real window.
    Post(MsgId::kBagWinClose);
    Frames(2);
    EXPECT_FALSE(Logic().IsOpenedUI());
    EXPECT_EQ(Window("form_package"), nullptr);
}

// Every close, also of an opening that found no layout or of a window already closed,
// gives the bag's sheet back and tells the tutorial the window is closed.
TEST_F(BagWindowTest, EveryCloseReleasesTheSheetAndReportsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Collects the id and value of each operation event in order of arrival, so that a close
    // reported twice would be seen as well as one not reported.
    struct Operations : CObjectBase {
        std::vector<std::pair<int, int>> got;
        void On(COperatorEvent& e) { got.push_back({e.nOperateId, e.nValue}); }
    } operations;
    // Declared after the object it points to, so it is destroyed first and holds no pointer to a
    // dead listener.
    CListenerSet listeners;
    listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &operations, &Operations::On);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The frame must be absent beforehand. Otherwise finding it absent after the failed opening
    // would say nothing about whether the sheet was given back.
    ASSERT_EQ(frames->spriteFrameByName("currency_btn2.png"), nullptr);

    // Deleting the layout makes the next opening fail. The assertion on 0 makes sure the file was
    // really there and is gone.
    ASSERT_EQ(std::remove(Asset("ui/960X640/package.ui").c_str()), 0);
    Post(MsgId::kBagOpen);
    Frames(2);
    EXPECT_FALSE(Logic().IsOpenedUI());
    EXPECT_EQ(frames->spriteFrameByName("currency_btn2.png"), nullptr);
    EXPECT_EQ(operations.got, (std::vector<std::pair<int, int>>{{1001, 2}}));

    // Cleared so that the next comparison counts only the report of the second close, sent while
    // no window is open.
    operations.got.clear();
    Post(MsgId::kBagWinClose);
    Frames(2);
    EXPECT_EQ(operations.got, (std::vector<std::pair<int, int>>{{1001, 2}}));
}

// Value 5 or 4 sets that state, and 0 leads back to 0 from 4 or 5 only. State 2 keeps its value
// when 0 arrives, and 7 is refused. The result is 1 when the state was changed and 0 when the
// message was ignored.
TEST_F(BagWindowTest, WarehouseStatesFromTheWarehouse)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    auto state = [](int v) {
        Dax::CDataBuff b;
        b.PushInt(v);
        // The copy is made with an explicit length because an int's bytes contain zeros, at which
        // a plain C string would end. It also outlives the buffer, which goes with the lambda.
        return std::string(b.GetData(), b.GetLength());
    };
    // (state before, value) -> result, state after.
    struct Case {
        int before, value, result, after;
    } cases[] = {{0, 5, 1, 5}, {5, 4, 1, 4}, {4, 0, 1, 0}, {5, 0, 1, 0}, {2, 0, 0, 2}, {0, 0, 0, 0}, {0, 7, 0, 0}, {4, 7, 0, 4}};
    for (const Case& k : cases) {
        // For a case that starts at 0 nothing else is sent, so this message alone has to lead back
        // to 0, even from the 2 that the stall case leaves behind.
        Logic().MessageProc(MsgId::kBagWinTradeOff, nullptr, 0);
        if (k.before == 2)
            Logic().MessageProc(MsgId::kBagWinStallOn, nullptr, 0);
        else if (k.before)
            Logic().MessageProc(MsgId::kStoreBagState, state(k.before).data(), 4);
        ASSERT_EQ(Logic().GetStatu(), k.before);
        const std::string p = state(k.value);
        EXPECT_EQ(Logic().MessageProc(MsgId::kStoreBagState, p.data(), 4), k.result) << k.before << " " << k.value;
        EXPECT_EQ(Logic().GetStatu(), k.after) << k.before << " " << k.value;
    }
    // A short payload changes nothing.
    Logic().MessageProc(MsgId::kStoreBagState, state(5).data(), 4);
    // Value 0 is chosen because from state 5 a full message would be accepted and give 0, as in
    // the table. Staying at 5 therefore shows that the three bytes were rejected for their length.
    EXPECT_EQ(Logic().MessageProc(MsgId::kStoreBagState, state(0).data(), 3), 0);
    EXPECT_EQ(Logic().MessageProc(MsgId::kStoreBagState, nullptr, 0), 0);
    EXPECT_EQ(Logic().GetStatu(), 5);
}

TEST_F(BagWindowTest, StackDigitsEndAtTheCellsBottomRight)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 1), bagtest::Record(12, kPotion, 2, 10),
                   bagtest::Record(13, kHerb, 3, 305)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    // A stack of one shows no number at all.
    EXPECT_TRUE(Logic().GetCell(1)->m_vecNum.empty());
    const std::vector<engine::Sprite*>& ten = Logic().GetCell(2)->m_vecNum;
    ASSERT_EQ(ten.size(), 2u);
    // The digits are stored from the units upwards: 10 is held as 0, 1 and 305 as 5, 0, 3. Code
    // that walks this vector meets the rightmost digit first.
    EXPECT_EQ(Frame(ten[0]), "currency_num_0.png");
    EXPECT_EQ(Frame(ten[1]), "currency_num_1.png");
    const engine::Vec2 at = Icon(2)->getPosition();
    // Half a cell is 30, so the units digit is placed at the bottom right corner. Each further
    // digit goes left by half a digit's width, since the glyphs are narrower than their frames'
    // spacing suggests.
    EXPECT_FLOAT_EQ(ten[0]->getPosition().x, at.x + 30.f);
    EXPECT_FLOAT_EQ(ten[0]->getPosition().y, at.y - 30.f);
    EXPECT_FLOAT_EQ(ten[1]->getPosition().x, at.x + 30.f - ten[0]->getContentSize().width / 2);
    std::vector<std::string> frames;
    for (engine::Sprite* d : Logic().GetCell(3)->m_vecNum)
        frames.push_back(Frame(d));
    EXPECT_EQ(frames, (std::vector<std::string>{"currency_num_5.png", "currency_num_0.png", "currency_num_3.png"}));
}

TEST_F(BagWindowTest, TheSpaceTextTurnsRedWhenFull)
{
    m_openCells = 3;
    m_heroItems = {bagtest::Record(11, kPotion, 1), bagtest::Record(12, kHerb, 2)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CStaticText* text = Child<Dax::CStaticText>("packgagenum_txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "2/3");
    EXPECT_EQ(text->GetColor(), engine::Color3B(220, 220, 220));
    // The third item fills the last of three open cells. The colour has to change on this update,
    // without the window being reopened.
    Add(3, kHerb, 13);
    EXPECT_EQ(text->GetText(), "3/3");
    EXPECT_EQ(text->GetColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(Logic().GetUsedSpace(), 3);
}

TEST_F(BagWindowTest, MarksOfAnUnusableBoundItem)
{
    // The sword is for sex 1 from level 10; the hero of the fixture is below that level.
    m_heroItems = {bagtest::Record(11, kHighRing, 1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Same template as in cell 1, but bound. The comparison of the two cells shows that the
    // binding mark follows the single item, while the other mark follows what the template
    // demands.
    Add(2, kHighRing, 12, 1, true);
    ASSERT_NO_FATAL_FAILURE(Open());
    const Dax::SItemIcon* cell = Logic().GetCell(2);
    ASSERT_NE(cell->m_pCantUse, nullptr);
    ASSERT_NE(cell->m_pBind, nullptr);
    const engine::Vec2 at = Icon(2)->getPosition();
    // The marks start at the bottom left corner, 30 left of and below the middle. The binding mark
    // begins one mark's width further right, so the two do not cover each other.
    EXPECT_FLOAT_EQ(cell->m_pCantUse->getPosition().x, at.x - 30.f);
    EXPECT_FLOAT_EQ(cell->m_pCantUse->getPosition().y, at.y - 30.f);
    EXPECT_FLOAT_EQ(cell->m_pBind->getPosition().x, at.x - 30.f + cell->m_pCantUse->getContentSize().width);
    EXPECT_EQ(Frame(cell->m_pBind), "currency_item_lock.png");
    EXPECT_EQ(Logic().GetCell(1)->m_pBind, nullptr);
    EXPECT_NE(Logic().GetCell(1)->m_pCantUse, nullptr);
}

TEST_F(BagWindowTest, TheTutorialFindsOnlyCellsOfTheFirstPage)
{
    m_heroItems = {bagtest::Record(11, kHerb, 25), bagtest::Record(12, kPotion, 7)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    struct Answer : CObjectBase {
        std::vector<CBackpacketCellBackEvent> got;
        // The listener is registered by event name and receives the base type, so the answer is
        // cast back and copied for checking after the dispatch.
        void On(Event& e) { got.push_back(*dynamic_cast<CBackpacketCellBackEvent*>(&e)); }
    } answer;
    CListenerSet listeners;
    Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
    listeners.Listen(bus, CBackpacketCellBackEvent::EventName, &answer, &Answer::On);
    // One item on cell 25, one on cell 7 and one the hero does not have. The first page ends at
    // cell 20, so only the second request can be answered with a place.
    for (int templateId : {kHerb, kPotion, kRobe}) {
        CBackpacketCellRequestEvent ask;
        ask.nItemId = templateId;
        bus->DispatchEvent(ask);
    }
    ASSERT_EQ(answer.got.size(), 3u);
    EXPECT_FALSE(answer.got[0].nFound);  // cell 25 is on the second page
    EXPECT_TRUE(answer.got[1].nFound);
    EXPECT_FLOAT_EQ(answer.got[1].fX, Icon(7)->getPosition().x);
    EXPECT_FLOAT_EQ(answer.got[1].fY, Icon(7)->getPosition().y);
    EXPECT_FALSE(answer.got[2].nFound);
    EXPECT_EQ(answer.got[2].fX, 0.f);
}

// The tutorial's handler answers straight away; a closed window has no cells to point at,
// even for an item on the first page.
TEST_F(BagWindowTest, TheTutorialHandlerAnswersNotFoundWhileTheWindowIsClosed)
{
    // The same item in the same cell is found in the test above, so the closed window is the only
    // reason for the negative answer.
    m_heroItems = {bagtest::Record(12, kPotion, 7)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_FALSE(Logic().IsOpenedUI());
    struct Answer : CObjectBase {
        std::vector<CBackpacketCellBackEvent> got;
        void On(Event& e) { got.push_back(*dynamic_cast<CBackpacketCellBackEvent*>(&e)); }
    } answer;
    CListenerSet listeners;
    listeners.Listen(Dax::CPublicDispatcher::GetInstance(), CBackpacketCellBackEvent::EventName, &answer,
                     &Answer::On);
    CBackpacketCellRequestEvent ask;
    ask.nItemId = kPotion;
    Logic().ResItemCellPos(ask);
    ASSERT_EQ(answer.got.size(), 1u);
    EXPECT_FALSE(answer.got[0].nFound);
    EXPECT_EQ(answer.got[0].fX, 0.f);
    EXPECT_EQ(answer.got[0].fY, 0.f);

    // The same request is answered with a place once the window is open, which shows the earlier
    // refusal came from the window's state and was not remembered.
    ASSERT_NO_FATAL_FAILURE(Open());
    Logic().ResItemCellPos(ask);
    ASSERT_EQ(answer.got.size(), 2u);
    EXPECT_TRUE(answer.got[1].nFound);
    EXPECT_FLOAT_EQ(answer.got[1].fX, Icon(7)->getPosition().x);
}

TEST_F(BagWindowTest, MoneyTextsAndItemChangesWhileClosed)
{
    m_heroItems = {bagtest::Record(11, kPotion, 1, 3)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Text("money_txt"), "500");
    EXPECT_EQ(Text("gold_txt"), "60");
    EXPECT_EQ(Text("gift_txt"), "7");
    Post(MsgId::kBagWinClose);
    Frames(2);
    // Changes while closed are counted and drawn on reopening.
    Add(2, kHerb, 12, 4);
    ASSERT_NO_FATAL_FAILURE(Open());
    // Occupied cells are counted, not pieces: stacks of 3 and 4 give 2. The single digit sprite
    // below is the 4 of the new stack.
    EXPECT_EQ(Logic().GetUsedSpace(), 2);
    EXPECT_EQ(Logic().GetCell(2)->m_nTempletId, kHerb);
    EXPECT_EQ(Logic().GetCell(2)->m_vecNum.size(), 1u);
    EXPECT_EQ(Text("packgagenum_txt"), "2/40");
}

// Each money event sets its own text with thousands separators; a negative figure from the
// server shows 0 rather than wrapping into a twenty-digit number.
TEST_F(BagWindowTest, MoneyEventsSetTheirTextWithSeparators)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    struct Case {
        int kind, value;
        const char* widget;
        const char* shown;
    } cases[] = {{0, 1234567, "money_txt", "1,234,567"}, {1, 2147483647, "gold_txt", "2,147,483,647"},
                 {2, 999, "gift_txt", "999"},            {3, 1000, "shengwang_txt1", "1,000"},
                 {0, -5, "money_txt", "0"},              {1, -2147483647 - 1, "gold_txt", "0"}};
    for (const Case& k : cases) {
        CCMoneyUpdate event;
        event.nKind = k.kind;
        event.nValue = k.value;
        Logic().UpdateMoneyListener(event);
        EXPECT_EQ(Text(k.widget), k.shown) << k.kind << " " << k.value;
    }
    // Money was set to 1,234,567 and then to a negative value, so it ends at 0. The gift text
    // still has its 999, untouched by the events of other kinds that followed.
    EXPECT_EQ(Text("money_txt"), "0");
    EXPECT_EQ(Text("gift_txt"), "999");
}

} // namespace
} // namespace bagwin
