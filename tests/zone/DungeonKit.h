#pragma once
// The dungeon panels in the running client: the world of HudFixture with the dungeon
// layouts (a test may leave widgets out), the field-boss dictionary and its monsters, a
// second, larger map, and an injected server clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/activity_zones/KillBoss.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "ui/DungeonLayouts.h"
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

} // namespace dungeontest
