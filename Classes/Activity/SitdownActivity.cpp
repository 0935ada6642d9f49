/*
 * Parses the sit-down record and runs the meditation from it. The start sets the pose, remembers
 * the anchor pixel and adds the effects; each step places the entity at the anchor plus the bob
 * offset; the end removes the effects and returns the entity to the anchor. Derived actions vary
 * the facing, pose, offsets and effects through the virtual getters. Reset applies a newer record
 * to an action that already exists.
 */
#include "Activity/SitdownActivity.h"

#include "Config/EffectInfoMgr.h"
#include "Eneity/Mover.h"
#include "SDK/core/CDataParse.h"
#include "Engine/Node.h"
#include "ShowObject/COtherShow.h"
#include "Message/MsgIds.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CSitdownActivity::kEffectKey = "other/53";
const char* const CSitdownActivity::kEffectFolder = "animation/effect/other/53/";
CSitdownActivity::ClockSource CSitdownActivity::s_pClock = nullptr;

namespace {

const EStateType kStateMeditate = static_cast<EStateType>(4);

// A signed count, then that many ids; stops at the end of the data.
void ReadIds(CDataParse& parse, std::vector<unsigned long long>& ids) {
    ids.clear();
    const short count = parse.ReadINT16();
    // A zero or negative count reads nothing and leaves the list empty.
    for (short i = 0; i < count && !parse.Failed(); ++i) {
        const unsigned long long id = parse.ReadINT_64();
        // An id cut off by the end of the data is not added.
        if (parse.Failed()) break;
        ids.push_back(id);
    }
}

void PostSitType(unsigned char type) { SendMsg(MsgId::kSitTypeChanged, &type, 1); }

}  // namespace

bool SSitdownParams::Init(CDataParse& parse) {
    *this = SSitdownParams();
    nType = parse.ReadUINT8();
    nFirstID = parse.ReadINT_64();
    nFirstX = parse.ReadINT16();
    nFirstY = parse.ReadINT16();
    if (!parse.Failed()) ReadIds(parse, vecFirstPets);
    if (!parse.Failed()) {
        nSecondID = parse.ReadINT_64();
        nSecondX = parse.ReadINT16();
        nSecondY = parse.ReadINT16();
    }
    if (!parse.Failed()) ReadIds(parse, vecSecondPets);
    return !parse.Failed();
}

CSitdownActivity::CSitdownActivity(CMover* entity, unsigned char type) : m_pEntity(entity), m_nSitType(type) {}

// Turns the clock into a triangle wave: even periods of 1500 ms rise and odd ones fall. At 2.0 s,
// t is 2000, the phase 500/1500 and the period number 1, so the result is two thirds of the
// amplitude. Without a clock it stays 0.
float CSitdownActivity::BobOffset() {
    const double seconds = s_pClock ? s_pClock() : 0.0;
    const unsigned int t = seconds > 0.0 ? static_cast<unsigned int>(seconds * 1000.0) : 0u;
    const float phase = static_cast<float>(t % kBobMillis) / static_cast<float>(kBobMillis);
    const float amplitude = PixelToPhysical(kBobPixels);
    return (t / kBobMillis) % 2 == 1 ? amplitude * (1.f - phase) : amplitude * phase;
}

void CSitdownActivity::_BaseInit() {
    m_pEntity->SetState(kStateMeditate);
    m_pEntity->SetDirection(static_cast<PathSeek::EDirection>(_GetSitdownDir()));
    m_pEntity->SetActionID(static_cast<EActionID>(_GetSitdownAction()), false);
    // The anchor is taken once here; the steps add their offset to it and not to the current
    // pixel, so the bobbing does not drift.
    m_fAnchorX = m_pEntity->GetPixelX();
    m_fAnchorY = m_pEntity->GetPixelY();
    EffectList effects;
    _GetSitdownEffects(effects);
    for (const auto& effect : effects) _AddEffect(effect.first, effect.second);
    m_bInited = true;
    SetActivityStatus(EActivity_Doing);
}

bool CSitdownActivity::InitActivity() {
    if (!m_pEntity) return CActivity::ActivityOver();
    _BaseInit();
    return true;
}

bool CSitdownActivity::DoActivity(float dt) {
    (void)dt;
    if (!m_pEntity) return CActivity::ActivityOver();
    // The mover's own setter: the hero's camera does not follow the bobbing.
    m_pEntity->CMover::SetPixel(m_fAnchorX + _GetSitdownPixelOffsetX(), m_fAnchorY + _GetSitdownPixelOffsetY());
    return true;
}

// Undoes _BaseInit. The effect list is asked for again before the type is cleared, so that an
// override choosing by sit type still names the effects it added.
bool CSitdownActivity::ActivityOver() {
    if (!m_bInited || !m_pEntity) return false;
    EffectList effects;
    _GetSitdownEffects(effects);
    for (const auto& effect : effects) m_pEntity->RemoveOtherShow(effect.second);
    m_nSitType = 0;
    m_pEntity->SetPixel(m_fAnchorX, m_fAnchorY);
    m_bInited = false;
    return true;
}

// Only marks the action as over; the effects and the anchor are dealt with in ActivityOver.
bool CSitdownActivity::CancelActivity() { return SetActivityStatus(EActivity_Over); }

// Type 0 ends the action. Another type, or an action not yet started, is ended and started anew;
// the same type just refreshes facing and pose, so the effects and anchor stay.
void CSitdownActivity::Reset(const SSitdownParams& params) {
    if (params.nType == 0) {
        SetActivityStatus(EActivity_Over);
        PostSitType(0);
        return;
    }
    if (!m_bInited || params.nType != m_nSitType) {
        PostSitType(params.nType);
        ActivityOver();
        // Set after ActivityOver, which resets the type to 0, and before InitActivity, whose
        // getters may depend on it.
        m_nSitType = params.nType;
        InitActivity();
        return;
    }
    if (!m_pEntity) return;
    m_pEntity->SetDirection(static_cast<PathSeek::EDirection>(_GetSitdownDir()));
    m_pEntity->SetActionID(static_cast<EActionID>(_GetSitdownAction()), false);
}

void CSitdownActivity::_GetSitdownEffects(EffectList& effects) { effects.emplace_back(kEffectKey, kEffectFolder); }

int CSitdownActivity::_GetSitdownDir() { return PathSeek::EDirection_Down; }

int CSitdownActivity::_GetSitdownAction() { return 47; }

float CSitdownActivity::_GetSitdownPixelOffsetX() { return 0.f; }

float CSitdownActivity::_GetSitdownPixelOffsetY() { return BobOffset(); }

void CSitdownActivity::_AddEffect(const std::string& key, const std::string& folder) {
    CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
    SEffectInfo info;
    if (!effects || !effects->GetEffectInfoByKey(key, info)) return;
    CAniOtherShow* show = CAniOtherShow::create(folder);
    if (!show) return;
    if (info.Blend == 1) show->SetBlendFunc(engine::BlendFunc{0x307, 1});
    show->OnPlayAnimation(info.ActionID, 0, -1, 0, 0.1f);
    if (show->GetNode()) show->GetNode()->setScale(info.Scale);
    // With no show object to attach to, the new effect is deleted here.
    if (!m_pEntity->GetShowObject()) {
        delete show;
        return;
    }
    // The folder is the name under which ActivityOver removes the effect again, so both must use
    // the same string.
    m_pEntity->AddOtherShow(folder, show, info.Under != 0 ? -1 : 99, true);
}

}  // namespace Dax
