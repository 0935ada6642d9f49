// The notice of a finished military-rank task: one window for successive tasks, its OK
// asking for the army window before it goes, and the 115 that holds no task id.

#include "RankKit.h"

namespace ranktest {
namespace {

class RankNotice : public RankTest {
protected:
    void SetUp() override
    {
        RankTest::SetUp();
        Task({40001, "巡营", "[[1,5]]", 10});
        Task({40005, "点将", "[[2,3]]", 25});
        Word(103520028, "军功");
        Word(103510012, "查看");
    }
    Dax::CWidgetForm* NoticeWindow() { return Notice() ? Notice()->GetWindow() : nullptr; }
    size_t NoticeWindows()
    {
        size_t n = 0;
        for (engine::Node* child : Windows()->getChildren())
            if (Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child))
                n += form->GetName() == "task_taofa_reward" ? 1 : 0;
        return n;
    }
};

TEST_F(RankNotice, TwoFinishedTasksShareOneWindowShowingTheSecond)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Post(115, Ints({40001}));
    ASSERT_TRUE(FramesUntil([&] { return NoticeWindow() != nullptr; }));
    Dax::CWidgetForm* first = NoticeWindow();
    EXPECT_EQ(TextOf(first, "static_txt4"), "巡营");
    EXPECT_EQ(TextOf(first, "static_txt2"), "军功+10");
    EXPECT_EQ(Child<Dax::CButton>(first, "currency_btn_long_u1")->GetText(), "查看");
    EXPECT_EQ(Child<Dax::CStaticImage>(first, "task_frame_taofa11")->GetStrImage(), "army_frame_dianjiangcun.png");
    // The layout's own lines stay.
    EXPECT_EQ(TextOf(first, "static_txt1"), "layout static_txt1");
    Post(115, Ints({40005}));
    Frames(2);
    EXPECT_EQ(NoticeWindow(), first);
    EXPECT_EQ(NoticeWindows(), 1u);
    EXPECT_EQ(Notice()->GetTaskId(), 40005);
    EXPECT_EQ(TextOf(first, "static_txt4"), "点将");
    EXPECT_EQ(TextOf(first, "static_txt2"), "军功+25");
    // A task the table does not hold leaves the previous lines.
    Post(115, Ints({49999}));
    Frames(2);
    EXPECT_EQ(TextOf(first, "static_txt4"), "点将");
}

TEST_F(RankNotice, OkAsksForTheArmyWindowBeforeTheNoticeGoes)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Post(115, Ints({40001}));
    ASSERT_TRUE(FramesUntil([&] { return NoticeWindow() != nullptr; }));
    TakeHandled();
    Tap(Child<Dax::CButton>(NoticeWindow(), "currency_btn_long_u1"));
    ASSERT_TRUE(FramesUntil([&] { return Notice() == nullptr && Panel() != nullptr; }));
    EXPECT_EQ(TakeHandledOf({113, 116}), (std::vector<unsigned int>{113, 116}));
    EXPECT_EQ(NoticeWindows(), 0u);
}

TEST_F(RankNotice, CloseOnlyClosesTheNotice)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Post(115, Ints({40001}));
    ASSERT_TRUE(FramesUntil([&] { return NoticeWindow() != nullptr; }));
    TakeHandled();
    Tap(Child<Dax::CButton>(NoticeWindow(), "currency_btn_close_u1"));
    ASSERT_TRUE(FramesUntil([&] { return Notice() == nullptr; }));
    Frames(2);
    EXPECT_EQ(TakeHandledOf({113, 116}), (std::vector<unsigned int>{116}));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(NoticeWindows(), 0u);
}

// A 115 too short for its task id makes no notice; with a notice open it leaves it as
// it was.
TEST_F(RankNotice, A115WithoutItsTaskIdIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string id = Ints({40001});
    for (size_t cut : {size_t(0), size_t(3)}) {
        Post(115, id.substr(0, cut));
        Frames(2);
        EXPECT_EQ(Notice(), nullptr) << cut;
    }
    Post(115, id);
    ASSERT_TRUE(FramesUntil([&] { return NoticeWindow() != nullptr; }));
    Post(115, id.substr(0, 2));
    Frames(2);
    EXPECT_EQ(Notice()->GetTaskId(), 40001);
    EXPECT_EQ(TextOf(NoticeWindow(), "static_txt4"), "巡营");
    // The notice reads the same way when handed a short payload itself.
    EXPECT_FALSE(Notice()->MessageProc(115, id.data(), 3));
    EXPECT_EQ(Notice()->GetTaskId(), 40001);
}

TEST_F(RankNotice, AMissingButtonLeavesTheRestOfTheNoticeAndItClosesOn116)
{
    uiw::RankLayoutCuts cuts;
    cuts.file = "task_taofa_reward.ui";
    cuts.without = {"currency_btn_long_u1"};
    Cut(cuts);
    ASSERT_NO_FATAL_FAILURE(Enter());
    Post(115, Ints({40001}));
    ASSERT_TRUE(FramesUntil([&] { return NoticeWindow() != nullptr; }));
    // The lines are filled even without the OK button.
    EXPECT_EQ(TextOf(NoticeWindow(), "static_txt4"), "巡营");
    Post(116);
    ASSERT_TRUE(FramesUntil([&] { return Notice() == nullptr; }));
}

}  // namespace
// Template ids are whatever the table holds: a rank task numbered 0 or below is still
// looked up and shown.
TEST_F(RankNotice, ATaskNumberedZeroOrBelowIsShown)
{
    Task({0, "守夜", "[[1,1]]", 3});
    Task({-7, "夜巡", "[[1,2]]", 7});
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        int id;
        const char* name;
        const char* line;
    } rows[] = {{0, "守夜", "军功+3"}, {-7, "夜巡", "军功+7"}};
    for (const auto& row : rows) {
        Post(115, Ints({row.id}));
        ASSERT_TRUE(FramesUntil([&] { return NoticeWindow() != nullptr && Notice()->GetTaskId() == row.id; }));
        Frames(2);
        EXPECT_EQ(TextOf(NoticeWindow(), "static_txt4"), row.name) << row.id;
        EXPECT_EQ(TextOf(NoticeWindow(), "static_txt2"), row.line) << row.id;
    }
}

}  // namespace ranktest
