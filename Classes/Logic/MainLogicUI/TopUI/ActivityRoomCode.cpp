// The gift-code pages of the activity room: the entry (type or paste a code and send
// it; the window rises above the keyboard), the reward list, the room's close button,
// and the gift-code web page of the player's platform.

#include <string>
#include <vector>

#include "Config/ActivitionItem.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Engine/Action.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Logic/MainLogicUI/TopUI/ActivityRoomUI.h"
#include "Logic/Package/CItemIconBox.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"
#include "VerUpdate/updateGlobal.h"

namespace Dax {

namespace {

// Wires the gift-code controls of the room's form, sends a typed or pasted code to the server and
// lays out the reward icons. _InitSendActCodeForm finds the controls, sets their listeners and
// hangs m_pMainForm on the widget manager; _InitGetActCodeForm fills the reward form nested in it.
// After that callbacks drive the work: the edit box's attach and detach listeners raise and lower
// the window, a changed text moves the hint glow to the send button, and the server's answer
// arrives in _ShowActResult.
const char* const kEditBox = "edit_box";
const char* const kSendBtn = "currency_btn211";
const char* const kCloseBtn = "currency_btn_close_u1";
const char* const kWebBtn = "currency_btn212";
const char* const kPasteBtn = "currency_btn213";
const char* const kCodeRewardForm = "getactivationgcode_form";
const char* const kEndpointFile = "Config/database/loginConfig.xml";
// In layout pixels; _MoveWindow converts it with PixelToPhysical before adding it to the home
// position.
const float kKeyboardRaise = 200.f;

// Gives null for a null form, a missing name and a widget of another type alike, so one null test
// at the caller covers all three.
template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

typedef void (CObjectBase::*Handler)(CWidget*);
// The cast turns a member of T into a member of its base CObjectBase. The listener object
// registered with it must really be a T, which is why the calls below pass it together with this.
template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

void Glow(CButton* button)
{
    if (button)
        button->AddHintEffect(static_cast<E_HINT_EFFECT_TYPE>(0), true);
}

// The configured endpoint of a platform: its own key, else "default"; empty when none.
std::string Endpoint(int platform)
{
    // A missing Files instance, an unresolved path and a file that does not load all end as an
    // empty string.
    engine::Files* files = engine::Files::getInstance();
    const std::string full = files ? files->fullPathForFilename(kEndpointFile) : std::string();
    CXmlParser xml;
    if (full.empty() || !xml.LoadXmlResource(full))
        return std::string();
    std::string value;
    // Platforms 117 and 150 look for a key of their own first. If 117 has no such key, the read
    // fails and control falls through to "default"; platform 5, say, goes there directly.
    if ((platform == 117 || platform == 150) &&
        xml.GetString(value, CActivityRoomUI::kEndpointSection, std::to_string(platform)))
        return value;
    if (xml.GetString(value, CActivityRoomUI::kEndpointSection, "default"))
        return value;
    return std::string();
}

}  // namespace

bool CActivityRoomUI::_InitSendActCodeForm()
{
    if (!m_pMainForm) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_InitSendActCodeForm the main form is null!!!");
        return false;
    }
    m_pEditBox = Child<CEditbox>(m_pMainForm, kEditBox);
    m_pSendBtn = Child<CButton>(m_pMainForm, kSendBtn);
    m_pCloseBtn = Child<CButton>(m_pMainForm, kCloseBtn);
    m_pWebBtn = Child<CButton>(m_pMainForm, kWebBtn);
    m_pPasteBtn = Child<CButton>(m_pMainForm, kPasteBtn);
    // All five controls are required. Nothing has been configured or attached yet at this point,
    // so a failure here leaves the form off the screen.
    if (!m_pEditBox || !m_pSendBtn || !m_pCloseBtn || !m_pWebBtn || !m_pPasteBtn) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_Init get child of huadong.ui failed!!!");
        engine::Log::print("CActivityRoomUI", "%s lacks a gift-code control", kLayout);
        return false;
    }
    m_pEditBox->SetColor(255, 255, 255);
    m_pEditBox->SetMaxTextNum(40);
    m_pEditBox->SetInputLimitProc(&CFontManager::IsDigitAndEdh);
    m_pEditBox->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CActivityRoomUI::OnEditChange));
    m_pEditBox->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CActivityRoomUI::_OnActCodeBeginInput));
    m_pEditBox->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CActivityRoomUI::_OnActCodeEndInput));

    // One row per button ties its caption and handler together; a new button needs its member
    // looked up and null-tested above before it is listed here, since the loop dereferences it.
    struct SButtonRow {
        CButton* button;
        int textId;  // 0: no caption
        Handler handler;
    } rows[] = {
        {m_pWebBtn, 102820005, H(&CActivityRoomUI::_OnGetActCodeBtnClicked)},
        {m_pSendBtn, 102820006, H(&CActivityRoomUI::_SendCodeBtnClicked)},
        {m_pPasteBtn, 102820007, H(&CActivityRoomUI::_OnPasteBtnClicked)},
        {m_pCloseBtn, 0, H(&CActivityRoomUI::_OnCloseBtnClicked)},
    };
    for (SButtonRow& row : rows) {
        if (row.textId != 0) {
            row.button->SetText(UIText(row.textId));
            row.button->SetColor(227, 207, 87);
        }
        row.button->SetEventListener(this, row.handler);
    }
    // Only the two ways of getting a code glow at first. The send button gets its glow later, from
    // OnEditChange or _OnPasteBtnClicked, once there is a text to send.
    if (HeroBelowHintLevel()) {
        Glow(m_pPasteBtn);
        Glow(m_pWebBtn);
    }
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!widgets)
        return false;
    widgets->addChild(m_pMainForm);
    // The parent is compared after the add, so true means the form really hangs on the widget
    // manager.
    return m_pMainForm->getParent() == widgets;
}

bool CActivityRoomUI::_InitGetActCodeForm()
{
    if (!m_pMainForm) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_InitGetActCodeForm the main form is null!!!");
        return false;
    }
    m_pGetCodeForm = Child<CWidgetForm>(m_pMainForm, kCodeRewardForm);
    if (!m_pGetCodeForm) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_InitGetActCodeForm get the child of get act code form failed!!!");
        return false;
    }
    // The extra reference belongs to m_pGetCodeForm and needs a matching release. It is taken
    // before the steps below that can still return false, so it is held after such a failure too.
    m_pGetCodeForm->retain();
    if (!CActivitionItem::GetInstance()) {
        CActivitionItem::Create();
        // The flag is set only when the list was created here; a list that already existed belongs
        // to someone else.
        m_bOwnsCodeList = CActivitionItem::GetInstance() != nullptr;
    }
    CActivitionItem* list = CActivitionItem::GetInstance();
    if (!list) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_InitGetActCodeForm malloc the CActivitionItem failed!!!");
        return false;
    }
    if (!_InitItemImage(m_pGetCodeForm))
        return false;
    // Entries that yield no item are left out, so m_codeItems has no nulls and the row of boxes no
    // hole for them.
    for (const SActivitionItemInfo* entry : list->GetItemInfo())
        if (CItem* item = _CreateItem(entry))
            m_codeItems.push_back(item);
    for (size_t i = 0; i < m_codeItems.size(); ++i) {
        CItemIconBox* box = _NewIconBox();
        if (!box)
            continue;
        const float w = box->getContentSize().width;
        // Boxes run left to right: the first starts at 350 layout pixels, the third two box widths
        // and two gaps of 20 further on.
        box->setPosition(PixelToPhysical(350) + static_cast<float>(i) * (w + PixelToPhysical(20)), PixelToPhysical(80));
        _SetUpIconBox(box, m_pGetCodeForm);
        box->Binding(m_codeItems[i]);
        m_codeBoxes.push_back(box);
    }
    return true;
}

void CActivityRoomUI::_SendCodeBtnClicked(CWidget*)
{
    if (!m_pEditBox) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_SendCodeBtnClicked the edit box is null !!!");
        return;
    }
    // The message id goes in first and the code string after it. An empty box sends nothing and
    // shows a notice instead.
    const std::string code = m_pEditBox->GetText();
    if (!code.empty()) {
        CDataBuff request;
        request.PushInt(137101);
        request.PushString(code);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    } else {
        SendNoticeMsg(1, UIText(102820029).c_str());
    }
    // Lowers the window in both cases, sent or not; the callee ignores its widget argument, so
    // null is fine.
    _OnActCodeEndInput(nullptr);
}

void CActivityRoomUI::_ShowActResult(const void* payload, unsigned int length)
{
    CDataParse in;
    // A null payload is given length 0, so the reads below fail and the message is dropped.
    in.SetData(payload, payload ? length : 0, true);
    // The cast keeps the sign on platforms where plain char is unsigned: a byte of 0xFF gives -1,
    // not 255.
    const int result = static_cast<signed char>(in.ReadINT8());
    // The three ints are not used, but reading them lets the check below reject a message that is
    // cut short.
    in.ReadINT();
    in.ReadINT();
    in.ReadINT();
    if (in.Failed()) {
        engine::Log::print("CActivityRoomUI", "137151 of %u bytes ends inside its fields: dropped", length);
        return;
    }
    // Only result 0 raises the report text; other values end here without a message to the player.
    if (result != 0)
        return;
    CReportMessageEvent event;
    event.strText = UIText(102820004);
    event.nType = 0;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

void CActivityRoomUI::_OnPasteBtnClicked(CWidget*)
{
    if (!m_pEditBox)
        return;
    updateGlobal* platform = updateGlobal::getInstance();
    // A missing platform object counts as an empty clipboard and leads to the same notice.
    const std::string text = platform ? platform->getClipboard() : std::string();
    if (text.empty()) {
        SendNoticeMsg(1, UIText(102820030).c_str());
        return;
    }
    // A pasted code goes in as it is: the server judges it.
    m_pEditBox->SetText(text);
    // Lit here directly, so the hint does not depend on SetText calling the text-change listener.
    Glow(m_pSendBtn);
}

// Moves the hint from paste to send, whatever the new text is.
void CActivityRoomUI::OnEditChange(const std::string&)
{
    if (!m_pPasteBtn || !m_pSendBtn)
        return;
    m_pPasteBtn->RemoveHintEffect();
    Glow(m_pSendBtn);
}

// Slides the form to its home position plus raise, in 0.15 seconds. The target is worked out from
// m_fHomeX and m_fHomeY, not from where the form is now, so repeated or interrupted moves do not
// add up: 200 twice is still 200 above home, and 0 brings it back.
void CActivityRoomUI::_MoveWindow(float raise, const char* failure)
{
    if (!m_pMainForm)
        return;
    // A move still running would pull against the new one. This stops every other action on the
    // form as well.
    m_pMainForm->stopAllActions();
    engine::MoveTo* move = engine::MoveTo::create(0.15f, engine::Vec2(m_fHomeX, m_fHomeY + PixelToPhysical(raise)));
    if (!move) {
        Sarnik::CLog::Log(kLog, "%s", failure);
        return;
    }
    m_pMainForm->runAction(move);
}

void CActivityRoomUI::_OnActCodeBeginInput(CWidget*)
{
    _MoveWindow(kKeyboardRaise, "CActivityRoomUI::_OnActCodeBeginInput create the move action failed!!!");
}

void CActivityRoomUI::_OnActCodeEndInput(CWidget*)
{
    _MoveWindow(0.f, "CActivityRoomUI::_OnActCodeEndInput create the move action failed!!!");
}

void CActivityRoomUI::_OnCloseBtnClicked(CWidget*)
{
    // The handler destroys nothing itself; closing is left to whoever handles message 289.
    SendMsg(289, nullptr, 0);
}

std::string CActivityRoomUI::_UrlEncode(const std::string& text)
{
    return UrlEscape(text);
}

// Builds endpoint, "/lb/" and the query in the order account, server, agent. The path brings its
// own leading slash, and the zone id is a number, so it needs no encoding. Without login data the
// result is empty.
std::string CActivityRoomUI::GiftCodeAddress()
{
    CLoginData* login = CLoginData::GetInstance();
    if (!login)
        return std::string();
    // The agent name is encoded as the user name is: an "&" in it would cut the query.
    return Endpoint(login->m_nPlatformId) + "/lb/?account=" + _UrlEncode(login->GetPlatformUserName()) +
           "&server=" + std::to_string(login->GetRealZoneID()) + "&agent=" + _UrlEncode(login->GetRealAgentName());
}

void CActivityRoomUI::_OnGetActCodeBtnClicked(CWidget*)
{
    // Built anew on each tap, so the address follows the current login data.
    const std::string address = GiftCodeAddress();
    if (CMoneyManager* money = CMoneyManager::GetInstance())
        money->OpenWebView(address);
}

}  // namespace Dax
