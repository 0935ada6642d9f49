/*
 * Fills and shows the tip for one level of a passive skill. Init loads the layout, binds its
 * children, finds the level record by key and through it the skill record, writes texts and icon,
 * and places the window last. A load, binding or record failure closes the window again. The close
 * button only posts a request through skilltip, while CloseTips and the destructor close the
 * window directly.
 */
#include "Logic/Skill/PassiveSkillTipsUI.h"

#include <string>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/WidgetListener.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {
const char* const kLogFile = "CPassiveSkillTipsUI.log";
const char* const kLayout = "ui/passiveskilltips.ui";

// The children the layout lacks or holds with another kind, for the log line.
std::string Unbound(const CWindowHolder& window) {
    // Missing children come first, then mistyped ones, joined as "icon, intro_txt".
    std::string names;
    for (const std::vector<std::string>* list : {&window.GetMissing(), &window.GetMistyped()})
        for (const std::string& name : *list)
            names += (names.empty() ? "" : ", ") + name;
    return names;
}
}  // namespace

CPassiveSkillTipsUI::CPassiveSkillTipsUI() {}

CPassiveSkillTipsUI::~CPassiveSkillTipsUI() { _Clear(); }

bool CPassiveSkillTipsUI::Init(std::string key) { return _InitPassiveSkillTipsUI(key); }

// The result is false in every case, so a failing step can log, clean up and leave with one
// return.
bool CPassiveSkillTipsUI::_Fail(const char* line) {
    CLoging::Inst().Log(kLogFile, "%s", line);
    // Nothing half-built is kept: a form held but never shown would refuse every later show.
    m_window.Close();
    return false;
}

bool CPassiveSkillTipsUI::_InitPassiveSkillTipsUI(const std::string& key) {
    // This refusal must not go through _Fail, which would close the tip that is already open.
    if (m_window.GetWindow()) {
        CLoging::Inst().Log(kLogFile, "%s", "_InitPassiveSkillTipsUI: a tip is open");
        return false;
    }
    if (!m_window.Load(kLayout)) return _Fail("_InitPassiveSkillTipsUI: no ui/passiveskilltips.ui");

    // Bound into members: the holder clears its bound pointers when the window closes.
    CButton*& close = m_pTipsCloseBtn;
    CIcon*& icon = m_pTipsIcon;
    CStaticText*& intro = m_pIntroTxt;
    CStaticText*& nameLevel = m_pNameLevelTxt;
    CStaticText*& skillType = m_pSkillTypeTxt;
    CStaticText*& introCaption = m_pIntroCaption;
    m_window.Bind("currency_btn_close_u1", close);
    m_window.Bind("icon", icon);
    m_window.Bind("intro_txt", intro);
    m_window.Bind("namelevel_txt", nameLevel);
    m_window.Bind("skilltype_txt", skillType);
    m_window.Bind("intro_txt1", introCaption);
    // Tested once after all the binds, so the log line names every absent child together. The code
    // below uses the pointers without null tests and relies on this.
    if (!m_window.AllBound()) {
        const std::string line = std::string(kLayout) + " lacks " + Unbound(m_window);
        return _Fail(line.c_str());
    }

    intro->SetReturnWidth(PixelToPhysical(275));
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CPassiveSkillTipsUI::_OnCloseBtnClicked));
    introCaption->SetText(UIText(101110016));

    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    // Two lookups share one name: the string overload takes a level key such as "1203_4", and the
    // int overload takes the skill id 1203 stored in that level record.
    SkillData* level = table ? table->GetSkillData(key) : nullptr;
    if (!level) return _Fail("_InitPassiveSkillTipsUI: no level record");
    SkillData_add* skill = table->GetSkillData(static_cast<int>(level->nSkillId));
    if (!skill) return _Fail("_InitPassiveSkillTipsUI: no skill record");

    nameLevel->SetText(skill->strName + " " + std::to_string(level->nLevel));
    skillType->SetText(UIText(101120010));
    intro->SetText(skill->strDescribe);
    CSkillIconSet::SetSkillIcon(skill->nSkillId, icon);
    // Placed only now, so the player does not see a window with unfilled texts.
    return m_window.Place();
}

void CPassiveSkillTipsUI::_Clear() { m_window.Close(); }

void CPassiveSkillTipsUI::CloseTips() { _Clear(); }

void CPassiveSkillTipsUI::_OnCloseBtnClicked(CWidget*) { skilltip::PostCloseAll(); }

bool CPassiveSkillTipsUI::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
