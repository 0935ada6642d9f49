#pragma once
// What the fruit-tree tests share on top of the HUD fixture: the window's layout, the texts
// they read, a to-do format for sub type 18, the tree the hub made, and the trees the
// loopback server sends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Engine/Log.h"
#include "Logic/GodTree/GodTree.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "ShowObject/Guide/GameGuide.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/PresageTable.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "loopback/GodTreeMessages.h"
#include "loopback/GuildMessages.h"
#include "ui/EquipTipLayouts.h"
#include "ui/GodTreeLayouts.h"
#include "ui/ItemTipLayouts.h"

namespace godtreetest {

using hudtest::Handled;

// The to-do format of sub type 18: the ripe-fruit text, "_", the speed-up text.
const char* const kRemindFormat = "神树果实已成熟_今日还可加速%d次";

class GodTreeTest : public hudtest::HudTest {
protected:
    // The texts go into the text table the launch writes.
    void SetUp() override
    {
        HudTest::SetUp();
        Words({103210039, 103210040, 103210042, 103210043, 103210044, 103210045, 103220050, 103220051, 103210049, 103210012, 103210013, 103210014, 103210015, 106120005, 103920027, 103920025, 103920026, 103220016,
               103220017, 103220018, 103220019, 103220020, 103220047, 103220011, 103220012, 103220013, 103220014,
               103220015, 103220034, 103220035, 103220036, 103220037, 103220042, 103220031, 103220032, 103220049, 103220001, 103220002, 103220039, 103210046, 103210047,
               103210048, 103210027, 103210028, 103210029, 103210030, 103210031, 103210032, 103210033, 103210034,
               103210035, 103210036, 103210037, 103210038, 103220033, 103220041, 103210019, 103210020, 103210021, 103210022, 103210023, 103210024, 103210025, 103210026});
        // The guild page, its care and its log.
        Words({103210001, 103210002, 103210007, 103210008, 103210009, 103210010, 103210016, 103210017, 103210018,
               103220004, 103220005, 103220021, 103220022, 103220023, 103220024, 103220025, 103220026, 103220038,
               103220040});
        Word(103220048, "今日采摘%d/%d");
        Word(103220027, "%s %s摘了%s得%s%d");
        Word(103220028, "%s %s摘了%s得%s%d共%d");
        Word(103220030, "%s %s浇了%s第%d次");
        Word(103220029, "%s %s被%s催熟");
    }
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveGodTreeLayouts(m_assets, m_cuts));
        ASSERT_TRUE(uiw::SaveGodTreeSheets(m_assets));
        ASSERT_TRUE(uiw::SaveGodTreeListContainer(m_assets));
        ASSERT_TRUE(uiw::SaveGodTreeLogContainer(m_assets));
        // The reward icons' tips.
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        ASSERT_TRUE(uiw::SaveEquipTipLayouts(m_assets));
        WriteFruitTable();
        WriteItems();
        if (m_effects)
            WriteEffects();
        ASSERT_TRUE(uiw::SaveGodTreeQuestionLayout(m_assets, m_cuts));
        std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
        for (fixtures::PresageRow& r : rows)
            if (r.subType == Dax::CGodTree::kPresageSubType)
                r.showInfo = m_remindFormat;
        kerneltest::WriteText(Asset("Config/database/Presage.xml"), fixtures::PresageTableXml(rows));
    }
    // The fruit groups: the ordinary fruits' 100-105, silver 10001, gold 20001; every group
    // grows 1800 s, then 1800 s, then shows its ripe stage (named as text 103220047) below 0 s.
    void WriteFruitTable()
    {
        const std::vector<fixtures::Column> columns = fixtures::SpirittreePacketTableColumns();
        fixtures::TableWriter table(columns);
        auto group = [&](int id, int price) {
            const std::string p = std::to_string(id);
            table.AddRow(fixtures::LayoutRow(
                columns, {{2, id},
                          {3, "果" + p},
                          {4, "说明" + p},
                          {9, "幼苗|" + p + "a|1800;成长|" + p + "b|1800;t103220047|" + p + "c|0"},
                          {13, price}}));
        };
        for (int id = 100; id <= 105; ++id)
            group(id, 0);
        group(10001, m_silverPrice);
        group(20001, m_goldPrice);
        ASSERT_TRUE(table.WriteFile(Asset("res/d_spirittree_packet.res")));
        fixtures::TableWriter packs(fixtures::SpirittreePackConTableColumns());
        ASSERT_TRUE(packs.WriteFile(Asset("res/d_spirittree_pack_con.res")));
    }
    // The page's effects and the buttons' hint, each an animation of its own; "ui/5" scaled.
    void WriteEffects()
    {
        std::vector<std::string> folders;
        std::vector<fixtures::EffectRecord> records;
        for (const char* key : {"ui/5", "ui/yg", "ui/jg", "ui/yq"}) {
            folders.push_back(std::string("animation/effect/") + key + "/");
            fixtures::EffectRecord record;
            record.key = key;
            record.action = 1;
            record.loop = -1;
            records.push_back(record);
        }
        records[0].scale = kButtonEffectScale;
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
    }
    static constexpr float kButtonEffectScale = 1.5f;

    // The rewards' items: 2001-2007 and 2101-2110 plain items, 2008 (the gold fruit's
    // sample reward) and 2111 equipment; copper (-1) and gold (-2) are items of the table too.
    void WriteItems()
    {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        auto add = [&](int id, bool equipment) {
            const std::string name = "物" + std::to_string(id);
            if (equipment)
                items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, name}, {3, 1}, {14, 2}, {15, 1}, {46, id}, {47, "301"}}));
            else
                items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, name}, {3, 2}, {6, 99}, {15, 1}, {46, id}}));
        };
        for (int id = 2001; id <= 2008; ++id)
            add(id, id == 2008);
        for (int id = 2101; id <= 2111; ++id)
            add(id, id == 2111);
        items.AddRow(fixtures::LayoutRow(columns, {{1, -1}, {2, "铜钱"}, {3, 2}, {6, 99}, {15, 1}, {46, 1}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, -2}, {2, "元宝"}, {3, 2}, {6, 99}, {15, 1}, {46, 2}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }

    Dax::CGodTree* Tree() { return static_cast<Dax::CGodTree*>(const_cast<void*>(Hub().FindPanel("m_pGodTree"))); }

    // Opens the window with 497 as any feature does.
    void Open()
    {
        Post(497);
        Frames(2);
        ASSERT_NE(Tree(), nullptr);
        ASSERT_TRUE(Tree()->IsOpened());
    }

    // The own tree from the server; what the main loop handled before is taken first.
    void SendOwn(const loopback::OwnTree& t)
    {
        TakeHandled();
        ServerSends(133101, loopback::OwnTreePayload(t));
        ASSERT_TRUE(UntilHandled(133101));
    }

    // Six ordinary fruits, the silver and the gold fruit; `ripe` and `dry` name slots.
    static loopback::OwnTree Own(std::vector<int> ripe, std::vector<int> dry, int speedUps = 0, int coolDown = 0)
    {
        loopback::OwnTree t;
        for (int slot = 0; slot < 8; ++slot) {
            bool isRipe = false, isDry = false;
            for (int r : ripe)
                isRipe = isRipe || r == slot;
            for (int d : dry)
                isDry = isDry || d == slot;
            t.fruits.push_back(loopback::SampleFruit(100 + slot, slot, isRipe ? 0 : 3600, isDry));
        }
        t.speedUps = speedUps;
        t.coolDown = coolDown;
        return t;
    }

    // The hero joins a guild as the server tells it (121390).
    void JoinGuild(uint64_t id = 100)
    {
        loopback::GuildRecord g;
        g.id = id;
        g.name = "青云门";
        g.leaderId = Hero()->GetEntityID();
        TakeHandled();
        ServerSends(121390, loopback::GuildHeroPayload(0, g));
        ASSERT_TRUE(UntilHandled(121390));
    }

    // The guild tree from the server.
    void SendGuild(const loopback::GuildTree& t)
    {
        TakeHandled();
        ServerSends(133103, loopback::GuildTreePayload(t));
        ASSERT_TRUE(UntilHandled(133103));
    }

    // A guild fruit of group 100 + n % 6 with key id * 10.
    static loopback::TreeFruit GuildFruit(int64_t id, int32_t ripeLeft, bool dry, uint8_t kind = 0)
    {
        loopback::TreeFruit f;
        f.id = id;
        f.kind = kind;
        f.ripeLeft = ripeLeft;
        f.needWater = dry ? 1 : 0;
        f.groups = {static_cast<int32_t>(100 + id % 6)};
        f.yieldPercent = 50;
        f.key = id * 10;
        f.text = "文" + std::to_string(id);
        return f;
    }

    // Frames of 0.1 s.
    void Seconds(float seconds)
    {
        for (float t = 0.f; t < seconds - 0.001f; t += 0.1f)
            Pass(0.1f);
    }

    // The engine's log lines since the last clearing that hold `part`.
    static size_t LogLinesWith(const std::string& part)
    {
        size_t n = 0;
        for (const engine::Log::Entry& e : engine::Log::entries())
            n += (e.tag + ": " + e.text).find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    size_t ServerCount(uint32_t id)
    {
        size_t n = 0;
        for (const loopback::ReceivedFrame& f : m_game.frames())
            n += f.messageId == id ? 1 : 0;
        return n;
    }

    std::string m_remindFormat = kRemindFormat;
    bool m_effects = false;
    int m_silverPrice = 50;
    int m_goldPrice = 25;
    uiw::LayoutCuts m_cuts;
};

}  // namespace godtreetest
