// The ning-quan-lu item tip in the game world: from the bag the stack and sell price
// lines filled from their UI texts (numbers only where the texts hold integer
// conversions), from the condensing panels both lines hidden, from elsewhere the fixed
// texts; its place beside the touch, the tutorial's event on opening, a second item
// replacing the first, a null item leaving the open tip, the close button closing every tip, and a layout without a
// widget showing nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/Tips/NingQuanLuTips.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "TipsTextKit.h"

namespace {

using namespace tipstext;

// The operator events of the public bus, as (operation, state).
class Operators : public CObjectBase {
public:
    // Keeps the events in the order they arrive, so a test can compare the whole list and notice
    // an extra or missing one.
    void On(COperatorEvent& e) { seen.push_back({e.nOperateId, e.nValue}); }
    std::vector<std::pair<int, int>> seen;
    CListenerSet listeners;
};

// The tip is reached through the fixture's manager, so it is the same object that the manager's
// own show and close calls act on.
class NingQuanLuTips : public TipsTextTest {
protected:
    // The two UI texts differ on purpose. The first holds two integer conversions and takes the
    // stack twice, so 5 gives "拥有5个(5)". The second holds one, followed by %n and %s, which must
    // come out as written and not be treated as conversions.
    std::vector<std::pair<int, std::string>> Texts() const override
    {
        return {{104120026, "拥有%d个(%d)"}, {104120027, "售价%d%n%s"}};
    }
    Dax::CNingQuanLuTips& Tip() { return Tips().GetNingQuanLuTips(); }
    Dax::CWidgetForm* Window() { return Tip().GetWindow(); }
    // The touch height 321 and the value 7 are fixed here. The tests then expect 7 back from
    // GetValue, and a window at y 0 whatever the touch height.
    bool Show(Dax::CItem* item, int from, float x = 500.f) { return Tip().ShowTips(item, from, engine::Vec2(x, 321.f), 7); }
};

// The tip is not closed between cases, so each show also has to replace the window left by the one
// before, including one whose lines were hidden.
TEST_F(NingQuanLuTips, WhereItWasOpenedFromDecidesTheCountAndPriceLines) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Origin 1 is the bag and 12 the condensing panels. Origins 0 and 4 stand for the rest and
    // expect the fixed texts 104110020 and 104110015, without any number from the stack of 5.
    const struct {
        int from;
        const char* count;  // static_txt13; null: hidden
        const char* price;  // static_txt14
    } cases[] = {{1, "拥有5个(5)", "售价30%n%s"}, {12, nullptr, nullptr}, {0, "t104110020", "t104110015"},
                 {4, "t104110020", "t104110015"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Show(Owned(kDew, 77, 5), c.from)) << c.from;
        Dax::CWidgetForm* w = Window();
        ASSERT_TRUE(Registered(w));
        EXPECT_EQ(w->getZOrder(), 100);
        EXPECT_EQ(TextOf(w, "static_txt10"), "凝泉露");
        EXPECT_EQ(TextOf(w, "static_txt11"), T(104110018));
        EXPECT_EQ(TextOf(w, "static_txt12"), T(104110019));
        EXPECT_EQ(Shows(w, "static_txt13"), c.count != nullptr) << c.from;
        EXPECT_EQ(Shows(w, "static_txt14"), c.price != nullptr) << c.from;
        // Hidden lines are checked for visibility alone; their text is not part of the rule.
        if (c.count) {
            EXPECT_EQ(TextOf(w, "static_txt13"), c.count) << c.from;
            EXPECT_EQ(TextOf(w, "static_txt14"), c.price) << c.from;
        }
        Dax::CIcon* icon = In<Dax::CIcon>(w, "icon3");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_NE(icon->GetForeImage(), nullptr) << "the item's picture";
        EXPECT_EQ(Tip().GetFrom(), c.from);
        EXPECT_EQ(Tip().GetValue(), 7);
        EXPECT_EQ(Tip().GetItemInstanceId(), 77u);
    }
}

// The window moves left by its own width just when the touch lies beyond that width. At a touch of
// width + 1 it stands at 1; at exactly the width it stays at the touch, so the comparison is
// strict and x does not become 0.
TEST_F(NingQuanLuTips, ItStandsLeftOfTheTouchWhenThereIsRoomElseAtTheTouch) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    const float w = uiw::kLingQuanLuTipsWidth;
    const struct {
        float x, at;
    } cases[] = {{500.f, 500.f - w}, {w + 1.f, 1.f}, {w, w}, {100.f, 100.f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Show(Owned(kDew), 1, c.x)) << c.x;
        EXPECT_FLOAT_EQ(Window()->getPosition().x, c.at) << c.x;
        EXPECT_FLOAT_EQ(Window()->getPosition().y, 0.f) << c.x;
    }
}

// A null item is turned down before the open window is touched, while a real item first lets that
// window go. The order matters to callers: a failed lookup must not cost the player the tip
// already on screen.
TEST_F(NingQuanLuTips, ASecondItemReplacesTheFirstAndANullItemKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Operators operators;
    operators.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &operators, &Operators::On);
    ASSERT_TRUE(Show(Owned(kDew, 1, 2), 1));
    const std::vector<std::pair<int, int>> opened = {{1022, 1}};
    EXPECT_EQ(operators.seen, opened) << "the tutorial hears the tip open";
    Dax::CWidgetForm* first = Window();
    // This reference keeps the first window alive after the tip drops it. Without it the parent
    // check below would read a freed object, and the new window could land at the same address and
    // look unchanged.
    engine::RefPtr<Dax::CWidgetForm> keep(first);
    ASSERT_TRUE(Show(Owned(kHerb, 2, 3), 1));
    EXPECT_NE(Window(), first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(WindowsNamed("form_lingquanlu_tips"), 1);
    EXPECT_EQ(TextOf(Window(), "static_txt10"), "草药");
    EXPECT_EQ(Tip().GetItemInstanceId(), 2u);

    EXPECT_FALSE(Show(nullptr, 1));
    EXPECT_TRUE(Tip().IsOpen());
    EXPECT_EQ(TextOf(Window(), "static_txt10"), "草药");

    // The two opens have left events here; clearing them means that whatever is seen next comes
    // from the close.
    operators.seen.clear();
    Tip().CloseTips();
    EXPECT_TRUE(operators.seen.empty()) << "no event on close";
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(Tip().GetItemInstanceId(), 0u);
    EXPECT_EQ(Tip().GetItemName(), "");
    EXPECT_EQ(Tip().GetFrom(), 0);
    EXPECT_EQ(Tip().GetValue(), 0);
}

TEST_F(NingQuanLuTips, TheManagerShowsItAtTheLastTouchAndItsCloseButtonClosesEveryTip) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The touch is given in screen units. The manager divides it by the UI scale before the tip
    // applies its width rule, which is why the expected x is 700 / scale less the width.
    Touch(engine::Vec2(700.f, 300.f));
    Tips().ShowNingQuanLuTips(nullptr, 1, 0);
    EXPECT_FALSE(Tip().IsOpen());
    Tips().ShowNingQuanLuTips(Owned(kDew), 1, 0);
    ASSERT_TRUE(Tip().IsOpen());
    const float scale = Dax::CSystemSetting::GetInstance() ? Dax::CSystemSetting::GetInstance()->GetScale() : 1.f;
    EXPECT_FLOAT_EQ(Window()->getPosition().x, 700.f / scale - uiw::kLingQuanLuTipsWidth);
    // A second, unrelated tip is opened so that the press can be seen to close more than the tip
    // that owns the button.
    ASSERT_TRUE(Tips().ShowTips(std::string("另一个")));
    TakeHandled();
    Press(In<Dax::CWidget>(Window(), "currency_btn_close_u21"));
    // The button posts a message and does not close anything itself; a frame has to run before the
    // manager handles it and the tips go.
    Frames(1);
    EXPECT_EQ(PostedOf({MsgId::kCloseAllTips}), std::vector<unsigned int>{MsgId::kCloseAllTips});
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_FALSE(Tips().GetStringTips().IsOpen());
}

TEST_F(NingQuanLuTips, ALayoutWithoutOneOfItsWidgetsShowsNothing) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string path = m_assets + "/ui/960X640/lingquanlu_tips.ui";
    // The layout file is rewritten with a single widget left out, so a refusal can be put down to
    // that widget.
    for (const char* missing : {"icon3", "static_txt10", "static_txt14", "currency_btn_close_u21"}) {
        ASSERT_TRUE(uiw::WriteLingQuanLuTipsLayout(path, {missing}));
        // Emptied for each case, so the one log line counted below belongs to this show.
        engine::Log::clearEntries();
        EXPECT_FALSE(Show(Owned(kDew), 1)) << missing;
        EXPECT_EQ(LogLinesNaming({"ui/lingquanlu_tips.ui", missing}), 1) << "one line says which widget: " << missing;
        EXPECT_FALSE(Tip().IsOpen()) << missing;
        // The name is back to empty: a refused show leaves no half-kept item behind.
        EXPECT_EQ(Tip().GetItemName(), "") << missing;
        EXPECT_EQ(WindowsNamed("form_lingquanlu_tips"), 0) << missing;
    }
}

}  // namespace
