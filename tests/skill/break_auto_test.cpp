// The automatic series against the loopback server: every answer (158102) starts the
// 0.3 s timer on the frame time passed to the panel, and the next attempt (158201)
// reaches the server only when that time has run; the stop button ends the series.
#include "BreakKit.h"

namespace breaktest {
namespace {

class BreakAuto : public BreakTest {
protected:
    void SetUp() override
    {
        items = {{kPill, 3}};
        BreakTest::SetUp();
    }
};

TEST_F(BreakAuto, EachAnswerIsFollowedByTheNextAttemptAfterThreeTenthsOfASecond)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    ASSERT_NE(Open(), nullptr);
    m_panel->OnAutoBreakBtnClicked(nullptr);
    ASSERT_EQ(AtServer(MsgId::kRealmBreakRequest, 1).size(), 1u);
    // Frames before an answer start nothing.
    for (int i = 0; i < 10; ++i)
        Tick(0.1f);
    EXPECT_EQ(Attempts(), 1u);
    for (size_t answered = 1; answered <= 3; ++answered) {
        SCOPED_TRACE(answered);
        ASSERT_NO_FATAL_FAILURE(Answer(3, static_cast<int>(10 * answered), 0, 0, 10));
        EXPECT_FLOAT_EQ(m_panel->GetAutoTimer(), 0.3f);
        Tick(0.1f);
        Tick(0.19f);
        EXPECT_GT(m_panel->GetAutoTimer(), 0.f);
        EXPECT_EQ(Attempts(), answered) << "before 0.3 s";
        Tick(0.02f);
        const auto sent = AtServer(MsgId::kRealmBreakRequest, answered + 1);
        ASSERT_EQ(sent.size(), answered + 1) << "after 0.31 s";
        EXPECT_EQ(sent.back().payload, IntsPayload({0}));
        // One attempt per answer: more frames send nothing further.
        for (int i = 0; i < 5; ++i)
            Tick(0.1f);
        EXPECT_EQ(Attempts(), answered + 1);
        EXPECT_EQ(m_panel->GetState(), 1);
    }
    // Stopped while an answer's timer runs: the timer's end sends nothing, nor does a
    // later answer start it.
    ASSERT_NO_FATAL_FAILURE(Answer(3, 40, 0, 0, 10));
    m_panel->OnStopAutoBreakBtnClicked(nullptr);
    for (int i = 0; i < 5; ++i)
        Tick(0.1f);
    ASSERT_NO_FATAL_FAILURE(Answer(3, 50, 0, 0, 10));
    EXPECT_LT(m_panel->GetAutoTimer(), 0.f);
    for (int i = 0; i < 5; ++i)
        Tick(0.1f);
    EXPECT_EQ(Attempts(), 4u);
}

// A frame time that uses up the wait exactly still makes the next attempt: the series
// does not stand still on a timer of zero.
TEST_F(BreakAuto, AWaitUsedUpExactlyMakesTheNextAttempt)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    ASSERT_NE(Open(), nullptr);
    m_panel->OnAutoBreakBtnClicked(nullptr);
    ASSERT_NO_FATAL_FAILURE(Answer(3, 10, 0, 0, 10));
    Tick(Dax::CStartBreakRealm::kAutoDelay);
    EXPECT_EQ(Attempts(), 2u);
    for (int i = 0; i < 5; ++i)
        Tick(0.1f);
    EXPECT_EQ(Attempts(), 2u);
}

TEST_F(BreakAuto, AFailedRequirementDuringTheSeriesEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    ASSERT_NE(Open(), nullptr);
    m_panel->OnAutoBreakBtnClicked(nullptr);
    ASSERT_EQ(AtServer(MsgId::kRealmBreakRequest, 1).size(), 1u);
    // The answer moves the hero to a realm without a row: the next check stops the series.
    ASSERT_NO_FATAL_FAILURE(Answer(7, 0, 0, 0, 10));
    EXPECT_FLOAT_EQ(m_panel->GetAutoTimer(), 0.3f);
    Tick(0.31f);
    EXPECT_EQ(m_panel->GetState(), 0);
    EXPECT_EQ(Buttons(), "++-");
    EXPECT_EQ(Attempts(), 1u);
}

}  // namespace
}  // namespace breaktest
