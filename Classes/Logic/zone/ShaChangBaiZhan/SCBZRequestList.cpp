/*
 * Shows the players who can be asked for help and runs the request buttons and countdowns on their
 * rows. Init builds the window and starts listening; a list message then passes through
 * MessageProc to UpdateShow, which makes the rows and files them in the logic's request map under
 * their list position. OnRequest finds its player by the same position, stored as the button's
 * key, and the time event redraws the rows from the map. The map belongs to the logic and outlives
 * the window, so Destroy has to clear the row pointers in it.
 */
#include "Logic/zone/ShaChangBaiZhan/SCBZRequestList.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CSCBZRequestList::kLayout = "ui/country_shachang_qiuyuan.ui";
const char* const CSCBZRequestList::kRowLayout = "ui/country_shachang_qiuyuan_btn.ui";

namespace {

const char* const kLog = "CSCBZRequestList.log";
const char* const kButton = "currency_btn_carmine_u1";
const size_t kLineBytes = 511;

void SetText(CWidgetForm* form, const char* name, const std::string& text)
{
    if (CStaticText* t = form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr)
        t->SetText(text);
}

void ShowButton(CWidgetForm* row, bool show)
{
    if (CButton* b = row ? dynamic_cast<CButton*>(row->GetChild(kButton)) : nullptr) {
        b->setVisible(show);
        b->SetIsEnable(show);
    }
}

} // namespace

CSCBZRequestList::CSCBZRequestList() {}

// Only the window is closed here; the row pointers in the logic's map are reset by Destroy, so
// that has to run first.
CSCBZRequestList::~CSCBZRequestList() { m_window.Close(); }

void CSCBZRequestList::Init()
{
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CSCBZRequestList::Init 加载UI失败");
        return;
    }
    CWidgetForm* root = m_window.GetWindow();
    SetText(root, "static_txt8", UIText(111300024));
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CSCBZRequestList::OnClose));
    static const char* const kLabels[] = {"static_txt10", "static_txt11", "static_txt12", "static_txt13",
                                          "static_txt14"};
    // Five consecutive texts, 111300026 to 111300030, in label order.
    for (int i = 0; i < 5; ++i)
        SetText(root, kLabels[i], UIText(111300026 + i));
    root->setVisible(true);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CSCBZRequestList::OnUpdateInfo);
}

int CSCBZRequestList::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kScbzInviteList || !m_window.GetWindow())
        return 1;
    CDataParse in(payload, length);
    MsgResScbzInviteList list;
    if (!list.Parse(in))
        return 1;  // a short list changes nothing
    m_list = list;
    CShaChangeBaiZhanLogic* logic = CShaChangeBaiZhanLogic::GetInstance();
    if (!logic)
        return 1;
    // Zone 5003 is shown as 4. The id is widened before subtracting, so the result cannot overflow
    // a 32-bit int.
    const long long floor = static_cast<long long>(logic->GetSelectZoneID()) - 4999;
    SetText(m_window.GetWindow(), "static_txt9", FormatUIValues(UIText(111300025), {floor, floor}, kLineBytes));
    logic->RecordRequestList(m_list.vecList);
    UpdateShow();
    return 1;
}

void CSCBZRequestList::UpdateShow()
{
    CShaChangeBaiZhanLogic* logic = CShaChangeBaiZhanLogic::GetInstance();
    CScrollWidget* scroll = m_window.Find<CScrollWidget>("flip_area1");
    if (!logic || !scroll)
        return;
    CWidgetForm* container = CWidgetForm::Node("ui/itemsbar.ui");
    if (!container)
        return;
    std::map<int, RequestItem>& requests = logic->GetRequestList();
    const int n = static_cast<int>(m_list.vecList.size());
    engine::Size rowSize;
    // Row y is pos times the row height, counted from the bottom: with three rows of 40, entry 0
    // sits at 0, entry 1 at 40 and entry 2 at 80.
    for (int pos = n - 1; pos >= 0; --pos) {
        const SScbzInviteInfo& who = m_list.vecList[static_cast<size_t>(pos)];
        CWidgetForm* row = CWidgetForm::Node(kRowLayout);
        // The slot stays empty: positions come from pos and the content height counts all n
        // entries, so the other rows do not move.
        if (!row)
            continue;
        SetText(row, "static_txt1", who.strName);
        SetText(row, "static_txt2", std::to_string(who.nValue1));
        SetText(row, "static_txt3", std::to_string(who.nValue2));
        SetText(row, "static_txt4", std::to_string(who.nValue3));
        if (CButton* button = dynamic_cast<CButton*>(row->GetChild(kButton))) {
            // Starts hidden and disabled; OnUpdateInfo reveals it when the entry is neither
            // pending nor counting.
            button->setVisible(false);
            button->SetIsEnable(false);
            button->setKey(pos);
            button->SetEventListener(this, static_cast<WidgetCallBack>(&CSCBZRequestList::OnRequest));
            button->SetText(UIText(111300037));
        }
        RequestItem item;
        item.pRow = row;
        item.llRoleId = who.llRoleId;
        // Overwrites whatever the map held for this position, so an entry's earlier flag and
        // seconds are replaced here.
        requests[pos] = item;
        const float h = row->getContentSize().height;
        row->setPosition(0.f, static_cast<float>(pos) * h);
        row->setTag(pos);
        container->addChild(row);
        rowSize = row->getContentSize();
    }
    if (container->getChildrenCount() == 0) {
        // Nobody to ask: the old rows go, nothing takes their place.
        scroll->removeAllChildrenWithCleanup(true);
        logic->RenewRequestList();
        return;
    }
    // The last entry of the list is the top row, the top of the content at the top of the view.
    const float height = rowSize.height * static_cast<float>(n);
    container->setContentSize(engine::Size(rowSize.width, height));
    scroll->SetContainer(container);
    scroll->SetContainerSize(container->getContentSize());
    scroll->SetDirection(1);
    scroll->SetMinDistance(rowSize);
    scroll->SetCanMoveWhenContSmall(false);
    // Aligns the tops: content of 120 in a view of 100 gets offset -20, in a view of 200 it gets
    // 80.
    scroll->SetContainerOffset(engine::Vec2(0.f, scroll->getContentSize().height - height), false);
    logic->RenewRequestList();
}

void CSCBZRequestList::OnRequest(CWidget* widget)
{
    CShaChangeBaiZhanLogic* logic = CShaChangeBaiZhanLogic::GetInstance();
    if (!logic)
        return;
    // 0 to 4 let a request through; with 5 or more, or a negative number, the player gets notice
    // 111300031 instead.
    const int open = logic->GetMaxRequestNum();
    if (open < 0 || open > 4) {
        CNoticeMessageEvent notice;
        notice.strText = UIText(111300031);
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(notice);
        return;
    }
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    std::map<int, RequestItem>& requests = logic->GetRequestList();
    auto it = requests.find(button->getKey());
    if (it == requests.end())
        return;
    // A row that is pending or still has seconds is not asked again. Sending changes nothing in
    // the entry: neither the flag nor the seconds are set here.
    if (!it->second.bPending && it->second.nSeconds == 0)
        SendScbzAskHelp(logic->GetSelectZoneID(), it->second.llRoleId);
}

void CSCBZRequestList::OnUpdateInfo(Cscbjtime& event)
{
    (void)event;
    CShaChangeBaiZhanLogic* logic = CShaChangeBaiZhanLogic::GetInstance();
    if (!logic)
        return;
    // Nothing is counted down here; the seconds are read as they stand in the map. A pending entry
    // running from 60 is drawn green down to 10 and red from 9 to 1, and at 0 it is withdrawn. An
    // entry that is not pending but still has seconds is left as drawn.
    for (auto& entry : logic->GetRequestList()) {
        RequestItem& item = entry.second;
        CStaticText* seconds = item.pRow ? dynamic_cast<CStaticText*>(item.pRow->GetChild("static_txt5")) : nullptr;
        if (!seconds)
            continue;
        if (item.bPending && item.nSeconds > 0) {
            ShowButton(item.pRow, false);
            seconds->setVisible(true);
            seconds->SetText(FormatUIValues(UIText(111300036), {item.nSeconds}, kLineBytes));
            if (item.nSeconds >= 10)
                seconds->SetColor(0, 255, 0);
            else
                seconds->SetColor(255, 0, 0);
        } else if (item.bPending) {
            seconds->setVisible(false);
            ShowButton(item.pRow, true);
            // Cleared together with the seconds, so the next event finds the entry idle and the
            // cancel goes out once.
            item.bPending = false;
            item.nSeconds = 0;
            MsgReqScbzInviteCancel(logic->GetSelectZoneID(), item.llRoleId).Send();
        } else if (item.nSeconds == 0) {
            seconds->setVisible(false);
            ShowButton(item.pRow, true);
        }
    }
}

void CSCBZRequestList::OnClose(CWidget* widget)
{
    (void)widget;
    CShaChangeBaiZhanLogic* logic = CShaChangeBaiZhanLogic::GetInstance();
    if (logic && logic->IsHaveRequireItem())
        ::SendMsg(MsgId::kScbzHelpMinOpen, nullptr, 0);
    const bool clear = false;
    ::SendMsg(MsgId::kScbzHelpListClose, &clear, 1);
}

void CSCBZRequestList::Destroy(bool clear)
{
    // Listeners first, so that no time event touches the rows while they are being torn down.
    m_listeners.Clear();
    m_window.Close();
    if (CShaChangeBaiZhanLogic* logic = CShaChangeBaiZhanLogic::GetInstance()) {
        // The rows went with the window, but with clear false the entries stay in the logic's map;
        // a pointer left there would dangle.
        for (auto& entry : logic->GetRequestList())
            entry.second.pRow = nullptr;
        if (clear)
            logic->GetRequestList().clear();
    }
}

} // namespace Dax
