/*
 * Builds layers that start at the window's size, and colour layers that keep their colour in the
 * node's own colour and opacity fields.
 */
#include "Engine/Layer.h"

#include "Engine/Director.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

Layer::Layer() {
    // Written straight to the fields: a node under construction has no cached transform to drop.
    m_ignoreAnchor = true;
    m_anchorPoint = Vec2(0.5f, 0.5f);
    m_contentSize = Director::getInstance()->getWinSize();
}

ColorLayer* ColorLayer::create() { return createAutoreleased<ColorLayer>(); }

ColorLayer* ColorLayer::create(const Color4B& color) { return createAutoreleased<ColorLayer>(color); }

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return createAutoreleased<ColorLayer>(color, width, height);
}

ColorLayer::ColorLayer() : ColorLayer(Color4B(0, 0, 0, 0)) {}

ColorLayer::ColorLayer(const Color4B& color) {
    m_color = Color3B(color.r, color.g, color.b);
    m_opacity = color.a;
}

// The window size set by Layer() is replaced here.
ColorLayer::ColorLayer(const Color4B& color, float width, float height) : ColorLayer(color) {
    m_contentSize = Size(width, height);
}

}  // namespace engine
