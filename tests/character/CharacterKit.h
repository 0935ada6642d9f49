#pragma once
// What the character-panel tests share on top of the HUD fixture: the panel's layout
// and sheets, an item table with one piece per body position, the main-story task the
// role tab needs, the figure pictures and effects (the slot glow, the realms, the mount's
// special skills), the mount-weapon forms, the hero's worn pieces, a
// log of the tutorial's operator events, and ways to open the panel through the hub and
// find its widgets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../hud/HudFixture.h"
#include "../task/BookKit.h"
#include "Config/CEquipment.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/CharacterPanel/RoleUILogic.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "anim/FigureWriter.h"
#include "fixtures/CharacterMessages.h"
#include "fixtures/EffectTable.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/TableLayouts.h"
#include "ui/CharacterLayouts.h"
#include "ui/HorseWeaponLayouts.h"
#include "ui/HudPopupLayouts.h"
#include "ui/ImageFixture.h"

namespace charactertest {

using hudtest::Bytes;

// One template per body position: 8000 + position, kind = position; resource number
// "30<position>"; a plain item and a ring of the marriage record.
inline int PieceTemplate(int position) { return 8000 + position; }
const int kPlainItem = 6100;
const int kWeddingRing = 6200;
const int kMainTask = 1010;
const int kChapter = 3;

// The tutorial's operator events, in order.
struct OperatorLog : public CObjectBase {
    std::vector<std::pair<int, int>> seen;
    CListenerSet listeners;
    void On(COperatorEvent& e) { seen.push_back({e.nOperateId, e.nValue}); }
};

class CharacterTest : public hudtest::HudTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveCharacterPanelAssets(m_assets, m_cuts));
        ASSERT_TRUE(uiw::SaveMountPageSheet(m_assets));
        ASSERT_TRUE(uiw::SaveCharacterPanelSheets(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        std::vector<int> pictures;
        for (int p = 1; p <= 10; ++p) {
            const int id = PieceTemplate(p);
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, id}, {2, "装备" + std::to_string(p)}, {3, 1}, {4, 1}, {14, p}, {15, 12}, {16, 10},
                          {18, 10 * p}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0},
                          {27, 0}, {46, id}, {47, "30" + std::to_string(p)}}));
            pictures.push_back(id);
        }
        for (int id : {kPlainItem, kWeddingRing}) {
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "物品"}, {3, 2}, {6, 99}, {15, 1}, {46, id}}));
            pictures.push_back(id);
        }
        ExtraItems(items, columns, pictures);
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        ASSERT_TRUE(uiw::WriteItemPictureSheet(Asset("ui/hud_items.plist"), pictures));
        if (m_withMainTemplate) {
            fixtures::TableWriter mains(fixtures::TaskMainTableColumns());
            mains.AddRow(fixtures::LayoutRow(fixtures::TaskMainTableColumns(),
                                             {{1, kChapter}, {3, kMainTask}, {4, "主线"}}));
            ASSERT_TRUE(mains.WriteFile(Asset("res/d_task_main.res")));
        }
        // The world's figures and effects again, with the slot glow and the realm effects.
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/",
                                            "animation/effect/ui/5/",   "animation/effect/ui/mb_sheng/",
                                            "animation/effect/ui/mb_chu/",  "animation/effect/ui/229/"};
        std::vector<fixtures::EffectRecord> records;
        fixtures::AppendWorldEffects(folders, records);
        for (const char* key : {"ui/5", "ui/mb_sheng", "ui/mb_chu", "ui/229"}) {
            fixtures::EffectRecord r;
            r.key = key;
            r.action = 0;
            r.loop = -1;
            records.push_back(r);
        }
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
        // The mount-weapon logic's forms, which the panel's last page holds.
        ASSERT_TRUE(uiw::SaveHorseWeaponAssets(m_assets));
        for (const std::string& figure : m_figures)
            ASSERT_TRUE(uiw::SaveBytes(Asset(figure), uiw::TinyImage(16, 16)));
        ExtraAssets();
    }
    virtual void ExtraAssets() {}
    // More rows of the item table, with their pictures.
    virtual void ExtraItems(fixtures::TableWriter&, const std::vector<fixtures::Column>&, std::vector<int>&) {}

    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        hero.level = m_level;
        hero.sex = m_sex;
        hero.name = "英雄";
        hero.experience = m_experience;
        hero.equipment = m_worn;
        hero.money = m_money;
        hero.gold = m_gold;
    }

    // A worn piece of a body position: strengthening level, appended count, bound.
    static fixtures::EquipmentRecord Piece(int position, int level = 0, int appended = 0, bool bound = false)
    {
        fixtures::EquipmentRecord r;
        r.instanceId = 7000 + static_cast<uint64_t>(position);
        r.templateId = PieceTemplate(position);
        r.level = static_cast<int8_t>(level);
        for (int i = 0; i < appended; ++i)
            r.extras.push_back({static_cast<uint8_t>(11), static_cast<uint8_t>(1)});
        r.bound = bound ? 1 : 0;
        return r;
    }

    // Enters the world with the main task set and the bus log listening.
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NO_FATAL_FAILURE(booktest::SetMainTask(*Dax::CRoleTask::GetInstance(), kMainTask));
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/hud_items.plist");
        // The shared sheets the start-up screens load (the digits and grounds).
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency1.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist");
        m_operators.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_operators, &OperatorLog::On);
    }

    // 48 from the HUD's role button, then the frame that runs it.
    void Open()
    {
        Post(MsgId::kRowCharacterTap);
        Frames(2);
    }
    Dax::CRoleUILogic* Panel()
    {
        return static_cast<Dax::CRoleUILogic*>(const_cast<void*>(Hub().FindPanel("m_pRoleUILogic")));
    }
    template <class T>
    T* W(const std::string& name)
    {
        Dax::CRoleUILogic* panel = Panel();
        Dax::CWidgetForm* window = panel ? panel->GetWindow() : nullptr;
        return window ? dynamic_cast<T*>(window->GetChild(name)) : nullptr;
    }
    std::string Text(const std::string& name)
    {
        Dax::CStaticText* text = W<Dax::CStaticText>(name);
        return text ? text->GetText() : std::string("<missing " + name + ">");
    }
    bool Shown(const std::string& name)
    {
        Dax::CWidget* w = W<Dax::CWidget>(name);
        return w && w->isVisible();
    }
    Dax::CIcon* SlotIcon(int position) { return W<Dax::CIcon>("icon_" + uiw::CharacterSlotSuffixes()[position - 1]); }
    Dax::CStaticImage* Marker(const char* prefix, int position)
    {
        return W<Dax::CStaticImage>(std::string(prefix) + uiw::CharacterSlotSuffixes()[position - 1]);
    }

    // The ids among `ids` the main loop handled since the last take.
    std::vector<unsigned int> PostedOf(std::initializer_list<unsigned int> ids) { return TakeHandledOf(ids); }

    // The request frames of an id the server got since the hero entered.
    std::vector<loopback::ReceivedFrame> Requests(uint32_t id, size_t n) { return AtServer(id, n); }

    // A 50 payload: the tab and, when given, the keep byte.
    static std::string TabPayload(int tab, int keep = -1)
    {
        const fixtures::Bytes b = fixtures::CharacterTabMessage(static_cast<int16_t>(tab), keep);
        return std::string(b.begin(), b.end());
    }
    // A 48 fly-over payload.
    static std::string FlyPayload(int type, unsigned long long id, int position, int x, int y, const std::string& frame)
    {
        const fixtures::Bytes b = fixtures::EquipFlyOverMessage(type, id, position, x, y, frame);
        return std::string(b.begin(), b.end());
    }
    static std::string ItemFrame(int templateId)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        Dax::CItem* item = templates ? dynamic_cast<Dax::CItem*>(templates->GetTempletObj(
                                           Dax::ECT_ITEM, static_cast<unsigned int>(templateId)))
                                     : nullptr;
        return item ? item->GetItemImageName() : std::string();
    }

    // Items of a template in a bag cell (1-based).
    Dax::CItem* PutBagItem(int cell, int templateId, unsigned long long instanceId, int count = 1)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        Dax::ITemplet* tpl = templates->GetTempletObj(Dax::ECT_ITEM, static_cast<unsigned int>(templateId));
        EXPECT_NE(tpl, nullptr) << templateId;
        if (!tpl)
            return nullptr;
        const Dax::EClassType type = tpl->Isa(Dax::ECT_EQUIPMENT) ? Dax::ECT_EQUIPMENT : Dax::ECT_ITEM;
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(
            templates->CreateObjectBySpcTP(type, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instanceId);
        item->SetItemCurrentNum(count);
        EXPECT_TRUE(Dax::CBackPackage::GetInstance()->AddItem(cell, item)) << "cell " << cell;
        return item;
    }

    uiw::LayoutCuts m_cuts;
    std::vector<fixtures::EquipmentRecord> m_worn;
    std::vector<std::string> m_figures;
    int m_level = 30;
    int m_sex = 1;
    uint64_t m_experience = 0;
    int32_t m_money = 0;
    int32_t m_gold = 0;
    bool m_withMainTemplate = true;
    OperatorLog m_operators;
};

} // namespace charactertest
