#pragma once
// The pet window in the whole client against the loopback game server: five pet
// templates (template 4 shown from level 40), the hero at level 30 owning a set of
// pets given by the test (110101), the window's layouts and sheet, the pet figure's
// fallback folder and the effect folder, and ways to open the window through the hub
// and to read what it shows and what reached the server.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Pet/PetUILogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "anim/AnimWriter.h"
#include "fixtures/PetRecords.h"
#include "fixtures/UIExcludeConfig.h"
#include "ui/ImageFixture.h"
#include "ui/PetLayouts.h"

namespace pettest {

using hudtest::Bytes;

// Template 5's skills: the talent and two changeable ones.
const int kTalent = 301, kShiftA = 302, kShiftB = 303;

class PetWindowTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({101310021, 110810001, 101310015, 101310016, 101310017, 101310018, 101310019, 101310020, 101310025,
               101310026, 101310027, 101310028, 101310029, 101310030, 101310001, 101310002, 101310003, 101310004,
               101310005, 101310006, 101310007, 101310008, 101310009, 101310010, 101310011, 101310012, 101310013,
               101310014, 101320001, 101320002, 101320003, 101320005, 101320006, 101320007, 101320008, 101320009,
               101320010, 101320013, 101320016, 101320017, 101320019, 104420022});
        Word(101320015, "真气%d");
        Word(101320018, "%s灵修%d次");
    }

    // The templates; a test changes them in Templates() before the launch.
    virtual void Templates(std::vector<fixtures::PetInfoRow>& rows) { (void)rows; }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SavePetWindowAssets(m_assets, m_cuts, {kTalent, kShiftA, kShiftB}));
        ASSERT_TRUE(fixtures::WriteUIExclude(m_assets, {{"pet", "shop"}}));
        const char* const names[] = {"青鸾", "白狐", "赤兔", "玄龟", "紫貂"};
        std::vector<fixtures::PetInfoRow> rows;
        for (int id = 1; id <= 5; ++id) {
            fixtures::PetInfoRow r;
            r.id = static_cast<uint32_t>(id);
            r.name = names[id - 1];
            r.portrait = id;
            r.maxLevel = 40;
            r.quality = id - 1;
            rows.push_back(r);
        }
        rows[3].showLevel = 40;
        // 1 needs nothing; the hero has no main task, which passes only a task below 0.
        rows[0].needTask = -1;
        // 3 asks for level 35 and some money, nothing else.
        rows[2].roleLevel = 35;
        rows[2].money = 500;
        // 5 fits three times, twice a day, then trains.
        fixtures::PetInfoRow& five = rows[4];
        five.fitTimes = 3;
        five.fitsPerDay = 2;
        five.firstFit[0] = 20, five.firstFit[1] = 10;
        five.fit[0] = 5, five.fit[1] = 3;
        five.fitMoney = 100;
        five.talentSkill = kTalent;
        five.shiftSkills = std::to_string(kShiftA) + ";" + std::to_string(kShiftB);
        five.skillSlots = 4;
        five.ml[2] = 7, five.ml[3] = 8, five.ml[4] = 9, five.ml[5] = 10;
        five.mlPerDay = 1;
        five.mlMax = 5;
        five.mlZhenqi = 50;
        five.mlMoney = 200;
        Templates(rows);
        fixtures::PetTables tables;
        tables.pets = rows;
        for (const fixtures::PetInfoRow& r : rows) {
            fixtures::PetLevelRow level;
            level.key = std::to_string(r.id) + "_1";
            level.maxHp = 1000 + r.id;
            tables.levels.push_back(level);
            ASSERT_TRUE(uiw::SaveBytes(Asset("head/pet/pethead_" + std::to_string(r.portrait) + ".png.bt"),
                                       uiw::TinyImage(16, 16)));
        }
        ASSERT_TRUE(tables.Write(m_assets));
        // One frame per action: an action played once ends after 0.15 s.
        for (const char* folder : {"animation/effect/ui/roleshow/pet/610/", "animation/effect/ui/309/"}) {
            animw::BSpriteWriter anim;
            const int module = anim.AddModule(0, 0, 40, 40);
            for (int action = 0; action <= 48; ++action)
                anim.AddSimpleAnimation({{module, 0, 0, 0}}, {1});
            ASSERT_TRUE(animw::WriteAnimFolder(m_assets, folder, anim, 1, 64));
        }
        // A window of the pet window's exclusion group.
        uiw::LayoutPiece shop = uiw::MakePiece(uiw::kForm, "shop", 0, 0, 100, 100, true);
        ASSERT_TRUE(uiw::WriteLayoutTree(shop, uiw::LayoutCuts()).Save(Asset("ui/960X640/shop_probe.ui")));
    }

    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        hero.level = 30;
        hero.money = 100000;
        hero.zhenqi = 1000;
    }

    static fixtures::PetInstRecord Pet(uint32_t templateId, uint8_t fighting = 0)
    {
        fixtures::PetInstRecord p;
        p.templateId = templateId;
        p.instanceId = 7000 + templateId;
        p.fighting = fighting;
        return p;
    }
    // The hero's pets, through the game world.
    void Own(const std::vector<fixtures::PetInstRecord>& pets)
    {
        const fixtures::Bytes list = fixtures::PetListMessage(pets);
        TakeHandled();
        ServerSends(110101, std::string(list.begin(), list.end()));
        ASSERT_TRUE(UntilHandled(110101));
        Frames(1);
    }
    // Opens the window and lets the figure's first action end, so that it plays on.
    void Open(const std::string& payload = std::string())
    {
        Post(MsgId::kPetWindowOpen, payload);
        Frames(2);
        for (int i = 0; i < 20; ++i)
            Pass(1.0f / 60.0f);
    }
    // Selects a row as a tap on it does.
    void Select(int templateId)
    {
        Dax::CCheckbox* row = RowOf(templateId);
        ASSERT_NE(row, nullptr);
        Window()->GetNameGroup()->SetSelectedButton(row->getTag());
        Frames(1);
    }
    Dax::CPetUILogic* Window()
    {
        return static_cast<Dax::CPetUILogic*>(const_cast<void*>(Hub().FindPanel("m_pPetUILogic")));
    }
    Dax::CWidgetForm* Page() { return Window() ? Window()->GetPageForm() : nullptr; }
    template <class T>
    T* InPage(const std::string& name)
    {
        return Page() ? dynamic_cast<T*>(Page()->GetChild(name)) : nullptr;
    }
    std::string PageText(const std::string& name)
    {
        Dax::CStaticText* text = InPage<Dax::CStaticText>(name);
        return text ? text->GetText() : std::string("(none)");
    }
    // The row check box of a template.
    Dax::CCheckbox* RowOf(int templateId)
    {
        Dax::CPetUILogic* w = Window();
        if (!w || !w->GetNameGroup())
            return nullptr;
        for (const auto& row : RowsByTag())
            if (row.second == templateId)
                return dynamic_cast<Dax::CCheckbox*>(w->GetNameGroup()->getChildByTag(row.first));
        return nullptr;
    }
    std::vector<std::pair<int, int>> RowsByTag()
    {
        std::vector<std::pair<int, int>> out;
        std::list<int> top = Window()->RowsFromTop();
        int tag = static_cast<int>(top.size()) - 1;
        for (int id : top)
            out.emplace_back(tag--, id);
        return out;
    }
    std::vector<int> Rows()
    {
        std::list<int> top = Window() ? Window()->RowsFromTop() : std::list<int>();
        return std::vector<int>(top.begin(), top.end());
    }
    // The request payloads of an id since the hero entered, read as the fields given.
    std::vector<std::string> Requests(uint32_t id, size_t wait = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id, wait))
            out.push_back(f.payload);
        return out;
    }
    static std::string Int64Payload(unsigned long long v)
    {
        Dax::CDataBuff b;
        b.PushUInt64(v);
        return Bytes(b);
    }

    uiw::LayoutCuts m_cuts;
};

}  // namespace pettest
