/*
 * Makes nine-patch nodes from a sprite frame, given directly or looked up by name. Creation goes
 * through make(), which leaves frame, centre and size to setFrame(); setSpriteFrame() reuses that
 * on a live node. The node holds a reference to its frame until another replaces it or the node
 * dies.
 */
#include "Engine/NinePatch.h"

#include "Engine/DrawRecorder.h"
#include "Engine/SpriteFrameCache.h"

namespace engine {

NinePatch* NinePatch::make(SpriteFrame* frame, const std::string& name, const Rect* capInsets)
{
    if (!frame)
        return nullptr;
    NinePatch* patch = new NinePatch();
    patch->setFrame(frame, name, capInsets);
    patch->setAnchorPoint(Vec2(0.5f, 0.5f));
    patch->autorelease();
    return patch;
}

void NinePatch::setFrame(SpriteFrame* frame, const std::string& name, const Rect* capInsets)
{
    // Retained before the old one is released, since both may be the same frame.
    frame->retain();
    if (m_frame)
        m_frame->release();
    m_frame = frame;
    m_frameName = name.empty() ? frame->getName() : name;
    const Rect& r = frame->getRect();
    // One positive side is enough to count as given; a zero-size rectangle means the default
    // centre.
    if (capInsets && (capInsets->size.width > 0 || capInsets->size.height > 0)) {
        m_capInsets = *capInsets;
        m_defaultCentre = false;
    } else {
        // A frame at (30, 60) sized 90 x 30 gets its centre at (60, 70), sized 30 x 10.
        m_capInsets = Rect(r.origin.x + r.size.width / 3, r.origin.y + r.size.height / 3, r.size.width / 3,
                           r.size.height / 3);
        m_defaultCentre = true;
    }
    // A preferred size set earlier is lost here.
    setContentSize(frame->getOriginalSize());
}

bool NinePatch::setSpriteFrame(SpriteFrame* frame, const std::string& frameName)
{
    if (!frame)
        return false;
    setFrame(frame, frameName, nullptr);
    return true;
}

NinePatch* NinePatch::create(const std::string& frameName)
{
    return make(SpriteFrameCache::getInstance()->spriteFrameByName(frameName), frameName, nullptr);
}

NinePatch* NinePatch::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets)
{
    return make(SpriteFrameCache::getInstance()->spriteFrameByName(frameName), frameName, &capInsets);
}

NinePatch* NinePatch::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    return make(frame, std::string(), &capInsets);
}

NinePatch::~NinePatch()
{
    if (m_frame)
        m_frame->release();
}

void NinePatch::draw()
{
    DrawRecorder::getInstance().recordNode(this, "ninepatch", m_frameName);
}

} // namespace engine
