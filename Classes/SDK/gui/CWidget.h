#ifndef VALTO_SDK_GUI_CWIDGET_H
#define VALTO_SDK_GUI_CWIDGET_H

#include <string>

#include "Engine/Node.h"
#include "SDK/gui/WidgetParam.h"

namespace engine {
class Sprite;
}

namespace Dax {

enum E_HINT_EFFECT_TYPE : int;

// The shared body of every widget's static Node: runs the loader on a new widget,
// which is deleted when the loader refuses it and autoreleased otherwise.
template <class T, class Load>
T* InitWidgetNode(T* widget, Load&& load)
{
    if (!load(widget)) {
        delete widget;
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

// Root of the widget toolkit: an engine node with a name, a process-wide
// unique tag, touch flags and a minimum touch size.

class CWidget : public engine::Node
{
public:
    static CWidget* Node(const WidgetParam* param);

    CWidget();
    ~CWidget() override;

    void update(float dt) override;
    // The hint effect is a child: whichever path removes it, the widget forgets it.
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    virtual void OnDataChanged() {}
    virtual void SetIsEnable(bool enable) { m_bIsEnable = enable; }
    virtual void SetIsPassMsg(bool pass) { m_bIsPassMsg = pass; }
    virtual void SetIsTouched(bool touched) { m_bIsTouched = touched; }
    virtual bool OnTouchBegan(const engine::Vec2& point);
    virtual void OnTouchEnded(const engine::Vec2& point);
    virtual void OnTouchMoved(const engine::Vec2& point);
    virtual void OnTouchCancelled(const engine::Vec2& point);

    std::string GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }
    bool GetIsEnable() const { return m_bIsEnable; }
    bool GetIsPassMsg() const { return m_bIsPassMsg; }
    bool GetIsTouched() const { return m_bIsTouched; }
    void SetMinClickW(unsigned char w) { m_cMinClickW = w; }
    void SetMinClickH(unsigned char h) { m_cMinClickH = h; }
    unsigned char GetMinClickW() const { return m_cMinClickW; }
    unsigned char GetMinClickH() const { return m_cMinClickH; }

    // Point in world coordinates.
    bool IsContainsPoint(engine::Vec2 point);

    void CenterPosition();
    void CenterPositionX();
    void CenterPositionY();
    void SortChildrenByTag();
    // Stretches the sprite to this widget's content size.
    void _ScaleSprite(engine::Sprite* sprite);

    // Attaches an attention effect node over the widget (the hint effects
    // build the node); replaces a previous one.
    void SetHintEffectNode(engine::Node* effect, bool removeOnTouchEnd);
    // Shows the attention animation of that type (see CHintEffect.h) over the widget.
    void AddHintEffect(E_HINT_EFFECT_TYPE type, bool removeOnTouchEnd);
    engine::Node* GetHintEffect() const { return m_pHintEffect; }
    void RemoveHintEffect();

    static unsigned int _GetCanUseID();

    static unsigned int s_dwUsedID;
    static float s_fScale;

protected:
    bool _Init(const WidgetParam* param);
    bool _IsValidTouch(const engine::Vec2& point);
    // A container lays out again when a child's picture or text changes.
    void _TellParent();

private:
    std::string m_strName;
    bool m_bIsEnable;
    bool m_bIsPassMsg;
    bool m_bIsTouched;
    unsigned char m_cMinClickW;
    unsigned char m_cMinClickH;
    engine::Node* m_pHintEffect;
    bool m_bRemoveHintOnTouchEnd;
};

} // namespace Dax

#endif
