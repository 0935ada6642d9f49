// Process-wide helpers the main logic owns for the whole run.

#include "KernelFixture.h"

#include "Message/MsgIds.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Animation/AnimationManager.h"
#include "SDK/gui/CClickEvent.h"
#include "SDK/gui/CDrag.h"

using namespace kerneltest;

namespace {

TEST_F(KernelTest, MainLogicOwnsTheClickRegistryAndTheAnimationFileCache)
{
    size_t boxesBefore = engine::Alert::countWithTitle("Assert error");
    CMainLogic* logic = Launch();
    ASSERT_NE(logic, nullptr);
    EXPECT_NE(Dax::ClickDragMgr::GetInstance(), nullptr);
    EXPECT_NE(Dax::CDrag::GetInstance(), nullptr);
    // Long presses and animation players reach them without the missing-instance box.
    EXPECT_NE(Dax::ClickDragMgr::Instance(), nullptr);
    EXPECT_NE(CAniFormatMananger::Instance(), nullptr);
    EXPECT_NE(Dax::CAnimationManager::Instance(), nullptr);
    EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), boxesBefore);

    ::SendMsg(MsgId::kExitConfirmed, nullptr, 0);
    Frames(2);
    EXPECT_EQ(Dax::ClickDragMgr::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CDrag::GetInstance(), nullptr);
    delete logic;
    {
        // The cache's slot is free again: a new one is no second instance.
        CAniFormatMananger fresh;
        EXPECT_EQ(CAniFormatMananger::Instance(), &fresh);
        Dax::CAnimationManager manager;
        EXPECT_EQ(Dax::CAnimationManager::Instance(), &manager);
    }
    EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), boxesBefore);
}

} // namespace
