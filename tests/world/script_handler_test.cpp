// The script-panel handler made beside the game world: one script manager for both,
// whichever is made first and whichever goes first, and no widget of a script window
// calling an object that has gone.

#include <memory>
#include <string>
#include <typeinfo>

#include "WorldRouteFixture.h"
#include "Logic/scriptsManager/ScriptWindows.h"
#include "Logic/scriptsManager/ScriptsManager.h"
#include "Logic/scriptsManager/ScriptsNetDeal.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CWidgetForm.h"
#include "ui/ScriptPanelLayouts.h"

namespace {

int g_managersMade = 0;
int g_managersGone = 0;

void CountManagers(const std::type_info& type, bool constructed)
{
    if (type == typeid(Dax::CScriptsManager))
        ++(constructed ? g_managersMade : g_managersGone);
}

std::string Panel(const std::string& xml)
{
    Dax::CDataBuff b;
    b.PushString(xml);
    b.PushShort(0);
    b.PushShort(0);
    b.PushShort(0);
    return worldtest::Bytes(b);
}

const char* const kGift =
    "<panel id=\"gift_1\" width=\"400\" height=\"300\"><button id=\"btnTake\" text=\"take\"/></panel>";

std::string Name(const std::string& name)
{
    Dax::CDataBuff b;
    b.PushString(name);
    return worldtest::Bytes(b);
}

class ScriptHandlerWorld : public worldtest::WorldRouteTest {
protected:
    void SetUp() override
    {
        WorldRouteTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(uiw::WriteGiftBoxLayout().Save(m_root + "/ui/960X640/giftbox.ui"));
        ASSERT_TRUE(uiw::WriteAttrToOneLayout().Save(m_root + "/ui/960X640/qh_fujiasx.ui"));
        ASSERT_TRUE(uiw::SaveScriptWindowSheet(m_root));
        g_managersMade = g_managersGone = 0;
        Dax::SetSingletonObserver(&CountManagers);
    }
    void TearDown() override
    {
        m_net.reset();
        Dax::SetSingletonObserver(nullptr);
        WorldRouteTest::TearDown();
    }
    void ToHandler(unsigned id, const std::string& bytes)
    {
        m_net->MessageProc(id, bytes.data(), static_cast<unsigned>(bytes.size()));
    }
    static void Press(Dax::CWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        const engine::Size& s = widget->getContentSize();
        const engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
        if (widget->OnTouchBegan(at))
            widget->OnTouchEnded(at);
    }
    // Game time for the single tap's wait.
    static void Wait(float seconds)
    {
        for (float t = 0.f; t < seconds; t += 0.1f)
            engine::Director::getInstance()->frame(0.1f);
    }
    std::unique_ptr<Dax::CScriptsNetDeal> m_net;
};

struct Order {
    const char* name;
    bool handlerFirst;  // made before the world
    bool worldGoesFirst;
};

TEST_F(ScriptHandlerWorld, TheWorldAndAHandlerBesideItShareOneScriptManager)
{
    const Order orders[] = {
        {"world, handler; the world goes first", false, true},
        {"world, handler; the handler goes first", false, false},
        {"handler, world; the world goes first", true, true},
        {"handler, world; the handler goes first", true, false},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.name);
        DestroyWorld();
        ASSERT_EQ(Dax::CScriptsManager::GetInstance(), nullptr);
        g_managersMade = g_managersGone = 0;
        if (o.handlerFirst)
            m_net.reset(new Dax::CScriptsNetDeal());
        ASSERT_NE(CreateWorld(), nullptr);
        if (!o.handlerFirst)
            m_net.reset(new Dax::CScriptsNetDeal());
        Dax::CScriptsManager* one = Dax::CScriptsManager::GetInstance();
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(g_managersMade, 1);
        // The handler's window is one of the script windows the world's manager closes by name.
        ToHandler(148102, Panel(kGift));
        ASSERT_NE(m_widgets->getWidgetForm("gift_1"), nullptr);
        Dax::CDataBuff close;
        close.PushInt(0);
        close.PushString("gift_1");
        Proc(148388, close);
        EXPECT_EQ(m_widgets->getWidgetForm("gift_1"), nullptr);
        ToHandler(148102, Panel(kGift));
        ASSERT_NE(m_widgets->getWidgetForm("gift_1"), nullptr);

        if (o.worldGoesFirst)
            DestroyWorld();
        else
            m_net.reset();
        // The one left keeps the manager.
        EXPECT_EQ(Dax::CScriptsManager::GetInstance(), one);
        EXPECT_EQ(g_managersGone, 0);
        if (o.worldGoesFirst) {
            // The world's teardown closed the windows; the handler still serves its panels,
            // into the manager that stands.
            ToHandler(148102, Panel(kGift));
            Dax::CWidgetForm* gift = m_widgets->getWidgetForm("gift_1");
            ASSERT_NE(gift, nullptr);
            EXPECT_EQ(Dax::CScriptsManager::OpenedWindows()->Window("gift_1"), gift);
            Drain();
            Press(gift->GetChild("btnTake"));
            EXPECT_EQ(PostedIds(), (std::vector<unsigned>{514}));
            ToHandler(513, Name("gift_1"));
            EXPECT_EQ(m_widgets->getWidgetForm("gift_1"), nullptr);
            m_net.reset();
        } else {
            DestroyWorld();
        }
        EXPECT_EQ(Dax::CScriptsManager::GetInstance(), nullptr);
        EXPECT_EQ(g_managersMade, 1);
        EXPECT_EQ(g_managersGone, 1);
    }
    ASSERT_NE(CreateWorld(), nullptr);
}

// The attribute-to-one window closed (513) between a tap on one of its icons and the end
// of the single tap's wait: the icon outlives the window's object, held by the registry
// of script windows.
TEST_F(ScriptHandlerWorld, AnIconTappedBeforeItsWindowClosedCallsNothingAfterwards)
{
    m_net.reset(new Dax::CScriptsNetDeal());
    const std::string attr = Panel("<panel id=\"RenFJWuPanel\"/>");
    ToHandler(148102, attr);
    Dax::CWidgetForm* window = m_widgets->getWidgetForm("RenFJWuPanel");
    ASSERT_NE(window, nullptr);
    Dax::CIcon* icon = dynamic_cast<Dax::CIcon*>(window->GetChild("icon1"));
    ASSERT_NE(icon, nullptr);
    Drain();
    // Open, the tap reports its pick once the wait is over.
    Press(icon);
    Wait(0.5f);
    EXPECT_EQ(PostedIds(), (std::vector<unsigned>{514}));
    // Looked up again: the frames of the wait may have taken the window.
    window = m_widgets->getWidgetForm("RenFJWuPanel");
    ASSERT_NE(window, nullptr);
    icon = dynamic_cast<Dax::CIcon*>(window->GetChild("icon1"));
    ASSERT_NE(icon, nullptr);
    Press(icon);
    ToHandler(513, Name("RenFJWuPanel"));
    EXPECT_EQ(m_widgets->getWidgetForm("RenFJWuPanel"), nullptr);
    Wait(0.5f);
    EXPECT_TRUE(PostedIds().empty());
}

}  // namespace
