// The daily mount hint, opened by its route (256) against the loopback server: its texts
// drawn, the look-for button to the mount tab, the close button, a second opening, a
// layout missing a widget, and the hub going with the hint open.

#include "MountKit.h"

#include "Logic/Mount/HorseNotice.h"
#include "Engine/Log.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"

using namespace mounttest;

namespace {

class HorseNoticeTest : public MountTest {
protected:
    void SetUp() override
    {
        MountTest::SetUp();
        Word(108110001, "坐骑祝福值");
        Word(108110002, "今日的祝福值将在午夜清空");
        Word(108110003, "前往");
        ExtraWords();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
    }
    virtual void ExtraWords() {}
    void Open()
    {
        Post(MsgId::kHorseNoticeOpen);
        Frames(2);
    }
    static Dax::CWidgetForm* Hint() { return Window(uiw::kHorseNoticeForm); }
    static std::string Text(const char* name)
    {
        Dax::CStaticText* t = Hint() ? dynamic_cast<Dax::CStaticText*>(Hint()->GetChild(name)) : nullptr;
        return t ? t->GetText() : std::string("(none)");
    }
    static bool Logged(const std::string& text)
    {
        for (const engine::Log::Entry& e : engine::Log::entries())
            if (e.tag == "HorseNotice" && e.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    Dax::CButton* Button(const char* name)
    {
        return Hint() ? dynamic_cast<Dax::CButton*>(Hint()->GetChild(name)) : nullptr;
    }
};

TEST_F(HorseNoticeTest, OpensOnItsRouteWithItsTextsDrawn)
{
    Open();
    ASSERT_NE(Hint(), nullptr);
    ASSERT_NE(Logic()->GetHorseNotice(), nullptr);
    EXPECT_EQ(Logic()->GetHorseNotice()->GetForm(), Hint());
    EXPECT_EQ(Text("static_txt_xx"), "坐骑祝福值");
    EXPECT_EQ(Text("static_txt_nr"), "今日的祝福值将在午夜清空");
    EXPECT_EQ(Text("currency_btn_banner2_d3"), "前往");
    Frames(1);
    EXPECT_FALSE(DrawnIn(Hint()).empty());
}

TEST_F(HorseNoticeTest, LookForClosesTheHintAndOpensTheMountTab)
{
    Open();
    TakeHandled();
    Tap(Button("currency_btn_banner2_d3"));
    Frames(2);
    std::vector<unsigned int> ids;
    std::string tab;
    for (const hudtest::Handled& h : TakeHandled()) {
        if (h.id == MsgId::kHorseNoticeClose || h.id == MsgId::kRowCharacterTap || h.id == MsgId::kCharacterPanelPage)
            ids.push_back(h.id);
        if (h.id == MsgId::kCharacterPanelPage)
            tab = h.payload;
    }
    EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kHorseNoticeClose, MsgId::kRowCharacterTap,
                                              MsgId::kCharacterPanelPage}));
    EXPECT_EQ(tab, std::string("\x00\x03", 2));
    EXPECT_EQ(Hint(), nullptr);
    EXPECT_EQ(Logic()->GetHorseNotice(), nullptr);
}

TEST_F(HorseNoticeTest, CloseOnlyClosesAndASecondOpeningChangesNothing)
{
    Open();
    Dax::CWidgetForm* first = Hint();
    ASSERT_NE(first, nullptr);
    Open();
    EXPECT_EQ(Hint(), first);
    size_t hints = 0;
    for (engine::Node* child : Windows()->getChildren())
        hints += dynamic_cast<Dax::CWidgetForm*>(child) == first ? 1 : 0;
    EXPECT_EQ(hints, 1u);
    EXPECT_TRUE(Logged("the root form is not null when want to init it."));
    TakeHandled();
    Tap(Button("currency_btn_close_u1"));
    Frames(2);
    EXPECT_EQ(TakeHandledOf({MsgId::kHorseNoticeClose, MsgId::kRowCharacterTap}),
              (std::vector<unsigned int>{MsgId::kHorseNoticeClose}));
    EXPECT_EQ(Hint(), nullptr);
}

TEST_F(HorseNoticeTest, TheHubGoesWithTheHintOpen)
{
    Open();
    ASSERT_NE(Hint(), nullptr);
    // The fixture's tear-down destroys the world and the hub with the hint and its
    // window still standing; ASan reports what is left or freed twice.
}

class HorseNoticeCutTest : public HorseNoticeTest {
protected:
    void ExtraAssets() override
    {
        uiw::LayoutCuts cuts;
        cuts.without.insert("static_txt_nr");
        ASSERT_TRUE(uiw::WriteHorseNoticeLayout(Asset("ui/960X640/huodongtishi.ui"), cuts));
    }
};

TEST_F(HorseNoticeCutTest, AMissingTextStopsTheBuildingThereWithTheReportLine)
{
    Open();
    // The buttons were bound and the window placed before the miss.
    ASSERT_NE(Hint(), nullptr);
    EXPECT_NE(LogText("Report.zip").find("坐骑每日提示相关逻辑出错，查看HorseNotice.log"), std::string::npos);
    EXPECT_TRUE(Logged("get child failed. name is static_txt_nr"));
    EXPECT_EQ(Text("static_txt_xx"), "坐骑祝福值");
    // The look-for label comes after the missing text: it keeps its layout text.
    EXPECT_EQ(Text("currency_btn_banner2_d3"), "layout currency_btn_banner2_d3");
    Tap(Button("currency_btn_close_u1"));
    Frames(2);
    EXPECT_EQ(Hint(), nullptr);
}

} // namespace
