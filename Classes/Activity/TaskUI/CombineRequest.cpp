/*
 * Shows a confirmation window and reports the answer. Init loads the layout, fills the five text
 * lines from the language table and hooks up the two buttons, so it has to run before a click can
 * arrive. OnOk raises an event for the listeners and then asks for the window to be closed;
 * OnClose only asks for the closing.
 */
#include "Activity/TaskUI/CombineRequest.h"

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
#include "Utility/Utility.h"

namespace Dax {

const char* const CCombineRequest::kLayout = "ui/task_taofa_ask.ui";

namespace {

const char* const kLog = "TaskUI.log";
const float kWrapWidth = 414.f;

// Gives an empty string without a language table, so callers can pass the result straight to
// SetText.
std::string Word(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

}  // namespace

CCombineRequest::CCombineRequest() {}

CCombineRequest::~CCombineRequest() {}

void CCombineRequest::Init(CDataParse& parser)
{
    // Without the layout nothing is read from the parser and no button is hooked up.
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CCombineRequest::Init %s missing", kLayout);
        return;
    }
    m_window.GetWindow()->setVisible(true);
    struct Line {
        const char* name;
        bool wrapped;
        int text;  // 0: by the check box
    };
    const Line lines[] = {{"static_txt1", false, kLine1}, {"static_txt2", false, kLine2},
                          {"static_txt3", true, kLine3},  {"static_txt4", false, kLine4},
                          {"static_txt5", true, 0}};
    // The order matters only for the parser: the first four lines carry their own text id and the
    // fifth, with id 0, is the one that reads the flag. A ticked box gives kTicked there.
    for (const Line& line : lines) {
        CStaticText* text = m_window.Find<CStaticText>(line.name);
        if (!text)
            continue;
        if (line.wrapped)
            text->SetReturnWidth(PixelToPhysical(kWrapWidth));
        // The flag is optional: the page leaves it out when it has no check box, and
        // an empty payload reads as not ticked.
        const int id = line.text ? line.text : (parser.ReadBOOL() ? kTicked : kNotTicked);
        text->SetText(Word(id));
    }
    if (CButton* ok = m_window.Find<CButton>("currency_btn_long_u1")) {
        ok->SetColor(245, 222, 179);
        ok->SetText(Word(kOkCaption));
        ok->SetEventListener(this, static_cast<WidgetCallBack>(&CCombineRequest::OnOk));
    }
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CCombineRequest::OnClose));
}

void CCombineRequest::OnOk(CWidget*)
{
    // The event goes out before the close message, so the confirmation is delivered while this
    // window is still wanted.
    CTaoFaMessBox answer;
    answer.bConfirm = true;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(answer);
    ::SendMsg(MsgId::kCombineAskClose, nullptr, 0);
}

void CCombineRequest::OnClose(CWidget*)
{
    ::SendMsg(MsgId::kCombineAskClose, nullptr, 0);
}

} // namespace Dax
