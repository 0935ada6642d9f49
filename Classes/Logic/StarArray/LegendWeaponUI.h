#pragma once
// The legend-weapon window "ui/legendweapon.ui": three tabs (star array, cloak, hidden
// weapon), the close button with its bless-value check, the go-shop button and the
// remaining-time warning of the timed first level. The UI hub rebuilds it on every 74
// and hands it the family's messages; it owns the star array page's break panel and grid
// tip and the hidden weapon's break panel, and ticks them.

#include <memory>
#include <string>

#include "Logic/Cloak/CloakModule.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CCheckbox;
class CHideWeaponStartBreakUI;
class CStarGridTips;
class CStartBreakStarArrayUI;
class CStaticImage;
class CTab;
class CStaticText;
class CWidget;
class CWidgetForm;

enum EPAGE_TYPE : int {
    EPAGE_STAR_ARRAY = 0,
    EPAGE_CLOAK = 1,
    EPAGE_HIDDEN_WEAPON = 2,
};

class CLegendWeaponUI : public CObjectBase
{
public:
    static const char* const kLayout;         // "ui/legendweapon.ui"
    static const char* const kWarningLayout;  // "ui/star_warning.ui"
    // Ring tags of the star array page's forms 1 and 3, and the stone effects' tag bases.
    enum { STARFORM_ONE_TAG = 1001, STARFORM_THREE_TAG = 1003, kEffectTagOne = 1124, kEffectTagThree = 1224 };

    CLegendWeaponUI();
    ~CLegendWeaponUI() override;

    bool Init();
    void Destroy();
    // The family's local messages the window handles (74, 76-79, 87-93, 96-98, 106-110): 1;
    // any other id: 0, nothing done.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    void ChangeToPage(EPAGE_TYPE page);
    void OnTabClicked(CWidget* widget);
    void OnCloseBtnClicked(CWidget* widget);
    void OnGoShopBtnClicked(CWidget* widget);
    bool OpenWarningUI();
    void CloseWarningUI();
    void OnWarningBtnClicked(CWidget* widget);
    void OnCloseWarningBtnClicked(CWidget* widget);
    void CloseStarBreakUI();
    void InitCloakPage();
    void DestroyCloakPage();

    // The star array page.
    bool InitStarArrayPage();
    bool InitFormNone();
    bool InitStarForm1();
    bool InitStarForm2();
    bool InitStarForm3();
    bool UpdateStarForm1();
    bool UpdateStarForm2();
    bool UpdateStarForm3();
    void ClearStarUI();
    void OnStoneIconClicked(CWidget* widget);
    void OnStageUpBtnClicked(CWidget* widget);

    // The hidden weapon page.
    bool InitHideWpPage();
    bool InitHideWpFormNone();
    bool InitHideWpForm1();
    bool InitHideWpForm2();
    bool InitHideWpForm3();
    void OnLeftBtnClicked(CWidget* widget);
    void OnRightBtnClicked(CWidget* widget);
    void OnSkillIconClicked(CWidget* widget);
    bool UpdateHideWpForm1(int stage);
    bool UpdateHideWpForm2(int stage);
    bool UpdateHideWpForm3(int stage);
    void ClearHideWpUI();
    void CloseHWStarBreakUI();

    // What tests read back.
    CWidgetForm* GetMainForm() const { return m_window.GetWindow(); }
    CWidgetForm* GetWarningForm() const { return m_warning.GetWindow(); }
    int GetPageType() const { return m_ePageType; }
    int GetHideWpShowStage() const { return m_nHideWpShowStage; }
    CButton* GetHelpButton() const { return m_pHelpBtn; }
    CWidgetForm* GetFormNone() const { return m_pFormNone; }
    CWidgetForm* GetStarForm(int n) const { return n == 1 ? m_pStarForm1 : n == 2 ? m_pStarForm2 : n == 3 ? m_pStarForm3 : nullptr; }
    CStartBreakStarArrayUI* GetStarBreakUI() const { return m_pStarBreakUI; }
    CStarGridTips* GetStarGridTips() const { return m_pStarGridTips; }
    CHideWeaponStartBreakUI* GetHWBreakUI() const { return m_pHWBreakUI; }
    CCloakModule& GetCloakPage() { return m_cloak; }
    CWidgetForm* GetHideWpForm(int n) const { return n == 1 ? m_pHideWpForm1 : n == 2 ? m_pHideWpForm2 : n == 3 ? m_pHideWpForm3 : nullptr; }

private:
    CLegendWeaponUI(const CLegendWeaponUI&) = delete;
    CLegendWeaponUI& operator=(const CLegendWeaponUI&) = delete;

    // Form 1's or 3's grid ring: loaded, tagged, turning.
    bool _InitRing(CWidgetForm* form, const char* formName, const char* container, int tag);
    // Form 1's or 3's turning ring by its tag; null (reported) when it is not there.
    static CWidgetForm* _RingOf(CWidgetForm* form, const char* formName, const char* container, int tag,
                                const char* tagName);
    // The lit grids of a level on a ring: the centre and each grid below the level, its icon
    // tagged with the grid and tapped to its tip (on form 1's own icons too, its lock hidden,
    // when `own` is set).
    bool _LightRing(CWidgetForm* ring, int level, CWidgetForm* own);
    // The ring's seventh position with the fixed item, then the set stones.
    bool _FillRing(CWidgetForm* ring, CWidgetForm* own, int effectTagBase);
    // Set stones on a ring (and on form 1's own icons when `own` is set); false when an
    // icon is missing, which stops the redraw (a bad stone only ends the loop).
    bool _DrawStones(CWidgetForm* ring, CWidgetForm* own, int effectTagBase);
    // Star marks by an id's last digit; false when a picture is missing. Another digit
    // leaves the pictures, reported with `reportId` when `reportOther` is set.
    bool _StarMarks(CWidgetForm* form, int id, bool reportOther, int reportId);
    static bool _SheetReady(const char* sheet, const char* testFrame);
    enum EPageBuilt { kPageFailed, kPageNone, kPageForms };
    // A page's "ui/star_main.ui" in the window's container `page`: the three forms of
    // "ui/star_form<n>.ui" into `forms` when the hero has the feature, otherwise the none
    // form (m_pFormNone); the two texts are reported when a layout does not load.
    EPageBuilt _BuildPage(const char* page, bool owned, const char* mainFailure, const char* formFailure,
                          CWidgetForm** const forms[3]);
    // The none form's text and its button to the mall.
    bool _InitNoneForm(const std::string& text);
    // A second form's fixed texts and its stage-up button.
    bool _InitStageForm(CWidgetForm* form, const char* formName);
    // The stage-up button of a second form hidden: there is no stage after this one.
    bool _HideStageUp(CWidgetForm* form);
    // A hidden-weapon panel's floating weapon form under a tag.
    bool _InitWeapon(CWidgetForm* form, const char* container, int tag);
    bool _WeaponPicture(CWidgetForm* form, const char* container, int tag, int stage);

    CWindowHolder m_window;   // m_pMainForm
    CWindowHolder m_warning;  // m_pWarningForm
    CButton* m_pHelpBtn = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CTab* m_pTab = nullptr;
    CCheckbox* m_pBoxes[3] = {};
    int m_ePageType = -1;
    CWidgetForm* m_pFormNone = nullptr;
    CWidgetForm* m_pStarForm1 = nullptr;
    CWidgetForm* m_pStarForm2 = nullptr;
    CWidgetForm* m_pStarForm3 = nullptr;
    CStartBreakStarArrayUI* m_pStarBreakUI = nullptr;
    CStarGridTips* m_pStarGridTips = nullptr;
    CCloakModule m_cloak;  // the cloak tab, built while it shows
    CWidgetForm* m_pHideWpForm1 = nullptr;
    CWidgetForm* m_pHideWpForm2 = nullptr;
    CWidgetForm* m_pHideWpForm3 = nullptr;
    int m_nHideWpShowStage = 0;
    bool m_bHideWpRefresh = false;
    CHideWeaponStartBreakUI* m_pHWBreakUI = nullptr;
    bool m_bSelecting = false;  // the tab's own callback while ChangeToPage selects a box
};

} // namespace Dax
