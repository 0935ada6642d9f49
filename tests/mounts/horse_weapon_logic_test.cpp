// The mount-weapon logic against the loopback server: its three tables (the built-in sixth
// skill slot, the highest rank, lookups), the hero's record from 155101 (cut anywhere,
// lying counts), worn states of the hero and of others, the countdown, the time text, the
// skill slots' ids and levels, and the two to-do reminders with their tap.

#include "HorseWeaponKit.h"

#include <memory>

#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/CPresageLogic.h"
#include "ui/HorseWeaponLayouts.h"

using namespace mounttest;

namespace {

// Listens on the public dispatcher and keeps what each wear event carried, in arrival order. Tests
// can then check how many events a message raised, whose they were and in what order. An empty
// list proves that nothing was raised.
class WornCounter : public CObjectBase {
public:
    void On(CWearOrTakeOffEvt& e)
    {
        seen.push_back({e.llPlayerId, e.nHorseWeaponId, e.bWorn});
    }
    struct Seen {
        uint64_t role;
        int16_t rank;
        bool worn;
        // Compares the three values one by one. The tests need it because they compare single
        // entries, and in one case a whole vector of them, with EXPECT_EQ.
        bool operator==(const Seen& o) const { return role == o.role && rank == o.rank && worn == o.worn; }
    };
    std::vector<Seen> seen;
};

// Enters the world with a hero of level 35 and 1000 money and listens for wear events. Most tests
// then hand payloads straight to the logic and read its record back. Derived fixtures change the
// tables, the texts or the money through the hooks and members used during SetUp.
class HorseWeaponLogicTest : public HorseWeaponTest {
protected:
    void SetUp() override
    {
        HorseWeaponTest::SetUp();
        SetUpWords();
        // A fatal failure inside a helper returns only from that helper. The macro makes SetUp
        // stop here as well, so the logic is not looked up in a world that was never entered.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Weapon(), nullptr);
        m_counter.reset(new WornCounter());
        // The counter starts listening only after the world is entered, so events raised on the
        // way in are not in its list.
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), m_counter.get(), &WornCounter::On);
    }
    void TearDown() override
    {
        // The listeners go before the base takes the world down, so nothing raised during teardown
        // reaches the counter. The counter itself lives until the fixture is destroyed.
        m_listeners.Clear();
        HorseWeaponTest::TearDown();
    }
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        // Level 35 is below the cap of 50 at rank 3. The money comes from a member, so a derived
        // fixture must set that member before this class's SetUp enters the world.
        hero.level = 35;
        hero.money = m_money;
    }
    // Calls the logic's message handler directly instead of going through the socket or the
    // message bus. The state can therefore be checked as soon as it returns. Whatever the handler
    // posts to the bus still needs a Frames call.
    void Feed(unsigned int id, const std::string& payload)
    {
        Weapon()->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }

    int m_money = 1000;
    std::unique_ptr<WornCounter> m_counter;
    // Declared after the counter, so it is destroyed before it: members go in reverse order of
    // declaration. Keep this order, or the set could outlive the object it refers to.
    CListenerSet m_listeners;
};

// ---- tables ----

TEST_F(HorseWeaponLogicTest, TheTablesAreReadColumnByColumn)
{
    Dax::CHorseWeaponLogic* w = Weapon();
    EXPECT_EQ(w->GetTotalMaxWeaponStage(), 5);
    const Dax::SHorseWeapon* row = w->GetHorseWeaponByRank(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "寒霜");
    EXPECT_EQ(row->potential, 33);
    EXPECT_EQ(row->money, 300);
    EXPECT_EQ(row->materialId, kWeaponMaterial);
    EXPECT_EQ(row->materialNum, 4);
    EXPECT_EQ(row->blessMax, 200);
    EXPECT_EQ(row->levelCap, 50);
    EXPECT_EQ(w->GetHorseWeaponByRank(6), nullptr);
    EXPECT_EQ(w->GetHorseWeaponByRank(0), nullptr);

    // Attribute rows are found by the text of rank and level joined with an underscore, here rank
    // 2 at level 40. The lookup is exact: 2_41 finds nothing rather than falling back to the row
    // for level 40.
    const Dax::SHorseWeaponAttr* attr = w->GetHorseWeaponArr("2_40");
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->rank, 2);
    EXPECT_EQ(attr->level, 40);
    // The array counts from 0 while AttrValue numbers the values from 1, so values[0] must hold
    // value 1 and values[8] value 9.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(attr->values[i], AttrValue(2, 40, i + 1)) << "value " << i + 1;
    EXPECT_EQ(w->GetHorseWeaponArr("2_41"), nullptr);

    // This lookup counts slots from 1 to 6, so 0 and 7 find nothing. GetSkillIdByIndex counts from
    // 0, which makes slot 4 here index 3 there. The slot unlocks at 3 but acts from 4, so at stage
    // 3 it is open and still inactive.
    const Dax::SHorseWeapSkill* slot4 = w->GetHorseWeaponSkill(4);
    ASSERT_NE(slot4, nullptr);
    EXPECT_EQ(slot4->kind, 1);
    EXPECT_EQ(slot4->skillText, "25005");
    EXPECT_EQ(slot4->unlockStage, 3);
    EXPECT_EQ(slot4->activeStage, 4);
    EXPECT_EQ(w->GetHorseWeaponSkill(0), nullptr);
    EXPECT_EQ(w->GetHorseWeaponSkill(7), nullptr);
}

// Lets a test choose the rows of the skill table. The override hands out m_rows, so changing that
// member and writing the tables again changes what a newly made logic reads.
class SkillTableRowsTest : public HorseWeaponLogicTest {
protected:
    std::vector<SkillRow> SkillRows() const override { return m_rows; }
    // The call names the base class on purpose. A plain SkillRows() would reach the override above
    // and copy m_rows while it is still being initialised.
    std::vector<SkillRow> m_rows = HorseWeaponTest::SkillRows();
};

TEST_F(SkillTableRowsTest, OnlyATableOfFiveRowsGainsTheSixthSlot)
{
    const std::vector<SkillRow> all = HorseWeaponTest::SkillRows();
    for (size_t n : {4u, 5u, 6u}) {
        SCOPED_TRACE(std::to_string(n) + " rows");
        // Takes the rows from the untouched full list, not from m_rows. After the round with 4
        // rows, m_rows no longer holds the fifth row that the next round needs.
        m_rows.assign(all.begin(), all.begin() + static_cast<long>(n));
        ASSERT_NO_FATAL_FAILURE(WriteWeaponTables());
        // The logic is made again in each round so that it reads the files just written; the one
        // already running keeps the rows of the previous round.
        Dax::CHorseWeaponLogic* w = RemakeWeapon();
        const Dax::SHorseWeapSkill* sixth = w->GetHorseWeaponSkill(6);
        if (n == 4) {
            EXPECT_EQ(sixth, nullptr);
            EXPECT_EQ(w->GetSkillRows().size(), 4u);
        } else if (n == 5) {
            ASSERT_NE(sixth, nullptr);
            // These values come from the code, since the file ended at the fifth row. With six
            // rows in the file the sixth keeps its own text, 25008, and with four nothing is
            // added, so the built-in row depends on a count of exactly five.
            EXPECT_EQ(sixth->kind, 2);
            EXPECT_EQ(sixth->skillText, "25206");
            EXPECT_EQ(sixth->unlockStage, 7);
            EXPECT_EQ(sixth->activeStage, 8);
            EXPECT_EQ(w->GetSkillRows().size(), 6u);
        } else {
            ASSERT_NE(sixth, nullptr);
            EXPECT_EQ(sixth->skillText, "25008");
            EXPECT_EQ(w->GetSkillRows().size(), 6u);
        }
    }
}

// Writes ranks out of order and twice: 1, 4, 2, 2. The largest rank is not in the last row, and
// rank 2 has two names to tell its rows apart. The attribute key 1_10 is doubled too and must
// still be found.
class WeaponTableOrderTest : public HorseWeaponLogicTest {
protected:
    std::vector<WeaponRow> WeaponRows() const override
    {
        return {{1, "一", 0, 0, 0, 0, 0, 10}, {4, "四", 0, 0, 0, 0, 0, 10}, {2, "二", 0, 0, 0, 0, 0, 10},
                {2, "又二", 0, 0, 0, 0, 0, 10}};
    }
    std::vector<std::pair<int, int>> AttrKeys() const override { return {{1, 10}, {1, 10}}; }
};

TEST_F(WeaponTableOrderTest, TheHighestRankIsTheLargestAndTheFirstRowOfARankIsFound)
{
    EXPECT_EQ(Weapon()->GetTotalMaxWeaponStage(), 4);
    ASSERT_NE(Weapon()->GetHorseWeaponByRank(2), nullptr);
    EXPECT_EQ(Weapon()->GetHorseWeaponByRank(2)->name, "二");
    EXPECT_NE(Weapon()->GetHorseWeaponArr("1_10"), nullptr);
}

TEST_F(HorseWeaponLogicTest, MissingTablesLeaveEveryLookupEmpty)
{
    // The files must be gone before the logic is remade, because the tables are read when it is
    // made. Without them the highest rank is 0, row lookups give null and a skill id is an empty
    // string, so callers have to expect each of these.
    for (const char* file : {"res/d_horseweapon.res", "res/d_horseweapon_skill.res", "res/d_horseweapon_attr.res"})
        std::remove(Asset(file).c_str());
    Dax::CHorseWeaponLogic* w = RemakeWeapon();
    EXPECT_EQ(w->GetTotalMaxWeaponStage(), 0);
    EXPECT_EQ(w->GetHorseWeaponByRank(1), nullptr);
    EXPECT_EQ(w->GetHorseWeaponSkill(1), nullptr);
    EXPECT_EQ(w->GetHorseWeaponArr("1_30"), nullptr);
    EXPECT_EQ(w->GetSkillIdByIndex(0), "");
}

// ---- 155101 ----

TEST_F(HorseWeaponLogicTest, TheRecordReachesTheLogicWithEveryField)
{
    loopback::HorseWeaponRecord r = WeaponRecord(3, 2, 0, 86461, 40);
    // The second pair is empty on purpose. A skill's place in the list is its slot index, so the
    // reader must keep the gap: 10013 has to stay at index 2 and not move up to 1.
    r.skills = {{25001, 2}, {0, 0}, {10013, 4}};
    Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(r));
    const Dax::SRoleHorseWeaponInfo& info = Weapon()->GetRoleHorseWeaponInfo();
    EXPECT_EQ(info.roleId, static_cast<long long>(hudtest::kHeroId));
    EXPECT_EQ(info.info.stage, 3);
    EXPECT_EQ(info.info.wornRank, 2);
    EXPECT_EQ(info.info.worn, 0);
    EXPECT_EQ(info.info.secondsLeft, 86461);
    EXPECT_EQ(info.info.bless, 40);
    ASSERT_EQ(info.info.skills.size(), 3u);
    EXPECT_EQ(info.info.skills[2].skillId, 10013);
    EXPECT_EQ(info.info.skills[2].level, 4);
    // With worn at 0 the rank on show is the stage, 3, and not the worn rank, 2. A record with
    // worn at 1 shows the worn rank instead.
    EXPECT_EQ(Weapon()->GetCurLayer(), 3);
    // Worn 0 raises nothing.
    EXPECT_TRUE(m_counter->seen.empty());

    // Worn 1 raises one event with the worn rank, not the stage; a copy is what others read.
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(3, 2, 1)));
    ASSERT_EQ(m_counter->seen.size(), 1u);
    EXPECT_EQ(m_counter->seen[0], (WornCounter::Seen{hudtest::kHeroId, 2, true}));
    Dax::SRoleHorseWeaponInfo copy = Weapon()->GetRoleHorseWeaponInfo();
    // The second record carried no skills, and the three of the first are gone. A record replaces
    // the kept one whole; nothing is merged.
    EXPECT_TRUE(copy.info.skills.empty());
    EXPECT_EQ(copy.info.wornRank, 2);
}

TEST_F(HorseWeaponLogicTest, ACutOrLyingRecordChangesNothing)
{
    // The kept record has worn at 0 and the one sent has worn at 1. If any of the bad payloads
    // were accepted, even in part, it would show either in the stage and bless or as an event in
    // the counter.
    loopback::HorseWeaponRecord kept = WeaponRecord(2, 1, 0, 0, 15);
    kept.skills = {{25001, 3}};
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(kept));
    loopback::HorseWeaponRecord sent = WeaponRecord(4, 3, 1, 500, 90);
    sent.skills = {{1, 1}, {2, 2}};
    const std::string whole = loopback::HorseWeaponInfoPayload(sent);
    std::vector<std::string> bad;
    // Cuts the payload at every length from 0 to one byte short of whole, so the reader is stopped
    // inside each field and each skill pair in turn.
    for (size_t cut = 0; cut < whole.size(); ++cut)
        bad.push_back(whole.substr(0, cut));
    // Two pairs are really sent. 3 claims one more than that, 1000 far more, and -1 stands for
    // 0xFFFF, which is -1 in a signed 16-bit count. None of them may leave a half-read record
    // behind.
    for (int count : {-1, 3, 7, 1000}) {
        loopback::HorseWeaponRecord lying = sent;
        lying.skillCount = count == -1 ? 0xFFFF : count;
        if (count == 7)
            lying.skills.assign(7, {5, 5});  // seven whole pairs are still too many
        bad.push_back(loopback::HorseWeaponInfoPayload(lying));
    }
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i) + ", " + std::to_string(bad[i].size()) + " bytes");
        Feed(MsgId::kHorseWeaponInfo, bad[i]);
        const Dax::SRoleHorseWeaponInfo& info = Weapon()->GetRoleHorseWeaponInfo();
        EXPECT_EQ(info.info.stage, 2);
        EXPECT_EQ(info.info.bless, 15);
        ASSERT_EQ(info.info.skills.size(), 1u);
        EXPECT_EQ(info.info.skills[0].level, 3);
        EXPECT_EQ(Weapon()->GetCurLayer(), 2);
    }
    EXPECT_TRUE(m_counter->seen.empty());
    // Six skills is the most a record carries.
    sent.skills.assign(6, {7, 7});
    Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(sent));
    EXPECT_EQ(Weapon()->GetRoleHorseWeaponInfo().info.skills.size(), 6u);
}

// ---- 155102 ----

TEST_F(HorseWeaponLogicTest, AWornStateMovesTheHerosRecordOnlyForTheHero)
{
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(4, 1, 0)));
    Feed(MsgId::kHorseWeaponWorn, loopback::HorseWeaponWornPayload(hudtest::kHeroId, 3, 1));
    // A reference into the logic's own record, not a copy, so the checks after each later Feed see
    // the new state through it.
    const Dax::SHorseWeaponInfo& info = Weapon()->GetRoleHorseWeaponInfo().info;
    EXPECT_EQ(info.wornRank, 3);
    EXPECT_EQ(info.worn, 1);
    EXPECT_EQ(Weapon()->GetCurLayer(), 3);

    // Another player's state only raises the event.
    Feed(MsgId::kHorseWeaponWorn, loopback::HorseWeaponWornPayload(4242, 2, 0));
    EXPECT_EQ(info.wornRank, 3);
    EXPECT_EQ(info.worn, 1);
    EXPECT_EQ(info.stage, 4);
    // A short one is dropped.
    const std::string whole = loopback::HorseWeaponWornPayload(hudtest::kHeroId, 1, 0);
    Feed(MsgId::kHorseWeaponWorn, whole.substr(0, whole.size() - 1));
    EXPECT_EQ(info.wornRank, 3);
    // The order counts: the hero's event first, then the other player's. The cut message adds no
    // third entry, so it was dropped before the event was raised and not only before the record
    // was changed.
    const std::vector<WornCounter::Seen> expected = {{hudtest::kHeroId, 3, true}, {4242, 2, false}};
    EXPECT_EQ(m_counter->seen, expected);
}

TEST_F(HorseWeaponLogicTest, TheHerosWornStateReachesTheHerosLook)
{
    // With the tab never built, the hero's look still follows.
    Feed(MsgId::kHorseWeaponWorn, loopback::HorseWeaponWornPayload(hudtest::kHeroId, 2, 1));
    EXPECT_EQ(m_counter->seen.size(), 1u);
    Feed(MsgId::kHorseWeaponNote, loopback::HorseWeaponNotePayload(9));
    Feed(MsgId::kHorseWeaponNote, std::string("\x01", 1));
    EXPECT_EQ(m_counter->seen.size(), 1u);
    EXPECT_EQ(Weapon()->GetRoleHorseWeaponInfo().info.stage, 0);
}

// The wear button of a built tab, as the hero's worn states move it.
class WornButtonTest : public HorseWeaponLogicTest {
protected:
    void SetUp() override
    {
        // The texts are registered before the base SetUp enters the world. When the second one is
        // left out, its id yields an empty text, which is the case the derived fixture wants.
        Word(108220011, "穿戴");
        if (m_takeOffText)
            Word(108220012, "卸下");
        HorseWeaponLogicTest::SetUp();
    }
    void WeaponAssets() override { ASSERT_TRUE(uiw::SaveHorseWeaponAssets(m_assets)); }
    // Feeds the record first, so that the tab is built for it and the button already carries the
    // right text. Gives null when the tab was not built or has no button of that name.
    Dax::CButton* WearButton(const loopback::HorseWeaponRecord& r)
    {
        Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(r));
        Dax::CWidgetForm* form = Weapon()->InitHorseWeaponChildForm();
        return form ? dynamic_cast<Dax::CButton*>(form->GetChild("currency_btn_carmine_d1")) : nullptr;
    }
    size_t EmptyTextReports(int id) const
    {
        const std::string report = LogText("Report.zip");
        const std::string line = "CLanguageWords::GetInstance()->GetLanguageData(" + std::to_string(id) + ")返回空字符串";
        size_t n = 0;
        // Continues the search behind the line just found, so each report is counted once.
        for (size_t at = report.find(line); at != std::string::npos; at = report.find(line, at + line.size()))
            ++n;
        return n;
    }
    bool m_takeOffText = true;
};

TEST_F(WornButtonTest, OnlyWornOneOrZeroRelabelsTheWearButton)
{
    Dax::CButton* wear = WearButton(WeaponRecord(3, 2, 1));
    ASSERT_NE(wear, nullptr);
    ASSERT_EQ(wear->GetText(), "卸下");
    // Each state in turn: the worn byte and the text the button then carries.
    const struct {
        int worn;
        const char* text;
    } steps[] = {{0, "穿戴"}, {2, "穿戴"}, {1, "卸下"}, {2, "卸下"}, {255, "卸下"}, {0, "穿戴"}};
    // The value 2 is sent once after 0 and once after 1, so it has to keep either text. The record
    // stores even values that do not relabel the button, and 255 must come back as 255, not as -1
    // from a signed byte.
    for (const auto& s : steps) {
        SCOPED_TRACE("worn " + std::to_string(s.worn));
        Feed(MsgId::kHorseWeaponWorn,
             loopback::HorseWeaponWornPayload(hudtest::kHeroId, 2, static_cast<uint8_t>(s.worn)));
        EXPECT_EQ(wear->GetText(), s.text);
        EXPECT_EQ(Weapon()->GetRoleHorseWeaponInfo().info.worn, s.worn);
    }
}

class WornButtonWithoutTakeOffTextTest : public WornButtonTest {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which reads the flag while registering the texts.
        m_takeOffText = false;
        WornButtonTest::SetUp();
    }
};

TEST_F(WornButtonWithoutTakeOffTextTest, AnEmptyTextKeepsTheButtonsAndIsReported)
{
    Dax::CButton* wear = WearButton(WeaponRecord(3, 2, 0));
    ASSERT_NE(wear, nullptr);
    ASSERT_EQ(wear->GetText(), "穿戴");
    // Counted beforehand because the log may already hold such lines from building the tab. Only
    // the increase belongs to the message that follows.
    const size_t before = EmptyTextReports(108220012);
    Feed(MsgId::kHorseWeaponWorn, loopback::HorseWeaponWornPayload(hudtest::kHeroId, 2, 1));
    EXPECT_EQ(wear->GetText(), "穿戴");
    // Once by the worn state's own relabelling, once by the window's refresh that follows.
    EXPECT_EQ(EmptyTextReports(108220012), before + 2);
    EXPECT_EQ(Weapon()->GetRoleHorseWeaponInfo().info.worn, 1);
}

// ---- the countdown and the time text ----

TEST_F(HorseWeaponLogicTest, TheSecondsLeftDropOnceASecondHasMoreThanPassed)
{
    Dax::CHorseWeaponLogic* w = Weapon();
    // After frames at 0 seconds left the count starts afresh.
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(1, 1, 0, 0)));
    Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(WeaponRecord(1, 1, 0, 3)));
    // Each frame adds 0.4 s. Two frames make 0.8 s and change nothing; the third makes 1.2 s,
    // which is over a second, so 3 becomes 2. The sixth frame takes it to 1 in the same way.
    const std::vector<int> expected = {3, 3, 2, 2, 2, 1};
    std::vector<int> seen;
    for (size_t i = 0; i < expected.size(); ++i) {
        w->Update(0.4f);
        seen.push_back(w->GetRoleHorseWeaponInfo().info.secondsLeft);
    }
    EXPECT_EQ(seen, expected);
    // At 0 the count stays.
    Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(WeaponRecord(1, 1, 0, 0)));
    for (int i = 0; i < 5; ++i)
        w->Update(0.4f);
    EXPECT_EQ(w->GetRoleHorseWeaponInfo().info.secondsLeft, 0);
}

TEST_F(HorseWeaponLogicTest, TheTimeTextNamesDaysOnlyWhenThereAreAny)
{
    // Hours, minutes and seconds are written even when they are 0; only the days are left out.
    // 90061 is 86400 + 3600 + 60 + 1 and gives one of each, and 7322 is two hours, two minutes and
    // two seconds.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {86400, "1天0时0分0秒"}, {3600, "1时0分0秒"}, {60, "0时1分0秒"},       {1, "0时0分1秒"},
        {59, "0时0分59秒"},      {0, "0时0分0秒"},   {90061, "1天1时1分1秒"}, {3 * 86400 + 7322, "3天2时2分2秒"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dax::CHorseWeaponLogic::GetTimeString(c.seconds), c.text) << c.seconds;
}

// ---- skill slots ----

TEST_F(HorseWeaponLogicTest, SkillSlotsTakeTheHerosChoiceOrTheTables)
{
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> skills;
        int index;
        const char* id;
        int level;
    };
    // Id and level fall back separately: a pair of id 0 and level 3 gives the default id with
    // level 3. Index 3 without a choice gives 25004, although its table row says 25005, so a group
    // slot does not use its own text. An index outside 0 to 5 gives an empty id and level 1.
    const Case cases[] = {
        {{}, 0, "25001", 1},
        {{}, 2, "25004", 1},  // a group slot without a choice
        {{}, 3, "25004", 1},
        {{}, 1, "25002", 1},
        {{{0, 0}, {0, 0}, {10012, 3}}, 2, "10012", 3},
        {{{0, 0}, {0, 0}, {0, 3}}, 2, "25004", 3},
        {{{25001, 0}}, 0, "25001", 1},  // level 0 reads as 1
        {{{25001, 5}}, 4, "25007", 1},  // a list shorter than the index
        {{}, 6, "", 1},
        {{}, -1, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + " with " + std::to_string(c.skills.size()) + " skills");
        loopback::HorseWeaponRecord r = WeaponRecord(3);
        r.skills = c.skills;
        Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(r));
        EXPECT_EQ(Weapon()->GetSkillIdByIndex(c.index), c.id);
        EXPECT_EQ(Weapon()->GetSkillLVByIndex(c.index), c.level);
    }
}

// ---- reminders ----

TEST_F(HorseWeaponLogicTest, TheBlessReminderIsAddedOnceThenChangedAndRemovedAtZero)
{
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CHorseWeaponLogic::kFunction, true);
    CProphetNotifyCheck check;
    // Stage 5 is the top: the stage-up reminder is neither added nor removed.
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(5, 1, 0, 0, 0)));
    // Discards what was handled while entering the world and taking the record, so the lists below
    // hold only what the check posts.
    TakeHandled();
    Weapon()->ProphetNotifyCheck(check);
    Frames(1);
    EXPECT_EQ(ReminderPosts(), (std::vector<std::pair<unsigned int, int>>{{MsgId::kPresageDel, 32}}));

    Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(WeaponRecord(5, 1, 0, 0, 10)));
    std::vector<std::string> texts;
    Weapon()->ProphetNotifyCheck(check);
    Frames(1);
    // The frame between the two checks delivers the first one's message. By the second check the
    // reminder is already in the list, so its text is changed instead of a second one being added.
    Weapon()->ProphetNotifyCheck(check);
    Frames(1);
    EXPECT_EQ(ReminderPosts(&texts),
              (std::vector<std::pair<unsigned int, int>>{{MsgId::kPresageAdd, 32}, {MsgId::kPresageText, 32}}));
    EXPECT_EQ(texts, (std::vector<std::string>{"兵器祝福值将清空", "兵器祝福值将清空"}));

    // With the function locked nothing is posted.
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CHorseWeaponLogic::kFunction, false);
    Weapon()->ProphetNotifyCheck(check);
    Frames(1);
    EXPECT_TRUE(ReminderPosts().empty());
}

TEST_F(HorseWeaponLogicTest, AnotherItemIsNotTheRanksMaterial)
{
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CHorseWeaponLogic::kFunction, true);
    CProphetNotifyCheck check;
    // Rank 2 needs 3 pieces and 200 money; the hero has 1000 money.
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(2, 1, 0, 0, 0)));
    // One piece of an item the rank does not ask for. The money, 1000 against a price of 200, is
    // enough, so only the material can be the reason for removing reminder 11.
    ASSERT_NE(PutItem(1, kMaterial, 7001, 1), nullptr);
    TakeHandled();
    Weapon()->ProphetNotifyCheck(check);
    Frames(1);
    EXPECT_EQ(ReminderPosts(),
              (std::vector<std::pair<unsigned int, int>>{{MsgId::kPresageDel, 32}, {MsgId::kPresageDel, 11}}));
}

class WeaponMaterialTest : public HorseWeaponLogicTest {
protected:
    // The material is an item of the kit's table.
    std::vector<WeaponRow> WeaponRows() const override
    {
        // Starts from the kit's rows and changes only the item, so the prices and piece counts
        // stay: rank 2 still needs 3 pieces and 200 money.
        std::vector<WeaponRow> rows = HorseWeaponTest::WeaponRows();
        for (WeaponRow& r : rows)
            r.item = kMaterial;
        return rows;
    }
};

TEST_F(WeaponMaterialTest, TheStageUpReminderNamesTheNextRankTwice)
{
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CHorseWeaponLogic::kFunction, true);
    CProphetNotifyCheck check;
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(2, 1, 0, 0, 0)));
    ASSERT_NE(PutItem(1, kMaterial, 7001, 2), nullptr);
    TakeHandled();
    Weapon()->ProphetNotifyCheck(check);
    Frames(1);
    // Two of three pieces: removed.
    EXPECT_EQ(ReminderPosts(),
              (std::vector<std::pair<unsigned int, int>>{{MsgId::kPresageDel, 32}, {MsgId::kPresageDel, 11}}));
    // The third piece lies in another bag place as a stack of its own. The need is met only if the
    // logic adds up the stacks, 2 + 1 = 3.
    ASSERT_NE(PutItem(2, kMaterial, 7002, 1), nullptr);
    Weapon()->ProphetNotifyCheck(check);
    Frames(1);
    std::vector<std::string> texts;
    EXPECT_EQ(ReminderPosts(&texts),
              (std::vector<std::pair<unsigned int, int>>{{MsgId::kPresageDel, 32}, {MsgId::kPresageAdd, 11}}));
    EXPECT_EQ(texts, (std::vector<std::string>{"兵器可升为寒霜，寒霜更强"}));
}

class PoorHeroWeaponTest : public WeaponMaterialTest {
protected:
    void SetUp() override
    {
        // One less than the 200 that rank 2 costs. It is set before SetUp because the hero's
        // record is filled from it on entering the world.
        m_money = 199;
        WeaponMaterialTest::SetUp();
    }
};

TEST_F(PoorHeroWeaponTest, MoneyBelowTheRanksPriceRemovesTheStageUpReminder)
{
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CHorseWeaponLogic::kFunction, true);
    CProphetNotifyCheck check;
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(2, 1, 0, 0, 5)));
    // Nine pieces are more than the three needed, which leaves the money as the only thing short.
    // Bless is 5, so the same check adds reminder 32 while it removes 11: the two are decided
    // apart from each other.
    ASSERT_NE(PutItem(1, kMaterial, 7001, 9), nullptr);
    TakeHandled();
    Weapon()->ProphetNotifyCheck(check);
    Frames(1);
    EXPECT_EQ(ReminderPosts(),
              (std::vector<std::pair<unsigned int, int>>{{MsgId::kPresageAdd, 32}, {MsgId::kPresageDel, 11}}));
}

TEST_F(HorseWeaponLogicTest, TheListsCheckAndATapOnTheBusReachTheLogic)
{
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CHorseWeaponLogic::kFunction, true);
    ASSERT_NO_FATAL_FAILURE(GiveWeapon(WeaponRecord(5, 1, 0, 0, 0)));
    TakeHandled();
    // The list itself calls one listener per check in turn; its base calls every one.
    CProphetNotifyCheck check;
    Dax::CPresageLogic::GetInstance()->CEventDispatcher::DispatchEvent(check);
    CPresageClick click;
    click.nId = 32;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
    Frames(1);
    // Other features answer the check too; only sub type 32 is this logic's.
    std::vector<unsigned int> ids;
    for (const hudtest::Handled& h : TakeHandled()) {
        Dax::CDataParse in(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
        // The first number of a removal is its sub type, and it is read only for that message. The
        // two tab messages are taken by id alone, since the first of them has an empty payload.
        if ((h.id == MsgId::kPresageDel && in.ReadINT() == 32) || h.id == MsgId::kRowCharacterTap ||
            h.id == MsgId::kCharacterPanelPage)
            ids.push_back(h.id);
    }
    EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kPresageDel, MsgId::kRowCharacterTap, MsgId::kCharacterPanelPage}));
}

TEST_F(HorseWeaponLogicTest, ATapOnEitherReminderOpensTheMountWeaponTab)
{
    for (int sub : {11, 32, 31, 6}) {
        SCOPED_TRACE(sub);
        // Delivers and discards what the previous round left, so each sub type is judged by its
        // own messages.
        Frames(1);
        TakeHandled();
        CPresageClick click;
        click.nId = sub;
        Weapon()->ProphetNotifyClick(click);
        Frames(1);
        std::vector<hudtest::Handled> seen;
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id == MsgId::kRowCharacterTap || h.id == MsgId::kCharacterPanelPage)
                seen.push_back(h);
        if (sub != 11 && sub != 32) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].id, MsgId::kRowCharacterTap);
        EXPECT_EQ(seen[0].payload, "");
        EXPECT_EQ(seen[1].id, MsgId::kCharacterPanelPage);
        // The length is given because the first byte is 0. Built from the literal alone, the
        // string would end there and be empty.
        EXPECT_EQ(seen[1].payload, std::string("\x00\x06", 2));
    }
}

} // namespace
