// The reputation tip: a toggle that shows the bag's reputation in its text, the
// registry's z order 100 at the layout's place, widgets it can do without, and its
// plain pointer after the tips are closed or the registry let the window go.
#include "ItemTipKit.h"
#include "LogLines.h"
#include "Logic/Package/BackPackageUILogic.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CWidgetMgr.h"

namespace tiptest {
namespace {

class RenownTip : public ItemTipTest {
protected:
    void SetUp() override
    {
        ItemTipTest::SetUp();
        Word(111400001, "当前声望：%d（%s%n原样）");
    }
    static Dax::CRenownTips& Renown() { return Tips().GetRenownTips(); }
    void Reputation(int value)
    {
        Dax::CDataBuff b;
        b.PushInt(value);
        ASSERT_TRUE(Bag().MessageProc(104116, b.GetData(), static_cast<unsigned int>(b.GetLength())));
    }
    static std::string Line(const char* name)
    {
        Dax::CWidgetForm* form = Renown().GetWindow();
        Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return text ? text->GetText() : std::string("<none>");
    }
};

// The bag window's reputation button reaches the tip through the link the world installs.
TEST_F(RenownTip, TheBagWindowsReputationButtonTogglesTheTip)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    ASSERT_NO_FATAL_FAILURE(Reputation(7));
    Dax::CBackPackageUILogic window;
    window._ShowReputationTips(nullptr);
    ASSERT_TRUE(Renown().IsOpen());
    EXPECT_EQ(Line("static_txt3"), "当前声望：7（%s%n原样）");
    window._ShowReputationTips(nullptr);
    EXPECT_FALSE(Renown().IsOpen());
}

TEST_F(RenownTip, EachShowTogglesAndReadsTheReputationWhenItOpens)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    ASSERT_NO_FATAL_FAILURE(Reputation(1234));
    EXPECT_TRUE(Tips().ShowRenownTips());
    ASSERT_TRUE(Renown().IsOpen());
    Dax::CWidgetForm* form = Renown().GetWindow();
    EXPECT_EQ(Window("form_shengwang_tips"), form);
    EXPECT_EQ(form->getZOrder(), 100);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FLOAT_EQ(form->getPositionX(), uiw::kRenownTipX) << "where the layout places it";
    EXPECT_EQ(Line("static_txt3"), "当前声望：1234（%s%n原样）");
    EXPECT_EQ(Line("static_txt2"), "t111400002");
    EXPECT_EQ(Line("static_txt1"), "t111400003");
    Dax::CStaticText* line = dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt1"));
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->GetReturnWidth(), line->getContentSize().width);
    EXPECT_TRUE(Renown().IsContainsPoint(form->convertToWorldSpace(engine::Vec2(20, 20))));

    // An open tip is not refreshed; the second show closes it.
    ASSERT_NO_FATAL_FAILURE(Reputation(99));
    EXPECT_EQ(Line("static_txt3"), "当前声望：1234（%s%n原样）");
    EXPECT_FALSE(Tips().ShowRenownTips());
    EXPECT_FALSE(Renown().IsOpen());
    EXPECT_EQ(Window("form_shengwang_tips"), nullptr);
    EXPECT_FALSE(Renown().IsContainsPoint(engine::Vec2(320, 220)));

    EXPECT_TRUE(Tips().ShowRenownTips());
    EXPECT_EQ(Line("static_txt3"), "当前声望：99（%s%n原样）");
}

TEST_F(RenownTip, CloseAllAndTheRegistryBothLeaveItClosed)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    ASSERT_TRUE(Tips().ShowRenownTips());
    Post(MsgId::kCloseAllTips);
    Frames(2);
    EXPECT_FALSE(Renown().IsOpen());
    EXPECT_EQ(Window("form_shengwang_tips"), nullptr);
    Renown().Destroy();  // closed: nothing

    // The registry lets the window go on its own: the tip forgets it and opens anew.
    ASSERT_TRUE(Tips().ShowRenownTips());
    Windows()->removeChild(Renown().GetWindow(), true);
    Frames(1);
    EXPECT_FALSE(Renown().IsOpen());
    EXPECT_FALSE(Renown().IsContainsPoint(engine::Vec2(320, 220)));
    Renown().Destroy();
    EXPECT_TRUE(Tips().ShowRenownTips()) << "opens, not toggles shut";
    EXPECT_TRUE(Renown().IsOpen());
}

// The bag's help button is outside the tip: the touch start closes the tip and the tap
// opens it again with the reputation of that moment.
TEST_F(RenownTip, ATouchOutsideClosesItAndTheHelpButtonReopensItWithTheNewReputation)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    ASSERT_NO_FATAL_FAILURE(Reputation(7));
    Dax::CBackPackageUILogic window;
    window._ShowReputationTips(nullptr);
    ASSERT_TRUE(Renown().IsOpen());
    const engine::Vec2 inside = Renown().GetWindow()->convertToWorldSpace(engine::Vec2(20, 20));
    TipTouch in(inside.x, inside.y);
    EXPECT_TRUE(Tips().ccTouchBegan(in.get(), nullptr));
    EXPECT_TRUE(Renown().IsOpen()) << "a touch on the tip keeps it";

    ASSERT_NO_FATAL_FAILURE(Reputation(8));
    TipTouch out(inside.x + uiw::kRenownTipWidth + 10, inside.y);
    EXPECT_FALSE(Tips().ccTouchBegan(out.get(), nullptr));
    EXPECT_FALSE(Renown().IsOpen());
    window._ShowReputationTips(nullptr);
    ASSERT_TRUE(Renown().IsOpen());
    EXPECT_EQ(Line("static_txt3"), "当前声望：8（%s%n原样）");
}

class RenownTipWithoutALine : public RenownTip {
protected:
    void ExtraAssets() override
    {
        uiw::ItemTipLayoutOptions options;
        options.without = {"static_txt2"};
        ASSERT_TRUE(uiw::RenownTipLayout(options).Save(uiw::ItemTipLayoutPath(m_assets, "shengwang_tips.ui")));
    }
};

TEST_F(RenownTipWithoutALine, ALayoutWithoutALineStillOpensWithTheOthers)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    ASSERT_NO_FATAL_FAILURE(Reputation(5));
    EXPECT_TRUE(Tips().ShowRenownTips());
    EXPECT_TRUE(Renown().IsOpen());
    EXPECT_EQ(Line("static_txt2"), "<none>");
    EXPECT_EQ(Line("static_txt3"), "当前声望：5（%s%n原样）");
    EXPECT_EQ(Line("static_txt1"), "t111400003");
}


// A text the table lacks keeps the layout's words, and the empty text is reported.
class RenownTipWithoutTexts : public RenownTip {
protected:
    void SetUp() override
    {
        RenownTip::SetUp();
        Word(111400001, "");
        Word(111400002, "");
    }
    int Reports(const std::string& text) { return testsupport::CountLogLines(m_storage + "/", "Report.zip", text); }
};

TEST_F(RenownTipWithoutTexts, AnEmptyTextKeepsTheLayoutsWordsAndIsReported)
{
    ASSERT_NO_FATAL_FAILURE(EnterTips());
    ASSERT_NO_FATAL_FAILURE(Reputation(5));
    EXPECT_TRUE(Tips().ShowRenownTips());
    EXPECT_EQ(Line("static_txt3"), "layout:static_txt3");
    EXPECT_EQ(Line("static_txt2"), "layout:static_txt2");
    EXPECT_EQ(Line("static_txt1"), "t111400003");
    EXPECT_EQ(Reports("CLanguageWords::GetInstance()->GetLanguageData(111400001)返回空字符串"), 1);
    EXPECT_EQ(Reports("CLanguageWords::GetInstance()->GetLanguageData(111400002)返回空字符串"), 1);
    EXPECT_EQ(Reports("GetLanguageData(111400003)"), 0);
}

}  // namespace
}  // namespace tiptest
