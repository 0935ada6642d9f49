/*
 * Shows the notice for a newly learned skill and, on closing, puts that skill on the shortcut bar.
 * Init builds the window for the first skill; InsertUI pushes the displayed id onto m_SkillIDQueue
 * and shows the newer one, and DeleteUI brings back the last id pushed. _OnCloseBtnClicked works
 * on m_iCurrentSkillID, so that field has to match what is on display. It does not close the
 * window itself but posts kNewSkillNext.
 */
#include "Logic/Skill/AddSkillUI.h"

#include <string>

#include "Config/SkillDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CAddSkillUI::kLayout = "ui/skill_newskill.ui";

namespace {

const char* const kLog = "CAddSkillUI.log";
const int kSkillShortCut = 2;
const int kFirstSlot = 1;
const int kLastSlot = 10;
const int kActive = 1;
const float kNoticeY = 170.f;
const int kOperation = 1012;

std::string Text(int id)
{
    return skilltip::TextOr(id, "");
}

} // namespace

CAddSkillUI::CAddSkillUI()
{
    PanelJournal("CAddSkillUI::CAddSkillUI");
}

CAddSkillUI::~CAddSkillUI()
{
    m_window.Close();
    m_SkillIDQueue.clear();
}

bool CAddSkillUI::Init(int skillId)
{
    PanelJournal("CAddSkillUI::Init");
    return _InitAddSkillUI(skillId);
}

bool CAddSkillUI::_InitAddSkillUI(int skillId)
{
    // A second Init is refused while a window is held; later skills go through InsertUI.
    if (m_pFuncAddSkillUI || m_window.GetWindow())
        return false;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "%s cannot be loaded", kLayout);
        return false;
    }
    m_window.Bind("currency_btn_hyaline1", m_pCloseBtn);
    m_window.Bind("static_txt1", m_pSkillNameTxt);
    m_window.Bind("static_txt2", m_pSkillNoteTxt);
    m_window.Bind("icon1", m_pSkillImage);
    CWidgetForm* window = m_window.GetWindow();
    // Only the height is replaced; the horizontal position stays as the layout has it.
    window->setPosition(engine::Vec2(window->getPosition().x, PixelToPhysical(kNoticeY)));
    if (!m_window.AllBound()) {
        // Placing refuses a window that lacks a child and names what it lacks in one
        // log line; nothing is registered.
        m_window.Place();
        return false;
    }
    m_iCurrentSkillID = skillId;
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    // Checked before the listener is set and the window placed, so a skill without a record never
    // gets a notice on screen.
    if (!table || !table->GetSkillData(skillId)) {
        Sarnik::CLog::Log(kLog, "skill %d has no record", skillId);
        m_window.Close();
        return false;
    }
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CAddSkillUI::_OnCloseBtnClicked));
    _ShowSkill(skillId);
    if (!m_window.Place())
        return false;
    // Operation 1012 is raised with 1 once the notice is placed and with 2 at the end of a close
    // that found the hero's skill.
    RaiseOperatorEvent(kOperation, 1);
    return true;
}

bool CAddSkillUI::_ShowSkill(int skillId)
{
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    const SkillData_add* record = table ? table->GetSkillData(skillId) : nullptr;
    if (!record)
        return false;
    if (m_pSkillNameTxt)
        m_pSkillNameTxt->SetText(Text(101120008) + record->strName);
    // Other kinds get a single space, which overwrites the note left by a previously shown active
    // skill.
    if (m_pSkillNoteTxt)
        m_pSkillNoteTxt->SetText(record->cKind == kActive ? Text(101120009) : std::string(" "));
    SetSkillImage(skillId, m_pSkillImage);
    return true;
}

void CAddSkillUI::SetSkillImage(int skillId, CStaticImage* image)
{
    if (!image)
        return;
    // Skill 10002 gives "skill_60_10002.png".
    image->SetImage("skill_60_" + std::to_string(skillId) + ".png");
    image->setVisible(true);
}

// Takes from the back, where SetSkillID adds, so the newest id comes out first: after 5, 6 and 7
// were pushed, the calls give 7, 6 and 5. On an empty queue both the result and skillId are -1.
int CAddSkillUI::GetSkillID(int& skillId)
{
    if (m_SkillIDQueue.empty()) {
        skillId = -1;
        return -1;
    }
    skillId = m_SkillIDQueue.back();
    m_SkillIDQueue.pop_back();
    return skillId;
}

// The displayed id is queued before it is overwritten, otherwise that skill would be lost. With
// 10002 on display, InsertUI(10005) leaves 10002 in the queue and shows 10005; a later DeleteUI
// shows 10002 again.
void CAddSkillUI::InsertUI(int skillId)
{
    PanelJournal("CAddSkillUI::InsertUI");
    SetSkillID(m_iCurrentSkillID);
    m_iCurrentSkillID = skillId;
    _ShowSkill(skillId);
}

void CAddSkillUI::DeleteUI()
{
    PanelJournal("CAddSkillUI::DeleteUI");
    if (m_SkillIDQueue.empty())
        return;
    int skillId = -1;
    GetSkillID(skillId);
    // Negative ids are not shown, since -1 is also the mark of an empty queue.
    if (skillId < 0)
        return;
    m_iCurrentSkillID = skillId;
    _ShowSkill(skillId);
}

void CAddSkillUI::_OnCloseBtnClicked(CWidget*)
{
    CRole* hero = CRole::GetInstance();
    SSkillInfo* skill = hero ? hero->GetSkill(m_iCurrentSkillID) : nullptr;
    // Without the hero or the skill there is nothing to put on the bar; the next notice is still
    // asked for, so the chain does not stop here.
    if (!skill) {
        ::SendMsg(MsgId::kNewSkillNext, nullptr, 0);
        return;
    }
    bool onBar = false;
    int freeSlot = 0;
    // Runs through all ten slots even after a free one is found, because the skill may sit in a
    // later slot. Only the first gap is kept: with slots 3 and 7 empty, freeSlot is 3.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const SShortCutInfo* entry = hero->GetShortCutInfo(slot);
        if (!entry) {
            if (freeSlot == 0)
                freeSlot = slot;
        } else if (entry->nObjectId == m_iCurrentSkillID) {
            onBar = true;
        }
    }
    if (!onBar) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kSkillShortCutPut));
        request.PushInt(kSkillShortCut);
        request.PushUInt64(skill->llInstanceId);
        request.PushInt(m_iCurrentSkillID);
        // A full bar gives its first slot.
        request.PushInt(freeSlot != 0 ? freeSlot : kFirstSlot);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
    // Copied first, because handling kNewSkillNext can bring up another skill and change
    // m_iCurrentSkillID before the test below.
    const int shown = m_iCurrentSkillID;
    ::SendMsg(MsgId::kNewSkillNext, nullptr, 0);
    if (shown == 10002 || shown == 10003)
        ::SendMsg(MsgId::kOpenSkillPanel, nullptr, 0);
    RaiseOperatorEvent(kOperation, 2);
}

} // namespace Dax
