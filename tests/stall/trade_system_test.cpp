// Face-to-face trade in the running client against the loopback game server: the
// records read from 122101 and 122103, the state machine as one table, the offer slots
// (whose side, outside an open trade, unknown items), the request icon and dialog, the
// hero's amounts, put mode and drops, and the end of a trade.
#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Engine/Log.h"
#include "Logic/Package/CItemIconBox.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/DragRecords.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "TradeKit.h"
#include "ui/BagWindowLayouts.h"

namespace stalltest {
namespace {

using Dax::CTradeSystem;

// Runs one trade system through server messages, through direct calls of its button, edit and
// touch callbacks, and through client events. Results are read from its state, its slots and
// widgets, the frames the server got and the events the client handled. Enter comes first, since
// it puts the hero and the partner on the map; Open then starts a trade, and 122102 ends it, so a
// table's next row starts afresh. Got keeps counting over a whole test, while HandledOf takes out
// the events it returns. TakeHandled therefore stands before steps whose own events are checked.
class TradeFlow : public TradeTest {};

// The engine's debug lines whose text begins with `start`.
std::vector<std::string> EngineLines(const std::string& start)
{
    // Matches come back in log order. A line shorter than the prefix does not match, because
    // compare then yields a nonzero value.
    std::vector<std::string> out;
    for (const engine::Log::Entry& e : engine::Log::entries())
        if (e.text.compare(0, start.size(), start) == 0) out.push_back(e.text);
    return out;
}

TEST_F(TradeFlow, TheStartNamesThePartnerWhicheverSideTheHeroIsOn)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Drops what entering the map logged, so that the lines found below belong to the trade
    // starts. The log is not cleared between the two starts, which is why the second one finds two
    // lines.
    engine::Log::clearEntries();
    // The hero's record second: the first is the partner.
    ASSERT_NO_FATAL_FAILURE(
        Server(122103, fixtures::TradeStartMsg(Role(kPartnerId, "对方", 45), Role(kHeroId, "hero", 20))));
    EXPECT_EQ(EngineLines("MyID: "),
              std::vector<std::string>({"MyID: " + std::to_string(kHeroId) + "; TargetID: " + std::to_string(kPartnerId)}))
        << "the start names both ids on the engine's debug log";
    EXPECT_EQ(Trade()->GetState(), Dax::TS_TRADING);
    EXPECT_EQ(Trade()->GetTradeInfo().ullTargetRoleId, kPartnerId);
    EXPECT_EQ(Trade()->GetTradeInfo().nTargetLevel, 45);
    EXPECT_EQ(Trade()->GetTradeInfo().ullMyRoleId, kHeroId);
    // Ends the first trade, so the next start meets an idle system without a window.
    ASSERT_NO_FATAL_FAILURE(Server(122102));
    EXPECT_EQ(Trade()->GetMainForm(), nullptr);
    // The hero's record first: the second is the partner; an empty name comes from the map.
    ASSERT_NO_FATAL_FAILURE(Server(122103, fixtures::TradeStartMsg(Role(kHeroId, "hero", 20), Role(kPartnerId, "", 7))));
    EXPECT_EQ(Trade()->GetTradeInfo().ullTargetRoleId, kPartnerId);
    EXPECT_EQ(Trade()->GetTradeInfo().strTargetName, "对方");
    const std::vector<std::string> lines = EngineLines("MyID: ");
    ASSERT_EQ(lines.size(), 2u);
    // The debug line takes TargetID from the message's first record, here the hero's own, while
    // the trade record above holds the partner's id. In the first start the partner came first, so
    // both agreed.
    EXPECT_EQ(lines[1], "MyID: " + std::to_string(kHeroId) + "; TargetID: " + std::to_string(kHeroId));
    Dax::CStaticText* name = InMain<Dax::CStaticText>("static_txt_wdwp_2");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), "对方");
}

TEST_F(TradeFlow, ARequestersEmptyNameComesFromTheMapOnlyWhenHeStandsThere)
{
    // Puts the partner on the map, which the name lookup needs; the stranger never stands there.
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        uint64_t id;
        const char* sent;
        const char* read;
    } rows[] = {{kPartnerId, "", "对方"}, {kStrangerId, "", ""}, {kStrangerId, "路人", "路人"}, {kPartnerId, "改名", "改名"}};
    // The records are read straight from bytes, without the running trade. The last pair of rows
    // shows that a name in the message wins: the partner is read as the sent name even though the
    // map knows him by another.
    for (const auto& r : rows) {
        const fixtures::Bytes bytes = fixtures::TradeRequestMsg(Role(r.id, r.sent, 33), 4, 900 + r.id);
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()), true);
        const Msg_SC_ResTransactionsLaunch msg(&in);
        ASSERT_TRUE(msg.Whole()) << r.id << " " << r.sent;
        Dax::TransactionInfo info;
        info.updateInfo(msg);
        EXPECT_EQ(info.strTargetName, r.read) << r.id << " " << r.sent;
        EXPECT_EQ(info.ullTargetRoleId, r.id);
        EXPECT_EQ(info.nTargetLevel, 33);
        EXPECT_EQ(info.nRequestValue, 4);
        EXPECT_EQ(info.ullRequestId, 900 + r.id);
    }
}

TEST_F(TradeFlow, ACancelResetsTheRecordAndClosesTheBag)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Drops the events from opening the trade, so the 144 awaited at the end can only come from
    // the cancel.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Server(122102));
    const Dax::TransactionInfo& info = Trade()->GetTradeInfo();
    EXPECT_EQ(info.eState, Dax::TS_IDLE);
    // An unset id is all ones, not 0, and an unset level is -1. Code that asks whether there is a
    // partner must compare with these values.
    EXPECT_EQ(info.ullTargetRoleId, ~0ull);
    EXPECT_EQ(info.ullRequestId, ~0ull);
    EXPECT_EQ(info.nTargetLevel, -1);
    EXPECT_TRUE(info.strTargetName.empty());
    EXPECT_EQ(info.ullMyRoleId, kHeroId) << "reset keeps the hero's id";
    EXPECT_EQ(Trade()->GetMainForm(), nullptr);
    EXPECT_EQ(Trade()->GetSlot(0), nullptr) << "no slots without the window";
    EXPECT_TRUE(FramesUntil([&] { return HandledCount(144) > 0; }, 20)) << "the bag closes";
}

// Each row: the side states sent from an open trade, then the state and the three
// buttons (put, lock, confirm) enabled.
struct StateRow {
    const char* what;
    // Role id and side state in the order the server sends them: 1 is a lock, 2 a confirmation.
    std::vector<std::pair<uint64_t, int8_t> > steps;
    Dax::eTradeStates state;
    // The partner's lock leaves put and lock enabled, so the hero may still change his offer. The
    // hero's own lock disables both, and confirm waits for both locks.
    bool put, lock, confirm;
};

TEST_F(TradeFlow, SideStatesMoveTheTradeOnlyAsEachSideMayAndOnlyForTheTwoSides)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A confirmation counts only once both sides are locked: a 2 sent in an open trade leaves
    // TS_TRADING. After one side has confirmed, the other side's 2 changes nothing either, because
    // the trade ends with the server's success message. When the partner confirms first, the
    // confirm button stays enabled for the hero; when the hero does, it goes off.
    const std::vector<StateRow> rows = {
        {"open", {}, Dax::TS_TRADING, true, true, false},
        {"partner locks", {{kPartnerId, 1}}, Dax::TS_TARGET_LOCKED, true, true, false},
        {"hero locks", {{kHeroId, 1}}, Dax::TS_SELF_LOCKED, false, false, false},
        {"a third player's lock", {{kStrangerId, 1}}, Dax::TS_TRADING, true, true, false},
        {"partner, then hero", {{kPartnerId, 1}, {kHeroId, 1}}, Dax::TS_BOTH_LOCKED, false, false, true},
        {"hero, then partner", {{kHeroId, 1}, {kPartnerId, 1}}, Dax::TS_BOTH_LOCKED, false, false, true},
        {"hero, then a third player", {{kHeroId, 1}, {kStrangerId, 1}}, Dax::TS_SELF_LOCKED, false, false, false},
        {"confirm before both locked", {{kPartnerId, 2}}, Dax::TS_TRADING, true, true, false},
        {"partner confirms first", {{kPartnerId, 1}, {kHeroId, 1}, {kPartnerId, 2}}, Dax::TS_TARGET_CONFIRMED, false,
         false, true},
        {"then the hero's confirm waits for success",
         {{kPartnerId, 1}, {kHeroId, 1}, {kPartnerId, 2}, {kHeroId, 2}},
         Dax::TS_TARGET_CONFIRMED, false, false, true},
        {"hero confirms first", {{kPartnerId, 1}, {kHeroId, 1}, {kHeroId, 2}}, Dax::TS_SELF_CONFIRMED, false, false,
         false},
        {"then the partner's waits too", {{kPartnerId, 1}, {kHeroId, 1}, {kHeroId, 2}, {kPartnerId, 2}},
         Dax::TS_SELF_CONFIRMED, false, false, false},
        {"a third player's confirm", {{kPartnerId, 1}, {kHeroId, 1}, {kStrangerId, 2}}, Dax::TS_BOTH_LOCKED, false,
         false, true},
    };
    for (const StateRow& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(Open());
        for (const auto& step : row.steps) ASSERT_NO_FATAL_FAILURE(State(step.first, step.second));
        EXPECT_EQ(Trade()->GetState(), row.state);
        // Looked up anew for each row, since the window goes away with the cancel at the end of
        // the row and old pointers would dangle.
        Dax::CButton* put = InMain<Dax::CButton>("currency_btn211");
        Dax::CButton* lock = InMain<Dax::CButton>("currency_btn212");
        Dax::CButton* confirm = InMain<Dax::CButton>("currency_btn213");
        ASSERT_TRUE(put && lock && confirm);
        EXPECT_EQ(put->GetIsEnable(), row.put);
        EXPECT_EQ(lock->GetIsEnable(), row.lock);
        EXPECT_EQ(confirm->GetIsEnable(), row.confirm);
        ASSERT_NO_FATAL_FAILURE(Server(122102));
    }
}

TEST_F(TradeFlow, TheLockOverlayShowsEachSidesLock)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Widget names ending in _2 belong to the partner's half of the window, the same names without
    // it to the hero's.
    Dax::CStaticImage* partnerFrame = InMain<Dax::CStaticImage>("currency_frame_96_2");
    Dax::CStaticImage* heroFrame = InMain<Dax::CStaticImage>("currency_frame_96");
    Dax::CStaticText* partnerLine2 = InMain<Dax::CStaticText>("static_txt_tswz1_2");
    Dax::CStaticText* heroLine2 = InMain<Dax::CStaticText>("static_txt_tswz1");
    ASSERT_TRUE(partnerFrame && heroFrame && partnerLine2 && heroLine2);
    EXPECT_FALSE(partnerFrame->isVisible());
    EXPECT_FALSE(heroFrame->isVisible());
    ASSERT_NO_FATAL_FAILURE(State(kPartnerId, 1));
    EXPECT_TRUE(partnerFrame->isVisible());
    EXPECT_FALSE(heroFrame->isVisible());
    EXPECT_EQ(partnerLine2->GetText(), "t105220002");
    ASSERT_NO_FATAL_FAILURE(State(kHeroId, 1));
    EXPECT_TRUE(heroFrame->isVisible());
    // The partner's second line tells of his lock only while the hero has not locked. With both
    // locked it is blank until a confirmation arrives, which then changes the lines of both sides.
    EXPECT_EQ(partnerLine2->GetText(), "");
    ASSERT_NO_FATAL_FAILURE(State(kPartnerId, 2));
    EXPECT_EQ(partnerLine2->GetText(), "t105220003");
    EXPECT_EQ(heroLine2->GetText(), "t105220004");
}

TEST_F(TradeFlow, ItemsFillTheSlotOfTheirSideAndAThirdPlayersOrAnIdleOneFillNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Outside a trade the slots do not exist: the item is dropped, nothing is sent.
    ASSERT_NO_FATAL_FAILURE(Server(122104, fixtures::TradeItemInMsg(kPartnerId, 6, Item(900))));
    EXPECT_EQ(Trade()->GetState(), Dax::TS_IDLE);
    EXPECT_EQ(Trade()->GetSlot(0), nullptr);

    ASSERT_NO_FATAL_FAILURE(Open());
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Server(122104, fixtures::TradeItemInMsg(kStrangerId, 6, Item(901))));
    // The window is open now, so the slots exist; they must merely be empty. That differs from the
    // null slots seen before the trade.
    for (int i = 0; i < CTradeSystem::kSlotCount; ++i) {
        ASSERT_NE(Trade()->GetSlot(i), nullptr) << i;
        EXPECT_EQ(Trade()->GetSlot(i)->pItem, nullptr) << i;
    }

    ASSERT_NO_FATAL_FAILURE(Server(122104, fixtures::TradeItemInMsg(kPartnerId, 6, Item(902, kGem, 2))));
    // Both sides use positions 6 to 11 on the wire. The partner's are shifted down by 6 into slots
    // 0 to 5, so his position 6 is slot 0, while the hero's position 6 stays slot 6.
    Dax::ItemWidgetGroup* partner = Trade()->GetSlot(0);
    ASSERT_NE(partner, nullptr);
    ASSERT_NE(partner->pItem, nullptr);
    EXPECT_EQ(partner->pItem->GetItemInstanceID(), 902u);
    EXPECT_EQ(partner->pItem->GetItemCurrentNum(), 2);
    // The partner's item lies in no cell of the hero's bag, hence -1.
    EXPECT_EQ(partner->nCell, -1);
    ASSERT_NE(partner->pIconBox, nullptr);
    // The icon box must show the very item object the slot holds, not an equal one.
    EXPECT_EQ(partner->pIconBox->GetBindingItem(), partner->pItem.get());
    ASSERT_NE(partner->pNameLabel, nullptr);
    EXPECT_EQ(partner->pNameLabel->GetText(), "玉佩");
    EXPECT_TRUE(HandledOf(10040).empty()) << "the partner's items mark no bag cell";

    ASSERT_NO_FATAL_FAILURE(Server(122104, fixtures::TradeItemInMsg(kHeroId, 6, Item(kBagGem))));
    Dax::ItemWidgetGroup* own = Trade()->GetSlot(6);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->pItem, nullptr);
    // Cell 4 is where the gem lies in the hero's bag. The slot remembers it because the 10040
    // event has to name the cell to mark.
    EXPECT_EQ(own->nCell, 4);
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(10040) > 0; }, 20));
    const std::vector<std::string> marks = HandledOf(10040);
    ASSERT_EQ(marks.size(), 1u);
    Dax::CDataParse mark(marks[0].data(), static_cast<unsigned int>(marks[0].size()));
    const Msg_CC_BACKPACK_IN_OUT_ITEMTRADE in(&mark);
    EXPECT_TRUE(in.Whole());
    EXPECT_TRUE(in.m_bIn);
    EXPECT_EQ(in.m_llItemInstId, kBagGem);
    EXPECT_EQ(in.m_nCellId, 4);

    // A position outside 6-11 is refused; removal takes the item out and unmarks the cell.
    ASSERT_NO_FATAL_FAILURE(Server(122104, fixtures::TradeItemInMsg(kHeroId, 5, Item(kBagGem2))));
    // Slot 5 belongs to the partner's half, so taking the hero's position 5 as it stands would put
    // his item on the wrong side.
    ASSERT_NE(Trade()->GetSlot(5), nullptr);
    EXPECT_EQ(Trade()->GetSlot(5)->pItem, nullptr);
    ASSERT_NO_FATAL_FAILURE(Server(122105, fixtures::TradeItemOutMsg(kStrangerId, kBagGem)));
    EXPECT_NE(own->pItem, nullptr) << "a third player removes nothing";
    ASSERT_NO_FATAL_FAILURE(Server(122105, fixtures::TradeItemOutMsg(kHeroId, kBagGem)));
    EXPECT_EQ(own->pItem, nullptr);
    EXPECT_EQ(own->nCell, -1);
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(10040) > 0; }, 20));
    const std::vector<std::string> unmarks = HandledOf(10040);
    ASSERT_EQ(unmarks.size(), 1u);
    // The payload is the in flag, now 0, then the instance id in eight bytes and the cell 4 in
    // four bytes, high byte first.
    EXPECT_EQ(unmarks[0], std::string("\x00", 1) + BE64(kBagGem) + std::string("\x00\x00\x00\x04", 4))
        << "the cell's mark goes";
}

TEST_F(TradeFlow, AnItemTheServerPutsOverAnotherStillUnmarksTheOldOneWhenItLeaves)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Server(122104, fixtures::TradeItemInMsg(kHeroId, 6, Item(kBagGem))));
    // The server fills the slot again before it takes the first item out.
    ASSERT_NO_FATAL_FAILURE(Server(122104, fixtures::TradeItemInMsg(kHeroId, 6, Item(kBagGem2))));
    // Both arrivals marked a cell; those marks are dropped here, so that the one event left to
    // find is the unmark.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Server(122105, fixtures::TradeItemOutMsg(kHeroId, kBagGem)));
    ASSERT_TRUE(FramesUntil([&] { return HandledCount(10040) > 0; }, 20)) << "the first item's cell keeps its mark";
    const std::vector<std::string> unmarks = HandledOf(10040);
    ASSERT_EQ(unmarks.size(), 1u);
    // The slot already holds the second gem, so neither the id nor cell 4 can be read from what it
    // shows now. The first gem's cell has to be known apart from the slot's current item.
    EXPECT_EQ(unmarks[0], std::string("\x00", 1) + BE64(kBagGem) + std::string("\x00\x00\x00\x04", 4));
    Dax::ItemWidgetGroup* own = Trade()->GetSlot(6);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->pItem, nullptr) << "the slot keeps the item it shows";
    EXPECT_EQ(own->ullInstanceId, kBagGem2);
}

TEST_F(TradeFlow, AnItemTheClientCannotBuildCancelsAndACutOneIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Server(122104, fixtures::TradeItemInMsg(kPartnerId, 7, Item(903, kUnknownItem))));
    // A whole message with an unknown template cannot be shown to the hero, so the client asks the
    // server to end the trade. A message that is not whole is treated differently: it is dropped
    // and the trade goes on.
    EXPECT_EQ(Got(122204, 1).size(), 1u);
    ASSERT_NE(Trade()->GetSlot(1), nullptr);
    EXPECT_EQ(Trade()->GetSlot(1)->pItem, nullptr);

    fixtures::Bytes cut = fixtures::TradeItemInMsg(kPartnerId, 7, Item(904));
    // Two bytes less leave the item record unfinished.
    cut.resize(cut.size() - 2);
    ASSERT_NO_FATAL_FAILURE(Server(122104, cut));
    ASSERT_NE(Trade()->GetSlot(1), nullptr);
    EXPECT_EQ(Trade()->GetSlot(1)->pItem, nullptr);
    // Here the length is untouched but the record announces 40 attribute pairs, so reading has to
    // stop at the end of the payload instead of trusting the count.
    fixtures::WaitingItemRecord lying = Item(905);
    lying.attributeCount = 40;  // pairs the payload does not hold
    ASSERT_NO_FATAL_FAILURE(Server(122104, fixtures::TradeItemInMsg(kPartnerId, 7, lying)));
    ASSERT_NE(Trade()->GetSlot(1), nullptr);
    EXPECT_EQ(Trade()->GetSlot(1)->pItem, nullptr);
    // Got counts from the start of the test, so the one cancel is still that of the unknown item.
    EXPECT_EQ(Got(122204).size(), 1u) << "a dropped message cancels nothing";
}

TEST_F(TradeFlow, TheDialogAnswersTheRequestItShowsAndANewerOneWaitsBehindItsIcon)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(122101, fixtures::TradeRequestMsg(Role(kPartnerId, "对方", 120), 3, 111)));
    ASSERT_NE(Trade()->GetRequestIcon(), nullptr);
    // A second request while the icon stands is dropped.
    ASSERT_NO_FATAL_FAILURE(Server(122101, fixtures::TradeRequestMsg(Role(kStrangerId, "路人", 5), 3, 222)));
    // The waiting request's id has to survive, or the icon would open a dialog for somebody else's
    // request.
    EXPECT_EQ(Trade()->GetTradeInfo().ullRequestId, 111u);

    Trade()->_OnRequestIconClicked(nullptr);
    ASSERT_NE(Trade()->GetRequestForm(), nullptr);
    // Opening the dialog uses up the icon, which makes room for the next request.
    EXPECT_EQ(Trade()->GetRequestIcon(), nullptr);
    Dax::CStaticText* name = dynamic_cast<Dax::CStaticText*>(Trade()->GetRequestForm()->GetChild("static_txt_2"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), "对方");
    Dax::CStaticImage* digits[3];
    for (int i = 0; i < 3; ++i) {
        digits[i] = dynamic_cast<Dax::CStaticImage*>(
            Trade()->GetRequestForm()->GetChild("currency_no_1_0" + std::to_string(i + 1)));
        ASSERT_NE(digits[i], nullptr);
        EXPECT_TRUE(digits[i]->isVisible()) << "level 120 takes three digits";
    }

    // A newer request while the dialog is open: a new icon, the dialog keeps its own.
    ASSERT_NO_FATAL_FAILURE(Server(122101, fixtures::TradeRequestMsg(Role(kStrangerId, "路人", 5), 3, 222)));
    EXPECT_NE(Trade()->GetRequestIcon(), nullptr);
    Frames(1);
    ASSERT_NE(Trade()->GetRequestForm(), nullptr);
    Dax::CButton* accept = dynamic_cast<Dax::CButton*>(Trade()->GetRequestForm()->GetChild("currency_btn211"));
    ASSERT_NE(accept, nullptr);
    Trade()->_OnAcceptBtnClicked(accept);
    const std::vector<std::string> accepted = Got(122202, 1);
    ASSERT_EQ(accepted.size(), 1u);
    // Request 222 has arrived since the dialog opened. The answer must carry the id the dialog was
    // opened with, not that of the latest request.
    EXPECT_EQ(ReadBE64(accepted[0]), 111u) << "the shown request is answered";
    EXPECT_EQ(Trade()->GetRequestForm(), nullptr);

    // The newer icon opens the newer request; refusing answers it.
    Trade()->_OnRequestIconClicked(nullptr);
    Trade()->_OnRefuseBtnClicked(nullptr);
    const std::vector<std::string> refused = Got(122203, 1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(ReadBE64(refused[0]), 222u);
}

TEST_F(TradeFlow, LevelsTakeOneTwoOrThreeDigits)
{
    struct Row {
        // Places run from left to right. A single digit takes the middle place, so 7 shows only
        // place 1; 45 fills places 0 and 1, and 120 all three.
        int level;
        bool shown[3];
        int digit[3];
    };
    const Row rows[] = {{7, {false, true, false}, {0, 7, 0}},
                        {45, {true, true, false}, {4, 5, 0}},
                        {120, {true, true, true}, {1, 2, 0}}};
    for (const Row& row : rows) {
        bool shown[3];
        int digit[3];
        CTradeSystem::LevelDigits(row.level, shown, digit);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(shown[i], row.shown[i]) << row.level << " place " << i;
            // A hidden place's digit is left unchecked; the zeros in the table for such places say
            // nothing about what LevelDigits writes there.
            if (row.shown[i]) {
                EXPECT_EQ(digit[i], row.digit[i]) << row.level << " place " << i;
            }
        }
    }
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(45));
    Dax::CStaticImage* third = InMain<Dax::CStaticImage>("currency_bloodnum_03");
    Dax::CStaticImage* first = InMain<Dax::CStaticImage>("currency_bloodnum_01");
    ASSERT_TRUE(third && first);
    EXPECT_FALSE(third->isVisible());
    EXPECT_TRUE(first->isVisible());
    const std::vector<engine::DrawOp> drawn = DrawnIn(first);
    ASSERT_FALSE(drawn.empty());
    // The leftmost picture of level 45 must be the 4, which ties the digits worked out above to
    // what is really drawn.
    EXPECT_NE(drawn[0].detail.find("currency_bloodnum_4.png"), std::string::npos) << drawn[0].detail;
}

TEST_F(TradeFlow, TheHerosAmountsAreCappedAtTheBagAndASignCountsAsNone)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CEditbox* copper = InMain<Dax::CEditbox>("bianjikuang01");
    ASSERT_NE(copper, nullptr);
    // Despite its name this callback serves the copper edit and sends 122207; the gold edit has
    // _OnYuanbaoEditTextChange and 122208. The hero holds 1000 copper, so 1500 is cut to 1000 both
    // in the edit and in the frame.
    Trade()->_OnGoldEditTextChange("1500");
    EXPECT_EQ(copper->GetText(), "1000");
    Trade()->_OnGoldEditTextChange("-20");
    // A text with a sign empties the edit, yet the server is still told 0, so that it does not
    // keep the 1000 sent before.
    EXPECT_EQ(copper->GetText(), "");
    Trade()->_OnYuanbaoEditTextChange("30");
    const std::vector<std::string> sent = Got(122207, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(ReadBE32(sent[0]), 1000);
    EXPECT_EQ(ReadBE32(sent[1]), 0);
    const std::vector<std::string> gold = Got(122208, 1);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(ReadBE32(gold[0]), 30);
    // The keyboard leaving an empty edit shows its zero text.
    Trade()->_OnCoinEditDetach(copper);
    // The zero text is a text key and not a number. The hero's edit and the partner's edit use
    // different keys, as the last check of this test shows.
    EXPECT_EQ(copper->GetText(), "t105210006");
    // The partner's amounts show in the partner's edits; 0 shows the zero text.
    Dax::CEditbox* partnerCopper = InMain<Dax::CEditbox>("bianjikuang01_2");
    ASSERT_NE(partnerCopper, nullptr);
    ASSERT_NO_FATAL_FAILURE(Server(122106, fixtures::TradeAmountMsg(kPartnerId, 250)));
    EXPECT_EQ(partnerCopper->GetText(), "250");
    // A third player's copper or gold shows on neither side.
    const struct {
        unsigned int id;
        const char* mine;
        const char* theirs;
    } amounts[] = {{122106, "bianjikuang01", "bianjikuang01_2"}, {122107, "bianjikuang02", "bianjikuang02_2"}};
    for (const auto& a : amounts) {
        Dax::CEditbox* mine = InMain<Dax::CEditbox>(a.mine);
        Dax::CEditbox* theirs = InMain<Dax::CEditbox>(a.theirs);
        ASSERT_NE(mine, nullptr) << a.mine;
        ASSERT_NE(theirs, nullptr) << a.theirs;
        // The texts are compared with what stood there before, since the copper edits already hold
        // amounts or zero texts from the steps above.
        const std::string mineBefore = mine->GetText(), theirsBefore = theirs->GetText();
        ASSERT_NO_FATAL_FAILURE(Server(a.id, fixtures::TradeAmountMsg(kStrangerId, 999)));
        EXPECT_EQ(mine->GetText(), mineBefore) << a.id;
        EXPECT_EQ(theirs->GetText(), theirsBefore) << a.id;
    }
    EXPECT_EQ(partnerCopper->GetText(), "250");
    EXPECT_EQ(copper->GetText(), "t105210006");
    ASSERT_NO_FATAL_FAILURE(Server(122106, fixtures::TradeAmountMsg(kPartnerId, 0)));
    EXPECT_EQ(partnerCopper->GetText(), "t105210003");
}

class TradeWithoutGold : public TradeTest {
protected:
    // The base record comes first and just the gold is changed, so the cap on the gold edit is 0
    // while the rest of the hero stays as in the other tests.
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        TradeTest::HeroRecord(hero);
        hero.gold = 0;
    }
};

TEST_F(TradeWithoutGold, AnAmountCappedToNothingShowsZeroAndSendsZero)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CEditbox* gold = InMain<Dax::CEditbox>("bianjikuang02");
    ASSERT_NE(gold, nullptr);
    Trade()->_OnYuanbaoEditTextChange("30");
    // A cap down to nothing shows 0, unlike a text with a sign, which leaves the edit empty. In
    // both cases the amount sent is 0.
    EXPECT_EQ(gold->GetText(), "0");
    const std::vector<std::string> sent = Got(122208, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ReadBE32(sent[0]), 0);
}

TEST_F(TradeFlow, TheWindowRisesWithTheKeyboardAndComesBack)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CWidgetForm* form = Trade()->GetMainForm();
    // Taken by value before the keyboard comes up, so it keeps the resting place while the window
    // moves.
    const engine::Vec2 start = form->getPosition();
    Trade()->_OnCoinEditAttach(nullptr);
    // The move takes time, so the clock has to run on before the position is read; the same holds
    // for the way back.
    Pass(0.2f);
    EXPECT_NE(form->getPosition().y, start.y);
    Trade()->_OnCoinEditDetach(InMain<Dax::CEditbox>("bianjikuang01"));
    Pass(0.2f);
    EXPECT_FLOAT_EQ(form->getPosition().y, start.y);
    EXPECT_FLOAT_EQ(form->getPosition().x, start.x);
}

class TradeShortKeyboard : public TradeTest {
protected:
    // Set in the constructor, before the fixture's set-up runs, so the table is in place when the
    // assets are written. The middle key has no height, and the key after it has a good one to
    // show that reading stops and does not skip.
    TradeShortKeyboard() { m_keyboard = {{"960X640", "300"}, {"1136X640", ""}, {"2048X1536", "500"}}; }
};

TEST_F(TradeShortKeyboard, TheFirstKeyWithoutAHeightEndsTheTable)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::map<std::string, int>& table = Trade()->GetKeyboardTable();
    // 2048X1536 has the height 500 but stands behind the empty key, so just the first entry is
    // kept.
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at("960X640"), 300);
}

// A bag window that opens, so put mode lasts until the bag closes.
class TradeWithBagWindow : public TradeTest {
protected:
    // The base class writes the trade's assets first; the bag window is added to them. Without a
    // bag window put mode would not last, and the tests below could not look at it.
    void WriteAssets() override
    {
        TradeTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveBagWindowAssets(m_assets, {kGem}));
    }
};

TEST_F(TradeWithBagWindow, PutModeHoldsTheOtherButtonsUntilTheBagCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CButton* put = InMain<Dax::CButton>("currency_btn211");
    Dax::CButton* lock = InMain<Dax::CButton>("currency_btn212");
    Dax::CButton* confirm = InMain<Dax::CButton>("currency_btn213");
    Dax::CButton* close = InMain<Dax::CButton>("currency_btn_close_u1");
    ASSERT_TRUE(put && lock && confirm && close);
    // Events of opening the trade are dropped, so the 10038 awaited below comes from the put-item
    // button.
    TakeHandled();
    Trade()->_OnItemShelveBtnClicked(put);
    EXPECT_TRUE(Trade()->IsPutMode());
    EXPECT_FALSE(lock->GetIsEnable());
    EXPECT_FALSE(confirm->GetIsEnable());
    EXPECT_FALSE(close->GetIsEnable());
    // The put-item button is not held like the other three; its text changes for as long as put
    // mode lasts.
    EXPECT_EQ(put->GetText(), "t105220009");
    ASSERT_TRUE(FramesUntil([&] { return !HandledOf(10038).empty(); }, 20)) << "the bag enters trade mode";
    ASSERT_TRUE(Trade()->IsPutMode()) << "the opened bag holds put mode";
    COperatorEvent closed;
    // This operator event is how the trade learns that the bag window has closed. It is dispatched
    // by hand here, without closing the window itself.
    closed.nOperateId = 1001;
    closed.nValue = 2;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(closed);
    EXPECT_FALSE(Trade()->IsPutMode());
    EXPECT_TRUE(lock->GetIsEnable());
    EXPECT_TRUE(close->GetIsEnable());
    // Leaving put mode does not simply enable the three held buttons: confirm follows the trade's
    // state, and neither side has locked yet.
    EXPECT_FALSE(confirm->GetIsEnable());
    EXPECT_EQ(put->GetText(), "t105210008");
    // 10038 told the bag to enter trade mode. When the bag itself reports the closing, 10039 must
    // not be sent back to it.
    EXPECT_TRUE(HandledOf(10039).empty()) << "the closed bag is not told again";
}

// Each row: steps from an open trade (the put-item button, a side state, the bag
// window closing), then the put, lock, confirm and close buttons enabled. A side
// state touches only the buttons its row names, and leaving put mode only lock,
// confirm and close.
TEST_F(TradeWithBagWindow, ButtonsChangeOnlyAsEachStepNamesThem)
{
    enum Kind { kPut, kSide, kBagClosed };
    // The actor and side fields matter for kSide steps; the other two kinds leave them at 0.
    struct Step {
        Kind kind;
        uint64_t actor;
        int8_t side;
    };
    struct Row {
        const char* what;
        std::vector<Step> steps;
        bool put, lock, confirm, close;
    };
    const Step put{kPut, 0, 0}, bagClosed{kBagClosed, 0, 0};
    const Step heroLocks{kSide, kHeroId, 1}, partnerLocks{kSide, kPartnerId, 1};
    const Step heroConfirms{kSide, kHeroId, 2}, partnerConfirms{kSide, kPartnerId, 2};
    // Put mode first disables lock, confirm and close. The hero's lock then writes put, lock and
    // confirm but not close, so close stays off until the bag closes. The bag closing enables lock
    // and close and does not touch put, which is why put remains off and lock is on in the second
    // row. In the rows with both sides locked confirm is on, and the hero's own confirmation
    // switches it off again.
    const std::vector<Row> rows = {
        {"the hero's lock in put mode leaves close held", {put, heroLocks}, false, false, false, false},
        {"the bag closing then leaves the put-item button as the lock left it",
         {put, heroLocks, bagClosed},
         false,
         true,
         false,
         true},
        {"both locked in put mode", {partnerLocks, put, heroLocks}, false, false, true, false},
        {"the partner's confirm touches only confirm",
         {partnerLocks, put, heroLocks, bagClosed, partnerConfirms},
         false,
         true,
         true,
         true},
        {"the hero's confirm touches only confirm",
         {partnerLocks, put, heroLocks, bagClosed, heroConfirms},
         false,
         true,
         false,
         true},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(Open());
        for (const Step& step : row.steps) {
            if (step.kind == kPut) {
                Trade()->_OnItemShelveBtnClicked(nullptr);
                // Gives the bag window time to open. If none had opened, put mode would be over by
                // now, and the remaining steps would test something else.
                Frames(2);
                ASSERT_TRUE(Trade()->IsPutMode()) << "the bag window opened and stays";
            } else if (step.kind == kSide) {
                ASSERT_NO_FATAL_FAILURE(State(step.actor, step.side));
            } else {
                COperatorEvent closed;
                closed.nOperateId = 1001;
                closed.nValue = 2;
                Dax::CPublicDispatcher::GetInstance()->DispatchEvent(closed);
            }
        }
        Dax::CButton* putBtn = InMain<Dax::CButton>("currency_btn211");
        Dax::CButton* lock = InMain<Dax::CButton>("currency_btn212");
        Dax::CButton* confirm = InMain<Dax::CButton>("currency_btn213");
        Dax::CButton* close = InMain<Dax::CButton>("currency_btn_close_u1");
        ASSERT_TRUE(putBtn && lock && confirm && close);
        EXPECT_EQ(putBtn->GetIsEnable(), row.put);
        EXPECT_EQ(lock->GetIsEnable(), row.lock);
        EXPECT_EQ(confirm->GetIsEnable(), row.confirm);
        EXPECT_EQ(close->GetIsEnable(), row.close);
        // Ends the row's trade, so that held buttons and locks do not carry over into the next
        // row.
        ASSERT_NO_FATAL_FAILURE(Server(122102));
    }
}

TEST_F(TradeFlow, AddingToAFilledSlotTakesTheOldItemOutFirstAndAFullOfferShowsTheNotice)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    // The arguments are the instance id, the wanted slot, with -1 for the first empty one, and the
    // bag cell. The call just sends a request; the slot fills when the server answers with 122104.
    Trade()->AddTradeItem(kBagGem, -1, 4);
    std::vector<uint32_t> ids = TradeRequests();
    ASSERT_EQ(ids, std::vector<uint32_t>({122205}));
    ASSERT_FALSE(Got(122205).empty());
    EXPECT_EQ(Got(122205)[0].substr(0, 2), std::string("\x00\x06", 2)) << "the first empty slot, 6";
    ASSERT_NO_FATAL_FAILURE(Server(122104, fixtures::TradeItemInMsg(kHeroId, 6, Item(kBagGem))));
    Trade()->AddTradeItem(kBagGem2, 6, 5);
    ids = TradeRequests();
    // Slot 6 holds the first gem, so its removal, 122206, has to go out before the new 122205.
    // TradeRequests lists the ids of the whole test in order, which makes the first entry the
    // earlier put.
    ASSERT_EQ(ids, std::vector<uint32_t>({122205, 122206, 122205}));
    ASSERT_FALSE(Got(122206).empty());
    EXPECT_EQ(ReadBE64(Got(122206)[0]), kBagGem);
    // Slot 6 still shows the first gem, because the server has not answered the swap. Positions 7
    // to 11 fill the rest of the hero's side, so there is no empty slot left for -1.
    for (int pos = 7; pos <= 11; ++pos)
        ASSERT_NO_FATAL_FAILURE(
            Server(122104, fixtures::TradeItemInMsg(kHeroId, static_cast<int16_t>(pos), Item(1000 + pos))));
    TakeHandled();
    Trade()->AddTradeItem(kBagGem2, -1, 5);
    EXPECT_EQ(TradeRequests().size(), 3u) << "nothing more is sent";
    ASSERT_TRUE(FramesUntil([&] { return !HandledOf(109101).empty(); }, 20)) << "the notice";
}

TEST_F(TradeFlow, DropsOnPartnerSlotsOrAfterTheHerosLockDoNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CDrag* drag = Dax::CDrag::GetInstance();
    ASSERT_NE(drag, nullptr);
    // Checked before any drag starts, so a failed check leaves no drag behind.
    for (int slot : {2, 8, 9}) ASSERT_NE(Trade()->GetSlot(slot), nullptr) << slot;
    // Starts a drag as the bag window would: the kind packUI, cell 4 and the gem's id. Every drop
    // needs a drag of its own, with a newly made parameter object handed to Start.
    auto dragFromBag = [&] {
        Dax::PackUIDragParam* from = new Dax::PackUIDragParam();
        from->kind = "packUI";
        from->nCell = 4;
        from->ullInstanceId = kBagGem;
        drag->Start(from);
    };
    dragFromBag();
    // The drop target is known by its icon box. Slot 2 lies in the partner's half, 0 to 5.
    Trade()->_OnTouchUp(Trade()->GetSlot(2)->pIconBox);
    EXPECT_TRUE(TradeRequests().empty()) << "a partner slot takes nothing";
    // Nothing was taken from this drag, so the test ends it before it starts another.
    drag->End();
    dragFromBag();
    Trade()->_OnTouchUp(Trade()->GetSlot(8)->pIconBox);
    EXPECT_EQ(TradeRequests(), std::vector<uint32_t>({122205}));
    const std::vector<std::string> put = Got(122205);
    ASSERT_EQ(put.size(), 1u);
    // The drop goes to the slot it was made on, 8, although 6 and 7 are empty too; the first empty
    // slot counts only for -1.
    EXPECT_EQ(put[0].substr(0, 2), std::string("\x00\x08", 2));
    ASSERT_NO_FATAL_FAILURE(State(kHeroId, 1));
    dragFromBag();
    Trade()->_OnTouchUp(Trade()->GetSlot(9)->pIconBox);
    drag->End();
    // The list still holds the single put for slot 8, so the drop on slot 9 sent nothing, though
    // that slot is the hero's and empty.
    EXPECT_EQ(TradeRequests(), std::vector<uint32_t>({122205})) << "after the hero's lock";
}

TEST_F(TradeFlow, AFinishedTradeCancelsAfterSuccessLeavesTheBagAndEmptiesTheSlots)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Server(122104, fixtures::TradeItemInMsg(kPartnerId, 6, Item(902))));
    // The lock and confirm buttons only tell the server. The state moves when the server sends the
    // side states back, which the State calls do here.
    Trade()->_OnItemLockItemBtnClicked(nullptr);
    ASSERT_NO_FATAL_FAILURE(State(kPartnerId, 1));
    ASSERT_NO_FATAL_FAILURE(State(kHeroId, 1));
    Trade()->_OnItemConfirmBtnClicked(nullptr);
    ASSERT_NO_FATAL_FAILURE(State(kHeroId, 2));
    // Drops events from the trade itself, so a 144 found at the end could only come from its
    // success.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Server(122109, fixtures::TradeSuccessMsg(kHeroId)));
    EXPECT_EQ(Trade()->GetState(), Dax::TS_IDLE);
    EXPECT_EQ(Trade()->GetMainForm(), nullptr);
    EXPECT_EQ(Trade()->GetSlot(0), nullptr);
    const std::vector<std::string> states = Got(122209, 2);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], std::string("\x01", 1));
    EXPECT_EQ(states[1], std::string("\x02", 1));
    // The client sends a cancel even though the server has reported success.
    EXPECT_EQ(Got(122204, 1).size(), 1u);
    Frames(2);
    // The other way to end a trade, 122102, does close the bag with 144. The two frames give such
    // an event time to show up.
    EXPECT_TRUE(HandledOf(144).empty()) << "the bag stays open";
}

TEST_F(TradeFlow, APartnerWhoLeavesTheMapIsAskedOffEveryHalfSecond)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Two steps of 0.3 seconds make 0.6, enough for one check at half a second, so the silence
    // below means the check ran and found the partner.
    Pass(0.3f);
    Pass(0.3f);
    EXPECT_TRUE(Got(122204).empty()) << "the partner stands beside the hero";
    // Takes the partner off the map: a count of 1 in two bytes, then his id.
    ServerSends(101105, std::string("\x00\x01", 2) + BE64(kPartnerId));
    // The registry has to have lost the partner before the clock runs on, or the next check could
    // still find him.
    ASSERT_TRUE(FramesUntil([&] { return Registry() && Registry()->GetEntity(kPartnerId) == nullptr; }));
    Pass(0.3f);
    Pass(0.3f);
    EXPECT_EQ(Got(122204, 1).size(), 1u);
    Pass(0.3f);
    Pass(0.3f);
    // The client repeats its request at the next check, as long as the server has not ended the
    // trade.
    EXPECT_EQ(Got(122204, 2).size(), 2u);
    EXPECT_EQ(Trade()->GetState(), Dax::TS_TRADING) << "the server ends the trade";
}

TEST_F(TradeFlow, TheCloseButtonAndAnExcludingWindowCancelAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Post(10070);
    // No 122102 is sent here: the window goes and the state falls back to idle without waiting for
    // the server.
    ASSERT_TRUE(FramesUntil([&] { return Trade()->GetMainForm() == nullptr; }, 20));
    EXPECT_EQ(Trade()->GetState(), Dax::TS_IDLE);
    EXPECT_EQ(Got(122204, 1).size(), 1u);
    Post(10070);
    Frames(2);
    EXPECT_EQ(Got(122204).size(), 1u) << "no trade, nothing to close";
}

}  // namespace
}  // namespace stalltest
