/*
 * Pairs a texture with a child sprite that shows it, and collects draw records in m_draws while
 * that list is pushed on the DrawRecorder. create() enters each target in a static list and the
 * destructor takes it out, which lets findByTexture() get from a texture back to its target.
 * m_drawing makes a repeated begin() or end() do nothing.
 */
#include "Engine/RenderTexture.h"

#include "Engine/Sprite.h"

#include <algorithm>

namespace engine {

namespace {
// Render targets are made and drawn on the main thread only.
std::vector<const RenderTexture*>& liveTargets()
{
    static std::vector<const RenderTexture*> targets;
    return targets;
}
} // namespace

const RenderTexture* RenderTexture::findByTexture(const Texture* texture)
{
    if (texture == nullptr)
        return nullptr;
    for (const RenderTexture* rt : liveTargets())
        if (rt->m_texture == texture)
            return rt;
    return nullptr;
}

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format)
{
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        return nullptr;
    RenderTexture* rt = new RenderTexture();
    rt->m_texture = new Texture(static_cast<unsigned>(width), static_cast<unsigned>(height), format);
    rt->m_sprite = Sprite::createWithTexture(rt->m_texture);
    rt->m_sprite->setFlipY(true);
    rt->m_sprite->setAnchorPoint(Vec2(0, 0));
    rt->addChild(rt->m_sprite);
    rt->setContentSize(Size(float(width), float(height)));
    rt->autorelease();
    liveTargets().push_back(rt);
    return rt;
}

RenderTexture::~RenderTexture()
{
    auto& targets = liveTargets();
    targets.erase(std::remove(targets.begin(), targets.end(), this), targets.end());
    // The recorder was given the address of m_draws, which dies with this object, so a target
    // still open is popped first.
    if (m_drawing)
        DrawRecorder::getInstance().popTarget();
    // Drops the count of 1 that the texture got from new in create().
    if (m_texture)
        m_texture->release();
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    // Clamps to 0..1, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5, stored as 128.
    auto byte = [](float v) { return static_cast<unsigned char>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
    m_clearColor = Color4B(byte(r), byte(g), byte(b), byte(a));
    m_draws.clear();
    // The clear is a record too, so the list restarts with this one entry and later draws follow
    // it.
    DrawOp op;
    op.kind = "clear";
    op.node = this;
    op.color = Color3B(m_clearColor.r, m_clearColor.g, m_clearColor.b);
    op.opacity = m_clearColor.a;
    m_draws.push_back(op);
}

void RenderTexture::begin()
{
    if (m_drawing)
        return;
    m_drawing = true;
    DrawRecorder::getInstance().pushTarget(&m_draws);
}

void RenderTexture::end()
{
    if (!m_drawing)
        return;
    m_drawing = false;
    DrawRecorder::getInstance().popTarget();
}

} // namespace engine
