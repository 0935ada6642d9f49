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

class GuildManagerAlone : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dax::SetMainMessageQueue(&m_queue);
        Dax::SetSendToServerHook([this](const char* data, unsigned int length) {
            m_sent.emplace_back(data, length);
            return static_cast<int>(length);
        });
        m_guilds.reset(new Dax::CGuildManager());
    }
    void TearDown() override
    {
        m_guilds.reset();
        Dax::SetSendToServerHook(nullptr);
        Dax::SetMainMessageQueue(nullptr);
    }

    void Feed(unsigned int id, const std::string& payload)
    {
        m_guilds->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    std::vector<unsigned int> Posted() { return entitytest::PostedIds(entitytest::DrainPosted(m_queue)); }
    // The ids of the requests sent since the last call.
    std::vector<unsigned int> Sent()
    {
        std::vector<unsigned int> ids;
        for (const std::string& s : m_sent)
            if (s.size() >= 4)
                ids.push_back((unsigned(static_cast<unsigned char>(s[0])) << 24) | (unsigned(static_cast<unsigned char>(s[1])) << 16) |
                              (unsigned(static_cast<unsigned char>(s[2])) << 8) | unsigned(static_cast<unsigned char>(s[3])));
        m_sent.clear();
        return ids;
    }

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
    EXPECT_EQ(Sent(), std::vector<unsigned int>{MsgId::kGuildListRequest});
    EXPECT_EQ(Dax::CGuildManager::GetInstance(), m_guilds.get());
    EXPECT_NE(m_guilds->GetGuildUI(), nullptr);
    EXPECT_FALSE(m_guilds->GetGuildUI()->isOpen());
}

TEST_F(GuildManagerAlone, HeroRecordCutAtEveryLengthChangesNothing)
{
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, Guild(100, "青云门")));
    ASSERT_NE(m_guilds->GetGuildInfo(), nullptr);
    Posted();
    const std::string other = loopback::GuildHeroPayload(0, Guild(555, "别派"));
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
    const std::vector<unsigned int> refreshes{MsgId::kGuildTabRefresh, MsgId::kGuildTabRefresh, MsgId::kGuildTabRefresh,
                                              MsgId::kGuildTabRefresh, MsgId::kGuildTabRefresh,
                                              MsgId::kGuildRelationsChanged};
    EXPECT_EQ(Posted(), refreshes);
    loopback::GuildRecord changed = Guild(100, "青云门");
    changed.allies.clear();
    changed.enemies = {{301, 5}, {302, 6}};
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(1, changed));
    EXPECT_EQ(Posted(), refreshes);
    EXPECT_TRUE(m_guilds->GetGuildInfo()->friendGuildList.empty());
    EXPECT_EQ(m_guilds->GetGuildInfo()->enemyGuildList.size(), 2u);
    EXPECT_EQ(m_guilds->GetGuildInfo()->enemyGuildList.count(300), 0u);
}

TEST_F(GuildManagerAlone, HeroRecordOfGuildZeroDropsTheRecordAndPostsNothing)
{
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, Guild(100, "青云门")));
    Posted();
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroPayload(0, Guild(0, "")));
    EXPECT_EQ(m_guilds->GetGuildInfo(), nullptr);
    EXPECT_EQ(m_guilds->GetCurrentGuildID(), 0u);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(GuildManagerAlone, HeroRecordOfKindTwoWithoutARecordStillPostsTheRefresh)
{
    Feed(MsgId::kGuildHeroRecord, loopback::GuildHeroGonePayload());
    EXPECT_EQ(m_guilds->GetGuildInfo(), nullptr);
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kGuildRelationsChanged});
    Feed(MsgId::kGuildHeroRecord, "");
    EXPECT_TRUE(Posted().empty());
}

TEST_F(GuildManagerAlone, ShortNamesFollowTheirKinds)
{
    using N = loopback::GuildShortName;
    Feed(MsgId::kGuildShortNames, loopback::GuildShortNamesPayload(0, {N{1, 0, "甲"}, N{2, 0, "乙"}}));
    Feed(MsgId::kGuildShortNames, loopback::GuildShortNamesPayload(1, {N{2, 0, "乙二"}, N{3, 0, "丙"}}));
    Feed(MsgId::kGuildShortNames, loopback::GuildShortNamesPayload(2, {N{1, 0, ""}, N{9, 0, ""}}));
    std::vector<std::string> names;
    for (const auto& entry : m_guilds->GetShortGuildInfos()) names.push_back(std::to_string(entry.first) + entry.second.shortName);
    EXPECT_EQ(names, (std::vector<std::string>{"2乙二", "3丙"}));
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
    B first{42, "青云门", 3, 1005, 80, 0, 0, "甲"};
    B second{42, "青云门", 3, 1005, 60, 0, 0, "乙"};
    B nobody{0, "", 1, 1006, 100, 0, 0, ""};
    B other{43, "别派", 1, 1007, 100, 0, 0, ""};
    Feed(MsgId::kGuildFlagList, loopback::GuildBannersPayload({first, nobody, second, other}, "旗战说明"));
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
    Feed(MsgId::kGuildFlagList, loopback::GuildBannersPayload({other}, "x", 2));
    EXPECT_EQ(m_guilds->GetTotalFlagNums(42), 2);
    EXPECT_TRUE(Posted().empty());

    Feed(MsgId::kGuildFlagList, loopback::GuildBannersPayload({other}, ""));
    EXPECT_EQ(m_guilds->GetTotalFlagNums(42), 0);
    EXPECT_EQ(m_guilds->GetStrGuildDis(), "");
}

TEST_F(GuildManagerAlone, BannerWarFollowsTheValue)
{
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
    Sent();
    Feed(MsgId::kGuildDisbandAnswer, "");
    EXPECT_TRUE(Sent().empty());
    Feed(MsgId::kGuildLeaveAnswer, "");
    EXPECT_EQ(Sent(), std::vector<unsigned int>{MsgId::kGuildLeave});
}

}  // namespace
