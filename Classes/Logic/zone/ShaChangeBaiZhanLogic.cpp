/*
 * Drives the sand-field battle on the client: it takes the module's messages, keeps the battle
 * record and the pending help requests, and shows the windows that belong to them. MessageProc is
 * the entry for server and UI messages, and window changes are often posted as messages that come
 * back through it. The record decides the next battle, which in turn selects a row in the main tab
 * and fills its rewards, texts and boss figure. Update drives the countdowns. Nodes kept in
 * members are either retained here and let go through Drop, or belong to the tab and are forgotten
 * when it closes.
 */
#include "Logic/zone/ShaChangeBaiZhanLogic.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/TempletMgr.h"
#include "Engine/RefPtr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Challenge/zhandouUI.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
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
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"

namespace Dax {

const char* const CShaChangeBaiZhanLogic::kInviterBtnLayout = "ui/mainUI_btn_qiuyuan.ui";
const char* const CShaChangeBaiZhanLogic::kProgressLayout = "ui/country_shachang_xinxi.ui";

namespace {

const char* const kLog = "CShaChangeBaiZhanLogic.log";
const size_t kLineBytes = 511;
const int kSandFieldFunction = 922;

// Looks the text up by its id and fills in the values, with kLineBytes as the limit passed for the
// result.
std::string Fmt(int textId, const std::vector<UITextValue>& values)
{
    return FormatUIValues(UIText(textId), values, kLineBytes);
}

// Packs one int as the whole payload. The buffer is local, so it lives just until the call
// returns.
void PostInt(unsigned int id, int value)
{
    CDataBuff b;
    b.PushInt(value);
    ::SendMsg(id, b.GetData(), static_cast<unsigned>(b.GetLength()));
}

} // namespace

// The accumulator is a function static: its value outlives a logic object, and a new object
// carries on from where the last one stopped counting.
float& CShaChangeBaiZhanLogic::SecondAccumulator()
{
    static float s_accumulated = 0.f;
    return s_accumulated;
}

// OpenMainUI with a null parent sends the record request and then returns before it builds any
// widget, so this call is a plain request. The two listeners are added only when their dispatchers
// exist.
CShaChangeBaiZhanLogic::CShaChangeBaiZhanLogic()
{
    // The record arrives once at game start.
    OpenMainUI(nullptr);
    if (CPresageLogic* todo = CPresageLogic::GetInstance())
        m_listeners.Listen(todo, this, &CShaChangeBaiZhanLogic::OnEvtProphetNotifyCheck);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_listeners.Listen(bus, this, &CShaChangeBaiZhanLogic::OnEvtProphetNotifyClicked);
}

// The help requests are withdrawn first, while the request entries and the selected zone they are
// sent with are still there. The windows follow, and the listeners go last.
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

// Returns true for every id it has a case for, even when the payload turns out short, and false
// only for an unknown id. The parser moves on as it reads, so a message that is checked here and
// then passed to a child window goes there as the raw payload, which the child reads from its
// start.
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
        // A payload without the flag keeps the former state.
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
        // This copy only tests that the invitation is complete. Without the test a broken message
        // would bring up a button with no invitation behind it.
        MsgResScbzInvite check;
        if (!check.UpdateInfo(in))
            return true;  // a short invitation shows no button
        // The button is asked for only when neither it nor the list is on screen. With the list
        // open the invitation goes straight to it below.
        if (!m_inviterBtn.GetWindow() && !m_bInviterListOpen)
            ::SendMsg(MsgId::kScbzInviterBtnOpen, nullptr, 0);
        // The list object is made here without its window, so that it can take the invitation
        // before the player opens it. OpenInviterList later uses this same object.
        if (!m_pInviters)
            m_pInviters.reset(new CScbzInviterList());
        m_pInviters->MessageProc(id, payload, length);
        return true;
    }
    case MsgId::kScbzInviteResponse:
        DealInviteResponse(in);
        return true;
    case MsgId::kScbzInviteCancel:
        // Without a list object there is nothing to withdraw the invitation from, so the message
        // ends here.
        if (m_pInviters)
            m_pInviters->MessageProc(id, payload, length);
        return true;
    // These ids are accepted without any action, which keeps them out of the unknown-id log below.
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
        // An existing reward window object is used again. It is opened first and then given the
        // payload.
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
    // Request waits are counted first, in whole seconds, while the battle time and the question
    // windows below use the frame time itself.
    _Tick(dt);
    // The battle time runs only while its window is open. The last step may take it slightly below
    // zero, which _WriteProgressTime shows as 0.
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
    // A short record changes nothing: the old one stays, and the next battle and the tab are left
    // alone.
    if (!m_info.UpdateInfo(in))
        return;
    // The reminder's text is made with the record, not in a later round.
    _ReminderText();
    // The next battle follows from the highest one passed: 0 gives 5000, 5041 gives 5042, and 5099
    // stays 5099 because no battle comes after it. Any other value outside 1 to 5098 is also taken
    // as it is.
    const int h = m_info.nHighestZone;
    if (h == 0)
        m_nNextZoneID = kScbzFirstZone;
    else if (h >= 1 && h <= kScbzLastZone - 1)
        m_nNextZoneID = h + 1;
    else
        m_nNextZoneID = h;
    // The record also arrives while the tab is closed, as after the constructor's request. Then
    // only the numbers are kept, and the next record that arrives with the tab open sets the
    // selection.
    if (m_mainTab.GetWindow()) {
        // Every record brings the choice and the list back to the next battle.
        const int next = m_nNextZoneID;
        SetBossListIsEnable(next);
        OnAutoBossItemClicked(next);
    }
}

// Returns a pointer into the record's vector, or null when nobody is listed for the zone. The next
// record replaces the vector, so the pointer is for use at once and not for keeping.
const SScbzResult* CShaChangeBaiZhanLogic::GetFirstPassPlayerInfo(const int& zoneId) const
{
    for (const SScbzResult& r : m_info.vecFirstPass)
        if (r.nZoneId == zoneId)
            return &r;
    return nullptr;
}

// The result codes are 2 for a battle above the highest passed, 1 for passed alone, 0 for passed
// with help and 3 for a passed battle without an own entry. The seconds are written only with code
// 1, so the caller has to set them beforehand. The height test comes first: with 5041 as highest,
// 5042 is 2 whatever the list holds.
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
    // The slot is emptied before the new question is made. With a single reset the new object
    // would be constructed while the old one still existed, since the argument is evaluated first.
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
    // A kind other than 0 or 1 leaves the first line empty, and the warning still opens with its
    // second line and countdown.
    std::string first;
    if (msg.cKind == 0)
        first = Fmt(111300052, {msg.strName});
    else if (msg.cKind == 1)
        first = Fmt(111300053, {msg.strName});
    // The battle number counts from 1, so zone 5000 is shown as 1 and 5042 as 43. The subtraction
    // is done in 64 bits because the zone comes from the server and could overflow an int.
    const std::string second = Fmt(111300054, {static_cast<long long>(msg.nZoneId) - 4999});
    _OpenAsk(m_pEnterWarning, ECST_ENTER_WARNING, first, second, UIText(111300055), true,
             static_cast<float>(msg.cSeconds));
    // Set only after a complete message. The flag can also be changed later through
    // kScbzTeamInZone.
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
    // The kind arrives as a plain int and is cast to the enum in _OpenAsk, so the range is checked
    // here before the cast.
    const int kind = in.ReadINT();
    if (in.Failed())
        return;
    if (kind < ECST_CANCEL_STORY || kind > ECST_CANCEL_GROUP) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenAskIsCancelRequire 类型不合法 %d", kind);
        return;
    }
    // This question has no countdown on display: showTime is false, and the time handed over,
    // 99999 seconds, is more than 27 hours.
    _OpenAsk(m_pCancelAsk, kind, UIText(111300067) + "," + UIText(111300068), UIText(111300069), std::string(),
             false, 99999.f);
}

void CShaChangeBaiZhanLogic::DealScbzOffLine(CDataParse& in)
{
    MsgResScbzOffLine msg;
    // The message changes the enter warning that is already open, giving it a new text and a new
    // time. Without that warning there is nothing to change, and none is opened for it.
    if (!msg.UpdateInfo(in) || !m_pEnterWarning)
        return;
    m_pEnterWarning->SetEnterInfo(UIText(111300056), false);
    m_pEnterWarning->SetTime(static_cast<float>(msg.cSeconds));
}

void CShaChangeBaiZhanLogic::DealScbzFailed(CDataParse& in)
{
    // The fields are read only to tell a complete message from a short one. Just a complete one
    // brings up the notice.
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

// Opens the window of the running battle and starts its countdown. The widgets are filled in
// steps, and a missing zone or boss ends the method with the window open and only the lines
// written so far. The countdown, the selected zone and the kScbzZoneId message come last, so they
// happen only when both were found.
void CShaChangeBaiZhanLogic::OpenChanllengeProgress(CDataParse& in)
{
    MsgResScbzDpsAndSec msg;
    if (!msg.UpdateInfo(in))
        return;
    // While the window is open a further message is dropped, so it does not set the running
    // countdown anew.
    if (m_progress.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenChanllengeProgress 可能存在重复初始化的情况");
        return;
    }
    if (!m_progress.Load(kProgressLayout) || !m_progress.Place()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenChanllengeProgress 加载资源失败");
        return;
    }
    // Writes one line of the window by widget name. A name the layout lacks is passed over, so one
    // absent widget does not stop the rest.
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
    // The table pointer needs no test of its own here: a null table would have left zone null and
    // ended the method above.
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
    // No real time is -1, since the shown value is never below 0, so this makes the next call
    // write the text whatever the time is.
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

// Closes the window and puts both time values back to their idle state, so that Update has nothing
// left to count.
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
    // A tick takes 1 off, which puts the value below zero, and later updates add their frame time
    // until it is back at zero or above. A long frame is made up for one tick per update: from 2.5
    // three updates in a row tick, leaving 1.5, 0.5 and -0.5.
    float& acc = SecondAccumulator();
    if (acc >= 0.f) {
        acc -= 1.f;
        // Only entries still waiting are counted, and they stop at 0. The event goes out after the
        // loop, so a listener that looks at the requests finds the new seconds.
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

// Goes by the seconds alone: one entry with time left is enough, and an empty map gives false.
bool CShaChangeBaiZhanLogic::IsHaveRequireItem() const
{
    for (const auto& entry : m_requests)
        if (entry.second.nSeconds > 0)
            return true;
    return false;
}

// Compares the role id stored in the entry and does not use the map's key. The pointer leads into
// m_requests and is dead once that entry is erased or the map is cleared. A null result is normal
// for a player who is no longer listed.
RequestItem* CShaChangeBaiZhanLogic::_FindRequest(unsigned long long roleId)
{
    for (auto& entry : m_requests)
        if (entry.second.llRoleId == roleId)
            return &entry.second;
    return nullptr;
}

namespace {

// Shows and enables the row's button together, or hides and disables it. A null row is accepted,
// because an entry can exist without one.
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

// Withdraws the requests that are pending and still have time left. The entries stay in the map
// with their wait reset and their button back, so the same player can be asked again. The
// withdrawal names the zone selected now, so it should run before the selection moves to another
// battle.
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
    // The copy is of this list's requests only: after the requests went (an accepted help
    // clears them) an older copy would bring back waits that no longer exist.
    m_savedRequests.clear();
    if (m_requests.empty())
        return;
    // Entries whose player is not among the new candidates are dropped. erase returns the next
    // iterator, so the loop advances either through it or through std::next, never both. With
    // requests to A, B and C and candidates B and D, only B remains.
    for (auto it = m_requests.begin(); it != m_requests.end();) {
        bool listed = false;
        for (const SScbzInviteInfo& c : candidates)
            listed = listed || c.llRoleId == it->second.llRoleId;
        it = listed ? std::next(it) : m_requests.erase(it);
    }
    m_savedRequests.clear();
    for (const auto& entry : m_requests) {
        // The copy is saved without its row pointer, so the saved map cannot lead to a row of the
        // list that is being replaced.
        RequestItem saved = entry.second;
        saved.pRow = nullptr;
        m_savedRequests[saved.llRoleId] = saved;
    }
    m_requests.clear();
}

// The second half of RecordRequestList. That method leaves m_requests empty, so the map has to be
// filled with the new list's entries before this runs. Only the wait is copied back and the entry
// keeps its own row; a player without a saved wait keeps the values the entry has.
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

// The wait starts only when the server reports the request as delivered, which is result 0. Any
// other result, or a player who is not in the list, changes nothing.
void CShaChangeBaiZhanLogic::DealInviteRes(CDataParse& in)
{
    MsgResScbzInviteToSelf msg;
    if (!msg.UpdateInfo(in) || msg.cResult != 0)
        return;
    RequestItem* item = _FindRequest(msg.llRoleId);
    if (!item)
        return;
    item->bPending = true;
    // The button is hidden for as long as the answer is awaited. DealInviteResponse or
    // CancelRequireList brings it back.
    item->nSeconds = kRequestSeconds;
    ++m_nPendingRequests;
    ShowRequestButton(item->pRow, false);
}

void CShaChangeBaiZhanLogic::DealInviteResponse(CDataParse& in)
{
    MsgResScbzInviteResponse msg;
    if (!msg.UpdateInfo(in))
        return;
    // One acceptance ends the whole search for help: the list is told to close, the waits are
    // thrown away, and the hero asks to enter with this helper. The zone is taken from the answer
    // and not from the selection, which may have changed since the request.
    if (msg.cAnswer == 1) {
        const bool clear = true;
        ::SendMsg(MsgId::kScbzHelpListClose, &clear, 1);
        ::SendMsg(MsgId::kScbzHelpMinCheck, nullptr, 0);
        m_nPendingRequests = 0;
        m_requests.clear();
        MsgReqScbzEnterZone(msg.nZoneId, msg.llRoleId).Send();
        return;
    }
    // Any answer other than 1 counts as a refusal. It ends the wait of this one player, while the
    // others go on.
    RequestItem* item = _FindRequest(msg.llRoleId);
    if (!item)
        return;
    item->bPending = false;
    item->nSeconds = 0;
    --m_nPendingRequests;
    ShowRequestButton(item->pRow, true);
    // The row's seconds line is hidden as well, so that no leftover time stays beside the button.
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
    // Set only after both Load and Place succeeded, so the window is known to exist here.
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
    // When an invitation has already made the object, it is kept, so the window is created on the
    // one that was given the messages. The number of helps left goes along from the record.
    if (!m_pInviters)
        m_pInviters.reset(new CScbzInviterList());
    m_pInviters->CreateUI(m_info.nHelpsLeft);
    m_bInviterListOpen = true;
}

// The object goes together with its window, and the next invitation starts with a new one.
// Clearing the flag lets that invitation bring up the button again.
void CShaChangeBaiZhanLogic::DestroyInviterList()
{
    m_pInviters.reset();
    m_bInviterListOpen = false;
}

// ---- the to-do reminder ----

void CShaChangeBaiZhanLogic::OnEvtProphetNotifyCheck(CProphetNotifyCheck& event)
{
    (void)event;
    // Nothing is sent while the function is not open or the player hides this reminder. A missing
    // settings object counts as not hidden, a missing guide as not open.
    CGameGuide* guide = CGameGuide::GetInstance();
    CSystemSetting* setting = CSystemSetting::GetInstance();
    if (!guide || !guide->GetFunIsOpen(kSandFieldFunction) || (setting && setting->GetHideSCBZ()))
        return;
    // Without challenges left the reminder is taken away. A record with at least one left puts it
    // back at the next check.
    if (m_info.nChallengesLeft < 1) {
        SendDelPresageMsg(kPresageSub);
        return;
    }
    SendAddPresageMsg(kPresageSub, _ReminderText());
}

// Builds the text only when the number left or the format has changed, and otherwise returns the
// stored one. The flag covers the first call, where the stored values could match by chance. The
// result refers to a member, so a later rebuild changes it under whoever still holds the
// reference.
const std::string& CShaChangeBaiZhanLogic::_ReminderText()
{
    static const std::string kNoFormat;
    CPresageLogic* todo = CPresageLogic::GetInstance();
    const std::string& format = todo ? todo->GetShowFormat(kPresageSub) : kNoFormat;
    const int left = m_info.nChallengesLeft;
    if (!m_bReminderMade || left != m_nReminderLeft || format != m_strReminderFormat) {
        m_bReminderMade = true;
        m_nReminderLeft = left;
        m_strReminderFormat = format;
        m_strReminderText = FormatUIValues(format, {left}, kLineBytes);
    }
    return m_strReminderText;
}

void CShaChangeBaiZhanLogic::OnEvtProphetNotifyClicked(CPresageClick& event)
{
    // The event is shared by the reminders, so a click on another one is passed over.
    if (event.nId != kPresageSub)
        return;
    ::SendMsg(MsgId::kCountryPanelOpen, nullptr, 0);
    // The page is sent as a short, after the message that opens the panel, so the panel is asked
    // for before its page is chosen.
    CDataBuff tab;
    tab.PushShort(3);
    ::SendMsg(MsgId::kCountryPanelPage, tab.GetData(), static_cast<unsigned>(tab.GetLength()));
}

// An entry that is already there gets a text message and a new one an add message. The payload is
// the same in both cases: the id and then the text.
void CShaChangeBaiZhanLogic::SendAddPresageMsg(int sub, const std::string& text)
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

const char* const CShaChangeBaiZhanLogic::kMainTabLayout = "ui/country_shachang.ui";
const char* const CShaChangeBaiZhanLogic::kBossRowLayout = "ui/country_shachang_btn.ui";
const char* const CShaChangeBaiZhanLogic::kBossRowPrefix = "#chanlleng_";

namespace {

const char* const kSheet = "ui/shachangbaizhan.plist";
const char* const kRowsLayout = "ui/itemsbar.ui";
const char* const kPlayerLog = "player.log";
const char* const kStarArrayKey = "stararrayeffect";
const int kBattles = 100;
// The largest row index SetFlipPosition scrolls to. Rows 96 to 99 use the offset of row 95.
const int kLastScrollIndex = 95;
const unsigned int kOneMinusDstColour = 775;
const int kHandlelessHorseWeapon = 8;

// A table text with the default the tab falls back to.
std::string WordOr(int textId, const char* fallback)
{
    // The fallback serves both when the word table is missing and as the default handed to the
    // lookup. A null result becomes an empty string, because a std::string must not be built from
    // a null pointer.
    CLanguageWords* words = CLanguageWords::GetInstance();
    const char* text = words ? words->GetLanguageData(textId, fallback) : fallback;
    return text ? text : std::string();
}

// Splits a time into minutes and the rest: 125 seconds give 2 and 5.
std::string MinutesSeconds(const std::string& format, long long seconds)
{
    return FormatUIValues(format, {seconds / 60, seconds % 60}, kLineBytes);
}

void Paint(CStaticText* text, bool good)
{
    if (good)
        text->SetColor(0, 255, 0);
    else
        text->SetColor(255, 0, 0);
}

// Takes its own copy of the path, so the lookup cannot alter the caller's string. Without a loader
// the answer is false, and the callers go on to their fallback folder.
bool HasFolder(std::string folder)
{
    CLoadResource* loader = CLoadResource::GetInstance();
    return loader && loader->HasResourceForKey(folder);
}

// The download offer, or the notice that a picture is missing.
void ReportMissingPicture()
{
    CSystemSetting* setting = CSystemSetting::GetInstance();
    if (setting && setting->GetFirstShowDownloadUI())
        ::SendMsg(MsgId::kDownloadReward, nullptr, 0);
    else
        ::SendNoticeMsg(static_cast<Notice_type>(1), UIText(110810001).c_str());
}

// A temporary equipment object of an item template; null (logged) without one.
std::unique_ptr<CEquipment> TemporaryEquipment(int templateId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* tpl = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId)) : nullptr;
    if (!tpl) {
        Sarnik::CLog::Log(kPlayerLog, "CPlayer::_AddEquipment get iTemplate data fail!");
        return nullptr;
    }
    // Held as an ITemplet first, so that an object which turns out not to be equipment is deleted
    // on the early return.
    std::unique_ptr<ITemplet> made(templates->CreateObjectBySpcTP(
        tpl->ClassType(), static_cast<unsigned long>(static_cast<unsigned int>(templateId)), ECT_ITEM, nullptr));
    CEquipment* piece = dynamic_cast<CEquipment*>(made.get());
    if (!piece) {
        Sarnik::CLog::Log(kPlayerLog, "CPlayer::_AddEquipent fail!");
        return nullptr;
    }
    // Ownership passes from the general pointer to the typed one. Without the release both would
    // delete the same object. The caller gets an object of its own, which goes when its pointer
    // leaves scope.
    made.release();
    return std::unique_ptr<CEquipment>(piece);
}

// Lets go of a node that was retained here. The member is nulled before the removal, so code
// running during the removal no longer finds the old node. The release comes last because the node
// must still be alive while it leaves its parent. It matches the one retain taken when the node
// was stored, so a node without such a retain must not be passed in.
template <class T>
void Drop(T*& node)
{
    if (!node)
        return;
    T* gone = node;
    node = nullptr;
    gone->removeFromParentAndCleanup(true);
    gone->release();
}

} // namespace

template <class T>
T* CShaChangeBaiZhanLogic::_TabChild(const char* name) const
{
    return m_mainTab.Find<T>(name);
}

// Sends the record request on every call, before any check, which the constructor relies on. The
// tab is filled by the answer: DealScbzInfo finds the window open and selects the next battle. A
// second call with the tab open therefore only asks for a fresh record.
bool CShaChangeBaiZhanLogic::OpenMainUI(CWidgetForm* parent)
{
    MsgReqZoneShachangbaizhanInfo().Send();
    if (!parent) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenMainUI 父Form指针是空指针");
        return false;
    }
    if (m_mainTab.GetWindow()) {
        // The answer to the request refreshes the selection.
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenMainUI 重复初始化界面了~~~");
        return true;
    }
    // The sheet goes into the frame cache before the widgets are built, because sprites made by
    // frame name can only find frames that are already cached.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_mainTab.Load(kMainTabLayout)) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OpenMainUI 加载Ui文件失败 country_shachang.ui");
        return false;
    }
    parent->addChild(m_mainTab.GetWindow());
    InitRoleSprite();
    // The list has to exist before the selection frame, which becomes a child of the list and
    // takes its size from the first row.
    InitBossListFlip();
    CreateSelectSprite();

    // Ties a button name to its handler and caption. A text of 0 means no caption here: the help
    // button gets its own from SetInfo, where it depends on the battle.
    struct Wire {
        const char* name;
        void (CShaChangeBaiZhanLogic::*click)(CWidget*);
        int text;
    };
    const Wire wires[] = {
        {"currency_btn_banner4_u1", &CShaChangeBaiZhanLogic::OnChallengeBtnClicked, 111300013},
        {"currency_btn_banner4_u2", &CShaChangeBaiZhanLogic::OnAskHelpBtnClicked, 0},
        {"currency_btn_carmine_u1", &CShaChangeBaiZhanLogic::OnBackBtnClicked, 111300018},
        {"currency_btn411", &CShaChangeBaiZhanLogic::OnViewNextRewardBtnClicked, 111300016},
    };
    for (const Wire& w : wires) {
        CButton* button = _TabChild<CButton>(w.name);
        if (!button)
            continue;
        button->SetEventListener(this, static_cast<WidgetCallBack>(w.click));
        if (w.text)
            button->SetText(UIText(w.text));
    }
    // The tag is the toggle's state: 0 while the next battle is shown, 1 while the coming reward
    // battle is. SetInfo and the toggle's handler read it back from the button.
    if (CButton* toggle = _TabChild<CButton>("currency_btn411"))
        toggle->setTag(0);
    const struct {
        const char* name;
        int text;
    } captions[] = {{"static_txt6", 111300001}, {"static_txt8", 111300005}, {"static_txt10", 111300006},
                    {"static_txt13", 111300007}, {"static_txt14", 111300010}};
    for (const auto& c : captions)
        if (CStaticText* text = _TabChild<CStaticText>(c.name))
            text->SetText(UIText(c.text));
    return true;
}

// The rewards go first, because ClearReward needs the open window to reach the scroll area and the
// bound items. The role and boss figures are retained here and are dropped one by one. The list
// and the selection frame belong to the tab, so their pointers are only nulled after the close. It
// can be called with no tab open.
void CShaChangeBaiZhanLogic::CloseMainUI()
{
    ClearReward();
    Drop(m_pRoleSprite);
    DestroyBossInfo();
    m_mainTab.Close();
    m_pBossList = nullptr;
    m_pSelectSprite = nullptr;
}

void CShaChangeBaiZhanLogic::SetBossListIsEnable(const int& zoneId)
{
    if (!m_mainTab.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetBossListIsEnable 主界面指针是空指针");
        return;
    }
    if (!m_pBossList) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetBossListIsEnable Boss 列表容器是空指针");
        return;
    }
    if (zoneId < 1 || zoneId > kScbzLastZone) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetBossListIsEnable Boss 副本ID不合法 ID = %d", zoneId);
        return;
    }
    // Gives the index of the row behind the given battle. For 5042 it is 43, so rows 43 to 99 are
    // disabled and row 42, the battle itself, is not touched. For 5099 it is 100 and the loop does
    // not run. An id below 4999 would give a negative index and is raised to 0.
    const int from = zoneId - (kScbzFirstZone - 1);
    for (int i = from < 0 ? 0 : from; i < kBattles; ++i)
        if (CWidget* item = m_pBossList->GetChild(kBossRowPrefix + std::to_string(i)))
            item->SetIsEnable(false);
}

void CShaChangeBaiZhanLogic::OnAutoBossItemClicked(const int& zoneId)
{
    if (!m_pBossList)
        return;
    // The remainder turns a zone into its row index, 5042 into 42. A zone without a row, such as
    // 5109 with index 109, finds no widget and leaves the selection as it is.
    CWidget* item = m_pBossList->GetChild(kBossRowPrefix + std::to_string(zoneId % kScbzFirstZone));
    if (!item)
        return;
    OnBossItemSelected(item);
    SetFlipPosition(zoneId);
}

// Shared by a click on a row and by the automatic choice. The row's tag is its zone id, set in
// InitBossListFlip. Rewards, texts and figure are filled independently of each other, so a failure
// in one of them does not keep the rest from changing.
void CShaChangeBaiZhanLogic::OnBossItemSelected(CWidget* item)
{
    if (!item)
        return;
    m_nSelectZoneID = item->getTag();
    // The callees take the zone by reference. A local copy keeps the value steady even if the
    // member changes while they run.
    const int selected = m_nSelectZoneID;
    SetReward(selected);
    SetInfo(selected);
    SetBossInformation(selected);
    if (m_pSelectSprite) {
        // The frame and the rows share one parent, so the row's position can be taken over without
        // conversion.
        m_pSelectSprite->setPosition(item->getPosition());
        m_pSelectSprite->setVisible(true);
    }
}

// Fills the texts, marks and buttons of the chosen battle from the record. It also sets the help
// button's tag, which decides what OnAskHelpBtnClicked sends, and reads the toggle's tag, so a
// caller that changes the toggle has to do so beforehand.
void CShaChangeBaiZhanLogic::SetInfo(const int& zoneId)
{
    if (!m_mainTab.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetInfo 主界面指针是空的~~~");
        return;
    }
    CStaticText* got = _TabChild<CStaticText>("static_txt15");
    CStaticText* own = _TabChild<CStaticText>("static_txt7");
    CStaticText* passer = _TabChild<CStaticText>("static_txt11");
    CStaticText* passTime = _TabChild<CStaticText>("static_txt12");
    CStaticText* challenges = _TabChild<CStaticText>("static_txt5");
    CStaticText* helps = _TabChild<CStaticText>("static_txt4");
    CStaticText* mode = _TabChild<CStaticText>("static_txt14");
    CWidget* defeated = _TabChild<CWidget>("shachangbaizhan_die1");
    CButton* challenge = _TabChild<CButton>("currency_btn_banner4_u1");
    CButton* help = _TabChild<CButton>("currency_btn_banner4_u2");
    CButton* toggle = _TabChild<CButton>("currency_btn411");
    // All eleven widgets are needed before anything is written, so a layout lacking one leaves the
    // panel as a whole unchanged.
    if (!got || !own || !passer || !passTime || !challenges || !helps || !mode || !defeated || !challenge || !help ||
        !toggle) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetInfo 获取子控件失败~~~");
        return;
    }
    // Preset because GetKillBossType writes it only for a battle passed alone, the one case that
    // uses it.
    int seconds = 0;
    const int kill = GetKillBossType(zoneId, seconds);
    switch (kill) {
    case 1:
        own->SetText(MinutesSeconds(WordOr(111300003, "%d分%d秒"), seconds));
        Paint(own, true);
        break;
    case 0:
        own->SetText(WordOr(111300004, "求援通关"));
        Paint(own, true);
        break;
    case 2:
        own->SetText(WordOr(111300002, "尚未击杀"));
        Paint(own, false);
        break;
    default:
        own->SetText(std::string());
        Paint(own, false);
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetInfo 未知类型 zondID = %d", zoneId);
        break;
    }

    const int highest = m_info.nHighestZone;
    // Above the highest battle passed, only the next one can be played. With 5041 as highest, 5042
    // shows both buttons with the help button on tag 0, while 5045 hides them.
    if (zoneId > highest) {
        got->setVisible(false);
        defeated->setVisible(false);
        const bool next = zoneId == m_nNextZoneID;
        challenge->setVisible(next);
        help->setVisible(next);
        if (next) {
            help->setTag(0);
            help->SetText(UIText(111300015));
        }
    } else if (kill == 1 || kill == 0) {
        got->SetText(WordOr(111300012, "已获取"));
        got->setVisible(true);
        defeated->setVisible(true);
        challenge->setVisible(true);
        help->setVisible(true);
        // A battle passed alone turns the help button into the MsgReqScbzSaodang button with tag
        // 1. One passed with help keeps tag 0 and goes on asking for help.
        help->setTag(kill == 1 ? 1 : 0);
        help->SetText(UIText(kill == 1 ? 111300014 : 111300015));
    }
    // A cleared battle without an own result leaves the marks and buttons as they were.

    if (const SScbzResult* first = GetFirstPassPlayerInfo(zoneId)) {
        passer->SetText(first->strName);
        passTime->SetText(MinutesSeconds(WordOr(111300003, "%d分%d秒"), first->nSeconds));
    } else {
        const std::string none = WordOr(103520026, "无");
        passer->SetText(none);
        passTime->SetText(none);
    }

    challenges->SetText(Fmt(111300019, {static_cast<long long>(m_info.nChallengesLeft)}));
    Paint(challenges, m_info.nChallengesLeft > 0);
    helps->SetText(Fmt(111300020, {static_cast<long long>(m_info.nHelpsLeft)}));
    Paint(helps, m_info.nHelpsLeft > 0);

    // With 5099 passed there is no later reward battle to look at, so the toggle is switched off.
    if (highest > kScbzLastZone - 1)
        toggle->SetIsEnable(false);

    // Tag 0 and tag 1 each have their own heading. The handlers set the tag before they select a
    // battle, because the selection leads here.
    const int state = toggle->getTag();
    if (state == 0)
        mode->SetText(UIText(111300010));
    else if (state == 1)
        mode->SetText(UIText(111300011));
    else
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetInfo 未知状态 nState = %d", state);
}

void CShaChangeBaiZhanLogic::OnChallengeBtnClicked(CWidget* widget)
{
    (void)widget;
    // Zone 0 means that no battle has been chosen yet, for example before the first record has
    // arrived.
    if (m_nSelectZoneID == 0) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OnChallengeBtnClicked 请选择副本ID");
        return;
    }
    // Role id 0 stands for no helper. An accepted help request sends the same message with the
    // helper's id from DealInviteResponse.
    MsgReqScbzEnterZone(m_nSelectZoneID, 0).Send();
}

void CShaChangeBaiZhanLogic::OnAskHelpBtnClicked(CWidget* widget)
{
    // The tag was set by SetInfo for the selected battle: 0 asks for the help list, 1 sends the
    // MsgReqScbzSaodang request. A null widget gives -1 and does nothing.
    const int tag = widget ? widget->getTag() : -1;
    if (tag == 0)
        ::SendMsg(MsgId::kScbzHelpListAsk, nullptr, 0);
    else if (tag == 1)
        MsgReqScbzSaodang(m_nSelectZoneID).Send();
}

void CShaChangeBaiZhanLogic::OnBackBtnClicked(CWidget* widget)
{
    (void)widget;
    if (m_mainTab.GetWindow()) {
        // The toggle is put back before the selection below, since SetInfo picks its heading by
        // this tag.
        if (CButton* toggle = _TabChild<CButton>("currency_btn411")) {
            toggle->setTag(0);
            toggle->SetText(UIText(111300016));
        }
    } else {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OnBackBtnClicked 主界面指针是空指针");
    }
    const int next = m_nNextZoneID;
    OnAutoBossItemClicked(next);
    SetFlipPosition(next);
}

void CShaChangeBaiZhanLogic::OnViewNextRewardBtnClicked(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    int target = 0;
    if (button->getTag() == 0) {
        // Changed before OnAutoBossItemClicked runs at the end, so that SetInfo already sees the
        // new state.
        button->setTag(1);
        // In 64 bits: a highest battle near the top of the int range from the server would
        // overflow; a target past that range is no battle of the list either way.
        const long long highest = m_info.nHighestZone > kScbzFirstZone ? m_info.nHighestZone : kScbzFirstZone;
        // Finds the next battle whose number is a multiple of ten. With 5041 as highest, 42 / 10 *
        // 10 is 40, and adding 5009 gives 5049, battle 50. With 5009 passed, battle 10 itself, it
        // gives 5019. When nothing is passed the calculation starts from 5000 and gives 5009.
        const long long wide = (highest - (kScbzFirstZone - 1)) / 10 * 10 + kScbzFirstZone + 9;
        target = wide > INT_MAX ? INT_MAX : static_cast<int>(wide);
        button->SetText(UIText(111300017));
    } else if (button->getTag() == 1) {
        button->setTag(0);
        target = m_nNextZoneID;
        button->SetText(UIText(111300016));
    } else {
        return;
    }
    OnAutoBossItemClicked(target);
    SetFlipPosition(target);
}

// ---- the boss list, the boss and the reward strip ----

bool CShaChangeBaiZhanLogic::InitBossListFlip()
{
    // Builds the hundred battle rows in a container and hands it to the scroll area. The name and
    // the tag set here are what the other methods work with: the name finds a row by its index,
    // the tag gives the zone of a clicked row.
    if (!m_mainTab.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::InitBossListFlip 主界面指针是空指针");
        return false;
    }
    CScrollWidget* flip = _TabChild<CScrollWidget>("flip_area1");
    if (!flip) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::InitBossListFlip 获取滑动区控件失败");
        return false;
    }
    CWidgetForm* container = CWidgetForm::Node(kRowsLayout);
    if (!container) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::InitBossListFlip node the container failed~~~");
        return false;
    }
    // Kept as a plain pointer without a retain, so CloseMainUI has to null it when the tab goes.
    m_pBossList = container;
    const std::string caption = WordOr(111300021, "第%d战");
    for (int i = 0; i < kBattles; ++i) {
        CWidgetForm* item = CWidgetForm::Node(kBossRowLayout);
        if (!item)
            continue;
        if (CButton* button = dynamic_cast<CButton*>(item->GetChild("currency_btn211")))
            button->SetText(FormatUIValues(caption, {static_cast<long long>(i) + 1}, kLineBytes));
        item->SetEventListener(this, &CShaChangeBaiZhanLogic::OnBossItemSelected);
        container->addChild(item);
        // Index and zone run side by side: row 42 is named with 42, tagged 5042 and captioned 43.
        // A row that fails to load is skipped without shifting the names and tags of the rest.
        item->setTag(kScbzFirstZone + i);
        item->SetName(kBossRowPrefix + std::to_string(i));
    }
    const std::vector<engine::Node*> rows = container->getChildren();
    engine::Size size;
    // Rows are stacked by their place among the children, row j starting at j times its height.
    // The total height is that of the last row times the number of rows, so the layout expects
    // rows of equal height.
    for (size_t j = 0; j < rows.size(); ++j)
        rows[j]->setPosition(0.f, static_cast<float>(j) * rows[j]->getContentSize().height);
    if (!rows.empty()) {
        const engine::Size last = rows.back()->getContentSize();
        size = engine::Size(last.width, std::floor(last.height * static_cast<float>(rows.size())));
    }
    container->setContentSize(size);
    flip->SetContainer(container);
    flip->SetContainerSize(size);
    flip->SetDirection(1);
    flip->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    // The step is the height of one row. The test avoids a division by zero when no row could be
    // loaded.
    if (!rows.empty())
        flip->SetMinDistance(engine::Size(size.width, size.height / static_cast<float>(rows.size())));
    flip->SetContainerMark(_TabChild<CStaticImage>("currency_icon_d1"), _TabChild<CStaticImage>("currency_icon_up1"));
    flip->SetStandEdge(1);
    return true;
}

// Has to run after InitBossListFlip, which lays out all children of the container as rows and
// would count this frame as one more. It stays hidden until OnBossItemSelected places it.
void CShaChangeBaiZhanLogic::CreateSelectSprite()
{
    if (m_pSelectSprite) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::CreateSelectSprite 可能存在重复初始化选中特效框的情况");
        return;
    }
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("currency_btn2.png");
    if (!frame) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::CreateSelectSprite 创建选择图片失败");
        return;
    }
    frame->setVisible(false);
    if (!m_mainTab.GetWindow() || !m_pBossList) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::CreateSelectSprite 主界面或者Boss列表容器是空指针");
        return;
    }
    CWidgetForm* first = dynamic_cast<CWidgetForm*>(m_pBossList->GetChild(kBossRowPrefix + std::string("0")));
    if (first) {
        const engine::Size item = first->getContentSize();
        const engine::Size picture = frame->getContentSize();
        // The picture is stretched to the size of a row. A picture without size is left unscaled,
        // since the division would have no usable result.
        if (picture.width > 0.f && picture.height > 0.f) {
            frame->setScaleX(item.width / picture.width);
            frame->setScaleY(item.height / picture.height);
        }
        // With the anchor at the lower left corner the frame covers the row when it is given the
        // row's position.
        frame->setAnchorPoint(engine::Vec2(0.f, 0.f));
        frame->setPosition(first->getPosition());
    }
    // As a child of the list the frame scrolls along with the rows, and it goes away with the
    // list, so it is not retained here.
    m_pBossList->addChild(frame);
    m_pSelectSprite = frame;
}

void CShaChangeBaiZhanLogic::SetFlipPosition(const int& zoneId)
{
    if (!m_pBossList) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OnBackBtnClicked Boss列表容器");
        return;
    }
    const int index = zoneId % kScbzFirstZone;
    CWidget* item = m_pBossList->GetChild(kBossRowPrefix + std::to_string(index));
    if (!item) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OnBackBtnClicked 获取节点失败");
        return;
    }
    // Row k starts at k times the row height, so a shift by the same amount downwards brings it to
    // where row 0 was. Zone 5042 gives index 42 and an offset of minus 42 heights, while zone 5098
    // is held at 95.
    const int k = index < kLastScrollIndex ? index : kLastScrollIndex;
    const engine::Vec2 offset(0.f, -static_cast<float>(k) * item->getContentSize().height);
    if (!m_mainTab.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OnBackBtnClicked 主界面指针是空指针");
        return;
    }
    CScrollWidget* flip = _TabChild<CScrollWidget>("flip_area1");
    if (!flip) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::OnBackBtnClicked 获取滑动区指针失败");
        return;
    }
    flip->SetContainerOffset(offset, false);
}

// Puts the boss's figure and its texts into the tab. The old figure goes first, so a battle whose
// data is missing shows no boss instead of the previous one.
bool CShaChangeBaiZhanLogic::SetBossInformation(const int& zoneId)
{
    DestroyBossInfo();
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const int bossId = table ? table->GetBossIDByZoneID(zoneId) : 0;
    // Covers the missing table too, since a null table gives id 0. The table can therefore be used
    // without a further test below.
    if (bossId == 0) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetBossInformation 获取BossID失败 nZoneID = %d", zoneId);
        return false;
    }
    const SActivityResData* zone = table->GetZoneData(zoneId);
    if (!zone) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetBossInformation 获取副本数据失败");
        return false;
    }
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CMonster* boss =
        templates ? dynamic_cast<CMonster*>(templates->GetTempletObj(ECT_MONSTER, static_cast<unsigned int>(bossId)))
                  : nullptr;
    if (!boss) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetBossInformation 获取怪物数据失败 nBossID = %d", bossId);
        return false;
    }
    if (!m_mainTab.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetBossInformation 主界面是空指针");
        return false;
    }
    CWidgetForm* area = _TabChild<CWidgetForm>("form_boss");
    if (!area) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetBossInformation 获取BossForm失败");
        return false;
    }
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(CMonster::GetMonsterActionPath(boss->GetActionStr()));
    if (!show) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetBossInformation 创建造型资源失败");
        return false;
    }
    // The retain is for the pointer kept in m_pBossShow and is given back by Drop. It is needed
    // besides the parent's own reference, because Drop still uses the node after removing it from
    // the parent.
    show->retain();
    m_pBossShow = show;
    show->SetAnimation(60, 0, -1, 1, 0.5f);
    // Centred across the form. In height, 150 pixels are converted to physical units and taken off
    // before halving, which puts the figure's position below the middle.
    const engine::Size room = area->getContentSize();
    show->setPosition(room.width / 2, (room.height - PixelToPhysical(150.f)) / 2);
    area->addChild(show);
    if (CStaticText* level = _TabChild<CStaticText>("static_txt1"))
        level->SetText(Fmt(101410119, {static_cast<long long>(boss->GetLevel())}));
    if (CStaticText* name = _TabChild<CStaticText>("static_txt3"))
        name->SetText(boss->GetName());
    if (CStaticText* text = _TabChild<CStaticText>("static_txt2"))
        text->SetText(UIText(104420059) + zone->strBossText);
    return true;
}

void CShaChangeBaiZhanLogic::DestroyBossInfo() { Drop(m_pBossShow); }

bool CShaChangeBaiZhanLogic::SetReward(const int& zoneId)
{
    // Shows the ESRT_REWARD2 rewards of a battle. The first query only requires that the zone has
    // ESRT_REWARD1 entries as well; its result is not displayed. Every early return comes before
    // ClearReward, so the old strip stays until the new container is ready.
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    if (!table) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetReward 副本数据管理器是空指针");
        return false;
    }
    std::vector<SScbzRewardInfo> rewards;
    table->GetScbzRewardByType(zoneId, ESRT_REWARD1, rewards);
    if (rewards.empty()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetReward 获取普通奖励失败");
        return false;
    }
    rewards.clear();
    table->GetScbzRewardByType(zoneId, ESRT_REWARD2, rewards);
    if (rewards.empty()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetReward 获取首通奖励失败");
        return false;
    }
    if (!m_mainTab.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetReward 主界面指针是空指针");
        return false;
    }
    CScrollWidget* flip = _TabChild<CScrollWidget>("flip_area2");
    if (!flip) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetReward 获取奖励滑动区失败");
        return false;
    }
    CWidgetForm* container = CWidgetForm::Node(kRowsLayout);
    if (!container) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetReward 加载奖励容器失败");
        return false;
    }
    // Held across the clearing, which empties the scroll area.
    engine::RefPtr<CWidgetForm> keep(container);
    ClearReward();
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // A starting size for the layout, replaced by the size of the icon made last. It counts only
    // when no icon could be made.
    engine::Size box(60.f, 60.f);
    for (const SScbzRewardInfo& reward : rewards) {
        ITemplet* tpl =
            templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(reward.nItemId)) : nullptr;
        if (!tpl) {
            Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetReward get iTemplate data fail!!!");
            continue;
        }
        CItem* item = dynamic_cast<CItem*>(templates->CreateObjectBySpcTP(
            tpl->ClassType(), static_cast<unsigned long>(static_cast<unsigned int>(reward.nItemId)), ECT_ITEM,
            nullptr));
        if (!item) {
            Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::SetReward creat item fail!!!");
            continue;
        }
        // The item is made for display and belongs to this object while it is bound to its icon.
        // ClearReward deletes it.
        item->SetItemCurrentNum(reward.nCount);
        CItemIconBox* icon = CItemIconBox::Node(container, false, 0.f, 0.f);
        if (!icon) {
            // Without an icon nothing would keep track of the item, so it is deleted here.
            delete item;
            continue;
        }
        icon->Binding(item);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CShaChangeBaiZhanLogic::OnItemIconClicked));
        icon->FlashUI();
        m_rewardIcons.push_back(icon);
        container->addChild(icon);
        box = icon->getContentSize();
    }
    const float gap = PixelToPhysical(10.f);
    int k = 0;
    for (CItemIconBox* icon : m_rewardIcons) {
        // The positions lie half a box plus k steps along the strip. With boxes 60 wide and a gap
        // g they are 30, 90 + g and 150 + 2g.
        icon->setPosition(box.width / 2 + (box.width + gap) * static_cast<float>(k), box.height / 2);
        icon->FlashUI();
        ++k;
    }
    // Each icon takes its width and one gap, the last one included. Without icons the width is 0,
    // and the division for the scroll step below is skipped.
    const engine::Size size((box.width + gap) * static_cast<float>(m_rewardIcons.size()), box.height);
    container->setContentSize(size);
    flip->SetContainer(container);
    flip->SetContainerSize(size);
    flip->SetDirection(0);
    flip->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    if (!m_rewardIcons.empty())
        flip->SetMinDistance(engine::Size(size.width / static_cast<float>(m_rewardIcons.size()), size.height));
    flip->SetStandEdge(1);
    return true;
}

// Needs the open tab, so it has to run before the window is closed. It is called before each new
// strip and from CloseMainUI.
void CShaChangeBaiZhanLogic::ClearReward()
{
    if (!m_mainTab.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::ClearReward 主界面指针是空指针");
        return;
    }
    CScrollWidget* flip = _TabChild<CScrollWidget>("flip_area2");
    if (!flip) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::ClearReward 获得滑动区控件失败");
        return;
    }
    for (CItemIconBox* icon : m_rewardIcons) {
        // The item is fetched before the icon is unbound, as the binding is the only way back to
        // it. It is deleted after the unbinding, so the icon does not keep a pointer to a dead
        // item.
        CItem* item = icon->GetBindingItem();
        icon->UnBinding();
        delete item;
    }
    // The icons go with their container, so the vector of plain pointers is emptied straight after
    // and is not used in between.
    flip->removeAllChildrenWithCleanup(true);
    m_rewardIcons.clear();
}

void CShaChangeBaiZhanLogic::OnItemIconClicked(CWidget* widget)
{
    // An icon without an item, or a widget of another kind, shows no tip. The tip works on the
    // icon's own item, the one ClearReward deletes.
    CItemIconBox* icon = dynamic_cast<CItemIconBox*>(widget);
    CItem* item = icon ? icon->GetBindingItem() : nullptr;
    if (!item)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 10, 0);
}

// ---- the hero's figure ----

bool CShaChangeBaiZhanLogic::InitRoleSprite()
{
    // Gathers the hero's look in the same record the messages use for other players. Without a
    // hero the cleared look is still drawn, and without a horse the horse fields stay as Clear
    // left them.
    SPlayerAppearInfo look;
    look.Clear();
    if (CRole* hero = CRole::GetInstance()) {
        look.cSex = static_cast<unsigned char>(hero->GetSex());
        look.nArmorId = hero->GetArmorID();
        look.nWeaponId = hero->GetWeaponID();
        look.nHorseWeaponId = hero->GetHorseWeapon();
        look.nArrowId = hero->GetArrowID();
        look.nHiddenWeaponId = hero->GetHiddenWeapon();
        look.nAmuletId = hero->GetAmuletID();
        look.nCloakId = hero->GetCloakModelID();
        look.nStarArrayId = hero->GetStarArrayID();
        if (const SPlayHorseInfo* horse = hero->GetHorseInfo()) {
            look.nHorseId = horse->nHorseGrade;
            look.nHorseLevel = horse->nHorseduangu;
        }
    }
    return InitPlayerSprite(look);
}

// Builds the figure in layers, then starts its animation and puts it into the tab. The new figure
// is created before the old one is dropped, so a failed creation leaves the old one standing. When
// the tab or its form is missing the method returns false, but the figure remains in m_pRoleSprite
// until the next Drop.
bool CShaChangeBaiZhanLogic::InitPlayerSprite(const SPlayerAppearInfo& look)
{
    CLWAnimationShow* figure =
        CLWAnimationShow::CreateWithFile(look.cSex == 1 ? "animation/playerwalk/21/" : "animation/playerwalk/22/");
    if (!figure) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::InitPlayerSprite 创建角色显示对象失败");
        return false;
    }
    Drop(m_pRoleSprite);
    figure->retain();
    // Stored before dressing, because the methods below work on the member and not on the local
    // pointer.
    m_pRoleSprite = figure;
    // The weapon comes before the horse: ChangeHorse may lead to DressUpHorseWeapon, which takes
    // the hand weapon off again.
    ChangeAmor(look);
    ChangeWeapon(look);
    if (look.nHorseId > 0)
        ChangeHorse(look);
    if (look.nStarArrayId > 0)
        CreateStarArray(look);
    figure->SetAnimation(59, 0, -1, 0, 0.5f);
    figure->setVisible(true);
    if (!m_mainTab.GetWindow()) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::InitPlayerSprite 主界面指针是空指针");
        return false;
    }
    CWidgetForm* area = _TabChild<CWidgetForm>("form_wanjia");
    if (!area) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::InitPlayerSprite 获取角色精灵父节点指针失败");
        return false;
    }
    const engine::Size room = area->getContentSize();
    figure->setPosition((room.width - figure->getContentSize().width) / 2,
                        (room.height - PixelToPhysical(150.f)) / 2);
    area->addChild(figure);
    return true;
}

void CShaChangeBaiZhanLogic::ChangeAmor(const SPlayerAppearInfo& look)
{
    if (!m_pRoleSprite)
        return;
    const bool male = look.cSex == 1;
    const bool riding = look.nHorseId != 0;
    // Without armour the body folder follows from sex and riding: 1 for a man and 2 for the other
    // case, under playerride or playerwalk.
    if (look.nArmorId == 0) {
        const char* bare = male ? (riding ? "animation/playerride/1/" : "animation/playerwalk/1/")
                                : (riding ? "animation/playerride/2/" : "animation/playerwalk/2/");
        m_pRoleSprite->DressUpAnimation(bare, EDressUp_Body, false);
        return;
    }
    std::unique_ptr<CEquipment> armour = TemporaryEquipment(look.nArmorId);
    if (!armour)
        return;
    // An empty number would make a path ending in two slashes that names no armour, so the body is
    // left as it is.
    if (armour->GetResourceNum().empty()) {
        std::printf("CShaChangeBaiZhanLogic::ChangeAmor armour %d has no resource number\n", look.nArmorId);
        return;
    }
    std::string folder =
        std::string(riding ? "animation/playerride/" : "animation/playerwalk/") + armour->GetResourceNum() + "/";
    if (!HasFolder(folder)) {
        // The fallback goes by sex, riding or not.
        folder = male ? "animation/playerride/0/" : "animation/playerwalk/0/";
        // The player is told only when the fallback is missing as well. The dressing below is done
        // with that path in either case.
        if (!HasFolder(folder))
            ReportMissingPicture();
    }
    m_pRoleSprite->DressUpAnimation(folder, EDressUp_Body, false);
}

void CShaChangeBaiZhanLogic::ChangeWeapon(const SPlayerAppearInfo& look)
{
    if (!m_pRoleSprite)
        return;
    const bool riding = look.nHorseId != 0;
    // A rider's mount weapon takes the hand weapon's place.
    if (riding && look.nHorseWeaponId != 0)
        return;
    if (look.nWeaponId == 0) {
        m_pRoleSprite->DressDownAnimation(EDressUp_Weapon);
        return;
    }
    std::unique_ptr<CEquipment> weapon = TemporaryEquipment(look.nWeaponId);
    if (!weapon)
        return;
    const std::string base = std::string(riding ? "animation/weaponride/" : "animation/weaponwalk/") +
                             (look.cSex == 1 ? "male/" : "female/");
    // For a woman on foot with resource number 12 the path is animation/weaponwalk/female/12/. If
    // it is missing, folder 1 under the same base stands in, so the figure does not go unarmed.
    std::string folder = base + weapon->GetResourceNum() + "/";
    if (!HasFolder(folder)) {
        ReportMissingPicture();
        folder = base + "1/";
    }
    m_pRoleSprite->DressUpAnimation(folder, EDressUp_Weapon, false);
}

// Dresses the mount and what is worn only with it. The cloak and the mount weapon are reached from
// here alone, so a figure without a horse, or with a grade the table does not know, gets neither.
void CShaChangeBaiZhanLogic::ChangeHorse(const SPlayerAppearInfo& look)
{
    CHorseDataMgr* horses = CHorseDataMgr::GetInstance();
    const SHorseBasic* basic = horses ? horses->GetHorseBasic(static_cast<char>(look.nHorseId)) : nullptr;
    if (!basic) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::GetHorseConfig 通过坐骑阶数%d找不到坐骑基本数据", look.nHorseId);
        return;
    }
    if (!m_pRoleSprite)
        return;
    // The level overrides the look from the table: up to 49 the table's model is used, 50 to 99
    // give 23, and from 100 on it is 24. The higher limit is tested first, or 100 would already
    // match the lower one.
    int model = basic->nLookId;
    if (look.nHorseLevel > 99)
        model = 24;
    else if (look.nHorseLevel > 49)
        model = 23;
    std::string upper = "animation/mountup/" + std::to_string(model) + "/";
    std::string lower = "animation/mountdown/" + std::to_string(model) + "/";
    // The two halves fall back separately, so a mount with only one picture missing keeps the
    // other.
    if (!HasFolder(upper))
        upper = "animation/mountup/0/";
    if (!HasFolder(lower))
        lower = "animation/mountdown/0/";
    m_pRoleSprite->DressUpAnimation(lower, EDressUp_MountDown, true);
    m_pRoleSprite->DressUpAnimation(upper, EDressUp_MountUp, false);
    if (look.nCloakId > 0)
        DressUpCloak(look);
    if (look.nHorseWeaponId > 0)
        DressUpHorseWeapon(look);
}

void CShaChangeBaiZhanLogic::DressUpCloak(const SPlayerAppearInfo& look)
{
    if (look.nCloakId <= 0 || !m_pRoleSprite)
        return;
    // The old cloak comes off first, so a cloak without a folder leaves none on the figure. The
    // folder is the id without its last digit: 35 uses folder 3.
    m_pRoleSprite->DressDownAnimation(EDressUp_Cloak);
    const std::string folder = "animation/Cloak/" + std::to_string(look.nCloakId / 10) + "/";
    if (HasFolder(folder))
        m_pRoleSprite->DressUpAnimation(folder, EDressUp_Cloak, true);
}

void CShaChangeBaiZhanLogic::DressUpHorseWeapon(const SPlayerAppearInfo& look)
{
    if (!m_pRoleSprite) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::DressUpHorseWeapon 精灵指针是空指针");
        return;
    }
    // Removes the hand weapon before the mount weapon goes on, so the rider does not carry both.
    m_pRoleSprite->DressDownAnimation(EDressUp_Weapon);
    const std::string base = look.cSex == 1 ? "animation/horseweapon/male/" : "animation/horseweapon/female/";
    const std::string weapon = base + std::to_string(look.nHorseWeaponId) + "/";
    // Checked before the handle is put on, so a missing weapon does not leave a bare handle on the
    // figure.
    if (!HasFolder(weapon)) {
        ReportMissingPicture();
        return;
    }
    // Weapon 8 is dressed without the separate handle that the others get.
    if (look.nHorseWeaponId != kHandlelessHorseWeapon)
        m_pRoleSprite->DressUpAnimation(base + "handle/", EDressUp_HorseWeaponHandle, true);
    m_pRoleSprite->DressUpAnimation(weapon, EDressUp_HorseWeapon, true);
}

void CShaChangeBaiZhanLogic::CreateStarArray(const SPlayerAppearInfo& look)
{
    if (!m_pRoleSprite) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::CreateStarArray 精灵指针是空的");
        return;
    }
    if (look.nStarArrayId <= 0) {
        Sarnik::CLog::Log(kLog, "CShaChangeBaiZhanLogic::CreateStarArray the star array ID = %d is wrong",
                          look.nStarArrayId);
        return;
    }
    // The aura is stored under a fixed key, so the one already there is taken off before a new one
    // is added.
    if (m_pRoleSprite->HasOtherShow(kStarArrayKey))
        m_pRoleSprite->RemoveOtherShow(kStarArrayKey);
    // The level is the id without its last digit: 35 gives 3. Results outside 1 to 7 are set to 7,
    // so both 5, which gives 0, and 85, which gives 8, use the seventh picture.
    int level = look.nStarArrayId / 10;
    if (level < 1 || level > 7)
        level = 7;
    const std::string key = "other/xzr_" + std::to_string(level);
    // Without an effect manager the record keeps its defaults, and the scale and action below come
    // from those.
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    CAniOtherShow* aura = CAniOtherShow::create("animation/effect/" + key + "/");
    if (!aura)
        return;
    // The aura's colour is weighted by one minus what is already on screen and added to it, so it
    // brightens without passing full white: 0.5 over 0.5 gives 0.75.
    if (info.Blend == 1)
        aura->SetBlendFunc(engine::BlendFunc{kOneMinusDstColour, 1});
    if (aura->GetNode())
        aura->GetNode()->setScale(info.Scale);
    aura->OnPlayAnimation(info.ActionID, 0, -1, 0, 0.12f);
    m_pRoleSprite->AddOtherShow(kStarArrayKey, aura, -1, true);
}

}  // namespace Dax
