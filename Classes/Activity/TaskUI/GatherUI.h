#pragma once
// The progress bar shown while the hero gathers on the map: 193 gives the duration and
// shows the bar, "CollectTimeChange" moves it, 194 takes it away. It has no buttons.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCollectTimeChange;

namespace Dax {

class CProgressUI;
class CStaticImage;

class CGatherUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/task_collect.ui"
    static constexpr int kDepth = 1000;

    CGatherUI();
    ~CGatherUI() override;

    // Builds the bar hidden and follows the gathering time; without the layout or one
    // of its two widgets the bar holds no window and listens to nothing.
    void Init();
    // 193 {Int32 duration in ms}: keeps the duration and shows the bar. True when it
    // showed it; a payload shorter than the duration is logged and dropped.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void UpdateLoading(CCollectTimeChange& event);

    int GetDuration() const { return m_nDuration; }
    float GetElapsed() const { return m_fElapsed; }
    // The percentage last handed to the bar: elapsed / duration × 100, above 100 when
    // the gathering overruns, 0 for a duration of 0.
    float GetPercent() const { return m_fPercent; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CProgressUI* GetBar() const { return m_pBar; }

private:
    CGatherUI(const CGatherUI&) = delete;
    CGatherUI& operator=(const CGatherUI&) = delete;

    CWindowHolder m_window;
    CProgressUI* m_pBar;
    CStaticImage* m_pGround;
    int m_nDuration;
    float m_fElapsed;
    float m_fPercent;
    CListenerSet m_listeners;
};

} // namespace Dax
