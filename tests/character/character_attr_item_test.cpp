// The attribute-item list beside the attributes tab, through the hub: the five cells with
// their uses, the total lines, the chosen item's two lines, taps, the close button, a
// reopening that reads the counts again, and builds that stop at a missing piece.

#include "CharacterKit.h"

#include <climits>

#include "Engine/Sprite.h"
#include "Logic/CharacterPanel/RoleAttrItemUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CWidgetForm.h"
#include "fixtures/BagRecords.h"
#include "LogLines.h"
#include "ui/BagWindowLayouts.h"

namespace charactertest {
namespace {

// The same ids serve as item templates, as keys of the use records and as tags of the list's
// cells.
const int kAttack = 20560, kDefence = 20561, kCrit = 20562, kDodge = 20563, kHealth = 20564;

class CharacterAttrItem : public CharacterTest {
protected:
    void SetUp() override
    {
        Word(109910013, "攻击");
        Word(109910014, "防御");
        Word(109910015, "暴击");
        Word(109910016, "闪避");
        Word(109910017, "生命");
        // A conversion the text should not hold stays as written.
        Word(111500002, "%s累计+%d%n");
        // Words gives each id the text "t" plus its number, which the tests compare against.
        Words({111500001, 111500008});
        CharacterTest::SetUp();
    }
    void WriteAssets() override
    {
        CharacterTest::WriteAssets();
        // m_cuts and m_attrCuts are read here, so a widget must be cut before the assets are
        // written.
        ASSERT_TRUE(uiw::SaveCharacterPanelAssets(m_assets, m_cuts, m_attrCuts));
        ASSERT_TRUE(uiw::SaveMountPageSheet(m_assets));
        ASSERT_TRUE(uiw::SaveCharacterPanelSheets(m_assets));
        ASSERT_TRUE(uiw::BagGridLayout().Save(Asset("ui/960X640/itemsbar.ui")));
    }
    void ExtraItems(fixtures::TableWriter& items, const std::vector<fixtures::Column>& columns,
                    std::vector<int>& pictures) override
    {
        // One basic value each (attack, defence, crit, dodge, maximum HP in columns 18-22).
        const struct {
            int id, column, value;
        } rows[] = {{kAttack, 18, 5}, {kDefence, 19, 3}, {kCrit, 20, 2}, {kDodge, 21, 4}, {kHealth, 22, m_healthValue}};
        for (const auto& r : rows) {
            // The default of 0 matches no row. A skipped item loses its picture along with its
            // template.
            if (r.id == m_missingItem)
                continue;
            fixtures::Row row = fixtures::LayoutRow(
                columns, {{1, r.id}, {2, "丹" + std::to_string(r.id)}, {3, 2}, {6, 99}, {15, 1}, {18, 0}, {19, 0},
                          {20, 0}, {21, 0}, {22, 0}, {45, "说明" + std::to_string(r.id)}, {46, r.id}});
            // Columns count from 1 and the row's cells from 0, so attack's column 18 is index 17.
            // The five value columns start at 0 and one is overwritten; a health value of 0 leaves
            // them all at 0.
            row[static_cast<size_t>(r.column - 1)] = r.value;
            items.AddRow(row);
            pictures.push_back(r.id);
        }
    }
    void UseRecords(const std::vector<fixtures::BagUseRecord>& records)
    {
        const size_t before = HandledCount(MsgId::kBagUseRecords);
        const fixtures::Bytes b = fixtures::BagUseRecords(records);
        // Building the string from the iterator range keeps zero bytes inside the payload, where a
        // C string would end at the first one.
        ServerSends(MsgId::kBagUseRecords, std::string(b.begin(), b.end()));
        ASSERT_TRUE(UntilHandled(MsgId::kBagUseRecords, before + 1));
    }
    // The panel open on a tab by its check box's name.
    void Choose(const char* box)
    {
        Dax::CTab* tab = W<Dax::CTab>("lable");
        ASSERT_NE(tab, nullptr);
        // The selection goes through the tab itself, and the two frames let the list open or close
        // before the test looks.
        tab->SetSelCheckBox(W<Dax::CCheckbox>(box));
        Frames(2);
    }
    Dax::CRoleAttrItemUI* List()
    {
        // FindPanel gives an untyped pointer, so the name must belong to this type; nothing checks
        // the cast. The result is null while the list is closed, and a pointer kept across a
        // closing must not be used.
        return static_cast<Dax::CRoleAttrItemUI*>(const_cast<void*>(Hub().FindPanel("m_pRoleAttrItemUI")));
    }
    std::string ListText(const std::string& name)
    {
        Dax::CWidgetForm* window = List() ? List()->GetWindow() : nullptr;
        Dax::CStaticText* text = window ? dynamic_cast<Dax::CStaticText*>(window->GetChild(name)) : nullptr;
        // The name in the fallback makes a failed comparison say which widget was absent.
        return text ? text->GetText() : "<missing " + name + ">";
    }
    // Finds the cell by the item's template id, and separates a missing cell or widget from an
    // empty text.
    std::string CellText(int item, const char* name)
    {
        Dax::CWidgetForm* cell = List() ? List()->GetCell(item) : nullptr;
        Dax::CStaticText* text = cell ? dynamic_cast<Dax::CStaticText*>(cell->GetChild(name)) : nullptr;
        return text ? text->GetText() : std::string("<missing>");
    }
    std::vector<std::string> Totals()
    {
        std::vector<std::string> out;
        for (int i = 3; i <= 7; ++i)
            out.push_back(ListText("static_txt" + std::to_string(i)));
        return out;
    }
    // The records must arrive before the tab is chosen, since the list reads its counts as it
    // opens. The wrapped calls matter because an ASSERT inside a helper leaves just that helper.
    // The list itself is not asserted here: the broken builds use this path and expect none.
    void OpenList()
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_NO_FATAL_FAILURE(UseRecords(m_records));
        Open();
        ASSERT_NE(Panel(), nullptr);
        ASSERT_NO_FATAL_FAILURE(Choose("ability_btn_shuxing_u1"));
    }

    uiw::LayoutCuts m_attrCuts;
    int m_missingItem = 0;
    int m_healthValue = 50;
    // Each record is item, limit, uses: {kAttack, 10, 3} shows as "(3/10)" and totals 3 * 5 = 15.
    // Dodge would reach 2147483647 * 4 = 8589934588, so it tests the hold at the largest int. Crit
    // and health have no record on purpose.
    std::vector<fixtures::BagUseRecord> m_records = {
        {kAttack, 10, 3}, {kDefence, 5, 5}, {kDodge, INT_MAX, INT_MAX}};
};

TEST_F(CharacterAttrItem, TheAttributesTabOpensTheListWithTheUsesAndTotalsOfTheFiveItems)
{
    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(ListText("static_txt1"), "t111500001");
    EXPECT_EQ(ListText("static_txt2"), "t111500008");
    // Uses times the amount; the dodge's held to what an int shows; no record: the label and "+".
    EXPECT_EQ(Totals(), (std::vector<std::string>{"攻击+15", "防御+15", "暴击+", "闪避+2147483647", "生命+"}));
    EXPECT_EQ(CellText(kAttack, "static_txt1"), "丹20560");
    EXPECT_EQ(CellText(kAttack, "static_txt2"), "(3/10)");
    EXPECT_EQ(CellText(kDefence, "static_txt2"), "(5/5)");
    EXPECT_EQ(CellText(kCrit, "static_txt2"), "layout static_txt2") << "no use record: the layout's text";
    Dax::CIcon* icon = dynamic_cast<Dax::CIcon*>(List()->GetCell(kHealth)->GetChild("form_icon"));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetForeImage(), nullptr);
    EXPECT_EQ(icon->GetForeImage()->getFrameName(), ItemFrame(kHealth));

    // Three rows from the bottom: the lone item, then the pairs; the first pair shows first.
    const struct {
        int item;
        float x, y;
    } places[] = {{kHealth, 0, 0}, {kCrit, 0, 80}, {kDodge, 128, 80}, {kAttack, 0, 160}, {kDefence, 128, 160}};
    // A cell's x is its place in the row, while y belongs to the row, its parent. Rows are 80 high
    // and columns 128 wide, so five items in three rows fill 256 by 240.
    for (const auto& p : places) {
        Dax::CWidgetForm* cell = List()->GetCell(p.item);
        ASSERT_NE(cell, nullptr) << p.item;
        EXPECT_EQ(cell->getPosition().x, p.x) << p.item;
        EXPECT_EQ(cell->getParent()->getPosition().y, p.y) << p.item;
        EXPECT_EQ(cell->getTag(), p.item);
    }
    Dax::CScrollWidget* scroll = dynamic_cast<Dax::CScrollWidget*>(List()->GetWindow()->GetChild("flip_area1"));
    ASSERT_NE(scroll, nullptr);
    Dax::CWidgetForm* container = List()->GetCell(kAttack) ? dynamic_cast<Dax::CWidgetForm*>(
                                                                 List()->GetCell(kAttack)->getParent()->getParent())
                                                           : nullptr;
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getContentSize().width, 256.f);
    EXPECT_EQ(container->getContentSize().height, 240.f);
    // The container sits at -80, which brings the row at 160 up to end at 160. The lone health row
    // then lies from -80 to 0, below the view until the list is scrolled.
    EXPECT_EQ(container->getPosition().y, 160.f - 240.f) << "the top row at the top";

    // The first item is chosen.
    ASSERT_NE(List()->GetSelectionFrame(), nullptr);
    EXPECT_EQ(List()->GetSelectionFrame()->getParent(), List()->GetCell(kAttack));
    EXPECT_EQ(ListText("static_txt9"), "说明20560");
    EXPECT_EQ(ListText("static_txt8"), "攻击累计+15%n");
}

TEST_F(CharacterAttrItem, ATapMovesTheFrameAndRewritesTheChosenItemsLines)
{
    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_NE(List(), nullptr);
    // Crit comes first so that its empty line has to clear the attack text shown at opening. An
    // item without a record gets no line at all, not a zero.
    const struct {
        int item;
        const char* gained;
    } taps[] = {{kCrit, ""}, {kDefence, "防御累计+15%n"}, {kDodge, "闪避累计+2147483647%n"}};
    for (const auto& t : taps) {
        List()->OnItemClicked(List()->GetCell(t.item));
        EXPECT_EQ(List()->GetSelectionFrame()->getParent(), List()->GetCell(t.item)) << t.item;
        EXPECT_EQ(ListText("static_txt9"), "说明" + std::to_string(t.item));
        EXPECT_EQ(ListText("static_txt8"), t.gained) << t.item;
    }
    // An id without a cell leaves the lines as they were.
    List()->UpdatePerItem(99999);
    EXPECT_EQ(ListText("static_txt9"), "说明20563");
}

TEST_F(CharacterAttrItem, AnItemWithoutBasicValuesCountsAsAttackWithNothingAndIsReportedEachTime)
{
    m_healthValue = 0;
    // The record is what makes a number appear: 4 uses times 0 gives "+0", where no record would
    // leave the bare label and "+".
    m_records.push_back({kHealth, 9, 4});
    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(Totals().back(), "攻击+0");
    // Each count reads the report lines written since the count before.
    const std::string line = "该类型属性程序未实现！！";
    // Opening may report the item more than once, so this sets a lower bound. It also consumes
    // those lines; without it the count after the tap would include them and could not be exactly
    // 1.
    EXPECT_GE(testsupport::CountLogLines(m_storage + "/", "Report.zip", line), 1);
    List()->OnItemClicked(List()->GetCell(kHealth));
    EXPECT_EQ(ListText("static_txt8"), "攻击累计+0%n");
    EXPECT_EQ(testsupport::CountLogLines(m_storage + "/", "Report.zip", line), 1);
}

TEST_F(CharacterAttrItem, CountsAreReadWhenTheListOpensAndLeavingTheTabClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenList());
    ASSERT_NE(List(), nullptr);
    const Dax::CRoleAttrItemUI* first = List();
    // Four uses would make 4 * 5 = 20, a figure that must not appear until the list is opened
    // again.
    ASSERT_NO_FATAL_FAILURE(UseRecords({{kAttack, 10, 4}}));
    Frames(1);
    EXPECT_EQ(Totals().front(), "攻击+15") << "nothing is refreshed while it is open";
    // Choosing the tab that is shown changes nothing.
    ASSERT_NO_FATAL_FAILURE(Choose("ability_btn_shuxing_u1"));
    EXPECT_EQ(List(), first);
    // A second 129 keeps the open list.
    Post(MsgId::kRoleAttrItemOpen);
    Frames(1);
    // The same address while the list is open shows it was kept, not built anew.
    EXPECT_EQ(List(), first);

    ASSERT_NO_FATAL_FAILURE(Choose("player_btn_juese_u1"));
    EXPECT_EQ(List(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Choose("ability_btn_shuxing_u1"));
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(Totals().front(), "攻击+20");
    EXPECT_EQ(CellText(kAttack, "static_txt2"), "(4/10)");

    // Its own close button, and the panel's closing, take it away.
    List()->OnCloseBtnClicked(nullptr);
    Frames(2);
    EXPECT_EQ(List(), nullptr);
    // The attributes tab is still selected after the close button, and choosing the selected tab
    // changes nothing. Going through another tab first is what opens the list again.
    ASSERT_NO_FATAL_FAILURE(Choose("player_btn_juese_u1"));
    ASSERT_NO_FATAL_FAILURE(Choose("ability_btn_shuxing_u1"));
    ASSERT_NE(List(), nullptr);
    Post(MsgId::kCharacterPanelClose);
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(List(), nullptr);
}

struct BrokenList {
    const char* cut;  // a widget left out of the two layouts
    int missingItem;  // an item without a template
};

class CharacterAttrItemBroken : public CharacterAttrItem, public ::testing::WithParamInterface<BrokenList> {
protected:
    void SetUp() override
    {
        // The first character is read straight away, so cut may be empty but never null.
        if (*GetParam().cut)
            m_attrCuts.without.insert(GetParam().cut);
        // Both settings go in before the base SetUp, ahead of the writing of layouts and items.
        m_missingItem = GetParam().missingItem;
        CharacterAttrItem::SetUp();
    }
};

TEST_P(CharacterAttrItemBroken, ABuildThatStopsLeavesNoListAndTheNextTriesAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenList());
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(Window(uiw::kAttrItemForm), nullptr) << "the half-built window went with it";
    // Leaving the tab and coming back starts a second build, which must fail as quietly as the
    // first and leave the panel open.
    ASSERT_NO_FATAL_FAILURE(Choose("player_btn_juese_u1"));
    ASSERT_NO_FATAL_FAILURE(Choose("ability_btn_shuxing_u1"));
    EXPECT_EQ(List(), nullptr);
    EXPECT_NE(Panel(), nullptr) << "the character panel stays";
}

// The cases remove a piece of the window, a piece of a cell, static_txt1, which both of them have,
// and finally the template of one item.
INSTANTIATE_TEST_SUITE_P(Cuts, CharacterAttrItemBroken,
                         ::testing::Values(BrokenList{"currency_btn_close_u21", 0}, BrokenList{"flip_area1", 0},
                                           BrokenList{"form_icon", 0}, BrokenList{"static_txt1", 0},
                                           BrokenList{"", kCrit}));

} // namespace
} // namespace charactertest
