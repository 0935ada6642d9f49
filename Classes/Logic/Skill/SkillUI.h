#pragma once
// The skill book window "ui/skill.ui": a row of labels over four pages (sword-method
// skills, heart methods with the dragon-origin star maps, dragon-origin skills, the
// martial realm). Pages are built on first selection and kept until the window goes.
// The hub makes it on 207, deletes it on 208, routes 209-211 and 115104 to it and calls
// Update every frame. One object holds every page; each page has a source file of its own
// (SkillUI.cpp the frame and the two skill lists, SkillUIXinFa.cpp the heart methods,
// SkillUIStarMap.cpp the star maps, SkillUIRealm.cpp the realm).

#include <list>

#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"

// Global names (the display objects and the events live outside the namespace).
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

    // ---- the heart-method page (SkillUIXinFa.cpp) ----
    void LoadXinFaForm();
    bool InitXinFaForm();
    // Releases everything the page holds (the window's destructor calls it); safe when not built.
    void DestroyXinFaForm();
    // Any skill of category 2 in the hero's list.
    bool IsMasteryOfLYWuXue();
    void _UpdateNeedText(unsigned char map, unsigned char star);
    // The page refresh on "UpdateLongYuanPanel" (kind 0 state, 1 star lit, 2 failed).
    void _RefreshLongYuanPage(const CUpdateLongYuanPanel& event);
    // The page's per-frame steps; false skips the rest of the window's frame.
    bool _UpdateXinFaFrame(float dt);
    // Asks to light the next star (115202) when its requirements are met.
    void _ActivateXinFa(CWidget* button);
    // The true-qi flight towards a point of the strip.
    void _ShowActivateUIEffect(const engine::Vec2& target);
    // A one-shot effect at the next star.
    void _ShowUIEffect(const std::string& name);
    void _AttributeSum(unsigned char map, unsigned char stars);
    void AttributeSum(SLongYuanAttr& totals, int map, int stars, int multiplier);
    void AttributeSumWithStrength(const struct SLongYuanStrengthInfo& info);

    // ---- the dragon-origin star maps (SkillUIStarMap.cpp) ----
    enum { kStarMaps = 9, kAllStars = 180 };
    // Per map 1-9 at index map - 1: page name ("ui/<name>.ui"), sprite sheet, star count.
    static const char* const MapName[kStarMaps];
    static const char* const PlistName[kStarMaps];
    static const int StarCount[kStarMaps];

    void _OpenStarMapTipsUI(const void* payload, unsigned int length);
    void _InitLYXinFaStarMap(unsigned char map);
    void _AddLYXinFaStarMap(unsigned char map);
    void _SetCurrentStarMap();
    // The scroll area's page step (page indices, -1 for none).
    void _UpdateStarMap(int leaving, int entering);
    void _AddStarMap(int index);
    void _DelStarMap(int index);
    void _SetIcon(unsigned char map, unsigned char stars);
    void _SetCurrentActivateIcon(int map, int star);
    void _StarMapIconClicked(CWidget* icon);
    void _UpdateTipsData(unsigned char map, unsigned char star);
    std::string _GetEffectContent(const struct SLYXinFaData& record);
    // The star after (map, star) that the strengthening rounds raise; -1, -1 for none.
    void GetNextStrengthStar(int& map, int& star);
    void SetWaitStrengthEff(const struct SLongYuanStrengthInfo& info);

    // ---- the martial realm page (SkillUIRealm.cpp) ----
    bool InitRealmForm();
    // Listeners on the public bus ("BreakRealmEvt", "StrongRealmEvt").
    void UpdateBreakRealmPanel(CBreakRealmEvt& event);
    void UpdateStrongRealmPanel(CStrongRealmEvt& event);

private:
    friend struct CSkillUITestAccess;  // tests reach the page members

    CSkillUI(const CSkillUI&) = delete;
    CSkillUI& operator=(const CSkillUI&) = delete;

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
    // (the realm page adds its forms, buttons, texts and effects here)

    // ---- heart-method and star-map members ----
    // The page's scroll area "xinfa_flip_area"; null without the page.
    CScrollWidget* _XinFaFlipArea() const;
    // The strip's page of a map index 0-8; null when it is not loaded.
    CWidgetForm* _StarMapPage(int index) const;
    // Adds the map's sheet and builds its page into the strip; false when it cannot.
    bool _LoadStarMapPage(int index);
    void _UnloadStarMapPage(int index);
    // Past and current map icons: image, key and tap listener.
    void _DrawMapIcon(CWidgetForm* page, int map, bool current);
    void _PlaceStarTip(CWidgetForm* page, CIcon* star);
    void _ShowSums(const SLongYuanAttr& totals);

    // ---- owned panels and listeners ----
    CStartBreakRealm* m_pBreakRealmUI = nullptr;
    CListenerSet m_listeners;
};

} // namespace Dax
