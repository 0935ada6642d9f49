/*
 * Shows the name, description and icon of one skill found by its id. ShowTips loads the layout,
 * gathers its widgets, reads the skill record, fills the texts and places the window last. Each
 * failure on that path goes through _Refuse, which logs and gives the false that ShowTips returns.
 * The close button posts a request through skilltip::PostCloseAll and does not call CloseTips
 * itself.
 */
#include "Logic/Tips/PetSkillTips.h"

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

// A child this show cannot do without, looked up for the call only: the holder clears
// bound pointers when the window closes, which must not reach a finished call's locals.
template <class T>
void Need(const CWindowHolder& window, const char* name, T*& slot, bool& found) {
    slot = window.Find<T>(name);
    found = found && slot;
}

}  // namespace

CPetSkillTips::CPetSkillTips() = default;
CPetSkillTips::~CPetSkillTips() { CloseTips(); }

// keepWindow is true only when a tip is already open; the other refusals close what the call has
// loaded, so no half-filled window stays behind.
bool CPetSkillTips::_Refuse(bool keepWindow) {
    ReportNoFileInfo("%s", "美人被动技能界面有误，请把PetSkillTips.log发给Torvik");
    if (!keepWindow) m_window.Close();
    return false;
}

bool CPetSkillTips::ShowTips(int skillId, const engine::Vec2& point) {
    (void)point;
    // Stored before the checks, so GetSkillId gives the last id asked for, shown or not.
    m_nSkillId = static_cast<unsigned int>(skillId);
    if (m_window.GetWindow()) return _Refuse(true);
    if (!m_window.Load("ui/passiveskilltips.ui")) return _Refuse(false);
    CButton* close = nullptr;
    CIcon* icon = nullptr;
    CStaticText* intro = nullptr;
    CStaticText* name = nullptr;
    CStaticText* kind = nullptr;
    bool found = true;
    Need(m_window, "currency_btn_close_u1", close, found);
    Need(m_window, "icon", icon, found);
    Need(m_window, "intro_txt", intro, found);
    Need(m_window, "namelevel_txt", name, found);
    Need(m_window, "skilltype_txt", kind, found);
    if (!found) return _Refuse(false);
    intro->SetReturnWidth(PixelToPhysical(275));
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CPetSkillTips::_OnCloseBtnClick));
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    // The cast undoes the one above: an id of -1 is kept as 4294967295 and looked up as -1 again.
    SkillData_add* skill = skills ? skills->GetSkillData(static_cast<int>(m_nSkillId)) : nullptr;
    if (!skill) return _Refuse(false);
    name->SetText(skill->strName);
    kind->SetText(UIText(101120010));
    intro->SetText(skill->strDescribe);
    CStaticText* note = m_window.Find<CStaticText>("intro_txt1");
    if (!note) return _Refuse(false);
    note->SetText(UIText(101110016));
    note->SetReturnWidth(note->getContentSize().width);
    // The icon goes by the id in the record found, not by m_nSkillId.
    CSkillIconSet::SetSkillIcon(skill->nSkillId, icon);
    if (!m_window.Place()) return _Refuse(false);
    return true;
}

void CPetSkillTips::CloseTips() { m_window.Close(); }

void CPetSkillTips::_OnCloseBtnClick(CWidget*) { skilltip::PostCloseAll(); }

bool CPetSkillTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
