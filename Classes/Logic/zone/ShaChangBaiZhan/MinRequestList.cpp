/*
 * Shows the button while a help request is counting down and asks for its own removal when none
 * is. Init has to succeed before the time event reaches OnUpdateInfo, which rechecks the requests
 * through IsHide on each event.
 */
#include "Logic/zone/ShaChangBaiZhan/MinRequestList.h"

#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CMinRequestList::kLayout = "ui/mainUI_btn_qiuyuan.ui";

CMinRequestList::CMinRequestList() {}

CMinRequestList::~CMinRequestList() { m_window.Close(); }

void CMinRequestList::Init()
{
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log("CMinRequestList.log", "CMinRequestList::Init 加载UI失败");
        return;
    }
    if (CButton* button = m_window.Find<CButton>("mainUI_btn_qiuyuan1"))
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CMinRequestList::OnClick));
    m_window.GetWindow()->setVisible(true);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CMinRequestList::OnUpdateInfo);
}

void CMinRequestList::Destroy()
{
    // Before the window goes, so that no time event arrives while it is being closed.
    m_listeners.Clear();
    m_window.Close();
}

// Not a plain query: it posts the close message whenever it returns true. A null logic counts as
// nothing counting down.
bool CMinRequestList::IsHide()
{
    CShaChangeBaiZhanLogic* logic = CShaChangeBaiZhanLogic::GetInstance();
    if (logic && logic->IsHaveRequireItem())
        return false;
    ::SendMsg(MsgId::kScbzHelpMinClose, nullptr, 0);
    return true;
}

void CMinRequestList::OnClick(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kScbzHelpListAsk, nullptr, 0);
    ::SendMsg(MsgId::kScbzHelpMinClose, nullptr, 0);
}

void CMinRequestList::OnUpdateInfo(Cscbjtime& event)
{
    (void)event;
    IsHide();
}

} // namespace Dax
