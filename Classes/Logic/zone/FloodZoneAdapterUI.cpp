/*
 * Runs the flood zone's matching window and the small waiting button that stands in for it. Init
 * loads both and connects the clicks, Add fills the member rows from the zone manager's
 * application data, and UpdateTime rewrites the waiting line on each dispatcher event. Closing the
 * window only swaps it for the button, so the application stands until OnCancel withdraws it.
 */
#include "Logic/zone/FloodZoneAdapterUI.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/ZoneDataMgr.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "CFloodZoneAdapterUI.log";
const int kQueueing = 1;
const int kEntering = 2;
// The manager counts 1 to 5 while entering; the window shows what is left of six.
const int kEntryCount = 6;

// Builds the names of numbered widgets: prefix "static_txt_mc_" and row 2 give "static_txt_mc_2".
std::string Row(const char* prefix, int row) { return prefix + std::to_string(row); }

} // namespace

const char* const CFloodZoneAdapterUI::kLayout = "ui/watergirder_matching.ui";
const char* const CFloodZoneAdapterUI::kWaitLayout = "ui/main_btn_fbwait.ui";

CFloodZoneAdapterUI::CFloodZoneAdapterUI() {}

// The hub runs Destroy before deleting; what is left at the hub's end goes quietly.
CFloodZoneAdapterUI::~CFloodZoneAdapterUI() { m_listeners.Clear(); }

void CFloodZoneAdapterUI::Init()
{
    // A repeated call with the window already there does nothing, which also keeps the time
    // listener from being registered twice.
    if (m_main.GetWindow())
        return;
    if (!m_main.Load(kLayout) || !m_main.Place()) {
        Sarnik::CLog::Log(kLog, "Init: %s 创建失败", kLayout);
        return;
    }
    m_main.GetWindow()->setVisible(true);
    ZoneDataMgr* zones = ZoneDataMgr::GetInstance();
    // Without the table or the zone's record the title keeps the layout's own text.
    if (const SActivityResData* zone = zones ? zones->GetZoneData(kZoneId) : nullptr)
        if (CStaticText* title = m_main.Find<CStaticText>("static_txt_bt"))
            title->SetText(zone->strName);
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt_mc", 104910001},  {"static_txt_ts1", 104910002}, {"static_txt_ts2", 104910003},
                  {"static_txt_ts3", 104910004}, {"static_txt_wjmc", 104910005}, {"static_txt_dj", 104910006},
                  {"static_txt_zt", 104910007},  {"currency_btn413", 104910008}};
    for (const auto& l : labels)
        if (CStaticText* t = m_main.Find<CStaticText>(l.name))
            t->SetText(UIText(l.text));
    const struct {
        const char* name;
        void (CFloodZoneAdapterUI::*call)(CWidget*);
    } buttons[] = {{"currency_btn_close_u1", &CFloodZoneAdapterUI::OnExit},
                   {"currency_btn413", &CFloodZoneAdapterUI::OnCancel},
                   {"currency_btn_bangzhu_u1", &CFloodZoneAdapterUI::OnHelpBtnClicked}};
    // The handlers are members of this class, so each is cast to the general callback type the
    // button takes. A button the layout lacks is passed over.
    for (const auto& b : buttons)
        if (CButton* button = m_main.Find<CButton>(b.name))
            button->SetEventListener(this, static_cast<WidgetCallBack>(b.call));
    // Registered before the waiting button is loaded, so the time is still updated if that second
    // layout fails.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CFloodZoneAdapterUI::UpdateTime);

    if (!m_wait.Load(kWaitLayout) || !m_wait.Place())
        return;
    // Starts hidden because the main window is showing; OnExit and OnMiniBtnClicked swap the two
    // from here on.
    m_wait.GetWindow()->setVisible(false);
    if (CButton* restore = m_wait.Find<CButton>("main_btn_fbwait_u1"))
        restore->SetEventListener(this, static_cast<WidgetCallBack>(&CFloodZoneAdapterUI::OnMiniBtnClicked));
}

void CFloodZoneAdapterUI::Add()
{
    CZoneManager* zones = CZoneManager::GetInstance();
    const ZoneApplyDataInfo* apply = zones ? zones->GetFloodZoneAdapterInfo() : nullptr;
    // Needs both the application data and a loaded window, so a call before Init has no effect.
    if (!apply || !m_main.GetWindow())
        return;
    // Empties all the rows first. Otherwise a list shorter than the last one would leave old
    // members standing below the new ones.
    for (int row = 1; row <= kRows; ++row) {
        for (const char* prefix : {"static_txt_mc_", "static_txt_dj_", "static_txt_zt_"})
            if (CStaticText* t = m_main.Find<CStaticText>(Row(prefix, row).c_str())) {
                t->setVisible(true);
                t->SetText(std::string());
            }
        // The frame's last digit runs one ahead of the row: row 1 belongs to "currency_frame_92".
        if (CWidget* frame = m_main.Find<CWidget>(Row("currency_frame_9", row + 1).c_str()))
            frame->setVisible(false);
    }
    // Names beyond kRows are not shown, as the layout has no widgets for them.
    const size_t shown = apply->vecNames.size() < static_cast<size_t>(kRows) ? apply->vecNames.size() : kRows;
    for (size_t i = 0; i < shown; ++i) {
        // The lists count from 0 and the widgets from 1.
        const int row = static_cast<int>(i) + 1;
        if (CStaticText* name = m_main.Find<CStaticText>(Row("static_txt_mc_", row).c_str()))
            name->SetText(apply->vecNames[i]);
        // A member without a level (fewer levels than names) shows none.
        if (i < apply->vecValues.size())
            if (CStaticText* level = m_main.Find<CStaticText>(Row("static_txt_dj_", row).c_str()))
                level->SetText(std::to_string(apply->vecValues[i]));
        // The same state text goes to each member listed; the application data is not consulted
        // for it.
        if (CStaticText* state = m_main.Find<CStaticText>(Row("static_txt_zt_", row).c_str()))
            state->SetText(UIText(104420015));
        if (CWidget* frame = m_main.Find<CWidget>(Row("currency_frame_9", row + 1).c_str()))
            frame->setVisible(true);
    }
}

// Shows the waiting time in red while queueing and the entry countdown in green. Any other state
// leaves the line as it was.
void CFloodZoneAdapterUI::UpdateTime(CFloodZoneUpdateTime& event)
{
    CStaticText* wait = m_main.Find<CStaticText>("static_txt_tz");
    if (!wait)
        return;
    if (event.cState == kQueueing) {
        wait->SetText(UIText(104420012) + std::to_string(event.nSeconds) + UIText(104420013));
        wait->SetColor(255, 0, 0);
    } else if (event.cState == kEntering) {
        // The manager's count goes up while the display goes down: 1 shows 6 - 1 = 5, and 5 shows
        // 1.
        wait->SetText(std::to_string(kEntryCount - event.nSeconds) + UIText(104420014));
        wait->SetColor(0, 255, 0);
    }
}

// Hides the window without closing it or telling the server. The listener stays registered, so the
// waiting line is current when the window comes back.
void CFloodZoneAdapterUI::OnExit(CWidget* widget)
{
    (void)widget;
    if (CWidgetForm* button = m_wait.GetWindow())
        button->setVisible(true);
    if (CWidgetForm* window = m_main.GetWindow())
        window->setVisible(false);
}

void CFloodZoneAdapterUI::OnMiniBtnClicked(CWidget* widget)
{
    (void)widget;
    if (CWidgetForm* window = m_main.GetWindow())
        window->setVisible(true);
    if (CWidgetForm* button = m_wait.GetWindow())
        button->setVisible(false);
}

void CFloodZoneAdapterUI::OnHelpBtnClicked(CWidget* widget)
{
    (void)widget;
    CDataBuff panel;
    // The zone id goes in first and the char second; the receiver has to read them in that order.
    panel.PushInt(kZoneId);
    panel.PushChar(0);
    SendMsg(MsgId::kZoneDescOpen, panel.GetData(), static_cast<unsigned int>(panel.GetLength()));
}

// Withdraws the application without waiting for an answer: the server is told, the window's close
// message is posted and the manager's registered zone id goes back to 0.
void CFloodZoneAdapterUI::OnCancel(CWidget* widget)
{
    (void)widget;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kFloodZoneCancel));
    request.PushInt(1);
    request.PushInt(kZoneId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    SendMsg(MsgId::kFloodZoneMatchClose, nullptr, 0);
    // Uses the manager and no member of this window, so it does not depend on whether the close
    // message above has already taken the window down.
    if (CZoneManager* zones = CZoneManager::GetInstance())
        zones->SetRegisterFloodZoneID(0);
}

void CFloodZoneAdapterUI::Destroy()
{
    // The listener goes first, so that no time event reaches UpdateTime while the windows are
    // being closed.
    m_listeners.Clear();
    m_main.Close();
    m_wait.Close();
    // Also closes the description panel that the help button may have opened.
    SendMsg(MsgId::kZoneDescClose, nullptr, 0);
}

} // namespace Dax
