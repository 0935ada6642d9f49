// The star stone combine panel and its picker through the hub's routes 80-84 against the
// loopback server: the counts and the combine button, a panel opened short that follows
// the bag, the picker's rows, and a choice.

#include "LegendWindowKit.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/StarArray/StarArrayMergeStoneUI.h"
#include "Logic/StarArray/StarArrayStoneListUI.h"
#include "Utility/Utility.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "ui/ImageFixture.h"

namespace legendtest {
namespace {

// Drives the star stone combine panel and its picker by posting hub routes and running frames,
// then reads the widgets and the messages that result. The fixture writes item and stone tables
// plus a small picture sheet, and the tests change the bag to see counts, button and rows follow.
// Route 80 opens the panel and 83 the picker, which needs the panel first; a choice posts 84 and
// 82, and 81 closes the panel. Derived fixtures cut widgets from the layouts to check that an
// incomplete window does not open.
const int kFirstStone = 18264;  // the bag's combinable star stones: 18264-18272, 18274-...

class CombinePanel : public LegendWindowTest {
protected:
    // An ASSERT that fails in the base only returns from the base, so the failure is tested here
    // before going on. The picture and its plist must both be on disk before the frame cache loads
    // them.
    void SetUp() override
    {
        LegendWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        Word(110520018, "有%d需%d");
        Word(110520019, "可合%d次");
        ASSERT_NO_FATAL_FAILURE(Enter());
        // The icon boxes' grid and the stones' pictures, as the bag's sheets bring them.
        std::vector<std::string> frames = {"currency_grid_min.png"};
        // The ids have a gap at 18273: i = 8 gives 18272 and i = 9 gives 18264 + 9 + 1 = 18274.
        for (int i = 0; i <= 10; ++i)
            frames.push_back("item_" + std::to_string(kFirstStone + i + (i >= 9 ? 1 : 0)) + ".png");
        // One grid frame and eleven stone pictures make twelve frames of 16 pixels, hence the
        // width of 16 * 12. A name added to the list needs a wider image.
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/legend_test.pvr"), uiw::TinyImage(16 * 12, 16)));
        ASSERT_TRUE(uiw::SaveText(Asset("ui/legend_test.plist"), uiw::SheetPlist("legend_test.pvr", uiw::FrameStrip(frames, 16, 16))));
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/legend_test.plist");
    }
    void WriteMoreAssets() override
    {
        LegendWindowTest::WriteMoreAssets();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        std::vector<int> ids = {kMaterial, kSubstitute, kStone1, kStone2, kStone3, kStoneGrid1};
        for (int i = 0; i <= 10; ++i)
            ids.push_back(kFirstStone + i + (i >= 9 ? 1 : 0));  // 18264-18272, 18274, 18275
        // The name is built from the id, so a test can tell from a label which item is shown.
        for (int id : ids)
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "物" + std::to_string(id)}, {3, 2}, {6, 999},
                                                       {15, 1}, {39, 0}, {46, id}, {53, 0}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        fixtures::TableWriter stones(fixtures::StarArrayStoneTableColumns());
        // The list also holds the kit's own items; the comparison keeps those with lower ids out
        // of the star stone table.
        for (int id : ids)
            if (id >= kFirstStone)
                stones.AddRow({id, 2, 1, 0, 3, 0, 10, 0, 0, 0, 0, 0});
        ASSERT_TRUE(stones.WriteFile(Asset("res/d_star_array_stone.res")));
    }
    // Finds the panel by its member name and gives null while none is open. The cast from void is
    // unchecked, so the name and the type must be changed together.
    Dax::CStarArrayMergeStoneUI* Panel()
    {
        return static_cast<Dax::CStarArrayMergeStoneUI*>(const_cast<void*>(Hub().FindPanel("m_pStarArrayMergeStoneUI")));
    }
    void OpenPanel(int stone)
    {
        Post(80, Ints({stone}));
        Frames(2);
    }
};

TEST_F(CombinePanel, CountsDecideTheButtonAndAPanelOpenedShortFollowsTheBag)
{
    // Two stones where three are needed: 2 / 3 is 0 combines, so the button starts disabled.
    Give(kFirstStone, 2);
    OpenPanel(kFirstStone);
    Dax::CStarArrayMergeStoneUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Dax::CWidgetForm* form = panel->GetForm();
    EXPECT_EQ(TextOf(form, "static_txt4"), "有2需3");
    EXPECT_EQ(TextOf(form, "static_txt6"), "可合0次");
    EXPECT_FALSE(panel->GetMergeButton()->GetIsEnable());
    EXPECT_EQ(TextOf(form, "static_txt5"), "物" + std::to_string(kFirstStone + 1));
    // No new 80 is posted. The open panel has to notice the bag itself: 7 / 3 gives 2 combines.
    Give(kFirstStone, 5);  // seven now
    Frames(1);
    EXPECT_EQ(TextOf(form, "static_txt4"), "有7需3");
    EXPECT_EQ(TextOf(form, "static_txt6"), "可合2次");
    ASSERT_TRUE(panel->GetMergeButton()->GetIsEnable()) << "the bag change enabled the button";
    Mark();
    panel->OnMergeBtnClicked(panel->GetMergeButton());
    const Posted sent = SentOf({173204}, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataBuff want;
    want.PushInt(kFirstStone);
    want.PushChar(1);
    EXPECT_EQ(sent[0].second, Bytes(want));
    // This 80 names another stone, yet the checks further down still find the first stone's texts
    // and its higher stone.
    OpenPanel(kFirstStone + 3);
    EXPECT_EQ(Panel(), panel) << "a second 80 keeps the panel";
    // The largest id has no stone after it: the higher stone and the texts stay.
    Post(84, Ints({0x7fffffff}));
    Frames(2);
    ASSERT_NE(panel->GetHighStone(), nullptr);
    ASSERT_NE(panel->GetHighStone()->GetBindingItem(), nullptr);
    EXPECT_EQ(static_cast<int>(panel->GetHighStone()->GetBindingItem()->GetTempleteId()), kFirstStone + 1);
    EXPECT_EQ(TextOf(form, "static_txt4"), "有7需3");
    Post(81);
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(CombinePanel, TheFixedLabelsAndTheCombineButtonWrapShortOfTheirWidth)
{
    Give(kFirstStone, 3);
    OpenPanel(kFirstStone);
    ASSERT_NE(Panel(), nullptr);
    Dax::CWidgetForm* form = Panel()->GetForm();
    // The last name is the combine button, which is a static text too and so follows the same
    // wrapping rule.
    for (const char* name : {"static_txt1", "static_txt2", "static_txt7", "currency_btn_banner4_u1"}) {
        Dax::CStaticText* label = In<Dax::CStaticText>(form, name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_FLOAT_EQ(label->GetReturnWidth(), label->getContentSize().width - ::PixelToPhysical(10.f)) << name;
    }
    EXPECT_EQ(Panel()->GetMergeButton(), In<Dax::CStaticText>(form, "currency_btn_banner4_u1"));
}

TEST_F(CombinePanel, ThePickerLaysItsStonesFourToARowFromTheTop)
{
    struct Case {
        int kinds;
        std::vector<int> rows;  // of each box in order
    };
    // Rows count from the bottom, since y grows upwards. The height is kinds / 4 + 1 rows, so nine
    // kinds give three rows numbered 2, 1, 0, and eight also give three, with row 0 left empty.
    const std::vector<Case> cases = {{9, {2, 2, 2, 2, 1, 1, 1, 1, 0}}, {8, {2, 2, 2, 2, 1, 1, 1, 1}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        // Empties the cells filled by the case before and restarts the numbering, so that a case
        // sees its own stones only.
        for (int cell = 1; cell < m_nextCell; ++cell)
            Dax::CBackPackage::GetInstance()->RemoveItem(cell);
        m_nextCell = 1;
        for (int i = 0; i < c.kinds; ++i)
            Give(kFirstStone + i + (i >= 9 ? 1 : 0), 1);
        Give(kStone1, 1);  // not one the picker lists
        // The panel opens on a stone the picker does not list, so finding kFirstStone in it later
        // proves that the choice arrived.
        OpenPanel(kStone1);
        Post(83);
        Frames(2);
        ASSERT_NE(Panel(), nullptr);
        Dax::CStarArrayStoneListUI* list = Panel()->GetStoneList();
        ASSERT_NE(list, nullptr);
        // Has to stop the test on a mismatch, because the loop below indexes c.rows by box.
        ASSERT_EQ(list->GetBoxes().size(), c.rows.size());
        size_t k = 0;
        for (Dax::CItemIconBox* box : list->GetBoxes()) {
            // A row is one box plus a gap of 10 pixels; dividing y by that and dropping the
            // fraction gives the row number.
            const float h = box->getContentSize().height + ::PixelToPhysical(10.f);
            EXPECT_EQ(static_cast<int>(box->getPositionY() / h), c.rows[k]) << k;
            EXPECT_EQ(box->GetBindingItem()->GetItemCurrentNum(), 1);
            ++k;
        }
        if (c.kinds) {
            const float h = list->GetBoxes().back()->getContentSize().height + ::PixelToPhysical(10.f);
            EXPECT_FLOAT_EQ(list->GetContainer()->getContentSize().height, (c.kinds / 4 + 1) * h);
        }
        // A choice: 84 with the stone, then 82.
        if (c.kinds) {
            Mark();
            list->OnIconClicked(list->GetBoxes().front());
            EXPECT_EQ(PostedOf({82, 84}), (Posted{{84, Ints({kFirstStone})}, {82, ""}}));
            EXPECT_EQ(Panel()->GetStoneList(), nullptr);
            EXPECT_EQ(Panel()->GetStoneId(), kFirstStone);
        }
        // Without this the next case's 80 would keep the old panel, still set to the stone chosen
        // here.
        Post(81);
        Frames(2);
    }
}

// Layouts without a widget the panel or the picker cannot do without: nothing opens, and
// one engine line names the layout and the widget.
class CombinePanelCut : public CombinePanel {
protected:
    // The cuts are filled in before the base SetUp runs, since that call already enters the world.
    // MergeCut() is virtual and the object is complete by now, so a derived fixture's choice is
    // the one used.
    void SetUp() override
    {
        uiw::LayoutCuts merge, list;
        merge.without = {MergeCut()};
        list.without = {"flip_area1"};
        m_cuts.cuts = {{"crystalball.ui", merge}, {"crystalball_list.ui", list}};
        CombinePanel::SetUp();
    }
    virtual std::string MergeCut() const { return "currency_btn_close_u21"; }
    // Counts log entries that contain both names; the tests expect exactly 1, so a missing line
    // and a repeated one both fail.
    static int EngineLines(const std::string& layout, const std::string& widget)
    {
        int n = 0;
        for (const engine::Log::Entry& e : engine::Log::entries())
            n += e.text.find(layout) != std::string::npos && e.text.find(widget) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(CombinePanelCut, APanelWithoutItsCloseButtonOpensNothingAndNamesIt)
{
    Give(kFirstStone, 3);
    engine::Log::clearEntries();
    OpenPanel(kFirstStone);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Windows()->FindShownWidget("crystalball"), nullptr) << "the window went with the panel";
    EXPECT_EQ(EngineLines("ui/crystalball.ui", "currency_btn_close_u21"), 1);
}

// Cuts a label in place of the close button, so the panel still opens and the picker can be
// reached. The picker's own cut is inherited.
class CombinePickerCut : public CombinePanelCut {
protected:
    std::string MergeCut() const override { return "static_txt1"; }
};

TEST_F(CombinePickerCut, APickerWithoutItsScrollAreaOpensNothingAndNamesIt)
{
    Give(kFirstStone, 3);
    OpenPanel(kFirstStone);
    ASSERT_NE(Panel(), nullptr) << "a missing label is skipped";
    // Cleared after the panel has opened, so that just the picker's lines are counted.
    engine::Log::clearEntries();
    Post(83);
    Frames(2);
    EXPECT_EQ(Panel()->GetStoneList(), nullptr);
    EXPECT_EQ(Windows()->FindShownWidget("crystalball_list"), nullptr);
    EXPECT_EQ(EngineLines("ui/crystalball_list.ui", "flip_area1"), 1);
}

} // namespace
} // namespace legendtest
