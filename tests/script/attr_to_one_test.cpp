// The attribute-to-one window in the running client: the hero's worn pieces as icons,
// texts from the panel's description, picks and the action button reported as 514 with
// the picked piece, the item checks the network handler asks, and the close button's 513.

#include "../growth/GrowthKit.h"

#include "Engine/Log.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/scriptsManager/AttrToOne.h"
#include "Logic/scriptsManager/ScriptsDealUI.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "ui/ScriptPanelLayouts.h"

namespace {

const char* const kWindow = "RenFJWuPanel";

std::string Panel()
{
    fixtures::ByteWriter w;
    w.String32("<panel id=\"RenFJWuPanel\"><label id=\"labFJTitletxt\" htmlText=\"T\" text=\"no\"/>"
               "<box id=\"b\"><label id=\"labFJNotice1\" text=\"N\"/></box>"
               "<hidden><label id=\"labFJJewWord\" text=\"H\"/></hidden></panel>");
    w.U16(2);
    w.String32("sbtnDengYifu").U32(1).String32("pick").U8(0).U16(3).String32("@").String32("sbtnDengYifu").String32("v");
    w.String32("btnFJRongLian").U32(2).String32("melt").U8(0).U16(2).String32("@").String32("sbtnFJtou");
    w.U16(3);
    w.String32("labFJPointWord51").U8(0).String32("a51");
    w.String32("labFJPointWord5").U8(0).String32("a5");
    w.String32("btnFJRongLian").U8(0).String32("熔炼");
    w.U16(0);
    const fixtures::Bytes bytes = w.bytes();
    return std::string(bytes.begin(), bytes.end());
}

std::string Pick(const std::string& panel, const std::string& button, int position, const std::string& value)
{
    Dax::CDataBuff b;
    b.PushString(panel);
    b.PushString(button);
    b.PushInt(position);
    b.PushString(value);
    return growthtest::Bytes(b);
}

class AttrToOneTest : public growthtest::GrowthTest {
protected:
    void ExtraAssets() override
    {
        ASSERT_TRUE(uiw::WriteAttrToOneLayout().Save(Asset("ui/960X640/qh_fujiasx.ui")));
        ASSERT_TRUE(uiw::SaveScriptWindowSheet(m_assets));
    }
    // The builder alone: beside the world's script manager no network handler is made.
    Dax::CWidgetForm* Build()
    {
        const std::string bytes = Panel();
        Dax::CDataParse in(bytes.data(), static_cast<unsigned>(bytes.size()));
        m_panel = Dax::Script_PanelInfo_STRU();
        EXPECT_TRUE(Dax::ReadScriptPanel(in, m_panel));
        return m_ui->CreateForm(m_panel);
    }
    // A finger down and up on the widget through the game world, and the single tap's wait.
    void TapOn(Dax::CWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        const engine::Size& size = widget->getContentSize();
        const engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch* touch = new engine::Touch(1);
        touch->startAt(engine::Director::getInstance()->convertToUI(at));
        if (m_world->ccTouchBegan(touch, nullptr))
            m_world->ccTouchEnded(touch, nullptr);
        touch->release();
        for (int i = 0; i < 5; ++i)
            Pass(0.1f);
    }
    std::string Text(const char* name)
    {
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(Window(kWindow)->GetChild(name));
        return text ? text->GetText() : "(none)";
    }
    std::unique_ptr<Dax::CScriptsDealUI> m_ui;
    Dax::Script_PanelInfo_STRU m_panel;
};

TEST_F(AttrToOneTest, PicksReportThePieceAndItemChecksFollowIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    m_ui.reset(new Dax::CScriptsDealUI());
    Dax::CWidgetForm* window = Build();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Window(kWindow), window);
    // The worn sword shows in "icon2" (position 2), the armour in "icon6" (position 3).
    Dax::CIcon* sword = dynamic_cast<Dax::CIcon*>(window->GetChild("icon2"));
    ASSERT_NE(sword, nullptr);
    EXPECT_TRUE(sword->isVisible());
    EXPECT_EQ(Text("static_txt3"), "T");
    EXPECT_EQ(Text("static_txt1"), "N");
    // An element without an id hides its subtree.
    EXPECT_EQ(Text("static_txt5"), "");
    EXPECT_EQ(Text("static_txt6"), "a51");
    EXPECT_EQ(Text("static_txt14"), "a5");
    EXPECT_EQ(dynamic_cast<Dax::CButton*>(window->GetChild("currency_btn411"))->GetText(), "熔炼");
    TakeHandled();

    TapOn(sword);
    EXPECT_EQ(HandledOf(514), (std::vector<std::string>{Pick(kWindow, "sbtnDengYifu", 3, "7001")}));
    Dax::CAttrToOne* attr = m_ui->GetAttrToOne();
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->GetSelectedID(), growthtest::kSwordId);
    // Item checks: the name of a position that holds the picked piece.
    EXPECT_EQ(m_ui->getItemID(kWindow, "sbtnDengYifu"), 1u);
    EXPECT_EQ(m_ui->getItemID(kWindow, "sbtnFJtou"), 0u);
    EXPECT_EQ(m_ui->getItemID(kWindow, "nothing"), 0u);
    EXPECT_EQ(m_ui->getItemID("gift_1", "sbtnDengYifu"), 0u);
    const std::string name = Text("static_txt20");
    ASSERT_GE(name.size(), 2u);
    EXPECT_EQ(name.substr(name.size() - 2), "+3");

    TapOn(window->GetChild("currency_btn411"));
    EXPECT_EQ(HandledOf(514), (std::vector<std::string>{Pick(kWindow, "btnFJRongLian", 3, "7001")}));
    // An empty position clears the pick; the action button then reports nothing.
    TapOn(window->GetChild("icon1"));
    EXPECT_EQ(HandledOf(514), (std::vector<std::string>{Pick(kWindow, "sbtnDengWuqi", 3, "0")}));
    EXPECT_EQ(Text("static_txt20"), "");
    TapOn(window->GetChild("currency_btn411"));
    EXPECT_TRUE(HandledOf(514).empty());

    // A second description refreshes the window in place and keeps the pick.
    TapOn(sword);
    TakeHandled();
    EXPECT_EQ(Build(), window);
    EXPECT_EQ(attr->GetSelectedID(), growthtest::kSwordId);

    TapOn(window->GetChild("currency_btn_close_u1"));
    Dax::CDataBuff close;
    close.PushString(kWindow);
    EXPECT_EQ(HandledOf(513), (std::vector<std::string>{growthtest::Bytes(close)}));
    m_ui->CloseForm(kWindow);
    EXPECT_EQ(Window(kWindow), nullptr);
    EXPECT_EQ(m_ui->GetAttrToOne(), nullptr);
    m_ui.reset();
}

// An icon a script renamed reads its number from the name; one that is no icon of the ten
// (however long its digits) is logged and picks nothing.
TEST_F(AttrToOneTest, IconsNamedOutsideTheTenPickNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    m_ui.reset(new Dax::CScriptsDealUI());
    Dax::CWidgetForm* window = Build();
    ASSERT_NE(window, nullptr);
    Dax::CAttrToOne* attr = m_ui->GetAttrToOne();
    ASSERT_NE(attr, nullptr);
    // "icon2" shows the worn sword.
    Dax::CWidget* sword = window->GetChild("icon2");
    ASSERT_NE(sword, nullptr);
    TakeHandled();
    // 4294967298 and -4294967294 are 2 once cut to 32 bits.
    for (const char* name : {"icon4294967298", "icon-4294967294", "icon0", "icon"}) {
        SCOPED_TRACE(name);
        sword->SetName(name);
        const unsigned long long picked = attr->GetSelectedID();
        const std::string label = Text("static_txt20");
        engine::Log::clearEntries();
        TapOn(sword);
        EXPECT_TRUE(HandledOf(514).empty());
        EXPECT_EQ(attr->GetSelectedID(), picked);
        EXPECT_EQ(Text("static_txt20"), label);
        bool logged = false;
        for (const engine::Log::Entry& e : engine::Log::entries())
            logged = logged || e.text == std::string("没有找到控件") + name + "的点击事件处理";
        EXPECT_TRUE(logged);
    }
    sword->SetName("icon2");
    TapOn(sword);
    EXPECT_EQ(HandledOf(514), (std::vector<std::string>{Pick(kWindow, "sbtnDengYifu", 3, "7001")}));
    m_ui.reset();
}

}  // namespace
