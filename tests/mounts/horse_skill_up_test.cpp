// The mount skill training window, opened by its route (126113) against the loopback
// server: prices and today's draws, the draw guard, the two draws and their money checks,
// the reels filled by the results in arrival order, the floating texts and the pair and
// triple effects at a spin's end, the level-up, the cool-down box and clock, the skill
// icons, closing, and a layout that lacks a widget.

#include "MountKit.h"

#include <climits>

#include "Logic/Mount/HorseSkillUpPanel.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "anim/FigureWriter.h"
#include "fixtures/SkillGridTables.h"
#include "fixtures/TransferWorld.h"

using namespace mounttest;

namespace {

// Keeps copies of the reports and operations sent through the public dispatcher, in arrival order.
// Some tests compare the whole report list, so one extra report fails them; others only search the
// lists or count entries.
class Recorder : public CObjectBase {
public:
    void OnReport(CReportMessageEvent& e) { reports.push_back(e.strText); }
    void OnOperator(COperatorEvent& e) { operations.push_back({e.nOperateId, e.nValue}); }
    std::vector<std::string> reports;
    std::vector<std::pair<int, int>> operations;
};

// The horse table gets rows for grades 0 to this one, and Trained() records a horse of this grade.
// The icon order, the locked look of skill C and the "/6" in the level texts all depend on these
// two values.
const int kGrade = 2;     // skills A and B are open at it, C shown but locked
const int kLevelCap = 6;  // the grade's highest skill level

// Fixture that enters the world with known prices, money, texts and tables and then opens the
// panel on request. The m_ fields are its settings: a derived fixture must fill them before
// calling this SetUp, because they are read while it runs. Helpers containing ASSERT return only
// from themselves on failure, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop the test as
// well.
class HorseSkillUpTest : public MountTest {
protected:
    void SetUp() override
    {
        MountTest::SetUp();
        // The panel keeps static state, among it the next-reel counter, which is not reset between
        // draws. Without this call one test's draws would shift the reels of the next; the tests
        // count on the first result landing on reel 1.
        Dax::CHorseSkillUpPanel::ResetShared();
        // Each text is "w" followed by its own id, so a composed string shows which texts went
        // into it: "w100420020300" is text 100420020 followed by the number 300.
        for (int id : {100420016, 100420017, 100420018, 100420019, 100420020, 100420021, 100420022, 100420023,
                       100420024, 100420038, 100420039})
            Word(id, "w" + std::to_string(id));
        // This one needs real placeholders: the first %d takes the gold price and the second ten
        // times that in reputation, so a price of 200 gives "金200或声望2000".
        Word(100210059, "金%d或声望%d");
        for (const auto& w : m_extraWords)
            Word(w.first, w.second);
        // Erasing has to follow the Word calls above, which register the same ids for every test
        // and would put the texts back.
        for (int id : m_without)
            m_words.erase(id);
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        // Listening starts only once the world is entered, so nothing dispatched during the entry
        // gets into the lists that tests compare whole.
        m_recorder.reset(new Recorder());
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), m_recorder.get(), &Recorder::OnReport);
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), m_recorder.get(), &Recorder::OnOperator);
    }
    void TearDown() override
    {
        // The listener set was given the recorder's raw address. Clearing it first keeps messages
        // sent while the world is torn down from reaching the recorder.
        m_listeners.Clear();
        MountTest::TearDown();
    }
    // The hero enters with the fixture's amounts. By default 1000 money covers the usual rod price
    // of 100, and 100 gold covers a pente price of 20 but not the 200 used by the first test.
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        hero.money = m_money;
        hero.gold = m_gold;
    }
    void ExtraAssets() override
    {
        // The layout is rewritten only when a test leaves a widget out; an empty set leaves the
        // asset as it is.
        if (!m_cuts.without.empty()) {
            ASSERT_TRUE(uiw::WriteHorseSkillUpLayout(Asset("ui/960X640/player_mounts_jnsj.ui"), m_cuts));
        }
        if (!m_reelCuts.without.empty()) {
            ASSERT_TRUE(uiw::WriteHorseSkillReelLayout(Asset("ui/960X640/player_mounts_jnyjtb.ui"), m_reelCuts));
        }
        {
            // One row for each grade from 0 to kGrade. Column 10 carries the level cap, which the
            // panel shows as the second number of "1/6".
            const std::vector<fixtures::Column> cols = fixtures::HorseBasicTableColumns();
            fixtures::TableWriter t(cols);
            for (int g = 0; g <= kGrade; ++g)
                t.AddRow(fixtures::LayoutRow(cols, {{1, g}, {2, "马"}, {10, kLevelCap}, {22, 100}}));
            ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_basic.res")));
        }
        // The ids are built as kSkillA + i, so A, B and C must stay consecutive and in the order
        // of the names: A is 疾驰 and B is 铁蹄 in the labels the tests look for. kSkillNoRow must
        // stay outside this range, since a test needs a skill without a row.
        std::vector<fixtures::SkillGridSkill> skills(3);
        const char* names[] = {"疾驰", "铁蹄", "踏云"};
        for (int i = 0; i < 3; ++i) {
            skills[i].id = kSkillA + i;
            skills[i].name = names[i];
        }
        ASSERT_TRUE(fixtures::WriteSkillGridTable(m_assets, skills));
        std::vector<std::string> folders = {"animation/effect/ui/271/", "animation/effect/ui/270/",
                                            "animation/effect/ui/264/"};
        // The world's own effects and the panel's go into the same two lists, because each writer
        // below is called once with the whole list. The tests expect ui/271 after a pair and
        // ui/270 after a triple; a key added here needs its folder in the list above.
        std::vector<fixtures::EffectRecord> records;
        fixtures::AppendWorldEffects(folders, records);
        for (const char* key : {"ui/271", "ui/270", "ui/264"}) {
            fixtures::EffectRecord r;
            r.key = key;
            r.action = 1;
            records.push_back(r);
        }
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
    }

    // A horse of grade kGrade with all three skills at the given level. The experience values
    // matter: A has 0, which sets its mark and changes its label prefix, while B has 20 and stays
    // unmarked. Tests index the skills by position, so skills[1] is B and skills[2] is C. The
    // price of 30 is the gold needed to clear the cool-down.
    loopback::HorseRecord Trained(int level = 1) const
    {
        loopback::HorseRecord r = Record(1, kGrade);
        r.skills = {{static_cast<int16_t>(level), kSkillA, 0}, {static_cast<int16_t>(level), kSkillB, 20},
                    {static_cast<int16_t>(level), kSkillC, 0}};
        r.cdPrice = 30;
        return r;
    }
    // The horse record is delivered before the opening message, so the panel has a horse to show
    // when it is built. The draws travel as one signed byte, so a count above 127 is sent as a
    // negative value.
    void Open(const loopback::HorseRecord& r, int draws = 3, int rod = 100, int pente = 20)
    {
        ASSERT_NO_FATAL_FAILURE(GiveHorse(r));
        ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseSkillPanelOpen,
                                                   loopback::HorseSkillPanelPayload(static_cast<int8_t>(draws), rod, pente)));
        ASSERT_NE(Panel(), nullptr);
    }
    void Open() { Open(Trained()); }
    // Null when either the hub or the panel is gone, so a test can compare it with nullptr after
    // closing. Panel and Form are looked up separately because the panel object can exist without
    // its window, as it does when a reel is missing from the layout.
    Dax::CHorseSkillUpPanel* Panel() { return Logic() ? Logic()->GetHorseSkillUpPanel() : nullptr; }
    Dax::CWidgetForm* Form() { return Window(uiw::kHorseSkillUpForm); }
    // Gives null when the window is gone, the name is unknown or the widget has another type. The
    // widget is looked up afresh on each call, which is why the tests repeat the null check after
    // the panel has changed.
    template <class T>
    T* Child(const std::string& name)
    {
        return Form() ? dynamic_cast<T*>(Form()->GetChild(name)) : nullptr;
    }
    // A missing widget gives a string holding its name, so a failed comparison says which widget
    // was absent instead of crashing on a null pointer.
    std::string Text(const std::string& name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(name);
        return t ? t->GetText() : "<missing " + name + ">";
    }
    void TapButton(const char* name)
    {
        Tap(Child<Dax::CButton>(name));
        Frames(1);
    }
    // Sends all results in one list message. Tests of a single result send kHorseSkillOne
    // themselves, as that message takes another path into the reels.
    void Draw(const std::vector<loopback::HorseSkillEntry>& results)
    {
        ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseSkillList, loopback::HorseSkillListPayload(results)));
    }
    // Frames until the spin has ended.
    void SpinToEnd() { ASSERT_TRUE(FramesUntil([this] { return Panel() && !Panel()->IsRolling(); }, 400)); }
    // The child form on which results are played. Its children are told apart by tag: 0 to 2 are
    // the floating texts, 3 the pair effect and 4 the level-up effect.
    Dax::CWidgetForm* Effects() { return Child<Dax::CWidgetForm>("form_jineng"); }
    // Lists the floating texts now standing, in rising order. A tag is the reel number less one,
    // so {0, 2} means reels one and three are labelled.
    std::vector<int> FloatingTags()
    {
        std::vector<int> tags;
        for (int tag = 0; tag < 3; ++tag)
            if (Effects() && Effects()->getChildByTag(tag))
                tags.push_back(tag);
        return tags;
    }

    int m_money = 1000, m_gold = 100;
    uiw::LayoutCuts m_cuts;
    uiw::LayoutCuts m_reelCuts;
    std::vector<std::pair<int, std::string>> m_extraWords;
    std::vector<int> m_without;  // texts the table lacks
    // Declared before the listener set so that it is destroyed after it: members go in reverse
    // order, and the set refers to the recorder.
    std::unique_ptr<Recorder> m_recorder;
    CListenerSet m_listeners;
};

TEST_F(HorseSkillUpTest, OpensOnItsRouteWithPricesDrawsAndSkills)
{
    // The rod price of 100 is within the 1000 money, while the pente price of 200 exceeds the 100
    // gold, so one opening checks both the green and the red price.
    ASSERT_NO_FATAL_FAILURE(Open(Trained(), 3, 100, 200));
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Text("static_txt_biaoti"), "w100420016");
    EXPECT_EQ(Text("static_txt_sycs"), "3/10");
    EXPECT_EQ(Text("static_txt_ldgsz"), "100");
    ASSERT_NE(Child<Dax::CStaticText>("static_txt_ldgsz"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>("static_txt_ldgsz")->GetColor().g, 255) << "money enough: green";
    EXPECT_EQ(Text("static_txt_xylzwz_3"), "金200或声望2000");
    ASSERT_NE(Child<Dax::CStaticText>("static_txt_xylzwz_3"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>("static_txt_xylzwz_3")->GetColor().r, 255) << "gold short: red";
    // The open skills first in list order, then the shown but locked one.
    EXPECT_EQ(Panel()->GetIconNumbers(), (std::map<int, int>{{kSkillA, 4}, {kSkillB, 5}, {kSkillC, 6}}));
    // Widget names end in 610 plus the icon number: skill A has icon 4 and so uses icon_614, and C
    // has icon 6 and uses icon_616. The text is the skill's level over the grade's cap.
    EXPECT_EQ(Text("static_txt_jndj_614"), "1/6");
    EXPECT_EQ(Text("static_txt_jndj_616"), "1/6");
    ASSERT_NE(Child<Dax::CIcon>("icon_616"), nullptr);
    // Tag 611 is the skill picture inside the icon. Greying is a tint on that picture, 50 for a
    // locked skill against 255 for an open one.
    engine::Node* locked = Child<Dax::CIcon>("icon_616")->getChildByTag(611);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->getColor().r, 50) << "a locked skill is greyed";
    ASSERT_NE(Child<Dax::CIcon>("icon_614"), nullptr);
    EXPECT_EQ(Child<Dax::CIcon>("icon_614")->getChildByTag(611)->getColor().r, 255);
    EXPECT_EQ(AtServer(MsgId::kHorseInfoAsk, 1).size(), 1u);
    // Operation 1018 with value 1 reports the opening; closing the window sends the same id with
    // value 2.
    EXPECT_NE(std::find(m_recorder->operations.begin(), m_recorder->operations.end(), std::make_pair(1018, 1)),
              m_recorder->operations.end());
    Frames(1);
    EXPECT_FALSE(DrawnIn(Child<Dax::CStaticText>("static_txt_sycs")).empty());
    EXPECT_FALSE(DrawnIn(Child<Dax::CIcon>("icon_614")).empty());
    EXPECT_FALSE(DrawnIn(Child<Dax::CButton>("mounts_btn_lagan_u1")).empty());
    // A second 126113 refreshes the same window.
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseSkillPanelOpen, loopback::HorseSkillPanelPayload(
                                                                                 static_cast<int8_t>(200), 5000, 1)));
    // The 200 arrives as the signed byte -56, so reading it without the unsigned conversion would
    // show "-56/10".
    EXPECT_EQ(Text("static_txt_sycs"), "200/10") << "the count is unsigned";
    ASSERT_NE(Child<Dax::CStaticText>("static_txt_ldgsz"), nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>("static_txt_ldgsz")->GetColor().r, 255) << "money short: red";
}

// Several records arrive while the window stands, and each redraws the icon. If the old picture
// were not removed first, more than one child with tag 611 would pile up in it, although the level
// text would still look right.
TEST_F(HorseSkillUpTest, ARefreshReplacesAnIconsSkillPicture)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Trained(2)));
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Trained(3)));
    Dax::CIcon* icon = Child<Dax::CIcon>("icon_614");
    ASSERT_NE(icon, nullptr);
    size_t pictures = 0;
    for (engine::Node* child : icon->getChildren())
        pictures += child->getTag() == 611 ? 1 : 0;
    EXPECT_EQ(pictures, 1u);
    EXPECT_EQ(Text("static_txt_jndj_614"), "3/6");
}

// The clock is moved by hand. A draw goes out at 0 s, the taps at 2 s and 4 s are swallowed, and
// the one at 5 s goes: the guard still holds at exactly four seconds. A blocked tap must not
// restart the guard, or the tap at 5 s would be lost too.
TEST_F(HorseSkillUpTest, TwoTapsWithinFourSecondsSendOneDrawAndASpinsEndFreesTheNext)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    TapButton("mounts_btn_lagan_u1");
    m_nowMs += 2000;
    TapButton("mounts_btn_lagan_u1");
    EXPECT_EQ(AtServer(MsgId::kHorseLuckyRod, 1).size(), 1u);
    m_nowMs += 2000;  // 4 s after the first: still guarded
    TapButton("mounts_btn_lagan_u1");
    EXPECT_EQ(AtServer(MsgId::kHorseLuckyRod).size(), 1u);
    m_nowMs += 1000;
    TapButton("mounts_btn_lagan_u1");
    EXPECT_EQ(AtServer(MsgId::kHorseLuckyRod, 2).size(), 2u);
    // A spin's end resets the guard: the next tap goes at once.
    ASSERT_NO_FATAL_FAILURE(Draw({{1, kSkillA, 50}, {1, kSkillB, 50}, {1, kSkillA, 50}}));
    EXPECT_TRUE(Panel()->IsRolling());
    ASSERT_NE(Child<Dax::CButton>("mounts_btn_lagan_u1"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>("mounts_btn_lagan_u1")->GetIsEnable());
    ASSERT_NE(Child<Dax::CButton>("mounts_btn_xylz_u1"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>("mounts_btn_xylz_u1")->GetIsEnable());
    ASSERT_NO_FATAL_FAILURE(SpinToEnd());
    ASSERT_NE(Child<Dax::CButton>("mounts_btn_lagan_u1"), nullptr);
    EXPECT_TRUE(Child<Dax::CButton>("mounts_btn_lagan_u1")->GetIsEnable());
    TapButton("mounts_btn_lagan_u1");
    EXPECT_EQ(AtServer(MsgId::kHorseLuckyRod, 3).size(), 3u);
    // Operation 34 is reported only for taps that pass the guard: five taps were made in this
    // test, two were blocked and three are counted.
    const size_t taps = std::count(m_recorder->operations.begin(), m_recorder->operations.end(), std::make_pair(34, 0));
    EXPECT_EQ(taps, 3u);
}

TEST_F(HorseSkillUpTest, TheRodWithoutTheMoneyReportsAndSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Open(Trained(), 3, 5000, 20));
    TapButton("mounts_btn_lagan_u1");
    EXPECT_EQ(m_recorder->reports, (std::vector<std::string>{"w100420018"}));
    EXPECT_TRUE(AtServer(MsgId::kHorseLuckyRod).empty());
    // The click time was not kept: with the money the next tap goes at once.
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kBagMoney, IntsPayload({6000})));
    TapButton("mounts_btn_lagan_u1");
    EXPECT_EQ(AtServer(MsgId::kHorseLuckyRod, 1).size(), 1u);
}

// Reputation is tried first: if it reaches ten times the price, the confirmation asks for that
// amount with the flag set. Otherwise gold that covers the price gives a confirmation in gold, and
// failing both the tip shows the missing gold. At price 20, reputation 200 is just enough, 199
// falls back to gold, and 15 gold with 100 reputation leaves a shortfall of 5.
TEST_F(HorseSkillUpTest, ThePenteAsksTheConfirmationInReputationOrGoldOrTheShortfallTip)
{
    struct Case {
        int pente, gold, reputation;
        std::vector<int> posted;  // 491's ints (the bool after them) or 320's shortfall
        bool byReputation;
    };
    // Ten times a server's price beyond the 32-bit range is posted as the range's end.
    const Case cases[] = {{20, 0, 200, {13, 200, 126206}, true},
                          {20, 50, 199, {13, 20, 126206}, false},
                          {20, 20, 0, {13, 20, 126206}, false},
                          {20, 15, 100, {5}, false},
                          {-300000000, 0, 0, {13, INT_MIN, 126206}, true},
                          {300000000, 0, 2000000000, {300000000}, false}};
    // The large prices test the tenfold product. 300000000 times ten is held at 2147483647, above
    // the 2000000000 reputation, so the tip appears; wrapped to 32 bits it would be negative and
    // pass as affordable. The negative price is held at INT_MIN, which a reputation of 0 reaches,
    // so it takes the reputation path.
    ASSERT_NO_FATAL_FAILURE(Open(Trained(), 3, 100, 20));
    for (const Case& c : cases) {
        SCOPED_TRACE("pente " + std::to_string(c.pente) + " gold " + std::to_string(c.gold) + " reputation " +
                     std::to_string(c.reputation));
        ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseSkillPanelOpen,
                                                   loopback::HorseSkillPanelPayload(3, 100, c.pente)));
        ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kBagGold, IntsPayload({c.gold})));
        ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kBagReputation, IntsPayload({c.reputation})));
        // Drops the messages of the earlier steps and cases, so the count of one below concerns
        // this click alone.
        TakeHandled();
        // Ten seconds take each click past the draw guard left by the previous case.
        m_nowMs += 10000;
        // Called, not tapped: the confirmation each case opens stands over the button.
        Panel()->OnLuckyPenteClicked(Child<Dax::CButton>("mounts_btn_xylz_u1"));
        Frames(1);
        // A single expected int marks a shortfall case; three ints mark a confirmation.
        const unsigned int id = c.posted.size() == 1 ? MsgId::kGoldShortTip : MsgId::kGoldSpendConfirm;
        const std::vector<std::string> posted = HandledOf(id);
        ASSERT_EQ(posted.size(), 1u);
        std::vector<int> ints = Ints(posted[0]);
        EXPECT_EQ(ints, c.posted);
        if (c.posted.size() > 1) {
            // Three 4-byte ints and one byte for the bool make 13 bytes, so the flag is the byte
            // at index 12.
            ASSERT_EQ(posted[0].size(), 13u);
            EXPECT_EQ(posted[0][12] != 0, c.byReputation);
        }
    }
    // The click is reported in all six cases, including those that end in the shortfall tip.
    EXPECT_EQ(std::count(m_recorder->operations.begin(), m_recorder->operations.end(), std::make_pair(35, 0)), 6);
    EXPECT_TRUE(AtServer(MsgId::kHorseLuckyPente).empty()) << "the confirmation sends it";
}

// Results go to reels 1, 2 and 3 in arrival order. The second reel repeats the 300 of the first
// and gets no text of its own, so only tags 0 and 2 appear.
TEST_F(HorseSkillUpTest, TwoPairsAndASmallHitLabelReelsOneAndThreeWithThePairEffect)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Draw({{1, kSkillA, 300}, {1, kSkillB, 300}, {1, kSkillA, 40}}));
    const std::map<int, Dax::SHorseSkillInfo>& reels = Panel()->GetReelResults();
    ASSERT_EQ(reels.size(), 3u);
    EXPECT_EQ(reels.at(1).nSkill, kSkillA);
    EXPECT_EQ(reels.at(2).nSkill, kSkillB);
    EXPECT_EQ(reels.at(3).nExp, 40);
    ASSERT_NO_FATAL_FAILURE(SpinToEnd());
    EXPECT_EQ(FloatingTags(), (std::vector<int>{0, 2}));
    EXPECT_EQ(Panel()->GetEffectKey(), "ui/271");
    ASSERT_NE(Effects(), nullptr);
    EXPECT_NE(Effects()->getChildByTag(3), nullptr) << "the pair's effect";
    Frames(1);
    // A label is the skill name, a line break, the prefix text and the experience run together, so
    // "w10042002040" is text 100420020 followed by 40.
    const std::vector<std::string> labels = LabelsIn(Effects());
    // Skill A's experience is 0 in the record, so its mark is set: the first prefix and a report.
    EXPECT_NE(std::find(labels.begin(), labels.end(), "疾驰\nw100420020300"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "疾驰\nw10042002040"), labels.end());
    EXPECT_NE(std::find(m_recorder->reports.begin(), m_recorder->reports.end(), "[疾驰]w100420021"),
              m_recorder->reports.end());
    // The texts float for 1.5 s, then go.
    Frames(1, 1.6f);
    EXPECT_TRUE(FloatingTags().empty());
    ASSERT_NE(Effects(), nullptr);
    EXPECT_EQ(Effects()->getChildByTag(3), nullptr);
}

// One message with 1000 experience fills all three reels, whereas the tests below show that one
// with 10 fills a single reel. The counter moves from 1 to 4, and the three equal reels share the
// label on tag 0.
TEST_F(HorseSkillUpTest, ATripleFillsThreeReelsWithOneLabel)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseSkillOne, loopback::HorseSkillOnePayload({1, kSkillB, 1000})));
    ASSERT_EQ(Panel()->GetReelResults().size(), 3u);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(Panel()->GetReelResults().at(k).nSkill, kSkillB) << k;
    EXPECT_EQ(Dax::CHorseSkillUpPanel::GetNextReel(), 4);
    ASSERT_NO_FATAL_FAILURE(SpinToEnd());
    EXPECT_EQ(FloatingTags(), (std::vector<int>{0}));
    EXPECT_EQ(Panel()->GetEffectKey(), "ui/270");
    Frames(1);
    const std::vector<std::string> labels = LabelsIn(Effects());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "铁蹄\nw1004200221000"), labels.end()) << "B's mark is clear";
}

// The first result takes reel 1 and leaves the counter at 2. The end of the spin does not turn it
// back, so the next single result lands on reel 2.
TEST_F(HorseSkillUpTest, AShortDrawShiftsTheReelsOfTheNext)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseSkillOne, loopback::HorseSkillOnePayload({1, kSkillA, 10})));
    ASSERT_NO_FATAL_FAILURE(SpinToEnd());
    EXPECT_EQ(Dax::CHorseSkillUpPanel::GetNextReel(), 2);
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseSkillOne, loopback::HorseSkillOnePayload({1, kSkillB, 10})));
    EXPECT_EQ(Panel()->GetReelResults().at(2).nSkill, kSkillB) << "the counter is not reset between draws";
}

// After a draw that filled one reel, the next rod puts every strip back at the start, so
// the spin that follows runs its whole length instead of ending in its first frame.
TEST_F(HorseSkillUpTest, TheRodAfterAOneReelDrawPutsEveryStripBack)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseSkillOne, loopback::HorseSkillOnePayload({1, kSkillA, 10})));
    ASSERT_NO_FATAL_FAILURE(SpinToEnd());
    ASSERT_EQ(Panel()->GetReelResults().size(), 1u);
    TapButton("mounts_btn_lagan_u1");
    // Waiting for the request to reach the server makes sure the tap was accepted before the
    // strips' positions are read.
    ASSERT_EQ(AtServer(MsgId::kHorseLuckyRod, 1).size(), 1u);
    for (int k = 1; k <= 3; ++k) {
        ASSERT_NE(Panel()->GetReel(k), nullptr);
        EXPECT_EQ(Panel()->GetReel(k)->getPosition().y, 0.f) << "strip " << k;
    }
    ASSERT_NO_FATAL_FAILURE(Draw({{1, kSkillB, 10}, {1, kSkillC, 10}, {1, kSkillA, 10}}));
    Frames(5);
    EXPECT_TRUE(Panel()->IsRolling());
}

// The first level seen for a skill is only a starting point, so level 3 on opening is no rise.
// Going from 3 to 4 is noted at once but held until a spin ends, which plays the effect on tag 4,
// sends the report and clears the note.
TEST_F(HorseSkillUpTest, ALevelRiseIsPlayedWhenTheNextSpinEnds)
{
    ASSERT_NO_FATAL_FAILURE(Open(Trained(3)));
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Trained(3)));
    EXPECT_EQ(Panel()->GetLevelledSkill(), 0) << "first seen at level 3";
    loopback::HorseRecord risen = Trained(3);
    risen.skills[1].level = 4;
    ASSERT_NO_FATAL_FAILURE(GiveHorse(risen));
    EXPECT_EQ(Panel()->GetLevelledSkill(), kSkillB);
    ASSERT_NO_FATAL_FAILURE(Draw({{1, kSkillA, 50}, {1, kSkillA, 50}, {1, kSkillA, 50}}));
    ASSERT_NO_FATAL_FAILURE(SpinToEnd());
    EXPECT_EQ(Panel()->GetLevelledSkill(), 0);
    ASSERT_NE(Effects(), nullptr);
    EXPECT_NE(Effects()->getChildByTag(4), nullptr);
    EXPECT_TRUE(Panel()->GetEffectSlot(4).bActive);
    EXPECT_NE(std::find(m_recorder->reports.begin(), m_recorder->reports.end(), "w100420023[铁蹄]w100420024"),
              m_recorder->reports.end());
    // A pending rise drops the marked prefix.
    Frames(1);
    // Skill A is marked here as well, since its experience is 0, yet the label uses text 100420022
    // instead of 100420020 because B's rise was waiting when the spin ended.
    const std::vector<std::string> labels = LabelsIn(Effects());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "疾驰\nw10042002250"), labels.end());
    Frames(1, 2.1f);
    ASSERT_NE(Effects(), nullptr);
    EXPECT_EQ(Effects()->getChildByTag(4), nullptr);
}

// Every skill entry of the record is recorded as it is read, in the order sent: the
// list's grade order and the table rows do not choose which rise is noted.
TEST_F(HorseSkillUpTest, LevelsAreRecordedForEveryEntryInTheOrderSent)
{
    // Each case delivers two records in turn and names the skill that must be noted after the
    // second. Only one rise is kept, so the last one read replaces any earlier one.
    struct Case {
        const char* what;
        std::vector<loopback::HorseSkillEntry> first, risen;
        int levelled;
    };
    const Case cases[] = {
        {"two rises: the later one sent", {{3, kSkillB, 0}, {3, kSkillA, 0}}, {{4, kSkillB, 0}, {4, kSkillA, 0}},
         kSkillA},
        {"a skill without a row is recorded too", {{3, kSkillA, 0}, {3, kSkillNoRow, 0}},
         {{3, kSkillA, 0}, {4, kSkillNoRow, 0}}, kSkillNoRow},
    };
    // One panel serves both cases and no spin clears the note between them, so the second case
    // also needs its rise to replace what the first left behind.
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loopback::HorseRecord r = Trained();
        r.skills = c.first;
        ASSERT_NO_FATAL_FAILURE(GiveHorse(r));
        r.skills = c.risen;
        ASSERT_NO_FATAL_FAILURE(GiveHorse(r));
        EXPECT_EQ(Panel()->GetLevelledSkill(), c.levelled);
    }
}

TEST_F(HorseSkillUpTest, TheCoolDownBoxAndClock)
{
    loopback::HorseRecord r = Trained();
    // 3726 seconds are 1 h 2 min 6 s. One second later 3725 remain, shown as 1, 2 and 5 in the
    // fields sj01, sj03 and sj05.
    r.cdSeconds = 3726;
    ASSERT_NO_FATAL_FAILURE(Open(r));
    Dax::CWidgetForm* box = Child<Dax::CWidgetForm>("form_jnsjtck");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    ASSERT_NE(dynamic_cast<Dax::CStaticText*>(box->GetChild("static_txt_ts")), nullptr);
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(box->GetChild("static_txt_ts"))->GetText(), "w10042003830w100420039");
    Frames(1, 1.0f);
    EXPECT_EQ(Panel()->GetCdSeconds(), 3725);
    EXPECT_EQ(Text("static_txt_sj01"), "1");
    EXPECT_EQ(Text("static_txt_sj03"), "2");
    EXPECT_EQ(Text("static_txt_sj05"), "5");
    // Clearing: short of gold reports; with it, 126208.
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kBagGold, IntsPayload({29})));
    TapButton("mounts_btn_ljqc_u1");
    EXPECT_EQ(m_recorder->reports, (std::vector<std::string>{"w100420019"}));
    EXPECT_TRUE(AtServer(MsgId::kHorseSkillCdClear).empty());
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kBagGold, IntsPayload({30})));
    TapButton("mounts_btn_ljqc_u1");
    EXPECT_EQ(AtServer(MsgId::kHorseSkillCdClear, 1).size(), 1u);
}

// The clock shows what is left in every frame it runs, not only when a second goes;
// the least 32-bit count stays where it is rather than wrapping.
TEST_F(HorseSkillUpTest, TheClockShowsTheTimeLeftAtOnceAndEachSecond)
{
    // The fields come from division that rounds toward zero. 3725 is 1 * 3600 + 2 * 60 + 5.
    // INT_MIN is -596523 hours with -848 seconds over, and those split into -14 minutes and -8
    // seconds.
    const struct {
        int seconds;
        const char *hours, *minutes, *secs;
        int afterASecond;
    } rows[] = {{3725, "1", "2", "5", 3724},
                {59, "0", "0", "59", 58},
                {INT_MIN, "-596523", "-14", "-8", INT_MIN}};
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        loopback::HorseRecord r = Trained();
        r.cdSeconds = row.seconds;
        ASSERT_NO_FATAL_FAILURE(GiveHorse(r));
        // A hundredth of a second is too short for a tick, so the texts must already have been
        // written by the frame itself. The full second that follows takes exactly one from the
        // count.
        Frames(1, 0.01f);
        EXPECT_EQ(Text("static_txt_sj01"), row.hours);
        EXPECT_EQ(Text("static_txt_sj03"), row.minutes);
        EXPECT_EQ(Text("static_txt_sj05"), row.secs);
        Frames(1, 1.0f);
        EXPECT_EQ(Panel()->GetCdSeconds(), row.afterASecond);
    }
}

// Ten draws, the daily number shown after the slash, are enough to show the box without any
// seconds left. While the reels turn, even the cool-down message must not bring it up; the end of
// the spin shows it again.
TEST_F(HorseSkillUpTest, TenDrawsShowTheBoxButASpinKeepsItHidden)
{
    loopback::HorseRecord r = Trained();
    r.trainsToday = 10;
    ASSERT_NO_FATAL_FAILURE(Open(r));
    Dax::CWidgetForm* box = Child<Dax::CWidgetForm>("form_jnsjtck");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible()) << "no seconds left, but ten draws";
    ASSERT_NO_FATAL_FAILURE(Draw({{1, kSkillA, 50}, {1, kSkillA, 50}, {1, kSkillA, 50}}));
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseSkillCdFirst));
    EXPECT_FALSE(box->isVisible());
    ASSERT_NO_FATAL_FAILURE(SpinToEnd());
    EXPECT_TRUE(box->isVisible());
}

// The end of a spin enables both buttons without looking at the levels, and the next horse record
// disables them again. The two steps therefore have to be checked in this order.
TEST_F(HorseSkillUpTest, SkillsAboveFourDisableBothDrawsUntilASpinEnds)
{
    ASSERT_NO_FATAL_FAILURE(Open(Trained(5)));
    ASSERT_NE(Child<Dax::CButton>("mounts_btn_lagan_u1"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>("mounts_btn_lagan_u1")->GetIsEnable());
    ASSERT_NE(Child<Dax::CButton>("mounts_btn_xylz_u1"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>("mounts_btn_xylz_u1")->GetIsEnable());
    ASSERT_NO_FATAL_FAILURE(Draw({{5, kSkillA, 50}, {5, kSkillA, 50}, {5, kSkillA, 50}}));
    ASSERT_NO_FATAL_FAILURE(SpinToEnd());
    ASSERT_NE(Child<Dax::CButton>("mounts_btn_lagan_u1"), nullptr);
    EXPECT_TRUE(Child<Dax::CButton>("mounts_btn_lagan_u1")->GetIsEnable());
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Trained(5)));
    ASSERT_NE(Child<Dax::CButton>("mounts_btn_lagan_u1"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>("mounts_btn_lagan_u1")->GetIsEnable());
    // One skill at 4 keeps them.
    loopback::HorseRecord r = Trained(5);
    // This is skill C, which is locked at this grade: a locked skill below five still counts and
    // keeps the draws available.
    r.skills[2].level = 4;
    // The last record left the buttons disabled. This spin enables them first, so the check that
    // follows shows that the new record leaves them alone.
    ASSERT_NO_FATAL_FAILURE(Draw({{5, kSkillA, 50}, {5, kSkillA, 50}, {5, kSkillA, 50}}));
    ASSERT_NO_FATAL_FAILURE(SpinToEnd());
    ASSERT_NO_FATAL_FAILURE(GiveHorse(r));
    ASSERT_NE(Child<Dax::CButton>("mounts_btn_xylz_u1"), nullptr);
    EXPECT_TRUE(Child<Dax::CButton>("mounts_btn_xylz_u1")->GetIsEnable());
}

// The window is closed while the reels are still turning, so closing must not depend on the end of
// the spin. The results sent afterwards must not bring the panel back.
TEST_F(HorseSkillUpTest, TheCloseButtonPostsTwoFourFiveWhichTakesTheWindowAway)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Draw({{1, kSkillA, 50}, {1, kSkillA, 50}, {1, kSkillA, 50}}));
    TapButton("currency_btn_close_u1");
    ASSERT_TRUE(UntilHandled(MsgId::kHorseSkillPanelClose));
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_NE(std::find(m_recorder->operations.begin(), m_recorder->operations.end(), std::make_pair(1018, 2)),
              m_recorder->operations.end());
    // Results with no panel change nothing.
    ASSERT_NO_FATAL_FAILURE(Draw({{1, kSkillA, 50}}));
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(HorseSkillUpTest, TheHubGoesWithEveryMountWindowOpen)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Draw({{1, kSkillA, 300}, {1, kSkillB, 50}, {1, kSkillA, 50}}));
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseLayerUpOpen, loopback::HorseLayerUpOpenPayload()));
    Post(MsgId::kHorseNoticeOpen);
    ASSERT_TRUE(UntilHandled(MsgId::kHorseNoticeOpen));
    Frames(1);
    ASSERT_NE(Panel(), nullptr);
    // The spin has to be running when the test ends; otherwise the tear-down would meet a panel at
    // rest and the mid-spin case would go untested.
    EXPECT_TRUE(Panel()->IsRolling());
    EXPECT_NE(Logic()->GetHorseLayerUp(), nullptr);
    EXPECT_NE(Logic()->GetHorseNotice(), nullptr);
    // The fixture's tear-down destroys the world and the hub mid-spin; ASan reports what
    // is left or freed twice.
}

class HorseSkillUpCutTest : public HorseSkillUpTest {
protected:
    void SetUp() override
    {
        // The cut is set before the base set-up so that it is in place when ExtraAssets reads it;
        // afterwards the complete layout would be used.
        m_cuts.without = {"flip_area_jn02"};
        HorseSkillUpTest::SetUp();
    }
};

// The panel object is created but has no window. Neither results nor frames may make it send
// anything, and the close message still has to remove it.
TEST_F(HorseSkillUpCutTest, AMissingReelLeavesThePanelInert)
{
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Trained()));
    // Requests may already have been made by now, so the test compares with this count instead of
    // expecting none.
    const size_t asked = AtServer(MsgId::kHorseInfoAsk).size();
    ASSERT_NO_FATAL_FAILURE(ServerSendsHandled(MsgId::kHorseSkillPanelOpen, loopback::HorseSkillPanelPayload(3, 1, 1)));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetWindow(), nullptr);
    EXPECT_EQ(Form(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Draw({{1, kSkillA, 50}, {1, kSkillA, 50}, {1, kSkillA, 50}}));
    Frames(200);
    EXPECT_EQ(AtServer(MsgId::kHorseInfoAsk).size(), asked) << "no request from an inert panel";
    Post(MsgId::kHorseSkillPanelClose);
    ASSERT_TRUE(UntilHandled(MsgId::kHorseSkillPanelClose));
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
}

// A reel strip lacking one of its cells ends the opening there: no ask for the record
// and no opening reported to the tutorial.
class HorseSkillUpCellCutTest : public HorseSkillUpTest {
protected:
    void SetUp() override
    {
        m_reelCuts.without = {"currency_grid_mask5"};
        HorseSkillUpTest::SetUp();
    }
};

TEST_F(HorseSkillUpCellCutTest, AMissingReelCellEndsTheOpening)
{
    ASSERT_NO_FATAL_FAILURE(GiveHorse(Trained()));
    const size_t asked = AtServer(MsgId::kHorseInfoAsk).size();
    ASSERT_NO_FATAL_FAILURE(Open(Trained(), 7, 100, 20));
    // Unlike a missing reel area, a missing cell is met after the window is up, so the window and
    // the texts set before the reels remain.
    ASSERT_NE(Panel()->GetWindow(), nullptr);
    EXPECT_EQ(Text("static_txt_sycs"), "7/10") << "the steps before the reels are done";
    EXPECT_EQ(std::find(m_recorder->operations.begin(), m_recorder->operations.end(), std::make_pair(1018, 1)),
              m_recorder->operations.end());
    // A later request goes out; the ask would have gone before it.
    TapButton("mounts_btn_lagan_u1");
    ASSERT_EQ(AtServer(MsgId::kHorseLuckyRod, 1).size(), 1u);
    EXPECT_EQ(AtServer(MsgId::kHorseInfoAsk).size(), asked);
}

// The title and explanation whose texts the table lacks keep the captions set before them,
// and their ids are reported like the captions'.
class HorseSkillUpNoTitleTest : public HorseSkillUpTest {
protected:
    void SetUp() override
    {
        // These two ids are among those the base set-up registers, and its erase step takes them
        // out again. The added texts are the captions that should stay visible in their place.
        m_without = {100420016, 100420017};
        m_extraWords = {{100210062, "说明"}, {100210063, "标题"}};
        HorseSkillUpTest::SetUp();
    }
};

// The captions are written first and replaced only by a text that is not empty. With both texts
// missing, the captions 标题 and 说明 remain, and each failed lookup leaves a line with its id in the
// report log.
TEST_F(HorseSkillUpNoTitleTest, AnEmptyTitleOrExplanationKeepsItsTextAndIsReported)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Text("static_txt_biaoti"), "标题");
    EXPECT_EQ(Text("static_txt_tsxx01"), "说明");
    const std::string report = LogText("Report.zip");
    for (int id : {100420016, 100420017})
        EXPECT_NE(report.find("GetLanguageData(" + std::to_string(id) + ")返回空字符串"), std::string::npos) << id;
}

} // namespace
