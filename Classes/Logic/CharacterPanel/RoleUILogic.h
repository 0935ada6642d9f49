#pragma once
// The hero's character panel "ui/player.ui": one class holding the frame and its pages,
// spread over files by page (RoleUILogic.cpp the frame, RoleUIRoleTab.cpp the figure and
// banner, RoleUIEquip.cpp the slots, drops, fly-over and fight-power reels,
// RoleUIAttrTab.cpp the attribute rows, RoleUIHorseTab.cpp the mount page and its skill
// grid, RoleUIHorseWeaponTab.cpp the mount-weapon page and
// the unlocks of the gated tabs, RoleUIStrengTab.cpp the strengthen page and its
// automatic run). Created and owned by the UI hub; main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Types.h"
#include "Logic/CharacterPanel/HorseSkillShow.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/DragRecords.h"
#include "SDK/gui/CWindowHolder.h"

class Event;
class CRoleAttrChanged;
class CRoleEquipChanged;
class CRoleFightPowerChgEvt;
class CPlayerGuildChanged;
class COpenFunEvent;
class COneAnimationShow;
class CGemInfoUpdate;
class CHorseInfoUpdate;

namespace engine {
class Action;
class Sprite;
class SpriteBatch;
}

namespace Dax {

class CButton;
class CCheckbox;
class CIcon;
class CRollImage;
class CStaticImage;
class CStaticText;
class CTab;
class CWidget;
class CWidgetForm;
class CDataParse;
class CEquipment;
class CItemIconBox;
class CProgressUI;
class CScrollWidget;
struct SStrengData;
struct SHorseAdd;

// Where a worn piece sits: its kind code.
enum EWearPosition {
    WEAR_WEAPON = 1,
    WEAR_CLOTHES = 2,
    WEAR_HELMET = 3,
    WEAR_NECKLACE = 4,
    WEAR_BRACERS = 5,
    WEAR_LEGGINGS = 6,
    WEAR_RING = 7,
    WEAR_PENDANT = 8,
    WEAR_BELT = 9,
    WEAR_SHOES = 10,
    WEAR_MOUNT_1 = 20,
    WEAR_MOUNT_2 = 21,
    WEAR_MOUNT_3 = 22,
    WEAR_MOUNT_4 = 23,
};

// The eight bonuses a mount gives its rider: the equipment totals plus the addition row,
// all but the move speed scaled by the bone-forging factor.
enum EHorseAttr {
    HORSE_MAX_HP = 0,
    HORSE_MAX_MP,
    HORSE_MAX_SP,
    HORSE_CRIT,
    HORSE_DODGE,
    HORSE_MOVE_SPEED,
    HORSE_ATTACK,
    HORSE_DEFENCE,
    HORSE_ATTR_COUNT,
};

// 48's payload from the better-equipment popup: a piece to fly onto its slot and wear.
struct SEquipFlyOverRequest {
    int nItemType = 0;  // 1 equipment, 13 mount equipment
    unsigned long long ullInstanceId = 0;
    int nPosition = 0;
    int nStartX = 0;
    int nStartY = 0;
    std::string strFrame;
};
// False (request untouched) when the payload is short or its string runs past its end.
bool ReadEquipFlyOverRequest(const void* payload, unsigned int length, SEquipFlyOverRequest& out);

// 50's payload: the tab number and, when present, the keep byte.
struct STabRequest {
    int nTab = 0;
    bool bHasKeep = false;
    uint8_t cKeep = 0;
};
bool ReadTabRequest(const void* payload, unsigned int length, STabRequest& out);

class CRoleUILogic : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/player.ui"
    static const int kReelCount = 10;

    CRoleUILogic();
    ~CRoleUILogic() override;

    bool Init();
    // 48, 50, 67 and 130103; always 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void UnInit();
    void Update(float dt);

    // ---- frame ----
    void EventCallBack(CRoleAttrChanged& event);
    void _OnBtnCloseClicked(CWidget* widget);
    void _OnTabButtonClicked(CWidget* widget);

    // ---- role tab ----
    bool _InitRoleTab();
    void _ShowPlayer();
    void OnGuildChanged(CPlayerGuildChanged& event);
    void OnRingIconClicked(CWidget* widget);
    void _OnIcon(CWidget* widget);
    void _OnFlagIconClicked(CWidget* widget);
    void SetRealmIconVisible();
    COneAnimationShow* CreateRealmSelectEffect(COneAnimationShow* old, CWidget* parent, const std::string& key);
    void OnRealmIconClick(CWidget* widget);

    // ---- slots and fight power ----
    void _ShowEquip(int position);
    int _GetWearPositionByIcon(CIcon* icon) const;
    engine::Vec2 _GetEquipCoord(int position) const;
    engine::Vec2 _GetHorseEquipCoord(int position) const;
    void _OnEquipClicked(CWidget* widget);
    void _OnEquipDoubleClicked(CWidget* widget);
    void _OnEquipDragStarted(CWidget* widget);
    void _OnRoleTabTouchUp(CWidget* widget);
    void EquipChangedCallBack(CRoleEquipChanged& event);
    void _OnRoleFightPowerChanged(CRoleFightPowerChgEvt& event);
    void _OnRollImgRollDone(CRollImage* reel);
    void _ShowFightPower();
    void _StartEquipFlyOver(const SEquipFlyOverRequest& request);
    void _OnEquipFlyOver();

    // ---- attributes tab ----
    bool _InitAttrTab();

    // ---- mount tab ----
    bool _InitHorseTab();
    // The full refresh, also on every new mount record.
    bool _UpdateHorseData();
    void _UpdateHorseInfo(CHorseInfoUpdate& event);
    void _UpdateHorseEquip(int wearPosition);
    void _HorseLevelUp();
    void _ShowHorseEquip(char position);
    // 0-3, or 4 for a box that is none of the four.
    int _GetHorseEquipPos(CItemIconBox* box) const;
    CEquipment* _GetHorseEquip(int entry) const;
    void _SetHorseShow(unsigned char stage);
    void _SetGrade(int level, int cap);
    void _SetProten(int potential);
    void _UpdateHorseAttr(CEquipment* const* pieces, const SHorseAdd* addition);
    void _SetHorseAttr(EHorseAttr attr, int value);
    void _OpenNextHorse(CWidget* widget);
    void OnDuanGuClicked(CWidget* widget);
    void OnSkillClicked(CWidget* widget);
    void _OnHorseEquipDrag(CWidget* widget);
    void _HSkillLevelUp(CWidget* widget);

    // ---- mount skills ----
    bool _InitHorseSkill();
    bool _UpdateHorseSkillShow();
    CWidgetForm* _CreateHSkillForm();
    bool CreateYouMingSkillIcon(const int& cell);
    void _UpdateHorseSkillLev(int cell, int stage, int level);
    void _UpdateHorseSkillIcon(int cell, int grade, int openStage);
    engine::Sprite* _CreateSkillIcon(int cell);
    void CallBackSkillScrollEnd(float x, float y);
    void _HorseSkillClicked(CWidget* widget);

    // ---- mount-weapon tab ----
    bool InitHorseWeaponTab();
    // The gated tabs' buttons appear (and are chosen) when their function unlocks.
    void _OpenFunCallBack(COpenFunEvent& event);

    // ---- gem tab ----
    bool InitGemTab();
    void ReSetGemTab();
    void HideGemWidget();
    void UpdateGemData(CGemInfoUpdate& event);
    // A position icon asks the server about its gems; null redraws the chosen position.
    void OnGemIconClicked(CWidget* widget);
    void OnGemTitleClicked(CWidget* widget);
    void TotalStateUpdate();
    int GetGemPosition() const { return m_nGemPos; }
    int GetWeakestGem() const { return m_nWeakestGem; }

    // ---- strengthen tab ----
    bool InitStrengTab();
    void ReSetStrengTab();
    // Draws one piece (index 0-9, its worn position index + 1) on its icon, or with
    // `chosen` on the large icon; its strengthen state 0-4.
    int InitStrengData(char index, bool chosen);
    void UpdateStrengPage();
    void UpdateTotalState();
    void OnEquipIconClicked(CWidget* widget);
    void UpdateStrengTxt();
    void UpdateStageUpTxt();
    void UpdateTmpNoStageUpTxt();
    void UpdateFinalNoStageUpTxt();
    void UpdateStateOtherTxt();
    // kind 1 strengthening, 2 stage-up; a null row hides the bar.
    void UpdateForgingNum(char index, const SStrengData* row, char kind);
    void UpdateStarNum(char index);
    void ShowRecommend();
    void OnDetailInfoClicked(CWidget* widget);
    void OnAddSevenClicked(CWidget* widget);
    void OnAddTenClicked(CWidget* widget);
    // One strengthening or stage-up step, also the automatic run's.
    void OnStartStrengClicked(CWidget* widget);
    void OnAutoStrengClicked(CWidget* widget);
    void OnStopStrengClicked(CWidget* widget);
    // 130103: any failure ends the run.
    void ErrorInfo(CDataParse& in);
    // The automatic step timer is one for the whole program; tests start it from 0.
    static float GetAutoStepTimer();
    static void ResetAutoStepTimer();
    static void _AddAutoStepTime(float dt);

    // ---- for tests and the host's summary ----
    CWidgetForm* GetWindow() const { return m_pWindow; }
    const std::string& GetCurTabName() const { return m_strCurTab; }
    const std::vector<CRollImage*>& GetReels() const { return m_reels; }
    int GetRollingReel() const { return m_nRollingReel; }
    bool IsFlying() const { return m_pFlyAction != nullptr; }
    engine::Sprite* GetFlySprite() const { return m_pFlySprite; }
    uint8_t GetQuietSwitch() const { return m_cQuietSwitch; }
    int GetAutoMode() const { return m_nAutoMode; }
    COneAnimationShow* GetRealmEffect() const { return m_pRealmEffect; }
    COneAnimationShow* GetSlotEffect() const { return m_pSlotEffect; }
    int GetStrengState() const { return m_nStrengState; }
    int GetChosenEquip() const { return m_cChosenEquip; }
    int GetShownTemplate() const { return m_nShownTemplate; }
    bool IsReadyForNextStep() const { return m_bReadyForNext; }
    int GetLowestPosition() const { return m_cLowestPos; }
    const std::map<int, bool>& GetStageUpReadiness() const { return m_stageUpReady; }
    // Also when the panel's build stopped before the page.
    bool IsStrengUnusable() const { return !_StrengDrawable(); }
    CWidgetForm* GetHorsePage() const { return m_pHorseForm; }
    CItemIconBox* GetHorseEquipBox(int entry) const { return entry >= 0 && entry < 4 ? m_pHorseBoxes[entry] : nullptr; }
    engine::Sprite* GetPotentialDigit(int place) const
    {
        return place >= 0 && place < kReelCount ? m_pPotenDigits[place] : nullptr;
    }
    engine::SpriteBatch* GetDigitBatch() const { return m_pDigitBatch; }
    const std::vector<SHorseSkillShow>& GetHorseSkillCells() const { return m_vecHorseSkills; }
    CWidgetForm* GetHorseSkillForm() const { return m_pHSkillForm; }

private:
    CRoleUILogic(const CRoleUILogic&) = delete;
    CRoleUILogic& operator=(const CRoleUILogic&) = delete;

    using SSlot = SWornSlot;

    template <class T>
    T* _Find(const char* name) const
    {
        return m_window.Find<T>(name);
    }
    void _SetTitle(int textId);
    void _ClearSlot(int position);
    CEquipment* _PieceOf(CWidget* widget) const;
    bool _InitSlots();
    bool _BuildReels(CWidgetForm* form);
    void _ReleaseReels();
    void _SetValue(const char* widget, const std::string& value);
    void _ShowAttrValue(int attribute);
    void _ShowRealm();
    // The mount-weapon branch of the tab switch; false ends the switch there.
    bool _SwitchToHorseWeapon();
    void _ListenOpenFun();
    static void _Post(unsigned int id);

    // Frame.
    CWidgetForm* m_pWindow;
    std::string m_strCurTab;
    CStaticText* m_pTitle;
    CButton* m_pCloseBtn;
    CButton* m_pHelpBtn;
    CIcon* m_pRealmIcon;
    CTab* m_pTab;
    COneAnimationShow* m_pSlotEffect;
    COneAnimationShow* m_pRealmEffect;
    uint8_t m_cQuietSwitch;
    uint8_t m_cGemUnusable;
    uint8_t m_cStrengUnusable;
    CCheckbox* m_pHorseBox;
    CCheckbox* m_pGemBox;
    CCheckbox* m_pStrengBox;
    CCheckbox* m_pHorseWeaponBox;
    CWidgetForm* m_pHorseWeaponForm;

    // Role tab.
    CWidgetForm* m_pRoleForm;
    CIcon* m_pChapterIcon;
    CIcon* m_pRingIcon;
    CIcon* m_pBodyIcon;
    CIcon* m_pWeaponMaleIcon;
    CIcon* m_pWeaponFemaleIcon;
    CIcon* m_pFlagIcon;
    CStaticText* m_pGuildName;
    SSlot m_slots[10];
    engine::Vec2 m_fullAppendHome[10];  // where the layout has each full-append marker

    // Fight power and fly-over.
    std::vector<CRollImage*> m_reels;  // retained; 0 the leftmost
    int16_t m_nRollingReel;
    engine::Sprite* m_pFlySprite;
    engine::Action* m_pFlyAction;
    unsigned long long m_ullFlyInstanceId;

    // Mount tab; its widgets are children of the page "form_zq".
    template <class T>
    T* _InPage(const char* name) const;
    bool _InitHorseShow();
    bool _InitGrade();
    bool _InitPoten();
    bool _InitHorseAttr();
    bool _InitHorseEquip();
    CWidgetForm* m_pHorseForm;
    CButton* m_pHorseSkillBtn;
    CIcon* m_pHorseLookIcon;
    CIcon* m_pHorseNameIcon;
    CIcon* m_pHorseStageIcon;
    CIcon* m_pDuanGuIcon;
    CIcon* m_pFireSkillIcon;
    CProgressUI* m_pGradeBar;
    CStaticText* m_pGradeText;
    CStaticImage* m_pPotenPlaces[kReelCount];
    engine::Sprite* m_pPotenDigits[kReelCount];
    CStaticText* m_pHorseAttrTexts[HORSE_ATTR_COUNT];
    engine::SpriteBatch* m_pDigitBatch;
    CItemIconBox* m_pHorseBoxes[4];
    // Mount skill grid: one entry per cell, the grid form and its picture batch.
    std::vector<SHorseSkillShow> m_vecHorseSkills;
    CWidgetForm* m_pHSkillForm;
    engine::SpriteBatch* m_pHSkillBatch;

    // Gem tab.
    CWidgetForm* m_pGemForm;
    CIcon* m_pGemIcons[10];
    CIcon* m_pGemChosenIcon;
    CStaticText* m_pNoGemTxt;
    CStaticText* m_pHoleLines[5];
    CStaticImage* m_pHoleMarks[5];
    CIcon* m_pRewardIcons[4];
    CStaticText* m_pGemTotals[11];
    CStaticText* m_pGemMarks[11];
    CStaticText* m_pGemAttrTotal;
    CStaticText* m_pGemLevelTotal;
    CStaticText* m_pGemAttrCaption;
    CStaticText* m_pGemLevelCaption;
    int m_nGemPos;      // 0-9, -1 none chosen
    int m_nWeakestGem;  // 0-9, -1 none marked yet

    // Strengthen tab.
    bool _StrengDrawable() const { return m_cStrengUnusable == 0 && m_pStrengForm; }
    CEquipment* _ChosenPiece() const;
    void _ShowStrengButtons(bool stepping, int startText, int autoText, int stopText);
    void _HideStrengButtons();
    void _ReadMaterial(const std::string& text);
    void _StopRun();
    CWidgetForm* m_pStrengForm;  // "ui/qh_form1.ui", a child of the page
    CIcon* m_pStrengIcons[11];
    CStaticText* m_pStrengLevels[11];
    CStaticText* m_pStrengMarks[11];
    CButton* m_pDetailBtn;
    CButton* m_pStartBtn;
    CButton* m_pAutoBtn;
    CButton* m_pStopBtn;
    CIcon* m_pSevenIcon;
    CIcon* m_pTenIcon;
    CStaticText* m_pTargetTxt;
    CStaticText* m_pLoseTxt;
    CStaticText* m_pLoseInfoTxt;
    CStaticText* m_pPerTxt;
    CStaticText* m_pNeedMoneyTxt;
    CStaticText* m_pNeedItemTxt;
    CStaticText* m_pHide1Txt;
    CStaticText* m_pHide2Txt;
    uint8_t m_cChosenEquip;  // 0-9, 200 none
    int m_nShownTemplate;
    int m_nMaterialId;
    int m_nMaterialCount;
    int m_nAutoMode;  // 0 automatic strengthening, 1 automatic stage-up, 2 manual
    int m_nStrengState;
    bool m_bReadyForNext;
    bool m_bStrengRedraw;
    uint8_t m_cLowestPos;  // 1-10, 100 none
    std::map<int, bool> m_stageUpReady;

    CWindowHolder m_window;
    CListenerSet m_heroListeners;
    CListenerSet m_busListeners;
    bool m_bOpenFunListened;
};

} // namespace Dax
