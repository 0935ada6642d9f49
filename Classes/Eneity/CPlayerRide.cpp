// Riding and the extra dress-up layers of a player: the mount in layers 0 and
// 6, the cloak (5) and hidden weapon (7) that only a rider shows, the wedding
// dress that leaves layer 1 alone, looks the loader gives back after a memory
// shortage, and the mount and gem records panels read from the player.

#include <string>

#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/CPlayer.h"
#include "Eneity/Role/Role.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Utility/SendMsg.h"
#include "World/CLoadResource.h"

namespace Dax {

namespace {

const char* const kMountUp = "animation/mountup/";
const char* const kMountDown = "animation/mountdown/";
const char* const kMountUpPlaceholder = "animation/mountup/0/";
const char* const kMountDownPlaceholder = "animation/mountdown/0/";
const char* const kCloak = "animation/Cloak/";
const char* const kHiddenWeaponMale = "animation/hidden_weapons/male/";
const char* const kHiddenWeaponFemale = "animation/hidden_weapons/female/";
const char* const kWeddingMale = "animation/playerwalk/23/";
const char* const kWeddingFemale = "animation/playerwalk/24/";
// Look values above this select the second riding model, from kThirdLook the third.
const short kSecondLook = 49;
const short kThirdLook = 100;
const int kSecondLookModel = 23;
const int kThirdLookModel = 24;
const unsigned short kWeddingMap = 20002;
const int kMissingLookWord = 110810001;
const Notice_type kNoticeTip = 1;

// Without a loader nothing can be checked, so the folder is taken as it is.
bool HasLook(const std::string& folder) {
    CLoadResource* loader = CLoadResource::GetInstance();
    if (!loader) return true;
    std::string key = folder;
    return loader->HasResourceForKey(key);
}

// One report per mount change, however many of its folders were missing.
void ReportMissingLook() {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->GetFirstShowDownloadUI()) {
        SendMsg(MsgId::kDownloadReward, nullptr, 0);
        return;
    }
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string text = words ? words->GetLanguageData(kMissingLookWord) : std::string();
    SendNoticeMsg(kNoticeTip, text.c_str());
}

// The riding model a look value asks for, or 0 to keep the mount's own.
int SpecialLookModel(short look, bool held) {
    if (!held) return 0;
    if (look >= kThirdLook) return kThirdLookModel;
    if (look > kSecondLook) return kSecondLookModel;
    return 0;
}

// Everything placed by the rider's height follows a mount change, in this order.
void RefreshAfterRide(CPlayer& player) {
    player._ChangeNameShow(false);
    player._ChangeFactionShow(false);
    player._ChangeFuHuoBaoHuShow(false);
    player._ChangeDaxWangShow(false);
    player.ChangeRaceIslandWarrior(false);
    player.ChangeHorseWeapon();
    player.ChangeAmuletShow();
    player.ChangeFQAmuletShow();
    player.ChangeAnQiShow();
    if (player.GetStarArrayID() > 0) player.CreateStarArrayEffect();
}

}  // namespace

void CPlayer::_ChangeRide(short horseId) {
    if (!m_pBodyShow) return;
    if (horseId == 0) {
        m_pBodyShow->DressDownAnimation(EDressUp_MountDown);
        m_pBodyShow->DressDownAnimation(EDressUp_MountUp);
        m_pBodyShow->DressDownAnimation(EDressUp_Cloak);
    } else {
        CHorseDataMgr* horses = CHorseDataMgr::GetInstance();
        // The horse id is the mount's stage; its low byte keys the basic record.
        SHorseBasic* basic = horses ? horses->GetHorseBasic(static_cast<char>(horseId & 0xff)) : nullptr;
        if (!basic) return;
        int model = basic->nLookId;
        const int fromRecord = SpecialLookModel(m_pHorseInfo ? m_pHorseInfo->nHorseduangu : 0, m_pHorseInfo != nullptr);
        const int fromAppear = SpecialLookModel(m_nHorseLook, true);
        if (fromRecord == kThirdLookModel || fromAppear == kThirdLookModel)
            model = kThirdLookModel;
        else if (fromRecord == kSecondLookModel || fromAppear == kSecondLookModel)
            model = kSecondLookModel;

        std::string upper = std::string(kMountUp) + std::to_string(model) + "/";
        std::string lower = std::string(kMountDown) + std::to_string(model) + "/";
        bool missing = false;
        if (!HasLook(upper)) {
            upper = kMountUpPlaceholder;
            missing = true;
        }
        if (!HasLook(lower)) {
            lower = kMountDownPlaceholder;
            missing = true;
        }
        if (missing) ReportMissingLook();

        CLoadResource* loader = CLoadResource::GetInstance();
        EReplaceType kind = ERT_MOUNT;
        if (loader && loader->CheckReplaceRes(lower, GetEntityID(), kind)) {
            // The loader swapped the lower layer for its shared look; the rider
            // waits for the real mount (and its cloak) until memory allows.
            m_pBodyShow->DressUpAnimation(lower, EDressUp_MountDown, true);
            m_pBodyShow->DressUpAnimation(kMountUpPlaceholder, EDressUp_MountUp, false);
        } else {
            m_pBodyShow->DressUpAnimation(lower, EDressUp_MountDown, true);
            m_pBodyShow->DressUpAnimation(upper, EDressUp_MountUp, false);
            if (m_nCloakModelID > 0) CreateCloakAnimation(m_nCloakModelID);
        }
    }
    ChangeShow(-1);
    ShowWeddingDress();
}

void CPlayer::ChangeShowHorse(short horseId) { _ChangeRide(horseId); }

void CPlayer::HorseUp(short horseId) {
    if (!m_pBodyShow) return;
    _SetHorseID(horseId);
    _ChangeWeapon(m_nWeaponID, 0);
    _ChangeArmor(m_nArmorID);
    _ChangeRide(horseId);
    RefreshAfterRide(*this);
}

void CPlayer::HorseDown() {
    if (!m_pBodyShow) return;
    _SetHorseID(0);
    _ChangeRide(0);
    _ChangeWeapon(m_nWeaponID, 0);
    _ChangeArmor(m_nArmorID);
    RefreshAfterRide(*this);
}

void CPlayer::SetHorseInfo(SPlayHorseInfo* info) {
    if (!info || info == m_pHorseInfo) return;
    delete m_pHorseInfo;
    m_pHorseInfo = info;
    if (info->nHorseduangu > kSecondLook) _ChangeRide(m_nHorseID);
}

void CPlayer::CreateCloakAnimation(int cloakId) {
    if (cloakId <= 0 || !m_pBodyShow) return;
    m_pBodyShow->DressDownAnimation(EDressUp_Cloak);
    const std::string folder = std::string(kCloak) + std::to_string(cloakId / 10) + "/";
    if (HasLook(folder)) m_pBodyShow->DressUpAnimation(folder, EDressUp_Cloak, true);
}

void CPlayer::CreateAnQiShow() {
    if (!IsInMap() || !m_pBodyShow) return;
    if (m_nHiddenWeapon == 0 || m_nHorseID == 0) {
        // Shown only by a rider.
        m_pBodyShow->DressDownAnimation(EDressUp_HiddenWeapon);
        return;
    }
    const bool male = m_cSex == 1;
    const int look = m_nHiddenWeapon + (male ? 300 : 400);
    const std::string folder = std::string(male ? kHiddenWeaponMale : kHiddenWeaponFemale) + "ride/" +
                               std::to_string(look) + "/";
    if (!HasLook(folder)) return;
    m_pBodyShow->DressUpAnimation(folder, EDressUp_HiddenWeapon, true);
    ChangeShow(-1);
}

void CPlayer::ChangeAnQiShow() { CreateAnQiShow(); }

void CPlayer::ShowWeddingDress() {
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pBodyShow) return;
    if (!Links().beWeddingDress || !Links().beWeddingDress(GetEntityID())) return;
    if (hero->GetMapID() != kWeddingMap) return;
    if (CLoadResource::GetInstance() && (!HasLook(kWeddingMale) || !HasLook(kWeddingFemale))) return;
    m_bWeddingDress = true;
    for (int part = 0; part < CDressUpAnimationShow::kParts; ++part)
        if (part != EDressUp_Body) m_pBodyShow->DressUpVisible(static_cast<EDressUp_Animation>(part), false);
    m_pBodyShow->DressUpAnimation(m_cSex == 1 ? kWeddingMale : kWeddingFemale, EDressUp_Body, false);
    ChangeShow(-1);
}

void CPlayer::RemoveWeddingDress() {
    // The water look covers every layer; the dress comes off on dry ground.
    if (!m_bWeddingDress || !m_pBodyShow || m_pBodyShow->IsInWater()) return;
    for (int part = 0; part < CDressUpAnimationShow::kParts; ++part)
        m_pBodyShow->DressUpVisible(static_cast<EDressUp_Animation>(part), true);
    _ChangeArmor(m_nArmorID);
    m_bWeddingDress = false;
}

void CPlayer::OnWeddingDressChange(Event& event) {
    (void)event;
    RemoveWeddingDress();
    ShowWeddingDress();
}

void CPlayer::ResetYOffset() {
    if (m_pBodyShow) m_pBodyShow->ResetYOffset();
}

void CPlayer::ResumeShow(EReplaceType type) {
    switch (type) {
    case ERT_MOUNT: _ChangeRide(m_nHorseID); break;
    case ERT_BODY: _ChangeArmor(m_nArmorID); break;
    case ERT_WEAPON: _ChangeWeapon(m_nWeaponID, 0); break;
    default: break;
    }
}

void CPlayer::CreateCanYin() {
    if (CLWAnimationShow* show = dynamic_cast<CLWAnimationShow*>(m_pShowObject)) show->CreateCanYin();
}

void CPlayer::AddGemInfo(GemInfo info) {
    GemInfo*& slot = (*m_pGemMap)[info.Key()];
    if (!slot) slot = new GemInfo();
    *slot = info;
}

}  // namespace Dax
