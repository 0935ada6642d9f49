#include "Engine/ProgressFromTo.h"

#include "Engine/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The start value shows at once, before the first step.
    update(0.f);
}

void ProgressFromTo::update(float t) {
    ProgressTimer* timer = dynamic_cast<ProgressTimer*>(m_target);
    if (!timer) return;
    timer->setPercentage(m_from + (m_to - m_from) * t);
}

}  // namespace engine
