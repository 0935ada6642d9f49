/*
 * Turns a percentage into the shown part of a retained sprite, as a rectangle in fractions or as a
 * signed angle. The setters clamp what they store, so both calculations can rely on a midpoint and
 * rate within 0..1 and a percentage within 0..100.
 */
#include "Engine/ProgressTimer.h"

#include <algorithm>

#include "Engine/DrawRecorder.h"
#include "Engine/Sprite.h"

namespace engine {

namespace {
float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    ProgressTimer* timer = new ProgressTimer();
    // The timer's own reference, given back in the destructor; the sprite is not added as a child.
    sprite->retain();
    timer->m_sprite = sprite;
    timer->setContentSize(sprite->getContentSize());
    timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    timer->autorelease();
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

void ProgressTimer::setMidpoint(const Vec2& p) { m_midpoint = Vec2(clamp01(p.x), clamp01(p.y)); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { m_changeRate = Vec2(clamp01(rate.x), clamp01(rate.y)); }

void ProgressTimer::setPercentage(float percentage) { m_percentage = std::min(100.f, std::max(0.f, percentage)); }

Rect ProgressTimer::getVisibleFraction() const {
    float alpha = m_percentage / 100.f;
    // Axes without change stay whole; the others grow around the midpoint and are pushed
    // back inside the sprite when they would leave it.
    float halfX = 0.5f * ((1.f - m_changeRate.x) + alpha * m_changeRate.x);
    // At 50 percent with rate (1, 0), halfX is 0.25 and halfY stays 0.5, the full height.
    float halfY = 0.5f * ((1.f - m_changeRate.y) + alpha * m_changeRate.y);
    float minX = m_midpoint.x - halfX, maxX = m_midpoint.x + halfX;
    float minY = m_midpoint.y - halfY, maxY = m_midpoint.y + halfY;
    // Shifting keeps the width: midpoint x 0 with halfX 0.25 gives -0.25..0.25, which becomes
    // 0..0.5. As the width is at most 1, the shifted range still fits.
    if (minX < 0.f) { maxX -= minX; minX = 0.f; }
    if (maxX > 1.f) { minX -= maxX - 1.f; maxX = 1.f; }
    if (minY < 0.f) { maxY -= minY; minY = 0.f; }
    if (maxY > 1.f) { minY -= maxY - 1.f; maxY = 1.f; }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

float ProgressTimer::getSweepDegrees() const {
    // 100 percent is a full turn of 360 degrees; 25 gives 90, or -90 when reversed.
    float d = m_percentage * 3.6f;
    return m_reverse ? -d : d;
}

void ProgressTimer::draw() {
    if (!m_sprite || m_percentage <= 0.f) return;
    DrawRecorder::getInstance().recordNode(this, "progress", m_sprite->getFrameName());
}

}  // namespace engine
