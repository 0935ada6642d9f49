/*
 * Runs a tab with three ranked rewards, slot i standing for activity kFirstId + i. OpenUI binds
 * the widgets and sets the texts, Update refreshes the tab about once a second, and UpDateUIData
 * copies states and holder names from the hub's records. Records are looked up through the hub at
 * each use and never stored, while the widget pointers live from OpenUI to CloseUI. A slot without
 * a record at opening keeps null pointers, which the later methods check.
 */
#include "ActivityPanels/TopLevel.h"

#include <string>
#include <vector>

#include "ActivityPanels/OpenServerMain.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const int kResidTimeText = 102820031;
const int kButtonCaption = 102810030;
const int kCurrencyItem = -5;
const char* const kCurrencyFrame = "currency_income_lijing.png";

// Unlike a checked lookup this needs a form that is not null; a missing child or one of another
// type gives null.
template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    return dynamic_cast<T*>(form->GetChild(name));
}

// Null both when there is no hub and when the hub does not know the id.
const ActivityInfo* Record(int id)
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    return list ? list->GetActivityInfo(id) : nullptr;
}

// Reads "name" from the first JSON entry only. Without entries the result is empty, which Update
// takes as no holder.
std::string HolderName(const ActivityInfo& a)
{
    std::string name;
    if (!a.jsonList.empty())
        COpenServerMain::JsonString(a.jsonList[0], "name", name);
    return name;
}

} // namespace

const char* const CTopLevel::kLayout = "ui/newevent_level.ui";

CTopLevel::CTopLevel() {}

CTopLevel::~CTopLevel() { CloseUI(); }

// One known activity out of the three is enough.
bool CTopLevel::IsCanOpen()
{
    for (int i = 0; i < kSlots; ++i)
        if (Record(kFirstId + i))
            return true;
    return false;
}

// Drops the pointers without releasing the form, so the reference must be given back first, as
// Discard and CloseUI do. The remaining time is kept.
void CTopLevel::ClearPtr()
{
    m_pForm = nullptr;
    m_pOpenTime = nullptr;
    m_pCountdown = nullptr;
    for (int i = 0; i < kSlots; ++i) {
        m_pGet[i] = nullptr;
        m_pHolder[i] = nullptr;
    }
}

// Undoes a half-built opening. The form has no parent at that stage, so releasing it is enough.
void CTopLevel::Discard()
{
    if (m_pForm)
        m_pForm->release();
    ClearPtr();
}

void CTopLevel::OpenUI(CWidgetForm* parent)
{
    if (m_pForm || !parent)
        return;
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    if (!form) {
        ReportNoFileInfo("根据文件[%s]创建Form指针失败", kLayout);
        return;
    }
    m_pForm = form;
    // Retained at once, so that each failure below can end in Discard, whose release matches this
    // call.
    m_pForm->retain();
    m_pOpenTime = Child<CStaticText>(form, "static_txt_shang_ny");
    m_pCountdown = Child<CStaticText>(form, "static_txt_shang_sysj");
    if (!m_pOpenTime || !m_pCountdown) {
        Discard();
        return;
    }
    typedef void (CTopLevel::*Handler)(CWidget*);
    const Handler handlers[kSlots] = {&CTopLevel::OnClickGetting1Btn, &CTopLevel::OnClickGetting2Btn,
                                      &CTopLevel::OnClickGetting3Btn};
    const char* const holders[kSlots] = {"static_txt_xwyd", "static_txt_xwyd2", "static_txt_xwyd3"};
    for (int i = 0; i < kSlots; ++i) {
        // A slot without a record is passed over and keeps the layout's look.
        const ActivityInfo* a = Record(kFirstId + i);
        if (!a)
            continue;
        const std::string n = std::to_string(i + 1);
        CIcon* icon = Child<CIcon>(form, "icon_d" + n);
        if (!icon) {
            Discard();
            return;
        }
        // Every slot shows the currency picture, whatever the reward.
        engine::Sprite* currency = engine::Sprite::createWithSpriteFrameName(kCurrencyFrame);
        if (currency)
            icon->SetForeImage(currency);
        else if (i == 0) {
            Discard();
            return;
        }
        m_pGet[i] = Child<CButton>(form, "currency_btn41" + n);
        m_pHolder[i] = Child<CStaticText>(form, holders[i]);
        if (!m_pGet[i] || !m_pHolder[i]) {
            Discard();
            return;
        }
        m_pGet[i]->SetEventListener(this, static_cast<WidgetCallBack>(handlers[i]));
        // Disabled at first; Update or UpDateUIData enables it once the record allows a claim.
        m_pGet[i]->SetIsEnable(false);
        m_pGet[i]->SetText(UIText(kButtonCaption));
        std::vector<SRewardItem> rewards;
        COpenServerMain::ParseItemData(a->reward, rewards);
        // The amount is written only when the first reward is the currency item; otherwise the
        // layout's text stays.
        if (!rewards.empty() && rewards[0].itemId == kCurrencyItem) {
            CStaticText* count = Child<CStaticText>(form, "static_txt_d" + n + "sz");
            if (!count) {
                Discard();
                return;
            }
            count->SetText(IntToString(rewards[0].count));
        }
        // Only the first slot's record feeds the countdown, and only when it gives more than the
        // value held. That value survives CloseUI: with 5000 ms held, a countdown of 3 s changes
        // nothing.
        if (i == 0 && a->countdown > 0 && static_cast<long long>(a->countdown) * 1000 > m_llRemainMs)
            m_llRemainMs = static_cast<long long>(a->countdown) * 1000;
    }
    struct Caption {
        std::string name;
        int text;
    };
    // The three "static_txt_xwyd" texts are the holder widgets too, so these captions stand there
    // until a holder's name is written over them.
    const std::vector<Caption> captions = {
        {"static_txt_xia_d3", 102810026},
        {"static_txt_xia_d2", 102810027},
        {"static_txt_xia_d1", 102810028},
        {"static_txt_xwyd3", 102810029},
        {"static_txt_xwyd2", 102810031},
        {"static_txt_xwyd", 102810033},
        {std::string("static_txt") + '\x1F' + "_zhong_nrts", 102810035},
        {"static_txt_zhong_nr", 102810036},
        {"static_txt_shang_sj", 102810037},
        {"static_txt_shang_by", 102810038},
    };
    std::vector<CStaticText*> texts;
    for (const Caption& c : captions) {
        texts.push_back(Child<CStaticText>(form, c.name));
        if (!texts.back()) {
            Discard();
            return;
        }
    }
    for (size_t i = 0; i < captions.size(); ++i)
        texts[i]->SetText(UIText(captions[i].text));
    // Attached last, after every lookup that could fail, which is what allows Discard to skip the
    // removal from a parent.
    parent->addChild(form);
}

void CTopLevel::CloseUI()
{
    if (m_pForm) {
        // The form may already have been taken off its parent; the tab's own reference must be
        // released in either case.
        if (m_pForm->getParent())
            m_pForm->removeFromParentAndCleanup(true);
        else
            ReportNoFileInfo("关闭UI时,父亲指针为NULL");
        m_pForm->release();
    }
    ClearPtr();
    // A negative value makes the first Update after the next opening refresh at once instead of
    // waiting a second.
    m_fTick = -1.0f;
}

// Follows the record of the last slot, 4002: while it has remaining time the countdown runs,
// afterwards holders and claim buttons are set. Without that record nothing is refreshed.
void CTopLevel::Update(float dt)
{
    const int last = kFirstId + kSlots - 1;
    if (!m_pForm || !Record(last))
        return;
    // Counts down from 1: steps of 0.4 leave 0.6, 0.2 and -0.2, so the third call refreshes.
    m_fTick -= dt;
    if (m_fTick > 0.0f)
        return;
    // Needs no null check, since Record above could find the activity only through an existing
    // hub.
    COpenServerMain* list = COpenServerMain::GetInstance();
    const std::string period = list->GetOpenTimeString(last);
    if (!period.empty() && m_pOpenTime)
        m_pOpenTime->SetText(period);
    // An empty remaining-time string is the sign that the period is over.
    if (list->GetResidTimeString(last).empty()) {
        // The ranking has ended: the holders stand, and the hero may claim his own slot.
        const CRole* hero = CRole::GetInstance();
        const std::string me = hero ? hero->GetName() : std::string();
        for (int i = kSlots - 1; i >= 0; --i) {
            const ActivityInfo* a = Record(kFirstId + i);
            if (!a || a->jsonList.empty())
                continue;
            const std::string holder = HolderName(*a);
            if (m_pHolder[i])
                m_pHolder[i]->SetText(holder);
            // The test for an empty holder matters when there is no hero: both names would then be
            // empty and compare equal.
            if (m_pGet[i])
                m_pGet[i]->SetIsEnable(!holder.empty() && holder == me && a->state == 1);
        }
    } else {
        CountDown();
    }
    m_fTick = 1.0f;
}

// The value is set from whole seconds and falls by 1000, so it reaches exactly 0 and never goes
// below.
void CTopLevel::CountDown()
{
    if (m_llRemainMs <= 0)
        return;
    m_llRemainMs -= 1000;
    // For example, 7384000 ms gives 0 days, 2 hours, 3 minutes and 4 seconds.
    const long long ms = m_llRemainMs;
    if (m_pCountdown)
        m_pCountdown->SetText(
            FormatUIText(UIText(kResidTimeText), {ms / 86400000, ms / 3600000 % 24, ms % 3600000 / 60000, ms % 60000 / 1000}));
}

// Here the state alone decides about the button. Once the period is over, the next refresh in
// Update also compares the holder's name with the hero's.
void CTopLevel::UpDateUIData()
{
    for (int i = 0; i < kSlots; ++i) {
        const ActivityInfo* a = Record(kFirstId + i);
        if (!a || !m_pGet[i])
            continue;
        m_pGet[i]->SetIsEnable(a->state == 1);
        if (!a->jsonList.empty() && m_pHolder[i])
            m_pHolder[i]->SetText(HolderName(*a));
    }
}

// Expects a slot from 0 to 2, as it indexes m_pGet. State and holder are not checked again here;
// the button being enabled stands for both.
void CTopLevel::Claim(int slot)
{
    const ActivityInfo* a = Record(kFirstId + slot);
    if (!a)
        return;
    CDataBuff request;
    request.PushInt(MsgId::kActivityRewardCollect);
    request.PushInt(a->id);
    request.PushInt(a->type);
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    // Stops a second tap from sending the claim again until a refresh sets the button from its
    // record.
    if (m_pGet[slot])
        m_pGet[slot]->SetIsEnable(false);
}

// The handlers pass fixed slots, in the order of the handlers table in OpenUI: 0 claims 4000 and 2
// claims 4002.
void CTopLevel::OnClickGetting1Btn(CWidget*) { Claim(0); }
void CTopLevel::OnClickGetting2Btn(CWidget*) { Claim(1); }
void CTopLevel::OnClickGetting3Btn(CWidget*) { Claim(2); }

} // namespace Dax
