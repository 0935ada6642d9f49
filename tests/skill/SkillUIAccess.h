/*
 * Passes reads, writes and calls from the tests through to a CSkillUI that the caller supplies;
 * the struct has no state of its own, so its functions are static. Most accessors hand back a
 * member's current value, which a test should fetch again after the page has been rebuilt. The
 * heart-method part also runs the page's own methods, so that a test can step it by hand.
 * XinFaTest first sets the host window through this struct, then loads the page and inspects it
 * the same way.
 */
#pragma once
// The skill book's private members, for the tests of its pages. One definition for the
// whole test binary: every page's accessors live here.

#include "Logic/Skill/SkillUI.h"

namespace Dax {

// The page's members, for the tests.
struct CSkillUITestAccess {
    // Returns a reference to the pointer, so a test can replace it in the page; assigning to the
    // plain pointers returned further down changes only a copy.
    static CWidgetForm*& MainForm(CSkillUI& ui) { return ui.m_SkMainForm; }
    static CCheckbox*& RealmCheck(CSkillUI& ui) { return ui.m_pRealmCheck; }
    static CWidgetForm*& RealmForm(CSkillUI& ui) { return ui.m_pRealmForm; }
    // Realms count from 1 and the array from 0: realm 3 reads element 2, and realm 0 is out of
    // range. The next two accessors count alike.
    static CIcon* Icon(CSkillUI& ui, int realm) { return ui.m_pRealmIcon[realm - 1]; }
    static CStaticImage* Line(CSkillUI& ui, int realm) { return ui.m_pRealmLine[realm - 1]; }
    static CStaticImage* Mark(CSkillUI& ui, int realm) { return ui.m_pCurRealmMark[realm - 1]; }
    static CStaticText* ZhenQi(CSkillUI& ui) { return ui.m_pZhenQiTxt; }
    // Rows count from 0, unlike realms, and writes through the reference reach the page's own
    // record.
    static SRealmAttrProgress& Row(CSkillUI& ui, int row) { return ui.m_realmAttr[row]; }
    static float Gap(CSkillUI& ui, int row) { return ui.m_barGap[row]; }
    static float Target(CSkillUI& ui, int row) { return ui.m_barTarget[row]; }
    static CWidgetForm* Top(CSkillUI& ui) { return ui.m_pTopForm; }
    static CWidgetForm* Bottom(CSkillUI& ui) { return ui.m_pBottomForm; }
    static ::COneAnimationShow* SelectEffect(CSkillUI& ui) { return ui.m_pSelectEffect; }
    static ::COneAnimationShow* RealmEffect(CSkillUI& ui) { return ui.m_pRealmEffect; }
    static CWidgetForm* NotActive(CSkillUI& ui) { return ui.m_pNotActiveForm; }
    static CButton* ActiveButton(CSkillUI& ui) { return ui.m_pActiveRealmBtn; }
    static CWidgetForm* Strong(CSkillUI& ui) { return ui.m_pStrongForm; }
    static CButton* StrongButton(CSkillUI& ui) { return ui.m_pStrongBtn; }
    static CStaticText* StrongCost(CSkillUI& ui) { return ui.m_pStrongCostTxt; }
    static CStaticText* StrongRate(CSkillUI& ui) { return ui.m_pStrongRateTxt; }
    static CStaticText* StrongGain(CSkillUI& ui, int row) { return ui.m_pStrongAttrTxt[row]; }
    static CWidgetForm* Break(CSkillUI& ui) { return ui.m_pBreakForm; }
    static CButton* BreakButton(CSkillUI& ui) { return ui.m_pBreakBtn; }
    static CStaticText* BreakState(CSkillUI& ui) { return ui.m_pBreakStateTxt; }
    static CStaticText* BreakNotice(CSkillUI& ui) { return ui.m_pBreakNewAttrTxt; }
    static CStaticText* BreakFirst(CSkillUI& ui) { return ui.m_pBreakNewAttr1Txt; }
    static CStaticText* BreakSecond(CSkillUI& ui) { return ui.m_pBreakNewAttr2Txt; }
    // The heart-method page and star maps.
    static void XfHost(CSkillUI& ui, CWidgetForm* parent, CStaticText* loading)
    {
        // XinFaTest::Open needs this before LoadXinFaForm, as it builds no other part of the skill
        // book. Only the pointers are stored; the test keeps its own hold on the host window and
        // releases it after deleting the CSkillUI.
        ui.m_pXinFaParent = parent;
        ui.m_pLoadingTxt = loading;
    }
    static CWidgetForm* XfPage(CSkillUI& ui) { return ui.m_pLYXinFaMainForm; }
    static CWidgetForm* XfStrip(CSkillUI& ui) { return ui.m_LYXinFaForm; }
    static CWidgetForm* XfTip(CSkillUI& ui) { return ui.m_pLYTipsForm; }
    static CButton* XfButton(CSkillUI& ui) { return ui.m_pActivateXinFa; }
    static CProgressUI* XfBar(CSkillUI& ui) { return ui.m_pLYProgress; }
    static CStaticImage* XfBarGround(CSkillUI& ui) { return ui.m_pLYProgressBg; }
    static CStaticImage* XfLeft(CSkillUI& ui) { return ui.m_pLeftImage; }
    static CStaticImage* XfRight(CSkillUI& ui) { return ui.m_pRightImage; }
    static COneAnimationShow* XfMarker(CSkillUI& ui) { return ui.m_pLYActivateEffect; }
    static COneAnimationShow* XfOneShot(CSkillUI& ui) { return ui.m_pLYUIEffect; }
    static COneAnimationShow* XfFlight(CSkillUI& ui) { return ui.m_pLYFlyEffect; }
    static int XfMap(CSkillUI& ui) { return ui.m_nCurStarMap; }
    static int XfStars(CSkillUI& ui) { return ui.m_nCurStarNum; }
    static bool XfCanActivate(CSkillUI& ui) { return ui.m_bCanActivate; }
    static engine::Vec2 XfStarPos(CSkillUI& ui) { return ui.m_tStarPos; }
    static CScrollWidget* XfArea(CSkillUI& ui) { return ui._XinFaFlipArea(); }
    // Maps count from 1, so map 9 asks for page 8. XinFaTest::LoadedPages takes null as a map
    // whose page is not in the strip.
    static CWidgetForm* XfMapPage(CSkillUI& ui, int map) { return ui._StarMapPage(map - 1); }
    static bool XfFrame(CSkillUI& ui, float dt) { return ui._UpdateXinFaFrame(dt); }
    // Both numbers pass unchanged, without the minus one of XfMapPage, so callers must use the
    // numbering _UpdateStarMap expects.
    static void XfStep(CSkillUI& ui, int leaving, int entering) { ui._UpdateStarMap(leaving, entering); }
    // Drops the page's pointers once the test has taken the page away.
    static void ForgetPage(CSkillUI& ui) { ui._ForgetRealmPage(); }
};

} // namespace Dax
