/*
 * Draws a figure from stacked part animations that are played, shown and lifted together, and adds
 * a variant that swaps the whole stack for a single water look. The body part answers for the
 * figure in touch, size, colour and end-of-play queries. m_fYOffset remembers the lift already
 * applied, so later changes are passed on as differences to parts and followers. The water variant
 * chooses between the base behaviour and its own look by m_bInWater, and both modes share that one
 * offset.
 */
#include "ShowObject/DressUpAnimationShow.h"

#include "Engine/Action.h"
#include "Engine/Sprite.h"
#include "SDK/Animation/NewAnimation.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/CGlobalData.h"
#include "Utility/Utility.h"

namespace {
// Guards the array index, since an enum parameter can still carry a number outside the part range.
bool IsPart(int part) { return part >= 0 && part < CDressUpAnimationShow::kParts; }
// The rider's parts; the mount layers 0 and 6 stay when the figure lifts.
bool IsRiderPart(int part) { return part != EDressUp_MountDown && part != EDressUp_MountUp; }

// Takes map pixels and converts them to the node's units; a negative amount raises the node.
void Lower(engine::Node* node, float mapPixels) {
    node->setPosition(node->getPositionX(), node->getPositionY() - PixelToPhysical(mapPixels));
}
}  // namespace

// ---------------------------------------------------------------- CDressUpAnimationShow

CDressUpAnimationShow* CDressUpAnimationShow::Create() {
    CDressUpAnimationShow* show = new CDressUpAnimationShow();
    show->autorelease();
    return show;
}

CDressUpAnimationShow::CDressUpAnimationShow() {}

CDressUpAnimationShow::~CDressUpAnimationShow() {
    for (engine::RefPtr<CNewAnimation>& part : m_pParts) engine::RemoveAndRelease(part);
}

bool CDressUpAnimationShow::DressUpAnimation(const std::string& folder, EDressUp_Animation part, bool batch) {
    if (!IsPart(part)) return false;
    // The new animation is made before the old one is removed, so a folder that fails to load
    // leaves the part as it was.
    CNewAnimation* animation = CNewAnimation::AnimationWithFile(folder, true, true, batch);
    if (!animation) return false;
    animation->SetKeepTime(kKeepTime);
    engine::RemoveAndRelease(m_pParts[part]);
    m_pParts[part] = animation;
    // The part number doubles as the z order, so the enum's order decides which layer covers
    // which.
    addChild(animation, part);
    // A part put on later takes over the current visibility and offset; AllVisble skips unchanged
    // values and SetYPiexlDiff applies differences, so neither would catch it up.
    animation->setVisible(m_bAllVisible);
    Lower(animation, m_fYOffset);
    return true;
}

void CDressUpAnimationShow::DressDownAnimation(EDressUp_Animation part) {
    // An empty slot means the part is not worn; the other methods test for that before touching
    // it.
    if (!IsPart(part) || !m_pParts[part]) return;
    engine::RemoveAndRelease(m_pParts[part]);
}

// Changes one part without touching m_bAllVisible, so the next real switch in AllVisble overrides
// it.
void CDressUpAnimationShow::DressUpVisible(EDressUp_Animation part, bool visible) {
    if (IsPart(part) && m_pParts[part]) m_pParts[part]->setVisible(visible);
}

void CDressUpAnimationShow::AllVisble(bool visible) {
    // Asking for the present state does nothing, which leaves parts hidden one by one through
    // DressUpVisible as they are.
    if (m_bAllVisible == visible) return;
    m_bAllVisible = visible;
    for (CNewAnimation* part : m_pParts)
        if (part) part->setVisible(visible);
}

// Translates the rider's action into the one the mount plays beneath it. Action 7 gives 7 % 5 + 57
// = 59, and action 33 gives (33 - 22) % 5 + 77 = 78.
void CDressUpAnimationShow::MountAnimationFor(int action, int loops, int mirror, int& mountAction, int& mountLoops,
                                              int& mountMirror) {
    // Defaults for actions outside the ranges below: 17 to 21, for example, reach the mount
    // unchanged, with the caller's loops and mirror.
    mountAction = action;
    mountLoops = loops;
    mountMirror = mirror;
    if (action >= 0 && action <= 14) {
        mountAction = action % 5 + 57;
    } else if (action == 15 || action == 16) {
        mountAction = 59;
        // Replaces the caller's mirror value instead of combining with it.
        mountMirror = 1;
    } else if (action >= 22 && action <= 36) {
        mountAction = (action - 22) % 5 + 77;
        // The mount gets -1 here whatever loop count the rider was given.
        mountLoops = -1;
    } else if (action >= 37 && action <= 46) {
        mountAction = 60;
    } else if (action >= 47 && action <= 56) {
        mountAction = 59;
        mountMirror = 1;
    }
}

void CDressUpAnimationShow::SetAnimation(int animationId, int startTick, int loops, int mirror, float interval) {
    int mountAction = 0, mountLoops = 0, mountMirror = 0;
    MountAnimationFor(animationId, loops, mirror, mountAction, mountLoops, mountMirror);
    // Rider and mount parts start from the same tick with the same interval; what may differ is
    // action, loops and mirror.
    for (int i = 0; i < kParts; ++i) {
        if (!m_pParts[i]) continue;
        if (IsRiderPart(i))
            m_pParts[i]->OnPlay(animationId, startTick, loops, mirror, interval);
        else
            m_pParts[i]->OnPlay(mountAction, startTick, mountLoops, mountMirror, interval);
    }
}

void CDressUpAnimationShow::SetYPiexlDiff(float offset) {
    // On a mount the stored offset is the passed one less kMountLift, so m_fYOffset need not equal
    // the caller's value.
    if (m_pParts[EDressUp_MountDown]) offset -= kMountLift;
    // Parts move by the change alone. Without a mount, -30 after 0 raises them by 30 map pixels,
    // and a following -50 by another 20.
    float delta = offset - m_fYOffset;
    m_fYOffset = offset;
    for (int i = 0; i < kParts; ++i)
        if (m_pParts[i] && IsRiderPart(i)) Lower(m_pParts[i], delta);
    _MoveFollowers(delta);
}

// Sets the parts to the origin outright instead of undoing a difference, and clears the offset so
// that the next SetYPiexlDiff counts from 0.
void CDressUpAnimationShow::ResetYOffset() {
    float remembered = m_fYOffset;
    m_fYOffset = 0.f;
    for (CNewAnimation* part : m_pParts)
        if (part) part->setPosition(0.f, 0.f);
    if (m_pParts[EDressUp_MountDown]) _MoveFollowers(-remembered);
}

void CDressUpAnimationShow::AddOtherShow(std::string key, COtherShow* show, int zOrder, bool follow) {
    CShowObject::AddOtherShow(key, show, zOrder, follow);
    if (!show) return;
    // The stored offset itself, in map pixels.
    engine::Node* node = show->GetNode();
    node->setPosition(node->getPositionX(), node->getPositionY() - m_fYOffset);
}

bool CDressUpAnimationShow::IsTouched(engine::Touch* touch) {
    // A touch counts when it hits the body; a figure without one cannot be touched.
    CNewAnimation* body = m_pParts[EDressUp_Body];
    return body && body->IsTouchSprite(touch);
}

void CDressUpAnimationShow::setOpacity(unsigned char opacity) {
    for (CNewAnimation* part : m_pParts)
        if (part) part->setOpacity(opacity);
    CShowObject::setOpacity(opacity);
}

unsigned char CDressUpAnimationShow::getOpacity() const {
    CNewAnimation* body = m_pParts[EDressUp_Body];
    // Without a body the getters answer with neutral values: full opacity here, white in getColor.
    return body ? body->getOpacity() : 255;
}

void CDressUpAnimationShow::setColor(const engine::Color3B& color) {
    for (CNewAnimation* part : m_pParts)
        if (part) part->setColor(color);
}

engine::Color3B CDressUpAnimationShow::getColor() const {
    CNewAnimation* body = m_pParts[EDressUp_Body];
    return body ? body->getColor() : engine::Color3B(255, 255, 255);
}

void CDressUpAnimationShow::setOpacityModifyRGB(bool modify) {
    for (CNewAnimation* part : m_pParts)
        if (part) part->setOpacityModifyRGB(modify);
}

bool CDressUpAnimationShow::isOpacityModifyRGB() const {
    CNewAnimation* body = m_pParts[EDressUp_Body];
    return body ? body->isOpacityModifyRGB() : true;
}

bool CDressUpAnimationShow::PlayEnd() {
    CNewAnimation* body = m_pParts[EDressUp_Body];
    // With no body there is nothing to wait for, so the figure counts as finished.
    return body ? body->IsFinish() : true;
}

engine::Size CDressUpAnimationShow::GetObjectSize() {
    CNewAnimation* body = m_pParts[EDressUp_Body];
    return body ? body->GetAniSize() : engine::Size(0.f, 0.f);
}

engine::Size CDressUpAnimationShow::GetObjectSize(int animationId, int tick) {
    CNewAnimation* body = m_pParts[EDressUp_Body];
    if (!body) return engine::Size(0.f, 0.f);
    engine::Size size;
    engine::Vec2 point;
    // Asks for the given animation and tick, which need not be the ones playing. A frame 90 high
    // with an offset of 12 gives a height of 102.
    body->GetAniSizeAndPos(animationId, tick, size, point);
    // The figure's height includes the frame's offset above the anchor.
    return engine::Size(size.width, size.height + point.y);
}

void CDressUpAnimationShow::CreateCanYin() { _CreateCanYinFrom(m_pParts[EDressUp_Body]); }

// Leaves a fading copy of the frame the source shows now. The copy is a separate sprite handed to
// the scene manager, so it does not follow the figure. If any ingredient is missing, no copy is
// added.
void CDressUpAnimationShow::_CreateCanYinFrom(CNewAnimation* source) {
    if (!source) return;
    engine::Rect rect;
    source->GetFrameRect(source->GetCurAniId(), source->GetCurFrameId(), rect);
    engine::Texture* texture = source->GetFirstTexture();
    if (!texture || rect == engine::Rect()) return;
    int mirror = source->GetMirror();
    engine::Sprite* copy = engine::Sprite::createWithTexture(texture, rect);
    float fade = kAfterimageFade;
    if (CGlobalData* globals = CGlobalData::GetInstance()) {
        // The configured constant is in thousandths of a second: 500 gives a fade of 0.5 s.
        // kAfterimageFade applies when the manager or the constant is absent.
        if (GlobalData* constant = globals->GetGlobalData(kAfterimageFadeConstant))
            fade = static_cast<float>(constant->value) / 1000.f;
    }
    engine::FadeOut* fadeOut = engine::FadeOut::create(fade);
    Dax::CSceneMgr* scenes = Dax::CSceneMgr::GetInstance();
    if (!copy || !fadeOut || !scenes) return;
    copy->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    // The copy does not hang under the figure, so the figure's own position has to be added to the
    // part's local one.
    copy->setPosition(getPosition() + source->getPosition());
    // Mirror is a bit set: 1 flips horizontally, 2 vertically, 3 both.
    copy->setFlipX((mirror & 1) != 0);
    copy->setFlipY((mirror & 2) != 0);
    COtherShow* show = COtherShow::create(copy);
    if (!show) return;
    show->RunAction(fadeOut);
    scenes->AddOtherShow("canyin", show, true, false);
}

// ---------------------------------------------------------------- CLWAnimationShow

CLWAnimationShow* CLWAnimationShow::CreateWithFile(const std::string& folder) {
    CLWAnimationShow* show = new CLWAnimationShow();
    if (!show->Init(folder)) {
        show->release();
        return nullptr;
    }
    show->autorelease();
    return show;
}

CLWAnimationShow::CLWAnimationShow() {}

CLWAnimationShow::~CLWAnimationShow() {
    engine::RemoveAndRelease(m_pWater);
}

CNewAnimation* CLWAnimationShow::_MakeWaterLook(const std::string& folder) {
    return CNewAnimation::AnimationWithFile(folder, true, true, false);
}

bool CLWAnimationShow::Init(const std::string& folder) {
    m_pWater = _MakeWaterLook(folder);
    if (!m_pWater) return false;
    // The figure starts on land, so the water look stays hidden until SetInWarter(true).
    m_pWater->setVisible(false);
    addChild(m_pWater, 0);
    return true;
}

// Swaps the water look and the dressed parts, with m_bInWater updated last. A repeated value
// returns early.
void CLWAnimationShow::SetInWarter(bool inWater) {
    if (m_bInWater == inWater) return;
    if (inWater) {
        if (m_pWater) m_pWater->setVisible(true);
        AllVisble(false);
    } else {
        if (m_pWater) m_pWater->setVisible(false);
        AllVisble(true);
    }
    m_bInWater = inWater;
}

// The old look is removed before the new one loads, so a failed load leaves m_pWater null; the
// other methods check for that. Visibility comes from the caller and is not derived from
// m_bInWater.
void CLWAnimationShow::ChangeShow(const std::string& folder, bool visible) {
    engine::RemoveAndRelease(m_pWater);
    m_pWater = _MakeWaterLook(folder);
    if (!m_pWater) return;
    m_pWater->setVisible(visible);
    addChild(m_pWater, 0);
}

bool CLWAnimationShow::IsTouched(engine::Touch* touch) {
    if (!m_bInWater) return CDressUpAnimationShow::IsTouched(touch);
    return m_pWater && m_pWater->IsTouchSprite(touch);
}

void CLWAnimationShow::setOpacity(unsigned char opacity) {
    if (!m_bInWater) {
        CDressUpAnimationShow::setOpacity(opacity);
        return;
    }
    // In water the opacity goes to the water look alone; parts and base class are not told.
    if (m_pWater) m_pWater->setOpacity(opacity);
}

bool CLWAnimationShow::PlayEnd() {
    if (!m_bInWater) return CDressUpAnimationShow::PlayEnd();
    return m_pWater ? m_pWater->IsFinish() : true;
}

engine::Size CLWAnimationShow::GetObjectSize(int animationId, int tick) {
    if (!m_bInWater) return CDressUpAnimationShow::GetObjectSize(animationId, tick);
    // Returns the animation's size as it is, without adding the anchor offset that the land
    // version includes.
    return m_pWater ? m_pWater->GetAniSize(animationId, tick) : engine::Size(0.f, 0.f);
}

void CLWAnimationShow::SetAnimation(int animationId, int startTick, int loops, int mirror, float interval) {
    // Jumps (22 to 31) keep their lift.
    if (m_fYOffset != 0.f && !(animationId >= 22 && animationId <= 31)) {
        ResetYOffset();
        // ResetYOffset handles the dressed parts and followers, so the water look has to be put
        // back separately.
        if (m_pWater) m_pWater->setPosition(0.f, 0.f);
    }
    if (!m_bInWater)
        CDressUpAnimationShow::SetAnimation(animationId, startTick, loops, mirror, interval);
    else if (m_pWater)
        m_pWater->OnPlay(animationId, startTick, loops, mirror, interval);
}

void CLWAnimationShow::SetYPiexlDiff(float offset) {
    if (!m_bInWater) {
        CDressUpAnimationShow::SetYPiexlDiff(offset);
        return;
    }
    // No mount correction in water: the offset is stored as passed, and the look and the followers
    // move by the change.
    float delta = offset - m_fYOffset;
    m_fYOffset = offset;
    _MoveFollowers(delta);
    if (m_pWater) Lower(m_pWater, delta);
}

void CLWAnimationShow::CreateCanYin() {
    if (!m_bInWater) {
        CDressUpAnimationShow::CreateCanYin();
        return;
    }
    // The visible look is the source here, because the body is hidden in water and its frame would
    // not match the screen.
    _CreateCanYinFrom(m_pWater);
}
