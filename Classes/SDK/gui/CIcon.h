/*
 * Declares a text widget with two extra sprite layers over its own image and a gesture recogniser
 * fed by its touches. Listeners come in pairs, one slot for a widget target and one for an object
 * target, and the click setters pass straight on to m_click.
 */
#ifndef VALTO_SDK_GUI_CICON_H
#define VALTO_SDK_GUI_CICON_H

#include <string>

#include "SDK/gui/CClickEvent.h"
#include "SDK/gui/CStaticText.h"

namespace engine {
class Sprite;
}

namespace Dax {

// A thing the player acts on: bottom (own image), back and fore layers; touch-down,
// touch-end and drop listeners; single, double and long-press gestures.
class CIcon : public CStaticText
{
public:
    static CIcon* Node(const IconParam* param);

    CIcon();
    ~CIcon() override;

    virtual int getKey() const { return m_nKey; }
    virtual void setKey(int key) { m_nKey = key; }
    // Tells whether a drop at the point was taken; false when the icon is hidden, disabled or not
    // under the point.
    virtual bool OnTouchUp(const engine::Vec2& point);

    bool SetForeImage(const std::string& frame);
    bool SetBackImage(const std::string& frame);
    // Takes a ready sprite, or null to clear the layer; the stored offset plays no part.
    bool SetForeImage(engine::Sprite* sprite);
    bool SetBackImage(engine::Sprite* sprite);
    bool SetBottonImage(const std::string& frame);
    void SetForeImageVisible(bool visible);
    void SetBackImageVisible(bool visible);
    engine::Sprite* GetForeImage() const { return m_pForeImage; }
    engine::Sprite* GetBackImage() const { return m_pBackImage; }
    // Takes effect the next time the layer is built from a frame name; a layer already shown stays
    // where it is.
    void SetForeOffPoint(const engine::Vec2& p) { m_foreOff = p; }
    void SetBackOffPoint(const engine::Vec2& p) { m_backOff = p; }

    void SetIconListener(CWidget* target, WidgetHandler down, WidgetHandler end, WidgetHandler drop);
    void SetIconListener(CObjectBase* target, WidgetCallBackOf down, WidgetCallBackOf end, WidgetCallBackOf drop);
    void SetClickOnceListener(CWidget* t, WidgetHandler m) { m_click.SetClickOnceListener(t, m); }
    void SetClickOnceListener(CObjectBase* t, WidgetCallBackOf m) { m_click.SetClickOnceListener(t, m); }
    void SetClickTwiceListener(CWidget* t, WidgetHandler m) { m_click.SetClickTwiceListener(t, m); }
    void SetClickTwiceListener(CObjectBase* t, WidgetCallBackOf m) { m_click.SetClickTwiceListener(t, m); }
    void SetClickDragListener(CWidget* t, WidgetHandler m) { m_click.SetClickDragListener(t, m); }
    void SetClickDragListener(CObjectBase* t, WidgetCallBackOf m) { m_click.SetClickDragListener(t, m); }

    bool OnTouchBegan(const engine::Vec2& point) override;
    void OnTouchEnded(const engine::Vec2& point) override;
    void OnTouchMoved(const engine::Vec2& point) override;
    void OnTouchCancelled(const engine::Vec2& point) override;

    // A reference into this icon, so it must not be used after the icon is gone.
    CClickMulEvent& GetRecogniser() { return m_click; }

protected:
    bool _Init(const IconParam* param);

private:
    // Fills slot but does not add the sprite as a child; the caller shifts it first and then adds
    // it.
    bool _BuildLayer(const std::string& frame, engine::RefPtr<engine::Sprite>& slot);
    void _AdoptLayer(engine::Sprite* sprite, engine::RefPtr<engine::Sprite>& slot, int z);

    int m_nKey;
    engine::RefPtr<engine::Sprite> m_pForeImage;
    engine::RefPtr<engine::Sprite> m_pBackImage;
    // Last frame names asked for, compared to skip rebuilding an unchanged layer.
    std::string m_strForeImage;
    std::string m_strBackImage;
    WidgetListenerSlot m_wDown, m_wEnd, m_wDrop;
    engine::Vec2 m_foreOff;
    engine::Vec2 m_backOff;
    CClickMulEvent m_click;
    ObjectListenerSlot m_oDown, m_oEnd, m_oDrop;
};

} // namespace Dax

#endif
