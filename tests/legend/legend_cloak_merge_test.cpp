// The cloak stone merge panel and its stone list through the hub's routes 101-105 against
// the loopback server: counts, colour and the merge button, the button's tag as the stone
// the bag refresh and the request follow, the list's grid and choices, and what opens
// nothing.

#include "LegendWindowKit.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Cloak/CloakStoneListUI.h"
#include "Logic/Cloak/CloakStoneMergeUI.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/Utility.h"
#include "ui/ImageFixture.h"

namespace legendtest {
namespace {

// Mergeable cloak stones are 18192-18200, 18202-18210, ...; one merge of each takes:
const int kThree = 18192;  // 3
const int kFive = 18194;   // 5
// This stone has a row whose count is 0, unlike the next one, which is left out of the stone table
// altogether. The panel treats the two cases differently.
const int kNone = 18196;   // 0: a table that gives no count
const int kNoRow = 18198;  // no stone row at all

// Runs the merge panel inside the real hub: Open and Choose post 101 and 105 and let frames
// deliver them, and Panel finds the result by its member name. The item and stone tables are
// written by the fixture, so names and needed counts in the checks follow directly from the stone
// ID.
class CloakMerge : public LegendWindowTest {
protected:
    void SetUp() override
    {
        LegendWindowTest::SetUp();
        // A fatal failure in the base SetUp returns from there only; without this test the rest
        // would run on a half-built game.
        if (HasFatalFailure())
            return;
        // The numbers go in as owned, then needed: seven stones with three needed read "有7需3".
        Word(110520018, "有%d需%d");
        Word(110520019, "可合%d个");
        Word(110520020, "合成");
        ASSERT_NO_FATAL_FAILURE(Enter());
        // The icon boxes' grid and the stones' pictures, as the bag's sheets bring them.
        std::vector<std::string> frames = {"currency_grid_min.png"};
        // A picture for every test stone, named after its ID, so that no icon box lacks its frame
        // when it is bound.
        for (int id : Stones())
            frames.push_back("item_" + std::to_string(id) + ".png");
        // Frames are 16 pixels wide and lie side by side: the grid picture and 13 stones make a
        // strip of 224 pixels. The image must be as wide as the frames cut from it.
        const uint32_t width = static_cast<uint32_t>(16 * frames.size());
        ASSERT_TRUE(uiw::SaveBytes(Asset("ui/cloak_merge_test.pvr"), uiw::TinyImage(width, 16)));
        ASSERT_TRUE(uiw::SaveText(Asset("ui/cloak_merge_test.plist"),
                                  uiw::SheetPlist("cloak_merge_test.pvr", uiw::FrameStrip(frames, 16, 16))));
        // Loaded after both files are written, and after Enter, when the engine's frame cache is
        // running.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/cloak_merge_test.plist");
    }
    // The thirteen stones the tables know. 18201 is among them on purpose: it is an existing item
    // that lies between two mergeable ranges and must not be listed.
    static std::vector<int> Stones()
    {
        std::vector<int> ids;
        for (int id = 18192; id <= 18201; ++id)
            ids.push_back(id);
        for (int id = 18202; id <= 18204; ++id)
            ids.push_back(id);
        return ids;
    }
    // Extends the base's assets with an item table that holds the base's own items and the stones,
    // and with a stone table. Both files replace earlier ones, so the base's items have to be
    // written again.
    void WriteMoreAssets() override
    {
        LegendWindowTest::WriteMoreAssets();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        std::vector<int> ids = {kMaterial, kSubstitute, kStone1, kStone2, kStone3, kStoneGrid1};
        for (int id : Stones())
            ids.push_back(id);
        // Column 1 is the ID and column 2 the name. The name is "物" and the ID, so a label shows
        // which item it was filled from.
        for (int id : ids)
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "物" + std::to_string(id)}, {3, 2}, {6, 999},
                                                       {15, 1}, {39, 0}, {46, id}, {53, 0}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        fixtures::TableWriter stones(fixtures::CloakStoneTableColumns());
        for (int id : Stones()) {
            if (id == kNoRow)
                continue;
            // 0 for kNone, 5 for kFive and 3 for the others. It goes into the fifth column, the
            // count one merge takes.
            const int need = id == kNone ? 0 : id == kFive ? 5 : 3;
            stones.AddRow({id, 1, 1, 0, need, 0, 10, 0, 0, 0, 0, 3});
        }
        ASSERT_TRUE(stones.WriteFile(Asset("res/d_cloak_stone.res")));
    }

    Dax::CCloakStoneMergeUI* Panel()
    {
        // The hub hands out a const pointer; the cast away from it is needed because the tests
        // press the panel's buttons.
        return static_cast<Dax::CCloakStoneMergeUI*>(const_cast<void*>(Hub().FindPanel("m_pCloakStoneMergeUI")));
    }
    // 101 carries the stone as one integer. Two frames are run so that the message is delivered
    // and the panel has been updated before it is read.
    void Open(int stone)
    {
        Post(101, Ints({stone}));
        Frames(2);
    }
    // Message 105 is what the stone list posts when a stone is chosen; posting it directly tests
    // the panel without the list.
    void Choose(int stone)
    {
        Post(105, Ints({stone}));
        Frames(2);
    }
    // m_nextCell is the next free cell, so the used ones are 1 to m_nextCell - 1. It goes back to
    // 1 so that later stones fill the bag from the start again.
    void EmptyBag()
    {
        for (int cell = 1; cell < m_nextCell; ++cell)
            Dax::CBackPackage::GetInstance()->RemoveItem(cell);
        m_nextCell = 1;
    }
    // -1 stands for both a missing box and a box without an item, so a comparison fails cleanly
    // instead of following a null pointer.
    static int TemplateOf(Dax::CItemIconBox* box)
    {
        return box && box->GetBindingItem() ? static_cast<int>(box->GetBindingItem()->GetTempleteId()) : -1;
    }
    // The count's colour is that one; false, with a failure, when the count is missing.
    static bool CountColoured(Dax::CWidgetForm* form, const engine::Color3B& want)
    {
        // Reports the missing label with ADD_FAILURE, since the ASSERT macros need a function that
        // returns void. The false it returns makes the caller's check fail too.
        Dax::CStaticText* count = In<Dax::CStaticText>(form, "static_txt4");
        if (count == nullptr) {
            ADD_FAILURE() << "the merge page has no count text static_txt4";
            return false;
        }
        const engine::Color3B c = count->GetColor();
        return c.r == want.r && c.g == want.g && c.b == want.b;
    }
    static bool Green(Dax::CWidgetForm* form) { return CountColoured(form, engine::Color3B(0, 255, 0)); }
    static bool Red(Dax::CWidgetForm* form) { return CountColoured(form, engine::Color3B(255, 0, 0)); }
};

TEST_F(CloakMerge, CountsColourAndTheMergeRequest)
{
    // Seven stones with three to a merge give 7 / 3 = 2 merges, and one stone is left over.
    Give(kThree, 7);
    Open(kThree);
    Dax::CCloakStoneMergeUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Dax::CWidgetForm* form = panel->GetForm();
    EXPECT_EQ(TextOf(form, "static_txt3"), "物18192");
    EXPECT_EQ(TextOf(form, "static_txt5"), "物18193");
    EXPECT_EQ(TextOf(form, "static_txt4"), "有7需3");
    EXPECT_EQ(TextOf(form, "static_txt6"), "可合2个") << "an integer quotient";
    EXPECT_EQ(TextOf(form, "currency_btn_banner4_u1"), "合成");
    EXPECT_TRUE(Green(form));
    EXPECT_TRUE(panel->GetMergeButton()->GetIsEnable());
    // The merge request is built from the button's tag, not from the icon, so the tag has to be
    // the stone itself.
    EXPECT_EQ(panel->GetMergeButton()->getTag(), kThree);
    EXPECT_EQ(TemplateOf(panel->GetLowStone()), kThree);
    EXPECT_EQ(TemplateOf(panel->GetHighStone()), kThree + 1);
    Frames(1);
    EXPECT_FALSE(DrawnIn(In<Dax::CStaticText>(form, "static_txt4")).empty()) << "the counts are drawn";

    Mark();
    Tap(panel->GetMergeButton());
    Dax::CDataBuff want;
    // The request is the stone's ID followed by one byte, 1 from this panel. The grid tip of the
    // cloak page sends the same message with 0.
    want.PushInt(kThree);
    want.PushChar(1);
    EXPECT_EQ(SentOf({170204}, 1), (Posted{{170204, Bytes(want)}}));

    // A second 101 while the panel is open is ignored, stone included. To show another stone, send
    // 105 or close the panel first.
    Open(kFive);
    EXPECT_EQ(Panel(), panel) << "a second 101 keeps the panel";
    EXPECT_EQ(TemplateOf(panel->GetLowStone()), kThree) << "and its stone";
    Mark();
    // The close button does not destroy the panel itself; it posts 102 and the hub takes the panel
    // down.
    panel->OnCloseBtnClicked(nullptr);
    EXPECT_EQ(PostedIdsOf({102}), (std::vector<unsigned int>{102}));
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(CloakMerge, TheTagKeepsTheLastStoneShownWithEnough)
{
    // Two of the five needed, so the count is red and the button off from the start.
    Give(kFive, 2);
    Open(kFive);
    Dax::CCloakStoneMergeUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Dax::CWidgetForm* form = panel->GetForm();
    const int loaded = panel->GetMergeButton()->getTag();
    EXPECT_EQ(TextOf(form, "static_txt4"), "有2需5");
    EXPECT_TRUE(Red(form));
    EXPECT_FALSE(panel->GetMergeButton()->GetIsEnable());
    EXPECT_EQ(loaded, panel->GetMergeButton()->getTag()) << "short: the tag the window was loaded with";

    // Exactly the needed three: the comparison includes equality, so the text turns green and the
    // tag moves to this stone.
    Give(kThree, 3);
    Choose(kThree);
    EXPECT_TRUE(Green(form));
    EXPECT_EQ(panel->GetMergeButton()->getTag(), kThree);
    // A choice the bag cannot pay for changes icons and texts but leaves the tag alone. From here
    // on the icons show kFive while the tag still names kThree.
    Choose(kFive);
    EXPECT_TRUE(Red(form));
    EXPECT_FALSE(panel->GetMergeButton()->GetIsEnable());
    EXPECT_EQ(panel->GetMergeButton()->getTag(), kThree) << "the tag stays on the last stone with enough";
    EXPECT_EQ(TemplateOf(panel->GetLowStone()), kFive);

    // A bag change refreshes the texts of the tag's stone; the icons stay.
    Give(kThree, 1);
    // The bag change of the line above is handled by looking up the tag's stone, so the texts
    // return to kThree with 3 + 1 = 4 owned, while the icon stays on kFive.
    Frames(1);
    EXPECT_EQ(TextOf(form, "static_txt3"), "物18192");
    EXPECT_EQ(TextOf(form, "static_txt4"), "有4需3");
    EXPECT_TRUE(panel->GetMergeButton()->GetIsEnable());
    EXPECT_EQ(TemplateOf(panel->GetLowStone()), kFive);
    Mark();
    // The request names kThree, the tag's stone, although the lower icon shows kFive.
    Tap(panel->GetMergeButton());
    Dax::CDataBuff want;
    want.PushInt(kThree);
    want.PushChar(1);
    EXPECT_EQ(SentOf({170204}, 1), (Posted{{170204, Bytes(want)}}));
}

TEST_F(CloakMerge, ANeededCountOfZeroMakesNothingAndAMissingRowChangesNothing)
{
    // Four stones are owned but the row asks for 0. The panel must not divide by it: it shows 0
    // merges, in red, with the button off.
    Give(kNone, 4);
    Open(kNone);
    Dax::CCloakStoneMergeUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Dax::CWidgetForm* form = panel->GetForm();
    EXPECT_EQ(TextOf(form, "static_txt4"), "有4需0");
    EXPECT_EQ(TextOf(form, "static_txt6"), "可合0个");
    EXPECT_TRUE(Red(form));
    EXPECT_FALSE(panel->GetMergeButton()->GetIsEnable());

    // The icons come from the item table and the texts from the stone table. Without a stone row
    // the first follow the choice and the second keep kNone's text.
    Choose(kNoRow);
    EXPECT_EQ(TemplateOf(panel->GetLowStone()), kNoRow) << "the icons follow the choice";
    EXPECT_EQ(TextOf(form, "static_txt3"), "物18196") << "the texts keep what they showed";
    EXPECT_EQ(TextOf(form, "static_txt4"), "有4需0");

    // A cut 105 changes nothing.
    Post(105, std::string("\x00\x00\x47", 3));
    Frames(2);
    // Three bytes are one short of the integer, so the parse fails and the choice is dropped
    // before it touches the icons.
    EXPECT_EQ(TemplateOf(panel->GetLowStone()), kNoRow);

    // The largest id has no stone after it: nothing is shown for it and the texts stay.
    Choose(0x7fffffff);
    // One more than 0x7fffffff would overflow, so no upper stone is looked up and the box keeps
    // the earlier one, 18199.
    EXPECT_EQ(TemplateOf(panel->GetHighStone()), kNoRow + 1);
    EXPECT_EQ(TextOf(form, "static_txt4"), "有4需0");
}

TEST_F(CloakMerge, TheListLaysItsStonesFourToARowFromTheTop)
{
    // The rows are counted from the bottom, because y grows upwards: row 0 is the lowest.
    struct Case {
        std::vector<int> stones;
        std::vector<int> rows;  // of each box in order
    };
    // The grid has stones / 4 + 1 rows. Four stones give two rows and fill the upper one, row 1; a
    // fifth goes to row 0; two stones have a single row 0. The third case is given in descending
    // order to show the sorting.
    const std::vector<Case> cases = {
        {{18192, 18193, 18194, 18195}, {1, 1, 1, 1}},
        {{18192, 18193, 18194, 18195, 18202}, {1, 1, 1, 1, 0}},
        {{18200, 18193}, {0, 0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stones.size());
        // The bag lives on between the cases, so the stones of the case before have to go first.
        EmptyBag();
        for (int id : c.stones)
            Give(id, 2);
        Give(kStone1, 1);     // a star stone: not listed
        // Both extra items are in the bag each time, so the box count further down fails if the
        // filter lets one through.
        Give(18201, 1);       // outside the mergeable cloak range
        Open(kThree);
        Post(104);
        Frames(2);
        ASSERT_NE(Panel(), nullptr);
        Dax::CCloakStoneListUI* list = Panel()->GetStoneList();
        ASSERT_NE(list, nullptr);
        // Sent while the list is open; the address compared below shows that no second list is
        // built.
        Post(104);
        Frames(2);
        EXPECT_EQ(Panel()->GetStoneList(), list) << "a second 104 keeps the list";
        ASSERT_EQ(list->GetBoxes().size(), c.rows.size());
        std::vector<int> sorted = c.stones;
        std::sort(sorted.begin(), sorted.end());
        size_t k = 0;
        for (Dax::CItemIconBox* box : list->GetBoxes()) {
            // A cell is the box plus a gap of 10 pixels. Dividing a position by the cell size and
            // cutting the fraction gives the column or row, whatever margin the box has inside its
            // cell.
            const float w = box->getContentSize().width + ::PixelToPhysical(10.f);
            const float h = box->getContentSize().height + ::PixelToPhysical(10.f);
            EXPECT_EQ(TemplateOf(box), sorted[k]) << "ascending";
            EXPECT_EQ(static_cast<int>(box->getPositionY() / h), c.rows[k]) << k;
            EXPECT_EQ(static_cast<int>(box->getPositionX() / w), static_cast<int>(k % 4)) << k;
            EXPECT_EQ(box->GetBindingItem()->GetItemCurrentNum(), 2);
            ++k;
        }
        if (!c.stones.empty()) {
            const float h = list->GetBoxes().back()->getContentSize().height + ::PixelToPhysical(10.f);
            // The division is done in integers before the height is multiplied: four stones give 4
            // / 4 + 1 = 2 rows although one is filled, and five give 2 as well.
            const float height = (c.stones.size() / 4 + 1) * h;
            EXPECT_FLOAT_EQ(list->GetContainer()->getContentSize().height, height) << "the empty bottom row counts";
        } else {
            // With no boxes there is no cell size to compute a height from, and the scroll area is
            // left without a container.
            EXPECT_EQ(list->GetScroll()->GetContainer(), nullptr) << "no layout for an empty grid";
        }
        // A choice: 105 with the stone, then 103; the panel shows it and the list closes.
        if (!c.stones.empty()) {
            Dax::CItemIconBox* last = list->GetBoxes().back();
            Mark();
            list->OnIconClicked(last);
            // The choice has to be posted before the close: 105 with the stone, then 103, after
            // which the list and its boxes are gone.
            EXPECT_EQ(PostedOf({103, 105}), (Posted{{105, Ints({sorted.back()})}, {103, ""}}));
            EXPECT_EQ(Panel()->GetStoneList(), nullptr);
            EXPECT_EQ(TemplateOf(Panel()->GetLowStone()), sorted.back());
            EXPECT_EQ(TemplateOf(Panel()->GetHighStone()), sorted.back() + 1);
        }
        // The panel is closed after each case, since an open one would ignore the next 101 and
        // keep its stone.
        Post(102);
        Frames(2);
        EXPECT_EQ(Panel(), nullptr);
    }
}

TEST_F(CloakMerge, TapsOnTheStonesAndTheList)
{
    Give(kThree, 1);
    Open(kThree);
    Dax::CCloakStoneMergeUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Mark();
    // Tapping the lower stone is the way a player opens the list; the panel answers with 104.
    panel->OnLowStoneIconClicked(panel->GetLowStone());
    EXPECT_EQ(PostedIdsOf({104}), (std::vector<unsigned int>{104}));
    Dax::CCloakStoneListUI* list = panel->GetStoneList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetBoxes().size(), 1u);
    // A box without its item only closes the list.
    Dax::CItemIconBox* box = list->GetBoxes().front();
    // The item is remembered so that the box can be bound to it again after the click on the empty
    // box.
    Dax::CItem* item = box->GetBindingItem();
    box->UnBinding();
    Mark();
    list->OnIconClicked(box);
    box->Binding(item);
    // With no item there is no stone to announce, so 105 is missing and 103 alone is posted.
    EXPECT_EQ(PostedOf({103, 105}), (Posted{{103, ""}}));
    EXPECT_EQ(panel->GetStoneList(), nullptr);
    Post(104);
    Frames(2);
    ASSERT_NE(panel->GetStoneList(), nullptr);
    Mark();
    // The list's own close button posts 103 and no choice.
    panel->GetStoneList()->OnCloseBtnClicked(nullptr);
    EXPECT_EQ(PostedOf({103, 105}), (Posted{{103, ""}}));
    EXPECT_EQ(panel->GetStoneList(), nullptr);
}

TEST_F(CloakMerge, TheSheetComesAndGoesWithThePanel)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Checked before opening, as otherwise the later check could pass on a frame that some earlier
    // step had loaded.
    EXPECT_EQ(frames->spriteFrameByName("star_icon_open.png"), nullptr);
    Open(kThree);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_NE(frames->spriteFrameByName("star_icon_open.png"), nullptr);
    Post(104);
    Frames(2);
    // Closing the panel while its list is open has to take down both windows and release the
    // sheet, which the checks below test one after the other.
    Post(102);  // with the list open
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(frames->spriteFrameByName("star_icon_open.png"), nullptr);
    EXPECT_EQ(Windows()->FindShownWidget("crystalball"), nullptr);
    EXPECT_EQ(Windows()->FindShownWidget("crystalball_list"), nullptr);

    // A cut 101 opens nothing.
    Post(101, std::string("\x00\x47", 2));
    // Two bytes cannot hold the stone's ID, so the opening is given up before a panel exists.
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
}

class CloakMergeNoSheet : public CloakMerge {
protected:
    // The flag is read while the base prepares the assets, so it has to be cleared before
    // CloakMerge::SetUp.
    void SetUp() override
    {
        m_sheets = false;
        CloakMerge::SetUp();
    }
};

TEST_F(CloakMergeNoSheet, AMissingSheetOffersTheDownloadAndOpensNothing)
{
    // The setting decides how a missing sheet is reported: with true the download window is asked
    // for by message 481.
    Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(true);
    Mark();
    Open(kThree);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(PostedIdsOf({481}), (std::vector<unsigned int>{481}));
    EXPECT_EQ(Windows()->FindShownWidget("crystalball"), nullptr);
}

TEST_F(CloakMergeNoSheet, ACutOpeningStillOffersTheMissingSheet)
{
    Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(true);
    Mark();
    // The length is passed explicitly because the text begins with a zero byte; a plain C string
    // would be empty. Two bytes are too few for the ID, yet 481 is still posted.
    Post(101, std::string("\x00\x47", 2));
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(PostedIdsOf({481}), (std::vector<unsigned int>{481})) << "the sheet is looked for first";
}

// Layouts without a required widget: no panel, or no list; the labels are optional.
class CloakMergeCut : public CloakMerge {
protected:
    void SetUp() override
    {
        uiw::LayoutCuts merge, list;
        // icon2 is required and stops the opening. static_txt1 is an optional label, removed at
        // the same time to show that it makes no difference to the result.
        merge.without = {"icon2", "static_txt1"};
        list.without = {"flip_area1"};
        m_cuts.cuts = {{"crystalball.ui", merge}, {"crystalball_list.ui", list}};
        CloakMerge::SetUp();
    }
};

// The panel finds the gap after its window has been created, so it must remove that window again.
TEST_F(CloakMergeCut, AMissingPlaceholderOpensNothing)
{
    Open(kThree);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Windows()->FindShownWidget("crystalball"), nullptr) << "the window went with the panel";
}

// The counterpart of the class before: the icons stay, so the panel opens without two of its
// labels, while the list lacks the scroll area it cannot do without.
class CloakMergeListCut : public CloakMerge {
protected:
    void SetUp() override
    {
        uiw::LayoutCuts merge, list;
        merge.without = {"static_txt1", "static_txt6"};
        list.without = {"flip_area1"};
        m_cuts.cuts = {{"crystalball.ui", merge}, {"crystalball_list.ui", list}};
        CloakMerge::SetUp();
    }
};

TEST_F(CloakMergeListCut, MissingLabelsAreSkippedAndAListWithoutItsScrollAreaDoesNotOpen)
{
    Give(kThree, 3);
    Open(kThree);
    Dax::CCloakStoneMergeUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The labels that are present are filled as usual: three owned of three needed, with the merge
    // button on.
    EXPECT_EQ(TextOf(panel->GetForm(), "static_txt4"), "有3需3");
    EXPECT_TRUE(panel->GetMergeButton()->GetIsEnable());
    Post(104);
    Frames(2);
    EXPECT_EQ(panel->GetStoneList(), nullptr);
    // The panel survives the failed list, and no empty list window stays on screen.
    EXPECT_EQ(Windows()->FindShownWidget("crystalball_list"), nullptr);
}

} // namespace
} // namespace legendtest
