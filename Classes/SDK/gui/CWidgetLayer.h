#ifndef VALTO_SDK_GUI_CWIDGETLAYER_H
#define VALTO_SDK_GUI_CWIDGETLAYER_H

#include "Engine/Layer.h"
#include "Engine/TouchDispatcher.h"

namespace Dax {

class CWidget;

// A touch-enabled layer holding widgets directly instead of windows. It
// routes touches to its children by their plain bounds and runs their
// per-frame update.
class CWidgetLayer : public engine::Layer, public engine::TargetedTouchDelegate
{
public:
    static CWidgetLayer* create();

    CWidgetLayer();
    ~CWidgetLayer() override;

    // Registered with the director's touch dispatcher while on the stage.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual bool MessageProc(unsigned long msgId, const void* payload, unsigned int length);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    CWidget* GetTouchedWidget() const { return m_pTouchedWidget; }

private:
    enum class EPhase { kMoved, kEnded, kCancelled };
    // Position − anchor × size, size: no minimum touch size here.
    bool _BoundsContain(CWidget* widget, const engine::Vec2& worldPoint) const;
    void _PassToContaining(const engine::Vec2& point, EPhase phase);

    CWidget* m_pTouchedWidget;
    bool m_bRegistered;
};

} // namespace Dax

#endif
