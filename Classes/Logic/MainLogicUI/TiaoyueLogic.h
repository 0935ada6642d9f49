#pragma once
// The jump button of the HUD: a round button with the hero's stamina gauge. A tap
// switches jump mode, in which a map tap jumps to the tapped tile instead of walking
// there; a yellow glow plays over the gauge while it is on. The switch holds only
// while the hero is allowed to jump, so a lock set after it was switched on turns
// map taps back into walks. 284 and 285 raise and lower it with the function row.

#include "Logic/MainLogicUI/HudControlCommon.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class CRoleAttrChanged;

namespace Dax {

class CWidget;

class CTiaoyueLogic : public CObjectBase, public CSingleton<CTiaoyueLogic> {
public:
    static const hudctl::SGaugeSpec kSpec;

    // A newer jump button takes the place of an older one without a report.
    CTiaoyueLogic();
    ~CTiaoyueLogic() override;

    // True only when this call built the button.
    bool Init();
    // 284 raise, 285 lower (true with a window); others false.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    void EventCallBack(CRoleAttrChanged& event);
    void _OnClickBtn(CWidget* widget);
    static std::string _CombineNumsToStr(int current, int maximum) { return hudctl::CombineNumsToStr(current, maximum); }

    // Switching on is refused (false) while the hero may not jump.
    bool SetIsPreJump(bool on);
    bool GetIsPreJump() const;

    // The collapse's slides, 130 design pixels down and back; unused.
    void _HadeUI();
    void _ShowUI();

    const hudctl::CGaugeButton& Gauge() const { return m_gauge; }

private:
    CTiaoyueLogic(const CTiaoyueLogic&) = delete;
    CTiaoyueLogic& operator=(const CTiaoyueLogic&) = delete;

    bool _InitTiaoyueUI();
    void _Refresh();

    hudctl::CGaugeButton m_gauge;
    bool m_bPreJump = false;
    CListenerSet m_listeners;
};

}  // namespace Dax
