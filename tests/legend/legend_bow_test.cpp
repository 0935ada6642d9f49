// The bow: its three tables (a table that does not inflate is logged), the state messages
// 151101-151105 and the to-do entry 8.

#include "Config/TableFile.h"
#include "LegendKit.h"

namespace legendtest {
namespace {

using loopback::ArrowState;

// Drives the bow through the module's own message entry: a test builds a payload, feeds it with
// Feed and then reads the module's record or the messages it posted. The tests that need a whole
// state go through State, so they differ only in level, star group, lit stars and fight spirits.
class BowTest : public LegendTest {
protected:
    // Feeds a complete 151101 state. Each spirit pair is kind first, then count, so {1, 30} means
    // thirty of kind 1.
    void State(int level, int group, int lit, std::vector<std::pair<int32_t, int32_t> > spirits)
    {
        ArrowState s;
        s.level = level;
        s.group = group;
        s.lit = lit;
        // The bow levels are fixed at 2 and 3, two different numbers, so a test can tell main from
        // sub and can see whether a later message has overwritten them.
        s.bowMain = 2;
        s.bowSub = 3;
        s.spirits = spirits;
        Feed(Bow(), 151101, loopback::ArrowInfoPayload(s));
    }
};

TEST_F(BowTest, TablesAnswerByKindAndKey)
{
    // A fatal assertion inside Enter ends just Enter; the macro makes the test stop as well
    // instead of running on without a game.
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CArrowTemMgr* tables = BowTables();
    ASSERT_NE(tables, nullptr);
    // GetArrowObj hands back a base type for every table, so the cast also checks that the kind
    // picked the right row class. A wrong class gives null and stops the test at the next line.
    const Dax::CArrow* level = dynamic_cast<const Dax::CArrow*>(tables->GetArrowObj(Dax::EArrow_Level, "7"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->get_ownskill(), "3007");
    EXPECT_EQ(level->get_attack(), 70);
    EXPECT_EQ(level->get_maxmp(), 917);
    // Star rows are keyed by group and star joined with an underscore, so "7_7" is the seventh
    // star of group 7.
    const Dax::CArrow_star* star = dynamic_cast<const Dax::CArrow_star*>(tables->GetArrowObj(Dax::EArrow_Star, "7_7"));
    ASSERT_NE(star, nullptr) << "the star that completes the bow";
    EXPECT_EQ(star->get_neednum(), 77);
    EXPECT_EQ(star->get_star_name(), "星7");
    // The level table ends at key 7 here; a key without a row gives null, which callers have to
    // test for.
    EXPECT_EQ(tables->GetArrowObj(Dax::EArrow_Level, "8"), nullptr);
    // Copy takes the fields over when the classes match. Given a star row it leaves the level
    // object as it was, so the ID is still 7 afterwards.
    Dax::CArrow copy;
    copy.Copy(level);
    EXPECT_EQ(copy.GetArrowID(), "7");
    EXPECT_EQ(copy.get_ownskill(), "3007");
    copy.Copy(star);
    EXPECT_EQ(copy.GetArrowID(), "7") << "another class is not copied";
}

class BowBrokenTableTest : public BowTest {
protected:
    // Puts plain text where the level table's compressed data belongs. The observer is installed
    // here as well, so it is already listening when Enter makes the tables load.
    void WriteMoreAssets() override
    {
        kerneltest::WriteText(Asset("res/d_arrow.res"), "not a zlib stream");
        // The lambda holds this fixture's pointer and keeps the lines of one log file, so messages
        // of other modules cannot disturb the exact comparison in the test.
        Dax::SetConfigLogObserver([this](const std::string& file, const std::string& text) {
            if (file == "CArrowTemMgr.log")
                m_logged.push_back(text);
        });
    }
    void TearDown() override
    {
        // The observer must go before the fixture does, since it writes to m_logged; a later log
        // line would otherwise reach a destroyed object.
        Dax::SetConfigLogObserver(nullptr);
        BowTest::TearDown();
    }
    std::vector<std::string> m_logged;
};

TEST_F(BowBrokenTableTest, ATableThatDoesNotInflateIsLogged)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Comparing the whole vector also proves that the failure is logged once and that the two
    // other tables log nothing.
    EXPECT_EQ(m_logged, (std::vector<std::string>{"d_arrow.res解压失败"}));
    EXPECT_EQ(BowTables()->GetArrowObj(Dax::EArrow_Level, "0"), nullptr);
    EXPECT_NE(BowTables()->GetArrowObj(Dax::EArrow_Star, "1_1"), nullptr) << "the other tables load";
}

TEST_F(BowTest, StateMessages)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    int updates = 0;
    // A listener has to derive from CObjectBase. It counts through a pointer, so the total stays
    // in the local variable the checks read.
    struct CCounter : CObjectBase {
        int* n;
        void On(CArrowUpdate&) { ++*n; }
    } counter;
    counter.n = &updates;
    // Declared after the counter and therefore destroyed before it, so the set never outlives the
    // object it was given.
    CListenerSet listeners;
    listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &counter, &CCounter::On);

    State(3, 2, 4, {{1, 30}, {2, 5}});
    // The pointer is fetched once and read again after later messages, so the test relies on the
    // module updating its record in place.
    const Dax::ArrowInfo* info = Bow()->GetArrowInfo();
    EXPECT_EQ(info->nArrowlv, 3);
    EXPECT_EQ(info->stStarinfo.nStarMainLv, 2);
    EXPECT_EQ(info->stStarinfo.nStarSubLv, 4);
    EXPECT_EQ(info->stBowinfo.nBowSubLv, 3);
    ASSERT_NE(Bow()->GetFightSpiritInfo(), nullptr);
    // Of the records {1, 30} and {2, 5} the module answers with the first, whose count is 30.
    EXPECT_EQ(Bow()->GetFightSpiritInfo()->nNum, 30);
    EXPECT_EQ(updates, 1);

    // Both payloads carry values unlike those of the state (5 against 2, 6 against 2), so a
    // handler that stored them would show up in the next two checks.
    Feed(Bow(), 151102, loopback::ArrowStarPayload(5, 5));
    Feed(Bow(), 151103, loopback::ArrowBowPayload(6, 6));
    EXPECT_EQ(info->stStarinfo.nStarMainLv, 2) << "151102 and 151103 change nothing";
    EXPECT_EQ(info->stBowinfo.nBowMainLv, 2);

    Feed(Bow(), 151104, loopback::ArrowSpiritsPayload({{1, 99}}));
    // 151104 replaces the spirit list: the count goes from 30 to 99 while the level and the stars
    // are left alone.
    EXPECT_EQ(Bow()->GetFightSpiritInfo()->nNum, 99);
    EXPECT_EQ(updates, 1) << "151104 raises no ArrowUpdate";
    EXPECT_EQ(PostedIdsOf({10078}), (std::vector<unsigned int>{10078}));

    Feed(Bow(), 151105, loopback::ArrowSearchPayload(0, 7, 0));
    EXPECT_TRUE(Bow()->GetSearchInfo().bSearchFlag) << "a = 0 sets the flag";
    EXPECT_EQ(Bow()->GetSearchInfo().nSearchZoneId, 7);
    Feed(Bow(), 151105, loopback::ArrowSearchPayload(2, 7, 0));
    EXPECT_FALSE(Bow()->GetSearchInfo().bSearchFlag);
    // The read covers what was posted since the previous read, so the two entries belong to the
    // two 151105 messages, one for each.
    EXPECT_EQ(PostedIdsOf({10078}), (std::vector<unsigned int>{10078, 10078}));

    // An empty list leaves no spirit record to point at, and the getter then returns null.
    State(0, 1, 0, {});
    EXPECT_EQ(Bow()->GetFightSpiritInfo(), nullptr);
    // An ID outside 151101-151105 is refused with false, which tells the caller that the message
    // was not handled.
    EXPECT_FALSE(Bow()->MessageProc(151106, nullptr, 0));
}

// The fight-spirit list takes as many records as the message carries.
TEST_F(BowTest, EveryFightSpiritRecordOfTheMessageIsKept)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::vector<std::pair<int32_t, int32_t> > many;
    // Kind and count differ in every record (200 gives 400), so a shifted or repeated record would
    // be noticed at the end of the list.
    for (int32_t kind = 1; kind <= 200; ++kind)
        many.push_back({kind, kind * 2});
    State(4, 3, 2, many);
    const Dax::ArrowInfo* info = Bow()->GetArrowInfo();
    EXPECT_EQ(info->nArrowlv, 4) << "the state is taken";
    ASSERT_EQ(info->vFightspiritList.size(), 200u);
    EXPECT_EQ(info->vFightspiritList.back().nType, 200);
    EXPECT_EQ(info->vFightspiritList.back().nNum, 400);

    // A shorter second list shows that the message replaces and does not append: 150 records
    // remain, not 350.
    many.resize(150);
    Feed(Bow(), 151104, loopback::ArrowSpiritsPayload(many));
    EXPECT_EQ(info->vFightspiritList.size(), 150u);
    EXPECT_EQ(PostedIdsOf({10078}), (std::vector<unsigned int>{10078}));
}

TEST_F(BowTest, TheStarReminder)
{
    // Names are numbered seven to a group: base + 7 x (group - 1) + stars already lit. Group 2
    // with four lit gives 110310006 + 7 + 4 = 110310017, the fifth star of the second group.
    Word(110310006 + 7 * 1 + 4, "第二组第五星");
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open(206);
    Event check;
    // The need comes from the star table as group and star digits: group 2 with four lit looks at
    // star 2_5, which needs 25. With seven lit the seventh star still counts, so 7_7 needs 77 and
    // 3_7 needs 37.
    struct {
        int group, lit, spirits;
        Posted want;
        const char* what;
    } cases[] = {
        {2, 4, 25, {{411, Reminder(8, "可突破至第二组第五星")}}, "spirits equal to the need"},
        {2, 4, 24, {}, "below the need: nothing"},
        {7, 7, 77, {{413, Ints({8})}}, "a complete bow removes the entry"},
        {7, 7, 76, {}, "a complete bow below the need: nothing"},
        {3, 7, 37, {{411, Reminder(8, "")}}, "seven lit in a group below 7: an empty text"},
    };
    for (const auto& c : cases) {
        State(1, c.group, c.lit, {{1, c.spirits}});
        // Marked after the state is fed, so that the messages of CheckNotify alone are compared.
        Mark();
        Bow()->CheckNotify(check);
        Posted got = PostedOf({411, 412, 413});
        // 411 and 412 carry the same payload and differ in whether the entry is already listed,
        // which depends on the earlier cases. 413, the removal, is left as it is.
        for (auto& p : got)
            if (p.first == 412)
                p.first = 411;  // the entry may be listed from an earlier case
        EXPECT_EQ(got, c.want) << c.what;
    }
    State(1, 1, 0, {});
    Mark();
    Bow()->CheckNotify(check);
    EXPECT_TRUE(PostedOf({411, 412, 413}).empty()) << "no fight spirits";
    CPresageClick click;
    // Clicking to-do entry 8 is answered by the bow with message 397; the click does not depend on
    // there being spirits, for the list is empty here.
    click.nId = 8;
    Bow()->NotifyClick(click);
    EXPECT_EQ(PostedIdsOf({397}), (std::vector<unsigned int>{397}));
}

// The reminder's text holds up to 1203 bytes; a longer one is cut there.
TEST_F(BowTest, TheStarReminderTextHoldsUpTo1203Bytes)
{
    // These four characters take 12 bytes in UTF-8. With 1100 letters the text has 1112 bytes and
    // fits; with 1300 it would have 1312 and is cut to 1203, which leaves 1191 letters. The cut
    // falls among one-byte letters, so no character is split.
    const std::string head = "可突破至";  // the kit's format without its "%s"
    Word(110310006, std::string(1100, 'a'));
    Word(110310007, std::string(1300, 'b'));
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open(206);
    Event check;
    struct {
        int lit;
        std::string want;
    } cases[] = {
        {0, head + std::string(1100, 'a')},
        {1, head + std::string(1203 - head.size(), 'b')},
    };
    for (const auto& c : cases) {
        // 99 spirits exceed what the first stars of group 1 need, so the reminder is raised in
        // both cases.
        State(1, 1, c.lit, {{1, 99}});
        Mark();
        Bow()->CheckNotify(check);
        Posted got = PostedOf({411, 412});
        // A fatal check, because got[0] is read next.
        ASSERT_EQ(got.size(), 1u) << c.lit;
        EXPECT_EQ(got[0].second, Reminder(8, c.want)) << c.lit;
    }
}

} // namespace
} // namespace legendtest
