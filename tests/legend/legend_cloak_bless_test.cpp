// The cloak's bless-value warning opened through the hub: its texts, the countdown, the
// two buttons and the cases that open nothing.

#include "CloakBowKit.h"
#include "Logic/Cloak/CloakBlessTipsUI.h"
#include "Utility/FileExist.h"
#include "Utility/Utility.h"
#include "ui/HudControlLayouts.h"

namespace legendtest {
namespace {

// Opens the dialog as the game does: CloakState sets the record, Post(99) asks the hub for the
// dialog and a frame delivers the message. Tips and Form look the dialog up afresh on each call,
// so after it has closed they give null and not a stale pointer.
class CloakBlessTest : public CloakBowTest {
protected:
    void SetUp() override
    {
        // The base prepares the game's test data first; the words below are then added to its
        // dictionary. The first two are formats the dialog fills in, so a wrong argument order
        // shows in the text.
        CloakBowTest::SetUp();
        Word(109610091, "剩%d时%d分");
        Word(110720035, "%s的%s");
        Word(110720022, "披风");
        // Words without a text of their own read as "t" and their ID, which lets a check name the
        // entry a label was filled from.
        Words({109610092, 109610094, 109610095, 109610096, 109610097});
    }
    // The hub finds a panel by its member name and returns an untyped pointer, so name and cast
    // must be changed together.
    const Dax::CCloakBlessTipsUI* Tips() { return static_cast<const Dax::CCloakBlessTipsUI*>(Hub().FindPanel("m_pCloakBlessTipsUI")); }
    Dax::CWidgetForm* Form() { return Tips() ? Tips()->GetForm() : nullptr; }
};

TEST_F(CloakBlessTest, ShowsBlessAndCountsDown)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Cloak 20 with a lifetime of 600 s, a bless of 5 and 3725 s until the bless runs out.
    CloakState(20, 600, 5, 3725);
    Post(99);
    Frames(1);
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(TextOf(Form(), "static_txt_1"), "t109610092");
    EXPECT_EQ(TextOf(Form(), "static_txt_2"), "披风的披风");
    EXPECT_EQ(TextOf(Form(), "mounts_btn_jxjj_u1"), "t109610096");
    EXPECT_EQ(TextOf(Form(), "static_txt5"), "进度:+10.00%") << "5 of 50, the fallback with its lone %";
    EXPECT_FLOAT_EQ(Child<Dax::CProgressUI>(Form(), "currency_frame_load1")->GetPercentage(), 10.f);
    // 3725 s are 1 hour, 2 minutes and 5 seconds; the format has no place for the seconds and
    // drops them.
    EXPECT_EQ(TextOf(Form(), "static_txt_wzxx"), "剩1时2分") << "3725 s";
    Frames(1);
    EXPECT_TRUE(Drew(Form(), "mainUI_jindutiao_exp.png")) << "the window is drawn with its bar";

    Post(99);
    // The address is kept before the second message is delivered: the same pointer afterwards
    // means that the open dialog was neither rebuilt nor stacked.
    const Dax::CCloakBlessTipsUI* first = Tips();
    Frames(1);
    EXPECT_EQ(Tips(), first) << "a second open keeps the dialog";

    // The countdown runs on frame time down to 0 and then stays.
    for (int i = 0; i < 3725 * 2 + 10 && Tips()->GetLeftTime() > 0; ++i)
        Hub().update(0.5f);
    // The loop allows 7460 steps of half a second, ten more than 3725 s need, so rounding cannot
    // leave it short and a countdown that hangs still ends the loop.
    EXPECT_LE(Tips()->GetLeftTime(), 0.f);
    EXPECT_EQ(TextOf(Form(), "static_txt_wzxx"), "剩0时0分");
    // The last step may end a little below 0, so the value is kept and compared exactly: a further
    // update of 5 s must not lower it.
    const float left = Tips()->GetLeftTime();
    Hub().update(5.f);
    EXPECT_EQ(Tips()->GetLeftTime(), left) << "nothing runs after 0";
}

// Every text the dialog sets, the two captions included, wraps 10 pixels short of its width.
TEST_F(CloakBlessTest, EveryTextAndBothCaptionsWrapShortOfTheirWidth)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    CloakState(20, 600, 5, 3725);
    Post(99);
    Frames(1);
    ASSERT_NE(Form(), nullptr);
    for (const char* name : {"static_txt_1", "static_txt_2", "static_txt_3", "static_txt_4", "static_txt5",
                             "static_txt_wzxx", "mounts_btn_jxjj_u1", "mounts_btn_shzs_u1"}) {
        // The two captions are labels inside the buttons and are looked up like the other texts.
        Dax::CStaticText* label = Child<Dax::CStaticText>(Form(), name);
        ASSERT_NE(label, nullptr) << name;
        // The width is taken from the label itself and the 10 pixels are scaled to the device, so
        // the check holds for labels of different sizes and on other screen scales.
        EXPECT_FLOAT_EQ(label->GetReturnWidth(), label->getContentSize().width - ::PixelToPhysical(10.f)) << name;
    }
}

// Until its window is built the dialog counts nothing: -1 s left.
TEST_F(CloakBlessTest, BeforeItsWindowNoTimeIsLeft)
{
    // Built directly and not by the hub, so no window is ever attached. -1 is the value that tells
    // "not started" from a countdown that has reached 0, and Update has to respect it.
    Dax::CCloakBlessTipsUI tips;
    EXPECT_EQ(tips.GetLeftTime(), -1.f);
    tips.Update(0.5f);
    EXPECT_EQ(tips.GetLeftTime(), -1.f) << "nothing runs down";
    EXPECT_EQ(tips.GetForm(), nullptr);
}

TEST_F(CloakBlessTest, ContinueClosesTheDialogCancelAlsoTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A remaining time of 0 still opens the dialog; the text must read zero hours and minutes.
    CloakState(20, 600, 5, 0);
    Post(99);
    Frames(1);
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(TextOf(Form(), "static_txt_wzxx"), "剩0时0分") << "a remaining time of 0";
    Tap(Child<Dax::CButton>(Form(), "mounts_btn_jxjj_u1"));
    // The left button closes the dialog with 100 and leaves the cloak window open, so 75 must be
    // absent.
    EXPECT_EQ(PostedIdsOf({75, 100}), (std::vector<unsigned int>{100}));
    EXPECT_EQ(Tips(), nullptr);

    Post(99);
    Frames(1);
    ASSERT_NE(Form(), nullptr);
    Tap(Child<Dax::CButton>(Form(), "mounts_btn_shzs_u1"));
    // The right button posts 100 before 75: the dialog goes first, then the window beneath it.
    EXPECT_EQ(PostedIdsOf({75, 100}), (std::vector<unsigned int>{100, 75}));
    EXPECT_EQ(Tips(), nullptr);
}

TEST_F(CloakBlessTest, WithoutItsRowsOrItsWindowNothingOpens)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    CloakState(99, 600, 5, 30);  // a cloak the table lacks
    Post(99);
    Frames(1);
    EXPECT_EQ(Tips(), nullptr);
    // The form is searched for by name as well, since a panel that gives up while opening could
    // leave its window on screen without an owner.
    EXPECT_EQ(Windows()->FindShownWidget("hufu_tishi"), nullptr) << "the window went with the dialog";
}

class CloakBlessCutTest : public CloakBlessTest {
protected:
    // The cuts have to be set before the base SetUp, so that they are in force when the test data
    // is prepared. One label, one caption and the countdown text go, a widget from each part the
    // dialog fills.
    void SetUp() override
    {
        m_cuts[uiw::kCloakBlessLayout].without = {"static_txt_1", "mounts_btn_shzs_u1", "static_txt_wzxx"};
        CloakBlessTest::SetUp();
    }
};

TEST_F(CloakBlessCutTest, MissingWidgetsAreSkipped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A bless of 25 out of 50 gives 50 %; the text after the missing labels is still filled.
    CloakState(20, 600, 25, 100);
    Post(99);
    Frames(1);
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(TextOf(Form(), "static_txt5"), "进度:+50.00%");
    // Runs the countdown while the label it would write to is absent.
    Hub().update(1.f);
    // The button that is left must keep working although its neighbour has no caption.
    Tap(Child<Dax::CButton>(Form(), "mounts_btn_jxjj_u1"));
    EXPECT_EQ(PostedIdsOf({100}), (std::vector<unsigned int>{100}));
}

} // namespace
} // namespace legendtest

namespace legendtest {
namespace {

// The dev server's base package takes the panels' layouts and sheets after the HUD's own
// sheet, whose frames it keeps.
TEST_F(CloakBlessTest, TheBasePackageTakesThePanelsAssets)
{
    // A directory of its own below the test assets, so the files found later can only come from
    // the two writers called here.
    const std::string root = m_assets + "/package";
    // The path is quoted for the shell, and -p creates the parent directory too. The writers need
    // the ui directory to exist.
    ASSERT_EQ(std::system(("mkdir -p '" + root + "/ui'").c_str()), 0);
    // The HUD sheet has to be there first, because the second writer adds to it instead of
    // starting a new one.
    ASSERT_TRUE(uiw::WriteHudMainSheet(root + "/ui/mainUI.plist"));
    ASSERT_TRUE(uiw::SaveCloakBowAssets(root));
    // One or more files of each kind: layouts for star, bow and hidden weapon, a shared sheet, and
    // a picture or sheet of the bow and the cloak models.
    for (const char* file : {"/ui/960X640/star_main.ui", "/ui/960X640/bow_1.ui", "/ui/960X640/main_anqi.ui",
                             "/ui/star.plist", "/bow/bow_bow7.plist", "/cloak/cloak_frame_9.pvr.ccz"})
        EXPECT_TRUE(IsFileExsit(root + file)) << file;
}

} // namespace
} // namespace legendtest
