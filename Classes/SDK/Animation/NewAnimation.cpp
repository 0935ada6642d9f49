/*
 * Plays a parsed animation whose art is spread over a grid of equally sized texture pages.
 * InitAnimation borrows the parser from the cache, builds the sprite slots under one root and
 * obtains the page size, at once or through a loader callback. OnPlay shows a tick and starts the
 * timer; each _OnUpdate then moves one tick on and redraws through _SetAFrame. That method cuts
 * every frame module along the page borders with _GetAnimFrames and hands the pieces to the slots
 * in order. Until the page size is known, ticks pass but no piece is placed.
 */
#include "SDK/Animation/NewAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "Engine/AnimationEnd.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Scheduler.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/Texture.h"
#include "Engine/TextureCache.h"
#include "Engine/TouchDispatcher.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Animation/TexturePages.h"
#include "SDK/core/CLog.h"
#include "Utility/Utility.h"

namespace {
const char* const kLog = "NewAnimation.log";
const char* const kInitLog = "CNewAnimation.log";
// A piece answers touches on at least this many points.
const float kMinTouch = 60.f;

float P(float v) { return PixelToPhysical(v); }
// Cuts toward zero, so -2.5 becomes -2 and not -3.
int Trunc(float v) { return static_cast<int>(v); }
// A page's size comes from its file header, which may claim more than an int holds.
int TruncSize(float v) {
    // The float constant is really 2147483648, the first value that does not fit, so the cast sees
    // only values below it.
    return v >= 2147483647.f ? std::numeric_limits<int>::max() : static_cast<int>(v);
}

std::string Page(const std::string& folder, int col, int row) {
    return Dax::TexturePageName(folder, col, row);
}
}  // namespace

CNewAnimation* CNewAnimation::AnimationWithFile(const std::string& folder, bool dynamic, bool autoRelease,
                                                bool batch) {
    CNewAnimation* player = new CNewAnimation();
    if (!player->InitAnimation(folder, dynamic, autoRelease, batch)) {
        // Drops the reference from new. The destructor then runs on a half-built player, so it has
        // to cope with whatever InitAnimation left unset.
        player->release();
        return nullptr;
    }
    player->autorelease();
    return player;
}

CNewAnimation::CNewAnimation() {}

CNewAnimation::~CNewAnimation() {
    // The timer goes first, so that no tick can reach a player whose sprites are being released.
    _OnEnd();
    for (engine::Sprite*& sprite : m_pSprites) {
        if (sprite) sprite->release();
        sprite = nullptr;
    }
    if (m_pBatch) m_pBatch->release();  // the batch is also the root: one reference each
    m_pBatch = nullptr;
    m_pRoot = nullptr;
    if (m_bRetained) {
        // The keeper may already be gone at shutdown, hence the null test. The flag ensures that
        // only a player that called Retain gives a reference back.
        if (Dax::CAniAutoReleaseMgr* keep = Dax::CAniAutoReleaseMgr::GetInstance()) keep->Release(m_strFolder);
    }
}

// Page 0_0 stands for all pages: the grid arithmetic in _GetAnimFrames takes every page to be this
// large. Setting the flag is what lets _SetAFrame place pieces.
void CNewAnimation::_TakePageSize(engine::Texture* first) {
    m_nPageWidth = TruncSize(first->getContentSize().width);
    m_nPageHeight = TruncSize(first->getContentSize().height);
    m_bPageSizeKnown = true;
}

bool CNewAnimation::InitAnimation(const std::string& folder, bool dynamic, bool autoRelease, bool batch) {
    m_strFolder = folder;
    CAniFormatMananger* formats = CAniFormatMananger::Instance();
    CAnimationCreator* creator = formats ? formats->GetAnimationCreator(folder + "data.bsprite") : nullptr;
    if (!creator) {
        Sarnik::CLog::Log(kInitLog, "CNewAnimation::InitAnimation init animation creator fail!");
        return false;
    }
    m_pCreator = creator;
    engine::RemoveAndRelease(m_pRoot);

    if (batch) {
        engine::Files* files = engine::Files::getInstance();
        std::string first = files->fullPathForFilename(Page(folder, 0, 0));
        if (!files->isFileExist(first)) return false;
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(Page(folder, 0, 0));
        engine::SpriteBatch* batchNode = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!batchNode) return false;
        m_pBatch = batchNode;
        m_pBatch->retain();
        m_pRoot = m_pBatch;
        addChild(m_pRoot);
        // Batch mode fills every slot now, all on page 0_0. A slot whose sprite could not be made
        // stays null, which _SetAFrame logs and passes over.
        for (engine::Sprite*& sprite : m_pSprites) {
            sprite = engine::Sprite::createWithTexture(texture);
            if (!sprite) continue;
            sprite->retain();
            sprite->setVisible(false);
            m_pBatch->addChild(sprite);
        }
    } else {
        m_pRoot = engine::Node::create();
        if (!m_pRoot) return false;
        addChild(m_pRoot);
        // Two slots only: such a frame shows at most two pieces.
        for (int i = 0; i < 2; ++i) {
            // The destructor releases the reference that new gives here, so no extra retain is
            // needed as in the batch branch.
            m_pSprites[i] = new engine::Sprite();
            m_pSprites[i]->setVisible(false);
            m_pRoot->addChild(m_pSprites[i]);
        }
    }

    if (dynamic) {
        std::string key = folder;
        Dax::ITexturePages* loader = Dax::GetTexturePages();
        int pages = loader ? loader->GetFileNumForKey(key) : 0;
        // A folder without a known page count fails here, before any load is requested.
        if (pages == 0) {
            Sarnik::CLog::Log(kLog, "CNewAnimation::InitAnimation %s文件数为0, /? \\? 错误", folder.c_str());
            return false;
        }
        _DynamicAddImage(static_cast<short>(pages));
    } else {
        engine::Texture* first = engine::TextureCache::getInstance()->addImage(Page(folder, 0, 0));
        if (!first) {
            Sarnik::CLog::Log(kInitLog, "CNewAnimation::InitAnimation add texture fail!");
            return false;
        }
        // With the page size known at once, the first OnPlay can already show its pieces.
        _TakePageSize(first);
    }

    // Comes after every return that reports failure, so a player that could not start leaves
    // nothing held in the keeper.
    if (autoRelease) {
        if (Dax::CAniAutoReleaseMgr* keep = Dax::CAniAutoReleaseMgr::GetInstance()) {
            keep->Retain(m_strFolder, m_fKeepTime);
            m_bRetained = true;
        }
    }
    return true;
}

// Takes the set as loaded when its first page and the page in column 0, row pages - 1 are both
// cached; for 3 pages these are rows 0 and 2. Otherwise the loader is asked and the size arrives
// later through _AddImageCallBack.
void CNewAnimation::_DynamicAddImage(short pages) {
    if (pages <= 0) return;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture* first = cache->textureForKey(Page(m_strFolder, 0, 0));
    if (first && cache->textureForKey(Page(m_strFolder, 0, pages - 1))) {
        _TakePageSize(first);
        return;
    }
    std::string key = m_strFolder;
    if (Dax::ITexturePages* loader = Dax::GetTexturePages())
        loader->AddImage(key, this, &CNewAnimation::_AddImageCallBack);
}

// Looks the page up in the cache instead of using the sender. It draws nothing itself: the pieces
// appear with the next tick or OnPlay. If page 0_0 is not cached, the size stays unknown.
void CNewAnimation::_AddImageCallBack(engine::Object* sender) {
    (void)sender;
    if (engine::Texture* first = engine::TextureCache::getInstance()->textureForKey(Page(m_strFolder, 0, 0)))
        _TakePageSize(first);
}

// Shows the start tick at once and then runs the timer. A positive loops value is counted down by
// _OnUpdate, a negative one repeats without end, and 0 only hides the pieces. A start tick at or
// past the end shows nothing.
void CNewAnimation::OnPlay(int animationId, int startTick, int loops, int mirror, float interval) {
    m_fInterval = interval;
    for (engine::Sprite* sprite : m_pSprites)
        if (sprite) sprite->setVisible(false);
    if (loops == 0) return;
    if (!m_pCreator) {
        m_nLoops = 0;
        return;
    }
    m_pCreator->GetFrameMaxNum(animationId, m_nTotalTicks);
    m_nMirror = mirror;
    m_nCurAniId = animationId;
    if (startTick >= m_nTotalTicks) {
        m_nLoops = 0;
        return;
    }
    // -1 means carry on from the current tick. With 12 ticks in total, a player at 5 continues at
    // 5, while one that has played out to 12 begins again at 0.
    if (startTick == -1) {
        if (m_nCurTick >= m_nTotalTicks) m_nCurTick = 0;
    } else {
        m_nCurTick = startTick;
    }
    // Drawn here so that the first picture does not wait a whole interval for the timer.
    _SetAFrame(m_nCurAniId, m_nCurTick);
    m_nLoops = loops;
    _OnStart();
}

void CNewAnimation::OnStop() { _OnEnd(); }

// Tick and loop count survive OnStop, so play goes on where it stood, at the interval of the last
// OnPlay.
void CNewAnimation::OnResume() { _OnStart(); }

void CNewAnimation::_OnStart() {
    // Removing the old timer first keeps a single one per player and lets a changed interval take
    // effect.
    _OnEnd();
    engine::Director::getInstance()->getScheduler()->scheduleSelector(&CNewAnimation::_OnUpdate, this, m_fInterval,
                                                                      false);
}

void CNewAnimation::_OnEnd() {
    // The destructor also comes through here, possibly when there is no director any more, so its
    // absence is accepted.
    if (engine::Director* director = engine::Director::peekInstance())
        director->getScheduler()->unscheduleSelector(&CNewAnimation::_OnUpdate, this);
}

bool CNewAnimation::IsTicking() const {
    engine::Director* director = engine::Director::peekInstance();
    return director && director->getScheduler()->isScheduledSelector(&CNewAnimation::_OnUpdate,
                                                                     const_cast<CNewAnimation*>(this));
}

// Counts calls and not elapsed time, so the speed is set by the scheduled interval alone. With 12
// ticks and 2 loops started at 0, the 12th call goes back to tick 0 and the 24th stops the timer.
void CNewAnimation::_OnUpdate(float dt) {
    (void)dt;
    ++m_nCurTick;
    if (engine::AnimationsEndAtOnce()) {
        // One loop, played out in this tick.
        m_nCurTick = m_nTotalTicks;
        // Forcing the count to 1 ends even an endless animation, since the code below takes it to
        // 0.
        m_nLoops = 1;
    }
    if (m_nCurTick >= m_nTotalTicks) {
        // A negative count is left alone and so never reaches 0.
        if (m_nLoops > 0) --m_nLoops;
        if (m_nLoops == 0) {
            _OnEnd();
            // Returning before the reset leaves the last picture on screen and the tick at the
            // end, which OnPlay with -1 recognises.
            return;
        }
        m_nCurTick = 0;
    }
    _SetAFrame(m_nCurAniId, m_nCurTick);
}

// Follows animation and tick to the anim frame and its frame. The results point into the parser's
// own arrays and may be used only after true: a bad frame index returns false with animFrame
// already set.
bool CNewAnimation::_LookUp(int animationId, int tick, const AnimationAnimFrame*& animFrame,
                            const AnimationFrame*& frame) const {
    if (!m_pCreator) return false;
    int afIndex = 0;
    if (!m_pCreator->GetAnimaFrameID(animationId, tick, afIndex)) return false;
    const auto& animFrames = m_pCreator->GetAnimationAnimFrame();
    const auto& frames = m_pCreator->GetAnimationFrame();
    if (afIndex < 0 || afIndex >= static_cast<int>(animFrames.size())) return false;
    animFrame = &animFrames[afIndex];
    if (animFrame->frame < 0 || animFrame->frame >= static_cast<int>(frames.size())) return false;
    frame = &frames[animFrame->frame];
    return true;
}

void CNewAnimation::_SetAFrame(int animationId, int tick) {
    if (!m_bPageSizeKnown) {
        // Sizes come from the animation file alone, so GetAniSize has an answer even before the
        // pages are in.
        m_AniSize = GetAniSize(animationId, tick);
        return;
    }
    const AnimationAnimFrame* animFrame = nullptr;
    const AnimationFrame* shown = nullptr;
    if (!_LookUp(animationId, tick, animFrame, shown)) return;
    const AnimationAnimFrame& F = *animFrame;
    const AnimationFrame& frame = *shown;
    const auto& frameModules = m_pCreator->GetAnimationFrameModule();
    const auto& modules = m_pCreator->GetAnimationModule();

    // Bounds of the modules' places in the atlas, not on screen. The start values are reversed on
    // purpose: if no module is met, maxX stays below minX and marks the frame as empty.
    float minX = 4096, minY = 4096, maxX = -1, maxY = -1;
    int p = 0;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Kept from call to call, so that showing a frame allocates nothing.
    thread_local std::vector<SSpriteFrameType> pieces;
    for (int i = 0; i < frame.count; ++i) {
        int fmIndex = frame.first + i;
        if (fmIndex < 0 || fmIndex >= static_cast<int>(frameModules.size())) return;
        const AnimationFrameModule& fm = frameModules[fmIndex];
        if (fm.module < 0 || fm.module >= static_cast<int>(modules.size())) return;
        const AnimationModule& mod = modules[fm.module];
        engine::Rect M(P(float(mod.x)), P(float(mod.y)), P(float(mod.width)), P(float(mod.height)));
        minX = std::min(minX, M.getMinX());
        minY = std::min(minY, M.getMinY());
        maxX = std::max(maxX, M.getMaxX());
        maxY = std::max(maxY, M.getMaxY());
        pieces.clear();
        _GetAnimFrames(M, pieces, m_nMirror);

        int ox = Trunc(P(float(fm.x)));
        int oy = Trunc(P(float(fm.y)));
        // Mirrors the piece about x = 0 when F.x is negative. In converted units, with F.x -30, an
        // offset of 10 and a width of 20, the piece covers -20 to 0; here ox becomes 60 - 30 = 30,
        // and adding F.x puts the left edge at 0, so it covers 0 to 20.
        if (m_nMirror & 1) ox = Trunc(P(float(std::abs(2 * F.x))) - (ox + M.size.width));
        float baseX = ox + P(float(F.x));
        // The stored y is the top edge, while the sprites are anchored at their lower-left corner,
        // so the height comes off.
        float baseY = oy + P(float(F.y)) - M.size.height;

        for (const SSpriteFrameType& piece : pieces) {
            engine::Texture* page = cache->addImage(piece.szName);
            // A page that cannot be had costs no slot, because p counts only the pieces really
            // placed.
            if (!page) continue;
            // Another pixel format is only logged; the piece is still shown.
            if (page->getPixelFormat() != engine::PixelFormat::RGBA4444)
                Sarnik::CLog::Log(kLog, "资源: %s 格式不是RGBA4444", m_strFolder.c_str());
            // Tested before the slot is indexed. At this point every slot is already in use by
            // this frame, so leaving without the hiding loop strands no old piece.
            if (p > kMaxPieces - 1) {
                Sarnik::CLog::Log(kLog, "资源路径：%s NewAnimation::_SetAFrame max sprite num: %d, cur num: %d,",
                                  m_strFolder.c_str(), kMaxPieces, p);
                return;
            }
            engine::Sprite* sprite = m_pSprites[p];
            if (!sprite) {
                Sarnik::CLog::Log(kLog, "CNewAnimation::_SetAFrame m_pSprites[nCount] is NULL");
                continue;
            }
            sprite->setVisible(true);
            if (sprite->getTexture() != page) {
                sprite->setTexture(page);
                // Applied again on each page change, so that a piece moved to another page blends
                // like the others.
                sprite->setBlendFunc(m_BlendFunc);
            }
            sprite->setTextureRect(piece.rect);
            sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
            sprite->setPosition(baseX + piece.offset.x, baseY + piece.offset.y);
            // A flip turns each piece only within itself; the offsets from _GetAnimFrames
            // rearrange the pieces of a divided module to match.
            sprite->setFlipX((m_nMirror & 1) != 0);
            sprite->setFlipY((m_nMirror & 2) != 0);
            ++p;
        }
    }
    // A frame without pieces has no extent (not the size of the empty bounds).
    m_AniSize = maxX < minX ? engine::Size() : engine::Size(maxX - minX, maxY - minY);
    // Hides what a frame with more pieces left behind. The loop ends at the first null slot.
    for (int i = p; i < kMaxPieces && m_pSprites[i]; ++i) m_pSprites[i]->setVisible(false);
}

// Divides an atlas rectangle along the page grid, one piece per page it touches. With 256-wide
// pages, a module from x 200 to 300 gives 56 units at x 200 of page 0_0 and 44 units at x 0 of
// page 1_0. Unmirrored, their x offsets are 0 and 56; with mirror 1 they are 44 and 0, so the two
// change places.
void CNewAnimation::_GetAnimFrames(const engine::Rect& M, std::vector<SSpriteFrameType>& pieces, int mirror) const {
    const float W = static_cast<float>(m_nPageWidth), H = static_cast<float>(m_nPageHeight);
    // Also keeps the divisions below from dividing by zero.
    if (W <= 0 || H <= 0) return;
    const float mMinX = M.getMinX(), mMaxX = M.getMaxX(), mMinY = M.getMinY(), mMaxY = M.getMaxY();
    // The -1 keeps a module that ends exactly on a border off the next page: a right edge of 256
    // gives 255 / 256, which is column 0.
    int c0 = Trunc(mMinX / W), c1 = Trunc((mMaxX - 1) / W);
    int r0 = Trunc(mMinY / H), r1 = Trunc((mMaxY - 1) / H);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            SSpriteFrameType piece;
            // Column before row: 1_0 is the page to the right of 0_0.
            std::snprintf(piece.szName, sizeof(piece.szName), "%s%d_%d.pvr.ccz", m_strFolder.c_str(), c, r);
            float left = c * W, right = left + W, top = r * H, bottom = top + H;
            float x0 = left > mMinX ? left : Trunc(mMinX);
            float x1 = right < mMaxX ? right : Trunc(mMaxX);
            float y0 = top > mMinY ? top : Trunc(mMinY);
            float y1 = bottom < mMaxY ? bottom : Trunc(mMaxY);
            piece.rect = engine::Rect(x0 - left, y0 - top, x1 - x0, y1 - y0);
            float dx = 0, dy = 0;
            switch (mirror) {
                case 0:
                    dx = left > mMinX ? left - mMinX : 0;
                    // Atlas rows run downward but node y runs upward, so an upper piece is raised
                    // by what lies below it. For y 240 to 280 on 256-high pages, the 16-high upper
                    // piece moves up 24 and the lower one stays at 0.
                    dy = mMaxY > bottom ? mMaxY - bottom : 0;
                    break;
                case 1:
                    dx = mMaxX > right ? mMaxX - right : 0;
                    dy = mMaxY > bottom ? mMaxY - bottom : 0;
                    break;
                case 2:
                    dx = left > mMinX ? left - mMinX : 0;
                    dy = top > mMinY ? top - mMinY : 0;
                    break;
                default: break;
            }
            piece.offset = engine::Vec2(dx, dy);
            pieces.push_back(piece);
        }
    }
}

// Leaves both results untouched when the lookup fails; a frame without usable modules gets an
// empty size and leaves point alone. The mirror is not considered.
void CNewAnimation::GetAniSizeAndPos(int animationId, int tick, engine::Size& size, engine::Vec2& point) const {
    const AnimationAnimFrame* animFrame = nullptr;
    const AnimationFrame* shown = nullptr;
    if (!_LookUp(animationId, tick, animFrame, shown)) return;
    const AnimationAnimFrame& F = *animFrame;
    const AnimationFrame& frame = *shown;
    const auto& frameModules = m_pCreator->GetAnimationFrameModule();
    const auto& modules = m_pCreator->GetAnimationModule();
    float minX = 4096, minY = 4096, maxX = -1, maxY = -1;
    int smallX = 4096, smallY = 4096;
    for (int i = 0; i < frame.count; ++i) {
        int fmIndex = frame.first + i;
        // A bad index ends the scan, and the modules met so far still count.
        if (fmIndex < 0 || fmIndex >= static_cast<int>(frameModules.size())) break;
        const AnimationFrameModule& fm = frameModules[fmIndex];
        if (fm.module < 0 || fm.module >= static_cast<int>(modules.size())) break;
        const AnimationModule& mod = modules[fm.module];
        float x = P(float(mod.x)), y = P(float(mod.y)), w = P(float(mod.width)), h = P(float(mod.height));
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x + w);
        maxY = std::max(maxY, y + h);
        smallX = std::min(smallX, Trunc(P(float(fm.x))));
        smallY = std::min(smallY, Trunc(P(float(fm.y))));
    }
    if (maxX < minX) {
        size = engine::Size();
        return;
    }
    size = engine::Size(maxX - minX, maxY - minY);
    point = engine::Vec2(smallX + P(float(F.x)), smallY + P(float(F.y)) - size.height);
}

engine::Size CNewAnimation::GetAniSize(int animationId, int tick) const {
    engine::Size size;
    engine::Vec2 point;
    GetAniSizeAndPos(animationId, tick, size, point);
    return size;
}

// Gives the atlas rectangle of the frame's first module only, and leaves rect as it was when any
// step of the lookup fails.
void CNewAnimation::GetFrameRect(int animationId, int tick, engine::Rect& rect) const {
    const AnimationAnimFrame* animFrame = nullptr;
    const AnimationFrame* shown = nullptr;
    if (!_LookUp(animationId, tick, animFrame, shown)) return;
    const AnimationFrame& frame = *shown;
    const auto& frameModules = m_pCreator->GetAnimationFrameModule();
    const auto& modules = m_pCreator->GetAnimationModule();
    if (frame.count <= 0 || frame.first < 0 || frame.first >= static_cast<int>(frameModules.size())) return;
    int moduleIndex = frameModules[frame.first].module;
    if (moduleIndex < 0 || moduleIndex >= static_cast<int>(modules.size())) return;
    const AnimationModule& mod = modules[moduleIndex];
    rect = engine::Rect(P(float(mod.x)), P(float(mod.y)), P(float(mod.width)), P(float(mod.height)));
}

// Only asks the cache and loads nothing, so the answer is null while page 0_0 is not there.
engine::Texture* CNewAnimation::GetFirstTexture() const {
    return engine::TextureCache::getInstance()->textureForKey(Page(m_strFolder, 0, 0));
}

// Zero and negative times are ignored. The value is stored for a later Retain and passed on at
// once if the folder is already held.
void CNewAnimation::SetKeepTime(float seconds) {
    if (seconds <= 0.f) return;
    m_fKeepTime = seconds;
    if (m_bRetained) {
        if (Dax::CAniAutoReleaseMgr* keep = Dax::CAniAutoReleaseMgr::GetInstance())
            keep->SetRetainTime(m_strFolder, seconds);
    }
}

bool CNewAnimation::IsTouchSprite(engine::Touch* touch) const {
    if (!touch) return false;
    engine::Vec2 world = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    for (engine::Sprite* sprite : m_pSprites) {
        if (!sprite || !sprite->isVisible()) continue;
        const engine::Size& cs = sprite->getContentSize();
        const engine::Vec2& anchor = sprite->getAnchorPoint();
        // The box is laid out relative to the anchor because convertToNodeSpaceAR returns the
        // touch point in those terms.
        float x = -anchor.x * cs.width, y = -anchor.y * cs.height, w = cs.width, h = cs.height;
        if (w < kMinTouch) {
            // Widens equally on both sides: a piece 20 wide anchored at its left edge goes from
            // 0..20 to -20..40. This happens in the sprite's own space, so a scaled player scales
            // the minimum too.
            x += (w - kMinTouch) / 2.f;
            w = kMinTouch;
        }
        if (h < kMinTouch) {
            y += (h - kMinTouch) / 2.f;
            h = kMinTouch;
        }
        engine::Vec2 local = sprite->convertToNodeSpaceAR(world);
        if (engine::Rect(x, y, w, h).containsPoint(local)) return true;
    }
    return false;
}

// Hidden slots are set as well, so a piece that appears in a later frame matches the rest.
void CNewAnimation::setOpacity(unsigned char opacity) {
    for (engine::Sprite* sprite : m_pSprites)
        if (sprite) sprite->setOpacity(opacity);
}

unsigned char CNewAnimation::getOpacity() const {
    // The first existing slot speaks for all, since setOpacity writes the same value to each.
    for (engine::Sprite* sprite : m_pSprites)
        if (sprite) return sprite->getOpacity();
    return 255;
}

void CNewAnimation::setColor(const engine::Color3B& color) {
    for (engine::Sprite* sprite : m_pSprites)
        if (sprite) sprite->setColor(color);
}

const engine::Color3B& CNewAnimation::getColor() const {
    // Static because the method returns a reference, which must outlive the call.
    static const engine::Color3B kWhite(255, 255, 255);
    for (engine::Sprite* sprite : m_pSprites)
        if (sprite) return sprite->getColor();
    return kWhite;
}

void CNewAnimation::setOpacityModifyRGB(bool modify) { m_bOpacityModifyRGB = modify; }

void CNewAnimation::setBlendFunc(const engine::BlendFunc& blend) {
    // Kept too for pieces that move to another page later.
    m_BlendFunc = blend;
    for (engine::Sprite* sprite : m_pSprites)
        if (sprite) sprite->setBlendFunc(blend);
}

void CNewAnimation::setRotation(float degrees) {
    // Turning the root turns all pieces as one picture instead of each about its own corner.
    if (m_pRoot) m_pRoot->setRotation(degrees);
}

// Null for a slot out of range or never filled. The sprite remains the player's own, and may be
// hidden or reused by the next frame.
engine::Sprite* CNewAnimation::GetPieceSprite(int slot) const {
    return slot >= 0 && slot < kMaxPieces ? m_pSprites[slot] : nullptr;
}
