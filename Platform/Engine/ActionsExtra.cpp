/*
 * Drives a node's scale, rotation, position or visibility over an interval. In each action
 * startWithTarget runs the base class first, then captures the node's current state; update(t)
 * derives an absolute value from that state and the progress t, with 1 as the end. No step builds
 * on the one before, so uneven frames add no drift, but changes made to the same property
 * meanwhile are overwritten. The target given at start must not be null.
 */
#include "Engine/ActionsExtra.h"

#include <cmath>

#include "Engine/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return createAutoreleased<ScaleTo>(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float sx, float sy) { return createAutoreleased<ScaleTo>(duration, sx, sy); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + (m_endX - m_startX) * t);
    m_target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

RotateBy* RotateBy::create(float duration, float degrees) { return createAutoreleased<RotateBy>(duration, degrees); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    // The angle is not wrapped here: from 30 with a delta of 720, t 0.5 sets 390.
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, unsigned int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    float y = 0.f;
    if (m_jumps > 0 && t < 1.f) {
        // frac runs from 0 towards 1 within each jump, and 4 * frac * (1 - frac) peaks at 1
        // halfway: with 2 jumps, t 0.25 gives frac 0.5, so y equals m_height.
        float frac = std::fmod(t * static_cast<float>(m_jumps), 1.f);
        y = m_height * 4.f * frac * (1.f - frac);
    }
    m_target->setPosition(Vec2(m_start.x + m_delta.x * t, m_start.y + y + m_delta.y * t));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

namespace {
float cubic(float a, float b, float c, float d, float t) {
    float u = 1.f - t;
    return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}
}  // namespace

void BezierTo::update(float t) {
    if (!m_target) return;
    // Past 1 the polynomial would run on beyond the end point.
    if (t >= 1.f) {
        m_target->setPosition(m_config.endPosition);
        return;
    }
    const BezierConfig& c = m_config;
    m_target->setPosition(Vec2(cubic(m_start.x, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
                               cubic(m_start.y, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t)));
}

Blink* Blink::create(float duration, unsigned int blinks) { return createAutoreleased<Blink>(duration, blinks); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!m_target) return;
    // Zero blinks must leave here, before the division below.
    if (t >= 1.f || m_blinks == 0) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // Each blink is one hidden half followed by one shown half of its slice.
    float slice = 1.f / static_cast<float>(m_blinks);
    float m = std::fmod(t, slice);
    // With 2 blinks a slice is 0.5: t 0.1 gives the toggled state, t 0.3 the starting one. A node
    // hidden at start therefore flashes into view.
    m_target->setVisible(m > slice / 2.f ? m_originalVisible : !m_originalVisible);
}

void Blink::stop() {
    // Stopping in the toggled half would otherwise leave the node that way.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

}  // namespace engine
