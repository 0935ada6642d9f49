#include "Engine/DrawRecorder.h"

#include "Engine/Director.h"
#include "Engine/Node.h"

namespace engine {

DrawRecorder& DrawRecorder::getInstance()
{
    static DrawRecorder recorder;
    return recorder;
}

void DrawRecorder::record(const DrawOp& in)
{
    DrawOp op = in;
    op.scissorOn = m_scissorOn;
    op.scissor = m_scissor;
    if (!m_targets.empty())
        m_targets.back()->push_back(op);
    else
        m_ops.push_back(op);
}

void DrawRecorder::recordNode(const Node* node, const char* kind, const std::string& detail)
{
    DrawOp op;
    op.kind = kind;
    op.detail = detail;
    op.node = node;
    op.position = node->convertToWorldSpace(Vec2(0, 0));
    op.color = node->getColor();
    op.opacity = node->getOpacity();
    bool toTarget = hasTarget();
    record(op);
    if (!toTarget)
        Director::getInstance()->recordDraw(node);
}

} // namespace engine
