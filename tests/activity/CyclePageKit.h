#pragma once
// The recurring-activity panel opened through a bare UI hub with its pages' layouts, the
// texts they fill in and a list of the test's: readers of the page on screen, its rows and
// cells, and of the batch convert dialog.

#include <memory>
#include <string>
#include <vector>

#include "ActivityListKit.h"
#include "ActivityPanels/CycleActivity.h"
#include "Config/CItem.h"
#include "CycleDialogKit.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"

namespace activitytest {

class CyclePageTest : public CycleDialogTest {
protected:
    void SetUp() override
    {
        CycleDialogTest::SetUp();
        saveText("Config/database/Language.csv",
                 fixtures::LanguageCsv({{108500001, "精彩活动"}, {108510012, "暂无活动"},
                                        {102820031, "剩余:%d天%d时%d分%d秒"}, {102810082, "已结束"},
                                        {108510014, "活动说明"}, {108500002, "可兑换%d次"}, {108500003, "领取"},
                                        {108500004, "兑换"}, {108500008, "还可购买%d次"}, {108500009, "购买"},
                                        {108500010, "可领取%d份"}, {108500012, "兑换数量"}, {100910012, "确定"}}));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        // The dialogs' items, copper (-1) and gold (-2), and 2003 and 2004: equipment for
        // sex 2 and for any sex.
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, -1}, {2, "铜钱"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, -2}, {2, "元宝"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item1001"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1002}, {2, "item1002"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 2003}, {2, "equip2003"}, {3, 1}, {4, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 2004}, {2, "equip2004"}, {3, 1}, {4, 0}, {46, 7}}));
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset();
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        for (const char* layout : {uiw::kCyclePanelLayout, uiw::kCycleLabelLayout, uiw::kRewardListBarLayout})
            ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, layout)) << layout;
        ASSERT_TRUE(uiw::SaveCyclePageLayouts(m_root));
        m_list.reset(new Dax::COpenServerMain());
        Send(10098);
        ASSERT_NE(Panel(), nullptr);
        m_sent.clear();
        Posted();
    }
    void TearDown() override
    {
        DropHub();
        m_list.reset();
        CycleDialogTest::TearDown();
    }

    // A recurring activity of page kind `kind` in main type 51, group 1.
    static ActivityRow Cycle(int id, int kind, int state, const std::string& reward = "1001,5")
    {
        ActivityRow r = Activity(id, 510000 + kind, state);
        r.group = 1;
        r.reward = reward;
        r.desc = "标题_第" + std::to_string(id) + "项";
        r.config = "[title:循环,cell:分类]";
        return r;
    }
    // A new list; what the list itself posts (the HUD's entry, the login gift) is dropped.
    void List(const std::vector<ActivityRow>& rows)
    {
        const fixtures::Bytes bytes = fixtures::ActivityList(rows);
        m_list->DealActivityInfo(bytes.data(), static_cast<unsigned int>(bytes.size()));
        Posted();
    }
    Dax::CCycleActivity* Panel() const
    {
        return static_cast<Dax::CCycleActivity*>(const_cast<void*>(CycleDialogTest::Panel("CCycleActivity")));
    }
    Dax::CWidgetForm* Form() const { return Panel() ? Panel()->GetForm() : nullptr; }
    // The page in the panel's "form1", or null.
    Dax::CWidgetForm* Page() const
    {
        Dax::CWidgetForm* holder = Child<Dax::CWidgetForm>(Form(), "form1");
        if (!holder || holder->getChildren().empty())
            return nullptr;
        return dynamic_cast<Dax::CWidgetForm*>(holder->getChildren().front());
    }
    std::string PageText(const char* name) const
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(Page(), name);
        return t ? t->GetText() : "<none>";
    }
    Dax::CScrollWidget* Area() const { return Child<Dax::CScrollWidget>(Page(), "flip_area1"); }
    // The rows of a listed page from the bottom up.
    std::vector<Dax::CWidgetForm*> Rows() const
    {
        std::vector<Dax::CWidgetForm*> rows;
        if (Area() && Area()->GetContainer())
            for (engine::Node* n : Area()->GetContainer()->getChildren())
                rows.push_back(dynamic_cast<Dax::CWidgetForm*>(n));
        return rows;
    }
    static std::vector<Dax::CWidgetForm*> Cells(Dax::CWidgetForm* place)
    {
        std::vector<Dax::CWidgetForm*> cells;
        if (place)
            for (engine::Node* n : place->getChildren())
                if (Dax::CWidgetForm* cell = dynamic_cast<Dax::CWidgetForm*>(n))
                    cells.push_back(cell);
        return cells;
    }
    static std::string Text(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        return t ? t->GetText() : "<none>";
    }

    // The batch dialog's widgets.
    Dax::CWidgetForm* Batch() const { return Panel() ? Panel()->GetBatchForm() : nullptr; }
    Dax::CButton* Plus() const { return Child<Dax::CButton>(Batch(), "batch_btn_add_u1"); }
    Dax::CButton* Minus() const { return Child<Dax::CButton>(Batch(), "batch_btn_reduce_u1"); }
    Dax::CEditbox* Count() const { return Child<Dax::CEditbox>(Batch(), "static_txt_sz"); }
    Dax::CButton* BatchButton(const char* name) const { return Child<Dax::CButton>(Batch(), name); }

    std::unique_ptr<Dax::COpenServerMain> m_list;
};

} // namespace activitytest
