#include "Utility/CMessageBox.h"

#include "Config/LanguageWordsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kNoticeLayout = "ui/errormessage.ui";
const char* const kNoticeButton = "currency_btn_banner_u1";
const char* const kNoticeText = "static_txt";
const char* const kQuestionLayout = "ui/updatanews.ui";
const char* const kConfirmButton = "currency_btn211";
const char* const kOtherButton = "currency_btn212";
const char* const kQuestionText = "static_txt1";

const engine::Color3B kCaptionColour(255, 153, 18);

// Caption and listener of one button of a box window; a missing button is skipped.
template <class Box>
void SetupButton(CButton* button, int captionId, bool enable, Box* box)
{
    if (!button)
        return;
    if (enable)
        button->SetIsEnable(true);
    button->SetColor(kCaptionColour);
    button->SetText(UIText(captionId));
    button->SetEventListener(static_cast<CObjectBase*>(box),
                             static_cast<void (CObjectBase::*)(CWidget*)>(&Box::CloseTishi));
}

// Registers the loaded window at the boxes' z order, hidden until its text is in.
void PlaceWindow(CWindowHolder& holder, int zOrder)
{
    if (holder.Place(zOrder))
        holder.GetWindow()->setVisible(false);
}

void ShowText(CWidgetForm* window, CStaticText* label, const std::string& text, bool white)
{
    window->setVisible(true);
    if (!label)
        return;
    label->SetReturnWidth(label->getContentSize().width);
    if (white)
        label->SetColor(255, 255, 255);
    label->SetText(text);
}

} // namespace

// ---- notice box ----

CMessageBox::CMessageBox() : m_pWindow(nullptr), m_nTag(0), m_window(m_pWindow)
{
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CMessageBox::openMessageBox);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CMessageBox::CloseEvent);
}

CMessageBox::~CMessageBox()
{
    DAX_ASSERT(IsRegistered());
    // Cleared whichever box it names: the owners make their next box themselves.
    ClearInstance();
    closeUI();
}

// A forgotten window is still held: the next open, close or the destructor removes it.
void CMessageBox::Init()
{
    m_pWindow = nullptr;
}

int CMessageBox::MessageProc(unsigned long id, const void*, unsigned int)
{
    if (id == MsgId::kNoticeClose)
        closeUI();
    return 1;
}

void CMessageBox::openMessageBox(CMessageBoxEvent& event)
{
    m_strMessage = event.strText;
    m_nTag = event.nTag;
    openUI();
    OpenMessage();
}

void CMessageBox::CloseEvent(CMessageBoxCloseEvent& event)
{
    if (event.nTag == m_nTag)
        closeUI();
}

void CMessageBox::CloseTishi(CWidget*)
{
    if (!m_pWindow)
        return;
    m_pWindow->setVisible(false);
    CMessageBoxBackEvent back;
    back.nTag = m_nTag;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(back);
    ::SendMsg(MsgId::kNoticeClose, nullptr, 0);
}

void CMessageBox::openUI()
{
    closeUI();
    if (!m_window.Load(kNoticeLayout))
        return;
    SetupButton(m_window.Find<CButton>(kNoticeButton), kCaptionText, true, this);
    PlaceWindow(m_window, kZOrder);
}

void CMessageBox::OpenMessage()
{
    if (m_pWindow)
        ShowText(m_pWindow, m_window.Find<CStaticText>(kNoticeText), m_strMessage, true);
}

void CMessageBox::closeUI()
{
    m_window.Close();
}

// ---- question box ----

CMessageBoxYesNo::CMessageBoxYesNo() : m_pWindow(nullptr), m_nAnswerMsg(0), m_window(m_pWindow)
{
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CMessageBoxYesNo::openMessageBox);
}

CMessageBoxYesNo::~CMessageBoxYesNo()
{
    DAX_ASSERT(IsRegistered());
    // Cleared whichever box it names: the owners make their next box themselves.
    ClearInstance();
    closeUI();
}

void CMessageBoxYesNo::Init()
{
    m_pWindow = nullptr;
}

int CMessageBoxYesNo::MessageProc(unsigned long id, const void*, unsigned int)
{
    if (id == MsgId::kYesNoClose)
        closeUI();
    return 1;
}

void CMessageBoxYesNo::openMessageBox(CMessageBoxYesNoEvent& event)
{
    m_strMessage = event.strText;
    m_nAnswerMsg = event.nMsgId;
    openUI();
    OpenMessage();
}

void CMessageBoxYesNo::CloseTishi(CWidget* widget)
{
    if (m_pWindow && widget && widget->GetName() == kConfirmButton) {
        m_pWindow->setVisible(false);
        ::SendMsg(MsgId::kYesNoClose, nullptr, 0);
        ::SendMsg(static_cast<unsigned int>(m_nAnswerMsg), nullptr, 0);
        return;
    }
    if (m_nAnswerMsg == static_cast<int>(MsgId::kExitConfirmed))
        ::SendMsg(MsgId::kExitConfirmed, nullptr, 0);
    ::SendMsg(MsgId::kYesNoClose, nullptr, 0);
}

void CMessageBoxYesNo::openUI()
{
    closeUI();
    if (!m_window.Load(kQuestionLayout))
        return;
    SetupButton(m_window.Find<CButton>(kConfirmButton), kConfirmText, true, this);
    SetupButton(m_window.Find<CButton>(kOtherButton), kOtherText, false, this);
    PlaceWindow(m_window, kZOrder);
}

void CMessageBoxYesNo::OpenMessage()
{
    if (m_pWindow)
        ShowText(m_pWindow, m_window.Find<CStaticText>(kQuestionText), m_strMessage, false);
}

void CMessageBoxYesNo::closeUI()
{
    m_window.Close();
}

} // namespace Dax
