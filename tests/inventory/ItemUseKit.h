#pragma once
// What the item-use, batch-use and notice-dialog tests share on top of the HUD fixture:
// an item table whose templates cover the dispatcher's open-UI ids, the global constants
// the dispatcher reads (gold items 1010, buff items 1050, confirmation texts 1059), the
// star stone, cloak stone and hidden-weapon skill-book tables, the dialogs' layouts,
// items put into the hero's bag, the function gate, a recorder of "Report_Message" and
// readers of what reached the main queue and the game server.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Director.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemUse.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidget.h"
#include "ShowObject/GameGuide.h"
#include "fixtures/Layouts.h"
#include "fixtures/TableLayouts.h"
#include "ui/BatchUseLayouts.h"
#include "ui/HubLayouts.h"
#include "ui/HudPopupLayouts.h"
#include "ui/ItemTipLayouts.h"

namespace invtest {

using hudtest::Handled;

// Templates of the item table the kit writes, by what their use does.
enum : int {
    kPetEgg = 7104,          // open-UI 104
    kTreeSeed = 7109,        // 109
    kPage3 = 7202,           // 202
    kPage4 = 7203,           // 203
    kPage5 = 7204,           // 204
    kSmeltStone = 7208,      // 208
    kDressBook = 3017,       // 209, makes a buff
    kSkillBook = 7504,       // 504
    kFragment = 18001,       // 914, batch use
    kAppraisal = 7916,       // 916
    kStarStone = 7919,       // 919, a star stone row
    kStarArrayItem = 18262,  // 919
    kWeaponBook = 7920,      // 920, needs stage 3
    kOtherBook = 7930,       // 920, no skill-book row
    kCloakStone = 7921,      // 921, a cloak stone row
    kCloakItem = 18190,      // 921
    kAmuletPage = 7917,      // 100916
    kLegendBox = 7922,       // 100920
    kBeast1 = 7923,          // 100923
    kBeast2 = 7924,          // 200923
    kBeast3 = 7925,          // 300923
    kBeast4 = 7926,          // 400923
    kPotion = 6001,          // default road, batch use
    kBuffScroll = 6004,      // default road, makes a buff, batch use
    kSeal = 6003,            // default road, confirmation text
    kGoldBox = 9223,         // default road, gold item (cost 50), shop refresh
    kRenameCard = 10021,     // open-UI 104
    kRenameCardPlain = 10022,  // the same card without an open-UI id is not the rename card
    kSexCard = 10152,        // default road
    kTreeFruit = 9121,       // default road, batch use
};
const int kSealText = 106030001;
const int kGoldCost = 50;
const int kWeaponBookStage = 3;

struct SItemDef {
    int id;
    const char* name;
    int openUI;
    int batch;
};

inline std::vector<SItemDef> ItemDefs()
{
    return {{kPetEgg, "宠物蛋", 104, 0},          {kTreeSeed, "神树种", 109, 0},      {kPage3, "页三", 202, 0},
            {kPage4, "页四", 203, 0},             {kPage5, "页五", 204, 0},           {kSmeltStone, "熔石", 208, 0},
            {kDressBook, "衣谱", 209, 0},         {kSkillBook, "技能书", 504, 0},     {kFragment, "碎片", 914, 1},
            {kAppraisal, "鉴定符", 916, 0},       {kStarStone, "星石", 919, 0},       {kStarArrayItem, "星阵", 919, 0},
            {kWeaponBook, "暗器书", 920, 0},      {kOtherBook, "杂书", 920, 0},       {kCloakStone, "披风石", 921, 0},
            {kCloakItem, "披风", 921, 0},         {kAmuletPage, "护符册", 100916, 0}, {kLegendBox, "神兵匣", 100920, 0},
            {kBeast1, "青龙", 100923, 0},         {kBeast2, "白虎", 200923, 0},       {kBeast3, "朱雀", 300923, 0},
            {kBeast4, "玄武", 400923, 0},         {kPotion, "药水", 0, 1},            {kBuffScroll, "卷轴", 0, 1},
            {kSeal, "玉玺", 0, 0},                {kGoldBox, "金箱", 0, 0},           {kRenameCard, "改名卡", 104, 0},
            {kRenameCardPlain, "名帖", 0, 0},     {kSexCard, "变性卡", 0, 0},         {kTreeFruit, "神果", 0, 1}};
}

// Records the "Report_Message" events of the public bus.
class CReportRecorder : public CObjectBase {
public:
    void Start()
    {
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &CReportRecorder::OnReport);
    }
    void Stop() { m_listeners.Clear(); }
    void OnReport(CReportMessageEvent& event) { reports.push_back({event.nType, event.strText}); }
    std::vector<std::pair<int, std::string>> reports;

private:
    CListenerSet m_listeners;
};

class ItemUseTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        Words({100720005, 100710007, 200020003, 200020005, 200020009, 101710045, 101710046, kSealText});
        Word(110610042, "暗器需要%d阶");
        HudTest::SetUp();
    }
    void TearDown() override
    {
        m_reports.Stop();
        HudTest::TearDown();
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteHudPopupAssets(m_assets));
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        ASSERT_TRUE(uiw::SaveBatchUseLayout(m_assets, m_batchLayout));
        ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_assets, m_noticeLayout));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        std::vector<int> ids;
        for (const SItemDef& d : ItemDefs()) {
            const int openUI = d.id == kRenameCard ? m_renameCardOpenUI : d.openUI;
            items.AddRow(fixtures::LayoutRow(columns, {{1, d.id}, {2, d.name}, {3, 2}, {6, 99}, {15, 1}, {39, openUI},
                                                       {46, d.id}, {53, d.batch}}));
            ids.push_back(d.id);
        }
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));

        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        globals.AddRow({1003, 0, ""});
        globals.AddRow({1004, 0, ""});
        globals.AddRow({1005, 0, ""});
        globals.AddRow({1009, 0, ""});
        globals.AddRow({1010, 0, std::to_string(kGoldBox) + "_" + std::to_string(kGoldCost)});
        globals.AddRow({1050, 0, std::to_string(kBuffScroll) + "," + std::to_string(kDressBook)});
        globals.AddRow({1059, 0, std::to_string(kSeal) + "_" + std::to_string(kSealText)});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        ASSERT_TRUE(uiw::WriteItemPictureSheet(Asset("ui/inv_items.plist"), ids));

        // Stone rows: id, grid, level, -, combine count, -, six attributes.
        auto ints = [](int n) { return std::vector<fixtures::Column>(n, fixtures::Column{"c", fixtures::kInt32}); };
        fixtures::TableWriter stars(ints(12));
        stars.AddRow({kStarStone, 2, 1, 0, 3, 0, 10, 20, 30, 40, 50, 60});
        ASSERT_TRUE(stars.WriteFile(Asset("res/d_star_array_stone.res")));
        fixtures::TableWriter cloaks(ints(12));
        cloaks.AddRow({kCloakStone, 4, 1, 0, 3, 0, 1, 2, 3, 4, 5, 6});
        ASSERT_TRUE(cloaks.WriteFile(Asset("res/d_cloak_stone.res")));
        std::vector<fixtures::Column> bookColumns = ints(6);
        bookColumns[0].type = fixtures::kString32;
        fixtures::TableWriter books(bookColumns);
        books.AddRow({"5001_1", kWeaponBookStage, 0, 0, 0, kWeaponBook});
        ASSERT_TRUE(books.WriteFile(Asset("res/d_hiddenweapon_skill.res")));
    }

    // Enters the world with every function the dispatcher asks about open.
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        for (int f : {104, 109, 202, 203, 204, 208, 209, 504, 914, 916, 919, 920, 921, 923})
            Gate().SetFunOpen(f, true);
        m_reports.Start();
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        cache->addSpriteFramesWithFile("ui/inv_items.plist");
        // The icon box's own grid, from the bag's sheet.
        engine::Texture* sheet = engine::Texture::create(64, 64, engine::PixelFormat::RGBA4444);
        cache->addSpriteFrame(engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 60, 60)), "currency_grid_min.png");
    }

    static Dax::CGameGuide& Gate()
    {
        Dax::CGameGuide* guide = Dax::CGameGuide::GetInstance();
        EXPECT_NE(guide, nullptr);
        return *guide;
    }
    static Dax::CBackPackage& Bag()
    {
        Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
        EXPECT_NE(bag, nullptr);
        return *bag;
    }
    static Dax::CItemUse& Use()
    {
        Dax::CItemUse* use = Dax::CItemUse::GetInstance();
        EXPECT_NE(use, nullptr);
        return *use;
    }

    // An item of a template in a bag cell (1-based).
    Dax::CItem* PutItem(int cell, int templateId, unsigned long long instanceId, int count = 1, bool bound = false)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        if (!templates)
            return nullptr;
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(templates->CreateObjectBySpcTP(
            Dax::ECT_ITEM, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        EXPECT_NE(item, nullptr) << templateId;
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instanceId);
        item->SetItemCurrentNum(count);
        item->SetIsBind(bound ? 1 : 0);
        // A refused item is freed by the bag: handing it back would leave the test a dangling one.
        if (!Bag().AddItem(cell, item)) {
            ADD_FAILURE() << "cell " << cell << " refused the item";
            return nullptr;
        }
        return item;
    }

    // From here on, what reaches the main queue and the server is the test's.
    void Mark()
    {
        Frames(1);
        TakeHandled();
        m_seen = m_game.frames().size();
        m_reports.reports.clear();
    }

    // The client messages of ids handled since the last take, with their payloads.
    std::vector<std::pair<unsigned int, std::string>> PostedOf(const std::vector<unsigned int>& ids)
    {
        std::vector<std::pair<unsigned int, std::string>> out;
        for (const Handled& h : TakeHandled())
            if (std::find(ids.begin(), ids.end(), h.id) != ids.end())
                out.push_back({h.id, h.payload});
        return out;
    }

    // The requests of ids the server got since Mark, after waiting for `expected` of
    // them in all (0: a short settle only).
    std::vector<std::pair<unsigned int, std::string>> SentOf(const std::vector<unsigned int>& ids, size_t expected = 0)
    {
        auto count = [&] {
            std::vector<std::pair<unsigned int, std::string>> out;
            std::vector<loopback::ReceivedFrame> all = m_game.frames();
            for (size_t i = std::min(m_seen, all.size()); i < all.size(); ++i)
                if (std::find(ids.begin(), ids.end(), all[i].messageId) != ids.end())
                    out.push_back({all[i].messageId, std::string(all[i].payload.begin(), all[i].payload.end())});
            return out;
        };
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(expected ? 3000 : 40);
        while (std::chrono::steady_clock::now() < until && count().size() < std::max<size_t>(expected, 1))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (!expected)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return count();
    }

    // A finger down and up (or only down) at the middle of a widget, through the engine's
    // touch dispatcher as the platform side delivers it.
    static engine::Vec2 ViewPoint(Dax::CWidget* widget)
    {
        const engine::Size& size = widget->getContentSize();
        return engine::Director::getInstance()->convertToUI(
            widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    static void Press(Dax::CWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        const engine::Vec2 at = ViewPoint(widget);
        engine::Director::getInstance()->getTouchDispatcher()->touchesBegan(7, at.x, at.y);
    }
    static void Release(Dax::CWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        const engine::Vec2 at = ViewPoint(widget);
        engine::Director::getInstance()->getTouchDispatcher()->touchesEnded(7, at.x, at.y);
    }
    static void Tap(Dax::CWidget* widget)
    {
        ASSERT_NO_FATAL_FAILURE(Press(widget));
        ASSERT_NO_FATAL_FAILURE(Release(widget));
    }

    int m_renameCardOpenUI = 104;  // set before entering
    uiw::BatchUseLayoutOptions m_batchLayout;
    uiw::HubLayoutOptions m_noticeLayout;
    CReportRecorder m_reports;
};

// Payload builders, big-endian as CDataBuff writes them.
struct P {
    Dax::CDataBuff b;
    P& i8(int v) { b.PushChar(static_cast<char>(v)); return *this; }
    P& i16(int v) { b.PushShort(static_cast<short>(v)); return *this; }
    P& i32(int v) { b.PushInt(v); return *this; }
    P& u64(unsigned long long v) { b.PushUInt64(v); return *this; }
    P& f(float v) { b.PushFloat(v); return *this; }
    P& str(const std::string& s) { b.PushString(s); return *this; }
    operator std::string() const { return hudtest::Bytes(b); }
};

} // namespace invtest
