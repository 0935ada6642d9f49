// The guild manager on its own (no hero, no window): what its messages leave in the
// manager, what it posts and what it sends, and that a message cut anywhere changes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/CGuildUI.h"
#include "Message/MsgIds.h"
#include "PostedMessages.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "loopback/GuildMessages.h"

namespace {

// Runs a CGuildManager without a client around it. Its two outputs are captured: messages it posts
// land in m_queue and requests it sends land in m_sent. Tests push messages in with Feed and then
// read both captures, which are emptied by reading.
class GuildManagerAlone : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The queue and the send hook must stand before the manager is made, because it already
        // sends a request for the guild list on creation. Installed later, the hook would miss
        // that request.
        Dax::SetMainMessageQueue(&m_queue);
        Dax::SetSendToServerHook([this](const char* data, unsigned int length) {
            m_sent.emplace_back(data, length);
            // Reports the full length, as a send that took all the bytes would.
            return static_cast<int>(length);
        });
        m_guilds.reset(new Dax::CGuildManager());
    }
    void TearDown() override
    {
        // The manager goes first, while the queue and the hook it may still use are in place. The
        // hook comes next, since its lambda captures this fixture and must not outlive it.
        m_guilds.reset();
        Dax::SetSendToServerHook(nullptr);
        Dax::SetMainMessageQueue(nullptr);
    }

    // Hands a message body straight to the manager, without a network or a frame loop. An empty
    // payload arrives as a null pointer with length 0, so the handlers are also tried with no data
    // at all.
    void Feed(unsigned int id, const std::string& payload)
    {
        m_guilds->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // Empties the queue and returns the ids in posting order. Tests also call it with the result
    // ignored, to discard what earlier steps posted. It shares the queue with Refreshes(), so
    // whichever of the two runs first takes everything and the other then sees nothing.
    std::vector<unsigned int> Posted() { return entitytest::PostedIds(entitytest::DrainPosted(m_queue)); }
    // The refresh requests posted since the last take, as "kind.view.spare".
    std::vector<std::string> Refreshes()
    {
        std::vector<std::string> out;
        for (const entitytest::Posted& p : entitytest::DrainPosted(m_queue)) {
            // Other ids are dropped here, yet they have left the queue all the same. A test that
            // must also see those has to use Posted() instead.
            if (p.id != MsgId::kGuildTabRefresh || p.payload.size() != 12) continue;
            std::string r;
            for (int i = 0; i < 3; ++i) {
                const unsigned char* b = reinterpret_cast<const unsigned char*>(p.payload.data()) + 4 * i;
                // Each of the three fields is a 32-bit number with its highest byte first. The
                // bytes 00 00 00 02, 00 00 00 01 and 00 00 00 00 give "2.1.0". The casts to
                // unsigned keep the shift by 24 out of the sign bit.
                const int v = static_cast<int>((unsigned(b[0]) << 24) | (unsigned(b[1]) << 16) | (unsigned(b[2]) << 8) | b[3]);
                r += (i ? "." : "") + std::to_string(v);
            }
            out.push_back(r);
        }
        return out;
    }
    // The ids of the requests sent since the last call.
    std::vector<unsigned int> Sent()
    {
        std::vector<unsigned int> ids;
        // The id is the first four bytes of a request, highest byte first: 00 01 D9 84 reads as
        // 121220. A send shorter than four bytes yields no id, but is cleared with the others.
        for (const std::string& s : m_sent)
            if (s.size() >= 4)
                ids.push_back((unsigned(static_cast<unsigned char>(s[0])) << 24) | (unsigned(static_cast<unsigned char>(s[1])) << 16) |
                              (unsigned(static_cast<unsigned char>(s[2])) << 8) | unsigned(static_cast<unsigned char>(s[3])));
        m_sent.clear();
        return ids;
    }

    // A record with one ally (200, since time 1) and one enemy (300). Several tests rely on these
    // two entries, either to see them replaced or to see them survive, so changing them changes
    // what those tests prove.
    static loopback::GuildRecord Guild(uint64_t id, const std::string& name)
    {
        loopback::GuildRecord g;
        g.id = id;
        g.name = name;
        g.leaderId = 7001;
        g.allies = {{200, 1}};
        g.enemies = {{300, 2}};
        return g;
    }

    CProducerAndConsumer m_queue;
    std::vector<std::string> m_sent;
    std::unique_ptr<Dax::CGuildManager> m_guilds;
};

TEST_F(GuildManagerAlone, AsksForTheServersGuildListOnceItIsMade)
{
    // Nothing was fed yet, so the single request seen here comes from creating the manager in
    // SetUp.
    EXPECT_EQ(Sent(), std::vector<unsigned int>{MsgId::kGuildListRequest});
    EXPECT_EQ(Dax::CGuildManager::GetInstance(), m_guilds.get());
    ASSERT_NE(m_guilds->GetGuildUI(), nullptr);
    EXPECT_FALSE(m_guilds->GetGuildUI()->isOpen());
}

TEST_F(GuildManagerAlone, HeroRecordCutAtEveryLengthChangesNothing)
{
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, Guild(100, "青云门")));
    ASSERT_NE(m_guilds->GetGuildInfo(), nullptr);
    // Discards the refreshes of the first record, so that the empty checks in the loop speak of
    // the cuts alone.
    Posted();
    const std::string other = loopback::GuildHeroPayload(0, Guild(555, "别派"));
    // The cuts come from a different guild, 555. If a handler wrote fields before it had read the
    // whole message, the id, the name or the ally count would no longer match guild 100.
    for (const std::string& cut : loopback::GuildCuts(other)) {
        Feed(MsgId::kGuildHeroRecord, cut);
        ASSERT_NE(m_guilds->GetGuildInfo(), nullptr) << cut.size();
        EXPECT_EQ(m_guilds->GetCurrentGuildID(), 100u) << cut.size();
        EXPECT_EQ(m_guilds->GetGuildInfo()->strGuildName, "青云门") << cut.size();
        EXPECT_EQ(m_guilds->GetGuildInfo()->friendGuildList.size(), 1u) << cut.size();
        EXPECT_TRUE(Posted().empty()) << cut.size();
    }
}

TEST_F(GuildManagerAlone, HeroRecordReplacesTheDiplomacyAndPostsTheRefreshes)
{
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, Guild(100, "青云门")));
    // Five tab refreshes come first and the relations message last. The comparison is on the whole
    // vector, so both the number and the order count.
    const std::vector<unsigned int> refreshes{MsgId::kGuildTabRefresh, MsgId::kGuildTabRefresh, MsgId::kGuildTabRefresh,
                                              MsgId::kGuildTabRefresh, MsgId::kGuildTabRefresh,
                                              MsgId::kGuildRelationsChanged};
    EXPECT_EQ(Posted(), refreshes);
    loopback::GuildRecord changed = Guild(100, "青云门");
    changed.allies.clear();
    changed.enemies = {{301, 5}, {302, 6}};
    // Kind 1 for the same guild replaces the ally and enemy lists instead of merging them: enemy
    // 300 must be gone and only 301 and 302 remain, with no allies left.
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(1, changed));
    EXPECT_EQ(Posted(), refreshes);
    ASSERT_NE(m_guilds->GetGuildInfo(), nullptr);
    EXPECT_TRUE(m_guilds->GetGuildInfo()->friendGuildList.empty());
    EXPECT_EQ(m_guilds->GetGuildInfo()->enemyGuildList.size(), 2u);
    EXPECT_EQ(m_guilds->GetGuildInfo()->enemyGuildList.count(300), 0u);
}

TEST_F(GuildManagerAlone, HeroRecordOfGuildZeroDropsTheRecordAndPostsNothing)
{
    // Nothing after a guild id of 0 is read: the whole record, or the kind and the id alone.
    const std::string whole = loopback::GuildHeroPayload(0, Guild(0, ""));
    // One byte of kind and eight of guild id: the shortest message that can still name guild 0.
    const std::string idAlone = whole.substr(0, 1 + 8);
    for (const std::string& zero : {whole, idAlone}) {
        // The record is given back in each round. Without it the second payload would meet a
        // manager that has no record, and dropping one would prove nothing.
        Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, Guild(100, "青云门")));
        ASSERT_NE(m_guilds->GetGuildInfo(), nullptr);
        Posted();
        Feed(MsgId::kGuildHeroRecord, zero);
        EXPECT_EQ(m_guilds->GetGuildInfo(), nullptr) << zero.size();
        EXPECT_EQ(m_guilds->GetCurrentGuildID(), 0u) << zero.size();
        EXPECT_TRUE(Posted().empty()) << zero.size();
    }
}

TEST_F(GuildManagerAlone, HeroRecordOfKindTwoWithoutARecordStillPostsTheRefresh)
{
    // There is no record to drop here, yet kind 2 still posts the relations message. The empty
    // message after it carries no kind and posts nothing.
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroGonePayload());
    EXPECT_EQ(m_guilds->GetGuildInfo(), nullptr);
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kGuildRelationsChanged});
    Feed(MsgId::kGuildHeroRecord, "");
    EXPECT_TRUE(Posted().empty());
}

TEST_F(GuildManagerAlone, ShortNamesFollowTheirKinds)
{
    using N = loopback::GuildShortName;
    // Kind 0 replaces the list, kind 1 adds or overwrites, kind 2 removes. Here {1, 2} becomes {1,
    // 2, 3} with a new name for 2, and removing 1 and the unknown 9 leaves {2, 3}.
    Feed(MsgId::kGuildShortNames, loopback::GuildShortNamesPayload(0, {N{1, 0, "甲"}, N{2, 0, "乙"}}));
    Feed(MsgId::kGuildShortNames, loopback::GuildShortNamesPayload(1, {N{2, 0, "乙二"}, N{3, 0, "丙"}}));
    Feed(MsgId::kGuildShortNames, loopback::GuildShortNamesPayload(2, {N{1, 0, ""}, N{9, 0, ""}}));
    std::vector<std::string> names;
    for (const auto& entry : m_guilds->GetShortGuildInfos()) names.push_back(std::to_string(entry.first) + entry.second.shortName);
    EXPECT_EQ(names, (std::vector<std::string>{"2乙二", "3丙"}));
    // Another full list: 2 and 3 must go, leaving guild 5 alone.
    Feed(MsgId::kGuildShortNames, loopback::GuildShortNamesPayload(0, {N{5, 0, "戊"}}));
    ASSERT_EQ(m_guilds->GetShortGuildInfos().size(), 1u);

    // A count beyond the bytes and every cut leave the names as they were.
    Feed(MsgId::kGuildShortNames, loopback::GuildShortNamesPayload(0, {N{6, 0, "己"}}, 60000));
    for (const std::string& cut : loopback::GuildCuts(loopback::GuildShortNamesPayload(0, {N{6, 0, "己"}, N{7, 0, "庚"}})))
        Feed(MsgId::kGuildShortNames, cut);
    ASSERT_EQ(m_guilds->GetShortGuildInfos().size(), 1u);
    EXPECT_EQ(m_guilds->GetShortGuildInfos().begin()->second.shortName, "戊");
}

TEST_F(GuildManagerAlone, BannerListCountsBannersPerGuildAndDropsGuildZero)
{
    using B = loopback::GuildBanner;
    // Two banners of guild 42 share the id 1005, which tests both the count per guild and which of
    // two equal ids a lookup returns. The entry of guild 0 sits between them, so dropping it must
    // not end the reading of the list.
    B first{42, "青云门", 3, 1005, 80, 0, 0, "甲"};
    B second{42, "青云门", 3, 1005, 60, 0, 0, "乙"};
    B nobody{0, "", 1, 1006, 100, 0, 0, ""};
    B other{43, "别派", 1, 1007, 100, 0, 0, ""};
    Feed(MsgId::kGuildFlagList, loopback::GuildBannersPayload({first, nobody, second, other}, "旗战说明"));
    // Four entries came in and the one of guild 0 was dropped. For that reason its banner 1006 is
    // not found further down, although its id is not zero.
    EXPECT_EQ(m_guilds->GetFlagInfoList().size(), 3u);
    EXPECT_EQ(m_guilds->GetTotalFlagNums(42), 2);
    EXPECT_EQ(m_guilds->GetTotalFlagNums(43), 1);
    EXPECT_EQ(m_guilds->GetTotalFlagNums(0), 0);
    ASSERT_NE(m_guilds->GetFlagInfoByID(1005), nullptr);
    EXPECT_EQ(m_guilds->GetFlagInfoByID(1005)->strText2, "甲");  // the one that came first
    EXPECT_EQ(m_guilds->GetFlagInfoByID(1006), nullptr);
    EXPECT_EQ(m_guilds->GetFlagInfoByID(0), nullptr);
    EXPECT_EQ(m_guilds->GetStrGuildDis(), "旗战说明");
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kGuildTabRefresh});

    // Cut anywhere or lying about its count: the list stays.
    for (const std::string& cut : loopback::GuildCuts(loopback::GuildBannersPayload({other}, "x")))
        Feed(MsgId::kGuildFlagList, cut);
    // One entry with a claimed count of 2, so the second read runs out of bytes.
    Feed(MsgId::kGuildFlagList, loopback::GuildBannersPayload({other}, "x", 2));
    EXPECT_EQ(m_guilds->GetTotalFlagNums(42), 2);
    EXPECT_TRUE(Posted().empty());

    // A valid list replaces everything, the description included: an empty text overwrites the old
    // one rather than leaving it.
    Feed(MsgId::kGuildFlagList, loopback::GuildBannersPayload({other}, ""));
    EXPECT_EQ(m_guilds->GetTotalFlagNums(42), 0);
    EXPECT_EQ(m_guilds->GetStrGuildDis(), "");
}

TEST_F(GuildManagerAlone, BannerWarFollowsTheValue)
{
    // The cases run on one manager, so each value must undo the one before. 0xffffffff shows that
    // a value with its top bit set also means war and is returned unchanged as unsigned.
    struct Case {
        uint32_t value;
        bool war;
    } cases[] = {{1, true}, {0, false}, {0xffffffffu, true}, {0, false}};
    for (const Case& c : cases) {
        Feed(MsgId::kGuildFlagWar, loopback::GuildBannerWarPayload(c.value));
        EXPECT_EQ(m_guilds->IsChaQi(), c.war) << c.value;
        EXPECT_EQ(m_guilds->GetChaQiValue(), c.value);
    }
    Feed(MsgId::kGuildFlagWar, loopback::GuildBannerWarPayload(5));
    Feed(MsgId::kGuildFlagWar, "\x00\x00\x00");
    EXPECT_EQ(m_guilds->GetChaQiValue(), 5u);
}

TEST_F(GuildManagerAlone, GuildlessHeroSendsNoDisbandButLeaves)
{
    // Discards the guild list request from SetUp, which would otherwise be counted below.
    Sent();
    Feed(MsgId::kGuildDisbandAnswer, "");
    EXPECT_TRUE(Sent().empty());
    Feed(MsgId::kGuildLeaveAnswer, "");
    EXPECT_EQ(Sent(), std::vector<unsigned int>{MsgId::kGuildLeave});
}

TEST_F(GuildManagerAlone, RelationAndDisplayNameAsOneTable)
{
    // Without the text table the prefixes are empty: a display name is the guild's own name.
    loopback::GuildRecord own = Guild(100, "本帮");
    // Guild 100 is listed among its own allies and 400 is an enemy that the guild list below does
    // not hold. These two entries drive the cases where one source of an answer must win over
    // another.
    own.allies = {{200, 1}, {100, 1}};
    own.enemies = {{300, 2}, {400, 3}};
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, own));
    loopback::GuildRecord ally = Guild(200, "盟派");
    ally.kingCity = 1;
    Feed(MsgId::kGuildList, loopback::GuildListPayload(0, {Guild(100, "本帮"), ally, Guild(300, "敌派"), Guild(500, "路人")}));
    // The server may name guild 0 too: only the guild list never holds it.
    Feed(MsgId::kGuildShortNames, loopback::GuildShortNamesPayload(0, {{0, 0, "零"}, {400, 0, "短名"}, {600, 0, "只短名"}}));
    // Relations: 0 the hero's own guild, 1 ally, 2 enemy, 4 none of these. The own guild is
    // decided before the ally list, so 100 gives 0. "mine" is filled from the guild list only,
    // while "name" falls back to the short names: 400 gives "" for the first and its short name
    // for the second.
    struct Case {
        const char* what;
        unsigned long long guild;
        int relation;
        const char* mine;
        const char* name;
    } cases[] = {
        {"own, also listed as an ally", 100, 0, "本帮", "本帮"},
        {"ally, the king's guild", 200, 1, "盟派", "盟派"},
        {"enemy", 300, 2, "敌派", "敌派"},
        {"enemy not listed, known by short name", 400, 2, "", "短名"},
        {"listed, no relation", 500, 4, "路人", "路人"},
        {"short name only", 600, 4, "", "只短名"},
        {"unknown", 700, 4, "", ""},
        {"guild 0, known by short name", 0, 4, "", "零"},
    };
    for (const Case& c : cases) {
        // Starts at a value that no case expects, so a call that leaves the output untouched fails
        // the check.
        int relation = -1;
        EXPECT_EQ(m_guilds->GetBangYuMine(c.guild, relation), c.mine) << c.what;
        EXPECT_EQ(relation, c.relation) << c.what;
        EXPECT_EQ(m_guilds->GetBangName(c.guild), c.name) << c.what;
    }
}

TEST_F(GuildManagerAlone, JoiningBeforeTheRecordOpensTheWindowOnceTheRecordCame)
{
    Feed(MsgId::kGuildJoined, std::string(1, '\0'));
    // The joining came before the guild record. Update has nothing to open yet and must keep the
    // request pending instead of dropping it.
    m_guilds->Update(0.1f);
    EXPECT_TRUE(Posted().empty()) << "no guild yet";
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, Guild(100, "青云门")));
    // Takes the record's own refreshes away, so the next check sees only what Update posts.
    Posted();
    m_guilds->Update(0.1f);
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kRowGuildTap});
    m_guilds->Update(0.1f);
    EXPECT_TRUE(Posted().empty()) << "only once";
    // With the record there, 121101 posts the opening at once.
    Feed(MsgId::kGuildJoined, std::string(1, '\0'));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kRowGuildTap});
    // The opening was posted directly by the message, so nothing may be left pending. Otherwise
    // Update would open the window a second time.
    m_guilds->Update(0.1f);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(GuildManagerAlone, LeaveResultPostsTheRefreshOnlyOnSuccess)
{
    // Both outcomes are told with a notice (109101).
    Feed(MsgId::kGuildLeaveResult, loopback::GuildResultPayload(1));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kNoticeClient});
    Feed(MsgId::kGuildLeaveResult, loopback::GuildResultPayload(0));
    EXPECT_EQ(Posted(), (std::vector<unsigned int>{MsgId::kNoticeClient, MsgId::kGuildRelationsChanged}));
    Feed(MsgId::kGuildLeaveResult, "");
    EXPECT_TRUE(Posted().empty());
}

TEST_F(GuildManagerAlone, AlliesAndEnemiesAddedByTheDiplomacyKeepAnExistingEntry)
{
    m_guilds->DealFriendGuild(200, 1);
    EXPECT_EQ(m_guilds->GetGuildInfo(), nullptr) << "nothing without a record";
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, Guild(100, "青云门")));
    // The second argument picks the list: 1 adds an ally, 2 an enemy, and 3 touches neither.
    // Starting from ally 200 and enemy 300, the four calls add 201 and 301, which makes the total
    // of 4 checked at the end.
    m_guilds->DealFriendGuild(200, 1);  // already an ally since time 1
    m_guilds->DealFriendGuild(201, 1);
    m_guilds->DealFriendGuild(301, 2);
    m_guilds->DealFriendGuild(401, 3);
    ASSERT_NE(m_guilds->GetGuildInfo(), nullptr);
    const Dax::UIGuildInfo& g = *m_guilds->GetGuildInfo();
    ASSERT_EQ(g.friendGuildList.count(200), 1u);
    EXPECT_EQ(g.friendGuildList.at(200).nDiplomaticTime, 1u);
    ASSERT_EQ(g.friendGuildList.count(201), 1u);
    // A new entry gets its own time, which only has to be above 1. That tells it from ally 200,
    // whose time of 1 must not be overwritten by the repeated call.
    EXPECT_GT(g.friendGuildList.at(201).nDiplomaticTime, 1u);
    EXPECT_EQ(g.enemyGuildList.count(301), 1u);
    EXPECT_EQ(g.friendGuildList.size() + g.enemyGuildList.size(), 4u);
}

// ---- the guild window object's lists ----

TEST_F(GuildManagerAlone, GuildListFollowsItsKindAndStopsAtGuildZero)
{
    ASSERT_NE(m_guilds->GetGuildUI(), nullptr);
    Dax::CGuildUI& ui = *m_guilds->GetGuildUI();
    // Three guilds, then kind 2 removes guild 2, then kind 1 renames guild 3 and stops at the
    // entry of guild 0. The list ends as {1, 3}, so a size of 2 is also what the bad messages
    // further down must leave.
    Feed(MsgId::kGuildList, loopback::GuildListPayload(0, {Guild(1, "甲"), Guild(2, "乙"), Guild(3, "丙")}));
    EXPECT_EQ(ui.GetGuildList().size(), 3u);
    Feed(MsgId::kGuildList, loopback::GuildListPayload(2, {Guild(2, "")}));
    EXPECT_EQ(ui.GetGuildList().size(), 2u);
    EXPECT_EQ(ui.GetGuildInfo(2), nullptr);
    Feed(MsgId::kGuildList, loopback::GuildListPayload(1, {Guild(3, "丙二"), Guild(0, ""), Guild(4, "丁")}));
    ASSERT_NE(ui.GetGuildInfo(3), nullptr);
    EXPECT_EQ(ui.GetGuildInfo(3)->strGuildName, "丙二");
    EXPECT_EQ(ui.GetGuildInfo(4), nullptr) << "the entries after guild 0 are not read";
    EXPECT_EQ(ui.GetGuildInfo(0), nullptr);
    // Cut anywhere or lying about its count: the list stays.
    const std::string full = loopback::GuildListPayload(0, {Guild(7, "庚")});
    // Cuts under three bytes are left out because a message of kind 0 that short is not ignored:
    // it empties the list, as tested below.
    for (const std::string& cut : loopback::GuildCuts(full))
        if (cut.size() >= 3) Feed(MsgId::kGuildList, cut);
    Feed(MsgId::kGuildList, loopback::GuildListPayload(0, {Guild(7, "庚")}, 2));
    EXPECT_EQ(ui.GetGuildList().size(), 2u);
    // A full list under three bytes still empties it.
    Feed(MsgId::kGuildList, std::string(1, '\0'));
    EXPECT_TRUE(ui.GetGuildList().empty());
    Feed(MsgId::kGuildList, loopback::GuildListPayload(0, {Guild(8, "辛")}));
    // The explicit length keeps the zero byte, at which a plain literal would end. The message is
    // thus kind 1 with one more byte, too short for a count, and must leave guild 8 in place.
    Feed(MsgId::kGuildList, std::string("\1\0", 2));
    EXPECT_EQ(ui.GetGuildList().size(), 1u) << "only a full list is emptied";
}

TEST_F(GuildManagerAlone, MemberListsFollowTheirKindsAndPostTheMarksRefresh)
{
    ASSERT_NE(m_guilds->GetGuildUI(), nullptr);
    Dax::CGuildUI& ui = *m_guilds->GetGuildUI();
    loopback::GuildMember a, b, c;
    a.id = 1, a.name = "甲";
    b.id = 2, b.name = "乙";
    c.id = 3, c.name = "丙";
    Posted();
    Feed(MsgId::kGuildMembers, loopback::GuildMembersPayload(0, {a, b, c}));
    EXPECT_EQ(ui.GetMemberList().size(), 3u);
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kGuildRelationsChanged});
    EXPECT_TRUE(m_guilds->isMyMember(2));
    // Kind 2 removes by id. The neighbours 1 and 3 are checked by name, since a size of 2 alone
    // would not show which member went.
    Feed(MsgId::kGuildMembers, loopback::GuildMembersPayload(2, {b}));
    EXPECT_EQ(ui.GetMemberList().size(), 2u);
    EXPECT_FALSE(ui.isMyBangMember(2));
    EXPECT_NE(ui.GetMemberInfo(1), nullptr);
    EXPECT_NE(ui.GetMemberInfo(3), nullptr);
    // One member: kind 0 adds without clearing; the kind alone still posts the refresh.
    b.name = "乙二";
    // In a member list kind 0 replaces everything, but here it only adds: two members become three
    // instead of one.
    Feed(MsgId::kGuildOneMember, loopback::GuildOneMemberPayload(0, &b));
    EXPECT_EQ(ui.GetMemberList().size(), 3u);
    ASSERT_NE(ui.GetMemberInfo(2), nullptr);
    EXPECT_EQ(ui.GetMemberInfo(2)->memberName, "乙二");
    Posted();
    Feed(MsgId::kGuildOneMember, loopback::GuildOneMemberPayload(1, nullptr));
    // Read with Refreshes() to check which tabs are asked for, here 1 and 3, and not merely that
    // something was posted.
    EXPECT_EQ(Refreshes(), (std::vector<std::string>{"1.0.0", "3.0.0"}));
    // Cut or lying: unchanged, nothing posted.
    for (const std::string& cut : loopback::GuildCuts(loopback::GuildMembersPayload(0, {a})))
        Feed(MsgId::kGuildMembers, cut);
    Feed(MsgId::kGuildMembers, loopback::GuildMembersPayload(0, {a}, 3));
    const std::string one = loopback::GuildOneMemberPayload(2, &a);
    // One byte short in a message that would remove member 1. A size of 3 afterwards shows that
    // the removal did not happen on partial data.
    Feed(MsgId::kGuildOneMember, one.substr(0, one.size() - 1));
    EXPECT_EQ(ui.GetMemberList().size(), 3u);
    EXPECT_TRUE(Posted().empty());
    // Kind 0 with no members empties the list.
    Feed(MsgId::kGuildMembers, loopback::GuildMembersPayload(0, {}));
    EXPECT_TRUE(ui.GetMemberList().empty());
}

TEST_F(GuildManagerAlone, EveryTabIsRefreshedAfterTheHeroRecordInItsOrder)
{
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, Guild(100, "青云门")));
    // These are the five tab refreshes that open the hero record's posts, now with their
    // arguments. Tab 2 comes twice, first as view 0 and at the end as view 1.
    EXPECT_EQ(Refreshes(), (std::vector<std::string>{"2.0.0", "1.0.0", "0.0.0", "3.0.0", "2.1.0"}));
}

TEST_F(GuildManagerAlone, APlayersGuildChangeAsksForTheMembersOnlyForTheHerosGuild)
{
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, Guild(100, "青云门")));
    Posted();
    Sent();
    // Player 7 moves to guild 555, which is not the hero's. The tabs are refreshed anyway, but the
    // member list is only requested when the new guild is 100.
    Feed(MsgId::kPlayerGuild, loopback::GuildPlayerGuildPayload(7, 555));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Refreshes(), (std::vector<std::string>{"1.0.0", "0.0.0", "3.0.0"}));
    Feed(MsgId::kPlayerGuild, loopback::GuildPlayerGuildPayload(7, 100));
    EXPECT_EQ(Sent(), std::vector<unsigned int>{MsgId::kGuildMembersRequest});
    EXPECT_EQ(Refreshes().size(), 3u);
    // The message holds two ids of eight bytes, so 15 bytes cut the second one. Neither a request
    // nor a refresh may follow.
    Feed(MsgId::kPlayerGuild, loopback::GuildPlayerGuildPayload(7, 100).substr(0, 15));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Posted().empty());
}

TEST_F(GuildManagerAlone, RequestResultsPostTheirRefreshes)
{
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, Guild(100, "青云门")));
    Posted();
    Sent();
    // Each row gives a result message, its result byte, the tab refreshes and the requests
    // expected from it. In the rows with a request the result is 0. The other results, where
    // listed, at most refresh a tab.
    struct Case {
        unsigned int id;
        uint8_t result;
        std::vector<std::string> refreshes;
        std::vector<unsigned int> sent;
    } cases[] = {
        {MsgId::kGuildAnswerResult, 0, {"1.0.0"}, {MsgId::kGuildMembersRequest}},
        {MsgId::kGuildAnswerResult, 1, {"1.0.0"}, {}},
        {MsgId::kGuildOfficeResult, 0, {"1.0.0"}, {MsgId::kGuildMembersRequest}},
        {MsgId::kGuildOfficeResult, 3, {"1.0.0"}, {}},
        {MsgId::kGuildMemberResult, 1, {"1.0.0"}, {}},
        {MsgId::kGuildNoticeResult, 1, {"3.0.0"}, {}},
        {MsgId::kGuildContributeResult, 0, {"3.0.0"}, {}},
        {MsgId::kGuildContributeResult, 1, {}, {}},
        // A rename that went through asks for the server's guild list again.
        {MsgId::kGuildRenameResult, 0, {"3.0.0"}, {MsgId::kGuildListRequest}},
        {MsgId::kGuildLevelUpResult, 2, {"3.0.0"}, {}},
        {MsgId::kGuildJoinResult, 1, {}, {}},
    };
    for (const Case& c : cases) {
        // Both captures are read in each round, so one case leaves nothing behind for the next.
        // The guild record fed at the start stays for all of them.
        Feed(c.id, loopback::GuildResultPayload(c.result));
        EXPECT_EQ(Refreshes(), c.refreshes) << c.id << "/" << int(c.result);
        EXPECT_EQ(Sent(), c.sent) << c.id << "/" << int(c.result);
    }
    // An expulsion that went through refreshes the guild marks too.
    Feed(MsgId::kGuildExpelResult, loopback::GuildResultPayload(0));
    // Posted() is used because Refreshes() would leave out the relations message, which has to
    // come before the tab refresh.
    EXPECT_EQ(Posted(), (std::vector<unsigned int>{MsgId::kGuildRelationsChanged, MsgId::kGuildTabRefresh}));
    // A result without its byte does nothing.
    Feed(MsgId::kGuildAnswerResult, "");
    EXPECT_TRUE(Posted().empty());
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
