// The arena's read-only side panels (my rank, prestige, history), its ranking-reward table,
// and the replay against a listed opponent: what each draws from the logic's last reply.

#include "ArenaKit.h"

#include <memory>

#include "Logic/Challenge/ChallengeMyRankUI.h"
#include "Logic/Challenge/ChallengePrestigeUI.h"
#include "Logic/Challenge/ChallengeReadHisMsg.h"
#include "Logic/Challenge/qxljzc.h"
#include "Logic/Challenge/zhandouUI.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CScrollWidget.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/TransferWorld.h"
#include "ui/ArenaFightLayouts.h"

using namespace arenatest;

namespace {

// Expected text of a string id registered through Words. Ids registered through Word carry their
// own format instead, and the tests spell out the formatted result, such as "第1名" for 111100059.
std::string T(int id) { return "t" + std::to_string(id); }

// Builds one history record. The two flags and the number together choose the wording of the line.
// The default time of 0 is the start of the Unix epoch, which the UTC source below turns into
// 1月1日0:0:0.
loopback::ArenaLogEntry Log(int flagA, int flagB, int number, int32_t time = 0, const std::string& name = "乙")
{
    loopback::ArenaLogEntry e;
    e.flagA = flagA;
    e.flagB = flagB;
    e.number = number;
    e.time = time;
    e.name = name;
    return e;
}

// 5 January 2014, 09:05:07 in the tests' calendar (UTC).
const int32_t kFifthOfJanuary = 1388912707;

} // namespace

// Fixture for the panels. A test first fills m_fightOmit if it wants a layout with widgets
// missing, then calls EnterPanels, then Arena to give the logic a reply, and creates or opens a
// panel last, because a panel draws from the reply that is already there.
class ArenaSidePanel : public ArenaPanelTest {
protected:
    void ExtraAssets() override
    {
        ArenaPanelTest::ExtraAssets();
        ASSERT_TRUE(uiw::SaveArenaFightAssets(m_assets));
        // The reduced layouts are saved after the full set, so they replace the complete files of
        // the same name. In the other order the full set would bring the omitted widgets back.
        for (const auto& omit : m_fightOmit) ASSERT_TRUE(uiw::SaveArenaFightLayout(m_assets, omit.first, omit.second));
    }
    void EnterPanels()
    {
        Words({111100035, 111100037, 111100063});
        // Takes the month, the day and a ready-made time string. The time is not padded: 09:05:07
        // on 5 January becomes 1月5日9:5:7.
        Word(111100055, "%d月%d日%s");
        // Texts 49 to 51 are for wins and take the date first, then the name. Texts 52 to 54 are
        // for losses and take the name first, then the date. Where a %d follows, it is the number
        // of ranks gained or lost.
        Word(111100049, "%s胜%s");
        Word(111100050, "%s胜%s升%d");
        Word(111100051, "%s胜%s不变");
        Word(111100052, "%s挑战%s败");
        Word(111100053, "%s挑战%s降%d");
        Word(111100054, "%s挑战%s不变");
        Word(111100059, "第%d名");
        Word(111100060, "银%d");
        Word(111100061, "声%d");
        Word(111100062, "%d-%d名");
        Word(111100065, "当前%s");
        // Breaks timestamps down in UTC instead of the machine's own zone. With the local zone the
        // expected dates would change from one machine to another.
        Dax::CChallengeReadHisMsg::SetLocalTimeSource(
            [](time_t when, struct tm& out) { return gmtime_r(&when, &out) != nullptr; });
        ASSERT_NO_FATAL_FAILURE(EnterArena());
    }
    // The time source is set through a static function and would outlive this fixture, so it is
    // cleared before the base class tears down.
    void TearDown() override
    {
        Dax::CChallengeReadHisMsg::SetLocalTimeSource(nullptr);
        ArenaPanelTest::TearDown();
    }
    static void Arena(const loopback::ArenaState& state, const std::vector<loopback::RankingSnapshot>& players = {},
                      const std::vector<loopback::ArenaTopTen>& ten = {})
    {
        // All three parts travel in one reply: the hero's own state with the history, the listed
        // opponents and the top ten. A part the caller leaves out goes as an empty list.
        Deliver(MsgId::kArenaList, List(state, players, ten));
    }
    int Reports(const std::string& line) const { return Lines("Report.zip", line); }
    std::map<std::string, std::set<std::string>> m_fightOmit;
};

// Builds the rank panel directly, without the logic opening it, once for each hero rank. The
// hero's row is told apart from an untouched one by the "layout ..." texts that the saved layout
// holds.
TEST_F(ArenaSidePanel, TheTopTenShowBestFirstAndTheHeroBelowThemOnlyFromRankEleven)
{
    ASSERT_NO_FATAL_FAILURE(EnterPanels());
    struct Case {
        int heroRank;
        std::vector<std::string> heroRow;
    };
    // Ranks 10 and 11 are the two sides of the limit. At 10 the hero already belongs to the top
    // ten and the extra row keeps its layout texts; from 11 on it shows the label, the name and
    // the fight power.
    const Case cases[] = {
        {10, {"layout 111", "layout 112", "layout 113"}},
        {11, {T(111100035), "hero", std::to_string(Hero()->GetFightPower())}},
        {1001, {T(111100035), "hero", std::to_string(Hero()->GetFightPower())}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroRank);
        loopback::ArenaState state;
        state.topIdx = c.heroRank;
        // The entries arrive as 3, 1, 2, so the expected order 1, 2, 3 shows that rows follow the
        // rank and not the order of arrival.
        Arena(state, {}, {{3, "丙", 300}, {1, "甲", 900}, {2, "乙", 600}});
        Dax::CChallengeMyRankUI panel;
        panel.Init();
        Dax::CWidgetForm* form = panel.GetWindow();
        ASSERT_NE(form, nullptr);
        const std::vector<std::vector<std::string>> rows = {{"1", "甲", "900"}, {"2", "乙", "600"}, {"3", "丙", "300"}};
        // A text's name is its row digit followed by its column digit: "12" is the name in the
        // first row, "31" the rank in the third. Columns are rank, name and fight power.
        for (int n = 1; n <= 3; ++n)
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(TextOf(form, std::to_string(n) + std::to_string(k)), rows[n - 1][k - 1]) << n << k;
        // Three entries were sent, so the fourth row has nothing to show and keeps its layout
        // text.
        EXPECT_EQ(TextOf(form, "41"), "layout 41");
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(TextOf(form, "11" + std::to_string(k)), c.heroRow[k - 1]);
        // A second opening keeps the one window.
        panel.Init();
        EXPECT_EQ(panel.GetWindow(), form);
        // Clears the record of handled messages, so the comparison below sees just the close
        // caused by this tap and nothing from the previous case.
        TakeHandled();
        Tap(Child<Dax::CButton>(form, "Button2"));
        ASSERT_TRUE(UntilHandled(MsgId::kArenaPanelClose));
        EXPECT_EQ(HandledOf(MsgId::kArenaPanelClose), (std::vector<std::string>{IntsPayload({1001})}));
        // This panel belongs to the test, not to the logic, so handling the close message does not
        // remove it. It is destroyed here before the next case builds its own.
        panel.DestroyUI();
        EXPECT_EQ(panel.GetWindow(), nullptr);
    }
}

// The build runs in order: top ten, hero's row, close button. A text missing in the middle leaves
// the rows before it filled and the button after it without a handler.
TEST_F(ArenaSidePanel, AMissingTextOfTheHerosRowEndsTheBuildBeforeTheCloseButton)
{
    m_fightOmit["QX_paiming.ui"] = {"112"};
    ASSERT_NO_FATAL_FAILURE(EnterPanels());
    loopback::ArenaState state;
    // Any rank above 10 would do. At 10 or better the hero's row is not filled and the missing
    // text 112 would not matter.
    state.topIdx = 50;
    Arena(state, {}, {{1, "甲", 900}});
    Dax::CChallengeMyRankUI panel;
    panel.Init();
    ASSERT_NE(panel.GetWindow(), nullptr);
    EXPECT_EQ(TextOf(panel.GetWindow(), "11"), "1");
    EXPECT_EQ(Reports("控件获取失败:112"), 1);
    TakeHandled();
    Tap(Child<Dax::CButton>(panel.GetWindow(), "Button2"));
    // A message that should not come cannot be waited for, so a few frames are run to give a
    // wrongly posted one time to be handled.
    Frames(3);
    EXPECT_EQ(HandledCount(MsgId::kArenaPanelClose), 0u);
}

TEST_F(ArenaSidePanel, ThePrestigePanelExplainsPrestigeAndClosesWithItsId)
{
    ASSERT_NO_FATAL_FAILURE(EnterPanels());
    Dax::CChallengePrestigeUI panel;
    panel.Init();
    ASSERT_NE(panel.GetWindow(), nullptr);
    EXPECT_EQ(TextOf(panel.GetWindow(), "StaticText3"), T(111100037));
    TakeHandled();
    Tap(Child<Dax::CButton>(panel.GetWindow(), "Button2"));
    ASSERT_TRUE(UntilHandled(MsgId::kArenaPanelClose));
    EXPECT_EQ(HandledOf(MsgId::kArenaPanelClose), (std::vector<std::string>{IntsPayload({1004})}));
    // Only a button's tap closes it.
    panel.OnCloseBtnClick(panel.GetWindow());
    // Neither the window itself nor null is a button, so the handler must return without posting a
    // close.
    panel.OnCloseBtnClick(nullptr);
    Frames(3);
    // The count can be zero because the checks above already took the close of the real tap out of
    // the record.
    EXPECT_EQ(HandledCount(MsgId::kArenaPanelClose), 0u);
}

// The close button is looked up before the text is set. Without it the build stops there, which is
// why StaticText3 still holds its layout text and one report is written.
TEST_F(ArenaSidePanel, WithoutItsCloseButtonThePrestigePanelLeavesItsTextAsLaidOut)
{
    m_fightOmit["QX_ww.ui"] = {"Button2"};
    ASSERT_NO_FATAL_FAILURE(EnterPanels());
    Dax::CChallengePrestigeUI panel;
    panel.Init();
    ASSERT_NE(panel.GetWindow(), nullptr);
    EXPECT_EQ(TextOf(panel.GetWindow(), "StaticText3"), "layout StaticText3");
    EXPECT_EQ(Reports("控件获取失败:Button2"), 1);
}

TEST_F(ArenaSidePanel, EachHistoryLineTakesTheTextOfItsFlagsWithTheLocalDate)
{
    ASSERT_NO_FATAL_FAILURE(EnterPanels());
    const std::string date = "1月5日9:5:7";
    struct Case {
        int flagA, flagB, number;
        std::string line;
    };
    // With flagA 1 the hero won: flagB 0 and number 0 give the plain win, flagB 1 gives a rise or,
    // at number 0, an unchanged rank. With flagA 0 the hero lost: flagB 1 gives the plain defeat,
    // flagB 0 gives a fall or an unchanged rank.
    const Case cases[] = {
        {1, 0, 0, date + "胜乙"},      {1, 1, 3, date + "胜乙升3"},    {1, 1, 0, date + "胜乙不变"},
        {0, 1, 0, "乙挑战" + date + "败"}, {0, 0, 4, "乙挑战" + date + "降4"}, {0, 0, 0, "乙挑战" + date + "不变"},
        // None of the six: the date alone.
        {1, 0, 5, date},
    };
    loopback::ArenaState state;
    for (const Case& c : cases) state.log.push_back(Log(c.flagA, c.flagB, c.number, kFifthOfJanuary));
    Arena(state);
    Dax::CChallengeReadHisMsg panel;
    panel.Init();
    Dax::CWidgetForm* form = panel.GetWindow();
    ASSERT_NE(form, nullptr);
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(i);
        // History lines start at StaticText4, so the seven cases take StaticText4 to StaticText10
        // and StaticText11 is the first one left over.
        const std::string label = "StaticText" + std::to_string(4 + i);
        EXPECT_EQ(TextOf(form, label), cases[i].line);
        Dax::CStaticText* line = Child<Dax::CStaticText>(form, label);
        ASSERT_NE(line, nullptr) << label;
        EXPECT_TRUE(line->isVisible());
    }
    Dax::CStaticText* unused = Child<Dax::CStaticText>(form, "StaticText11");
    ASSERT_NE(unused, nullptr);
    // A label without an entry must be hidden, otherwise its layout text would stand below the
    // real history.
    EXPECT_FALSE(unused->isVisible());
}

TEST_F(ArenaSidePanel, AHistoryLongerThanItsLabelsShowsWhatFitsAndStillCloses)
{
    ASSERT_NO_FATAL_FAILURE(EnterPanels());
    loopback::ArenaState state;
    // Three more entries than there are labels. Each name carries its index, so the text of a
    // label tells which entry it came from.
    for (int i = 0; i < uiw::kArenaHistoryLines + 3; ++i) state.log.push_back(Log(1, 0, 0, 0, "第" + std::to_string(i)));
    // A name that could be a format stays a name.
    state.log[0].name = "%s%n";
    Arena(state);
    Dax::CChallengeReadHisMsg panel;
    panel.Init();
    ASSERT_NE(panel.GetWindow(), nullptr);
    EXPECT_EQ(TextOf(panel.GetWindow(), "StaticText4"), "1月1日0:0:0胜%s%n");
    // The tenth entry, index 9, lands in the last label, since 4 + 9 = 13.
    EXPECT_EQ(TextOf(panel.GetWindow(), "StaticText13"), "1月1日0:0:0胜第9");
    // Three entries are left over but one report is written, so filling stops at the first missing
    // label. Unlike in the rank panel, the close button still gets its handler.
    EXPECT_EQ(Reports("控件获取失败:StaticText14"), 1);
    TakeHandled();
    Tap(Child<Dax::CButton>(panel.GetWindow(), "Button2"));
    ASSERT_TRUE(UntilHandled(MsgId::kArenaPanelClose));
    EXPECT_EQ(HandledOf(MsgId::kArenaPanelClose), (std::vector<std::string>{IntsPayload({1005})}));
}

// Here the logic owns the panels. An open message with an id creates the window, and the window's
// close button posts the same id back, by which the logic finds the panel to remove.
TEST_F(ArenaSidePanel, TheSidePanelsOpenFromTheArenaLogicAndCloseByTheirIds)
{
    ASSERT_NO_FATAL_FAILURE(EnterPanels());
    loopback::ArenaState state;
    state.log = {Log(1, 0, 0, kFifthOfJanuary)};
    Arena(state, {}, {{1, "甲", 900}});
    ASSERT_TRUE(OpenPanel());
    struct Case {
        int id;
        const char* window;
    };
    const Case cases[] = {{1001, "QX_paiming"}, {1004, "QX_ww"}, {1005, "QX_chakan"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Post(MsgId::kArenaPanelOpen, IntsPayload({c.id}));
        ASSERT_TRUE(UntilHandled(MsgId::kArenaPanelOpen));
        Dax::CWidgetForm* window = Window(c.window);
        ASSERT_NE(window, nullptr);
        Tap(Child<Dax::CButton>(window, "Button2"));
        ASSERT_TRUE(UntilHandled(MsgId::kArenaPanelClose));
        // Gives the window time to leave the scene before its absence is checked.
        Frames(2);
        EXPECT_EQ(Window(c.window), nullptr);
        TakeHandled();
    }
}

// The 44 rows are 30 single ranks, seven bands of ten from 31-40 to 91-100, and seven bands of a
// hundred from 101-200 to 701-800.
TEST_F(ArenaSidePanel, TheRewardTableHasFortyFourRowsWithRankOneOnTopAndTheBandsBelow)
{
    ASSERT_NO_FATAL_FAILURE(EnterPanels());
    Post(MsgId::kArenaRewardOpen, IntsPayload({16}));
    ASSERT_TRUE(UntilHandled(MsgId::kArenaRewardOpen));
    Dax::CWidgetForm* window = Window("QX_PMJL");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "StaticText3"), T(111100063));
    EXPECT_EQ(TextOf(window, "Text2"), "当前16");
    auto* scroll = Child<Dax::CScrollWidget>(window, "Scroll");
    ASSERT_NE(scroll, nullptr);
    Dax::CWidgetForm* container = nullptr;
    for (engine::Node* n : scroll->getChildren())
        if (auto* f = dynamic_cast<Dax::CWidgetForm*>(n)) container = f;
    ASSERT_NE(container, nullptr);
    // Rows by their height from the bottom.
    std::map<int, Dax::CWidgetForm*> rows;
    // Dividing the height by the row height gives the row's index, and adding 0.5 before the cast
    // rounds it, so a value like 42.9999 counts as 43. Two rows at the same place would share a
    // key, so the size check also shows that none overlap.
    for (engine::Node* n : container->getChildren())
        if (auto* row = dynamic_cast<Dax::CWidgetForm*>(n))
            rows[static_cast<int>(row->getPosition().y / row->getContentSize().height + 0.5f)] = row;
    ASSERT_EQ(rows.size(), 44u);
    EXPECT_EQ(rows.begin()->first, 0);
    EXPECT_EQ(rows.rbegin()->first, 43);
    struct Case {
        int row;
        std::string ranks, first, second;
    };
    // Indexes count from the bottom, so a single rank r sits in row 44 - r: rank 1 in 43, rank 7
    // in 37, rank 30 in 14. The bands fill rows 13 down to 0.
    const Case cases[] = {
        {43, "第1名", "银10000000", "声50000"}, {37, "第7名", "银8400000", "声35400"},
        {36, "第8名", "银8200000", "声37400"},  {14, "第30名", "银3500000", "声18294"},
        {13, "31-40名", "银3000000", "声16830"}, {6, "101-200名", "银2000000", "声10680"},
        {0, "701-800名", "银1000000", "声7364"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(TextOf(rows[c.row], "StaticText1"), c.ranks);
        EXPECT_EQ(TextOf(rows[c.row], "StaticText2"), c.first);
        EXPECT_EQ(TextOf(rows[c.row], "StaticText3"), c.second);
    }
    EXPECT_FLOAT_EQ(container->getContentSize().height, rows[0]->getContentSize().height * 44);
    // The first view shows the top of the table.
    EXPECT_FLOAT_EQ(container->getPosition().y, scroll->getContentSize().height - container->getContentSize().height);
    // A second opening is ignored; the close button closes it.
    Post(MsgId::kArenaRewardOpen, IntsPayload({3}));
    // Waits for the second open message, since the first is still in the record. The header below
    // must go on showing 16, not 3.
    ASSERT_TRUE(UntilHandled(MsgId::kArenaRewardOpen, 2));
    EXPECT_EQ(TextOf(Window("QX_PMJL"), "Text2"), "当前16");
    Tap(Child<Dax::CButton>(window, "Button2"));
    ASSERT_TRUE(UntilHandled(MsgId::kArenaRewardClose));
    Frames(2);
    EXPECT_EQ(Window("QX_PMJL"), nullptr);
}

// The header is filled before the scroll area is looked up, so it is complete even when no table
// can be built. The rank is printed as given, -1 included, and Destroy must cope with a container
// that was never made.
TEST_F(ArenaSidePanel, WithoutItsScrollTheRewardPanelShowsItsHeaderAlone)
{
    m_fightOmit["QX_PMJL.ui"] = {"Scroll"};
    ASSERT_NO_FATAL_FAILURE(EnterPanels());
    Dax::Cqxljzc panel;
    panel.Init(-1);
    ASSERT_NE(panel.GetWindow(), nullptr);
    EXPECT_EQ(TextOf(panel.GetWindow(), "Text2"), "当前-1");
    EXPECT_EQ(panel.GetContainer(), nullptr);
    panel.Destroy();
    EXPECT_EQ(Window("QX_PMJL"), nullptr);
}

// Adds the figure and effect files that the replay needs to dress both fighters. Without an
// opponent's figure the replay window is not shown, so the assets must exist before the fight is
// started.
class ArenaReplayOpponent : public ArenaSidePanel {
protected:
    void ExtraAssets() override
    {
        ArenaSidePanel::ExtraAssets();
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/",
                                            "animation/effect/uer/8/"};
        std::vector<fixtures::EffectRecord> records;
        // Both lists are extended by the call, so the folders and the records have to be written
        // out after it.
        fixtures::AppendWorldEffects(folders, records);
        fixtures::EffectRecord effect;
        effect.key = "uer/8";
        records.push_back(effect);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
    }
    void HeroRecord(fixtures::HeroEnterRecord& hero) override { hero.attributes = {{5, 5000}, {8, 5000}}; }
    // Encodes a fight and feeds it to the replay as if it had come from the server. The parser
    // works on a pointer into payload, so that string has to live until Init returns. Result 0
    // means the hero loses. The caller owns the replay.
    std::unique_ptr<Dax::CzhandouUI> Replay(int32_t result, uint64_t opponent)
    {
        loopback::ArenaFight fight;
        fight.result = result;
        fight.opponent = opponent;
        fight.key = 99;
        const std::string payload = loopback::EncodeArenaFight(fight);
        std::unique_ptr<Dax::CzhandouUI> ui(new Dax::CzhandouUI());
        Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
        ui->Init(in);
        return ui;
    }
};

TEST_F(ArenaReplayOpponent, AListedOpponentIsDressedShownAndLosesWhatTheGeneratorDraws)
{
    ASSERT_NO_FATAL_FAILURE(EnterPanels());
    loopback::RankingSnapshot rival = Rival(7701, 3);
    rival.sex = 2;
    rival.attributes = {{5, 5000}};
    rival.worn = {Piece(1, rankingtest::kSword), Piece(2, rankingtest::kArmour)};
    Arena(loopback::ArenaState(), {rival, Rival(7702, 4)});
    const Dax::STopInf* listed = Logic()->GetSTopInf(7701);
    ASSERT_NE(listed, nullptr);
    Dax::SPlayerAppearInfo look;
    Dax::CzhandouUI::FillAppear(*listed, look);
    EXPECT_EQ(look.cSex, 2);
    EXPECT_EQ(look.nWeaponId, rankingtest::kSword);
    EXPECT_EQ(look.nArmorId, rankingtest::kArmour);
    EXPECT_EQ(look.nHorseId, 1);

    // Both sides at 5000, the hero losing: each round the hero loses 1000-1999 and the
    // opponent 251-750.
    long draw = 0;
    // A counter in steps of 377 replaces the random source, so each run draws the same damage:
    // 377, 754, 1131 and so on.
    m_random = [&draw]() { return draw += 377; };
    std::unique_ptr<Dax::CzhandouUI> ui = Replay(0, 7701);
    ASSERT_NE(ui->GetOpponentFigure(), nullptr);
    EXPECT_NE(ui->GetOpponentEffect(), nullptr);
    EXPECT_NE(Window("QX_zhandou"), nullptr) << "shown with both figures";
    EXPECT_EQ(ui->GetOpponentFullHP(), 5000.f);
    // Five rounds are enough to finish the hero: at least 1000 a round takes all 5000. The
    // opponent loses at most 5 * 750 = 3750 and still stands.
    for (int round = 0; round < 5; ++round) {
        const float hero = ui->GetHeroHP();
        const float opponent = ui->GetOpponentHP();
        ui->update(1.f);
        ui->update(0.f);
        EXPECT_GE(hero - ui->GetHeroHP(), 1000.f);
        EXPECT_LE(hero - ui->GetHeroHP(), 1999.f);
        EXPECT_GE(opponent - ui->GetOpponentHP(), 251.f);
        EXPECT_LE(opponent - ui->GetOpponentHP(), 750.f);
        // Exactly one after each round: the words of the last hit must be gone before the next
        // ones appear, or the count would grow.
        EXPECT_EQ(ui->GetOpponentFigure()->CountOtherShow("BeHitWordsShow"), 1);
    }
    EXPECT_LE(ui->GetHeroHP(), 0.f);
    ui->Destroy();
    EXPECT_EQ(Window("QX_zhandou"), nullptr);

    // An opponent not on the list: no figure, the window not shown.
    std::unique_ptr<Dax::CzhandouUI> alone = Replay(1, 4242);
    EXPECT_EQ(alone->GetOpponentFigure(), nullptr);
    EXPECT_EQ(alone->GetOpponentFullHP(), 0.f);
    EXPECT_EQ(Window("QX_zhandou"), nullptr);
}
