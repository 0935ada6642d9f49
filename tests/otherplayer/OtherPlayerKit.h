/*
 * Prepares texts, tables and layouts, then feeds encoded player and mount records through the
 * connection and reads the resulting panel by widget name. SetUp registers the texts, while
 * ExtraAssets writes the files using the cut members, so a test that leaves widgets out has to
 * fill those before Enter. Show sends the two records and waits for the second; after it the
 * lookups can be used. They look the panel up afresh on each call and give null or a readable
 * marker when something is missing.
 */
#pragma once
// What the other-player panel's tests share on top of the character kit (its item table,
// one piece per body position, the figures and realm effects): the panel's layout, a
// mount skill table, the texts it reads, ways to show a player through the server and
// to find the panel's widgets.

#include "../character/CharacterKit.h"

#include "Logic/OtherPlayer/SeeOtherInfo.h"
#include "SDK/gui/CRadioGroup.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/MonsterTipRows.h"
#include "fixtures/OtherPlayerMessages.h"
#include "ui/OtherPlayerLayouts.h"

namespace otherplayertest {

using charactertest::PieceTemplate;

const char* const kMaleBody = "player/player_print_player/player_print_player1.pvr.ccz";
const char* const kFemaleBody = "player/player_print_player/player_print_player2.pvr.ccz";
const char* const kBanner = "player/player_print_qizhi/player_print_qizhi0.pvr.ccz";

// Mount skills: id, show stage, open stage.
struct SkillRow {
    int id, show, open;
};
// The rows cover each order of the two stages: 301 opens after it shows, 303 at the same stage,
// 302 and 304 before.
inline std::vector<SkillRow> SkillRows() { return {{301, 1, 2}, {302, 3, 1}, {303, 1, 1}, {304, 2, 1}}; }

class OtherPlayerTest : public charactertest::CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        // Words takes ids without a text of their own; such a text reads back as "t" and the id,
        // for example t100210111.
        for (int id = 105820001; id <= 105820016; ++id)
            Words({id});
        for (int id = 100210026; id <= 100210032; ++id)
            Words({id});
        Words({105810001, 107620002, 107620003, 107620006, 107620007, 107620008, 107620009, 107620010, 107620012,
               107620013});
        Word(109620072, "伴侣:%s");
    }
    void ExtraAssets() override
    {
        ASSERT_TRUE(uiw::SaveOtherPlayerAssets(m_assets, m_otherCuts));
        ASSERT_TRUE(uiw::SaveOtherPlayerMenuAssets(m_assets, m_menuCuts));
        ASSERT_TRUE(uiw::SaveOtherPlayerSheets(m_assets));
        ASSERT_TRUE(uiw::SaveCompareAssets(m_assets, m_compareCuts));
        const std::vector<fixtures::Column> cols = fixtures::HorseSkillsTableColumns();
        fixtures::TableWriter t(cols);
        // Each pair is a column number and its value, so a row names just the columns that matter
        // to the tests.
        for (const SkillRow& r : SkillRows())
            t.AddRow(fixtures::LayoutRow(cols, {{1, r.id}, {3, r.show}, {4, r.open}}));
        ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_skills.res")));
        // Grade 1 caps the level at 40; its additions at levels 30 and 40.
        const std::vector<fixtures::Column> basicCols = fixtures::HorseBasicTableColumns();
        fixtures::TableWriter basic(basicCols);
        basic.AddRow(fixtures::LayoutRow(basicCols, {{1, 1}, {2, "青骢"}, {9, 40}}));
        ASSERT_TRUE(basic.WriteFile(Asset("res/d_horse_basic.res")));
        const std::vector<fixtures::Column> addCols = fixtures::HorseAdditionTableColumns();
        // The keys join grade and level, as in 1_30. Apart from column 4, which is set in both
        // rows, a column that is zero in one row is non-zero in the other, so a mix-up of the rows
        // changes every value.
        fixtures::TableWriter add(addCols);
        add.AddRow(fixtures::LayoutRow(
            addCols, {{1, "1_30"}, {4, 10}, {5, 0}, {6, 0}, {7, 0}, {8, 5}, {9, 0}, {10, 0}, {11, 0}, {12, 2}}));
        add.AddRow(fixtures::LayoutRow(
            addCols, {{1, "1_40"}, {4, 100}, {5, 1}, {6, 1}, {7, 1}, {8, 0}, {9, 1}, {10, 1}, {11, 1}, {12, 0}}));
        ASSERT_TRUE(add.WriteFile(Asset("res/d_horse_addition.res")));
        // The guild-flag tip: its layout, the banners' monster templates and the banner table.
        ASSERT_TRUE(uiw::SaveGuildFlagTipAssets(m_assets, m_tipCuts));
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        // The two templates differ in hit points, 900 and 3300, so a test can tell from the tip
        // which one was used.
        for (const auto& banner : {std::make_pair(kBannerZero, 900), std::make_pair(kBannerThree, 3300)}) {
            fixtures::MonsterTipSpec spec;
            spec.id = banner.first;
            spec.name = "旗帜";
            spec.hp = banner.second;
            monsters.AddRow(fixtures::MonsterTipRow(spec));
        }
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
        // Only level 3 gets a banner record; the tip for any other level has to do without one.
        fixtures::BannerLevel three{3, 1550, 220};
        three.atk = 7;
        three.def = 8;
        three.maxhp = 9;
        ASSERT_TRUE(fixtures::WriteText(Asset("Config/database/qizhi.xml"), fixtures::QizhiXml({three})));
    }
    // The template id is 2900 plus 100 for each banner level: level 0 gives 2900, level 3 gives
    // 3200, and level 5 would need 3400, which is not in the table.
    static const int kBannerZero = 2900;
    static const int kBannerThree = 3200;

    // The instance id follows the position, so position 3 gives 9003 and pieces at different
    // positions never share one. Each appended entry is the same pair, so only their number
    // varies. The level is stored in 8 signed bits and must stay at 127 or below.
    static fixtures::EquipmentRecord Entry(int position, int level = 0, int appended = 0, bool bound = false)
    {
        fixtures::EquipmentRecord e;
        e.instanceId = 9000 + static_cast<uint64_t>(position);
        e.templateId = PieceTemplate(position);
        e.level = static_cast<int8_t>(level);
        for (int i = 0; i < appended; ++i)
            e.extras.push_back({static_cast<uint8_t>(11), static_cast<uint8_t>(1)});
        e.bound = bound ? 1 : 0;
        return e;
    }
    static fixtures::OtherPlayerRecord Player(const std::string& name)
    {
        fixtures::OtherPlayerRecord r;
        r.id = 4242;
        r.name = name;
        r.level = 30;
        r.chapter = 3;
        return r;
    }
    // Carries the same id, 4242, as Player, so both records of one Show belong to the same player.
    // A test that changes one id has to change the other to keep them together.
    static fixtures::OtherHorseRecord Horse()
    {
        fixtures::OtherHorseRecord h;
        h.id = 4242;
        h.layer = 2;
        h.grade = 1;
        return h;
    }
    // Copies by range and not as a C string, since encoded records contain zero bytes.
    static std::string S(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

    // The record and the mount record over the connection, as a view request gets them.
    void Show(const fixtures::OtherPlayerRecord& record, const fixtures::OtherHorseRecord& horse = Horse())
    {
        // Clears what was handled before, so that the wait below is not met by a mount record from
        // an earlier Show.
        TakeHandled();
        ServerSends(MsgId::kOtherPlayerRecord, S(record.Encode()));
        ServerSends(MsgId::kOtherHorseRecord, S(horse.Encode()));
        // The mount record is sent last, so once it is handled the player record has been handled
        // too.
        ASSERT_TRUE(UntilHandled(MsgId::kOtherHorseRecord));
        Frames(1);
    }

    Dax::CSeeOtherInfo* View()
    {
        // The hub gives an untyped pointer, so this cast is unchecked: the panel name and the
        // class must be kept in step.
        return static_cast<Dax::CSeeOtherInfo*>(const_cast<void*>(Hub().FindPanel("m_pSeeOtherInfo")));
    }
    template <class T>
    T* OW(const std::string& name)
    {
        // Null covers a missing panel, a missing window, an unknown name and a widget of another
        // type, so a null result alone does not say which.
        Dax::CSeeOtherInfo* view = View();
        Dax::CWidgetForm* window = view ? view->GetWindow() : nullptr;
        return window ? dynamic_cast<T*>(window->GetChild(name)) : nullptr;
    }
    std::string OText(const std::string& name)
    {
        Dax::CStaticText* text = OW<Dax::CStaticText>(name);
        // A missing widget gives a text with its name, so a comparison fails with a clear message
        // instead of a null access.
        return text ? text->GetText() : std::string("<missing " + name + ">");
    }
    bool OShown(const std::string& name)
    {
        Dax::CWidget* w = OW<Dax::CWidget>(name);
        // False for a missing widget as well as a hidden one; a test that needs the difference
        // looks the widget up with OW.
        return w && w->isVisible();
    }
    // Positions count from 1 and the suffix list from 0, so position 1 uses entry 0. Position 0 is
    // out of range.
    Dax::CIcon* OSlot(int position) { return OW<Dax::CIcon>("icon_" + uiw::CharacterSlotSuffixes()[position - 1]); }
    Dax::CStaticImage* OMarker(const char* prefix, int position)
    {
        return OW<Dax::CStaticImage>(std::string(prefix) + uiw::CharacterSlotSuffixes()[position - 1]);
    }
    // The tab group's choice, as a tap on the box makes it.
    void Choose(const char* box)
    {
        Dax::CTab* tab = OW<Dax::CTab>("lable");
        Dax::CCheckbox* check = OW<Dax::CCheckbox>(box);
        // A failed assertion here leaves only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE if they must stop as well.
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(check, nullptr);
        tab->SetSelCheckBox(check);
    }

    // Each member changes one saved layout; the names in its "without" list are the widgets left
    // out.
    uiw::LayoutCuts m_otherCuts;
    uiw::LayoutCuts m_tipCuts;
    uiw::LayoutCuts m_menuCuts;
    uiw::LayoutCuts m_compareCuts;
};

} // namespace otherplayertest
