/*
 * Builds the fixture for tests that open locked cells and show the provisional package.
 * WriteAssets turns GridRows into the cell-opening table and saves both layouts. A test then sets
 * the bag with BagState, reads a dialog through TextOf and its wrappers, and compares the result
 * with the strings Countdown, Cells and Cost build. Those builders repeat the format constants
 * registered in SetUp, so a format and its builder must change together. For the provisional
 * window, WaitingList encodes a payload, while WaitingTemplates and StripBoxes read back what the
 * task singleton and the window hold.
 */
#pragma once
// The cell-opening dialogs and the provisional package window on the item-use kit: the
// dialog's layout and its texts, rows of the cell-opening table for the bag (kind 1)
// and the warehouse (kind 2), the provisional window's layouts and sheets, and the
// waiting-item records the task messages carry.

#include <string>
#include <vector>

#include "ItemUseKit.h"
#include "Activity/Task/RoleTask.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Package/OpenCellUI.h"
#include "Logic/Package/ProPackageUI.h"
#include "Logic/Stock/OpenStoreCellUI.h"
#include "Logic/Stock/StoreUI.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/WaitingItems.h"
#include "ui/OpenCellLayouts.h"

namespace invtest {

// One row of "res/d_backpack_grid.res".
struct SGridRow {
    // kind and cell together form the row's key, so a pair must not occur twice.
    int kind, cell, gold, amount1, amount2;
};

// The bag's cells 31 to 40 and the warehouse's 1 to 10. Bag cell 36 has no record;
// cells 31 to 34 cost 150 in all, 31 to 37 cost 250.
inline std::vector<SGridRow> GridRows()
{
    // Uneven prices and amounts let a sum over a range show which rows went in: cells 31 to 34
    // give gold 30 + 40 + 40 + 40 = 150, amount1 4 and amount2 40.
    std::vector<SGridRow> rows = {
        {1, 31, 30, 1, 10}, {1, 32, 40, 1, 10}, {1, 33, 40, 1, 10}, {1, 34, 40, 1, 10}, {1, 35, 50, 2, 20},
        {1, 37, 50, 2, 20}, {1, 38, 60, 3, 30}, {1, 39, 60, 3, 30}, {1, 40, 60, 3, 30},
    };
    for (int cell = 1; cell <= 10; ++cell)
        rows.push_back({2, cell, 20, 5, 7});
    return rows;
}

// Arguments in order: cell, hours, minutes, seconds. Plain %d means no zero padding.
const char* const kCountdownFormat = "第%d格 %d时%d分%d秒";
const char* const kCellsFormat = "%d格 +%d +%d";
const char* const kCostFormat = "%d金(%d)";

class OpenCellTest : public ItemUseTest {
protected:
    void SetUp() override
    {
        Words({100710018, 100710009, 100710010, 100710017, 100710015, 100710014, 100710013, 100720006, 100720007,
               100710001, 100710002, 100710003, 100710004});
        // These three texts carry placeholders, so each gets a known format that the expected
        // strings can be built from.
        Word(100710016, kCountdownFormat);
        Word(100710012, kCellsFormat);
        Word(100710011, kCostFormat);
        ItemUseTest::SetUp();
    }

    void WriteAssets() override
    {
        ItemUseTest::WriteAssets();
        // A fatal assertion in the base method only returns from that method, so without this
        // check the code below would run on after a failed setup.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(uiw::SaveOpenGridLayout(m_assets, m_gridLayout));
        ASSERT_TRUE(uiw::SaveProPackageAssets(m_assets, m_packageLayout));
        const std::vector<fixtures::Column> columns = fixtures::BackpackGridTableColumns();
        fixtures::TableWriter grid(columns);
        // Column 1 holds the key as kind_cell, for example "1_31" for the bag and "2_1" for the
        // warehouse; the shared cell column alone could not tell the two kinds apart.
        for (const SGridRow& r : GridRows())
            grid.AddRow(fixtures::LayoutRow(columns, {{1, std::to_string(r.kind) + "_" + std::to_string(r.cell)},
                                                      {4, 600},
                                                      {5, r.gold},
                                                      {6, r.amount1},
                                                      {7, r.amount2}}));
        ASSERT_TRUE(grid.WriteFile(Asset("res/d_backpack_grid.res")));
    }

    // The bag with that many open cells and that much gold.
    void BagState(int openCells, int gold)
    {
        // Writes the state straight into the bag, with no server message involved.
        Bag()._SetOpenedSpace(openCells);
        Bag().m_nGold = gold;
    }

    template <class W, class D>
    static W* Child(const D* dialog, const char* name)
    {
        // A null dialog, a missing form, an unknown name or a widget of another class all end in
        // null, so callers test one result.
        Dax::CWidgetForm* form = dialog ? dialog->GetForm() : nullptr;
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    template <class D>
    static std::string TextOf(const D* dialog, const char* name)
    {
        Dax::CStaticText* text = Child<Dax::CStaticText>(dialog, name);
        return text ? text->GetText() : std::string("<none>");
    }
    template <class D>
    static std::string CountdownOf(const D* dialog) { return TextOf(dialog, "static_txt_tsxx02"); }
    template <class D>
    static std::string CellsOf(const D* dialog) { return TextOf(dialog, "static_txt_tsxx06"); }
    template <class D>
    static std::string CostOf(const D* dialog) { return TextOf(dialog, "static_txt_tsxx07"); }
    // "red", "green" or the colour's three numbers.
    template <class D>
    static std::string CostColourOf(const D* dialog)
    {
        Dax::CStaticText* text = Child<Dax::CStaticText>(dialog, "static_txt_tsxx07");
        if (!text)
            return "<none>";
        // Only the exact colours get a name: 255,0,0 is "red", but 254,0,0 comes back as
        // "254,0,0", which shows the real value in a failed comparison.
        const engine::Color3B c = text->GetColor();
        if (c.r == 255 && c.g == 0 && c.b == 0)
            return "red";
        if (c.r == 0 && c.g == 255 && c.b == 0)
            return "green";
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    static std::string Countdown(int cell, int h, int m, int s)
    {
        // Countdown(31, 0, 9, 5) gives "第31格 0时9分5秒".
        return "第" + std::to_string(cell) + "格 " + std::to_string(h) + "时" + std::to_string(m) + "分" +
               std::to_string(s) + "秒";
    }
    static std::string Cells(int n, int a, int b)
    {
        // Cells(4, 4, 40), the totals of bag cells 31 to 34, gives "4格 +4 +40".
        return std::to_string(n) + "格 +" + std::to_string(a) + " +" + std::to_string(b);
    }
    // The format takes two numbers and both are the same cost here: Cost(150) gives "150金(150)".
    static std::string Cost(int cost) { return std::to_string(cost) + "金(" + std::to_string(cost) + ")"; }

    // ---- the provisional package ----
    Dax::CProPackageUI* Package()
    {
        // The hub hands out an untyped pointer, so this cast is unchecked and holds only while the
        // panel name belongs to this class. Null stays null.
        return static_cast<Dax::CProPackageUI*>(const_cast<void*>(Hub().FindPanel("m_pProPackageUI")));
    }
    // The icon boxes of the strip's content, in cell order.
    std::vector<Dax::CItemIconBox*> StripBoxes()
    {
        std::vector<Dax::CItemIconBox*> boxes;
        Dax::CProPackageUI* window = Package();
        Dax::CScrollWidget* strip = window ? window->GetStrip() : nullptr;
        Dax::CWidgetForm* container = strip ? strip->GetContainer() : nullptr;
        if (!container)
            return boxes;
        // Children of other classes are skipped and nothing is sorted: the order is the one the
        // container keeps. The pointers are borrowed from the window.
        for (engine::Node* child : container->getChildren())
            if (Dax::CItemIconBox* box = dynamic_cast<Dax::CItemIconBox*>(child))
                boxes.push_back(box);
        return boxes;
    }
    // A 120103 payload with one waiting record per template: instance 1000 + i, count i + 1,
    // two attributes on the first record.
    static std::string WaitingList(const std::vector<int>& templates)
    {
        fixtures::WaitingItemList list;
        for (size_t i = 0; i < templates.size(); ++i) {
            // A fresh record each round keeps the first one's attributes out of the rest. For
            // templates {501, 502} the records are 1000/501 with count 1 and 1001/502 with count
            // 2.
            fixtures::WaitingItemRecord r;
            r.instanceId = 1000 + i;
            r.templateId = templates[i];
            r.count = static_cast<int32_t>(i) + 1;
            r.flags[1] = 1;
            if (i == 0)
                r.attributes = {{8, 100}, {9, 50}};
            r.text = "r" + std::to_string(i);
            list.items.push_back(r);
        }
        const fixtures::Bytes bytes = list.Encode();
        // Built from a range, not a C string, so zero bytes in the payload survive.
        return std::string(bytes.begin(), bytes.end());
    }
    static std::vector<int> WaitingTemplates()
    {
        // Ids are copied out, so the result stays valid when the records go. It is empty both
        // without a singleton and with an empty list.
        std::vector<int> ids;
        Dax::CRoleTask* tasks = Dax::CRoleTask::GetInstance();
        if (tasks)
            for (const Dax::ItemInfo* record : tasks->GetAbleActList())
                ids.push_back(record->nTemplateId);
        return ids;
    }

    // WriteAssets reads both options, so a test that wants other layouts has to change them before
    // it runs.
    uiw::OpenCellLayoutOptions m_gridLayout;
    uiw::OpenCellLayoutOptions m_packageLayout;
};

} // namespace invtest
