#include "Logic/zone/ShaChangeBaiZhanLogic.h"

#include <cstdio>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/zone/ShaChangBaiZhan/ChallengeAsk.h"
#include "Logic/zone/ShaChangBaiZhan/GetGiftsUI.h"
#include "Logic/zone/ShaChangBaiZhan/ScbzInviterList.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CShaChangeBaiZhanLogic::kInviterBtnLayout = "ui/mainUI_btn_qiuyuan.ui";
const char* const CShaChangeBaiZhanLogic::kProgressLayout = "ui/country_shachang_xinxi.ui";

namespace {

const char* const kLog = "CShaChangeBaiZhanLogic.log";
const size_t kLineBytes = 511;
const int kSandFieldFunction = 922;

std::string Fmt(int textId, const std::vector<UITextValue>& values)
{
    return FormatUIValues(UIText(textId), values, kLineBytes);
}

void PostInt(unsigned int id, int value)
{
    CDataBuff b;
    b.PushInt(value);
    ::SendMsg(id, b.GetData(), static_cast<unsigned>(b.GetLength()));
}

} // namespace

float& CShaChangeBaiZhanLogic::SecondAccumulator()
{
    static float s_accumulated = 0.f;
    return s_accumulated;
}

CShaChangeBaiZhanLogic::CShaChangeBaiZhanLogic()
{
    // The record arrives once at game start.
    OpenMainUI(nullptr);
    if (CPresageLogic* todo = CPresageLogic::GetInstance())
        m_listeners.Listen(todo, this, &CShaChangeBaiZhanLogic::OnEvtProphetNotifyCheck);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_listeners.Listen(bus, this, &CShaChangeBaiZhanLogic::OnEvtProphetNotifyClicked);
}

CShaChangeBaiZhanLogic::~CShaChangeBaiZhanLogic()
{
    CancelRequireList();
    m_pInviters.reset();
    DestroyInviterBtn();
    CloseMainUI();
    m_pGifts.reset();
    CloseChanllengeProgress();
    m_pEnterWarning.reset();
    m_pExitAsk.reset();
    m_pExitNotice.reset();
    m_pCancelAsk.reset();
    m_listeners.Clear();
}

bool CShaChangeBaiZhanLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    std::printf("==========%d\n", static_cast<int>(id));
    switch (id) {
    case MsgId::kScbzInviterListOpen:
        OpenInviterList();
        return true;
    case MsgId::kScbzInviterListClose:
        DestroyInviterList();
        return true;
    case MsgId::kScbzInviterBtnOpen:
        OpenInviterBtn();
        return true;
    case MsgId::kScbzInviterBtnClose:
        DestroyInviterBtn();
        return true;
    case MsgId::kScbzRewardClose:
        m_pGifts.reset();
        return true;
    case MsgId::kScbzProgressClose:
        CloseChanllengeProgress();
        return true;
    case MsgId::kScbzEnterWarningClose:
        DestroyEnterZoneWarning();
        return true;
    case MsgId::kScbzExitAskClose:
        DestroyReqExitZone();
        return true;
    case MsgId::kScbzTeamInZone: {
        const bool flag = in.ReadBOOL();
        if (!in.Failed())
            m_bTeamInZone = flag;
        return true;
    }
    case MsgId::kScbzExitNoticeClose:
        DestroyFightOffLine();
        return true;
    case MsgId::kScbzCancelAskOpen:
        OpenAskIsCancelRequire(in);
        return true;
    case MsgId::kScbzCancelAskClose:
        CloseAskIsCancelRequire();
        return true;
    case MsgId::kScbzInfo:
        DealScbzInfo(in);
        return true;
    case MsgId::kScbzResult: {
        MsgResZoneShaChangbaizhanResult result;
        result.UpdateInfo(in);
        return true;
    }
    case MsgId::kScbzInvite: {
        MsgResScbzInvite check;
        if (!check.UpdateInfo(in))
            return true;  // a short invitation shows no button
        if (!m_inviterBtn.GetWindow() && !m_bInviterListOpen)
            ::SendMsg(MsgId::kScbzInviterBtnOpen, nullptr, 0);
        if (!m_pInviters)
            m_pInviters.reset(new CScbzInviterList());
        m_pInviters->MessageProc(id, payload, length);
        return true;
    }
    case MsgId::kScbzInviteResponse:
        DealInviteResponse(in);
        return true;
    case MsgId::kScbzInviteCancel:
        if (m_pInviters)
            m_pInviters->MessageProc(id, payload, length);
        return true;
    case 175108:
    case 175109:
    case 175112:
    case 175113:
        return true;
    case MsgId::kScbzDpsAndSec:
        DealScbzDpsAndSec(in);
        return true;
    case MsgId::kScbzFinish: {
        MsgResScbzFinish check;
        if (!check.UpdateInfo(in))
            return true;  // a short finish opens nothing
        if (!m_pGifts)
            m_pGifts.reset(new CGetGiftsUI());
        m_pGifts->OpenUI();
        m_pGifts->MessageProc(id, payload, length);
        return true;
    }
    case MsgId::kScbzFailed:
        DealScbzFailed(in);
        return true;
    case MsgId::kScbzExitInfo:
        DealScbzExitInfo(in);
        return true;
    case MsgId::kScbzInviteToSelf:
        DealInviteRes(in);
        return true;
    case MsgId::kScbzEnter:
        DealScbzEnter(in);
        return true;
    case MsgId::kScbzExitWait:
        DealScbzExitWait(in);
        return true;
    case MsgId::kScbzOffLine:
        DealScbzOffLine(in);
        return true;
    default:
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::MessageProc 未知消息ID = %d", static_cast<int>(id));
        return false;
    }
}

void CShaChangeBaiZhanLogic::Update(float dt)
{
    _Tick(dt);
    if (m_fChallengeSeconds > 0.f && m_progress.GetWindow()) {
        m_fChallengeSeconds -= dt;
        _WriteProgressTime();
    }
    if (m_pEnterWarning)
        m_pEnterWarning->Update(dt);
    if (m_pExitAsk)
        m_pExitAsk->Update(dt);
    if (m_pExitNotice)
        m_pExitNotice->Update(dt);
}

// ---- the record ----

void CShaChangeBaiZhanLogic::DealScbzInfo(CDataParse& in)
{
    if (!m_info.UpdateInfo(in))
        return;
    const int h = m_info.nHighestZone;
    if (h == 0)
        m_nNextZoneID = kScbzFirstZone;
    else if (h >= 1 && h <= kScbzLastZone - 1)
        m_nNextZoneID = h + 1;
    else
        m_nNextZoneID = h;
}

const SScbzResult* CShaChangeBaiZhanLogic::GetFirstPassPlayerInfo(const int& zoneId) const
{
    for (const SScbzResult& r : m_info.vecFirstPass)
        if (r.nZoneId == zoneId)
            return &r;
    return nullptr;
}

int CShaChangeBaiZhanLogic::GetKillBossType(const int& zoneId, int& seconds) const
{
    if (zoneId > m_info.nHighestZone)
        return 2;
    for (const SScbzSelfResult& r : m_info.vecSelf) {
        if (r.nZoneId != zoneId)
            continue;
        if (r.cAlone == 1) {
            seconds = r.nSeconds;
            return 1;
        }
        return 0;
    }
    return 3;
}

// ---- the questions ----

CChallengeAsk* CShaChangeBaiZhanLogic::_OpenAsk(std::unique_ptr<CChallengeAsk>& slot, int kind,
                                                const std::string& first, const std::string& second,
                                                const std::string& format, bool showTime, float seconds)
{
    slot.reset();
    slot.reset(new CChallengeAsk());
    slot->OpenChallengeAskUI(static_cast<EChallengeShowType>(kind), first, second, format, std::string(), showTime);
    slot->SetTime(seconds);
    return slot.get();
}

void CShaChangeBaiZhanLogic::DealScbzEnter(CDataParse& in)
{
    MsgResScbzEnter msg;
    if (!msg.UpdateInfo(in))
        return;
    std::string first;
    if (msg.cKind == 0)
        first = Fmt(111300052, {msg.strName});
    else if (msg.cKind == 1)
        first = Fmt(111300053, {msg.strName});
    const std::string second = Fmt(111300054, {static_cast<long long>(msg.nZoneId) - 4999});
    _OpenAsk(m_pEnterWarning, ECST_ENTER_WARNING, first, second, UIText(111300055), true,
             static_cast<float>(msg.cSeconds));
    m_bTeamInZone = true;
}

void CShaChangeBaiZhanLogic::DealScbzExitWait(CDataParse& in)
{
    MsgResScbzExitWait msg;
    if (!msg.UpdateInfo(in))
        return;
    _OpenAsk(m_pExitAsk, ECST_EXIT_ASK, Fmt(111300059, {msg.strName}), UIText(111300060), UIText(111300063), true,
             static_cast<float>(msg.cSeconds));
}

void CShaChangeBaiZhanLogic::DealScbzExitInfo(CDataParse& in)
{
    MsgResScbzExitInfo msg;
    if (!msg.UpdateInfo(in))
        return;
    // The server's text is shown as it came, never read as a format.
    _OpenAsk(m_pExitNotice, ECST_EXIT_NOTICE, msg.strText, UIText(111300065), UIText(111300066), true,
             static_cast<float>(msg.nSeconds));
}

void CShaChangeBaiZhanLogic::OpenAskIsCancelRequire(CDataParse& in)
{
    const int kind = in.ReadINT();
    if (in.Failed())
        return;
    if (kind < ECST_CANCEL_STORY || kind > ECST_CANCEL_GROUP) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenAskIsCancelRequire 类型不合法 %d", kind);
        return;
    }
    _OpenAsk(m_pCancelAsk, kind, UIText(111300067) + "," + UIText(111300068), UIText(111300069), std::string(),
             false, 99999.f);
}

void CShaChangeBaiZhanLogic::DealScbzOffLine(CDataParse& in)
{
    MsgResScbzOffLine msg;
    if (!msg.UpdateInfo(in) || !m_pEnterWarning)
        return;
    m_pEnterWarning->SetEnterInfo(UIText(111300056), false);
    m_pEnterWarning->SetTime(static_cast<float>(msg.cSeconds));
}

void CShaChangeBaiZhanLogic::DealScbzFailed(CDataParse& in)
{
    MsgResScbzFailed msg;
    if (!msg.UpdateInfo(in))
        return;
    ::SendNoticeMsg(2, UIText(1).c_str());
}

void CShaChangeBaiZhanLogic::CloseAskIsCancelRequire() { m_pCancelAsk.reset(); }
void CShaChangeBaiZhanLogic::DestroyEnterZoneWarning() { m_pEnterWarning.reset(); }
void CShaChangeBaiZhanLogic::DestroyReqExitZone() { m_pExitAsk.reset(); }
void CShaChangeBaiZhanLogic::DestroyFightOffLine() { m_pExitNotice.reset(); }

// ---- the progress window ----

void CShaChangeBaiZhanLogic::DealScbzDpsAndSec(CDataParse& in) { OpenChanllengeProgress(in); }

void CShaChangeBaiZhanLogic::OpenChanllengeProgress(CDataParse& in)
{
    MsgResScbzDpsAndSec msg;
    if (!msg.UpdateInfo(in))
        return;
    if (m_progress.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenChanllengeProgress 可能存在重复初始化的情况");
        return;
    }
    if (!m_progress.Load(kProgressLayout) || !m_progress.Place()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenChanllengeProgress 加载资源失败");
        return;
    }
    auto set = [this](const char* name, const std::string& text) {
        if (CStaticText* t = m_progress.Find<CStaticText>(name))
            t->SetText(text);
    };
    set("static_txt1", Fmt(111300021, {static_cast<long long>(msg.nZoneId) - 4999}));
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const SActivityResData* zone = table ? table->GetZoneData(msg.nZoneId) : nullptr;
    if (!zone) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenChanllengeProgress 获取BossID失败 nZoneID = %d",
                          msg.nZoneId);
        return;
    }
    const int bossId = table->GetBossIDByZoneID(msg.nZoneId);
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CMonster* boss = templates ? dynamic_cast<CMonster*>(templates->GetTempletObj(
                                     ECT_MONSTER, static_cast<unsigned int>(bossId)))
                               : nullptr;
    if (!boss) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenChanllengeProgress 获取怪物数据失败 nBossID = %d", bossId);
        return;
    }
    set("static_txt2", boss->GetName());
    set("static_txt5", std::to_string(boss->GetAttack()));
    set("static_txt3", UIText(111300072));
    set("static_txt6", std::to_string(boss->GetDefence()));
    set("static_txt4", UIText(111300073));
    set("static_txt7", UIText(104420059));
    set("static_txt9", zone->strBossText);
    set("static_txt8", UIText(100810006));
    CRole* hero = CRole::GetInstance();
    set("static_txt10", std::to_string(hero ? hero->GetFightPower() : 0));
    set("static_txt11", UIText(104710002));
    m_fChallengeSeconds = static_cast<float>(msg.nSeconds);
    m_nShownSeconds = -1;
    _WriteProgressTime();
    m_nSelectZoneID = msg.nZoneId;
    PostInt(MsgId::kScbzZoneId, msg.nZoneId);
}

void CShaChangeBaiZhanLogic::_WriteProgressTime()
{
    CStaticText* line = m_progress.Find<CStaticText>("static_txt12");
    if (!line)
        return;
    const long long whole = m_fChallengeSeconds > 0.f ? static_cast<long long>(m_fChallengeSeconds) : 0;
    if (whole == m_nShownSeconds)
        return;
    m_nShownSeconds = whole;
    line->SetText(Fmt(111300003, {whole / 60, whole % 60}));
}

void CShaChangeBaiZhanLogic::CloseChanllengeProgress()
{
    m_progress.Close();
    // A later window whose zone or boss is missing must not count this battle's seconds.
    m_fChallengeSeconds = -1.f;
    m_nShownSeconds = -1;
}

// ---- help requests ----


void CShaChangeBaiZhanLogic::_Tick(float dt)
{
    float& acc = SecondAccumulator();
    if (acc >= 0.f) {
        acc -= 1.f;
        for (auto& entry : m_requests)
            if (entry.second.bPending && entry.second.nSeconds > 0)
                --entry.second.nSeconds;
        Cscbjtime tick;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(tick);
    } else {
        acc += dt;
    }
}

bool CShaChangeBaiZhanLogic::IsHaveRequireItem() const
{
    for (const auto& entry : m_requests)
        if (entry.second.nSeconds > 0)
            return true;
    return false;
}

RequestItem* CShaChangeBaiZhanLogic::_FindRequest(unsigned long long roleId)
{
    for (auto& entry : m_requests)
        if (entry.second.llRoleId == roleId)
            return &entry.second;
    return nullptr;
}

namespace {

void ShowRequestButton(CWidgetForm* row, bool show)
{
    if (!row)
        return;
    if (CButton* button = dynamic_cast<CButton*>(row->GetChild("currency_btn_carmine_u1"))) {
        button->setVisible(show);
        button->SetIsEnable(show);
    }
}

} // namespace

void CShaChangeBaiZhanLogic::CancelRequireList()
{
    for (auto& entry : m_requests) {
        RequestItem& item = entry.second;
        if (!item.bPending || item.nSeconds <= 0)
            continue;
        ShowRequestButton(item.pRow, true);
        item.bPending = false;
        item.nSeconds = 0;
        MsgReqScbzInviteCancel(m_nSelectZoneID, item.llRoleId).Send();
    }
}

void CShaChangeBaiZhanLogic::RecordRequestList(std::vector<SScbzInviteInfo>& candidates)
{
    if (m_requests.empty())
        return;
    for (auto it = m_requests.begin(); it != m_requests.end();) {
        bool listed = false;
        for (const SScbzInviteInfo& c : candidates)
            listed = listed || c.llRoleId == it->second.llRoleId;
        it = listed ? std::next(it) : m_requests.erase(it);
    }
    m_savedRequests.clear();
    for (const auto& entry : m_requests) {
        RequestItem saved = entry.second;
        saved.pRow = nullptr;
        m_savedRequests[saved.llRoleId] = saved;
    }
    m_requests.clear();
}

void CShaChangeBaiZhanLogic::RenewRequestList()
{
    for (auto& entry : m_requests) {
        auto saved = m_savedRequests.find(entry.second.llRoleId);
        if (saved == m_savedRequests.end())
            continue;
        entry.second.bPending = saved->second.bPending;
        entry.second.nSeconds = saved->second.nSeconds;
    }
}

void CShaChangeBaiZhanLogic::DealInviteRes(CDataParse& in)
{
    MsgResScbzInviteToSelf msg;
    if (!msg.UpdateInfo(in) || msg.cResult != 0)
        return;
    RequestItem* item = _FindRequest(msg.llRoleId);
    if (!item)
        return;
    item->bPending = true;
    item->nSeconds = kRequestSeconds;
    ++m_nPendingRequests;
    ShowRequestButton(item->pRow, false);
}

void CShaChangeBaiZhanLogic::DealInviteResponse(CDataParse& in)
{
    MsgResScbzInviteResponse msg;
    if (!msg.UpdateInfo(in))
        return;
    if (msg.cAnswer == 1) {
        const bool clear = true;
        ::SendMsg(MsgId::kScbzHelpListClose, &clear, 1);
        ::SendMsg(MsgId::kScbzHelpMinCheck, nullptr, 0);
        m_nPendingRequests = 0;
        m_requests.clear();
        MsgReqScbzEnterZone(msg.nZoneId, msg.llRoleId).Send();
        return;
    }
    RequestItem* item = _FindRequest(msg.llRoleId);
    if (!item)
        return;
    item->bPending = false;
    item->nSeconds = 0;
    --m_nPendingRequests;
    ShowRequestButton(item->pRow, true);
    if (item->pRow)
        if (CWidget* seconds = item->pRow->GetChild("static_txt5"))
            seconds->setVisible(false);
}

// ---- invitations ----

void CShaChangeBaiZhanLogic::OpenInviterBtn()
{
    if (m_inviterBtn.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenInviterBtn 可能存在重复初始化界面的情况");
        return;
    }
    if (!m_inviterBtn.Load(kInviterBtnLayout) || !m_inviterBtn.Place()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenInviterBtn 加载邀请提醒按钮UI失败");
        return;
    }
    m_inviterBtn.GetWindow()->SetClickEventListener(this, &CShaChangeBaiZhanLogic::OnInviterBtnClicked);
}

void CShaChangeBaiZhanLogic::OnInviterBtnClicked(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kScbzInviterListOpen, nullptr, 0);
    ::SendMsg(MsgId::kScbzInviterBtnClose, nullptr, 0);
}

void CShaChangeBaiZhanLogic::DestroyInviterBtn() { m_inviterBtn.Close(); }

void CShaChangeBaiZhanLogic::OpenInviterList()
{
    if (!m_pInviters)
        m_pInviters.reset(new CScbzInviterList());
    m_pInviters->CreateUI(m_info.nHelpsLeft);
    m_bInviterListOpen = true;
}

void CShaChangeBaiZhanLogic::DestroyInviterList()
{
    m_pInviters.reset();
    m_bInviterListOpen = false;
}

// ---- the to-do reminder ----

void CShaChangeBaiZhanLogic::OnEvtProphetNotifyCheck(CProphetNotifyCheck& event)
{
    (void)event;
    CGameGuide* guide = CGameGuide::GetInstance();
    CSystemSetting* setting = CSystemSetting::GetInstance();
    if (!guide || !guide->GetFunIsOpen(kSandFieldFunction) || (setting && setting->GetHideSCBZ()))
        return;
    if (m_info.nChallengesLeft < 1) {
        SendDelPresageMsg(kPresageSub);
        return;
    }
    CPresageLogic* todo = CPresageLogic::GetInstance();
    const std::string format = todo ? todo->GetShowFormat(kPresageSub) : std::string();
    SendAddPresageMsg(kPresageSub, FormatUIValues(format, {m_info.nChallengesLeft}, kLineBytes));
}

void CShaChangeBaiZhanLogic::OnEvtProphetNotifyClicked(CPresageClick& event)
{
    if (event.nId != kPresageSub)
        return;
    ::SendMsg(MsgId::kCountryPanelOpen, nullptr, 0);
    CDataBuff tab;
    tab.PushShort(3);
    ::SendMsg(MsgId::kCountryPanelPage, tab.GetData(), static_cast<unsigned>(tab.GetLength()));
}

void CShaChangeBaiZhanLogic::SendAddPresageMsg(int sub, std::string text)
{
    CPresageLogic* todo = CPresageLogic::GetInstance();
    CDataBuff b;
    b.PushInt(sub);
    b.PushString(text);
    const bool has = todo && todo->HasItem(sub);
    ::SendMsg(has ? MsgId::kPresageText : MsgId::kPresageAdd, b.GetData(), static_cast<unsigned>(b.GetLength()));
}

void CShaChangeBaiZhanLogic::SendDelPresageMsg(int sub) { PostInt(MsgId::kPresageDel, sub); }

// ---- the main tab ----

bool CShaChangeBaiZhanLogic::OpenMainUI(CWidgetForm* parent)
{
    MsgReqZoneShachangbaizhanInfo().Send();
    if (!parent) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenMainUI 父Form指针是空指针");
        return false;
    }
    // The tab's widgets (boss list, hero figure, information panel) are not built yet.
    return false;
}

void CShaChangeBaiZhanLogic::CloseMainUI() {}

}  // namespace Dax
