/*
 * Wraps one CNewAnimation as a scene object: Init loads it and adds it as a child, and the other
 * methods pass their calls on to it. An object built directly has no animation until Init
 * succeeds. Without one, the opacity, colour and PlayEnd calls report an assert and fall back on a
 * default, while the touch, size, play and blend calls stay silent.
 */
#include "ShowObject/OneAnimationShow.h"

#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/Assert.h"

namespace {
const char* const kSource = "Classes/ShowObject/OneAnimationShow";

// A missing animation marks a programming error: report it and answer the default.
bool Has(const CNewAnimation* animation, const char* op, int line) {
    if (animation) return true;
    Dax::AssertError(kSource, op, line);
    return false;
}
}  // namespace

COneAnimationShow* COneAnimationShow::CreateWithFile(const std::string& folder) {
    COneAnimationShow* show = new COneAnimationShow();
    if (!show->Init(folder)) {
        // The new object starts with one reference. On failure it is given back here; on success
        // autorelease takes it over, so a caller that keeps the object must retain it.
        show->release();
        return nullptr;
    }
    show->autorelease();
    return show;
}

COneAnimationShow::COneAnimationShow() {}

COneAnimationShow::~COneAnimationShow() {
    m_pAnimation = nullptr;
}

bool COneAnimationShow::Init(const std::string& folder) {
    CNewAnimation* animation = CNewAnimation::AnimationWithFile(folder, true, true, false);
    if (!animation) return false;
    m_pAnimation = animation;
    m_pAnimation->SetKeepTime(kKeepTime);
    addChild(m_pAnimation, 0);
    return true;
}

bool COneAnimationShow::IsTouched(engine::Touch* touch) {
    return m_pAnimation && m_pAnimation->IsTouchSprite(touch);
}

void COneAnimationShow::setOpacity(unsigned char opacity) {
    if (Has(m_pAnimation, "setOpacity", 132)) m_pAnimation->setOpacity(opacity);
    // The base class gets the value too, even without an animation; setColor passes its value to
    // the animation alone.
    CShowObject::setOpacity(opacity);
}

unsigned char COneAnimationShow::getOpacity() const {
    return Has(m_pAnimation, "getOpacity", 150) ? m_pAnimation->getOpacity() : 255;
}

void COneAnimationShow::setColor(const engine::Color3B& color) {
    if (Has(m_pAnimation, "setColor", 170)) m_pAnimation->setColor(color);
}

engine::Color3B COneAnimationShow::getColor() const {
    return Has(m_pAnimation, "getColor", 186) ? m_pAnimation->getColor() : engine::Color3B(255, 255, 255);
}

void COneAnimationShow::setOpacityModifyRGB(bool modify) {
    if (Has(m_pAnimation, "setOpacityModifyRGB", 205)) m_pAnimation->setOpacityModifyRGB(modify);
}

bool COneAnimationShow::isOpacityModifyRGB() const {
    return Has(m_pAnimation, "isOpacityModifyRGB", 223) ? m_pAnimation->isOpacityModifyRGB() : true;
}

// A missing animation counts as finished, so code that waits for the end does not wait forever.
bool COneAnimationShow::PlayEnd() { return Has(m_pAnimation, "PlayEnd", 243) ? m_pAnimation->IsFinish() : true; }

engine::Size COneAnimationShow::GetObjectSize() {
    return m_pAnimation ? m_pAnimation->GetAniSize() : engine::Size(0.f, 0.f);
}

engine::Size COneAnimationShow::GetObjectSize(int animationId, int tick) {
    return m_pAnimation ? m_pAnimation->GetAniSize(animationId, tick) : engine::Size(0.f, 0.f);
}

void COneAnimationShow::SetAnimation(int animationId, int startTick, int loops, int mirror, float interval) {
    if (m_pAnimation) m_pAnimation->OnPlay(animationId, startTick, loops, mirror, interval);
}

void COneAnimationShow::setBlendFunc(const engine::BlendFunc& blend) {
    if (m_pAnimation) m_pAnimation->setBlendFunc(blend);
}
