/*
 * Builds one entry of a skill list and keeps its level text in step with the hero's skill. Create
 * runs _Init and returns null if that fails; otherwise the caller takes the form from GetShowForm.
 * The own flag decides whether the level comes from the hero or from the key, and whether the
 * level-up button is visible. SetLevel and both click handlers look the hero's skill up afresh
 * instead of keeping a pointer, and the handlers open tips through CTipsMgr and then announce an
 * operation on the public dispatcher.
 */
#include "Logic/Skill/SkillButtonUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/WidgetListener.h"
#include "Utility/SkillBuffInfo.h"

namespace Dax {

namespace {

const char* const kLogFile = "CSkillButtonUI.log";
const int kAlignCentre = 3;
const int kActive = 1;
const int kPassive = 2;

// Null for a missing form, a missing child or a child of another kind alike, so _Init can look
// everything up first and test afterwards.
template <class T>
T* ChildOf(CWidgetForm* form, const char* name) {
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Skill 1203 at level 4 gives "1203_4", the form of the table's level keys.
std::string LevelKey(int skillId, long long level) { return std::to_string(skillId) + "_" + std::to_string(level); }

void Operator(int operation) {
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus) return;
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = 0;
    bus->DispatchEvent(event);
}

SSkillInfo* OwnSkill(int skillId) {
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetSkill(skillId) : nullptr;
}

}  // namespace

CSkillButtonUI::CSkillButtonUI() {}

CSkillButtonUI::~CSkillButtonUI() { _Release(); }

CSkillButtonUI* CSkillButtonUI::Create(const std::string& levelKey, bool own) {
    CSkillButtonUI* entry = new CSkillButtonUI();
    if (entry->_Init(levelKey, own)) return entry;
    // Deleting a half-built entry runs _Release, which drops the form it may already hold.
    delete entry;
    return nullptr;
}

void CSkillButtonUI::_Release() {
    // Taken out of the list before the reference is dropped: a container still holding the form
    // would keep widgets whose listener is this object. The child pointers belong to the form and
    // are cleared with it.
    if (m_form) m_form->removeFromParentAndCleanup(true);
    m_form.reset();
    m_pMaxLevel = m_pLevel = m_pDescription = m_pName = m_pShortNum = nullptr;
    m_pLevelUp = nullptr;
    m_pIcon = nullptr;
}

bool CSkillButtonUI::_Init(const std::string& levelKey, bool own) {
    _Release();
    m_form = CWidgetForm::Node("ui/skillbtn.ui");
    CWidgetForm* form = m_form.get();
    CStaticText* levelCaption = ChildOf<CStaticText>(form, "level_txt");
    m_pMaxLevel = ChildOf<CStaticText>(form, "skilllevelno_txt");
    m_pLevel = ChildOf<CStaticText>(form, "skilllevel_txt");
    m_pDescription = ChildOf<CStaticText>(form, "skilltip_txt");
    m_pName = ChildOf<CStaticText>(form, "skillname_txt");
    m_pShortNum = ChildOf<CStaticText>(form, "shortnum_txt");
    m_pLevelUp = ChildOf<CButton>(form, "currency_btn_banner3_d1");
    m_pIcon = ChildOf<CIcon>(form, "icon");
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    SkillData* level = table ? table->GetSkillData(levelKey) : nullptr;
    // m_pShortNum is left out of this test, so a layout without that child still makes an entry.
    if (!form || !levelCaption || !m_pMaxLevel || !m_pLevel || !m_pDescription || !m_pName || !m_pLevelUp ||
        !m_pIcon || !level) {
        CLoging::Inst().Log(kLogFile, "_Init %s: the layout, a widget or the level record is missing",
                            levelKey.c_str());
        return false;
    }
    levelCaption->SetText(UIText(101110046));
    SkillData_add* skill = table->GetSkillData(static_cast<int>(level->nSkillId));
    if (!skill) {
        CLoging::Inst().Log(kLogFile, "_Init %s: no skill record", levelKey.c_str());
        return false;
    }
    // Has to be set before _ShowOwnLevel, which finds the hero's skill by this id.
    m_nSkillId = level->nSkillId;

    std::string picture;
    CSkillIconSet::GetImagePath(m_nSkillId, picture);
    m_pIcon->SetImage(picture);
    m_pIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CSkillButtonUI::OnIconClicked));
    m_pName->SetText(skill->strName);

    if (own) _ShowOwnLevel();
    else m_pLevel->SetText(std::to_string(level->nLevel));

    m_pMaxLevel->SetText(std::to_string(skill->cMaxLevel));
    // The wrap width is the label's size from the layout, so it is read before the text is set and
    // can change that size.
    m_pDescription->SetReturnWidth(m_pDescription->getContentSize().width);
    m_pDescription->SetText(skill->strKept8);  // the short description

    m_pLevelUp->SetAlign(kAlignCentre);
    m_pLevelUp->SetColor(255, 153, 18);
    // Compares the level of the key: 4 of 10 leaves the button enabled, 10 of 10 disables it.
    if (level->nLevel < skill->cMaxLevel) {
        m_pLevelUp->SetText(UIText(101120033));
    } else {
        m_pLevelUp->SetText(UIText(101120034));
        m_pLevelUp->SetIsEnable(false);
    }
    m_pLevelUp->SetEventListener(this, static_cast<WidgetCallBack>(&CSkillButtonUI::OnLevelUpClicked));
    // Visibility also marks the entry as the hero's own; OnIconClicked reads it to choose the tip.
    m_pLevelUp->setVisible(own);
    return true;
}

void CSkillButtonUI::_ShowOwnLevel() {
    SSkillInfo* own = OwnSkill(m_nSkillId);
    if (!own || !m_pLevel) return;
    long long added = 0;
    // Level 5 with effects adding 2 and 1 shows "5+3"; a sum of zero or less shows just "5". The
    // sum is wider than int so that large additions do not overflow.
    for (const auto& entry : own->effects) added += entry.second;
    std::string text = std::to_string(own->nLevel);
    if (added >= 1) text += "+" + std::to_string(added);
    m_pLevel->SetText(text);
}

// Pass this entry's own skill id: the level text goes by m_nSkillId, but the test for the maximum
// goes by the argument.
void CSkillButtonUI::SetLevel(int skillId, int) {
    SSkillInfo* own = OwnSkill(skillId);
    if (!own) return;
    _ShowOwnLevel();
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    SkillData_add* skill = table ? table->GetSkillData(skillId) : nullptr;
    if (!skill || !m_pLevel || !m_pMaxLevel || !m_pLevelUp) return;
    if (own->nLevel == skill->cMaxLevel) {
        m_pLevelUp->SetText(UIText(101120034));
        m_pLevelUp->SetIsEnable(false);
    }
}

void CSkillButtonUI::OnIconClicked(CWidget*) {
    SSkillInfo* own = OwnSkill(m_nSkillId);
    if (!own) return;
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    // Uses the hero's present level, not the one the entry was made with: made from "1203_4", it
    // opens "1203_5" once the skill has risen.
    const std::string key = LevelKey(m_nSkillId, own->nLevel);
    SkillData* level = table ? table->GetSkillData(key) : nullptr;
    SkillData_add* skill = table ? table->GetSkillData(m_nSkillId) : nullptr;
    if (!level || !skill) {
        CLoging::Inst().Log(kLogFile, "OnIconClicked: no records for %s", key.c_str());
        return;
    }
    // The tips receive only the level key. The buffer is local, so its data pointer holds no
    // longer than this call.
    CDataBuff payload;
    payload.PushString(level->strKey);
    const unsigned int length = static_cast<unsigned int>(payload.GetLength());
    if (CTipsMgr* tips = CTipsMgr::GetInstance()) {
        if (skill->cKind == kActive) {
            // A read-only entry (its button hidden) has no shortcut slots to offer.
            if (m_pLevelUp && m_pLevelUp->isVisible()) tips->ShowActSkillTips(payload.GetData(), length);
            else tips->ShowWeddingHisActTips(payload.GetData(), length);
        } else if (skill->cKind == kPassive) {
            tips->ShowPassSkillTips(payload.GetData(), length);
        }
    }
    // Sent for other kinds too, and without a tips manager, although no tip opens then.
    Operator(28);
}

void CSkillButtonUI::OnLevelUpClicked(CWidget*) {
    SSkillInfo* own = OwnSkill(m_nSkillId);
    if (!own) return;
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    // The level is the server's: the next one is counted past the int range.
    const std::string key = LevelKey(m_nSkillId, static_cast<long long>(own->nLevel) + 1);
    SkillData* next = table ? table->GetSkillData(key) : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    // At the last level the table has no next record, so no tip opens, yet the operation below is
    // still announced.
    if (next && tips) tips->ShowTips(*next);
    Operator(24);
}

}  // namespace Dax
