/*
 * Keeps the race island's figures in m_data and shows them in its windows and on the flag's title.
 * Messages come in through MessageProc: the local ones open and close windows, the server ones are
 * read whole into locals, stored, and then written out by the Set methods. Those skip a widget
 * that is absent, so data can arrive before its window opens, and OpenUI ends with SetAll to catch
 * up. Update runs the two countdowns and follows the rate of the hero's tile between messages. Map
 * changes hide or restore the HUD, with m_bHudHidden recording whether a restore is due.
 */
#include "Logic/activity_zones/RaceIslandLogic.h"

#include <climits>
#include <string>

#include "Activity/Task/RoleTask.h"
#include "Config/CharacterMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Npc.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/CountryWar/CountryBattleZone.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Logic/zone/ZoneBase.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"
#include "Utility/IntRange.h"

namespace Dax {

const char* const CRaceIslandLogic::kInfoLayout = "ui/biwudao_xingxi.ui";
const char* const CRaceIslandLogic::kEnterLayout = "ui/biwudao.ui";
const char* const CRaceIslandLogic::kLeaveLayout = "ui/biwudao_quit.ui";
const char* const CRaceIslandLogic::kNoticeLayout = "ui/huodongtishi.ui";
const char* const CRaceIslandLogic::kSheet = "ui/biwudao.plist";
const char* const CRaceIslandLogic::kTexture = "ui/biwudao.pvr";

namespace {

const char* const kLog = "RaceIsLandLogic.log";
const char* const kReportLine = "比武岛相关逻辑出错，查看RaceIsLandLogic.log";
const char* const kFlurryMark = "eventbimudo";
// A title or a value line: a generous bound, cut at a whole character.
const size_t kLineBytes = 256;

enum {
    kRateHead = 105020001,
    kRateTail = 105020002,
    kFlagIdle = 105020003,
    kFlagCoolDown = 105020004,
    kLeftTimeHead = 105020005,
    kLeaveCaption = 105010025,
    kNoticeTitle = 105010037,
    kNoticeText = 105010038,
    kLookCaption = 105010039,
};

const engine::Color3B kRed(255, 0, 0);

// Seconds carried between frames, for the program's life.
float s_leftTimeCarry = 0.0f;
float s_cdTimeCarry = 0.0f;

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

// Buttons with a caption pass through here too, so their text wraps at their own width like a
// label's. A null label is skipped, which lets callers pass on the result of a failed lookup.
void SetLabel(CStaticText* label, int textId)
{
    if (!label)
        return;
    label->SetReturnWidth(label->getContentSize().width);
    label->SetText(UIText(textId));
}

CStaticText* TextIn(CWindowHolder& holder, const char* name) { return holder.Find<CStaticText>(name); }

std::string Line(const std::string& text) { return CutUTF8(text, kLineBytes - 1); }

// The first missing or mistyped name since the holder's last Load.
std::string FirstUnbound(const CWindowHolder& holder)
{
    if (!holder.GetMissing().empty())
        return holder.GetMissing().front();
    return holder.GetMistyped().empty() ? std::string() : holder.GetMistyped().front();
}

} // namespace

float CRaceIslandLogic::GetLeftTimeCarry() { return s_leftTimeCarry; }
float CRaceIslandLogic::GetCDTimeCarry() { return s_cdTimeCarry; }

// A level change is listened for on the bus and on the hero, and CallbackRoleLvUp sorts out whose
// it is. If no hero exists yet, neither the second listener nor the reminder is set up. The
// reminder is added just for a hero of the needed level and when none of its kind is there, so
// building this object again doesn't double it.
CRaceIslandLogic::CRaceIslandLogic()
    : m_info(m_pForm), m_enter(m_pEnterMainForm), m_leave(m_pLeaveForm), m_notice(m_pNoticeForm)
{
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        m_listeners.Listen(bus, this, &CRaceIslandLogic::CallbackEnterIsland);
        m_listeners.Listen(bus, this, &CRaceIslandLogic::CallbackRoleLvUp);
    }
    CRole* hero = CRole::GetInstance();
    // The hero raises its own attribute changes on itself, not on the bus.
    if (hero)
        m_listeners.Listen(hero, this, &CRaceIslandLogic::CallbackRoleLvUp);
    CGlobalInstanceMsg* global = CGlobalInstanceMsg::GetInstance();
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (global && hero && presage && hero->GetLevel() >= kNoticeLevel && !presage->HasItem(kPresageKind)) {
        CDataBuff reminder;
        reminder.PushInt(kPresageKind);
        reminder.PushString(global->GetRaceIslandTime());
        SendMsg(MsgId::kPresageAdd, reminder.GetData(), static_cast<unsigned int>(reminder.GetLength()));
    }
}

CRaceIslandLogic::~CRaceIslandLogic()
{
    // Events stop before anything is torn down, so no callback reaches an object whose windows are
    // already closing.
    m_listeners.Clear();
    m_info.Close();
    RemoveForm();
    m_enter.Close();
    m_leave.Close();
    m_notice.Close();
}

// Reports the same general line for each failure and puts the detail into the log. The detail is
// passed as an argument to %s, so a percent sign in it isn't read as a format.
void CRaceIslandLogic::Fail(const std::string& line)
{
    ReportNoFileInfo("%s", kReportLine);
    Sarnik::CLog::Log(kLog, "%s", line.c_str());
}

// Called after all reads of a message and before the first store, so a short message changes
// nothing in m_data. One check at the end is enough because the parser remembers a failed read.
bool CRaceIslandLogic::ReadFailed(CDataParse& in, unsigned int id, unsigned int length)
{
    if (!in.Failed())
        return false;
    Sarnik::CLog::Log(kLog, "CRaceIslandLogic: %u with %u bytes is short: dropped", id, length);
    return true;
}

int CRaceIslandLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // A null payload is read as length 0, so each server handler drops it as short.
    CDataParse in(payload, payload ? length : 0);
    switch (id) {
    case MsgId::kPresageRaceIsland: OpenEnterMainUI(); break;
    case MsgId::kRaceIslandEnterClose: CloseEnterMainUI(); break;
    case MsgId::kRaceIslandInfoOpen: OpenUI(); break;
    case MsgId::kRaceIslandInfoClose: CloseUI(); break;
    case MsgId::kRaceIslandLeaveOpen: OpenLeaveUI(); break;
    case MsgId::kRaceIslandLeaveClose: CloseLeaveUI(); break;
    case MsgId::kRaceIslandNoticeOpen: OpenNoticeUI(); break;
    case MsgId::kRaceIslandNoticeClose: CloseNoticeUI(); break;
    case MsgId::kRaceIslandAll: DealWithAllInfo(in, length); break;
    case MsgId::kRaceIslandTotals: DealWithTotalUpdate(in, length); break;
    case MsgId::kRaceIslandFaction: DealWithFactionUpdate(in, length); break;
    case MsgId::kRaceIslandCoolDown: DealWithCDTimeUpdate(in, length); break;
    case MsgId::kRaceIslandLeftTime: DealWithLeftTime(in, length); break;
    default: break;
    }
    return CUILogicBase::MessageProc(id, payload, length);
}

// ---- the server's messages ----

void CRaceIslandLogic::DealWithAllInfo(CDataParse& in, unsigned int length)
{
    RaceIslandData read;
    read.nRate = in.ReadINT();
    read.nExpGain = in.ReadINT();
    read.nZhenQiGain = in.ReadINT();
    read.strFactionName = in.ReadString();
    read.llFactionId = static_cast<long long>(in.ReadINT_64());
    for (int& total : read.nTotalGain)
        total = in.ReadINT();
    read.nLeftTime = in.ReadINT();
    read.nCDTime = in.ReadINT();
    if (ReadFailed(in, MsgId::kRaceIslandAll, length))
        return;
    // The full figures also close the entry window. The gains just read are provisional: SetRate,
    // the first step of SetAll, computes them again from rate and level whenever a hero and a
    // level record exist.
    Post(MsgId::kRaceIslandEnterClose);
    m_data = read;
    SetAll();
}

void CRaceIslandLogic::DealWithTotalUpdate(CDataParse& in, unsigned int length)
{
    int totals[4];
    for (int& total : totals)
        total = in.ReadINT();
    if (ReadFailed(in, MsgId::kRaceIslandTotals, length))
        return;
    for (int i = 0; i < 4; ++i)
        m_data.nTotalGain[i] = totals[i];
    SetTotalGain();
}

void CRaceIslandLogic::DealWithFactionUpdate(CDataParse& in, unsigned int length)
{
    const std::string name = in.ReadString();
    const long long id = static_cast<long long>(in.ReadINT_64());
    if (ReadFailed(in, MsgId::kRaceIslandFaction, length))
        return;
    m_data.strFactionName = name;
    m_data.llFactionId = id;
    SetFaction();
    // The gains are doubled for the holding guild, so a new holder can change them even at the
    // same rate.
    SetRate();
}

void CRaceIslandLogic::DealWithCDTimeUpdate(CDataParse& in, unsigned int length)
{
    const int seconds = in.ReadINT();
    if (ReadFailed(in, MsgId::kRaceIslandCoolDown, length))
        return;
    m_data.nCDTime = seconds;
    SetFlagInfo();
}

void CRaceIslandLogic::DealWithLeftTime(CDataParse& in, unsigned int length)
{
    const int seconds = in.ReadINT();
    if (ReadFailed(in, MsgId::kRaceIslandLeftTime, length))
        return;
    m_data.nLeftTime = seconds;
    // With the info window open, or once the time is up, the line is rewritten; a running count
    // without that window asks for the notice instead. The global flag is set in both cases, so it
    // follows the last count received: 600 turns it on, 0 or less turns it off.
    if (m_pForm || seconds <= 0)
        SetLeftTime();
    else
        Post(MsgId::kRaceIslandNoticeOpen);
    if (CGlobalInstanceMsg* global = CGlobalInstanceMsg::GetInstance())
        global->SetRaceIslandUnderWay(seconds > 0);
}

// ---- the frame ----

void CRaceIslandLogic::Update(float dt)
{
    UpdateLeftTime(dt);
    UpdateCDTime(dt);
    UpdateRate();
}

// Takes one off the count when the carry has reached a second, and stops at 0. The server's next
// count replaces whatever is left here.
void CRaceIslandLogic::UpdateLeftTime(float dt)
{
    s_leftTimeCarry += dt;
    if (s_leftTimeCarry >= 1.0f && m_data.nLeftTime > 0) {
        --m_data.nLeftTime;
        s_leftTimeCarry = 0.0f;
        SetLeftTime();
    }
}

// Same pattern for the flag's cool-down. The step from 1 to 0 still calls SetFlagInfo, which then
// puts the idle title in place of the count.
void CRaceIslandLogic::UpdateCDTime(float dt)
{
    s_cdTimeCarry += dt;
    if (s_cdTimeCarry >= 1.0f && m_data.nCDTime > 0) {
        --m_data.nCDTime;
        s_cdTimeCarry = 0.0f;
        SetFlagInfo();
    }
}

void CRaceIslandLogic::UpdateRate()
{
    // Without the rate line the tile isn't looked up. An unchanged rate ends here as well, so the
    // texts aren't rebuilt in each frame while the hero stands still.
    if (!m_pRate)
        return;
    CRole* hero = CRole::GetInstance();
    GameMap* map = GameMap::GetInstance();
    if (!hero || !map)
        return;
    const int rate = map->GetExpFlag(hero->GetTileX(), hero->GetTileY());
    if (rate == m_data.nRate)
        return;
    m_data.nRate = rate;
    SetRate();
}

// ---- what the windows show ----

void CRaceIslandLogic::SetAll()
{
    SetRate();
    SetTotalGain();
    SetFaction();
    SetFlagInfo();
    SetLeftTime();
}

// Writes the rate line and derives both gains from rate, level and holding guild. The gains go
// into m_data even with no window open; their lines are written if they exist.
void CRaceIslandLogic::SetRate()
{
    if (m_pForm && m_pRate)
        m_pRate->SetText(Line(UIText(kRateHead) + std::to_string(m_data.nRate) + UIText(kRateTail)));
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    const int level = hero->GetLevel();
    const CCharacter* record = CCharacterMgr::GetInstance()->GetCharacter(level);
    if (!record) {
        Fail("get the character failed. the level is " + std::to_string(level));
        return;
    }
    // A hero of no guild never counts as the holder, whatever id the server sent.
    const unsigned long long guild = hero->GetBanghuiID();
    const bool doubled = guild != 0 && guild == static_cast<unsigned long long>(m_data.llFactionId);
    // A rate the server sends can be any number: the gains stay within 32 bits. The
    // undoubled product is clamped first, since doubling it can pass 64 bits.
    const auto gain = [&](int perLevel) {
        // A rate of 3 with 200 per level gives 600, or 1200 doubled. A rate of 2000000 with 5000
        // gives 10000000000, which is held at 2147483647; doubled that is 4294967294, held at
        // 2147483647 again.
        const long long once = ClampToInt(static_cast<long long>(m_data.nRate) * perLevel);
        return ClampToInt(doubled ? once * 2 : once);
    };
    m_data.nExpGain = gain(record->GetDaZuoExp());
    m_data.nZhenQiGain = gain(record->GetDaZuoZhenQi());
    if (m_pExpGain)
        m_pExpGain->SetText(std::to_string(m_data.nExpGain));
    if (m_pZhenQiGain)
        m_pZhenQiGain->SetText(std::to_string(m_data.nZhenQiGain));
}

void CRaceIslandLogic::SetTotalGain()
{
    for (int i = 0; i < 4; ++i)
        if (m_pTotal[i])
            m_pTotal[i]->SetText(std::to_string(m_data.nTotalGain[i]));
}

// The name is written before SetFlagInfo runs, because that call may replace the stored name with
// the idle title. An empty name leaves the line as it is.
void CRaceIslandLogic::SetFaction()
{
    if (!m_pFaction)
        return;
    if (!m_data.strFactionName.empty())
        m_pFaction->SetText(Line(m_data.strFactionName));
    SetFlagInfo();
}

void CRaceIslandLogic::SetFlagInfo()
{
    // The flag is looked up anew by its NPC id each time, so no pointer to it is kept; when it is
    // absent, the stored name stays untouched as well.
    CEntityManager* registry = CEntityManager::GetInstance();
    if (!registry)
        return;
    CNpc* flag = dynamic_cast<CNpc*>(registry->GetEntity(registry->GetEntityOnlyID(ECT_NPC, kFlagNpc)));
    if (!flag)
        return;
    std::string title = UIText(kFlagIdle);
    // The count is shown while somebody holds the flag and the cool-down still runs: 45 gives "45"
    // followed by the cool-down text.
    if (m_data.llFactionId != 0 && m_data.nCDTime > 0)
        title = std::to_string(m_data.nCDTime) + UIText(kFlagCoolDown);
    else
        // Nobody holds the flag, or it can be taken: the faction line says so next time.
        m_data.strFactionName = title;
    flag->SetTitle(Line(title));
    flag->SetTitleColor(kRed);
}

void CRaceIslandLogic::SetLeftTime()
{
    if (!m_pLeftTime)
        return;
    // A negative count from the server would wrap to a huge unsigned one; a count past
    // what 32 bits of milliseconds hold stops at their top.
    long long seconds = m_data.nLeftTime > 0 ? m_data.nLeftTime : 0;
    // This is 4294967 seconds: times 1000 that is 4294967000, still below the 32-bit top of
    // 4294967295.
    const long long most = UINT_MAX / 1000u;
    if (seconds > most)
        seconds = most;
    const std::string clock = ConvertToDataString(ConvertToData(static_cast<unsigned int>(seconds * 1000)));
    m_pLeftTime->SetText(Line(UIText(kLeftTimeHead) + clock));
}

// ---- the HUD while on the island ----

void CRaceIslandLogic::HideCommonUI()
{
    // The list also opens the island's own info and leave windows and closes the entry window, so
    // one pass swaps the whole HUD.
    static const unsigned int kHide[] = {
        MsgId::kMapTextsHide,        MsgId::kActivityButtonHide,  MsgId::kFirstRechargeBtnHide,
        MsgId::kTaskTrackerHide,     MsgId::kHolidayButtonClose,  MsgId::kDiscountButtonClose,
        MsgId::kCountryButtonHide,   MsgId::kFlowerButtonHide,    MsgId::kBecomeVipBtnHide,
        MsgId::kPresageButtonHide,   MsgId::kCycleActivityClose,  MsgId::kOpenServerClose,
        MsgId::kLoginGiftButtonClose, MsgId::kMultiRechargeBtnHide, MsgId::kRechargeButtonClose,
        MsgId::kRaceIslandEnterClose, MsgId::kRaceIslandInfoOpen, MsgId::kRaceIslandLeaveOpen,
        MsgId::kPlatformPanelClose,  MsgId::kPlatformButtonHide,  MsgId::kSocialButtonClose,
    };
    for (unsigned int id : kHide)
        Post(id);
    m_bHudHidden = true;
}

void CRaceIslandLogic::ShowCommonUI()
{
    // Some of what was hidden isn't in this list: the reminder button, the task tracker, the
    // social button and the activity request wait for the test below, and while the hide flag is
    // set they stay away.
    static const unsigned int kShow[] = {
        MsgId::kMapTextsShow,       MsgId::kActivityButtonShow, MsgId::kFirstRechargeBtnShow,
        MsgId::kCountryButtonShow,  MsgId::kFlowerButtonShow,   MsgId::kBecomeVipBtnShow,
        MsgId::kLoginGiftButtonOpen, MsgId::kMultiRechargeBtnShow, MsgId::kRechargeButtonOpen,
    };
    m_bHudHidden = false;
    for (unsigned int id : kShow)
        Post(id);
    CHideBtnLogic* collapse = CHideBtnLogic::GetInstance();
    if (collapse && !collapse->GetCurHideFlag()) {
        Post(MsgId::kReminderButtonOpen);
        Post(MsgId::kTaskTrackerShow);
        if (CRoleTask* book = CRoleTask::GetInstance())
            book->createOpenServerActivity();
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kActivityListRequest));
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
        Post(MsgId::kSocialButtonOpen);
    }
    Post(MsgId::kRaceIslandInfoClose);
    Post(MsgId::kRaceIslandLeaveClose);
    Post(MsgId::kPlatformButtonShow);
}

// ---- events ----

void CRaceIslandLogic::CallbackEnterIsland(CCMapChanged& event)
{
    if (event.name != CCMapChanged::EventName || event.nPhase != 2)
        return;
    CRole* hero = CRole::GetInstance();
    if (hero && hero->GetMapID() == kIslandMap) {
        HideCommonUI();
        return;
    }
    // A HUD the island never hid stays as it is: showing it again would rebuild the activity
    // buttons, close the windows they opened and ask for the activity data on every map change.
    if (!m_bHudHidden)
        return;
    CZoneManager* zones = CZoneManager::GetInstance();
    CZoneBase* zone = zones ? zones->GetCurZoneObj() : nullptr;
    // In a zone of another type nothing is shown and m_bHudHidden stays set, so a later map change
    // tries again.
    if (zone && zone->Type() == 0)
        ShowCommonUI();
}

void CRaceIslandLogic::CallbackRoleLvUp(CRoleAttrChanged& event)
{
    CRole* hero = CRole::GetInstance();
    // On the bus another object's level change can arrive too, so the sender has to be the hero.
    // The cast makes both sides the same base pointer type for the comparison.
    if (event.name != CRoleAttrChanged::EventName || !hero || event.sender != static_cast<CObjectBase*>(hero) ||
        event.nAttr != EPA_LEVEL)
        return;
    SetRate();
}

// ---- the windows ----

bool CRaceIslandLogic::Placeable(CWindowHolder& holder)
{
    // Judges the bindings made since the last Load. On a failure the first bad name is logged and
    // the window closed, so a caller that gets false just returns and may use none of the bound
    // pointers; after true it can use them without testing.
    if (holder.AllBound())
        return true;
    Fail("get child failed. name is " + FirstUnbound(holder));
    holder.Close();
    return false;
}

// Loads, binds, places and then fills the window. The seven required labels decide whether it
// opens at all; the value lines are looked up after that test, so a missing one doesn't stop it.
void CRaceIslandLogic::OpenUI()
{
    if (m_info.GetWindow())
        return;
    if (!m_info.Load(kInfoLayout)) {
        Fail("init m_pForm failed.");
        return;
    }
    const char* const required[] = {"static_txt1", "static_txt3", "static_txt5", "static_txt15",
                                    "static_txt9", "static_txt11", "static_txt12"};
    for (size_t i = 0; i < 7; ++i)
        m_info.Bind(required[i], m_pInfoLabels[i]);
    if (!Placeable(m_info))
        return;
    // The value lines are optional: each refresh writes only the lines that exist.
    m_pFaction = TextIn(m_info, "static_txt2");
    m_pRate = TextIn(m_info, "static_txt4");
    m_pExpGain = TextIn(m_info, "static_txt6");
    m_pZhenQiGain = TextIn(m_info, "static_txt7");
    m_pTotal[0] = TextIn(m_info, "static_txt19");
    m_pTotal[1] = TextIn(m_info, "static_txt17");
    m_pTotal[2] = TextIn(m_info, "static_txt13");
    m_pTotal[3] = TextIn(m_info, "static_txt14");
    m_pLeftTime = TextIn(m_info, "static_txt20");
    // static_txt2 is in this table although it is the faction line: the caption stands there until
    // SetFaction writes a non-empty name over it. That is why the captions come before SetAll.
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt1", 105010026},  {"static_txt2", 105010027},  {"static_txt3", 105010028},
                  {"static_txt5", 105010029},  {"static_txt15", 105010030}, {"static_txt16", 105010031},
                  {"static_txt8", 105010032},  {"static_txt18", 105010033}, {"static_txt9", 105010034},
                  {"static_txt11", 105010035}, {"static_txt12", 105010036}};
    for (const auto& label : labels)
        SetLabel(TextIn(m_info, label.name), label.text);
    if (!m_info.Place()) {
        ForgetInfoLines();
        Fail("init m_pForm failed.");
        return;
    }
    UITotalByFlurry(kFlurryMark);
    SetAll();
}

// Update and the server messages write through these pointers whenever they aren't null, so they
// have to be cleared each time the window goes.
void CRaceIslandLogic::ForgetInfoLines()
{
    m_pFaction = m_pRate = m_pExpGain = m_pZhenQiGain = m_pLeftTime = nullptr;
    for (CStaticText*& total : m_pTotal)
        total = nullptr;
}

void CRaceIslandLogic::CloseUI()
{
    m_info.Close();
    ForgetInfoLines();
    // A window someone else placed in the info slot goes the base's way.
    RemoveForm();
}

void CRaceIslandLogic::OpenEnterMainUI()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (m_enter.GetWindow()) {
        Fail("the m_pEnterMainForm is not null when want to init it.");
        return;
    }
    if (!m_enter.Load(kEnterLayout)) {
        Fail("inti m_pEnterMainForm failed.");
        return;
    }
    m_enter.Bind("currency_btn411", m_pEnterBtn);
    m_enter.Bind("currency_btn_close_u1", m_pEnterCloseBtn);
    m_enter.Bind("static_txt_shijian", m_pSchedule);
    m_enter.Bind("static_txt17", m_pEnterText17);
    m_enter.Bind("static_txt18", m_pEnterText18);
    if (!Placeable(m_enter))
        return;
    const char* const labels[] = {"static_txt_jiemian", "static_txt1",  "static_txt3",  "static_txt4",
                                  "static_txt5",        "static_txt6",  "static_txt8",  "static_txt11",
                                  "static_txt9",        "static_txt12", "static_txt14", "static_txt15",
                                  "static_txt7",        "static_txt10", "static_txt13", "static_txt16",
                                  "static_txt17",       "static_txt18", "static_txt19", "static_txt20",
                                  "static_txt21",       "static_txt_shuoming", "static_txt_shijian"};
    // The ids follow the order of the names, 105010001 for the first up to 105010023 for the last,
    // and the enter button takes 105010024. The id advances for a missing label too, so the others
    // keep their texts, but a name inserted in the middle would shift all after it.
    int text = 105010001;
    for (const char* name : labels)
        SetLabel(TextIn(m_enter, name), text++);
    SetLabel(m_pEnterBtn, text);
    // Replaces the caption the loop gave to static_txt_shijian, so it has to come after the loop.
    if (CGlobalInstanceMsg* global = CGlobalInstanceMsg::GetInstance())
        m_pSchedule->SetText(global->GetRaceIslandTime());
    m_pEnterBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CRaceIslandLogic::OnEnterBtnClick));
    m_pEnterCloseBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CRaceIslandLogic::OnCloseEnterMainBtnClick));
    if (!m_enter.Place())
        Fail("inti m_pEnterMainForm failed.");
}

// Can run with no entry window open, since DealWithAllInfo and HideCommonUI post the closing
// message regardless.
void CRaceIslandLogic::CloseEnterMainUI()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
    m_enter.Close();
}

void CRaceIslandLogic::OpenLeaveUI()
{
    if (m_leave.GetWindow())
        return;
    if (!m_leave.Load(kLeaveLayout)) {
        Fail("create the leave btn form failed.");
        return;
    }
    m_leave.Bind("currency_btn_carmine_u1", m_pLeaveBtn);
    if (!Placeable(m_leave))
        return;
    m_pLeaveBtn->SetText(UIText(kLeaveCaption));
    m_pLeaveBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CRaceIslandLogic::OnLeveBtnClick));
    if (!m_leave.Place())
        Fail("create the leave btn form failed.");
}

void CRaceIslandLogic::CloseLeaveUI() { m_leave.Close(); }

void CRaceIslandLogic::OpenNoticeUI()
{
    // A hero below the needed level gets no notice, nor does a second one open over the first.
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetLevel() < kNoticeLevel || m_notice.GetWindow())
        return;
    if (!m_notice.Load(kNoticeLayout)) {
        Fail("create the m_pNoticeForm failed.");
        return;
    }
    m_notice.Bind("currency_btn_banner2_d3", m_pLookBtn);
    m_notice.Bind("currency_btn_close_u1", m_pNoticeCloseBtn);
    if (!Placeable(m_notice))
        return;
    m_pLookBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CRaceIslandLogic::OnLookInfoBtnClick));
    m_pNoticeCloseBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CRaceIslandLogic::OnNoticeCloseBtnClick));
    SetLabel(TextIn(m_notice, "static_txt_xx"), kNoticeTitle);
    SetLabel(TextIn(m_notice, "static_txt_nr"), kNoticeText);
    SetLabel(m_pLookBtn, kLookCaption);
    if (!m_notice.Place())
        Fail("create the m_pNoticeForm failed.");
}

void CRaceIslandLogic::CloseNoticeUI() { m_notice.Close(); }

// ---- the buttons ----

void CRaceIslandLogic::OnEnterBtnClick(CWidget* widget)
{
    if (!widget) {
        Fail("OnEnterBtnClick: the pWidget is NULL.");
        return;
    }
    // Entering needs the island's map images to be present. Without them the error event is raised
    // and no request is sent, so the hero doesn't ask to go to a map that can't be drawn.
    GameMap* map = GameMap::GetInstance();
    if (!map || !map->IsMapImageResExsit(kIslandMap)) {
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
            CCLoadMapResError missing;
            bus->DispatchEvent(missing);
        }
        return;
    }
    CDataBuff request;
    // The same message serves both directions: 0 enters, and OnLeveBtnClick sends 1 to leave.
    request.PushInt(static_cast<int>(MsgId::kRaceIslandEnter));
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CRaceIslandLogic::OnCloseEnterMainBtnClick(CWidget* widget)
{
    if (!widget) {
        Fail("OnCloseEnterMainBtnClick: the pWidget is NULL.");
        return;
    }
    Post(MsgId::kRaceIslandEnterClose);
}

void CRaceIslandLogic::OnLeveBtnClick(CWidget*)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kRaceIslandEnter));
    request.PushInt(1);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CRaceIslandLogic::OnLookInfoBtnClick(CWidget*)
{
    // The notice closes first, then the entry window opens: MessageProc answers the second id with
    // OpenEnterMainUI.
    Post(MsgId::kRaceIslandNoticeClose);
    Post(MsgId::kPresageRaceIsland);
}

void CRaceIslandLogic::OnNoticeCloseBtnClick(CWidget*) { Post(MsgId::kRaceIslandNoticeClose); }

} // namespace Dax
