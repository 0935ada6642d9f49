// The dev server's bag against the client's: the demo hero enters with the bag the dev
// server keeps, and each request the client's bag sends comes back as the bag messages
// that change it, so that both sides hold the same cells, counts and money.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BagKit.h"
#include "devserver/BagPlay.h"

namespace {

using namespace bagtest;
using Events = std::vector<std::string>;

class BagDevServer : public BagWorldTest {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override { m_server.FillHero(record); }
    void StartPlay()
    {
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_server.answer(f); });
        ASSERT_NO_FATAL_FAILURE(Enter());
        // The enter data asked for the next cell's time; its answer is in before the cases.
        ASSERT_TRUE(FramesUntil([] { return Dax::CBackPackage::GetInstance()->GetOpenCellTime() > 0; }));
        // So is the answer to the list the bag window asks for when the hub builds it
        // (handled before the hero stood, or after: at most a few frames more).
        ASSERT_TRUE(FramesUntil([&] { return !m_game.framesWithId(MsgId::kBagListRequest).empty(); }));
        FramesUntil([&] {
            for (const hudtest::Handled& h : m_handled)
                if (h.id == MsgId::kBagItemList)
                    return true;
            return false;
        }, 200);
        m_events.Take();
    }
    void TearDown() override
    {
        m_game.setReplyHandler(nullptr);
        BagWorldTest::TearDown();
    }
    // The server's cells as the kit's snapshot prints them.
    std::string ServerCells() const
    {
        std::vector<fixtures::BagItemRecord> items = m_server.items();
        std::sort(items.begin(), items.end(),
                  [](const fixtures::BagItemRecord& a, const fixtures::BagItemRecord& b) { return a.cell < b.cell; });
        std::string out = "cells " + std::to_string(m_server.openCells()) + ";";
        for (const fixtures::BagItemRecord& i : items)
            out += std::to_string(i.cell) + ":" + std::to_string(i.instanceId) + ":" + std::to_string(i.templateId) +
                   ":" + std::to_string(i.count) + ";";
        return out;
    }
    std::string ClientCells()
    {
        const std::string snap = Snapshot(Bag());
        return snap.substr(0, snap.find("money"));
    }

    devserver::BagResponder m_server{
        10, {Record(41, kPotion, 1, 20), Record(42, kHerb, 4, 2), Record(43, kRobe, 6)}, 100, 9, {kRobe}};
};

TEST_F(BagDevServer, EachRequestComesBackAsTheMessagesThatChangeTheBag)
{
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_EQ(ClientCells(), ServerCells());
    struct Case {
        const char* what;
        std::function<void(Dax::CBackPackage&)> send;
        unsigned int lastAnswer;
        Events events;
    } cases[] = {
        {"a use of part of a stack", [](Dax::CBackPackage& b) { b.ReqUseItem(41, 5); }, MsgId::kBagItemUsed,
         {"UpdateItem(0,1,41)", "UseItemSuccess(101)"}},
        {"a use of a whole stack", [](Dax::CBackPackage& b) { b.ReqUseItem(42, 2); }, MsgId::kBagItemUsed,
         {"UpdateItem(-1,4,42)", "UseItemSuccess(102)"}},
        {"a move onto an empty cell", [](Dax::CBackPackage& b) { b.ReqItemMoveTo(43, 9, 1); }, MsgId::kBagItemChanged,
         {"UpdateItem(0,6,0)", "UpdateItem(0,9,43)"}},
        {"a split onto an empty cell", [](Dax::CBackPackage& b) { b.ReqItemMoveTo(41, 2, 5); }, MsgId::kBagItemAdded,
         {"UpdateItem(0,1,41)", "UpdateItem(1,2,5000)"}},
        {"a sort", [](Dax::CBackPackage& b) { b.ReqClearUpBackPack(); }, MsgId::kBagItemList,
         {"UpdateOpenedSpace(10)", "UpdateItem(1,1,41)", "UpdateItem(1,2,5000)", "UpdateItem(1,3,43)", "ClearUp"}},
        {"a sale", [](Dax::CBackPackage& b) { b.ReqSellItem(5000); }, MsgId::kBagMoney,
         {"UpdateItem(-1,2,5000)", "UpdateMoney(0,150)"}},
        // The bag asks for the next cell's time after each opening; that answer ends the case.
        {"cells for gold", [](Dax::CBackPackage& b) { b.ReqOpenCellByGold(12); }, MsgId::kBagCellTime,
         {"UpdateOpenedSpace(12)", "UpdateMoney(1,5)", "OpenCellTimeNeed(13,30)"}},
        {"the next cell's time", [](Dax::CBackPackage& b) { b.ReqCellTimeQuery(13); }, MsgId::kBagCellTime,
         {"OpenCellTimeNeed(13,30)"}},
        {"the next cell by time", [](Dax::CBackPackage& b) { b.ReqOpenCellByTimeUp(); }, MsgId::kBagCellTime,
         {"UpdateOpenedSpace(13)", "OpenCellTimeNeed(14,30)"}},
        {"a discard", [](Dax::CBackPackage& b) { b.ReqDiscardItem(3); }, MsgId::kBagItemRemoved, {"UpdateItem(-1,3,43)"}},
        {"the item list", [](Dax::CBackPackage& b) { b.ReqGetItems(); }, MsgId::kBagItemList,
         {"UpdateOpenedSpace(13)", "UpdateItem(1,1,41)", "ClearUp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_events.Take();
        c.send(Bag());
        ASSERT_TRUE(UntilHandled(c.lastAnswer));
        m_handled.clear();
        EXPECT_EQ(m_events.Take(), c.events);
        EXPECT_EQ(ClientCells(), ServerCells());
    }
    EXPECT_EQ(Bag().GetMoney(), 150);
    EXPECT_EQ(Bag().GetGold(), 5);
}

TEST_F(BagDevServer, RequestsTheServerCannotHonourGetNoAnswer)
{
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    const std::string before = ClientCells();
    Bag().ReqUseItem(999, 1);
    Bag().ReqUseItem(41, 21);
    Bag().ReqUseItem(43, 1);  // a piece is worn, not used up: the bag leaves it to the role panel's play
    Bag().ReqItemMoveTo(41, 11, 20);
    Bag().ReqItemMoveTo(41, 4, 5);  // a split onto a taken cell
    Bag().ReqDiscardItem(2);
    Bag().ReqOpenCellByGold(140);  // 130 cells cost more gold than the hero has
    ASSERT_TRUE(UntilHandled(MsgId::kBagCellOpened));
    Step(10, 0.1f);
    EXPECT_EQ(m_events.Take(), Events{});
    EXPECT_EQ(ClientCells(), before);
    EXPECT_EQ(ServerCells(), before);
}

}  // namespace
