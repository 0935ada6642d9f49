/*
 * Checks that a failed DAX_ASSERT opens an alert box and lets execution go on, and that CSingleton
 * reports a second construction the same way. Both tests clear the global alert history first and
 * then count and read the boxes in it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Alert.h"
#include "SDK/core/Assert.h"
#include "SDK/core/Singleton.h"

namespace {

// The shape every module singleton follows.
class SampleManager : public Dax::CSingleton<SampleManager> {
public:
    SampleManager() {}
};

}  // namespace

TEST(AssertBox, FailedConditionOpensTheBoxAndCarriesOn)
{
    engine::Alert::clearHistory();
    // Must stay directly above the failing assertion, because it adds one to its own position.
    const int line = __LINE__ + 1;
    DAX_ASSERT(1 + 1 == 3);
    DAX_ASSERT(true);
    const auto boxes = engine::Alert::history();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Assert error");
    EXPECT_EQ(boxes[0].text, "tests/core/assert_test.cpp function:TestBody line:" + std::to_string(line));
}

TEST(AssertBox, SecondSingletonConstructionIsReported)
{
    engine::Alert::clearHistory();
    EXPECT_EQ(SampleManager::GetInstance(), nullptr);
    SampleManager* first = new SampleManager();
    EXPECT_EQ(SampleManager::GetInstance(), first);
    EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), 0u);

    SampleManager* second = new SampleManager();
    const auto boxes = engine::Alert::history();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("function:SampleManager line:"), std::string::npos) << boxes[0].text;
    // The newer object takes over as the instance even though its construction was reported.
    EXPECT_EQ(SampleManager::GetInstance(), second);
    delete second;
    delete first;
    EXPECT_EQ(SampleManager::GetInstance(), nullptr);
}
