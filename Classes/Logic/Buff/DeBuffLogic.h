#pragma once
// The hero's debuff row: one skill-sized icon per debuff, centred on the screen, with a
// countdown under it; the last ten seconds blink, and past zero the icon hides until
// the hero's removal of the debuff takes the entry out. The countdown runs on the
// frame time passed in.

#include <cstdint>
#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class Event;

namespace engine {
class Sprite;
class SpriteBatch;
}  // namespace engine

namespace Dax {

class CStaticText;
class CWidgetForm;

// One shown debuff. The form is a child of the row form, the sprite of its batch.
struct SDeBuffInfo {
    uint64_t llInstanceId = 0;
    CWidgetForm* m_pFuncDeBuffForm = nullptr;
    engine::Sprite* m_pSprite = nullptr;
    CStaticText* m_pBuffTimeText = nullptr;
    float fRemaining = 0.f;
    bool bBlink = false;
    // The whole seconds the countdown text was last formatted for; none at first.
    long long nShownSeconds = kNotShown;

    static const long long kNotShown = -(1LL << 62);
};

class CDeBuffLogic : public CObjectBase
{
public:
    CDeBuffLogic();
    ~CDeBuffLogic() override;

    // A new, set-up debuff row; null (nothing left behind) without a hero.
    static CDeBuffLogic* Create();
    // The countdown, dt in seconds.
    void update(float dt);

    void _BuffChangeListener(Event& event);
    // The countdown text of t whole seconds; also left in text.
    static const std::string& _GetTimeString(long long t, std::string& text);

    CWidgetForm* GetRowForm() const { return m_row.GetWindow(); }
    engine::SpriteBatch* GetSpriteBatch() const { return m_pSpriteBatch; }
    const std::vector<SDeBuffInfo>& GetList() const { return m_list; }

private:
    CDeBuffLogic(const CDeBuffLogic&) = delete;
    CDeBuffLogic& operator=(const CDeBuffLogic&) = delete;

    bool _Init();
    bool _CreateForm();
    void _AddBuff(uint64_t id);
    void _DelBuff(uint64_t id);
    void _Layout();

    CWindowHolder m_row;  // "ui/debuff_form.ui"
    engine::SpriteBatch* m_pSpriteBatch = nullptr;  // a child of the row form
    std::vector<SDeBuffInfo> m_list;
    std::string m_timeText;  // refilled on each whole second shown
    CListenerSet m_listeners;
};

} // namespace Dax
