#ifndef VALTO_SDK_ANIMATION_ANISPRITEBATCHNODE_H
#define VALTO_SDK_ANIMATION_ANISPRITEBATCHNODE_H
// The batched player: an animation file drawn from one single texture inside
// one sprite batch, one sprite per frame module (at most 64), each piece with
// its own flips. Module rectangles are rectangles of that texture in file pixels.

#include <string>

#include "Engine/RefPtr.h"
#include "Engine/SpriteBatch.h"
#include "Engine/Types.h"

class CAnimationCreator;
struct AnimationAnimFrame;
struct AnimationFrameModule;

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

namespace Dax {

class CSpriteAnimation;

class CAniSpriteBatchNode : public engine::SpriteBatch {
public:
    static constexpr int kMaxPieces = 64;
    // Called with the player once its texture is in, or with null when it could not start.
    typedef void (engine::Object::*SEL_LoadDone)(engine::Object*);

    // Autoreleased, or null. With a target and a callback the texture loads
    // asynchronously; otherwise at once.
    static CAniSpriteBatchNode* AnimationWithFile(const std::string& texture, const std::string& aniFile,
                                                  float interval, engine::Object* target = nullptr,
                                                  SEL_LoadDone callback = nullptr);
    template <class T>
    static CAniSpriteBatchNode* AnimationWithFile(const std::string& texture, const std::string& aniFile,
                                                  float interval, T* target, void (T::*callback)(engine::Object*))
    {
        return AnimationWithFile(texture, aniFile, interval, static_cast<engine::Object*>(target),
                                 static_cast<SEL_LoadDone>(callback));
    }

    CAniSpriteBatchNode();
    ~CAniSpriteBatchNode() override;

    bool InitWithFile(const std::string& texture, const std::string& aniFile, float interval);
    bool InitAsync(const std::string& texture, const std::string& aniFile, float interval, engine::Object* target,
                   SEL_LoadDone callback);

    bool SetAnimation(int animationId, int mirror, bool restart);
    int GetCountOfAnimation() const;
    bool SetLoopNum(int loops);
    bool GetLoopEnd() const;
    void SetPause(bool pause);
    bool GetPause() const;
    int GetMirror() const { return m_nMirror; }

    bool IsTouchSprite(engine::Touch* touch) const;

    void setOpacity(unsigned char opacity) override;
    unsigned char getOpacity() const;
    void setColor(const engine::Color3B& color) override;
    const engine::Color3B& getColor() const;
    void setOpacityModifyRGB(bool modify);
    bool isOpacityModifyRGB() const;

    void draw() override;

    // Frame assembly: the pieces of the frame shown at a tick.
    void SetAFrame(int animationId, int tick);
    // Where a piece's lower-left corner goes, the player's mirror applied.
    engine::Vec2 GetTransPos(const AnimationFrameModule& piece, const AnimationAnimFrame& frame,
                             const engine::Size& size) const;
    // Mirrors position b of an extent c about a: 2a - b - c.
    static float TransPicturePos(float a, float b, float c) { return 2.f * a - b - c; }

    CSpriteAnimation* GetTicker() const { return m_pAnimation; }
    engine::Sprite* GetPieceSprite(int slot) const;
    const std::string& GetTextureFile() const { return m_strTexture; }
    const std::string& GetAniFile() const { return m_strAniFile; }

private:
    void AddImageAsync(engine::Texture* texture);
    void _CreateTicker(float interval);

    engine::Sprite* m_pSprites[kMaxPieces] = {};  // retained, made on first use
    std::string m_strTexture;
    std::string m_strAniFile;  // a full path: the key of the parsed-file cache
    CSpriteAnimation* m_pAnimation = nullptr;  // retained
    int m_nMirror = 0;                         // bit 0 horizontal, bit 1 vertical
    engine::Object* m_pTarget = nullptr;       // held by the pending load only
    SEL_LoadDone m_pCallback = nullptr;
    CAnimationCreator* m_pCreator = nullptr;  // borrowed from the cache
    bool m_bOpacityModifyRGB = true;
};

}  // namespace Dax

#endif
