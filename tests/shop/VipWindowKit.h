#pragma once
// The VIP windows through a bare UI hub: an item table with the three VIP cards (1020 to
// 1022, each with its description), the pseudo-items −1, −5 and −7, template 0, a gift item and five
// top rewards; the privilege table, the top-VIP list, the bag, the catalogue and a hero of
// a chosen VIP type; the windows' layouts and sheets, and readers of what they show.

#include <memory>
#include <string>
#include <vector>

#include "../hub/HubRouteFixture.h"
#include "Config/UserDefaultManager.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Shop/VipAuthorityDataMgr.h"
#include "Logic/Vip/TopVipRewardDataMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SkillBuffInfo.h"
#include "fixtures/BagRecords.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/VipTables.h"
#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/VipLayouts.h"

namespace viptest {

inline std::string Ints(std::initializer_list<int> values)
{
    Dax::CDataBuff b;
    for (int v : values)
        b.PushInt(v);
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

// 147101 as the server writes it.
inline std::string VipState(int type, int seconds, int daily, int top)
{
    Dax::CDataBuff b;
    b.PushInt(type);
    b.PushInt(seconds);
    b.PushInt(daily);
    b.PushChar(static_cast<char>(top));
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

using hubtest::T;

const int kGift = 3001;
const int kTopFirst = 501;  // 501 to 505

class VipWindowTest : public hubtest::HubRouteTest {
protected:
    void SetUp() override
    {
        m_textIds = {103110001, 103110002, 103110003, 103120103, 103120104, 103120105, 103120106, 103120107,
                     103120108, 103120109, 10312110,  10312111,  10312112,  10312113,  10312114,  10312115};
        HubRouteTest::SetUp();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        for (int card = 1020; card <= 1022; ++card)
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, card}, {2, "card" + std::to_string(card)}, {3, 2}, {45, "about" + std::to_string(card)}, {46, 7}}));
        for (int id : {-1, -5, -7, 0, kGift, 501, 502, 503, 504, 505})
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "item" + std::to_string(id)}, {3, 2}, {46, 7}}));
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        ASSERT_TRUE(uiw::SaveVipAssets(m_root));
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_root));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist"));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/vipmain.plist"));
        // The items' pictures (every template of the table draws "item_7.png").
        uiw::SheetFrame picture;
        picture.name = "item_7.png";
        picture.w = picture.h = 16;
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/items.vimg", uiw::TinyImage(16, 16)));
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/items.plist", uiw::SheetPlist("items.vimg", {picture})));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/items.plist"));
        // The privilege rows: grade 3 with all four daily rewards, grade 1 with the gift alone,
        // grade 2 with the gift of template 0.
        fixtures::VipRowSpec top;
        top.type = 3;
        top.name = "至尊";
        top.giftItemId = kGift;
        top.rewardAmount1 = 100;
        top.rewardAmount5 = 50;
        top.rankValue = 20;
        fixtures::VipRowSpec low;
        low.type = 1;
        low.name = "白银";
        low.giftItemId = kGift;
        fixtures::VipRowSpec second = top;
        second.type = 103;
        fixtures::VipRowSpec middle;
        middle.type = 2;
        middle.name = "黄金";
        middle.giftItemId = 0;
        ASSERT_TRUE(fixtures::VipTable({top, low, second, middle}).WriteFile(m_root + "/res/d_vip.res"));
        // Its GetInstance makes one on the spot, so Keep would never see it missing: ask the
        // singleton's own pointer, else every window test leaves one behind for the next.
        if (!Dax::CSingleton<Dax::CVipAuthorityDataMgr>::GetInstance()) {
            new Dax::CVipAuthorityDataMgr();
            m_kept.push_back([]() { Dax::CVipAuthorityDataMgr::DestroyInstance(); });
        }
        Dax::CVipAuthorityDataMgr::GetInstance()->Init();
        std::vector<fixtures::TopVipRewardRow> rewards;
        for (int i = 0; i < 5; ++i)
            rewards.push_back({"", kTopFirst + i, i + 1, i == 0 ? 3600 : 0, ""});
        ASSERT_TRUE(fixtures::WriteTopVipRewardList(m_root, rewards));
        Dax::CTopVipRewardDataMgr::GetInstance()->Init();
        m_kept.push_back([]() { Dax::CTopVipRewardDataMgr::DestroyInstance(); });
        Keep<::CUserDefaultManager>();
        Keep<Dax::CShop>();
        Keep<Dax::CGlobalInstanceMsg>();
        Keep<Dax::CBackPackage>();
        Bag(40, 0);
        m_hero = new Dax::CRole();
        m_sent.clear();
        Posted();
    }
    void TearDown() override
    {
        DropHub();
        delete m_hero;
        m_hero = nullptr;
        for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it)
            (*it)();
        m_templates.reset();
        HubRouteTest::TearDown();
    }

    // A singleton of the whole test: a fresh hub (NewHub) keeps it.
    template <class T>
    T* Keep()
    {
        if (!T::GetInstance()) {
            new T();
            m_kept.push_back([]() { T::DestroyInstance(); });
        }
        return T::GetInstance();
    }

    // The bag with `free` open cells and no items, and the hero's gold.
    void Bag(int free, int gold)
    {
        fixtures::BagItemList list;
        list.openCells = free;
        const fixtures::Bytes cells = list.Encode();
        Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
        bag->MessageProc(104101, cells.data(), static_cast<unsigned int>(cells.size()));
        const fixtures::Bytes amount = fixtures::BagAmount(gold);
        bag->MessageProc(104106, amount.data(), static_cast<unsigned int>(amount.size()));
    }
    // The hero's VIP type through its status effect (0: none).
    void HeroVip(int type)
    {
        const int buffs[][2] = {{1, 1401}, {2, 1402}, {3, 1403}, {101, 1411}, {103, 1412}};
        for (const auto& b : buffs)
            if (b[0] == type) {
                Dax::SBuffInfo buff;
                buff.llInstanceId = 77;
                buff.nBuffId = b[1];
                m_hero->AddBuff(buff);
            }
        m_sent.clear();
    }
    // The gold mall's first page with the cards at their prices.
    void Mall(std::initializer_list<std::pair<int, int>> cards)
    {
        Dax::ShopItemList list;
        for (const auto& c : cards) {
            Dax::ShopItemInfo e;
            e.nGoodsId = c.first + 100000;
            e.nItemId = c.first;
            e.nGoldPrice = c.second;
            list.push_back(e);
        }
        Dax::CShop::GetInstance()->SetShopData(2, 1, list);
    }

    template <class T>
    static T* Child(Dax::CWidgetForm* form, const char* name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    static std::string Text(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        return t ? t->GetText() : "<none>";
    }
    // The sent requests' ids.
    std::vector<unsigned int> TakeRequests()
    {
        const std::vector<unsigned int> ids = Requests();
        m_sent.clear();
        return ids;
    }

    std::unique_ptr<Dax::CTempletMgr> m_templates;
    Dax::CRole* m_hero = nullptr;
    std::vector<std::function<void()>> m_kept;
};

} // namespace viptest
