/*
 * Plays animations whose frames are put together from pieces of one texture, drawn as a single
 * batch. Loading, direct or asynchronous, ends in InitWithFile, which finds the texture and the
 * animation data and starts the ticker on animation 0. SetAFrame then turns an animation id and a
 * tick into placed, flipped sprites. The sprites sit in a fixed array that is filled from the
 * front without gaps and reused from frame to frame, so a scan may stop at the first empty slot.
 */
#include "SDK/Animation/AniSpriteBatchNode.h"

#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "Engine/TextureCache.h"
#include "Engine/TouchDispatcher.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Animation/SpriteAnimation.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"

namespace Dax {

namespace {
const char* const kSource = "Classes/SDK/Animation/AniSpriteBatchNode";
const char* const kLog = "animation.log";
}  // namespace

CAniSpriteBatchNode* CAniSpriteBatchNode::AnimationWithFile(const std::string& texture, const std::string& aniFile,
                                                            float interval, engine::Object* target,
                                                            SEL_LoadDone callback) {
    std::string full = engine::Files::getInstance()->fullPathForFilename(aniFile);
    CAniSpriteBatchNode* player = new CAniSpriteBatchNode();
    // The load is asynchronous only when both target and callback are given. A player returned
    // that way has no texture yet; success or failure comes later through the callback.
    bool ok = target && callback ? player->InitAsync(texture, full, interval, target, callback)
                                 : player->InitWithFile(texture, full, interval);
    if (!ok) {
        player->release();
        return nullptr;
    }
    // The caller gets no reference of its own and must retain the player or add it to a parent to
    // keep it.
    player->autorelease();
    return player;
}

// The batch starts without a texture; InitWithFile sets it, and until then SetAFrame and draw do
// nothing.
CAniSpriteBatchNode::CAniSpriteBatchNode() : engine::SpriteBatch(nullptr, kMaxPieces) {}

CAniSpriteBatchNode::~CAniSpriteBatchNode() {
    if (m_pAnimation) {
        m_pAnimation->EndAnimation();
        // The ticker was given this player at creation, so it is detached before the release in
        // case something else still holds it.
        m_pAnimation->Detach();
        m_pAnimation->release();
        m_pAnimation = nullptr;
    }
    for (engine::Sprite*& sprite : m_pSprites) {
        if (!sprite) continue;
        if (getTexture()) removeChild(sprite, true);
        sprite->release();
        sprite = nullptr;
    }
}

// Makes the ticker once and afterwards only changes its interval, so the one InitAsync made is
// reused when InitWithFile runs. On failure m_pAnimation stays null, which InitAsync tests
// directly and InitWithFile notices through SetAnimation.
void CAniSpriteBatchNode::_CreateTicker(float interval) {
    if (!m_pAnimation) {
        m_pAnimation = CSpriteAnimation::InitAnimation(m_strAniFile, this);
        if (!m_pAnimation) return;
        m_pAnimation->retain();
    }
    m_pAnimation->SetTime(interval);
}

// Can run again on a loaded player: pieces are dropped only if the texture differs, and the ticker
// and mirror are kept.
bool CAniSpriteBatchNode::InitWithFile(const std::string& texture, const std::string& aniFile, float interval) {
    m_strTexture = texture;
    m_strAniFile = aniFile;
    engine::Texture* tex = engine::TextureCache::getInstance()->addImage(texture);
    if (!tex) {
        Sarnik::CLog::Log(kLog, "CAniSpriteBatchNode::InitWithFile 纹理[%s]读取失败", texture.c_str());
        return false;
    }
    if (tex != getTexture()) {
        // Pieces cut from another texture cannot stay in this batch.
        for (engine::Sprite*& sprite : m_pSprites) {
            if (!sprite) continue;
            removeChild(sprite, true);
            sprite->release();
            sprite = nullptr;
        }
        setTexture(tex);
    }
    CAniFormatMananger* formats = CAniFormatMananger::Instance();
    m_pCreator = formats ? formats->GetAnimationCreator(aniFile) : nullptr;
    if (!m_pCreator) return false;
    if (m_pCreator->GetAnimationData().empty()) {
        Sarnik::CLog::Log(kLog, "CAniSpriteBatchNode::InitWithFile [%s]没有动画", aniFile.c_str());
        return false;
    }
    _CreateTicker(interval);
    if (!SetAnimation(0, m_nMirror, true)) return false;
    // m_pAnimation cannot be null here, because SetAnimation fails without a ticker.
    m_pAnimation->RunAnimation();
    return true;
}

// True means only that the load has been requested. The animation file is not examined until the
// texture lands, so a bad one is reported to the callback as null.
bool CAniSpriteBatchNode::InitAsync(const std::string& texture, const std::string& aniFile, float interval,
                                    engine::Object* target, SEL_LoadDone callback) {
    m_strTexture = texture;
    m_strAniFile = aniFile;
    m_pTarget = target;
    m_pCallback = callback;
    _CreateTicker(interval);
    if (!m_pAnimation) return false;
    // The pending load holds the player and the target, so neither is gone when it lands;
    // it lets go of them right after the call, on the main thread, not whenever the
    // loader thread drops its copy of the request.
    engine::RefPtr<CAniSpriteBatchNode> self(this);
    engine::RefPtr<engine::Object> keep(target);
    engine::TextureCache::getInstance()->addImageAsync(texture, [self, keep](engine::Texture* loaded) mutable {
        if (self) self->AddImageAsync(loaded);
        self = nullptr;
        keep = nullptr;
    });
    return true;
}

void CAniSpriteBatchNode::AddImageAsync(engine::Texture* texture) {
    (void)texture;  // InitWithFile finds it in the cache
    if (!m_pAnimation) {
        engine::Log::print("CAniSpriteBatchNode", "m_pAnimation NULL");
        return;
    }
    // The interval is not stored in the player; it is read back from the ticker, where InitAsync
    // put it.
    bool ok = InitWithFile(m_strTexture, m_strAniFile, m_pAnimation->GetTime());
    engine::Object* target = m_pTarget;
    SEL_LoadDone callback = m_pCallback;
    // Cleared before the call, so the callback runs once per request and may itself start a new
    // load without having its target wiped afterwards.
    m_pTarget = nullptr;
    m_pCallback = nullptr;
    if (target && callback) (target->*callback)(ok ? this : nullptr);
}

// The id is looked up first, so an unknown one leaves the running animation and the mirror
// untouched. In mirror, bit 1 flips horizontally and bit 2 vertically; both may be set.
bool CAniSpriteBatchNode::SetAnimation(int animationId, int mirror, bool restart) {
    if (!m_pCreator || !m_pAnimation) return false;
    int total = 0;
    if (!m_pCreator->GetFrameMaxNum(animationId, total)) return false;
    m_pAnimation->SetAnimate(animationId, total, restart);
    m_nMirror = mirror;
    return true;
}

int CAniSpriteBatchNode::GetCountOfAnimation() const {
    return m_pCreator ? static_cast<int>(m_pCreator->GetAnimationData().size()) : 0;
}

bool CAniSpriteBatchNode::SetLoopNum(int loops) {
    if (!m_pAnimation) return false;
    m_pAnimation->SetLoopNum(loops);
    return true;
}

// Without a ticker the loop counts as ended, so a caller waiting for the end is not held up.
bool CAniSpriteBatchNode::GetLoopEnd() const { return m_pAnimation ? m_pAnimation->GetLoopEnd() : true; }

void CAniSpriteBatchNode::SetPause(bool pause) {
    if (m_pAnimation) m_pAnimation->SetPause(pause);
}

bool CAniSpriteBatchNode::GetPause() const { return m_pAnimation && m_pAnimation->GetPause(); }

// Gives the lower left corner of a piece; piece.y marks its top edge, hence the height taken off.
// Frame offset (10, 5), piece (3, 20) and size 8x6 give (13, 19) unmirrored. With mirror 1 the
// offset turns to -10 first, x becomes -7, and TransPicturePos gets (-10, -7, 8).
engine::Vec2 CAniSpriteBatchNode::GetTransPos(const AnimationFrameModule& piece, const AnimationAnimFrame& frame,
                                              const engine::Size& size) const {
    float ox = static_cast<float>(frame.x), oy = static_cast<float>(frame.y);
    if (m_nMirror & 1) ox = -ox;
    if (m_nMirror & 2) oy = -oy;
    float x = ox + piece.x;
    float y = oy + piece.y - size.height;
    if (m_nMirror & 1) x = TransPicturePos(ox, x, size.width);
    if (m_nMirror & 2) y = TransPicturePos(oy, y, size.height);
    return engine::Vec2(x, y);
}

// Follows the data from tick to animation frame, to frame, to its run of frame modules, to the
// texture rectangle of each module. A frame with first 12 and count 3 uses frame modules 12, 13
// and 14. Indexes are checked at each step before use.
void CAniSpriteBatchNode::SetAFrame(int animationId, int tick) {
    if (!m_pCreator || !getTexture()) return;
    int afIndex = 0;
    if (!m_pCreator->GetAnimaFrameID(animationId, tick, afIndex)) return;
    const auto& animFrames = m_pCreator->GetAnimationAnimFrame();
    const auto& frames = m_pCreator->GetAnimationFrame();
    const auto& frameModules = m_pCreator->GetAnimationFrameModule();
    const auto& modules = m_pCreator->GetAnimationModule();
    if (afIndex < 0 || afIndex >= static_cast<int>(animFrames.size())) return;
    const AnimationAnimFrame& F = animFrames[afIndex];
    if (F.frame < 0 || F.frame >= static_cast<int>(frames.size())) return;
    const AnimationFrame& frame = frames[F.frame];

    int count = frame.count;
    if (count > kMaxPieces) {
        AssertError(kSource, "SetAFrame", __LINE__);
        count = kMaxPieces;
    }
    // Counts filled slots apart from i, so a sprite that could not be created leaves no gap in the
    // array.
    int p = 0;
    for (int i = 0; i < count; ++i) {
        int fmIndex = frame.first + i;
        // A bad index ends the frame where it stands, as the page player does.
        if (fmIndex < 0 || fmIndex >= static_cast<int>(frameModules.size())) return;
        const AnimationFrameModule& fm = frameModules[fmIndex];
        if (fm.module < 0 || fm.module >= static_cast<int>(modules.size())) return;
        const AnimationModule& mod = modules[fm.module];
        engine::Rect rect(float(mod.x), float(mod.y), float(mod.width), float(mod.height));

        engine::Sprite*& sprite = m_pSprites[p];
        if (!sprite) {
            sprite = engine::Sprite::createWithTexture(getTexture(), rect);
            if (!sprite) continue;
            // The array holds its own reference besides the batch's, which is why dropping a piece
            // takes both removeChild and release.
            sprite->retain();
            // A piece made after a colour change takes the player's colour.
            sprite->setOpacity(engine::Node::getOpacity());
            // Node's getter is named outright: the override asks the first piece, which for slot 0
            // is the very sprite just made.
            sprite->setColor(engine::Node::getColor());
            addChild(sprite);
        }
        sprite->setVisible(true);
        sprite->setTextureRect(rect);
        sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
        sprite->setPosition(GetTransPos(fm, F, rect.size));
        // XOR lets two flips on the same axis cancel: piece flags 1, frame flags 2 and mirror 1
        // give 2, a vertical flip only.
        int flips = fm.flags ^ F.flags ^ m_nMirror;
        sprite->setFlipX((flips & 1) != 0);
        sprite->setFlipY((flips & 2) != 0);
        ++p;
    }
    // Hides what a longer frame left over: after 5 pieces, a frame of 3 hides slots 3 and 4 and
    // keeps them for reuse.
    for (int i = p; i < kMaxPieces && m_pSprites[i]; ++i) m_pSprites[i]->setVisible(false);
}

// Tests the rectangles of the visible pieces, not their pixels. Position and size are enough
// because SetAFrame anchors pieces at their lower left corner: one at (13, 19) sized 8x6 reaches
// to (21, 25).
bool CAniSpriteBatchNode::IsTouchSprite(engine::Touch* touch) const {
    if (!touch) return false;
    engine::Vec2 world = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    engine::Vec2 local = convertToNodeSpace(world);
    for (engine::Sprite* sprite : m_pSprites) {
        if (!sprite) break;
        if (!sprite->isVisible()) continue;
        const engine::Vec2& at = sprite->getPosition();
        const engine::Rect& rect = sprite->getTextureRect();
        if (engine::Rect(at.x, at.y, rect.size.width, rect.size.height).containsPoint(local)) return true;
    }
    return false;
}

// The player keeps the value too, for pieces made later.
void CAniSpriteBatchNode::setOpacity(unsigned char opacity) {
    engine::SpriteBatch::setOpacity(opacity);
    for (engine::Sprite* sprite : m_pSprites)
        if (sprite) sprite->setOpacity(opacity);
}

// The first piece answers for all, as setOpacity gives them one value; before any piece exists the
// node's own value is used.
unsigned char CAniSpriteBatchNode::getOpacity() const {
    for (engine::Sprite* sprite : m_pSprites)
        if (sprite) return sprite->getOpacity();
    return engine::Node::getOpacity();
}

void CAniSpriteBatchNode::setColor(const engine::Color3B& color) {
    engine::SpriteBatch::setColor(color);
    for (engine::Sprite* sprite : m_pSprites)
        if (sprite) sprite->setColor(color);
}

const engine::Color3B& CAniSpriteBatchNode::getColor() const {
    for (engine::Sprite* sprite : m_pSprites)
        if (sprite) return sprite->getColor();
    return engine::Node::getColor();
}

void CAniSpriteBatchNode::setOpacityModifyRGB(bool modify) { m_bOpacityModifyRGB = modify; }

bool CAniSpriteBatchNode::isOpacityModifyRGB() const {
    return m_bOpacityModifyRGB;
}

void CAniSpriteBatchNode::draw() {
    // The player may already be in the scene while its texture is still loading.
    if (getTexture()) engine::SpriteBatch::draw();
}

// Null for a slot out of range or not yet filled. The piece may be a hidden one, and no reference
// is added for the caller.
engine::Sprite* CAniSpriteBatchNode::GetPieceSprite(int slot) const {
    return slot >= 0 && slot < kMaxPieces ? m_pSprites[slot] : nullptr;
}

}  // namespace Dax
