/*
 * Shows one question at a time and keeps the matching server request ready until the player
 * answers. MessageProc reads the kind, MsgNoticeParse builds the request from the rest of the
 * payload, and UpdateInfo sets the question. The confirm handler then acts on the stored kind and
 * request, so kind, text and request have to change together. Both buttons end by posting the
 * close message. Init has to have built the window first, since notices are ignored without one.
 */
#include "Logic/Package/UniversalNotice.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CUniversalNotice::kLayout = "ui/updatehint.ui";

namespace {

const char* const kLog = "UniversalNotice.log";
const char* const kReport = "通用提示界面存在异常！";
const char* const kConfirmName = "currency_btn411";
const char* const kCancelName = "currency_btn412";
const char* const kTextName = "static_txt1";
const char* const kSubTextName = "static_txt2";
const int kConfirmCaption = 101710046;
const int kCancelCaption = 101710045;
const unsigned int kCloseId = 10084;
// The two request ids are written as the first int of the buffer that goes to the server.
const int kSellRequest = 105202;
const int kUseRequest = 104203;

// The text of each fixed kind (kind 3 carries its own).
const int kKindText[3] = {200020003, 200020005, 200020009};

void Report()
{
    ReportNoFileInfo("%s", kReport);
}

// Relies on the kinds being numbered without gaps from 0 to 3; a new kind has to extend this range
// as well as the switches.
bool KnownKind(int kind)
{
    return kind >= EUniversalNotice_SellBetter && kind <= EUniversalNotice_UseItem;
}

typedef void (CObjectBase::*Handler)(CWidget*);
template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

// Uses the widget's own current width as the wrapping width, so the text breaks inside the area
// the layout gave it.
void Wrap(CStaticText* text)
{
    if (text)
        text->SetReturnWidth(text->getContentSize().width);
}

// A caption the table lacks keeps the layout's words.
void Caption(CButton* button, int textId)
{
    const std::string words = UIText(textId);
    if (words.empty())
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", textId);
    else
        button->SetText(words);
    Wrap(button);
}

} // namespace

CUniversalNotice::CUniversalNotice()
{
    if (!Init())
        SendMsg(kCloseId, nullptr, 0);
}

CUniversalNotice::~CUniversalNotice()
{
    m_window.Close();
}

bool CUniversalNotice::Init()
{
    // A second call is refused and leaves the existing window as it is.
    if (m_window.GetWindow()) {
        Report();
        CLoging::Inst().Log(kLog, "重复初始化");
        return false;
    }
    if (!m_window.Load(kLayout)) {
        Report();
        CLoging::Inst().Log(kLog, "m_pMainForm初始化失败");
        return false;
    }
    struct SNeed {
        const char* name;
        bool found;
    };
    // All four lookups run while the array is built; the loop then reports the first missing
    // control in this order and gives up the window.
    SNeed needs[] = {{kConfirmName, m_window.Bind(kConfirmName, m_pConfirm)},
                     {kCancelName, m_window.Bind(kCancelName, m_pCancel)},
                     {kSubTextName, m_window.Bind(kSubTextName, m_pSubText)},
                     {kTextName, m_window.Bind(kTextName, m_pText)}};
    for (const SNeed& need : needs) {
        if (!need.found) {
            Report();
            CLoging::Inst().Log(kLog, "控件获取失败:%s", need.name);
            m_window.Close();
            return false;
        }
    }
    // The listeners are attached after the check above, because either pointer may be null before
    // it.
    m_pConfirm->SetEventListener(this, H(&CUniversalNotice::OnBtnConfirmClicked));
    m_pCancel->SetEventListener(this, H(&CUniversalNotice::OnBtnCancelClicked));
    m_pSubText->SetText(UIText(0));
    Wrap(m_pSubText);
    // UpdateInfo replaces this line with each valid notice; the sub text is not set again after
    // Init.
    m_pText->SetText(UIText(0));
    Wrap(m_pText);
    m_pText->SetColor(255, 0, 0);
    Caption(m_pConfirm, kConfirmCaption);
    Caption(m_pCancel, kCancelCaption);
    if (!m_window.Place()) {
        Report();
        CLoging::Inst().Log(kLog, "m_pMainForm初始化失败");
        return false;
    }
    return true;
}

bool CUniversalNotice::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // The result tells whether the message belonged here, not whether it was shown: a cut notice
    // still returns true.
    if (id != MsgId::kConfirmNotice) {
        Report();
        CLoging::Inst().Log(kLog, "消息流入错误:%d", static_cast<int>(id));
        return false;
    }
    // Without a window there is nothing to answer: the hub deletes the dialog next.
    if (!m_window.GetWindow())
        return true;
    CDataParse parser(payload, length);
    // Read as signed, so byte 255 becomes -1, the None kind, and is treated as unknown.
    const int kind = static_cast<signed char>(parser.ReadINT8());
    if (parser.Failed()) {
        Report();
        CLoging::Inst().Log(kLog, "提示数据不全:%u", length);
        return true;
    }
    // The parser needs the new kind at once, so the old one is remembered in case the notice turns
    // out to be cut.
    const EUniversalNoticeType previous = m_eNoticeType;
    m_eNoticeType = static_cast<EUniversalNoticeType>(kind);
    // A cut notice is dropped: the one shown stays, with its pending action.
    if (!MsgNoticeParse(m_eNoticeType, parser) && KnownKind(kind)) {
        m_eNoticeType = previous;
        return true;
    }
    // An unknown kind gets here too, with its request already emptied. UpdateInfo reports it and
    // leaves the text alone, and a confirm then sends nothing to the server.
    UpdateInfo(m_eNoticeType);
    return true;
}

bool CUniversalNotice::MsgNoticeParse(EUniversalNoticeType kind, CDataParse& parser)
{
    // Built in a local buffer and moved to m_request once the whole payload has been read, so a
    // failed read cannot damage the pending request.
    CDataBuff request;
    // Starts from the present id, because the kinds with a fixed text carry none.
    int textId = m_nTextId;
    switch (kind) {
    case EUniversalNotice_SellBetter:
        request.PushInt(kSellRequest);
        request.PushUInt64(parser.ReadINT_64());
        break;
    case EUniversalNotice_WearAppended:
        request.PushInt(kUseRequest);
        request.PushUInt64(parser.ReadINT_64());
        request.PushInt(1);
        break;
    // Reads nothing and builds nothing: m_request ends up empty, and the confirm handler posts a
    // local message instead.
    case EUniversalNotice_LeaveDownload:
        break;
    case EUniversalNotice_UseItem: {
        // The payload runs text id, item, count. The text id stays here for UpdateInfo, and only
        // item and count go into the request.
        textId = parser.ReadINT();
        const unsigned long long item = parser.ReadINT_64();
        const int count = parser.ReadINT();
        request.PushInt(kUseRequest);
        request.PushUInt64(item);
        request.PushInt(count);
        break;
    }
    default:
        m_request.ResetData();
        Report();
        CLoging::Inst().Log(kLog, "提示类型错误:%d", static_cast<int>(kind));
        return false;
    }
    // A cut payload would confirm a request for some other item: it replaces nothing.
    if (parser.Failed()) {
        Report();
        CLoging::Inst().Log(kLog, "提示数据不全:%d", static_cast<int>(kind));
        return false;
    }
    m_nTextId = textId;
    m_request.ResetData();
    if (request.GetLength() > 0)
        m_request.PushData(request.GetData(), request.GetLength());
    return true;
}

bool CUniversalNotice::UpdateInfo(EUniversalNoticeType kind)
{
    if (!KnownKind(kind)) {
        Report();
        CLoging::Inst().Log(kLog, "提示类型错误:%d", static_cast<int>(kind));
        return false;
    }
    CWidgetForm* form = m_window.GetWindow();
    CStaticText* text = form ? dynamic_cast<CStaticText*>(form->GetChild(kTextName)) : nullptr;
    if (!text) {
        Report();
        CLoging::Inst().Log(kLog, "控件获取失败:%s", kTextName);
        return false;
    }
    // The table has entries for kinds 0 to 2 only. KnownKind has ruled out everything else but
    // kind 3, which takes the id from its message.
    const int textId = kind == EUniversalNotice_UseItem ? m_nTextId : kKindText[kind];
    const std::string words = UIText(textId);
    // Reported, yet still set: an earlier notice's question must not stand over this action.
    if (words.empty())
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", textId);
    text->SetText(words);
    Wrap(text);
    return true;
}

void CUniversalNotice::OnBtnConfirmClicked(CWidget*)
{
    switch (m_eNoticeType) {
    case EUniversalNotice_LeaveDownload:
        SendMsg(MsgId::kDownloadRewardClose, nullptr, 0);
        break;
    case EUniversalNotice_SellBetter:
    case EUniversalNotice_WearAppended:
    case EUniversalNotice_UseItem:
        // A short notice left nothing to send.
        if (m_request.GetLength() > 0)
            SendMsgToServer(m_request.GetData(), static_cast<unsigned int>(m_request.GetLength()));
        break;
    // Reached when confirm is pressed before any notice arrived or after one of unknown kind.
    default:
        Report();
        CLoging::Inst().Log(kLog, "m_eNoticeType类型错误:%d", static_cast<int>(m_eNoticeType));
        break;
    }
    // Posted after the request has gone out and as the last step, because the hub deletes this
    // dialog on it; no member should be used afterwards.
    SendMsg(kCloseId, nullptr, 0);
}

void CUniversalNotice::OnBtnCancelClicked(CWidget*)
{
    // The pending request is not sent; it goes away with the dialog.
    SendMsg(kCloseId, nullptr, 0);
}

} // namespace Dax
