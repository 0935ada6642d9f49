// Process-wide helpers the main logic owns for the whole run.

#include "KernelFixture.h"

#include "Message/MsgIds.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Animation/AnimationManager.h"
#include "SDK/gui/CClickEvent.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"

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

// The box names the source by its path inside the project, with its extension, whichever
// folder or machine built it.
TEST(AssertSource, TheBoxNamesTheSourceFileInsideTheProject)
{
    ASSERT_EQ(Dax::ClickDragMgr::GetInstance(), nullptr);
    ASSERT_EQ(Dax::CDragEvent::GetInstance(), nullptr);
    const struct {
        const char* what;
        std::function<void()> raise;
        std::string prefix;
    } cases[] = {
        {"a missing instance (the assert macro)", [] { Dax::ClickDragMgr::Instance(); },
         "Classes/SDK/gui/CClickEvent.cpp function:Instance line:"},
        {"a missing instance in another file", [] { Dax::CDragEvent::Instance(); },
         "Classes/SDK/gui/CDragEvent.cpp function:Instance line:"},
        {"a second construction (the singleton's own place)",
         [] {
             Dax::CDragEvent first;
             Dax::CDragEvent second;
         },
         "Classes/SDK/gui/CDragEvent.cpp function:CDragEvent line:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Alert::clearHistory();
        c.raise();
        const auto boxes = engine::Alert::history();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Assert error");
        EXPECT_EQ(boxes[0].text.rfind(c.prefix, 0), 0u) << boxes[0].text;
    }
    engine::Alert::clearHistory();
}

} // namespace
