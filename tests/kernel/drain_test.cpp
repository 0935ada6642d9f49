/*
 * Checks how a frame of the main loop drains the message queue, and how the server clock follows
 * heartbeat replies. The draining tests start from the login world, post probes, run a fixed
 * number of frames and count the events the recorder received; a fake processor clock makes the
 * time budget exact. The clock tests launch a client themselves and step it with chosen frame
 * times, so that the seconds expected can be worked out by hand.
 */
#include "KernelFixture.h"

#include <atomic>

#include "Message/CPublicDispatcher.h"
#include "World/CLoadResource.h"
#include "SDK/core/Events.h"

using namespace kerneltest;

namespace {

// The client in the login world; client message 22 is the probe whose handling is
// seen as one "Server_LIST_read_Over" each.
class Draining : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        m_logic = LaunchToLogin();
        ASSERT_NE(m_logic, nullptr);
        // Hooked up after the login world is reached, so events raised on the way there are not
        // counted.
        Dax::CPublicDispatcher::GetInstance()->AddEventListener(CServerListOverEvent::EventName, &m_handled,
                                                                &EventRecorder::OnEvent);
    }
    void TearDown() override
    {
        // The recorder is a member of this fixture, so it is unhooked before the base class shuts
        // the client down. A test may have ended the dispatcher already, hence the check.
        if (Dax::CPublicDispatcher::GetInstance())
            Dax::CPublicDispatcher::GetInstance()->RemoveEventListener(&m_handled);
        KernelTest::TearDown();
    }

    static void PostProbe()
    {
        Dax::CDataBuff payload;
        payload.PushBool(false);
        ::SendMsg(22, payload.GetData(), static_cast<unsigned>(payload.GetLength()));
    }

    // Every reading of the processor clock moves it on by step ticks, so each
    // handler appears to take exactly step ticks.
    void HandlersTake(int64_t step)
    {
        // The counter is shared because std::function may copy the lambda, and it has to outlive
        // this call; the copies then go on counting together.
        auto clock = std::make_shared<std::atomic<int64_t>>(0);
        os::SetThreadCpuClockForTest([clock, step] { return clock->fetch_add(step); });
    }

    std::string MainLog() const { return LogText("MainLogic.zip"); }

    CMainLogic* m_logic = nullptr;
    EventRecorder m_handled;
};

TEST_F(Draining, MessageTwelveEndsTheFramesDraining)
{
    PostProbe();
    ::SendMsg(12, nullptr, 0);
    PostProbe();
    Frames(1);
    // The first frame handles one probe and then 12, which leaves the second probe queued.
    EXPECT_EQ(m_handled.names.size(), 1u);
    Frames(1);
    EXPECT_EQ(m_handled.names.size(), 2u);
}

TEST_F(Draining, TexturesAreUploadedOnlyInFramesThatEmptyTheQueue)
{
    Dax::CLoadResource* loader = Dax::CLoadResource::GetInstance();
    ASSERT_NE(loader, nullptr);
    loader->DecompressCallBack("res/t/", new Dax::SResData[1], 1);
    ::SendMsg(12, nullptr, 0);
    Frames(1);
    EXPECT_TRUE(loader->HasFinishedSet()) << "a frame ended by 12 gives the loader no time";
    Frames(1);
    EXPECT_FALSE(loader->HasFinishedSet());
}

// A tick is a microsecond. The budget has to be passed, not just reached: two handlers of 20000
// ticks make 40000, so a third still runs, while two of 20001 make 40002 and end the frame.
struct BudgetCase {
    int64_t ticksPerHandler;
    size_t queued;
    size_t handledFirstFrame;
    // Depends on the single handler's time being above 20000 ticks, not on the frame being cut
    // short: the 15000 case stops early and logs nothing.
    bool logged;
};

class DrainBudget : public Draining, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(DrainBudget, StopsOncePastFortyMilliseconds)
{
    const BudgetCase& c = GetParam();
    HandlersTake(c.ticksPerHandler);
    for (size_t i = 0; i < c.queued; ++i)
        PostProbe();
    Frames(1);
    EXPECT_EQ(m_handled.names.size(), c.handledFirstFrame);
    // Five frames in all are enough for the slowest case, which handles one of its three probes a
    // frame.
    Frames(4);
    EXPECT_EQ(m_handled.names.size(), c.queued) << "the rest waits for later frames";

    std::string line = "Message deal with long time[" + std::to_string(c.ticksPerHandler) + "] MsgID::22";
    std::string log = MainLog();
    EXPECT_EQ(log.find(line) != std::string::npos, c.logged) << log;
}

INSTANTIATE_TEST_SUITE_P(Handlers, DrainBudget,
                         ::testing::Values(BudgetCase{1000, 10, 10, false},     // well inside the budget
                                           BudgetCase{15000, 5, 3, false},      // 45 ms passes 40 after three
                                           BudgetCase{20000, 5, 3, false},      // exactly 20 ms is not slow
                                           BudgetCase{20001, 5, 2, true},       // 40.002 ms after two
                                           BudgetCase{50000, 3, 1, true}));     // one slow handler ends the frame

TEST_F(Draining, EachSlowHandlerIsLoggedOnce)
{
    HandlersTake(50000);
    PostProbe();
    PostProbe();
    // At 50000 ticks a frame handles one probe, so the third frame finds the queue empty and must
    // add no line.
    Frames(3);
    std::string log = MainLog();
    size_t first = log.find("MsgID::22");
    ASSERT_NE(first, std::string::npos);
    size_t second = log.find("MsgID::22", first + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(log.find("MsgID::22", second + 1), std::string::npos);
}

class Clocks : public KernelTest {};

void PostHeartbeat(int serverSeconds, int flag)
{
    Dax::CDataBuff payload;
    payload.PushInt(serverSeconds);
    payload.PushInt(0);
    payload.PushInt(flag);
    ::SendMsg(100108, payload.GetData(), static_cast<unsigned>(payload.GetLength()));
}

TEST_F(Clocks, ServerSecondsFollowTheReplyPlusElapsedTime)
{
    // The wall clock counts milliseconds: 1234567000 becomes 1234567 seconds.
    os::SetWallClockForTest([] { return int64_t(1234567000); });
    EXPECT_EQ(GetServSeconds(), 0u) << "no main logic";
    CMainLogic* logic = Launch();
    EXPECT_EQ(GetServSeconds(), 1234567u) << "before any reply: the device clock";

    PostHeartbeat(1000000, 0);
    Frames(1);
    EXPECT_EQ(GetServSeconds(), 1000000u);
    Frames(29, 0.1f);
    // 29 frames of 0.1 s add 2.9 s, and the fraction is dropped: 1000000 + 2. Half a second more
    // makes about 3.4 and so 1000003.
    EXPECT_EQ(GetServSeconds(), 1000002u);
    EXPECT_NEAR(GetElapseFromStart(), 1.0 / 60.0 + 2.9, 1e-4);

    // A reply without its fields changes nothing.
    ::SendMsg(100108, nullptr, 0);
    Frames(1, 0.5f);
    EXPECT_EQ(logic->GetServSeconds(), 1000003u);
}

TEST_F(Clocks, LogoTimeCountsButDrainsNothing)
{
    WriteLogo();
    Launch();
    PostHeartbeat(500, 0);
    Frames(10, 0.1f);
    EXPECT_NEAR(GetElapseFromStart(), 1.0, 1e-4);
    // The reply is still queued while the logo shows, so its 500 has not been taken over.
    EXPECT_NE(GetServSeconds(), 500u);
}

}  // namespace
