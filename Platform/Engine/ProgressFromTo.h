#pragma once
// Moves a progress timer's percentage from one value to another over a duration; the
// action manager steps it each frame like any interval action. A target that is not
// a progress timer is left alone.

#include "Engine/Action.h"

namespace engine {

class ProgressFromTo : public ActionInterval {
public:
    // Autoreleased.
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo(float duration, float fromPercentage, float toPercentage)
        : ActionInterval(duration), m_from(fromPercentage), m_to(toPercentage) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;

    float getFrom() const { return m_from; }
    float getTo() const { return m_to; }

private:
    float m_from;
    float m_to;
};

}  // namespace engine
