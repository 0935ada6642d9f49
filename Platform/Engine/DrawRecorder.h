#ifndef VALTO_ENGINE_DRAWRECORDER_H
#define VALTO_ENGINE_DRAWRECORDER_H

// Headless stand-in for drawing: every draw of a sprite, batch, label or
// nine-patch is recorded as an operation, with the scissor state at that
// moment. Draws between a render target's begin and end go to that target.

#include <string>
#include <vector>

#include "Engine/Types.h"

namespace engine {

class Node;
class Texture;

struct DrawOp {
    std::string kind;   // "sprite", "label", "ninepatch", "clear"
    std::string detail; // label text, frame name or texture key
    const Node* node = nullptr;
    Vec2 position;      // lower-left corner of the node in world (or target) space
    Color3B color;
    unsigned char opacity = 255;
    bool scissorOn = false;
    Rect scissor;

    // Filled only while the recorder is detailed (a picture of the frame is wanted): what it
    // takes to draw the op rather than list it.
    bool detailed = false;
    Size contentSize;         // the node's rectangle (0, 0)-(w, h) in its own space
    AffineTransform toWorld;  // node space to world (or target) space: scale, rotation, anchor
    bool flipX = false, flipY = false;
    Rect textureRect;         // a sprite's rectangle in its texture
    const Texture* texture = nullptr;  // a sprite's texture (valid while the frame stands)
    std::string fontName;     // labels
    float fontSize = 0.f;
    int hAlign = 0;           // 0 left, 1 centre, 2 right
    int vAlign = 0;           // 0 top, 1 centre, 2 bottom
    Rect capInsets;           // nine-patches
};

class DrawRecorder {
public:
    static DrawRecorder& getInstance();

    void record(const DrawOp& op);
    // Records a node's draw (world position, colour, opacity); outside a
    // render target the director's draw list gets the node as well.
    void recordNode(const Node* node, const char* kind, const std::string& detail);
    const std::vector<DrawOp>& ops() const { return m_ops; }
    // The ops' storage is kept for the next frame's records: a frame that draws what the
    // one before drew allocates nothing.
    void clear();

    // Detailed records carry the geometry, texture rectangle, font and insets of each op.
    // Off by default: listing a frame does not pay for drawing it.
    void setDetailed(bool on) { m_detailed = on; }
    bool isDetailed() const { return m_detailed; }

    // The view's scissor rectangle and test.
    void setScissorRect(const Rect& r) { m_scissor = r; }
    const Rect& getScissorRect() const { return m_scissor; }
    void setScissorEnabled(bool on) { m_scissorOn = on; }
    bool isScissorEnabled() const { return m_scissorOn; }

    // Redirect records (render targets); nested targets stack.
    void pushTarget(std::vector<DrawOp>* sink) { m_targets.push_back(sink); }
    void popTarget()
    {
        if (!m_targets.empty())
            m_targets.pop_back();
    }
    bool hasTarget() const { return !m_targets.empty(); }

private:
    DrawRecorder() = default;
    static void describe(const Node* node, DrawOp& op);
    // The op to fill at the end of sink, its strings' storage taken from an op cleared before.
    DrawOp& nextOp(std::vector<DrawOp>& sink);
    // Every op of the frame's list may go to the spares at once, and the two lists trade
    // places: room for every op owned is made in both when an op is made (which allocates
    // anyway), so that clear never allocates.
    void roomForNewOp();

    std::vector<DrawOp> m_ops;
    std::vector<DrawOp> m_spare;  // cleared ops, kept for their strings' storage
    std::vector<std::vector<DrawOp>*> m_targets;
    Rect m_scissor;
    bool m_scissorOn = false;
    bool m_detailed = false;
};

} // namespace engine

#endif
