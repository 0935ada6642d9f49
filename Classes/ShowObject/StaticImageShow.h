#ifndef VALTO_SHOWOBJECT_STATICIMAGESHOW_H
#define VALTO_SHOWOBJECT_STATICIMAGESHOW_H
// A still image from the sprite-frame cache drawn at 60 % of its size, and a
// small red bar on a grey ground.

#include <string>

#include "Engine/RefPtr.h"
#include "ShowObject/ShowObject.h"

namespace engine {
class ColorLayer;
}

class CStaticImageShow : public CShowObject {
public:
    static constexpr float kScale = 0.6f;

    // frameName names a frame of the sprite-frame cache. Autoreleased, or null.
    static CStaticImageShow* CreateWithFile(const std::string& frameName);
    CStaticImageShow();
    ~CStaticImageShow() override;
    bool Init(const std::string& frameName);
    // Keeps the old image for an empty name; a missing frame leaves no image.
    void ChangeImgWithFile(const std::string& frameName);

    bool IsTouched(engine::Touch* touch) override;
    void setOpacity(unsigned char opacity) override;
    unsigned char getOpacity() const override;
    void setColor(const engine::Color3B& color) override;
    engine::Color3B getColor() const override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override;
    // Unscaled.
    engine::Size GetObjectSize() override;

    engine::Sprite* GetSprite() const { return m_pSprite; }

private:
    engine::RefPtr<engine::Sprite> m_pSprite;
    bool m_bOpacityModifyRGB = true;
};

class CBloodProgress : public CShowObject {
public:
    static constexpr float kWidth = 100.f;
    static constexpr float kHeight = 9.f;

    CBloodProgress();
    ~CBloodProgress() override;
    // part of the whole, 0..1; outside that the bar is full.
    void SetPercent(float part);

    unsigned char getOpacity() const override { return 255; }
    void setColor(const engine::Color3B& color) override { (void)color; }
    engine::Color3B getColor() const override { return engine::Color3B(255, 255, 255); }
    void setOpacityModifyRGB(bool modify) override { (void)modify; }
    bool isOpacityModifyRGB() const override { return true; }
    // The ground's size.
    engine::Size GetObjectSize() override;

    engine::ColorLayer* GetBar() const { return m_pBar; }
    engine::ColorLayer* GetGround() const { return m_pGround; }

private:
    engine::ColorLayer* m_pGround = nullptr;
    engine::ColorLayer* m_pBar = nullptr;
};

#endif
