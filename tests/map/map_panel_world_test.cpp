// The world map: the unlock scan, the lock tips, the hero's marker, and the region
// hint window with its travel buttons.
#include <cstdio>
#include <limits>

#include "Activity/MapSearch.h"
#include "Engine/FileFilter.h"
#include "Engine/Log.h"
#include "Engine/Object.h"
#include "GuildFeed.h"
#include "MapPanelFixture.h"
#include "SDK/Animation/NewAnimation.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/ZoneRecords.h"

namespace mappaneltest {
namespace {

// Takes the panel to its world tab. A test fills the tables and the hero, calls StartWorld, and
// then delivers a message with Message or calls a panel handler directly. Results are read from
// the panel's getters or from the posted messages that Drain hands over. Rows added after
// StartWorld would miss the scan made while the tab opens.
class MapWorldTest : public MapPanelTest {
protected:
    void SetUp() override {
        MapPanelTest::SetUp();
        words[107010004] = "需要%d级";
        words[107020006] = "%d-%d级";
    }
    // Starts the panel, opens its window with 132 and turns to the world tab. The marker's effect
    // is saved first, so that it is there when the marker is made. Tests that loop send 133
    // between two calls.
    bool StartWorld() {
        if (!Start()) return false;
        EXPECT_TRUE(uiw::SaveWorldMarkerEffect(m_root));
        Message(132);
        return OpenWorldTab();
    }
    bool OpenWorldTab() {
        Dax::CTab* tab = Find<Dax::CTab>("lable");
        Dax::CCheckbox* world = Find<Dax::CCheckbox>("check_shijie");
        if (!tab || !world) return false;
        // Selection first, then the handler by hand, as a tap would call it; the test does not
        // depend on the selection raising the event.
        tab->SetSelCheckBox(world);
        m_panel->_OnclickTipsButtonEvent(world);
        return m_panel->GetWorldForm() != nullptr;
    }
    // False covers both a hidden button and a region without a button, so a test that must tell
    // them apart also looks at the lock mark.
    bool Open(int region) const {
        Dax::CWidget* button = m_panel->GetRegionButton(region);
        return button && button->isVisible();
    }
    // The text and point of the last 139 posted.
    bool LastTip(std::string& text, int& x, int& y) {
        bool found = false;
        for (const entitytest::Posted& p : Drain()) {
            if (p.id != 139) continue;
            Dax::CDataParse in(p.payload.data(), static_cast<unsigned int>(p.payload.size()));
            text = in.ReadString();
            x = in.ReadINT();
            y = in.ReadINT();
            // Overwritten at each 139, so the last one decides: if its payload is too short the
            // result is false, even when an earlier one was read in full.
            found = !in.Failed();
        }
        return found;
    }
    std::vector<int> Posted251() {
        std::vector<int> ids;
        for (const entitytest::Posted& p : Drain()) {
            if (p.id != 251) continue;
            Dax::CDataParse in(p.payload.data(), static_cast<unsigned int>(p.payload.size()));
            ids.push_back(in.ReadINT());
        }
        return ids;
    }
};

// At level 6 the scan passes 20001 and 20002, which need 1, and ends at 20003, which needs 10.
// Region 20004 needs just 5, so judging the regions one by one would open it and fail here.
TEST_F(MapWorldTest, TheScanStopsAtTheFirstLockedRegion) {
    // The fields are region, monster list, lowest level, highest level, target point and boss,
    // where "0" stands for no boss.
    minimap = {{20001, "", 1, 10, "", "0"}, {20002, "", 1, 10, "", "0"}, {20003, "", 10, 20, "", "0"},
               {20004, "", 5, 9, "", "0"}};
    SetHeroLevel(6);
    ASSERT_TRUE(StartWorld());
    EXPECT_TRUE(Open(20001));
    EXPECT_TRUE(Open(20002));
    EXPECT_FALSE(Open(20003));
    EXPECT_FALSE(Open(20004));  // needs less, but lies behind 20003
    ASSERT_NE(m_panel->GetLockMark(20004), nullptr);
    EXPECT_TRUE(m_panel->GetLockMark(20004)->isVisible());
}

TEST_F(MapWorldTest, ReachingALevelWhileTheTabIsOpenOpensAtOnce) {
    minimap = {{20003, "", 10, 20, "", "0"}, {20005, "", 60, 70, "", "0"}};
    fixtures::RaidZoneRecord earned;
    earned.zoneId = 1000;
    earned.clearCount = 1;
    // Two stars light the first two of three marks. A mark's id is the region times ten plus an
    // index, so 20003 gives 200030 to 200032, and the last stays hidden.
    earned.stars = 2;
    const fixtures::Bytes records = fixtures::ZoneRecordsMessage({earned});
    m_zones->MessageProc(MsgId::kZoneRecords, records.data(), static_cast<unsigned int>(records.size()));
    SetHeroLevel(9);
    ASSERT_TRUE(StartWorld());
    EXPECT_FALSE(Open(20003));
    // The hero gets the new level before the event goes out; the event itself is given just the
    // number of the changed attribute.
    m_hero->_AddLevel(1);
    CRoleAttrChanged level;
    level.nAttr = 1;
    m_hero->DispatchEvent(level);
    EXPECT_TRUE(Open(20003));
    ASSERT_NE(m_panel->GetLockMark(20003), nullptr);
    EXPECT_FALSE(m_panel->GetLockMark(20003)->isVisible());
    ASSERT_NE(m_panel->GetRegionPicture(20003), nullptr);
    EXPECT_TRUE(m_panel->GetRegionPicture(20003)->isVisible());
    ASSERT_NE(m_panel->GetStarMark(200030), nullptr);
    EXPECT_TRUE(m_panel->GetStarMark(200030)->isVisible());
    ASSERT_NE(m_panel->GetStarMark(200031), nullptr);
    EXPECT_TRUE(m_panel->GetStarMark(200031)->isVisible());
    ASSERT_NE(m_panel->GetStarMark(200032), nullptr);
    EXPECT_FALSE(m_panel->GetStarMark(200032)->isVisible());
    // A region without a row opens at any level and never stops the scan.
    EXPECT_TRUE(Open(20004));
    // Region 20005 needs 60 and ends the scan at level 10. Region 20006 has no row, just like
    // 20004, yet stays shut because it comes after 20005.
    EXPECT_FALSE(Open(20005));
    EXPECT_FALSE(Open(20006));
}

// A repeated Initialize must leave the panel listening to the hero. If the listener were removed
// and not added again, 20003 would stay locked at level 10.
TEST_F(MapWorldTest, ASecondSetUpWhileTheWindowIsOpenStillFollowsTheLevel) {
    minimap = {{20003, "", 10, 20, "", "0"}};
    SetHeroLevel(9);
    ASSERT_TRUE(StartWorld());
    ASSERT_TRUE(m_panel->Initialize());
    EXPECT_FALSE(Open(20003));
    m_hero->_AddLevel(1);
    CRoleAttrChanged level;
    level.nAttr = 1;
    m_hero->DispatchEvent(level);
    EXPECT_TRUE(Open(20003));
    ASSERT_NE(m_panel->GetLockMark(20003), nullptr);
    EXPECT_FALSE(m_panel->GetLockMark(20003)->isVisible());
}

// The handler gets the lock mark, finds the region from it and posts 139 with the text. Region
// 20016 has a fixed text without a level; the other two fill in the lowest level of their row.
TEST_F(MapWorldTest, LockTipsNameTheLevelExceptTheImperialCity) {
    minimap = {{20005, "", 99, 120, "", "0"}, {20021, "", 99, 120, "", "0"}};
    ASSERT_TRUE(StartWorld());
    Drain();
    struct Case {
        int region;
        std::string text;
    };
    const Case cases[] = {{20005, "需要99级"}, {20016, T(107010005)}, {20021, "需要99级"}};
    for (const Case& c : cases) {
        m_panel->onCheckLock(m_panel->GetLockMark(c.region));
        std::string text;
        int x = 0, y = 0;
        ASSERT_TRUE(LastTip(text, x, y)) << c.region;
        EXPECT_EQ(text, c.text) << c.region;
    }
    ASSERT_NE(m_panel->GetLockMark(20021), nullptr);
    EXPECT_EQ(m_panel->GetLockMark(20021)->GetName(), "map_lock3");
}

// A page that does not load is skipped with a line in the engine log; the other page
// still builds and registers its regions.
TEST_F(MapWorldTest, AMissingPageIsToldInTheEngineLogAndTheOtherStillBuilds) {
    const struct {
        const char* file;
        const char* line;
        int lostRegion, keptRegion;
    } cases[] = {{"ui/map2_word1.ui", "找不到map2_word1.ui", 20001, 20019},
                 {"ui/map2_word2.ui", "找不到map2_word2.ui", 20019, 20001}};
    for (const auto& c : cases) {
        // The assignment replaces the list, so the page withheld in the round before loads again.
        // In the path below, substr(2) cuts the leading "ui": ui/map2_word1.ui becomes
        // /map2_word1.ui, placed behind the resolution folder.
        layout.missingFiles = {c.file};
        // The case before wrote it.
        std::remove((m_root + "/ui/" + layout.resolution + std::string(c.file).substr(2)).c_str());
        // Cleared in each round because the count below must be exactly one; a line left from
        // earlier would spoil it.
        engine::Log::clearEntries();
        ASSERT_TRUE(StartWorld()) << c.file;
        int told = 0;
        for (const engine::Log::Entry& e : engine::Log::entries()) told += e.text == c.line ? 1 : 0;
        EXPECT_EQ(told, 1) << c.file;
        EXPECT_EQ(m_panel->GetRegionButton(c.lostRegion), nullptr) << c.file;
        EXPECT_NE(m_panel->GetRegionButton(c.keptRegion), nullptr) << c.file;
        Message(133);
    }
}

TEST_F(MapWorldTest, ARegionTapPostsItsIdAndTheTipClose) {
    ASSERT_TRUE(StartWorld());
    Drain();
    m_panel->onClickMapId(m_panel->GetRegionButton(20002));
    EXPECT_EQ(Posted251(), (std::vector<int>{20002}));
}

TEST_F(MapWorldTest, TheMarkerStandsOverTheHerosRegion) {
    struct Case {
        int heroMap;
        int region;
        float lift;
    };
    // A hero inside subsidiary map 30010 is marked at its main map 20016, with the same lift as a
    // hero standing in 20016 itself.
    fixtures::MapPanelMapSpec sub = Map(30010);
    sub.subsidiary = 1, sub.subMainId = 20016;
    maps.push_back(sub);
    const Case cases[] = {{20015, 20015, 0.f}, {20016, 20016, 30.f}, {30010, 20016, 30.f}};
    for (const Case& c : cases) {
        m_hero->SetMapID(static_cast<unsigned short>(c.heroMap));
        ASSERT_TRUE(StartWorld());
        CNewAnimation* marker = m_panel->GetWorldMarker();
        ASSERT_NE(marker, nullptr) << c.heroMap;
        Dax::CWidget* button = m_panel->GetRegionButton(c.region);
        // The marker stands at the middle of the button's top edge, plus the lift: a button at
        // 200,100 that is 80 wide and 40 high gives 240,140, or 240,170 with the lift of 30.
        EXPECT_EQ(marker->getPositionX(), button->getPositionX() + button->getContentSize().width * 0.5f);
        EXPECT_EQ(marker->getPositionY(), button->getPositionY() + button->getContentSize().height + c.lift)
            << c.heroMap;
        Message(133);
    }
}

// Adds the rows behind the region hint: maps with banner spots, regions with levels, and their
// monsters. A test opens the hint by delivering 251 with a region id after StartWorld; another 251
// turns the hint to a different region.
class MapRegionTest : public MapWorldTest {
protected:
    void SetUp() override {
        MapWorldTest::SetUp();
        for (int id : {20003, 20004, 20017}) {
            fixtures::MapPanelMapSpec spec = Map(id);
            spec.name = "区" + std::to_string(id);
            spec.defaultFlag = 1, spec.flagX = 50, spec.flagY = 60;
            maps.push_back(spec);
        }
        // The number before the first underscore of a group is the monster's id, so 101 stands
        // twice in the first list and is shown twice. Region 20004 lists 101 and names 102 as
        // boss.
        minimap = {{20003, "101_1_1;102_2_2;101_3_3", 10, 20, "x:120,y:45", "0"},
                   {20004, "101_1_1", 30, 40, "a:7,b:8", "102"}};
        for (int id : {101, 102}) {
            fixtures::MonsterPanelSpec m;
            m.id = id;
            monsters.push_back(m);
        }
    }
    Dax::CStaticText* HintText(int n) const {
        Dax::CWidgetForm* hint = m_panel->GetHintForm();
        return hint ? dynamic_cast<Dax::CStaticText*>(hint->GetChild("static_txt" + std::to_string(n))) : nullptr;
    }
    Dax::CButton* HintButton(const std::string& name) const {
        Dax::CWidgetForm* hint = m_panel->GetHintForm();
        return hint ? dynamic_cast<Dax::CButton*>(hint->GetChild(name)) : nullptr;
    }
};

TEST_F(MapRegionTest, TheHintShowsLevelsAndTheMonsterStrip) {
    ASSERT_TRUE(StartWorld());
    ASSERT_TRUE(uiw::SaveHintPicture(m_root, "map_hintmap_shiji"));
    Message(251, Payload().Int(20003));
    ASSERT_NE(m_panel->GetHintForm(), nullptr);
    EXPECT_EQ(m_panel->GetHintMapId(), 20003);
    ASSERT_NE(HintText(7), nullptr);
    EXPECT_EQ(HintText(7)->GetText(), T(107020007) + "区20003");
    ASSERT_NE(HintText(8), nullptr);
    EXPECT_EQ(HintText(8)->GetText(), "10-20级");
    const std::vector<Dax::CWidgetForm*>& strip = m_panel->GetHintMonsters();
    ASSERT_EQ(strip.size(), 3u);
    EXPECT_EQ(strip[0]->GetName(), "monster_101");
    EXPECT_EQ(strip[1]->GetName(), "monster_102");
    EXPECT_EQ(strip[2]->GetName(), "monster_101");
    ASSERT_NE(m_panel->GetHintForm(), nullptr);
    Dax::CScrollWidget* scroll = dynamic_cast<Dax::CScrollWidget*>(m_panel->GetHintForm()->GetChild("flip_area"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(m_panel->GetHintContent(), nullptr);
    const float width = m_panel->GetHintContent()->getContentSize().width;
    // Three monsters at 60 + 40 each make 300. The least scroll distance is that width divided by
    // the three monsters, cut to a whole number: 100.
    EXPECT_EQ(width, 3 * (60.f + 40.f));
    EXPECT_EQ(scroll->GetMinDistance().width, static_cast<float>(static_cast<int>(width / 3)));
    // The boss stands first.
    Message(251, Payload().Int(20004));
    // One listed monster plus the boss, which is put in front of 101.
    ASSERT_EQ(m_panel->GetHintMonsters().size(), 2u);
    EXPECT_EQ(m_panel->GetHintMonsters()[0]->GetName(), "monster_102");
}

// Levels of a damaged row at the ends of the int range colour the level lines like any
// other difference, and an unusable range leaves the range line empty.
TEST_F(MapRegionTest, LevelLinesOfRowsAtTheEndsOfTheIntRange) {
    // The level difference must not overflow. For a hero of level 1, subtracting the lowest int
    // gives 2147483649, past the largest int of 2147483647; a result wrapped to a negative number
    // would give the colour of a region far above the hero.
    const int low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    struct Case {
        int region, minLevel, maxLevel;
        std::string colour, range;
    };
    // Grey goes with a lowest level far below the hero, red with one far above. A negative lowest
    // level leaves the range text empty, with a highest level of 1 as well as with the largest
    // int.
    const Case cases[] = {
        {20010, low, high, "192,192,192", ""},
        {20011, high, high, "255,0,0", std::to_string(high) + "-" + std::to_string(high) + "级"},
        {20012, low + 1, 1, "192,192,192", ""},
    };
    for (const Case& c : cases) minimap.push_back({c.region, "", c.minLevel, c.maxLevel, "", "0"});
    ASSERT_TRUE(StartWorld());
    for (const Case& c : cases) {
        Message(251, Payload().Int(c.region));
        ASSERT_EQ(m_panel->GetHintMapId(), c.region);
        ASSERT_NE(HintText(7), nullptr);
        EXPECT_EQ(Colour(HintText(7)->GetColor()), c.colour) << c.region;
        ASSERT_NE(HintText(8), nullptr);
        EXPECT_EQ(Colour(HintText(8)->GetColor()), c.colour) << c.region;
        EXPECT_EQ(HintText(8)->GetText(), c.range) << c.region;
    }
}

// Going back takes two steps: the tap hides the window and posts 200 and 142, and handling 200
// destroys it. The window thus outlives the handler of its own button.
TEST_F(MapRegionTest, BackThenTheSameRegionMakesANewWindow) {
    ASSERT_TRUE(StartWorld());
    Message(251, Payload().Int(20003));
    Drain();
    m_panel->onClickBack(nullptr);
    EXPECT_EQ(PostedIds(), (std::vector<unsigned int>{200, 142}));
    ASSERT_NE(m_panel->GetHintForm(), nullptr);
    EXPECT_FALSE(m_panel->GetHintForm()->isVisible());
    Message(200);
    EXPECT_EQ(m_panel->GetHintForm(), nullptr);
    // The id must return to 0 with the window, or 20003 would still count as shown when it is
    // asked for again.
    EXPECT_EQ(m_panel->GetHintMapId(), 0);
    Message(251, Payload().Int(20003));
    ASSERT_NE(m_panel->GetHintForm(), nullptr);
    EXPECT_TRUE(m_panel->GetHintForm()->isVisible());
    EXPECT_EQ(m_panel->GetHintMapId(), 20003);
}

TEST_F(MapRegionTest, TheHerosOwnRegionDisablesBothButtons) {
    m_hero->SetMapID(20003);
    ASSERT_TRUE(StartWorld());
    Message(251, Payload().Int(20003));
    EXPECT_FALSE(HintButton("map_run")->GetIsEnable());
    EXPECT_FALSE(HintButton("map_viprun")->GetIsEnable());
    // Turning to another region has to switch the buttons on again, not keep the state left by
    // 20003.
    Message(251, Payload().Int(20004));
    EXPECT_TRUE(HintButton("map_run")->GetIsEnable());
    EXPECT_TRUE(HintButton("map_viprun")->GetIsEnable());
}

TEST_F(MapRegionTest, BannerLinesOfAHeldAFreeAndASpotlessRegion) {
    // Has the point 50,60 like the other maps but a default flag of 0: the flag decides whether
    // there is a banner spot, not the point.
    fixtures::MapPanelMapSpec plain = Map(20005);
    plain.defaultFlag = 0, plain.flagX = 50, plain.flagY = 60;
    maps.push_back(plain);
    banners = {{2, 100, 300}};
    ASSERT_TRUE(StartWorld());
    guildfeed::Banners(*m_guilds, {guildfeed::Banner(5, "青龙帮", 2, 20003, 100, "帮主")});
    Message(251, Payload().Int(20003));
    ASSERT_NE(HintText(1), nullptr);
    EXPECT_EQ(HintText(1)->GetText(), "青龙帮");
    ASSERT_NE(HintText(4), nullptr);
    EXPECT_EQ(HintText(4)->GetText(), T(107020004));
    ASSERT_NE(HintText(6), nullptr);
    EXPECT_EQ(HintText(6)->GetText(), "50,60");
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(HintText(i)->isVisible()) << i;
    // A free spot: only lines 1 and 4.
    Message(251, Payload().Int(20004));
    ASSERT_NE(HintText(1), nullptr);
    EXPECT_EQ(HintText(1)->GetText(), T(107020002));
    ASSERT_NE(HintText(4), nullptr);
    EXPECT_EQ(HintText(4)->GetText(), T(107020001));
    ASSERT_NE(HintText(2), nullptr);
    EXPECT_FALSE(HintText(2)->isVisible());
    ASSERT_NE(HintText(6), nullptr);
    EXPECT_FALSE(HintText(6)->isVisible());
    // Fills the guild's lines again, so that the loop below would catch a line that stays.
    Message(251, Payload().Int(20003));
    // No banner spot (default flag 0), and no map row at all: none of the banner lines
    // keeps the previous region's guild.
    for (int region : {20005, 20006}) {
        Message(251, Payload().Int(region));
        for (int i = 1; i <= 6; ++i) EXPECT_FALSE(HintText(i)->isVisible()) << region << ":" << i;
    }
    // After a spotless region the bonus line comes back with the held and the free regions.
    Message(251, Payload().Int(20003));
    ASSERT_NE(HintText(4), nullptr);
    EXPECT_TRUE(HintText(4)->isVisible());
    EXPECT_EQ(HintText(4)->GetText(), T(107020004));
    Message(251, Payload().Int(20004));
    ASSERT_NE(HintText(4), nullptr);
    EXPECT_TRUE(HintText(4)->isVisible());
    EXPECT_EQ(HintText(4)->GetText(), T(107020001));
}

// The handler takes the region from the open hint, so a null sender will do. Without VIP it posts
// 485 and sends no request; with VIP the same tap sends one, holding the region's id.
TEST_F(MapRegionTest, GoingByPayingNeedsVipAndTransfersLeft) {
    ASSERT_TRUE(StartWorld());
    Message(251, Payload().Int(20003));
    Drain();
    m_panel->onClickGoByMoney(nullptr);
    EXPECT_EQ(PostedIds(), (std::vector<unsigned int>{485}));
    EXPECT_EQ(CountRequests(101210), 0);
    m_hero->SetVip(1, 3);
    m_panel->onClickGoByMoney(nullptr);
    ASSERT_EQ(CountRequests(101210), 1);
    const movetest::Request* sent = LastRequest(101210);
    ASSERT_EQ(sent->bytes.size(), 4u);
    Dax::CDataParse in(sent->bytes.data(), 4);
    EXPECT_EQ(in.ReadINT(), 20003);
}

// The goal comes from the region's row: "x:120,y:45" becomes the point 120,45 on map 20003.
TEST_F(MapRegionTest, GoingByWalkingTravelsToTheRegionsTarget) {
    ASSERT_TRUE(StartWorld());
    Message(251, Payload().Int(20003));
    m_panel->onClickGoByWalk(nullptr);
    Dax::CMapSearch* travel = dynamic_cast<Dax::CMapSearch*>(m_hero->GetCurActivity());
    ASSERT_NE(travel, nullptr);
    EXPECT_EQ(travel->GetTarMapID(), 20003);
    EXPECT_EQ(travel->GetTarPositon().x, 120);
    EXPECT_EQ(travel->GetTarPositon().y, 45);
}

TEST_F(MapRegionTest, TheRoyalCityHasNoPictureAndTellsSo) {
    ASSERT_TRUE(StartWorld());
    Drain();
    Message(251, Payload().Int(20017));
    bool notice = false;
    for (const auto& p : Drain()) notice = notice || p.id == 109101;
    EXPECT_TRUE(notice);
    // The notice does not stop the opening; the hint window is still made.
    ASSERT_NE(m_panel->GetHintForm(), nullptr);
}

TEST_F(MapRegionTest, ATappedMonsterPostsItsTip) {
    ASSERT_TRUE(StartWorld());
    Message(251, Payload().Int(20003));
    Drain();
    Dax::CWidgetForm* second = m_panel->GetHintMonsters()[1];
    m_panel->onClickMonster(second);
    const std::vector<entitytest::Posted> posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 140u);
    Dax::CDataParse in(posted[0].payload.data(), static_cast<unsigned int>(posted[0].payload.size()));
    EXPECT_EQ(in.ReadINT(), 102);
    EXPECT_EQ(in.ReadINT(), static_cast<int>(second->getPositionX()));
    // The sum is cut to an int, not its parts: 10.6 plus 20.6 gives 31, while cutting each part
    // first would give 30.
    EXPECT_EQ(in.ReadINT(), static_cast<int>(second->getPositionY() + second->getContentSize().height));
}

// A package without the map sheet: the monster tip stops before its background, and
// its lines must still be the tip's own when the next frame has emptied the pool.
TEST_F(MapRegionTest, AMonsterTipWithoutItsBackgroundKeepsItsLinesUntilItCloses) {
    drops = {{101, {"1@甲"}}, {102, {}}};
    // Withholds the sheet while the object lives. The destructor removes the filter even when an
    // ASSERT leaves the test early, so later tests find the sheet again.
    struct WithheldSheet {
        WithheldSheet() {
            engine::SetFileFilterForTest([](const std::string& full) {
                // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole
                // path is taken as the name.
                const std::string name = full.substr(full.find_last_of('/') + 1);
                return name != "map.plist" && name != "map.pvr";
            });
        }
        ~WithheldSheet() { engine::SetFileFilterForTest(nullptr); }
    } withheld;
    ASSERT_TRUE(StartWorld());
    ASSERT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("currency_frame_9.png"), nullptr);
    Message(251, Payload().Int(20003));
    ASSERT_FALSE(m_panel->GetHintMonsters().empty());
    Drain();
    m_panel->onClickMonster(m_panel->GetHintMonsters()[0]);
    const std::vector<entitytest::Posted> posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    ASSERT_EQ(posted[0].id, 140u);
    Payload tip;
    tip.buff.PushData(posted[0].payload.data(), static_cast<int>(posted[0].payload.size()));
    Message(140, tip);
    Dax::CMapShowTips& tips = m_tips->GetMonsterTips();
    ASSERT_NE(tips.GetMonsterTipsForm(), nullptr);
    EXPECT_EQ(tips.GetMonsterTipsBack(), nullptr);
    ASSERT_EQ(tips.GetMonsterLines().size(), 3u);
    EXPECT_EQ(tips.GetMonsterLines()[2]->GetText(), "甲");
    // Empties the autorelease pool as the end of a frame does. Without a background the lines have
    // no parent to hold them, so the tip's own references must keep them alive for the reads that
    // follow.
    engine::PoolManager::getInstance()->drain();
    // The update stops at the missing background too, with the other monster's lines.
    tips.UpdateMonsterTipsUI(102, engine::Color3B(255, 255, 255));
    ASSERT_EQ(tips.GetMonsterLines().size(), 3u);
    EXPECT_EQ(tips.GetMonsterLines()[2]->GetText(), "");
    engine::PoolManager::getInstance()->drain();
    m_tips->CloseAllTips();
    EXPECT_TRUE(tips.GetMonsterLines().empty());
    EXPECT_EQ(tips.GetMonsterTipsForm(), nullptr);
}

}  // namespace
}  // namespace mappaneltest
