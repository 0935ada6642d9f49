#pragma once
// The buff tip: one of the hero's buffs with its name, its remaining time counting down
// once per wall-clock second (or a fixed text for a buff without end), and its
// description with the buff's value and stack count filled in. While open it follows
// the hero: a value change rewrites the value, the buff's removal closes the tip.

#include <cstdint>
#include <string>

#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CChangeBuff;
class CDelBuff;

namespace Dax {

class CScrollWidget;
class CStaticText;
class CWidget;
struct SBuffInfo;

class CBuffTips : public CObjectBase {
public:
    CBuffTips();
    ~CBuffTips() override;

    // False (an open tip stays as it is) for a buff the table does not know; false with
    // the tip closed when the layout or one of its two texts is missing.
    bool ShowTips(const SBuffInfo& buff);
    // Counts the remaining time down by whole wall-clock seconds; dt is not used.
    void OnUpdate(float dt);
    void CloseTips();
    // The close button: every tip closes (client message 19).
    void CloseTips(CWidget* button);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    // The remaining-time text of t whole seconds (not negative).
    static std::string _GetTime(long long seconds);
    // The same into text, in place.
    static void _GetTime(long long seconds, std::string& text);

    void _BuffChangeListener(CChangeBuff& event);
    void _RemoveBuff(CDelBuff& event);

    double GetRemaining() const { return m_dRemaining; }
    uint64_t GetInstanceId() const { return m_llInstanceId; }
    // The description text inside the scroll area; null while closed or without one.
    CStaticText* GetDescription() const;

private:
    CBuffTips(const CBuffTips&) = delete;
    CBuffTips& operator=(const CBuffTips&) = delete;

    void _ResetData();
    void _ShowTime();

    CWindowHolder m_window;  // "ui/buffbox_tips.ui"
    double m_dRemaining = -1.0;
    int64_t m_tLastUpdate = 0;  // whole wall-clock seconds
    uint64_t m_llInstanceId = 0;
    uint16_t m_nValuePos = 0;
    uint8_t m_nValueLen = 0;
    // Bound while open (the holder clears them on close).
    CStaticText* m_pName = nullptr;
    CStaticText* m_pTime = nullptr;
    std::string m_timeText;  // refilled on each whole second shown
    CListenerSet m_listeners;
};

}  // namespace Dax
