#pragma once
// The realm break-through panel in the game world against the loopback server: the
// realm break table, the material items, the panel's layout and sheet, the effects it
// plays and a hero of level 30 whose bag and purse the test chooses; the realm record
// comes from the server (158101) and attempts are answered with 158102. The panel is
// made with 210's payload as the skill book would and ticked by the test, so that the
// automatic timer runs on the frame time the test passes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Skill/StartBreakRealm.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/COtherShow.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TransferWorld.h"
#include "ui/BreakRealmLayouts.h"

namespace breaktest {

// Items of the fixture.
const int kPill = 9100;     // the material of realms 1-4 ("参悟丹")
const int kCharm = Dax::CStartBreakRealm::kCharmItem;
const int kStandIn = Dax::CStartBreakRealm::kStandInItem;
const int kMall = Dax::CStartBreakRealm::kMallItem;
// Realm rows: realm level → needed level, copper, material, bless limit.
//   1: 10, 100, "9100_1", 100       2: 20, 200, "9300_1", 100 (no template)
//   3: 30, 5000, "9100_3", 200      4: 30, 5000, "9100_3", 200
//   5: 30, 5000, "18138_2", 200     6: 30, 5000, "9100" (no count)
//   8: 30, 5000, "9100_3", 200      7: no row
const int kHeroLevel = 30;

class BreakTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        Word(100420008, "t100420008");
        Word(100420009, "t100420009");
        HudTest::SetUp();
    }
    void TearDown() override
    {
        m_panel.reset();
        HudTest::TearDown();
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = level;
        record.money = money;
        record.gold = gold;
        int cell = 1;
        for (const auto& held : items) {
            fixtures::BagItemRecord item;
            item.instanceId = 7000 + static_cast<uint64_t>(cell);
            item.templateId = held.first;
            item.count = held.second;
            item.cell = cell++;
            record.items.push_back(item);
        }
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteBreakRealmSheet(m_assets));
        ASSERT_TRUE(uiw::WriteBreakRealmLayout(m_assets + "/ui/960X640/wushustate_xia_jinjie.ui", omit));
        fixtures::TableWriter rows(fixtures::RealmBreakTableColumns());
        auto row = [&](int realm, int level, int copper, const char* material, int bless) {
            rows.AddRow(fixtures::LayoutRow(fixtures::RealmBreakTableColumns(),
                                            {{1, realm}, {6, level}, {7, copper}, {8, material}, {14, bless}}));
        };
        row(1, 10, 100, "9100_1", 100);
        row(2, 20, 200, "9300_1", 100);
        row(3, kHeroLevel, 5000, "9100_3", 200);
        row(4, kHeroLevel, 5000, "9100_3", 200);
        row(5, kHeroLevel, 5000, "18138_2", 200);
        row(6, kHeroLevel, 5000, "9100", 200);
        row(8, kHeroLevel, 5000, "9100_3", 200);
        ASSERT_TRUE(rows.WriteFile(Asset("res/d_realm_break.res")));

        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter templates(columns);
        auto item = [&](int id, const char* name) {
            templates.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, name}, {3, 2}, {6, 99}, {15, 1}, {46, id}}));
        };
        item(kPill, "参悟丹");
        item(kCharm, "护符");
        item(kStandIn, "替丹");
        item(kMall, "商城丹");
        ASSERT_TRUE(templates.WriteFile(Asset("res/d_item.res")));

        // The world's effects, with the panel's three.
        std::vector<std::string> folders = {"animation/effect/ui/270/", "animation/effect/ui/271/",
                                            "animation/effect/ui/272/"};
        std::vector<fixtures::EffectRecord> records;
        fixtures::AppendWorldEffects(folders, records);
        fixtures::EffectRecord bless;
        bless.key = "ui/272";
        bless.action = 2;
        bless.loop = -1;
        bless.scale = 1.5;
        fixtures::EffectRecord notice;
        notice.key = "animation/effect/ui/272/";
        notice.action = 3;
        notice.scale = 0.5;
        records.push_back(bless);
        records.push_back(notice);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
    }

    // The world, then the hero's realm record.
    void Enter(int realmLevel, int bless = 0)
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NO_FATAL_FAILURE(Realm(realmLevel, bless));
        TakeHandled();
    }
    void Realm(int level, int bless)
    {
        const size_t before = HandledCount(158101);
        ServerSends(158101, IntsPayload({level, 0, bless}));
        ASSERT_TRUE(UntilHandled(158101, before + 1));
    }
    // The server's answer to an attempt, with the realm record it carries.
    void Answer(int level, int bless, int result, int kind, int value)
    {
        Dax::CDataBuff b;
        for (int v : {level, 0, bless, result, kind, value})
            b.PushInt(v);
        b.PushString("");
        const size_t before = HandledCount(158102);
        ServerSends(158102, b);
        ASSERT_TRUE(UntilHandled(158102, before + 1));
    }


    // The panel as the skill book makes it from 210.
    Dax::CStartBreakRealm* Open(float x = 300.f, float y = 150.f)
    {
        Dax::CDataBuff b;
        b.PushFloat(x);
        b.PushFloat(y);
        m_panel.reset(Dax::CStartBreakRealm::CreateUI(b.GetData(), static_cast<unsigned int>(b.GetLength())));
        return m_panel.get();
    }
    // One frame of dt for the world and the panel.
    void Tick(float dt)
    {
        Frames(1, dt);
        if (m_panel)
            m_panel->Update(dt);
    }

    Dax::CWidgetForm* Form() const { return m_panel ? m_panel->GetWindow() : nullptr; }
    template <class W>
    W* In(const std::string& name) const
    {
        Dax::CWidgetForm* form = Form();
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    std::string TextOf(const std::string& name) const
    {
        Dax::CStaticText* text = In<Dax::CStaticText>(name);
        return text ? text->GetText() : "<missing " + name + ">";
    }
    std::string ColourOf(const std::string& name) const
    {
        Dax::CStaticText* text = In<Dax::CStaticText>(name);
        if (!text)
            return "<missing " + name + ">";
        const engine::Color3B c = text->GetColor();
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    std::string ForeOf(const std::string& name) const
    {
        Dax::CIcon* icon = In<Dax::CIcon>(name);
        if (!icon)
            return "<missing " + name + ">";
        return icon->GetForeImage() ? icon->GetForeImage()->getFrameName() : std::string();
    }
    // Which of start, automatic and stop show, as "S A -".
    std::string Buttons() const
    {
        std::string out;
        for (const char* name : {"currency_btn311", "currency_btn312", "currency_btn313"}) {
            Dax::CButton* b = In<Dax::CButton>(name);
            out += !b ? "?" : b->isVisible() ? "+" : "-";
        }
        return out;
    }

    // What the panel posted since the last call: (id, payload) of the ids asked for, and
    // the texts of the notices it posted.
    struct Posted {
        std::vector<std::pair<unsigned int, std::string>> messages;
        std::vector<std::string> notices;
    };
    Posted TakePosted(std::initializer_list<unsigned int> ids)
    {
        Frames(1);
        Posted out;
        for (const hudtest::Handled& h : TakeHandled()) {
            if (h.id == 109101) {
                Dax::CDataParse in(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
                const int kind = in.ReadUINT8();
                const std::string text = in.ReadString();
                if (!text.empty())
                    out.notices.push_back(std::to_string(kind) + ":" + text);
                continue;
            }
            for (unsigned int id : ids)
                if (h.id == id)
                    out.messages.push_back({h.id, h.payload});
        }
        return out;
    }

    // The attempts the server got since entry.
    size_t Attempts() { return AtServer(158201).size(); }


    // A gold-mall entry of an item: entry id, item, price and fields 5, 7-10 from `base`.
    static Dax::ShopItemInfo Goods(int entry, int item, int price, int base = 0)
    {
        Dax::ShopItemInfo e;
        e.nGoodsId = entry;
        e.nItemId = item;
        e.nGoldPrice = price;
        e.nMoneyPrice = base + 5;
        e.nBindGoldPrice = base + 7;
        e.nFullMoneyPrice = base + 8;
        e.nFullGoldPrice = base + 9;
        e.nFullBindGoldPrice = base + 10;
        return e;
    }
    static void Mall(const Dax::ShopItemList& goods) { Dax::CShop::GetInstance()->SetShopData(2, 2, goods); }
    static Dax::CSystemSetting& Settings() { return *Dax::CSystemSetting::GetInstance(); }

    // Before EnterWorld.
    int level = kHeroLevel;
    int money = 10000;
    int gold = 0;
    std::vector<std::pair<int, int>> items;  // (template, count), one cell each
    std::vector<std::string> omit;           // widgets left out of the layout

    std::unique_ptr<Dax::CStartBreakRealm> m_panel;
};

} // namespace breaktest
