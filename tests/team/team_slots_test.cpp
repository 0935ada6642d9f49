// The team window's four member slots: the portrait by sex, armour and weapon, the name,
// level and line texts, the far marks (frame and grey veil, with the map panel told) and
// the nearby bonus of members on the hero's scene and line.

#include "TeamWindowKit.h"

#include "Engine/Layer.h"
#include "Engine/Texture.h"

namespace teamtest {
namespace {

const unsigned long long kHero = hudtest::kHeroId;

class TeamSlots : public TeamWindowTest {
protected:
    // The veil is a colour layer inside the portrait, tagged with the slot's own number. A slot
    // without a portrait also answers false, so a false result alone does not prove that a
    // portrait was built.
    bool Veiled(int slot)
    {
        Dax::CWidgetForm* portrait = Main()->GetPortrait(slot);
        return portrait && dynamic_cast<engine::ColorLayer*>(portrait->getChildByTag(slot)) != nullptr;
    }
    // Widget names count from 1 and slots from 0: party_frame_yl3 belongs to slot 2. All four
    // frames are looked at, including those of empty slots, so a frame left over from a longer
    // list shows up here.
    std::vector<int> FarSlots()
    {
        std::vector<int> far;
        for (int s = 0; s < 4; ++s)
            if (Shown(("party_frame_yl" + std::to_string(s + 1)).c_str()))
                far.push_back(s);
        return far;
    }
    // Ids come back in the order they were marked, which the cases compare too. The kind must be
    // 2, but a wrong kind does not stop the collecting.
    std::vector<unsigned long long> MarkedIds()
    {
        std::vector<unsigned long long> ids;
        for (const auto& m : m_events.marks) {
            EXPECT_EQ(m.second, 2);
            ids.push_back(m.first);
        }
        return ids;
    }
};

TEST_F(TeamSlots, FarMembersAreMarkedAndTheNearOnesGiveTheBonus)
{
    struct Case {
        const char* what;
        std::vector<loopback::TeamMemberEntry> members;
        std::vector<int> far;
        std::vector<unsigned long long> marked;
        const char* count;  // null: the bonus shows off
        const char* exp;
        const char* hp;
    } cases[] = {
        {"four: one near, one on another line, one on another scene",
         {At(kHero, "我", 20, 1, 1), At(901, "甲", 21, 1, 1), At(902, "乙", 22, 1, 2), At(903, "丙", 23, 2, 1)},
         {2, 3},
         {902, 903},
         "1",
         "10%",
         "2%"},
        {"all elsewhere", {At(901, "甲", 21, 5, 1), At(kHero, "我", 20, 1, 1), At(902, "乙", 22, 6, 1)}, {0, 2}, {901, 902},
         nullptr, nullptr, nullptr},
        {"the hero alone", {At(kHero, "我", 20, 1, 1)}, {}, {}, nullptr, nullptr, nullptr},
        {"the hero not listed: the captain is the place", {At(901, "甲", 21, 3, 2), At(902, "乙", 22, 3, 2),
                                                            At(903, "丙", 23, 3, 1)},
         {2}, {903}, "2", "20%", "4%"},
        {"a full team near", {At(kHero, "我", 20, 1, 1), At(901, "甲", 21, 1, 1), At(902, "乙", 22, 1, 1),
                              At(903, "丙", 23, 1, 1)},
         {}, {}, "3", "30%", "6%"},
    };
    // A fatal assertion inside a helper only leaves that helper; this wrapper also ends the test,
    // so nothing below works on a window that failed to open.
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // The cases share one window on purpose. "The hero alone" follows a case with slots 0 and 2
    // marked, so it passes only if both frames were taken off again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record would otherwise still hold the ids of the case before.
        m_events.marks.clear();
        Members(77, c.members);
        EXPECT_EQ(FarSlots(), c.far);
        // Frame and veil must agree for each listed slot, in both directions: far slots carry the
        // veil and near ones do not.
        for (int s = 0; s < static_cast<int>(c.members.size()); ++s)
            EXPECT_EQ(Veiled(s), std::find(c.far.begin(), c.far.end(), s) != c.far.end()) << "slot " << s;
        EXPECT_EQ(MarkedIds(), c.marked);
        const bool on = c.count != nullptr;
        // The d1 and u1 buttons are two faces of one state, so exactly one of each pair may show.
        EXPECT_EQ(Shown("party_btn_exp_d1"), on);
        EXPECT_EQ(Shown("party_btn_hp_d1"), on);
        EXPECT_EQ(Shown("party_btn_exp_u1"), !on);
        EXPECT_EQ(Shown("party_btn_hp_u1"), !on);
        EXPECT_TRUE(Shown("icon_exp") && Shown("icon_hp")) << "the icons stay as laid out";
        if (on) {
            EXPECT_TRUE(Drawn(W(), "static_txt_exp01", c.count));
            EXPECT_TRUE(Drawn(W(), "static_txt_hp01", c.count));
            EXPECT_TRUE(Drawn(W(), "static_txt_exp", c.exp));
            EXPECT_TRUE(Drawn(W(), "static_txt_hp", c.hp));
        } else {
            for (const char* t : {"static_txt_exp", "static_txt_exp01", "static_txt_hp", "static_txt_hp01"})
                EXPECT_FALSE(Shown(t)) << t;
        }
    }
}

TEST_F(TeamSlots, ASlotShowsNameLevelAndLineAndKeepsWhatANewEntryLacks)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // The entry is kept in a variable so that it can be altered and sent again for the same slot.
    loopback::TeamMemberEntry mate = At(901, "甲", 21, 1, 3);
    Members(77, {At(kHero, "我", 20, 1, 1), mate});
    EXPECT_TRUE(Drawn(W(), "static_txt_mc", "我"));
    EXPECT_TRUE(Drawn(W(), "static_txt_mc1", "甲"));
    EXPECT_TRUE(Drawn(W(), "static_txt_dj1", "21" + T(101520007)));
    EXPECT_TRUE(Drawn(W(), "static_txt_ditu1", "[3" + T(101520011)));
    EXPECT_TRUE(Shown("party_frame_dz1")) << "the captain's frame";
    // Two members fill forms 1 and 2; the third form must stay hidden.
    EXPECT_FALSE(Shown("form_cyzs03"));
    Dax::CWidgetForm* before = Main()->GetPortrait(1);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->GetName(), "1");
    EXPECT_EQ(before->getTag(), 1);

    // No name, a map the table lacks: the slot keeps its name and line.
    mate.name.clear();
    mate.mapId = 9999;
    mate.line = 7;
    mate.level = 30;
    Members(77, {At(kHero, "我", 20, 1, 1), mate});
    EXPECT_EQ(Text(W(), "static_txt_mc1"), "甲");
    EXPECT_EQ(Text(W(), "static_txt_ditu1"), "[3" + T(101520011));
    EXPECT_EQ(Text(W(), "static_txt_dj1"), "30" + T(101520007));
    EXPECT_NE(Main()->GetPortrait(1), nullptr);

    // A fifth entry has no slot; the list keeps it as sent and the bonus still counts.
    Members(77, {At(kHero, "我", 20, 1, 1), At(901, "甲", 21, 1, 1), At(902, "乙", 22, 1, 1), At(903, "丙", 23, 1, 1),
                 At(904, "丁", 24, 1, 1)});
    EXPECT_EQ(MemberIds().size(), 5u);
    for (int s = 1; s <= 4; ++s)
        EXPECT_TRUE(Shown(("form_cyzs0" + std::to_string(s)).c_str())) << s;
    // 904 is near as well but has no slot, so the count is 3 and not 4.
    EXPECT_TRUE(Drawn(W(), "static_txt_exp01", "3")) << "the four slots count";
}

TEST_F(TeamSlots, ARefillBuildsNewPortraitsSoNoVeilOutlivesIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Members(77, {At(kHero, "我", 20, 1, 1), At(901, "甲", 21, 2, 1)});
    // This must hold first, or the missing veil below would prove nothing.
    ASSERT_TRUE(Veiled(1));
    Members(77, {At(kHero, "我", 20, 1, 1), At(901, "甲", 21, 1, 1)});
    EXPECT_FALSE(Veiled(1));
    EXPECT_FALSE(Shown("party_frame_yl2"));
}

// One row of what a member wears and what his portrait must show. A 0 for weapon or armour means
// none; the three flags are the expected visibility of the two weapon icons and the body.
struct FigureCase {
    const char* what;
    uint8_t sex;
    int weapon, armour;
    bool maleWeapon, femaleWeapon, body;
    const char* picture;  // in the body's texture key
};

class TeamPortrait : public TeamSlots, public ::testing::WithParamInterface<FigureCase> {
protected:
    void SetUp() override
    {
        // Every picture but the armour's own.
        m_figures = {"player/player_print_player/player_print_player1.pvr.ccz",
                     "player/player_print_player/player_print_player2.pvr.ccz",
                     "player/player_print_weaponmale/player_print_weaponmale301.pvr.ccz",
                     "player/player_print_weaponfamale/player_print_weaponfamale301.pvr.ccz"};
        // The picture list is filled before the base set-up runs, so it is already in place for
        // everything done there.
        TeamSlots::SetUp();
    }
};

TEST_P(TeamPortrait, TheFigureComesFromSexArmourAndWeapon)
{
    const FigureCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    loopback::TeamMemberEntry mate = At(901, "甲", 21, 1, 1);
    mate.sex = c.sex;
    mate.weapon = c.weapon;
    mate.armour = c.armour;
    Members(77, {At(kHero, "我", 20, 1, 1), mate});
    Dax::CWidgetForm* portrait = Main()->GetPortrait(1);
    ASSERT_NE(portrait, nullptr);
    Dax::CIcon* body = dynamic_cast<Dax::CIcon*>(portrait->GetChild("icon_nanjuese"));
    Dax::CIcon* male = dynamic_cast<Dax::CIcon*>(portrait->GetChild("icon_nanwuqi"));
    Dax::CIcon* female = dynamic_cast<Dax::CIcon*>(portrait->GetChild("icon_nvwuqi"));
    // The casts give null for a missing child or one of another type, so this check comes before
    // any icon is used.
    ASSERT_TRUE(body && male && female);
    EXPECT_EQ(male->isVisible(), c.maleWeapon);
    EXPECT_EQ(female->isVisible(), c.femaleWeapon);
    EXPECT_EQ(body->isVisible(), c.body);
    // A hidden body has no picture to compare, which is why the last row can leave its text empty.
    if (c.body) {
        ASSERT_NE(body->GetForeImage(), nullptr);
        ASSERT_NE(body->GetForeImage()->getTexture(), nullptr);
        const std::string key = body->GetForeImage()->getTexture()->getKey();
        // Only part of the key is compared, so folders and further endings around the picture's
        // name do not matter.
        EXPECT_NE(key.find(c.picture), std::string::npos) << key;
    }
}

// Sex 1 goes with figure 1 and sex 2 with figure 2. A weapon id that is not known hides both
// weapon icons, as no weapon does. Armour without a picture hides the body; it does not fall back
// to the bare figure.
INSTANTIATE_TEST_SUITE_P(
    Figures, TeamPortrait,
    ::testing::Values(
        FigureCase{"male, nothing worn", 1, 0, 0, false, false, true, "player_print_player1.pvr"},
        FigureCase{"female, nothing worn", 2, 0, 0, false, false, true, "player_print_player2.pvr"},
        // The other sex's weapon icon stays as laid out (shown).
        FigureCase{"female with a weapon", 2, kWeaponTemplate, 0, true, true, true, "player_print_player2.pvr"},
        FigureCase{"male with a weapon", 1, kWeaponTemplate, 0, true, true, true, "player_print_player1.pvr"},
        FigureCase{"an unknown weapon", 1, 4242, 0, false, false, true, "player_print_player1.pvr"},
        FigureCase{"armour whose picture is missing", 1, 0, kArmourTemplate, false, false, false, ""}));

}  // namespace
}  // namespace teamtest
