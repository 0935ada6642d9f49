/*
 * Fills the window of a hidden-weapon skill: throw counts from the record of the current weapon
 * layer, then icon, name and description of the skill. ShowTips opens the form through
 * skilltip::OpenAt before _Fill runs. The raw pointer m_pForm may outlive its form, so the methods
 * that reach the form from outside a show ask the registry about it before they use it.
 */
#include "Logic/Tips/HideWeaponSkillTips.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"

namespace Dax {

namespace {

const std::size_t kTextBytes = 1023;

// A throw-count text: reported and skipped when its widget is missing.
void SetThrowText(CWidgetForm* form, const char* name, int textId, int throws) {
    // The cast gives null for a missing child as well as for one of another type. Either is
    // reported, and the rest of the window still fills.
    CStaticText* widget = dynamic_cast<CStaticText*>(form->GetChild(name));
    if (!widget) {
        ReportNoFileInfo("child == NULL:%s", name);
        CLoging::Inst().Log("HideWeapon.log", "child == NULL:%s", name);
        return;
    }
    const std::string text = UIText(textId);
    if (text.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", textId);
    } else {
        widget->SetText(FormatUIValues(text, {throws}, kTextBytes));
    }
    widget->SetReturnWidth(widget->getContentSize().width);
}

}  // namespace

CHideWeaponSkillTips::CHideWeaponSkillTips() {}

CHideWeaponSkillTips::~CHideWeaponSkillTips() { CloseTips(); }

// Always answers false, so that _Fill can report a widget and fail in a single return statement.
bool CHideWeaponSkillTips::_Missing(const char* name) {
    ReportNoFileInfo("控件获取失败:%s", name);
    CLoging::Inst().Log("HideWeapon.log", "控件获取失败:%s", name);
    return false;
}

bool CHideWeaponSkillTips::ShowTips(int skillId, int slot, engine::Vec2 point) {
    // An open tip refuses the call, even for the same skill; the caller has to close it before
    // showing another.
    if (IsOpen()) return false;
    m_pForm = skilltip::OpenAt("ui/anqi_tips_jineng.ui", point);
    return m_pForm && _Fill(skillId, slot);
}

bool CHideWeaponSkillTips::_Fill(int skillId, int slot) {
    CHiddenWeaponsLogic* weapons = CHiddenWeaponsLogic::GetInstance();
    // Null without the hidden-weapon logic or without a record for the current layer; the fill
    // then ends before it touches a widget.
    const CHiddenWeapon* stage = weapons ? weapons->GetWeaponInfo(weapons->GetHiddenWeaponInfo().layer) : nullptr;
    if (!stage) return false;
    SetThrowText(m_pForm, "static_txt1", 110610046, stage->get_d_throw_times());
    SetThrowText(m_pForm, "static_txt4", 110610047, stage->get_d_throw_times());

    CIcon* icon = dynamic_cast<CIcon*>(m_pForm->GetChild("form1"));
    if (!icon) return _Missing("form1");
    CSkillIconSet::SetSkillIcon(skillId, icon);

    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    // A skill the table lacks is not a failure: name and description keep the layout's words, and
    // the close button is still hooked up.
    if (SkillData_add* skill = skills ? skills->GetSkillData(skillId) : nullptr) {
        CStaticText* name = dynamic_cast<CStaticText*>(m_pForm->GetChild("static_txt2"));
        if (!name) return _Missing("static_txt2");
        name->SetReturnWidth(name->getContentSize().width);
        const std::string line = UIText(109610057);
        if (line.empty()) {
            // No bare form here: the layout's words stay.
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", 109610057);
        } else {
            // The skill name is a word of the text, never read as a format.
            name->SetText(FormatUIValues(line, {slot, skill->strName}, kTextBytes));
        }
        CStaticText* description = dynamic_cast<CStaticText*>(m_pForm->GetChild("static_txt3"));
        if (!description) return _Missing("static_txt3");
        description->SetReturnWidth(description->getContentSize().width);
        description->SetText(skill->strDescribe);
    }

    CButton* close = dynamic_cast<CButton*>(m_pForm->GetChild("currency_btn_close_u21"));
    if (!close) return _Missing("currency_btn_close_u21");
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CHideWeaponSkillTips::OnCloseBtnClick));
    return true;
}

void CHideWeaponSkillTips::CloseTips() {
    // The member is cleared before the removal, so IsOpen already answers false while removeChild
    // runs. The registry is asked first because it may have dropped the form by itself.
    CWidgetForm* form = m_pForm;
    m_pForm = nullptr;
    if (skilltip::IsRegistered(form)) CWidgetMgr::GetInstance()->removeChild(form, true);
}

void CHideWeaponSkillTips::OnCloseBtnClick(CWidget*) { skilltip::PostCloseAll(); }

bool CHideWeaponSkillTips::IsOpen() const { return skilltip::IsRegistered(m_pForm); }

CWidgetForm* CHideWeaponSkillTips::GetWindow() const { return IsOpen() ? m_pForm : nullptr; }

bool CHideWeaponSkillTips::IsContainsPoint(engine::Vec2 point) { return IsOpen() && m_pForm->IsContainsPoint(point); }

}  // namespace Dax
