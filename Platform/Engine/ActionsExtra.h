#pragma once
// The interval actions beyond the basic set: scaling with separate axes, relative
// rotation, jumps, cubic Bezier paths and blinking.

#include "Engine/Action.h"

namespace engine {

// Scale from the target's value at start to (sx, sy).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), m_endX(sx), m_endY(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_startX = 1.f, m_startY = 1.f;
    float m_endX, m_endY;
};

// Adds `degrees` to the rotation at start.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy(float duration, float degrees) : ActionInterval(duration), m_delta(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_start = 0.f;
    float m_delta;
};

// Moves by `delta` while jumping `jumps` times with the given height (parabolic arcs).
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, unsigned int jumps);
    JumpBy(float duration, const Vec2& delta, float height, unsigned int jumps)
        : ActionInterval(duration), m_delta(delta), m_height(height), m_jumps(jumps) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 m_start;
    Vec2 m_delta;
    float m_height;
    unsigned int m_jumps;
};

struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

// Cubic Bezier from the position at start to the end position (absolute points).
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo(float duration, const BezierConfig& config) : ActionInterval(duration), m_config(config) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 m_start;
    BezierConfig m_config;
};

// Toggles visibility `blinks` times over the duration; the visibility at start is restored when it
// ends or is stopped.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned int blinks);
    Blink(float duration, unsigned int blinks) : ActionInterval(duration), m_blinks(blinks) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    unsigned int m_blinks;
    bool m_originalVisible = true;
};

}  // namespace engine
