#ifndef VALTO_SDK_GUI_CTOUCHIMAGE_H
#define VALTO_SDK_GUI_CTOUCHIMAGE_H

#include <string>

#include "Engine/RefPtr.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/WidgetListener.h"

namespace engine {
class Sprite;
}

namespace Dax {

typedef void (CWidget::*WidgetPointHandler)(const engine::Vec2&);
typedef void (CObjectBase::*ObjectPointHandler)(const engine::Vec2&);

// A picture (sprite frame or image file) that reports where it was tapped, in its own
// coordinates (origin at its lower-left corner).
class CTouchImage : public CWidget
{
public:
    static CTouchImage* Node(const TouchImageParan* param);

    CTouchImage();
    ~CTouchImage() override;

    void SetImage(const std::string& file);
    void SetImageEX(const std::string& frame);
    void SetImage(engine::Sprite* sprite);
    void SetImageVisible(bool visible);
    bool GetIsZoom() const { return m_bZoom; }
    void SetIsZoom(bool zoom) { m_bZoom = zoom; }
    std::string GetStrImage() const { return m_strImage; }
    engine::Sprite* GetImage() const { return m_pImage; }

    void SetIsEnable(bool enable) override;
    void SetIsTouched(bool touched) override;
    bool OnTouchBegan(const engine::Vec2& point) override;
    void OnTouchEnded(const engine::Vec2& point) override;
    void OnTouchCancelled(const engine::Vec2& point) override;
    virtual void SetTouchEventListener(CWidget* target, WidgetPointHandler member);
    virtual void SetTouchEventListener(CObjectBase* target, ObjectPointHandler member);

protected:
    bool _Init(const TouchImageParan* param);

private:
    void _Replace(engine::Sprite* sprite);
    void _SetUp(engine::Sprite* sprite);

    engine::RefPtr<engine::Sprite> m_pImage;
    std::string m_strImage;
    bool m_bZoom;
    Listener<CWidget, WidgetPointHandler> m_widgetListener;
    Listener<CObjectBase, ObjectPointHandler> m_objectListener;
};

} // namespace Dax

#endif
