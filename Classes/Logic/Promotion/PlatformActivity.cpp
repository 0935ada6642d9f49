/*
 * Runs a timed lottery promotion from bulletin settings: the constructor reads the reward item ids
 * and open periods, then builds a hidden button whose visibility Update sets from the clock and
 * the hidden flag. A tap marks that a panel is wanted and sends a GET request; the static reply
 * callback finds the current activity, stores the codes and points, and builds the panel if that
 * mark is set. Numbered messages close the panel, hide or show the button and slide it sideways.
 * Button and panel live in separate window holders, so either can be rebuilt without the other.
 */
#include "Logic/Promotion/PlatformActivity.h"

#include <json/json.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/HttpClient.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Logic/Bulletin/Bulletin.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Package/LayoutWords.h"
#include "Logic/Tips/TipsMgr.h"
#include "OS/Clock.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CLoginData.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/updateGlobal.h"

namespace Dax {

const char* const CPlatformActivity::kButtonLayout = "ui/main_choujiang.ui";
const char* const CPlatformActivity::kPanelLayout = "ui/choujiang_main.ui";
const char* const CPlatformActivity::kRequestTag = "CPlatformActivity::RequestInfo()";
const float CPlatformActivity::kSlide = 200.f;

namespace {

const char* const kLog = "PlatformActivity.log";
const char* const kTimePattern = "%d/%d/%d %d:%d:%d,%d/%d/%d %d:%d:%d";
const int kReadTimeout = 10;
const int kCopyText = 111010008, kRuleText = 111010009, kGoText = 111010010;
const int kMissingText = 111010003, kCopiedText = 111010004, kBadAddressText = 111010005;
const char* const kMissingWord = "获取失败";
const char* const kCopiedWord = "成功复制验证码";
const char* const kBadAddressWord = "地址错误";
const struct {
    const char* name;
    int text;
} kFixedTexts[] = {{"static_txt1", 111010001}, {"static_txt11", 111010012}, {"static_txt9", 111010013},
                   {"static_txt12", 111010014}, {"static_txt4", 111010006}, {"static_txt6", 111010007},
                   {"static_txt7", 111010011}};

CPlatformActivity::ServerClock g_clock = nullptr;

unsigned long long Now()
{
    return g_clock ? g_clock() : static_cast<unsigned long long>(os::WallMillis() / 1000);
}

void Report(const char* text)
{
    ReportNoFileInfo("%s", text);
    Sarnik::CLog::Log(kLog, "%s", text);
}

std::string Word(int id, const char* fallback)
{
    const std::string word = UIText(id);
    return word.empty() ? std::string(fallback ? fallback : "") : word;
}

// v - by, held at the bottom of int: the settings may hold any number.
int Below(int v, int by)
{
    // The subtraction is done in long long because the lowest int minus 1 would overflow int,
    // which is undefined; widened it is -2147483649 and is clamped back to -2147483648.
    return ClampToInt(static_cast<long long>(v) - by);
}

CItem* Template(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

// root must be an object or null, as JsonCpp's find accepts no other kind; ParseInfoRet checks
// this first. A missing member and one that is not a string both give an empty text: "point": "5"
// is read, "point": 5 counts as absent.
std::string MemberText(const Json::Value& root, const char* name)
{
    const Json::Value* member = root.find(name, name + std::strlen(name));
    return member && member->isString() ? member->asString() : std::string();
}

}  // namespace

void CPlatformActivity::SetServerClock(ServerClock clock) { g_clock = clock; }

CPlatformActivity::CPlatformActivity()
{
    // The result can be ignored: when Init fails, m_times stays empty, IsActivityOpen is false and
    // the button built next stays hidden.
    Init();
    InitActivityBtnUI();
}

CPlatformActivity::~CPlatformActivity()
{
    DestroyActivityFormUI();
    DestroyActivityBtnUI();
}

// Fills m_rewards from a comma-separated list and m_times from periods split by '|'. An empty item
// list ends it before the times are read, so without rewards the activity has no open period.
bool CPlatformActivity::Init()
{
    CBulletin* bulletin = CBulletin::GetInstance();
    const std::string items = bulletin ? bulletin->GetActivityRewardItem() : std::string();
    if (items.empty()) {
        Report("奖励物品列表为空");
        return false;
    }
    for (const std::string& piece : StrSplit(items, ","))
        m_rewards.push_back(StringToInt(piece.c_str()));
    const std::string times = bulletin->GetActivityTime();
    if (times.empty()) {
        Report("活动时间为空");
        return false;
    }
    // Numbers a period lacks keep those of the one before.
    std::tm start;
    std::tm end;
    std::memset(&start, 0, sizeof(start));
    std::memset(&end, 0, sizeof(end));
    for (const std::string& piece : StrSplit(times, "|")) {
        std::sscanf(piece.c_str(), kTimePattern, &start.tm_year, &start.tm_mon, &start.tm_mday, &start.tm_hour,
                    &start.tm_min, &start.tm_sec, &end.tm_year, &end.tm_mon, &end.tm_mday, &end.tm_hour, &end.tm_min,
                    &end.tm_sec);
        // The shift to tm's ranges is done on copies because start and end carry over to the next
        // period: reduced in place, a year 2015 that the next piece left out would go from 115 to
        // -1785. mktime also rewrites the struct it is given.
        std::tm a = start;
        std::tm b = end;
        // tm counts years from 1900 and months from 0: 2015/3/1 becomes year 115, month 2, day 1.
        a.tm_year = Below(start.tm_year, 1900);
        a.tm_mon = Below(start.tm_mon, 1);
        b.tm_year = Below(end.tm_year, 1900);
        b.tm_mon = Below(end.tm_mon, 1);
        // -1 lets mktime work out whether daylight saving applies; the zero left by memset would
        // claim standard time. The periods are read in the device's time zone.
        a.tm_isdst = b.tm_isdst = -1;
        const int from = static_cast<int>(std::mktime(&a));
        const int to = static_cast<int>(std::mktime(&b));
        if (from >= to)
            DAX_ASSERT(false);
        // Keyed by start, so a later period with the same start replaces the earlier one.
        m_times[from] = to;
    }
    return true;
}

bool CPlatformActivity::IsActivityOpen() const
{
    const int now = static_cast<int>(Now());
    // Both bounds are exclusive: a period from 1000 to 2000 is open from 1001 to 1999. Periods may
    // overlap, as one match is enough.
    for (const auto& window : m_times)
        if (window.first < now && now < window.second)
            return true;
    return false;
}

void CPlatformActivity::Update(float)
{
    // The visibility is set anew on every call, so the start or end of a period takes effect
    // without a message. This is also why hiding needs the m_bHidden flag: a plain
    // setVisible(false) would be undone here.
    if (CWidgetForm* button = m_button.GetWindow())
        button->setVisible(IsActivityOpen() && !m_bHidden);
}

int CPlatformActivity::MessageProc(unsigned int id, const void*, unsigned int)
{
    switch (id) {
    case 125:
        DestroyActivityFormUI();
        break;
    case 126:
        if (CWidgetForm* button = m_button.GetWindow())
            button->setVisible(false);
        // Recorded even when there is no button window, so a button built later stays hidden too.
        m_bHidden = true;
        break;
    case 127:
        if (CWidgetForm* button = m_button.GetWindow())
            if (IsActivityOpen())
                button->setVisible(true);
        m_bHidden = false;
        break;
    case 293:
        DoHideBtn();
        break;
    case 294:
        DoShowBtn();
        break;
    default:
        ReportNoFileInfo("消息类型错误:%d", static_cast<int>(id));
        return 0;
    }
    return 1;
}

std::string CPlatformActivity::FillAddress(const std::string& pattern, const std::string& user, unsigned long long role,
                                           int platform, const std::string& agent, int zone)
{
    // The template comes from the platform's settings: only this exact set of
    // conversions is filled, and the two texts are escaped so they cannot add fields.
    static const std::vector<std::string> kExpected = {"%s", "%s", "%d", "%s", "%d"};
    if (UITextConversions(pattern) != kExpected)
        return std::string();
    // The values follow the order of the conversions: user, role id, platform, agent, zone. The
    // role id is 64 bits wide, so it is turned into text and takes a %s instead of a %d.
    return FormatUIValues(pattern, {UrlEscape(user), Int64ToString(role), platform, UrlEscape(agent), zone},
                          kMaxAddress);
}

void CPlatformActivity::RequestInfo()
{
    CBulletin* bulletin = CBulletin::GetInstance();
    const std::string pattern = bulletin ? bulletin->GetActivityKeyReqUrl() : std::string();
    std::string url;
    if (pattern.empty()) {
        Report("请求key地址未正确配置！！！");
    } else {
        CLoginData* login = CLoginData::GetInstance();
        const CRole* hero = CRole::GetInstance();
        // Without a role the id is sent as 0; without login data url stays empty and nothing is
        // sent.
        if (login)
            url = FillAddress(pattern, login->GetPlatformUserName(), hero ? hero->GetEntityID() : 0ULL,
                              login->m_nPlatformId, login->GetRealAgentName(), login->GetRealZoneID());
        if (url.empty()) {
            Sarnik::CLog::Log(kLog, "RequestInfo(): the key template is not of the expected form: nothing sent");
            return;
        }
    }
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag(kRequestTag);
    // The result comes back through this callback and not as a return value. It is a static
    // method, so the request holds no pointer to an activity that may be destroyed before the
    // reply.
    request->setResponseCallback(&CPlatformActivity::ReadInfoBack);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForRead(kReadTimeout);
    client->send(request);
    request->release();
}

void CPlatformActivity::ReadInfoBack(engine::Object*, engine::HttpResponse* response)
{
    // A missing or failed response becomes an empty body, which ParseInfoRet reports without
    // touching the stored codes. The panel still opens if a tap asked for it, and shows the
    // earlier codes or the words for missing ones.
    const std::string body = response && response->isSucceed() ? response->getResponseText() : std::string();
    if (response && !response->isSucceed())
        Sarnik::CLog::Log(kLog, "ReadInfoBack(): %s", response->getErrorBuffer().c_str());
    CPlatformActivity* activity = GetInstance();
    if (!activity)
        return;
    activity->ParseInfoRet(body);
    if (activity->WillOPenUI())
        activity->InitActivityFormUI();
}

void CPlatformActivity::ParseInfoRet(const std::string& text)
{
    if (text.empty()) {
        Report("请求Key失败！");
        return;
    }
    Json::Value root;
    if (!ParseJsonText(text, root)) {
        ReportNoFileInfo("Json解析失败：%s", text.c_str());
        Sarnik::CLog::Log(kLog, "Json解析失败：%s", text.c_str());
        return;
    }
    if (!root.isObject()) {
        // Not the reply's form: the codes stay.
        Sarnik::CLog::Log(kLog, "ParseInfoRet(): the reply is not an object: %s", text.c_str());
        return;
    }
    // From here on the reply replaces all three values, so a code it lacks is cleared and the
    // earlier one is not kept.
    m_strRoleKey = MemberText(root, "key");
    m_nPoint = StringToInt(MemberText(root, "point").c_str());
    m_strAccountKey = MemberText(root, "key2");
}

void CPlatformActivity::OnActivityBtnClicked(CWidget*)
{
    // Set before the request goes out because the reply is what opens the panel; a reply to a
    // RequestInfo call made without a tap only updates the values.
    m_bOpenOnReply = true;
    RequestInfo();
}

bool CPlatformActivity::InitActivityFormUI()
{
    // Cleared first, so a tap opens the panel once: after two quick taps the first reply builds it
    // and the second only updates the stored values, not the texts on show.
    m_bOpenOnReply = false;
    DestroyActivityFormUI();
    if (!m_panel.Load(kPanelLayout)) {
        ReportNoFileInfo("%s创建失败", kPanelLayout);
        return false;
    }
    if (!m_panel.Place()) {
        ReportNoFileInfo("%s创建失败", kPanelLayout);
        return false;
    }
    CWidgetForm* panel = m_panel.GetWindow();
    // Each listed button is required, and the first one missing ends the build. A text of 0 keeps
    // the layout's caption, and disabled is worked out once, from the codes held when the panel is
    // built.
    struct SButton {
        const char* name;
        int text;
        WidgetCallBack handler;
        bool disabled;
    } const buttons[] = {
        {"currency_btn_close_u21", 0, static_cast<WidgetCallBack>(&CPlatformActivity::OnCloseBtnClicked), false},
        {"currency_btn_banner4_d1", kCopyText, static_cast<WidgetCallBack>(&CPlatformActivity::OnCopyRoleKeyBtnClicked),
         m_strRoleKey.empty()},
        {"currency_btn_banner4_d2", kCopyText,
         static_cast<WidgetCallBack>(&CPlatformActivity::OnCopyAccountKeyBtnClicked), m_strAccountKey.empty()},
        {"currency_btn_banner4_u1", kRuleText, static_cast<WidgetCallBack>(&CPlatformActivity::OnRuleBtnClicked), false},
        {"currency_btn211", kGoText, static_cast<WidgetCallBack>(&CPlatformActivity::OnGoBtnClicked), false},
    };
    for (const SButton& b : buttons) {
        CButton* button = m_panel.Find<CButton>(b.name);
        if (!button) {
            ReportNoFileInfo("控件获取失败:%s", b.name);
            return false;
        }
        if (b.text)
            SetTextOrReport(button, b.text);
        button->SetEventListener(this, b.handler);
        if (b.disabled)
            button->SetIsEnable(false);
    }
    for (const auto& t : kFixedTexts)
        if (CStaticText* text = m_panel.Find<CStaticText>(t.name)) {
            SetTextOrReport(text, t.text);
            text->SetReturnWidth(text->getContentSize().width);
        }
    CBulletin* bulletin = CBulletin::GetInstance();
    // m_nPoint starts at -1, which stands for no points known and shows the words for missing
    // data, while 0 is shown as a number. Unlike the buttons these texts are optional: a widget
    // not found is skipped.
    const struct {
        const char* name;
        std::string value;
    } values[] = {
        {"static_txt3", m_strRoleKey.empty() ? Word(kMissingText, kMissingWord) : m_strRoleKey},
        {"static_txt10", m_strAccountKey.empty() ? Word(kMissingText, kMissingWord) : m_strAccountKey},
        {"static_txt5", m_nPoint == -1 ? Word(kMissingText, kMissingWord) : IntToString(m_nPoint)},
        {"static_txt8", bulletin ? bulletin->GetActivityRewardPcUrl() : std::string()},
    };
    for (const auto& v : values)
        if (CStaticText* text = m_panel.Find<CStaticText>(v.name)) {
            text->SetText(v.value);
            text->SetReturnWidth(text->getContentSize().width);
        }
    // n counts from 1 to match the widget names: m_rewards[0] goes to icon1. A reward without a
    // template is skipped but keeps its number, so if the second of three is unknown the third
    // still lands on icon3.
    for (size_t n = 1; n <= m_rewards.size(); ++n) {
        CItem* item = Template(m_rewards[n - 1]);
        if (!item) {
            ReportNoFileInfo("物品找不到：%d", m_rewards[n - 1]);
            continue;
        }
        const std::string name = "icon" + std::to_string(n);
        CIcon* icon = m_panel.Find<CIcon>(name.c_str());
        if (!icon) {
            ReportNoFileInfo("控件获取失败:%s", name.c_str());
            return false;
        }
        const engine::Size& size = icon->getContentSize();
        CItemIconBox* box = CItemIconBox::Node(panel, false, icon->getPositionX() + size.width / 2,
                                               icon->getPositionY() + size.height / 2);
        if (!box) {
            ReportNoFileInfo("物品CItemIconBox创建失败");
            continue;
        }
        box->Binding(item);
        box->FlashUI();
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CPlatformActivity::OnRewardItemClicked));
        panel->addChild(box);
    }
    return true;
}

void CPlatformActivity::DestroyActivityFormUI() { m_panel.Close(); }

bool CPlatformActivity::InitActivityBtnUI()
{
    DestroyActivityBtnUI();
    if (!m_button.Load(kButtonLayout)) {
        ReportNoFileInfo("%s创建失败", kButtonLayout);
        return false;
    }
    m_button.Bind("batch_btn_add_d1", m_pActivityBtn);
    if (!m_button.Place()) {
        ReportNoFileInfo("控件获取失败:%s", "batch_btn_add_d1");
        return false;
    }
    CWidgetForm* window = m_button.GetWindow();
    window->setVisible(false);
    // The resting place that both slides are measured from, so it is read before any slide can
    // move the window.
    m_home = window->getPosition();
    m_pActivityBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CPlatformActivity::OnActivityBtnClicked));
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey("ui/tx_yuan_xz", info);
    if (COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/ui/tx_yuan_xz/")) {
        show->SetAnimation(info.ActionID, 0, -1, 0, 0.2f);
        show->setVisible(true);
        show->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size& size = window->getContentSize();
        show->setPosition(size.width / 2, size.height / 2);
        window->addChild(show, 0);
    }
    return true;
}

void CPlatformActivity::DestroyActivityBtnUI()
{
    if (m_pSlide) {
        m_pSlide->release();
        m_pSlide = nullptr;
    }
    m_button.Close();
}

void CPlatformActivity::_Slide(const engine::Vec2& to)
{
    CWidgetForm* window = m_button.GetWindow();
    if (!window)
        return;
    if (m_pSlide) {
        m_pSlide->release();
        m_pSlide = nullptr;
    }
    window->stopAllActions();
    engine::MoveTo* move = engine::MoveTo::create(0.1f, to);
    if (!move) {
        Report("按钮移动动作创建失败");
        return;
    }
    // Kept for m_pSlide: the reference is released by the next slide or by DestroyActivityBtnUI,
    // so a finished action does not leave the pointer dangling.
    move->retain();
    m_pSlide = move;
    window->runAction(move);
}

// Measured from m_home and not from where the window is, so a repeated 293 does not push it
// further: with home x at 500 and a physical slide of 200 the target is 700 each time.
void CPlatformActivity::DoHideBtn() { _Slide(engine::Vec2(m_home.x + PixelToPhysical(kSlide), m_home.y)); }

void CPlatformActivity::DoShowBtn() { _Slide(m_home); }

void CPlatformActivity::OnCloseBtnClicked(CWidget*) { ::SendMsg(125, nullptr, 0); }

void CPlatformActivity::_Copy(const std::string& code)
{
    if (updateGlobal* platform = updateGlobal::getInstance())
        platform->setClipboard(code);
    // A copy button is disabled for an empty code only when the panel is built. A later reply may
    // clear the code under it, so the notice goes by the value held now.
    const std::string notice = code.empty() ? Word(kMissingText, kMissingWord) : Word(kCopiedText, kCopiedWord);
    SendNoticeMsg(2, notice.c_str());
}

void CPlatformActivity::OnCopyRoleKeyBtnClicked(CWidget*) { _Copy(m_strRoleKey); }

void CPlatformActivity::OnCopyAccountKeyBtnClicked(CWidget*) { _Copy(m_strAccountKey); }

void CPlatformActivity::_Open(const std::string& address)
{
    if (address.empty()) {
        SendNoticeMsg(1, Word(kBadAddressText, kBadAddressWord).c_str());
        return;
    }
    if (updateGlobal* platform = updateGlobal::getInstance())
        platform->OpenUrlByBrowser(address);
}

void CPlatformActivity::OnRuleBtnClicked(CWidget*)
{
    CBulletin* bulletin = CBulletin::GetInstance();
    _Open(bulletin ? bulletin->GetActivityRuleUrl() : std::string());
}

void CPlatformActivity::OnGoBtnClicked(CWidget*)
{
    CBulletin* bulletin = CBulletin::GetInstance();
    _Open(bulletin ? bulletin->GetActivityRewardUrl() : std::string());
}

void CPlatformActivity::OnRewardItemClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CItem* item = box ? box->GetBindingItem() : nullptr;
    if (!item)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 5, 0);
}

} // namespace Dax
