/*
 * Gives a test a running client whose zone, item and global tables are generated from overridable
 * rows and member switches, then drives it by messages and taps and reads back its widgets. SetUp,
 * HeroRecord, Maps and WriteAssets build the world from the m_ fields, so a test must set those
 * fields before the step that reads them. Afterwards Server and Open send or post a message and
 * wait until the main loop has handled it. Root, In, Text and Shown read the window by widget
 * name, while Panel, QuitButton and QuitBox reach the objects the hub holds.
 */
#pragma once
// The story-zone window in the running client: the world of HudFixture with the story-zone
// layouts (a test may cut widgets from them), story zones 1000 to 1003 in the zone table,
// a reward item, the global constant of the enter hint, the zone maps (43002 without its
// layout, so its resources count as missing), texts "t<id>", and the zone records and
// sweep messages from the loopback game server.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "ZoneMapKit.h"
#include "../support/LogLines.h"
#include "Logic/zone/ScenarioZoneQuitBox.h"
#include "Logic/zone/ScenarioZoneQuitUI.h"
#include "Logic/zone/ScenarioZoneUINew.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/Layouts.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTipRows.h"
#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/SandFieldLayouts.h"
#include "ui/StoryZoneLayouts.h"

namespace storyzone {

const int kGoodMap = 43001;
// Zone 1001 lists this map after the good one and zone 1002 lists it alone, so both a partly and a
// wholly missing set of maps occur.
const int kLostMap = 43002;
const int kMeiHuaMap = 43003;  // zone 3004's map in this world
const int kFloodMap = 43004;   // zone 3005's map in this world
const int kRewardItem = 7;
const int kHeroLevel = 30;
const char* const kWindow = "zone_new";

// Copies by range, so zero bytes inside a binary payload survive; building from a C string would
// cut the message at the first one.
inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

// The used count and the stars are narrowed to one signed byte, so keep them within -128 to 127;
// 200 would arrive as -56.
inline fixtures::RaidZoneRecord Record(int zone, int cleared, int used, int stars)
{
    fixtures::RaidZoneRecord r;
    r.zoneId = zone;
    r.clearCount = cleared;
    r.used = static_cast<int8_t>(used);
    r.stars = static_cast<int8_t>(stars);
    return r;
}

// Rows are filled by position, so a new field belongs at the end. The level bounds have defaults,
// which lets a row stop after firstPass and be open to levels 1 to 100.
struct StoryZoneRow {
    int id;
    std::string name;
    std::string maps;
    int daily;
    std::string reward;
    std::string explain;
    std::string firstPass;
    int minLevel = 1;
    int maxLevel = 100;
};

// A test changes the world by overriding Rows or by setting the m_ fields in time. The helpers
// that use ASSERT return only from themselves on failure, so a caller that must stop there has to
// check for a fatal failure.
class StoryZoneTest : public zonemap::ZoneMapTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({103610023, 103610024, 103610025, 103610026, 103610027, 103610028, 103610029, 103610030, 103610031,
               103610032, 103610033, 103610045, 103610046, 103610047, 110910001, 103620001, 103620002, 103620003,
               103620004, 103620005, 103620006, 103620007, 103620008, 103620009, 103620010, 103620011, 103620012,
               103620014, 103620015, 103620016, 103620017, 103620018, 103620019, 103620020, 103620021, 103620022,
               103620023, 103620024, 103620025, 104420062, 104420026, 104420027, 104420028, 104420029, 104420030,
               103610050, 103610051});
        // This text holds a %d, unlike the plain words above, so a test can see the number
        // formatted into it.
        Word(103610058, "奖励%d份");
    }

    // The zones of the table, in table order.
    virtual std::vector<StoryZoneRow> Rows() const
    {
        // The rows differ on purpose in form. 1001 has a reward entry without a count ("-3") and a
        // trailing separator, 1002 has an explanation without slashes and a first-pass item 8 that
        // the item table here lacks, 1003 has a map without brackets and no rewards, and 1004
        // starts at level 50, above the hero's 30.
        return {{1000, "第一关", "[43001]", 2, "-1_100;-3_2000;-4_30000;7_1", "甲/乙/丙", "7_2"},
                {1001, "第二关", "[43001,43002]", 2, "-1_200;7_2;-2_9;-3;", "一/二/三", "7_1"},
                {1002, "第三关", "[43002]", 1, "-3_8000", "only one", "8_1"},
                {1003, "第四关", "43001", 1, "", "x/y/z", ""},
                {1004, "第五关", "[43001]", 1, "", "", "", 50, 100}};
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = kHeroLevel;
        record.reputation = m_reputation;
        record.gold = m_gold;
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        // Starts from the base list so that the maps HudTest needs stay in the world.
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        for (int id : {kGoodMap, kLostMap, kMeiHuaMap, kFloodMap}) {
            mapw::MapEntry m;
            m.id = id;
            m.name = "map" + std::to_string(id);
            m.grid = mapw::MapGrid(40, 30);
            // True for 43001 alone; the other three maps are listed with a grid but get no layout.
            m.writeLayout = id == kGoodMap;
            maps.push_back(m);
        }
        return maps;
    }

    void WriteAssets() override
    {
        // Indexing m_cuts adds an empty entry for a file the test did not name, so that file is
        // saved with no cuts. A failed ASSERT leaves this method at once and the later files are
        // not written.
        for (const std::string& file : uiw::StoryZoneLayoutFiles())
            ASSERT_TRUE(uiw::SaveStoryZoneLayout(m_assets, file, m_cuts[file])) << file;
        ASSERT_TRUE(uiw::SaveStoryZoneSheets(m_assets));
        // The reward item's picture and the icon box's marks.
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_assets));
        ASSERT_TRUE(uiw::ExtendSheet(Asset("icon/icon_01.plist"), "icon_01.pvr.ccz",
                                     uiw::FrameStrip({"item_7.png"}, 16, 16), 16, 16));
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        for (const StoryZoneRow& row : Rows()) {
            fixtures::ZoneActivitySpec spec;
            spec.zoneId = row.id;
            spec.type = 1;
            spec.name = row.name;
            spec.dailyTimes = row.daily;
            spec.reward = row.reward;
            spec.introduction = row.explain;
            // The keys are column numbers of the zone table: 3 takes the map list, 8 and 9 the
            // level bounds, 23 the first-pass reward.
            spec.more = {{3, row.maps}, {8, row.minLevel}, {9, row.maxLevel}, {23, row.firstPass}};
            zones.AddRow(fixtures::ZoneActivityRow(spec));
        }
        // Two timed zones of another type on maps of their own, for the quit button.
        for (const auto& timed : {std::make_pair(3004, kMeiHuaMap), std::make_pair(3005, kFloodMap)}) {
            fixtures::ZoneActivitySpec spec;
            spec.zoneId = timed.first;
            spec.type = 3;
            spec.name = "zone" + std::to_string(timed.first);
            spec.more = {{3, "[" + std::to_string(timed.second) + "]"}};
            zones.AddRow(fixtures::ZoneActivityRow(spec));
        }
        ASSERT_TRUE(uiw::SaveSandFieldLayout(m_assets, uiw::kSandFieldAskLayout));
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
        // With m_withItem false no item table is written here, so reward entries naming item 7
        // have no row from this kit.
        if (m_withItem) {
            fixtures::TableWriter items(fixtures::ItemTableColumns());
            items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                             {{1, kRewardItem}, {2, "奖品"}, {3, 2}, {6, 99}, {15, 1}, {46, kRewardItem}}));
            ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        }
        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        // The hint level defaults to 20, below the hero's level of 30; a test that needs the hero
        // at or under it raises m_hintLevel first.
        globals.AddRow({1001, m_hintLevel, ""});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
    }

    // ---- the server ----

    void Server(unsigned int id, const fixtures::Bytes& payload)
    {
        // The count is taken before sending, so the wait ends on this message and not on an
        // earlier one of the same id: with 2 already handled it waits for the third.
        const size_t seen = HandledCount(id);
        ServerSends(id, Str(payload));
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
        Frames(1);
    }
    void Records(const std::vector<fixtures::RaidZoneRecord>& records)
    {
        Server(MsgId::kZoneRecords, fixtures::ZoneRecordsMessage(records));
    }
    // The payloads of the requests of one id the server got since the hero entered.
    std::vector<std::string> Requests(uint32_t id)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id))
            out.push_back(f.payload);
        return out;
    }
    // Waits until the server holds n requests of the id, then returns them all.
    std::vector<std::string> RequestsOnceThere(uint32_t id, size_t n)
    {
        // A timeout records a failure but still returns what has arrived, so check the size before
        // indexing. n is the total for the id, not the number of new requests.
        EXPECT_TRUE(WaitAtServer(id, n)) << id;
        return Requests(id);
    }
    static std::string Enter(int zone, int flag)
    {
        // Five bytes, the zone in big-endian order and then the flag: Enter(1000, 1) gives 00 00
        // 03 E8 01.
        return loopback::BE32(static_cast<uint32_t>(zone)) + std::string(1, static_cast<char>(flag));
    }
    static std::string One() { return loopback::BE32(1); }

    // ---- the window ----

    void Open()
    {
        const size_t seen = HandledCount(MsgId::kRankStoryDungeon);
        Post(MsgId::kRankStoryDungeon);
        ASSERT_TRUE(UntilHandled(MsgId::kRankStoryDungeon, seen + 1));
        // The extra frames let the window run on after the message was handled, before a test
        // reads or taps it.
        Frames(2);
    }
    static Dax::CWidgetForm* Root() { return Window(kWindow); }
    template <class T>
    static T* In(const char* name)
    {
        Dax::CWidgetForm* root = Root();
        // Null covers a closed window, an unknown name and a widget of another type alike.
        return root ? dynamic_cast<T*>(root->GetChild(name)) : nullptr;
    }
    static std::string TextOf(Dax::CWidget* w)
    {
        if (Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(w))
            return t->GetText();
        if (Dax::CButton* b = dynamic_cast<Dax::CButton*>(w))
            return b->GetText();
        // Also the answer for a null widget, which keeps a missing widget distinct from one whose
        // text is empty.
        return "<none>";
    }
    // Whether the widget's own pieces (a text's glyphs) reached the draw recorder last frame.
    static bool Drawn(const engine::Node* n) { return n && !DrawnIn(n).empty(); }
    static std::string Text(const char* name) { return TextOf(Root() ? Root()->GetChild(name) : nullptr); }
    static bool Shown(const char* name)
    {
        Dax::CWidget* w = In<Dax::CWidget>(name);
        // A missing widget fails the test here, so a false result cannot quietly pass for a hidden
        // one.
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    template <class T>
    T* HubPanel(const char* member)
    {
        // The cast from void is unchecked, so T must be the type the hub really keeps under that
        // member name; a wrong pair compiles and gives a bad pointer. Null passes through.
        return static_cast<T*>(const_cast<void*>(Hub().FindPanel(member)));
    }
    Dax::CScenarioZoneUINew* Panel() { return HubPanel<Dax::CScenarioZoneUINew>("m_pScenarioZoneUINew"); }
    Dax::CScenarioZoneQuitUI* QuitButton() { return HubPanel<Dax::CScenarioZoneQuitUI>("m_pScenarioZoneQuitUI"); }
    Dax::CScenarioZoneQuitBox* QuitBox() { return HubPanel<Dax::CScenarioZoneQuitBox>("m_pScenarioZoneQuitBox"); }
    Dax::CWidgetForm* Title(int zone)
    {
        Dax::CScenarioZoneUINew* p = Panel();
        return p ? p->GetTitle(zone) : nullptr;
    }
    static std::string TitleText(Dax::CWidgetForm* title, const char* name)
    {
        return TextOf(title ? title->GetChild(name) : nullptr);
    }
    void TapButton(const char* name)
    {
        Dax::CWidget* w = In<Dax::CWidget>(name);
        ASSERT_NE(w, nullptr) << name;
        Tap(w);
        Frames(2);
    }
    // A tap on a title, through the strip after its click delay.
    void TapTitle(int zone)
    {
        Dax::CWidgetForm* title = Title(zone);
        ASSERT_NE(title, nullptr) << zone;
        Tap(title);
        // Half a second passes so that the strip's click delay runs out; a check straight after
        // the tap would come too early.
        Pass(0.5f);
        Frames(1);
    }

    int ReportLines(const std::string& text) { return testsupport::CountLogLines(m_storage + "/", "Report.zip", text); }

    // The payloads of one id among messages taken together.
    static std::vector<std::string> Of(const std::vector<hudtest::Handled>& handled, unsigned int id)
    {
        std::vector<std::string> out;
        for (const hudtest::Handled& h : handled)
            if (h.id == id)
                out.push_back(h.payload);
        return out;
    }
    static size_t NoticesIn(const std::vector<hudtest::Handled>& handled, const std::string& text)
    {
        size_t n = 0;
        // Counts messages, not occurrences: a payload holding the text twice adds one.
        for (const std::string& p : Of(handled, MsgId::kNoticeClient))
            n += p.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    void Money(int reputation, int gold)
    {
        // Two separate messages, each waited for, so both values have been handled on return. This
        // changes a running hero, whereas m_reputation and m_gold set what the hero enters with.
        Server(MsgId::kBagReputation, fixtures::ByteWriter().I32(reputation).bytes());
        Server(MsgId::kBagGold, fixtures::ByteWriter().I32(gold).bytes());
    }

    // Notices since the last look whose text holds `text`.
    size_t Notices(const std::string& text)
    {
        size_t n = 0;
        for (const std::string& p : HandledOf(MsgId::kNoticeClient))
            n += p.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    int m_reputation = 0;
    int m_gold = 0;
    int m_hintLevel = 20;
    bool m_withItem = true;
    std::map<std::string, uiw::LayoutCuts> m_cuts;
};

} // namespace storyzone
