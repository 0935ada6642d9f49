// Split mode and the count editor: the split button's two states, the editor on a bag or
// warehouse stack, its buttons, typing and held-button repeat, what a confirmation may
// send, and a bag split that the bag model finishes into the warehouse.
#include "StoreKit.h"

#include "Utility/Utility.h"
#include "fixtures/BagRecords.h"

namespace storetest {
namespace {

using Msgs = std::vector<std::pair<unsigned int, std::string>>;

class StoreSplit : public StoreTest {
protected:
    static Dax::CWidgetForm* Editor() { return Store()->GetSplitForm(); }
    template <class W>
    static W* EditorChild(const char* name)
    {
        return Editor() ? dynamic_cast<W*>(Editor()->GetChild(name)) : nullptr;
    }
    static Dax::CButton* Add() { return EditorChild<Dax::CButton>("batch_btn_add_u1"); }
    static Dax::CButton* Reduce() { return EditorChild<Dax::CButton>("batch_btn_reduce_u1"); }
    static Dax::CButton* Max() { return EditorChild<Dax::CButton>("currency_btn711"); }
    static Dax::CButton* Confirm() { return EditorChild<Dax::CButton>("batch_btn_use_u1"); }
    static Dax::CEditbox* Box() { return EditorChild<Dax::CEditbox>("static_txt_sz"); }
    static std::string Count() { return Box() ? Box()->GetText() : std::string("<closed>"); }
    void Type(const std::string& text)
    {
        ASSERT_NE(Box(), nullptr);
        Box()->SetText("");
        Box()->insertText(text.c_str(), static_cast<int>(text.size()));
    }
    void Split(unsigned long long id, int source)
    {
        Post(MsgId::kStoreSplitOpen, P().u64(id).i32(source));
        Frames(2);
    }
};

TEST_F(StoreSplit, TheSplitButtonEntersAndLeavesSplitMode)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenWith(10, {});
    Dax::CButton* button = Child<Dax::CButton>("currency_btn411");
    ASSERT_NO_FATAL_FAILURE(Tap(button));
    Frames(2);
    EXPECT_EQ(Store()->GetState(), 1);
    EXPECT_EQ(button->GetText(), "t105720005");
    EXPECT_EQ(PostedOf({10067, 10069}), (Msgs{{10069, Int(4)}}));
    // Twice in a row: leaves, and asks the (absent) editor to close.
    ASSERT_NO_FATAL_FAILURE(Tap(button));
    Frames(2);
    EXPECT_EQ(Store()->GetState(), 0);
    EXPECT_EQ(button->GetText(), "t105720004");
    EXPECT_EQ(PostedOf({10067, 10069}), (Msgs{{10067, ""}, {10069, Int(5)}}));

    // Closing the window in split mode returns the bag to state 0; the next window starts at 0.
    ASSERT_NO_FATAL_FAILURE(Tap(button));
    Post(MsgId::kStoreClose);
    Frames(2);
    EXPECT_EQ(PostedOf({10069}), (Msgs{{10069, Int(4)}, {10069, Int(0)}}));
    EXPECT_EQ(Store()->GetSplitShow(), nullptr);
    Open();
    EXPECT_EQ(Store()->GetState(), 0);
}

TEST_F(StoreSplit, AStackOfSevenSplitsOneToSixWithTheButtons)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(2, kHerb, 700, 7);
    OpenWith(10, {});
    Split(700, 2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_NE(Window("form_batch"), nullptr) << "registered";
    EXPECT_EQ(EditorChild<Dax::CStaticText>("static_txt_mc")->GetText(), "草药");
    EXPECT_EQ(Confirm()->GetText(), "t105720007");
    ASSERT_NE(Store()->GetSplitIcon(), nullptr);
    EXPECT_EQ(Store()->GetSplitIcon()->GetBindingItem(), Bag().GetPackage().GetItem(2));
    EXPECT_EQ(Store()->GetSplitMaxNum(), 6);
    EXPECT_EQ(Count(), "1");
    EXPECT_FALSE(Reduce()->GetIsEnable());
    EXPECT_TRUE(Add()->GetIsEnable());
    for (const char* expected : {"2", "3", "4", "5", "6"}) {
        Store()->OnBtnAddClicked(Add());
        EXPECT_EQ(Count(), expected);
    }
    EXPECT_FALSE(Add()->GetIsEnable());
    Store()->OnBtnAddClicked(Add());
    EXPECT_EQ(Count(), "6");
    // Reduce to 2, then 1 (still enabled), then a reduce at 1 only disables it.
    for (int i = 0; i < 4; ++i)
        Store()->OnBtnReduceClicked(Reduce());
    EXPECT_EQ(Count(), "2");
    Store()->OnBtnReduceClicked(Reduce());
    EXPECT_EQ(Count(), "1");
    EXPECT_TRUE(Reduce()->GetIsEnable());
    Store()->OnBtnReduceClicked(Reduce());
    EXPECT_EQ(Count(), "1");
    EXPECT_FALSE(Reduce()->GetIsEnable());
    Store()->OnBuyMaxNumClicked(Max());
    EXPECT_EQ(Count(), "6");
    EXPECT_FALSE(Add()->GetIsEnable());
    EXPECT_TRUE(Reduce()->GetIsEnable());

    // The editor's close button posts 10067, which closes it and forgets the split.
    ASSERT_NO_FATAL_FAILURE(Tap(EditorChild<Dax::CButton>("currency_btn_close_u1")));
    Frames(2);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Window("form_batch"), nullptr);
    EXPECT_EQ(Store()->GetSplitType(), 0);
    EXPECT_EQ(Store()->GetSplitCellPos(), -1);
    EXPECT_EQ(Store()->GetSplitItemId(), 0u);
}

TEST_F(StoreSplit, TypingTakesTheLeadingNumberClampedToTheStack)
{
    struct Case {
        const char* typed;
        const char* shown;
        bool add, reduce;
    };
    const Case cases[] = {{"0", "0", true, false},   {"99", "6", false, true}, {"12ab", "6", false, true},
                          {"3", "3", true, true},    {"x", "0", true, false}};
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(2, kHerb, 700, 7);
    OpenWith(10, {});
    Split(700, 2);
    ASSERT_NE(Editor(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_NO_FATAL_FAILURE(Type(c.typed));
        EXPECT_EQ(Count(), c.shown);
        EXPECT_EQ(Store()->GetSplitItemNum(), StringToInt(c.shown));
        EXPECT_EQ(Add()->GetIsEnable(), c.add);
        EXPECT_EQ(Reduce()->GetIsEnable(), c.reduce);
    }
}

TEST_F(StoreSplit, AStackOfOneOffersOnlyOneAndStacksThatCannotSplitOpenNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(2, kHerb, 701, 1);
    PutItem(3, kSeal, 702, 1);
    OpenWith(10, {});
    Split(701, 2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Store()->GetSplitMaxNum(), 1);
    EXPECT_FALSE(Add()->GetIsEnable());
    EXPECT_FALSE(Max()->GetIsEnable());
    EXPECT_FALSE(Box()->GetIsEnable());
    EXPECT_EQ(Count(), "1");
    Post(MsgId::kStoreSplitClose);
    Frames(2);

    struct Case {
        const char* what;
        std::string payload;
    };
    const Case cases[] = {{"a stack limit of 1", P().u64(702).i32(2)},
                          {"an unknown instance", P().u64(999).i32(2)},
                          {"an unknown source", P().u64(701).i32(3)},
                          {"a cut payload", std::string(P().u64(701)) + std::string(3, '\0')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Post(MsgId::kStoreSplitOpen, c.payload);
        Frames(2);
        EXPECT_EQ(Editor(), nullptr);
    }
}

TEST_F(StoreSplit, AHeldAddRepeatsFasterAndFaster)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(2, kHerb, 700, 20);
    OpenWith(10, {});
    Split(700, 2);
    ASSERT_NE(Add(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Press(Add()));
    ASSERT_TRUE(Add()->GetIsTouched());
    const float dt = 1.f / 64.f;  // exact in binary: the sums carry no rounding
    std::vector<float> changedAt;
    std::string last = Count();
    float held = 0.f;
    for (int frame = 0; frame < 200 && changedAt.size() < 7; ++frame) {
        Pass(dt);
        held += dt;
        if (Count() != last)
            changedAt.push_back(held);
        last = Count();
    }
    // The first frame at or after 0.5, 0.9, 1.2, 1.4, 1.5 s, then every 0.1 s.
    const float expected[] = {0.5f, 0.9f, 1.2f, 1.4f, 1.5f, 1.6f, 1.7f};
    ASSERT_EQ(changedAt.size(), 7u);
    for (size_t i = 0; i < changedAt.size(); ++i) {
        // Each repeat is late by less than a frame, and the lateness adds up.
        EXPECT_GE(changedAt[i], expected[i] - 1e-4f) << "repeat " << i;
        EXPECT_LT(changedAt[i], expected[i] + static_cast<float>(i + 1) * dt) << "repeat " << i;
    }
    EXPECT_EQ(Count(), "8");
    ASSERT_NO_FATAL_FAILURE(Release(Add()));
    EXPECT_EQ(Count(), "9") << "the release is a tap of its own";
}

TEST_F(StoreSplit, ConfirmingSendsOnlyACountTheStackCanGiveIntoAFreeCell)
{
    m_bagCells = 3;
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(1, kHerb, 700, 7);
    PutItem(2, kOre, 701, 1);
    PutItem(3, kOre, 702, 1);
    OpenWith(10, {Rec(40, kOre, 1, 9)});
    Split(700, 2);
    ASSERT_NE(Editor(), nullptr);
    Store()->OnBtnAddClicked(Add());
    // A full bag: nothing, and the editor stays.
    ASSERT_NO_FATAL_FAILURE(Tap(Confirm()));
    EXPECT_EQ(SentOf({104202, 112201}), Msgs{});
    EXPECT_NE(Editor(), nullptr);

    Bag().RemoveItem(3);
    struct Case {
        const char* what;
        int stackNow;
        const char* typed;
        bool sent;
        int count;
    };
    const Case cases[] = {
        {"a typed 0", 7, "0", false, 0},
        {"garbage", 7, "abc", false, 0},
        {"two of seven", 7, "2", true, 2},
        {"the stack shrank below the count", 2, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mark();
        if (*c.typed)
            ASSERT_NO_FATAL_FAILURE(Type(c.typed));
        else
            Store()->OnBtnAddClicked(Add());  // one more than the 2 typed before: 3
        Bag().ChangeItemCount(1, c.stackNow);
        ASSERT_NO_FATAL_FAILURE(Tap(Confirm()));
        if (c.sent) {
            EXPECT_EQ(SentOf({104202, 112201}, 1),
                      (Msgs{{104202, fixtures::AsString(fixtures::BagMoveRequest(700, 3, c.count))}}));
            EXPECT_EQ(Store()->GetSplitCellPos(), 3);
        } else {
            EXPECT_EQ(SentOf({104202, 112201}), Msgs{});
        }
        EXPECT_NE(Editor(), nullptr) << "confirming never closes the editor";
    }

    // A warehouse stack goes to the first free warehouse cell.
    Split(40, 1);
    EXPECT_EQ(EditorChild<Dax::CStaticText>("static_txt_mc")->GetText(), "矿石") << "re-targeted";
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(Store()->GetSplitIcon()->GetBindingItem(), ItemIn(0));
    Mark();
    Store()->OnBtnAddClicked(Add());
    ASSERT_NO_FATAL_FAILURE(Tap(Confirm()));
    EXPECT_EQ(SentOf({104202, 112201}, 1),
              (Msgs{{112201, fixtures::AsString(fixtures::StoreMoveRequest(40, 2, 2, kNpc))}}));
    EXPECT_EQ(Store()->GetSplitCellPos(), 2);
    // The stack leaves the warehouse: the editor's box lets go of it.
    Server(MsgId::kStoreItemRemoved, fixtures::StoreItemRemoved(40));
    EXPECT_EQ(Store()->GetSplitIcon()->GetBindingItem(), nullptr);
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(Confirm()));
    EXPECT_EQ(SentOf({104202, 112201}), Msgs{}) << "the stack is gone";
}

TEST_F(StoreSplit, AConfirmationForAnUnknownSourceSendsNothingAndNamesNoCell)
{
    // An open editor re-aimed by a 10066 of an unknown source keeps showing its stack, but
    // a confirmation then has no target: the split cell becomes -1, so no arrival in the
    // bag can be mistaken for the split.
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(1, kHerb, 700, 7);
    OpenWith(10, {});
    Split(700, 2);
    ASSERT_NE(Editor(), nullptr);
    ASSERT_EQ(Store()->GetSplitCellPos(), 0) << "no confirmation yet";
    Split(700, 3);
    ASSERT_NE(Editor(), nullptr);
    ASSERT_EQ(Store()->GetSplitType(), 3);
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(Confirm()));
    EXPECT_EQ(SentOf({104202, 112201}), Msgs{});
    EXPECT_EQ(Store()->GetSplitCellPos(), -1);
    EXPECT_NE(Editor(), nullptr);
}

TEST_F(StoreSplit, ReAimingFromAStackOfOneToALargerStackGivesBackTheMaxButtonAndTheBox)
{
    // A stack of one disables add, max and the count box; the next stack must not inherit
    // that, or its player could neither type a count nor take the most.
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(1, kHerb, 701, 1);
    PutItem(2, kHerb, 700, 7);
    OpenWith(10, {});
    Split(701, 2);
    ASSERT_NE(Editor(), nullptr);
    ASSERT_FALSE(Max()->GetIsEnable());
    ASSERT_FALSE(Box()->GetIsEnable());
    Split(700, 2);
    EXPECT_EQ(Store()->GetSplitMaxNum(), 6);
    EXPECT_TRUE(Add()->GetIsEnable());
    EXPECT_TRUE(Max()->GetIsEnable());
    EXPECT_TRUE(Box()->GetIsEnable());
    Store()->OnBuyMaxNumClicked(Max());
    EXPECT_EQ(Count(), "6");
}

TEST_F(StoreSplit, TheBagFinishesABagSplitIntoTheWarehouse)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    PutItem(1, kHerb, 700, 7);
    OpenWith(10, {});
    // A split of 3 from the stack in cell 1 into the first empty cell, 2.
    auto arm = [this] {
        Mark();
        Split(700, 2);
        Store()->OnBtnAddClicked(Add());
        Store()->OnBtnAddClicked(Add());
        ASSERT_NO_FATAL_FAILURE(Tap(Confirm()));
        ASSERT_EQ(Store()->GetSplitCellPos(), 2);
        ASSERT_EQ(SentOf({104202}, 1).size(), 1u);
    };
    ASSERT_NO_FATAL_FAILURE(arm());

    // The stack arrives added (104102) or as a change of a stack already there (104103).
    struct Case {
        const char* what;
        bool changed;
        int cell, count, flag;
        bool taken;
    };
    const Case cases[] = {
        {"with the prompt", false, 2, 3, 1, false},
        {"another count", false, 2, 2, 0, false},
        {"the split cell, the split count, no prompt", false, 2, 3, 0, true},
        {"the split cell, the split count, a flag that is neither 0 nor 1", false, 2, 3, 2, false},
        {"changed to another count", true, 2, 2, 0, false},
        {"changed in another cell", true, 4, 3, 0, false},
        {"changed in the split cell to the split count", true, 2, 3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int cell : {2, 4})
            if (Bag().GetPackage().GetItem(cell))
                Bag().RemoveItem(cell);
        if (!Editor()) {
            ASSERT_NO_FATAL_FAILURE(arm());
        }
        if (c.changed)
            PutItem(c.cell, kHerb, 800, 1);
        Mark();
        if (c.changed) {
            fixtures::BagItemChanged changed;
            changed.instanceId = 800;
            changed.templateId = kHerb;
            changed.count = c.count;
            changed.targetCell = c.cell;
            Server(MsgId::kBagItemChanged, changed.Encode());
        } else {
            fixtures::BagItemAdded added;
            added.item = Rec(800, kHerb, c.cell, c.count);
            added.promptFlag = static_cast<uint8_t>(c.flag);
            Server(MsgId::kBagItemAdded, added.Encode());
        }
        Frames(2);
        if (c.taken) {
            // The bag does not know the warehouse's NPC: it asks with NPC id 0.
            EXPECT_EQ(SentOf({112206}, 1), (Msgs{{112206, fixtures::AsString(fixtures::StorePutRequest(2, 0))}}));
            EXPECT_EQ(PostedOf({10067}), (Msgs{{10067, ""}}));
            EXPECT_EQ(Editor(), nullptr);
        } else {
            EXPECT_EQ(SentOf({112206}), Msgs{});
            EXPECT_NE(Editor(), nullptr);
        }
    }
}

} // namespace
} // namespace storetest
