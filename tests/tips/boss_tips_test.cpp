// The boss information tip (the boss's picture, texts, refresh times, the hero's line,
// the task book's record of the boss on that line and its drops) and the story-dungeon
// boss and monster tips: what each fills, what a missing template, widget or text does,
// and that an open tip stays as it is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "BossTipsKit.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/Tips/BossInfoTips.h"
#include "Logic/Tips/TipsMgr.h"
#include "Utility/Utility.h"

namespace {

using namespace tipstest;

// Ids of the monsters SetUp puts in the table. kNoTemplate is left out of it on purpose, so a show
// with that id finds no template.
enum : int {
    kBoss = 7001,        // type 3, two start times, two skills
    kPlain = 7002,       // type 1
    kBareBoss = 7003,    // type 3 without refresh times or skills
    kOneTimeBoss = 7004, // type 3 with one start time
    kOddBoss = 7005,     // type 3, a name and refresh text with conversions
    kNoTemplate = 7999,
};
// A refresh entry is this prefix, a start time, '-', an end time and ']'. The prefix has to match
// byte for byte: "[1][2][3][4][10:00-11:00]" gives no start time.
const char* const kPrefix = "[*][*][*][*][";

// The local zone of the tests' time stamps.
class ZoneUTC {
public:
    // Saves the zone in force and switches to UTC. The old value is copied into a string because
    // the pointer from getenv may not stay valid after setenv.
    ZoneUTC() {
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (old)
            m_old = old;
        setenv("TZ", "UTC", 1);
        // The C library takes up a changed TZ for local time only after this call.
        tzset();
    }
    // Puts back the saved zone, or removes TZ if it was not set before, so later tests in the same
    // process see the zone they would have had.
    ~ZoneUTC() {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Tells an unset TZ from one set to an empty string; m_old is empty in both cases.
    bool m_had = false;
    std::string m_old;
};

class BossTips : public BossTipsTest {
protected:
    void SetUp() override {
        BossTipsTest::SetUp();
        if (HasFatalFailure())
            return;
        fixtures::MonsterTipSpec boss;
        boss.id = kBoss, boss.name = "山大王", boss.type = 3, boss.portrait = 5, boss.level = 40;
        boss.hp = 5000, boss.attack = 300, boss.defence = 120;
        // Two entries joined by ';'. The tip shows only their starts, with '.' for the ';':
        // "10:00.20:00".
        boss.refresh = std::string(kPrefix) + "10:00-11:00];" + kPrefix + "20:00-21:00]";
        boss.skills = {"101", "102"};
        fixtures::MonsterTipSpec plain;
        plain.id = kPlain, plain.name = "小妖", plain.type = 1, plain.portrait = 2, plain.level = 12;
        plain.hp = 200, plain.attack = 20, plain.defence = 8;
        plain.refresh = boss.refresh;
        fixtures::MonsterTipSpec bare;
        // No refresh string and no skills are set, so the refresh line ends right after its
        // caption.
        bare.id = kBareBoss, bare.name = "无名", bare.type = 3, bare.portrait = 3, bare.level = 30;
        fixtures::MonsterTipSpec once;
        once.id = kOneTimeBoss, once.name = "独行", once.type = 3, once.portrait = 4, once.level = 35;
        once.refresh = std::string(kPrefix) + "08:30-09:00]";
        fixtures::MonsterTipSpec odd;
        // Used as a printf format, this name would read arguments nobody passed, and %n would
        // write through one. The tests expect it back unchanged.
        odd.id = kOddBoss, odd.name = "%s%n王", odd.type = 3, odd.portrait = 6, odd.level = 50;
        // The start time cut from this entry is "%n%s", so the conversions also reach the refresh
        // line.
        odd.refresh = std::string(kPrefix) + "%n%s-x]";
        monsters = {boss, plain, bare, once, odd};
        skills = {{101, "火球"}, {102, "冰锥"}, {103, "雷击"}};
        // The drop line shows what follows '@' and names a repeated drop once: the boss's three
        // entries read "金疮药,铁剑".
        drops = {{kBoss, {"1@金疮药", "2@铁剑", "3@金疮药"}}, {kPlain, {"1@草药"}}};
        words = {{101410119, "等级：%d"},     {101410120, "刷新：%s"},    {101410121, "非首领%d%s"},
                 {101410122, "当前%d线"},     {101410125, "已在%d线出现"}, {100210019, "防御"},
                 {100210020, "攻击"},         {100210023, "生命"}};
        // Texts without a value put into them; the tests compare these through T(id).
        textIds = {101410123, 101410124, 103610019, 103610020, 103610021, 103610022};
        // The tables above have to be filled before this call.
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(SetLine(2));
    }
    // Closing a tip that is not open does nothing, so all three can be closed whichever one the
    // test used.
    void TearDown() override {
        m_boss.CloseTips();
        m_juDaxBoss.CloseTips();
        m_juDaxMonster.CloseTips();
        BossTipsTest::TearDown();
    }

    // The boss's record on the lines, kept by the task book; the test stops (skipped)
    // while the book does not keep target monsters.
    bool Keep(const std::vector<fixtures::TargetMonsterRecord>& records) { return KeepMonsters(records); }
// A macro, because GTEST_SKIP returns from the function it stands in and has to leave the test
// body itself. The variable arguments let a braced list with commas pass as one argument.
#define KEEP_OR_SKIP(...)                                                            \
    do {                                                                             \
        if (!Keep(__VA_ARGS__))                                                      \
            GTEST_SKIP() << "the task book does not keep target monsters (120113)";  \
    } while (0)

    Dax::CWidgetForm* BossWindow() const { return m_boss.GetWindow(); }
    // The window's sprites: the boss's picture.
    std::vector<engine::Sprite*> Heads() const {
        // Looks only at the window's direct children. The list stays empty when there is no
        // window, so a closed tip can be asked as well.
        std::vector<engine::Sprite*> out;
        if (BossWindow())
            for (engine::Node* child : BossWindow()->getChildren())
                if (engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(child))
                    out.push_back(sprite);
        return out;
    }

    Dax::CBossInfoTips m_boss;
    Dax::CJuDaxBossTips m_juDaxBoss;
    Dax::CJuDaxMonsterTips m_juDaxMonster;
};

// ---- the refresh times ----

TEST(BossStartTimes, EachPrefixedEntryGivesItsStartAndEveryEntryKeepsItsSeparator) {
    const std::string p = kPrefix;
    // Entries are split at ';', and each ';' leaves a '.' even when the entry beside it gives no
    // time, so ";;" becomes "..". An entry has to begin with the prefix: a leading "x" drops it.
    // Without a '-' the rest of the entry is taken, and with nothing before the '-' nothing is
    // added.
    const struct {
        std::string refresh, out;
    } cases[] = {
        {"", "before"},
        {p + "10:00-11:00]", "before10:00"},
        {p + "10:00-11:00];" + p + "20:00-21:00]", "before10:00.20:00"},
        {"[1][2][3][4][10:00-11:00];" + p + "20:00-21:00]", "before.20:00"},
        {p + "10:00-11:00];plain", "before10:00."},
        {p + "10:00-11:00];", "before10:00."},
        {";;", "before.."},
        {"x" + p + "10:00-11:00]", "before"},
        {p + "10:00", "before10:00"},
        {p + "-11:00]", "before"},
        {p + "周一 10:00-11:00]", "before周一 10:00"},
        {p + "%s%n-x]", "before%s%n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refresh);
        // A non-empty start shows that DealTimeStr appends to the string and leaves what was
        // there.
        std::string out = "before";
        Dax::CBossInfoTips::DealTimeStr(c.refresh, out);
        EXPECT_EQ(out, c.out);
    }
}

TEST(BossStartTimes, AStartTimeLongerThan63BytesIsCutAt63) {
    const std::string p = kPrefix;
    std::string out;
    // The first entry has 70 bytes and loses 7; the second has exactly 63 and stays whole. The
    // limit counts for each entry, not for the joined result.
    Dax::CBossInfoTips::DealTimeStr(p + std::string(70, '9') + "-1];" + p + std::string(63, '8') + "-2]", out);
    EXPECT_EQ(out, std::string(63, '9') + "." + std::string(63, '8'));
    // Cut at a whole character: after one byte, 20 three-byte characters take 61 bytes
    // and a 21st would pass 63.
    std::string wide;
    // 22 characters of 3 bytes and the leading "a" make 67 bytes. The 21st character would fill
    // bytes 62 to 64, so the limit falls inside it and it is dropped whole.
    for (int i = 0; i < 22; ++i)
        wide += "时";
    // DealTimeStr appends, so the result of the first call has to go.
    out.clear();
    Dax::CBossInfoTips::DealTimeStr(p + "a" + wide + "-1]", out);
    EXPECT_EQ(out, "a" + wide.substr(0, 60));
}

// ---- the boss information tip ----

TEST_F(BossTips, ABossWhoseRecordSaysItAppearedShowsTheRecordsLine) {
    KEEP_OR_SKIP({Record(kBoss, 2, true, "已被击杀"), Record(kBoss, 3, false, "第三线")});
    ASSERT_TRUE(m_boss.ShowTips(kBoss));
    Dax::CWidgetForm* w = BossWindow();
    ASSERT_TRUE(Registered(w));
    EXPECT_EQ(w->getZOrder(), 100);
    EXPECT_FLOAT_EQ(w->getPosition().x, ::PixelToPhysical(uiw::kBossTipsX)) << "where the layout puts it";
    EXPECT_EQ(Text(w, "static_txt1"), "山大王");
    EXPECT_EQ(Text(w, "static_txt2"), "等级：40");
    EXPECT_EQ(Text(w, "static_txt3"), "刷新：10:00.20:00");
    EXPECT_EQ(Text(w, "static_txt4"), "当前2线");
    EXPECT_EQ(Text(w, "static_txt5"), "已被击杀");
    EXPECT_EQ(Text(w, "static_txt8"), T(101410124));
    EXPECT_EQ(Text(w, "static_txt10"), "已在2线出现");
    // The boss has three drop entries, but 金疮药 is in two of them and is listed once.
    EXPECT_EQ(Text(w, "static_txt9"), "金疮药,铁剑");
    // These two rows can grow long, with many times or drops, and get a wrap width of 435 pixels.
    for (const char* name : {"static_txt3", "static_txt9"})
        EXPECT_FLOAT_EQ(Child<Dax::CStaticText>(w, name)->GetReturnWidth(), ::PixelToPhysical(435.f)) << name;
    // Showing the boss information tip raises {1023, 1} and closing it raises {1023, 2}. Take()
    // hands over what was raised since the last call and empties the list.
    EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{1023, 1}}));
}

TEST_F(BossTips, TheBossPictureStandsAtTheIconsPlace) {
    ASSERT_TRUE(m_boss.ShowTips(kBoss));
    const std::vector<engine::Sprite*> heads = Heads();
    // Fatal on purpose: the lines below index the first picture.
    ASSERT_EQ(heads.size(), 1u);
    // The number in the frame name is the monster's portrait, 5 for this boss.
    EXPECT_EQ(heads[0]->getFrameName(), "head/monster/monsterhead_5.png.bt");
    EXPECT_EQ(heads[0]->getZOrder(), 0);
    EXPECT_FLOAT_EQ(heads[0]->getAnchorPoint().x, 0.f);
    EXPECT_FLOAT_EQ(heads[0]->getAnchorPoint().y, 0.f);
    Dax::CIcon* place = Child<Dax::CIcon>(BossWindow(), "icon1");
    ASSERT_NE(place, nullptr);
    EXPECT_FLOAT_EQ(heads[0]->getPosition().x, place->getPosition().x);
    EXPECT_FLOAT_EQ(heads[0]->getPosition().y, place->getPosition().y);
}

TEST_F(BossTips, ABossWaitingOnItsLineShowsTheRecordsTimeInLocalTime) {
    // Has to live until the tip is shown, since the time is turned into local time while the row
    // is filled.
    ZoneUTC zone;
    // 2023-11-14 22:13:20 UTC.
    KEEP_OR_SKIP({Record(kBoss, 2, false, "", 1700000000)});
    ASSERT_TRUE(m_boss.ShowTips(kBoss));
    // The record says the boss has not appeared, so the row gives the record's time as month/day
    // and clock instead of the line text.
    EXPECT_EQ(Text(BossWindow(), "static_txt10"), "11/14 22:13:20");
    EXPECT_EQ(Text(BossWindow(), "static_txt5"), T(101410123)) << "an empty record text";
}

// Template id x 1000 + the hero's line: the same boss reads another record on line 3.
TEST_F(BossTips, TheRecordReadIsTheOneOfTheHerosLine) {
    ZoneUTC zone;
    KEEP_OR_SKIP({Record(kBoss, 2, true, "二线记录"), Record(kBoss, 3, false, "三线记录", 86400 * 31)});
    const struct {
        int line;
        const char* state;
        const char* when;
        const char* lineText;
    } cases[] = {{2, "二线记录", "已在2线出现", "当前2线"}, {3, "三线记录", "02/01 00:00:00", "当前3线"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_NO_FATAL_FAILURE(SetLine(c.line));
        ASSERT_TRUE(m_boss.ShowTips(kBoss));
        EXPECT_EQ(Text(BossWindow(), "static_txt4"), c.lineText);
        EXPECT_EQ(Text(BossWindow(), "static_txt5"), c.state);
        EXPECT_EQ(Text(BossWindow(), "static_txt10"), c.when);
        m_boss.CloseTips();
    }
    // No record on line 4.
    ASSERT_NO_FATAL_FAILURE(SetLine(4));
    ASSERT_TRUE(m_boss.ShowTips(kBoss));
    EXPECT_EQ(Text(BossWindow(), "static_txt5"), T(101410123));
    EXPECT_EQ(Text(BossWindow(), "static_txt10"), LayoutText("static_txt10"));
}

TEST_F(BossTips, WithoutARecordTheStateFallsBackAndTheTimeKeepsTheLayoutText) {
    // No record is kept here. The show still succeeds: a missing record is an ordinary case,
    // unlike a missing template.
    ASSERT_TRUE(m_boss.ShowTips(kBoss));
    EXPECT_EQ(Text(BossWindow(), "static_txt5"), T(101410123));
    EXPECT_EQ(Text(BossWindow(), "static_txt8"), T(101410124));
    EXPECT_EQ(Text(BossWindow(), "static_txt10"), LayoutText("static_txt10"));
    EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{1023, 1}}));
}

TEST_F(BossTips, AMonsterThatIsNoBossShowsTheFixedRefreshLineAndLeavesTheBossRows) {
    // Its layout may even lack the boss rows.
    ASSERT_TRUE(uiw::WriteBossInfoTipsLayout(Layout("ui/task_taofa_lflip_tips.ui"), {"static_txt10"}));
    // Succeeds without "static_txt10", because only a boss's show gets as far as looking for that
    // row.
    ASSERT_TRUE(m_boss.ShowTips(kPlain));
    EXPECT_EQ(Text(BossWindow(), "static_txt1"), "小妖");
    // This monster has the same refresh times as the boss, yet they are not shown: the type
    // decides, not the presence of times.
    EXPECT_EQ(Text(BossWindow(), "static_txt3"), "非首领%d%s") << "the text unchanged";
    EXPECT_EQ(Text(BossWindow(), "static_txt8"), LayoutText("static_txt8"));
    // The drop row is filled for every monster type, after the boss rows are passed over.
    EXPECT_EQ(Text(BossWindow(), "static_txt9"), "草药");
    EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{1023, 1}}));
}

TEST_F(BossTips, TheRefreshLineHoldsTheStartTimesOfTheBoss) {
    // One start time has no separator, no start time leaves the bare caption, and a start of
    // "%n%s" is copied as it stands.
    const struct {
        int id;
        const char* line;
    } cases[] = {{kBoss, "刷新：10:00.20:00"}, {kOneTimeBoss, "刷新：08:30"}, {kBareBoss, "刷新："},
                 {kOddBoss, "刷新：%n%s"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(m_boss.ShowTips(c.id));
        EXPECT_EQ(Text(BossWindow(), "static_txt3"), c.line);
        m_boss.CloseTips();
    }
}

// Names and texts from tables are words: conversions in them stay as written, and a
// level text's extra conversions are left alone.
TEST_F(BossTips, TableTextsAreNeverFormats) {
    // Only the first %d takes the value. At level 50 this gives "%s等级50%n", with the %s before it
    // and the %n after it untouched.
    words[101410119] = "%s等级%d%n";
    words[101410122] = "%d线%d%s";
    // Loads the changed words. The line set in SetUp still holds afterwards, as the "2线" below
    // shows.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(m_boss.ShowTips(kOddBoss));
    EXPECT_EQ(Text(BossWindow(), "static_txt1"), "%s%n王");
    EXPECT_EQ(Text(BossWindow(), "static_txt2"), "%s等级50%n");
    EXPECT_EQ(Text(BossWindow(), "static_txt4"), "2线%d%s");
}

// A text the table lacks leaves its line with the layout's words, reported by its id.
TEST_F(BossTips, ABossTextTheTableLacksKeepsTheLayoutWordsAndIsReported) {
    // Each round blanks one text, so the full set is kept to start the next round from.
    const std::map<int, std::string> full = words;
    // 101410121 needs the plain monster, since a boss's refresh line uses 101410120 instead.
    const struct {
        int id;
        int monster;
        const char* widget;
    } cases[] = {{101410119, kBoss, "static_txt2"},  {101410120, kBoss, "static_txt3"},
                 {101410121, kPlain, "static_txt3"}, {101410122, kBoss, "static_txt4"},
                 {101410123, kBoss, "static_txt5"},  {101410124, kBoss, "static_txt8"},
                 {101410125, kBoss, "static_txt10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        words = full;
        words[c.id] = "";
        // The record is handed over after the restart, in every round. Its empty text makes row 5
        // need 101410123, and its appeared state makes row 10 need 101410125.
        ASSERT_NO_FATAL_FAILURE(Start());
        // An appeared boss whose record has no text of its own.
        KEEP_OR_SKIP({Record(kBoss, 2, true, "")});
        const std::string line =
            "CLanguageWords::GetInstance()->GetLanguageData(" + std::to_string(c.id) + ")返回空字符串";
        // The same report may already stand in the log, so the count is compared with the one
        // before the show.
        const int before = ReportLines(line);
        ASSERT_TRUE(m_boss.ShowTips(c.monster));
        // A missing text costs only its own row. The show goes on and still returns true.
        EXPECT_EQ(Text(BossWindow(), c.widget), LayoutText(c.widget));
        EXPECT_EQ(ReportLines(line), before + 1);
        m_boss.CloseTips();
    }
}

TEST_F(BossTips, AnUnknownMonsterLeavesTheWindowOpenAndEmpty) {
    // The window opens before the template is looked up, so false does not mean closed: the caller
    // still has to call CloseTips.
    EXPECT_FALSE(m_boss.ShowTips(kNoTemplate));
    EXPECT_TRUE(m_boss.IsOpen());
    EXPECT_TRUE(Registered(BossWindow()));
    for (const char* name : {"static_txt1", "static_txt2", "static_txt5", "static_txt9"})
        EXPECT_EQ(Text(BossWindow(), name), LayoutText(name));
    EXPECT_TRUE(Heads().empty());
    // {1023, 1} is raised only by a show that succeeds, while the close below raises {1023, 2} for
    // any open window.
    EXPECT_TRUE(m_operators.Take().empty());
    m_boss.CloseTips();
    EXPECT_FALSE(m_boss.IsOpen());
    EXPECT_EQ(m_widgets->getChildren().size(), 0u);
    EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{1023, 2}}));
    m_boss.CloseTips();
    EXPECT_TRUE(m_operators.Take().empty()) << "closing a closed tip raises nothing";
}

// Widgets are filled in order; the first missing one ends the show with what was
// filled before it.
TEST_F(BossTips, AMissingWidgetEndsTheShowWithTheWindowFilledSoFar) {
    // The order in which the tip looks its widgets up. Row 10 comes before row 9, so the drops are
    // the last to be filled.
    const std::vector<const char*> order = {"icon1",       "static_txt1", "static_txt2", "static_txt3", "static_txt4",
                                            "static_txt5", "static_txt8", "static_txt10", "static_txt9"};
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        // Overwrites the layout of the round before, so exactly one widget is missing each time.
        ASSERT_TRUE(uiw::WriteBossInfoTipsLayout(Layout("ui/task_taofa_lflip_tips.ui"), {order[i]}));
        EXPECT_FALSE(m_boss.ShowTips(kBoss));
        ASSERT_TRUE(m_boss.IsOpen());
        // Without "icon1" the show ends before the picture is added; in every later round the
        // picture is already there.
        EXPECT_EQ(Heads().size(), i == 0 ? 0u : 1u);
        // Starts at 1 because "icon1" has no text to compare. With "static_txt4" missing (i = 4),
        // rows 1 to 3 are filled, while rows 5, 8 and 9 still have the layout's words.
        for (size_t j = 1; j < order.size(); ++j) {
            // Without a record the time keeps its layout text anyway.
            if (j == i || std::string(order[j]) == "static_txt10")
                continue;
            const std::string text = Text(BossWindow(), order[j]);
            if (j < i)
                EXPECT_NE(text, LayoutText(order[j])) << order[j] << " filled";
            else
                EXPECT_EQ(text, LayoutText(order[j])) << order[j] << " not reached";
        }
        m_boss.CloseTips();
        // Only the close is raised, as the show failed. Taking it also empties the list for the
        // next round.
        EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{1023, 2}}));
    }
}

TEST_F(BossTips, ARepeatedShowWhileOpenChangesNothing) {
    ASSERT_TRUE(m_boss.ShowTips(kBoss));
    Dax::CWidgetForm* first = BossWindow();
    // Drops what the first show raised, so the check at the end sees only the repeated shows.
    m_operators.Take();
    // Even the unknown id returns true: the tip asks whether it is open before it looks for a
    // template. To show another monster it has to be closed first.
    for (int id : {kBoss, kPlain, kNoTemplate}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(m_boss.ShowTips(id));
        EXPECT_EQ(BossWindow(), first);
        EXPECT_EQ(Text(first, "static_txt1"), "山大王");
        EXPECT_EQ(Heads().size(), 1u);
    }
    EXPECT_TRUE(m_operators.Take().empty());
}

TEST_F(BossTips, AnUnreadableLayoutOpensNothing) {
    // Unlike a missing widget or template, a missing layout fails before there is a window, so
    // nothing is left to close.
    ASSERT_TRUE(RemoveTree(Layout("ui/task_taofa_lflip_tips.ui")));
    EXPECT_FALSE(m_boss.ShowTips(kBoss));
    EXPECT_FALSE(m_boss.IsOpen());
    EXPECT_EQ(m_widgets->getChildren().size(), 0u);
    m_boss.CloseTips();
    EXPECT_TRUE(m_operators.Take().empty());
}

TEST_F(BossTips, TheHitTestAnswersOnlyInsideTheOpenWindow) {
    // A point 50 units in from where the layout puts the window. The same point misses while the
    // tip is closed.
    const engine::Vec2 inside(uiw::kBossTipsX + 50.f, uiw::kBossTipsY + 50.f);
    EXPECT_FALSE(m_boss.IsContainsPoint(inside));
    ASSERT_TRUE(m_boss.ShowTips(kBoss));
    EXPECT_TRUE(m_boss.IsContainsPoint(inside));
    EXPECT_FALSE(m_boss.IsContainsPoint(engine::Vec2(uiw::kBossTipsX - 80.f, 10.f)));
}

// Through the manager: the boss information tip opens for the boss id and closes with
// every tip.
TEST_F(BossTips, TheManagerShowsTheBossTipAndClosesItOn19) {
    // The manager has a boss tip of its own, so these checks go through GetBossInfoTips() and not
    // the fixture's m_boss.
    Dax::CTipsMgr tips;
    EXPECT_TRUE(tips.ShowTips(kBoss));
    ASSERT_TRUE(tips.GetBossInfoTips().IsOpen());
    EXPECT_EQ(Text(tips.GetBossInfoTips().GetWindow(), "static_txt1"), "山大王");
    EXPECT_TRUE(tips.MessageProc(MsgId::kCloseAllTips, nullptr, 0));
    EXPECT_FALSE(tips.GetBossInfoTips().IsOpen());
    // One open and one close, in that order: going through the manager adds no second notice.
    EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{1023, 1}, {1023, 2}}));
}

// The manager never asks the boss information tip at a touch-down: a touch inside it
// closes it like any other.
TEST_F(BossTips, ATouchDownInsideTheBossTipClosesIt) {
    Dax::CTipsMgr tips;
    ASSERT_TRUE(tips.ShowTips(kBoss));
    const engine::Vec2 inside(uiw::kBossTipsX + 50.f, uiw::kBossTipsY + 50.f);
    // Makes sure the touch really falls inside, so that the close below cannot come from a miss.
    ASSERT_TRUE(tips.GetBossInfoTips().IsContainsPoint(inside));
    engine::Touch touch(1);
    // A touch holds UI coordinates, so the window point is converted before it is stored.
    touch.setTouchInfo(engine::Director::getInstance()->convertToUI(inside));
    // False means the touch is not claimed; closing the tips is only a side effect of it.
    EXPECT_FALSE(tips.ccTouchBegan(&touch, nullptr));
    EXPECT_FALSE(tips.GetBossInfoTips().IsOpen());
    EXPECT_EQ(m_widgets->getChildren().size(), 0u);
}

// ---- the story-dungeon boss tip ----

TEST_F(BossTips, TheStoryBossTipShowsCaptionsStatsAndSkills) {
    ASSERT_TRUE(m_juDaxBoss.ShowTips(kBoss));
    Dax::CWidgetForm* w = m_juDaxBoss.GetWindow();
    ASSERT_TRUE(Registered(w));
    EXPECT_EQ(w->getZOrder(), 100);
    // The first four are fixed captions. The name row adds level and "[BOSS]", and each stat row
    // is a word from the table, ": " and the monster's number.
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"static_txt_wg", T(103610019)},   {"static_txt_df", T(103610020)},
        {"static_txt_dfxx2", T(103610021)}, {"static_txt_dfxx", T(103610022)},
        {"static_txt_mc", "山大王[40][BOSS]"}, {"static_txt_sm", "生命: 5000"},
        {"static_txt_gj", "攻击: 300"},     {"static_txt_fy", "防御: 120"},
        {"static_txt_bossjn", "火球  冰锥  "}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.first);
        Dax::CStaticText* text = Child<Dax::CStaticText>(w, t.first);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), t.second);
        EXPECT_FLOAT_EQ(text->GetReturnWidth(), text->getContentSize().width) << "wraps at its own width";
        EXPECT_GT(text->GetReturnWidth(), 0.f);
    }
    // The story tips do not raise the 1023 notices of the boss information tip.
    EXPECT_TRUE(m_operators.Take().empty());
}

// The skill line is written only when the list's last id names a skill.
TEST_F(BossTips, TheSkillLineNeedsTheLastSkillToBeKnown) {
    // An unknown id before the last is skipped, so {"999", "103"} still gives "雷击  ". An unknown
    // or non-numeric last id, or an empty list, leaves the layout's words, even when an earlier
    // skill was known.
    const struct {
        std::vector<std::string> skills;
        std::string line;
    } cases[] = {{{"101", "102", "103"}, "火球  冰锥  雷击  "},
                 {{"999", "103"}, "雷击  "},
                 {{"101", "999"}, LayoutText("static_txt_bossjn")},
                 {{"101", "abc"}, LayoutText("static_txt_bossjn")},
                 {{}, LayoutText("static_txt_bossjn")}};
    // The cases get the ids 7101 to 7105, since the id is raised before each use.
    int id = 7100;
    for (const auto& c : cases) {
        fixtures::MonsterTipSpec m;
        m.id = ++id, m.name = "首领", m.type = 3, m.level = 9, m.skills = c.skills;
        monsters.push_back(m);
    }
    ASSERT_NO_FATAL_FAILURE(Start());
    // Back to the same start, so the second loop meets each case under the id the first one gave
    // it.
    id = 7100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(m_juDaxBoss.ShowTips(++id));
        EXPECT_EQ(Text(m_juDaxBoss.GetWindow(), "static_txt_bossjn"), c.line);
        m_juDaxBoss.CloseTips();
    }
}

TEST_F(BossTips, AnEmptyCaptionTextIsReportedAndLeftUnset) {
    // An empty text counts as a missing one. The row keeps the layout's words, and the show still
    // returns true.
    words[103610020] = "";
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(m_juDaxBoss.ShowTips(kBoss));
    EXPECT_EQ(Text(m_juDaxBoss.GetWindow(), "static_txt_df"), LayoutText("static_txt_df"));
    EXPECT_EQ(Text(m_juDaxBoss.GetWindow(), "static_txt_wg"), T(103610019));
    EXPECT_EQ(ReportLines("CLanguageWords::GetInstance()->GetLanguageData(103610020)返回空字符串"), 1);
    // The caption next to it has a text, so it must not be reported.
    EXPECT_EQ(ReportLines("GetLanguageData(103610019)"), 0);
}

TEST_F(BossTips, TheStoryBossTipsMissingWidgetsAndTemplate) {
    // Missing "static_txt_wg" or "static_txt_dfxx2" is passed over, while a missing
    // "static_txt_dfxx" fails the show like the name, stat and skill rows do.
    const struct {
        const char* missing;
        bool shown;
    } cases[] = {{"static_txt_wg", true},     {"static_txt_dfxx2", true}, {"static_txt_mc", false},
                 {"static_txt_gj", false},    {"static_txt_bossjn", false}, {"static_txt_dfxx", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        ASSERT_TRUE(uiw::WriteJuDaxBossTipsLayout(Layout("ui/zone_main_tips_boss.ui"), {c.missing}));
        EXPECT_EQ(m_juDaxBoss.ShowTips(kBoss), c.shown);
        EXPECT_TRUE(m_juDaxBoss.IsOpen()) << "registered before it is filled";
        m_juDaxBoss.CloseTips();
    }
    // Without the last caption the rest is filled before the show fails.
    ASSERT_TRUE(uiw::WriteJuDaxBossTipsLayout(Layout("ui/zone_main_tips_boss.ui"), {"static_txt_dfxx"}));
    EXPECT_FALSE(m_juDaxBoss.ShowTips(kBoss));
    // "static_txt_dfxx" is looked up last, so its absence fails a show whose skill line is already
    // written.
    EXPECT_EQ(Text(m_juDaxBoss.GetWindow(), "static_txt_bossjn"), "火球  冰锥  ");
    m_juDaxBoss.CloseTips();

    // Puts the complete layout back, so that the next failure can only come from the template.
    ASSERT_TRUE(uiw::WriteJuDaxBossTipsLayout(Layout("ui/zone_main_tips_boss.ui")));
    EXPECT_FALSE(m_juDaxBoss.ShowTips(kNoTemplate));
    ASSERT_TRUE(m_juDaxBoss.IsOpen());
    EXPECT_EQ(Text(m_juDaxBoss.GetWindow(), "static_txt_wg"), T(103610019)) << "the captions come first";
    EXPECT_EQ(Text(m_juDaxBoss.GetWindow(), "static_txt_mc"), LayoutText("static_txt_mc"));
    // Open, it stays as it is.
    EXPECT_TRUE(m_juDaxBoss.ShowTips(kBoss));
    EXPECT_EQ(Text(m_juDaxBoss.GetWindow(), "static_txt_mc"), LayoutText("static_txt_mc"));
}

// ---- the story-dungeon monster tip ----

TEST_F(BossTips, TheStoryMonsterTipShowsNameLevelAndStats) {
    ASSERT_TRUE(m_juDaxMonster.ShowTips(kPlain));
    Dax::CWidgetForm* w = m_juDaxMonster.GetWindow();
    ASSERT_TRUE(Registered(w));
    EXPECT_EQ(w->getZOrder(), 100);
    // Name and level only, without the "[BOSS]" that the boss tip adds.
    EXPECT_EQ(Text(w, "static_txt_mc"), "小妖[12]");
    EXPECT_EQ(Text(w, "static_txt_sm"), "生命: 200");
    EXPECT_EQ(Text(w, "static_txt_gj"), "攻击: 20");
    EXPECT_EQ(Text(w, "static_txt_fy"), "防御: 8");
    // Unlike the boss tip's rows, which wrap at their own width.
    EXPECT_FLOAT_EQ(Child<Dax::CStaticText>(w, "static_txt_mc")->GetReturnWidth(), 0.f) << "no wrap set";
    EXPECT_TRUE(m_juDaxMonster.IsContainsPoint(engine::Vec2(uiw::kBossTipsX + 20.f, uiw::kBossTipsY + 20.f)));
    // Open, it stays as it is.
    EXPECT_TRUE(m_juDaxMonster.ShowTips(kBoss));
    EXPECT_EQ(Text(w, "static_txt_mc"), "小妖[12]");
    // Neither the show nor the repeated one raises a notice.
    EXPECT_TRUE(m_operators.Take().empty());
}

TEST_F(BossTips, TheStoryMonsterTipsFailures) {
    // As with the other tips, the window is open before the template is looked for, so a failed
    // show still needs its close.
    EXPECT_FALSE(m_juDaxMonster.ShowTips(kNoTemplate));
    EXPECT_TRUE(m_juDaxMonster.IsOpen());
    EXPECT_EQ(Text(m_juDaxMonster.GetWindow(), "static_txt_mc"), LayoutText("static_txt_mc"));
    m_juDaxMonster.CloseTips();
    // Each of these three rows is required, from the name to the last stat; one missing is enough
    // to fail the show.
    for (const char* missing : {"static_txt_mc", "static_txt_sm", "static_txt_fy"}) {
        SCOPED_TRACE(missing);
        ASSERT_TRUE(uiw::WriteJuDaxMonsterTipsLayout(Layout("ui/zone_main_tips_xb.ui"), {missing}));
        EXPECT_FALSE(m_juDaxMonster.ShowTips(kPlain));
        EXPECT_TRUE(m_juDaxMonster.IsOpen());
        m_juDaxMonster.CloseTips();
        EXPECT_FALSE(m_juDaxMonster.IsOpen());
    }
    // With the layout gone there is no window at all, so IsOpen() stays false and no child is left
    // behind.
    ASSERT_TRUE(RemoveTree(Layout("ui/zone_main_tips_xb.ui")));
    EXPECT_FALSE(m_juDaxMonster.ShowTips(kPlain));
    EXPECT_FALSE(m_juDaxMonster.IsOpen());
    EXPECT_EQ(m_widgets->getChildren().size(), 0u);
}

}  // namespace
