/*
 * Builds one tab of the hub from its layout and fills four slots from the reward text of activity
 * 5000. OpenUI looks up the widgets first, keeps the form only when none is missing, then calls
 * InitItemInfo and attaches the form to the parent. A set m_pForm therefore means that m_pGet and
 * the widgets of the slots are set too, and InitItemInfo relies on this. The activity record is
 * fetched again through King() at each use, so a tap or a refresh works on the list's current
 * state. CloseUI gives back the reference OpenUI took and clears the pointers.
 */
#include "ActivityPanels/DaxWangFirst.h"

#include <string>
#include <vector>

#include "ActivityPanels/OpenServerMain.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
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
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "CDaxWangFirst.log";

template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    return dynamic_cast<T*>(form->GetChild(name));
}

ActivityInfo* King()
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    return list ? list->GetActivityInfo(CDaxWangFirst::kActivity) : nullptr;
}

} // namespace

const char* const CDaxWangFirst::kLayout = "ui/newevent_kingworld.ui";

CDaxWangFirst::CDaxWangFirst() {}

CDaxWangFirst::~CDaxWangFirst() { CloseUI(); }

bool CDaxWangFirst::IsCanOpen() { return King() != nullptr; }

void CDaxWangFirst::OpenUI(CWidgetForm* parent)
{
    if (!parent) {
        Sarnik::CLog::Log(kLog, "OpenUI:: get parent is null!");
        return;
    }
    if (m_pForm) {
        Sarnik::CLog::Log(kLog, "OpenUI:: 重复初始化界面了!");
        return;
    }
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    if (!form) {
        Sarnik::CLog::Log(kLog, "OpenUI::Init is null!");
        return;
    }
    // Widget names count from 1 and slots from 0: n = 4 puts icon_djk_4 into m_slots[3].
    for (int n = 1; n <= kSlots; ++n) {
        Slot& s = m_slots[n - 1];
        s = Slot();
        const std::string k = std::to_string(n);
        s.icon = Child<CIcon>(form, "icon_djk_" + k);
        s.lock = Child<CStaticImage>(form, "currency_item_lock" + k);
        s.count = Child<CStaticText>(form, "static_txt_gesz_" + k);
        s.marker = Child<CStaticImage>(form, "currency_item_wron" + k);
        if (!s.icon || !s.lock || !s.count || !s.marker) {
            Sarnik::CLog::Log(kLog, "OpenUI::Init get child failed!");
            Forget();
            return;
        }
    }
    m_pGet = Child<CButton>(form, "currency_btn412");
    if (!m_pGet) {
        Sarnik::CLog::Log(kLog, "OpenUI::Init get child failed!");
        Forget();
        return;
    }
    m_pGet->SetEventListener(this, static_cast<WidgetCallBack>(&CDaxWangFirst::OnBtnClicked));
    struct Caption {
        const char* name;
        int text;
    };
    const Caption captions[] = {{"static_txt_liji", 102810019},    {"static_txt_ewjl", 102810020},
                                {"static_txt_viplx", 102810021},   {"static_txt_hdnr", 102810022},
                                {"static_txt_shang_ny", 102810023}, {"static_txt_shang_sj", 102810024},
                                {"static_txt_shang_by", 102810025}};
    std::vector<CStaticText*> texts;
    for (const Caption& c : captions) {
        texts.push_back(Child<CStaticText>(form, c.name));
        if (!texts.back()) {
            Sarnik::CLog::Log(kLog, "OpenUI::Init get child failed!");
            Forget();
            return;
        }
    }
    m_pGet->SetText(UIText(102810018));
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i]->SetText(UIText(captions[i].text));
    for (int i = 0; i < kSlots; ++i) {
        m_slots[i].icon->SetName(std::to_string(i));
        m_slots[i].icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CDaxWangFirst::OnIconClicked));
    }
    // Stored only after the last lookup, so the early returns above leave m_pForm null and a later
    // OpenUI can try again.
    m_pForm = form;
    m_pForm->retain();
    // InitItemInfo returns at once while m_pForm is null, so it has to come after the assignment.
    InitItemInfo();
    parent->addChild(m_pForm);
}

void CDaxWangFirst::InitItemInfo()
{
    const ActivityInfo* king = King();
    if (!m_pForm || !king)
        return;
    std::vector<SRewardItem> rewards;
    COpenServerMain::ParseItemData(king->reward, rewards);
    if (rewards.empty()) {
        Sarnik::CLog::Log(kLog, "InitItemInfo:: 没有奖励");
        return;
    }
    if (rewards.size() != static_cast<size_t>(kSlots))
        Sarnik::CLog::Log(kLog, "InitItemInfo:: 奖励个数%d", static_cast<int>(rewards.size()));
    // A fifth reward would have no slot in m_slots, so a longer list fills nothing; with 3 rewards
    // slots 0 to 2 are filled and slot 3 stays as it was.
    if (rewards.size() > static_cast<size_t>(kSlots))
        return;
    for (size_t i = 0; i < rewards.size(); ++i) {
        Slot& s = m_slots[i];
        CTempletMgr* templates = CTempletMgr::GetInstance();
        // Copper (-1) and gold (-2) are templates too: the id goes as its 32-bit pattern.
        CItem* item = templates ? dynamic_cast<CItem*>(
                                      templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(rewards[i].itemId)))
                                : nullptr;
        if (!item) {
            Sarnik::CLog::Log(kLog, "InitItemInfo:: 道具%d没有模板", rewards[i].itemId);
            continue;
        }
        // Set only for a reward with a template: OnIconClicked ignores a slot whose item is still
        // null. Nothing in this class deletes the item.
        s.item = item;
        s.count->SetText(IntToString(rewards[i].count));
        s.icon->setVisible(true);
        s.icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
        s.icon->SetForeImage(item->GetItemImageName());
        s.icon->SetForeImageVisible(true);
        // The grade that would choose a quality frame is 0 here: no frame, colour 0.
        if (item->GetItemType() == 1)
            SetItemColorEff(s.icon, 0);
        s.lock->setVisible(true);
        m_pGet->SetIsEnable(king->state == 1);
    }
}

void CDaxWangFirst::UpDateUIData()
{
    const ActivityInfo* king = King();
    if (m_pGet && king)
        m_pGet->SetIsEnable(king->state == 1);
}

void CDaxWangFirst::CloseUI()
{
    if (m_pForm) {
        // The reference taken in OpenUI keeps the form alive while it leaves its parent, so
        // release comes second.
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
    }
    Forget();
}

// Clears pointers without releasing anything: OpenUI calls it on failure, when m_pForm is still
// null, and CloseUI calls it after its own release.
void CDaxWangFirst::Forget()
{
    m_pForm = nullptr;
    m_pGet = nullptr;
    for (Slot& s : m_slots)
        s = Slot();
}

void CDaxWangFirst::OnBtnClicked(CWidget*)
{
    const ActivityInfo* king = King();
    // The record can change or vanish between drawing and tapping, so the tap tests it itself:
    // state 1 with amount 0 sends nothing.
    if (!king || king->state != 1 || king->amount <= 0)
        return;
    CDataBuff request;
    request.PushInt(MsgId::kActivityRewardCollect);
    request.PushInt(kActivity);
    request.PushInt(king->type);
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    // The record's state is not changed here, so disabling the button is what holds back a second
    // request until the list is read again.
    if (m_pGet)
        m_pGet->SetIsEnable(false);
}

void CDaxWangFirst::OnIconClicked(CWidget* icon)
{
    if (!icon)
        return;
    // OpenUI stored the slot index as the icon's name, so "2" leads to m_slots[2]; the range test
    // below keeps other numbers out of the array.
    const int slot = StringToInt(icon->GetName().c_str());
    if (slot < 0 || slot >= kSlots || !m_slots[slot].item)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(m_slots[slot].item, 5, 0);
}

} // namespace Dax
