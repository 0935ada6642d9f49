// Where a tutorial step is drawn: its host window, the host's anchor, a bag cell, the
// screen; the bubble with its text and picture; positions resolved only once.
#include "GuideKit.h"

#include <climits>

#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "fixtures/Layouts.h"
#include "fixtures/TableLayouts.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/BackPackageUILogic.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace guidetest {
namespace {

// Drives the tutorial guide through scripted window operators and checks the coordinates, parent
// node and deadline it gives each shown step. A test fills m_steps before Enter, because the step
// table is loaded there, and TaskList comes next, before a step is expected on screen. After that
// Op plays the opening and closing of windows, and Seconds moves the clock. The results are read
// back through GetStep, which holds the resolved points, and GetDisplay, which holds what is
// drawn.
const float kHostX = 200.f, kHostY = 100.f;

// Written by CellAt and read by the bag test, which sets it to 0 first so that an older call
// cannot pass for a new one.
int s_askedCell = 0;
Dax::CPublicDispatcher* Bus()
{
    return Dax::CPublicDispatcher::GetInstance();
}
// Returns the dispatcher as its base type, since a pointer to a function returning the derived
// type does not convert to one returning the base.
CEventDispatcher* BusLink()
{
    return Bus();
}
// Cell k stands at (10 k, 20 k) in the bag window.
bool CellAt(int cell, float& x, float& y)
{
    s_askedCell = cell;
    x = 10.f * cell;
    y = 20.f * cell;
    return true;
}

class DisplayTest : public GuideTest {
protected:
    void GuideAssets() override
    {
        ASSERT_TRUE(uiw::WriteGuideHost(Asset("ui/960X640/guide_host_a.ui"), "form_host_a", kHostX, kHostY));
        ASSERT_TRUE(uiw::WriteGuideHost(Asset("ui/960X640/guide_host_b.ui"), "form_host_b", kHostX, kHostY));
    }
    // Detaches the windows a test opened before the base TearDown runs, because it still needs
    // Windows() to do so.
    void TearDown() override
    {
        for (Dax::CWidgetForm* f : m_open)
            Windows()->removeChild(f, true);
        GuideTest::TearDown();
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A layout that
    // fails to load gives null, which is never added to m_open, so TearDown meets only real forms.
    Dax::CWidgetForm* OpenHost(const char* layout)
    {
        Dax::CWidgetForm* form = Dax::CWidgetForm::Node(layout);
        EXPECT_NE(form, nullptr) << layout;
        if (form) {
            Windows()->addChild(form, 10);
            m_open.push_back(form);
        }
        return form;
    }
    static engine::Vec2 P(float x, float y) { return engine::Vec2(PixelToPhysical(x), PixelToPhysical(y)); }
    std::vector<Dax::CWidgetForm*> m_open;
};

// Builds a step that opens on operator 1050 + id, so step 2 answers to Op(1052, 1). sameLayer
// picks between drawing inside the host window and drawing on the screen layer.
StepRow Hosted(int id, int sameLayer)
{
    StepRow s = Step(id);
    s.openUI = 1050 + id;
    s.parentUI = 1001;
    s.rootUI = "form_host_a,form_host_b";
    s.rootGuidePoint = "guide_anchor";
    s.isSameLayer = sameLayer;
    s.uiPoint = "5,6";
    s.txtPoint = "30,40";
    s.text = "点这里";
    s.openTile = "ui/guide_bubble.ui";
    s.exclude = 7;
    return s;
}

TEST_F(DisplayTest, TheHostIsTheFirstOpenWindowAndItsAnchorPlacesTheStep)
{
    m_steps = {Hosted(1, 1), Hosted(2, 0)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Only the second window of the rootUI list is open, so the step has to pass over form_host_a
    // to find its host.
    Dax::CWidgetForm* host = OpenHost("ui/guide_host_b.ui");
    ASSERT_NE(host, nullptr);
    ASSERT_NO_FATAL_FAILURE(TaskList());
    Dax::CWidget* anchor = host->GetChild("guide_anchor");
    ASSERT_NE(dynamic_cast<Dax::CGuidePoint*>(anchor), nullptr);
    // Inside the host, the effect takes the anchor's own position and the text keeps its table
    // point, so "5,6" plays no part. On the screen layer both points are shifted by the host's
    // position plus the anchor's.
    struct Case {
        int id;
        engine::Vec2 effect, text;
        bool onScreen;
    } cases[] = {
        {1, anchor->getPosition(), P(30, 40), false},
        {2, engine::Vec2(P(5, 6).x + host->getPositionX() + anchor->getPositionX(),
                         P(5, 6).y + host->getPositionY() + anchor->getPositionY()),
         engine::Vec2(P(30, 40).x + host->getPositionX() + anchor->getPositionX(),
                      P(30, 40).y + host->getPositionY() + anchor->getPositionY()),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Op(1050 + c.id, 1);
        ASSERT_TRUE(G().IsShown(c.id));
        const Guide_struct* step = G().GetStep(c.id);
        ASSERT_NE(step, nullptr);
        EXPECT_FLOAT_EQ(step->uiPoint.x, c.effect.x);
        EXPECT_FLOAT_EQ(step->uiPoint.y, c.effect.y);
        EXPECT_FLOAT_EQ(step->txtPoint.x, c.text.x);
        EXPECT_FLOAT_EQ(step->txtPoint.y, c.text.y);
        EXPECT_EQ(step->bOnScreen, c.onScreen);
        const Dax::CloseEffect* shown = G().GetDisplay(c.id);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->pBubble, nullptr);
        // The cast gives both branches of the conditional one common pointer type.
        EXPECT_EQ(shown->pBubble->getParent(), c.onScreen ? static_cast<engine::Node*>(Windows()) : host)
            << "same layer 1 draws inside the host, 0 on the screen layer";
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(shown->pBubble->GetChild("txt_wenzi"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), "点这里");
    }
}

TEST_F(DisplayTest, ShowingAgainDoesNotShiftTheStepTwice)
{
    // Layer 0 is the case where host and anchor offsets are added to the table's points, so a
    // second resolution would show as a doubled offset.
    m_steps = {Hosted(1, 0)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenHost("ui/guide_host_a.ui");
    ASSERT_NO_FATAL_FAILURE(TaskList());
    Op(1051, 1);
    ASSERT_TRUE(G().IsShown(1));
    ASSERT_NE(G().GetStep(1), nullptr);
    // Kept as a copy, because GetStep points at the live step, which the second showing could
    // change.
    const engine::Vec2 first = G().GetStep(1)->uiPoint;
    // 1001 is the step's parentUI, so closing that window sends the step back to pending instead
    // of completing it.
    Op(1001, 2);
    ASSERT_TRUE(G().IsPending(1)) << "its host closed";
    EXPECT_EQ(G().GetDisplay(1), nullptr) << "nothing left drawn";
    Op(1051, 1);
    ASSERT_TRUE(G().IsShown(1));
    ASSERT_NE(G().GetStep(1), nullptr);
    EXPECT_FLOAT_EQ(G().GetStep(1)->uiPoint.x, first.x);
    EXPECT_FLOAT_EQ(G().GetStep(1)->uiPoint.y, first.y);
}

// Timed steps whose seconds in the table reach past the int's end stand until their
// close operator or the far deadline, never wrap to a past one and close at once.
TEST_F(DisplayTest, ATimedStepWithHugeSecondsStaysShown)
{
    // INT_MAX is 2147483647, so adding it to a clock of even one second overflows an int.
    // 2000000000 overflows once the clock reads more than 147483647 seconds. Both amounts are
    // tried with each of the two timed close types.
    struct Case {
        int id, closeType, seconds;
    } cases[] = {{1, 0, 2000000000}, {2, 3, 2000000000}, {3, 0, INT_MAX}, {4, 3, INT_MAX}};
    m_steps.clear();
    for (const Case& c : cases) {
        StepRow s = Step(c.id);
        s.closeType = c.closeType;
        s.closeOperator = c.seconds;
        s.exclude = 7;
        m_steps.push_back(s);
    }
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(TaskList());
    Seconds(10);
    // Read after the ten seconds have passed, so the deadline is compared with the present time
    // and not with the moment of showing.
    const int now = static_cast<int>(m_nowMs / 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(G().IsShown(c.id));
        const Dax::CloseEffect* shown = G().GetDisplay(c.id);
        ASSERT_NE(shown, nullptr);
        EXPECT_GT(shown->nDeadline, now);
    }
}

class DisplayBagTest : public DisplayTest {
protected:
    void GuideAssets() override
    {
        // The host layouts are still written, and the item table is added so that Put can create
        // objects from templates 18000 and 18001.
        DisplayTest::GuideAssets();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        for (int id : {18000, 18001})
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "卷轴"}, {3, 2}, {6, 99}, {15, 1}, {46, id}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }
    // An item object in a bag cell, as the bag keeps them.
    static void Put(int cell, int templateId)
    {
        Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
        ASSERT_NE(templates, nullptr);
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(
            templates->CreateObjectBySpcTP(Dax::ECT_ITEM, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        // A failed ASSERT leaves only this function, so callers wrap Put in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(item, nullptr) << templateId;
        ASSERT_TRUE(Dax::CBackPackage::GetInstance()->AddItem(cell, item));
    }
};

TEST_F(DisplayBagTest, AStepWithAnItemPointsAtItsBagCell)
{
    StepRow item = Step(1);
    item.itemID = 18000;
    item.uiPoint = "1,2";
    m_steps = {item};
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The bag window's cell layout, as the window reports it; the hub's bag window logic answers.
    Dax::CBackPackageUILogic::SCellLinks links;
    links.pBus = &BusLink;
    links.pCellPosition = &CellAt;
    Dax::CBackPackageUILogic::SetCellLinks(links);
    s_askedCell = 0;
    // Cell 2 holds a different item, and cells 5 and 7 both hold the wanted one. The step must
    // take the lower match, cell 5, which CellAt places at (50, 100).
    ASSERT_NO_FATAL_FAILURE(Put(2, 18001));
    ASSERT_NO_FATAL_FAILURE(Put(5, 18000));
    ASSERT_NO_FATAL_FAILURE(Put(7, 18000));
    ASSERT_NO_FATAL_FAILURE(TaskList());
    ASSERT_TRUE(G().IsShown(1));
    EXPECT_EQ(s_askedCell, 5);
    EXPECT_EQ(G().GetBagCell().origin, engine::Vec2(50.f, 100.f));
    ASSERT_NE(G().GetStep(1), nullptr);
    // The cell's origin is added as it is; only the table's "1,2" goes through the pixel
    // conversion.
    EXPECT_FLOAT_EQ(G().GetStep(1)->uiPoint.x, PixelToPhysical(1) + 50.f);
    EXPECT_FLOAT_EQ(G().GetStep(1)->uiPoint.y, PixelToPhysical(2) + 100.f);
    // The links are static and outlast this test, so the cell callback is taken out again.
    links.pCellPosition = nullptr;
    Dax::CBackPackageUILogic::SetCellLinks(links);
}

} // namespace
} // namespace guidetest
