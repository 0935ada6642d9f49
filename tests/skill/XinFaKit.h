#pragma once
// The heart-method page and its star maps in the game world against the loopback
// server, built straight into a host window without the rest of the skill book: the
// star table (every one of the 180 stars, a test may change any before the launch), the
// experience table, the page, tip and star-map layouts and sheets of tools/ui, and the
// effects the page plays. The hero's state comes from the server (115101 / 115102);
// requests are read at the server. Frames of the page run on the time the test passes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/LYXinFaDataMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Skill/SkillUI.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SkillBuffInfo.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TransferWorld.h"
#include "ui/FlatLayout.h"
#include "ui/SkillXinFaLayouts.h"
#include "SkillUIAccess.h"


namespace xinfatest {

using Access = Dax::CSkillUITestAccess;

const int kHeroLevel = 30;
const int kHeroZhenQi = 5000;
const int kHeroMoney = 50000;
// Effects the page plays, told apart by their action ids.
const int kMarkerAction = 9, kLitAction = 3, kFailedAction = 5, kFlightAction = 7;
const char* const kCommonSheet = "ui/xinfa_test.plist";

// One star of the table; the attributes are distinct per star so that a sum over the
// wrong stars shows.
struct Star {
    int map = 1, star = 1;
    std::string name;
    int zhenQi = 100, money = 1000, level = 10;
    std::string chance = "50%";
    int skillFlag = 0;
    std::string skillText;
    int number = 0;
    std::string special, specialText;
    int attack = 0, defence = 0, dodge = 0, crit = 0, life = 0, neiLi = 0, tiLi = 0;
};

inline Star DefaultStar(int map, int star)
{
    Star s;
    s.map = map;
    s.star = star;
    s.name = "星" + std::to_string(map) + "_" + std::to_string(star);
    s.attack = map * 100 + star;
    s.defence = 1;
    s.dodge = 2;
    s.crit = 3;
    s.life = 4 * star;
    s.neiLi = 5;
    s.tiLi = map;
    return s;
}

class Listener : public CObjectBase {
public:
    Dax::CSkillUI* ui = nullptr;
    void On(CUpdateLongYuanPanel& event)
    {
        if (ui)
            ui->_RefreshLongYuanPage(event);
    }
};

class XinFaTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        for (int map = 1; map <= 9; ++map)
            for (int s = 1; s <= uiw::StarMapStars()[map - 1]; ++s)
                stars[Key(map, s)] = DefaultStar(map, s);
        for (int id = 101110018; id <= 101110047; ++id)
            Word(id, "t" + std::to_string(id));
        for (int id = 101120020; id <= 101120032; ++id)
            Word(id, "t" + std::to_string(id));
        HudTest::SetUp();
        m_random = [this]() -> long {
            ++draws;
            return 1000003;
        };
    }

    void TearDown() override
    {
        m_listeners.Clear();
        if (m_ui) {
            delete m_ui;
            m_ui = nullptr;
        }
        if (m_host) {
            m_host->removeFromParentAndCleanup(true);
            m_host->release();
            m_host = nullptr;
        }
        HudTest::TearDown();
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = kHeroLevel;
        record.zhenqi = kHeroZhenQi;
        record.money = kHeroMoney;
    }

    void WriteAssets() override
    {
        std::vector<std::string> folders;
        std::vector<fixtures::EffectRecord> records;
        fixtures::AppendWorldEffects(folders, records);
        const struct {
            const char* key;
            int action, loop;
            double scale;
        } effects[] = {{"ui/activate", kMarkerAction, 1, 1.5},
                       {"ui/259", kLitAction, 1, 1.0},
                       {"ui/284", kFailedAction, 1, 0.5},
                       {"ui/267", kFlightAction, 1, 2.0}};
        for (const auto& e : effects) {
            folders.push_back(std::string("animation/effect/") + e.key + "/");
            fixtures::EffectRecord r;
            r.key = e.key;
            r.action = e.action;
            r.loop = e.loop;
            r.scale = e.scale;
            records.push_back(r);
        }
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
        ASSERT_TRUE(uiw::WriteXinFaAssets(m_assets));
        ASSERT_TRUE(uiw::WriteXinFaSheet(m_assets, kCommonSheet, uiw::XinFaCommonFrames()));
        // The strip's container and the window the page goes into.
        ASSERT_TRUE(uiw::flat::WriteFlat(Asset("ui/960X640/itemsbar.ui"),
                                         uiw::flat::Rect("itemsbar", 0, 0, uiw::kStarMapPageW, uiw::kStarMapPageH),
                                         {}, {}));
        ASSERT_TRUE(uiw::flat::WriteFlat(Asset("ui/960X640/xinfa_host.ui"), uiw::flat::Rect("skill", 0, 0, 900, 600),
                                         {{uiw::flat::kSub, "xinfa_form", 0, 0, 900, 560},
                                          {uiw::flat::kText, "loading", 400, 300, 100, 20}},
                                         {}));
        const std::vector<fixtures::Column> columns = fixtures::LongyuanTableColumns();
        fixtures::TableWriter table(columns);
        for (const auto& entry : stars) {
            const Star& s = entry.second;
            table.AddRow(fixtures::LayoutRow(
                columns, {{1, uiw::StarMapNames()[s.map - 1]}, {3, s.name}, {4, Key(s.map, s.star)},
                          {10, s.zhenQi}, {13, s.money}, {16, s.chance}, {17, s.level}, {18, s.skillFlag},
                          {19, s.skillText}, {20, s.number}, {21, s.special}, {22, s.specialText}, {24, s.attack},
                          {25, s.defence}, {26, s.dodge}, {27, s.crit}, {28, s.life}, {29, s.neiLi}, {30, s.tiLi}}));
        }
        ASSERT_TRUE(table.WriteFile(Asset("res/d_longyuan.res")));
        const std::vector<fixtures::Column> expColumns = fixtures::LongyuanExpTableColumns();
        fixtures::TableWriter exp(expColumns);
        exp.AddRow(fixtures::LayoutRow(expColumns, {{1, kHeroLevel}, {4, 4321}}));
        ASSERT_TRUE(exp.WriteFile(Asset("res/d_longyuan_exp.res")));
    }

    // The world, then the page built into the host window.
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kCommonSheet));
        m_host = Dax::CWidgetForm::Node("ui/xinfa_host.ui");
        ASSERT_NE(m_host, nullptr);
        m_host->retain();
        Windows()->addChild(m_host);
        m_ui = new Dax::CSkillUI();
        Access::XfHost(*m_ui, In<Dax::CWidgetForm>(m_host, "xinfa_form"), In<Dax::CStaticText>(m_host, "loading"));
        m_listener.ui = m_ui;
        m_listeners.Listen(Hero(), &m_listener, &Listener::On);
        m_ui->LoadXinFaForm();
        ASSERT_NE(Page(), nullptr);
    }

    // The state report (115101) and the lighting answer (115102), handled by the hero.
    void Report(int map, int lit, int rounds = 0, int strengthMap = 0, int strengthStar = 0)
    {
        fixtures::ByteWriter w;
        w.I32(0).I16(0).U8(static_cast<uint8_t>(map)).U8(static_cast<uint8_t>(lit));
        w.I16(static_cast<int16_t>(rounds)).I32(strengthMap).I32(strengthStar);
        Server(115101, w);
    }
    void Answer(int map, int lit, bool failed)
    {
        fixtures::ByteWriter w;
        w.I32(0).I16(0).U8(static_cast<uint8_t>(map)).U8(static_cast<uint8_t>(lit)).U8(failed ? 1 : 0);
        Server(115102, w);
    }
    void Server(unsigned int id, const fixtures::ByteWriter& w)
    {
        const size_t before = HandledCount(id);
        ServerSends(id, std::string(w.bytes().begin(), w.bytes().end()));
        ASSERT_TRUE(UntilHandled(id, before + 1));
    }

    // The bag's copper as the server sets it (104105).
    static void Money(int copper)
    {
        Dax::CDataBuff b;
        b.PushInt(copper);
        ASSERT_TRUE(Dax::CBackPackage::GetInstance()->MessageProc(104105, b.GetData(),
                                                                  static_cast<unsigned int>(b.GetLength())));
    }

    Dax::CSkillUI& Ui() { return *m_ui; }
    Dax::CWidgetForm* Page() { return Access::XfPage(*m_ui); }
    Dax::CWidgetForm* MapPage(int map) { return Access::XfMapPage(*m_ui, map); }

    // Maps whose page is in the strip, in map order.
    std::vector<int> LoadedPages()
    {
        std::vector<int> out;
        for (int map = 1; map <= 9; ++map)
            if (MapPage(map))
                out.push_back(map);
        return out;
    }
    // Maps whose sheet is in the sprite-frame cache.
    static std::vector<int> LoadedSheets()
    {
        std::vector<int> out;
        for (int map = 1; map <= 9; ++map)
            if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(uiw::LitStarFrame(uiw::StarMapNames()[map - 1])))
                out.push_back(map);
        return out;
    }
    // The picture an icon of a map's page shows; "" without one, "<missing>" without the icon.
    std::string Picture(int map, const std::string& icon)
    {
        Dax::CIcon* i = In<Dax::CIcon>(MapPage(map), icon);
        if (!i)
            return "<missing>";
        return i->GetForeImage() ? i->GetForeImage()->getFrameName() : std::string();
    }
    static std::string Lit(int map) { return uiw::LitStarFrame(uiw::StarMapNames()[map - 1]); }
    static std::string MapIcon(int map, bool current)
    {
        return "skill_btn_" + uiw::StarMapNames()[map - 1] + (current ? "_d.png" : "_u.png");
    }
    // An effect's action id, -1 without the effect.
    static int Action(COneAnimationShow* show)
    {
        return show && show->GetAnimation() ? show->GetAnimation()->GetCurAniId() : -1;
    }

    // The requests of an id at the server since the hero entered (after waiting for n).
    std::vector<std::string> Requests(uint32_t id, size_t n = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id, n))
            out.push_back(f.payload);
        return out;
    }
    static std::string Bytes(std::initializer_list<int> values)
    {
        std::string out;
        for (int v : values)
            out.push_back(static_cast<char>(v));
        return out;
    }

    template <class W>
    static W* In(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    std::string TextOf(const std::string& name) { return TextIn(Page(), name); }
    static std::string TextIn(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* text = In<Dax::CStaticText>(form, name);
        return text ? text->GetText() : "<missing " + name + ">";
    }
    std::string ColourOf(const std::string& name)
    {
        Dax::CStaticText* text = In<Dax::CStaticText>(Page(), name);
        if (!text)
            return "<missing " + name + ">";
        const engine::Color3B c = text->GetColor();
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    static std::string T(int id) { return "t" + std::to_string(id); }
    static std::string Key(int map, int star) { return std::to_string(map) + "_" + std::to_string(star); }

    // The seven sums as shown, attack to dodge.
    std::vector<std::string> Sums()
    {
        std::vector<std::string> out;
        for (const char* name : {"attnum_txt", "defnum_txt", "lifenum_txt", "neilinum_txt", "tilinum_txt", "critnum_txt",
                                 "dogenum_txt"})
            out.push_back(TextOf(name));
        return out;
    }
    // The sums the table gives for stars taken `times` times each, as the page writes them.
    std::vector<long long> Totals(const std::vector<std::pair<Star, int>>& taken)
    {
        std::vector<long long> t(7, 0);
        for (const auto& entry : taken) {
            const Star& s = entry.first;
            const long long c = entry.second;
            t[0] += c * s.attack;
            t[1] += c * s.defence;
            t[2] += c * s.life;
            t[3] += c * s.neiLi;
            t[4] += c * s.tiLi;
            t[5] += c * s.crit;
            t[6] += c * s.dodge;
        }
        return t;
    }
    static std::vector<std::string> Shown(const std::vector<long long>& totals)
    {
        std::vector<std::string> out;
        for (long long v : totals)
            out.push_back("+" + std::to_string(v));
        return out;
    }
    // Every star of maps 1 .. lastMap - 1 and stars 1 .. lastStar of lastMap.
    std::vector<std::pair<Star, int>> StarsUpTo(int lastMap, int lastStar, int times = 1)
    {
        std::vector<std::pair<Star, int>> out;
        for (int map = 1; map <= lastMap; ++map) {
            const int upTo = map < lastMap ? uiw::StarMapStars()[map - 1] : lastStar;
            for (int s = 1; s <= upTo; ++s)
                out.push_back({stars[Key(map, s)], times});
        }
        return out;
    }

    std::map<std::string, Star> stars;
    long draws = 0;
    Dax::CSkillUI* m_ui = nullptr;
    Dax::CWidgetForm* m_host = nullptr;
    Listener m_listener;
    CListenerSet m_listeners;
};

} // namespace xinfatest
