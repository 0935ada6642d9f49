#ifndef VALTO_ENGINE_RENDERTEXTURE_H
#define VALTO_ENGINE_RENDERTEXTURE_H

#include <vector>

#include "Engine/DrawRecorder.h"
#include "Engine/Node.h"
#include "Engine/Texture.h"

namespace engine {

class Sprite;

// A render target: draws between begin() and end() are recorded into it
// (not on screen); clear() forgets them and records the clear colour.
class RenderTexture : public Node {
public:
    // Null for a size outside 1..4096 (the stand-in's largest texture).
    static RenderTexture* create(int width, int height, PixelFormat format);
    ~RenderTexture() override;

    Texture* getTexture() const { return m_texture; }
    // A sprite showing the texture (a child of the target).
    Sprite* getSprite() const { return m_sprite; }

    void clear(float r, float g, float b, float a);
    const Color4B& getClearColor() const { return m_clearColor; }
    void begin();
    void end();
    bool isDrawing() const { return m_drawing; }

    const std::vector<DrawOp>& getDraws() const { return m_draws; }
    // The live target whose texture this is, or null: a picture of a frame draws what a
    // sprite of the texture shows from the target's records.
    static const RenderTexture* findByTexture(const Texture* texture);

private:
    RenderTexture() = default;
    Texture* m_texture = nullptr;
    Sprite* m_sprite = nullptr;
    std::vector<DrawOp> m_draws;
    Color4B m_clearColor{0, 0, 0, 0};
    bool m_drawing = false;
};

} // namespace engine

#endif
