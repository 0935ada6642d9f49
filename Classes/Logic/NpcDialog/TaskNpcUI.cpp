/*
 * Runs the dialog in which an NPC presents a main task, lists its rewards and lets the hero hand
 * it in. Init builds the window once and hides it; each talk message then goes through MessageProc
 * to OpenTaskUI, which clears the slots, writes the texts and calls _FillRewards. The stored NPC
 * and task ids are shared by the later callbacks: hand-in, task change, item tip and NPC
 * departure. m_shownItems ties a goods icon to its item through the icon's key, so slots and list
 * have to be refilled together.
 */
#include "Logic/NpcDialog/TaskNpcUI.h"

#include <cstdio>
#include <cstdlib>

#include "Activity/RoleCollect.h"
#include "Activity/Task/MainTask.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Npc.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CTaskNpcUI::kLayout = "ui/npc_renwu.ui";

namespace {

const char* const kEngineTag = "CTaskNpcUI";
const int kHintLevelConstant = 1001;
const int kGatheringNpc = 1;
const int kEquipment = 1;
const int kRewardsDoneOperation = 1014;
const int kHandInOperation = 55;

// Marker text id, substitute for sex value 1, substitute for any other; in the order
// they are applied (101410011 twice).
const int kGenderWords[][3] = {
    {101410016, 101410110, 101410115}, {101410015, 101410111, 101410116}, {101410014, 101410112, 101410117},
    {101410011, 101410113, 101410117}, {101410012, 101410114, 101410118}, {101410011, 101410113, 101410117},
};

// One non-goods reward: the task getter that gives its amount, its picture and the text id of its
// name.
struct SFixedReward {
    int (CMainTask::*value)() const;
    const char* image;
    int nameText;
};
// Table order is slot order. With four rows and five slots, at least one slot is left for goods.
const SFixedReward kFixedRewards[] = {
    {&CMainTask::Get_RewardsExp, "currency_income_exp.png", 107320100},
    {&CMainTask::Get_RewardsCoin, "currency_income_money.png", 107320102},
    {&CMainTask::Get_RewardsZq, "currency_income_zhenqi.png", 107320103},
    {&CMainTask::Get_RewardsBindYuangBao, "currency_income_lijing.png", 107320104},
};

// Null when there is no template manager, when the id is unknown or when the object is not a CNpc;
// callers test for it.
CNpc* NpcTemplate(int id) {
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CNpc*>(templates->GetTempletObj(ECT_NPC, static_cast<unsigned int>(id))) : nullptr;
}

CMainTask* MainTaskTemplate(int id) {
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    return tasks ? dynamic_cast<CMainTask*>(tasks->GetTaskTempletObj(ETask_Main, id)) : nullptr;
}

// 0 without a hero, which RoleTitleMode treats like every value other than 1.
int HeroSex() {
    CRole* hero = CRole::GetInstance();
    return hero ? static_cast<int>(hero->GetSex()) : 0;
}

}  // namespace

bool SNpcTalk::Read(unsigned int id, const void* payload, unsigned int length) {
    // Both dialogs parse their message here. The values are read into locals and the failure flag
    // is checked once after both reads, so a short payload leaves the members untouched.
    CDataParse in(payload, length);
    const int npc = in.ReadINT();
    const int value = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("%u of %u bytes cut short, dropped", id, length);
        return false;
    }
    nNpcId = npc;
    nValue = value;
    return true;
}

CTaskNpcUI::CTaskNpcUI() : m_pWords(CLanguageWords::GetInstance()) {}

CTaskNpcUI::~CTaskNpcUI() {
    // Kind 2 is sent when the dialog goes away, kind 1 when _FillRewards has gone through the
    // whole goods list.
    _OperatorEvent(kRewardsDoneOperation, 2);
    m_listeners.Clear();
    m_window.Close();
}

int CTaskNpcUI::Init() {
    InitNpcUI();
    return 1;
}

// Gives an empty string without a word table, so captions turn blank and RoleTitleMode changes
// nothing.
std::string CTaskNpcUI::_Text(int id) const { return m_pWords ? m_pWords->GetLanguageData(id) : std::string(); }

void CTaskNpcUI::_OperatorEvent(int operation, int kind) {
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus) return;
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = kind;
    bus->DispatchEvent(event);
}

void CTaskNpcUI::InitNpcUI() {
    if (m_window.GetWindow()) return;
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kEngineTag, "m_pTaskNpcUI创建失败...");
        return;
    }
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("currency_btn_banner_u1", m_pReward);
    m_window.Bind("static_txt_mingcheng", m_pTitle);
    m_window.Bind("static_txt_04", m_pNpcName);
    m_window.Bind("static_txt_01", m_pTaskName);
    m_window.Bind("static_txt_02", m_pCaptionA);
    m_window.Bind("static_txt_03", m_pDesc);
    m_window.Bind("static_txt_05", m_pCaptionB);
    // The count labels are numbered one step off from the other widgets: slot 0 uses
    // static_txt_shuzi_2 next to static_txt_1 and icon_1, and slot 4 wraps round to
    // static_txt_shuzi_1. Building these names from k + 1 would put counts under the wrong icons.
    static const char* const kCountNames[kSlots] = {"static_txt_shuzi_2", "static_txt_shuzi_3", "static_txt_shuzi_4",
                                                    "static_txt_shuzi_5", "static_txt_shuzi_1"};
    for (int k = 0; k < kSlots; ++k) {
        const std::string n = std::to_string(k + 1);
        SRewardIcon& s = m_slots[k];
        m_window.Bind(kCountNames[k], s.pCount);
        m_window.Bind(("static_txt_" + n).c_str(), s.pName);
        m_window.Bind(("currency_item_lock" + n).c_str(), s.pLock);
        m_window.Bind(("currency_item_wron" + n).c_str(), s.pMark);
        m_window.Bind(("currency_item_yellow" + n).c_str(), s.pYellow);
        m_window.Bind(("currency_item_blue" + n).c_str(), s.pBlue);
        m_window.Bind(("currency_grid_61" + n).c_str(), s.pFrame);
        m_window.Bind(("icon_" + n).c_str(), s.pIcon);
    }
    // A single missing widget closes the window again, so code behind m_bChecked may use all slot
    // pointers without null tests.
    m_bChecked = m_window.AllBound();
    if (!NullPointerCheck()) {
        m_window.Close();
        return;
    }
    CRole* hero = CRole::GetInstance();
    if (CGlobalData* globals = CGlobalData::GetInstance()) {
        GlobalData* hint = globals->GetGlobalData(kHintLevelConstant);
        // The hint effect is only for heroes below the configured level; a missing config row
        // counts as 0.
        if (hero && static_cast<int>(hero->GetLevel()) < (hint ? hint->value : 0))
            m_pReward->AddHintEffect(E_HINT_EFFECT_LK, false);
    }
    // Has to come after m_bChecked is set, because ClearIcon does nothing while it is false.
    for (int k = 0; k < kSlots; ++k) ClearIcon(k);
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskNpcUI::_OnCloseBtnClicked));
    m_pReward->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskNpcUI::_OnGetRewardBtnClicked));
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, this, &CTaskNpcUI::_OnTaskFinish);
    m_listeners.Listen(bus, this, &CTaskNpcUI::EntityDisappear);
    if (!m_window.Place()) {
        // Turns OpenTaskUI and ClearIcon into no-ops for a window that could not be placed.
        m_bChecked = false;
        m_listeners.Clear();
        return;
    }
    // Sent only once this window is built and placed; a failed build leaves the other dialog
    // alone.
    SendMsg(MsgId::kFuncNpcClose, nullptr, 0);
    m_window.GetWindow()->setVisible(false);
}

bool CTaskNpcUI::NullPointerCheck() const {
    if (m_bChecked) return true;
    engine::Log::print(kEngineTag, "NullPointerCheck()失败");
    return false;
}

int CTaskNpcUI::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    if (id != MsgId::kNpcTaskWindow) return 0;
    SNpcTalk talk;
    if (!talk.Read(id, payload, length)) return 0;
    m_nNpcId = talk.nNpcId;
    m_nTaskId = talk.nValue;
    // Task id 0 means there is no task to show; the ids are already stored by then, but the window
    // is not touched.
    if (m_nTaskId == 0) return 0;
    CNpc* npc = NpcTemplate(m_nNpcId);
    if (!npc) return 0;
    // A gathering NPC has no dialog: the hero starts a collect activity lasting the NPC's collect
    // time instead.
    if (npc->GetType() == kGatheringNpc) {
        if (CRole* hero = CRole::GetInstance()) hero->DoActivity(new CRoleCollect(npc->GetCollectTime(), m_nNpcId, 0));
        return 1;
    }
    OpenTaskUI(m_nNpcId, m_nTaskId);
    return 1;
}

void CTaskNpcUI::OpenTaskUI(int npcId, int taskId) {
    m_nNpcId = npcId;
    m_nTaskId = taskId;
    if (!m_bChecked || !m_window.GetWindow()) return;
    m_window.GetWindow()->setVisible(true);
    m_pReward->setVisible(true);
    // Undoes the disabling done by _OnGetRewardBtnClicked, so that the next task can be handed in.
    m_pReward->SetIsEnable(true);
    CNpc* npc = NpcTemplate(m_nNpcId);
    if (!npc) return;
    // Clearing comes before filling because _FillRewards writes only the slots it uses; a task
    // with two rewards would otherwise show the last three of the talk before.
    for (int k = 0; k < kSlots; ++k) ClearIcon(k);
    CMainTask* task = MainTaskTemplate(m_nTaskId);
    if (!task) return;
    m_pNpcName->SetText(npc->GetName());
    m_pTaskName->SetText(task->Get_Name());
    m_pCaptionA->SetText(_Text(107320105));
    m_pDesc->SetReturnWidth(PixelToPhysical(400));
    // The second description stands in when the first is empty. Either one passes through
    // RoleTitleMode, so the raw gender markers do not reach the screen.
    m_pDesc->SetText(RoleTitleMode(task->Get_TaskDesc().empty() ? task->Get_TaskDesc2() : task->Get_TaskDesc()));
    m_pCaptionB->SetText(_Text(107320106));
    m_pReward->SetColor(255, 153, 18);
    m_pReward->SetText(_Text(107310001));
    bool finished = false;
    // The button is hidden only when the NPC has this task and it is unfinished; if the NPC does
    // not have the task, the button stays.
    if (npc->HasRoleTask(finished, m_nTaskId) && !finished) m_pReward->setVisible(false);
    _FillRewards(*task);
}

void CTaskNpcUI::ReadGoodsEntry(const std::string& entry, int& id, int& count) {
    id = 0;
    count = 0;
    const char* text = entry.c_str();
    char* end = nullptr;
    // An id without its count is no entry: item 0 is reported and the filling stops, so
    // a table text cut short never shows a reward with a count the table did not give.
    const long first = std::strtol(text, &end, 10);
    // "3001_5|..." gives id 3001 and count 5. "3001", "_5" and "3001_x" all leave 0 and 0, because
    // the outputs are written only after both numbers have been read.
    if (end == text || *end != '_') return;
    const char* rest = end + 1;
    const long second = std::strtol(rest, &end, 10);
    if (end == rest) return;
    id = static_cast<int>(first);
    count = static_cast<int>(second);
}

int CTaskNpcUI::QualityOfBars(int bars) {
    // 0 or 1 bar gives quality 0, 2 or 3 give 1, and 7 or more are capped at 5, so 12 bars still
    // give 5.
    if (bars <= 1) return 0;
    if (bars <= 3) return 1;
    if (bars >= 7) return 5;
    return bars - 2;  // 4 → 2, 5 → 3, 6 → 4
}

// Fills the slots from the left, fixed rewards first and goods after them. slot is the next free
// one and moves on only when something is shown, so no gaps appear.
void CTaskNpcUI::_FillRewards(const CMainTask& task) {
    int slot = 0;
    for (const SFixedReward& r : kFixedRewards) {
        const int value = (task.*r.value)();
        // A reward of zero or less takes no slot, so the next one moves up into its place.
        if (value <= 0 || slot >= kSlots) continue;
        SRewardIcon& s = m_slots[slot];
        s.pIcon->SetImage(r.image);
        s.pName->SetText(_Text(r.nameText));
        s.pIcon->setVisible(true);
        s.pFrame->setVisible(true);
        // From 10000 the amount is shown in ten-thousands with one decimal and a unit text: 9999
        // stays "9999", while 15000 becomes "1.5" plus the unit.
        if (value < 10000) {
            s.pCount->SetText(std::to_string(value));
        } else {
            char number[32];
            std::snprintf(number, sizeof number, "%.1f", static_cast<double>(static_cast<float>(value / 10000.0)));
            s.pCount->SetText(number + _Text(107320101));
        }
        ++slot;
    }

    // Emptied together with the slots, since icon keys are indexes into this list. The item
    // pointers come from the template manager and are not deleted here.
    m_shownItems.clear();
    const int sex = HeroSex();
    CTempletMgr* templates = CTempletMgr::GetInstance();
    std::string goods = task.Get_RewardsGoods();
    // Takes one ';'-separated entry per round. The last one has no separator, so cut is npos and
    // goods becomes empty; a trailing ';' ends the loop in the same way.
    while (!goods.empty()) {
        const std::string::size_type cut = goods.find(';');
        const std::string entry = goods.substr(0, cut);
        int bars = 0;
        // The number of bars in an entry is the input for QualityOfBars and matters only for
        // equipment.
        for (char c : entry) bars += c == '|' ? 1 : 0;
        int id = 0, count = 0;
        ReadGoodsEntry(entry, id, count);
        CItem* item = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id)))
                                : nullptr;
        // An entry without a known item ends the filling at once: later goods are not shown and
        // the closing operator event is not sent.
        if (!item) {
            ReportNoFileInfo("奖励物品配置错误，ID:%d", id);
            return;
        }
        // Goods beyond the last slot are still parsed, so a bad entry there is still reported.
        if (slot < kSlots) {
            SRewardIcon& s = m_slots[slot];
            s.pIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CTaskNpcUI::_OnClickItem));
            // The key is the index the item gets if it is pushed below. When it is not shown, the
            // slot is not used up and the next goods entry overwrites the key.
            s.pIcon->setKey(static_cast<int>(m_shownItems.size()));
            bool show = true;
            if (item->GetItemType() == kEquipment) {
                const int quality = QualityOfBars(bars);
                CEquipment* equipment = dynamic_cast<CEquipment*>(item);
                // Equipment for the other sex is left out entirely, so the hero sees only pieces
                // that match.
                if (!equipment || equipment->GetSex() != sex) {
                    show = false;
                } else {
                    if (quality >= 1) {
                        s.pIcon->SetBackOffPoint(engine::Vec2(0.f, 1.f));
                        s.pIcon->SetBackImageVisible(true);
                    }
                    SetItemColorEff(s.pIcon, quality);
                }
            } else if (count > 1) {
                s.pCount->SetText(std::to_string(count));
            }
            if (show) {
                m_shownItems.push_back(item);
                s.pIcon->SetForeOffPoint(engine::Vec2(0.f, 1.f));
                s.pIcon->SetForeImage(item->GetItemImageName());
                s.pIcon->SetForeImageVisible(true);
                s.pIcon->setVisible(true);
                s.pFrame->setVisible(true);
                s.pMark->SetImage("currency_item_lock.png");
                s.pMark->setVisible(true);
                ++slot;
            }
        }
        goods = cut == std::string::npos ? std::string() : goods.substr(cut + 1);
    }
    _OperatorEvent(kRewardsDoneOperation, 1);
}

void CTaskNpcUI::ClearIcon(int slot) {
    if (slot < 0 || slot >= kSlots || !m_bChecked) return;
    SRewardIcon& s = m_slots[slot];
    s.pIcon->setVisible(false);
    // The dialog is kept between talks: a slot the next task fills with a fixed reward
    // must not keep the goods' picture, quality glow or tip from the talk before.
    s.pIcon->SetForeImageVisible(false);
    s.pIcon->SetBackImageVisible(false);
    SetItemColorEff(s.pIcon, 0);
    // -1 fails the range test in _OnClickItem, so an icon now showing a fixed reward such as coin
    // opens no item tip.
    s.pIcon->setKey(-1);
    s.pCount->SetText(" ");
    s.pName->SetText(" ");
    for (CWidget* w : {static_cast<CWidget*>(s.pLock), static_cast<CWidget*>(s.pMark),
                       static_cast<CWidget*>(s.pYellow), static_cast<CWidget*>(s.pBlue),
                       static_cast<CWidget*>(s.pFrame)})
        w->setVisible(false);
    for (CWidget* w : {static_cast<CWidget*>(s.pCount), static_cast<CWidget*>(s.pName),
                       static_cast<CWidget*>(s.pLock), static_cast<CWidget*>(s.pMark),
                       static_cast<CWidget*>(s.pYellow), static_cast<CWidget*>(s.pBlue)})
        w->SetIsEnable(false);
}

std::string CTaskNpcUI::RoleTitleMode(const std::string& text) {
    if (text.empty()) return text;
    std::string out = text;
    const int column = HeroSex() == 1 ? 1 : 2;
    // Each row works on the result of the rows before it, so their order can change the text.
    for (const auto& words : kGenderWords) {
        const std::string marker = _Text(words[0]);
        // A missing marker text would match everywhere and never run out.
        if (marker.empty()) continue;
        const std::string substitute = _Text(words[column]);
        // Searching on after the substitute: one that holds its marker cannot loop.
        for (std::string::size_type at = out.find(marker); at != std::string::npos;
             at = out.find(marker, at + substitute.size()))
            out.replace(at, marker.size(), substitute);
    }
    return out;
}

void CTaskNpcUI::Update(float dt) { (void)dt; }

void CTaskNpcUI::_OnCloseBtnClicked(CWidget* widget) {
    (void)widget;
    SendMsg(MsgId::kTaskNpcClose, nullptr, 0);
}

void CTaskNpcUI::_OnGetRewardBtnClicked(CWidget* widget) {
    (void)widget;
    CDataBuff request;
    // The field order is the message layout: message id, one char, a 64-bit value, then the task
    // id.
    request.PushInt(MsgId::kMainTaskHandIn);
    request.PushChar(0);
    request.PushUInt64(0);
    request.PushInt(m_nTaskId);
    SendMsgToServer(request.GetData(), request.GetLength(), 0);
    _OperatorEvent(kHandInOperation, 0);
    // Keeps a second click from sending the same hand-in again; the button is enabled at the next
    // OpenTaskUI.
    if (m_pReward) m_pReward->SetIsEnable(false);
}

void CTaskNpcUI::_OnTaskFinish(CMainTaskChange& event) {
    (void)event;
    if (m_window.GetWindow()) m_window.GetWindow()->setVisible(false);
    CNpc* npc = NpcTemplate(m_nNpcId);
    if (!npc) return;
    bool finished = false;
    // After any main-task change the window is hidden, but the automatic step runs only if the NPC
    // of the last talk has the stored task as finished.
    if (npc->HasRoleTask(finished, m_nTaskId) && finished) {
        if (CRoleTask* tasks = CRoleTask::GetInstance()) tasks->AutoMainTask(m_nTaskId);
    }
}

void CTaskNpcUI::_OnClickItem(CWidget* widget) {
    CIcon* icon = nullptr;
    for (const SRewardIcon& s : m_slots)
        if (widget && s.pIcon == widget) icon = s.pIcon;
    if (!icon) return;
    const int key = icon->getKey();
    if (key < 0 || key >= static_cast<int>(m_shownItems.size())) return;
    CItem* item = m_shownItems[static_cast<size_t>(key)];
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!tips) return;
    if (item->GetItemType() == kEquipment) {
        CMainTask* task = MainTaskTemplate(m_nTaskId);
        // The tip for equipment needs an instance, so one is built on the stack from the template
        // and the task's whole goods text. Its address is valid only until this block ends.
        CEquipment temporary;
        temporary.SetInstanceData(item, task ? task->Get_RewardsGoods() : std::string());
        tips->ShowTips(&temporary, 2, 0);
    } else {
        tips->ShowTips(item, 5, 0);
    }
}

void CTaskNpcUI::EntityDisappear(CNpcLeaveMap& event) {
    if (event.nTempleteId == m_nNpcId) SendMsg(MsgId::kTaskNpcClose, nullptr, 0);
}

}  // namespace Dax
