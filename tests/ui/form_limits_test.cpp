// Layout files that are damaged beyond their counts: forms nested without end and text
// records whose metrics are not numbers a layout can hold.

#include <cmath>
#include <limits>
#include <memory>

#include "UiFixture.h"

#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"

using Dax::CStaticText;
using Dax::CWidgetForm;

namespace {

uiw::Common Named(const char* name, float w = 100, float h = 100)
{
    uiw::Common c;
    c.name = name;
    c.width = w, c.height = h;
    c.isEnable = true;
    return c;
}

// A root holding `nested` forms one inside the other, the innermost holding a text.
uiw::UiWriter NestedLayout(int nested)
{
    uiw::UiWriter w;
    w.Root(Named("root"), 1);
    for (int i = 0; i < nested; ++i) w.Form(Named("level"), 1);
    uiw::StaticText leaf;
    static_cast<uiw::Common&>(leaf) = Named("leaf", 10, 10);
    leaf.text = "叶";
    w.Text(leaf);
    return w;
}

} // namespace

using FormLimitsTest = UiTest;

TEST_F(FormLimitsTest, NestingDeeperThanTheLimitFailsTheWholeLoad)
{
    struct Case {
        int nested;
        bool loads;
    };
    // The root is the first of the 32 levels a layout may have.
    const Case cases[] = {{0, true}, {5, true}, {31, true}, {32, false}, {10000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nested);
        saveLayout("nested.ui", NestedLayout(c.nested));
        CWidgetForm* form = CWidgetForm::Node("ui/nested.ui");
        EXPECT_EQ(form != nullptr, c.loads);
        if (form) {
            EXPECT_NE(form->GetChild("leaf"), nullptr);
        }
        drain();
    }
    // A refused file leaves nothing behind for the next load.
    saveLayout("nested.ui", NestedLayout(3));
    CWidgetForm* form = CWidgetForm::Node("ui/nested.ui");
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->GetChild("leaf"), nullptr);
}

TEST_F(FormLimitsTest, TextMetricsThatAreNoNumbersReadAsZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float startX, returnOffset, returnWidth;
        float keptWidth;  // what GetReturnWidth answers after the load
    };
    const Case cases[] = {
        {"usable", 0, 0, 40, 40},
        {"not a number", nan, nan, nan, 0},
        {"infinite", -inf, inf, inf, 0},
        {"beyond int", 3e9f, -3e9f, 1e30f, 0},
        {"only the width", 0, 0, -1e20f, 0},
    };
    // The clean record the damaged ones must lay out like (no indent, no wrapping).
    uiw::UiWriter clean;
    clean.Root(Named("root", 400, 300), 1);
    uiw::StaticText base;
    static_cast<uiw::Common&>(base) = Named("t", 200, 40);
    base.text = "一二三四五六七八";
    clean.Text(base);
    saveLayout("clean.ui", clean);
    CWidgetForm* reference = CWidgetForm::Node("ui/clean.ui");
    ASSERT_NE(reference, nullptr);
    reference->retain();  // outlives the drains below
    // Released however the test leaves, a failed assertion included.
    std::unique_ptr<CWidgetForm, void (*)(CWidgetForm*)> held(reference, [](CWidgetForm* f) { f->release(); });
    CStaticText* expected = dynamic_cast<CStaticText*>(reference->GetChild("t"));
    ASSERT_NE(expected, nullptr);
    ASSERT_FALSE(expected->GetTextInfos().empty());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uiw::UiWriter w;
        w.Root(Named("root", 400, 300), 1);
        uiw::StaticText t = base;
        t.startX = c.startX, t.returnOffset = c.returnOffset, t.returnWidth = c.returnWidth;
        w.Text(t);
        saveLayout("metrics.ui", w);
        CWidgetForm* form = CWidgetForm::Node("ui/metrics.ui");
        ASSERT_NE(form, nullptr);
        CStaticText* text = dynamic_cast<CStaticText*>(form->GetChild("t"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetReturnWidth(), c.keptWidth);
        if (c.keptWidth == 0) {
            EXPECT_TRUE(text->GetTextInfos() == expected->GetTextInfos());
            EXPECT_EQ(text->GetTextSize(), expected->GetTextSize());
        }
        drain();
    }
}
