/*
 * Keeps the guild's event log and draws it, together with a ranking of member contributions,
 * inside a tab of a parent form. Events enter through setEventData, which stores a message once it
 * has been read to its end and then redraws; members are read through a borrowed map pointer at
 * drawing time. The click handlers don't draw: they store the chosen filter or sort column and
 * call GotoSort with a kind and a view, the two values flushUI reads to pick the page to rebuild.
 * Both drawing methods start from scratch, dropping the previous text form or rows first, and
 * return at once while no window is loaded. Closing the window resets filter and sort column to 1
 * but leaves the events and the last request time in place.
 */
#include "Logic/Guild/CGuildNews.h"

#include <json/json.h>

#include <algorithm>
#include <ctime>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Log.h"
#include "Engine/NinePatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/CGuildUI.h"
#include "Logic/Guild/GuildGrowUtil.h"
#include "Logic/Guild/GuildMemberShared.h"
#include "Logic/Guild/GuildText.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

using namespace guildgrow;
using namespace guildmembers;

const char* const CGuildNews::kLayout = "ui/faction_jianwen.ui";
const char* const CGuildNews::kTextLayout = "ui/faction_jianwen_txt.ui";
const char* const CGuildNews::kRowLayout = "ui/faction_jianwen_btn.ui";
const char* const CGuildNews::kContainerLayout = "ui/hintmap_huadong.ui";

namespace {

const char* const kLogTag = "CGuildNews";
const long long kRequestGap = 100;  // seconds between two event requests
// The widget names end in the number that becomes the sort column or the filter, so the click
// handlers read the choice back from the name. Both prefixes must match the layout's names.
const char* const kSortPrefix = "faction_paixu_u";
const char* const kFilterPrefix = "checkbox_";
// Indexed by filter minus 1: filter 1 draws into flip_area, filter 5 into flip_area5.
const char* const kAreas[] = {"flip_area", "flip_area2", "flip_area3", "flip_area4", "flip_area5"};
const char* const kRankArea = "flip_area6";

// These words are looked for inside the event's kind text, byte for byte, so they must stay
// spelled and encoded as the incoming texts are.
const char* const kMembership[] = {"创建", "添加", "逐出", "退出"};
const char* const kDefeat = "击败";
const char* const kDevelopment[] = {"帮贡", "帮旗"};

long long NowSeconds() { return os::WallMillis() / 1000; }

bool Holds(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

void FreeEvents(std::vector<std::unique_ptr<GuildEventInfo> >& events) { events.clear(); }

}  // namespace

// Reads the fields in wire order; swapping two lines would misread everything after them. Failure
// is tested once at the end, so on false the event may be partly filled and must be discarded, as
// setEventData does.
bool GuildEventInfo::Read(CDataParse& in)
{
    firstId = in.ReadINT_64();
    secondId = in.ReadINT_64();
    note = in.ReadString();
    time = in.ReadUINT();
    kind = in.ReadString();
    content = in.ReadString();
    return !in.Failed();
}

std::string GetGuildTimeXXString(const int& time)
{
    const std::time_t stamp = static_cast<std::time_t>(time);
    std::tm local = {};
    // A stamp that cannot be converted yields an empty string. The event line then begins with the
    // separating space.
    if (!localtime_r(&stamp, &local))
        return std::string();
    // tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 is passed on as
    // 2024 and 1. The values are local time, in the device's time zone.
    return CutUTF8(FormatUIText(UIText(101720048), {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                                    local.tm_min, local.tm_sec}),
                   49);
}

std::string& SwitchString(std::string& text, const std::string& search, const std::string& replacement)
{
    // An empty search would be found at every position, and the loop would never end.
    if (search.empty())
        return text;
    // Resuming behind the inserted text keeps a replacement that itself contains the search from
    // being expanded again: "a" replaced by "aa" in "a-a" gives "aa-aa" and stops.
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
    return text;
}

// Returns null when the row, the sprite frame or the patch is missing, and callers must accept
// that. Otherwise the mark is already a child of the row when it is returned.
engine::NinePatch* GuildRowHighlight(CWidget* row)
{
    if (!row)
        return nullptr;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("currency_btn2.png");
    if (!frame)
        return nullptr;
    const engine::Rect& rect = frame->getRect();
    engine::NinePatch* mark = engine::NinePatch::createWithSpriteFrame(
        frame, engine::Rect(rect.origin.x + PixelToPhysical(3), rect.origin.y + PixelToPhysical(3), PixelToPhysical(24),
                            PixelToPhysical(24)));
    if (!mark)
        return nullptr;
    mark->setContentSize(row->getContentSize());
    mark->setAnchorPoint(engine::Vec2(0, 0));
    row->addChild(mark, 1);
    return mark;
}

CGuildNews::CGuildNews() {}

CGuildNews::~CGuildNews()
{
    FreeEvents(m_events);
    CloseUI();
}

// The log is requested even when there is no parent to draw into, so events can be stored before a
// window exists. With a parent, the page is drawn at once from the events already held; a later
// answer redraws it through setEventData.
void CGuildNews::OpenUI(CWidgetForm* parent)
{
    m_pParentForm = parent;
    RequestMessage();
    if (!parent)
        return;
    // Opening twice must not leave two windows, so an earlier one is closed first, which also puts
    // filter and sort column back to 1.
    if (m_form.GetWindow())
        CloseUI();
    m_pParentForm = parent;
    if (!m_form.Load(kLayout)) {
        engine::Log::print(kLogTag, "%s cannot be read: the news tab stays closed", kLayout);
        return;
    }
    CWidgetForm* form = m_form.GetWindow();
    parent->addChild(form);
    // The boxes' texts stand on their own; only their caption colour belongs to the tab row.
    CTab* tab = Child<CTab>(form, "lable");
    if (tab)
        tab->SetEventListener(this, static_cast<WidgetCallBack>(&CGuildNews::OnClickMainTab));
    const struct {
        const char* name;
        int text;
    } boxes[] = {{"currency_news", 102510103}, {"currency_gongxian", 102510097}};
    for (const auto& b : boxes)
        if (CCheckbox* box = Child<CCheckbox>(form, b.name)) {
            box->SetText(UIText(b.text));
            if (tab)
                box->SetColor(245, 222, 179);
        }
    if (CTab* filters = Child<CTab>(form, "lable2")) {
        filters->SetEventListener(this, static_cast<WidgetCallBack>(&CGuildNews::OnClickSubTab));
        // The names checkbox_1 to checkbox_5 carry the filter number that OnClickSubTab extracts.
        for (int n = 1; n <= 5; ++n) {
            const std::string name = kFilterPrefix + std::to_string(n);
            if (CCheckbox* box = Child<CCheckbox>(form, name.c_str()))
                box->SetColor(245, 222, 179);
        }
    }
    for (int n = 1; n <= 6; ++n) {
        const std::string name = kSortPrefix + std::to_string(n);
        if (CButton* button = Child<CButton>(form, name.c_str()))
            button->SetEventListener(this, Cb(&CGuildNews::OnClickSortButton));
    }
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt7", 102510102}, {"static_txt8", 102510101}, {"static_txt9", 102510100},
                  {"static_txt10", 102510099}, {"static_txt11", 102510098}, {"static_txt", 102510096},
                  {"static_txt2", 102510095}, {"static_txt3", 102510094}, {"static_txt4", 102510093},
                  {"static_txt5", 102510092}, {"static_txt6", 102510091}};
    for (const auto& l : labels)
        Show(form, l.name, UIText(l.text));
    m_nEventFilter = 1;
    UpdateEventUI();
}

// The text form and the list rows hang below the window's scroll areas, so they are detached and
// released before the window itself closes.
void CGuildNews::CloseUI()
{
    engine::RemoveAndRelease(m_eventTextForm);
    ClearListData();
    m_nSortType = 1;
    m_nEventFilter = 1;
    m_form.Close();
}

// Works from the inside out: the highlight is a child of a row, and the rows are children of the
// container.
void CGuildNews::ClearListData()
{
    engine::RemoveAndRelease(m_highlight);
    guildgrow::ReleaseRows(m_rows);
    engine::RemoveAndRelease(m_rankContainer);
}

// The time is noted before sending and survives CloseUI, so reopening the tab within 100 seconds
// shows the stored log without asking again. The initial 0 lets the first request through.
void CGuildNews::RequestMessage()
{
    const long long now = NowSeconds();
    if (now - m_lastRequestTime < kRequestGap)
        return;
    m_lastRequestTime = now;
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kGuildNewsRequest));
    out.PushUInt64(OwnGuild());
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

void CGuildNews::setEventData(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const unsigned char mode = in.ReadUINT8();
    const short count = in.ReadINT16();
    if (in.Failed()) {
        engine::Log::print(kLogTag, "121121 of %u bytes has no count: dropped", length);
        return;
    }
    // Checked before anything is allocated, by division so that no product can overflow. With 100
    // bytes left, 100 / 32 gives 3, so a count of 4 is refused. Texts longer than empty can still
    // run past the end, which the loop catches.
    if (count > 0 && static_cast<unsigned int>(count) > GuildBytesLeft(in, length) / GuildEventInfo::kMinBytes) {
        engine::Log::print(kLogTag, "121121 of %u bytes cannot hold its %d events: dropped", length, count);
        return;
    }
    // Events are collected apart from m_events, so a message that breaks off midway leaves the old
    // log untouched, even in mode 0. A zero or negative count skips the loop.
    std::vector<std::unique_ptr<GuildEventInfo> > read;
    for (short i = 0; i < count; ++i) {
        std::unique_ptr<GuildEventInfo> event(new GuildEventInfo());
        if (!event->Read(in)) {
            engine::Log::print(kLogTag, "121121 of %u bytes ends inside event %d: dropped", length, i);
            return;
        }
        read.push_back(std::move(event));
    }
    if (mode == 0)
        FreeEvents(m_events);
    for (std::unique_ptr<GuildEventInfo>& event : read)
        m_events.push_back(std::move(event));
    // While the window is closed the call returns at once, and the events wait for the next
    // OpenUI.
    if (count > 0)
        UpdateEventUI();
}

// Reads kind and view and ignores whatever follows. Any view other than 1 means the contribution
// page.
void CGuildNews::flushUI(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const int kind = in.ReadINT();
    const int view = in.ReadINT();
    if (in.Failed()) {
        engine::Log::print(kLogTag, "refresh request of %u bytes dropped", length);
        return;
    }
    if (kind != Guild_Class_News)
        return;
    if (view == 1)
        UpdateEventUI();
    else
        UpdateMemberUI();
}

// The groups can overlap: a kind containing both "添加" and "帮旗" passes filters 2 and 4. Filter 5
// takes what none of the three groups claims, including an empty kind. Filter 1 and any number out
// of range let everything through.
bool CGuildNews::GetEventInType(const std::string& kind, int filter)
{
    bool membership = false;
    for (const char* word : kMembership)
        membership = membership || Holds(kind, word);
    bool development = false;
    for (const char* word : kDevelopment)
        development = development || Holds(kind, word);
    const bool defeat = Holds(kind, kDefeat);
    switch (filter) {
    case 2: return membership;
    case 3: return defeat;
    case 4: return development;
    case 5: return !membership && !defeat && !development;
    default: return true;
    }
}

// Example: {"t": "{@} joined", "ps": [{"name": "X"}]} becomes "[X] joined". Without "ps", or with
// an empty array, the text is returned with its "{@}" still in it; an entry without a name gives
// "[]". Entries after the first are ignored.
std::string CGuildNews::Jiejson(const std::string& content)
{
    if (content.empty())
        return content;
    Json::Value root;
    // Member lookup by name needs an object, so other JSON kinds such as a number or an array
    // leave here with the text unchanged.
    if (!ParseJsonText(content, root) || !root.isObject())
        return content;
    // A member of the wrong kind is garbled content, shown as it came; a missing one is empty.
    const Json::Value& t = root["t"];
    if (!t.isNull() && !t.isString())
        return content;
    std::string text = t.isString() ? t.asString() : std::string();
    const Json::Value& ps = root["ps"];
    if (ps.isNull())
        return text;
    if (!ps.isArray())
        return content;
    if (ps.size() == 0)
        return text;
    const Json::Value& first = ps[0u];
    if (!first.isObject())
        return content;
    const Json::Value& name = first["name"];
    if (!name.isNull() && !name.isString())
        return content;
    return SwitchString(text, "{@}", "[" + (name.isString() ? name.asString() : std::string()) + "]");
}

void CGuildNews::UpdateEventUI()
{
    CWidgetForm* form = m_form.GetWindow();
    if (!form)
        return;
    // The clamp protects the array index. A filter out of range draws into the first area, which
    // agrees with GetEventInType letting all events pass for it.
    const int filter = m_nEventFilter >= 1 && m_nEventFilter <= 5 ? m_nEventFilter : 1;
    CScrollWidget* area = Child<CScrollWidget>(form, kAreas[filter - 1]);
    if (!area)
        return;
    // Borrowed pointers into m_events, valid because the log is not changed before this method
    // returns.
    std::vector<const GuildEventInfo*> shown;
    for (const std::unique_ptr<GuildEventInfo>& event : m_events)
        if (GetEventInType(event->kind, m_nEventFilter))
            shown.push_back(event.get());
    // Stable, so events with the same second keep the order in which they were stored.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const GuildEventInfo* a, const GuildEventInfo* b) { return a->time > b->time; });
    engine::RemoveAndRelease(m_eventTextForm);
    m_eventTextForm = CWidgetForm::Node(kTextLayout);
    if (!m_eventTextForm) {
        engine::Log::print(kLogTag, "%s cannot be read: the event page stays empty", kTextLayout);
        return;
    }
    const engine::Size view = area->getContentSize();
    std::string block;
    int rows = 0;
    for (const GuildEventInfo* event : shown) {
        const int when = static_cast<int>(event->time);
        const std::string line = GetGuildTimeXXString(when) + " " + Jiejson(event->content);
        if (!block.empty())
            block += "\n";
        block += line;
        // An estimate from bytes, not characters: 7.5 units a byte, and never more than two rows
        // for a line. If PixelToPhysical left numbers unchanged and the view were 400 wide, the
        // limit would be 384: 51 bytes make 382.5 and one row, 52 make 390 and two.
        rows += static_cast<float>(line.size()) * PixelToPhysical(7.5f) > view.width - PixelToPhysical(16) ? 2 : 1;
    }
    m_nEventRows = rows;
    // The estimated height serves when the label is missing; otherwise the label's measured text
    // size replaces it below.
    engine::Size size(view.width, static_cast<float>(rows) * PixelToPhysical(21));
    if (CStaticText* label = Child<CStaticText>(m_eventTextForm.get(), "static_txt")) {
        label->SetText(block);
        label->SetColor(253, 245, 230);
        label->SetReturnWidth(label->getContentSize().width - PixelToPhysical(16));
        label->SetAlign(4);
        size = label->GetTextSize();
    }
    size.height += PixelToPhysical(10);
    area->SetContainer(m_eventTextForm.get());
    // Lines the text's top up with the view's top, since y grows upward. For a view 300 high and
    // text 500 high, y is -200 and the top edge lies at 300. Short text gets a positive y and
    // hangs from the top as well.
    m_eventTextForm->setPosition(PixelToPhysical(8), view.height - size.height);
    m_eventTextForm->setContentSize(size);
    area->SetContainerSize(size);
    area->SetDirection(1);
    area->SetMinDistance(engine::Size(size.width, PixelToPhysical(21)));
}

void CGuildNews::UpdateMemberUI()
{
    CWidgetForm* form = m_form.GetWindow();
    if (!form)
        return;
    CScrollWidget* area = Child<CScrollWidget>(form, kRankArea);
    if (!area)
        return;
    ClearListData();
    m_rankContainer = CWidgetForm::Node(kContainerLayout);
    if (!m_rankContainer) {
        engine::Log::print(kLogTag, "%s cannot be read: the contribution page stays empty", kContainerLayout);
        return;
    }
    // Signed 64-bit keys: a figure above its bound sorts first under "largest first", as
    // its size says, instead of wrapping to the end.
    std::vector<std::pair<long long, const GuildMemberInfo*> > order;
    // The map belongs to the caller of setGongXieData and must outlive its use here. Before that
    // call the pointer is null and the page is drawn with no rows.
    if (m_pMemberMap)
        for (const auto& entry : *m_pMemberMap) {
            const GuildMemberInfo& m = entry.second;
            long long key = 0;
            // Subtracting from a constant turns the order round, so the largest figure gets the
            // smallest key and ends on top. Contributions of 700 and 300 under type 2 give 999300
            // and 999700; 999700 is placed first, at the bottom, and 999300 above it. The default
            // uses the join time itself, which puts the earliest member on top.
            switch (m_nSortType) {
            case 2: key = 1000000LL - static_cast<long long>(m.given1); break;
            case 3: key = 1000000LL - static_cast<long long>(m.given2); break;
            case 4: key = 100000LL - static_cast<long long>(m.given3); break;
            case 5: key = 100000LL - static_cast<long long>(m.given4); break;
            case 6: {
                // Held well inside 64 bits, so the difference cannot overflow.
                const long long money = std::max(-(1LL << 62), std::min(m.givenMoney, 1LL << 62));
                key = 10000000000LL - money;
                break;
            }
            default: key = static_cast<long long>(m.joinTime); break;
            }
            order.push_back({key, &m});
        }
    // With no members the container simply takes the size of the visible area.
    engine::Size size = area->getContentSize();
    float lastHeight = 0;
    if (!order.empty()) {
        // ShowDataLineUI adds to the height with each row, so the totals must start at zero or the
        // previous drawing would be counted too.
        m_contentWidth = 0;
        m_contentHeight = 0;
        float y = 0;
        // Largest key first, equal keys by descending id: rows stack upward, so the
        // smallest key ends on top and equal keys read in id order.
        std::sort(order.begin(), order.end(), [](const std::pair<long long, const GuildMemberInfo*>& a,
                                                 const std::pair<long long, const GuildMemberInfo*>& b) {
            if (a.first != b.first)
                return a.first > b.first;
            return a.second->memberId > b.second->memberId;
        });
        for (const auto& entry : order) {
            const float h = ShowDataLineUI(entry.second, y);
            // A row whose layout fails to load returns 0 and takes no space; the scroll step keeps
            // the height of the last row that did load.
            if (h > 0)
                lastHeight = h;
        }
        size = engine::Size(m_contentWidth, m_contentHeight);
    }
    m_contentWidth = size.width;
    m_contentHeight = size.height;
    area->SetContainer(m_rankContainer.get());
    m_rankContainer->setPositionY(area->getContentSize().height - size.height);
    m_rankContainer->setContentSize(size);
    area->SetContainerSize(size);
    area->SetDirection(1);
    area->SetMinDistance(engine::Size(size.width, lastHeight));
}

// Appends one row at y and moves y up by the row's height for the next call. m_rankContainer must
// exist, so UpdateMemberUI creates it first. The row is also kept in m_rows, from which
// ClearListData releases it.
float CGuildNews::ShowDataLineUI(const GuildMemberInfo* member, float& y)
{
    if (!member || !m_rankContainer)
        return 0;
    engine::RefPtr<CWidgetForm> row = CWidgetForm::Node(kRowLayout);
    if (!row)
        return 0;
    const engine::Size rowSize = row->getContentSize();
    m_contentWidth = rowSize.width;
    m_contentHeight += rowSize.height;
    row->setPosition(0, y);
    y += rowSize.height;
    m_rankContainer->addChild(row.get());
    row->SetName(Int64ToString(member->memberId));
    m_rows.push_back(row);
    row->SetClickEventListener(this, static_cast<WidgetCallBack>(&CGuildNews::onClickDataLine));
    Show(row.get(), "static_txt", member->memberName, kWhite);
    const unsigned int given[] = {member->given1, member->given2, member->given3, member->given4};
    for (int n = 0; n < 4; ++n) {
        // The four figures go to static_txt2 to static_txt5, as static_txt holds the name.
        const std::string name = "static_txt" + std::to_string(n + 2);
        Show(row.get(), name.c_str(), std::to_string(given[n]), kWhite);
    }
    // A negative amount is shown as 0, because converting it to unsigned would print a huge
    // number. Sorting uses the signed amount, so such a member still ranks below one with a true
    // 0.
    Show(row.get(), "static_txt6",
         GetFormatNumber(member->givenMoney > 0 ? static_cast<unsigned long long>(member->givenMoney) : 0ULL), kWhite);
    return rowSize.height;
}

void CGuildNews::onClickDataLine(CWidget* row)
{
    // Removing the old mark first keeps at most one row highlighted.
    engine::RemoveAndRelease(m_highlight);
    m_highlight = GuildRowHighlight(row);
}

void CGuildNews::OnClickMainTab(CWidget* box)
{
    // Going to the news page resets the filter to 1 and frees the contribution rows, while the
    // sort column is kept for the next visit. Any other box, or null, asks for the contributions.
    if (box && box->GetName() == "currency_news") {
        m_nEventFilter = 1;
        ClearListData();
        GotoSort(Guild_Class_News, 1, 0);
        return;
    }
    GotoSort(Guild_Class_News, 0, 0);
}

void CGuildNews::OnClickSubTab(CWidget* box)
{
    if (!box)
        return;
    // The prefix is 9 characters long, so for "checkbox_3" the number is taken from position 9,
    // giving filter 3. It has to be stored before GotoSort, since the redraw reads it.
    m_nEventFilter = NumberFrom(box->GetName(), std::string(kFilterPrefix).size());
    GotoSort(Guild_Class_News, 1, 0);
}

void CGuildNews::OnClickSortButton(CWidget* button)
{
    if (!button)
        return;
    // Same scheme with a 15-character prefix: "faction_paixu_u4" selects column 4. Tapping the
    // same column again keeps the order, as there is no reversed direction.
    m_nSortType = NumberFrom(button->GetName(), std::string(kSortPrefix).size());
    GotoSort(Guild_Class_News, 0, 0);
}

}  // namespace Dax
