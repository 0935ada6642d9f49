// The conquer detail of the task window's layouts shows its fast-finish button in the band
// the detail area first shows, where a tap reaches it (the demo taps it by name).

#include "TaskWindowKit.h"

#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetMgr.h"

namespace {

class DemoConquerDetail : public windowtest::TaskWindowTest {};

TEST_F(DemoConquerDetail, TheFastFinishButtonShowsInTheDetailAreaAndATapOnItAsks)
{
    Monster(7001, "狼", 1, 12);
    SConquer c;
    c.id = 8101;
    c.monster = 7001;
    c.kills = 5;
    Conquer(c);
    m_gold = 1000000;
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::TaskSnapshot s;
    fixtures::ConquerTaskRecord task;
    task.instanceId = 50001;
    task.taskId = 8101;
    s.conquer = {task};
    ASSERT_NO_FATAL_FAILURE(Snapshot(s));
    ASSERT_NO_FATAL_FAILURE(Open(1, 0));
    Dax::CButton* fast = In<Dax::CButton>(Window()->GetTaoFaDetail(), "currency_btn_start_u1");
    ASSERT_NE(fast, nullptr);
    // The detail area first shows the top of the detail: the button must stand there.
    EXPECT_EQ(Windows()->FindShownWidget("currency_btn_start_u1"), fast);
    Tap(fast);
    // The detail area hands the click on a tenth of a second after the tap.
    Pass(0.1f);
    ASSERT_TRUE(UntilHandled(161)) << "the tap missed the button";
}

}  // namespace
