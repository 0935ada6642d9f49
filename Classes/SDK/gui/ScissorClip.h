#ifndef VALTO_SDK_GUI_SCISSORCLIP_H
#define VALTO_SDK_GUI_SCISSORCLIP_H

#include <cmath>

#include "Engine/DrawRecorder.h"
#include "Engine/Node.h"

namespace Dax {

// Clips drawing to a rectangle (world points) for its lifetime. The state found at the
// start comes back at the end, so a clipped widget inside another keeps the outer clip
// for what is drawn after it.
class ScissorClip
{
public:
    explicit ScissorClip(const engine::Rect& rect)
        : m_recorder(engine::DrawRecorder::getInstance()), m_wasOn(m_recorder.isScissorEnabled()),
          m_previous(m_recorder.getScissorRect())
    {
        m_recorder.setScissorRect(rect);
        m_recorder.setScissorEnabled(true);
    }
    ~ScissorClip()
    {
        m_recorder.setScissorRect(m_previous);
        m_recorder.setScissorEnabled(m_wasOn);
    }
    ScissorClip(const ScissorClip&) = delete;
    ScissorClip& operator=(const ScissorClip&) = delete;

private:
    engine::DrawRecorder& m_recorder;
    bool m_wasOn;
    engine::Rect m_previous;
};

// The rectangle (0, 0, width, height) of a node's space in world points, scaled as the
// node is drawn.
inline engine::Rect WorldClipRect(const engine::Node* node, float width, float height)
{
    engine::AffineTransform world = node->nodeToWorldTransform();
    engine::Vec2 origin = world.apply(engine::Vec2(0, 0));
    float sx = std::sqrt(world.a * world.a + world.b * world.b);
    float sy = std::sqrt(world.c * world.c + world.d * world.d);
    return engine::Rect(origin.x, origin.y, width * sx, height * sy);
}

} // namespace Dax

#endif
