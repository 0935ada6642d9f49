/*
 * Routes numeric messages to two dialog windows. Message 100103 carries a length-prefixed text
 * that is decoded, formatted and kept in a member before its dialog loads, while 15 to 18 open and
 * close the dialogs directly. The button callbacks do not close their own window but post ids, of
 * which 16 and 18 come back through MessageProc. Both dialogs open in the same order: load, bind
 * the widgets, place, then fill in and attach the callback, with an early return when loading or
 * placing fails.
 */
#include "Logic/Login/CDisplacement.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Log.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/TimeString.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CDisplacement::kMessageLayout = "ui/errormessage.ui";
const char* const CDisplacement::kNetLayout = "ui/errornet.ui";
const char* const CDisplacement::kMessageForm = "widget_Message";

namespace {

const char* const kMessageButton = "currency_btn_banner_u1";
const char* const kNetButton = "btn_queren";
const char* const kTextLine = "static_txt";
const int kConfirmText = 106620063;
const int kElsewhereText = 106620064;
const int kNetErrorText = 106620065;

void Post(unsigned int id)
{
    SendMsg(id, nullptr, 0);
}

// Both pointers are used without a null test, so this is called only after Place has returned
// true.
void Dress(CButton* button, CStaticText* text, const std::string& line)
{
    button->SetIsEnable(true);
    button->SetText(UIText(kConfirmText));
    button->SetColor(255, 255, 255);
    text->SetIsEnable(true);
    text->SetReturnWidth(PixelToPhysical(310));
    text->SetColor(255, 255, 255);
    text->SetText(line);
}

} // namespace

CDisplacement::CDisplacement()
    : m_pMsgText(nullptr), m_pMsgButton(nullptr), m_pNetText(nullptr), m_pNetButton(nullptr)
{
}

CDisplacement::~CDisplacement()
{
    Unregister();
    m_msgWindow.Close();
    m_netWindow.Close();
}

void CDisplacement::Init()
{
}

int CDisplacement::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case 15:
        InitUI(kMessageLayout);
        return 0;
    case 16:
        CloseUI();
        return 0;
    case 17:
        OpenNetUI(kNetLayout);
        return 0;
    case 18:
        CloseNetUI();
        return 0;
    case 100103:
        PraseDingtiXiaxian(payload, length);
        return 0;
    default:
        return 1;
    }
}

void CDisplacement::InitUI(const char* file)
{
    if (!file)
        return;
    // A window that does not stand is held by nothing: it would block the network
    // dialog and later be closed.
    if (!m_msgWindow.Load(file))
        return;
    m_msgWindow.Bind(kMessageButton, m_pMsgButton);
    m_msgWindow.Bind(kTextLine, m_pMsgText);
    if (!m_msgWindow.Place(kMessageZ))
        return;
    Dress(m_pMsgButton, m_pMsgText, m_msgText);
    m_pMsgButton->SetEventListener(this, static_cast<WidgetCallBackOf>(&CDisplacement::Close));
}

void CDisplacement::Close(CWidget*)
{
    Post(16);
    // The network dialog can be up as well if it was opened before the other one; OpenNetUI
    // refuses the reverse order.
    if (GetNetForm())
        Post(18);
    Post(7);
    Post(12);
    Post(13);
}

CWidgetForm* CDisplacement::_Shown(CWindowHolder& holder)
{
    CWidgetForm* window = holder.GetWindow();
    if (!window || !holder.IsPlaced())
        return nullptr;
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    // Having been placed is not enough: the parent must still be the widget manager. Otherwise the
    // holder is closed, so merely asking whether a dialog is shown can change it.
    if (widgets && window->getParent() == widgets)
        return window;
    holder.Close();
    return nullptr;
}

void CDisplacement::CloseUI()
{
    m_msgWindow.Close();
}

void CDisplacement::PraseDingtiXiaxian(const void* payload, unsigned int length)
{
    // A short or garbled text still tells the player why the game ended: what arrived
    // of it is shown.
    std::string reason;
    const unsigned char* bytes = static_cast<const unsigned char*>(payload);
    if (!bytes || length < 4) {
        engine::Log::print("CDisplacement", "100103 without its text (%u bytes)", length);
    } else {
        // The length is big-endian: 00 00 01 2C gives 300. The casts come before the shifts so
        // that a high first byte cannot reach the sign bit of an int.
        const unsigned int declared = (unsigned(bytes[0]) << 24) | (unsigned(bytes[1]) << 16) |
                                      (unsigned(bytes[2]) << 8) | unsigned(bytes[3]);
        unsigned int n = declared;
        // length is at least 4 here, so the subtraction cannot wrap. A declared 300 in a 104-byte
        // payload is cut to 100.
        if (n > length - 4) {
            n = length - 4;
            engine::Log::print("CDisplacement", "100103 text of %u bytes holds %u", declared, n);
        }
        reason.assign(reinterpret_cast<const char*>(bytes + 4), n);
    }
    const long now = static_cast<long>(os::WallMillis() / 1000);
    m_msgText = FormatUIText(UIText(kElsewhereText), {GetTimeString(now), reason}, kMaxMessageBytes);
    InitUI(kMessageLayout);
}

void CDisplacement::OpenNetUI(const char* file)
{
    // GetMsgForm also drops a message window that went with its world, so such a leftover does not
    // block this dialog.
    if (!file || GetMsgForm())
        return;
    if (!m_netWindow.Load(file))
        return;
    m_netWindow.Bind(kNetButton, m_pNetButton);
    m_netWindow.Bind(kTextLine, m_pNetText);
    if (!m_netWindow.Place(kNetZ))
        return;
    Dress(m_pNetButton, m_pNetText, UIText(kNetErrorText));
    m_pNetButton->SetEventListener(this, static_cast<WidgetCallBackOf>(&CDisplacement::CallCloseNetUI));
}

void CDisplacement::CallCloseNetUI(CWidget*)
{
    if (GetMsgForm())
        Post(16);
    Post(7);
    // Unlike the post in Close, 13 goes out here with a payload, the integer 1.
    CDataBuff one;
    one.PushInt(1);
    SendMsg(13, one.GetData(), static_cast<unsigned int>(one.GetLength()));
}

void CDisplacement::CloseNetUI()
{
    m_netWindow.Close();
}

} // namespace Dax
