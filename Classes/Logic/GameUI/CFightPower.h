#ifndef VALTO_LOGIC_GAMEUI_CFIGHTPOWER_H
#define VALTO_LOGIC_GAMEUI_CFIGHTPOWER_H

#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

class Event;
class CRoleFightPowerChgEvt;

namespace Dax {

class CRollImage;
class CWidgetForm;

// The rolling fight-power display of the HUD: on every change of the hero's fight
// power a small window rolls the old number into the new one, one digit reel at a
// time from the right, then floats the change above it for a second and closes.
// A member of the UI hub, which calls Init once, Update every frame. Main thread only.
class CFightPower : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/main_fightpower.ui"
    static const char* const kIcon;    // "currency_icon_fightpower1"

    CFightPower();
    ~CFightPower() override;

    // Listens to the hero's fight-power changes; without a hero it listens to nothing.
    void Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    void _OnRoleFightPowerChgEvt(CRoleFightPowerChgEvt& event);
    void _OpenUI(int oldValue, int newValue);
    void _CloseUI();
    void _OnRollDone(CRollImage* reel);

    CWidgetForm* GetForm() const { return m_pForm; }
    const std::vector<CRollImage*>& GetReels() const { return m_reels; }
    const std::vector<engine::Sprite*>& GetChangeSprites() const { return m_changeSprites; }
    int GetRollingReel() const { return m_rollingReel; }
    int GetChange() const { return m_change; }
    bool IsShowingChange() const { return m_showingChange; }
    float GetFloatTime() const { return m_fFloatTime; }

private:
    CFightPower(const CFightPower&) = delete;
    CFightPower& operator=(const CFightPower&) = delete;

    void _ShowChange();

    std::vector<CRollImage*> m_reels;             // index 0 the leftmost digit
    std::vector<engine::Sprite*> m_changeSprites; // sign, then the digits
    CWidgetForm* m_pForm;
    int m_rollingReel;
    int m_change;
    bool m_showingChange;
    float m_changeX;
    // Seconds the change has floated; 0 while reels roll.
    float m_fFloatTime;
    CWindowHolder m_window;
    CListenerSet m_listeners;
};

} // namespace Dax

#endif
