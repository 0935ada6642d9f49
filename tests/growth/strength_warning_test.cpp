// The two small dialogs of the strengthen page: the bless warning the role panel opens
// through the hub (68) when it is closed with a bless value at stake, and the tip
// manager's confirmation before the automatic mode starts.

#include "GrowthKit.h"
#include "Logic/EquipLogic/StrengthBlessTipsUI.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"

namespace growthtest {
namespace {

// The order matters: the text ids count down along this list, from 103220086 for static_txt_wzxx
// to 103220080 for static_txt_6.
const char* const kBlessLines[] = {"static_txt_wzxx", "static_txt_1", "static_txt_2", "static_txt_3",
                                   "static_txt_4",    "static_txt_5", "static_txt_6"};

// SetUp prepares the texts but does not enter the world. Start does that, so a test body can still
// fill the layout cuts before the layouts are loaded.
class StrengthWarning : public GrowthTest {
protected:
    void ExtraAssets() override
    {
        // The layout is written again only when a widget is to be left out; otherwise the one
        // already in place serves.
        if (!m_blessCuts.without.empty()) {
            ASSERT_TRUE(uiw::WriteBlessTipLayout(Asset("ui/960X640/horseweapon_cancletip.ui"), m_blessCuts));
        }
        if (!m_confirmCuts.without.empty()) {
            ASSERT_TRUE(uiw::WriteAutoConfirmLayout(Asset("ui/960X640/qh_auto.ui"), m_confirmCuts));
        }
    }
    void SetUp() override
    {
        GrowthTest::SetUp();
        // Gives each id a text made of "t" and its number, so a check can tell exactly which id a
        // widget shows.
        for (int id = 103220080; id <= 103220086; ++id)
            Word(id, "t" + std::to_string(id));
        for (int id = 100520100; id <= 100520114; ++id)
            Word(id, "t" + std::to_string(id));
        Words({100210102, 100210103});
    }
    void Start()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        OpenRolePanel();
        ASSERT_NE(RolePanel(), nullptr);
        // Drops the messages handled while entering and opening the panel, so later lists begin
        // with the test's own.
        TakeHandled();
    }
    // An untyped pointer is enough here, since the tests only compare it with null.
    const void* RolePanel() { return Hub().FindPanel("m_pRoleUILogic"); }
    Dax::CStrengthBlessTipsUI* Bless()
    {
        // FindPanel gives an untyped const pointer, so these casts check nothing at run time. The
        // panel's name and the class have to be kept in step by hand.
        return static_cast<Dax::CStrengthBlessTipsUI*>(const_cast<void*>(Hub().FindPanel("m_pStrengthBlessTipsUI")));
    }
    // Counts the direct children with this form name, which reveals a duplicate that finding one
    // window by name would not. Children that are no forms count as 0.
    size_t WindowsNamed(const std::string& name)
    {
        size_t n = 0;
        for (engine::Node* child : Windows()->getChildren()) {
            Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
            n += form && form->GetName() == name ? 1 : 0;
        }
        return n;
    }
    // Null when the window is absent, when it has no such child, or when the child is of another
    // type than T.
    template <class T>
    static T* Child(const char* form, const char* name)
    {
        Dax::CWidgetForm* window = Window(form);
        return window ? dynamic_cast<T*>(window->GetChild(name)) : nullptr;
    }
    static Dax::CAutoStrengthConfirm& Confirm() { return Dax::CTipsMgr::GetInstance()->GetAutoStrengConfirm(); }
    // A missing widget reads as a text no layout holds, so the check fails instead of reading a null.
    template <class T = Dax::CStaticText>
    static std::string TextOf(const char* form, const char* name)
    {
        T* text = Child<T>(form, name);
        return text ? text->GetText() : "<missing " + std::string(name) + ">";
    }
    static std::string ConfirmText(const char* name) { return TextOf(uiw::kAutoConfirmForm, name); }
    // A touch-down and up at a GL point outside every window of the growth layouts.
    static void TouchOutside() { TouchAt(engine::Vec2(5.f, 5.f)); }

    // Names put into without are left out of the written layout. They have to be there before
    // Start, or before the base SetUp as in the parameterized fixture.
    uiw::LayoutCuts m_blessCuts;
    uiw::LayoutCuts m_confirmCuts;
};

TEST_F(StrengthWarning, TheWarningOpensOnceWithItsTextsAndIsDrawn)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(MsgId::kStrengthBlessOpen);
    Frames(2);
    Dax::CStrengthBlessTipsUI* first = Bless();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(Window(uiw::kBlessTipForm), nullptr);
    EXPECT_FALSE(DrawnIn(Window(uiw::kBlessTipForm)).empty());

    EXPECT_EQ(TextOf<Dax::CButton>(uiw::kBlessTipForm, "horseweapon_btn_going"), "t100210103");
    EXPECT_EQ(TextOf<Dax::CButton>(uiw::kBlessTipForm, "horseweapon_btn_cancle"), "t100210102");
    EXPECT_EQ(TextOf(uiw::kBlessTipForm, "static_txt1"), "");
    Dax::CProgressUI* load = Child<Dax::CProgressUI>(uiw::kBlessTipForm, "currency_frame_load1");
    ASSERT_NE(load, nullptr);
    // The warning shares its layout with widgets it has no use for: the bar and its ground are
    // hidden, and static_txt1 is set to an empty text.
    EXPECT_FALSE(load->isVisible());
    Dax::CWidget* ground = Child<Dax::CWidget>(uiw::kBlessTipForm, "currency_frame_loadground1");
    ASSERT_NE(ground, nullptr);
    EXPECT_FALSE(ground->isVisible());
    // Steps down once per name: static_txt_wzxx is checked against 103220086, static_txt_1 against
    // 103220085, and so on.
    int text = 103220086;
    for (const char* name : kBlessLines) {
        Dax::CStaticText* line = Child<Dax::CStaticText>(uiw::kBlessTipForm, name);
        ASSERT_NE(line, nullptr) << name;
        EXPECT_EQ(line->GetText(), "t" + std::to_string(text--)) << name;
        // The wrapping width is the widget's own width less 10 pixels converted to physical units.
        EXPECT_FLOAT_EQ(line->GetReturnWidth(), line->getContentSize().width - ::PixelToPhysical(10.f)) << name;
    }

    // A second 68 while it stands opens no second warning.
    Post(MsgId::kStrengthBlessOpen);
    Frames(2);
    EXPECT_EQ(Bless(), first);
    // An unchanged panel pointer alone would not rule out a second window left on the screen, so
    // the windows are counted too.
    EXPECT_EQ(WindowsNamed(uiw::kBlessTipForm), 1u);
}

TEST_F(StrengthWarning, GoingOnKeepsTheRolePanelAndLeavingClosesItAfterTheWarning)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(MsgId::kStrengthBlessOpen);
    Frames(2);
    ASSERT_NE(Bless(), nullptr);
    // Drops the open message and what came with it, so the list below holds what the tap caused.
    TakeHandled();
    Tap(Child<Dax::CButton>(uiw::kBlessTipForm, "horseweapon_btn_going"));
    Frames(2);
    // Both ids are asked for, so a close of the role panel would appear in the list and break the
    // comparison.
    EXPECT_EQ(TakeHandledOf({MsgId::kStrengthBlessClose, MsgId::kCharacterPanelClose}),
              (std::vector<unsigned int>{MsgId::kStrengthBlessClose}));
    EXPECT_EQ(Bless(), nullptr);
    EXPECT_EQ(Window(uiw::kBlessTipForm), nullptr);
    EXPECT_NE(RolePanel(), nullptr);
    EXPECT_NE(Strength(), nullptr);

    Post(MsgId::kStrengthBlessOpen);
    Frames(2);
    ASSERT_NE(Bless(), nullptr);
    TakeHandled();
    Tap(Child<Dax::CButton>(uiw::kBlessTipForm, "horseweapon_btn_cancle"));
    Frames(2);
    // The order is part of the check: the warning closes first and the role panel after it.
    EXPECT_EQ(TakeHandledOf({MsgId::kStrengthBlessClose, MsgId::kCharacterPanelClose}),
              (std::vector<unsigned int>{MsgId::kStrengthBlessClose, MsgId::kCharacterPanelClose}));
    EXPECT_EQ(Bless(), nullptr);
    EXPECT_EQ(Window(uiw::kBlessTipForm), nullptr);
    EXPECT_EQ(RolePanel(), nullptr);
}

class StrengthWarningCut : public StrengthWarning, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The name goes in before the base SetUp runs, so it is in place whenever the layouts are
        // written.
        m_blessCuts.without.insert(GetParam());
        StrengthWarning::SetUp();
    }
};

TEST_P(StrengthWarningCut, ARequiredWidgetMissingIsReportedAndTheWarningGoes)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(MsgId::kStrengthBlessOpen);
    Frames(2);
    // With a required widget missing, the warning does not stay half built: panel and window are
    // both gone after two frames, and the role panel remains.
    EXPECT_EQ(Bless(), nullptr);
    EXPECT_EQ(Window(uiw::kBlessTipForm), nullptr);
    EXPECT_NE(LogText("Report.zip").find(std::string("控件获取失败:") + GetParam()), std::string::npos);
    EXPECT_NE(RolePanel(), nullptr);
}

// One run per name, each with a single widget left out. Note that static_txt1 is a different
// widget from static_txt_1 in kBlessLines.
INSTANTIATE_TEST_SUITE_P(Each, StrengthWarningCut,
                         ::testing::Values("horseweapon_btn_going", "horseweapon_btn_cancle", "currency_frame_load1",
                                           "static_txt1", "currency_frame_loadground1"));

TEST_F(StrengthWarning, AnOptionalLineMissingIsSkipped)
{
    m_blessCuts.without.insert("static_txt_3");
    ASSERT_NO_FATAL_FAILURE(Start());
    Post(MsgId::kStrengthBlessOpen);
    Frames(2);
    ASSERT_NE(Bless(), nullptr);
    // The missing line still uses up its id: static_txt_3 would have taken 103220083, so
    // static_txt_4 keeps 103220082 and does not move up.
    EXPECT_EQ(TextOf(uiw::kBlessTipForm, "static_txt_4"), "t103220082");
    EXPECT_EQ(LogText("Report.zip").find("控件获取失败"), std::string::npos);
}

TEST_F(StrengthWarning, TheConfirmationTextsByVariant)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Variant 1 fills seven lines from 100520100 and takes its caption from 100520107. Variant 2
    // has six lines from 100520108, an empty seventh and the caption 100520114. Variant 0 gives
    // the same texts as 2.
    const struct {
        int variant;
        std::vector<std::string> lines;
        std::string caption;
    } cases[] = {
        {1, {"t100520100", "t100520101", "t100520102", "t100520103", "t100520104", "t100520105", "t100520106"},
         "t100520107"},
        {2, {"t100520108", "t100520109", "t100520110", "t100520111", "t100520112", "t100520113", ""}, "t100520114"},
        {0, {"t100520108", "t100520109", "t100520110", "t100520111", "t100520112", "t100520113", ""}, "t100520114"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Dax::CTipsMgr::GetInstance()->ShowAutoStrengConfirm(c.variant)) << c.variant;
        Frames(1);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(ConfirmText(("static_txt" + std::to_string(i + 1)).c_str()), c.lines[i]) << c.variant << " " << i;
        EXPECT_EQ(TextOf<Dax::CButton>(uiw::kAutoConfirmForm, "currency_btn411"), c.caption) << c.variant;
        EXPECT_FALSE(DrawnIn(Window(uiw::kAutoConfirmForm)).empty()) << c.variant;
        // Has to close before the next case, because showing the confirmation while it is open is
        // refused.
        Post(MsgId::kCloseAllTips);
        Frames(2);
        EXPECT_FALSE(Confirm().IsOpen()) << c.variant;
        EXPECT_EQ(Window(uiw::kAutoConfirmForm), nullptr) << c.variant;
    }

    // Shown again while open: refused, the open window keeps the first variant's texts.
    ASSERT_TRUE(Dax::CTipsMgr::GetInstance()->ShowAutoStrengConfirm(1));
    EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->ShowAutoStrengConfirm(2));
    // The seventh line tells the variants apart: it would be empty had the refused variant 2
    // overwritten the texts.
    EXPECT_EQ(ConfirmText("static_txt7"), "t100520106");
    EXPECT_EQ(WindowsNamed(uiw::kAutoConfirmForm), 1u);
}

TEST_F(StrengthWarning, ConfirmingSwitchesTheModeOnBeforeTheTipsCloseAndClosingDoesNot)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Dax::CTipsMgr::GetInstance()->ShowAutoStrengConfirm(1));
    Frames(1);
    TakeHandled();
    Tap(Child<Dax::CButton>(uiw::kAutoConfirmForm, "currency_btn411"));
    Frames(2);
    // The confirmation message has to be handled before the one that closes the tips; the list
    // keeps that order.
    EXPECT_EQ(TakeHandledOf({MsgId::kAutoStrengthConfirmed, MsgId::kCloseAllTips}),
              (std::vector<unsigned int>{MsgId::kAutoStrengthConfirmed, MsgId::kCloseAllTips}));
    EXPECT_FALSE(Confirm().IsOpen());

    ASSERT_TRUE(Dax::CTipsMgr::GetInstance()->ShowAutoStrengConfirm(2));
    Frames(1);
    TakeHandled();
    Tap(Child<Dax::CButton>(uiw::kAutoConfirmForm, "currency_btn_close_u21"));
    Frames(2);
    // Asking for both ids shows that the close button sends no confirmation, not merely that the
    // window went.
    EXPECT_EQ(TakeHandledOf({MsgId::kAutoStrengthConfirmed, MsgId::kCloseAllTips}),
              (std::vector<unsigned int>{MsgId::kCloseAllTips}));
    EXPECT_FALSE(Confirm().IsOpen());
}

TEST_F(StrengthWarning, ATouchInsideKeepsTheConfirmationAndOneOutsideClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Dax::CTipsMgr::GetInstance()->ShowAutoStrengConfirm(1));
    Frames(1);
    // The tapped widget is a plain text, not a button, so this checks a touch on the window's area
    // without any action behind it.
    Tap(Child<Dax::CStaticText>(uiw::kAutoConfirmForm, "static_txt3"));
    Frames(1);
    EXPECT_TRUE(Confirm().IsOpen());
    ASSERT_NE(Window(uiw::kAutoConfirmForm), nullptr);
    TouchOutside();
    Frames(1);
    EXPECT_FALSE(Confirm().IsOpen());
    EXPECT_EQ(Window(uiw::kAutoConfirmForm), nullptr);
}

TEST_F(StrengthWarning, AConfirmationMissingALineStaysInertUntilTheTipsClose)
{
    m_confirmCuts.without.insert("static_txt5");
    ASSERT_NO_FATAL_FAILURE(Start());
    // False does not mean that nothing appeared: the window is there but not set up, as the next
    // checks show.
    EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->ShowAutoStrengConfirm(1));
    Frames(1);
    ASSERT_NE(Window(uiw::kAutoConfirmForm), nullptr);
    TakeHandled();
    Tap(Child<Dax::CButton>(uiw::kAutoConfirmForm, "currency_btn411"));
    Frames(2);
    // The button is present in this layout, yet tapping it must not start the automatic mode.
    EXPECT_TRUE(TakeHandledOf({MsgId::kAutoStrengthConfirmed}).empty());
    // The general close message also removes a window whose setup failed, so it does not stay
    // behind on the screen.
    Post(MsgId::kCloseAllTips);
    Frames(2);
    EXPECT_EQ(Window(uiw::kAutoConfirmForm), nullptr);
}

} // namespace
} // namespace growthtest
