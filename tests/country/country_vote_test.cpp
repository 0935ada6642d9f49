// The country-buff vote in the running client: vote periods (146115) and results (146116) from
// the loopback server, the HUD buttons and the two windows, the countdowns on frame time.

#include "CountryPanelKit.h"

#include "SDK/core/CDataParse.h"
#include "SDK/gui/CIcon.h"
#include "fixtures/CountryVoteRecords.h"

using namespace countrypaneltest;

namespace {

// "王城战投票界面有误，请把CountryVote.log发给Mirk" as its GBK bytes.
const unsigned char kReportGbk[] = {0xcd, 0xf5, 0xb3, 0xc7, 0xd5, 0xbd, 0xcd, 0xb6, 0xc6, 0xb1, 0xbd, 0xe7, 0xc3,
                                    0xe6, 0xd3, 0xd0, 0xce, 0xf3, 0xa3, 0xac, 0xc7, 0xeb, 0xb0, 0xd1, 'C',  'o',
                                    'u',  'n',  't',  'r',  'y',  'V',  'o',  't',  'e',  '.',  'l',  'o',  'g',
                                    0xb7, 0xa2, 0xb8, 0xf8, 'M',  'i',  'r',  'k'};

// The array has no terminating zero, so the length must be passed; without it the string would run
// on past the last byte.
std::string ReportBytes() { return std::string(reinterpret_cast<const char*>(kReportGbk), sizeof(kReportGbk)); }

// Plays the vote from the server's side: a period message brings candidates, counts and seconds, a
// result message brings the winner, and the HUD buttons and windows are read back. An eligible
// hero needs a guild and the required level, and both have to be in place before the message
// arrives, since the buttons are decided on arrival. Time moves through Pass(), which the
// countdowns follow.
class CountryVoteTest : public CountryPanelTest {
protected:
    // The level and its constant keep the fixture's values, which satisfy the vote. A test that
    // needs another level sets it before calling this.
    void EnterEligible()
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_NO_FATAL_FAILURE(JoinGuild(kKingGuild));
        ASSERT_NE(Vote(), nullptr);
    }
    void SendRaw(unsigned int id, const fixtures::Bytes& b)
    {
        // Counting before sending makes the wait end with this very message, even when the test
        // has sent the same id before.
        const size_t before = HandledCount(id);
        // Built from the byte range, so zero bytes inside the record are kept and do not end the
        // payload.
        ServerSends(id, std::string(b.begin(), b.end()));
        ASSERT_TRUE(FramesUntil([&] { return HandledCount(id) > before; }));
    }
    // The counts are not tied to the ids by position: the receiver hands them to the ids in
    // ascending order.
    void Period(const std::vector<int32_t>& buffs, const std::vector<int32_t>& counts, int32_t seconds = 60)
    {
        fixtures::VoteNumbersRecord r;
        r.buffs = buffs;
        r.counts = counts;
        r.secondsLeft = seconds;
        ASSERT_NO_FATAL_FAILURE(SendRaw(MsgId::kCountryVoteNumbers, r.Encode()));
    }
    void Result(int32_t buff, int32_t votes)
    {
        fixtures::VoteResultRecord r;
        r.buff = buff;
        r.votes = votes;
        ASSERT_NO_FATAL_FAILURE(SendRaw(MsgId::kCountryVoteResult, r.Encode()));
    }
    static Dax::CWidgetForm* VoteWindow() { return Window("country_zhengba_toupiao"); }
    static Dax::CWidgetForm* ResultWindow() { return Window("country_zhengba_depiao"); }
    static Dax::CWidgetForm* VoteButton() { return Window("main_toupiao"); }
    static Dax::CWidgetForm* ResultButton() { return Window("main_depiao"); }
    // An icon's tag is the id of the buff it offers. A missing icon gives -99, so the comparison
    // fails with a readable list instead of reading through a null pointer.
    std::vector<int> Tags()
    {
        std::vector<int> out;
        for (const char* name : {"buff1", "buff2", "buff3", "buff4"}) {
            Dax::CWidget* icon = Child<Dax::CWidget>(VoteWindow(), name);
            out.push_back(icon ? icon->getTag() : -99);
        }
        return out;
    }
    std::vector<std::string> Counts()
    {
        std::vector<std::string> out;
        for (const char* name : {"static_txt12", "static_txt13", "static_txt14", "static_txt15"})
            out.push_back(Text(VoteWindow(), name));
        return out;
    }
};

TEST_F(CountryVoteTest, AVotePeriodOffersTheCandidatesInAscendingIdsAndTakesOneVote)
{
    ASSERT_NO_FATAL_FAILURE(EnterEligible());
    // The ids are sent out of order on purpose. Sorted, they take the counts as 22214: 5, 22218:
    // 6, 22219: 7 and 22220: 8; paired by position, 22214 would have 6.
    ASSERT_NO_FATAL_FAILURE(Period({22220, 22214, 22219, 22218}, {5, 6, 7, 8}, 60));
    ASSERT_NE(VoteButton(), nullptr) << "the HUD vote button";
    Tap(Child<Dax::CButton>(VoteButton(), "mainUI_btn_toupiao_u1"));
    EXPECT_EQ(Sent(MsgId::kCountryVoteAsk, 1).size(), 1u);
    Dax::CWidgetForm* window = VoteWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Tags(), (std::vector<int>{22214, 22218, 22219, 22220}));
    EXPECT_EQ(Counts(), (std::vector<std::string>{"5", "6", "7", "8"})) << "counts go to the ids in ascending order";
    // The first icon is selected on opening, so a vote can be cast without choosing first.
    EXPECT_EQ(Vote()->GetSelectedBuff(), 22214);
    EXPECT_EQ(Text(window, "static_txt16"), "攻击提升");
    EXPECT_EQ(Text(window, "static_txt17"), T(108910001));
    EXPECT_EQ(Text(window, "static_txt7"), T(108910008));
    EXPECT_EQ(Text(window, "static_txt11"), T(108910009));
    // Some frames have passed since the message, so the expected number comes from the countdown
    // itself, cut to whole seconds, and not from the 60 that were sent.
    EXPECT_EQ(Text(window, "currency_btn411"),
              T(108910010) + "(" + std::to_string(static_cast<int>(Vote()->GetSecondsLeft())) + "秒)");
    // Leaves almost two seconds for the frames spent on delivery and on the taps.
    EXPECT_GT(Vote()->GetSecondsLeft(), 58.f);
    ASSERT_NE(Vote()->GetMarker(), nullptr);
    Frames(1);
    EXPECT_TRUE(Has(FramesIn(Child<Dax::CWidget>(window, "buff2")), "buff_64_fang.png")) << "the pictures are drawn";
    EXPECT_TRUE(Shows(window, "static_txt16", "攻击提升"));

    Dax::CIcon* third = Child<Dax::CIcon>(window, "buff3");
    Tap(third);
    Pass(0.5f);  // a single tap is told from a double one after the gap
    EXPECT_EQ(Vote()->GetSelectedBuff(), 22219);
    EXPECT_EQ(Text(window, "static_txt16"), "生命提升");
    // The marker shows the selection by lying at the chosen icon's position, so it has to move
    // with every new choice.
    EXPECT_EQ(Vote()->GetMarker()->getPosition(), third->getPosition());

    Dax::CButton* cast = Child<Dax::CButton>(window, "currency_btn411");
    Tap(cast);
    const std::vector<std::string> votes = Sent(MsgId::kCountryVoteCast, 1);
    ASSERT_EQ(votes.size(), 1u);
    // The payload is parsed like a server would read it: one integer with the selected id, here
    // the third candidate's and not the preselected one.
    Dax::CDataParse in(votes[0].data(), static_cast<unsigned int>(votes[0].size()));
    EXPECT_EQ(in.ReadINT(), 22219);
    EXPECT_FALSE(in.Failed());
    // One vote is allowed, so the button locks with the tap and does not wait for an answer.
    EXPECT_FALSE(cast->GetIsEnable());

    // Closed and opened in a later period: the first candidate again, a new marker, and the
    // vote button still disabled.
    Tap(Child<Dax::CButton>(window, "currency_btn_close_u1"));
    ASSERT_TRUE(UntilHandled(MsgId::kCountryVoteClose));
    Frames(1);
    EXPECT_EQ(VoteWindow(), nullptr);
    // The marker belonged to the closed window, so its pointer has to be cleared with it; opening
    // again makes a new one.
    EXPECT_EQ(Vote()->GetMarker(), nullptr);
    // Two candidates instead of four. The later checks show that the list and the counts follow
    // the new period while the lock of the vote already cast remains.
    ASSERT_NO_FATAL_FAILURE(Period({22214, 22218}, {1, 2}, 30));
    Tap(Child<Dax::CButton>(VoteButton(), "mainUI_btn_toupiao_u1"));
    ASSERT_NE(VoteWindow(), nullptr);
    EXPECT_EQ(Vote()->GetSelectedBuff(), 22214);
    EXPECT_NE(Vote()->GetMarker(), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>(VoteWindow(), "currency_btn411")->GetIsEnable());
    EXPECT_EQ(Counts(), (std::vector<std::string>{"1", "2", "layout static_txt14", "layout static_txt15"}))
        << "only the candidates' counts are written";
}

// One vote-numbers message from its edges; each case starts from the constructor's four
// candidates with 0 votes.
struct NumbersCase {
    const char* what;
    fixtures::VoteNumbersRecord record;
    // Bytes taken off the end of the encoded record; 0 sends it whole.
    size_t cut;
    // The votes expected afterwards, keyed by buff id.
    std::map<int, int> votes;
    float seconds;  // 0: the message left no period
    bool button;
    const char* diagnostic;  // "gbk": the error report; another text: that report line; null: none
};

// A message that is dropped for its length must leave these untouched, so finding them again
// proves that nothing of it was taken over.
const std::map<int, int> kDefaults = {{22214, 0}, {22218, 0}, {22219, 0}, {22220, 0}};

// claimBuffs writes a number of ids other than the list really has, which lets a case send a count
// that cannot be true.
fixtures::VoteNumbersRecord Numbers(std::vector<int32_t> buffs, std::vector<int32_t> counts, int32_t seconds,
                                    int claimBuffs = fixtures::VoteNumbersRecord::kListed)
{
    fixtures::VoteNumbersRecord r;
    r.buffs = std::move(buffs);
    r.counts = std::move(counts);
    r.secondsLeft = seconds;
    r.claimBuffs = claimBuffs;
    return r;
}

// Runs one body over all edge cases, each in a client of its own, so no case sees the votes or
// reports of another.
class VoteNumbers : public CountryVoteTest, public ::testing::WithParamInterface<NumbersCase> {};

TEST_P(VoteNumbers, AreReadToTheirEnd)
{
    const NumbersCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterEligible());
    // The error report is compared as a difference from this count, so lines that were there
    // before the message do not matter.
    const int before = ReportLines(ReportBytes());
    ASSERT_NO_FATAL_FAILURE(SendRaw(MsgId::kCountryVoteNumbers, c.record.Encode(c.cut)));
    EXPECT_EQ(Vote()->GetVotes(), c.votes);
    if (c.seconds > 0.f) {
        // The countdown has already lost the frames of the delivery. For 45 s the value must lie
        // above 44 and not exceed 45.
        EXPECT_LE(Vote()->GetSecondsLeft(), c.seconds);
        EXPECT_GT(Vote()->GetSecondsLeft(), c.seconds - 1.f);
    } else {
        EXPECT_LT(Vote()->GetSecondsLeft(), 0.f) << "the constructor's 0 s ran out";
    }
    EXPECT_EQ(VoteButton() != nullptr, c.button);
    // The null test comes first because a string cannot be built from a null pointer. Going
    // through std::string then compares the text and not the addresses.
    if (c.diagnostic && std::string(c.diagnostic) == "gbk")
        EXPECT_EQ(ReportLines(ReportBytes()), before + 1) << "the report in its GBK bytes";
    else if (c.diagnostic)
        EXPECT_EQ(ReportLines(c.diagnostic), 1);
    else
        EXPECT_EQ(ReportLines(ReportBytes()), before);
}

// The sizes follow from two-byte list lengths and four-byte values. Two ids, two counts and the
// seconds make 2 + 8 + 2 + 8 + 4 = 24 bytes, and cutting 4 leaves the 20 of "no seconds". Without
// counts it is 16, and cutting 10 leaves a length and one id. More than four entries in a list
// raise the GBK report and stop the reading there: five candidates leave no votes, five counts
// leave the new ids at 0. Surplus counts up to four are ignored, missing ones are 0.
INSTANTIATE_TEST_SUITE_P(
    Edges, VoteNumbers,
    ::testing::Values(
        NumbersCase{"five candidates", Numbers({1, 2, 3, 4, 5}, {}, 60), 0, {}, 0.f, false, "gbk"},
        NumbersCase{"five counts", Numbers({22214, 22218}, {1, 2, 3, 4, 5}, 60), 0, {{22214, 0}, {22218, 0}}, 0.f,
                    false, "gbk"},
        NumbersCase{"surplus counts", Numbers({22214, 22218}, {4, 5, 6}, 45), 0, {{22214, 4}, {22218, 5}}, 45.f, true,
                    nullptr},
        NumbersCase{"fewer counts", Numbers({22214, 22218, 22219}, {9}, 20), 0,
                    {{22214, 9}, {22218, 0}, {22219, 0}}, 20.f, true, nullptr},
        NumbersCase{"no seconds", Numbers({22214, 22218}, {4, 5}, 45), 4, kDefaults, 0.f, false,
                    "146115 of 20 bytes dropped"},
        NumbersCase{"a missing id", Numbers({22214, 22218}, {}, 45), 10, kDefaults, 0.f, false,
                    "146115 of 6 bytes dropped"},
        NumbersCase{"a negative count", Numbers({}, {}, 45, -2), 0, kDefaults, 0.f, false, "146115 of 8 bytes dropped"},
        NumbersCase{"one byte", Numbers({}, {}, 45), 7, kDefaults, 0.f, false, "146115 of 1 bytes dropped"}),
    [](const ::testing::TestParamInfo<NumbersCase>& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores, so the spaces of the
        // description are replaced.
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(CountryVoteTest, TheReportTextIsKeptInItsGbkBytes)
{
    // Compared byte by byte, so a change of the source's text encoding that altered the constant
    // would fail here.
    EXPECT_EQ(std::string(Dax::CCountryVote::kReport), ReportBytes());
}

TEST_F(CountryVoteTest, APeriodDuringAWarKeepsTheCountdownWithoutAButton)
{
    ASSERT_NO_FATAL_FAILURE(EnterEligible());
    // Set before the period arrives, because the button is decided when the message is handled.
    SetWarState(1);
    ASSERT_NO_FATAL_FAILURE(Period({22214, 22218}, {3, 4}, 50));
    EXPECT_EQ(VoteButton(), nullptr);
    // The war withholds the button alone; the votes and the countdown are taken over as usual.
    EXPECT_EQ(Vote()->GetVotes(), (std::map<int, int>{{22214, 3}, {22218, 4}}));
    EXPECT_GT(Vote()->GetSecondsLeft(), 49.f);
}

TEST_F(CountryVoteTest, TheCaptionCountsDownToZeroAndThenStops)
{
    ASSERT_NO_FATAL_FAILURE(EnterEligible());
    ASSERT_NO_FATAL_FAILURE(Period({22214}, {1}, 2));
    Tap(Child<Dax::CButton>(VoteButton(), "mainUI_btn_toupiao_u1"));
    Dax::CButton* cast = Child<Dax::CButton>(VoteWindow(), "currency_btn411");
    ASSERT_NE(cast, nullptr);
    // Read after the window is open, so the frames used so far are already taken off and the next
    // steps can be measured from here.
    const float left = Vote()->GetSecondsLeft();
    // Frame times that end 0.25 s before the period's end, then 0.5 s after it.
    Pass(left - 0.25f);
    // A quarter of a second is left, and cutting it to whole seconds gives 0.
    EXPECT_EQ(cast->GetText(), T(108910010) + "(0秒)");
    Pass(0.5f);
    EXPECT_EQ(cast->GetText(), T(108910010) + "(0秒)") << "the last fraction shows 0";
    // The countdown now stands near -0.25 and stays negative, which is what ends the refreshing of
    // the caption.
    ASSERT_LT(Vote()->GetSecondsLeft(), 0.f);
    Pass(1.f);
    // At about -1.25 a caption still being refreshed would read -1, so the unchanged 0 proves that
    // it has stopped.
    EXPECT_EQ(cast->GetText(), T(108910010) + "(0秒)") << "no longer refreshed";
    // Before any result the button and window stay.
    Pass(5.f);
    EXPECT_NE(VoteButton(), nullptr);
    EXPECT_NE(VoteWindow(), nullptr);
}

TEST_F(CountryVoteTest, AResultShowsTheWinnerFor110SecondsAndSetsTheCountrysBuff)
{
    ASSERT_NO_FATAL_FAILURE(EnterEligible());
    ASSERT_NO_FATAL_FAILURE(Period({22214, 22218}, {3, 9}, 5));
    Tap(Child<Dax::CButton>(VoteButton(), "mainUI_btn_toupiao_u1"));
    ASSERT_NE(VoteWindow(), nullptr);
    // The result arrives while the period's 5 s are still running. The vote window gives way at
    // once, but the remaining seconds are still counted down before the result's own time starts.
    ASSERT_NO_FATAL_FAILURE(Result(22218, 9));
    EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance()->GetCountryDebuff(), 22218);
    EXPECT_EQ(VoteWindow(), nullptr);
    EXPECT_EQ(VoteButton(), nullptr);
    ASSERT_NE(ResultButton(), nullptr);
    Dax::CWidgetForm* result = ResultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Text(result, "static_txt9"), "9");
    EXPECT_EQ(Text(result, "static_txt10"), "防御提升");
    EXPECT_EQ(Text(result, "static_txt11"), T(108910011));
    EXPECT_EQ(Text(result, "static_txt1"), T(108910012));
    EXPECT_EQ(Text(result, "static_txt8"), T(108910009));
    Frames(1);
    EXPECT_TRUE(Has(FramesIn(Child<Dax::CWidget>(result, "buff1")), "buff_64_fang.png"));
    // Closed by its button and opened again from the HUD.
    Tap(Child<Dax::CButton>(result, "currency_btn_close_u1"));
    ASSERT_TRUE(UntilHandled(MsgId::kCountryVoteResultClose));
    Frames(1);
    EXPECT_EQ(ResultWindow(), nullptr);
    Tap(Child<Dax::CButton>(ResultButton(), "mainUI_btn_depiao_u1"));
    ASSERT_NE(ResultWindow(), nullptr);

    // The period's own countdown runs out first, then the 110 s of the result.
    for (int i = 0; i < 10; ++i) Pass(1.f);
    // At most 5 s were left, so ten seconds carry the countdown below zero, and from there the
    // result's time runs.
    ASSERT_LT(Vote()->GetSecondsLeft(), 0.f);
    for (int i = 0; i < 105; ++i) Pass(1.f);
    // The loops have passed 115 s. About 5 of them finish the period and about 110 go to the
    // result, which is at its edge and still shown; the next six seconds take it well beyond.
    EXPECT_NE(ResultButton(), nullptr) << "110 s have not run out";
    for (int i = 0; i < 6; ++i) Pass(1.f);
    EXPECT_EQ(ResultButton(), nullptr);
    EXPECT_EQ(ResultWindow(), nullptr);

    // A later period's button closes in the first frame after its countdown falls below zero.
    ASSERT_NO_FATAL_FAILURE(Period({22214}, {1}, 1));
    ASSERT_NE(VoteButton(), nullptr);
    Pass(0.5f);
    EXPECT_NE(VoteButton(), nullptr);
    // Together with the half second before, this makes 1.25 s against a period of 1 s, so the
    // countdown crosses zero inside this step.
    Pass(0.75f);
    ASSERT_LT(Vote()->GetSecondsLeft(), 0.f);
    EXPECT_NE(VoteButton(), nullptr) << "the frame that crosses zero only counts";
    // Even a very short frame is enough now, because the closing depends on the countdown being
    // negative at the frame's start.
    Pass(0.01f);
    EXPECT_EQ(VoteButton(), nullptr);
}

TEST_F(CountryVoteTest, AWarStartingDuringTheResultClosesEverythingAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterEligible());
    // A period of 0 s is over almost at once, so the result's time is already running when the war
    // begins.
    ASSERT_NO_FATAL_FAILURE(Period({22214}, {1}, 0));
    ASSERT_NO_FATAL_FAILURE(Result(22214, 1));
    ASSERT_NE(ResultWindow(), nullptr);
    Pass(0.5f);
    ASSERT_NE(ResultButton(), nullptr);
    SetWarState(2);
    // Only about half a second of the 110 s has passed, so the closing can come only from the war
    // state.
    Pass(0.1f);
    EXPECT_EQ(ResultButton(), nullptr);
    EXPECT_EQ(ResultWindow(), nullptr);
}

TEST_F(CountryVoteTest, AResultDuringWarState1OnlySetsTheBuff)
{
    ASSERT_NO_FATAL_FAILURE(EnterEligible());
    ASSERT_NO_FATAL_FAILURE(Period({22214, 22218}, {1, 2}, 30));
    ASSERT_NE(VoteButton(), nullptr);
    // Set after the period, so that its button is already there and the test can show that the
    // result leaves it alone.
    SetWarState(1);
    ASSERT_NO_FATAL_FAILURE(Result(22218, 2));
    // The buff applies to the whole country, so it is set even when nothing is shown to this hero.
    EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance()->GetCountryDebuff(), 22218);
    EXPECT_EQ(ResultButton(), nullptr);
    EXPECT_EQ(ResultWindow(), nullptr);
    EXPECT_NE(VoteButton(), nullptr) << "the period's button stays";
}

struct HeroCase {
    const char* what;
    int level;
    bool guild;
    // Whether the client has the constant holding the required level. Without it no hero is
    // eligible, however high his level.
    bool constant;
};

class IneligibleHero : public CountryVoteTest, public ::testing::WithParamInterface<HeroCase> {
protected:
    void SetUp() override
    {
        CountryVoteTest::SetUp();
        // Both values are set before Enter(), which the test body calls, so that the hero and the
        // constants start with them.
        m_heroLevel = GetParam().level;
        m_withLevelConstant = GetParam().constant;
    }
};

TEST_P(IneligibleHero, SeesNoButtonsButTheCountrysBuffIsSet)
{
    // EnterEligible() would always join a guild, so the test enters plainly and joins only where
    // the case asks for it.
    ASSERT_NO_FATAL_FAILURE(Enter());
    if (GetParam().guild) {
        ASSERT_NO_FATAL_FAILURE(JoinGuild(kKingGuild));
    }
    ASSERT_NO_FATAL_FAILURE(Period({22214, 22218}, {1, 2}, 30));
    EXPECT_EQ(VoteButton(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Result(22218, 2));
    EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance()->GetCountryDebuff(), 22218);
    EXPECT_EQ(ResultButton(), nullptr);
    EXPECT_EQ(ResultWindow(), nullptr);
}

// Each row breaks one condition and meets the other two, so a check that was dropped fails exactly
// the row named after it.
INSTANTIATE_TEST_SUITE_P(Heroes, IneligibleHero,
                         ::testing::Values(HeroCase{"below_the_level", kVoteLevel - 1, true, true},
                                           HeroCase{"without_a_guild", kVoteLevel + 5, false, true},
                                           HeroCase{"without_the_constant", kVoteLevel + 5, true, false}),
                         [](const ::testing::TestParamInfo<HeroCase>& info) { return std::string(info.param.what); });

// The hero's own guild id decides, whatever the guild manager's last record (121390) says: the
// hero's id is set straight on it here, as the guild feature sets it.
struct GuildCase {
    const char* what;
    bool record;               // a 121390 record of the king guild first
    unsigned long long guild;  // then the hero's own guild id
    bool eligible;
};

class HeroGuild : public CountryVoteTest, public ::testing::WithParamInterface<GuildCase> {};

TEST_P(HeroGuild, DecidesTheVoteAndResultButtons)
{
    const GuildCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter());
    if (c.record) {
        ASSERT_NO_FATAL_FAILURE(JoinGuild(kKingGuild));
    }
    // Comes after the record, to replace the id it brought, and before the period, where the
    // eligibility is checked.
    Hero()->_SetBanghuiID(c.guild);
    ASSERT_NO_FATAL_FAILURE(Period({22214, 22218}, {1, 2}, 30));
    // The same condition decides the vote button, the result button and the result window, so they
    // all follow the one expected value.
    EXPECT_EQ(VoteButton() != nullptr, c.eligible);
    ASSERT_NO_FATAL_FAILURE(Result(22218, 2));
    EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance()->GetCountryDebuff(), 22218);
    EXPECT_EQ(ResultButton() != nullptr, c.eligible);
    EXPECT_EQ(ResultWindow() != nullptr, c.eligible);
}

// The first row has the id without a record and the second the record without the id, so only a
// check of the hero's own id passes both.
INSTANTIATE_TEST_SUITE_P(Changes, HeroGuild,
                         ::testing::Values(GuildCase{"a_guild_without_a_guild_record", false, kKingGuild, true},
                                           GuildCase{"no_guild_after_a_guild_record", true, 0, false}),
                         [](const ::testing::TestParamInfo<GuildCase>& info) { return std::string(info.param.what); });

// Seconds left near the top of the 32-bit range are shown as the float holds them.
TEST_F(CountryVoteTest, TheCaptionShowsTheLargestSecondsLeft)
{
    ASSERT_NO_FATAL_FAILURE(EnterEligible());
    ASSERT_NO_FATAL_FAILURE(Period({22214}, {1}, INT32_MAX));
    Tap(Child<Dax::CButton>(VoteButton(), "mainUI_btn_toupiao_u1"));
    Dax::CButton* cast = Child<Dax::CButton>(VoteWindow(), "currency_btn411");
    ASSERT_NE(cast, nullptr);
    // A float cannot hold 2147483647 and rounds it to 2147483648. That is one more than a 32-bit
    // integer can hold, so the caption must not pass the value through one.
    EXPECT_EQ(cast->GetText(), T(108910010) + "(2147483648秒)");
    Pass(1.f);
    // Neighbouring floats of this size lie more than a hundred apart, so taking off one second
    // rounds back to the same value.
    EXPECT_EQ(cast->GetText(), T(108910010) + "(2147483648秒)");
}

// An eligible hero at the level itself sees the button.
TEST_F(CountryVoteTest, AHeroAtTheLevelSeesTheButton)
{
    // The required level itself is enough. The case one level below it is among the ineligible
    // heroes above.
    m_heroLevel = kVoteLevel;
    ASSERT_NO_FATAL_FAILURE(EnterEligible());
    ASSERT_NO_FATAL_FAILURE(Period({22214}, {1}, 30));
    EXPECT_NE(VoteButton(), nullptr);
}

TEST_F(CountryVoteTest, AShortResultIsDroppedAndAWinnerWithoutARecordShowsNoWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterEligible());
    // Sets a known value, so that the check after the short message can tell that it was not
    // touched.
    Dax::CGlobalInstanceMsg::GetInstance()->SetCountryDebuff(0);
    fixtures::VoteResultRecord r;
    r.buff = 22214;
    r.votes = 3;
    // The complete message has 12 bytes, and cutting 2 leaves the 10 named in the report line.
    ASSERT_NO_FATAL_FAILURE(SendRaw(MsgId::kCountryVoteResult, r.Encode(2)));
    EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance()->GetCountryDebuff(), 0);
    EXPECT_EQ(ResultButton(), nullptr);
    EXPECT_EQ(ReportLines("146116 of 10 bytes dropped"), 1);

    const int before = ReportLines(ReportBytes());
    ASSERT_NO_FATAL_FAILURE(Result(99999, 3));
    // The id is stored before its record is looked up, so even an unknown winner sets the
    // country's buff; only the window is left out and the error report written.
    EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance()->GetCountryDebuff(), 99999);
    EXPECT_EQ(ResultWindow(), nullptr);
    EXPECT_EQ(ReportLines(ReportBytes()), before + 1);
}

} // namespace
