// The game world's routing: which destinations an id reaches and in which
// order, the entity-id rules, and the world's own answers.

#include <gtest/gtest.h>

#include <memory>

#include <string>

#include "Config/UserDefaultManager.h"
#include "Engine/Settings.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "WorldRouteFixture.h"

namespace worldtest {
namespace {

class WorldRoutes : public WorldRouteTest {
protected:
    void SetUp() override {
        WorldRouteTest::SetUp();
        if (HasFatalFailure()) return;
        // Nobody in the world makes these yet.
        ASSERT_EQ(Dax::CZoneManager::GetInstance(), nullptr);
        ASSERT_EQ(Dax::CRoleTeam::GetInstance(), nullptr);
        m_zones.reset(new Dax::CZoneManager());
        m_team.reset(new Dax::CRoleTeam());
        m_requests.clear();  // the team asks for the hero's team as it is made
        ASSERT_NE(Dax::CGuildManager::GetInstance(), nullptr);
        ASSERT_NE(Dax::CShop::GetInstance(), nullptr);
    }
    void TearDown() override {
        m_team.reset();
        m_zones.reset();
        WorldRouteTest::TearDown();
    }

    std::unique_ptr<Dax::CZoneManager> m_zones;
    std::unique_ptr<Dax::CRoleTeam> m_team;
};

TEST(WorldRouteTables, EachIdHasOneRowWithAHandler) {
    for (const std::string& fault : Dax::CGameWorld::Routes().Check()) ADD_FAILURE() << fault;
    for (const std::string& fault : Dax::CGameWorld::BroadcastRoutes().Check()) ADD_FAILURE() << fault;
}

// A payload naming the hero, for the ids whose destination is the hero or
// reads an entity id first.
TEST_F(WorldRoutes, IdsReachTheirDestinationsInOrder) {
    struct Case {
        unsigned int id;
        Dests expected;
    } cases[] = {
        {165101, {W::kToUIHub}},
        {165104, {W::kToUIHub}},
        {165100, {W::kToZoneManager}},
        {165105, {W::kToZoneManager}},
        {103130, {W::kToZoneManager}},
        {103131, {W::kToZoneManager}},
        {103134, {W::kToZoneManager}},
        {128001, {W::kToZoneManager}},
        {146200, {W::kToZoneManager}},
        {103108, {W::kToUIHub}},
        {10042, {W::kToUIHub}},
        {25, {W::kToUIHub}},
        {201, {W::kToUIHub}},  // the death panel's close, also the "revive" window's
        {121392, {W::kToGuild, W::kToHero}},
        {121391, {W::kToGuild}},
        {10019, {W::kToHero}},
        {158103, {W::kToHero}},
        {10018, {W::kToGuild}},
        {118101, {W::kToPrinted, W::kToRoleTeam}},
        {118104, {W::kToPrinted, W::kToRoleTeam}},
        {105106, {W::kToShop}},
        {104214, {W::kToBag}},
        {104108, {W::kToPrinted}},
        {999999, {W::kToPrinted}},
        {128, {}},
        {140101, {}},
        {300102, {}},
        {103144, {W::kToChat}},
        {111101, {W::kToChat, W::kToUIHub}},
        {111103, {W::kToChat, W::kToUIHub}},
        {109101, {W::kToNotice}},
        {109150, {W::kToNotice}},
        {250, {W::kToTutorial}},
        {283, {W::kToTutorial}},
        {167101, {W::kToTutorial}},
        {148101, {W::kToScripts}},
        {513, {W::kToScripts}},
        {148390, {W::kToScripts}},
        {10026, {W::kToBulletin}},
        {170105, {W::kToCloak}},
        {103142, {W::kToNameCard}},
        {178102, {W::kToFourBeasts}},
        {10151, {W::kToFourBeasts}},
        {119250, {W::kToFriends}},
        {118109, {W::kToFriends}},
        {144101, {W::kToGlobalState}},
        {146105, {W::kToGlobalState}},
        {169119, {W::kToGlobalState}},
        {176102, {W::kToQiXi}},
        {10112, {W::kToShaChange}},
        {175119, {W::kToShaChange}},
        {173101, {W::kToStarArray}},
        {19, {W::kToTips}},
        {10070, {W::kToTrade}},
        {122112, {W::kToTrade}},
        {118111, {W::kToWorldSearch}},
        {131101, {W::kToAutomation}},
        // The hero's data built the HUD, whose map button made the map panel.
        {118112, {W::kToRoleTeam, W::kToMapLogic}},
        {132, {W::kToMapLogic}},
        {125101, {W::kToSettings}},
        {162101, {W::kToHiddenWeapons}},
        {151105, {W::kToRoleArrow}},
        // Destinations nobody has made are skipped.
        {101124, {}},
    };
    const std::string hero = IdBytes({kHeroId});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Proc(c.id, hero);
        EXPECT_EQ(Took(), c.expected);
    }
}

TEST_F(WorldRoutes, UnknownIdsArePrintedWithTheirNumber) {
    struct Case {
        unsigned int id;
        std::string printed;
    } cases[] = {
        {999999, "未处理的信息（999999）\n"},
        {118101, "到来的信息（118101）\n"},
        {121392, ""},
        {103130, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        testing::internal::CaptureStdout();
        Proc(c.id, IdBytes({kHeroId}));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    }
}

// The line printed for a team message comes before the team sees it.
TEST_F(WorldRoutes, TeamMessageIsPrintedBeforeTheTeamHasIt) {
    Proc(118101);
    EXPECT_EQ(Took(), (Dests{W::kToPrinted, W::kToRoleTeam}));
    m_team.reset();
    Proc(118101);
    EXPECT_EQ(Took(), (Dests{W::kToPrinted}));
}

TEST_F(WorldRoutes, HeroRowsNeedAHeroWithAnId) {
    Proc(103103, IdBytes({1}));
    EXPECT_EQ(Took(), (Dests{W::kToHero}));
    // A world without a hero drops them; the guild still has its message.
    Registry()->DeleteEntity(Hero());
    ASSERT_EQ(Dax::CRole::GetInstance(), nullptr);
    Proc(103103, IdBytes({1}));
    Proc(121392, IdBytes({1}));
    EXPECT_EQ(Took(), (Dests{W::kToGuild}));
}

TEST_F(WorldRoutes, EntityRulesNameTheEntityByItsIdAtTheirPlace) {
    Probe* probe = AddProbe(77);
    Dax::CDataBuff afterByte;
    afterByte.PushChar(3);
    afterByte.PushUInt64(77);
    const std::string secondId = IdBytes({5, 77});
    const std::string firstId = IdBytes({77});
    const std::string afterByteBytes = Bytes(afterByte);
    struct Case {
        unsigned int id;
        const std::string* payload;
    } cases[] = {
        {101109, &firstId}, {101110, &firstId}, {101134, &firstId}, {103101, &firstId}, {103102, &firstId},
        {103115, &firstId}, {114101, &firstId}, {114110, &firstId}, {166104, &firstId}, {185, &firstId},
        {186, &firstId},    {115106, &afterByteBytes}, {118105, &secondId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        probe->got.clear();
        Proc(c.id, *c.payload);
        EXPECT_EQ(probe->got, std::vector<unsigned>{c.id});
        // The hub's start made the reminder check, which hears the hero's state next.
        const bool prophet = c.id == 103102 || c.id == 103115;
        EXPECT_EQ(Took(), prophet ? (Dests{W::kToEntity, W::kToProphet}) : (Dests{W::kToEntity}));
    }
    // The same ids with the id elsewhere reach nobody.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        probe->got.clear();
        Proc(c.id, c.payload == &firstId ? IdBytes({78}) : firstId);
        EXPECT_TRUE(probe->got.empty());
    }
}

TEST_F(WorldRoutes, MoveEchoesAboutTheHeroChangeNothing) {
    Probe* other = AddProbe(77);
    for (unsigned id : {101110u, 101111u, 101112u, 101115u, 101121u, 101123u, 101127u, 101133u, 101134u}) {
        SCOPED_TRACE(id);
        Proc(id, IdBytes({kHeroId, 1, 2}));
        EXPECT_EQ(Took(), Dests{});
        Proc(id, IdBytes({77, 1, 2}));
        EXPECT_EQ(Took(), (Dests{W::kToEntity}));
        // An id the registry does not hold is dropped.
        Proc(id, IdBytes({4040}));
        EXPECT_EQ(Took(), Dests{});
    }
    EXPECT_EQ(other->got.size(), 9u);
    // A message naming the hero by a rule without the exception reaches it.
    Proc(103101, IdBytes({kHeroId}));
    EXPECT_EQ(Took(), (Dests{W::kToHero}));
}

TEST_F(WorldRoutes, ShortEntityMessagesAreDropped) {
    Probe* probe = AddProbe(77);
    for (unsigned id : {101109u, 114101u, 115106u, 118105u}) {
        SCOPED_TRACE(id);
        Proc(id, std::string("\0\0\0\0\0\0\0", 7));
        EXPECT_TRUE(probe->got.empty());
    }
    EXPECT_EQ(Took(), Dests{});
}

TEST_F(WorldRoutes, MapChangeKeepsOnlyTheHero) {
    bool gone = false;
    AddProbe(77)->deleted = &gone;
    Proc(MsgId::kChangeMap);
    EXPECT_TRUE(gone);
    EXPECT_EQ(Registry()->GetEntity(kHeroId), Hero());
    EXPECT_EQ(Registry()->GetEntityChache().size(), 1u);
}

TEST_F(WorldRoutes, ConnectionLossOpensTheNetworkErrorDialog) {
    Proc(MsgId::kGameDisconnected);
    EXPECT_EQ(PostedIds(), std::vector<unsigned>{MsgId::kNetworkError});
    EXPECT_TRUE(m_requests.empty());
}

TEST_F(WorldRoutes, NoticeTextIsPostedAsAClientNotice) {
    Proc(104112, IdBytes({1}));
    const std::vector<Posted> posted = Drain();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 109101u);
    ASSERT_FALSE(posted[0].payload.empty());
    EXPECT_EQ(posted[0].payload[0], '\x01');
    EXPECT_TRUE(m_requests.empty());
}

TEST_F(WorldRoutes, LeavingWritesTheSettingsBeforeSayingGoodbye) {
    CUserDefaultManager store;
    store.setIntegerForKey("leaving_probe", 5);
    ASSERT_NE(engine::Settings::getInstance()->getIntegerForKey("leaving_probe", 0), 5);
    // What the engine's store holds at the moment the goodbye leaves. Shared with the hook, which
    // stays installed until the world's teardown (the trade system says goodbye there too).
    auto storedAtGoodbye = std::make_shared<int>(0);
    Dax::SetSendToServerHook([this, storedAtGoodbye](const char* request, unsigned int length) {
        Dax::CDataParse in(request, length);
        m_requests.push_back(Request{in.ReadUINT(), std::string()});
        *storedAtGoodbye = engine::Settings::getInstance()->getIntegerForKey("leaving_probe", 0);
        return static_cast<int>(length);
    });
    Proc(MsgId::kLeaveWorld);
    EXPECT_EQ(SentIds(), std::vector<unsigned>{MsgId::kLeaving});
    EXPECT_EQ(*storedAtGoodbye, 5);
    EXPECT_EQ(PostedIds(), (std::vector<unsigned>{MsgId::kLeaveGame, MsgId::kEndFrame, MsgId::kReopenLogin}));
}

TEST_F(WorldRoutes, ShopFollowUpAsksOnlyForANonZeroValue) {
    Proc(MsgId::kShopFollowUp, IdBytes({0}));
    EXPECT_TRUE(m_requests.empty());
    Proc(MsgId::kShopFollowUp, IdBytes({0x0102030405060708ull}));
    ASSERT_EQ(SentIds(), std::vector<unsigned>{MsgId::kShopFollowUpRequest});
    Dax::CDataParse in(m_requests[0].body.data(), static_cast<unsigned>(m_requests[0].body.size()));
    EXPECT_EQ(in.ReadINT_64(), 0x0102030405060708ull);
    EXPECT_TRUE(in.End());
    EXPECT_EQ(Took(), (Dests{W::kToShop, W::kToShop}));
    // Cut short: the shop still sees it, nothing is asked.
    m_requests.clear();
    Proc(MsgId::kShopFollowUp, std::string("\1\2\3", 3));
    EXPECT_TRUE(m_requests.empty());
}

TEST_F(WorldRoutes, JadeSealPositionRaisesItsPointAndStoresNothing) {
    Listen(CCYuXiPoint::EventName);
    int x = -1, y = -1;
    m_recorder.onEvent = [&](Event& e) {
        x = static_cast<CCYuXiPoint&>(e).x;
        y = static_cast<CCYuXiPoint&>(e).y;
    };
    Dax::CDataBuff point;
    point.PushShort(static_cast<short>(40000));
    point.PushShort(17);
    Proc(MsgId::kJadeSealPosition, point);
    EXPECT_EQ(Count("YuXiPoint"), 1);
    EXPECT_EQ(x, 40000);
    EXPECT_EQ(y, 17);
    Proc(MsgId::kJadeSealPosition, std::string("\0\1\0", 3));
    EXPECT_EQ(Count("YuXiPoint"), 1);
}

struct PanelEntry {
    int value;
    std::string name;
    std::vector<std::string> items;
};

std::string Panels(const std::vector<PanelEntry>& entries) {
    Dax::CDataBuff b;
    b.PushString("title");
    b.PushShort(static_cast<short>(entries.size()));
    for (const PanelEntry& e : entries) {
        b.PushString("label");
        b.PushInt(e.value);
        b.PushString(e.name);
        b.PushChar(1);
        b.PushShort(static_cast<short>(e.items.size()));
        for (const std::string& item : e.items) b.PushString(item);
    }
    // No texts and no items: the message is whole.
    b.PushShort(0);
    b.PushShort(0);
    return Bytes(b);
}

TEST_F(WorldRoutes, ScriptPanelsNoScriptTookAreAnsweredEntryByEntry) {
    Proc(MsgId::kScriptPanels, Panels({{7, "first", {"a", "b", "last"}}, {-3, "second", {}}}));
    // The script manager is asked first; no panel of it takes them.
    EXPECT_EQ(Took(), Dests{W::kToScripts});
    ASSERT_EQ(SentIds(), (std::vector<unsigned>{MsgId::kScriptPanelAnswer, MsgId::kScriptPanelAnswer}));
    // Every argument goes out behind its count, in order.
    struct Want {
        int value;
        std::string name;
        std::vector<std::string> items;
    } want[] = {{7, "first", {"a", "b", "last"}}, {-3, "second", {}}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Dax::CDataParse in(m_requests[i].body.data(), static_cast<unsigned>(m_requests[i].body.size()));
        EXPECT_EQ(in.ReadINT(), want[i].value);
        EXPECT_EQ(in.ReadString(), want[i].name);
        ASSERT_EQ(in.ReadINT16(), static_cast<short>(want[i].items.size()));
        for (const std::string& item : want[i].items)
            EXPECT_EQ(in.ReadString(), item);
        EXPECT_TRUE(in.End());
        EXPECT_FALSE(in.Failed());
    }
}

TEST_F(WorldRoutes, CutScriptPanelsAnswerNothing) {
    const std::string bytes = Panels({{7, "first", {"a"}}, {8, "second", {"b", "c"}}});
    // Every cut inside the second entry, and a count larger than the entries.
    for (size_t cut = bytes.size() - 1; cut > bytes.size() - 20; --cut) {
        SCOPED_TRACE(cut);
        Proc(MsgId::kScriptPanels, bytes.substr(0, cut));
        EXPECT_TRUE(m_requests.empty());
    }
    std::string moreEntries = bytes;
    moreEntries[10] = 3;  // the entry count's low byte: the title takes 4 + 5 bytes
    Proc(MsgId::kScriptPanels, moreEntries);
    EXPECT_TRUE(m_requests.empty());
}

}  // namespace
}  // namespace worldtest
