#pragma once
// Another player's panel "ui/otherplayer.ui": his role tab (figure, worn pieces, fight
// power, realm), his attributes and his mount, from the two records the server answers
// a view request with. One class spread over files by tab (SeeOtherInfo.cpp the frame and
// readers, SeeOtherInfoRole.cpp the role tab and the piece builders, SeeOtherInfoAttr.cpp
// the attribute rows and the fight-power helpers, SeeOtherInfoMenu.cpp the interaction
// menu beside it). Created and deleted by the UI hub; main thread only.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Types.h"
#include "Logic/CharacterPanel/HorseSkillShow.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "Logic/OtherPlayer/HorsePage.h"
#include "Logic/OtherPlayer/OtherPlayerRecords.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace engine {
class Node;
}

namespace Dax {

class CButton;
class CCheckbox;
class CEquipment;
class CIcon;
class CItemIconBox;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CTab;
class CWidget;
class CWidgetForm;

class CSeeOtherInfo : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/otherplayer.ui"
    static const char* const kRoleTab;   // "player_btn_juese_u1"
    static const char* const kAttrTab;   // "ability_btn_shuxing_u1"
    static const char* const kHorseTab;  // "mounts_btn_bqzq_u1"

    // A temporary piece built from a record entry; the caller owns it.
    typedef std::unique_ptr<CEquipment> Piece;

    CSeeOtherInfo();
    ~CSeeOtherInfo() override;

    // 103108, 126112, local 511/512; always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OnOtherInfo(const void* payload, unsigned int length);
    void OnOtherHorseInfo(const void* payload, unsigned int length);

    bool Init();
    void Clear();
    void OnTabButtonClicked(CWidget* widget);
    void OnBtnCloseClicked(CWidget* widget);

    // ---- role tab ----
    bool InitRoleTab();
    void ShowRoleDataToUI();
    void HideControl();
    void ShowEquipByPos(int position);
    void ShowSingleEquip(int position, Piece piece);
    void ShowPlayer();
    Piece GetEquipByPos(int index) const;
    Piece GetEquipByPosTmp(int position) const;
    CEquipment* GetEquipTempletByPos(int position) const;
    Piece GetHorseEquipByPos(int index) const;
    Piece GetHorseEquipByPosTmp(int index) const;
    int GetWearPositionByIcon(CIcon* icon) const;
    void OnEquipClicked(CWidget* widget);
    void OnFlagIconClicked(CWidget* widget);

    // ---- attributes tab ----
    bool InitAttrTab();
    void ShowAtrributeDataToUI();
    int GetValueByAttrType(int id) const { return m_stOtherInfo.GetValueByAttrType(id); }
    int GetEquipFightPower() const;
    int GetHorseFightPower() const;
    static int GetFightPowerFactor(int attribute);

    // ---- mount tab "form_zq" ----
    bool InitHorseTab();
    bool InitHorseEquip();
    void ShowHorseDataToUI();
    bool UpdateHorseData();
    bool UpdateHorseSkillShow();
    CWidgetForm* CreateHSkillForm();
    void HorseSkillClicked(CWidget* widget);
    void OnHorseEquipClicked(CWidget* widget);

    // ---- compare view "ui/player2.ui": the hero's own data beside the panel ----
    void BBKBtnClick(CWidget* widget);
    void OnBBKCloseClick(CWidget* widget);
    void InitBBK(const std::string& tab);
    void OnCloseBBK();
    bool _ClearMasterColumn(CWidgetForm* host, const char* page);
    void ShowMasterData(CWidgetForm* host);
    void ShowMasterAttrData(CWidgetForm* host);
    void ShowMasterHorseData(CWidgetForm* host);
    void ShowMasterEquip(CWidgetForm* page);
    void ShowMaster(CWidgetForm* page);
    void ShowFightPower(CWidgetForm* page);
    void IconClick(CWidget* widget);
    void OnHorseEquipIcon(CWidget* widget);
    unsigned char GetMasterHorseEquipPos(CItemIconBox* box) const;

    // ---- interaction menu "ui/main_jiaohu3.ui" ----
    void InitJiaoHu();
    void OnPrivite(CWidget* widget);
    void OnTroop(CWidget* widget);
    void OnGuild(CWidget* widget);
    void OnFriend(CWidget* widget);
    void OnStall(CWidget* widget);
    void OnMarry(CWidget* widget);
    void OnDeal(CWidget* widget);

    // ---- for tests and the host's summary ----
    CWidgetForm* GetMenuWindow() const { return m_menu.GetWindow(); }
    CWidgetForm* GetWindow() const { return m_pSeeOtherInfoForm; }
    const std::string& GetCurTabName() const { return m_strCurTab; }
    bool IsInited() const { return m_bInited; }
    const SOtherInfo& GetOtherInfo() const { return m_stOtherInfo; }
    const SOthersHorseInfo& GetOthersHorseInfo() const { return m_stOthersHorseInfo; }
    COneAnimationShow* GetRealmEffect() const { return m_pRealmEffect; }
    CWidgetForm* GetCompareWindow() const { return m_compare.GetWindow(); }
    CWidgetForm* GetCompareHost() const { return m_pMaxForm; }
    COneAnimationShow* GetMasterRealmEffect() const { return m_pMasterRealmEffect; }
    CWidgetForm* GetHorseSkillForm() const { return m_pHSkillForm; }
    const std::vector<SHorseSkillShow>& GetHorseSkillCells() const { return m_vHorseSkillShow; }
    CItemIconBox* GetHorseEquipBox(int slot) const { return slot >= 0 && slot < 4 ? m_pHorseEquipBox[slot] : nullptr; }
    CItemIconBox* GetMasterHorseEquipIcon(int slot) const
    {
        return slot >= 0 && slot < 4 ? m_pMasterHorseEquipIcons[slot] : nullptr;
    }
    CWidgetForm* GetMasterSkillForm() const { return m_pMasterSkillForm; }

private:
    CSeeOtherInfo(const CSeeOtherInfo&) = delete;
    CSeeOtherInfo& operator=(const CSeeOtherInfo&) = delete;

    using SSlot = SWornSlot;

    void _RefreshCurrentTab();
    void _ShowRealm();
    void _ShowFightPower();

    CWidgetForm* m_pSeeOtherInfoForm;
    CWindowHolder m_window;
    std::string m_strCurTab;
    bool m_bInited;
    bool m_bFailed;  // a layout that could not be built: the panel stays inert
    SOtherInfo m_stOtherInfo;
    SOthersHorseInfo m_stOthersHorseInfo;

    // Frame.
    CButton* m_pCloseBtn;
    CButton* m_pCompareBtn;
    CTab* m_pTab;

    // Role tab.
    CWidgetForm* m_pRoleForm;
    CCheckbox* m_pRoleBox;
    CIcon* m_pChapterIcon;
    CStaticImage* m_pChapterFrame;
    CStaticText* m_pNameText;
    CStaticText* m_pSpouseText;
    CStaticText* m_pGuildNameText;
    CIcon* m_pFigureIcon;
    CIcon* m_pWeaponMaleIcon;
    CIcon* m_pWeaponFemaleIcon;
    CIcon* m_pFlagIcon;
    CIcon* m_pRealmIcon;
    CStaticImage* m_pFightPowerDigit[10];
    SSlot m_pEquipSlot[10];
    engine::Vec2 m_fullAppendHome[10];  // where the layout has each full-append marker
    COneAnimationShow* m_pRealmEffect;

    // Attributes tab: the value of row k is m_pAttrText[2k - 1], its label m_pAttrText[2k - 2].
    CCheckbox* m_pAttrBox;
    CStaticText* m_pAttrText[34];

    // Mount tab: the page's widgets, the grid and the pieces the boxes show (owned).
    CCheckbox* m_pHorseLable;
    CWidgetForm* m_pHorseForm;
    SHorsePage m_horsePage;
    engine::Node* m_pHorseBatch;
    CScrollWidget* m_pHorseScroll;
    CWidgetForm* m_pHSkillForm;
    engine::Node* m_pHSkillBatch;
    std::vector<SHorseSkillShow> m_vHorseSkillShow;
    CItemIconBox* m_pHorseEquipBox[4];
    CEquipment* m_pHorseEquip[4];

    // Compare view: its window, the page host and the page now shown.
    CWindowHolder m_compare;
    CButton* m_pBBKCloseBtn;
    CWidgetForm* m_pMaxForm;
    CWidgetForm* m_pMasterForm;
    CWidgetForm* m_pMasterAttrForm;
    CWidgetForm* m_pMasterHorseForm;
    CWidgetForm* m_pMasterSkillForm;
    engine::Node* m_pMasterSkillBatch;
    COneAnimationShow* m_pMasterRealmEffect;
    CItemIconBox* m_pMasterHorseEquipIcons[4];

    // Interaction menu: "btn1" to "btn7".
    CWindowHolder m_menu;
    CButton* m_pMenuBtn[7];
    bool m_bMenuTried;
};

} // namespace Dax
