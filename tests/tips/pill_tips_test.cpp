// The pill tip: what it shows from the bag, from the condensing panels and from
// elsewhere, where it stands, the name kept in the pill's parameters, its buttons, and
// how it opens, replaces and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossTipsKit.h"
#include "Logic/Tips/NingDanTips.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "fixtures/BagRecords.h"

namespace {

using namespace tipstest;

// The tip under test is a member of its own and not the manager's, so a close request stays in the
// queue until a test acts on it. That lets the tests tell asking for a close from closing.
class PillTips : public BossTipsTest {
protected:
    void SetUp() override {
        BossTipsTest::SetUp();
        // An ASSERT that fails in the base set-up returns from that function alone, so the failure
        // has to be checked here before going on.
        if (HasFatalFailure())
            return;
        // The three formats are used for the bag's rows; the ids after them are the fixed labels,
        // which the tests compare through T(id).
        words = {{104120026, "拥有%d颗"}, {104120024, "%d颗可得%d真气"}, {104120025, "来自%s"}};
        textIds = {104110012, 104110013, 104110020, 104110015, 104110016, 107220100};
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    void TearDown() override {
        // The window is let go before the base class takes down what it was attached to.
        m_tip.CloseTips();
        BossTipsTest::TearDown();
    }

    // The height 321 is constant because the tip is expected to ignore it; the tests vary the x,
    // the origin and the bag cell.
    bool Show(Dax::CItem* item, int from, float x = 500.f, int cell = 0) {
        return m_tip.ShowTips(item, from, engine::Vec2(x, 321.f), cell);
    }
    Dax::CWidgetForm* Window() const { return m_tip.GetWindow(); }
    // A widget that does not exist also counts as not visible. A test that expects a hidden row
    // should therefore check elsewhere that the layout has it.
    bool Visible(const std::string& name) const {
        Dax::CWidget* w = Child<Dax::CWidget>(Window(), name);
        return w && w->isVisible();
    }
    // The name is pasted in without escaping, so it must not contain quotes or backslashes. Cases
    // that need odd JSON write it out in full.
    static std::string Param(const std::string& name) { return "{\"PLAYER_NAME\":\"" + name + "\"}"; }

    Dax::CNingDanTips m_tip;
};

// The worth is the stack times the value of one pill: 3 pills at 100 each give "3颗可得300真气". The
// name comes from the item's parameters and not from its template.
TEST_F(PillTips, FromTheBagItShowsTheStackItsWorthAndTheKeptNameWithTheUseButton) {
    Dax::CItem* pill = PutItem(4, kPill, 41, 3, Param("张三"));
    ASSERT_TRUE(Show(pill, 1, 500.f, 4));
    Dax::CWidgetForm* w = Window();
    ASSERT_TRUE(Registered(w));
    EXPECT_EQ(w->getZOrder(), 100);
    EXPECT_EQ(Text(w, "static_txt1"), "真气丹");
    // Five labels and the use button's caption take their words from the text table, whatever the
    // item is.
    const std::vector<std::pair<const char*, int>> fixed = {
        {"static_txt2", 104110012}, {"static_txt3", 104110013}, {"static_txt4", 104110020},
        {"static_txt5", 104110015}, {"static_txt6", 104110016}, {"currency_btn211", 107220100}};
    for (const auto& f : fixed)
        EXPECT_EQ(Text(w, f.first), T(f.second)) << f.first;
    EXPECT_EQ(Text(w, "static_txt7"), "拥有3颗");
    EXPECT_EQ(Text(w, "static_txt8"), "3颗可得300真气");
    EXPECT_EQ(Text(w, "static_txt9"), "来自张三");
    for (const char* name : {"static_txt8", "static_txt9", "currency_btn211", "icon1"})
        EXPECT_TRUE(Visible(name)) << name;
    Dax::CIcon* icon = Child<Dax::CIcon>(w, "icon1");
    ASSERT_NE(icon, nullptr);
    // The picture is checked as well as the icon, because an icon can be visible with nothing
    // drawn in it.
    ASSERT_NE(icon->GetForeImage(), nullptr) << "the pill's picture";
    EXPECT_TRUE(icon->GetForeImage()->isVisible());
    EXPECT_EQ(m_tip.GetItemInstanceId(), 41u);
    EXPECT_EQ(m_tip.GetItemName(), "真气丹");
    EXPECT_EQ(m_tip.GetFrom(), 1);
    EXPECT_EQ(m_tip.GetCell(), 4);
    // Opening raises a single operator event, and nothing else is raised along the way.
    EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{1022, 1}}));
}

// The kept name is the server's text: a name with conversions shows as written, and a
// text that is not an object with a string member gives an empty name.
TEST_F(PillTips, TheKeptNameIsReadSafelyFromTheParameters) {
    // The table goes from good text through absent members and broken JSON to values of the wrong
    // type. "%s%n%d" must survive unchanged, so the name may be an argument of the format but not
    // part of it.
    const struct {
        const char* parameters;
        const char* name;
    } cases[] = {{"{\"PLAYER_NAME\":\"李四\"}", "李四"},
                 {"{\"PLAYER_NAME\":\"%s%n%d\"}", "%s%n%d"},
                 {"{\"LEVEL\":3}", ""},
                 {"{}", ""},
                 {"", ""},
                 {"not json", ""},
                 {"{\"PLAYER_NAME\":", ""},
                 {"[\"PLAYER_NAME\"]", ""},
                 {"\"PLAYER_NAME\"", ""},
                 {"{\"PLAYER_NAME\":5}", ""},
                 {"{\"PLAYER_NAME\":{\"a\":1}}", ""},
                 {"{\"PLAYER_NAME\":[\"x\"]}", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters);
        // The static reader is checked first and the window after it, so a failure shows whether
        // the reading or the filling went wrong.
        EXPECT_EQ(Dax::CNingDanTips::PlayerNameOf(c.parameters), c.name);
        Dax::CItem* pill = PutItem(2, kPill, 21, 1, c.parameters);
        ASSERT_TRUE(Show(pill, 1, 500.f, 2));
        EXPECT_EQ(Text(Window(), "static_txt9"), std::string("来自") + c.name);
        m_tip.CloseTips();
        // Popping hands the item back to the caller, who has to delete it. It also frees cell 2
        // for the next case.
        delete m_bag->GetPackage().PopItem(2);
    }
    // Nesting deeper than the reader allows gives an empty name, not an escape.
    const std::string deep = "{\"PLAYER_NAME\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
    EXPECT_EQ(Dax::CNingDanTips::PlayerNameOf(deep), "");
}

// Only the bag fills the three rows. The panels hide them together with the use button, and the
// remaining origins leave both as the layout made them.
TEST_F(PillTips, TheRowsAndTheUseButtonDependOnWhereTheTipWasOpened) {
    Dax::CItem* pill = PutItem(1, kPill, 11, 5, Param("王五"));
    // The condensing panels hide the bag's rows; other callers leave the layout's.
    ASSERT_TRUE(Show(pill, 12));
    for (const char* name : {"static_txt7", "static_txt8", "static_txt9", "currency_btn211"})
        EXPECT_FALSE(Visible(name)) << name;
    EXPECT_EQ(Text(Window(), "static_txt1"), "真气丹");
    EXPECT_EQ(Text(Window(), "static_txt2"), T(104110012));
    // These shows follow the panels' one without a close. Each builds a new window from the
    // layout, so the rows hidden before are visible again.
    for (int from : {0, 2, 5, 7}) {
        SCOPED_TRACE(from);
        ASSERT_TRUE(Show(pill, from));
        for (const char* name : {"static_txt7", "static_txt8", "static_txt9"}) {
            EXPECT_TRUE(Visible(name)) << name;
            EXPECT_EQ(Text(Window(), name), LayoutText(name));
        }
        EXPECT_TRUE(Visible("currency_btn211"));
    }
}

// The window is put left of the touch when the touch x is greater than the window's width. One
// unit past the width gives x 1; the width itself, 120 and 0 all stay at the touch, so x does not
// go below zero.
TEST_F(PillTips, ItStandsLeftOfTheTouchWhenThereIsRoomElseAtTheTouch) {
    Dax::CItem* pill = PutItem(1, kPill, 11, 1);
    const struct {
        float touchX, x;
    } cases[] = {{500.f, 500.f - uiw::kNingDanTipsWidth},
                 {uiw::kNingDanTipsWidth + 1.f, 1.f},
                 {uiw::kNingDanTipsWidth, uiw::kNingDanTipsWidth},
                 {120.f, 120.f},
                 {0.f, 0.f}};
    // The bag, the panels and one other origin are tried, as the rule for the place must not
    // depend on which rows are shown.
    for (int from : {1, 9, 12}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(from) + " at " + std::to_string(c.touchX));
            ASSERT_TRUE(Show(pill, from, c.touchX));
            EXPECT_FLOAT_EQ(Window()->getPosition().x, c.x);
            EXPECT_FLOAT_EQ(Window()->getPosition().y, 0.f);
        }
    }
}

// The second show takes down the first window itself, so callers need no close in between. The
// kept id, cell and texts must all come from the second pill afterwards.
TEST_F(PillTips, AShowReplacesTheOpenWindowAndCloseForgetsThePill) {
    Dax::CItem* first = PutItem(1, kPill, 11, 2, Param("甲"));
    Dax::CItem* second = PutItem(2, kPill, 22, 7, Param("乙"));
    ASSERT_TRUE(Show(first, 1, 500.f, 1));
    Dax::CWidgetForm* before = Window();
    // Held so that the old window can still be asked about once the tip has dropped it, and so
    // that the new one cannot be given the same address. The release follows the last use.
    before->retain();
    ASSERT_TRUE(Show(second, 1, 500.f, 2));
    EXPECT_NE(Window(), before);
    EXPECT_FALSE(Registered(before)) << "the old window left the registry";
    before->release();
    EXPECT_EQ(Text(Window(), "static_txt7"), "拥有7颗");
    EXPECT_EQ(Text(Window(), "static_txt9"), "来自乙");
    EXPECT_EQ(m_tip.GetItemInstanceId(), 22u);
    EXPECT_EQ(m_tip.GetCell(), 2);
    // The replacement counts as another opening: two open events and none for the window that
    // went.
    EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{1022, 1}, {1022, 1}}));

    Dax::CWidgetForm* shown = Window();
    // Besides removing the window, closing resets what the tip kept, so a later press cannot act
    // on the old pill.
    m_tip.CloseTips();
    EXPECT_FALSE(m_tip.IsOpen());
    EXPECT_EQ(m_tip.GetWindow(), nullptr);
    EXPECT_EQ(m_widgets->getChildren().size(), 0u) << shown;
    EXPECT_EQ(m_tip.GetItemInstanceId(), 0u);
    EXPECT_EQ(m_tip.GetItemName(), "");
    EXPECT_EQ(m_tip.GetFrom(), 0);
    EXPECT_EQ(m_tip.GetCell(), 0);
    EXPECT_TRUE(m_operators.Take().empty()) << "closing raises no event";
    // Closing a tip that is already closed changes nothing and may be repeated.
    m_tip.CloseTips();
    EXPECT_TRUE(m_operators.Take().empty());
}

// The two failures act at different points. A null item opens nothing, while a layout that cannot
// be read is discovered after the old window has been given up.
TEST_F(PillTips, ANullItemOrAnUnreadableLayoutOpensNothing) {
    EXPECT_FALSE(m_tip.ShowTips(nullptr, 1, engine::Vec2(500.f, 0.f), 1));
    EXPECT_FALSE(m_tip.IsOpen());
    Dax::CItem* pill = PutItem(1, kPill, 11, 1);
    ASSERT_TRUE(Show(pill, 1, 500.f, 1));
    // The layout is removed while a tip is open, so the next show has a window to lose.
    ASSERT_TRUE(RemoveTree(Layout("ui/ningdan_tips.ui")));
    // The failed show has already let the open window go, and keeps nothing.
    EXPECT_FALSE(Show(pill, 1, 500.f, 1));
    EXPECT_FALSE(m_tip.IsOpen());
    EXPECT_EQ(m_tip.GetWindow(), nullptr);
    EXPECT_EQ(m_widgets->getChildren().size(), 0u);
    EXPECT_EQ(m_tip.GetItemInstanceId(), 0u);
    // With no window the hit test answers false, even for a point the earlier window covered.
    EXPECT_FALSE(m_tip.IsContainsPoint(engine::Vec2(400.f, 100.f)));
    // The one event is from the show that worked; the failed one is silent.
    EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{1022, 1}}));
    EXPECT_TRUE(Drain().empty());
}

// A layout without one of the tip's widgets is still shown, as the layout has it.
TEST_F(PillTips, AMissingWidgetLeavesTheWindowUnfilledButShown) {
    Dax::CItem* pill = PutItem(1, kPill, 11, 3, Param("张三"));
    for (const char* missing : {"icon1", "static_txt1", "static_txt9", "currency_btn_close_u21", "currency_btn211"}) {
        SCOPED_TRACE(missing);
        ASSERT_TRUE(uiw::WriteNingDanTipsLayout(Layout("ui/ningdan_tips.ui"), {missing}));
        ASSERT_TRUE(Show(pill, 1, 500.f, 1));
        EXPECT_TRUE(Registered(Window()));
        // Placing the window does not depend on the filling: 500 less the width, as for a complete
        // layout.
        EXPECT_FLOAT_EQ(Window()->getPosition().x, 500.f - uiw::kNingDanTipsWidth);
        for (const char* name : {"static_txt2", "static_txt7", "static_txt8"})
            EXPECT_EQ(Text(Window(), name), LayoutText(name));
        // The show still counts as an opening for whoever listens.
        EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{1022, 1}}));
    }
    EXPECT_TRUE(Drain().empty());
}

// A fixed text the table lacks leaves the layout's words on its widget and is reported.
TEST_F(PillTips, AFixedTextMissingFromTheTableKeepsTheLayoutsWords) {
    const std::pair<int, const char*> cases[] = {{104110012, "static_txt2"}, {104110013, "static_txt3"},
                                                 {104110020, "static_txt4"}, {104110015, "static_txt5"},
                                                 {104110016, "static_txt6"}, {107220100, "currency_btn211"}};
    int cell = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        words[c.first] = "";
        // Start is run again so that the text table is built with the changed entry.
        ASSERT_NO_FATAL_FAILURE(Start());
        ++cell;
        // Each case has a cell and an instance id of its own, from 11 in cell 1 to 16 in cell 6,
        // because the earlier pills are not removed here.
        Dax::CItem* pill = PutItem(cell, kPill, 10 + cell, 3, Param("张三"));
        ASSERT_TRUE(Show(pill, 1, 500.f, cell));
        // The layout gives its labels words (its buttons none).
        if (c.first != 107220100) {
            EXPECT_EQ(Text(Window(), c.second), LayoutText(c.second));
        }
        EXPECT_EQ(ReportLines("GetLanguageData(" + std::to_string(c.first) + ")返回空字符串"), 1);
        m_tip.CloseTips();
        // Takes the empty text out again, so the next case lacks a single text and its report line
        // is the only one expected.
        words.erase(c.first);
    }
}

// The tip keeps an instance id and looks the item up when the button is pressed, instead of
// holding a pointer that the bag might have moved or deleted. The press then sends the request,
// raises its event and asks for the tips to close.
TEST_F(PillTips, TheUseButtonUsesThePillFoundAnewInTheBag) {
    Dax::CItem* pill = PutItem(3, kPill, 31, 4);
    ASSERT_TRUE(Show(pill, 1, 500.f, 3));
    Dax::CButton* use = Child<Dax::CButton>(Window(), "currency_btn211");
    ASSERT_NE(use, nullptr);
    m_operators.Take();
    // A sort moved the stack: the tip finds it by its instance id.
    ASSERT_NE(m_bag->GetPackage().PopItem(3), nullptr);
    ASSERT_TRUE(m_bag->AddItem(9, pill));
    m_tip.OnUseCallBack(use);
    ASSERT_EQ(SentIds(), std::vector<unsigned int>{MsgId::kUseItemRequest});
    // The request names instance 31, the id that stayed the same through the move.
    EXPECT_EQ(m_sent[0].payload, fixtures::BagUseRequest(31, 1));
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kCloseAllTips});
    EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{46, 0}}));
}

// The server takes the stack away (its removal, or a whole new list without it): the
// item is deleted while the tip stays open on what it kept.
TEST_F(PillTips, TheUseButtonDoesNothingForAPillThatLeftTheBag) {
    fixtures::BagItemList others;
    fixtures::BagItemRecord herb;
    // The herb takes the pill's old cell 3 under another instance id, so a tip that trusted its
    // kept cell would pick up the wrong item.
    herb.instanceId = 77, herb.templateId = kHerb, herb.cell = 3, herb.count = 1;
    others.items = {herb};
    const struct {
        const char* how;
        unsigned int id;
        fixtures::Bytes payload;
    } cases[] = {{"removed", MsgId::kBagItemRemoved, fixtures::BagItemRemoved(31)},
                 {"a new list", MsgId::kBagItemList, others.Encode()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Makes sure cell 3 is free before the pill goes in; deleting a null pointer does nothing
        // when the cell was empty already.
        delete m_bag->GetPackage().PopItem(3);
        Dax::CItem* pill = PutItem(3, kPill, 31, 1);
        ASSERT_TRUE(Show(pill, 1, 500.f, 3));
        Dax::CButton* use = Child<Dax::CButton>(Window(), "currency_btn211");
        Dax::CButton* close = Child<Dax::CButton>(Window(), "currency_btn_close_u21");
        ASSERT_NE(use, nullptr);
        ASSERT_NE(close, nullptr);
        m_operators.Take();
        // The server's message is handed straight to the bag, which deletes the pill while the tip
        // is still open on it.
        ASSERT_TRUE(m_bag->MessageProc(c.id, c.payload.data(), static_cast<unsigned int>(c.payload.size())));
        // The bag answers -1 for an instance it does not hold. This confirms the set-up before the
        // press is tried.
        ASSERT_EQ(m_bag->GetPackage().GetCellId(31), -1);
        // Requests and posted messages are emptied here, so the checks that follow concern the
        // press alone.
        m_sent.clear();
        Drain();
        m_tip.OnUseCallBack(use);
        EXPECT_TRUE(m_sent.empty());
        EXPECT_TRUE(Drain().empty());
        EXPECT_TRUE(m_operators.Take().empty());
        EXPECT_TRUE(m_tip.IsOpen());
        EXPECT_EQ(Text(Window(), "static_txt1"), "真气丹");
        // The close button still works on what the tip kept.
        m_tip.OnCloseCallBack(close);
        EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kCloseAllTips});
        m_tip.CloseTips();
    }
}

// Another template under the kept instance id only closes the tips; without a widget,
// an open tip or a bag the button does nothing at all.
TEST_F(PillTips, TheUseButtonsOtherCases) {
    Dax::CItem* pill = PutItem(3, kPill, 31, 1);
    ASSERT_TRUE(Show(pill, 1, 500.f, 3));
    Dax::CButton* use = Child<Dax::CButton>(Window(), "currency_btn211");
    ASSERT_NE(use, nullptr);
    m_operators.Take();
    m_tip.OnUseCallBack(nullptr);
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(Drain().empty());

    delete m_bag->GetPackage().PopItem(3);
    // The herb takes both the cell and the instance id 31, which leaves the template as the one
    // difference the tip can notice.
    PutItem(3, kHerb, 31, 1);
    m_tip.OnUseCallBack(use);
    EXPECT_TRUE(m_sent.empty()) << "no use request for another template";
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kCloseAllTips});
    EXPECT_EQ(m_operators.Take(), (std::vector<std::pair<int, int>>{{46, 0}}));

    // The button belongs to the window and would go with it. The extra reference keeps the pointer
    // valid for the two presses made after the close.
    use->retain();
    m_tip.CloseTips();
    m_tip.OnUseCallBack(use);
    m_tip.OnCloseCallBack(use);
    use->release();
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(Drain().empty());
    EXPECT_TRUE(m_operators.Take().empty());
}

// The handler posts a request and leaves the window standing, because the message is meant for all
// tips and the manager does the closing. Here it is opened from the panels, where the close button
// works as it does from the bag.
TEST_F(PillTips, TheCloseButtonAsksForEveryTipToClose) {
    Dax::CItem* pill = PutItem(1, kPill, 11, 1);
    ASSERT_TRUE(Show(pill, 12));
    Dax::CButton* close = Child<Dax::CButton>(Window(), "currency_btn_close_u21");
    ASSERT_NE(close, nullptr);
    // A null widget is ignored and posts nothing.
    m_tip.OnCloseCallBack(nullptr);
    EXPECT_TRUE(Drain().empty());
    m_tip.OnCloseCallBack(close);
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kCloseAllTips});
    EXPECT_TRUE(m_tip.IsOpen()) << "the manager closes it on 19";
}

// The answer follows the window's placed position, not the touch: with a touch at 500 the left
// edge is 500 less the width. Points 10 inside the edges are hits, and points 60 outside are not.
TEST_F(PillTips, TheHitTestAnswersOnlyInsideTheOpenWindow) {
    Dax::CItem* pill = PutItem(1, kPill, 11, 1);
    EXPECT_FALSE(m_tip.IsContainsPoint(engine::Vec2(10.f, 10.f)));
    ASSERT_TRUE(Show(pill, 1, 500.f));
    const float left = 500.f - uiw::kNingDanTipsWidth;
    EXPECT_TRUE(m_tip.IsContainsPoint(engine::Vec2(left + 10.f, 10.f)));
    EXPECT_TRUE(m_tip.IsContainsPoint(engine::Vec2(left + 150.f, uiw::kNingDanTipsHeight - 10.f)));
    EXPECT_FALSE(m_tip.IsContainsPoint(engine::Vec2(left - 60.f, 10.f)));
    EXPECT_FALSE(m_tip.IsContainsPoint(engine::Vec2(left + 150.f, uiw::kNingDanTipsHeight + 60.f)));
    // The same point that was a hit above must be a miss once the window is gone.
    m_tip.CloseTips();
    EXPECT_FALSE(m_tip.IsContainsPoint(engine::Vec2(left + 10.f, 10.f)));
}

// The condensing panels build an item for the tip and delete it right after.
TEST_F(PillTips, TheTipKeepsWhatItShowsWhenTheCallerDeletesTheItem) {
    Dax::CItem* temporary = Dax::CBackPackage::CreateItem(kPill, nullptr);
    ASSERT_NE(temporary, nullptr);
    ASSERT_TRUE(Show(temporary, 12));
    delete temporary;
    EXPECT_EQ(m_tip.GetItemName(), "真气丹");
    EXPECT_EQ(Text(Window(), "static_txt1"), "真气丹");
    Dax::CButton* close = Child<Dax::CButton>(Window(), "currency_btn_close_u21");
    Dax::CButton* use = Child<Dax::CButton>(Window(), "currency_btn211");
    ASSERT_NE(use, nullptr);
    // This pill was never put in the bag, so the lookup by instance id finds nothing and no
    // request is sent.
    m_tip.OnUseCallBack(use);
    EXPECT_TRUE(m_sent.empty());
    m_tip.OnCloseCallBack(close);
    EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{MsgId::kCloseAllTips});
}

// Through the manager: the pill tip opens at the last touch point, and 19 closes it.
TEST_F(PillTips, TheManagerShowsItAtTheLastTouchAndClosesItOn19) {
    Dax::CTipsMgr tips;
    Dax::CItem* pill = PutItem(6, kPill, 61, 2, Param("赵六"));
    // A null item is passed on without harm and leaves the tip closed.
    tips.ShowNingDanTips(nullptr, 1, 6);
    EXPECT_FALSE(tips.GetNingDanTips().IsOpen());
    tips.ShowNingDanTips(pill, 1, 6);
    Dax::CNingDanTips& tip = tips.GetNingDanTips();
    ASSERT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.GetCell(), 6);
    EXPECT_EQ(Text(tip.GetWindow(), "static_txt9"), "来自赵六");
    // No touch is made in this test, so the expected x is the manager's stored point itself. That
    // is the branch in which the window does not move left by its width.
    EXPECT_FLOAT_EQ(tip.GetWindow()->getPosition().x, tips.GetTouchPoint().x);
    // The manager reports the message as handled and closes the tip within the call, with no frame
    // in between.
    EXPECT_TRUE(tips.MessageProc(MsgId::kCloseAllTips, nullptr, 0));
    EXPECT_FALSE(tip.IsOpen());
    EXPECT_EQ(m_widgets->getChildren().size(), 0u);
}

}  // namespace
