/*
 * Shows one sprite frame as a nine-patch child of the widget. _Init builds the picture from the
 * parameter record and, unless zoom is set, gives the widget the picture's scaled size. SetImage
 * later changes the frame, either inside the existing node or by building a new one, and the other
 * methods act on whatever node is current. The node is held in m_pImage, which is null while there
 * is no picture, so the methods that use it test it first.
 */
#include "SDK/gui/CStaticImage.h"

#include "Engine/Action.h"
#include "Engine/NinePatch.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Utility/Utility.h"

namespace Dax {

CStaticImage::CStaticImage() : m_pImage(nullptr), m_bZoom(false) {}

CStaticImage::~CStaticImage() {}

CStaticImage* CStaticImage::Node(const StaticImageParam* param)
{
    return InitWidgetNode(new CStaticImage(), [param](CStaticImage* image) { return image->_Init(param); });
}

bool CStaticImage::_Init(const StaticImageParam* param)
{
    if (!CWidget::_Init(param))
        return false;
    m_bZoom = param->zoom;
    m_strImage = param->image;
    // An empty name is valid: the widget exists without a picture and can be given one later
    // through SetImage.
    if (m_strImage.empty())
        return true;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(m_strImage);
    // A name that is not in the frame cache makes the whole initialisation fail, while an empty
    // one does not.
    if (!frame)
        return false;
    engine::NinePatch* patch = nullptr;
    // Plain creation by name is used only if all four cap values are zero or less. One positive
    // value, such as capW = 10 with the rest 0, is enough to take the branch with explicit caps.
    if (param->capX <= 0 && param->capY <= 0 && param->capW <= 0 && param->capH <= 0) {
        patch = engine::NinePatch::create(m_strImage);
    } else {
        // The caps are given relative to the frame, but the rectangle is built relative to the
        // frame's sheet, so the frame's origin is added. With a frame at x = 100 and a converted
        // capX of 8, the rectangle starts at 108.
        engine::Rect caps(PixelToPhysical(param->capX) + frame->getRect().origin.x,
                          frame->getRect().origin.y + PixelToPhysical(param->capY),
                          PixelToPhysical(param->capW), PixelToPhysical(param->capH));
        patch = engine::NinePatch::createWithSpriteFrameName(m_strImage, caps);
    }
    if (patch) {
        engine::Size size(PixelToPhysical(param->size.width), PixelToPhysical(param->size.height));
        patch->setPreferredSize(size);
        patch->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        patch->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        patch->setScale(s_fScale);
        // Without zoom the widget takes the size of the scaled picture: 100 by 50 at a scale of
        // 0.5 gives 50 by 25. With zoom it keeps the size the base class gave it.
        if (!m_bZoom) {
            const engine::Size& s = patch->getContentSize();
            setContentSize(engine::Size(s.width * s_fScale, s.height * s_fScale));
        }
        m_pImage = patch;
        addChild(patch, 0);
    }
    return true;
}

void CStaticImage::SetImage(const std::string& frameName)
{
    // Asking for the current name costs nothing, so callers may repeat the call on every update.
    if (frameName == m_strImage)
        return;
    m_strImage = frameName;
    // An empty name and an unknown one both give a null frame. Either way the reuse below is
    // skipped and the old picture is removed.
    engine::SpriteFrame* frame =
        frameName.empty() ? nullptr : engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    // A picture alone in its widget takes the new frame in its node, set back as a new one
    // would stand: pictures that change every second (a countdown) make nothing on the heap.
    // Beside other children a new node would come over them, so it is made anew there.
    if (frame && m_pImage && getChildren().size() == 1 && m_pImage->getParent() == this) {
        engine::NinePatch* patch = m_pImage.get();
        // Blinking may have left the node half faded and SetImageVisible may have hidden it.
        // Actions are stopped before the opacity is reset, since a running fade would overwrite it
        // again.
        patch->stopAllActions();
        patch->setSpriteFrame(frame, frameName);
        patch->setVisible(true);
        patch->setOpacity(255);
        patch->setScale(s_fScale);
        patch->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size& size = getContentSize();
        patch->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        _TellParent();
        return;
    }
    engine::RemoveAndRelease(m_pImage);
    if (!frameName.empty()) {
        if (!frame)
            return;
        engine::NinePatch* patch = engine::NinePatch::create(frameName);
        if (!patch)
            return;
        patch->setScale(s_fScale);
        patch->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size& size = getContentSize();
        patch->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        m_pImage = patch;
        addChild(patch, 0);
    }
    _TellParent();
}

void CStaticImage::SetImageSize(const engine::Size& size)
{
    if (!m_pImage)
        return;
    // The old size is copied, not bound by reference, because the next line changes the size it
    // would refer to.
    engine::Size old = m_pImage->getContentSize();
    m_pImage->setContentSize(size);
    // Moves the node by the growth times its anchor, which keeps the lower left corner of an
    // unscaled picture in place. With an anchor of 0.5, a width going from 100 to 140 moves x by
    // 20.
    const engine::Vec2& anchor = m_pImage->getAnchorPoint();
    m_pImage->setPosition(engine::Vec2(m_pImage->getPositionX() + (size.width - old.width) * anchor.x,
                                       m_pImage->getPositionY() + (size.height - old.height) * anchor.y));
}

void CStaticImage::SetImageVisible(bool visible)
{
    if (m_pImage)
        m_pImage->setVisible(visible);
}

// The period covers a full cycle: 1 second means half a second fading out and half a second fading
// in. It repeats until the node's actions are stopped or the node is removed, which a change of
// picture through SetImage does.
void CStaticImage::Blink(float period)
{
    if (!m_pImage)
        return;
    engine::FiniteTimeAction* out = engine::FadeOut::create(period / 2);
    engine::FiniteTimeAction* in = engine::FadeIn::create(period / 2);
    m_pImage->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(out, in)));
}

} // namespace Dax
