#ifndef VALTO_SHOWOBJECT_ONEANIMATIONSHOW_H
#define VALTO_SHOWOBJECT_ONEANIMATIONSHOW_H
// One frame animation with its shadow: monsters, NPCs, goods, projectiles, map
// effects and animated pictures of panels.

#include <string>

#include "Engine/BlendFunc.h"
#include "Engine/RefPtr.h"
#include "ShowObject/ShowObject.h"

class CNewAnimation;

class COneAnimationShow : public CAnimationShow {
public:
    // Textures of a single animation stay this long after its last use.
    static constexpr float kKeepTime = 45.f;

    // Autoreleased, or null when the folder has no animation.
    static COneAnimationShow* CreateWithFile(const std::string& folder);
    COneAnimationShow();
    ~COneAnimationShow() override;
    bool Init(const std::string& folder);

    bool IsTouched(engine::Touch* touch) override;
    void setOpacity(unsigned char opacity) override;
    unsigned char getOpacity() const override;
    void setColor(const engine::Color3B& color) override;
    engine::Color3B getColor() const override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override;
    bool PlayEnd() override;
    engine::Size GetObjectSize() override;
    engine::Size GetObjectSize(int animationId, int tick) override;
    void SetAnimation(int animationId, int startTick, int loops, int mirror, float interval) override;
    void setBlendFunc(const engine::BlendFunc& blend);

    CNewAnimation* GetAnimation() const { return m_pAnimation; }

private:
    engine::RefPtr<CNewAnimation> m_pAnimation;
};

#endif
