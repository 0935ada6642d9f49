// The nearby list's model: the sort value of each kind of entity, the order within one
// value, the NPC 40000 at the head, dead players, friend and guild changes, the country
// holder, the notices of notable monsters and drops, and the per-player listeners that
// must not outlive the list.
#include "Logic/Friend/FriendsLogic.h"
#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "OthersHeadKit.h"

namespace othershead {
namespace {

using Dax::CNearInfoLogic;

// Fixture for the cases that check the list's contents and order. They read the model's own
// vectors of entries, never its rows, so none of them needs the list window open.
class NearModelTest : public OthersHeadTest {
protected:
    // Both singletons are dereferenced unchecked, so they may be used only once Enter() has
    // brought the game up.
    static Dax::CFriendsLogic& Friends() { return *Dax::CFriendsLogic::GetInstance(); }
    static Dax::CGuildManager& Guilds() { return *Dax::CGuildManager::GetInstance(); }
    enum Side { kPlayers, kOthers };
    // One side of the list; with the list gone, one entry no case expects, so the
    // checks fail instead of reading through null.
    const CNearInfoLogic::NearList& Listed(Side side)
    {
        // Static, because Listed() returns a reference and this entry must still exist after the
        // return. An id of all ones and a value of -1 match no entity and no sort value used here.
        static const CNearInfoLogic::NearList gone(1, [] {
            Dax::SNearEntityInfo e;
            e.llEntityId = ~0ull;
            e.nSortValue = -1;
            return e;
        }());
        CNearInfoLogic* near = Near();
        if (!near) {
            // ADD_FAILURE instead of an ASSERT macro: those return without a value, which a
            // function that returns a reference can't do.
            ADD_FAILURE() << "no nearby list";
            return gone;
        }
        return side == kPlayers ? near->GetPlayers() : near->GetOthers();
    }
    // Searches the players first, then the others, and gives the value stored in the entry, not
    // one computed now. The result -1 means "not listed"; the values expected here start at 0.
    int ValueOf(uint64_t id)
    {
        for (const auto* list : {&Listed(kPlayers), &Listed(kOthers)})
            for (const Dax::SNearEntityInfo& e : *list)
                if (e.llEntityId == id)
                    return e.nSortValue;
        return -1;
    }
};

// Most rows of the table give a player several relations at once, so each shows which relation
// wins. Player 8002 is on both lists and in the hero's own guild, yet gets 1, the value of the
// enemy list.
TEST_F(NearModelTest, SortValueOfEachPlayerRelation)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Near(), nullptr);
    ASSERT_NE(Dax::CFriendsLogic::GetInstance(), nullptr);
    ASSERT_NE(Dax::CGuildManager::GetInstance(), nullptr);
    const uint64_t own = 100, allied = 200, enemy = 300, unknown = 999;
    // The guild relations have to be known before anyone arrives, since an entry gets its value
    // when the player is listed.
    guildfeed::HeroGuild(Guilds(), own, "own", {allied}, {enemy});
    const struct {
        uint64_t id;
        bool king;
        bool enemyList;
        bool friendList;
        uint64_t guild;
        int value;
    } cases[] = {
        {8001, true, true, false, enemy, 0},     // the king first of all
        {8002, false, true, true, own, 1},       // the enemy list over any guild and friendship
        {8003, false, false, true, enemy, 2},    // an enemy guild over friendship
        {8004, false, false, true, own, 4},      // a friend over the own guild
        {8005, false, false, false, own, 5},
        {8006, false, false, false, allied, 6},
        {8007, false, false, false, 0, 3},       // a stranger without guild
        {8008, false, false, false, unknown, 3}, // a guild without relation
    };
    int tile = 5;
    for (const auto& c : cases) {
        // Second argument of SetListed: 1 is the enemy list, 0 the friend list. Both are set
        // before the arrival, so the value on arrival already counts them.
        if (c.enemyList)
            Friends().SetListed(c.id, 1, true);
        if (c.friendList)
            Friends().SetListed(c.id, 0, true);
        ASSERT_NO_FATAL_FAILURE(AddPlayer(c.id, "p" + std::to_string(c.id), 20, c.guild, tile++, 14));
        Dax::CPlayer* player = Entity<Dax::CPlayer>(c.id);
        ASSERT_NE(player, nullptr);
        // The flag can only be set on a player who exists, so after he was listed. It does not
        // re-sort him, which is why the value is asked of the function below and not read from the
        // list.
        player->SetKingFlag(c.king);
        ASSERT_NE(Near(), nullptr);
        EXPECT_EQ(Near()->_GetPlayerSortValue(player), c.value) << "player " << c.id;
    }
    ASSERT_NE(Near(), nullptr);
    EXPECT_EQ(Near()->_GetPlayerSortValue(nullptr), CNearInfoLogic::kNotListed);
    EXPECT_EQ(ValueOf(8007), 3) << "listed with the value it had on arrival";
    // The order is checked on the stored values. Player 8001 arrived without the king flag, as a
    // member of an enemy guild, so his entry stands among those of value 2 and the run still has
    // to ascend.
    std::vector<int> values = Values(Listed(kPlayers));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << "the list runs by ascending value";
}

// The elite arrives before the boss, so finding the boss in front proves sorting by value (8
// before 9) and not by arrival.
TEST_F(NearModelTest, MonstersBossesThenElitesPlainOnesNotListed)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kPlain, 10, "plain"}));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5002, kElite, 10, "elite"}));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5003, kBoss, 10, "boss"}));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5004, kNeverListed, 10, "never"}));
    EXPECT_EQ(Ids(Listed(kOthers)), (std::vector<uint64_t>{5003, 5002}));
    EXPECT_EQ(Values(Listed(kOthers)), (std::vector<int>{8, 9}));
    ASSERT_NE(Near(), nullptr);
    // Plain monsters get kNotListed on an ordinary map; the map 42101 case below shows the same
    // kind listed with value 10.
    EXPECT_EQ(Near()->_GetMonsterSortValue(Entity<Dax::CMonster>(5001)), CNearInfoLogic::kNotListed);
    EXPECT_EQ(Near()->_GetMonsterSortValue(nullptr), CNearInfoLogic::kNotListed);
    // A leave message carries the kind in its number: 101105 for players, 101106 for monsters,
    // 101107 for drops, 101130 for NPCs.
    ASSERT_NO_FATAL_FAILURE(Leaves(101106, 5003));
    EXPECT_EQ(Ids(Listed(kOthers)), (std::vector<uint64_t>{5002}));
}

// Every case keeps its entries at one sort value, or adds a few of a neighbouring value, so that
// the second criterion decides: level for players and monsters, template id for drops.
TEST_F(NearModelTest, OrderWithinOneValue)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Arrival {
        char kind;  // 'p' enemy-list player, 'm' monster, 'd' drop
        uint64_t id;
        int level;     // players and monsters
        int templateId;
    };
    // Players traced: 8001 (30) stands alone, 8002 (50) goes before him, 8003 (40) between the
    // two, and 8004 (40) behind 8003, his equal. Drops differ at the head: the second 1011, 7005,
    // goes before the first, 7002.
    const struct {
        const char* what;
        std::vector<Arrival> arrivals;
        std::vector<uint64_t> players, others;
    } cases[] = {
        {"players: higher level first, equal levels in arrival order",
         {{'p', 8001, 30, 0}, {'p', 8002, 50, 0}, {'p', 8003, 40, 0}, {'p', 8004, 40, 0}},
         {8002, 8003, 8004, 8001},
         {}},
        {"bosses by level; equal levels in arrival order; elites after",
         {{'m', 5001, 10, kElite}, {'m', 5002, 10, kBoss}, {'m', 5003, 20, kBoss}, {'m', 5004, 20, kBoss},
          {'m', 5005, 90, kElite}},
         {},
         {5003, 5004, 5002, 5005, 5001}},
        {"drops: 1011 at the head of the drops, the rest by falling template id",
         {{'d', 7001, 0, kDropA}, {'d', 7002, 0, kFirstDrop}, {'d', 7003, 0, kDropC}, {'d', 7004, 0, kDropB},
          {'d', 7005, 0, kFirstDrop}, {'m', 5001, 1, kElite}},
         {},
         {5001, 7005, 7002, 7003, 7004, 7001}},
    };
    // Each case moves its ids up by 100, so no id comes back. Monster 5001 is used by the second
    // and the third case and enters as 5101 and then as 5201. Enemy-list marks of the first case
    // stay set but touch nobody later.
    uint64_t shift = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint64_t> players, others;
        int tile = 3;
        for (const Arrival& a : c.arrivals) {
            const uint64_t id = a.id + shift;
            if (a.kind == 'p') {
                // Listed as an enemy before he arrives, so all players of the case share value 1
                // and only the level can order them.
                Dax::CFriendsLogic::GetInstance()->SetListed(id, 1, true);
                ASSERT_NO_FATAL_FAILURE(AddPlayer(id, "p", a.level, 0, tile++, 15));
            } else if (a.kind == 'm') {
                ASSERT_NO_FATAL_FAILURE(AddMonster({id, a.templateId, a.level, "m"}, tile++, 16));
            } else {
                ASSERT_NO_FATAL_FAILURE(AddDrop(id, a.templateId, 0, 0, tile++, 17));
            }
        }
        for (uint64_t id : c.players)
            players.push_back(id + shift);
        for (uint64_t id : c.others)
            others.push_back(id + shift);
        EXPECT_EQ(Ids(Listed(kPlayers)), players);
        EXPECT_EQ(Ids(Listed(kOthers)), others);
        // Out again before the next case.
        for (const Arrival& a : c.arrivals)
            ASSERT_NO_FATAL_FAILURE(Leaves(a.kind == 'p' ? 101105 : a.kind == 'm' ? 101106 : 101107, a.id + shift));
        // Both sides must be empty here, or leftovers would mix into the order the next case
        // expects.
        EXPECT_TRUE(Listed(kPlayers).empty());
        EXPECT_TRUE(Listed(kOthers).empty());
        shift += 100;
    }
}

TEST_F(NearModelTest, MonstersOfTheSameLevelByNameOnTheAllMonstersMap)
{
    // The map has to be chosen before Enter(), which brings the hero onto it; the check after it
    // makes sure he really stands there.
    m_mapId = 42101;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_EQ(static_cast<int>(Hero()->GetMapID()), 42101);
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kPlain, 10, "bbb"}));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5002, kPlain, 10, "ccc"}, 15, 10));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5003, kPlain, 12, "aaa"}, 16, 10));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5004, kNeverListed, 50, "zzz"}, 17, 10));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5005, kBoss, 1, "boss"}, 18, 10));
    // Equal levels run by falling name: "ccc" stands before "bbb" although it came later. Level 12
    // goes before both in spite of its name "aaa", and the level 1 boss leads because value 8
    // beats 10. Template kNeverListed stays out even at level 50.
    EXPECT_EQ(Ids(Listed(kOthers)), (std::vector<uint64_t>{5005, 5003, 5002, 5001}));
    EXPECT_EQ(Values(Listed(kOthers)), (std::vector<int>{8, 10, 10, 10}));
}

TEST_F(NearModelTest, TheNpc40000AlwaysGoesToTheHead)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kBoss, 10, "boss"}));
    ASSERT_NO_FATAL_FAILURE(AddNpc(6001, kListedNpc));
    ASSERT_NO_FATAL_FAILURE(AddNpc(6002, kOtherNpc));
    ASSERT_NO_FATAL_FAILURE(AddNpc(6003, kListedNpc));
    // The newest NPC goes in front, so 6003 stands before 6001 at the same value 7. NPC 6002 has
    // another template and is not listed at all.
    EXPECT_EQ(Ids(Listed(kOthers)), (std::vector<uint64_t>{6003, 6001, 5001}));
    EXPECT_EQ(Values(Listed(kOthers)), (std::vector<int>{7, 7, 8}));
    ASSERT_NO_FATAL_FAILURE(Leaves(101130, 6003));
    EXPECT_EQ(Ids(Listed(kOthers)), (std::vector<uint64_t>{6001, 5001}));
}

TEST_F(NearModelTest, DeadPlayersLeaveTheListAndComeBackOnRevivalOnce)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8001, "a", 20));
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8002, "b", 30, 0, 13, 12));
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8002, 8001}));
    // Message 103115 kills the player and 103102 further down revives him. The list follows
    // through its listener on the player, so frames have to run before it can be read.
    ServerSends(103115, BE64(8001));
    ASSERT_TRUE(FramesUntil([&] { return Near() && Near()->GetPlayers().size() == 1; }));
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8002}));

    // A dead player coming into view again (the world's appearance event) is not listed,
    // and his listener is not doubled.
    CCEntityChange again;
    again.llEntityId = 8001;
    again.cCode = 1;
    CPublicDispatcher::GetInstance()->DispatchEvent(again);
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8002}));

    ServerSends(103102, BE64(8001));
    ASSERT_TRUE(FramesUntil([&] { return Near() && Near()->GetPlayers().size() == 2; }));
    // The wait ends as soon as two entries exist. A second listener would add its entry about
    // then, so a few more frames give it time to show.
    Frames(3);
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8002, 8001})) << "listed once on revival";
}

TEST_F(NearModelTest, AddingANearbyStrangerAsFriendMovesHimFromThreeToFour)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8001, "a", 20));
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8002, "b", 10, 0, 13, 12));
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8001, 8002}));
    // Both strangers have value 3, with 8001 first by level. As a friend he gets 4 and drops
    // behind 8002, without leaving and coming back.
    Friends().SetListed(8001, 0, true);
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8002, 8001}));
    EXPECT_EQ(ValueOf(8001), 4);
    // The hero's own entry and players not near change nothing.
    Friends().SetListed(hudtest::kHeroId, 0, true);
    // Player 9999 is not in view. The change must not create an entry for him.
    Friends().SetListed(9999, 1, true);
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8002, 8001}));
}

TEST_F(NearModelTest, TheHeroLeavingHisGuildRebuildsThePlayersAnotherChangingIsResorted)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const uint64_t own = 100, enemy = 300;
    guildfeed::HeroGuild(Guilds(), own, "own", {}, {enemy});
    // The guild manager holds the relations, the hero holds his own guild id; both are set so that
    // they agree. HeroLeavesGuild below has to clear the id again.
    Hero()->_SetBanghuiID(own);
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8001, "member", 20, own));
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8002, "loner", 20, 0, 13, 12));
    EXPECT_EQ(ValueOf(8001), 5);
    EXPECT_EQ(ValueOf(8002), 3);

    Dax::CPlayer* loner = Entity<Dax::CPlayer>(8002);
    ASSERT_NE(loner, nullptr);
    // A change of another player's guild re-sorts just his entry: from 3 to 2, which puts him
    // before the guild mate with 5.
    loner->_SetBanghuiID(enemy);
    EXPECT_EQ(ValueOf(8002), 2) << "re-sorted on his guild change";
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8002, 8001}));

    guildfeed::HeroLeavesGuild(Guilds());
    EXPECT_EQ(Hero()->GetBanghuiID(), 0u);
    EXPECT_EQ(ValueOf(8001), 3) << "rebuilt: the former guild mate is a stranger now";
    // Still two entries: the rebuild replaces the list and does not append to it.
    EXPECT_EQ(Listed(kPlayers).size(), 2u);
}

// The rebuild takes every player of the registry, a dead one too; his revival then must
// not list him a second time, or an entry would stay behind once he has gone.
TEST_F(NearModelTest, APlayerRebuiltWhileDeadIsListedOnceAfterHisRevival)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const uint64_t own = 100;
    guildfeed::HeroGuild(Guilds(), own, "own", {}, {});
    Hero()->_SetBanghuiID(own);
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8001, "a", 20));
    ServerSends(103115, BE64(8001));
    ASSERT_TRUE(FramesUntil([&] { return Near() && Near()->GetPlayers().empty(); }));

    guildfeed::HeroLeavesGuild(Guilds());
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8001})) << "rebuilt from the registry";
    ServerSends(103102, BE64(8001));
    // The size of the list can't serve as the sign of his revival, since the rebuild already
    // listed him while dead. The wait therefore looks at his state.
    ASSERT_TRUE(FramesUntil([&] {
        Dax::CPlayer* p = Entity<Dax::CPlayer>(8001);
        return p && p->GetState() != Dax::EStateType_Dead;
    }));
    Frames(3);
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8001})) << "listed once";
    // One leave message takes out one entry. Had the revival added a second, it would remain here.
    ASSERT_NO_FATAL_FAILURE(Leaves(101105, 8001));
    EXPECT_TRUE(Listed(kPlayers).empty()) << "nothing stays behind";
}

TEST_F(NearModelTest, TheCountryHolderMovesToTheHeadOnTheWarMap)
{
    // Set before Enter(), as the holder is moved to the head on this map.
    m_mapId = 20017;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8001, "a", 50));
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8002, "b", 10, 0, 13, 12));
    Dax::CPlayer* holder = Entity<Dax::CPlayer>(8002);
    ASSERT_NE(holder, nullptr);
    // The king flag alone leaves the order as it is; the entry moves only when the event names the
    // holder.
    holder->SetKingFlag(true);
    ASSERT_NE(Hero(), nullptr);
    ASSERT_NE(Near(), nullptr);
    CCountryBatInfo info;
    info.llHolderId = 8002;
    info.strHolderName = "";
    // Dispatched on the hero, where the list listens for it. With an empty name the order by level
    // stays: 50 before 10.
    Hero()->DispatchEvent(info);
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8001, 8002})) << "a nameless holder changes nothing";
    info.strHolderName = "b";
    Hero()->DispatchEvent(info);
    EXPECT_EQ(Ids(Listed(kPlayers)), (std::vector<uint64_t>{8002, 8001}));
    EXPECT_EQ(ValueOf(8002), 0);
}

// Collects the text of each notice in order of arrival. Keeping texts instead of a count lets a
// case see a wrong wording as well as a doubled notice.
class NoticeCounter : public CObjectBase {
public:
    void On(Event& e)
    {
        if (CNoticeMessageEvent* n = dynamic_cast<CNoticeMessageEvent*>(&e))
            texts.push_back(n->strText);
    }
    std::vector<std::string> texts;
};

TEST_F(NearModelTest, NoticesForEveryListedMonsterAndHighestGradeDrops)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    NoticeCounter notices;
    // Declared after the counter and so destroyed before it: the object that registered the
    // listener goes while its target still exists.
    CListenerSet hold;
    hold.Listen(CPublicDispatcher::GetInstance(), CNoticeMessageEvent::EventName, &notices, &NoticeCounter::On);
    // A notice is the text before the name, the name, and the closing text. The last two drops
    // share template kDropB and 6 extras; only the one with the full flag set is announced.
    const struct {
        char kind;
        uint64_t id;
        int templateId;
        uint8_t extras, full;
        std::vector<std::string> texts;
    } cases[] = {
        {'m', 5001, kBoss, 0, 0, {"t102220008wolft102220010"}},
        {'m', 5002, kPlain, 0, 0, {}},
        {'d', 7001, kDropA, 0, 0, {}},
        {'d', 7002, kGradeDrop, 0, 0, {"t102220009pearlt102220010"}},
        {'d', 7003, kFirstDrop, 0, 0, {"t102220009jadet102220010"}},
        {'d', 7004, kDropB, 6, 1, {"t102220009swordt102220010"}},
        {'d', 7005, kDropB, 6, 0, {}},
    };
    int tile = 3;
    for (const auto& c : cases) {
        // Emptied before each arrival, so the comparison covers that arrival alone and an expected
        // empty vector means silence.
        notices.texts.clear();
        if (c.kind == 'm')
            ASSERT_NO_FATAL_FAILURE(AddMonster({c.id, c.templateId, 5, "wolf"}, tile++, 18));
        else
            ASSERT_NO_FATAL_FAILURE(AddDrop(c.id, c.templateId, c.extras, c.full, tile++, 18));
        EXPECT_EQ(notices.texts, c.texts) << c.id;
    }
}

TEST_F(NearModelTest, NoStatusListenerOutlivesTheListOrThePlayersStay)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8001, "a", 20));
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8002, "b", 20, 0, 13, 12));
    // The raw pointers stay good through the test's checks because only the list is destroyed;
    // both players remain in the world.
    Dax::CPlayer* a = Entity<Dax::CPlayer>(8001);
    Dax::CPlayer* b = Entity<Dax::CPlayer>(8002);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Without this the two checks for a missing listener below would pass even if none had ever
    // been added.
    ASSERT_TRUE(a->HasEventListener(CPlayerStatuChg::EventName));
    Hub()._DestroyNearInfoLogic();
    ASSERT_EQ(Near(), nullptr);
    EXPECT_FALSE(a->HasEventListener(CPlayerStatuChg::EventName));
    EXPECT_FALSE(b->HasEventListener(CPlayerStatuChg::EventName));
    // Under ASan a listener left behind would run on freed memory here.
    ServerSends(103115, BE64(8001));
    ASSERT_TRUE(UntilHandled(103115));
    // A player leaving with no list present has to be handled too.
    ASSERT_NO_FATAL_FAILURE(Leaves(101105, 8002));
}

} // namespace
} // namespace othershead
