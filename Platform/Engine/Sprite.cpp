/*
 * Makes quads that show a rectangle of a texture. The create functions look up their source and
 * end in createWithTexture(texture, rect), which sets texture, rectangle and centre anchor and
 * autoreleases the sprite. The sprite holds one reference on its texture until that is replaced or
 * the sprite dies; draw() reports the node and its name to the DrawRecorder.
 */
#include "Engine/Sprite.h"

#include "Engine/DrawRecorder.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"

namespace engine {

Sprite::Sprite() = default;

Sprite::~Sprite()
{
    if (m_texture)
        m_texture->release();
}

Sprite* Sprite::create(const std::string& file)
{
    Texture* texture = TextureCache::getInstance()->addImage(file);
    if (!texture)
        return nullptr;
    return createWithTexture(texture);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame)
        return nullptr;
    Sprite* sprite = createWithSpriteFrame(frame);
    // The name asked for wins over the frame's own: a frame added to the cache as "a" and then as
    // "b" calls itself "b", yet a sprite made through "a" is recorded as "a".
    if (sprite)
        sprite->m_frameName = frameName;
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !frame->getTexture())
        return nullptr;
    Sprite* sprite = createWithTexture(frame->getTexture(), frame->getRect());
    if (sprite)
        sprite->m_frameName = frame->getName();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    if (!texture)
        return nullptr;
    Size s = texture->getContentSize();
    return createWithTexture(texture, Rect(0, 0, s.width, s.height));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect)
{
    if (!texture)
        return nullptr;
    Sprite* sprite = new Sprite();
    sprite->initWithTexture(texture, rect);
    sprite->autorelease();
    return sprite;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect)
{
    setTexture(texture);
    setTextureRect(rect);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return texture != nullptr;
}

void Sprite::setTexture(Texture* texture)
{
    if (texture == m_texture)
        return;
    // Retained before the old texture is let go, in case that release drops the last other
    // reference to the new one.
    if (texture)
        texture->retain();
    if (m_texture)
        m_texture->release();
    m_texture = texture;
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_textureRect = rect;
    setContentSize(rect.size);
}

const std::string& Sprite::drawDetail() const
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::string kNone;
    if (!m_frameName.empty())
        return m_frameName;
    return m_texture ? m_texture->getKey() : kNone;
}

void Sprite::draw()
{
    DrawRecorder::getInstance().recordNode(this, drawKind(), drawDetail());
}

} // namespace engine
