/*
 * Holds the server's activity list and runs the tabbed window that shows parts of it. MessageProc
 * passes list messages to DealActivityInfo, which reads the whole message before swapping it in;
 * AfterList then brings buttons, panels and listeners up to date. The selection methods lend
 * pointers that end with the next accepted list, so a record needed later is best looked up again
 * by id. Tab numbers 1 to 6 link the checkboxes, IsCanOpenAndTuiJian, OpenTab and GetOpenTab.
 * Update ticks the open panel and, roughly once a second, the countdowns and the tab strip.
 */
#include "ActivityPanels/OpenServerMain.h"

#include "ActivityPanels/DaxWangFirst.h"
#include "ActivityPanels/HorseRank.h"
#include "ActivityPanels/HorseUpDay.h"
#include "ActivityPanels/RechargeSendGifts.h"
#include "ActivityPanels/TopLevel.h"
#include "ActivityPanels/TopVipReward.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <sstream>

#include <json/json.h>

#include "Activity/Task/RoleTask.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Log.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

COpenServerMain* g_instance = nullptr;
// Null until SetServerClock is called; GetResidTimeString then takes the present time as 0.
COpenServerMain::ServerClock g_clock = nullptr;

const char* const kTag = "COpenServerMain";
const int kResidTimeText = 102820031;

// Both ends belong to the range.
bool Between(int v, int low, int high) { return v >= low && v <= high; }

// Truncating, with the sign of the dividend, as the ids are read.
int Rest(int id) { return id % 100000; }
// Types 10000 to 19999 are family 1, which four of the selections below ask for.
int Family(int type) { return type / 10000; }

bool IsHoliday(int type) { return Between(type, 370000, 379999); }
bool IsDiscount(int type) { return Between(type, 380000, 389999); }
// Open at the top: 500000 and everything above it counts.
bool IsCycle(int type) { return type > 499999; }

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

// Uses the caller's record, so a start and an end can be held side by side. A failed conversion
// gives an all-zero record instead of undefined fields.
void LocalHour(unsigned int seconds, struct tm& out)
{
    time_t t = static_cast<time_t>(seconds);
    if (localtime_r(&t, &out) == nullptr)
        out = tm();
}

} // namespace

COpenServerMain::COpenServerMain()
{
    g_instance = this;
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CPresageClick::EventName, this,
                       &COpenServerMain::PresageClick);
    // The task system's open-server check asks the list whether its two buttons stand.
    CRoleTask::SOpenServerQuery query;
    // Both functions read g_instance when they are called and capture no object, so they answer
    // false or 0 once the instance is gone.
    query.hasOpenServer = [] { return g_instance && g_instance->hasOpenServer(); };
    // Counts the outer groups, one for each value of type / 10000: activities of types 500001 and
    // 500002 together count as one.
    query.cycleCount = [] {
        CycleMap cycles;
        if (g_instance)
            g_instance->GetCycleActiveData(cycles);
        return static_cast<int>(cycles.size());
    };
    CRoleTask::SetOpenServerQuery(query);
}

COpenServerMain::~COpenServerMain()
{
    // Listening ends first, so no click event can arrive while the window is being taken down.
    m_listeners.Clear();
    CloseUI();
    // A newer object may have taken over the pointer; then neither it nor its task query may be
    // cleared here.
    if (g_instance == this) {
        g_instance = nullptr;
        CRoleTask::SetOpenServerQuery(CRoleTask::SOpenServerQuery());
    }
}

COpenServerMain* COpenServerMain::GetInstance()
{
    return g_instance;
}

void COpenServerMain::SetServerClock(ServerClock clock)
{
    g_clock = clock;
}

// Returns 1 for every id, unknown ones included. The toggle decides by whether a window exists at
// that moment.
int COpenServerMain::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kOpenServerWindowToggle:
        if (m_window.GetWindow())
            CloseUI();
        else
            OpenUI();
        break;
    case MsgId::kOpenServerWindowClose:
        CloseUI();
        break;
    case MsgId::kActivityList:
    case MsgId::kActivityListAgain:
        DealActivityInfo(payload, length);
        break;
    case MsgId::kActivityServerPair: {
        CDataParse in;
        // A null payload is passed with length 0, whatever length the message claims.
        in.SetData(payload, payload ? length : 0, true);
        // The two values are read just to check the length; nothing stores them.
        in.ReadUINT();
        in.ReadINT8();
        if (in.Failed())
            engine::Log::print(kTag, "138102 of %u bytes is short: dropped", length);
        break;
    }
    case MsgId::kActivityZeroTime: {
        CDataParse in;
        in.SetData(payload, payload ? length : 0, true);
        in.ReadUINT();
        if (in.Failed()) {
            engine::Log::print(kTag, "138103 of %u bytes is short: dropped", length);
            break;
        }
        // The server's midnight: day-bound panels ask for their state again.
        CZeroTimeNotice midnight;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(midnight);
        break;
    }
    default:
        engine::Log::print(kTag, "找不到活动的信息=%d", static_cast<int>(id));
        break;
    }
    return 1;
}

void COpenServerMain::Update(float dt)
{
    // Panels receive the time of each call, while the list's own step below waits until more than
    // a second has gathered.
    if (m_pHorseRank)
        m_pHorseRank->update(dt);
    if (m_pRechargeSendGifts)
        m_pRechargeSendGifts->Update(dt);
    if (m_pTopLevel)
        m_pTopLevel->Update(dt);
    if (m_pHorseUpDay)
        m_pHorseUpDay->Update(dt);
    if (m_pTopVipReward)
        m_pTopVipReward->update(dt);
    m_fSecond += dt;
    if (m_fSecond <= 1.0f)
        return;
    ChangeServerDataTab();
    // The test for 0 keeps an unsigned countdown from wrapping round to its largest value.
    for (List::iterator it = m_activities.begin(); it != m_activities.end(); ++it)
        if (it->second->countdown != 0)
            --it->second->countdown;
    // The part above one second is dropped: a new list resets the countdowns anyway.
    m_fSecond = 0.0f;
}

// Sends the bare message id. Nothing changes here until a list message reaches MessageProc.
void COpenServerMain::RequestActivityInfo()
{
    CDataBuff request;
    request.PushInt(MsgId::kActivityListRequest);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// All or nothing: records go into a local list, and a message that ends too early is dropped while
// the present list stays. A complete message with count 0 is valid and empties the list.
void COpenServerMain::DealActivityInfo(const void* payload, unsigned int length)
{
    CDataParse in;
    in.SetData(payload, payload ? length : 0, true);
    const unsigned int count = in.ReadUINT16();
    List read;
    // The buttons are asked for in wire order, once the whole list has been read.
    std::vector<int> types;
    // The count comes from the message, so the loop also ends as soon as a read fails, not after
    // running through a count the data cannot fill.
    for (unsigned int i = 0; i < count && !in.Failed(); ++i) {
        std::unique_ptr<ActivityInfo> a(new ActivityInfo());
        // The sequence of reads is the record's wire format: moving, adding or dropping one would
        // shift all the fields behind it.
        a->id = in.ReadINT();
        a->type = in.ReadINT();
        a->desc = in.ReadString();
        a->reward = in.ReadString();
        a->state = in.ReadINT();
        // Unsigned: a countdown past 2^31 seconds still ticks down.
        a->countdown = in.ReadUINT();
        a->recommend = in.ReadINT();
        // Times past 2038 stay ahead of the server's clock.
        a->startTime = in.ReadUINT();
        a->endTime = in.ReadUINT();
        int* numbers[3] = {&a->option, &a->amount, &a->group};
        for (int* n : numbers)
            *n = in.ReadINT();
        a->config = in.ReadString();
        a->extraText1 = in.ReadString();
        const unsigned int texts = in.ReadUINT16();
        for (unsigned int t = 0; t < texts && !in.Failed(); ++t)
            a->jsonList.push_back(in.ReadString());
        a->extraText2 = in.ReadString();
        // A record cut off in the middle must not enter the local list; the test after the loop
        // then drops the message.
        if (in.Failed())
            break;
        types.push_back(a->type);
        // Copied before the call because the arguments of emplace may be evaluated in any order,
        // and a->id must not be read once a has been moved from.
        const int id = a->id;
        read.emplace(id, std::move(a));
    }
    if (in.Failed()) {
        engine::Log::print(kTag, "activity list of %u bytes ends inside a record: dropped", length);
        return;
    }
    // The former records now belong to the local list and are destroyed when this method returns,
    // so pointers from earlier selections end here.
    m_activities.swap(read);
    for (const auto& entry : m_activities) {
        const ActivityInfo& a = *entry.second;
        engine::Log::print(kTag, "ID = %d  描述 = %s  解析: %s  活动类型: %d  分组类型: %d", a.id, a.desc.c_str(),
                           a.config.c_str(), a.type, a.group);
        // Marks are touched just while the window is open. An activity without a tab gives 0,
        // which ShowRecommend ignores.
        if (a.recommend == 1 && m_window.GetWindow())
            ShowRecommend(GetPanelByActID(a.id));
    }
    CHideBtnLogic* hide = CHideBtnLogic::GetInstance();
    // With the hide flag set, or without a CHideBtnLogic, neither button is asked for. One message
    // goes out per matching record, so two holiday records post twice.
    if (hide && !hide->GetCurHideFlag()) {
        for (int type : types) {
            if (IsHoliday(type))
                Post(MsgId::kHolidayButtonOpen);
            else if (IsDiscount(type))
                Post(MsgId::kDiscountButtonOpen);
        }
    }
    AfterList();
}

// Runs after the swap, so whoever reacts to the calls and messages below finds the new list
// through GetActivityInfo and the selections.
void COpenServerMain::AfterList()
{
    CycleMap cycles;
    GetCycleActiveData(cycles);
    // The to-do entry follows the list: it is removed when no cycle activity is left and added
    // when there is at least one.
    if (CPresageLogic* todo = CPresageLogic::GetInstance()) {
        if (cycles.empty())
            todo->ReMoveItem(kPresageCycle);
        else
            todo->AddItem(kPresageCycle, todo->GetShowFormat(kPresageCycle));
    }
    // The flag makes this a single message: later lists that also open no tab do not repeat it.
    if (IsCurrentActOver() && !m_bOverPosted) {
        Post(MsgId::kOpenServerOver);
        m_bOverPosted = true;
    }
    // The two reward lists show the new states of their claim buttons.
    if (m_pRechargeSendGifts)
        m_pRechargeSendGifts->UpDateUIData();
    if (m_pHorseUpDay)
        m_pHorseUpDay->UpDateUIData();
    // Sent after the two panels above have been refreshed, and for each accepted list, even one
    // that changed nothing.
    CActivityChanged changed;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(changed);
    Post(GetActivityInfo(kLoginGiftActivity) ? MsgId::kLoginGiftButtonOpen : MsgId::kLoginGiftButtonClose);
}

// Matches the full id and gives null for an unknown one. The record stays owned by the list.
ActivityInfo* COpenServerMain::GetActivityInfo(int id) const
{
    List::const_iterator it = m_activities.find(id);
    return it == m_activities.end() ? nullptr : it->second.get();
}

// Entries are separated by ";" and fields by ",": id, count, sex, bind flag, lost time, intensify
// level, text. "1001,5,0,1" is item 1001, five pieces, sex 0, bound. Results are appended, and out
// is not cleared first. The item is reused between entries, so a missing field keeps the value of
// the entry before: "1001,5;1002" gives 1002 a count of 5 as well.
void COpenServerMain::ParseItemData(const std::string& text, std::vector<SRewardItem>& out)
{
    SRewardItem item;
    for (const std::string& entry : StrSplit(text, ";")) {
        const std::vector<std::string> fields = StrSplit(entry, ",");
        for (size_t j = 0; j < fields.size() && j < 7; ++j) {
            // The seventh field is kept as text and therefore not converted; anything behind it is
            // ignored.
            const int v = j < 6 ? StringToInt(fields[j].c_str()) : 0;
            switch (j) {
            case 0: item.itemId = v; break;
            case 1: item.count = v; break;
            // Sex and bind flag keep the low byte alone, so 256 would become 0.
            case 2: item.sex = static_cast<unsigned char>(v & 0xFF); break;
            case 3: item.isBind = static_cast<unsigned char>(v & 0xFF); break;
            case 4: item.lostTime = v; break;
            case 5: item.intensifyLevel = v; break;
            default: item.text = fields[j]; break;
            }
        }
        out.push_back(item);
    }
}

// Works on the last five digits, so 104004 is treated as 4004 and gets kind 4. The second argument
// is not used.
int COpenServerMain::GetActivityMainType(int id, int)
{
    struct Range {
        int low, high, kind;
    };
    // Both ends are inclusive and the ranges do not overlap, so the order of the rows does not
    // affect the result. A new row should keep it that way, since the first match wins.
    static const Range kRanges[] = {
        {1, 5, 100},         {100, 100, 101},     {101, 101, 102},     {1000, 1999, 2},     {2000, 2999, 11},
        {3000, 3999, 0},     {4000, 4002, 3},     {4003, 4005, 4},     {5000, 5000, 6},     {6000, 6000, 1},
        {7000, 7000, 10},    {8000, 8099, 12},    {8100, 8199, 53},    {9000, 9299, 13},    {9300, 9399, 17},
        {9400, 9499, 16},    {9600, 9601, 14},    {9602, 9603, 15},    {9700, 9700, 18},    {9901, 9901, 36},
        {9902, 9902, 37},    {10001, 10001, 61},  {10002, 10002, 62},  {10003, 10006, 63},  {10007, 10007, 64},
        {11000, 11000, 35},  {21000, 21099, 31},  {29000, 29000, 34},  {29400, 29499, 32},  {29600, 29699, 33},
        {29701, 29701, 43},  {29702, 29702, 44},  {29800, 29800, 52},  {29901, 29909, 51},  {29910, 29913, 66},
        {39909, 39909, 67},  {70001, 70099, 39},  {70100, 70199, 40},  {70200, 70299, 41},  {70300, 70300, 42},
        {70400, 70400, 38},  {80001, 80001, 54},  {80011, 80019, 58},  {80100, 80199, 55},  {80200, 80299, 56},
    };
    const int r = Rest(id);
    for (const Range& range : kRanges)
        if (Between(r, range.low, range.high))
            return range.kind;
    return kUnknownKind;
}

// Turns the kind into a tab number: id 104004 has kind 4 and belongs to tab 4, while 8005 has kind
// 12 and belongs to tab 6. Kinds without a tab give 0.
int COpenServerMain::GetPanelByActID(int id)
{
    switch (GetActivityMainType(id)) {
    case 2: return 1;
    case 11: return 2;
    case 3: return 3;
    case 4: return 4;
    case 6: return 5;
    case 12: return 6;
    default: return 0;
    }
}

// Shared walk behind the vector selections. It appends in list order without clearing out, and the
// list keeps ownership of the records.
template <class Take>
void COpenServerMain::Select(std::vector<ActivityInfo*>& out, Take take) const
{
    for (List::const_iterator it = m_activities.begin(); it != m_activities.end(); ++it)
        if (take(*it->second))
            out.push_back(it->second.get());
}

// Needs both the id range and the type family: id 101500 with type 10003 is taken, the same id
// with type 20003 is not.
void COpenServerMain::GetRechargeSendGiftsData(std::vector<ActivityInfo*>& out) const
{
    Select(out, [](const ActivityInfo& a) { return Between(Rest(a.id), 1000, 1999) && Family(a.type) == 1; });
}

void COpenServerMain::GetTopVipData(std::vector<ActivityInfo*>& out) const
{
    Select(out, [](const ActivityInfo& a) { return Between(Rest(a.id), 2000, 2999) && Family(a.type) == 1; });
}

void COpenServerMain::GetHorseRank(std::vector<ActivityInfo*>& out) const
{
    Select(out, [](const ActivityInfo& a) { return Between(Rest(a.id), 4003, 4005) && Family(a.type) == 1; });
}

void COpenServerMain::GetHorseUpDay(std::vector<ActivityInfo*>& out) const
{
    Select(out, [](const ActivityInfo& a) { return Between(Rest(a.id), 8000, 8099) && Family(a.type) == 1; });
}

// Compares the full id, unlike the selections above, and does not look at the type.
void COpenServerMain::GetRankData(std::vector<ActivityInfo*>& out) const
{
    Select(out, [](const ActivityInfo& a) { return Between(a.id, 1000001, 1000005); });
}

void COpenServerMain::GetDiscountActiveData(std::vector<ActivityInfo*>& out) const
{
    Select(out, [](const ActivityInfo& a) { return IsDiscount(a.type); });
}

// Groups twice, first by type / 10000 and then by the record's group: type 510003 in group 2 is
// found under out[51][2].
void COpenServerMain::GetCycleActiveData(CycleMap& out) const
{
    for (List::const_iterator it = m_activities.begin(); it != m_activities.end(); ++it) {
        ActivityInfo* a = it->second.get();
        if (IsCycle(a->type))
            out[a->type / 10000][a->group].push_back(a);
    }
}

// Several holiday records may be listed; the first in list order is the one returned.
ActivityInfo* COpenServerMain::GetHolidayActiveData() const
{
    for (List::const_iterator it = m_activities.begin(); it != m_activities.end(); ++it)
        if (IsHoliday(it->second->type))
            return it->second.get();
    return nullptr;
}

// Gives start and end as year/month/day/hour in local time, joined by "--", with two digits for
// month, day and hour. An unknown id gives an empty string, which CHorseRank tests before it sets
// its label.
std::string COpenServerMain::GetOpenTimeString(int id) const
{
    const ActivityInfo* a = GetActivityInfo(id);
    if (!a)
        return std::string();
    struct tm start, end;
    LocalHour(a->startTime, start);
    LocalHour(a->endTime, end);
    char text[96];
    // The calendar record counts years from 1900 and months from 0, hence the additions.
    std::snprintf(text, sizeof text, "%d/%02d/%02d/%02d--%d/%02d/%02d/%02d", start.tm_year + 1900, start.tm_mon + 1,
                  start.tm_mday, start.tm_hour, end.tm_year + 1900, end.tm_mon + 1, end.tm_mday, end.tm_hour);
    return text;
}

// Empty for an unknown id and for an activity that has ended; otherwise the time left, put into
// the language's format.
std::string COpenServerMain::GetResidTimeString(int id) const
{
    const ActivityInfo* a = GetActivityInfo(id);
    if (!a)
        return std::string();
    // Both times are signed 64-bit values, so an end in the past gives a negative difference
    // instead of a huge unsigned one.
    const long long now = static_cast<long long>(g_clock ? g_clock() : 0ull);
    const long long left = static_cast<long long>(a->endTime) - now;
    if (left <= 0)
        return std::string();
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string format = words ? words->GetLanguageData(kResidTimeText) : std::string();
    // Days, hours, minutes and seconds: 93784 seconds left give 1, 2, 3 and 4.
    return FormatUIText(format, {left / 86400, left / 3600 % 24, left % 3600 / 60, left % 60});
}

namespace {

// Parses the whole text for each lookup. The test for an object has to precede isMember, because
// jsoncpp does not accept a member lookup on an array, a string or a number.
bool JsonMember(const std::string& text, const char* key, Json::Value& out)
{
    Json::Value root;
    if (!ParseJsonText(text, root) || !root.isObject() || !root.isMember(key))
        return false;
    out = root[key];
    return true;
}

} // namespace

// False for bad JSON, a missing key or a value that is no string; a number is not converted. On
// false, out keeps its value, so callers can preset a default.
bool COpenServerMain::JsonString(const std::string& text, const char* key, std::string& out)
{
    Json::Value v;
    if (!JsonMember(text, key, v) || !v.isString())
        return false;
    out = v.asString();
    return true;
}

// A number outside the range of int fails isInt, so asInt is not called on a value it would
// reject. On false, out is unchanged.
bool COpenServerMain::JsonInt(const std::string& text, const char* key, int& out)
{
    Json::Value v;
    if (!JsonMember(text, key, v) || !v.isInt())
        return false;
    out = v.asInt();
    return true;
}

// Reads year-month-day hour:minute:second as local time and gives seconds since the epoch. The
// result is false when one of the separators is missing; true says that they were found, not that
// the numbers form a real date.
bool COpenServerMain::LocalTime(const std::string& text, long long& out)
{
    const std::string::size_type dash1 = text.find('-');
    const std::string::size_type dash2 = dash1 == std::string::npos ? std::string::npos : text.find('-', dash1 + 1);
    const std::string::size_type blank = text.find(' ');
    if (dash1 == std::string::npos || dash2 == std::string::npos || blank == std::string::npos)
        return false;
    const std::string::size_type colon1 = text.find(':', blank + 1);
    const std::string::size_type colon2 = colon1 == std::string::npos ? std::string::npos : text.find(':', colon1 + 1);
    if (colon1 == std::string::npos || colon2 == std::string::npos)
        return false;
    // Takes the text between two separators; npos as the end means up to the end of the text.
    const auto part = [&text](std::string::size_type from, std::string::size_type to) {
        return StringToInt(text.substr(from, to == std::string::npos ? std::string::npos : to - from).c_str());
    };
    const int year = part(0, dash1), month = part(dash1 + 1, dash2), day = part(dash2 + 1, blank);
    const int hour = part(blank + 1, colon1), minute = part(colon1 + 1, colon2), second = part(colon2 + 1, std::string::npos);
    const auto clamp = [](int v, int low, int high) { return std::min(std::max(v, low), high); };
    // The calendar record takes what fits.
    struct tm t = tm();
    // Clamped before the subtraction, so even the smallest int cannot overflow in it; the month
    // below is handled the same way.
    t.tm_year = clamp(year, 0, 100000) - 1900;
    t.tm_mon = clamp(month, 0, 10000) - 1;
    t.tm_mday = clamp(day, -100000, 100000);
    t.tm_hour = clamp(hour, -100000, 100000);
    // Values outside the usual range are left for mktime to carry over: minute 90 becomes minute
    // 30 of the next hour.
    t.tm_min = clamp(minute, -100000, 100000);
    t.tm_sec = clamp(second, -100000, 100000);
    // Minus one lets mktime find out by itself whether daylight saving time applies.
    t.tm_isdst = -1;
    out = static_cast<long long>(mktime(&t));
    return true;
}

// Keeps what follows the first underscore: "12_34_56" becomes "34_56". Text without an underscore
// stays whole.
void COpenServerMain::CutDownString(std::string& text)
{
    const std::string::size_type cut = text.find('_');
    if (cut != std::string::npos)
        text = text.substr(cut + 1);
}

// The counterpart of CutDownString, keeping what stands before the first underscore: "12_34_56"
// becomes "12".
void COpenServerMain::CutDownStringPre(std::string& text)
{
    const std::string::size_type cut = text.find('_');
    if (cut != std::string::npos)
        text = text.substr(0, cut);
}

// The order of the arguments decides which record wins, not the order of the list.
const ActivityInfo* COpenServerMain::FirstOf(std::initializer_list<int> ids) const
{
    for (int id : ids)
        if (const ActivityInfo* a = GetActivityInfo(id))
            return a;
    return nullptr;
}

// A tab can open when at least one record stands behind it. The recommended flag is written only
// when the result is true, so callers set it to 0 first. Any tab number outside 1 to 6 gives
// false.
bool COpenServerMain::IsCanOpenAndTuiJian(int tab, unsigned char& recommended) const
{
    std::vector<ActivityInfo*> records;
    const ActivityInfo* first = nullptr;
    switch (tab) {
    case 1: GetRechargeSendGiftsData(records); break;
    case 2: GetTopVipData(records); break;
    case 3: first = FirstOf({4000, 4001, 4002}); break;
    case 4: first = FirstOf({4003, 4004, 4005}); break;
    case 5: first = GetActivityInfo(5000); break;
    case 6: GetHorseUpDay(records); break;
    default: return false;
    }
    // Tabs 1, 2 and 6 collect several records; the first one alone speaks for the tab, so a
    // recommendation on a later record does not count here.
    if (!first && !records.empty())
        first = records.front();
    if (!first)
        return false;
    recommended = first->recommend == 1 ? 1 : 0;
    return true;
}

bool COpenServerMain::IsCanOpen(int tab) const
{
    unsigned char recommended = 0;
    return IsCanOpenAndTuiJian(tab, recommended);
}

bool COpenServerMain::hasOpenServer() const
{
    for (int tab = 1; tab <= 6; ++tab)
        if (IsCanOpen(tab))
            return true;
    return false;
}

bool COpenServerMain::IsCurrentActOver() const
{
    return !hasOpenServer();
}

void COpenServerMain::PresageClick(Event& event)
{
    CPresageClick* click = dynamic_cast<CPresageClick*>(&event);
    // Clicks on other to-do entries arrive here too and are passed over.
    if (click && click->nId == kPresageCycle)
        Post(MsgId::kCycleActivityToggle);
}

// The value starts directly behind the key, so the key has to include its separator: in
// "[a=1,b=2]" the key "b=" gives "2". The key is searched as plain text, and its first occurrence
// counts, even inside a longer word. Without it out stays unchanged.
void COpenServerMain::ConfigValue(const std::string& text, std::string& out, const std::string& key)
{
    const size_t at = text.find(key);
    if (at == std::string::npos)
        return;
    const size_t from = at + key.size();
    const size_t end = text.find_first_of(",]", from);
    out = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// ---- the open-server window ----

const char* const COpenServerMain::kWindowLayout = "ui/newevent.ui";

namespace {

const char* const kWindowLog = "OpenServer.log";
const char* const kTabPrefix = "currency_btn_banner4_u";
// Has to equal the length of kTabPrefix: OnClickTab reads the tab number from behind it, so
// "currency_btn_banner4_u3" gives 3.
const size_t kTabPrefixLength = 22;
// Index 0 is the caption of tab 1.
const int kTabCaptions[COpenServerMain::kTabs] = {102810006, 102810005, 102810004, 102810003, 102810002, 102810001};
const int kWindowTitle = 102810007;
const int kTabUnavailable = 102820032;
const float kTabGap = 31.f;

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Null without a window or without such an image, so callers test the result.
CStaticImage* RecommendMark(CWidgetForm* window, int tab)
{
    char name[32];
    std::snprintf(name, sizeof name, "currency_icon_tuijian%d", tab);
    return Child<CStaticImage>(window, name);
}

} // namespace

// Builds the window from the list already held and then asks for a fresh one, so tabs can be seen
// before the answer arrives. A window that is still open is closed first.
void COpenServerMain::OpenUI()
{
    if (m_window.GetWindow())
        CloseUI();
    if (!m_window.Load(kWindowLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kWindowLog, "开服界面的活动打不开了");
        engine::Log::print(kTag, "开服界面的活动打不开了");
        return;
    }
    if (CRadioGroup* group = m_window.Find<CRadioGroup>("radio_group"))
        group->SetEventListener(this, static_cast<WidgetCallBack>(&COpenServerMain::OnClickTab));
    if (CButton* close = m_window.Find<CButton>("btn_close"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&COpenServerMain::OnClose));
    bool all = true;
    for (int i = 0; i < kTabs; ++i) {
        const std::string name = kTabPrefix + std::to_string(i + 1);
        m_pTabs[i] = m_window.Find<CCheckbox>(name.c_str());
        all = all && m_pTabs[i];
    }
    m_pTitle = m_window.Find<CStaticText>("static_txt_bt");
    // This return leaves the window open with its handlers, but without captions, default tab or
    // request. ChangeServerDataTab later stops at a missing checkbox as well.
    if (!all || !m_pTitle) {
        engine::Log::print(kTag, "open-server window lacks its tabs or title: opened as laid out");
        return;
    }
    for (int i = 0; i < kTabs; ++i) {
        m_pTabs[i]->SetText(UIText(kTabCaptions[i]));
        m_pTabs[i]->SetColor(245, 222, 179);
    }
    m_pTitle->SetText(UIText(kWindowTitle));
    // Hides and places the tabs before ShowDefault selects one of them.
    ChangeServerDataTab();
    ShowDefault();
    RequestActivityInfo();
}

// Panels close before the window because their forms sit inside its content form. The checkbox and
// title pointers are borrowed from the window and are cleared with it. Without a window the call
// does nothing.
void COpenServerMain::CloseUI()
{
    if (!m_window.GetWindow())
        return;
    CloseChildren();
    m_window.Close();
    for (CCheckbox*& box : m_pTabs)
        box = nullptr;
    m_pTitle = nullptr;
}

// Posts the close message instead of calling CloseUI, so the button takes the same path through
// MessageProc as any other sender.
void COpenServerMain::OnClose(CWidget*)
{
    Post(MsgId::kOpenServerWindowClose);
}

// Each panel takes down its own form before it is deleted. Afterwards no panel member is set and
// GetOpenTab gives 0.
void COpenServerMain::CloseChildren()
{
    if (m_pHorseRank) {
        m_pHorseRank->CloseUI();
        m_pHorseRank.reset();
    }
    if (m_pRechargeSendGifts) {
        m_pRechargeSendGifts->CloseUI();
        m_pRechargeSendGifts.reset();
    }
    if (m_pTopLevel) {
        m_pTopLevel->CloseUI();
        m_pTopLevel.reset();
    }
    if (m_pHorseUpDay) {
        m_pHorseUpDay->CloseUI();
        m_pHorseUpDay.reset();
    }
    if (m_pDaxWangFirst) {
        m_pDaxWangFirst->CloseUI();
        m_pDaxWangFirst.reset();
    }
    if (m_pTopVipReward) {
        m_pTopVipReward->CloseUI();
        m_pTopVipReward.reset();
    }
}

// Derived from which panel exists, with no tab number stored. It relies on OnClickTab closing the
// old panel before a new one is made.
int COpenServerMain::GetOpenTab() const
{
    if (m_pRechargeSendGifts)
        return 1;
    if (m_pTopVipReward)
        return 2;
    if (m_pHorseUpDay)
        return 6;
    if (m_pTopLevel)
        return 3;
    if (m_pHorseRank)
        return 4;
    if (m_pDaxWangFirst)
        return 5;
    return 0;
}

// Tabs count from 1; any other number gives null instead of reading outside the array.
CCheckbox* COpenServerMain::GetCheckBox(int tab) const
{
    return tab >= 1 && tab <= kTabs ? m_pTabs[tab - 1] : nullptr;
}

void COpenServerMain::OnClickTab(CWidget* widget)
{
    CRadioGroup* group = dynamic_cast<CRadioGroup*>(widget);
    if (!group || !m_window.GetWindow())
        return;
    CWidgetForm* content = m_window.Find<CWidgetForm>("form_neirong");
    if (!content)
        return;
    // The tab is known by the name of the selected button. A name no longer than the prefix gives
    // 0, which IsCanOpen refuses.
    const std::string name = group->GetSelectedButton();
    const int tab = name.size() > kTabPrefixLength ? StringToInt(name.c_str() + kTabPrefixLength) : 0;
    // An unavailable tab brings up a notice, and the panel that is showing stays as it is.
    if (!IsCanOpen(tab)) {
        CReportMessageEvent notice;
        notice.nType = 1;
        notice.strText = UIText(kTabUnavailable);
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(notice);
        return;
    }
    // Needed before OpenTab, which would otherwise leave the former panel in the same content
    // form.
    CloseChildren();
    OpenTab(tab, content);
}

// Creates the panel if it does not exist and opens it in the content form. An existing panel just
// gets another OpenUI call, so calling this twice for one tab makes no second object.
void COpenServerMain::OpenTab(int tab, CWidgetForm* content)
{
    switch (tab) {
    case 1:
        if (!m_pRechargeSendGifts)
            m_pRechargeSendGifts.reset(new CRechargeSendGifts());
        m_pRechargeSendGifts->OpenUI(content);
        break;
    case 2:
        if (!m_pTopVipReward)
            m_pTopVipReward.reset(new CTopVipReward());
        m_pTopVipReward->OpenUI(content);
        break;
    case 3:
        if (!m_pTopLevel)
            m_pTopLevel.reset(new CTopLevel());
        m_pTopLevel->OpenUI(content);
        break;
    case 4:
        if (!m_pHorseRank)
            m_pHorseRank.reset(new CHorseRank());
        m_pHorseRank->OpenUI(content);
        break;
    case 5:
        if (!m_pDaxWangFirst)
            m_pDaxWangFirst.reset(new CDaxWangFirst());
        m_pDaxWangFirst->OpenUI(content);
        break;
    case 6:
        if (!m_pHorseUpDay)
            m_pHorseUpDay.reset(new CHorseUpDay());
        m_pHorseUpDay->OpenUI(content);
        break;
    default:
        break;
    }
}

void COpenServerMain::ShowDefault()
{
    CWidgetForm* content = m_window.Find<CWidgetForm>("form_neirong");
    CRadioGroup* group = m_window.Find<CRadioGroup>("radio_group");
    if (!content || !group)
        return;
    // Chooses the lowest tab number that can open: with records for tabs 3 and 5 it is 3. With
    // none the content stays empty.
    int tab = 0;
    for (int t = 1; t <= kTabs && tab == 0; ++t)
        if (IsCanOpen(t))
            tab = t;
    if (tab == 0)
        return;
    // The radio group counts from 0, the tabs from 1.
    group->SetSelectedButton(tab - 1);
    // The selection above has opened it already; the panels take the second call.
    if (!m_window.GetWindow())
        return;
    OpenTab(tab, content);
}

// Shows the tabs that have records, closes the gaps left by hidden ones and places the
// recommendation marks. Update repeats this about once a second while the window is open, so it
// must give the same layout when run again.
void COpenServerMain::ChangeServerDataTab()
{
    CWidgetForm* window = m_window.GetWindow();
    if (!window)
        return;
    CRadioGroup* group = m_window.Find<CRadioGroup>("radio_group");
    if (!group)
        return;
    for (CCheckbox* box : m_pTabs)
        if (!box)
            return;
    // The first box is either set to this same position or hidden without being moved, so the
    // starting point does not drift between runs.
    engine::Vec2 p = m_pTabs[0]->getPosition();
    for (int tab = 1; tab <= kTabs; ++tab) {
        CCheckbox* box = m_pTabs[tab - 1];
        CStaticImage* mark = RecommendMark(window, tab);
        unsigned char recommended = 0;
        // A hidden tab leaves p alone, so the next visible one takes its place: with boxes 100
        // wide and tab 2 hidden, tab 3 stands 100 plus the gap to the right of tab 1.
        if (!IsCanOpenAndTuiJian(tab, recommended)) {
            box->setVisible(false);
            if (mark)
                mark->setVisible(false);
            continue;
        }
        box->setVisible(true);
        box->setPosition(p);
        if (mark) {
            if (recommended == 1) {
                mark->setVisible(true);
                // Reordering works on a node's own children, so a mark nested deeper in the layout
                // keeps its drawing order.
                if (mark->getParent() == window)
                    window->reorderChild(mark, 10);
                // Aligns the mark with the right edge of its box and pushes it out by 10 design
                // pixels: box at 0, width 100, mark width 30 and a scale of 1 give x = 80.
                mark->setPosition(p.x + box->getContentSize().width - mark->getContentSize().width + PixelToPhysical(10.f),
                                  group->getPositionY() + PixelToPhysical(7.f));
            } else {
                mark->setVisible(false);
            }
        }
        p.x += box->getContentSize().width + PixelToPhysical(kTabGap);
    }
}

// Only switches the mark on; hiding and placing are left to ChangeServerDataTab.
void COpenServerMain::ShowRecommend(int tab)
{
    if (tab == 0)
        return;
    if (CStaticImage* mark = RecommendMark(m_window.GetWindow(), tab))
        mark->setVisible(true);
}

// The tip shows the item through a plain pointer, so held has to keep it alive as long as the tip
// is up.
void COpenServerMain::ShowRewardTip(const std::string& name, long long (*getTime)(const std::string&),
                                    std::unique_ptr<CItem>& held)
{
    int from = 10;
    // Built before the old tip is dropped, so a text that yields no item leaves the present tip
    // and its item alone.
    std::unique_ptr<CItem> item(MakeRewardTipItem(name, getTime, from));
    if (!item)
        return;
    DropRewardTip(held);
    held = std::move(item);
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(held.get(), from, 0);
}

// The tips close before the item is deleted, since they may still be showing it. CloseAllTips
// takes other tips down too; with nothing held, none is closed.
void COpenServerMain::DropRewardTip(std::unique_ptr<CItem>& held)
{
    if (!held)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->CloseAllTips();
    held.reset();
}

// Makes a fresh item from the first reward in the text; further rewards are ignored. The caller
// owns the result and gets null when the text, the template or the creation fails. from tells
// ShowTips which source value to use, 10 or 9.
CItem* COpenServerMain::MakeRewardTipItem(const std::string& name, long long (*getTime)(const std::string&),
                                          int& from)
{
    std::vector<SRewardItem> rewards;
    ParseItemData(name, rewards);
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (rewards.empty() || !templates)
        return nullptr;
    const SRewardItem& r = rewards.front();
    CItem* templet = dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(r.itemId)));
    if (!templet)
        return nullptr;
    // The id goes as its 32-bit pattern: sign-extended, copper and gold would be no template id.
    std::unique_ptr<ITemplet> made(templates->CreateObjectBySpcTP(
        templet->ClassType(), static_cast<unsigned long>(static_cast<unsigned>(r.itemId)), ECT_ITEM, nullptr));
    // made still owns the object during the cast, so one that is not a CItem is freed on the early
    // return.
    CItem* item = dynamic_cast<CItem*>(made.get());
    if (!item)
        return nullptr;
    from = 10;
    long long lost = static_cast<long long>(r.lostTime);
    // With a "-" in the text the lost time comes from the part behind the last comma, turned into
    // a number by getTime, or is 0 without such a function; from then becomes 9.
    if (name.find('-') != std::string::npos) {
        const std::string::size_type comma = name.rfind(',');
        lost = getTime ? getTime(comma == std::string::npos ? name : name.substr(comma + 1)) : 0;
        from = 9;
    }
    item->SetItemCurrentNum(r.count);
    item->SetIsBind(r.isBind);
    item->SetLostTime(lost);
    // Only equipment carries an intensify level, and it is cut to its low byte.
    if (item->ClassType() == ECT_EQUIPMENT)
        if (CEquipment* equipment = dynamic_cast<CEquipment*>(item))
            equipment->SetIntensifyLV(static_cast<unsigned char>(r.intensifyLevel & 0xFF));
    // Ownership passes to the caller here, after the last step that uses the item.
    made.release();
    return item;
}

} // namespace Dax
