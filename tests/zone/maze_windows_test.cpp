// The maze's windows in the running client, opened through the hub: the direction window
// turns its arrow toward the indicated portal in the middle of its frame, and shows
// nothing for another number or without its frame or arrow; the floor-pass window shows the
// pass figure in large digits after its label, the time used, the rewards received (a line
// of nothing hidden) and the texts the figure chooses; its leave button sends 140202 with
// the record's id and an empty text, then 128204, and closes it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/zone/MiGongDir.h"
#include "Logic/zone/MiGongPassUI.h"
#include "MazeKit.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "Utility/Utility.h"

namespace {

using namespace mazetest;
using fixtures::MazeRewardRecord;

// The tests reach a window by two routes: Dir() and Pass() find the form on screen, while
// DirHolder() and PassHolder() find the panel the hub keeps for it. The two can differ, since a
// panel whose form could not be built stays registered with no form on screen.
class MazeWindows : public MazeTest {
protected:
    Dax::CMiGongDir* DirHolder()
    {
        // FindPanel hands back an untyped const pointer, so the cast checks nothing. The panel
        // name and the class in the cast have to be changed together.
        return static_cast<Dax::CMiGongDir*>(const_cast<void*>(Hub().FindPanel("m_pMiGongDir")));
    }
    Dax::CMiGongPassUI* PassHolder()
    {
        return static_cast<Dax::CMiGongPassUI*>(const_cast<void*>(Hub().FindPanel("m_pMiGongPassUI")));
    }
    static Dax::CWidgetForm* Dir() { return Window(uiw::kMazeDirForm); }
    static Dax::CWidgetForm* Pass() { return Window(uiw::kMazePassForm); }
    // A fatal assertion returns only from the function it stands in, so this wrapper stops here on
    // failure and the tests wrap their call to it once more to stop as well.
    void OpenDir(int portal) { ASSERT_NO_FATAL_FAILURE(Client(MsgId::kMazeDirOpen, HostInt(portal))); }
    void OpenPass(const MazeRewardRecord& r)
    {
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kMazePassOpen, fixtures::MazePassPayload(r)));
    }
    // The base record that tests vary. 3661 seconds is one hour, one minute and one second, so a
    // single value exercises the three units of the time text, and 25000 experience lies above the
    // limit where the text is shortened.
    static MazeRewardRecord Reward(int passFigure)
    {
        MazeRewardRecord r;
        // Eight different bytes, so that swapped or cut halves of the id show up when the quit
        // request is compared.
        r.id = 0x0102030405060708LL;
        r.passFigure = passFigure;
        r.usedSeconds = 3661;
        r.boundGold = 500;
        r.experience = 25000;
        r.trueQi = 40;
        return r;
    }
    // The digit frames drawn straight in the pass window, with their x from the window's left.
    static std::vector<std::pair<std::string, float>> Digits(Dax::CWidgetForm* form)
    {
        std::vector<std::pair<std::string, float>> out;
        // Only sprites that are direct children of the form count, which keeps out pictures drawn
        // inside other widgets. rfind with position 0 is a test for the prefix, so the minus
        // picture or a digit would both pass it.
        for (const engine::DrawOp& op : DrawnIn(form))
            if (op.kind == "sprite" && op.node->getParent() == form &&
                op.detail.rfind("currency_num_levelup_", 0) == 0)
                out.push_back({op.detail, op.node->getPositionX()});
        return out;
    }
};

TEST_F(MazeWindows, TheArrowTurnsTowardThePortalInTheMiddleOfItsFrame)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Each portal lies a quarter turn after the one before, beginning at 315 degrees: portal 2 is
    // 315 + 90 = 405, which is 45, and portal 4 ends at 225.
    const struct {
        int portal;
        float degrees;
    } cases[] = {{1, 315.f}, {2, 45.f}, {3, 135.f}, {4, 225.f}};
    // The window is not closed between cases, so each open after the first also checks that the
    // old arrow and its rotation are replaced.
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(OpenDir(c.portal));
        Dax::CWidgetForm* form = Dir();
        ASSERT_NE(form, nullptr) << c.portal;
        Dax::CStaticImage* arrow = Child<Dax::CStaticImage>(form, "currency_icon_jiantou1");
        Dax::CStaticImage* frame = Child<Dax::CStaticImage>(form, "currency_frame_91");
        ASSERT_TRUE(arrow && frame);
        EXPECT_FLOAT_EQ(arrow->getRotation(), c.degrees) << c.portal;
        // The anchor must be the arrow's own centre. With another anchor the rotation would swing
        // the picture out of the frame, and the two position checks below would no longer mean the
        // middle.
        EXPECT_EQ(arrow->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(arrow->getPositionX(), frame->getPositionX() + frame->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(arrow->getPositionY(), frame->getPositionY() + frame->getContentSize().height / 2);
        EXPECT_TRUE(DrawnText(form, "static_txt1", "t105120005")) << c.portal;
    }
    size_t windows = 0;
    for (engine::Node* child : Windows()->getChildren())
        windows += child == Dir() ? 1 : 0;
    EXPECT_EQ(windows, 1u) << "each 10056 rebuilds the one window";
    ASSERT_NE(DirHolder(), nullptr);
    EXPECT_TRUE(DirHolder()->IsShown());

    // A payload too short for a number leaves the window as it is.
    Dax::CWidgetForm* standing = Dir();
    // The length is given because the second byte is zero and would end a plain C string. The
    // first byte is 3, a valid portal, so a reader that filled up the missing bytes would rebuild
    // the window, and the pointer comparison would notice.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kMazeDirOpen, std::string("\x03\x00", 2)));
    EXPECT_EQ(Dir(), standing);

    // Closing removes the panel from the hub as well as the form from the screen, unlike a failed
    // build, which leaves the panel behind.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kMazeDirClose));
    EXPECT_EQ(Dir(), nullptr);
    EXPECT_EQ(DirHolder(), nullptr);
}

TEST_F(MazeWindows, AnUnknownPortalShowsNoArrowAndTheNextKnownOneDoes)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenDir(2));
    ASSERT_NE(Dir(), nullptr);
    // 0 and 5 are the neighbours of the valid range 1 to 4, and -1 checks the negative side. Only
    // the first of them finds the window of portal 2 still open; the others arrive with no window
    // at all.
    for (int portal : {0, 5, -1}) {
        ASSERT_NO_FATAL_FAILURE(OpenDir(portal));
        EXPECT_EQ(Dir(), nullptr) << portal << " closes the old window and shows none";
        // The portal number is part of the reported line, so the count stays 1 for each value
        // although the reports of the whole test add up.
        EXPECT_EQ(Reported("未知的传送门ID[" + std::to_string(portal) + "]"), 1u);
    }
    ASSERT_NO_FATAL_FAILURE(OpenDir(4));
    ASSERT_NE(Dir(), nullptr);
}

// Runs the same test once for each widget name, with that widget left out of the direction
// window's layout.
class MazeDirWithout : public MazeWindows, public ::testing::WithParamInterface<const char*> {
protected:
    void WriteAssets() override
    {
        // The omission has to be recorded before the base class writes the assets; afterwards the
        // layout would already contain the widget.
        m_omit[uiw::kMazeDirLayout] = {GetParam()};
        MazeWindows::WriteAssets();
    }
};

TEST_P(MazeDirWithout, ARequiredWidgetMissingLeavesTheWindowUnshown)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenDir(1));
    EXPECT_EQ(Dir(), nullptr);
    EXPECT_EQ(Reported(GetParam()), 1u);
    // The panel is still registered after the failed build and reports itself as not shown. The
    // close message at the end is therefore sent to a panel without a visible form, which has to
    // be handled too.
    ASSERT_NE(DirHolder(), nullptr);
    EXPECT_FALSE(DirHolder()->IsShown());
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kMazeDirClose));
}

INSTANTIATE_TEST_SUITE_P(Widgets, MazeDirWithout, ::testing::Values("currency_frame_91", "currency_icon_jiantou1"));

TEST_F(MazeWindows, ThePassWindowShowsTheFigureTimeAndRewards)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Forgets the messages handled while entering the world, so the count of dialog closes below
    // covers only what opening the window caused.
    TakeHandled();
    // A figure of 12 selects the texts for 4 and above, and its two digits let the spacing between
    // digits be measured further down.
    ASSERT_NO_FATAL_FAILURE(OpenPass(Reward(12)));
    // The drawn texts and digits are read from what a frame drew, so one frame must run after the
    // window is built.
    Frames(1);
    Dax::CWidgetForm* form = Pass();
    ASSERT_NE(form, nullptr);
    EXPECT_GE(HandledCount(MsgId::kFuncNpcClose), 1u) << "the NPC dialog is closed";
    EXPECT_TRUE(DrawnText(form, "static_txt2", "t105120002"));
    EXPECT_TRUE(DrawnText(form, "static_txt3", "t105110001"));
    EXPECT_TRUE(DrawnText(form, "static_txt4", "t105110002"));
    // 3661 seconds read piece by piece: the label t105120006, then 1 with t106120004 for the hour,
    // 1 with t106120003 for the minute and 1 with t106120002 for the second.
    EXPECT_TRUE(DrawnText(form, "static_txt5", "t1051200061t1061200041t1061200031t106120002"));
    EXPECT_TRUE(DrawnText(form, "static_txt6", "t105110003"));
    EXPECT_TRUE(DrawnText(form, "static_txt10", "t105110004"));
    EXPECT_TRUE(DrawnText(form, "static_txt7", "500"));
    EXPECT_TRUE(DrawnText(form, "static_txt11", "t105110005"));
    // 25000 is above 10000, so it is shown as the whole number of ten thousands, 2, followed by
    // the word 103920028.
    EXPECT_TRUE(DrawnText(form, "static_txt8", "2t103920028"));
    EXPECT_TRUE(DrawnText(form, "static_txt12", "t105110006"));
    EXPECT_TRUE(DrawnText(form, "static_txt9", "40"));
    EXPECT_TRUE(DrawnText(form, "static_txt13", "t105120003"));
    EXPECT_TRUE(DrawnText(form, "currency_btn411", "t105110007"));

    // 12 in large digits side by side after its label, the next label 10 pixels on.
    Dax::CStaticText* label = Child<Dax::CStaticText>(form, "static_txt3");
    ASSERT_NE(label, nullptr);
    // The right edge of the label, where the first digit has to begin. Label width depends on the
    // text, so the expected places are worked out from it instead of being fixed numbers.
    const float start = label->getPositionX() + label->getContentSize().width;
    const float digit = ::PixelToPhysical(static_cast<float>(uiw::kMazeDigitWidth));
    // Comparing the pairs compares the floats exactly, without tolerance, so the expected places
    // are built by the same additions from the label's edge.
    EXPECT_EQ(Digits(form), (std::vector<std::pair<std::string, float>>{{"currency_num_levelup_1.png", start},
                                                                         {"currency_num_levelup_2.png", start + digit}}));
    EXPECT_FLOAT_EQ(Child<Dax::CStaticText>(form, "static_txt4")->getPositionX(),
                    start + 2 * digit + ::PixelToPhysical(10.f));
}

TEST_F(MazeWindows, ThePassFigureChoosesTheTextsAndALineOfNothingIsHidden)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The rows cover both sides of the change between figures 3 and 4, and the smallest amount
    // shown: gold of 1 is visible, experience of 0 and true qi of -5 are not. Gold is hidden in
    // the third row and back in the fourth, so hiding must not carry over to the next window.
    const struct {
        const char* what;
        int figure, gold, experience, qi;
        const char* result;
        const char* closing;
        bool goldShown, experienceShown, qiShown;
    } cases[] = {
        {"figure 3", 3, 500, 25000, 40, "t105120001", "t105120004", true, true, true},
        {"figure 4", 4, 500, 25000, 40, "t105120002", "t105120003", true, true, true},
        {"no bound gold", 4, 0, 25000, 40, "t105120002", "t105120003", false, true, true},
        {"no experience, less true qi than none", 2, 1, 0, -5, "t105120001", "t105120004", true, false, false},
    };
    for (const auto& c : cases) {
        MazeRewardRecord r = Reward(c.figure);
        r.boundGold = c.gold;
        r.experience = c.experience;
        r.trueQi = c.qi;
        ASSERT_NO_FATAL_FAILURE(OpenPass(r));
        Dax::CWidgetForm* form = Pass();
        ASSERT_NE(form, nullptr) << c.what;
        EXPECT_EQ(Text(form, "static_txt2"), c.result) << c.what;
        EXPECT_EQ(Text(form, "static_txt13"), c.closing) << c.what;
        // A reward line consists of four widgets: its grid, its icon, its label and its amount.
        // They have to be shown or hidden together, or a stray label or empty grid would remain.
        const struct {
            bool shown;
            std::vector<const char*> widgets;
        } lines[] = {{c.goldShown, {"currency_grid_11", "currency_income_lijing1", "static_txt10", "static_txt7"}},
                     {c.experienceShown, {"currency_grid_12", "currency_income_exp1", "static_txt11", "static_txt8"}},
                     {c.qiShown, {"currency_grid_13", "currency_income_zhenqi1", "static_txt12", "static_txt9"}}};
        for (const auto& line : lines)
            for (const char* name : line.widgets) {
                Dax::CWidget* w = Child<Dax::CWidget>(form, name);
                // A missing widget fails here as well, so a hidden line still has to exist in the
                // form.
                EXPECT_TRUE(w && w->isVisible() == line.shown) << c.what << ": " << name;
            }
    }
    size_t windows = 0;
    for (engine::Node* child : Windows()->getChildren())
        windows += child == Pass() ? 1 : 0;
    EXPECT_EQ(windows, 1u) << "a new record replaces the window";
}

TEST_F(MazeWindows, TheTimeAndExperienceTextsFollowTheirThresholds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // A larger unit is used only above its size, not at it: 60 stays 60 seconds and 3600 stays 60
    // minutes. Parts that come to zero are left out, so 7320 gives 2 hours and 2 minutes with no
    // seconds. Zero and negative times are shown as 1 second.
    const struct {
        int seconds;
        const char* text;
    } times[] = {
        {0, "t1051200061t106120002"},
        {-30, "t1051200061t106120002"},
        {60, "t10512000660t106120002"},
        {120, "t1051200062t106120003"},
        {3600, "t10512000660t106120003"},
        {3661, "t1051200061t1061200041t1061200031t106120002"},
        {7320, "t1051200062t1061200042t106120003"},
    };
    for (const auto& t : times)
        EXPECT_EQ(Dax::CMiGongPassUI::TimeText(t.seconds), t.text) << t.seconds;
    // 10000 itself is still written in full and shortening begins at 10001. The division drops the
    // remainder, so 19999 gives 1 and not 2.
    const struct {
        int experience;
        const char* text;
    } experiences[] = {{10000, "10000"}, {10001, "1t103920028"}, {19999, "1t103920028"}, {25000, "2t103920028"}};
    for (const auto& e : experiences)
        EXPECT_EQ(Dax::CMiGongPassUI::ExperienceText(e.experience), e.text) << e.experience;
}

TEST_F(MazeWindows, ANegativeFigureAsksForAMinusPictureThatIsMissingAndStillShowsItsDigits)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The figure is drawn character by character, so the minus sign asks for a picture of its own.
    // Failing to find it costs only that character; the 7 behind it is still made.
    ASSERT_NO_FATAL_FAILURE(OpenPass(Reward(-7)));
    Frames(1);
    Dax::CWidgetForm* form = Pass();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Reported("根据[currency_num_levelup_-.png]创建精灵图片"), 1u);
    // Only the name of the remaining digit is checked; where the 7 stands after a failed sign is
    // left open.
    const std::vector<std::pair<std::string, float>> digits = Digits(form);
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_EQ(digits[0].first, "currency_num_levelup_7.png");
}

TEST_F(MazeWindows, AShortRecordIsDroppedAndTheOpenWindowStays)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenPass(Reward(5)));
    Dax::CWidgetForm* open = Pass();
    ASSERT_NE(open, nullptr);
    MazeRewardRecord other = Reward(1);
    // A different id makes a partly accepted record visible: even if the form stayed the same, the
    // panel's id would then be 99.
    other.id = 99;
    // One byte less than the full 32, the closest a payload can come to being accepted while still
    // being too short.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kMazePassOpen, fixtures::MazePassPayload(other).substr(0, 31)));
    EXPECT_EQ(Pass(), open);
    ASSERT_NE(PassHolder(), nullptr);
    // The form and the data behind it must both stay those of the first record, because the leave
    // button later sends the panel's id.
    EXPECT_EQ(PassHolder()->GetId(), Reward(5).id);
}

TEST_F(MazeWindows, TheLeaveButtonSendsTheQuitWithTheIdThenTheLeaveAndClosesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenPass(Reward(6)));
    Frames(1);
    Dax::CWidgetForm* form = Pass();
    ASSERT_NE(form, nullptr);
    Tap(Child<Dax::CButton>(form, "currency_btn411"));
    const std::vector<loopback::ReceivedFrame> quits = AtServer(MsgId::kMazeQuitRequest, 1);
    const std::vector<loopback::ReceivedFrame> leaves = AtServer(MsgId::kLeaveZoneRequest, 1);
    ASSERT_EQ(quits.size(), 1u);
    ASSERT_EQ(leaves.size(), 1u);
    // Twelve bytes in all: the id in eight, then a four-byte length of zero, which is how an empty
    // text is written, with nothing after it.
    EXPECT_EQ(quits[0].payload, Str(fixtures::ByteWriter().U64(0x0102030405060708ULL).I32(0).bytes()))
        << "the record's id and an empty text";
    EXPECT_TRUE(leaves[0].payload.empty());
    // In this order on the wire.
    std::vector<uint32_t> order;
    // The two lists above were fetched by message id and say nothing about their relative order,
    // so the order is taken from the full list of frames the server received.
    for (const loopback::ReceivedFrame& f : m_game.frames())
        if (f.messageId == MsgId::kMazeQuitRequest || f.messageId == MsgId::kLeaveZoneRequest)
            order.push_back(f.messageId);
    EXPECT_EQ(order, (std::vector<uint32_t>{MsgId::kMazeQuitRequest, MsgId::kLeaveZoneRequest}));
    // The window is not expected to be gone as soon as the tap returns, so frames are run until
    // the close message has been handled.
    ASSERT_TRUE(FramesUntil([] { return Pass() == nullptr; })) << "10055 takes the window away";
    EXPECT_EQ(PassHolder(), nullptr);
}

// The parameter pairs the widget left out of the layout with the class name expected in the
// report, since the error line names both.
class MazePassWithout : public MazeWindows,
                        public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    void WriteAssets() override
    {
        m_omit[uiw::kMazePassLayout] = {GetParam().first};
        MazeWindows::WriteAssets();
    }
};

TEST_P(MazePassWithout, ARequiredWidgetMissingLeavesTheWindowUnshownWithItsKindReported)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(OpenPass(Reward(6)));
    EXPECT_EQ(Pass(), nullptr);
    EXPECT_EQ(Reported(std::string("根据[") + GetParam().first + "]获得控件[" + GetParam().second + "]失败"), 1u);
    // The NPC dialog is closed only when the pass window really appears. After a failed build the
    // player still has the dialog.
    EXPECT_EQ(HandledCount(MsgId::kFuncNpcClose), 0u);
}

// One widget for each of the three classes the window looks up, so the class name in the report is
// checked for texts, images and buttons.
INSTANTIATE_TEST_SUITE_P(Widgets, MazePassWithout,
                         ::testing::Values(std::make_pair("static_txt9", "CStaticText"),
                                           std::make_pair("currency_income_exp1", "CStaticImage"),
                                           std::make_pair("currency_btn411", "CButton")));

// Texts the table holds empty: each optional widget that would take one is reported by its id,
// the others are set, and the window still shows.
class MazePassEmptyTexts : public MazeWindows {
protected:
    void SetUp() override
    {
        // The base prepares the fixture first, so nothing it sets up can overwrite the two emptied
        // words. The world is entered only later, in the test itself, with the words already
        // empty.
        MazeWindows::SetUp();
        m_words[105110002] = "";
        m_words[105110007] = "";
    }
};

TEST_F(MazePassEmptyTexts, AnEmptyOptionalTextIsReportedAndTheWindowStillShows)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenPass(Reward(6)));
    Dax::CWidgetForm* form = Pass();
    ASSERT_NE(form, nullptr);
    // 105110002 belongs to the label static_txt4 and 105110007 to the leave button, so the report
    // is checked for a text widget and for a button.
    for (int id : {105110002, 105110007})
        EXPECT_EQ(Reported("CLanguageWords::GetInstance()->GetLanguageData(" + std::to_string(id) + ")返回空字符串"), 1u)
            << id;
    EXPECT_EQ(Reported("GetLanguageData(105110001)"), 0u);
    // static_txt3 is the label before the one without a text and static_txt6 one after it. Both
    // being set shows that the build carries on past the empty word.
    EXPECT_EQ(Text(form, "static_txt3"), "t105110001");
    EXPECT_EQ(Text(form, "static_txt6"), "t105110003");
}

} // namespace
