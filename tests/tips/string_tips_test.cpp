// The plain text tip in the game world: it opens at its layout's place with the OK
// caption coloured, a second text while open only swaps the text, OK and close both close
// every tip through message 19, "ShenQi" goes elsewhere, and a layout without one of its
// widgets shows nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/Tips/StringTips.h"
#include "TipsTextKit.h"

namespace {

using namespace tipstext;

class StringTips : public TipsTextTest {
protected:
    Dax::CStringTips& Tip() { return Tips().GetStringTips(); }
    Dax::CWidgetForm* Window() { return Tip().GetWindow(); }
};

TEST_F(StringTips, ASecondTextWhileOpenOnlySwapsTheText) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Tips().ShowTips(std::string("第一段%s%n")));
    Dax::CWidgetForm* first = Window();
    ASSERT_TRUE(Registered(first));
    EXPECT_EQ(first->getZOrder(), 100);
    EXPECT_EQ(first->getPosition().x, uiw::kStringTipsX);
    EXPECT_EQ(first->getPosition().y, uiw::kStringTipsY);
    EXPECT_EQ(TextOf(first, "static_txt_01"), "第一段%s%n") << "a text is shown as written";
    Dax::CButton* ok = In<Dax::CButton>(first, "currency_btn_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetColor().r, 255);
    EXPECT_EQ(ok->GetColor().g, 153);
    EXPECT_EQ(ok->GetColor().b, 18);

    // The window is moved away to see that the second show leaves it where it is.
    first->setPosition(10.f, 20.f);
    ASSERT_TRUE(Tips().ShowTips(std::string("第二段")));
    EXPECT_EQ(Window(), first) << "not rebuilt";
    EXPECT_EQ(first->getPosition().x, 10.f);
    EXPECT_EQ(first->getPosition().y, 20.f);
    EXPECT_EQ(TextOf(first, "static_txt_01"), "第二段");
    EXPECT_EQ(WindowsNamed("form_ui_tips"), 1);

    Tip().CloseTips();
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(WindowsNamed("form_ui_tips"), 0);
    Tip().CloseTips();  // closed: nothing happens
    ASSERT_TRUE(Tips().ShowTips(std::string("第三段")));
    EXPECT_NE(Window(), nullptr);
    EXPECT_EQ(TextOf(Window(), "static_txt_01"), "第三段");
}

// Both buttons post 19, on which the manager closes every tip, the team tip as well.
TEST_F(StringTips, OkAndCloseBothCloseEveryTip) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const char* button : {"currency_btn_ok", "currency_btn_close_u1"}) {
        ASSERT_TRUE(Tips().ShowTips(std::string("提示")));
        Tips().ShowTeamMemberTips({{"甲", 3, 1}});
        ASSERT_TRUE(Tips().GetTeamMemberTips().IsOpen()) << button;
        TakeHandled();
        Press(In<Dax::CWidget>(Window(), button));
        Frames(1);
        EXPECT_EQ(PostedOf({MsgId::kCloseAllTips}), std::vector<unsigned int>{MsgId::kCloseAllTips}) << button;
        EXPECT_FALSE(Tip().IsOpen()) << button;
        EXPECT_FALSE(Tips().GetTeamMemberTips().IsOpen()) << button;
    }
}

TEST_F(StringTips, ShenQiNeverReachesItButAnotherCaseDoes) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Tips().ShowTips(std::string("ShenQi"));
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(WindowsNamed("form_ui_tips"), 0);
    for (const char* text : {"shenqi", "SHENQI", "ShenQi "}) {
        EXPECT_TRUE(Tips().ShowTips(std::string(text))) << text;
        EXPECT_EQ(TextOf(Window(), "static_txt_01"), text);
    }
}

TEST_F(StringTips, ALayoutWithoutOneOfItsWidgetsShowsNothing) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string path = m_assets + "/ui/960X640/ui_tips.ui";
    for (const char* missing : {"static_txt_01", "currency_btn_ok", "currency_btn_close_u1"}) {
        ASSERT_TRUE(uiw::WriteStringTipsLayout(path, {missing}));
        engine::Log::clearEntries();
        EXPECT_FALSE(Tips().ShowTips(std::string("提示"))) << missing;
        EXPECT_EQ(LogLinesNaming({"ui/ui_tips.ui", missing}), 1) << "one line says which widget: " << missing;
        EXPECT_FALSE(Tip().IsOpen()) << missing;
        EXPECT_EQ(Window(), nullptr) << missing;
        EXPECT_EQ(WindowsNamed("form_ui_tips"), 0) << missing;
    }
    ASSERT_TRUE(uiw::WriteStringTipsLayout(path));
    EXPECT_TRUE(Tips().ShowTips(std::string("提示")));
}

}  // namespace
