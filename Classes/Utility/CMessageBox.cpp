#include "Utility/CMessageBox.h"

#include "Config/LanguageWordsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Assert.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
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

std::string UIText(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

// Caption and listener of one button of a box window; a missing button is skipped.
template <class Box>
void SetupButton(CWidgetForm* window, const char* name, int captionId, bool enable, Box* box)
{
    CButton* button = dynamic_cast<CButton*>(window->GetChild(name));
    if (!button)
        return;
    if (enable)
        button->SetIsEnable(true);
    button->SetColor(kCaptionColour);
    button->SetText(UIText(captionId));
    button->SetEventListener(static_cast<CObjectBase*>(box),
                             static_cast<void (CObjectBase::*)(CWidget*)>(&Box::CloseTishi));
}

// Loads a box window, retained and hidden in the registry; null when the layout cannot be read.
CWidgetForm* LoadWindow(const char* layout)
{
    CWidgetForm* window = CWidgetForm::Node(layout);
    if (!window)
        return nullptr;
    window->retain();
    return window;
}

void PlaceWindow(CWidgetForm* window, int zOrder)
{
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->addChild(window, zOrder);
    window->setVisible(false);
}

void ShowText(CWidgetForm* window, const char* name, const std::string& text, bool white)
{
    window->setVisible(true);
    CStaticText* label = dynamic_cast<CStaticText*>(window->GetChild(name));
    if (!label)
        return;
    label->SetReturnWidth(label->getContentSize().width);
    if (white)
        label->SetColor(255, 255, 255);
    label->SetText(text);
}

void DropWindow(CWidgetForm*& window)
{
    if (!window)
        return;
    CWidgetForm* gone = window;
    window = nullptr;
    gone->removeFromParentAndCleanup(true);
    gone->release();
}

template <class Box, class Opener>
void Listen(Box* box, const std::string& name, Opener member)
{
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->AddEventListener(name, box, member);
}

void StopListening(CObjectBase* box)
{
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->RemoveEventListener(box);
}

} // namespace

// ---- notice box ----

CMessageBox::CMessageBox() : m_pWindow(nullptr), m_nTag(0)
{
    Listen(this, CMessageBoxEvent::EventName, &CMessageBox::openMessageBox);
    Listen(this, CMessageBoxCloseEvent::EventName, &CMessageBox::CloseEvent);
}

CMessageBox::~CMessageBox()
{
    DAX_ASSERT(IsRegistered());
    closeUI();
    StopListening(this);
}

void CMessageBox::Init()
{
    m_pWindow = nullptr;
}

int CMessageBox::MessageProc(unsigned long id, const void*, unsigned int)
{
    if (id == kMsgClose)
        closeUI();
    return 1;
}

void CMessageBox::openMessageBox(Event& event)
{
    CMessageBoxEvent* open = dynamic_cast<CMessageBoxEvent*>(&event);
    if (!open || event.name != CMessageBoxEvent::EventName)
        return;
    m_strMessage = open->strText;
    m_nTag = open->nTag;
    openUI();
    OpenMessage();
}

void CMessageBox::CloseEvent(Event& event)
{
    CMessageBoxCloseEvent* close = dynamic_cast<CMessageBoxCloseEvent*>(&event);
    if (close && close->nTag == m_nTag)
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
    ::SendMsg(kMsgClose, nullptr, 0);
}

void CMessageBox::openUI()
{
    closeUI();
    m_pWindow = LoadWindow(kNoticeLayout);
    if (!m_pWindow)
        return;
    SetupButton(m_pWindow, kNoticeButton, kCaptionText, true, this);
    PlaceWindow(m_pWindow, kZOrder);
}

void CMessageBox::OpenMessage()
{
    if (m_pWindow)
        ShowText(m_pWindow, kNoticeText, m_strMessage, true);
}

void CMessageBox::closeUI()
{
    DropWindow(m_pWindow);
}

// ---- question box ----

CMessageBoxYesNo::CMessageBoxYesNo() : m_pWindow(nullptr), m_nAnswerMsg(0)
{
    Listen(this, CMessageBoxYesNoEvent::EventName, &CMessageBoxYesNo::openMessageBox);
}

CMessageBoxYesNo::~CMessageBoxYesNo()
{
    DAX_ASSERT(IsRegistered());
    closeUI();
    StopListening(this);
}

void CMessageBoxYesNo::Init()
{
    m_pWindow = nullptr;
}

int CMessageBoxYesNo::MessageProc(unsigned long id, const void*, unsigned int)
{
    if (id == kMsgClose)
        closeUI();
    return 1;
}

void CMessageBoxYesNo::openMessageBox(Event& event)
{
    CMessageBoxYesNoEvent* open = dynamic_cast<CMessageBoxYesNoEvent*>(&event);
    if (!open || event.name != CMessageBoxYesNoEvent::EventName)
        return;
    m_strMessage = open->strText;
    m_nAnswerMsg = open->nMsgId;
    openUI();
    OpenMessage();
}

void CMessageBoxYesNo::CloseTishi(CWidget* widget)
{
    if (m_pWindow && widget && widget->GetName() == kConfirmButton) {
        m_pWindow->setVisible(false);
        ::SendMsg(kMsgClose, nullptr, 0);
        ::SendMsg(static_cast<unsigned int>(m_nAnswerMsg), nullptr, 0);
        return;
    }
    if (m_nAnswerMsg == kMsgExit)
        ::SendMsg(kMsgExit, nullptr, 0);
    ::SendMsg(kMsgClose, nullptr, 0);
}

void CMessageBoxYesNo::openUI()
{
    closeUI();
    m_pWindow = LoadWindow(kQuestionLayout);
    if (!m_pWindow)
        return;
    SetupButton(m_pWindow, kConfirmButton, kConfirmText, true, this);
    SetupButton(m_pWindow, kOtherButton, kOtherText, false, this);
    PlaceWindow(m_pWindow, kZOrder);
}

void CMessageBoxYesNo::OpenMessage()
{
    if (m_pWindow)
        ShowText(m_pWindow, kQuestionText, m_strMessage, false);
}

void CMessageBoxYesNo::closeUI()
{
    DropWindow(m_pWindow);
}

} // namespace Dax
