#pragma once
// Layer: a full-window node (anchor ignored). ColorLayer: a layer painted with one colour and opacity.

#include "Engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

class ColorLayer : public Layer {
public:
    static ColorLayer* create();
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    ColorLayer();
    explicit ColorLayer(const Color4B& color);
    ColorLayer(const Color4B& color, float width, float height);

    Color4B getColor4B() const { return Color4B(m_color.r, m_color.g, m_color.b, m_opacity); }
    void changeWidth(float w) { setContentSize(Size(w, m_contentSize.height)); }
    void changeHeight(float h) { setContentSize(Size(m_contentSize.width, h)); }
    void changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }
};

}  // namespace engine
