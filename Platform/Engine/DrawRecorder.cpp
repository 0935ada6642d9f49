#include "Engine/DrawRecorder.h"

#include "Engine/Director.h"
#include "Engine/Label.h"
#include "Engine/NinePatch.h"
#include "Engine/Node.h"
#include "Engine/Sprite.h"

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
    // The lists trade places, so that only the fewer ops move (usually none: a frame takes
    // every spare the one before left); both have room for every op owned.
    if (m_ops.size() > m_spare.size())
        m_ops.swap(m_spare);
    for (DrawOp& op : m_ops)
        m_spare.push_back(std::move(op));
    m_ops.clear();
}

void DrawRecorder::roomForNewOp()
{
    const size_t owned = m_ops.size() + m_spare.size() + 1;
    for (std::vector<DrawOp>* list : {&m_ops, &m_spare})
        if (list->capacity() < owned)
            list->reserve(std::max(owned, 2 * list->capacity()));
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
    op.detailed = m_detailed;
    if (m_detailed)
        describe(node, op);
    if (!toTarget)
        Director::getInstance()->recordDraw(node);
}

void DrawRecorder::describe(const Node* node, DrawOp& op)
{
    op.contentSize = node->getContentSize();
    op.toWorld = node->nodeToWorldTransform();
    op.flipX = op.flipY = false;
    op.textureRect = Rect();
    op.texture = nullptr;
    op.fontName.clear();
    op.fontSize = 0.f;
    op.hAlign = op.vAlign = 0;
    op.capInsets = Rect();
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        op.flipX = sprite->isFlipX();
        op.flipY = sprite->isFlipY();
        op.textureRect = sprite->getTextureRect();
        op.texture = sprite->getTexture();
    }
    if (const auto* label = dynamic_cast<const Label*>(node)) {
        op.fontName = label->getFontName();
        op.fontSize = label->getFontSize();
        op.hAlign = static_cast<int>(label->getHorizontalAlignment());
        op.vAlign = static_cast<int>(label->getVerticalAlignment());
    }
    if (const auto* patch = dynamic_cast<const NinePatch*>(node))
        op.capInsets = patch->getCapInsets();
}

} // namespace engine
