/*
 * Runs the phone binding panel: the player asks for a code, has it checked and then claims the
 * companion. The two HTTP requests find the panel through g_pPanel when their reply comes. A click
 * switches its button off; replies, refused input, the server's verify state and the countdown in
 * Update decide when buttons come back. The service address and host source are statics shared by
 * all panels behind a lock, while CloseUI resets the window's own state and runs before CreateUI
 * builds a new one.
 */
#include "Logic/Companion/GetBeautyByPhoneUI.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <mutex>

#include "Config/ChatTuiGao.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/HttpClient.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGetBeautyByPhoneUI::kLayout = "ui/vavoz_signin_zzsj.ui";
// The wait between two code requests. Update counts it down and keeps the code button off
// meanwhile.
const float CGetBeautyByPhoneUI::kResendSeconds = 180.f;

namespace {

enum { kCloseKey = 1, kGetCodeKey = 2, kVerifyKey = 3, kClaimKey = 4 };

const char* const kFigureFolder = "animation/effect/ui/roleshow/pet/712/";
const char* const kCodePath = "/src58rok/mivesh_58rok_bind_phone.php";
const char* const kCheckPath = "/src58rok/mivesh_58rok_check_phone.php";
const char* const kGate = "morvane77";
const char* const kRaiseKey = "iphoneGetBeautyGirl_";
const int kConnectSeconds = 10;
const unsigned kMaxBox = 64;
const int kFigureAction = 47;
const float kFigureFrame = 0.15f;
const float kRaiseSeconds = 0.15f;

const int kDescText = 105610030, kHint120Text = 105610031, kHint110Text = 105610034;
const int kGetCodeText = 105610035, kVerifyText = 105610036, kClaimText = 105610037;
const int kCodeUnreadable = 105610040, kCheckUnreadable = 105610042;

enum Notice : unsigned char { kFailure = 1, kSuccess = 3 };

// The one panel the replies reach; a reply for a panel that went is dropped.
CGetBeautyByPhoneUI* g_pPanel = nullptr;

// Guards g_serviceBase and g_hostSource, which static functions read and replace without a panel.
std::mutex g_settingLock;
std::string g_serviceBase;
std::string (*g_hostSource)() = nullptr;

// A failure notice: the reply code, the language table's id for the text, and the words shown when
// there is no table.
struct SFailure {
    int code;
    int text;
    const char* fallback;
};
// The failure notices the two requests share (codes -4 to 0, 3, 8, any other).
const SFailure kSharedFailures[] = {
    {-4, 105620006, "请求超时"},
    {-3, 105620007, "加密签名错误"},
    {-2, 105620008, "参数不全"},
    {-1, 105620009, "手机号码不符合规则"},
    {0, 105620010, "系统繁忙"},
    {3, 105620011, "游戏不存在"},
    {8, 105620013, "数据库操作失败"},
};
// Its code is not compared with a reply: the result handlers take this record directly when
// SharedFailure finds none.
const SFailure kOtherFailure = {0, 105620017, "系统异常"};

// Gives a pointer into the static table, or null for a code without a shared text. Codes that a
// request treats in its own way are caught by that request's switch before this is asked.
const SFailure* SharedFailure(int code)
{
    for (const SFailure& f : kSharedFailures)
        if (f.code == code)
            return &f;
    return nullptr;
}

void Notify(unsigned char kind, const std::string& text)
{
    SendNoticeMsg(kind, text.c_str());
}

void NotifyFailure(const SFailure& f)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    Notify(kFailure, words ? words->GetLanguageData(f.text, f.fallback) : f.fallback);
}

void SetEnabled(CButton* button, bool on)
{
    if (button)
        button->SetIsEnable(on);
}

void Hint(CButton* button, bool on)
{
    if (!button)
        return;
    if (on)
        button->AddHintEffect(E_HINT_EFFECT_LK, false);
    else
        button->RemoveHintEffect();
}

// The placeholder is real text inside the box, so an untouched box reads as its hint and not as
// empty. Both count as no input.
bool IsPlaceholder(const std::string& text, int placeholder)
{
    return text.empty() || text == UIText(placeholder);
}

// Without a hero the id is 0, and the bind message and the check request then carry 0.
unsigned long long HeroId()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetEntityID() : 0;
}

} // namespace

// An empty base takes the setting back: GetServiceBase then turns to the host source again.
void CGetBeautyByPhoneUI::SetServiceBase(const std::string& base)
{
    std::lock_guard<std::mutex> hold(g_settingLock);
    g_serviceBase = base;
}

std::string CGetBeautyByPhoneUI::GetServiceBase()
{
    // The pointer is copied under the lock and called after the lock is released. The mutex is not
    // recursive, so a source that called SetServiceBase or SetHostSource while it was held would
    // block itself.
    std::string (*source)() = nullptr;
    {
        std::lock_guard<std::mutex> hold(g_settingLock);
        if (!g_serviceBase.empty())
            return g_serviceBase;
        source = g_hostSource;
    }
    return "http://" + (source ? source() : std::string());
}

void CGetBeautyByPhoneUI::SetHostSource(std::string (*source)())
{
    std::lock_guard<std::mutex> hold(g_settingLock);
    g_hostSource = source;
}

// Takes the number between the first colon and the first comma of a reply that contains RES:
// "RES:-3,x" gives -3. Without both marks in that order it returns false and leaves code
// untouched. With no digits between them, as in "RES:,", the code is 0.
bool CGetBeautyByPhoneUI::ReadReplyCode(const std::string& body, int& code)
{
    if (body.find("RES") == std::string::npos)
        return false;
    const std::string::size_type colon = body.find(':');
    const std::string::size_type comma = body.find(',');
    if (colon == std::string::npos || comma == std::string::npos || comma < colon)
        return false;
    // As atoi reads it: blanks, a sign, then digits up to the first other character.
    std::string::size_type at = colon + 1;
    while (at < comma && std::isspace(static_cast<unsigned char>(body[at])))
        ++at;
    bool negative = false;
    if (at < comma && (body[at] == '+' || body[at] == '-')) {
        negative = body[at] == '-';
        ++at;
    }
    // Leading zeros count for nothing; a code past the int range, where atoi has no
    // answer, is unreadable.
    const long long most = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    while (at < comma && std::isdigit(static_cast<unsigned char>(body[at]))) {
        value = value * 10 + (body[at] - '0');
        // Tested after each digit, so value is at most 2147483648 before the next multiplication
        // and cannot overflow a long long, however many digits follow. 2147483648 is refused as a
        // positive code but accepted behind a minus sign, where it is INT_MIN.
        if (value > most)
            return false;
        ++at;
    }
    code = static_cast<int>(negative ? -value : value);
    return true;
}

std::string CGetBeautyByPhoneUI::ConvertNumber(int value)
{
    return std::to_string(value);
}

CGetBeautyByPhoneUI::CGetBeautyByPhoneUI()
{
    // The newest panel takes over as the receiver of replies.
    g_pPanel = this;
}

CGetBeautyByPhoneUI::~CGetBeautyByPhoneUI()
{
    CloseUI();
    // Withdraws nothing but its own registration: when a newer panel was made before this one is
    // deleted, the newer one stays reachable.
    if (g_pPanel == this)
        g_pPanel = nullptr;
}

// The payload is an int kind, then x and y. A short one is refused before CloseUI, so it leaves an
// open window alone; after that call the old window is gone even if the new one cannot be built.
bool CGetBeautyByPhoneUI::CreateUI(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const int kind = in.ReadINT();
    const float x = in.ReadFLOAT();
    const float y = in.ReadFLOAT();
    if (in.Failed()) {
        ReportNoFileInfo("10072 of %u bytes cut short: no phone binding window", length);
        return false;
    }
    CloseUI();
    if (!m_window.Load(kLayout))
        return false;
    m_window.Bind("currency_btn_close_u21", m_pClose);
    m_window.Bind("currency_btn_carmine_u1", m_pGetCode);
    m_window.Bind("currency_btn_carmine_u2", m_pVerify);
    m_window.Bind("currency_btn211", m_pClaim);
    m_window.Bind("static_txt_jswz", m_pDesc);
    m_window.Bind("static_txt_tixingxi120", m_pHint120);
    m_window.Bind("static_txt_tixingxi110", m_pHint110);
    m_window.Bind("static_txt_phone", m_pPhone);
    m_window.Bind("static_txt_phone2", m_pCode);
    m_window.Bind("petsh_form", m_pFigureArea);
    // The three set-up methods below use the bound widgets without a test, so this check has to
    // come first.
    if (!m_window.AllBound()) {
        m_window.Place();  // logs the missing names and lets the window go
        return false;
    }
    m_nKind = kind;
    InitUIText();
    InitUIEventHandler();
    SetBeautyAnimation();
    CWidgetForm* form = m_window.GetWindow();
    // A negative coordinate keeps the layout's position on that axis.
    if (x >= 0.f)
        form->setPositionX(x);
    if (y >= 0.f)
        form->setPositionY(y);
    // Read after the message's position has been applied, because _Lower slides the form back to
    // this point and _Raise takes its x from it. Read earlier, it would send the form to the
    // layout's position when a box loses focus.
    m_restPos = form->getPosition();
    // Has to follow InitUIText, which writes the placeholder into the phone box; a number
    // remembered from an earlier request replaces it here.
    if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance()) {
        if (!world->GetUserPhoneNum().empty()) {
            m_strPhone = world->GetUserPhoneNum();
            m_pPhone->SetText(m_strPhone);
        }
    }
    if (!m_window.Place()) {
        CloseUI();
        return false;
    }
    // Sent last, so a window that could not be built tells the server nothing. The "-1" stands
    // where a phone number goes in the other call of _SendBind.
    _SendBind("-1");
    return true;
}

void CGetBeautyByPhoneUI::InitUIText()
{
    m_pPhone->SetMaxTextNum(kMaxBox);
    m_pCode->SetMaxTextNum(kMaxBox);
    m_pDesc->SetText(UIText(kDescText));
    m_pHint120->SetText(UIText(kHint120Text));
    m_pHint110->SetText(UIText(kHint110Text));
    m_pPhone->SetText(UIText(kPhonePlaceholder));
    m_pCode->SetText(UIText(kCodePlaceholder));
    m_pGetCode->SetText(UIText(kGetCodeText));
    m_pVerify->SetText(UIText(kVerifyText));
    m_pClaim->SetText(UIText(kClaimText));
}

void CGetBeautyByPhoneUI::InitUIEventHandler()
{
    m_pClose->setKey(kCloseKey);
    m_pGetCode->setKey(kGetCodeKey);
    m_pVerify->setKey(kVerifyKey);
    m_pClaim->setKey(kClaimKey);
    // One listener serves the four buttons, and OnBtnClicked tells them apart by the keys set
    // above.
    for (CButton* b : {m_pClose, m_pGetCode, m_pVerify, m_pClaim})
        b->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGetBeautyByPhoneUI::OnBtnClicked));
    m_pPhone->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CGetBeautyByPhoneUI::OnEditPhoneNumGetFocus));
    m_pPhone->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CGetBeautyByPhoneUI::OnEditPhoneNumLoseFocus));
    m_pCode->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CGetBeautyByPhoneUI::OnEditPhoneCodeGetFocus));
    m_pCode->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CGetBeautyByPhoneUI::OnEditPhoneCodeLoseFocus));
    // The phone box gets a digit filter; the code box has none.
    m_pPhone->SetInputLimitProc(&CFontManager::IsDigit);
    // Verify and claim start switched off. A reply or the server's verify state turns them on.
    m_pVerify->SetIsEnable(false);
    m_pClaim->SetIsEnable(false);
}

void CGetBeautyByPhoneUI::SetBeautyAnimation()
{
    m_pFigure = CNewAnimation::AnimationWithFile(kFigureFolder, false, true, false);
    // The figure is optional here: without it the panel opens with an empty figure area.
    if (!m_pFigure)
        return;
    m_pFigure->OnPlay(kFigureAction, 0, -1, 0, kFigureFrame);
    m_pFigure->setPositionX(m_pClaim->getContentSize().width / 2);
    m_pFigureArea->addChild(m_pFigure);
}

// Also runs when no window is open, from CreateUI and the destructor, hence the test of the form.
// A slide still running is stopped before the window goes. The countdown is not reset, so
// rebuilding the window on the same object does not shorten the wait for another code.
void CGetBeautyByPhoneUI::CloseUI()
{
    if (CWidgetForm* form = m_window.GetWindow())
        form->stopAllActions();
    m_window.Close();
    m_nKind = -1;
    m_pFigure = nullptr;
    m_strPhone.clear();
}

// Returns 1 for every id, whether it was handled or not.
int CGetBeautyByPhoneUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kPhoneVerifyState)
        ReadVerifyState(payload, length);
    return 1;
}

// Wants just the second field but reads the message to its end, because Failed() can report a cut
// message only after the later fields have been tried. On false, state is untouched.
bool ReadPhoneVerifyState(const void* payload, unsigned int length, int& state)
{
    CDataParse in(payload, length);
    in.ReadINT8();
    // The cast settles the sign: a byte of 0xFF becomes -1, not 255, and ends in the default case
    // of ReadVerifyState.
    const int read = static_cast<signed char>(in.ReadINT8());
    in.ReadString();
    in.ReadINT_64();
    in.ReadString();
    in.ReadINT();
    in.ReadINT();
    in.ReadString();
    in.ReadINT();
    in.ReadINT();
    if (in.Failed())
        return false;
    state = read;
    return true;
}

// Sets the buttons from the server's state: 0 offers the code request, 1 adds the check, 2 offers
// the claim in place of the check, and 3 switches all three off. Other values change nothing.
// While the countdown runs, the next Update switches the code button off again.
void CGetBeautyByPhoneUI::ReadVerifyState(const void* payload, unsigned int length)
{
    int state = 0;
    if (!ReadPhoneVerifyState(payload, length, state)) {
        ReportNoFileInfo("137251 of %u bytes cut short: the binding buttons stay as they are", length);
        return;
    }
    // Tested after parsing, so a short message is logged even when no window is up.
    if (!IsOpen())
        return;
    switch (state) {
    case 0:
        SetEnabled(m_pGetCode, true);
        Hint(m_pGetCode, true);
        SetEnabled(m_pVerify, false);
        SetEnabled(m_pClaim, false);
        break;
    case 1:
        SetEnabled(m_pGetCode, true);
        SetEnabled(m_pVerify, true);
        Hint(m_pVerify, true);
        SetEnabled(m_pClaim, false);
        Hint(m_pClaim, false);
        break;
    case 2:
        SetEnabled(m_pGetCode, true);
        SetEnabled(m_pVerify, false);
        SetEnabled(m_pClaim, true);
        Hint(m_pClaim, true);
        break;
    case 3:
        SetEnabled(m_pGetCode, false);
        SetEnabled(m_pVerify, false);
        SetEnabled(m_pClaim, false);
        break;
    default:
        break;
    }
}

// The countdown runs on without a window; just the button changes need one. The call that uses up
// the time still switches the button off, and the next one turns it on: 0.01 left and a dt of
// 0.016 leave -0.006, which takes the else branch next time.
void CGetBeautyByPhoneUI::Update(float dt)
{
    const bool open = IsOpen();
    if (m_fCountdown > 0.f) {
        m_fCountdown -= dt;
        if (open) {
            SetEnabled(m_pGetCode, false);
            Hint(m_pGetCode, false);
        }
    } else if (open) {
        SetEnabled(m_pGetCode, true);
    }
}

void CGetBeautyByPhoneUI::OnBtnClicked(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    // Switched off before the handler runs, so a second click cannot repeat the request. The paths
    // that refuse the input with a notice switch their button on again.
    button->SetIsEnable(false);
    switch (button->getKey()) {
    case kCloseKey:
        OnBtnClose();
        break;
    case kGetCodeKey:
        OnBtnGetPhoneCode();
        break;
    case kVerifyKey:
        OnBtnVerify();
        break;
    case kClaimKey:
        OnBtnGetBeauty();
        break;
    default:
        break;
    }
}

// Tells listeners through the event first, then posts the close message, which goes out even
// without a dispatcher.
void CGetBeautyByPhoneUI::OnBtnClose()
{
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        CSignGetBeautyClose closed;
        bus->DispatchEvent(closed);
    }
    SendMsg(MsgId::kCompanionPhoneClose, nullptr, 0);
}

// Remembers the number and starts the 180 second wait only after _Send has accepted the request,
// so a refused one can be tried again at once.
void CGetBeautyByPhoneUI::OnBtnGetPhoneCode()
{
    if (!m_pFigureArea || !m_pPhone || !m_pGetCode)
        return;
    const std::string phone = m_pPhone->GetText();
    if (IsPlaceholder(phone, kPhonePlaceholder)) {
        Notify(kFailure, UIText(kPhonePlaceholder));
        m_pGetCode->SetIsEnable(true);
        return;
    }
    CLoginData* login = CLoginData::GetInstance();
    // The values pass through UrlEscape, so an "&" or "=" in what the player typed stays inside
    // its own parameter. Without login data the names are empty and the zone is 0.
    const std::string url = GetServiceBase() + kCodePath + "?agent=" +
                            UrlEscape(login ? login->GetRealAgentName() : std::string()) +
                            "&server=" + UrlEscape(ConvertNumber(login ? login->GetRealZoneID() : 0)) +
                            "&phone=" + UrlEscape(phone) +
                            "&account=" + UrlEscape(login ? login->m_strAccountName : std::string()) +
                            "&dxgate=" + UrlEscape(kGate);
    if (!_Send(url, true)) {
        Notify(kFailure, UIText(kCodeUnreadable));
        m_pGetCode->SetIsEnable(true);
        return;
    }
    // OnGetPhoneCode binds this copy and not the text of the box, so editing the box while the
    // request is under way does not by itself change the number that is bound.
    m_strPhone = phone;
    if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance())
        world->SetUserPhoneNum(phone);
    m_fCountdown = kResendSeconds;
}

// Needs both boxes filled. The notice for a missing entry is that box's own placeholder text,
// which tells the player what to type.
void CGetBeautyByPhoneUI::OnBtnVerify()
{
    if (!m_window.GetWindow() || !m_pPhone || !m_pCode || !m_pVerify)
        return;
    const std::string phone = m_pPhone->GetText();
    if (IsPlaceholder(phone, kPhonePlaceholder)) {
        Notify(kFailure, UIText(kPhonePlaceholder));
        m_pVerify->SetIsEnable(true);
        return;
    }
    const std::string code = m_pCode->GetText();
    if (IsPlaceholder(code, kCodePlaceholder)) {
        Notify(kFailure, UIText(kCodePlaceholder));
        m_pVerify->SetIsEnable(true);
        return;
    }
    m_strPhone = phone;
    CLoginData* login = CLoginData::GetInstance();
    // The 64-bit id travels as two signed 32-bit halves in decimal. An id of 4294967298 gives high
    // 1 and low 2; a half with its top bit set is written as a negative number, so a low half of
    // 0xFFFFFFFF goes out as -1.
    const unsigned long long hero = HeroId();
    const int high = static_cast<int>(static_cast<unsigned int>(hero >> 32));
    const int low = static_cast<int>(static_cast<unsigned int>(hero & 0xFFFFFFFFull));
    const std::string url = GetServiceBase() + kCheckPath + "?agent=" +
                            UrlEscape(login ? login->GetRealAgentName() : std::string()) +
                            "&server=" + UrlEscape(ConvertNumber(login ? login->GetRealZoneID() : 0)) +
                            "&phone=" + UrlEscape(phone) + "&vercode=" + UrlEscape(code) +
                            "&account=" + UrlEscape(login ? login->m_strAccountName : std::string()) +
                            "&dxgate=" + UrlEscape(kGate) + "&idh=" + UrlEscape(ConvertNumber(high)) +
                            "&idl=" + UrlEscape(ConvertNumber(low));
    if (!_Send(url, false)) {
        Notify(kFailure, UIText(kCheckUnreadable));
        m_pVerify->SetIsEnable(true);
    }
}

// The claim goes to the game server and not to the HTTP service. It carries the fixed text "-1",
// neither the phone number nor the code.
void CGetBeautyByPhoneUI::OnBtnGetBeauty()
{
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kPhoneClaim));
    out.PushString("-1");
    SendMsgToServer(out.GetData(), static_cast<unsigned>(out.GetLength()), 0);
}

// False means that nothing was sent, and the callers then show a notice and free their button.
// True means that the request was handed to the client; its outcome arrives later through the
// callback.
bool CGetBeautyByPhoneUI::_Send(const std::string& url, bool codeRequest)
{
    // The limit holds for the address as formed on the host; the scheme in front is
    // only what the HTTP client asks for.
    const std::string::size_type scheme = url.find("://");
    const std::size_t length = scheme == std::string::npos ? url.size() : url.size() - (scheme + 3);
    if (length > kMaxUrl || !engine::HttpClient::isAcceptableUrl(url))
        return false;
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    // Not the URL: it holds the number and the code, and tags reach logs.
    request->setTag(codeRequest ? "bind_phone" : "check_phone");
    // The callbacks capture nothing and look up g_pPanel when the reply comes. A captured this
    // would dangle if the panel were deleted while the request was under way.
    if (codeRequest)
        request->setResponseCallback([](engine::Object* sender, engine::HttpResponse* response) {
            if (g_pPanel)
                g_pPanel->OnGetPhoneCodeCallback(sender, response);
        });
    else
        request->setResponseCallback([](engine::Object* sender, engine::HttpResponse* response) {
            if (g_pPanel)
                g_pPanel->OnVerifyResultCallback(sender, response);
        });
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(kConnectSeconds);
    client->send(request);
    // Gives up the reference that came from new; the client has to hold its own while the request
    // is pending.
    request->release();
    return true;
}

// A reply is ignored once the window is closed or another panel has registered. After a failed
// transfer the code button is not freed here: Update does that when the countdown ends.
void CGetBeautyByPhoneUI::OnGetPhoneCodeCallback(engine::Object*, engine::HttpResponse* response)
{
    if (g_pPanel != this || !IsOpen() || !response)
        return;
    if (!response->isSucceed()) {
        Notify(kFailure, "Http error!");
        return;
    }
    OnGetPhoneCode(response->getResponseText());
}

void CGetBeautyByPhoneUI::OnVerifyResultCallback(engine::Object*, engine::HttpResponse* response)
{
    if (g_pPanel != this || !IsOpen() || !response)
        return;
    if (!response->isSucceed()) {
        Notify(kFailure, "Http error!");
        return;
    }
    OnVerifyResult(response->getResponseText());
}

// Turns the reply code into button states and a notice. 1 opens the check, and 2 goes straight to
// the claim. 4, 6 and 7 report a sending limit and switch the code button off. The remaining codes
// switch it on, though Update takes that back while the countdown runs.
void CGetBeautyByPhoneUI::OnGetPhoneCode(const std::string& body)
{
    int code = 0;
    if (!ReadReplyCode(body, code)) {
        SetEnabled(m_pGetCode, true);
        Notify(kFailure, UIText(kCodeUnreadable));
        return;
    }
    switch (code) {
    case 1:
        SetEnabled(m_pVerify, true);
        // The game server gets the number here, once the code has been sent and before the player
        // has entered it.
        _SendBind(m_strPhone);
        Notify(kSuccess, UIText(105610038));
        return;
    case 2:
        SetEnabled(m_pClaim, true);
        SetEnabled(m_pGetCode, false);
        SetEnabled(m_pVerify, false);
        Notify(kSuccess, UIText(105610039));
        return;
    case 4:
        SetEnabled(m_pGetCode, false);
        NotifyFailure({4, 105620014, "此帐号今天在当前游戏当前平台发送短信超过3次"});
        return;
    case 5:
        SetEnabled(m_pGetCode, true);
        NotifyFailure({5, 105620012, "短信发送失败"});
        return;
    case 6:
        SetEnabled(m_pGetCode, false);
        NotifyFailure({6, 105620015, "此手机号在本系统发送数量达到当天上限"});
        return;
    case 7:
        SetEnabled(m_pGetCode, false);
        NotifyFailure({7, 105620016, "此手机号在统一短信中心发送数量达到当天上限"});
        return;
    default: {
        SetEnabled(m_pGetCode, true);
        // A code of -2 finds the shared text 105620008; a code of 9 finds none and gets
        // kOtherFailure.
        const SFailure* f = SharedFailure(code);
        NotifyFailure(f ? *f : kOtherFailure);
        return;
    }
    }
}

// Codes 4 to 6 mean something else here than in OnGetPhoneCode, so they cannot move to the shared
// table. 1 and 2 open the claim and leave the verify button as it was, 4 switches it off, and the
// others allow another try.
void CGetBeautyByPhoneUI::OnVerifyResult(const std::string& body)
{
    int code = 0;
    if (!ReadReplyCode(body, code)) {
        SetEnabled(m_pVerify, true);
        Notify(kFailure, UIText(kCheckUnreadable));
        return;
    }
    switch (code) {
    case 1:
        SetEnabled(m_pClaim, true);
        Notify(kSuccess, UIText(105610041));
        return;
    case 2:
        SetEnabled(m_pClaim, true);
        Notify(kSuccess, UIText(105610039));
        return;
    case 4:
        SetEnabled(m_pVerify, false);
        NotifyFailure({4, 105620018, "验证超过发送次数"});
        return;
    case 5:
        SetEnabled(m_pVerify, true);
        NotifyFailure({5, 105620019, "验证失败"});
        return;
    case 6:
        SetEnabled(m_pVerify, true);
        NotifyFailure({6, 105620020, "昨天0点到今天还没有发送验证码"});
        return;
    default: {
        SetEnabled(m_pVerify, true);
        const SFailure* f = SharedFailure(code);
        NotifyFailure(f ? *f : kOtherFailure);
        return;
    }
    }
}

// The field order is the format: message id, account, hero id, number. The hero id goes as one
// 64-bit value, unlike the two halves in the check request.
void CGetBeautyByPhoneUI::_SendBind(const std::string& number)
{
    CLoginData* login = CLoginData::GetInstance();
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kPhoneBind));
    out.PushString(login ? login->m_strAccountName : std::string());
    out.PushUInt64(HeroId());
    out.PushString(number);
    SendMsgToServer(out.GetData(), static_cast<unsigned>(out.GetLength()), 0);
}

// Empties a box that still shows its placeholder, so typing does not add to the hint, then slides
// the form to the height configured for the current resolution.
void CGetBeautyByPhoneUI::_Raise(CEditbox* box, int placeholder)
{
    CWidgetForm* form = m_window.GetWindow();
    if (!box || !form)
        return;
    if (box->GetText() == UIText(placeholder))
        box->SetText(std::string());
    // Ends a slide that is still running. When the focus passes from one box to the other, two
    // moves would otherwise pull the form at once.
    form->stopAllActions();
    CChatTuoGao* raise = CChatTuoGao::GetInstance();
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // Without the height table or the settings the form stays where it is; the placeholder has
    // already been cleared by then.
    if (!raise || !settings)
        return;
    std::string key = kRaiseKey + settings->getResolution();
    // The configured height is in pixels and is converted before it becomes the target's y; x
    // stays that of the resting position.
    const float height = PixelToPhysical(static_cast<float>(raise->GetFenBianLV(key)));
    form->runAction(engine::MoveTo::create(kRaiseSeconds, engine::Vec2(m_restPos.x, height)));
}

// Undoes _Raise: a box left empty gets its placeholder back, typed text stays, and the form
// returns to m_restPos.
void CGetBeautyByPhoneUI::_Lower(CEditbox* box, int placeholder)
{
    CWidgetForm* form = m_window.GetWindow();
    if (!box || !form)
        return;
    if (box->GetText().empty())
        box->SetText(UIText(placeholder));
    form->stopAllActions();
    form->runAction(engine::MoveTo::create(kRaiseSeconds, m_restPos));
}

// The four focus listeners ignore their widget argument, because each is registered for one box
// and names that box and its placeholder itself.
void CGetBeautyByPhoneUI::OnEditPhoneNumGetFocus(CWidget*) { _Raise(m_pPhone, kPhonePlaceholder); }
void CGetBeautyByPhoneUI::OnEditPhoneNumLoseFocus(CWidget*) { _Lower(m_pPhone, kPhonePlaceholder); }
void CGetBeautyByPhoneUI::OnEditPhoneCodeGetFocus(CWidget*) { _Raise(m_pCode, kCodePlaceholder); }
void CGetBeautyByPhoneUI::OnEditPhoneCodeLoseFocus(CWidget*) { _Lower(m_pCode, kCodePlaceholder); }

} // namespace Dax
