// The contest island in the running client: the arrival on map 42123 hides the HUD and
// opens the info and leave windows, an ordinary map restores them; module 157 fills the
// record and the windows (a short message is dropped whole); the gains follow the tile's
// rate, the hero's level and the holding guild; the countdowns stop at 0; the flag NPC's
// title follows the cool-down; the notice comes back with every 157106 off the island.

#include "RaceIslandKit.h"

#include <algorithm>

#include "Config/CharacterMgr.h"
#include "Eneity/EPlayerAttributes.h"
#include "Engine/Files.h"
#include "Engine/Label.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/CGlobalInstanceMsg.h"

namespace raceisland {
namespace {

// Message ids that arriving on the island must handle back to back, in this order. The list is
// compared as one unbroken run, so moving, adding or dropping a single id in the client's hide
// sequence means changing it here too.
const std::vector<unsigned int> kHideOrder = {291, 442, 265, 453, 408, 424, 272, 274, 270, 396, 10101,
                                              10103, 324, 10128, 426, 516, 517, 519, 125, 126, 33};
// The counterpart for coming back to an ordinary map. It is kept apart from kShowEnd because other
// messages may be handled between the two runs; the arrival test checks each run by itself and
// then their order.
const std::vector<unsigned int> kShowOrder = {292, 441, 266, 271, 273, 269, 325, 10129, 425};
// The closing run of the restore, which must come after kShowOrder.
const std::vector<unsigned int> kShowEnd = {518, 520, 127};

// Looks for run as a contiguous stretch of all. Extra ids before or after it do no harm, but one
// in between makes the search fail: {1, 2, 3, 4} contains {2, 3} but not {2, 4}.
bool Contains(const std::vector<unsigned int>& all, const std::vector<unsigned int>& run)
{
    // std::search returns the end iterator when nothing matches, so an empty log yields false,
    // whatever the run.
    return std::search(all.begin(), all.end(), run.begin(), run.end()) != all.end();
}

// Joins the handled ids for a failure message, so that a broken run can be compared with the
// expected list by eye.
std::string Ids(const std::vector<unsigned int>& ids)
{
    std::string out;
    for (unsigned int id : ids)
        out += std::to_string(id) + " ";
    return out;
}

// Fixture of the island tests. A test enters the world, aligns the countdown carries, moves
// between maps or sends module 157 messages, then reads three things: the island's record, the
// window texts and the log of handled messages. The log grows until TakeHandled empties it, so a
// test that counts messages clears it first. Values the world is built from, such as the hero's
// level or a cut layout, are set before EnterWorld.
class RaceIsland : public RaceIslandTest {
protected:
    // On the island with the carries aligned and the windows of the arrival open.
    void OnIsland(int tileX = kRate30X)
    {
        // A fatal assertion only leaves the function it stands in. Each nested helper is therefore
        // wrapped here, and callers wrap OnIsland the same way; otherwise a test would run on with
        // no island or window.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Island(), nullptr);
        // Comes before the transfer, so that the second carried by the countdowns starts from a
        // known point and the expected clock texts are exact.
        ASSERT_NO_FATAL_FAILURE(Align());
        ASSERT_NO_FATAL_FAILURE(TransferTo(kIsland, tileX));
        ASSERT_NE(Info(), nullptr) << "the arrival opens the info window";
        TakeHandled();
    }
    // Taps a named child of a window and runs two frames of zero time. The message posted by the
    // button gets handled while the countdowns stay where they are.
    void TapIn(Dax::CWidgetForm* form, const char* name)
    {
        ASSERT_NE(form, nullptr);
        HudTest::Tap(dynamic_cast<Dax::CWidget*>(form->GetChild(name)));
        // Zero time matters here: a frame with real time could take a second off the left time or
        // the cool-down in the middle of a test.
        Frames(2, 0.f);
    }
    // The clock line is a text followed by the time. Texts show as "t" plus their id in these
    // tests, so Clock("00:01:39") gives "t10502000500:01:39".
    static std::string Clock(const std::string& hms) { return "t105020005" + hms; }
};

TEST_F(RaceIsland, ArrivingOnTheIslandHidesTheHudAndAnOrdinaryMapRestoresIt)
{
    // Only the world is entered here, not OnIsland, because the first part needs a hero who has
    // not been on the island yet.
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Align());
    // An ordinary map change away from the island leaves the HUD alone: nothing to restore.
    TakeHandled();
    // Requests pile up on the server's side for the whole test, so the count is taken before the
    // transfer and compared afterwards.
    const size_t asksBefore = m_game.framesWithId(MsgId::kActivityListRequest).size();
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId));
    std::vector<unsigned int> ids = TakeHandledIds();
    EXPECT_FALSE(Contains(ids, kShowOrder)) << Ids(ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), MsgId::kRaceIslandInfoClose), 0) << Ids(ids);
    // Gives a request that should not exist the time to reach the server before the count is
    // compared.
    Frames(5);
    EXPECT_EQ(m_game.framesWithId(MsgId::kActivityListRequest).size(), asksBefore);

    PostNow(MsgId::kPresageRaceIsland);
    ASSERT_NE(Entry(), nullptr);
    // Drops the messages of opening the entry window, so the ids read after the transfer belong to
    // the arrival.
    TakeHandled();

    ASSERT_NO_FATAL_FAILURE(TransferTo(kIsland));
    ids = TakeHandledIds();
    EXPECT_TRUE(Contains(ids, kHideOrder)) << Ids(ids);
    EXPECT_EQ(Entry(), nullptr) << "the arrival closes the entry window";
    ASSERT_NE(Info(), nullptr);
    EXPECT_NE(LeaveWindow(), nullptr);
    EXPECT_EQ(Island()->GetForm(), Info());
    // Literal texts and computed values together. The rate line joins t105020001, the rate 30 and
    // t105020002 into "t10502000130t105020002"; each gain is the rate times the value for level
    // 40.
    const struct {
        const char* name;
        std::string text;
    } shown[] = {{"static_txt1", "t105010026"},  {"static_txt2", "t105010027"},  {"static_txt3", "t105010028"},
                 {"static_txt5", "t105010029"},  {"static_txt15", "t105010030"}, {"static_txt16", "t105010031"},
                 {"static_txt8", "t105010032"},  {"static_txt18", "t105010033"}, {"static_txt9", "t105010034"},
                 {"static_txt11", "t105010035"}, {"static_txt12", "t105010036"},
                 // The tile's rate, before any doubling, and the gains of level 40.
                 {"static_txt4", "t10502000130t105020002"},
                 {"static_txt6", std::to_string(30 * kExp40)},
                 {"static_txt7", std::to_string(30 * kZhenQi40)},
                 {"static_txt19", "0"},
                 {"static_txt20", Clock("00:01:39")}};
    for (const auto& s : shown)
        EXPECT_EQ(TextOf(Info(), s.name), s.text) << s.name;
    EXPECT_EQ(TextOf(LeaveWindow(), "currency_btn_carmine_u1"), "t105010025");

    // A zone map of another type neither hides nor restores anything.
    ASSERT_NO_FATAL_FAILURE(TransferTo(kPrisonMap));
    // Neither open nor close may appear: going from the island to another zone map leaves the info
    // window up, and the restoring waits until an ordinary map is reached.
    ids = TakeHandledIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), MsgId::kRaceIslandInfoOpen), 0) << Ids(ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), MsgId::kRaceIslandInfoClose), 0) << Ids(ids);
    EXPECT_NE(Info(), nullptr);

    // Counted on the prison map, right before the return, so only a request caused by the restored
    // HUD can raise it.
    const size_t activityAsks = m_game.framesWithId(MsgId::kActivityListRequest).size();
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId));
    ids = TakeHandledIds();
    EXPECT_TRUE(Contains(ids, kShowOrder)) << Ids(ids);
    EXPECT_TRUE(Contains(ids, kShowEnd)) << Ids(ids);
    // Compares the last occurrence of each run. The two Contains checks above have to hold for
    // this to mean anything, since a missing run would yield the end iterator.
    EXPECT_LT(std::find_end(ids.begin(), ids.end(), kShowOrder.begin(), kShowOrder.end()),
              std::find_end(ids.begin(), ids.end(), kShowEnd.begin(), kShowEnd.end()));
    EXPECT_EQ(Info(), nullptr);
    EXPECT_EQ(LeaveWindow(), nullptr);
    EXPECT_EQ(Island()->GetForm(), nullptr);
    // Polled instead of read once, because the request has to travel to the server after the map
    // change.
    EXPECT_TRUE(Until([&] { return m_game.framesWithId(MsgId::kActivityListRequest).size() > activityAsks; }))
        << "the HUD is not collapsed: the activity data is asked for";

    // Again onto the island: hidden again.
    ASSERT_NO_FATAL_FAILURE(TransferTo(kIsland));
    // The second arrival must produce the full hide run again, which shows that the restore left
    // nothing behind that would suppress it.
    ids = TakeHandledIds();
    EXPECT_TRUE(Contains(ids, kHideOrder)) << Ids(ids);
    EXPECT_NE(Info(), nullptr);
}

TEST_F(RaceIsland, TheAllInfoMessageFillsTheWindowAndTheTileRateReplacesTheServersGains)
{
    ASSERT_NO_FATAL_FAILURE(OnIsland());
    // The entry window is opened while already on the island, so that its disappearance can be put
    // down to the 157101 message and not to an arrival.
    PostNow(MsgId::kPresageRaceIsland);
    ASSERT_NE(Entry(), nullptr);
    fixtures::RaceIslandAll all;
    // Rate and gains are sent with values the client must not show: the hero's tile gives 30, so
    // 60, 999 and 888 all have to vanish from the record.
    all.rate = 60;
    all.expGain = 999;
    all.zhenqiGain = 888;
    all.factionName = "青龙帮";
    all.factionId = 77;
    // Four different totals, so that two swapped fields would show. They land in static_txt19, 17,
    // 13 and 14, in that order.
    all.totals[0] = 1, all.totals[1] = 2, all.totals[2] = 3, all.totals[3] = 4;
    // 3723 seconds are 1 * 3600 + 2 * 60 + 3, hence the expected 01:02:03.
    all.leftTime = 3723;
    all.coolDown = 0;
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandAll, fixtures::RaceIslandAllMessage(all)));
    EXPECT_EQ(Entry(), nullptr) << "157101 closes the entry window";
    const Dax::RaceIslandData& data = Island()->GetData();
    EXPECT_EQ(data.nRate, 30) << "the tile under the hero decides the rate";
    EXPECT_EQ(data.nExpGain, 30 * kExp40);
    EXPECT_EQ(data.nZhenQiGain, 30 * kZhenQi40);
    // The guild is taken over from the message even though rate and gains are not. The gains stay
    // undoubled, since this hero has not been put into guild 77.
    EXPECT_EQ(data.llFactionId, 77);
    const struct {
        const char* name;
        std::string text;
    } shown[] = {{"static_txt4", "t10502000130t105020002"},
                 {"static_txt6", std::to_string(30 * kExp40)},
                 {"static_txt19", "1"},
                 {"static_txt17", "2"},
                 {"static_txt13", "3"},
                 {"static_txt14", "4"},
                 {"static_txt2", "青龙帮"},
                 {"static_txt20", Clock("01:02:03")}};
    for (const auto& s : shown)
        EXPECT_EQ(TextOf(Info(), s.name), s.text) << s.name;

    // Updates the totals alone. The negative last value checks that totals are read and printed as
    // signed numbers.
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandTotals, fixtures::RaceIslandTotalsMessage(5, 6, 7, -8)));
    EXPECT_EQ(TextOf(Info(), "static_txt19"), "5");
    EXPECT_EQ(TextOf(Info(), "static_txt14"), "-8");
}

TEST_F(RaceIsland, OnlyAHeroOfTheHoldingGuildGetsTheDoubledGains)
{
    ASSERT_NO_FATAL_FAILURE(OnIsland());
    // Hero's guild, holding guild and the expected factor. Two zeros do not count as a match: a
    // hero without a guild on an unheld island gets 30, not 60. Equal ids other than zero double
    // the rate, 2 * 30 = 60.
    const struct {
        unsigned long long heroGuild;
        long long faction;
        int multiple;
    } cases[] = {{0, 0, 30}, {77, 77, 60}, {77, 78, 30}, {0, 77, 30}, {78, 78, 60}};
    for (const auto& c : cases) {
        // The hero's guild has to be set before the message, because the message is what
        // recomputes the gains; changing the guild alone leaves the old numbers standing.
        Hero()->_SetBanghuiID(c.heroGuild);
        ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandFaction, fixtures::RaceIslandFactionMessage("帮", c.faction)));
        EXPECT_EQ(Island()->GetData().nExpGain, c.multiple * kExp40) << c.heroGuild << " / " << c.faction;
        EXPECT_EQ(TextOf(Info(), "static_txt7"), std::to_string(c.multiple * kZhenQi40)) << c.heroGuild;
        EXPECT_EQ(TextOf(Info(), "static_txt4"), "t10502000130t105020002") << "the line shows the rate undoubled";
    }
}

// The rate comes from the server and the gains from the level table: any pair of them,
// doubled, stops at the int's ends.
TEST_F(RaceIsland, GainsAtTheEndsOfRateAndTableStopAtTheIntRange)
{
    m_heroLevel = 60;
    // One extra level record: level 60 with the lowest int as experience and the highest as
    // zhenqi, so that a single rate drives the two gains to opposite ends.
    m_moreLevels = {{60, INT32_MIN, INT32_MAX}};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Align());
    // This test stays off the island on purpose. There the sent rate is kept, which lets the
    // extreme rates reach the multiplication.
    ASSERT_EQ(Info(), nullptr) << "off the island the tile does not replace the sent rate";
    Hero()->_SetBanghuiID(77);
    // With INT32_MIN the experience product is 2^62, and doubling gives 2^63, one more than a
    // signed 64-bit integer holds, so limiting after a plain 64-bit doubling would not do. Rate -1
    // gives 2^31 undoubled, already one above INT32_MAX. Rate 1 without doubling hits both ends
    // exactly and must pass unchanged, and rate 0 yields 0 even for the holding guild.
    const struct {
        int rate;
        long long faction;
        int exp, zhenqi;
    } cases[] = {{INT32_MIN, 77, INT32_MAX, INT32_MIN}, {INT32_MIN, 78, INT32_MAX, INT32_MIN},
                 {INT32_MAX, 77, INT32_MIN, INT32_MAX}, {-1, 77, INT32_MAX, INT32_MIN},
                 {1, 78, INT32_MIN, INT32_MAX},         {0, 77, 0, 0}};
    for (const auto& c : cases) {
        fixtures::RaceIslandAll all;
        all.rate = c.rate;
        all.factionId = c.faction;
        all.leftTime = 100;
        ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandAll, fixtures::RaceIslandAllMessage(all)));
        // The rate itself is stored as sent; the limiting applies to the gains alone.
        EXPECT_EQ(Island()->GetData().nRate, c.rate);
        EXPECT_EQ(Island()->GetData().nExpGain, c.exp) << c.rate << " / " << c.faction;
        EXPECT_EQ(Island()->GetData().nZhenQiGain, c.zhenqi) << c.rate << " / " << c.faction;
    }
}

TEST_F(RaceIsland, TheLeftTimeShowsHoursPastADayAndNothingBelowZero)
{
    ASSERT_NO_FATAL_FAILURE(OnIsland());
    Dax::CGlobalInstanceMsg* global = Dax::CGlobalInstanceMsg::GetInstance();
    ASSERT_NE(global, nullptr);
    // Hours run past 24 and grow beyond two digits: 90000 s is 25:00:00 and 360000 s is 100:00:00.
    // Zero and negative values show 00:00:00 and mean the event is not under way. INT32_MAX does
    // not show its own hours: the expected 1193:02:47 is 4294967 s, which equals UINT32_MAX /
    // 1000.
    const struct {
        int sent;
        const char* shown;
        bool underWay;
    } cases[] = {{3723, "01:02:03", true},  {90000, "25:00:00", true}, {0, "00:00:00", false},
                 {59, "00:00:59", true},    {-5, "00:00:00", false},   {360000, "100:00:00", true},
                 {INT32_MAX, "1193:02:47", true}};
    for (const auto& c : cases) {
        // Cleared for each case, so a notice request is counted against the value that caused it.
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandLeftTime, fixtures::RaceIslandLeftTimeMessage(c.sent)));
        EXPECT_EQ(TextOf(Info(), "static_txt20"), Clock(c.shown)) << c.sent;
        // The flag follows the sign of the sent value: above zero sets it, zero or less clears it
        // again, as the alternating cases show.
        EXPECT_EQ(global->GetRaceIslandUnderWay(), c.underWay) << c.sent;
        EXPECT_EQ(HandledCount(MsgId::kRaceIslandNoticeOpen), 0u) << "on the island no notice is asked for";
    }
}

TEST_F(RaceIsland, TheCountdownsStopAtZeroAndANewValueTakesTheCarriedSecondAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(OnIsland());
    ASSERT_NO_FATAL_FAILURE(AddFlag());
    // A holder is needed first, because without one the flag's title would not show the cool-down
    // at all.
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandFaction, fixtures::RaceIslandFactionMessage("青龙帮", 77)));
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandLeftTime, fixtures::RaceIslandLeftTimeMessage(2)));
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandCoolDown, fixtures::RaceIslandCoolDownMessage(2)));
    ASSERT_NE(Flag(), nullptr);
    EXPECT_EQ(Flag()->GetTitle(), "2t105020004");
    // Left time and cool-down step together. Two halves make the first whole second (2 to 1), the
    // next full second brings both to 0, and the last two rows add 4 seconds that must not push
    // either below 0. At 0 the title loses its number and changes to another text.
    const struct {
        float seconds;
        const char* shown;
        const char* title;
    } steps[] = {{0.5f, "00:00:02", "2t105020004"},
                 {0.5f, "00:00:01", "1t105020004"},
                 {1.0f, "00:00:00", "t105020003"},
                 {1.0f, "00:00:00", "t105020003"},
                 {3.0f, "00:00:00", "t105020003"}};
    for (const auto& s : steps) {
        Pass(s.seconds);
        EXPECT_EQ(TextOf(Info(), "static_txt20"), Clock(s.shown));
        EXPECT_EQ(Flag()->GetTitle(), s.title);
    }
    EXPECT_EQ(Island()->GetData().nLeftTime, 0);
    EXPECT_EQ(Island()->GetData().nCDTime, 0);
    // The last two steps, 1.0 and 3.0 seconds, were added to the carry without being spent, which
    // makes at least 4. The next part relies on this surplus.
    EXPECT_GE(Dax::CRaceIslandLogic::GetLeftTimeCarry(), 4.0f) << "the carry grows while nothing is left";

    // The carried seconds take one off the new values on the next frame, with no time.
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandLeftTime, fixtures::RaceIslandLeftTimeMessage(5)));
    // 5 becomes 4, not 1: a carry of 4 seconds costs a new value a single second.
    EXPECT_EQ(TextOf(Info(), "static_txt20"), Clock("00:00:04"));
    // The cool-down keeps a surplus of its own and loses one second likewise, 9 to 8, while the
    // left time has already settled.
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandCoolDown, fixtures::RaceIslandCoolDownMessage(9)));
    EXPECT_EQ(Flag()->GetTitle(), "8t105020004");
    // Shows that the surplus was dropped and not reduced by one. From an emptied carry, 0.9
    // seconds stays under a whole second and the clock keeps 4; with 3 seconds left over it would
    // have moved on.
    Pass(0.9f);
    EXPECT_EQ(TextOf(Info(), "static_txt20"), Clock("00:00:04"));
}

TEST_F(RaceIsland, TheFlagTitleShowsTheCoolDownOnlyWhileAGuildHoldsIt)
{
    ASSERT_NO_FATAL_FAILURE(OnIsland());
    ASSERT_NO_FATAL_FAILURE(AddFlag());
    // A number in the title needs both a holder and a cool-down above 0. If either is missing, the
    // title and the reopened window's guild line fall back to the same text, even where the
    // message carried a guild name.
    const struct {
        long long faction;
        int coolDown;
        const char* title;
        const char* factionLine;  // after the info window opens again
    } cases[] = {{77, 30, "30t105020004", "青龙帮"}, {0, 30, "t105020003", "t105020003"},
                 {77, 0, "t105020003", "t105020003"}, {77, -4, "t105020003", "t105020003"}};
    for (const auto& c : cases) {
        fixtures::RaceIslandAll all;
        all.factionName = "青龙帮";
        all.factionId = c.faction;
        all.coolDown = c.coolDown;
        all.leftTime = 100;
        ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandAll, fixtures::RaceIslandAllMessage(all)));
        EXPECT_EQ(Flag()->GetTitle(), c.title) << c.faction << " / " << c.coolDown;
        ASSERT_NE(Flag()->GetTitleLabel(), nullptr) << "the flag stands in view with its title";
        EXPECT_TRUE(Flag()->GetTitleLabel()->getColor() == engine::Color3B(255, 0, 0)) << "red";
        // Closed and opened again because the two paths write the guild line differently. A 157101
        // writes the sent name even with a cool-down of 0, while opening the window builds the
        // line from the record and falls back to t105020003 in that case.
        PostNow(MsgId::kRaceIslandInfoClose);
        PostNow(MsgId::kRaceIslandInfoOpen);
        EXPECT_EQ(TextOf(Info(), "static_txt2"), c.factionLine) << c.faction << " / " << c.coolDown;
    }

    // With the info window closed a new holder waits for the next cool-down for the title.
    PostNow(MsgId::kRaceIslandInfoClose);
    // The holder is still 77 from the last row, so the title gets its number although no info
    // window is open: the cool-down message updates the title by itself.
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandCoolDown, fixtures::RaceIslandCoolDownMessage(20)));
    EXPECT_EQ(Flag()->GetTitle(), "20t105020004");
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandFaction, fixtures::RaceIslandFactionMessage("", 0)));
    EXPECT_EQ(Flag()->GetTitle(), "20t105020004") << "157104 with the window closed leaves the title";
    // The record is up to date at once; only the title lags behind.
    EXPECT_EQ(Island()->GetData().llFactionId, 0);
    // The same 20 seconds as before, so the changed title can only come from the holder that was
    // cleared in between.
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandCoolDown, fixtures::RaceIslandCoolDownMessage(20)));
    EXPECT_EQ(Flag()->GetTitle(), "t105020003");
}

TEST_F(RaceIsland, AShortOrGarbledMessageIsDroppedWhole)
{
    ASSERT_NO_FATAL_FAILURE(OnIsland());
    PostNow(MsgId::kPresageRaceIsland);
    ASSERT_NE(Entry(), nullptr);
    fixtures::RaceIslandAll all;
    all.rate = 30;
    all.factionName = "青龙帮";
    all.factionId = 77;
    all.totals[0] = 11, all.totals[1] = 12, all.totals[2] = 13, all.totals[3] = 14;
    all.leftTime = 500;
    all.coolDown = 40;
    // A whole message first, so that the record holds distinct values other than zero and a
    // partial overwrite by a bad message would be noticed. It also closes the entry window, which
    // is why that is opened again below.
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandAll, fixtures::RaceIslandAllMessage(all)));
    PostNow(MsgId::kPresageRaceIsland);
    ASSERT_NE(Entry(), nullptr);
    // A copy, not a reference: the loop compares the live record against the state before the bad
    // messages.
    const Dax::RaceIslandData before = Island()->GetData();
    const std::string timeLine = TextOf(Info(), "static_txt20");

    // Each message of the module appears twice, cut by its last byte and entirely empty. The cut
    // by one is the hard case: the leading fields are readable, so a reader that stores while it
    // parses would already have changed the record.
    std::vector<std::pair<int32_t, fixtures::Bytes>> bad;
    for (const fixtures::RaceIslandMessage& m : fixtures::RaceIslandAllMessages()) {
        bad.push_back({m.id, fixtures::RaceIslandCut(m.payload, m.payload.size() - 1)});
        bad.push_back({m.id, fixtures::Bytes()});
    }
    // A faction message spoiled in its content and not merely by length, so a length check is not
    // enough to reject it.
    bad.push_back({MsgId::kRaceIslandFaction, fixtures::RaceIslandGarbledFaction()});
    for (const auto& b : bad) {
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Sends(static_cast<unsigned int>(b.first), b.second));
        const Dax::RaceIslandData& now = Island()->GetData();
        const std::string what = std::to_string(b.first) + " of " + std::to_string(b.second.size()) + " bytes";
        EXPECT_EQ(now.nRate, before.nRate) << what;
        EXPECT_EQ(now.strFactionName, before.strFactionName) << what;
        EXPECT_EQ(now.llFactionId, before.llFactionId) << what;
        EXPECT_TRUE(std::equal(now.nTotalGain, now.nTotalGain + 4, before.nTotalGain)) << what;
        EXPECT_EQ(now.nLeftTime, before.nLeftTime) << what;
        EXPECT_EQ(now.nCDTime, before.nCDTime) << what;
        // The entry window's close message must not even be posted, so a bad 157101 has to be
        // rejected before any of its side effects.
        EXPECT_EQ(HandledCount(MsgId::kRaceIslandEnterClose), 0u) << what;
        EXPECT_EQ(TextOf(Info(), "static_txt20"), timeLine) << what;
    }
    EXPECT_NE(Entry(), nullptr) << "no short 157101 closed the entry window";
}

TEST_F(RaceIsland, ANoticeOffTheIslandComesBackWithEvery157106)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Align());
    Dax::CPresageLogic* presage = Dax::CPresageLogic::GetInstance();
    ASSERT_NE(presage, nullptr);
    // Checked before any message is sent, so the reminder cannot be the result of a 157106.
    EXPECT_TRUE(presage->HasItem(Dax::CRaceIslandLogic::kPresageKind)) << "offered at the controller's start";
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandLeftTime, fixtures::RaceIslandLeftTimeMessage(300)));
    EXPECT_EQ(HandledCount(MsgId::kRaceIslandNoticeOpen), 1u);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_TRUE(Dax::CGlobalInstanceMsg::GetInstance()->GetRaceIslandUnderWay());
    EXPECT_EQ(TextOf(Notice(), "static_txt_xx"), "t105010037");
    EXPECT_EQ(TextOf(Notice(), "static_txt_nr"), "t105010038");
    EXPECT_EQ(TextOf(Notice(), "currency_btn_banner2_d3"), "t105010039");

    // Open already: one notice however many times it is asked for.
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandLeftTime, fixtures::RaceIslandLeftTimeMessage(299)));
    // The log was not emptied since the first message, so 2 means one request for each 157106. The
    // window itself ignores the second.
    EXPECT_EQ(HandledCount(MsgId::kRaceIslandNoticeOpen), 2u);
    // Counts windows by name among the children, since a lookup by name could not tell one notice
    // from two. The static_cast is reached only after the dynamic_cast has succeeded.
    size_t notices = 0;
    for (engine::Node* child : Windows()->getChildren())
        notices += dynamic_cast<Dax::CWidgetForm*>(child) && static_cast<Dax::CWidgetForm*>(child)->GetName() == "huodongtishi";
    EXPECT_EQ(notices, 1u);

    TapIn(Notice(), "currency_btn_close_u1");
    EXPECT_EQ(Notice(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandLeftTime, fixtures::RaceIslandLeftTimeMessage(298)));
    ASSERT_NE(Notice(), nullptr) << "a closed notice comes back";

    // The look button closes the notice before the entry window opens.
    TakeHandled();
    TapIn(Notice(), "currency_btn_banner2_d3");
    // The order is part of the expectation: both ids must appear once each, close first.
    EXPECT_EQ(TakeHandledOf({MsgId::kRaceIslandNoticeClose, MsgId::kPresageRaceIsland}),
              (std::vector<unsigned int>{MsgId::kRaceIslandNoticeClose, MsgId::kPresageRaceIsland}));
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_NE(Entry(), nullptr);

    // The end of the event asks for nothing and clears the flag.
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandLeftTime, fixtures::RaceIslandLeftTimeMessage(0)));
    EXPECT_EQ(HandledCount(MsgId::kRaceIslandNoticeOpen), 0u);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_FALSE(Dax::CGlobalInstanceMsg::GetInstance()->GetRaceIslandUnderWay());
}

TEST_F(RaceIsland, AHeroOfLevel39GetsNeitherNoticeNorReminder)
{
    // One level below the limit; the second half of the test raises the hero to 40, where the
    // notice appears.
    m_heroLevel = 39;
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CPresageLogic* presage = Dax::CPresageLogic::GetInstance();
    ASSERT_NE(presage, nullptr);
    EXPECT_FALSE(presage->HasItem(Dax::CRaceIslandLogic::kPresageKind));
    // Two different values, to show that the request repeats for a hero of too low a level as
    // well. The refusal lies in opening the window, not in posting the message.
    for (int left : {300, 299}) {
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandLeftTime, fixtures::RaceIslandLeftTimeMessage(left)));
        EXPECT_EQ(HandledCount(MsgId::kRaceIslandNoticeOpen), 1u) << "asked for every time";
        EXPECT_EQ(Notice(), nullptr);
    }
    // Posts the open message directly, without the server, and must be refused too.
    PostNow(MsgId::kRaceIslandNoticeOpen);
    EXPECT_EQ(Notice(), nullptr);

    // Reaching level 40 later brings the notice but no reminder from the controller.
    ServerSends(MsgId::kPlayerLevel, loopback::BE32(0) + loopback::BE32(static_cast<uint32_t>(hudtest::kHeroId)) +
                                         loopback::BE32(40));
    ASSERT_TRUE(Until([&] { return Hero()->GetLevel() == 40; }));
    Frames(2, 0.f);
    // The reminder is offered when the controller starts, and the hero was 39 then. The notice
    // differs because it checks the level each time it is asked for.
    EXPECT_FALSE(presage->HasItem(Dax::CRaceIslandLogic::kPresageKind));
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandLeftTime, fixtures::RaceIslandLeftTimeMessage(298)));
    EXPECT_NE(Notice(), nullptr);
}

TEST_F(RaceIsland, TheEntryWindowAsksToEnterAndTheLeaveButtonToLeave)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    PostNow(MsgId::kPresageRaceIsland);
    Dax::CWidgetForm* entry = Entry();
    ASSERT_NE(entry, nullptr);
    const struct {
        const char* name;
        const char* text;
    } shown[] = {{"static_txt_jiemian", "t105010001"}, {"static_txt1", "t105010002"},  {"static_txt8", "t105010007"},
                 {"static_txt11", "t105010008"},       {"static_txt7", "t105010013"},  {"static_txt21", "t105010021"},
                 {"static_txt_shuoming", "t105010022"}, {"currency_btn411", "t105010024"},
                 // The schedule replaces its label even when it is empty.
                 {"static_txt_shijian", ""}};
    for (const auto& s : shown)
        EXPECT_EQ(TextOf(entry, s.name), s.text) << s.name;
    PostNow(MsgId::kPresageRaceIsland);
    // Compares pointers, so a window closed and built anew under the same name would fail here.
    EXPECT_EQ(Entry(), entry) << "a second open keeps the one window";

    TapIn(entry, "currency_btn411");
    // The single value of the request tells the direction: 0 asks to enter and 1 to leave.
    EXPECT_EQ(IslandRequests(1), (std::vector<int>{0}));
    EXPECT_EQ(Entry(), entry) << "the entry window waits for the server";
    TapIn(entry, "currency_btn_close_u1");
    ASSERT_TRUE(Until([&] { return Entry() == nullptr; }));

    ASSERT_NO_FATAL_FAILURE(TransferTo(kIsland));
    TapIn(LeaveWindow(), "currency_btn_carmine_u1");
    // The list holds the whole test's requests, so the earlier 0 stays in front of the new 1.
    EXPECT_EQ(IslandRequests(2), (std::vector<int>{0, 1}));
}

class RaceIslandWithoutItsMap : public RaceIsland {
protected:
    // Takes the island's map out of the world. The flag is changed after the base set-up and
    // before the test body enters the world.
    void SetUp() override
    {
        RaceIsland::SetUp();
        m_withIsland = false;
    }
};

TEST_F(RaceIslandWithoutItsMap, TheEnterButtonSendsNothingWhenTheMapIsMissing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Counts the client's own error event for a map it cannot load, to show that the tap was
    // noticed and refused, not lost.
    struct Counter : CObjectBase {
        int n = 0;
        void On(CCLoadMapResError&) { ++n; }
    } missing;
    // Declared after the counter, so it is destroyed first and does not outlive the object it was
    // given.
    CListenerSet listeners;
    listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &missing, &Counter::On);
    PostNow(MsgId::kPresageRaceIsland);
    ASSERT_NE(Entry(), nullptr);
    TapIn(Entry(), "currency_btn411");
    EXPECT_EQ(missing.n, 1);
    EXPECT_TRUE(IslandRequests().empty());
    // Since no move is coming, the window stays open for the player.
    EXPECT_NE(Entry(), nullptr);
}

TEST_F(RaceIsland, AWindowWhoseLayoutLacksAWidgetStaysClosed)
{
    // One widget from each of the four windows that its opening requires, together with the
    // message that opens it. Without that widget the window must not appear at all.
    const struct {
        const char* file;
        const char* widget;
        unsigned int open;
        const char* window;
    } cases[] = {{"biwudao_xingxi.ui", "static_txt9", MsgId::kRaceIslandInfoOpen, "biwudao_xingxi"},
                 {"biwudao.ui", "currency_btn411", MsgId::kPresageRaceIsland, "biwudao"},
                 {"biwudao_quit.ui", "currency_btn_carmine_u1", MsgId::kRaceIslandLeaveOpen, "biwudao_quit"},
                 {"huodongtishi.ui", "currency_btn_close_u1", MsgId::kRaceIslandNoticeOpen, "huodongtishi"}};
    for (const auto& c : cases)
        m_islandCuts[c.file].without.insert(c.widget);
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Align());
    for (const auto& c : cases) {
        // Opened twice, because a failed first attempt could leave something half built that the
        // second one would bring up.
        for (int i = 0; i < 2; ++i) {
            PostNow(c.open);
            EXPECT_EQ(Window(c.window), nullptr) << c.file << " without " << c.widget;
        }
    }
    EXPECT_EQ(Island()->GetForm(), nullptr);
    // The refreshes and the countdown have nothing to write into.
    fixtures::RaceIslandAll all;
    all.leftTime = 10;
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandAll, fixtures::RaceIslandAllMessage(all)));
    Pass(1.0f);
    // 10 becomes 9 although no window exists: the countdown runs on the record, and the windows
    // only show it.
    EXPECT_EQ(Island()->GetData().nLeftTime, 9);
}

TEST_F(RaceIsland, TheInfoWindowShowsWithoutItsValueLinesAndForgetsThemWhenItCloses)
{
    // The value lines are looked up, not required: the window shows without them.
    m_islandCuts["biwudao_xingxi.ui"].without = {"static_txt20", "static_txt6"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Align());
    PostNow(MsgId::kRaceIslandInfoOpen);
    ASSERT_NE(Info(), nullptr);
    EXPECT_EQ(Island()->GetForm(), Info());
    fixtures::RaceIslandAll all;
    all.factionName = "白虎帮";
    all.totals[0] = 11;
    all.leftTime = 10;
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandAll, fixtures::RaceIslandAllMessage(all)));
    // The lines that do exist are still filled, so a missing one does not cut the refresh short.
    EXPECT_EQ(TextOf(Info(), "static_txt2"), "白虎帮");
    EXPECT_EQ(TextOf(Info(), "static_txt19"), "11");
    Pass(1.0f);
    EXPECT_EQ(Island()->GetData().nLeftTime, 9);

    // Closed, the refreshes have nothing left to write into.
    PostNow(MsgId::kRaceIslandInfoClose);
    ASSERT_EQ(Info(), nullptr);
    Frames(2, 0.f);
    // The window and its lines are gone by now. A pointer kept from the open window would be
    // written through here.
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandFaction, fixtures::RaceIslandFactionMessage("青龙帮", 77)));
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandTotals, fixtures::RaceIslandTotalsMessage(1, 2, 3, 4)));
    // The record still takes the totals, so the message was processed and not skipped for lack of
    // a window.
    EXPECT_EQ(Island()->GetData().nTotalGain[3], 4);
}

TEST_F(RaceIsland, OnlyTheHerosOwnLevelChangeRecomputesTheGains)
{
    ASSERT_NO_FATAL_FAILURE(OnIsland());
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandFaction, fixtures::RaceIslandFactionMessage("青龙帮", 77)));
    EXPECT_EQ(TextOf(Info(), "static_txt6"), std::to_string(30 * kExp40));
    // Joining the holding guild shows only at the next recomputation.
    Hero()->_SetBanghuiID(77);
    // The right sender with the wrong attribute, followed by the right attribute without the hero
    // as sender. Neither may recompute.
    CRoleAttrChanged experience;
    experience.sender = Hero();
    experience.nAttr = Dax::EPA_EXP;
    Hero()->DispatchEvent(experience);
    CRoleAttrChanged otherLevel;
    otherLevel.nAttr = Dax::EPA_LEVEL;  // another player's, on the bus
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(otherLevel);
    Frames(1, 0.f);
    EXPECT_EQ(TextOf(Info(), "static_txt6"), std::to_string(30 * kExp40));

    ServerSends(MsgId::kPlayerLevel, loopback::BE32(0) + loopback::BE32(static_cast<uint32_t>(hudtest::kHeroId)) +
                                         loopback::BE32(50));
    ASSERT_TRUE(Until([&] { return Hero()->GetLevel() == 50; }));
    Frames(1, 0.f);
    // The new level's value and the doubling left over from joining the guild arrive together: 2 *
    // 30 = 60 times the value for level 50.
    EXPECT_EQ(TextOf(Info(), "static_txt6"), std::to_string(60 * kExp50));
    EXPECT_EQ(TextOf(Info(), "static_txt7"), std::to_string(60 * kZhenQi50));

    // A level without a record keeps the gains.
    ServerSends(MsgId::kPlayerLevel, loopback::BE32(0) + loopback::BE32(static_cast<uint32_t>(hudtest::kHeroId)) +
                                         loopback::BE32(51));
    ASSERT_TRUE(Until([&] { return Hero()->GetLevel() == 51; }));
    Frames(1, 0.f);
    // Level 51 has no row, so the numbers of level 50 stay instead of dropping to 0.
    EXPECT_EQ(Island()->GetData().nExpGain, 60 * kExp50);
}

// One process, many worlds: a table an earlier world read gives way to this world's.
TEST_F(RaceIsland, TheGainsComeFromThisWorldsLevelTableAfterAnEarlierWorldsRead)
{
    {
        // Stands for the folder of an earlier world. The inner block ends its life before the real
        // world starts, and UseFolders points the assets back while it still exists.
        TempDir earlier("valto_levels");
        const std::vector<fixtures::Column> columns = fixtures::CharacterTableColumns();
        fixtures::TableWriter levels(columns);
        // A single row for level 40 with values unlike this world's. Column 13 is what GetDaZuoExp
        // returns, as the check further down confirms.
        levels.AddRow(fixtures::LayoutRow(columns, {{1, 40}, {13, 999}, {14, 888}}));
        ASSERT_TRUE(levels.WriteFile(earlier.path() + "/res/d_character.res"));
        engine::Files::getInstance()->setAssetRoot(earlier.path());
        Dax::CCharacterMgr::GetInstance()->Init();
        UseFolders();
    }
    ASSERT_NE(Dax::CCharacterMgr::GetInstance()->GetCharacter(40), nullptr);
    // Makes sure the old table is really loaded; without this the test could pass with nothing to
    // replace.
    ASSERT_EQ(Dax::CCharacterMgr::GetInstance()->GetCharacter(40)->GetDaZuoExp(), 999);
    ASSERT_NO_FATAL_FAILURE(OnIsland());
    // Triggers a recomputation that reads the table. The stale row would give 30 * 999 = 29970.
    ASSERT_NO_FATAL_FAILURE(Sends(MsgId::kRaceIslandFaction, fixtures::RaceIslandFactionMessage("青龙帮", 77)));
    EXPECT_EQ(Island()->GetData().nExpGain, 30 * kExp40);
    EXPECT_EQ(TextOf(Info(), "static_txt7"), std::to_string(30 * kZhenQi40));
}

} // namespace
} // namespace raceisland
