#include "Logic/Tips/AmuletSkillTips.h"

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"

namespace Dax {

namespace {
const std::size_t kTextBytes = 127;
}

CAmuletSkillTips::CAmuletSkillTips() {}

CAmuletSkillTips::~CAmuletSkillTips() { CloseTips(); }

bool CAmuletSkillTips::_Missing(const char* name) {
    ReportNoFileInfo("%s", "护符技能界面有误，请把PetSkillTips.log发给Torvik");
    CLoging::Inst().Log("PetSkillTips.log", "get child failed. name is %s", name);
    return false;
}

bool CAmuletSkillTips::ShowTips(int skillId, int slot, engine::Vec2 point) {
    if (IsOpen()) return false;
    m_pForm = skilltip::OpenAt("ui/hufu_tips_jineng.ui", point);
    return m_pForm && _Fill(skillId, slot);
}

bool CAmuletSkillTips::_Fill(int skillId, int slot) {
    CStaticText* title = dynamic_cast<CStaticText*>(m_pForm->GetChild("static_txt4"));
    if (!title) return _Missing("static_txt4");
    skilltip::SetText(title, 109610056);

    CProtectLectionLogic* amulets = CProtectLectionLogic::GetInstance();
    if (!amulets) return false;
    const AmuletInfo& info = *amulets->GetAmuletInfo();
    int level = 0;
    for (const AmuletSkillInfo& learnt : info.skills)
        if (learnt.slot == slot) level = learnt.skill_level;
    if (level == 0) return false;
    const CAmuletSkill* skillTemplet = amulets->GetTempletAmuletSkillBySkillID(skillId, level);
    const CAmulet* amulet = amulets->GetTempletAmulet(info.amulet_id);
    if (!skillTemplet || !amulet) return false;

    CStaticText* layer = dynamic_cast<CStaticText*>(m_pForm->GetChild("static_txt1"));
    if (!layer) return _Missing("static_txt1");
    layer->SetText(FormatUIValues(skilltip::TextOr(109610055, "%d"), {amulet->get_layer()}, kTextBytes));

    CIcon* icon = dynamic_cast<CIcon*>(m_pForm->GetChild("form1"));
    if (!icon) return _Missing("form1");
    CSkillIconSet::SetSkillIcon(skillId, icon);

    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    SkillData_add* skill = skills ? skills->GetSkillData(skillId) : nullptr;
    if (!skill) return false;
    CStaticText* name = dynamic_cast<CStaticText*>(m_pForm->GetChild("static_txt2"));
    if (!name) return _Missing("static_txt2");
    name->SetReturnWidth(name->getContentSize().width);
    // The skill name is a word of the text, never read as a format.
    name->SetText(FormatUIValues(skilltip::TextOr(109610057, "%d, %s"), {slot, skill->strName}, kTextBytes));

    CTempletMgr* templets = CTempletMgr::GetInstance();
    ITemplet* templet = templets ? templets->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(skillTemplet->get_item_id()))
                                 : nullptr;
    CItem* book = templet && templet->ClassType() == ECT_ITEM ? dynamic_cast<CItem*>(templet) : nullptr;
    if (!book) return false;
    CStaticText* description = dynamic_cast<CStaticText*>(m_pForm->GetChild("static_txt3"));
    if (!description) return _Missing("static_txt3");
    description->SetReturnWidth(description->getContentSize().width);
    description->SetText(book->GetstrDescribe());
    return true;
}

void CAmuletSkillTips::CloseTips() {
    CWidgetForm* form = m_pForm;
    m_pForm = nullptr;
    if (skilltip::IsRegistered(form)) CWidgetMgr::GetInstance()->removeChild(form, true);
}

bool CAmuletSkillTips::IsOpen() const { return skilltip::IsRegistered(m_pForm); }

CWidgetForm* CAmuletSkillTips::GetWindow() const { return IsOpen() ? m_pForm : nullptr; }

bool CAmuletSkillTips::IsContainsPoint(engine::Vec2 point) { return IsOpen() && m_pForm->IsContainsPoint(point); }

}  // namespace Dax
