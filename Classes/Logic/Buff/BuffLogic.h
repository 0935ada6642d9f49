#pragma once
// The hero's buff bar: a button counting the hero's listed buffs, a panel with one icon
// per buff (a tap opens the buff tip), and the fly of a used item's picture to the
// button. The buffs themselves are the hero's; the bar keeps only their order.

#include <cstdint>
#include <vector>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class Event;

namespace engine {
class ActionInterval;
class Sprite;
}  // namespace engine

namespace Dax {

class CButton;
class CStaticImage;
class CWidget;
class CWidgetForm;

// One listed buff: the hero's record is found again by the instance id.
struct STempBuffData {
    uint64_t llInstanceId = 0;
    // The icon form inside the open panel; null while the panel is closed.
    engine::RefPtr<CWidgetForm> pIconForm;
};

class CBuffLogic : public CObjectBase
{
public:
    CBuffLogic();
    ~CBuffLogic() override;

    // A new, set-up buff bar; null (nothing left behind) without a hero.
    static CBuffLogic* Create();
    // 177 flies a buff icon, 178 closes the panel; the rest (the HUD's 293/294 too) is
    // ignored. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Steps the fly on the frame time.
    void OnUpdate(float dt);
    // Rebuilds the open panel's icons from the list.
    void ShowBuffList();

    // Widget and event handlers.
    void _BuffChangeListener(Event& event);
    void _OpenBuffPanel(CWidget* widget);
    void ClosePanelCallBack(CWidget* widget);
    void _ShowBuffTips(CWidget* widget);

    // What tests and the host read.
    CWidgetForm* GetButtonForm() const { return m_button.GetWindow(); }
    CWidgetForm* GetPanelForm() const { return m_panel.GetWindow(); }
    CWidgetForm* GetContentForm() const { return m_content.get(); }
    const std::vector<STempBuffData>& GetList() const { return m_list; }
    engine::Sprite* GetFlySprite() const { return m_flySprite.get(); }
    const engine::Vec2& GetButtonOrigin() const { return m_buttonOrigin; }

private:
    CBuffLogic(const CBuffLogic&) = delete;
    CBuffLogic& operator=(const CBuffLogic&) = delete;

    bool _Init();
    void _SetBuffNum(size_t count);
    void _ShowBuffPanel();
    void _CancelShowPanel();
    void _AddBuff(uint64_t id);
    void _DelBuff(uint64_t id);
    void _OnBuffFlyOver();
    void _Fly(const void* payload, unsigned int length);
    // Columns and cell size over the content form's width; false when no column fits.
    // The layout's width may be any float: the count stays a whole double, never an int.
    bool _Grid(double& columns, float& cell) const;
    // Steps 3 to 5 of the panel build over the scroll area.
    void _FillPanel(CWidget* area);
    void _ShowIconCaption(CWidgetForm* iconForm, int overlay);

    CWindowHolder m_button;      // "ui/buffbox_btn.ui"
    CWindowHolder m_panel;       // "ui/buffbox_box.ui"
    engine::RefPtr<CWidgetForm> m_content;  // "ui/buffbox_box_form.ui" in the panel's area
    CButton* m_pOpen = nullptr;  // bound while the button form is open
    engine::Vec2 m_buttonOrigin;
    engine::RefPtr<engine::ActionInterval> m_flyAction;
    std::vector<STempBuffData> m_list;
    engine::RefPtr<engine::Sprite> m_flySprite;
    CListenerSet m_listeners;
    CEventDispatcher* m_pHero = nullptr;
};

} // namespace Dax
