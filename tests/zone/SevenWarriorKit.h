#pragma once
// The seven-warrior floors in the running client: the world of HudFixture with the
// window's layouts (a test may leave widgets or whole files out), its sheet and the boss
// sheets, floors 4001-4007 in the zone table (maps 30007 for the first, 30008 without
// its map layout for the second, 30007 again for the rest, unless a test gives a floor
// its own list), the search table of 4001
// (numbers 1 to 5) and 4002 (1 and 2), the hole and sparkle effects, the sand-field
// question, texts "t<id>" with formats where the window fills in numbers; the hero stands
// at level 30 with the test's gold and reputation, and messages come from the loopback
// game server.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/zone/SevenWarriorUI.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTipRows.h"
#include "ui/SandFieldLayouts.h"
#include "ui/SevenWarriorLayouts.h"

namespace seven {

const char* const kMain = "form_qiyao_main";
const char* const kSearch = "form_qiyao_sousuo";
const char* const kSweep = "form_qiyao_sweep";
const int kHeroLevel = 30;
const int kHoleAction = 61;
const float kHoleScale = 1.5f;

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

class SevenWarriorTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({109110001, 109110002, 109110004, 109110005, 109110007, 109110008, 109110009, 109110010, 109110017,
               109110018, 109110019, 109110021, 103620002, 103620008, 103620009, 103620014, 103620018, 103620019,
               103620022, 103620023, 103620024, 104420026, 104420027, 104420029, 104420030, 110810001, 111300051,
               111300061, 111300062, 111300067, 111300068, 111300070});
        Word(104420003, "剩余");
        Word(109110006, "搜索(%d)");
        Word(109110011, "第%d次:%d金或%d声望,得%d战魂");
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        mapw::MapEntry floor;
        floor.id = 30007;
        floor.name = "七曜一";
        floor.grid = mapw::MapGrid(40, 30);
        maps.push_back(floor);
        mapw::MapEntry lost = floor;
        lost.id = 30008;
        lost.name = "七曜二";
        lost.writeLayout = false;
        maps.push_back(lost);
        return maps;
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = kHeroLevel;
        record.gold = m_gold;
        record.reputation = m_reputation;
    }

    void WriteAssets() override
    {
        for (const std::string& file : uiw::SevenWarriorLayoutFiles()) {
            if (m_absent.count(file))
                continue;
            ASSERT_TRUE(uiw::SaveSevenWarriorLayout(m_assets, file, m_omit[file])) << file;
        }
        ASSERT_TRUE(uiw::SaveSevenWarriorSheet(m_assets));
        for (int floor = 1; floor <= 7; ++floor) {
            if (!m_noBossSheet.count(floor)) {
                ASSERT_TRUE(uiw::SaveSevenWarriorBossSheet(m_assets, floor));
            }
        }
        ASSERT_TRUE(uiw::SaveSandFieldLayout(m_assets, uiw::kSandFieldAskLayout));
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        for (int zone = 4001; zone <= 4007; ++zone) {
            fixtures::ZoneActivitySpec spec;
            spec.zoneId = zone;
            spec.type = 4;
            spec.name = "七曜" + std::to_string(zone - 4000);
            spec.dailyTimes = 1;
            spec.reward = zone == 4001 ? "-3_500;7_1;-4_1200" : "-3;-4_80";
            spec.introduction = "说明" + std::to_string(zone);
            const std::string maps = m_mapLists.count(zone) ? m_mapLists[zone]
                                     : zone == 4002              ? "[30008,30007]"
                                                                 : "[30007]";
            spec.more = {{3, maps},
                         {8, zone == 4004 ? kHeroLevel + 1 : 10},
                         {9, 100},
                         {23, zone == 4001 ? "-6_30" : "-6"}};
            zones.AddRow(fixtures::ZoneActivityRow(spec));
        }
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
        // Search number, zone, fight spirit, gold price.
        const std::vector<fixtures::Column> cols = fixtures::FightspiritTableColumns();
        fixtures::TableWriter search(cols);
        for (int n = 1; n <= 5; ++n)
            search.AddRow(fixtures::LayoutRow(cols, {{1, "s"}, {2, n}, {3, 4001}, {4, 10 * n}, {5, 20}}));
        for (int n = 1; n <= 2; ++n)
            search.AddRow(fixtures::LayoutRow(cols, {{1, "s"}, {2, n}, {3, 4002}, {4, 7}, {5, 3}}));
        ASSERT_TRUE(search.WriteFile(Asset("res/d_fightspirit.res")));

        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/0/",  "animation/playerwalk/1/",
                                            "animation/playerwalk/2/",  "animation/playerride/0/"};
        std::vector<fixtures::EffectRecord> effects;
        fixtures::EffectRecord hole;
        hole.key = "other/hd";
        hole.action = kHoleAction;
        hole.scale = kHoleScale;
        effects.push_back(hole);
        fixtures::EffectRecord spark;
        spark.key = "ui/267";
        spark.action = 12;
        effects.push_back(spark);
        folders.push_back("animation/effect/other/hd/");
        if (!m_noSpark)
            folders.push_back("animation/effect/ui/267/");
        fixtures::AppendWorldEffects(folders, effects);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, effects));
    }

    static Dax::CSevenWarriorUI* Ui(Dax::CGameUILogic& hub)
    {
        return static_cast<Dax::CSevenWarriorUI*>(const_cast<void*>(hub.FindPanel("m_pSevenWarriorUI")));
    }
    Dax::CSevenWarriorUI* Ui() { return Ui(Hub()); }

    // The window through the hub, built, with the zone records the server holds.
    void Open(const std::vector<fixtures::RaidZoneRecord>& records)
    {
        ASSERT_NO_FATAL_FAILURE(Records(records));
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kPresageSevenWarrior));
        Frames(1);
        ASSERT_NE(Ui(), nullptr);
        ASSERT_NE(Ui()->GetMainForm(), nullptr);
    }
    void Records(const std::vector<fixtures::RaidZoneRecord>& records)
    {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage(records)));
    }
    static fixtures::RaidZoneRecord Record(int zone, int cleared, int used, int stars)
    {
        fixtures::RaidZoneRecord r;
        r.zoneId = zone;
        r.clearCount = cleared;
        r.used = static_cast<int8_t>(used);
        r.stars = static_cast<int8_t>(stars);
        return r;
    }
    // Every floor open: each one before passed once; 4001 used up with three stars.
    static std::vector<fixtures::RaidZoneRecord> AllOpen()
    {
        std::vector<fixtures::RaidZoneRecord> out = {Record(4001, 1, 1, 3)};
        for (int zone = 4002; zone <= 4007; ++zone)
            out.push_back(Record(zone, 1, 0, 0));
        return out;
    }

    void Server(unsigned int id, const fixtures::Bytes& payload)
    {
        const size_t seen = HandledCount(id);
        ServerSends(id, Str(payload));
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
        Frames(1);
    }
    void Client(unsigned int id, const std::string& payload = std::string())
    {
        const size_t seen = HandledCount(id);
        Post(id, payload);
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
    }
    // The bow logic's search information (151105) and fight-spirit list (151104).
    void SearchInfo(int done, int zone, int flag)
    {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kArrowSearch, fixtures::ByteWriter().I32(done).I32(zone).I32(flag).bytes()));
    }
    void Spirit(int amount)
    {
        ASSERT_NO_FATAL_FAILURE(
            Server(MsgId::kArrowSpirits, fixtures::ByteWriter().I32(0).I16(1).I32(1).I32(amount).bytes()));
    }
    void Money(int gold, int reputation)
    {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagGold, fixtures::ByteWriter().I32(gold).bytes()));
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagReputation, fixtures::ByteWriter().I32(reputation).bytes()));
    }

    // Payloads of the server's requests of one id since the last look.
    std::vector<std::string> Requests(uint32_t id)
    {
        const std::vector<loopback::ReceivedFrame> all = AtServer(id);
        std::vector<std::string> out;
        for (size_t i = std::min(m_looked[id], all.size()); i < all.size(); ++i)
            out.push_back(all[i].payload);
        m_looked[id] = all.size();
        return out;
    }
    // Waits for n requests of an id more than the last look saw.
    bool AwaitMore(uint32_t id, size_t n) { return WaitAtServer(id, m_looked[id] + n); }
    // A fence behind every request sent so far: what the server holds after this is all.
    void Fence()
    {
        Dax::CDataBuff fence;
        fence.PushInt(static_cast<int>(kFenceId));
        const size_t seen = m_game.framesWithId(kFenceId).size();
        ASSERT_GE(SendMsgToServer(fence.GetData(), static_cast<unsigned int>(fence.GetLength())), 0);
        ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(kFenceId).size() > seen; }));
    }
    // The payloads the main loop handled for one client message since the last take.
    std::vector<std::string> Posted(unsigned int id) { return HandledOf(id); }

    static std::string Text(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetText() : std::string();
    }
    static bool Visible(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CWidget* w = form ? dynamic_cast<Dax::CWidget*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    Dax::CWidgetForm* Entry(int zone) { return dynamic_cast<Dax::CWidgetForm*>(Ui()->GetZoneEntry(zone)); }
    Dax::CButton* Button(const char* name)
    {
        return dynamic_cast<Dax::CButton*>(Ui()->GetMainForm()->GetChild(name));
    }
    static int StarsShown(Dax::CWidgetForm* entry)
    {
        int n = 0;
        for (const char* star : {"currency_icon_fullstar1", "currency_icon_fullstar2", "currency_icon_fullstar3"})
            n += Visible(entry, star) ? 1 : 0;
        return n;
    }

    std::map<uint32_t, size_t> m_looked;  // requests of an id a test has seen
    int m_gold = 0;
    int m_reputation = 0;
    bool m_noSpark = false;
    std::set<int> m_noBossSheet;
    std::set<std::string> m_absent;
    std::map<int, std::string> m_mapLists;  // a floor's map list instead of the usual one
    std::map<std::string, std::vector<std::string>> m_omit;
};

inline std::string Be(const fixtures::Bytes& b) { return Str(b); }

} // namespace seven
