#include "ShowObject/StaticImageShow.h"

#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"

namespace {
const char* const kSource = "Classes/ShowObject/StaticImageShow";

bool Has(const engine::Sprite* sprite, const char* op, int line) {
    if (sprite) return true;
    Dax::AssertError(kSource, op, line);
    return false;
}
}  // namespace

CStaticImageShow* CStaticImageShow::CreateWithFile(const std::string& frameName) {
    CStaticImageShow* show = new CStaticImageShow();
    if (!show->Init(frameName)) {
        show->release();
        return nullptr;
    }
    show->autorelease();
    return show;
}

CStaticImageShow::CStaticImageShow() {}

CStaticImageShow::~CStaticImageShow() {
    if (m_pSprite) m_pSprite->cleanup();
    m_pSprite = nullptr;
}

bool CStaticImageShow::Init(const std::string& frameName) {
    if (frameName.empty()) return false;
    if (!engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) return false;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!sprite) return false;
    sprite->setScaleX(kScale);
    sprite->setScaleY(kScale);
    m_pSprite = sprite;
    addChild(m_pSprite, 0);
    return true;
}

void CStaticImageShow::ChangeImgWithFile(const std::string& frameName) {
    if (frameName.empty() || !m_pSprite) return;
    m_pSprite->stopAllActions();
    engine::RemoveAndRelease(m_pSprite);
    Init(frameName);
}

bool CStaticImageShow::IsTouched(engine::Touch* touch) {
    if (!m_pSprite || !touch) return false;
    engine::Vec2 local = m_pSprite->convertToNodeSpaceAR(touch->getLocation());
    const engine::Size& size = m_pSprite->getContentSize();
    const engine::Vec2& anchor = m_pSprite->getAnchorPoint();
    engine::Rect box(-anchor.x * size.width, -anchor.y * size.height, size.width, size.height);
    return box.containsPoint(local);
}

void CStaticImageShow::setOpacity(unsigned char opacity) {
    if (Has(m_pSprite, "setOpacity", 119)) m_pSprite->setOpacity(opacity);
    CShowObject::setOpacity(opacity);
}

unsigned char CStaticImageShow::getOpacity() const {
    return Has(m_pSprite, "getOpacity", 134) ? m_pSprite->getOpacity() : 255;
}

void CStaticImageShow::setColor(const engine::Color3B& color) {
    if (Has(m_pSprite, "setColor", 149)) m_pSprite->setColor(color);
}

engine::Color3B CStaticImageShow::getColor() const {
    return Has(m_pSprite, "getColor", 163) ? m_pSprite->getColor() : engine::Color3B(255, 255, 255);
}

void CStaticImageShow::setOpacityModifyRGB(bool modify) {
    // The engine's sprites keep no such flag: it is kept here.
    if (Has(m_pSprite, "setOpacityModifyRGB", 179)) m_bOpacityModifyRGB = modify;
}

bool CStaticImageShow::isOpacityModifyRGB() const {
    return Has(m_pSprite, "isOpacityModifyRGB", 193) ? m_bOpacityModifyRGB : true;
}

engine::Size CStaticImageShow::GetObjectSize() {
    return m_pSprite ? m_pSprite->getContentSize() : engine::Size(0.f, 0.f);
}

// ---------------------------------------------------------------- CBloodProgress

CBloodProgress::CBloodProgress() {
    m_pGround = engine::ColorLayer::create(engine::Color4B(192, 192, 192, 255), kWidth, kHeight);
    m_pBar = engine::ColorLayer::create(engine::Color4B(255, 0, 0, 255), kWidth, kHeight);
    addChild(m_pGround, 0);
    addChild(m_pBar, 1);
}

CBloodProgress::~CBloodProgress() {
    if (m_pGround) removeChild(m_pGround, true);
    if (m_pBar) removeChild(m_pBar, true);
}

void CBloodProgress::SetPercent(float part) {
    if (part < 0.f || part > 1.f) {
        Sarnik::CLog::Log("HeadInfo.log", "the percent(%f) is wrong when you want to set the blood progress",
                          static_cast<double>(part));
        part = 1.f;
    }
    m_pBar->changeWidthAndHeight(part * kWidth, kHeight);
}

engine::Size CBloodProgress::GetObjectSize() { return m_pGround->getContentSize(); }
