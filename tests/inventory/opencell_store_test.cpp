// The warehouse's cell-opening dialog on the warehouse itself: made from a tap on a
// closed cell, its countdown from the warehouse's next opening, its cost from the
// warehouse's table rows, and OK after the warehouse opened the cells meanwhile.
#include "StoreKit.h"

#include <limits>

#include "Logic/Stock/OpenStoreCellUI.h"
#include "ui/OpenCellLayouts.h"

namespace storetest {
namespace {

using Msgs = std::vector<std::pair<unsigned int, std::string>>;

const std::vector<unsigned int> kDialogPosts = {10068, 320};

class StoreOpenCell : public StoreTest {
protected:
    void SetUp() override
    {
        Words({100720006, 100720007});
        Word(100710016, "第%d格 %d时%d分%d秒");
        Word(100710012, "%d格");
        Word(100710011, "%d金");
        StoreTest::SetUp();
    }
    void WriteAssets() override
    {
        StoreTest::WriteAssets();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(uiw::SaveOpenGridLayout(m_assets));
    }
    static Dax::COpenStoreCellUI* Dialog() { return Store() ? Store()->GetOpenDialog() : nullptr; }
    static std::string DialogText(const char* name)
    {
        Dax::CWidgetForm* form = Dialog() ? Dialog()->GetForm() : nullptr;
        Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return text ? text->GetText() : std::string("<none>");
    }
    static Dax::CButton* DialogButton(const char* name)
    {
        Dax::CWidgetForm* form = Dialog() ? Dialog()->GetForm() : nullptr;
        return form ? dynamic_cast<Dax::CButton*>(form->GetChild(name)) : nullptr;
    }
};

TEST_F(StoreOpenCell, TheDialogFollowsTheWarehousesOpeningAndOkAfterItOpenedTheCellsOnlyCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Bag().m_nGold = 1000;
    ASSERT_NO_FATAL_FAILURE(OpenWith(4, {}));
    Feed(MsgId::kStoreNextCell, fixtures::StoreNextCell(5, 3725));
    Store()->ShowOpenGridUI(6);  // a tap on cell 7
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetCurCell(), 5);
    EXPECT_EQ(Dialog()->GetEndCell(), 7);
    EXPECT_EQ(Dialog()->GetCost(), 50 + 60 + 70) << "the warehouse's rows";
    EXPECT_EQ(DialogText("static_txt_tsxx06"), "3格");
    EXPECT_EQ(DialogText("static_txt_tsxx07"), "180金");
    EXPECT_EQ(DialogText("static_txt_tsxx02"), "第5格 1时2分5秒");

    // The warehouse ticks the dialog while its window stands, once per whole second.
    Pass(0.5f);
    EXPECT_EQ(DialogText("static_txt_tsxx02"), "第5格 1时2分4秒");
    Pass(0.4f);
    EXPECT_EQ(DialogText("static_txt_tsxx02"), "第5格 1时2分4秒");

    // Another tap re-targets the same dialog.
    Store()->ShowOpenGridUI(12);
    EXPECT_EQ(Dialog()->GetEndCell(), 11);
    EXPECT_EQ(Dialog()->GetCost(), 50 + 60 + 70 + 80 + 90 + 100 + 110);
    Store()->ShowOpenGridUI(6);

    // Cells 5 to 7 open before OK: it only tells so and closes.
    Feed(MsgId::kStoreCellOpened, fixtures::StoreCellOpened(7, 1));
    ASSERT_EQ(Store()->GetOpenGridCount(), 7);
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(DialogButton("currency_btn211")));
    Frames(3);
    EXPECT_EQ(m_reports.reports, (std::vector<std::pair<int, std::string>>{{1, "t100720006"}}));
    EXPECT_EQ(PostedOf(kDialogPosts), (Msgs{{10068, ""}}));
    EXPECT_EQ(SentOf({MsgId::kStoreGoldCellsRequest}), Msgs{});
    EXPECT_EQ(Dialog(), nullptr) << "10068 deletes the dialog";
    EXPECT_EQ(Window("form_open_grid"), nullptr);

    // A fresh tap past the new opened count asks for the cells with the warehouse's NPC.
    Store()->ShowOpenGridUI(8);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->GetEndCell(), 9);
    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(DialogButton("currency_btn211")));
    Frames(3);
    EXPECT_EQ(PostedOf(kDialogPosts), (Msgs{{10068, ""}}));
    EXPECT_EQ(SentOf({MsgId::kStoreGoldCellsRequest}, 1),
              (Msgs{{MsgId::kStoreGoldCellsRequest, fixtures::AsString(fixtures::StoreGoldCellsRequest(9, kNpc))}}));
}

// 112105 carries 32-bit seconds: the dialog shows each of them whole, however far off.
TEST_F(StoreOpenCell, TheCountdownShowsEveryWaitingTimeTheServerCanSend)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenWith(4, {}));
    Store()->ShowOpenGridUI(6);
    ASSERT_NE(Dialog(), nullptr);
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {
        {3725, "第5格 1时2分5秒"},
        {900000000, "第5格 250000时0分0秒"},
        {std::numeric_limits<int>::max(), "第5格 596523时14分7秒"},
        {-30, "第5格 0时0分0秒"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Feed(MsgId::kStoreNextCell, fixtures::StoreNextCell(5, c.seconds));
        EXPECT_EQ(DialogText("static_txt_tsxx02"), c.shown);
    }
}

} // namespace
} // namespace storetest
