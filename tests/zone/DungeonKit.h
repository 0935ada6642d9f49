#pragma once
// The dungeon panels in the running client: the world of HudFixture with the dungeon
// layouts (a test may leave widgets out), the field-boss dictionary and its monsters, a
// second, larger map, and an injected server clock. The activity panel's world adds the
// zone table, eight reward items, the level rows, the hint-level constant and a zone
// clock in UTC.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/CharacterMgr.h"
#include "Logic/activity_zones/KillBoss.h"
#include "Logic/activity_zones/ZoneActivityInfo.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/gui/CButton.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "anim/FigureWriter.h"
#include "fixtures/Layouts.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTipRows.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "ui/DungeonLayouts.h"
#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"

namespace dungeontest {

const int kFarMap = 42200;  // 200 x 200 tiles: larger than the hero's map

inline unsigned long long& ServerNow()
{
    static unsigned long long now = 1700000000ull;
    return now;
}
inline unsigned long long TestServerClock() { return ServerNow(); }

// One section of the field-boss dictionary; empty texts are keys left out.
struct BossSection {
    std::string section;
    int bossId = 0;
    int needLevel = -1;  // -1: no key
    std::string equip = "装备甲;装备乙";
    std::string treasure = "宝物甲";
    bool withEquip = true;
    bool withTreasure = true;
};

class DungeonTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Dax::CKillBoss::SetServerClock(&TestServerClock);
        ServerNow() = 1700000000ull;
        Words({103710001, 103710002, 103710003, 103710004, 103710005, 103710006, 103710007, 103710008, 103720001,
               103720002, 103720003, 103720005, 103720008});
        // The field-boss statuses keep the table's wording but their own conversions.
        Word(103720004, "需要等级[%d]");
        Word(103720006, "%d时%d分后出生");
        Word(103720007, "%d分后出生");
    }
    void TearDown() override
    {
        Dax::CKillBoss::SetServerClock(nullptr);
        HudTest::TearDown();
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        mapw::MapEntry far;
        far.id = kFarMap;
        far.name = "远山";
        far.grid = mapw::MapGrid(200, 200);
        maps.push_back(far);
        return maps;
    }

    // A road from the hero's map to the far one.
    std::vector<fixtures::TransferRowSpec> TransferPoints() const override
    {
        fixtures::TransferRowSpec p;
        p.id = 101;
        p.mapId = hudtest::kMapId;
        p.x = 30, p.y = 20;
        p.targetMap = kFarMap;
        p.ax = 2, p.ay = 2;
        return {p};
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = m_heroLevel; }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveDungeonAssets(m_assets, m_cuts));
        ASSERT_TRUE(uiw::WriteLayoutTree(uiw::MakePiece(uiw::kForm, "itemsbar", 0, 0, 600, 0, true), uiw::LayoutCuts())
                        .Save(Asset("ui/960X640/itemsbar.ui")));
        fixtures::PlistWriter dictionary;
        for (const BossSection& b : m_sections) {
            dictionary.Section(b.section).SetInteger("BoosID", b.bossId);
            if (b.needLevel >= 0)
                dictionary.SetInteger("NeedLevel", b.needLevel);
            if (b.withEquip)
                dictionary.SetString("DropEquipDesc", b.equip);
            if (b.withTreasure)
                dictionary.SetString("DropTreasureDesc", b.treasure);
        }
        ASSERT_TRUE(dictionary.WriteFile(Asset(Dax::CKillBoss::kConfig)));
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        for (const auto& m : m_monsters) {
            fixtures::MonsterPanelSpec spec;
            spec.id = m.first;
            spec.name = m.second;
            spec.type = 3;
            spec.head = std::to_string(m.first);
            monsters.AddRow(fixtures::MonsterPanelRow(spec));
            ASSERT_TRUE(uiw::SaveBytes(Asset("head/monster/monsterhead_" + std::to_string(m.first) + ".png.bt"),
                                       uiw::TinyImage(16, 16)));
        }
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
    }

    Dax::CKillBoss* Panel() { return static_cast<Dax::CKillBoss*>(const_cast<void*>(Hub().FindPanel("m_pKillBoss"))); }
    static Dax::CWidgetForm* Main() { return Window("zoumazhanjiang_main"); }

    // The boss ids of every 114203 the server got since the last call.
    std::vector<std::vector<int>> BossRequests(size_t wait = 0)
    {
        std::vector<std::vector<int>> out;
        const std::vector<loopback::ReceivedFrame> frames = AtServer(114203, m_requestsSeen + wait);
        for (size_t i = m_requestsSeen; i < frames.size(); ++i) {
            Dax::CDataParse in(frames[i].payload.data(), static_cast<unsigned int>(frames[i].payload.size()));
            std::vector<int> ids;
            const short n = in.ReadINT16();
            for (short k = 0; k < n; ++k)
                ids.push_back(in.ReadINT());
            EXPECT_FALSE(in.Failed());
            out.push_back(ids);
        }
        m_requestsSeen = frames.size();
        return out;
    }

    // The server's answer: the task book keeps it and posts 460.
    void Sync(const std::vector<fixtures::TargetMonsterRecord>& lines)
    {
        fixtures::TargetMonsterList list;
        list.monsters = lines;
        const fixtures::Bytes b = list.Encode();
        const size_t before = HandledCount(MsgId::kKillBossActivity);
        ServerSends(MsgId::kTargetMonsterList, std::string(b.begin(), b.end()));
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(MsgId::kKillBossActivity) > before; }));
        Frames(1, 0.f);
    }
    static fixtures::TargetMonsterRecord Line(int boss, int line, bool alive, int mapId = hudtest::kMapId,
                                              int respawn = 0, const std::string& killer = std::string(),
                                              int16_t x = 0, int16_t y = 0)
    {
        fixtures::TargetMonsterRecord r;
        r.alive = alive ? 1 : 0;
        r.monsterId = boss;
        r.lineNum = line;
        r.mapId = mapId;
        r.time = respawn;
        r.playerName = killer;
        r.value8 = x;
        r.value9 = y;
        return r;
    }

    // The panel's open request, as the HUD's button posts it, handled.
    void Ask()
    {
        // The world sets its own clock when it starts.
        Dax::CKillBoss::SetServerClock(&TestServerClock);
        Post(MsgId::kRankFieldBossList);
        Frames(2, 0.f);
    }
    // Asks (456), lets the request reach the server, answers and lets the panel open.
    void OpenWith(const std::vector<fixtures::TargetMonsterRecord>& lines)
    {
        Ask();
        ASSERT_EQ(BossRequests(1).size(), 1u);
        ASSERT_NO_FATAL_FAILURE(Sync(lines));
        ASSERT_NE(Main(), nullptr) << "460 after the request opens the panel";
    }

    std::string StatusOf(size_t index)
    {
        Dax::CKillBoss* panel = Panel();
        if (!panel || index >= panel->GetEntries().size())
            return "<none>";
        return panel->GetEntries()[index].pStatus->GetText();
    }
    // The entry's form and its status colour; null and black when the list is shorter.
    Dax::CWidgetForm* EntryForm(size_t index)
    {
        Dax::CKillBoss* panel = Panel();
        return panel && index < panel->GetEntries().size() ? panel->GetEntries()[index].pForm : nullptr;
    }
    engine::Color3B StatusColour(size_t index)
    {
        Dax::CKillBoss* panel = Panel();
        if (!panel || index >= panel->GetEntries().size())
            return engine::Color3B(0, 0, 0);
        return panel->GetEntries()[index].pStatus->GetColor();
    }
    static std::string TextIn(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return t ? t->GetText() : "<none>";
    }
    // The floating tips (notice kind 2) posted since the last take.
    std::vector<std::string> Tips()
    {
        std::vector<std::string> out;
        for (const std::string& p : HandledOf(109101)) {
            Dax::CDataParse in(p.data(), static_cast<unsigned int>(p.size()));
            const unsigned char kind = in.ReadUINT8();
            const std::string text = in.ReadString();
            if (!in.Failed() && kind == 2)
                out.push_back(text);
        }
        return out;
    }

    std::vector<BossSection> m_sections;
    std::vector<std::pair<int, std::string>> m_monsters;
    uiw::LayoutCuts m_cuts;
    int m_heroLevel = 40;
    size_t m_requestsSeen = 0;
};

// ---- the dungeon activity panel ----

const int kFirstItem = 7001;  // items 7001 to 7008, pictures "item_7001.png" ...
const int kItemCount = 8;
const int kBasicExp = 1000;   // the hero's level's basic experience
const char* const kPanelWindow = "militarystrategy";

// The zone clock the test sets; UTC.
inline unsigned long long& ZoneNow()
{
    static unsigned long long now = 0;
    return now;
}
inline unsigned long long ZoneClock() { return ZoneNow(); }
// Sunday 27 December 2026 00:00 UTC and a time of day on a weekday (1 Monday) of that week
// and the next.
const long long kSunday = 1798329600LL;
inline long long At(int weekday, int hour, int minute)
{
    return kSunday + (weekday % 7) * 86400LL + hour * 3600LL + minute * 60LL;
}

class ZoneActivityTest : public DungeonTest {
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        m_nowMs = At(2, 10, 0) * 1000;
        ZoneNow() = static_cast<unsigned long long>(At(2, 10, 0));
        Dax::CZoneActivityInfo::ResetChallengeWatch();
        m_zones = fixtures::DungeonPanelZones(hudtest::kMapId, kFirstItem);
        DungeonTest::SetUp();
        Words({105410001, 105410002, 105410003, 105410004, 105410005, 105410006, 105410007, 105410008, 105410009,
               105410010, 105410011, 105410012, 105410013, 105410014, 105410015, 105410016, 105120002, 105420001,
               105420002, 105420003, 105420006, 105420007, 105420020, 105420022, 105420023, 105420024, 105420026,
               107020019, 101020014, 101020015, 103620022, 103620023, 104420016, 104420017, 104420018, 104420025});
        const char* const days[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
        for (int d = 0; d < 7; ++d)
            Word(105420012 + d, days[d]);
        Word(105420004, "还有%d次");
        Word(105420005, "%d万");
        Word(105420021, "需要[%d]元宝");
        Word(105420025, "需要等级%d");
    }
    void TearDown() override
    {
        Dax::CZoneManager::SetServerClock(&GetServSeconds);
        Dax::CZoneActivityInfo::ResetChallengeWatch();
        DungeonTest::TearDown();
    }

    void WriteAssets() override
    {
        DungeonTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveZoneActivityAssets(m_assets, m_panelCuts, m_listWidth));
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        for (const fixtures::ZoneActivitySpec& spec : m_zones)
            zones.AddRow(fixtures::ZoneActivityRow(spec));
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
        fixtures::TableWriter items(fixtures::ItemTableColumns());
        std::vector<std::string> pictures;
        for (int id = kFirstItem; id < kFirstItem + kItemCount; ++id) {
            items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                             {{1, id}, {2, "奖品" + std::to_string(id)}, {3, 2}, {6, 99}, {15, 1},
                                              {43, m_itemColours ? 1 + (id - kFirstItem) % 5 : 0}, {46, id}}));
            pictures.push_back("item_" + std::to_string(id) + ".png");
        }
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_assets));
        ASSERT_TRUE(uiw::ExtendSheet(Asset("icon/icon_01.plist"), "icon_01.pvr.ccz", uiw::FrameStrip(pictures, 16, 16),
                                     16 * kItemCount, 16));
        fixtures::TableWriter levels(fixtures::CharacterTableColumns());
        levels.AddRow(fixtures::CharacterRow(m_heroLevel, kBasicExp, 50, 20));
        ASSERT_TRUE(levels.WriteFile(Asset("res/d_character.res")));
        // The level table is read once per process: this test's replaces an earlier test's.
        Dax::CCharacterMgr::GetInstance()->Init();
        if (m_hintLevel > 0) {  // the buttons' glow, with the world's own figures
            ASSERT_TRUE(animw::WriteFigureSet(
                m_assets, "",
                {"animation/effect/ui/lk/", "animation/playerwalk/21/", "animation/playerwalk/22/",
                 "animation/playerwalk/1/", "animation/playerwalk/2/", "animation/playerwalk/0/",
                 "animation/playerride/0/", "animation/weaponwalk/male/1/", "animation/weaponwalk/female/1/"}));
        }
        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        globals.AddRow({1001, m_hintLevel, ""});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
    }

    // The zone spec of the test's table, to change before the world starts.
    fixtures::ZoneActivitySpec& ZoneSpec(int zone)
    {
        for (fixtures::ZoneActivitySpec& spec : m_zones)
            if (spec.zoneId == zone)
                return spec;
        ADD_FAILURE() << "no zone " << zone;
        return m_zones.front();
    }
    static void SetColumn(fixtures::ZoneActivitySpec& spec, int column, const fixtures::Cell& value)
    {
        for (auto& c : spec.more)
            if (c.first == column) {
                c.second = value;
                return;
            }
        spec.more.push_back({column, value});
    }
    void DropZone(int zone)
    {
        for (size_t i = 0; i < m_zones.size(); ++i)
            if (m_zones[i].zoneId == zone) {
                m_zones.erase(m_zones.begin() + static_cast<long>(i));
                return;
            }
    }

    // The world with the zone clock and the server's zone records: every zone with
    // `used` entries used, and three challenges left for the drill ground.
    void Start(int used = 0)
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        Dax::CZoneManager::SetServerClock(&ZoneClock);
        std::vector<fixtures::RaidZoneRecord> records;
        std::vector<fixtures::ZoneTeamRecord> teams;
        for (const fixtures::ZoneActivitySpec& spec : m_zones) {
            fixtures::RaidZoneRecord r;
            r.zoneId = spec.zoneId;
            r.used = static_cast<int8_t>(used);
            records.push_back(r);
            fixtures::ZoneTeamRecord t;
            t.zoneId = spec.zoneId;
            t.used = used;
            teams.push_back(t);
        }
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage(records)));
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneTeamRecords, fixtures::ZoneTeamRecordsMessage(teams)));
        Dax::CGlobalInstanceMsg::GetInstance()->GetChanllengeInfo()->nRemainCount = 3;
        TakeHandled();
    }
    void Server(unsigned int id, const fixtures::Bytes& payload)
    {
        const size_t seen = HandledCount(id);
        ServerSends(id, std::string(payload.begin(), payload.end()));
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
        Frames(1, 0.f);
    }

    void OpenPanel()
    {
        const size_t seen = HandledCount(MsgId::kRankDungeonActivity);
        Post(MsgId::kRankDungeonActivity);
        ASSERT_TRUE(UntilHandled(MsgId::kRankDungeonActivity, seen + 1));
        Frames(1, 0.f);
    }
    Dax::CZoneActivityInfo* ActivityPanel()
    {
        return static_cast<Dax::CZoneActivityInfo*>(const_cast<void*>(Hub().FindPanel("m_pZoneActivityInfo")));
    }
    static Dax::CWidgetForm* PanelWindow() { return Window(kPanelWindow); }

    // The title of a zone, or null.
    const Dax::SActivityTitle* TitleOf(int zone)
    {
        Dax::CZoneActivityInfo* panel = ActivityPanel();
        if (!panel)
            return nullptr;
        for (const Dax::SActivityTitle& t : panel->GetTitles())
            if (t.nZoneId == zone)
                return &t;
        return nullptr;
    }
    std::vector<int> TitleZones()
    {
        std::vector<int> out;
        if (Dax::CZoneActivityInfo* panel = ActivityPanel())
            for (const Dax::SActivityTitle& t : panel->GetTitles())
                out.push_back(t.nZoneId);
        return out;
    }
    // Taps the zone's title, first scrolling it into the list as the player would.
    void Select(int zone)
    {
        const Dax::SActivityTitle* title = TitleOf(zone);
        ASSERT_NE(title, nullptr) << zone;
        Dax::CScrollWidget* list = ActivityPanel()->GetTitleList();
        const float right = title->pForm->getPositionX() + title->pForm->getContentSize().width;
        const float width = list->getContentSize().width;
        list->GetContainer()->setPositionX(right > width ? width - right : 0.f);
        Tap(title->pForm);
        // The list hands a tap on after its click delay (0.1 s).
        Frames(2, 0.06f);
        ASSERT_EQ(ActivityPanel()->GetProfit().nZoneId, zone);
    }
    void TapWidget(Dax::CWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        Tap(widget);
        Frames(2, 0.f);
    }
    static bool Shown(const engine::Node* node)
    {
        for (const engine::Node* n = node; n; n = n->getParent())
            if (!n->isVisible())
                return false;
        return node != nullptr;
    }
    // Whether the last frame drew anything of the widget.
    static bool Drawn(const engine::Node* node) { return node && !DrawnIn(node).empty(); }

    // The requests of an id the server got since the hero entered, waiting for n of them.
    std::vector<std::string> Requests(uint32_t id, size_t n = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id, n))
            out.push_back(f.payload);
        return out;
    }
    static std::string Enter(int kind, int zone)
    {
        return std::string(1, static_cast<char>(kind)) + loopback::BE32(static_cast<uint32_t>(zone));
    }
    // The notices (109101) of a kind handled since the last take.
    std::vector<std::string> NoticesOf(unsigned char wanted)
    {
        std::vector<std::string> out;
        for (const std::string& p : HandledOf(109101)) {
            Dax::CDataParse in(p.data(), static_cast<unsigned int>(p.size()));
            const unsigned char kind = in.ReadUINT8();
            const std::string text = in.ReadString();
            if (!in.Failed() && kind == wanted)
                out.push_back(text);
        }
        return out;
    }

    std::vector<fixtures::ZoneActivitySpec> m_zones;
    uiw::LayoutCuts m_panelCuts;
    float m_listWidth = uiw::kZoneActivityListWidth;
    int m_hintLevel = 0;
    bool m_itemColours = false;  // items of colours 1 to 5 in turn instead of none
};

} // namespace dungeontest
