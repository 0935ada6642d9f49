// The drop dispatcher's single instance: made by the main logic with the rule sets in
// place and deleted at the exit; a second one, or asking before there is one, opens the
// "Assert error" box and goes on.
#include "../kernel/KernelFixture.h"

#include "Engine/Alert.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CDragEvent.h"

namespace {

size_t AssertBoxes() { return engine::Alert::countWithTitle("Assert error"); }

TEST(DragDispatcher, ASecondOneTakesOverAfterTheBoxAndAskingForNoneOpensIt)
{
    const size_t before = AssertBoxes();
    Dax::CDragEvent first;
    EXPECT_EQ(Dax::CDragEvent::Instance(), &first);
    EXPECT_EQ(AssertBoxes(), before);
    {
        Dax::CDragEvent second;
        EXPECT_EQ(AssertBoxes(), before + 1);
        EXPECT_EQ(Dax::CDragEvent::Instance(), &second);
    }
    // The newer one's end cleared the instance.
    EXPECT_EQ(Dax::CDragEvent::Instance(), nullptr);
    EXPECT_EQ(AssertBoxes(), before + 2);
}

int g_calls = 0;
void CountCall(const Dax::DragParam&, const Dax::DragParam&) { ++g_calls; }

TEST(DragDispatcher, TheSourcesKindExactlySelectsTheRuleSetAndNullRecordsReachNone)
{
    Dax::CDragEvent dispatcher;
    Dax::CDragEvent::SetRuleSet("probeUI", &CountCall);
    Dax::DragParam source;
    Dax::DragParam target;
    target.kind = "packUI";
    const struct {
        const char* what;
        const char* kind;
        bool withSource;
        bool withTarget;
        int calls;
    } cases[] = {
        {"its kind", "probeUI", true, true, 1},
        {"another case", "ProbeUI", true, true, 0},
        {"a longer name", "probeUI ", true, true, 0},
        {"no source", "probeUI", false, true, 0},
        {"no target", "probeUI", true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_calls = 0;
        source.kind = c.kind;
        dispatcher.DoDragEvent(c.withSource ? &source : nullptr, c.withTarget ? &target : nullptr);
        EXPECT_EQ(g_calls, c.calls);
    }
    // A removed set no longer acts.
    Dax::CDragEvent::SetRuleSet("probeUI", nullptr);
    g_calls = 0;
    source.kind = "probeUI";
    dispatcher.DoDragEvent(&source, &target);
    EXPECT_EQ(g_calls, 0);
}

class DragDispatcherLife : public kerneltest::KernelTest {};

TEST_F(DragDispatcherLife, TheMainLogicMakesItAndTheExitDeletesIt)
{
    const size_t before = AssertBoxes();
    CMainLogic* logic = Launch();
    ASSERT_NE(logic, nullptr);
    EXPECT_NE(Dax::CDragEvent::Instance(), nullptr);
    EXPECT_EQ(AssertBoxes(), before);
    ::SendMsg(MsgId::kExitConfirmed, nullptr, 0);
    Frames(2);
    EXPECT_EQ(Dax::CDragEvent::GetInstance(), nullptr);
    delete logic;
    EXPECT_EQ(AssertBoxes(), before);
}

}  // namespace
