#pragma once
// The inner-force shield button of the HUD: a round button with the hero's MP gauge.
// A tap asks the server to raise (101203) or drop (101204) the shield; the hero's
// shield messages (101113, 101114) set the state through SetIsNeiLiDun, and a blue
// glow plays over the gauge while the shield is up. 284 and 285 raise it over the
// function-button row and lower it again; 306 (the stance was cancelled) drops it.

#include "Logic/MainLogicUI/HudControlCommon.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class CRoleAttrChanged;

namespace Dax {

class CWidget;

class CNeiLiDunLogic : public CObjectBase, public CSingleton<CNeiLiDunLogic> {
public:
    static const hudctl::SGaugeSpec kSpec;

    CNeiLiDunLogic();
    ~CNeiLiDunLogic() override;

    // True only when this call built the button.
    bool Init();
    // 284 raise, 285 lower (true with a window), 306 the stance's end; others false.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    void EventCallBack(CRoleAttrChanged& event);
    void _OnClickBtn(CWidget* widget);
    static std::string _CombineNumsToStr(int current, int maximum) { return hudctl::CombineNumsToStr(current, maximum); }

    // The server's word on the hero's shield: the glow follows it.
    void SetIsNeiLiDun(bool up);
    bool GetIsNeiLiDun() const { return m_bNeiLiDun; }
    // False without a hero or while a feature forbids the shield.
    bool CanPress() const;

    // The collapse's slides, 130 design pixels down and back; unused.
    void _HadeUI();
    void _ShowUI();

    const hudctl::CGaugeButton& Gauge() const { return m_gauge; }

private:
    CNeiLiDunLogic(const CNeiLiDunLogic&) = delete;
    CNeiLiDunLogic& operator=(const CNeiLiDunLogic&) = delete;

    bool _InitNeiLiDunUI();
    void _Refresh();

    hudctl::CGaugeButton m_gauge;
    bool m_bNeiLiDun = false;
    CListenerSet m_listeners;
};

}  // namespace Dax
