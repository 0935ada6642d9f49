#ifndef VALTO_ENGINE_NINEPATCH_H
#define VALTO_ENGINE_NINEPATCH_H

#include <string>

#include "Engine/Node.h"

namespace engine {

class SpriteFrame;

// A nine-patch sprite: a sprite frame whose border keeps its size while the
// centre rectangle (in texture coordinates) stretches to the content size.
// Without a centre the middle third of the frame on each axis is used. The
// initial content size is the frame's original size.
class NinePatch : public Node {
public:
    static NinePatch* create(const std::string& frameName);
    static NinePatch* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    static NinePatch* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    ~NinePatch() override;

    // Shows another frame, as a nine-patch made from its name would: the default centre,
    // the frame's original size. The node stays, so a picture that changes often (a
    // countdown's digits) is not remade each time. False, and nothing changed, without a
    // frame.
    bool setSpriteFrame(SpriteFrame* frame, const std::string& frameName);

    SpriteFrame* getSpriteFrame() const { return m_frame; }
    const std::string& getFrameName() const { return m_frameName; }
    const Rect& getCapInsets() const { return m_capInsets; }
    bool hasDefaultCentre() const { return m_defaultCentre; }
    void setPreferredSize(const Size& s) { setContentSize(s); }
    const Size& getPreferredSize() const { return getContentSize(); }

    void draw() override;

private:
    NinePatch() = default;
    static NinePatch* make(SpriteFrame* frame, const std::string& name, const Rect* capInsets);
    void setFrame(SpriteFrame* frame, const std::string& name, const Rect* capInsets);

    SpriteFrame* m_frame = nullptr;
    std::string m_frameName;
    Rect m_capInsets;
    bool m_defaultCentre = true;
};

} // namespace engine

#endif
