/*
 * Fills three reward slots from activity records held by COpenServerMain and sends the claim for a
 * slot's reward. OpenUI loads the layout, checks the widgets, hooks the handlers and lets
 * InitItemInfo bind records to slots. UpDateUIData later finds the records again through the bound
 * ids and refreshes button state and holder name. The widget pointers are borrowed from the form,
 * so CloseUI drops them together with it, and update drives the countdown.
 */
#include "ActivityPanels/HorseRank.h"

#include <string>
#include <vector>

#include "ActivityPanels/OpenServerMain.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "CHorseRank.log";
// First of three consecutive ids: IsCanOpen adds the loop index and so tests 4003, 4004 and 4005.
const int kFirstId = 4003;
const int kResidTimeText = 102820031;
// Belongs to the class: a reopened tab steps within the second the last one had begun.
float g_fTick = 0.0f;

// Null when GetChild gives null and also when the child is of another type, so one test covers
// both.
template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    return dynamic_cast<T*>(form->GetChild(name));
}

// Numbered("static_txt_d", 2, "sz") gives "static_txt_d2sz".
std::string Numbered(const char* head, int n, const char* tail = "")
{
    return std::string(head) + std::to_string(n) + tail;
}

// The name comes from the first JSON text. An empty list leaves the label alone, but a text
// without a string "name" clears it, because the local string starts empty and JsonString does not
// touch it on failure.
void ShowHolder(CStaticText* text, const ActivityInfo& a)
{
    if (!text || a.jsonList.empty())
        return;
    std::string name;
    COpenServerMain::JsonString(a.jsonList[0], "name", name);
    text->SetText(name);
}

} // namespace

const char* const CHorseRank::kLayout = "ui/newevent_mounts.ui";

CHorseRank::CHorseRank() {}

CHorseRank::~CHorseRank() { CloseUI(); }

bool CHorseRank::IsCanOpen()
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    if (!list)
        return false;
    for (int i = 0; i < kSlots; ++i)
        if (list->GetActivityInfo(kFirstId + i))
            return true;
    return false;
}

void CHorseRank::OpenUI(CWidgetForm* parent)
{
    if (!parent) {
        Sarnik::CLog::Log(kLog, "OpenUI:: get parent is null!");
        return;
    }
    // COpenServerMain::ShowDefault can open the same tab twice in a row; the second call has to
    // stop here so that the form and its bound slots survive.
    if (m_pForm) {
        Sarnik::CLog::Log(kLog, "OpenUI:: 重复初始化界面了!");
        return;
    }
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    if (!form) {
        Sarnik::CLog::Log(kLog, "OpenUI::Init is null!");
        return;
    }
    m_pOpenTime = Child<CStaticText>(form, "static_txt_shang_ny");
    m_pCountdown = Child<CStaticText>(form, "static_txt_shang_sysj");
    for (int n = 1; n <= kSlots; ++n) {
        Slot& s = m_slots[n - 1];
        s = Slot();
        s.icon = Child<CIcon>(form, Numbered("icon_d", n));
        s.lock = Child<CStaticImage>(form, Numbered("currency_item_lock", n));
        s.count = Child<CStaticText>(form, Numbered("static_txt_d", n, "sz"));
        s.get = Child<CButton>(form, Numbered("currency_btn41", n));
        s.holder = Child<CStaticText>(form, Numbered("static_txt_xwyd", n));
        // InitItemInfo uses these widgets without testing them, so one missing widget ends the
        // opening. The form is neither retained nor attached yet, which is why Forget is called
        // and not CloseUI.
        if (!s.icon || !s.lock || !s.count || !s.get || !s.holder) {
            Sarnik::CLog::Log(kLog, "OpenUI::Init get child failed!");
            Forget();
            return;
        }
    }
    struct Caption {
        std::string name;
        int text;
    };
    const std::vector<Caption> captions = {
        {"static_txt_xia_d3", 102810039},
        {"static_txt_xia_d2", 102810040},
        {"static_txt_xia_d1", 102810041},
        {"static_txt_xwyd3", 102810042},
        {"static_txt_xwyd2", 102810044},
        {"static_txt_xwyd1", 102810046},
        {std::string("static_txt") + '\x1F' + "_zhong_nrts", 102810048},
        {"static_txt_zhong_nr", 102810049},
        {"static_txt_shang_sj", 102810050},
        {"static_txt_shang_by", 102810051},
    };
    // The labels are all looked up before the first text is set, so a missing one stops the
    // opening before any caption changes.
    std::vector<CStaticText*> texts;
    for (const Caption& c : captions)
        texts.push_back(Child<CStaticText>(form, c.name));
    for (CStaticText* t : texts)
        if (!t) {
            Forget();
            return;
        }
    for (size_t i = 0; i < captions.size(); ++i)
        texts[i]->SetText(UIText(captions[i].text));
    // A handler receives a widget but no slot number, so each slot has its own pair, which passes
    // a fixed index to Claim and ShowTip.
    typedef void (CHorseRank::*Handler)(CWidget*);
    const Handler buttons[kSlots] = {&CHorseRank::OnBtnClicked1, &CHorseRank::OnBtnClicked2, &CHorseRank::OnBtnClicked3};
    const Handler icons[kSlots] = {&CHorseRank::OnIconClicked1, &CHorseRank::OnIconClicked2,
                                   &CHorseRank::OnIconClicked3};
    for (int i = 0; i < kSlots; ++i) {
        m_slots[i].get->SetEventListener(this, static_cast<WidgetCallBack>(buttons[i]));
        m_slots[i].get->SetText(UIText(102810043));
        m_slots[i].icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(icons[i]));
    }
    // Must be set before InitItemInfo, which returns at once without a form. The retain below is
    // paired with the release in CloseUI.
    m_pForm = form;
    m_pForm->retain();
    InitItemInfo();
    parent->addChild(m_pForm);
}

void CHorseRank::InitItemInfo()
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    if (!m_pForm || !list)
        return;
    std::vector<ActivityInfo*> mounts;
    list->GetHorseRank(mounts);
    // More records than slots would index past the end of m_slots.
    if (mounts.empty() || mounts.size() > static_cast<size_t>(kSlots)) {
        Sarnik::CLog::Log(kLog, "坐骑悬赏, 有活动数据但活动个数%d", static_cast<int>(mounts.size()));
        return;
    }
    // Slots are filled in the order of the selection, not by id: if 4004 is the one record
    // present, slot 0 shows and claims it.
    for (size_t i = 0; i < mounts.size(); ++i) {
        const ActivityInfo& a = *mounts[i];
        Slot& s = m_slots[i];
        // The slot claims and refreshes the record it stands for, wherever it lies in the list.
        s.activity = a.id;
        std::vector<SRewardItem> rewards;
        COpenServerMain::ParseItemData(a.reward, rewards);
        // The id bound above stays when a record is skipped here, so Claim and UpDateUIData still
        // act on the slot although no item was set for it.
        if (rewards.empty()) {
            Sarnik::CLog::Log(kLog, "获得坐骑悬赏%d, 有活动数据但是解析奖励道具时没有数据", a.id);
            continue;
        }
        if (rewards.size() > 1) {
            Sarnik::CLog::Log(kLog, "获得坐骑悬赏%d, 有活动数据但是解析奖励道具时道具条数%d", a.id,
                              static_cast<int>(rewards.size()));
            continue;
        }
        CTempletMgr* templates = CTempletMgr::GetInstance();
        // Copper and gold are templates of their own (-1, -2).
        CItem* item = templates ? dynamic_cast<CItem*>(
                                      templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(rewards[0].itemId)))
                                : nullptr;
        if (!item) {
            Sarnik::CLog::Log(kLog, "获得坐骑悬赏%d, 获得奖励物品失败，道具id:%d", a.id, rewards[0].itemId);
            continue;
        }
        s.item = item;
        // The slots share one period label, so the last record with a start time and a non-empty
        // period decides its text.
        if (a.startTime > 0 && m_pOpenTime) {
            const std::string period = list->GetOpenTimeString(a.id);
            if (!period.empty())
                m_pOpenTime->SetText(period);
        }
        // Keeps the longest countdown: 60 and 90 seconds leave 90000 ms. The cast comes before the
        // multiplication because 5,000,000 seconds in milliseconds no longer fit 32 bits.
        if (a.countdown > 0 && static_cast<long long>(a.countdown) * 1000 > m_llRemainMs)
            m_llRemainMs = static_cast<long long>(a.countdown) * 1000;
        s.count->SetText(std::to_string(rewards[0].count));
        s.icon->setVisible(true);
        s.icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
        s.icon->SetForeImage(item->GetItemImageName());
        s.icon->SetForeImageVisible(true);
        // The grade that would choose a quality frame is 0 here: no frame, colour 0.
        if (item->GetItemType() == 1)
            SetItemColorEff(s.icon, 0);
        s.lock->setVisible(true);
        s.get->SetIsEnable(a.state == 1);
        ShowHolder(s.holder, a);
    }
}

// Detaches the form, then gives back the reference OpenUI took. Without a form it just clears the
// pointers, so the destructor may follow an explicit close.
void CHorseRank::CloseUI()
{
    if (m_pForm) {
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
    }
    Forget();
}

// Drops pointers and slot bindings without releasing anything; the remaining time and the tick
// keep their values.
void CHorseRank::Forget()
{
    m_pForm = nullptr;
    m_pOpenTime = nullptr;
    m_pCountdown = nullptr;
    for (Slot& s : m_slots)
        s = Slot();
}

void CHorseRank::update(float dt)
{
    g_fTick += dt;
    // The sum must exceed one second: with steps of 0.5 the third call, at 1.5, counts down and
    // the tick restarts from 0.
    if (g_fTick <= 1.0f)
        return;
    CountDown();
    g_fTick = 0.0f;
}

void CHorseRank::CountDown()
{
    if (m_llRemainMs <= 0)
        return;
    // The step that reaches 0 still writes its text; later calls leave at the test above.
    m_llRemainMs -= 1000;
    if (m_llRemainMs < 0)
        m_llRemainMs = 0;
    if (!m_pCountdown)
        return;
    // Split into days, hours, minutes and seconds: 90061000 ms gives 1, 1, 1 and 1.
    const long long ms = m_llRemainMs;
    m_pCountdown->SetText(
        FormatUIText(UIText(kResidTimeText), {ms / 86400000, ms / 3600000 % 24, ms % 3600000 / 60000, ms % 60000 / 1000}));
}

// Records are looked up again by id because a new list replaces the old ActivityInfo objects. A
// slot whose record is gone keeps its last look.
void CHorseRank::UpDateUIData()
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    if (!m_pForm || !list)
        return;
    for (Slot& s : m_slots) {
        const ActivityInfo* a = s.activity ? list->GetActivityInfo(s.activity) : nullptr;
        if (!a)
            continue;
        s.get->SetIsEnable(a->state == 1);
        ShowHolder(s.holder, *a);
    }
}

// Sends message id, activity id, type and a zero, in that order. The button is disabled at once
// against a repeated tap; UpDateUIData enables it again when the record's state is 1.
void CHorseRank::Claim(int slot)
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    Slot& s = m_slots[slot];
    const ActivityInfo* a = list && s.activity ? list->GetActivityInfo(s.activity) : nullptr;
    if (!a)
        return;
    CDataBuff request;
    request.PushInt(MsgId::kActivityRewardCollect);
    request.PushInt(a->id);
    request.PushInt(a->type);
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    if (s.get)
        s.get->SetIsEnable(false);
}

// The item is the template InitItemInfo found, borrowed and never freed here; a slot without one
// shows no tip.
void CHorseRank::ShowTip(int slot)
{
    if (CItem* item = m_slots[slot].item)
        if (CTipsMgr* tips = CTipsMgr::GetInstance())
            tips->ShowTips(item, 5, 0);
}

void CHorseRank::OnBtnClicked1(CWidget*) { Claim(0); }
void CHorseRank::OnBtnClicked2(CWidget*) { Claim(1); }
void CHorseRank::OnBtnClicked3(CWidget*) { Claim(2); }
void CHorseRank::OnIconClicked1(CWidget*) { ShowTip(0); }
void CHorseRank::OnIconClicked2(CWidget*) { ShowTip(1); }
void CHorseRank::OnIconClicked3(CWidget*) { ShowTip(2); }

} // namespace Dax
