// The activity hub window in the game world: which entries the hero may use at a
// level and with which functions open, the attention marks of an unlock and of an
// open cyclic zone, the open-server entry's later look, and how 309 and 310 open,
// close and reopen it.
#include "ActivityKit.h"

#include "Logic/zone/ZoneManager.h"
#include "SDK/gui/CStaticText.h"

namespace hudtest {
namespace {

using Dax::CActivityFunBtn;

// A test that needs another level sets m_level before Enter(), because the hook copies it into the
// hero's entry record. The default of 1 lies below the lowest band.
class ActivityHubTest : public ActivityTest {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = m_level; }
    int m_level = 1;
};

// The entries the level bands rule, with the state the hub gives them.
struct SBandState {
    // Checked in this order against kPaiHang, kBiWuDao, kZouMa, kWenTao, kDiGong, kAmulet and
    // kBattle.
    bool ranking, island, fieldBoss, dungeon, treasure, amulet, battle;
};

// The hero enters at this level, then the functions in open are switched on, then the hub opens
// and is compared with want.
struct SBandCase {
    int level;
    std::vector<int> open;
    SBandState want;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SBandCase. Without it a failing case would be printed as raw bytes.
std::ostream& operator<<(std::ostream& os, const SBandCase& c)
{
    return os << "level " << c.level << " open " << ::testing::PrintToString(c.open);
}

// The levels sit on both sides of the band edges: 29 and 30, 34 and 35, 46 and 47. The amulet
// entry is on by band at 30 and 34 and off at 35, where function 917 turns it on again; at 46
// function 918 does not.
const SBandCase kBandCases[] = {
    {29, {}, {false, false, false, false, false, false, false}},
    // The treasure hunt's and the amulet's gates are open, the band still closes them.
    {29, {915, 917, 918}, {false, false, false, false, false, false, false}},
    {30, {}, {true, false, false, false, false, true, false}},
    {34, {}, {true, false, false, false, false, true, false}},
    {35, {}, {true, false, false, false, true, false, false}},
    {35, {917}, {true, false, false, false, true, true, false}},
    {40, {}, {true, true, true, true, true, false, false}},
    {46, {918}, {true, true, true, true, true, false, false}},
    // From 47 only the classic battle is the band's; the treasure hunt follows its gate.
    {47, {}, {true, true, true, true, false, false, true}},
    {47, {915}, {true, true, true, true, true, false, true}},
};

// The level comes from the parameter, so each case enters the world afresh with its own hero.
class ActivityHubBands : public ActivityTest, public ::testing::WithParamInterface<SBandCase> {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = GetParam().level; }
};

TEST_P(ActivityHubBands, LevelBandsRuleTheirEntriesOverTheFunctionGates)
{
    const SBandCase& c = GetParam();
    // An ASSERT inside a helper only returns from that helper. This wrapper ends the test as well,
    // so nothing below runs in a world that was not entered.
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The functions go on after the entry and before the opening, so the states read below are
    // those the hub gave with the gates already set.
    for (int id : c.open)
        Dax::CGameGuide::GetInstance()->SetFunOpen(id, true);
    OpenHub();
    // This must be fatal: the lines below use the entries without a null check, and a hub that
    // failed to open has none to offer.
    ASSERT_TRUE(ActivityHub()->IsOpen());
    ASSERT_NE(Window("exercise"), nullptr) << "registered under the exclusion name";
    EXPECT_EQ(Entry(CActivityFunBtn::kPaiHang)->GetIsEnable(), c.want.ranking);
    EXPECT_EQ(Entry(CActivityFunBtn::kBiWuDao)->GetIsEnable(), c.want.island);
    EXPECT_EQ(Entry(CActivityFunBtn::kZouMa)->GetIsEnable(), c.want.fieldBoss);
    EXPECT_EQ(Entry(CActivityFunBtn::kWenTao)->GetIsEnable(), c.want.dungeon);
    EXPECT_EQ(Entry(CActivityFunBtn::kDiGong)->GetIsEnable(), c.want.treasure);
    EXPECT_EQ(Entry(CActivityFunBtn::kAmulet)->GetIsEnable(), c.want.amulet);
    EXPECT_EQ(Entry(CActivityFunBtn::kBattle)->GetIsEnable(), c.want.battle);
}

INSTANTIATE_TEST_SUITE_P(Levels, ActivityHubBands, ::testing::ValuesIn(kBandCases));

// The parameter says whether the nine gates are opened (true) or left as the entry leaves them
// (false).
class ActivityHubGates : public ActivityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ActivityHubGates, FunctionGatesAndSwitchesEnableTheirEntries)
{
    // Each row pairs an entry with the function id that gates it. A newly gated entry needs a row
    // here, and its id must not be one that a level band overrides.
    const int gated[][2] = {
        {CActivityFunBtn::kSpiritTree, 109}, {CActivityFunBtn::kRank, 904},       {CActivityFunBtn::kCollect, 914},
        {CActivityFunBtn::kArrow, 206},      {CActivityFunBtn::kQiYao, 913},      {CActivityFunBtn::kBecomeStrong, 911},
        {CActivityFunBtn::kStoryCarbon, 909}, {CActivityFunBtn::kDianJiang, 912}, {CActivityFunBtn::kBeast, 923},
    };
    const bool open = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // With false no gate is touched, so that case also checks that these functions start shut
    // after an entry.
    if (open)
        for (const auto& g : gated)
            Dax::CGameGuide::GetInstance()->SetFunOpen(g[1], true);
    OpenHub();
    ASSERT_TRUE(ActivityHub()->IsOpen());
    for (const auto& g : gated)
        EXPECT_EQ(Entry(g[0])->GetIsEnable(), open) << CActivityFunBtn::EntryName(g[0]);
    // The switches are off in the world, so their entries stay usable; always-on
    // entries keep the layout's state.
    for (int e : {CActivityFunBtn::kGengXin, CActivityFunBtn::kVipAward, CActivityFunBtn::kGetBeauty,
                  CActivityFunBtn::kKaiFu, CActivityFunBtn::kPrizeCenter, CActivityFunBtn::kPormotion,
                  CActivityFunBtn::kBulletin})
        EXPECT_TRUE(Entry(e)->GetIsEnable()) << CActivityFunBtn::EntryName(e);
}

INSTANTIATE_TEST_SUITE_P(OpenOrNot, ActivityHubGates, ::testing::Bool());

TEST_F(ActivityHubTest, TheTitleAndTheTutorialFollowOpeningAndClosing)
{
    // The text is registered before the entry, so the title has a word to show when the hub opens.
    Word(106410001, "活动");
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenHub();
    ASSERT_TRUE(ActivityHub()->IsOpen());
    Dax::CStaticText* title = dynamic_cast<Dax::CStaticText*>(Window("exercise")->GetChild("static_txt_mc"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "活动");
    // Opening reports 1013 with 1 and closing reports 1013 with 2. The list keeps growing during
    // the test, so the later check holds both pairs.
    EXPECT_EQ(m_bus.operators, (std::vector<std::pair<int, int> >{{1013, 1}}));
    // Post leaves the message waiting and the next frame handles it, so each Post here is followed
    // by a frame before the result is read.
    Post(310);
    Frames(1);
    EXPECT_EQ(m_bus.operators, (std::vector<std::pair<int, int> >{{1013, 1}, {1013, 2}}));
    // The hub is closed by now. A second 310 must leave the report list at two pairs, or the
    // tutorial would hear of a close that did not happen.
    Post(310);
    Frames(1);
    EXPECT_EQ(m_bus.operators.size(), 2u) << "closing a closed hub tells nothing";
    EXPECT_FALSE(ActivityHub()->IsOpen());
    EXPECT_EQ(Window("exercise"), nullptr) << "the window left the registry";
    EXPECT_EQ(Hub().FindPanel("m_pActivityFunBtn"), ActivityHub()) << "the object stays";
}

TEST_F(ActivityHubTest, UnlockingTheIslandFunctionMarksThreeEntriesBelowTheirLevel)
{
    // At 29 the band keeps all three entries off, as the band table shows, so an enabled entry
    // below can only come from the unlock.
    m_level = 29;
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenHub(910);
    ASSERT_TRUE(ActivityHub()->IsOpen());
    for (int e : {CActivityFunBtn::kBiWuDao, CActivityFunBtn::kZouMa, CActivityFunBtn::kWenTao}) {
        SCOPED_TRACE(CActivityFunBtn::EntryName(e));
        EXPECT_TRUE(Entry(e)->GetIsEnable()) << "the mark enables the entry whatever the band";
        COneAnimationShow* mark = ActivityHub()->GetEffect(e);
        ASSERT_NE(mark, nullptr);
        // The mark is a child of its entry, so its position is in the entry's own coordinates:
        // half the entry's width centres it horizontally.
        EXPECT_EQ(mark->getParent(), Entry(e));
        EXPECT_EQ(mark->getZOrder(), -1);
        EXPECT_EQ(mark->GetAnimation()->GetCurAniId(), kMarkAction);
        EXPECT_FLOAT_EQ(mark->getScale(), 1.f) << "only the story dungeon's mark is scaled";
        EXPECT_FLOAT_EQ(mark->getPositionX(), Entry(e)->getContentSize().width / 2);
    }
    // Counting over the whole entry range catches a mark on an entry outside the three checked
    // above.
    int marked = 0;
    for (int e = 0; e < CActivityFunBtn::kEntryCount; ++e)
        marked += ActivityHub()->GetEffect(e) ? 1 : 0;
    EXPECT_EQ(marked, 3);
}

// The function id sent with the opening, the one entry that must get a mark, and the scale of that
// mark.
struct SMarkCase {
    int funId;
    int entry;
    float scale;
};

std::ostream& operator<<(std::ostream& os, const SMarkCase& c) { return os << "unlock " << c.funId; }

// Functions 916 and 917 both lead to the amulet entry. Function 910 is absent because it marks
// three entries, which this one-entry form cannot express.
const SMarkCase kMarkCases[] = {
    {909, CActivityFunBtn::kStoryCarbon, static_cast<float>(kMarkScale)},
    {706, CActivityFunBtn::kPaiHang, 1.f},
    {916, CActivityFunBtn::kAmulet, 1.f},
    {917, CActivityFunBtn::kAmulet, 1.f},
    {923, CActivityFunBtn::kBeast, 1.f},
    {915, CActivityFunBtn::kDiGong, 1.f},
    {109, CActivityFunBtn::kSpiritTree, 1.f},
};

class ActivityHubMarks : public ActivityTest, public ::testing::WithParamInterface<SMarkCase> {};

TEST_P(ActivityHubMarks, UnlockMarksGoOnTheirEntries)
{
    const SMarkCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenHub(c.funId);
    ASSERT_TRUE(ActivityHub()->IsOpen());
    // The comparison works both ways: the expected entry must have a mark and each other entry
    // must have none.
    for (int e = 0; e < CActivityFunBtn::kEntryCount; ++e)
        EXPECT_EQ(ActivityHub()->GetEffect(e) != nullptr, e == c.entry) << CActivityFunBtn::EntryName(e);
    ASSERT_NE(ActivityHub()->GetEffect(c.entry), nullptr);
    // No SetFunOpen call precedes this, so the entry is usable because of the unlock sent with the
    // opening.
    EXPECT_TRUE(Entry(c.entry)->GetIsEnable());
    EXPECT_FLOAT_EQ(ActivityHub()->GetEffect(c.entry)->getScale(), c.scale);
}

TEST_F(ActivityHubTest, AnUnknownUnlockMarksNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 297 stands for an id with no entry of its own. The hub must still open normally, just
    // without marks.
    OpenHub(297);
    ASSERT_TRUE(ActivityHub()->IsOpen());
    for (int e = 0; e < CActivityFunBtn::kEntryCount; ++e)
        EXPECT_EQ(ActivityHub()->GetEffect(e), nullptr) << CActivityFunBtn::EntryName(e);
}

INSTANTIATE_TEST_SUITE_P(Unlocks, ActivityHubMarks, ::testing::ValuesIn(kMarkCases));

// Without its effect record the mark plays the defaults (action 47, scale 1); without its
// animation there is no mark, and the unlocked entries are enabled all the same.
struct SMarkAssetCase {
    // folder and record choose which mark assets exist for the case. When marked is false the test
    // skips action and scale, so their values in that row do not matter.
    const char* what;
    bool folder, record;
    bool marked;
    int action;
    float scale;  // of the story dungeon's mark
};

std::ostream& operator<<(std::ostream& os, const SMarkAssetCase& c) { return os << c.what; }

const SMarkAssetCase kMarkAssetCases[] = {
    {"record and animation", true, true, true, kMarkAction, static_cast<float>(kMarkScale)},
    {"no record", true, false, true, 47, 1.f},
    {"no animation", false, true, false, 0, 0.f},
};

class ActivityHubMarkAssets : public ActivityTest, public ::testing::WithParamInterface<SMarkAssetCase> {
protected:
    // The two flags are set before the base SetUp runs, so whatever it prepares already follows
    // the case.
    void SetUp() override
    {
        m_writeMarkFolder = GetParam().folder;
        m_writeMarkRecord = GetParam().record;
        ActivityTest::SetUp();
    }
    // Level 29 keeps the three entries of unlock 910 off by band, so the row without an animation
    // really shows the unlock enabling them.
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = 29; }
};

TEST_P(ActivityHubMarkAssets, AMarkTakesItsRecordOrTheDefaultsAndItsEntryIsEnabledWithoutOne)
{
    const SMarkAssetCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Both unlocks run in one world: 909 marks one entry, whose scale may come from the record,
    // and 910 marks three, whose scale stays 1.
    for (int unlock : {909, 910}) {
        SCOPED_TRACE(unlock);
        OpenHub(unlock);
        ASSERT_TRUE(ActivityHub()->IsOpen());
        const std::vector<int> entries =
            unlock == 909 ? std::vector<int>{CActivityFunBtn::kStoryCarbon}
                          : std::vector<int>{CActivityFunBtn::kBiWuDao, CActivityFunBtn::kZouMa, CActivityFunBtn::kWenTao};
        for (int e : entries) {
            SCOPED_TRACE(CActivityFunBtn::EntryName(e));
            EXPECT_TRUE(Entry(e)->GetIsEnable());
            COneAnimationShow* mark = ActivityHub()->GetEffect(e);
            // Fatal on a mismatch, so the skip below is reached only in the case that expects no
            // mark.
            ASSERT_EQ(mark != nullptr, c.marked);
            if (!mark)
                continue;
            EXPECT_EQ(mark->GetAnimation()->GetCurAniId(), c.action);
            EXPECT_FLOAT_EQ(mark->getScale(), unlock == 909 ? c.scale : 1.f);
        }
        // The hub must be closed before the next round. A 309 with a function id sent to an open
        // hub closes it instead of marking anything, so unlock 910 would fail.
        Post(310);
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, ActivityHubMarkAssets, ::testing::ValuesIn(kMarkAssetCases));

// open lists the functions switched on and unlock is the id sent with the opening, 0 for a plain
// one. key is the button's key once the hub is open.
struct SLegendCase {
    std::vector<int> open;
    int unlock;
    int key;
    bool enabled;
    int tab;       // 74's tab on a tap, -1: no 74
    int keyAfter;  // after the tap
};

std::ostream& operator<<(std::ostream& os, const SLegendCase& c)
{
    return os << "open " << ::testing::PrintToString(c.open) << " unlock " << c.unlock;
}

// Key 919 leads to tab 0, 921 to tab 1 and 920 to tab 2. With both 919 and 920 open, 919 wins;
// with none open the key falls back to 921 and the entry is disabled.
const SLegendCase kLegendCases[] = {
    {{}, 0, 921, false, -1, 921},
    {{919}, 0, 919, true, 0, 919},
    {{920}, 0, 920, true, 2, 920},
    {{919, 920}, 0, 919, true, 0, 919},
    {{921}, 0, 921, true, 1, 921},
    // The unlock keys this opening; the tap drops the mark and the gates key it again.
    {{920}, 921, 921, true, 1, 920},
    {{}, 919, 919, true, 0, 921},
};

// One case covers a whole round: open the hub, read the key, tap the entry, then read the key
// again.
class ActivityHubLegend : public ActivityTest, public ::testing::WithParamInterface<SLegendCase> {};

TEST_P(ActivityHubLegend, TheLegendEntryIsKeyedByItsFunctionsAndItsUnlock)
{
    const SLegendCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (int id : c.open)
        Dax::CGameGuide::GetInstance()->SetFunOpen(id, true);
    OpenHub(c.unlock);
    Dax::CButton* legend = Entry(CActivityFunBtn::kStarArray);
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->getKey(), c.key);
    EXPECT_EQ(legend->GetIsEnable(), c.enabled);
    // A mark is expected for each nonzero unlock, whatever gates are open.
    EXPECT_EQ(ActivityHub()->GetEffect(CActivityFunBtn::kStarArray) != nullptr, c.unlock != 0);
    // Empties the record of handled messages, so what is taken after the tap comes from the tap
    // and not from the entry or the opening.
    TakeHandled();
    Tap(legend);
    Frames(1);
    std::vector<Handled> got = TakeHandledWith({74});
    // A disabled entry must send no 74 at all. Otherwise exactly one is expected, and its payload
    // is the tab number.
    if (c.tab < 0) {
        EXPECT_TRUE(got.empty());
    } else {
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].payload, Int32(c.tab));
    }
    // For gate 920 with unlock 921 the key is 921 before the tap, which sends tab 1, and 920
    // afterwards. Without an unlock the key does not change.
    EXPECT_EQ(legend->getKey(), c.keyAfter);
    EXPECT_EQ(ActivityHub()->GetEffect(CActivityFunBtn::kStarArray), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, ActivityHubLegend, ::testing::ValuesIn(kLegendCases));

// pending and marked are separate because the flag from 529 is not enough: the opening also needs
// a zone that is open at that moment.
struct SZoneCase {
    const char* what;
    bool send;            // a 529 at all
    std::string payload;  // of 529
    bool zoneOpen;        // the zone manager reports an open cyclic zone
    bool pending;         // the flag after 529
    bool marked;          // the dungeon entry on the next plain opening
};

std::ostream& operator<<(std::ostream& os, const SZoneCase& c) { return os << c.what; }

// Zone 3001 sets no flag even with a zone open. With 3002 and no open zone the flag is set but no
// mark appears. The cut payload has three of the four bytes of an Int32 and must leave the flag
// unset, like the empty one.
const SZoneCase kZoneCases[] = {
    {"zone 3001", true, Int32(3001), true, false, false},
    {"zone 3002", true, Int32(3002), true, true, true},
    {"zone 3003", true, Int32(3003), true, true, true},
    {"zone 3002 but none open now", true, Int32(3002), false, true, false},
    {"a 529 cut short", true, Int32(3002).substr(0, 3), true, false, false},
    {"an empty 529", true, std::string(), true, false, false},
    {"no 529", false, std::string(), true, false, false},
};

class ActivityHubZone : public ActivityTest, public ::testing::WithParamInterface<SZoneCase> {
protected:
    // Below level 30 the dungeon entry is off by band, which lets the test see that the zone mark
    // does not enable it.
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = 29; }
};

TEST_P(ActivityHubZone, AnOpenCyclicZoneMarksTheDungeonEntryOnThePlainOpening)
{
    const SZoneCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter());
    if (c.zoneOpen)
        OpenZone3002();
    if (c.send)
        HubGets(529, c.payload);
    // The flag is read before the opening, so this checks what 529 did on its own.
    EXPECT_EQ(ActivityHub()->GetZoneOpenLogo(), c.pending);
    OpenHub(0);
    ASSERT_TRUE(ActivityHub()->IsOpen());
    EXPECT_EQ(ActivityHub()->GetEffect(CActivityFunBtn::kWenTao) != nullptr, c.marked);
    // This is the difference from an unlock mark, which does enable its entry.
    EXPECT_FALSE(Entry(CActivityFunBtn::kWenTao)->GetIsEnable()) << "the zone mark leaves the band's state";
}

INSTANTIATE_TEST_SUITE_P(Zones, ActivityHubZone, ::testing::ValuesIn(kZoneCases));

TEST_F(ActivityHubTest, TheZoneMarkNeedsAZoneWithAttemptsLeft)
{
    // Each zone alone, with the entries it has used of its two.
    const struct {
        // want is the zone id expected back, or 0 when the zone does not count. Zone 3002 is
        // returned with no entries used and refused with two used.
        int zone, used;
        int want;
    } cases[] = {
        {3002, 0, 3002}, {3049, 1, 3049}, {3050, 0, 0}, {3002, 2, 0}, {1000, 0, 0},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The answers depend on the time of day, so the clock is set before any zone is asked for.
    SetZoneEvening();
    ASSERT_NE(Dax::CZoneManager::GetInstance(), nullptr);
    Dax::CZoneManager& zones = *Dax::CZoneManager::GetInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        // Records of the previous case would still be candidates, so the manager is emptied first.
        zones.Clear();
        ZoneRecords(zones, {{c.zone, c.used}});
        EXPECT_EQ(zones.GetWillEndCycleZoneID(1), c.want);
        // The argument selects a kind of zone: these cases give a result for 1 and nothing for 2.
        EXPECT_EQ(zones.GetWillEndCycleZoneID(2), 0);
    }
    zones.Clear();
    // 3010 closes at 20:00, 3020 at 19:00, 3030 at 18:30 but has no entries left.
    ZoneRecords(zones, {{3010, 0}, {3020, 0}, {3030, 2}});
    EXPECT_EQ(zones.GetWillEndCycleZoneID(1), 3020) << "the open one that ends first";
}

TEST_F(ActivityHubTest, AfterTheOpenServerPeriodTheFirstEntryLooksOtherAndOpensTheRecurringActivities)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenHub();
    Dax::CButton* first = Entry(CActivityFunBtn::kKaiFu);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->getTag(), CActivityFunBtn::kGaloreTag);
    Tap(first);
    Frames(1);
    // Both message ids are asked for, so the check also shows that the other one was not sent.
    // After the change the same tap must give 10098 in place of 523.
    EXPECT_EQ(TakeHandledOf({523, 10098}), (std::vector<unsigned int>{523}));
    EXPECT_EQ(TakeMarks(), (std::vector<std::string>{"eventserveropen"}));

    Post(10141);
    Frames(1);  // handled; the open window changes on the frame's tick
    Frames(1);
    EXPECT_EQ(first->getTag(), CActivityFunBtn::kGaloreTag);
    EXPECT_EQ(first->GetStrImage(), CActivityFunBtn::kGaloreNormal);
    EXPECT_EQ(first->GetTouchImg(), CActivityFunBtn::kGalorePressed);
    EXPECT_FALSE(first->GetIsTouched());
    Tap(first);
    Frames(1);
    EXPECT_EQ(TakeHandledOf({523, 10098}), (std::vector<unsigned int>{10098}));

    // Every later opening has the look from the start.
    Post(310);
    Frames(1);
    OpenHub();
    // The entry is fetched again because the earlier pointer belongs to the window that has just
    // been closed.
    first = Entry(CActivityFunBtn::kKaiFu);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTag(), CActivityFunBtn::kGaloreTag);
    EXPECT_EQ(first->GetStrImage(), CActivityFunBtn::kGaloreNormal);
}

TEST_F(ActivityHubTest, ThreeOhNineWithAFunctionWhileOpenClosesAndWithZeroReopens)
{
    m_level = 40;
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The zone is open from the start, but no 529 has come yet, so the zone mark cannot show until
    // the 529 below sets the flag.
    OpenZone3002();
    OpenHub(910);
    ASSERT_TRUE(ActivityHub()->IsOpen());
    ASSERT_NE(ActivityHub()->GetEffect(CActivityFunBtn::kBiWuDao), nullptr);
    TakeHandled();

    // Open already: the opening fails and asks for 310, which closes the window.
    OpenHub(706);
    Frames(1);
    // The order matters: the failed 309 is handled first, and the 310 it asks for follows.
    EXPECT_EQ(TakeHandledOf({309, 310}), (std::vector<unsigned int>{309, 310}));
    EXPECT_FALSE(ActivityHub()->IsOpen());

    OpenHub(910);
    ASSERT_TRUE(ActivityHub()->IsOpen());
    // This reaches the hub while it is open. The flag waits for the next plain opening, which is
    // the reopening below.
    HubGets(529, Int32(3002));
    // 0 closes and opens afresh: the unlock marks are gone, the pending zone mark shows.
    OpenHub(0);
    ASSERT_TRUE(ActivityHub()->IsOpen());
    for (int e = 0; e < CActivityFunBtn::kEntryCount; ++e)
        EXPECT_EQ(ActivityHub()->GetEffect(e) != nullptr, e == CActivityFunBtn::kWenTao)
            << CActivityFunBtn::EntryName(e);
    // Drops the messages of the reopening itself, then gives a late 310 two frames to arrive,
    // since a leftover one would close the new window.
    TakeHandled();
    Frames(2);
    EXPECT_TRUE(TakeHandledOf({310}).empty()) << "the fresh opening stays";
    EXPECT_TRUE(ActivityHub()->IsOpen());
}

TEST_F(ActivityHubTest, TheCloseButtonAsksForTheClose)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenHub();
    ASSERT_TRUE(Tap(ActivityHub()->GetCloseButton()));
    EXPECT_TRUE(ActivityHub()->IsOpen()) << "closing waits for the message";
    Frames(1);
    EXPECT_EQ(TakeHandledOf({310}), (std::vector<unsigned int>{310}));
    EXPECT_FALSE(ActivityHub()->IsOpen());
    // The handler is called directly with no widget. The earlier 310 has already been taken from
    // the record, so an empty result means this call sent nothing.
    ActivityHub()->_CloseBtnClicked(nullptr);
    Frames(1);
    EXPECT_TRUE(TakeHandledOf({310}).empty()) << "no widget, no close";
}

TEST_F(ActivityHubTest, ALayoutWithoutAnEntryOpensNothing)
{
    // The omission has to be set before the entry, so that the hub finds the layout without this
    // button.
    m_omit = "exercise_btn_smhd30jkq_g9";
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenHub(923);
    Frames(1);
    EXPECT_FALSE(ActivityHub()->IsOpen());
    EXPECT_EQ(Window("exercise"), nullptr);
    // The opening is given up and asks for 310, just as when the hub is already open, and no
    // half-built window stays registered.
    EXPECT_EQ(TakeHandledOf({309, 310}), (std::vector<unsigned int>{309, 310}));
}

} // namespace
} // namespace hudtest
