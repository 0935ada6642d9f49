/*
 * Writes star array tables, layouts and stone effect animations, feeds state messages to the star
 * array, hidden weapon and cloak handlers, and reads the resulting widgets back. The member
 * settings shape those files and the hero record, so a derived fixture has to set them before its
 * assets are written. A test then feeds a state, opens a tab by message and looks widgets up by
 * name. The lookups give null or a marker text when a form or child is missing.
 */
#pragma once
// What the legend-weapon window's tests add to the legend kit: the window's layouts and
// sheets, star array records for every level the page draws differently, the stone
// effects, texts that show what was filled into them, and readers of the window, its
// pages and its sub-panels through the UI hub.

#include <string>

#include "LegendKit.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/HiddenWeapon/HideWeaponStartBreakUI.h"
#include "Logic/HiddenWeapon/HiddenWeaponBlessTipsUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/StarArray/LegendWeaponUI.h"
#include "Logic/StarArray/StarArrayBlessTipsUI.h"
#include "Logic/StarArray/StarGridTips.h"
#include "Logic/StarArray/StartBreakStarArrayUI.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "anim/AnimWriter.h"
#include "LogLines.h"
#include "ui/LegendLayouts.h"

namespace legendtest {

class LegendWindowTest : public LegendTest {
protected:
    // Star array records: id, star level, open grids, next, attribute record.
    struct SLevel {
        int id, level, open, next, attr;
    };
    // The records form one chain through next: 11, 12, 13, 41, 42, 43, where 0 ends it. In each,
    // open is one less than level. attr must name a row written to d_common_attribute.res: record
    // 13 uses row 4, the others row 1.
    static std::vector<SLevel> Levels()
    {
        return {{11, 1, 0, 12, 1}, {12, 2, 1, 13, 1}, {13, 4, 3, 41, 4},
                {41, 4, 3, 42, 1}, {42, 4, 3, 43, 1}, {43, 6, 5, 0, 1}};
    }

    void SetUp() override
    {
        LegendTest::SetUp();
        // A fatal assertion in the base returns only from the base, so without this check the
        // set-up would go on with a half-built game.
        if (HasFatalFailure())
            return;
        // The templates differ in the wording around their placeholders, so a label shows both
        // which text was chosen and what was filled in: 110520001 with 2 and 1 reads 2级开1格.
        Word(110510001, "剩%d天");
        Word(110520001, "%d级开%d格");
        Word(110520008, "还有%s");
        Word(103120108, "时");
        Word(103120107, "分");
        Word(103120106, "秒");
        Word(110510028, "已到期");
        Word(110720008, "%s还有%s");
        Word(110720040, "%s已到期");
        Word(110510030, "暗器");
        Word(109610091, "%d小时%d分");
        Word(109610032, "祝福%.1f");
        Word(109610012, "%d个%s");
        Word(109610013, "铜币%d");
        Word(110520010, "血%d");
        Word(110520013, "防%d");
        Word(110520052, "缺%s:%d");
        Words({110520021, 110520022, 110720022, 110510017, 108500009, 109610030, 110510002, 110510003, 110510027,
               110520054, 109610023, 110610001, 110610002, 110510008, 110510009, 100420008, 110610015});
    }

    void WriteMoreAssets() override
    {
        using fixtures::Column;
        const std::vector<Column> columns = fixtures::StarArrayTableColumns();
        fixtures::TableWriter stars(columns);
        std::vector<SLevel> levels = Levels();
        levels.insert(levels.end(), m_moreLevels.begin(), m_moreLevels.end());
        // The name is 星 plus the id, so record 41 is called 星41 and a label tells which record it
        // came from.
        for (const SLevel& l : levels)
            stars.AddRow(fixtures::LayoutRow(columns, {{1, l.id}, {2, l.level}, {4, "星" + std::to_string(l.id)},
                                                       {5, l.open}, {7, l.next}, {8, 1}, {9, l.attr}, {10, 1}}));
        ASSERT_TRUE(stars.WriteFile(Asset("res/d_star_array.res")));
        // Record 4: a defence of 1233 is a fight power of 1234.
        fixtures::TableWriter attrs(fixtures::CommonAttributeTableColumns());
        attrs.AddRow({1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        attrs.AddRow({2, 0, 10, 0, 0, 0, 0, 0, 0, 0});
        attrs.AddRow({3, 0, 100, 0, 0, 0, 0, 50, 0, 0});
        attrs.AddRow({4, 0, 0, 0, 1233, 0, 0, 0, 0, 0});
        ASSERT_TRUE(attrs.WriteFile(Asset("res/d_common_attribute.res")));
        // Works on a copy, so itemsBar is on in the written layout whatever the fixture asked for,
        // and m_cuts stays unchanged.
        uiw::StarLayoutCuts cuts = m_cuts;
        cuts.itemsBar = true;
        ASSERT_TRUE(uiw::SaveStarArrayAssets(m_assets, cuts, m_sheets));
        // The stone effects of every grid: action 47 (the effect record's default).
        animw::BSpriteWriter effect;
        const int module = effect.AddModule(0, 0, 20, 20);
        // The bound is inclusive: 48 one-frame animations, 0 to 47, are added so that the last is
        // action 47.
        for (int action = 0; action <= 47; ++action)
            effect.AddSimpleAnimation({{module, 0, 0, 0}}, {1});
        std::vector<std::pair<std::string, int>> pages;
        for (int g = 1; g <= 6; ++g) {
            const std::string folder = "animation/effect/ui/star_" + std::to_string(g) + "/";
            ASSERT_TRUE(animw::WriteAnimFolder(m_assets, folder, effect, 1, 64));
            pages.emplace_back(folder, 1);
        }
        // The effects load page by page: the texture table of the installed version lists them.
        for (const char* table : {"res/d_texture.res", "res/d_texture1.0.0.res"})
            ASSERT_TRUE(animw::WriteFile(Asset(table), animw::TextureTable(pages)));
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        LegendTest::HeroRecord(record);
        record.gold = m_gold;
    }

    // ---- the window through the hub ----
    Dax::CLegendWeaponUI* Window()
    {
        // The hub hands out an untyped pointer and the casts check nothing, so the name and the
        // class must stay matched. A null result stays null.
        return static_cast<Dax::CLegendWeaponUI*>(const_cast<void*>(Hub().FindPanel("m_pLegendWeaponUI")));
    }
    void OpenTab(int tab)
    {
        Post(74, Ints({tab}));
        Frames(2);
    }
    void SetStar(int arrayId, int seconds = 86400, int bless = 0, std::vector<loopback::LegendStone> stones = {})
    {
        loopback::StarArrayState s;
        s.role = hudtest::kHeroId;
        s.arrayId = arrayId;
        s.seconds = seconds;
        s.bless = bless;
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, three different parts, so a mixed-up
        // unit shows in the text.
        s.blessSeconds = 3725;
        s.stones = std::move(stones);
        Feed(Star(), 173101, loopback::StarArrayInfoPayload(s));
    }
    void SetHidden(int layer, int bless = 0, int seconds = 0)
    {
        loopback::HiddenWeaponState s;
        s.level = static_cast<int16_t>(layer);
        // Level and layer get the same value, narrowed to 16 bits, so the argument has to stay
        // within -32768 to 32767.
        s.layer = static_cast<int16_t>(layer);
        s.seconds = seconds;
        s.bless = bless;
        Feed(Hidden(), 162101, loopback::HiddenWeaponInfoPayload(s));
    }
    void SetCloak(int cloakId, int bless)
    {
        loopback::CloakState s;
        s.player = static_cast<int64_t>(hudtest::kHeroId);
        s.cloakId = cloakId;
        s.seconds = 86400;
        s.bless = bless;
        s.blessSeconds = 60;
        Feed(Cloak(), 170101, loopback::CloakInfoPayload(s));
    }
    // A material entry in the gold mall at 10 gold.
    static void SellMaterial()
    {
        Dax::ShopItemInfo entry;
        entry.nGoodsId = 31;
        entry.nItemId = kMaterial;
        // The two prices differ, so a page that reads the wrong one shows 5 where 10 is expected.
        entry.nMoneyPrice = 5;
        entry.nGoldPrice = 10;
        Dax::CShop::GetInstance()->SetShopData(2, 2, {entry});
    }

    // Null covers three cases: no form, no child of that name, and a child of another widget
    // class.
    template <class T>
    static T* In(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    // Whether the child is shown; a missing child fails the test and reads as not shown.
    template <class T>
    static bool Shown(Dax::CWidgetForm* form, const std::string& name)
    {
        T* child = In<T>(form, name);
        // The failure is not fatal, so the test goes on, but EXPECT_FALSE(Shown(...)) cannot pass
        // on a mistyped name or a wrong widget class.
        if (child == nullptr) {
            ADD_FAILURE() << "no child " << name << (form ? "" : " (no form)");
            return false;
        }
        return child->isVisible();
    }
    static std::string TextOf(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* t = In<Dax::CStaticText>(form, name);
        return t ? t->GetText() : std::string("<none>");
    }
    static std::string ImageOf(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticImage* i = In<Dax::CStaticImage>(form, name);
        return i ? i->GetStrImage() : std::string("<none>");
    }
    // Finds the child by tag, not by name, inside a container that must itself be a form; null
    // when either step fails.
    static Dax::CWidgetForm* Ring(Dax::CWidgetForm* form, const char* container, int tag)
    {
        Dax::CWidgetForm* holder = In<Dax::CWidgetForm>(form, container);
        return holder ? dynamic_cast<Dax::CWidgetForm*>(holder->getChildByTag(tag)) : nullptr;
    }
    int ReportLines(const std::string& text) { return testsupport::CountLogLines(m_storage + "/", "Report.zip", text); }

    // Takes effect in WriteMoreAssets; changing it later leaves the written layout as it is.
    uiw::StarLayoutCuts m_cuts;
    std::vector<SLevel> m_moreLevels;  // a fixture's own records, written after Levels()
    bool m_sheets = true;
    int m_gold = 0;
};

} // namespace legendtest
