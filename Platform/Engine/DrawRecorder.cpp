#include "Engine/DrawRecorder.h"

#include "Engine/Director.h"
#include "Engine/Node.h"

#include <algorithm>
#include <utility>

namespace engine {

DrawRecorder& DrawRecorder::getInstance()
{
    static DrawRecorder recorder;
    return recorder;
}

void DrawRecorder::clear()
{
    for (DrawOp& op : m_ops)
        m_spare.push_back(std::move(op));
    m_ops.clear();
}

void DrawRecorder::roomForNewOp()
{
    const size_t owned = m_ops.size() + m_spare.size() + 1;
    if (m_spare.capacity() < owned)
        m_spare.reserve(std::max(owned, 2 * m_spare.capacity()));
}

DrawOp& DrawRecorder::nextOp(std::vector<DrawOp>& sink)
{
    if (&sink == &m_ops && !m_spare.empty()) {
        sink.push_back(std::move(m_spare.back()));
        m_spare.pop_back();
    } else {
        if (&sink == &m_ops)
            roomForNewOp();
        sink.emplace_back();
    }
    return sink.back();
}

void DrawRecorder::record(const DrawOp& in)
{
    // Copied first: in may be one of the ops a push moves.
    DrawOp op = in;
    op.scissorOn = m_scissorOn;
    op.scissor = m_scissor;
    if (!m_targets.empty()) {
        m_targets.back()->push_back(op);
    } else {
        roomForNewOp();
        m_ops.push_back(op);
    }
}

void DrawRecorder::recordNode(const Node* node, const char* kind, const std::string& detail)
{
    const bool toTarget = hasTarget();
    DrawOp& op = nextOp(toTarget ? *m_targets.back() : m_ops);
    op.kind.assign(kind);
    // Room for any usual detail (a texture's full path) from the start: ops change hands
    // from frame to frame, and a slot grown by each longer name would allocate again and again.
    const size_t kDetailRoom = 256;
    if (op.detail.capacity() < kDetailRoom)
        op.detail.reserve(kDetailRoom);
    op.detail.assign(detail);
    op.node = node;
    op.position = node->convertToWorldSpace(Vec2(0, 0));
    op.color = node->getColor();
    op.opacity = node->getOpacity();
    op.scissorOn = m_scissorOn;
    op.scissor = m_scissor;
    if (!toTarget)
        Director::getInstance()->recordDraw(node);
}

} // namespace engine
