// A window's touch routing while its children's handlers change the window: a
// list row whose click rebuilds the panel takes widgets away in the middle of
// the window's walk over its children.

#include "WidgetsFixture.h"

#include <functional>

#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"

using Dax::CButton;
using Dax::CScrollWidget;
using Dax::CWidget;
using Dax::CWidgetForm;

namespace {

class RowClick : public CObjectBase
{
public:
    std::function<void()> action;
    int clicks = 0;
    void OnClick(CWidget*)
    {
        ++clicks;
        if (action)
            action();
    }
};

CWidgetForm* BareForm(const char* name, float w, float h)
{
    CWidgetForm* form = new CWidgetForm();
    form->autorelease();
    form->SetName(name);
    form->SetIsEnable(true);
    form->setContentSize(engine::Size(w, h));
    return form;
}

} // namespace

class FormRoutingTest : public WidgetsTest
{
protected:
    // A 500 x 500 window holding, from the bottom, a picture under the list and a
    // 360 x 200 list at (100, 100) with one 100 x 50 row at (20, 40).
    void SetUp() override
    {
        WidgetsTest::SetUp();
        window = BareForm("window", 500, 500);
        m_scene->addChild(window);

        Dax::StaticImageParam ip;
        ip.name = "under";
        ip.image = "bg.png";
        ip.isEnable = true;
        ip.position = engine::Vec2(100, 100);
        ip.size = engine::Size(360, 200);
        under = Dax::CStaticImage::Node(&ip);
        ASSERT_NE(under, nullptr);
        window->addChild(under);

        Dax::ScrollWidgetParam sp;
        sp.name = "list";
        sp.isEnable = true;
        sp.position = engine::Vec2(100, 100);
        sp.size = engine::Size(360, 200);
        list = CScrollWidget::Node(&sp);
        ASSERT_NE(list, nullptr);
        window->addChild(list);
        list->SetDirection(0);
        list->SetMinDistance(engine::Size(60, 60));
        list->SetContainer(BareForm("content", 1200, 200));

        Dax::ButtonParam bp;
        bp.name = "row";
        bp.image = "bg.png";
        bp.position = engine::Vec2(20, 40);
        bp.size = engine::Size(100, 50);
        CButton* row = CButton::Node(&bp);
        ASSERT_NE(row, nullptr);
        list->GetContainer()->addChild(row);
        row->SetEventListener(&click, static_cast<Dax::WidgetCallBackOf>(&RowClick::OnClick));
        // From here on only the window holds its children.
        drain();
    }

    RowClick click;
    CWidgetForm* window = nullptr;
    CWidget* under = nullptr;
    CScrollWidget* list = nullptr;
};

struct TakeAwayCase {
    const char* what;
    bool hideList;  // the list then refuses the touch and the walk goes on below it
    bool removeList;
    bool removeUnder;
};

class FormTakeAwayTest : public FormRoutingTest, public ::testing::WithParamInterface<TakeAwayCase>
{
};

// Tapping the row leaves its release pending; a second touch delivers it first,
// inside the window's walk, and the row's handler takes widgets out of the window.
TEST_P(FormTakeAwayTest, ChildrenTakenAwayDuringTheWalkAreNeverTouchedAgain)
{
    const TakeAwayCase& c = GetParam();
    click.action = [this, &c] {
        if (c.hideList)
            list->setVisible(false);
        if (c.removeList)
            window->removeChild(list, true);
        if (c.removeUnder)
            window->removeChild(under, true);
    };
    const engine::Vec2 onRow(150, 160);
    ASSERT_TRUE(window->OnTouchBegan(onRow));
    ASSERT_EQ(window->GetTouchedChild(), list);
    window->OnTouchEnded(onRow);
    EXPECT_EQ(click.clicks, 0) << "the release waits for a tenth";

    EXPECT_TRUE(window->OnTouchBegan(onRow)) << "the window takes the touch either way";
    EXPECT_EQ(click.clicks, 1);
    // No child that is still there took it, and one that left is not handed the rest.
    EXPECT_EQ(window->GetTouchedChild(), nullptr);
    window->OnTouchMoved(engine::Vec2(160, 160));
    window->OnTouchEnded(engine::Vec2(160, 160));
    EXPECT_FALSE(window->GetIsTouched());
    advance(1000);
    EXPECT_EQ(click.clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Rebuilds, FormTakeAwayTest,
                         ::testing::Values(TakeAwayCase{"the list goes, still taking the touch", false, true, false},
                                           TakeAwayCase{"the list hides, the picture under it goes", true, false, true},
                                           TakeAwayCase{"both go", true, true, true}),
                         [](const ::testing::TestParamInfo<TakeAwayCase>& info) {
                             return std::to_string(info.index);
                         });
