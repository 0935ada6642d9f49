// The other player's panel through the hub and the server: built by the mount record,
// its role tab (name, spouse, guild, figure, slots and markers, fight-power digits,
// realm), its attributes tab, the tab switch and the close, a broken layout, and the
// records a cut message leaves alone.

#include "OtherPlayerKit.h"

#include "Engine/Texture.h"
#include "ShowObject/OneAnimationShow.h"

namespace otherplayertest {
namespace {

// Drives the other player's panel end to end: a test calls Enter, has the server send encoded
// records, lets frames run, and then looks up widgets by name or reads the records the view keeps.
// The player record only fills the view's data; the mount record that follows is what builds the
// window or refreshes the tab on show, so the order of the two matters. Settings such as the
// figure list and the widgets cut from a layout are made before Enter. The second fixture repeats
// one scenario with a different widget missing each time.
class OtherPlayerPanel : public OtherPlayerTest {};

TEST_F(OtherPlayerPanel, ARecordAloneBuildsNoWindowAndTheMountRecordBuildsTheRoleTab)
{
    m_figures = {kMaleBody};
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::OtherPlayerRecord record = Player("张三丰");
    // The name carries conversion marks on purpose. If it were ever used as part of a format
    // string, the label would lose them or the call would read arguments that are not there; the
    // expected text further down holds them unchanged.
    record.spouse = "%s%n李四";
    record.equipment.items = {Entry(1)};
    // Only the player record goes out here. The view must then exist and hold the name while its
    // window pointer is still null, which separates storing the data from building the widgets.
    ServerSends(MsgId::kOtherPlayerRecord, S(record.Encode()));
    ASSERT_TRUE(UntilHandled(MsgId::kOtherPlayerRecord));
    Frames(2);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->GetWindow(), nullptr);
    EXPECT_EQ(Window(uiw::kOtherPlayerForm), nullptr);
    EXPECT_EQ(View()->GetOtherInfo().strPlayername, "张三丰");

    // The mount record is the trigger: once it is handled the same view reports itself inited, and
    // the role tab is the current one without any tap.
    ServerSends(MsgId::kOtherHorseRecord, S(Horse().Encode()));
    ASSERT_TRUE(UntilHandled(MsgId::kOtherHorseRecord));
    Frames(1);
    ASSERT_NE(Window(uiw::kOtherPlayerForm), nullptr);
    EXPECT_TRUE(View()->IsInited());
    EXPECT_EQ(View()->GetCurTabName(), "player_btn_juese_u1");
    EXPECT_EQ(OText("static_txt1"), "张三丰");
    // The spouse's name is a word: what looks like a conversion in it is not read.
    EXPECT_EQ(OText("static_txt2"), "伴侣:%s%n李四");
    EXPECT_EQ(OW<Dax::CButton>("currency_btn_carmine_u1")->GetText(), "t105810001");
    EXPECT_EQ(OW<Dax::CCheckbox>("player_btn_juese_u1")->GetText(), "t100210032");

    // Each draw call becomes one "kind:detail" string, so the two expected sprites can be searched
    // for by plain equality and a failure prints the whole list. The order of drawing is not
    // checked, only that both sprites are there.
    std::vector<std::string> drawn;
    for (const engine::DrawOp& op : DrawnIn(Window(uiw::kOtherPlayerForm)))
        drawn.push_back(op.kind + ":" + op.detail);
    for (const std::string& want : {"sprite:" + ItemFrame(PieceTemplate(1)), std::string("sprite:currency_grid_mask.png")})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), want), drawn.end())
            << want << " in " << ::testing::PrintToString(drawn);
}

TEST_F(OtherPlayerPanel, FightPowerFillsDigitPicturesFromTheLeft)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Widgets in order of position, left to right: the suffix counts places from 1, and the tenth
    // place is the one named 0. The picture files use the same prefix, but there the suffix is the
    // digit shown, so widget 1 can hold any digit's picture.
    const char* const names[10] = {"currency_no_2_1", "currency_no_2_2", "currency_no_2_3", "currency_no_2_4",
                                   "currency_no_2_5", "currency_no_2_6", "currency_no_2_7", "currency_no_2_8",
                                   "currency_no_2_9", "currency_no_2_0"};
    struct Case {
        int power;
        // Zero and negative powers give no digits at all, not a single 0. The largest 32-bit value
        // has ten digits and fills all ten places. The cases share one window, so the 0 after
        // 1234567 also proves that the seven earlier digits are hidden again.
        std::string digits;
    } cases[] = {{1234567, "1234567"}, {0, ""}, {-5, ""}, {90, "90"}, {2147483647, "2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        fixtures::OtherPlayerRecord record = Player("甲");
        record.fightPower = c.power;
        ASSERT_NO_FATAL_FAILURE(Show(record));
        for (size_t i = 0; i < 10; ++i) {
            Dax::CStaticImage* picture = OW<Dax::CStaticImage>(names[i]);
            ASSERT_NE(picture, nullptr);
            // A place is visible only while its index is below the number of digits. For 90, place
            // 0 shows currency_no_2_9.png, place 1 shows currency_no_2_0.png and the other eight
            // are hidden.
            EXPECT_EQ(picture->isVisible(), i < c.digits.size()) << i;
            if (i < c.digits.size()) {
                EXPECT_EQ(picture->GetStrImage(), std::string("currency_no_2_") + c.digits[i] + ".png") << i;
            }
        }
    }
}

TEST_F(OtherPlayerPanel, SlotsShowTheFirstPieceOfAKindWithItsMarkersAndNeverAnEleventhEntry)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::OtherPlayerRecord record = Player("乙");
    record.equipment.items = {Entry(1, 10, 6, true),  // all three markers
                              Entry(2, 9, 6),         // full append in the strengthening marker's place
                              Entry(3, 10, 0),        // strengthening only
                              Entry(3, 0, 0, true)};  // a second helmet: never shown
    // Six pieces of kind 4 bring the list to exactly ten entries, so the piece of kind 10 added
    // next is the eleventh and falls outside what the slots show. Without this padding it would
    // fill slot 10.
    for (int i = 0; i < 6; ++i)
        record.equipment.items.push_back(Entry(4));
    record.equipment.items.push_back(Entry(10));  // the eleventh entry
    ASSERT_NO_FATAL_FAILURE(Show(record));

    struct Want {
        int position;
        bool icon, yellow, blue, lock;
    } wants[] = {{1, true, true, true, true},    {2, true, false, true, false}, {3, true, true, false, false},
                 {4, true, false, false, false}, {5, false, false, false, false}, {10, false, false, false, false}};
    for (const Want& w : wants) {
        SCOPED_TRACE(w.position);
        ASSERT_NE(OSlot(w.position), nullptr);
        EXPECT_EQ(OSlot(w.position)->isVisible(), w.icon);
        EXPECT_EQ(OMarker("currency_item_yellow_", w.position)->isVisible(), w.yellow);
        EXPECT_EQ(OMarker("currency_item_blue_", w.position)->isVisible(), w.blue);
        EXPECT_EQ(OMarker("currency_item_lock_", w.position)->isVisible(), w.lock);
        EXPECT_FALSE(OMarker("currency_item_purple_", w.position)->isVisible());
        EXPECT_FALSE(OMarker("currency_item_wron_", w.position)->isVisible());
    }
    // Piece 2 is +9 with full append, so its blue marker sits where the yellow one would be. Piece
    // 1 has both, so the two positions must differ. The lock marker shares the place of the "wron"
    // marker, which stays hidden throughout.
    EXPECT_EQ(OMarker("currency_item_blue_", 2)->getPosition(), OMarker("currency_item_yellow_", 2)->getPosition());
    EXPECT_NE(OMarker("currency_item_blue_", 1)->getPosition(), OMarker("currency_item_yellow_", 1)->getPosition());
    EXPECT_EQ(OMarker("currency_item_lock_", 1)->getPosition(), OMarker("currency_item_wron_", 1)->getPosition());

    // A tap still finds the eleventh entry among all of them, and the first helmet.
    Dax::CSeeOtherInfo::Piece shoes = View()->GetEquipByPosTmp(10);
    ASSERT_NE(shoes, nullptr);
    EXPECT_EQ(shoes->GetKind(), 10);
    // The two lookups differ on purpose: GetEquipByPosTmp goes through the whole list and finds
    // the eleventh entry, whereas GetEquipByPos knows only the pieces that reached a slot and
    // gives null for 10.
    EXPECT_EQ(View()->GetEquipByPos(10), nullptr);
    Dax::CSeeOtherInfo::Piece helmet = View()->GetEquipByPosTmp(3);
    ASSERT_NE(helmet, nullptr);
    // Level 10 tells the two helmets apart, since the second one in the list has level 0: the
    // lookup returns the first match.
    EXPECT_EQ(helmet->GetIntensifyLV(), 10);
    EXPECT_EQ(View()->GetEquipByPosTmp(11), nullptr);

    // The next player's record leaves none of these pieces on the slots.
    ASSERT_NO_FATAL_FAILURE(Show(Player("丙")));
    for (int p = 1; p <= 10; ++p)
        EXPECT_FALSE(OSlot(p)->isVisible()) << p;
    EXPECT_FALSE(OMarker("currency_item_lock_", 1)->isVisible());
}

// The full-append marker takes the strengthening marker's place only for a piece
// without +10; the next player's +10 piece shows both markers side by side.
TEST_F(OtherPlayerPanel, AMovedFullAppendMarkerGoesBackForTheNextPlayer)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Show(Player("子")));
    ASSERT_NE(OMarker("currency_item_blue_", 2), nullptr);
    ASSERT_NE(OMarker("currency_item_yellow_", 2), nullptr);
    // Both places are taken while a player without equipment is shown, before any marker has been
    // moved, so they are the layout's own positions. They are copies, not references, and later
    // moves do not change them.
    const engine::Vec2 home = OMarker("currency_item_blue_", 2)->getPosition();
    const engine::Vec2 strengthen = OMarker("currency_item_yellow_", 2)->getPosition();
    // Were the two places equal, the position checks below would hold whether or not the marker
    // moves.
    ASSERT_NE(home, strengthen);
    struct Case {
        const char* what;
        int level;
        bool yellow;
        engine::Vec2 blue;
    } cases[] = {
        {"+9, full append: in the +10 marker's place", 9, false, strengthen},
        {"+10, full append: both in their own places", 10, true, home},
        {"+9 again", 9, false, strengthen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::OtherPlayerRecord record = Player("丑");
        record.equipment.items = {Entry(2, c.level, 6)};
        ASSERT_NO_FATAL_FAILURE(Show(record));
        EXPECT_EQ(OMarker("currency_item_yellow_", 2)->isVisible(), c.yellow);
        EXPECT_TRUE(OMarker("currency_item_blue_", 2)->isVisible());
        EXPECT_EQ(OMarker("currency_item_blue_", 2)->getPosition(), c.blue);
    }
}

TEST_F(OtherPlayerPanel, GuildFigureAndWeaponFollowTheRecord)
{
    m_figures = {kMaleBody, kFemaleBody, kBanner, "player/player_print_player/player_print_player302.pvr.ccz",
                 "player/player_print_weaponmale/player_print_weaponmale301.pvr.ccz",
                 "player/player_print_weaponfamale/player_print_weaponfamale301.pvr.ccz"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        int sex;
        bool weapon, clothes;
        int64_t guild;
        bool male, female;
        std::string body;
    } cases[] = {
        {"bare male", 1, false, false, 0, false, false, kMaleBody},
        {"bare, sex 0x102 reads its low byte", 0x102, false, false, 5, false, false, kFemaleBody},
        {"armed male in clothes", 0x201, true, true, 5, true, false,
         "player/player_print_player/player_print_player302.pvr.ccz"},
        // After the armed male: his weapon does not stay over her figure.
        {"armed female", 2, true, false, 0, false, true, kFemaleBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::OtherPlayerRecord record = Player("丁");
        record.sex = c.sex;
        if (c.weapon)
            record.equipment.items.push_back(Entry(1));
        if (c.clothes)
            record.equipment.items.push_back(Entry(2));
        record.guildId = c.guild;
        // The guild name is filled in for all cases, including those with guild id 0, so the id
        // alone must decide between the name with its banner and the "t105820016" text.
        record.guildName = "青云门";
        ASSERT_NO_FATAL_FAILURE(Show(record));
        // The weapon is drawn on one of two widgets, chosen by sex, so both are checked each time:
        // the one for the other sex has to be hidden, even when the previous player used it.
        EXPECT_EQ(OShown("player_print_weaponmale"), c.male);
        EXPECT_EQ(OShown("player_print_weaponfamale"), c.female);
        EXPECT_TRUE(OShown("player_print_player"));
        Dax::CIcon* body = OW<Dax::CIcon>("player_print_player");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->GetForeImage(), nullptr);
        ASSERT_NE(body->GetForeImage()->getTexture(), nullptr);
        const std::string key = body->GetForeImage()->getTexture()->getKey();
        // The texture key is searched for the picture's path instead of compared whole, so
        // whatever else the key contains does not matter.
        EXPECT_NE(key.find(c.body), std::string::npos) << key;
        EXPECT_EQ(OText("static_txt_bhmc_1"), c.guild ? "青云门" : "t105820016");
        EXPECT_EQ(OShown("player_print_qizhi"), c.guild != 0);
    }
}

TEST_F(OtherPlayerPanel, TheRealmEffectComesFromTheRecordTheWindowIsBuiltWith)
{
    struct Case {
        int realm;
        // Realms 1 and 8 have an effect, while the values just outside them, 0 and 9, have none.
        // Cases with and without an effect alternate, so one left behind by the player before
        // would show.
        bool effect;
    } cases[] = {{0, false}, {8, true}, {1, true}, {9, false}};
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.realm);
        fixtures::OtherPlayerRecord record = Player("戊");
        record.realm = c.realm;
        ASSERT_NO_FATAL_FAILURE(Show(record));
        ASSERT_NE(View(), nullptr);
        EXPECT_EQ(View()->GetRealmEffect() != nullptr, c.effect);
        // The window is closed after each case because the effect belongs to the record it was
        // built with; a second record shown in an open window would not test the building. The
        // null view afterwards confirms that the next case starts afresh.
        Post(MsgId::kOtherPlayerClose);
        Frames(2);
        ASSERT_EQ(View(), nullptr);
    }
}

TEST_F(OtherPlayerPanel, TheAttributesTabShowsThirteenRowsOfTheRecord)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::OtherPlayerRecord record = Player("己");
    record.level = 61;
    // Above the signed 32-bit limit of 2147483647, so the row reads 3000000000 only if the value
    // stays 64-bit all the way to the label.
    record.exp = 3000000000LL;
    record.zhenqi = 17;
    // Rows pick values by attribute id, not by place in the list: id 8 comes second, yet its 900
    // appears in no expected row and 60 from id 6 does. Id 12 is there twice and the first value,
    // 120, is the one shown.
    record.attributes.items = {{5, 500}, {8, 900}, {6, 60}, {7, 70}, {12, 120}, {12, 121},
                               {14, 140}, {13, 130}, {16, 160}, {17, 170}};
    record.fightPower = 0;
    ASSERT_NO_FATAL_FAILURE(Show(record));
    EXPECT_EQ(OText("static_txt3"), "t105820001");
    EXPECT_EQ(OText("static_txt27"), "t100210030");
    ASSERT_NE(OW<Dax::CCheckbox>("ability_btn_shuxing_u1"), nullptr);
    EXPECT_EQ(OW<Dax::CCheckbox>("ability_btn_shuxing_u1")->GetText(), "t100210031");
    // Not written before the tab is chosen.
    EXPECT_EQ(OText("static_txt4"), "layout static_txt4");
    ASSERT_NO_FATAL_FAILURE(Choose("ability_btn_shuxing_u1"));
    EXPECT_EQ(View()->GetCurTabName(), "ability_btn_shuxing_u1");
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"static_txt4", "61"},  {"static_txt6", "3000000000"}, {"static_txt8", "500"},  {"static_txt10", "60"},
        {"static_txt12", "70"}, {"static_txt14", "17"},        {"static_txt16", "0"},   {"static_txt18", "120"},
        {"static_txt20", "140"}, {"static_txt22", "130"},      {"static_txt24", "160"}, {"static_txt26", "170"},
        {"static_txt28", "+0"}};
    for (const auto& row : rows)
        EXPECT_EQ(OText(row.first), row.second) << row.first;
    // Labels 29 to 36 are hidden, and label 30 still has its layout text, so the tab hides these
    // rows without writing to them.
    for (int i = 29; i <= 36; ++i)
        EXPECT_FALSE(OShown("static_txt" + std::to_string(i))) << i;
    EXPECT_EQ(OText("static_txt30"), "layout static_txt30");

    // A later record shows with the next mount record; choosing the tab again shows nothing new.
    fixtures::OtherPlayerRecord next = record;
    next.level = 62;
    ServerSends(MsgId::kOtherPlayerRecord, S(next.Encode()));
    ASSERT_TRUE(UntilHandled(MsgId::kOtherPlayerRecord));
    // The handler is called directly with the tab that is already current. The new level 62 is in
    // the kept record by now, but the row stays at 61, since choosing the same tab again refreshes
    // nothing.
    View()->OnTabButtonClicked(OW<Dax::CCheckbox>("ability_btn_shuxing_u1"));
    EXPECT_EQ(OText("static_txt4"), "61");
    ServerSends(MsgId::kOtherHorseRecord, S(Horse().Encode()));
    ASSERT_TRUE(UntilHandled(MsgId::kOtherHorseRecord, 2));
    EXPECT_EQ(OText("static_txt4"), "62");
    // Back to the role tab and again: each switch refreshes its tab.
    ASSERT_NO_FATAL_FAILURE(Choose("player_btn_juese_u1"));
    EXPECT_EQ(View()->GetCurTabName(), "player_btn_juese_u1");
}

TEST_F(OtherPlayerPanel, TheCloseButtonPostsFiveTenAndTheHubDeletesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Show(Player("庚")));
    ASSERT_NE(Window(uiw::kOtherPlayerForm), nullptr);
    TakeHandled();
    Tap(OW<Dax::CButton>("currency_btn_close_u1"));
    Frames(2);
    // Comparing the whole list instead of searching it means that a close posted twice would fail
    // as well. The view and its window must both be gone two frames after the tap.
    EXPECT_EQ(PostedOf({MsgId::kOtherPlayerClose}), std::vector<unsigned int>{MsgId::kOtherPlayerClose});
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Window(uiw::kOtherPlayerForm), nullptr);
}

TEST_F(OtherPlayerPanel, CutRecordsAtAnyLengthLeaveThePanelsRecordsAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::OtherPlayerRecord record = Player("辛");
    record.fightPower = 77;
    record.equipment.items = {Entry(1)};
    fixtures::OtherHorseRecord horse = Horse();
    horse.layer = 6;
    ASSERT_NO_FATAL_FAILURE(Show(record, horse));
    Dax::CSeeOtherInfo* view = View();
    ASSERT_NE(view, nullptr);

    fixtures::OtherPlayerRecord other = Player("别人");
    // Two pieces here against one in the kept record, and another name and power, so a partly
    // applied record would show in at least one of the three checks.
    other.equipment.items = {Entry(2), Entry(3)};
    const fixtures::Bytes whole = other.Encode();
    // The loop stops one byte short of the whole message, so each prefix is incomplete. Length 0
    // is sent with a null pointer, the way a message without a body could arrive.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        // The view's handler is called directly, without the server, so that a cut length reaches
        // the record reader exactly as given.
        view->MessageProc(MsgId::kOtherPlayerRecord, cut ? whole.data() : nullptr, static_cast<unsigned int>(cut));
        ASSERT_EQ(view->GetOtherInfo().strPlayername, "辛") << cut;
        ASSERT_EQ(view->GetOtherInfo().nFightPower, 77) << cut;
        ASSERT_EQ(view->GetOtherInfo().vEquipInfo.size(), 1u) << cut;
    }
    fixtures::OtherHorseRecord otherHorse = Horse();
    // The kept mount has no skills and this one has one, so a list filled before the cut is
    // noticed would no longer be empty.
    otherHorse.skills.items = {{1, 301, 0}};
    const fixtures::Bytes wholeHorse = otherHorse.Encode();
    for (size_t cut = 0; cut < wholeHorse.size(); ++cut) {
        view->MessageProc(MsgId::kOtherHorseRecord, wholeHorse.data(), static_cast<unsigned int>(cut));
        ASSERT_EQ(view->GetOthersHorseInfo().nHorseLayer, 6) << cut;
        ASSERT_TRUE(view->GetOthersHorseInfo().vSkillList.empty()) << cut;
    }
    EXPECT_EQ(OText("static_txt1"), "辛");
}

TEST_F(OtherPlayerPanel, MountSkillsAreKeptByOpenStageThenShowStageWithUnknownSkillsLast)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::OtherHorseRecord horse = Horse();
    // Open/show stages: 301 (2, 1), 302 (1, 3), 303 (1, 1), 304 (1, 2); 999 has no template.
    horse.skills.items = {{1, 999, 0}, {1, 301, 0}, {1, 302, 0}, {1, 303, 0}, {2, 304, 0}, {3, 303, 5}};
    ASSERT_NO_FATAL_FAILURE(Show(Player("壬"), horse));
    std::vector<std::pair<int, int>> order;
    for (const Dax::SHorseSkillInfo& s : View()->GetOthersHorseInfo().vSkillList)
        order.push_back({s.nSkill, s.nSkillLevel});
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{303, 1}, {303, 3}, {304, 2}, {302, 1}, {301, 1}, {999, 1}}));
}

// The mount's fight power: its addition record keyed by grade and the level within the
// grade's cap, each bonus by its factor, all divided by 10; without a basic record nothing.
TEST_F(OtherPlayerPanel, TheMountsFightPowerWeighsItsAdditionRecord)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int level;
        uint16_t grade;
        int power;
    } cases[] = {
        {30, 1, (10 * 14 + 5 * 2 + 2 * 15) / 10},
        {60, 1, (100 * 14 + 10 + 40 + 40 + 1 + 1 + 25) / 10},  // the cap's record
        {30, 2, 0},                                            // no basic record
        {30, 0xFFFF, 0},                                       // a reset grade
        {20, 1, 0},                                            // no addition at that level
    };
    for (const Case& c : cases) {
        // Level and grade are packed into one number for the failure message: level 30 with grade
        // 2 prints 3000002. The largest grade, 65535, is below 100000, so the two parts cannot run
        // together.
        SCOPED_TRACE(c.level * 100000 + c.grade);
        fixtures::OtherPlayerRecord record = Player("甲");
        record.level = c.level;
        fixtures::OtherHorseRecord horse = Horse();
        horse.layer = 7;  // the stage does not key this table
        horse.grade = c.grade;
        ASSERT_NO_FATAL_FAILURE(Show(record, horse));
        EXPECT_EQ(View()->GetHorseFightPower(), c.power);
        EXPECT_EQ(View()->GetEquipFightPower(), 0);
    }
    // Pairs of attribute id and factor. Ids 8 to 17 carry weight; 7 and 18, the neighbours on
    // either side, give 0, so an attribute outside the range adds nothing to the power.
    const int factors[][2] = {{8, 2}, {9, 1}, {10, 1}, {11, 14}, {12, 10}, {13, 40},
                              {14, 40}, {15, 8}, {16, 25}, {17, 15}, {7, 0}, {18, 0}};
    for (const auto& f : factors)
        EXPECT_EQ(Dax::CSeeOtherInfo::GetFightPowerFactor(f[0]), f[1]) << f[0];
}

class OtherPlayerBroken : public OtherPlayerTest, public ::testing::WithParamInterface<const char*> {};

// The parameter names the one widget to leave out of the layout. A single missing widget has to
// keep the whole window from showing, while the view itself lives on and goes on keeping records.
TEST_P(OtherPlayerBroken, ALayoutMissingAWidgetShowsNoWindowAndStaysInert)
{
    // Set before Enter, like the figure list in other tests, so that the cut is in place before
    // the panel is first built.
    m_otherCuts.without = {GetParam()};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Show(Player("癸")));
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->IsInited());
    EXPECT_EQ(Window(uiw::kOtherPlayerForm), nullptr);
    // A later mount record builds nothing either.
    ASSERT_NO_FATAL_FAILURE(Show(Player("癸")));
    EXPECT_EQ(Window(uiw::kOtherPlayerForm), nullptr);
    EXPECT_EQ(View()->GetOtherInfo().strPlayername, "癸");
}

// Each name becomes a separate test, so a failure points at its widget. The list takes in plain
// labels, slot icons, a marker, the last digit place, a button and whole containers, not just
// widgets of one kind.
INSTANTIATE_TEST_SUITE_P(Widgets, OtherPlayerBroken,
                         ::testing::Values("static_txt20", "static_txt36", "icon_xiezi", "currency_item_lock_wuqi",
                                           "currency_no_2_0", "currency_btn_carmine_u1", "form1",
                                           "player_frame1", "icon1_wuxuejingjie"));

} // namespace
} // namespace otherplayertest
