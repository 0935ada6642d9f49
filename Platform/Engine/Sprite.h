#ifndef VALTO_ENGINE_SPRITE_H
#define VALTO_ENGINE_SPRITE_H

#include <string>

#include "Engine/BlendFunc.h"
#include "Engine/Node.h"
#include "Engine/Texture.h"

namespace engine {

class SpriteFrame;

// A textured quad: a texture (retained) and the rectangle of it shown. The
// content size is the rectangle's size.
class Sprite : public Node {
public:
    // Each returns an autoreleased sprite, or null when the image, the frame
    // or the texture is missing.
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    Sprite();
    ~Sprite() override;

    bool initWithTexture(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture);
    const Rect& getTextureRect() const { return m_textureRect; }
    // Also sets the content size.
    void setTextureRect(const Rect& rect);
    // The frame name the sprite was made from (empty otherwise).
    const std::string& getFrameName() const { return m_frameName; }

    void setFlipX(bool f) { m_flipX = f; }
    void setFlipY(bool f) { m_flipY = f; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    // Kept for the draw pass; the default suits premultiplied textures.
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    void draw() override;

protected:
    // What a draw record names: the frame, else the texture key.
    virtual const std::string& drawDetail() const;
    virtual const char* drawKind() const { return "sprite"; }

    Texture* m_texture = nullptr;
    Rect m_textureRect;
    std::string m_frameName;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendFunc m_blendFunc;
};

} // namespace engine

#endif
