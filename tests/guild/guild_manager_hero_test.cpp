// The guild manager in the running client: the hero's avatar follows the hero's guild
// record, the guild-change event comes once per new record, the leader alone may disband,
// and the banner configuration is read from the assets with its defaults.

#include "GuildKit.h"

#include "Eneity/Role/Role.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"

namespace {

using guildtest::GuildTest;

// Collects the player id of each guild-change event in the order of arrival, so a test can check
// how many events came and for whom by comparing one vector.
struct GuildChanges : public CObjectBase {
    std::vector<unsigned long long> players;
    // The cast is unchecked, so this handler may only be registered under
    // CPlayerGuildChanged::EventName.
    void OnChange(Event& e) { players.push_back(static_cast<CPlayerGuildChanged&>(e).llPlayerId); }
};

class GuildHeroTest : public GuildTest {
protected:
    void TearDown() override
    {
        // The dispatcher was given the address of m_changes, so the listener goes before the
        // fixture is destroyed. This runs after each test of the fixture, also after those that
        // never registered it, and the null check covers a dispatcher that does not exist.
        if (Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance()) bus->RemoveEventListener(CPlayerGuildChanged::EventName, &m_changes);
        GuildTest::TearDown();
    }
    GuildChanges m_changes;
};

TEST_F(GuildHeroTest, TheAvatarFollowsTheRecordAndTheManagerAnnouncesOnlyANewRecord)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Registered only after the world is entered, so events from entering it are not counted.
    Dax::CPublicDispatcher::GetInstance()->AddEventListener(CPlayerGuildChanged::EventName, &m_changes, &GuildChanges::OnChange);
    const unsigned long long hero = Hero()->GetEntityID();
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild(100)));
    EXPECT_EQ(Hero()->GetBanghuiID(), 100u);
    // The avatar's own change and the manager's announcement of the new record.
    EXPECT_EQ(m_changes.players, (std::vector<unsigned long long>{hero, hero}));
    ASSERT_TRUE(UntilHandled(10019));
    m_changes.players.clear();
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild(100)));
    EXPECT_TRUE(m_changes.players.empty()) << "the same guild again only replaces the record";
    ASSERT_TRUE(UntilHandled(10019));

    // A record cut short changes nothing: not the record, not the avatar, nothing posted.
    loopback::GuildRecord other = OwnGuild(555);
    const std::string whole = loopback::GuildHeroPayload(0, other);
    // Drops the last three bytes, so nearly the whole record is readable and only its end is
    // missing.
    ASSERT_NO_FATAL_FAILURE(SendRaw(121390, whole.substr(0, whole.size() - 3)));
    Frames(2);
    EXPECT_EQ(Guilds().GetCurrentGuildID(), 100u);
    EXPECT_EQ(Hero()->GetBanghuiID(), 100u);
    EXPECT_EQ(HandledCount(10019), 0u);

    // Kind 2: no guild; the avatar's guild goes, an open window closes, the marks refresh.
    ASSERT_NO_FATAL_FAILURE(Toggle());
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NO_FATAL_FAILURE(SendRaw(121390, loopback::GuildHeroGonePayload()));
    EXPECT_EQ(Guilds().GetGuildInfo(), nullptr);
    EXPECT_EQ(Hero()->GetBanghuiID(), 0u);
    EXPECT_EQ(Frame(), nullptr);
    ASSERT_TRUE(UntilHandled(10019));
}

TEST_F(GuildHeroTest, AHeroRecordWithAnAllyAndAnEnemyCutAtEveryLengthChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild(100)));
    Frames(2);
    TakeHandled();
    // The pointer itself is kept for comparison: a cut message must not even swap the record for
    // an equal one.
    const Dax::UIGuildInfo* before = Guilds().GetGuildInfo();
    ASSERT_NE(before, nullptr);
    // Its id, ally and enemy (555, 600, 700) all differ from those of the current record (100,
    // 200, 300), so a partly applied message would show in one of the checks below.
    loopback::GuildRecord other = guildfeed::Guild(555, "别派", {600}, {700});
    other.leaderId = Hero()->GetEntityID();
    const std::string whole = loopback::GuildHeroPayload(1, other);
    for (const std::string& cut : loopback::GuildCuts(whole)) {
        guildfeed::Feed(Guilds(), 121390, cut);
        ASSERT_EQ(Guilds().GetGuildInfo(), before) << cut.size();
        EXPECT_EQ(Guilds().GetCurrentGuildID(), 100u) << cut.size();
        EXPECT_EQ(Guilds().GetGuildInfo()->friendGuildList.count(200), 1u) << cut.size();
        EXPECT_EQ(Guilds().GetGuildInfo()->enemyGuildList.count(300), 1u) << cut.size();
        EXPECT_EQ(Hero()->GetBanghuiID(), 100u) << cut.size();
    }
    Frames(2);
    EXPECT_TRUE(TakeHandledOf({10019, 10020, 10014}).empty()) << "nothing was posted";
    // The whole one goes through.
    guildfeed::Feed(Guilds(), 121390, whole);
    EXPECT_EQ(Hero()->GetBanghuiID(), 555u);
    EXPECT_EQ(Guilds().GetGuildInfo()->friendGuildList.count(600), 1u);
}

TEST_F(GuildHeroTest, OnlyTheLeaderDisbandsTheGuild)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The leader's office, 1, comes last. Offices 2 and 0 have been handled by then, so a request
    // sent for either of them would raise the count below above one.
    for (int office : {2, 0, 1}) {
        SCOPED_TRACE(office);
        ASSERT_NO_FATAL_FAILURE(SendOwn(OwnGuild(100, office)));
        TakeHandled();
        Post(10017);
        ASSERT_TRUE(UntilHandled(10017));
    }
    const std::vector<loopback::ReceivedFrame> sent = AtServer(121220, 1);
    ASSERT_EQ(sent.size(), 1u) << "the vice leader and a member send nothing";
    // The first eight bytes of that helper's payload are its first id, here 100, so the request's
    // body is the guild id and nothing else.
    EXPECT_EQ(sent[0].payload, loopback::GuildPlayerGuildPayload(100, 0).substr(0, 8));
}

TEST_F(GuildHeroTest, TheBannerConfigurationWithItsDefaults)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    EXPECT_EQ(Guilds().GetFlagData(0), nullptr);
    EXPECT_EQ(Guilds().GetFlagData(-1), nullptr);
    const Dax::GuildFlagUpdata* two = Guilds().GetFlagData(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->shuxing, "120");
    EXPECT_EQ(two->levelup, (std::vector<int>{100, 2, 3}));
    EXPECT_TRUE(two->changname.empty());
    // A section without "atk", "def" and "maxhp" gets 50, 25 and 180; one with "atk" keeps it.
    EXPECT_EQ(two->atk, 50);
    EXPECT_EQ(two->def, 25);
    EXPECT_EQ(two->maxhp, 180);
    const Dax::GuildFlagUpdata* four = Guilds().GetFlagData(4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->atk, 9);
    EXPECT_EQ(four->def, 25);
    EXPECT_EQ(Guilds().GetFlagData(9), nullptr);
}

class GuildHeroWithoutFlagConfig : public GuildHeroTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the flag already stands
    // when the base fixture prepares the test.
    GuildHeroWithoutFlagConfig() { m_noFlagConfig = true; }
};

TEST_F(GuildHeroWithoutFlagConfig, AMissingConfigurationIsTriedAgainByEachCall)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The first lookup finds no file. The second must find the one written in between, so a failed
    // read may not be remembered as the final answer.
    EXPECT_EQ(Guilds().GetFlagData(2), nullptr);
    fixtures::PlistWriter qizhi;
    qizhi.Section("2").SetString("shuxing", "80");
    ASSERT_TRUE(qizhi.WriteFile(Asset("Config/database/qizhi.xml")));
    const Dax::GuildFlagUpdata* two = Guilds().GetFlagData(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->shuxing, "80");
}

}  // namespace
