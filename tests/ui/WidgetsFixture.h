#pragma once
// Set-up shared by the interactive widget tests: one virtual clock drives both the
// scheduler (frames of 10 ms) and the wall clock of the os shim; the audio recorder,
// the keyboard and the event bus start clean; spies record listener calls in order.

#include <string>
#include <vector>

#include "Engine/AudioEngine.h"
#include "Engine/TextInput.h"
#include "Message/CPublicDispatcher.h"
#include "OS/Clock.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CClickEvent.h"
#include "SDK/gui/CWidget.h"
#include "UiFixture.h"

// Widget-target listener: records "<label>:<widget name>".
class SpyWidget : public Dax::CWidget
{
public:
    std::vector<std::string>* log = nullptr;
    void Record(const std::string& label, Dax::CWidget* w) { log->push_back(label + ":" + (w ? w->GetName() : "")); }
    void OnA(Dax::CWidget* w) { Record("wA", w); }
    void OnB(Dax::CWidget* w) { Record("wB", w); }
    void OnC(Dax::CWidget* w) { Record("wC", w); }
    void OnText(const std::string& t) { log->push_back("wText:" + t); }
    void OnPoint(const engine::Vec2& p)
    {
        log->push_back("wPoint:" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    }
};

// Object-target listener: records "<label>:<widget name>".
class SpyObject : public CObjectBase
{
public:
    std::vector<std::string>* log = nullptr;
    void Record(const std::string& label, Dax::CWidget* w) { log->push_back(label + ":" + (w ? w->GetName() : "")); }
    void OnA(Dax::CWidget* w) { Record("oA", w); }
    void OnB(Dax::CWidget* w) { Record("oB", w); }
    void OnC(Dax::CWidget* w) { Record("oC", w); }
    void OnText(const std::string& t) { log->push_back("oText:" + t); }
    void OnChange(const std::string& t) { log->push_back("change:" + t); }
    void OnPoint(const engine::Vec2& p)
    {
        log->push_back("oPoint:" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    }
    void OnRows(int leaving, int entering)
    {
        log->push_back("rows:" + std::to_string(leaving) + "," + std::to_string(entering));
    }
    void OnScrollEnd(float x, float y)
    {
        log->push_back("end:" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    }
    void OnNode(engine::Node*) { log->push_back("node"); }
    void OnEvent(Event& e) { events.push_back(&e); }
    std::vector<Event*> events;
};

template <class T>
Dax::WidgetHandler W(void (T::*m)(Dax::CWidget*))
{
    return static_cast<Dax::WidgetHandler>(m);
}

template <class T>
Dax::WidgetCallBackOf O(void (T::*m)(Dax::CWidget*))
{
    return static_cast<Dax::WidgetCallBackOf>(m);
}

class WidgetsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_nowMs = 5000000;
        os::SetWallClockForTest([this] { return m_nowMs; });
        engine::AudioEngine::getInstance()->clearHistory();
        engine::Keyboard::getInstance()->clearHistory();
        m_bus.reset(new Dax::CPublicDispatcher());
        spyW.log = &log;
        spyO.log = &log;
        // The sound path is cached class-wide; every test has its own asset root.
        Dax::CButton::m_bPlayAudio = true;
        Dax::CButton::m_sAudioPath.clear();
    }

    void TearDown() override
    {
        if (m_dragMgr) {
            m_dragMgr->release();
            m_dragMgr = nullptr;
        }
        // Widgets still alive go with the scene; they may still talk to these.
        UiTest::TearDown();
        m_bus.reset();
        os::SetWallClockForTest(nullptr);
        engine::AudioEngine::destroyInstance();
        engine::Keyboard::destroyInstance();
    }

    // Runs frames of (at most) 10 ms until ms have passed on both clocks.
    void advance(int ms)
    {
        while (ms > 0) {
            int step = ms < 10 ? ms : 10;
            ms -= step;
            m_nowMs += step;
            director()->frame(step / 1000.f);
        }
    }
    int64_t now() const { return m_nowMs; }

    void makeDragMgr() { m_dragMgr = new Dax::ClickDragMgr(); }

    // Design point of a node's local point.
    static engine::Vec2 world(engine::Node* node, float x, float y) { return node->convertToWorldSpace(engine::Vec2(x, y)); }

    int64_t m_nowMs = 0;
    std::vector<std::string> log;
    SpyWidget spyW;
    SpyObject spyO;
    std::unique_ptr<Dax::CPublicDispatcher> m_bus;
    Dax::ClickDragMgr* m_dragMgr = nullptr;
};

// Layout record helpers.
inline uiw::Common NamedRec(const std::string& name, float x, float y, float w, float h, bool enable = true)
{
    uiw::Common c;
    c.name = name;
    c.x = x;
    c.y = y;
    c.width = w;
    c.height = h;
    c.isEnable = enable;
    return c;
}

inline uiw::Button BoxRec(const std::string& name, float x, float y)
{
    uiw::Button b;
    static_cast<uiw::Common&>(b) = NamedRec(name, x, y, 100, 50);
    b.image = "bg.png";
    b.touchImage = "icon.png";
    return b;
}
