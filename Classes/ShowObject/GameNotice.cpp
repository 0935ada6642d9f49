/*
 * Decodes notice messages and keeps the timed texts that result. MessageProc reads a payload,
 * fills its numbered marks and passes the text either straight to the marquee or through _Route to
 * the report rows, the tip list or nowhere. Texts pushed by event or direct call join the same
 * lists. Expiry is in whole seconds from _Now: update() takes down what has run out, while
 * insertTo and UpdateShow make room as new texts arrive.
 */
#include "ShowObject/GameNotice.h"

#include <json/json.h>

#include <memory>
#include <sstream>

#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const unsigned int kLastMainPathId = 109109;
const unsigned int kIgnoredId = 109110;
const unsigned int kSystemNotice = 109102;
const unsigned int kFirstUntypedId = 109107;

CGameNotice::MapNameSource s_mapNames = nullptr;

// Reads n parameter strings; a count of 0 or below reads none.
std::vector<std::string> ReadParams(CDataParse& in, short count) {
    std::vector<std::string> params;
    // Stops at the first failed read, so a large count in a short payload ends early; callers test
    // Failed() again and then discard the list.
    for (short i = 0; i < count && !in.Failed(); ++i)
        params.push_back(in.ReadString());
    return params;
}

void FillMarks(std::string& text, const std::vector<std::string>& params) {
    for (size_t k = 0; k < params.size(); ++k) {
        // Marks count from 1: "{1} met {2}" with the values A and B becomes "A met B". Each value
        // fills one occurrence, so a mark that appears twice keeps its second copy.
        const std::string mark = "{" + std::to_string(k + 1) + "}";
        CGameNotice::SwitchAtNumber(text, mark, params[k]);
    }
}

}  // namespace

CGameNotice::CGameNotice() {
    if (m_reportWindow.Load("ui/report.ui"))
        m_reportWindow.Place();
    m_announceWindow.Load("ui/announcement.ui");
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        m_listeners.Listen(bus, this, &CGameNotice::OnNoticeMessage);
        m_listeners.Listen(bus, this, &CGameNotice::OnReportMessage);
    }
}

CGameNotice::~CGameNotice() { m_listeners.Clear(); }

void CGameNotice::OnNoticeMessage(CNoticeMessageEvent& event) { PushMessage(event.strText); }

void CGameNotice::OnReportMessage(CReportMessageEvent& event) {
    SendNoticeMsg(static_cast<Notice_type>(event.nType), event.strText.c_str());
}

int CGameNotice::_Now() { return static_cast<int>(os::WallMillis() / 1000); }

bool CGameNotice::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    if (id == kIgnoredId)
        return true;
    CDataParse in(payload, length);
    if (id > kLastMainPathId) {
        // The plain marquee path: no tabs, no JSON.
        in.ReadUINT8();
        in.ReadINT();
        std::string text = in.ReadString();
        const short count = static_cast<short>(in.ReadUINT16());
        std::vector<std::string> params = ReadParams(in, count);
        if (in.Failed()) {
            Sarnik::CLog::Log("GameNotice.log", "notice %u cut short, dropped", id);
            return false;
        }
        FillMarks(text, params);
        PushGlobalMessage(text);
        return true;
    }
    // Ids from 109107 to 109109 carry no type byte; reading one would shift every later field.
    // They count as type 0 and end in the tip list.
    const int type = id >= kFirstUntypedId ? static_cast<int>(kTypeBan) : static_cast<int>(in.ReadUINT8());
    std::string text = in.ReadString();
    // This id alone has an extra integer between text and count; it is read only to reach the
    // count.
    if (id == kSystemNotice)
        in.ReadINT();
    const short count = in.ReadINT16();
    std::vector<std::string> params = ReadParams(in, count);
    if (in.Failed()) {
        Sarnik::CLog::Log("GameNotice.log", "notice %u cut short, dropped", id);
        return false;
    }
    // Runs before the marks are filled, so tabs inside parameter values stay.
    for (char& c : text) {
        if (c == '\t')
            c = ' ';
    }
    FillMarks(text, params);
    // These two skip both the routing by type and the JSON step: their text goes to the marquee as
    // filled.
    if (id == 109104 || id == 109105) {
        PushGlobalMessage(text);
        return true;
    }
    // The quote tells a JSON object from plain text that begins with an unfilled mark such as
    // "{1}".
    if (text.size() >= 2 && text[0] == '{' && text[1] == '"')
        text = ExpandJsonText(text);
    _Route(type, text);
    return true;
}

void CGameNotice::_Route(int type, std::string& text) {
    switch (type) {
    case kTypeMarquee:
        PushGlobalMessage(text);
        break;
    case kTypeReport:
        PushMessage(text);
        break;
    case kTypeChatOnly:
        break;
    default:
        insertTo(type, text);
        break;
    }
}

std::string& CGameNotice::SwitchAtNumber(std::string& text, const std::string& mark, const std::string& value) {
    const size_t at = text.find(mark);
    if (at != std::string::npos && !mark.empty())
        text.replace(at, mark.size(), value);
    return text;
}

std::string CGameNotice::ExpandJsonText(const std::string& text) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) {
        Sarnik::CLog::Log("GameNotice.log", "notice text is not a JSON object");
        return std::string();
    }
    const Json::Value& t = root["t"];
    std::string out = t.isString() ? t.asString() : std::string();
    const Json::Value& ps = root["ps"];
    const Json::ArrayIndex count = ps.isArray() ? ps.size() : 0;
    static const std::string kMark = "{@}";
    // Elements are used from two up; with none or one the first mark is just blanked.
    if (count <= 1) {
        SwitchAtNumber(out, kMark, std::string());
        return out;
    }
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const Json::Value& element = ps[i];
        std::string value;
        if (element.isObject()) {
            const Json::Value& kind = element["type"];
            const int k = kind.isInt() ? kind.asInt() : 0;
            if (k == 1 && element["name"].isString()) {
                value = element["name"].asString();
            } else if (k == 2 && element["mapid"].isUInt()) {
                // A map the table does not hold gives an empty name.
                if (!s_mapNames || !s_mapNames(static_cast<int>(element["mapid"].asUInt()), value))
                    value.clear();
            }
        }
        // One mark is used up per element even when its value is empty, which keeps later names in
        // their places: an unknown map first and a name second leave mark one blank and put the
        // name in mark two.
        SwitchAtNumber(out, kMark, value);
    }
    return out;
}

void CGameNotice::SetMapNameSource(MapNameSource source) { s_mapNames = source; }

void CGameNotice::update(float dt) {
    (void)dt;
    const int now = _Now();
    if (m_bMarqueePlaying && now >= m_nMarqueeEnd)
        m_bMarqueePlaying = false;
    // Looked at before expired rows go, so the visible flag drops on the update after the one that
    // removed the last row.
    if (m_reportRows.empty()) {
        m_bReportVisible = false;
    } else {
        for (auto it = m_reportRows.begin(); it != m_reportRows.end();) {
            // A row pushed at second 100 expires at 102 and goes at 103.
            if (it->nExpiry < now)
                it = m_reportRows.erase(it);
            else
                ++it;
        }
    }
    for (STip& tip : m_tips) {
        // A tip from second 100 expires at 103 and is hidden here at 105; UpdateTishi may erase it
        // from 104 on, when another tip arrives.
        if (tip.nExpiry + 1 < now)
            tip.bShown = false;
    }
}

void CGameNotice::OnResume() {
    if (m_bMarqueePlaying && m_announceWindow.GetWindow())
        m_announceWindow.GetWindow()->RefreshFont();
    if (m_reportWindow.GetWindow())
        m_reportWindow.GetWindow()->RefreshFont();
}

void CGameNotice::PushMessage(const std::string& text) {
    m_pendingReport.push_back(text);
    UpdateShow();
}

void CGameNotice::PushGlobalMessage(const std::string& text) {
    // An announcement on screen is cut off: nothing is queued.
    m_strMarquee = text;
    m_bMarqueePlaying = true;
    m_nMarqueeEnd = _Now() + kMarqueeSeconds;
}

void CGameNotice::UpdateShow() {
    if (m_pendingReport.empty())
        return;
    // Makes room for the newcomers by dropping the oldest rows. With two rows shown and two
    // pending, 2 + 2 - 3 = 1 row goes; three or more pending clear the window.
    const size_t pending = m_pendingReport.size();
    size_t drop = 0;
    if (pending >= kMaxReportRows)
        drop = m_reportRows.size();
    else if (pending + m_reportRows.size() > kMaxReportRows)
        drop = pending + m_reportRows.size() - kMaxReportRows;
    for (size_t i = 0; i < drop && !m_reportRows.empty(); ++i)
        m_reportRows.pop_front();
    int row = 1;
    for (SReportRow& entry : m_reportRows)
        entry.nRow = row++;
    const int now = _Now();
    // Newest first, so a batch of more than three loses its oldest texts.
    for (auto it = m_pendingReport.rbegin(); it != m_pendingReport.rend() && row <= kMaxReportRows; ++it) {
        SReportRow entry;
        entry.nExpiry = now + 2;
        entry.strText = *it;
        entry.nRow = row++;
        m_reportRows.push_back(entry);
        m_bReportVisible = true;
    }
    m_pendingReport.clear();
}

void CGameNotice::insertTo(int type, std::string& text) {
    const int now = _Now();
    if (!m_tips.empty() && m_tips.back().nExpiry < now)
        m_strLastTip.clear();
    if (text == m_strLastTip)
        return;
    // Remembered before the indent below is added; otherwise the next identical text would not
    // match.
    m_strLastTip = text;
    UpdateTishi();
    // Trimmed before the push, so the list can hold three older tips plus the new one.
    while (m_tips.size() > kMaxTipsKept)
        m_tips.pop_front();
    text.insert(0, "    ");
    STip tip;
    tip.nExpiry = now + 3;
    tip.nType = type;
    tip.strText = text;
    m_tips.push_back(tip);
}

void CGameNotice::UpdateTishi() {
    const int now = _Now();
    for (auto it = m_tips.begin(); it != m_tips.end();) {
        if (!it->bShown || it->nExpiry < now)
            it = m_tips.erase(it);
        else
            ++it;
    }
}

}  // namespace Dax
