#ifndef VALTO_SDK_ANIMATION_NEWANIMATION_H
#define VALTO_SDK_ANIMATION_NEWANIMATION_H
// The frame-animation player: shows one animation folder ("data.bsprite" and
// its texture pages "%d_%d.pvr.ccz", column first) with up to 16 piece sprites,
// ticking on the engine's scheduler.

#include <string>
#include <vector>

#include "Engine/BlendFunc.h"
#include "Engine/Node.h"
#include "Engine/RefPtr.h"
#include "Engine/Types.h"

class CAnimationCreator;
struct AnimationAnimFrame;
struct AnimationFrame;

namespace engine {
class Sprite;
class SpriteBatch;
class Texture;
class Touch;
}  // namespace engine

class CNewAnimation : public engine::Node {
public:
    static constexpr int kMaxPieces = 16;
    static constexpr float kDefaultKeepTime = 15.f;

    // One piece of a frame: a rectangle of one page and its offset from the module's corner.
    struct SSpriteFrameType {
        char szName[256];
        engine::Rect rect;
        engine::Vec2 offset;
    };

    // Autoreleased, or null when the folder cannot be shown.
    static CNewAnimation* AnimationWithFile(const std::string& folder, bool dynamic, bool autoRelease, bool batch);

    CNewAnimation();
    ~CNewAnimation() override;

    bool InitAnimation(const std::string& folder, bool dynamic, bool autoRelease, bool batch);

    // loops -1 plays without end; start tick -1 keeps the current tick.
    void OnPlay(int animationId, int startTick, int loops, int mirror, float interval);
    void OnStop();
    void OnResume();
    bool IsFinish() const { return m_nLoops == 0; }

    int GetCurAniId() const { return m_nCurAniId; }
    int GetCurFrameId() const { return m_nCurTick; }
    int GetMirror() const { return m_nMirror; }
    int GetTotalTicks() const { return m_nTotalTicks; }
    float GetInterval() const { return m_fInterval; }
    const std::string& GetFolder() const { return m_strFolder; }

    const engine::Size& GetAniSize() const { return m_AniSize; }
    engine::Size GetAniSize(int animationId, int tick) const;
    void GetAniSizeAndPos(int animationId, int tick, engine::Size& size, engine::Vec2& point) const;
    void GetFrameRect(int animationId, int tick, engine::Rect& rect) const;
    engine::Texture* GetFirstTexture() const;

    void SetKeepTime(float seconds);
    float GetKeepTime() const { return m_fKeepTime; }
    bool IsTouchSprite(engine::Touch* touch) const;

    void setOpacity(unsigned char opacity) override;
    unsigned char getOpacity() const;
    void setColor(const engine::Color3B& color) override;
    const engine::Color3B& getColor() const;
    void setOpacityModifyRGB(bool modify);
    bool isOpacityModifyRGB() const { return m_bOpacityModifyRGB; }
    void setBlendFunc(const engine::BlendFunc& blend);
    const engine::BlendFunc& getBlendFunc() const { return m_BlendFunc; }

    // Rotates the pieces, not the player.
    void setRotation(float degrees) override;

    bool IsPageSizeKnown() const { return m_bPageSizeKnown; }
    int GetPageWidth() const { return m_nPageWidth; }
    int GetPageHeight() const { return m_nPageHeight; }
    bool IsRetained() const { return m_bRetained; }
    engine::Sprite* GetPieceSprite(int slot) const;
    engine::Node* GetRootNode() const { return m_pRoot; }
    bool IsTicking() const;

    // Internal steps, public for the display objects' tests of frame assembly.
    void _SetAFrame(int animationId, int tick);
    void _GetAnimFrames(const engine::Rect& module, std::vector<SSpriteFrameType>& pieces, int mirror) const;

protected:
    void _OnStart();
    void _OnEnd();
    void _OnUpdate(float dt);
    void _DynamicAddImage(short pages);
    void _AddImageCallBack(engine::Object* sender);
    void _TakePageSize(engine::Texture* first);
    // The anim frame shown at a tick and its frame; false when either is out of range.
    bool _LookUp(int animationId, int tick, const AnimationAnimFrame*& animFrame, const AnimationFrame*& frame) const;

private:
    engine::SpriteBatch* m_pBatch = nullptr;
    engine::Sprite* m_pSprites[kMaxPieces] = {};
    engine::RefPtr<engine::Node> m_pRoot;
    std::string m_strFolder;
    int m_nTotalTicks = 0;
    int m_nCurTick = 0;
    int m_nCurAniId = -1;
    float m_fInterval = 0.1f;
    int m_nLoops = -1;
    int m_nMirror = 0;
    int m_nPageWidth = 512;
    int m_nPageHeight = 512;
    engine::BlendFunc m_BlendFunc;
    engine::Size m_AniSize;
    bool m_bRetained = false;
    float m_fKeepTime = kDefaultKeepTime;
    bool m_bPageSizeKnown = false;
    bool m_bOpacityModifyRGB = true;
    CAnimationCreator* m_pCreator = nullptr;
};

#endif
