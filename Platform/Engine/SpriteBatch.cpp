/*
 * Groups sprites of one texture under a node and reports the group to the DrawRecorder. The
 * addChild overloads ask accepts() first; a refused child never reaches Node, so it gets no parent
 * here, and the caller is not told.
 */
#include "Engine/SpriteBatch.h"

#include "Engine/DrawRecorder.h"
#include "Engine/Sprite.h"

namespace engine {

SpriteBatch::SpriteBatch(Texture* texture, unsigned capacity) : m_texture(texture), m_capacity(capacity)
{
    if (m_texture)
        m_texture->retain();
}

SpriteBatch::~SpriteBatch()
{
    if (m_texture)
        m_texture->release();
}

void SpriteBatch::setTexture(Texture* texture)
{
    if (texture == m_texture)
        return;
    if (texture)
        texture->retain();
    if (m_texture)
        m_texture->release();
    m_texture = texture;
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture, unsigned capacity)
{
    if (!texture)
        return nullptr;
    SpriteBatch* batch = new SpriteBatch(texture, capacity);
    batch->autorelease();
    return batch;
}

bool SpriteBatch::accepts(Node* child) const
{
    Sprite* sprite = dynamic_cast<Sprite*>(child);
    // Textures are compared by pointer. The m_texture test matters for a batch without one: its
    // null would otherwise equal the null texture of a bare sprite and let it in. A null child
    // fails the cast.
    return sprite && m_texture && sprite->getTexture() == m_texture;
}

void SpriteBatch::addChild(Node* child)
{
    if (accepts(child))
        Node::addChild(child);
}

void SpriteBatch::addChild(Node* child, int zOrder)
{
    if (accepts(child))
        Node::addChild(child, zOrder);
}

void SpriteBatch::addChild(Node* child, int zOrder, int tag)
{
    if (accepts(child))
        Node::addChild(child, zOrder, tag);
}

void SpriteBatch::draw()
{
    static const std::string kNone;
    DrawRecorder::getInstance().recordNode(this, "batch", m_texture ? m_texture->getKey() : kNone);
}

} // namespace engine
