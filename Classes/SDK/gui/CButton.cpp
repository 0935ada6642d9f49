#include "SDK/gui/CButton.h"

#include "Engine/AudioEngine.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/NinePatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Utility/Utility.h"

namespace Dax {

bool CButton::m_bPlayAudio = true;
std::string CButton::m_sAudioPath;

namespace {
const char* const kClickSound = "music/other/403.mp3.bt";

void SetShown(engine::Node* node, bool shown)
{
    if (node)
        node->setVisible(shown);
}
} // namespace

CButton::CButton()
    : m_nKey(0), m_bSelected(false), m_pTouchImage(nullptr), m_pDisableImage(nullptr)
{
}

CButton::~CButton() {}

CButton* CButton::Node(const ButtonParam* param)
{
    return InitWidgetNode(new CButton(), [param](CButton* button) { return button->_Init(param); });
}

bool CButton::_Init(const ButtonParam* param)
{
    // The widget base reports a null record; checking here first would hide the report.
    if (!CStaticText::_Init(param))
        return false;
    SetAlign(3);
    if (!param->touchImage.empty()) {
        m_strTouchImage = param->touchImage;
        _InitImage(param->touchImage, param->touchCapX, param->touchCapY, param->touchCapW, param->touchCapH,
                   m_pTouchImage);
    }
    if (!param->disableImage.empty())
        _InitImage(param->disableImage, param->disableCapX, param->disableCapY, param->disableCapW,
                   param->disableCapH, m_pDisableImage);
    // The setters ignore an unchanged value: flip and flip back to bring the images in line.
    bool enabled = GetIsEnable();
    SetIsEnable(!enabled);
    SetIsEnable(enabled);
    bool touched = GetIsTouched();
    SetIsTouched(!touched);
    SetIsTouched(touched);
    if (!GetIsZoom() && !GetImage()) {
        engine::NinePatch* sizer = m_pTouchImage ? m_pTouchImage : m_pDisableImage;
        if (sizer) {
            const engine::Size& s = sizer->getContentSize();
            setContentSize(engine::Size(s.width * s_fScale, s.height * s_fScale));
        }
    }
    return true;
}

bool CButton::_InitImage(const std::string& frame, float capX, float capY, float capW, float capH,
                         engine::RefPtr<engine::NinePatch>& slot)
{
    if (frame.empty() || slot)
        return false;
    engine::SpriteFrame* sf = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
    engine::NinePatch* patch = nullptr;
    if (capX <= 0 && capY <= 0 && capW <= 0 && capH <= 0) {
        if (!sf) {
            engine::Log::print("CButton", "%s 图片不存在", frame.c_str());
            return false;
        }
        patch = engine::NinePatch::create(frame);
    } else {
        if (!sf)
            return false;
        engine::Rect caps(PixelToPhysical(capX) + sf->getRect().origin.x, sf->getRect().origin.y + PixelToPhysical(capY),
                          PixelToPhysical(capW), PixelToPhysical(capH));
        patch = engine::NinePatch::createWithSpriteFrameName(frame, caps);
    }
    if (!patch)
        return false;
    const engine::Size& size = getContentSize();
    patch->setPreferredSize(size);
    patch->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    patch->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    patch->setScale(s_fScale);
    slot = patch;
    addChild(patch, 2);
    return true;
}

void CButton::SetEventListener(CWidget* target, WidgetHandler member)
{
    m_widgetListener.Set(target, member);
}

void CButton::SetEventListener(CObjectBase* target, void (CObjectBase::*member)(CWidget*))
{
    m_objectListener.Set(target, member);
}

void CButton::SetIsSelected(bool selected)
{
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    SetShown(GetImage(), !selected);
    SetShown(m_pTouchImage, selected);
}

void CButton::SetIsTouched(bool touched)
{
    CWidget::SetIsTouched(touched);
    SetIsSelected(touched);
}

void CButton::SetIsEnable(bool enable)
{
    if (enable == GetIsEnable())
        return;
    CWidget::SetIsEnable(enable);
    engine::NinePatch* normal = GetImage();
    if (!normal || !m_pTouchImage || !m_pDisableImage)
        return;
    if (enable) {
        m_pDisableImage->setVisible(false);
        normal->setVisible(!m_bSelected);
        m_pTouchImage->setVisible(m_bSelected);
    } else {
        normal->setVisible(false);
        m_pTouchImage->setVisible(false);
        m_pDisableImage->setVisible(true);
    }
}

void CButton::_PlayClick()
{
    if (!m_bPlayAudio)
        return;
    if (m_sAudioPath.empty())
        m_sAudioPath = engine::Files::getInstance()->fullPathForFilename(kClickSound);
    engine::AudioEngine::getInstance()->playEffect(m_sAudioPath);
}

bool CButton::OnTouchBegan(const engine::Vec2& point)
{
    bool taken = CWidget::OnTouchBegan(point);
    if (taken)
        _PlayClick();
    return taken;
}

void CButton::_CallListeners()
{
    // A listener may close the window that holds the button.
    retain();
    m_widgetListener.Call(static_cast<CWidget*>(this));
    m_objectListener.Call(static_cast<CWidget*>(this));
    release();
}

void CButton::OnTouchEnded(const engine::Vec2& point)
{
    retain();
    if (_IsValidTouch(point))
        _CallListeners();
    CWidget::OnTouchEnded(point);
    release();
}

void CButton::OnTouchCancelled(const engine::Vec2& point)
{
    CWidget::OnTouchCancelled(point);
}

bool CButton::GetButtonSprite(const std::string& frame, engine::RefPtr<engine::NinePatch>& slot)
{
    engine::RemoveAndRelease(slot);
    if (frame.empty())
        return false;
    if (!engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
        return false;
    engine::NinePatch* patch = engine::NinePatch::create(frame);
    if (!patch)
        return false;
    patch->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size& size = getContentSize();
    patch->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    patch->setScale(s_fScale);
    slot = patch;
    return true;
}

bool CButton::_PlaceImage(const std::string& frame, engine::RefPtr<engine::NinePatch>& slot)
{
    // An empty name only removes: never report (or add) an image that is not there.
    if (!GetButtonSprite(frame, slot))
        return false;
    addChild(slot, 2);
    _TellParent();
    return true;
}

bool CButton::SetTouchImage(const std::string& frame)
{
    m_strTouchImage = frame;
    return _PlaceImage(frame, m_pTouchImage);
}

bool CButton::SetDisableImage(const std::string& frame)
{
    return _PlaceImage(frame, m_pDisableImage);
}

// ---- CCheckbox ----

CCheckbox* CCheckbox::Node(const CheckboxParam* param)
{
    return InitWidgetNode(new CCheckbox(), [param](CCheckbox* box) { return box->_Init(param); });
}

void CCheckbox::SetIsTouched(bool touched)
{
    // A press leaves the tick and its look as they were.
    CWidget::SetIsTouched(touched);
    SetIsSelected(!GetIsSelected());
    SetIsSelected(!GetIsSelected());
}

bool CCheckbox::OnTouchBegan(const engine::Vec2& point)
{
    return CButton::OnTouchBegan(point);
}

void CCheckbox::OnTouchEnded(const engine::Vec2& point)
{
    if (!_IsValidTouch(point)) {
        CWidget::OnTouchEnded(point);
        return;
    }
    retain();
    CWidget::OnTouchEnded(point);
    SetIsSelected(!GetIsSelected());
    _CallListeners();
    release();
}

} // namespace Dax
