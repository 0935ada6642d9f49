// The dev server's guild: its entry frames put the hero into a guild with one ally and one
// enemy and a planted banner, and the list, member and event answers fill the window's
// tabs; a hero without a guild gets empty answers. Contributions are kept,
// and the banner configuration the server writes is one the manager reads.

#include "GuildNewsKit.h"
#include "devserver/GuildPlay.h"
#include "fixtures/PlistWriter.h"
#include "loopback/ProtocolServer.h"
#include "ui/ImageFixture.h"

namespace guildtest {
namespace {

// The payload defaults to empty for requests that carry only a message id, such as 149201 and
// 121203.
loopback::ReceivedFrame Asked(uint32_t id, const std::string& payload = std::string())
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload = payload;
    return f;
}

class GuildDevServerTest : public GuildNewsTest {
protected:
    static Dax::CGuildManager& Guilds() { return *Dax::CGuildManager::GetInstance(); }
    // The server's bytes as they arrive, then the frames until the message is handled.
    void Deliver(const std::string& frames, unsigned int last)
    {
        // An empty answer would leave the wait below with no message to end on.
        ASSERT_FALSE(frames.empty());
        // Messages handled earlier are taken out first, so the wait ends on this delivery and not
        // on an older message of the same id.
        TakeHandled();
        ASSERT_TRUE(m_game.send(frames));
        ASSERT_TRUE(UntilHandled(last));
        Frames(3);
    }
};

TEST_F(GuildDevServerTest, AGuildlessHeroGetsEmptyAnswers)
{
    devserver::GuildResponder demo(false, hudtest::kHeroId);
    EXPECT_TRUE(demo.EntryFrames().empty()) << "nothing is sent at entry";
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Deliver(demo.answer(Asked(149201)), 149101));
    EXPECT_EQ(Guilds().GetCurrentGuildID(), 0u);
    ASSERT_NO_FATAL_FAILURE(Deliver(demo.answer(Asked(121203)), 121103));
    EXPECT_TRUE(Window().GetGuildList().empty());
    // The count constructor is needed for eight zero bytes; a plain literal would end at its first
    // zero.
    ASSERT_NO_FATAL_FAILURE(Deliver(demo.answer(Asked(121221, std::string(8, '\0'))), 121121));
    EXPECT_TRUE(News().GetEvents().empty());
}

TEST_F(GuildDevServerTest, AtEntryTheHeroLeadsAGuildWithAnAllyAndAnEnemy)
{
    devserver::GuildResponder server(true, hudtest::kHeroId);
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The manager is filled from the entry frames alone; the window has not asked for anything
    // yet.
    ASSERT_NO_FATAL_FAILURE(Deliver(server.EntryFrames(), 149101));
    EXPECT_EQ(Guilds().GetCurrentGuildID(), devserver::GuildResponder::kOwnGuild);
    const Dax::UIGuildInfo* own = Guilds().GetGuildInfo();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->strGuildName, "青云门");
    EXPECT_EQ(own->llBangZhuid, hudtest::kHeroId);
    EXPECT_EQ(own->friendGuildList.size(), 1u);
    EXPECT_EQ(own->friendGuildList.count(devserver::GuildResponder::kAllyGuild), 1u);
    EXPECT_EQ(own->enemyGuildList.count(devserver::GuildResponder::kEnemyGuild), 1u);
    ASSERT_EQ(Guilds().GetFlagInfoList().size(), 1u);
    EXPECT_EQ(Guilds().GetTotalFlagNums(devserver::GuildResponder::kOwnGuild), 1);

    // The list names the ally and the enemy.
    ASSERT_NO_FATAL_FAILURE(Deliver(server.answer(Asked(121203)), 121103));
    // relation is an output parameter, and -1 is only its start value. The enemy lookup below
    // reuses the variable and ignores the returned name, so its check rests on the call writing
    // relation again.
    int relation = -1;
    EXPECT_EQ(Guilds().GetBangYuMine(devserver::GuildResponder::kAllyGuild, relation), "t101720066盟友会") << "the guild prefix, then the name";
    EXPECT_EQ(relation, Dax::CGuildManager::kAllied);
    Guilds().GetBangYuMine(devserver::GuildResponder::kEnemyGuild, relation);
    EXPECT_EQ(relation, Dax::CGuildManager::kEnemy);
    EXPECT_EQ(Guilds().GetBangName(devserver::GuildResponder::kEnemyGuild), "t101720066仇敌帮");
    ASSERT_NO_FATAL_FAILURE(Deliver(server.answer(Asked(121206, std::string(8, '\0'))), 121106));
    EXPECT_EQ(Window().GetMemberList().size(), 3u);

    // The news tab shows the events and the contributions.
    ASSERT_NO_FATAL_FAILURE(OpenTab("currency_3"));
    ASSERT_NO_FATAL_FAILURE(Deliver(server.answer(Asked(121221, std::string(8, '\0'))), 121121));
    const std::vector<std::string> lines = EventLines();
    ASSERT_EQ(lines.size(), 3u);
    // Only a part of each line is compared, since other text may stand around it. The creation of
    // the guild comes last in the list.
    EXPECT_NE(lines[0].find("[弟子]捐献帮贡"), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find("[hero]创建了帮会"), std::string::npos) << lines[2];
    Tap(In<Dax::CWidget>(News().GetForm(), "currency_gongxian"));
    Frames(3);
    // The lambda gives the inner assertion a function of its own to leave, so a null button is
    // never passed to OnClickSortButton and the outer macro then ends the test.
    ASSERT_NO_FATAL_FAILURE(
        [&] {
            Dax::CWidget* b = In<Dax::CWidget>(News().GetForm(), "faction_paixu_u2");
            ASSERT_NE(b, nullptr);
            News().OnClickSortButton(b);
            Frames(2);
        }());
    EXPECT_EQ(RankNames(), (std::vector<std::string>{"弟子", "hero", "副手"}));
}

TEST_F(GuildDevServerTest, ContributionsAreKeptAsTheyCame)
{
    devserver::GuildResponder server(true, 900);
    EXPECT_EQ(server.answer(Asked(121214, "abc")), "");
    // The explicit length of 2 keeps the leading zero byte; built from the literal alone the
    // string would be empty and the check would prove nothing.
    EXPECT_EQ(server.answer(Asked(121214, std::string("\0\x01", 2))), "");
    EXPECT_EQ(server.Contributions(), (std::vector<std::string>{"abc", std::string("\0\x01", 2)}));
    // An id the responder does not know is answered with an empty string, as a contribution is,
    // but it adds nothing to the kept list checked above.
    EXPECT_EQ(server.answer(Asked(999999)), "");
}

class GuildDevServerBannersTest : public GuildDevServerTest {
protected:
    void WriteAssets() override
    {
        // The base assets are written first, so the server's text is what stands in qizhi.xml when
        // the world loads, whatever the base put there.
        ASSERT_NO_FATAL_FAILURE(GuildDevServerTest::WriteAssets());
        const std::string xml = devserver::GuildResponder::BannerConfig();
        ASSERT_TRUE(uiw::SaveBytes(Asset("Config/database/qizhi.xml"), uiw::Bytes(xml.begin(), xml.end())));
    }
};

TEST_F(GuildDevServerBannersTest, TheBannerConfigurationIsReadByTheManager)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const Dax::GuildFlagUpdata* two = Guilds().GetFlagData(2);
    ASSERT_NE(two, nullptr);
    // levelup is split into numbers while shuxing stays text, so "80" is compared as a string.
    EXPECT_EQ(two->levelup, (std::vector<int>{3000, 20, 20, 20, 20}));
    EXPECT_EQ(two->shuxing, "80");
    EXPECT_EQ(two->atk, 20);
    EXPECT_NE(Guilds().GetFlagData(3), nullptr);
    // A level outside the configuration gives null and not the nearest record, so callers have to
    // check the pointer.
    EXPECT_EQ(Guilds().GetFlagData(4), nullptr);
}

}  // namespace
}  // namespace guildtest
