#pragma once
// The amulet window in the whole client against a loopback game server: the amulet
// tables (layers 1-4 with three stars, and 70), the material and its substitute in the
// item table, the window's layouts and sheet, a hero of a chosen level with gold and
// copper, the main task 10011, and the server's amulet record. A test sets the members
// before Start() and opens the window with Open(page).

#include <string>
#include <vector>

#include "ui/MarriageLayouts.h"
#include "../hud/HudFixture.h"
#include "../task/BookKit.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/ProtectLection/ProtectLectionUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/AmuletRecords.h"
#include "fixtures/TableLayouts.h"
#include "ui/AmuletLayouts.h"

namespace amulettest {

const int kMaterial = 18001;    // the stage-up material
const int kSubstitute = 20516;  // covers a shortfall from amulet 40 on

class AmuletWindowTest : public hudtest::HudTest {
protected:
    void WriteAssets() override {
        ASSERT_TRUE(uiw::WriteAmuletAssets(m_assets));
        // The feast page's wedding list is the marriage panels' page, with its rows' container.
        ASSERT_TRUE(uiw::SaveMarriageAssets(m_assets));
        fixtures::AmuletTables tables;
        for (int layer = 1; layer <= 4; ++layer)
            for (int star = 0; star <= 3; ++star) tables.stages.push_back(Row(layer * 10 + star));
        tables.stages.push_back(Row(70));
        ASSERT_TRUE(tables.Write(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kMaterial}, {2, "护符石"}, {3, 2}, {6, 99}, {15, 1}, {46, kMaterial}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, kSubstitute}, {2, "灵石"}, {3, 2}, {6, 99}, {15, 1}, {46, kSubstitute}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        ASSERT_NO_FATAL_FAILURE(booktest::WriteMainGoals(m_assets, {10010, 10011}));
    }
    // Stage rows: the material count is the layer, the copper 1000 × layer, attributes
    // grow with the id.
    virtual fixtures::AmuletStageRow Row(int id) {
        fixtures::AmuletStageRow r;
        r.id = id, r.layer = id / 10, r.star = id % 10, r.maxStar = 3;
        r.name = "阶" + std::to_string(id);
        r.skillNum = r.layer;
        r.needItem = std::to_string(kMaterial) + "_" + std::to_string(id >= 40 ? 3 : r.layer);
        r.needMoney = 1000 * r.layer;
        r.hp = 100 * id, r.mp = 50 * id, r.attack = 10 * id, r.defence = 5 * id, r.crit = id, r.avoid = 2 * id;
        return r;
    }
    void HeroRecord(fixtures::HeroEnterRecord& record) override {
        record.level = m_level;
        record.money = m_copper;
        record.gold = m_gold;
    }

    // Enters with the main task and the record as set.
    void Start() {
        for (int id : {109510001, 109510002, 109510003, 109510004, 109610008, 109610010, 109610030, 109610031,
                       109610033, 109610034, 109610090, 109610096, 109610097, 109610099, 109610101, 109610102,
                       109610103, 100420007, 100420008, 100420009, 109610105, 100920002, 108210043})
            m_words.emplace(id, "t" + std::to_string(id));
        // A test's own texts stand.
        const std::pair<int, const char*> formats[] = {{109610002, "血%d"},     {109610015, "血+%d"},
                                                       {109610032, "祝福%.2f"}, {109610091, "%d时%d分"},
                                                       {109610098, "%d天"},     {109610100, "%d:%d:%d"},
                                                       {109610012, "%d个%s"},   {109610013, "%d铜"}};
        for (const auto& f : formats) m_words.emplace(f.first, f.second);
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        if (m_task) {
            ASSERT_NO_FATAL_FAILURE(booktest::SetMainTask(*Dax::CRoleTask::GetInstance(), m_task));
        }
        Dax::CProtectLectionUI::ResetTimers();
        ASSERT_NO_FATAL_FAILURE(SendRecord());
    }
    void SendRecord() {
        ServerSends(MsgId::kAmuletRecord, Str(record.Encode()));
        ASSERT_TRUE(UntilHandled(MsgId::kAmuletRecord));
        Frames(1);
        TakeHandled();
    }
    static std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

    void Open(int page) {
        Post(MsgId::kAmuletWindowPage, IntsPayload({page}));
        Frames(2);
    }
    Dax::CProtectLectionUI* Win() {
        return static_cast<Dax::CProtectLectionUI*>(const_cast<void*>(Hub().FindPanel("m_pProtectLectionUI")));
    }
    Dax::CWidget* PageWidget(const char* name) {
        Dax::CWidgetForm* page = Win() ? Win()->GetAmuletForm() : nullptr;
        return page ? page->GetChild(name) : nullptr;
    }
    // A page widget's visibility; a widget the page lacks fails the test instead of being read.
    bool PageShows(const char* name) {
        Dax::CWidget* widget = PageWidget(name);
        if (!widget) ADD_FAILURE() << "the page has no " << name;
        return widget && widget->isVisible();
    }
    std::string PageText(const char* name) {
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(PageWidget(name));
        return text ? text->GetText() : std::string("<none>");
    }
    std::string SelectedTab() {
        Dax::CTab* tab = Win() && Win()->GetFrame() ? dynamic_cast<Dax::CTab*>(Win()->GetFrame()->GetChild("lable_party"))
                                                  : nullptr;
        return tab && tab->GetSelectedBox() ? tab->GetSelectedBox()->GetName() : std::string();
    }
    void Bag(int cell, int templateId, int count) {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(
            templates->CreateObjectBySpcTP(Dax::ECT_ITEM, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        ASSERT_NE(item, nullptr);
        item->SetItemInstanceID(static_cast<unsigned long long>(5000 + cell));
        item->SetItemCurrentNum(count);
        ASSERT_TRUE(Dax::CBackPackage::GetInstance()->AddItem(cell, item));
    }
    void MallPrice(int price) {
        Dax::ShopItemInfo entry;
        entry.nGoodsId = 41;
        entry.nItemId = kMaterial;
        entry.nMoneyPrice = 5;
        entry.nGoldPrice = price;
        entry.nBindGoldPrice = 7, entry.nFullMoneyPrice = 8, entry.nFullGoldPrice = 9, entry.nFullBindGoldPrice = 10;
        Dax::CShop::GetInstance()->SetShopData(2, 2, {entry});
    }

    int m_level = 60;
    int m_task = 10011;
    int m_copper = 100000;
    int m_gold = 1000;
    fixtures::AmuletRecordMsg record;
};

}  // namespace amulettest
