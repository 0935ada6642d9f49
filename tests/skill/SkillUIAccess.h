#pragma once
// The skill book's private members, for the tests of its pages. One definition for the
// whole test binary: every page's accessors live here.

#include "Logic/Skill/SkillUI.h"

namespace Dax {

// The page's members, for the tests.
struct CSkillUITestAccess {
    static CWidgetForm*& MainForm(CSkillUI& ui) { return ui.m_SkMainForm; }
    static CCheckbox*& RealmCheck(CSkillUI& ui) { return ui.m_pRealmCheck; }
    static CWidgetForm*& RealmForm(CSkillUI& ui) { return ui.m_pRealmForm; }
    static CIcon* Icon(CSkillUI& ui, int realm) { return ui.m_pRealmIcon[realm - 1]; }
    static CStaticImage* Line(CSkillUI& ui, int realm) { return ui.m_pRealmLine[realm - 1]; }
    static CStaticImage* Mark(CSkillUI& ui, int realm) { return ui.m_pCurRealmMark[realm - 1]; }
    static CStaticText* ZhenQi(CSkillUI& ui) { return ui.m_pZhenQiTxt; }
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
    // Drops the page's pointers once the test has taken the page away.
    static void ForgetPage(CSkillUI& ui) { ui._ForgetRealmPage(); }
};

} // namespace Dax
