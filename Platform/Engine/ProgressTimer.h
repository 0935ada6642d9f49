#pragma once
// A node that shows part of a sprite according to a percentage. The bar type shows a
// rectangle of the sprite growing from the midpoint along the axes of the change rate;
// the radial type sweeps around the midpoint (clockwise, or anticlockwise when reversed).

#include "Engine/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum Type { kRadial = 0, kBar = 1 };

    // Autoreleased; null for a null sprite. Starts radial, midpoint (0.5, 0.5), change
    // rate (1, 1), percentage 0.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    Sprite* getSprite() const { return m_sprite; }
    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    void setMidpoint(const Vec2& p);
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_changeRate; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    void setReverseProgress(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

    // Bar type: the shown part in fractions of the sprite ((0, 0) lower left, (1, 1) upper right).
    Rect getVisibleFraction() const;
    // Radial type: degrees swept from twelve o'clock, negative when reversed.
    float getSweepDegrees() const;

    void draw() override;

private:
    ProgressTimer() = default;

    Sprite* m_sprite = nullptr;
    Type m_type = kRadial;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1.f, 1.f};
    float m_percentage = 0.f;
    bool m_reverse = false;
};

}  // namespace engine
