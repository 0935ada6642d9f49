// The yes/no question event through the message box, and the news layout holder.

#include "GuildPanelsKit.h"
#include "Logic/Guild/CGuildPowerModify.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "Utility/CMessageBox.h"
#include "ui/GodTreeLayouts.h"

namespace guildtest {
namespace {

// Writes the two layouts the tests need and drives the question box as the game does, through an
// event on the public bus.
class GuildYesNoTest : public GuildPanelsTest {
protected:
    void WriteAssets() override
    {
        GuildPanelsTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveGodTreeQuestionLayout(m_assets));
        // A bare form is enough, as the holder test only looks at the form's parent and the page's
        // child count.
        uiw::LayoutPiece news = uiw::MakePiece(uiw::kForm, "faction_jianwen", 0, 0, 400, 300, true);
        ASSERT_TRUE(uiw::WriteLayoutTree(news, uiw::LayoutCuts()).Save(m_assets + "/ui/960X640/faction_jianwen.ui"));
    }
    // Raises a question and answers it with one of the box's buttons.
    std::vector<unsigned int> Answer(int answerId, const char* button, const std::string& name = std::string())
    {
        ::CMessageBoxYesNoEvent question;
        // An empty name leaves the event's own default in place, the one that reaches the box.
        if (!name.empty())
            question.name = name;
        question.strText = "要解散吗？";
        question.nMsgId = answerId;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(question);
        Frames(1);
        // Drops what was handled while the box opened, so the result holds only what the tap
        // caused.
        TakeHandled();
        Dax::CMessageBoxYesNo* yesNo = Dax::CMessageBoxYesNo::GetInstance();
        Dax::CWidgetForm* box = yesNo ? yesNo->GetWindow() : nullptr;
        // Without a box the result is empty, which fails the caller's comparison instead of
        // crashing on the tap.
        if (!box)
            return {};
        Tap(box->GetChild(button));
        Frames(3);
        // Only the close (21), the exit question (23) and the answer id are kept, in the order
        // they were handled; other messages cannot disturb the comparison.
        return TakeHandledOf({21, 23, static_cast<unsigned int>(answerId)});
    }
};

// Button 211 gives the close and then the answer id; button 212 gives the close alone.
TEST_F(GuildYesNoTest, AnAnswerPostsTheCloseAndThenTheAnswerId)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    EXPECT_EQ(::CMessageBoxYesNoEvent::EventName, "MessageBoxYesNO_event");
    EXPECT_EQ(Answer(10017, "currency_btn211"), (std::vector<unsigned int>{21, 10017}));
    EXPECT_EQ(Answer(10017, "currency_btn212"), (std::vector<unsigned int>{21}));
    EXPECT_EQ(Answer(10015, "currency_btn211"), (std::vector<unsigned int>{21, 10015}));
    // Last: 23 is the exit question, and the client leaves the world on it.
    EXPECT_EQ(Answer(23, "currency_btn212"), (std::vector<unsigned int>{23, 21}));
}

// Event names match exactly: other letter case or a trailing space is enough to miss the box.
TEST_F(GuildYesNoTest, AnEventOfAnotherNameReachesNoBox)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const auto shows = [](const std::string& text) {
        Dax::CMessageBoxYesNo* box = Dax::CMessageBoxYesNo::GetInstance();
        return box && box->GetWindow() && box->GetMessage() == text && box->GetAnswerMsg() == 10017;
    };
    for (const char* name : {"messageboxyesno_event", "MessageBoxYesNo_event", "MessageBoxYesNO_event "}) {
        ::CMessageBoxYesNoEvent question;
        question.name = name;
        // Each question carries its own text, so a box left from elsewhere cannot be mistaken for
        // this one.
        question.strText = std::string("问") + name;
        question.nMsgId = 10017;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(question);
        EXPECT_FALSE(shows(question.strText)) << name;
    }
    ::CMessageBoxYesNoEvent question;
    question.strText = "要解散吗？";
    question.nMsgId = 10017;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(question);
    // The counter-check: the same question under its default name does arrive, so the misses above
    // are due to the name alone.
    EXPECT_TRUE(shows("要解散吗？"));
    EXPECT_NE(Window("updatanews"), nullptr);
}

// Opening twice on one page must leave a single child, and only CloseUI takes it away. A null
// parent is ignored both before anything is open and while a form stands.
TEST_F(GuildYesNoTest, TheNewsLayoutHolderKeepsOneLayout)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CGuildPowerModify holder;
    holder.OpenUI(nullptr);
    EXPECT_EQ(holder.GetForm(), nullptr);
    holder.OpenUI(Page());
    holder.OpenUI(Page());
    ASSERT_NE(holder.GetForm(), nullptr);
    EXPECT_EQ(Page()->getChildren().size(), 1u);
    EXPECT_EQ(holder.GetForm()->getParent(), Page());
    holder.OpenUI(nullptr);
    EXPECT_EQ(Page()->getChildren().size(), 1u) << "a null parent changes nothing";
    holder.CloseUI();
    EXPECT_EQ(Page()->getChildren().size(), 0u);
}

}  // namespace
}  // namespace guildtest
