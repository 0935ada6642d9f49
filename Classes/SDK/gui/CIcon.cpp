/*
 * Runs an icon made of stacked sprites and turns touches into listener calls. A layer is either
 * built from a sprite frame name, then centred, scaled and shifted by an offset, or adopted as a
 * ready sprite that is only centred. Both paths drop the old layer first and put the back at z 1
 * and the fore at z 2. Touches reach the down and end listeners and also m_click, which is told of
 * begin, move, end and cancel.
 */
#include "SDK/gui/CIcon.h"

#include <cmath>

#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "SDK/core/Assert.h"

namespace Dax {

CIcon::CIcon() : m_nKey(0), m_pForeImage(nullptr), m_pBackImage(nullptr) {}

CIcon::~CIcon() {}

CIcon* CIcon::Node(const IconParam* param)
{
    return InitWidgetNode(new CIcon(), [param](CIcon* icon) { return icon->_Init(param); });
}

bool CIcon::_Init(const IconParam* param)
{
    if (!param || !CStaticText::_Init(param))
        return false;
    // Offsets are stored after the base initialisation and before the images, because building a
    // layer reads both the content size and the offset.
    m_foreOff = engine::Vec2(static_cast<float>(param->foreOffX), static_cast<float>(param->foreOffY));
    m_backOff = engine::Vec2(static_cast<float>(param->backOffX), static_cast<float>(param->backOffY));
    if (!param->foreImage.empty())
        SetForeImage(param->foreImage);
    if (!param->backImage.empty())
        SetBackImage(param->backImage);
    return true;
}

bool CIcon::_BuildLayer(const std::string& frame, engine::RefPtr<engine::Sprite>& slot)
{
    // The old layer goes before the name is looked at, so an empty or unknown frame leaves the
    // slot without a sprite and gives false.
    engine::RemoveAndRelease(slot);
    if (frame.empty())
        return false;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        engine::Log::print("CIcon", "%s 图片不存在", frame.c_str());
        DAX_ASSERT(false);
        return false;
    }
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size& size = getContentSize();
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    sprite->setScale(s_fScale);
    slot = sprite;
    return true;
}

bool CIcon::SetForeImage(const std::string& frame)
{
    // The same name keeps the present sprite, so nothing is rebuilt or moved.
    if (frame == m_strForeImage)
        return true;
    m_strForeImage = frame;
    if (!_BuildLayer(frame, m_pForeImage))
        return false;
    m_pForeImage->setBlendFunc(engine::BlendFunc(engine::BlendFunc::kSrcAlpha, engine::BlendFunc::kOneMinusSrcAlpha));
    if (engine::Texture* texture = m_pForeImage->getTexture())
        texture->setAntiAliasTexParameters();
    const engine::Vec2& p = m_pForeImage->getPosition();
    // Drops the fraction so the sprite sits on whole units: a width of 75 has its centre at 37.5,
    // and an offset of 3 makes 40.5, stored as 40. Truncation goes towards zero, so -0.5 becomes
    // 0.
    m_pForeImage->setPosition(engine::Vec2(std::trunc(p.x + m_foreOff.x), std::trunc(p.y + m_foreOff.y)));
    addChild(m_pForeImage, 2);
    _TellParent();
    return true;
}

bool CIcon::SetBackImage(const std::string& frame)
{
    if (frame == m_strBackImage)
        return true;
    m_strBackImage = frame;
    if (!_BuildLayer(frame, m_pBackImage))
        return false;
    const engine::Vec2& p = m_pBackImage->getPosition();
    m_pBackImage->setPosition(engine::Vec2(std::trunc(p.x + m_backOff.x), std::trunc(p.y + m_backOff.y)));
    addChild(m_pBackImage, 1);
    _TellParent();
    return true;
}

void CIcon::_AdoptLayer(engine::Sprite* sprite, engine::RefPtr<engine::Sprite>& slot, int z)
{
    // The new sprite may be the layer's own: hold it while the old one goes.
    engine::RefPtr<engine::Sprite> next(sprite);
    engine::RemoveAndRelease(slot);
    if (!sprite)
        return;
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size& mine = getContentSize();
    const engine::Size& its = sprite->getContentSize();
    // With a corner anchor the margin is half the difference in size: 80 against 60 gives 10,
    // while a sprite of 100 gives -10 and overhangs equally on both sides.
    sprite->setPosition(engine::Vec2((mine.width - its.width) / 2, (mine.height - its.height) / 2));
    slot = sprite;
    addChild(sprite, z);
}

bool CIcon::SetForeImage(engine::Sprite* sprite)
{
    _AdoptLayer(sprite, m_pForeImage, 2);
    return true;
}

bool CIcon::SetBackImage(engine::Sprite* sprite)
{
    _AdoptLayer(sprite, m_pBackImage, 1);
    return true;
}

bool CIcon::SetBottonImage(const std::string& frame)
{
    SetImage(frame);
    return true;
}

void CIcon::SetForeImageVisible(bool visible)
{
    // The parent is told only on a real change, not on repeated calls with the same value.
    if (m_pForeImage && m_pForeImage->isVisible() != visible) {
        m_pForeImage->setVisible(visible);
        _TellParent();
    }
}

void CIcon::SetBackImageVisible(bool visible)
{
    if (m_pBackImage && m_pBackImage->isVisible() != visible) {
        m_pBackImage->setVisible(visible);
        _TellParent();
    }
}

void CIcon::SetIconListener(CWidget* target, WidgetHandler down, WidgetHandler end, WidgetHandler drop)
{
    m_wDown.Set(target, down);
    m_wEnd.Set(target, end);
    m_wDrop.Set(target, drop);
}

void CIcon::SetIconListener(CObjectBase* target, WidgetCallBackOf down, WidgetCallBackOf end, WidgetCallBackOf drop)
{
    m_oDown.Set(target, down);
    m_oEnd.Set(target, end);
    m_oDrop.Set(target, drop);
}

bool CIcon::OnTouchBegan(const engine::Vec2& point)
{
    if (!CWidget::OnTouchBegan(point))
        return false;
    // A listener may drop the last other reference to this icon; the hold keeps it alive for the
    // recogniser call that follows.
    retain();
    m_wDown.Call(static_cast<CWidget*>(this));
    m_oDown.Call(static_cast<CWidget*>(this));
    m_click.OnRecordBeginTime(this);
    release();
    return true;
}

void CIcon::OnTouchEnded(const engine::Vec2& point)
{
    retain();
    if (_IsValidTouch(point)) {
        m_click.OnRecordEndedTime(this);
        m_wEnd.Call(static_cast<CWidget*>(this));
        m_oEnd.Call(static_cast<CWidget*>(this));
    } else {
        // Not a tap: a long press that has not fired yet must never fire.
        m_click.OnRecordCancell();
    }
    // The base ends the touch last, after validity has been tested and the listeners have run.
    CWidget::OnTouchEnded(point);
    release();
}

void CIcon::OnTouchMoved(const engine::Vec2& point)
{
    CWidget::OnTouchMoved(point);
    m_click.OnRecordMove(this);
}

void CIcon::OnTouchCancelled(const engine::Vec2& point)
{
    CWidget::OnTouchCancelled(point);
    m_click.OnRecordCancell();
}

bool CIcon::OnTouchUp(const engine::Vec2& point)
{
    if (!isVisible() || !GetIsEnable() || !IsContainsPoint(point))
        return false;
    // A set widget listener alone decides the result; the object listener is asked only without
    // one, unlike down and end, where both slots are called.
    if (m_wDrop.IsSet())
        return m_wDrop.Call(static_cast<CWidget*>(this));
    return m_oDrop.Call(static_cast<CWidget*>(this));
}

} // namespace Dax
