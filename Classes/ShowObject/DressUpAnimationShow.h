#ifndef VALTO_SHOWOBJECT_DRESSUPANIMATIONSHOW_H
#define VALTO_SHOWOBJECT_DRESSUPANIMATIONSHOW_H
// Layered figures: one player per worn part, played together; the mount layers
// have animations of their own for some actions. The body (part 1) answers for
// the figure. CLWAnimationShow adds one look that replaces all parts in water.

#include <string>

#include "Engine/RefPtr.h"
#include "ShowObject/ShowObject.h"

class CNewAnimation;

// The part index is also its z order inside the figure.
enum EDressUp_Animation {
    EDressUp_MountDown = 0,
    EDressUp_Body = 1,
    EDressUp_Weapon = 2,
    EDressUp_HorseWeaponHandle = 3,
    EDressUp_HorseWeapon = 4,
    EDressUp_Cloak = 5,
    EDressUp_MountUp = 6,
    EDressUp_HiddenWeapon = 7,
    EDressUp_None = 8,
};

class CDressUpAnimationShow : public CAnimationShow {
public:
    static constexpr int kParts = 8;
    static constexpr float kKeepTime = 45.f;
    // A mounted figure's rider sits this many map pixels higher while it jumps.
    static constexpr float kMountLift = 88.f;
    static constexpr float kAfterimageFade = 0.4f;
    static constexpr int kAfterimageFadeConstant = 1007;

    // Autoreleased, without parts.
    static CDressUpAnimationShow* Create();
    CDressUpAnimationShow();
    ~CDressUpAnimationShow() override;

    bool DressUpAnimation(const std::string& folder, EDressUp_Animation part, bool batch);
    void DressDownAnimation(EDressUp_Animation part);
    void DressUpVisible(EDressUp_Animation part, bool visible);
    void AllVisble(bool visible);
    CNewAnimation* GetPart(int part) const { return part >= 0 && part < kParts ? m_pParts[part].get() : nullptr; }

    bool IsTouched(engine::Touch* touch) override;
    void setOpacity(unsigned char opacity) override;
    unsigned char getOpacity() const override;
    void setColor(const engine::Color3B& color) override;
    engine::Color3B getColor() const override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override;
    bool PlayEnd() override;
    void AddOtherShow(std::string key, COtherShow* show, int zOrder, bool follow) override;
    engine::Size GetObjectSize() override;
    engine::Size GetObjectSize(int animationId, int tick) override;
    void SetAnimation(int animationId, int startTick, int loops, int mirror, float interval) override;
    virtual void SetYPiexlDiff(float offset);
    virtual float GetYPiexDiff() const { return m_fYOffset; }
    // Leaves a fading still copy of the body's current frame in the sprite layer.
    virtual void CreateCanYin();
    void ResetYOffset();

    // The mount layers' animation, loops and mirror for an action.
    static void MountAnimationFor(int action, int loops, int mirror, int& mountAction, int& mountLoops,
                                  int& mountMirror);

protected:
    // Afterimage of one player's current frame.
    void _CreateCanYinFrom(CNewAnimation* source);
    // Moves the following attached shows (CShowObject::SetYPiexlDiff).
    void _MoveFollowers(float delta) { CShowObject::SetYPiexlDiff(delta); }

    engine::RefPtr<CNewAnimation> m_pParts[kParts];
    float m_fYOffset = 0.f;
    bool m_bAllVisible = true;
};

class CLWAnimationShow : public CDressUpAnimationShow {
public:
    // Autoreleased with its water look, or null.
    static CLWAnimationShow* CreateWithFile(const std::string& folder);
    CLWAnimationShow();
    ~CLWAnimationShow() override;
    bool Init(const std::string& folder);
    void SetInWarter(bool inWater);
    bool IsInWater() const { return m_bInWater; }
    void ChangeShow(const std::string& folder, bool visible);
    CNewAnimation* GetWaterLook() const { return m_pWater; }

    bool IsTouched(engine::Touch* touch) override;
    void setOpacity(unsigned char opacity) override;
    bool PlayEnd() override;
    engine::Size GetObjectSize(int animationId, int tick) override;
    void SetAnimation(int animationId, int startTick, int loops, int mirror, float interval) override;
    void SetYPiexlDiff(float offset) override;
    void CreateCanYin() override;

private:
    CNewAnimation* _MakeWaterLook(const std::string& folder);

    engine::RefPtr<CNewAnimation> m_pWater;
    bool m_bInWater = false;
};

#endif
