// The become-stronger panel in the game world: 489 opens it with the enemy's header,
// the standard of the hero's level from a written "strengthen.xml" against the hero's
// fight power, the ways' buttons with the messages they post (or the report line while
// their function is locked), the hint pictures, the killer's two minutes and 490.

#include "AdviceKit.h"

#include "Config/UITextFormat.h"
#include "Eneity/GemInfo.h"

namespace guidetest {
namespace {

using Dax::CBecomeStrong;
using Dax::CStrongStdFightMgr;

// The form's name: Window(kWindow) finds the panel by it, and the test of the second opening
// counts the window layer's children that carry it.
const char* const kWindow = "strengthen";

class BecomeStrong : public AdviceTest {
protected:
    void SetUp() override
    {
        // Set before the base's SetUp(), so the rows are in place when the base prepares the
        // fixture. Only levels 30 and 40 get a row; the tests use 35 and 41 as levels without one.
        m_stdRows = {StdRow(30, 1000), StdRow(40, 2000)};
        AdviceTest::SetUp();
    }
    // Asked anew on each call, because an opening replaces the panel and a kept form would belong
    // to the deleted one. Null while no panel is open, hence the ASSERT_NE on Strong() before
    // texts are read.
    Dax::CWidgetForm* Form()
    {
        CBecomeStrong* panel = Strong();
        return panel ? panel->GetForm() : nullptr;
    }
    std::string Text(const std::string& name) { return TextOf(Form(), name); }
    bool On(const std::string& name) { return Shown(Form(), name); }
};

TEST_F(BecomeStrong, TheHeaderNamesTheKillerAndTheTagOfAPlayerKiller)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The text the tag widget has from its layout. A case that expects it shows that the opening
    // left the tag's text alone.
    const std::string layoutTag = "layout static_txt_drqf";
    // A bracketed part at the front of a player's name is split off as the tag: "[天下会]张三" gives
    // the tag "[天下会]" and the name "张三". "张三[" stays whole, "[帮]" leaves an empty name, and a
    // monster's name is not split.
    const struct {
        const char* what;
        std::string name;
        int kind;
        bool killer;        // the killer header and the name text shown, the general one hidden
        std::string shownName;
        bool tag;
        std::string tagText;
    } cases[] = {
        {"from the activity hub", "", -1, false, "layout static_txt_drmc", false, layoutTag},
        {"a monster", "山贼头目", 0, true, "山贼头目", false, layoutTag},
        {"a player with a tag", "[天下会]张三", 1, true, "张三", true, "[天下会]"},
        {"a player without a tag", "张三[", 1, true, "张三[", false, layoutTag},
        {"a tag alone", "[帮]", 1, true, "", true, "[帮]"},
        {"a monster whose name has a bracket", "[怪]王", 0, true, "[怪]王", false, layoutTag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel is not closed between the cases. Each opening replaces it, so a case that
        // expects layout texts finds them again after a case that wrote its own.
        OpenStrong(c.name, c.kind);
        ASSERT_NE(Strong(), nullptr);
        ASSERT_NE(Window(kWindow), nullptr);
        EXPECT_EQ(On("strengthen_frame_nybssl1"), c.killer);
        EXPECT_EQ(On("strengthen_frame_nkytgyxtjbq1"), !c.killer);
        EXPECT_EQ(On("static_txt_drmc"), c.killer);
        EXPECT_EQ(Text("static_txt_drmc"), c.shownName);
        EXPECT_EQ(On("static_txt_drqf"), c.tag);
        EXPECT_EQ(Text("static_txt_drqf"), c.tagText);
        // The flag goes with the killer's header: true while a killer is named, false under the
        // general header.
        EXPECT_EQ(Strong()->GetHeaderFlag(), c.killer);
    }

    // A kind outside -1 to 1 leaves the header as laid out.
    OpenStrong("某人", 2);
    ASSERT_NE(Strong(), nullptr);
    EXPECT_TRUE(On("strengthen_frame_nkytgyxtjbq1"));
    EXPECT_FALSE(On("strengthen_frame_nybssl1"));
    EXPECT_FALSE(On("static_txt_drmc"));
    // A name was sent with kind 2, but it is not written either.
    EXPECT_EQ(Text("static_txt_drmc"), "layout static_txt_drmc");
    EXPECT_FALSE(Strong()->GetHeaderFlag());
}

TEST_F(BecomeStrong, TheKillerIsNamedForTwoMinutesThenTheGeneralHeaderReturns)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenStrong("[天下会]张三", 1);
    ASSERT_NE(Strong(), nullptr);
    // 119 steps of one second, so the header is looked at one second before its time is up.
    for (int i = 0; i < 119; ++i)
        Pass(1.f);
    EXPECT_TRUE(On("strengthen_frame_nybssl1")) << "still named before 120 s";
    EXPECT_TRUE(On("static_txt_drqf"));
    // This step reaches 120 s. The half second after it keeps the test independent of whether the
    // limit itself still counts as named.
    Pass(1.f);
    Pass(0.5f);
    EXPECT_TRUE(On("strengthen_frame_nkytgyxtjbq1"));
    EXPECT_FALSE(On("strengthen_frame_nybssl1"));
    EXPECT_FALSE(On("static_txt_drmc"));
    EXPECT_FALSE(On("static_txt_drqf"));
    ASSERT_NE(Strong(), nullptr);
    EXPECT_FALSE(Strong()->GetHeaderFlag());
    // The texts stay as they were; only hidden.
    EXPECT_EQ(Text("static_txt_drmc"), "张三");
}

TEST_F(BecomeStrong, TheStandardOfTheLevelAgainstTheHerosFightPower)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The power is red only if the level has a row and the power is below it. Level 41 does not
    // fall back to the row of level 40, so even a power of 1 stays green there.
    const struct {
        int level, own;
        std::string standard;  // static_txt4
        bool red;
    } cases[] = {
        {30, 1000, "1000", false},  // equal: green
        {30, 999, "1000", true},    // one less: red
        {35, 5, "layout static_txt4", false},  // no row for the level: no standard, green
        {40, 2500, "2000", false},
        {41, 1, "layout static_txt4", false},
    };
    for (const auto& c : cases) {
        // One number that shows both values in a failure: level 30 with power 999 traces as
        // 3000999.
        SCOPED_TRACE(c.level * 100000 + c.own);
        ASSERT_NO_FATAL_FAILURE(Level(c.level));
        ASSERT_NO_FATAL_FAILURE(FightPower(c.own));
        OpenStrong("", -1);
        ASSERT_NE(Strong(), nullptr);
        EXPECT_EQ(Text("static_txt4"), c.standard);
        EXPECT_EQ(Text("static_txt2"), std::to_string(c.own));
        Dax::CStaticText* own = In<Dax::CStaticText>(Form(), "static_txt2");
        ASSERT_NE(own, nullptr);
        // Both channels are checked, so a colour with red and green on, such as white, passes as
        // neither.
        EXPECT_EQ(own->GetColor().r, c.red ? 255 : 0);
        EXPECT_EQ(own->GetColor().g, c.red ? 0 : 255);
        // The label names the hero's level even where the table has no row for it: at level 35 it
        // reads "35级标准：" beside an unwritten standard.
        EXPECT_EQ(Text("static_txt3"), std::to_string(c.level) + "级标准：");
    }
    // These texts depend on neither level nor power, so one look at the last panel opened is
    // enough.
    EXPECT_EQ(Text("static_txt_tsxx"), T(100510001));
    EXPECT_EQ(Text("static_txt_mc"), T(100510002));
    EXPECT_EQ(Text("static_txt1"), T(103410002));
    EXPECT_EQ(Text("currency_btn411"), T(103420002));
}

// The standard's text is the table's: only its one number conversion is filled, the
// rest stays as written, and it is cut at a whole character within 511 bytes.
TEST_F(BecomeStrong, TheStandardTextFillsOnlyItsNumber)
{
    // Conversions that printf would act on surround the %d. At level 30 only %d becomes 30; %s, %n
    // and %x have to come out as written, so the text must not be handed to printf as a format.
    Word(103410001, "%s标准%d：%n%x");
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Level(30));
    OpenStrong("", -1);
    ASSERT_NE(Strong(), nullptr);
    EXPECT_EQ(Text("static_txt3"), "%s标准30：%n%x");
}

class BecomeStrongLongText : public BecomeStrong {
protected:
    void SetUp() override
    {
        BecomeStrong::SetUp();
        std::string longText = "%d";
        // 300 characters of three bytes are 900 bytes, far past the limit whatever the number
        // adds.
        for (int i = 0; i < 300; ++i)
            longText += "战";
        Word(103410001, longText);
    }
};

TEST_F(BecomeStrongLongText, AStandardTextPast511BytesIsCutAtAWholeCharacter)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Level(30));
    OpenStrong("", -1);
    ASSERT_NE(Strong(), nullptr);
    // The 2 bytes of "30" leave 509 of the 511. They hold 169 characters (507 bytes) with 2 bytes
    // over, so 509 bytes are shown in all; the 170th character would end at byte 512.
    const std::string shown = Text("static_txt3");
    // "30" and 169 whole characters of three bytes.
    EXPECT_EQ(shown.size(), 2u + 169u * 3u);
    EXPECT_EQ(shown.substr(0, 5), "30战");
    // Cutting the text at its own length changes nothing, which shows that it does not end inside
    // a character.
    EXPECT_EQ(Dax::CutUTF8(shown, shown.size()), shown);
}

// Without their texts in the table the three labels take their defaults.
class BecomeStrongDefaults : public BecomeStrong {
protected:
    void SetUp() override
    {
        BecomeStrong::SetUp();
        // Erased after the base's SetUp() and before the test calls Enter(), so the world is
        // entered without these three texts.
        for (int id : {103410001, 103410002, 103420002})
            m_words.erase(id);
    }
};

TEST_F(BecomeStrongDefaults, TheLabelsWithoutTextsTakeTheirDefaults)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Level(30));
    OpenStrong("", -1);
    ASSERT_NE(Strong(), nullptr);
    // The default carries the level too: 30 is put in front of the fixed words.
    EXPECT_EQ(Text("static_txt3"), "30等级标准战斗值：");
    EXPECT_EQ(Text("static_txt1"), "我的当前战斗值：");
    EXPECT_EQ(Text("currency_btn411"), "查看更多变强攻略");
}

TEST_F(BecomeStrong, EachWayPostsItsMessagesAndCloses)
{
    // Set before Enter(). With 202 alone the buttons 13, 14, 16 and 17 are locked, as the next
    // test shows, so the other functions are needed here.
    m_open = {202, 203, 204, 502, 104};
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The ids that Posted() picks out of the handled messages. Other traffic is left aside, but a
    // surplus or misplaced message among these fails the case.
    const std::initializer_list<unsigned int> watched = {MsgId::kOpenVipPanel,  MsgId::kRowCharacterTap,
                                                         MsgId::kCharacterPanelPage, MsgId::kOpenSkillPanel,
                                                         MsgId::kSelectSkillTab, MsgId::kPetWindowOpen,
                                                         MsgId::kBulletinOpen, MsgId::kBecomeStrongClose};
    typedef std::vector<std::pair<unsigned int, std::string>> Posts;
    // The way's own messages come first and 490, which closes the panel, comes last. Buttons 12,
    // 13 and 14 post the same 48 and differ only in the page that follows in 50: 3, 4 and 5.
    const struct {
        const char* button;
        Posts posts;
    } cases[] = {
        {"currency_btn11", {{485, ""}, {490, ""}}},
        {"currency_btn12", {{48, ""}, {50, I16(3)}, {490, ""}}},
        {"currency_btn13", {{48, ""}, {50, I16(4)}, {490, ""}}},
        {"currency_btn14", {{48, ""}, {50, I16(5)}, {490, ""}}},
        {"currency_btn15", {{207, ""}, {490, ""}}},
        {"currency_btn16", {{207, ""}, {209, I16(2)}, {490, ""}}},
        // No pet hint found a pet: pet 1.
        {"currency_btn17", {{216, I32(1)}, {490, ""}}},
        {"currency_btn_close_u1", {{490, ""}}},
        {"currency_btn411", {{10026, I32(1) + I32(0)}, {490, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        OpenStrong("", -1);
        ASSERT_NE(Strong(), nullptr);
        // Drops what the opening left in the record, so that only the tap's messages are compared.
        TakeHandled();
        Tap(In<Dax::CButton>(Form(), c.button));
        // The tap only posts. The queue needs frames to handle the messages and the closing 490,
        // after which the panel is gone and the next case opens its own.
        Frames(3);
        EXPECT_EQ(Posted(watched), c.posts);
        EXPECT_EQ(Strong(), nullptr) << "closed by 490";
        EXPECT_EQ(Window(kWindow), nullptr);
        EXPECT_EQ(CStrongStdFightMgr::GetInstance(), nullptr) << "the table goes with the panel";
        EXPECT_TRUE(m_notices->notices.empty());
    }
}

TEST_F(BecomeStrong, AWayWhoseFunctionIsLockedPostsNothingAndReportsIt)
{
    m_open = {202};
    ASSERT_NO_FATAL_FAILURE(Enter());
    const char* const locked[] = {"currency_btn13", "currency_btn14", "currency_btn16", "currency_btn17"};
    OpenStrong("", -1);
    // Kept to compare after each tap: the same pointer means the panel was neither closed nor
    // replaced.
    CBecomeStrong* panel = Strong();
    ASSERT_NE(panel, nullptr);
    for (const char* button : locked) {
        SCOPED_TRACE(button);
        // The record and the notices are emptied for each button; otherwise the report line of the
        // button before would be counted with this one's.
        TakeHandled();
        m_notices->notices.clear();
        Tap(In<Dax::CButton>(Form(), button));
        Frames(3);
        // 490 is among the ids, so a locked way must not close the panel either.
        EXPECT_TRUE(Posted({48, 50, 207, 209, 216, 490}).empty());
        EXPECT_EQ(m_notices->notices, std::vector<std::string>{T(103420001)});
        EXPECT_EQ(Strong(), panel) << "the panel stays";
        EXPECT_NE(Window(kWindow), nullptr);
    }
}

TEST_F(BecomeStrong, AHintPictureIsOnlyShownWhenItsWayCanBeUsed)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A gem not yet set: a gem can be upgraded once gems are open.
    Hero()->AddGemInfo(Dax::GemInfo());
    const char* const hints[] = {"strengthen_frame_ksj1",  "strengthen_frame_kqh1", "strengthen_frame_ksj21",
                                 "strengthen_frame_ksj22", "strengthen_frame_ksj23", "strengthen_frame_ktx1",
                                 "strengthen_frame_kqd1"};
    OpenStrong("", -1);
    ASSERT_NE(Strong(), nullptr);
    // The hero already has the gem here, so a gem alone does not show its hint while 204 is
    // locked.
    for (const char* h : hints)
        EXPECT_FALSE(On(h)) << h << " with every function locked";

    // The panel is opened again after this, so that its hints are judged with 204 open.
    Dax::CGameGuide::GetInstance()->SetFunOpen(204, true);
    // Checked first, because without a gem that can be upgraded the expected hint would be missing
    // for a reason outside the panel.
    ASSERT_TRUE(Hero()->GetCanGemUp()) << "the gem fixture";
    OpenStrong("", -1);
    ASSERT_NE(Strong(), nullptr);
    for (const char* h : hints)
        EXPECT_EQ(On(h), std::string(h) == "strengthen_frame_ksj21") << h;
    // 0 means that no pet hint found a pet. The pet button then sends pet 1, as the test of the
    // posted messages expects.
    EXPECT_EQ(Strong()->GetPetId(), 0);
}

TEST_F(BecomeStrong, ASecondOpeningReplacesThePanelAndReadsTheTableAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Level(30));
    OpenStrong("山贼", 0);
    ASSERT_NE(Strong(), nullptr);
    EXPECT_EQ(Text("static_txt4"), "1000");
    // The file changes while the first panel still holds its loaded table, so 1234 can only come
    // from a new reading.
    ASSERT_TRUE(fixtures::WriteStrengthenTable(m_assets, {StdRow(30, 1234)}));
    OpenStrong("", -1);
    ASSERT_NE(Strong(), nullptr);
    EXPECT_EQ(Text("static_txt4"), "1234");
    ASSERT_NE(CStrongStdFightMgr::GetInstance(), nullptr);
    // One row, not three: the rows of the first reading are gone rather than added to.
    EXPECT_EQ(CStrongStdFightMgr::GetInstance()->GetRows().size(), 1u);
    EXPECT_TRUE(On("strengthen_frame_nkytgyxtjbq1")) << "the new panel's header";
    // Window(kWindow) would find a form even if the old one had been left beside the new one, so
    // the forms of that name are counted.
    size_t windows = 0;
    for (engine::Node* child : Windows()->getChildren()) {
        Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
        // The && binds before the ?:, so a child that is no form (a null cast) adds 0 and is not
        // asked for its name.
        windows += form && form->GetName() == kWindow ? 1 : 0;
    }
    EXPECT_EQ(windows, 1u);
    Post(MsgId::kBecomeStrongClose);
    Frames(2);
    EXPECT_EQ(Strong(), nullptr);
    EXPECT_EQ(Window(kWindow), nullptr);
    EXPECT_EQ(CStrongStdFightMgr::GetInstance(), nullptr);
}

TEST_F(BecomeStrong, ACutOpeningIsDroppedAndKeepsTheOpenPanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // An opening is a name and a four-byte kind. The cuts stop before the name, before the kind
    // and after two bytes of the kind; the last announces 20 bytes of name and brings 2.
    const std::string cuts[] = {"", Str("张三"), Str("张三") + I16(1), I32(20) + "ab"};
    for (const std::string& cut : cuts) {
        SCOPED_TRACE(cut.size());
        Post(MsgId::kBecomeStrong, cut);
        Frames(2);
        EXPECT_EQ(Strong(), nullptr);
        EXPECT_EQ(Window(kWindow), nullptr);
    }
    OpenStrong("山贼", 0);
    CBecomeStrong* panel = Strong();
    ASSERT_NE(panel, nullptr);
    // The same cuts against an open panel. Panel and name must survive, so a message has to be
    // read whole before the old panel is given up.
    for (const std::string& cut : cuts) {
        Post(MsgId::kBecomeStrong, cut);
        Frames(2);
        EXPECT_EQ(Strong(), panel);
        EXPECT_EQ(Text("static_txt_drmc"), "山贼");
    }
}

// The standard table's file: a section without a readable value ends the reading
// (rows before it stay) and the panel does not open; the lookup takes exact levels.
class StandardTable : public BecomeStrong {
protected:
    // Replaces the file the base wrote. The table is read at each opening, so the new rows count
    // from the next one on.
    void Write(const std::vector<fixtures::StdFightRow>& rows)
    {
        ASSERT_TRUE(fixtures::WriteStrengthenTable(m_assets, rows));
    }
};

TEST_F(StandardTable, ASectionThatCannotBeReadFailsTheTableAndThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::StdFightRow noFight = StdRow(50, 1);
    noFight.omit = {"fight"};
    fixtures::StdFightRow noLevel = StdRow(50, 1);
    noLevel.omit = {"level"};
    fixtures::StdFightRow wordLevel = StdRow(50, 1);
    wordLevel.levelText = "fifty";
    // The good row behind a bad one shows that the reading stops instead of skipping: 10, a row
    // without fight and 20 keep 1 row, not 2. A file without sections is still a valid, empty
    // table, and the panel opens.
    const struct {
        const char* what;
        std::vector<fixtures::StdFightRow> rows;
        bool ok;
        size_t kept;
    } cases[] = {
        {"whole", {StdRow(10, 100), StdRow(20, 200)}, true, 2},
        {"a row without fight", {StdRow(10, 100), noFight, StdRow(20, 200)}, false, 1},
        {"a row without level", {noLevel, StdRow(20, 200)}, false, 0},
        // A value that is there reads by atoi, so a word is level 0.
        {"a level that is a word", {StdRow(10, 100), StdRow(11, 110), wordLevel}, true, 3},
        {"no sections", {}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Write(c.rows));
        {
            // The block ends the life of the test's own table, and with it the instance, before
            // OpenStrong() makes the panel's.
            CStrongStdFightMgr table;
            EXPECT_EQ(table.InitCfg(), c.ok);
            EXPECT_EQ(table.GetRows().size(), c.kept);
        }
        EXPECT_EQ(CStrongStdFightMgr::GetInstance(), nullptr);
        OpenStrong("", -1);
        EXPECT_EQ(Strong() != nullptr, c.ok);
        EXPECT_EQ(Window(kWindow) != nullptr, c.ok);
        EXPECT_EQ(CStrongStdFightMgr::GetInstance() != nullptr, c.ok) << "a failed opening deletes its table";
        // Sent after a failed opening too, when there is nothing to close, so each case starts
        // without a panel.
        Post(MsgId::kBecomeStrongClose);
        Frames(2);
    }
    // No file at all.
    ASSERT_EQ(std::remove(Asset(CStrongStdFightMgr::kFile).c_str()), 0);
    OpenStrong("", -1);
    EXPECT_EQ(Strong(), nullptr);
    EXPECT_EQ(Window(kWindow), nullptr);
}

// A table that cannot be made fails the opening the same way, and the next opening
// with the table makeable again opens.
TEST_F(StandardTable, ATableThatCannotBeMadeFailsTheOpening)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The fault hits this one type; other singletons can still be made during the opening.
    Dax::SetSingletonCreateFault([](const std::type_info& type) { return type == typeid(CStrongStdFightMgr); });
    OpenStrong("", -1);
    // Taken back before the checks, so that no ASSERT below can leave the test with the fault
    // still set.
    Dax::SetSingletonCreateFault(nullptr);
    EXPECT_EQ(Strong(), nullptr);
    EXPECT_EQ(Window(kWindow), nullptr);
    EXPECT_EQ(CStrongStdFightMgr::GetInstance(), nullptr);
    OpenStrong("", -1);
    ASSERT_NE(Strong(), nullptr);
    EXPECT_NE(Window(kWindow), nullptr);
    ASSERT_NE(CStrongStdFightMgr::GetInstance(), nullptr);
    EXPECT_EQ(CStrongStdFightMgr::GetInstance()->GetRows().size(), 2u);
}

TEST_F(StandardTable, TheLookupTakesTheFirstRowOfExactlyThatLevel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Level 30 stands twice with different values: the lookup must give 1000 from the first row,
    // not 3000 from the last.
    ASSERT_NO_FATAL_FAILURE(Write({StdRow(30, 1000), StdRow(40, 2000), StdRow(30, 3000)}));
    CStrongStdFightMgr table;
    ASSERT_TRUE(table.InitCfg());
    // -1 stands for no row. 29, 35 and 41 lie below, between and above the levels of the table, so
    // neither rounding nor a nearest row would pass.
    const struct {
        int level, fight;
    } cases[] = {{30, 1000}, {40, 2000}, {35, -1}, {29, -1}, {41, -1}, {0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(table.GetStdFightByLevel(c.level), c.fight) << c.level;
    table.Clear();
    EXPECT_TRUE(table.GetRows().empty());
    EXPECT_EQ(table.GetStdFightByLevel(30), -1);
}

// A missing widget of the layout: the opening fails and nothing stays.
class BecomeStrongCut : public BecomeStrong,
                        public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The widget named by the parameter is left out of the layout. This has to be set before
        // the base's SetUp(), like the rows above.
        m_strengthenCuts.without = {GetParam()};
        BecomeStrong::SetUp();
    }
};

TEST_P(BecomeStrongCut, AMissingWidgetFailsTheOpening)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A monster's opening hides the tag, yet a layout without static_txt_drqf fails too: a widget
    // is required even where it would not be shown.
    OpenStrong("山贼", 0);
    EXPECT_EQ(Strong(), nullptr);
    EXPECT_EQ(Window(kWindow), nullptr);
    EXPECT_EQ(CStrongStdFightMgr::GetInstance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Widgets, BecomeStrongCut,
                         ::testing::Values("strengthen_frame_kqd1", "static_txt4", "currency_btn411",
                                           "static_txt_drqf"));

} // namespace
} // namespace guidetest
