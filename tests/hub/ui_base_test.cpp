// The panel base the hub drives panels through: closing twice is safe, a panel that
// keeps the default message handler answers 1, and deleting an open panel through the
// base takes its window out of the registry.

#include <gtest/gtest.h>

#include <memory>

#include "HubFixture.h"

#include "Logic/GameUI/CUILogicBase.h"
#include "Logic/Mount/HorseNotice.h"

using namespace hubtest;

namespace {

// The mount hint with a window placed as its feature will place it.
class COpenHorseNotice : public Dax::CHorseNotice
{
public:
    explicit COpenHorseNotice(Dax::CWidgetMgr* mgr)
    {
        Dax::CWidgetForm* form = new Dax::CWidgetForm();
        form->autorelease();
        form->SetName("horse_notice");
        mgr->addChild(form);
        m_pForm = form;
    }
};

class UIBaseTest : public HubTest {};

TEST_F(UIBaseTest, ClosingTwiceIsSafeAndTakesTheWindowOnce)
{
    COpenHorseNotice panel(m_mgr);
    ASSERT_EQ(Windows(), 1u);
    ASSERT_NE(panel.GetForm(), nullptr);
    panel.CloseUI();
    EXPECT_EQ(Windows(), 0u);
    EXPECT_EQ(panel.GetForm(), nullptr);
    panel.CloseUI();
    EXPECT_EQ(Windows(), 0u);
    // A window of someone else's stays.
    Dax::CWidgetForm* other = new Dax::CWidgetForm();
    other->autorelease();
    other->SetName("other");
    m_mgr->addChild(other);
    panel.CloseUI();
    EXPECT_EQ(Windows(), 1u);
}

TEST_F(UIBaseTest, TheDefaultMessageHandlerAnswersOneForEveryMessage)
{
    Dax::CHorseNotice panel;
    Dax::CUILogicBase& base = panel;
    const char payload[] = {1, 2, 3, 4};
    const struct {
        unsigned int id;
        const void* payload;
        unsigned int length;
    } messages[] = {{0, nullptr, 0}, {293, nullptr, 0}, {138104, payload, 4}, {0xFFFFFFFFu, payload, 1}};
    for (const auto& m : messages)
        EXPECT_EQ(base.MessageProc(m.id, m.payload, m.length), 1) << m.id;
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(UIBaseTest, DeletingAnOpenPanelThroughTheBaseRemovesItsWindow)
{
    std::unique_ptr<Dax::CUILogicBase> panel(new COpenHorseNotice(m_mgr));
    ASSERT_EQ(Windows(), 1u);
    panel.reset();
    EXPECT_EQ(Windows(), 0u);
    EXPECT_EQ(m_mgr->getWidgetForm("horse_notice"), nullptr);
}

} // namespace
