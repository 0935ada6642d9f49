#pragma once
// The pet window: the list of pet names with their heads on the left, the go-fight or
// rest button on the selected row, and a page for the selected pet: the appointment
// page of a pet the hero does not own yet, or the owned pet's page (fitting, then
// spirit training). The UI hub makes it on 216, ticks it, hands it 218 (a pet was
// gained) and deletes it on 217. Requests go out without waiting for the answer; the
// server's pet records (the pet data manager) are what the pages read.

#include <list>
#include <map>
#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CNewAnimation;
class CCBackPackItemUpdate;
class CCMoneyUpdate;
class CDeffenderAttrChanged;
class CRoleAttrChanged;

namespace engine {
class Sprite;
class SpriteBatch;
}

namespace Dax {

class CButton;
class CCheckbox;
class CIcon;
class CPet;
class CPetTemplateAttribute;
class CRolePetInstAttrib;
class CProgressUI;
class CRadioGroup;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CPetUILogic : public CObjectBase
{
public:
    static const char* const kLayout;        // "ui/pet.ui"
    static const char* const kSheet;         // "ui/pet.plist"
    static const char* const kNameLayout;    // "ui/petflip.ui"
    static const char* const kAppointLayout; // "ui/inactivepet.ui"
    static const char* const kFitLayout;     // "ui/activepet.ui"
    static const char* const kEffectFolder;  // "animation/effect/ui/309/"
    static const char* const kFigureRoot;    // "animation/effect/ui/roleshow/pet/"
    static const int kRowHeight = 90;
    static const int kSkillCells = 12;
    static const int kFigureAction = 47, kEffectEnd = 48;

    enum EPageState { kIdle = 0, kAppointing = 1, kFitting = 2, kTraining = 3 };

    CPetUILogic();
    ~CPetUILogic() override;

    // 216's payload: nothing (template 1) or an unsigned 32-bit template id. False, with
    // a log line, for anything else.
    static bool ReadOpenPayload(const void* payload, unsigned int length, unsigned int& petTemplateId);

    void OpenUI(unsigned int petTemplateId);
    void CloseUI();
    // 218: the pet of an unsigned 32-bit template id was gained; 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // ---- the frame ----
    bool _InitMainUI();
    bool _InitPetNameScrollUI(unsigned int petTemplateId);
    bool _FillViewPetScroll();
    bool _AddNameBtnToScroll(int petTemplateId, bool owned);
    static void _SetNameColor(CCheckbox* box, unsigned short quality, bool owned);
    bool _SetPetInfoBySel(int row);
    void _ShowGoFightBtn(int row);
    void _ShowGoBackBtn(int row);
    void _ShowOnFightImg(int row);
    int _GetSelectPetId() const;
    int _GetIndexByTempId(int petTemplateId) const;
    void _FlashUI();
    bool _FlashNameArea();
    bool _FlashViewArea();

    void _OnCloseBtnClicked(CWidget* widget);
    void _OnPetBtnClicked(CWidget* widget);
    void _OnPetGoFightBtnClicked(CWidget* widget);
    void _OnPetGoBackBtnClicked(CWidget* widget);
    void OnViewBeautyGirlClicked(CWidget* widget);
    void _OnSkillBtnClicked(CWidget* widget);
    void _OnSkillBtnDubbleClicked(CWidget* widget);
    void _OnHelpBtnClicked(CWidget* widget);

    void _CallBackBagItemChange(CCBackPackItemUpdate& event);
    void _CallBackMoneyChange(CCMoneyUpdate& event);
    void _CallBackRoleLevelChange(CDeffenderAttrChanged& event);
    void _UpdateZhenQi(CRoleAttrChanged& event);

    // ---- the appointment page ----
    bool _InitAppointUI(int petTemplateId);
    bool _SetAppointConditionCallBack() { return true; }
    bool _SetAppointFormView(const CPetTemplateAttribute* record, int petTemplateId);
    bool _AddPetActionToUI(const std::string& folder, bool ownedPage);
    bool _CanAppoint(int petTemplateId) const;
    void _OnAppointBtnClicked(CWidget* widget);
    void _UpdateAppoint();

    // ---- the owned pet's page ----
    bool _InitFitUI(int petTemplateId);
    bool _SetFitFormView(int petTemplateId);
    bool _SetFitAddAttr(int petTemplateId);
    bool SetMLAddAttr(int petTemplateId);
    void _SetViewFitAtt(int petTemplateId);
    void SetViewMLAtt(int petTemplateId);
    static int _GetFitValue(const CPetTemplateAttribute* record, bool firstFit, int attribute);
    static int GetMLValue(const CPetTemplateAttribute* record, int attribute);
    bool _SetFitNeed(int petTemplateId);
    bool SetMLNeed(int petTemplateId);
    bool _SetFitSkillScroll(int petTemplateId);
    bool _SetFitPetLv(int petTemplateId);
    bool _SetFitPetFightInfo(int petTemplateId);
    bool _CanFit(int petTemplateId) const;
    bool IsCanML(int petTemplateId) const;
    void _OnFitBtnClicked(CWidget* widget);
    void OnMLBtnClicked(CWidget* widget);
    void _UpdateFit(float dt);
    void UpdateML(float dt);

    // ---- what tests and the host read ----
    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CWidgetForm* GetNameList() const { return m_pNameBtnContainer; }
    CWidgetForm* GetPageForm() const { return m_pPageForm; }
    CRadioGroup* GetNameGroup() const { return m_pNameBtnGroup; }
    CButton* GetGoFightButton() const { return m_pGoFight; }
    CButton* GetRestButton() const { return m_pRest; }
    CStaticImage* GetFightFrame() const { return m_pFightFrame; }
    CButton* GetAppointButton() const { return m_pAppointBtn; }
    CScrollWidget* GetFlipArea() const { return m_pFlipArea; }
    CNewAnimation* GetPetShow() const { return m_pPetShow; }
    CNewAnimation* GetShadeShow() const { return m_pShadeShow; }
    CIcon* GetSkillIcon(int cell) const { return cell >= 0 && cell < kSkillCells ? m_pSkillIcons[cell] : nullptr; }
    engine::Sprite* GetSkillFrame(int i) const { return i >= 0 && i < 3 ? m_pSkillFrames[i] : nullptr; }
    int GetPageState() const { return m_nPageState; }
    int GetPageKind() const { return m_nPageKind; }
    int GetSelectedFromTop() const { return m_nSelFromTop; }
    unsigned char GetFadeOpacity() const { return m_cOpacity; }
    bool IsFadeDone() const { return m_bFadeDone; }
    bool IsFadeStarted() const { return m_bFadeStarted; }
    bool IsRefreshWanted() const { return m_bRefreshWanted; }
    int GetGainedPet() const { return m_nGainedPet; }
    // Template ids of the rows from the top.
    std::list<int> RowsFromTop() const;

private:
    CPetUILogic(const CPetUILogic&) = delete;
    CPetUILogic& operator=(const CPetUILogic&) = delete;

    CCheckbox* _RowBox(int row) const;
    engine::Node* _RowHead(int row) const;
    // The owned pet's page widgets, by name, from the current page form.
    template <class T>
    T* _Page(const char* name) const;
    // Replaces the page form's contents by a freshly loaded page.
    void _TakePage(CWidgetForm* page);
    void _ClearPageRefs();
    void _SetAttribRows(int petTemplateId, bool training);
    // What the fit and the training views share: the attribute rows with what the pet has
    // gained, the view's button, its count and whether a round is open now. The pet and
    // its record are null when the view cannot be shown; the button is null when missing.
    struct SCultivateView {
        const CRolePetInstAttrib* pet = nullptr;
        const CPetTemplateAttribute* record = nullptr;
        CButton* button = nullptr;
    };
    SCultivateView _ShowCultivateView(int petTemplateId, bool training);
    // The view's title and the caption of its requirements (text id, with its fallback).
    void _SetCultivateTitle(const std::string& title, int caption);
    // Sends a fit or training request for the selected pet; its template id, or -1 (the
    // click named by action in the report) when none is selected or owned.
    int _SendCultivate(unsigned int request, const char* action);
    // The effect over the shaman frame, afresh with the action; false when it cannot be shown.
    bool _PlayShade(int action);
    void _StartCultivateEffect(int state);
    void _UpdateCultivate(float dt, bool training);
    void _RemoveShade();
    CPet* _PetTemplet(int petTemplateId) const;
    const CPetTemplateAttribute* _Record(int petTemplateId) const;

    int m_nSelFromTop = 0;
    std::map<int, int> m_rows;       // row tag (0 the bottom) -> template id
    std::map<int, int> m_attribRows; // attribute row -> attribute type
    std::map<int, int> m_skillMap;   // skill cell -> skill id
    CIcon* m_pSkillIcons[kSkillCells] = {};
    int m_nPageState = kIdle;
    CNewAnimation* m_pPetShow = nullptr;
    CNewAnimation* m_pShadeShow = nullptr;
    engine::Sprite* m_pSkillFrames[3] = {};
    bool m_bAppointRunning = false;
    bool m_bAppointDone = false;
    bool m_bRefreshWanted = false;
    int m_nGainedPet = -1;
    bool m_bRefreshing = false;
    // The fit and training effect: final action played, fade started, fade done,
    // fading out, the figure's opacity.
    bool m_bFinalPlayed = false;
    bool m_bFadeStarted = false;
    bool m_bFadeDone = false;
    bool m_bFadingOut = true;
    unsigned char m_cOpacity = 255;
    bool m_bEffectLogged = false;  // a missing figure is logged once per effect

    CWindowHolder m_window;
    CScrollWidget* m_pFlipArea = nullptr;
    CWidgetForm* m_pPageForm = nullptr;
    CWidgetForm* m_pDanceForm = nullptr;
    CWidgetForm* m_pShamanForm = nullptr;
    CButton* m_pClose = nullptr;
    CStaticImage* m_pMarkUp = nullptr;
    CStaticImage* m_pMarkDown = nullptr;
    CButton* m_pHelp = nullptr;
    CWidgetForm* m_pNameBtnContainer = nullptr;
    CRadioGroup* m_pNameBtnGroup = nullptr;
    CButton* m_pGoFight = nullptr;
    CButton* m_pRest = nullptr;
    CStaticImage* m_pFightFrame = nullptr;

    // Appointment page widgets the frame's callbacks read.
    CButton* m_pAppointBtn = nullptr;
    CStaticImage* m_pShamanFrame = nullptr;
    CStaticText* m_pNeedLevel = nullptr;
    CStaticText* m_pNeedItem1 = nullptr;
    CStaticText* m_pNeedItem2 = nullptr;
    CStaticText* m_pNeedMoney = nullptr;

    // Owned pet's page widgets the frame's callbacks read.
    CScrollWidget* m_pSkillScroll = nullptr;
    CProgressUI* m_pLevelBar = nullptr;
    CStaticText* m_pLevelText = nullptr;
    CStaticText* m_pFightTexts[5] = {};
    CStaticText* m_pZhenQi = nullptr;
    CStaticText* m_pMoneyCost = nullptr;
    CStaticText* m_pTitle = nullptr;
    engine::SpriteBatch* m_pGridBatch = nullptr;

    int m_nPageKind = 0;
    std::list<int> m_companions;
    CListenerSet m_listeners;
};

} // namespace Dax
