/*
 * Builds the rename dialog from its layout, sends the typed name to the server on OK and asks for
 * its closing by message. Create runs the build step once and hands back either a fully bound
 * dialog or null. The close button and a map change end in the same close message, so the object
 * never deletes itself. The name field's attach and detach callbacks slide the window between its
 * stored position and a raised one.
 */
#include "Logic/ChangeName/GaiMingUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Action.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGaiMingUI::kLayout = "ui/gaimingka.ui";

namespace {

const char* const kLog = "GaiMingUI.log";
// Twelve units: a single-byte character counts one, a multi-byte one two.
const unsigned int kNameUnits = 12;
const float kSlideSeconds = 0.15f;
const float kKeyboardRise = 250.f;  // design pixels

} // namespace

// m_pFuncGaiMingUI is handed to m_window, so it has to stay declared before it: members are
// initialised in the order of declaration.
CGaiMingUI::CGaiMingUI()
    : m_pFuncGaiMingUI(nullptr),
      m_window(m_pFuncGaiMingUI),
      m_pNameEdit(nullptr),
      m_pTitleText(nullptr),
      m_pHintText(nullptr),
      m_pNoteText(nullptr),
      m_pOkBtn(nullptr),
      m_pCloseBtn(nullptr)
{
}

CGaiMingUI::~CGaiMingUI()
{
    // Listening ends first, so that a map change can't call into a dialog whose window is being
    // closed.
    m_listeners.Clear();
    if (m_pFuncGaiMingUI)
        m_pFuncGaiMingUI->stopAllActions();
    m_window.Close();
}

CGaiMingUI* CGaiMingUI::Create()
{
    // A failed build leaves through the destructor, which also closes a window that was loaded but
    // could not be placed.
    CGaiMingUI* dialog = new CGaiMingUI();
    if (!dialog->_InitGaiMingKaUI()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

bool CGaiMingUI::_InitGaiMingKaUI()
{
    if (m_window.GetWindow()) {
        Sarnik::CLog::Log(kLog, "%s", "CGaiMingUI::_InitGaiMingKaUI m_pFuncGaiMingUI is not null!");
        return false;
    }
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "%s", "CGaiMingUI::_InitGaiMingKaUI m_pFuncGaiMingUI is null!");
        return false;
    }
    // Read before a slide can move the window; both slide targets are worked out from it.
    m_formPos = m_window.GetWindow()->getPosition();
    m_window.Bind("static_txt3", m_pNameEdit);
    m_window.Bind("static_txt1", m_pTitleText);
    m_window.Bind("static_txt2", m_pHintText);
    m_window.Bind("static_txt4", m_pNoteText);
    m_window.Bind("currency_btn_banner4_d1", m_pOkBtn);
    m_window.Bind("currency_btn_close_u21", m_pCloseBtn);
    // The six lookups are checked together here, so the lines below use the pointers without null
    // tests.
    if (!m_window.AllBound()) {
        m_window.Close();
        return false;
    }
    m_pNameEdit->SetMaxTextNum(kNameUnits);
    m_pNameEdit->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CGaiMingUI::_OnNameBeginInput));
    m_pNameEdit->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CGaiMingUI::_OnNameEndInput));
    m_pTitleText->SetText(UIText(111900041));
    m_pHintText->SetText(UIText(111900042));
    m_pNoteText->SetText(UIText(111900043));
    m_pOkBtn->SetText(UIText(111900046));
    m_pNameEdit->SetFontType(0);
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGaiMingUI::_OnCloseBtnClicked));
    m_pOkBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGaiMingUI::_OnOKBtnClicked));
    if (!m_window.Place())
        return false;
    // Comes last, so a dialog that failed to open has not begun to listen.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CGaiMingUI::_OnMapChanged);
    return true;
}

void CGaiMingUI::_OnCloseBtnClicked(CWidget*)
{
    SendMsg(MsgId::kRenameWindowClose, nullptr, 0);
}

void CGaiMingUI::_OnMapChanged(CCMapChanged&)
{
    _OnCloseBtnClicked(nullptr);
}

void CGaiMingUI::_OnOKBtnClicked(CWidget*)
{
    if (!m_pNameEdit)
        return;
    // Sent as typed: the server holds the naming rules.
    const std::string name = m_pNameEdit->GetText();
    // A zero-length name is stopped here with a notice; no request goes out and the dialog stays
    // open.
    if (name.empty()) {
        SendNoticeMsg(static_cast<Notice_type>(1), UIText(106620051).c_str());
        return;
    }
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kRenameAsk));
    request.PushString(name);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CGaiMingUI::_OnNameBeginInput(CWidget*)
{
    // Measured from the stored position and not from the present one, so a second call during a
    // rise does not lift the window further.
    _SlideTo(engine::Vec2(m_formPos.x, m_formPos.y + PixelToPhysical(kKeyboardRise)));
}

void CGaiMingUI::_OnNameEndInput(CWidget*)
{
    _SlideTo(m_formPos);
}

void CGaiMingUI::_SlideTo(const engine::Vec2& to)
{
    CWidgetForm* form = m_window.GetWindow();
    if (!form)
        return;
    // A slide still running is stopped first, or two moves would pull at the window together. The
    // new one starts wherever the window stands.
    form->stopAllActions();
    form->runAction(engine::MoveTo::create(kSlideSeconds, to));
}

} // namespace Dax
