/*
 * Shows a sprite and reports a finished touch on it to its listeners. Sprites reach the widget
 * through _SetUp, directly from _Init or by way of _Replace, which first removes the old one.
 * OnTouchEnded converts the touch point to the widget's own coordinates and calls both listeners
 * before the base class finishes the touch.
 */
#include "SDK/gui/CTouchImage.h"

#include "Engine/Sprite.h"

namespace Dax {

CTouchImage::CTouchImage() : m_pImage(nullptr), m_bZoom(false) {}

CTouchImage::~CTouchImage() {}

CTouchImage* CTouchImage::Node(const TouchImageParan* param)
{
    return InitWidgetNode(new CTouchImage(), [param](CTouchImage* image) { return image->_Init(param); });
}

bool CTouchImage::_Init(const TouchImageParan* param)
{
    if (!CWidget::_Init(param))
        return false;
    m_bZoom = param->zoom;
    m_strImage = param->image;
    if (m_strImage.empty())
        return true;
    // If no sprite is made, the widget still initialises and simply has no picture.
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(m_strImage))
        _SetUp(sprite);
    return true;
}

void CTouchImage::_SetUp(engine::Sprite* sprite)
{
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setScale(s_fScale);
    // With zoom, _ScaleSprite handles the sprite and no widget size is set here. Otherwise the
    // widget takes the scaled size: 80 by 40 at a scale of 0.5 gives 40 by 20.
    if (m_bZoom) {
        _ScaleSprite(sprite);
    } else {
        const engine::Size& s = sprite->getContentSize();
        setContentSize(engine::Size(s.width * s_fScale, s.height * s_fScale));
    }
    m_pImage = sprite;
    addChild(sprite, 0);
}

void CTouchImage::_Replace(engine::Sprite* sprite)
{
    // The new picture may be the one shown now: hold it while the old one goes.
    engine::RefPtr<engine::Sprite> next(sprite);
    engine::RemoveAndRelease(m_pImage);
    if (sprite)
        _SetUp(sprite);
}

// Takes a file name, while SetImageEX takes the name of a sprite frame. Both compare with the same
// stored string, and an empty name removes the picture.
void CTouchImage::SetImage(const std::string& file)
{
    if (file == m_strImage)
        return;
    m_strImage = file;
    _Replace(file.empty() ? nullptr : engine::Sprite::create(file));
    _TellParent();
}

void CTouchImage::SetImageEX(const std::string& frame)
{
    if (frame == m_strImage)
        return;
    m_strImage = frame;
    _Replace(frame.empty() ? nullptr : engine::Sprite::createWithSpriteFrameName(frame));
    _TellParent();
}

// A null sprite is ignored and the current picture stays, unlike an empty name in the other
// setters.
void CTouchImage::SetImage(engine::Sprite* sprite)
{
    if (!sprite)
        return;
    _Replace(sprite);
    _TellParent();
}

void CTouchImage::SetImageVisible(bool visible)
{
    if (m_pImage)
        m_pImage->setVisible(visible);
}

void CTouchImage::SetIsEnable(bool enable)
{
    // Without a change of state the picture is left alone, so a visibility set through
    // SetImageVisible survives a repeated call.
    if (enable == GetIsEnable())
        return;
    CWidget::SetIsEnable(enable);
    SetImageVisible(enable);
}

void CTouchImage::SetIsTouched(bool touched)
{
    CWidget::SetIsTouched(touched);
}

bool CTouchImage::OnTouchBegan(const engine::Vec2& point)
{
    return CWidget::OnTouchBegan(point);
}

void CTouchImage::OnTouchEnded(const engine::Vec2& point)
{
    // A listener may remove this widget and drop its last other reference. The extra one keeps it
    // alive through the second listener and the base call, so release() has to be the last step.
    retain();
    // Only a valid touch reaches the listeners, but the base class ends the touch in either case
    // and gets the point unconverted.
    if (_IsValidTouch(point)) {
        engine::Vec2 local = convertToNodeSpace(point);
        m_widgetListener.Call(local);
        m_objectListener.Call(local);
    }
    CWidget::OnTouchEnded(point);
    release();
}

void CTouchImage::OnTouchCancelled(const engine::Vec2& point)
{
    CWidget::OnTouchCancelled(point);
}

// The two overloads fill separate slots. Setting one does not clear the other, and with both set
// the widget listener is called first.
void CTouchImage::SetTouchEventListener(CWidget* target, WidgetPointHandler member)
{
    m_widgetListener.Set(target, member);
}

void CTouchImage::SetTouchEventListener(CObjectBase* target, ObjectPointHandler member)
{
    m_objectListener.Set(target, member);
}

} // namespace Dax
