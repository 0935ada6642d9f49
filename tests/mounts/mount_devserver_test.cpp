// The dev server's mount answers: a table of requests against the kept record (the bytes
// of each answer, the printed line, the state after it), and the play under the client on
// loopback: the record reaches the hero as it enters, a tap on the bless reminder asks for
// the advancement, whose window opens, and an attempt comes back as added bless.

#include "MountKit.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "Kernel/AppDelegate.h"
#include "Logic/Mount/HorseLayerUp.h"
#include "Logic/Mount/HorseSkillUpPanel.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "devserver/MountPlay.h"
#include "loopback/ProtocolServer.h"

using namespace mounttest;
using devserver::MountResponder;

namespace {

// Stdout captured for as long as it lives: an assertion that ends the test early must not
// leave the capture on (the next test's capture would abort the program), and what it caught
// (the failure lines among it) is printed again.
class CapturedStdout {
public:
    CapturedStdout() { testing::internal::CaptureStdout(); }
    // Getting the captured text also ends the capture, so this runs only when Take() has not
    // already done it; in a test that ran to its end there is nothing left to print here.
    ~CapturedStdout()
    {
        if (!m_taken)
            std::fputs(testing::internal::GetCapturedStdout().c_str(), stdout);
    }
    std::string Take()
    {
        // Set before the capture is ended, so the destructor does not ask for it a second time.
        m_taken = true;
        return testing::internal::GetCapturedStdout();
    }

private:
    bool m_taken = false;
};

// Expected answers go through the same frame encoder as server frames, which lets a case compare
// the id and the payload together as one string of bytes.
std::string Frame(uint32_t id, const std::string& payload) { return loopback::EncodeServerFrame(id, payload); }

// Builds the riding state by hand, field by field: hero as 64 bits, mount as 16, state as 8. A
// mounted hero is (900, 7, 1); a dismounted one is (900, 0, 0), with the mount number cleared as
// well as the state.
std::string RideFrame(uint64_t hero, int mount, int state)
{
    fixtures::ByteWriter w;
    w.U64(hero).I16(static_cast<int16_t>(mount)).U8(static_cast<uint8_t>(state));
    return Frame(126103, std::string(w.bytes().begin(), w.bytes().end()));
}

TEST(MountDevServer, AnswersEachRequestFromTheKeptRecord)
{
    MountResponder play(900);
    // A second copy of the starting record, for the same hero id as the responder. The cases
    // change this copy by their own rules, and the responder's record has to keep pace with it.
    loopback::HorseRecord expect = MountResponder::DemoRecord(900);
    // The printed lines in the table are literals that begin at stage 1 with bless 30, so another
    // demo start stops the test here rather than in every row.
    ASSERT_EQ(expect.stage, 1);
    ASSERT_GT(expect.bless, 0) << "the demo reminder needs bless to spend";
    const MountResponder::Stage stage1 = MountResponder::DemoStages().at(1);

    // One value serves both failed attempts because the result carries the bless gained, not the
    // total: the record goes 30, 40, 50 while each answer says 10.
    loopback::HorseAdvanceResult failed;
    failed.bless = MountResponder::kBlessStep;
    failed.kind = 1;
    failed.exp = 2 * MountResponder::kBlessStep;
    failed.itemId = stage1.item;
    failed.count = stage1.count;
    failed.money = stage1.money;
    // Copied after the item, count and money are filled in, so a success reports the same cost as
    // a failure and differs only in the fields reset below.
    loopback::HorseAdvanceResult succeeded = failed;
    succeeded.success = 1;
    succeeded.bless = succeeded.exp = succeeded.kind = 0;

    // One request and all that must follow from it. A null change means the record stays as it
    // was, an empty line means nothing is printed, and an empty answer means no frame is sent.
    struct Case {
        uint32_t id;
        std::string payload;
        const char* line;
        // The record after the request, then the answer built from it.
        std::function<void(loopback::HorseRecord&)> change;
        std::function<std::string(const loopback::HorseRecord&)> answer;
        // Absolute values after the request, not differences, so a row that touches neither
        // repeats the numbers of the row before.
        int riding, draws;
    };
    // The rows run in order against one responder and one expected record, so each depends on
    // those above it. Adding, removing or moving an attempt or a draw shifts the bless, skills and
    // draw counts that later rows expect.
    const Case cases[] = {
        {126201, "", "mount record 126201: stage 1, bless 30 (126101)", nullptr,
         [](const loopback::HorseRecord& r) { return Frame(126101, loopback::HorseInfoPayload(r)); }, 0, 0},
        {126203, "", "mount advancement panel 126203: opened (126104)", nullptr,
         [](const loopback::HorseRecord&) { return Frame(126104, loopback::HorseLayerUpOpenPayload()); }, 0, 0},
        {126204, std::string(1, '\0'), "mount advancement 126204: failed, bless 40 (126105)",
         [](loopback::HorseRecord& r) { r.bless += MountResponder::kBlessStep; },
         [&](const loopback::HorseRecord&) { return Frame(126105, loopback::HorseAdvanceResultPayload(failed)); }, 0,
         0},
        {126204, std::string(1, '\0'), "mount advancement 126204: failed, bless 50 (126105)",
         [](loopback::HorseRecord& r) { r.bless += MountResponder::kBlessStep; },
         [&](const loopback::HorseRecord&) { return Frame(126105, loopback::HorseAdvanceResultPayload(failed)); }, 0,
         0},
        // The third attempt succeeds: the result, then the record at the next stage.
        {126204, std::string(1, '\0'), "mount advancement 126204: success, stage 2 (126105, 126101)",
         [](loopback::HorseRecord& r) {
             // The bless gathered at the old stage, 50 by now, is not carried over to the new one.
             r.stage = 2;
             r.bless = 0;
         },
         [&](const loopback::HorseRecord& r) {
             // Two frames in one answer, and the byte comparison fixes their order. The record
             // passed in has already been changed, so the second frame shows stage 2 with no
             // bless.
             return Frame(126105, loopback::HorseAdvanceResultPayload(succeeded)) +
                    Frame(126101, loopback::HorseInfoPayload(r));
         },
         0, 0},
        {126204, "", "mount advancement 126204 cut short: not answered", nullptr,
         [](const loopback::HorseRecord&) { return std::string(); }, 0, 0},
        {126209, "", "mount skill panel 126209: 0 draws (126113)", nullptr,
         [](const loopback::HorseRecord&) {
             return Frame(126113, loopback::HorseSkillPanelPayload(0, MountResponder::kRodPrice,
                                                                   MountResponder::kPentePrice));
         },
         0, 0},
        // The rod draws the three skills: the known two gain, the third joins the list.
        {126205, "", "mount lucky rod 126205: three skills drawn (126106)",
         [](loopback::HorseRecord& r) {
             // Relies on the demo record starting with at least two skills, and the append below
             // on there being exactly two: the lucky pente row then finds skill 103 at index 2.
             r.skills[0].exp += 20;
             r.skills[1].exp += 20;
             r.skills.push_back({1, 103, 20});
         },
         [](const loopback::HorseRecord&) {
             // The list holds what this draw gave, not the totals. Skill 103 shows the difference
             // in the next row: its record reaches 20 + 60 = 80, while the answer says 60.
             return Frame(126106, loopback::HorseSkillListPayload({{1, 101, 20}, {1, 102, 20}, {1, 103, 20}}));
         },
         0, 1},
        {126206, "", "mount lucky pente 126206: skill 103 drawn (126107)",
         [](loopback::HorseRecord& r) { r.skills[2].exp += 60; },
         [](const loopback::HorseRecord&) { return Frame(126107, loopback::HorseSkillOnePayload({1, 103, 60})); }, 0,
         2},
        {126209, "", "mount skill panel 126209: 2 draws (126113)", nullptr,
         [](const loopback::HorseRecord&) {
             return Frame(126113, loopback::HorseSkillPanelPayload(2, MountResponder::kRodPrice,
                                                                   MountResponder::kPentePrice));
         },
         0, 2},
        {126208, "", "mount cool-down clear 126208: cleared (126101)",
         [](loopback::HorseRecord& r) { r.cdSeconds = 0; },
         [](const loopback::HorseRecord& r) { return Frame(126101, loopback::HorseInfoPayload(r)); }, 0, 2},
        // Mount 7 (16 bits, then 1), then down again; a cut request rides nothing.
        {126202, std::string("\x00\x07\x01", 3), "mount ride 126202: the hero mounts 7 (126103)", nullptr,
         [](const loopback::HorseRecord&) { return RideFrame(900, 7, 1); }, 7, 2},
        {126202, std::string("\x00\x07", 2), "mount ride 126202 cut short: not answered", nullptr,
         [](const loopback::HorseRecord&) { return std::string(); }, 7, 2},
        {126202, std::string("\x00\x07\x00", 3), "mount ride 126202: the hero dismounts (126103)", nullptr,
         [](const loopback::HorseRecord&) { return RideFrame(900, 0, 0); }, 0, 2},
        // Not a mount request.
        {126102, "", "", nullptr, [](const loopback::HorseRecord&) { return std::string(); }, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.line);
        // Must come before the answer is built, since answers that include the record are encoded
        // from its state after the request.
        if (c.change)
            c.change(expect);
        // Captured per case so each line is matched alone. No assertion stands between start and
        // end, so the capture cannot be left on by an early return.
        testing::internal::CaptureStdout();
        const std::string answer = play.Answer(c.id, c.payload);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed, *c.line ? std::string("devserver: ") + c.line + "\n" : std::string());
        EXPECT_EQ(answer, c.answer(expect));
        // Encoding both records compares them through the fields the client is sent. It runs for
        // the refused and cut short requests too, where the record must not have moved.
        EXPECT_EQ(Frame(126101, loopback::HorseInfoPayload(play.record())), Frame(126101, loopback::HorseInfoPayload(expect)));
        EXPECT_EQ(play.riding(), c.riding);
        EXPECT_EQ(play.draws(), c.draws);
    }
}

TEST(MountDevServer, NoAttemptPastTheLastStageAndNoDrawPastTheDailyTen)
{
    MountResponder play(900);
    testing::internal::CaptureStdout();
    const int stages = static_cast<int>(MountResponder::DemoStages().size());
    // The attempt limit keeps the loop finite if the stage stops rising. At three attempts a
    // stage, going from stage 1 to the last takes 3 * (stages - 2), which fits within it.
    for (int attempt = 0; attempt < 3 * stages && play.record().stage + 1 < stages; ++attempt)
        EXPECT_FALSE(play.Answer(126204, std::string(1, '\0')).empty());
    // Shows that the loop ended by reaching the last stage and not by running out of attempts.
    EXPECT_EQ(play.record().stage, stages - 1);
    EXPECT_TRUE(play.Answer(126204, std::string(1, '\0')).empty());
    // Alternates the two kinds of draw, starting with 126206, so the allowance is used up by both
    // together. Both being refused afterwards shows that they share one count.
    for (int i = 0; i < MountResponder::kDrawsPerDay; ++i)
        EXPECT_FALSE(play.Answer(i % 2 ? 126205 : 126206, "").empty()) << i;
    EXPECT_TRUE(play.Answer(126205, "").empty());
    EXPECT_TRUE(play.Answer(126206, "").empty());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("devserver: mount advancement 126204 at the last stage: not answered\n"), std::string::npos);
    EXPECT_NE(printed.find("devserver: mount lucky rod 126205: no draw left today, not answered\n"), std::string::npos);
    EXPECT_NE(printed.find("devserver: mount lucky pente 126206: no draw left today, not answered\n"),
              std::string::npos);
}

// The client against the play on loopback, with the demo's mount tables.
class MountDevServerTest : public MountTest {
protected:
    void WriteAssets() override
    {
        MountTest::WriteAssets();
        ASSERT_TRUE(MountResponder::WriteContent(m_assets));
    }
    void SetUp() override
    {
        MountTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        // Installed only after the hero has entered, so the play answers what the client sends
        // from here on.
        m_game.setReplyHandler([this](const loopback::ReceivedFrame& f) { return m_play.answer(f); });
    }
    void TearDown() override
    {
        // The handler holds this fixture and its m_play, which is destroyed before the base
        // class's members, so it is removed before the base is torn down.
        m_game.setReplyHandler(nullptr);
        MountTest::TearDown();
    }
    void HeroRecord(fixtures::HeroEnterRecord& hero) override
    {
        hero.level = 30;
        // Enough to pay the 800 that the stage-1 row asks for an attempt.
        hero.money = 100000;
    }
    // Null until the mount logic exists, so tests check the result before using it.
    Dax::CHorseLayerUp* Panel() { return Logic() ? Logic()->GetHorseLayerUp() : nullptr; }
    // The host's summary line of the mount ("" when there is none).
    static std::string SummaryLine()
    {
        // The first call, without a buffer, only asks for the length. The buffer then gets one
        // more byte for the terminator, which the later resize drops; a negative length is treated
        // as empty.
        const int length = valto_hudSummary(nullptr, 0);
        std::string text(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
        if (length > 0)
            valto_hudSummary(&text[0], length + 1);
        text.resize(static_cast<size_t>(std::max(length, 0)));
        // The leading newline ties the match to the start of a line, and is skipped in the result.
        // In "a\nmount: x\nb" it is found at 1 and the next newline at 10, giving 10 - 1 - 1 = 8
        // characters, "mount: x". On the last line the second search finds nothing, and the huge
        // count that results is cut at the end of the text.
        const size_t at = text.find("\nmount: ");
        return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    }

    MountResponder m_play{hudtest::kHeroId};
};

TEST_F(MountDevServerTest, TheBlessReminderOpensTheAdvancementAndAnAttemptAddsBless)
{
    EXPECT_EQ(SummaryLine(), "") << "no record yet";
    // As the hero enters: its record and its riding state.
    ASSERT_TRUE(m_game.send(m_play.EntryFrames()));
    ASSERT_TRUE(UntilHandled(MsgId::kHorseInfo));
    ASSERT_TRUE(UntilHandled(MsgId::kRideState));
    Frames(1);
    ASSERT_NE(HeroHorse(), nullptr);
    EXPECT_EQ(HeroHorse()->nHorseLayer, 1);
    EXPECT_EQ(Hero()->GetHorseAdvancedBless(), 30);
    EXPECT_EQ(Hero()->GetHorseID(), 0);
    EXPECT_EQ(SummaryLine(), "mount: stage 1, bless 30");

    // Started after the entry checks, and through the guard class because many of the assertions
    // below can end the test early.
    CapturedStdout captured;
    CPresageClick click;
    click.nId = Dax::CHorseLogic::kRemindBless;
    // The reminder's click is dispatched directly as an event; the request, the answer and the
    // opening of the window then run through the client and the play.
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
    ASSERT_TRUE(UntilHandled(MsgId::kHorseLayerUpOpen));
    Frames(1);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Window(uiw::kHorseLayerUpForm), nullptr);
    ASSERT_NE(Panel()->GetMoneyText(), nullptr);
    // Comes from the stage table written with the assets, so it also shows that the client loaded
    // the demo's rows.
    EXPECT_EQ(Panel()->GetMoneyText()->GetText(), "800") << "the demo's stage-1 row";
    ASSERT_NE(Panel()->GetMateCount(), nullptr);
    EXPECT_EQ(Panel()->GetMateCount()->GetText(), "5");
    Frames(1);
    EXPECT_FALSE(DrawnIn(Window(uiw::kHorseLayerUpForm)).empty());
    EXPECT_EQ(SummaryLine(), "mount: stage 1, bless 30; advancement panel open (state 0)");
    // The window asks for the record again; the play answers that too.
    ASSERT_TRUE(UntilHandled(MsgId::kHorseInfo, 2));

    // The 5 matches the material count just read from the panel.
    PutItem(1, kMaterial, 9001, 5);
    Frames(1);
    Dax::CWidgetForm* form = Window(uiw::kHorseLayerUpForm);
    ASSERT_NE(form, nullptr);
    Tap(dynamic_cast<Dax::CButton*>(form->GetChild("mounts_btn_ksjj_u1")));
    ASSERT_TRUE(UntilHandled(MsgId::kHorseAdvanceResult));
    Frames(1);
    // The answer carried only the 10 gained, so the client has to add it to the 30 it held. The
    // next check confirms that the server's record reached the same total.
    EXPECT_EQ(Hero()->GetHorseAdvancedBless(), 40);
    EXPECT_EQ(m_play.record().bless, 40);
    const std::string printed = captured.Take();
    EXPECT_NE(printed.find("devserver: mount advancement panel 126203: opened (126104)\n"), std::string::npos);
    EXPECT_NE(printed.find("devserver: mount advancement 126204: failed, bless 40 (126105)\n"), std::string::npos);
}

TEST_F(MountDevServerTest, TheSkillPanelOpensOnItsAskAndADrawSpinsToTheServersSkills)
{
    ASSERT_TRUE(m_game.send(m_play.EntryFrames()));
    ASSERT_TRUE(UntilHandled(MsgId::kHorseInfo));
    Frames(1);
    CapturedStdout captured;
    // The request is just the message id with nothing after it, sent straight from the test
    // without going through a button.
    Dax::CDataBuff ask;
    ask.PushInt(static_cast<int>(MsgId::kMountStageAsk));
    SendMsgToServer(ask.GetData(), static_cast<unsigned int>(ask.GetLength()));
    ASSERT_TRUE(UntilHandled(MsgId::kHorseSkillPanelOpen));
    Frames(1);
    Dax::CHorseSkillUpPanel* panel = Logic()->GetHorseSkillUpPanel();
    ASSERT_NE(panel, nullptr);
    Dax::CWidgetForm* form = Window(uiw::kHorseSkillUpForm);
    ASSERT_NE(form, nullptr);
    // A missing child, or one of another type, gives null here and ends the test before the next
    // line uses it.
    ASSERT_NE(dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt_sycs")), nullptr);
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt_sycs"))->GetText(), "0/10");
    ASSERT_NE(dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt_ldgsz")), nullptr);
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt_ldgsz"))->GetText(),
              std::to_string(MountResponder::kRodPrice));
    Tap(dynamic_cast<Dax::CButton*>(form->GetChild("mounts_btn_lagan_u1")));
    ASSERT_TRUE(UntilHandled(MsgId::kHorseSkillList));
    Frames(1);
    // The reels start once the skill list has arrived, and are given up to 400 frames to stop. The
    // results are read only after that.
    EXPECT_TRUE(panel->IsRolling());
    ASSERT_TRUE(FramesUntil([panel] { return !panel->IsRolling(); }, 400));
    EXPECT_EQ(panel->GetReelResults().size(), 3u);
    // The rod yields three skills but uses up a single draw of the day.
    EXPECT_EQ(m_play.draws(), 1);
    const std::string printed = captured.Take();
    EXPECT_NE(printed.find("devserver: mount lucky rod 126205: three skills drawn (126106)\n"), std::string::npos);
}

} // namespace
