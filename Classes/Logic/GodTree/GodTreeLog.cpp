// The guild tree log page: what the guild's members did at the tree, filtered by today,
// yesterday or other days, in a list that holds only the lines near the view.

#include <cstdio>
#include <ctime>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/SpriteTreePacket.h"
#include "Config/UITextFormat.h"
#include "Logic/GodTree/GodTree.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

// Filters the guild's log by day and shows it in a scroll list that creates line widgets only for
// a window of indexes. A button stores its type in m_nLogType and calls ShowBangHuiLog, which
// builds the first window and registers CallBackLogAreaScroll. While scrolling, that callback
// filters again by m_nLogType and swaps single lines. Day tests use the clock handed to
// SetServerClock, so it has to be set before the log is shown.
const char* const CGodTree::kLogLayout = "ui/tree_message.ui";
const char* const CGodTree::kLogListLayout = "ui/party_container.ui";
const char* const CGodTree::kLogLineLayout = "ui/singlemessage.ui";

namespace {

const float kLinePitch = 30.f;
const float kStepWidth = 822.f;
const std::size_t kLineBytes = 511;  // a line's buffer less its terminator
const unsigned long kLineAlign = 20;

// Shared by all CGodTree objects. While it is null, IsTypeLog takes second 0 of the epoch as the
// present.
CGodTree::ServerClock s_serverClock = nullptr;

// Breaks seconds down in the device's time zone, so day borders and printed times follow the
// device. It returns false when the conversion fails, and out is then not to be used.
bool Local(long long seconds, std::tm& out)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    return localtime_r(&t, &out) != nullptr;
}

}  // namespace

void CGodTree::SetServerClock(ServerClock clock) { s_serverClock = clock; }

bool CGodTree::InitTreeLog()
{
    if (m_log.GetWindow() || !m_log.Load(kLogLayout))
        return false;
    m_log.Bind("today", m_pLogButtonToday);
    m_log.Bind("yesterday", m_pLogButtonYesterday);
    m_log.Bind("else", m_pLogButtonOther);
    m_log.Bind("content_form", m_pLogContentForm);
    m_log.Bind("flip_area", m_pLogScroll);
    if (!m_log.AllBound()) {
        m_log.Close();
        return false;
    }
    m_pLogButtonToday->SetText(UIText(103210016));
    m_pLogButtonYesterday->SetText(UIText(103210017));
    m_pLogButtonOther->SetText(UIText(103210018));
    m_pLogButtonToday->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::BangHuiLogTodayClick));
    m_pLogButtonYesterday->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::BangHuiLogYesterdayClick));
    m_pLogButtonOther->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::BangHuiLogOtherClick));
    // Unlike the guild page, the log counts as failed without its parent form, and the loaded
    // layout is closed again.
    if (!m_pFruitLogForm) {
        m_log.Close();
        return false;
    }
    m_pFruitLogForm->addChild(m_log.GetWindow());
    return true;
}

// Compares calendar days, not spans of 24 hours. If today is the 14th, an entry of the 13th gives
// 14 - 13 = 1 and counts as yesterday, even if it is only minutes old. Types other than 0, 1 and 2
// match nothing, and so does a time that cannot be converted.
bool CGodTree::IsTypeLog(int type, int time) const
{
    const long long now = s_serverClock ? static_cast<long long>(s_serverClock()) : 0;
    std::tm today = {};
    std::tm entry = {};
    if (!Local(now, today) || !Local(time, entry))
        return false;
    const bool sameMonth = today.tm_year == entry.tm_year && today.tm_mon == entry.tm_mon;
    const bool isToday = sameMonth && today.tm_mday == entry.tm_mday;
    // Bounded by the month: the 1st's yesterday is another day.
    const bool isYesterday = sameMonth && today.tm_mday - entry.tm_mday == 1;
    switch (type) {
    case 0: return isToday;
    case 1: return isYesterday;
    case 2: return !isToday && !isYesterday;
    default: return false;
    }
}

// Walks the log backwards, so index 0 is the last matching entry of m_vecFruitLog. The pointers go
// into that vector and hold only until it changes, which is why callers build the list afresh and
// do not keep it.
std::vector<const SGuildFruitLog*> CGodTree::_FilteredLog(int type) const
{
    std::vector<const SGuildFruitLog*> out;
    for (auto it = m_vecFruitLog.rbegin(); it != m_vecFruitLog.rend(); ++it)
        if (IsTypeLog(type, static_cast<int>(it->nTime)))
            out.push_back(&*it);
    return out;
}

void CGodTree::ShowBangHuiLog() { ShowBangHuiLog(m_nLogType); }

// type should equal m_nLogType, as the button handlers ensure: the scroll callback filters by the
// member, and a different type here would mix lines of two filters.
void CGodTree::ShowBangHuiLog(int type)
{
    if (!m_log.GetWindow() || !m_pLogButtonToday || !m_pLogButtonYesterday || !m_pLogButtonOther || !m_pLogScroll)
        return;
    m_pLogScroll->removeAllChildrenWithCleanup(true);
    CWidgetForm* content = CWidgetForm::Node(kLogListLayout);
    if (!content)
        return;
    content->removeAllChildrenWithCleanup(true);
    const std::vector<const SGuildFruitLog*> lines = _FilteredLog(type);
    const int n = static_cast<int>(lines.size());
    // Only the highest indexes are built, since they stand at the top. If the limit were 20, 50
    // lines would give first = 30 and last = 49. With no lines first is 0 and last is -1, and the
    // loop does not run.
    const int shown = n < kMostLogLines + 1 ? n : kMostLogLines;
    const int first = n - shown;
    const int last = n - 1;
    for (int i = first; i <= last; ++i)
        AddLogItem(i, content, lines[static_cast<size_t>(i)]);
    const engine::Size& view = m_pLogScroll->getContentSize();
    // The height covers all n lines, not just those built, so the scroll range is right from the
    // start. AddLogItem places lines by the line layout's own height, so that height and
    // kLinePitch have to agree.
    const float height = PixelToPhysical(kLinePitch) * static_cast<float>(n);
    content->setContentSize(engine::Size(view.width, height));
    // The content's top meets the list's top: the line of index n - 1 stands there.
    const float y = view.height - height;
    content->setPosition(0.f, y);
    m_pLogScroll->SetContainer(content);
    m_pLogScroll->SetDirection(1);
    m_pLogScroll->SetMinDistance(engine::Size(PixelToPhysical(kStepWidth), PixelToPhysical(kLinePitch)));
    // Tells the scroll widget which indexes exist already, so it can name the lines to remove and
    // add from there.
    m_pLogScroll->SetBasicStartEnd(engine::Vec2(0.f, y), first, last);
    m_pLogScroll->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(&CGodTree::CallBackLogAreaScroll));
}

void CGodTree::AddLogItem(int index, CWidgetForm* container, const SGuildFruitLog* entry)
{
    if (!container || !entry)
        return;
    CWidgetForm* line = CWidgetForm::Node(kLogLineLayout);
    CStaticText* text = line ? dynamic_cast<CStaticText*>(line->GetChild("static_txt")) : nullptr;
    if (!text)
        return;
    text->SetText(ConvertLog(entry));
    text->SetColor(255, 153, 18);
    text->SetAlign(kLineAlign);
    line->SetName(std::to_string(index));
    // The tag is how CallBackLogAreaScroll finds the line again when it has to be removed.
    line->setTag(index);
    // Positions grow upwards from the content's bottom, so index 0 is the lowest line.
    line->setPosition(0.f, line->getContentSize().height * static_cast<float>(index));
    container->addChild(line);
}

void CGodTree::CallBackLogAreaScroll(int removeIndex, int addIndex)
{
    CWidgetForm* content = m_pLogScroll ? m_pLogScroll->GetContainer() : nullptr;
    if (!content)
        return;
    const std::vector<const SGuildFruitLog*> lines = _FilteredLog(m_nLogType);
    const int n = static_cast<int>(lines.size());
    // The indexes come from the scroll widget: lines outside the list are never touched.
    if (removeIndex >= 0 && removeIndex < n)
        if (CWidgetForm* line = dynamic_cast<CWidgetForm*>(content->getChildByTag(removeIndex)))
            line->removeFromParentAndCleanup(true);
    if (addIndex >= 0 && addIndex < n)
        AddLogItem(addIndex, content, lines[static_cast<size_t>(addIndex)]);
}

// Turns one entry into its display line. An entry with an unknown fruit or log type gives an empty
// text; AddLogItem still adds that line, so the other lines keep their places.
std::string CGodTree::ConvertLog(const SGuildFruitLog* entry) const
{
    if (!entry)
        return std::string();
    std::tm when = {};
    char stamp[32] = {};
    if (Local(entry->nTime, when))
        std::snprintf(stamp, sizeof stamp, "%02d/%02d %02d:%02d", when.tm_mon + 1, when.tm_mday, when.tm_hour,
                      when.tm_min);
    CSpriteTreePacket* table = CSpriteTreePacket::GetInstance();
    const std::string fruit = table ? table->GetFruitName(static_cast<int>(entry->nGroupID)) : std::string();
    if (fruit.empty())
        return std::string();
    std::string word;
    // Only the kinds -1 to -4 have a word; others leave it empty in the finished line.
    switch (entry->nRewardKind) {
    case -1: word = UIText(103220023); break;
    case -2: word = UIText(103220024); break;
    case -3: word = UIText(103220025); break;
    case -4: word = UIText(103220026); break;
    default: break;
    }
    const std::string name = entry->strActorName;
    const int amount = static_cast<int>(entry->nRewardAmount);
    const int number = static_cast<int>(entry->nNumber);
    // The actor's name is only ever an argument.
    switch (entry->byLogType) {
    // The order of the values has to match the placeholders of each text. It differs by type: type
    // 3 takes the fruit before the name.
    case 0: return FormatUIValues(UIText(103220027), {stamp, name, fruit, word, amount}, kLineBytes);
    case 1: return FormatUIValues(UIText(103220028), {stamp, name, fruit, word, amount, number}, kLineBytes);
    case 2: return FormatUIValues(UIText(103220030), {stamp, name, fruit, number}, kLineBytes);
    case 3: return FormatUIValues(UIText(103220029), {stamp, fruit, name}, kLineBytes);
    default: return std::string();
    }
}

void CGodTree::BangHuiLogTodayClick(CWidget* widget)
{
    (void)widget;
    // Stored before the list is drawn, because later scroll callbacks read the member to choose
    // their lines.
    m_nLogType = 0;
    ShowBangHuiLog(m_nLogType);
}

void CGodTree::BangHuiLogYesterdayClick(CWidget* widget)
{
    (void)widget;
    m_nLogType = 1;
    ShowBangHuiLog(m_nLogType);
}

void CGodTree::BangHuiLogOtherClick(CWidget* widget)
{
    (void)widget;
    m_nLogType = 2;
    ShowBangHuiLog(m_nLogType);
}

}  // namespace Dax
