#pragma once
// The recurring activities' dialogs through a bare UI hub: an item table (1001 and 1002 items,
// 2002 equipment, copper -1 and gold -2), the dialogs' layouts and reward cell, the texts they fill in, and readers
// of what they show and send.

#include <memory>
#include <string>
#include <vector>

#include "../hub/HubRouteFixture.h"
#include "ActivityPanels/CycleActivityBuy.h"
#include "ActivityPanels/CycleImformation.h"
#include "Eneity/TempletMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/TableLayouts.h"
#include "Engine/SpriteFrameCache.h"
#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/OpenServerLayouts.h"

namespace activitytest {

inline std::string Ints(std::initializer_list<int> values)
{
    Dax::CDataBuff b;
    for (int v : values)
        b.PushInt(v);
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

class CycleDialogTest : public hubtest::HubRouteTest {
protected:
    void SetUp() override
    {
        HubRouteTest::SetUp();
        saveText("Config/database/Language.csv",
                 fixtures::LanguageCsv({{108500011, "限购商品"}, {108500013, "确认领取%d次%s%n"},
                                        {100910012, "购买"}, {100910015, "确定"}, {100910016, "取消"}}));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item1001"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1002}, {2, "item1002"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 2002}, {2, "equip2002"}, {3, 1}, {46, 7}}));
        AddMoneyRows(items, columns);
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_root));
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kCycleBuyLayout));
        ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kRewardCellLayout));
        // The items' pictures (every template of the table draws "item_7.png").
        uiw::SheetFrame picture;
        picture.name = "item_7.png";
        picture.w = picture.h = 16;
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/items.vimg", uiw::TinyImage(16, 16)));
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/items.plist", uiw::SheetPlist("items.vimg", {picture})));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/items.plist"));
        m_sent.clear();
        Posted();
    }

    // Copper and gold are item templates of their own, read back as 0xFFFFFFFF and 0xFFFFFFFE.
    static void AddMoneyRows(fixtures::TableWriter& items, const std::vector<fixtures::Column>& columns)
    {
        items.AddRow(fixtures::LayoutRow(columns, {{1, kCopper}, {2, "铜钱"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kGold}, {2, "元宝"}, {3, 2}, {46, 7}}));
    }
    static constexpr int kCopper = -1;
    static constexpr int kGold = -2;

    void TearDown() override
    {
        DropHub();
        m_templates.reset();
        HubRouteTest::TearDown();
    }

    Dax::CCycleActivityBuy* Buy() const
    {
        return static_cast<Dax::CCycleActivityBuy*>(const_cast<void*>(Panel("CCycleActivityBuy")));
    }
    Dax::CCycleImformation* Information() const
    {
        return static_cast<Dax::CCycleImformation*>(const_cast<void*>(Panel("CCycleImformation")));
    }

    template <class T>
    static T* Child(Dax::CWidgetForm* form, const char* name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }

    // What the hub would take off its queue next, delivered now.
    void DeliverPosted()
    {
        for (const hubtest::SPosted& p : PostedWith())
            Send(p.id, p.payload);
    }

    std::unique_ptr<Dax::CTempletMgr> m_templates;
};

} // namespace activitytest
