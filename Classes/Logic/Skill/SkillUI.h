#pragma once
// The skill book window "ui/skill.ui": a row of labels over four pages (sword-method
// skills, heart methods with the dragon-origin star maps, dragon-origin skills, the
// martial realm). Pages are built on first selection and kept until the window goes.
// The hub makes it on 207, deletes it on 208, routes 209-211 and 115104 to it and calls
// Update every frame. One object holds every page; each page has a source file of its own
// (SkillUI.cpp the frame and the two skill lists, SkillUIXinFa.cpp the heart methods,
// SkillUIStarMap.cpp the star maps, SkillUIRealm.cpp the realm).

#include <list>
#include <string>

#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

// The events the window listens to (SDK/core/Events.h).
class CAddSkill;
class CBreakRealmEvt;
class CCMoneyUpdate;
class CLevUpSkill;
class COpenFunEvent;
class CRoleAttrChanged;
class CSkillInfoChangeEvent;
class CStrongRealmEvt;
class CUpdateLongYuanPanel;
class COneAnimationShow;

// The display objects and the events live outside Dax.
class COneAnimationShow;
class CBreakRealmEvt;
class CStrongRealmEvt;
class CUpdateLongYuanPanel;

namespace Dax {

class CButton;
class CCheckbox;
class CIcon;
class CProgressUI;
class CScrollWidget;
class CSkillButtonUI;
class CStartBreakRealm;
class CStaticImage;
class CStaticText;
class CTab;
class CWidget;
class CWidgetForm;
struct SLongYuanAttr;
struct SRealmInfo;

// One attribute row of the realm page; widgets borrowed from the page.
struct SRealmAttrProgress {
    CStaticText* m_pNameTxt = nullptr;
    CStaticText* m_pValueTxt = nullptr;
    CProgressUI* m_pProgress = nullptr;
    CStaticImage* m_pFrameImg = nullptr;
    CStaticImage* m_pPlusImg = nullptr;
    CStaticText* m_pStepTxt = nullptr;
};

class CSkillUI : public CObjectBase
{
public:
    enum { kRealmCount = 8, kAttrTexts = 7 };

    CSkillUI();
    ~CSkillUI() override;

    // ---- the window frame and the two skill lists (SkillUI.cpp) ----
    // False leaves the hub without a skill book.
    bool Init();
    void Destroy();
    // Local 209-211, server 115104; other ids are ignored.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    void LoadMoZiForm();
    bool InitMoZiForm();
    void DestroyMoZiForm();
    void LoadLYWXForm();
    bool InitXinFaSkill();
    void DestroyXinFaSkill();
    void LoadJinJieForm();

    void _ClickLable(CWidget* label);
    void _CloseUI(CWidget* button);
    void _ReqLongYuanOpen();
    // The skill lists' layout: children stacked from the last at the bottom to the first
    // at the top, centred; the container takes their summed height.
    void _UpdatePostion(CWidgetForm* form);

    // Listeners of the hero, the bag and the public bus.
    void _SkillLevelUpListen(CLevUpSkill& event);
    void _SkillAddListen(CAddSkill& event);
    void OnSkillInfoChange(CSkillInfoChangeEvent& event);
    void _UpdateMoney(CCMoneyUpdate& event);
    void _UpdateZhenQi(CRoleAttrChanged& event);
    void _UpdateLongYuanPanel(CUpdateLongYuanPanel& event);
    void _OpenFunCallBack(COpenFunEvent& event);
    // The help button's listener: the help text of the button's tag.
    void _ShowHelp(CWidget* button);

    // One of the two skill-list pages: its layout and widget names and the category listed.
    struct SListPage;

    // What the hub and tests read back.
    CWidgetForm* GetWindow() const { return m_SkMainForm; }
    CTab* GetLabelTab() const { return m_pLabelTab; }
    CButton* GetHelpButton() const { return m_pHelpBtn; }
    CWidgetForm* GetMoZiList() const { return m_pMoZiList; }
    CWidgetForm* GetLYSkillList() const { return m_pLYSkillList; }
    const std::list<CSkillButtonUI*>& GetSkillButtons() const { return m_SkillBtnList; }
    CStartBreakRealm* GetBreakRealmUI() const { return m_pBreakRealmUI; }

    // ---- the heart-method page (SkillUIXinFa.cpp) ----
    void LoadXinFaForm();
    bool InitXinFaForm();
    void DestroyXinFaForm();
    // Any skill of category 2 in the hero's list.
    bool IsMasteryOfLYWuXue();
    void _UpdateNeedText(unsigned char map, unsigned char star);
    // The page refresh on "UpdateLongYuanPanel" (kind 0 state, 1 star lit, 2 failed).
    void _RefreshLongYuanPage(const CUpdateLongYuanPanel& event);
    // The page's per-frame steps; false skips the rest of the window's frame.
    bool _UpdateXinFaFrame(float dt);

    // ---- the dragon-origin star maps (SkillUIStarMap.cpp) ----
    void _OpenStarMapTipsUI(const void* payload, unsigned int length);

    // ---- the martial realm page (SkillUIRealm.cpp) ----
    bool InitRealmForm();
    bool InitRealmNotActiveForm();
    bool InitRealmStrongForm();
    bool InitRealmBreakForm();
    // A new hidden show of "animation/effect/<key>/" under the parent (z 10010); the old
    // one goes first. Null without animation or parent.
    ::COneAnimationShow* CreateRealmSelectEffect(::COneAnimationShow* old, CWidget* parent, const std::string& key);
    void OnRealmIconClick(CWidget* widget);
    // Fills the rows for the shown realm and picks the bottom form.
    void SetRealmAttriValue(const SRealmInfo& info, int shown);
    // One row; format 1 integer, 2 hundredths as a percentage. True when hidden or full.
    bool SetProgressValue(const SRealmInfo& info, SRealmAttrProgress& row, int start, int limit, int gain,
                          float& gap, float& target, int format);
    void SetNotActiveAttrValue(int shown);
    void SetCtrText(CStaticText* text, int value, const std::string& label, int format);
    void SetIsNewAttr(int shown);
    void SetTxtColor(SRealmAttrProgress& row, int heroLimit, int shownLimit);
    void SetStrongFormView(const SRealmInfo& info);
    void SetOneAttrVisible(const SRealmInfo& info, int start, int gain, int limit, CStaticText* text);
    void SetBreakFormView(const SRealmInfo& info, int shown);
    bool BreakIsCanGetNewAttr(int heroLimit, int nextLimit);
    bool IsFullAttr(const SRealmInfo& info);
    // Whether the hero pays one strengthening; if not, says what is missing.
    bool IsMeetStrongCondition();
    void SetCurrentActiveRealm(const SRealmInfo& info);
    void OnActiveRealmBtnClick(CWidget* widget);
    void OnStrongBtnClick(CWidget* widget);
    void OnBreakRealmBtnClick(CWidget* widget);
    // Listeners on the public bus ("BreakRealmEvt", "StrongRealmEvt").
    void UpdateBreakRealmPanel(CBreakRealmEvt& event);
    void UpdateStrongRealmPanel(CStrongRealmEvt& event);

private:
    friend struct CSkillUITestAccess;  // tests reach the page members

    CSkillUI(const CSkillUI&) = delete;
    CSkillUI& operator=(const CSkillUI&) = delete;

    bool _InitListPage(const SListPage& page, CWidgetForm*& form, CStaticText*& zhenQi, CStaticText*& money,
                       CWidgetForm*& list);
    void _DestroyListPage(CWidgetForm*& form, CStaticText*& zhenQi, CStaticText*& money, CWidgetForm*& list);
    void _DeleteBreakRealm();
    void _SetHelp(bool shown, int textId);

    // ---- frame members ----
    CWidgetForm* m_SkMainForm = nullptr;
    CWidgetForm* m_pMoZiParent = nullptr;
    CWidgetForm* m_pXinFaParent = nullptr;
    CWidgetForm* m_pLYSkillParent = nullptr;
    CWidgetForm* m_pMoZiForm = nullptr;
    CWidgetForm* m_pMoZiList = nullptr;
    CWidgetForm* m_LYXinFaForm = nullptr;
    CWidgetForm* m_pLYXinFaMainForm = nullptr;
    CWidgetForm* m_pLYSkillList = nullptr;
    CWidgetForm* m_pLYSkillForm = nullptr;
    CWidgetForm* m_pLYTipsForm = nullptr;
    CProgressUI* m_pLYProgress = nullptr;
    CStaticImage* m_pLYProgressBg = nullptr;
    CStaticText* m_pLYProgressTxt = nullptr;
    CStaticText* m_pLoadingTxt = nullptr;
    CButton* m_pActivateXinFa = nullptr;
    CTab* m_pLabelTab = nullptr;
    CCheckbox* m_pXinFaLabel = nullptr;
    CCheckbox* m_pLYSkillLabel = nullptr;
    CButton* m_pHelpBtn = nullptr;
    CStaticText* m_pMoZiZhenQiTxt = nullptr;
    CStaticText* m_pMoZiMoneyTxt = nullptr;
    CStaticText* m_pLYZhenQiTxt = nullptr;
    CStaticText* m_pLYMoneyTxt = nullptr;
    CStaticText* m_pLYSkillZhenQiTxt = nullptr;
    CStaticText* m_pLYSkillMoneyTxt = nullptr;
    CStaticText* m_pLYAttrTxt[kAttrTexts] = {};
    COneAnimationShow* m_pLYUIEffect = nullptr;
    COneAnimationShow* m_pLYActivateEffect = nullptr;
    COneAnimationShow* m_pLYFlyEffect = nullptr;
    CStaticImage* m_pLeftImage = nullptr;
    CStaticImage* m_pRightImage = nullptr;
    float m_fActivateTime = 0.f;
    bool m_bCanActivate = true;
    int m_nScrollPos = -1;
    int m_nCurStarMap = -1;
    int m_nCurStarNum = -1;
    std::list<CSkillButtonUI*> m_SkillBtnList;
    float m_fFlyTime = -2.f;
    engine::Vec2 m_tStarPos;
    CCheckbox* m_pRealmCheck = nullptr;
    CWidgetForm* m_pRealmForm = nullptr;

    // ---- realm page members ----
    CIcon* m_pRealmIcon[kRealmCount] = {};
    CStaticText* m_pZhenQiTxt = nullptr;
    CStaticImage* m_pRealmLine[kRealmCount] = {};
    CStaticImage* m_pCurRealmMark[kRealmCount] = {};
    SRealmAttrProgress m_realmAttr[kRealmCount];
    float m_barGap[kRealmCount] = {};
    float m_barTarget[kRealmCount] = {};
    CWidgetForm* m_pTopForm = nullptr;
    CWidgetForm* m_pBottomForm = nullptr;
    ::COneAnimationShow* m_pSelectEffect = nullptr;
    ::COneAnimationShow* m_pRealmEffect = nullptr;  // tag: the icon's key
    CWidgetForm* m_pNotActiveForm = nullptr;
    CButton* m_pActiveRealmBtn = nullptr;
    CWidgetForm* m_pStrongForm = nullptr;
    CButton* m_pStrongBtn = nullptr;
    CStaticText* m_pStrongCostLabel = nullptr;
    CStaticText* m_pStrongCostTxt = nullptr;
    CStaticText* m_pStrongRateTxt = nullptr;
    CStaticText* m_pStrongAttrTxt[kRealmCount] = {};
    CWidgetForm* m_pBreakForm = nullptr;
    CStaticText* m_pBreakStateTxt = nullptr;
    CStaticText* m_pBreakNewAttrTxt = nullptr;
    CStaticText* m_pBreakNewAttr1Txt = nullptr;
    CStaticText* m_pBreakNewAttr2Txt = nullptr;
    CButton* m_pBreakBtn = nullptr;
    // A build that stops leaves no pointer into the page it dropped.
    void _ForgetRealmPage();
    void _SelectHeroRealm();

    // ---- heart-method and star-map members ----
    // (the heart-method and star-map pages add theirs here)

    // ---- owned panels and listeners ----
    CStartBreakRealm* m_pBreakRealmUI = nullptr;
    // Holds m_SkMainForm from its layout to its removal.
    CWindowHolder m_window{m_SkMainForm};
    CListenerSet m_listeners;
};

} // namespace Dax
