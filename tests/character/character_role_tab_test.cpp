// The role tab: the marriage line and ring, the guild name and banner, the figure and
// weapon by sex, and the martial-realm icon by level and realm.

#include "CharacterKit.h"

#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "ShowObject/OneAnimationShow.h"
#include "Engine/Texture.h"

namespace charactertest {
namespace {

// Checks the role tab by preparing the hero, opening the panel and reading its texts, icons and
// pictures. What a test puts in m_figures decides which pictures can be found, and leaving it
// alone is how the cases of a missing picture are made. Open works as a switch: a second call
// closes the panel, so a test that changes the hero without raising an event closes and opens it
// again to see the change. The parameterized fixtures build on the same base and set level, sex
// and worn pieces before entering.
const char* const kMaleBody = "player/player_print_player/player_print_player1.pvr.ccz";
const char* const kFemaleBody = "player/player_print_player/player_print_player2.pvr.ccz";
const char* const kBanner = "player/player_print_qizhi/player_print_qizhi0.pvr.ccz";

class CharacterRoleTab : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        Words({105820015, 105820016, 100220017});
        Word(109620072, "伴侣:%s");
    }
    // Writes the record straight into the hero and raises no event, so the panel has to be opened
    // afterwards to show it.
    void Marry(const std::string& spouse, int ring)
    {
        Dax::SMarryInfo marry;
        marry.strName = spouse;
        marry.nValue2 = ring;
        Hero()->SetMarryInfo(marry);
    }
    // Sends the realm as a server message and waits until the hero holds it. It needs an entered
    // hero, and because it asserts, callers wrap it to stop on failure.
    void Realm(int level)
    {
        ServerSends(MsgId::kRealmFirst, IntsPayload({level, 0, 0}));
        ASSERT_TRUE(UntilHandled(MsgId::kRealmFirst));
        Frames(1);
        ASSERT_EQ(Hero()->GetRealmInfo().nRealmLevel, level);
    }
    Dax::CIcon* Icon(const char* name) { return W<Dax::CIcon>(name); }
};

TEST_F(CharacterRoleTab, TheMarriageLineAndTheRingFollowTheMarriageRecord)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        std::string spouse;
        int ring;
        std::string line;
        int key;
    } cases[] = {
        {"unmarried", "", -1, "t105820015", 0},
        {"married without a ring", "云裳", 0, "伴侣:云裳", 0},
        {"married, a new record's ring", "云裳", -1, "伴侣:云裳", 0},
        {"married with a ring", "云裳", kWeddingRing, "伴侣:云裳", kWeddingRing},
        // The spouse's name is a word: a conversion in it is not read.
        {"a name that looks like a format", "%s%n%d", 0, "伴侣:%s%n%d", 0},
    };
    // The panel is closed at the end of each turn, so the next Open builds the line and the ring
    // from the new record. Ring values of -1 and 0 both leave the icon's key at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Marry(c.spouse, c.ring);
        Open();
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Text("static_txt2"), c.line);
        ASSERT_NE(Icon("ring_icon"), nullptr);
        EXPECT_EQ(Icon("ring_icon")->getKey(), c.key);
        Open();
    }
}

TEST_F(CharacterRoleTab, WithoutAGuildTheBannerHidesAndWithOneItShowsPictureZero)
{
    m_figures = {kBanner};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    EXPECT_EQ(Text("static_txt_bhmc_1"), "t105820016");
    EXPECT_FALSE(Shown("player_print_qizhi"));
    Open();

    Dax::CGuildManager& guilds = *Dax::CGuildManager::GetInstance();
    guildfeed::HeroGuild(guilds, 31, "青云门");
    Open();
    EXPECT_EQ(Text("static_txt_bhmc_1"), "青云门");
    EXPECT_TRUE(Shown("player_print_qizhi"));
    ASSERT_NE(Icon("player_print_qizhi"), nullptr);
    EXPECT_NE(Icon("player_print_qizhi")->GetForeImage(), nullptr);

    // A renamed guild redraws on the hero's own event; another player's does nothing.
    guildfeed::HeroGuild(guilds, 31, "青云宗");
    CPlayerGuildChanged other;
    // An id one above the hero's stands for another player. The guild has already been renamed by
    // then, so a panel that ignored the id would show the new name too early.
    other.llPlayerId = Hero()->GetEntityID() + 1;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(other);
    EXPECT_EQ(Text("static_txt_bhmc_1"), "青云门");
    CPlayerGuildChanged own;
    own.llPlayerId = Hero()->GetEntityID();
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(own);
    EXPECT_EQ(Text("static_txt_bhmc_1"), "青云宗");
    // Leaving the guild changes the hero's guild, which raises the event by itself.
    guildfeed::HeroLeavesGuild(guilds);
    EXPECT_EQ(Text("static_txt_bhmc_1"), "t105820016");
    EXPECT_FALSE(Shown("player_print_qizhi"));
}

TEST_F(CharacterRoleTab, ABannerPictureThatIsMissingHidesTheBanner)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    guildfeed::HeroGuild(*Dax::CGuildManager::GetInstance(), 31, "青云门");
    Open();
    EXPECT_EQ(Text("static_txt_bhmc_1"), "青云门");
    EXPECT_FALSE(Shown("player_print_qizhi"));
    // The guild manager is a shared instance, so the hero leaves the guild here to keep it from
    // reaching a later test.
    guildfeed::HeroLeavesGuild(*Dax::CGuildManager::GetInstance());
}

struct FigureCase {
    const char* what;
    // 1 is male. The rows with 2 and with 0 both expect the second body, so any sex but 1 is
    // expected to look female.
    int sex;
    bool weapon;
    bool clothes;
    bool male, female;  // which weapon icon shows (the other keeps the layout's state)
    std::string body;
};

class CharacterFigure : public CharacterRoleTab, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(CharacterFigure, TheWeaponIconOfTheHerosSexAndTheBodyByClothesOrSex)
{
    const FigureCase& c = GetParam();
    m_sex = c.sex;
    if (c.weapon)
        m_worn.push_back(Piece(1));
    if (c.clothes)
        m_worn.push_back(Piece(2));
    // Picture 302 is the body that goes with the clothes, and 301 is the weapon, once for each
    // sex. The two bare bodies are there for heroes without clothes.
    m_figures = {kMaleBody, kFemaleBody, "player/player_print_player/player_print_player302.pvr.ccz",
                 "player/player_print_weaponmale/player_print_weaponmale301.pvr.ccz",
                 "player/player_print_weaponfamale/player_print_weaponfamale301.pvr.ccz"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Shown("player_print_weaponmale"), c.male);
    EXPECT_EQ(Shown("player_print_weaponfamale"), c.female);
    Dax::CIcon* body = Icon("player_print_player");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isVisible());
    ASSERT_NE(body->GetForeImage(), nullptr);
    ASSERT_NE(body->GetForeImage()->getTexture(), nullptr);
    const std::string key = body->GetForeImage()->getTexture()->getKey();
    // The key also holds the folders, so just the file name is searched for. The ".pvr" in it
    // keeps "player_print_player1" from matching a longer number that begins with 1.
    EXPECT_NE(key.find(c.body), std::string::npos) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Sexes, CharacterFigure,
    ::testing::Values(FigureCase{"male, bare", 1, false, false, false, false, "player_print_player1.pvr"},
                      FigureCase{"female, bare", 2, false, false, false, false, "player_print_player2.pvr"},
                      FigureCase{"any other sex, bare", 0, false, false, false, false, "player_print_player2.pvr"},
                      FigureCase{"male, armed", 1, true, false, true, true, "player_print_player1.pvr"},
                      FigureCase{"female, armed and dressed", 2, true, true, true, true,
                                 "player_print_player302.pvr"}));

TEST_F(CharacterRoleTab, AMissingBodyPictureHidesTheFigure)
{
    // No figure pictures are set up here, so not even the bare body can be found, and the icon
    // must hide rather than stay empty.
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    EXPECT_FALSE(Shown("player_print_player"));
}

struct RealmCase {
    int level;
    int realm;
    bool shown;
    // Among the rows at level 50, realm 8 has an effect while 0 and 9 do not. At level 49 even
    // realm 8 shows neither icon nor effect.
    bool effect;
};

class CharacterRealm : public CharacterRoleTab, public ::testing::WithParamInterface<RealmCase> {};

TEST_P(CharacterRealm, TheRealmIconShowsFromLevelFiftyWithTheEffectOfItsRealm)
{
    const RealmCase& c = GetParam();
    m_level = c.level;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Realm(c.realm));
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Shown("icon1_wuxuejingjie"), c.shown);
    EXPECT_EQ(Panel()->GetRealmEffect() != nullptr, c.effect);
    // Without an effect the icon must carry the plain picture, or it would be visible but blank.
    if (c.shown && !c.effect) {
        ASSERT_NE(Icon("icon1_wuxuejingjie"), nullptr);
        ASSERT_NE(Icon("icon1_wuxuejingjie")->GetForeImage(), nullptr) << "the plain realm picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CharacterRealm,
                         ::testing::Values(RealmCase{49, 8, false, false}, RealmCase{50, 0, true, false},
                                           RealmCase{50, 9, true, false}, RealmCase{50, 8, true, true}));

// A level change with the panel open shows the icon from level 50, and every new look
// replaces the effect: the icon never carries two.
TEST_F(CharacterRoleTab, ALevelChangeReplacesTheRealmEffectAndKeepsOne)
{
    m_level = 49;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Realm(8));
    Open();
    ASSERT_NE(Panel(), nullptr);
    Dax::CIcon* icon = Icon("icon1_wuxuejingjie");
    ASSERT_NE(icon, nullptr);
    // Counts the effects among the icon's children, because the panel's own pointer names one
    // effect and would not reveal an old one left beside it.
    auto effectsOnIcon = [icon] {
        size_t n = 0;
        for (engine::Node* child : icon->getChildren())
            if (dynamic_cast<COneAnimationShow*>(child))
                ++n;
        return n;
    };
    EXPECT_FALSE(Shown("icon1_wuxuejingjie"));
    EXPECT_EQ(Panel()->GetRealmEffect(), nullptr);

    // The first step goes from 49 to 50 and makes the effect appear; the second goes to 51 and
    // must replace it without adding another.
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        Hero()->_AddLevel(1);
        CRoleAttrChanged changed;
        changed.nAttr = 1;
        Hero()->DispatchEvent(changed);
        EXPECT_TRUE(Shown("icon1_wuxuejingjie"));
        ASSERT_NE(Panel()->GetRealmEffect(), nullptr);
        EXPECT_EQ(Panel()->GetRealmEffect()->getParent(), icon);
        EXPECT_EQ(effectsOnIcon(), 1u);
    }
    Frames(2);
    EXPECT_EQ(effectsOnIcon(), 1u);
}

TEST_F(CharacterRoleTab, TheRealmIconTapOpensTheSkillWindowOnItsRealmPage)
{
    m_level = 50;
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    // Empties the list of handled messages, so what is read after the tap comes from the tap.
    TakeHandled();
    Panel()->OnRealmIconClick(Icon("icon1_wuxuejingjie"));
    Frames(1);
    std::vector<hudtest::Handled> handled = TakeHandled();
    std::vector<std::pair<unsigned int, std::string>> got;
    for (const hudtest::Handled& h : handled)
        if (h.id == MsgId::kOpenSkillPanel || h.id == MsgId::kSelectSkillTab)
            got.push_back({h.id, h.payload});
    // The order counts: the window opens first, then its page is selected. The payload begins with
    // a zero byte, so its length of 2 is given explicitly; built from the literal alone the string
    // would be empty.
    EXPECT_EQ(got, (std::vector<std::pair<unsigned int, std::string>>{{MsgId::kOpenSkillPanel, ""},
                                                                       {MsgId::kSelectSkillTab, std::string("\0\4", 2)}}));
}

} // namespace
} // namespace charactertest
