// The player's layered figure: which animation, loops, mirroring and frame time
// an action and facing play, the body, weapon and mount-weapon parts, the water
// look, and entering and leaving the map.

#include <string>

#include "Config/CEquipment.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/CPlayer.h"
#include "Eneity/PlayerAnimation.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Utility/SendMsg.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// Indexed by SexIndex. CreateShowObject starts a figure from these, while kBareWalk and kBareRide
// are what _ChangeArmor puts on for armour id 0.
const char* const kBaseBody[2] = {"animation/playerwalk/21/", "animation/playerwalk/22/"};
const char* const kBareWalk[2] = {"animation/playerwalk/1/", "animation/playerwalk/2/"};
const char* const kBareRide[2] = {"animation/playerride/1/", "animation/playerride/2/"};
const char* const kArmourWalk = "animation/playerwalk/";
const char* const kArmourRide = "animation/playerride/";
const char* const kPlaceholderWalk = "animation/playerwalk/0/";
const char* const kPlaceholderRide = "animation/playerride/0/";
const char* const kHorseWeaponMale = "animation/horseweapon/male/";
const char* const kHorseWeaponFemale = "animation/horseweapon/female/";
const char* const kHandle = "handle/";
// The mount weapon drawn without a handle.
const short kHandlelessHorseWeapon = 8;
const int kMissingLookWord = 110810001;
const Notice_type kNoticeTip = 1;

// 0 for sex 1, 1 for any other code.
int SexIndex(char sex) { return sex == 1 ? 0 : 1; }

// Actions that own five animations in a row, action to action + 4, for up, up-right, right,
// down-right and down; the left-hand facings mirror the right-hand ones.
bool IsFiveFacing(int action) {
    switch (action) {
    case 0: case 5: case 10: case 22: case 27: case 32: case 57: case 77: return true;
    default: return false;
    }
}

// Not the same set as the five-facing actions: 57 and 77 have five facings but do not play once,
// and 16 plays once without them.
bool PlaysOnce(int action) {
    switch (action) {
    case 0: case 5: case 10: case 16: case 22: case 27: case 32: return true;
    default: return false;
    }
}

// The result ends in a slash so that a resource number can be appended: riding with sex 1 and
// number 12 gives animation/weaponride/male/12/.
std::string WeaponBase(bool riding, char sex) {
    return std::string(riding ? "animation/weaponride/" : "animation/weaponwalk/") + (sex == 1 ? "male/" : "female/");
}

// The weapon or armour template as an equipment, or null.
CEquipment* EquipmentTemplate(int templateId) {
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates || templateId <= 0) return nullptr;
    ITemplet* templet = templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId));
    // The class check must come before the cast, or an item of another kind would be read as a
    // CEquipment.
    if (!templet || !templet->Isa(ECT_EQUIPMENT)) return nullptr;
    return static_cast<CEquipment*>(templet);
}

// True when the loader knows the folder. Otherwise the player is told: the first
// time by the download offer, afterwards by a notice.
bool CheckLook(std::string& folder) {
    CLoadResource* loader = CLoadResource::GetInstance();
    // Without a loader nothing can be checked, so the folder counts as present and no message goes
    // out.
    if (!loader || loader->HasResourceForKey(folder)) return true;
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->GetFirstShowDownloadUI()) {
        // Once: later misses only get the notice.
        settings->SetFirstShowDownloadUI(false);
        SendMsg(MsgId::kDownloadReward, nullptr, 0);
    } else {
        CLanguageWords* words = CLanguageWords::GetInstance();
        const std::string text = words ? words->GetLanguageData(kMissingLookWord) : std::string();
        SendNoticeMsg(kNoticeTip, text.c_str());
    }
    return false;
}

// The loader's look replacement while memory is short; false (nothing changed) without a loader.
bool ReplaceLook(std::string& folder, unsigned long long id, EReplaceType& kind) {
    CLoadResource* loader = CLoadResource::GetInstance();
    return loader && loader->CheckReplaceRes(folder, id, kind);
}

// Without a map the tile counts as dry ground.
bool CurrentTileIsWater(unsigned short x, unsigned short y) {
    GameMap* map = GameMap::GetInstance();
    return map && map->bIsWater(x, y);
}

}  // namespace

// Turns an action and facing into the animation to play. Loops and frame time are chosen by the
// action, not by the animation picked for the facing, so attack action 5 facing down plays
// animation 9 but keeps the timing of action 5.
SPlayerAnimation PlayerAnimationFor(int action, int direction, int attackSpeed, int moveSpeed) {
    SPlayerAnimation out;
    out.nAnimation = action;
    if (IsFiveFacing(action)) {
        // Up takes the default and keeps the action's own number. For action 10, right gives 12
        // and left gives 12 mirrored.
        switch (direction) {
        case PathSeek::EDirection_UpRight: out.nAnimation = action + 1; break;
        case PathSeek::EDirection_UpLeft: out.nAnimation = action + 1; out.bMirror = true; break;
        case PathSeek::EDirection_Right: out.nAnimation = action + 2; break;
        case PathSeek::EDirection_Left: out.nAnimation = action + 2; out.bMirror = true; break;
        case PathSeek::EDirection_DownRight: out.nAnimation = action + 3; break;
        case PathSeek::EDirection_DownLeft: out.nAnimation = action + 3; out.bMirror = true; break;
        case PathSeek::EDirection_Down: out.nAnimation = action + 4; break;
        default: break;
        }
    } else if (action == 37 || action == 42) {
        out.nAnimation = 45;
    } else if (action == 47) {
        if (direction == PathSeek::EDirection_Down) {
            out.nAnimation = 51;
        } else if (direction == PathSeek::EDirection_Left) {
            out.nAnimation = 49;
            out.bMirror = true;
        } else if (direction == PathSeek::EDirection_Right) {
            out.nAnimation = 49;
        }
    } else if (action == 52) {
        // These facings have animations of their own, so left is 55 and not a mirrored 53; a
        // facing not listed keeps 52.
        switch (direction) {
        case PathSeek::EDirection_UpLeft: out.nAnimation = 56; break;
        case PathSeek::EDirection_DownRight: out.nAnimation = 54; break;
        case PathSeek::EDirection_Right: out.nAnimation = 53; break;
        case PathSeek::EDirection_Left: out.nAnimation = 55; break;
        default: break;
        }
    }
    out.nLoops = PlaysOnce(action) ? 1 : -1;
    switch (action) {
    case 0: case 5: case 10: {
        // Attack speed is in thousandths on top of a base of 1: speed 0 gives about 0.139 s a
        // frame, speed 1000 half of that, about 0.070 s. The floor stops high speeds from
        // shrinking the frame time further.
        const float seconds = 1.2f / (static_cast<float>(attackSpeed) / 1000.f + 1.f) / 1.724f / 5.f;
        out.fFrameSeconds = seconds < kAttackFrameFloor ? kAttackFrameFloor : seconds;
        break;
    }
    case 15: case 16: case 17: out.fFrameSeconds = 0.25f; break;
    case 22: case 27: case 32: out.fFrameSeconds = 0.12f; break;
    case 57: case 62: case 67: case 72: out.fFrameSeconds = 0.6f; break;
    case 77: {
        const float s = static_cast<float>(moveSpeed);
        // Two straight lines that change over after 159: speed 100 gives 0.175 s, 159 about 0.101
        // s and 160 gives 0.092 s, before the floor is applied. The floor also catches the
        // negative values the second line reaches above 2000.
        const float seconds = moveSpeed <= 159 ? (300.f - 1.25f * s) / 1000.f : (100.f - 0.05f * s) / 1000.f;
        out.fFrameSeconds = seconds < kWalkFrameFloor ? kWalkFrameFloor : seconds;
        break;
    }
    default: out.fFrameSeconds = 0.12f; break;
    }
    return out;
}

// Builds the figure with the base body only. Armour, weapon and mount layers are put on by their
// own methods, which do nothing until m_pBodyShow is set.
void CPlayer::CreateShowObject() {
    CLWAnimationShow* show = CLWAnimationShow::CreateWithFile(kBaseBody[SexIndex(m_cSex)]);
    // A show from an earlier stay on the map gives way to the new one, and takes
    // the labels and effects attached to it along.
    if (m_pBodyShow) {
        // Must run before the release, which may destroy the old show while the player still
        // points at things attached to it.
        _ForgetAttachedShows();
        m_pBodyShow->release();
    }
    m_pBodyShow = show;
    if (!show) return;
    // This is the reference that the release above gives back when the next show replaces this
    // one. m_pShowObject points at the same object without a retain of its own here.
    show->retain();
    m_pShowObject = show;
    show->SetInWarter(CurrentTileIsWater(m_nTileX, m_nTileY));
    show->SetPixel(GetPixelX(), GetPixelY());
    ShowWeddingDress();
}

// Replays the current action on the figure after a change of action, facing or layers. The
// dressing methods pass -1 as start, while crossing between land and water passes 0.
void CPlayer::ChangeShow(int start) {
    const int action = static_cast<int>(m_eActionID);
    const SPlayerAnimation played =
        PlayerAnimationFor(action, static_cast<int>(m_eDirection), GetAttackSpeed(), GetMoveSpeed());
    if (!m_pBodyShow) return;
    // These two actions are drawn fully opaque, whatever opacity was set before.
    if (action == 22 || action == 27) m_pBodyShow->setOpacity(255);
    m_pBodyShow->SetAnimation(played.nAnimation, start, played.nLoops, played.bMirror ? 1 : 0, played.fFrameSeconds);
}

// The look is rebuilt only when the player crosses between land and water; a step from one water
// tile to the next goes straight to the base class.
void CPlayer::ChangeShowByTile(unsigned short oldX, unsigned short oldY) {
    const bool water = CurrentTileIsWater(m_nTileX, m_nTileY);
    if (water != m_bOldIsWater && m_pBodyShow) {
        _AutoSearchShow(water);
        // The water flag is set on the figure before the animation is replayed and the labels and
        // effects are refreshed, so they work on the new state.
        m_pBodyShow->SetInWarter(water);
        ChangeShow(0);
        _ChangeNameShow(water);
        _ChangeFactionShow(water);
        _ChangeFuHuoBaoHuShow(water);
        _ChangeDaxWangShow(water);
        ChangeRaceIslandWarrior(water);
        ChangeAmuletShow();
        ChangeFQAmuletShow();
        ChangeAnQiShow();
        ResetYOffset();
        ShowWeddingDress();
    }
    CEntity::ChangeShowByTile(oldX, oldY);
    // Stored last, as the comparison above needs the previous tile's value. It is updated even
    // without a figure, since CreateShowObject reads the tile itself.
    m_bOldIsWater = water;
}

void CPlayer::EnterMap() {
    CEntity::EnterMap();
    IHeroLink* hero = GetHeroLink();
    // If this player is already the hero's target, the foot circle is set again on entry. The test
    // for id 0 keeps a player without an id from matching a target id of 0.
    if (hero && m_nEntityID != 0 && hero->GetHeroTargetID() == m_nEntityID) SetFootCircle();
}

// Takes down what hangs on the figure and tells listeners of the change before the base class runs
// its own leaving steps.
void CPlayer::LeaveMap() {
    RemoveArrowShow();
    RemoveAmuletShow();
    RemoveFQAmuletShow();
    _CancelNameShow();
    _CancelFactionShow();
    CancelRaceIslandWarrior();
    DestroyStarArrayEffect();
    CCEntityChange change;
    change.llEntityId = m_nEntityID;
    change.cCode = 0;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(change);
    CEntity::LeaveMap();
}

void CPlayer::SetOffsetY(float dy) {
    if (m_pBodyShow) m_pBodyShow->SetYPiexlDiff(dy);
}

// Chooses between the walking and riding body by m_nHorseID, so a mount change has to set that id
// before calling this. Outside a map nothing is dressed.
void CPlayer::_ChangeArmor(int armourId) {
    if (!m_bInMap) return;
    const bool riding = m_nHorseID != 0;
    const int sex = SexIndex(m_cSex);
    if (armourId == 0) {
        if (!m_pBodyShow) return;
        std::string folder;
        EReplaceType kind = ERT_BODY;
        // folder starts empty, so the bare look is filled in only when the loader has not supplied
        // a replacement.
        if (!ReplaceLook(folder, m_nEntityID, kind)) folder = riding ? kBareRide[sex] : kBareWalk[sex];
        m_pBodyShow->DressUpAnimation(folder, EDressUp_Body, false);
        ChangeShow(-1);
        return;
    }
    CEquipment* armour = EquipmentTemplate(armourId);
    // An unknown id, or a template without a resource number, leaves the present body layer as it
    // is.
    if (!armour || armour->GetResourceNum().empty()) return;
    if (!m_pBodyShow) return;
    std::string folder = std::string(riding ? kArmourRide : kArmourWalk) + armour->GetResourceNum() + "/";
    if (!CheckLook(folder)) folder = riding ? kPlaceholderRide : kPlaceholderWalk;
    EReplaceType kind = ERT_BODY;
    // The result can be ignored here: folder already holds a usable look, and a replacement
    // overwrites it in place.
    ReplaceLook(folder, m_nEntityID, kind);
    m_pBodyShow->DressUpAnimation(folder, EDressUp_Body, false);
    ChangeShow(-1);
    ShowWeddingDress();
}

// Dresses the hand weapon for walking or riding. Id 0 takes the layer off, while an id without an
// equipment template leaves it unchanged.
void CPlayer::_ChangeWeapon(int weaponId, int strengtheningLevel) {
    (void)strengtheningLevel;
    if (!m_bInMap || !m_pBodyShow) return;
    // A mount weapon in the hands of a rider replaces the hand weapon.
    if (m_nHorseWeapon != 0 && m_nHorseID != 0) return;
    if (weaponId == 0) {
        m_pBodyShow->DressDownAnimation(EDressUp_Weapon);
        ChangeShow(-1);
        return;
    }
    CEquipment* weapon = EquipmentTemplate(weaponId);
    if (!weapon) return;
    const std::string base = WeaponBase(m_nHorseID != 0, m_cSex);
    std::string folder = base + weapon->GetResourceNum() + "/";
    // A missing look falls back to folder 1 under the same base, so the substitute still fits the
    // sex and the riding state.
    if (!CheckLook(folder)) folder = base + "1/";
    EReplaceType kind = ERT_WEAPON;
    // Three outcomes: no replacement dresses the weapon; a replacement with kind ERT_NONE removes
    // the weapon and puts a non-empty folder on the body layer instead; a replacement of another
    // kind leaves the layers alone.
    if (!ReplaceLook(folder, m_nEntityID, kind)) {
        m_pBodyShow->DressUpAnimation(folder, EDressUp_Weapon, false);
    } else if (kind == ERT_NONE) {
        m_pBodyShow->DressDownAnimation(EDressUp_Weapon);
        if (!folder.empty()) m_pBodyShow->DressUpAnimation(folder, EDressUp_Body, false);
    }
    ChangeShow(-1);
    ShowWeddingDress();
}

// Keeps the hand weapon and the mount weapon from showing together. The mount weapon needs both a
// weapon id and a mount; if either is 0, its two layers come off and the hand weapon returns.
void CPlayer::ChangeHorseWeapon() {
    if (!m_bInMap || !m_pBodyShow) return;
    if (m_nHorseWeapon == 0 || m_nHorseID == 0) {
        m_pBodyShow->DressDownAnimation(EDressUp_HorseWeaponHandle);
        m_pBodyShow->DressDownAnimation(EDressUp_HorseWeapon);
        // This cannot be stopped by the mount weapon test in _ChangeWeapon, because one of the two
        // ids is 0 on this path.
        _ChangeWeapon(m_nWeaponID, 0);
        return;
    }
    m_pBodyShow->DressDownAnimation(EDressUp_Weapon);
    const std::string base = m_cSex == 1 ? kHorseWeaponMale : kHorseWeaponFemale;
    const std::string handle = base + kHandle;
    std::string folder = base + std::to_string(m_nHorseWeapon) + "/";
    // Without its resource the mount weapon is left off: no placeholder.
    if (!CheckLook(folder)) return;
    EReplaceType kind = ERT_WEAPON;
    // The handle is a separate layer shared by the mount weapons of one sex: weapon 3 for sex 1
    // uses animation/horseweapon/male/3/ with animation/horseweapon/male/handle/.
    if (!ReplaceLook(folder, m_nEntityID, kind)) {
        if (m_nHorseWeapon != kHandlelessHorseWeapon)
            m_pBodyShow->DressUpAnimation(handle, EDressUp_HorseWeaponHandle, true);
        m_pBodyShow->DressUpAnimation(folder, EDressUp_HorseWeapon, true);
    } else if (kind == ERT_NONE) {
        return;
    }
    ChangeShow(-1);
    ShowWeddingDress();
}

void CPlayer::CallbackHorseWeaponOn(Event& event) {
    // The name is checked before the cast because the parameter is the general Event type; the id
    // check then drops events about other players.
    if (event.name != CWearOrTakeOffEvt::EventName) return;
    CWearOrTakeOffEvt& worn = static_cast<CWearOrTakeOffEvt&>(event);
    if (worn.llPlayerId != m_nEntityID) return;
    // Taking the weapon off stores 0, which makes ChangeHorseWeapon clear the mount weapon layers
    // and bring back the hand weapon.
    m_nHorseWeapon = worn.bWorn ? worn.nHorseWeaponId : 0;
    ChangeHorseWeapon();
}

void CPlayer::_OnWearOrTakeOff(CWearOrTakeOffEvt& event) { CallbackHorseWeaponOn(event); }

void CPlayer::_OnDressUpDataChange(CDressUpDataChange& event) { OnWeddingDressChange(event); }

// Puts the given folder straight on the body layer, with no resource check or replacement.
// m_nArmorID stays as it was, so the next _ChangeArmor that dresses the body overwrites this look.
void CPlayer::ExhibitShow(std::string& folder) {
    if (!m_bInMap || !m_pBodyShow) return;
    m_pBodyShow->DressUpAnimation(folder, EDressUp_Body, false);
    ChangeShow(-1);
}

}  // namespace Dax
