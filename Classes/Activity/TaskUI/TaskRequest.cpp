/*
 * Shows a two-line question and reports an OK under the request kind it was asked with. Init and
 * SetInfo share _Read, which takes over a whole payload or nothing, and _ShowLines, which writes
 * the stored lines; only Init loads the window and wires the buttons. OnOk dispatches the answer
 * and then asks for closing, while OnClose asks for closing without sending an answer.
 */
#include "Activity/TaskUI/TaskRequest.h"

#include "Config/LanguageWordsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CTaskRequest::kLayout = "ui/task_ask.ui";

namespace {

const char* const kLog = "TaskUI.log";

std::string Word(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

}  // namespace

CTaskRequest::CTaskRequest() : m_nType(0) {}

// The holder removes the window from the registry with clean-up.
CTaskRequest::~CTaskRequest() {}

bool CTaskRequest::_Read(CDataParse& parser, const char* step)
{
    const int kind = parser.ReadINT();
    std::string first = parser.ReadString();
    std::string second = parser.ReadString();
    // The fields sit in locals up to here, so after a short payload the open dialog keeps its old
    // kind and lines together, and OK cannot answer with a new kind under an old question.
    if (parser.Failed()) {
        Sarnik::CLog::Log(kLog, "CTaskRequest::%s 161 ends inside its fields: dropped", step);
        return false;
    }
    m_nType = kind;
    m_strFirst.swap(first);
    m_strSecond.swap(second);
    return true;
}

void CTaskRequest::Init(CDataParse& parser)
{
    if (!_Read(parser, "Init"))
        return;
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CTaskRequest::Init %s missing", kLayout);
        return;
    }
    m_window.GetWindow()->setVisible(true);
    _ShowLines();
    if (CButton* ok = m_window.Find<CButton>("currency_btn_long_u1")) {
        ok->SetColor(245, 222, 179);
        ok->SetText(Word(kOkCaption));
        ok->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskRequest::OnOk));
    }
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskRequest::OnClose));
}

void CTaskRequest::SetInfo(CDataParse& parser)
{
    if (_Read(parser, "SetInfo"))
        _ShowLines();
}

void CTaskRequest::_ShowLines()
{
    // SetInfo can get here with no window loaded; the new kind and lines are then stored but not
    // drawn.
    if (!m_window.GetWindow())
        return;
    // The lines are handed out in order: a missing first text leaves the first line to
    // the second text.
    const std::string* lines[] = {&m_strFirst, &m_strSecond};
    size_t next = 0;
    for (const char* name : {"static_txt1", "static_txt2"}) {
        if (CStaticText* text = m_window.Find<CStaticText>(name))
            text->SetText(*lines[next++]);
    }
}

void CTaskRequest::OnOk(CWidget*)
{
    CTaskMessBox answer;
    answer.nType = m_nType;
    answer.bConfirm = true;
    // The answer is dispatched ahead of the close message; without a dispatcher the close message
    // is still posted.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(answer);
    ::SendMsg(MsgId::kTaskRequestClose, nullptr, 0);
}

void CTaskRequest::OnClose(CWidget*)
{
    ::SendMsg(MsgId::kTaskRequestClose, nullptr, 0);
}

} // namespace Dax
