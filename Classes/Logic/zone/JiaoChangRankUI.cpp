/*
 * Shows the drill ground's time, score and ranking by pulling them from the current zone object
 * whenever an event names what has changed. The event carries just a kind number; the handler
 * picks the matching refresh, which reads the zone through CurrentDrillZone. CreateUI must succeed
 * first, since it binds the widgets the refreshes write to. The remaining time is the exception to
 * the pulling: it is copied once per event and then counted down by Update.
 */
#include "Logic/zone/JiaoChangRankUI.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Logic/zone/JiaoChangeZone.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

namespace {

const char* const kLog = "CJiaoChangRankUI.log";
// Counts bytes of the row number and name together, so a Chinese character uses up three.
const std::size_t kWholeRow = 21;  // a row text up to this many bytes shows whole

// Apart from static_txt0, these widgets are bound again in _Init and their text is later replaced
// by live values.
const SDrillText kFixedTexts[] = {{"static_time", 104510009}, {"static_txt0", 104510010}, {"static_txt1", 104510011},
                   {"static_txt2", 104510012},  {"static_txt3", 104510013}, {"static_txt4", 104510014},
                   {"static_txt5", 104510015},  {"static_txt6", 104510016}, {"static_txt7", 104510017}};

// Sets visibility as well as text, because _Init leaves the bound widgets hidden until they have
// something to show.
void Show(CStaticText* text, const std::string& value)
{
    text->SetText(value);
    text->setVisible(true);
}

} // namespace

const char* const CJiaoChangRankUI::kLayout = "ui/jiaochang.ui";

CJiaoChangRankUI::CJiaoChangRankUI() {}

CJiaoChangRankUI::~CJiaoChangRankUI() { _Clear(); }

bool CJiaoChangRankUI::CreateUI() { return _Init(); }

bool CJiaoChangRankUI::InitContentTxt()
{
    return SetDrillTexts(m_window, kFixedTexts, sizeof kFixedTexts / sizeof kFixedTexts[0], kLog);
}

bool CJiaoChangRankUI::_Init()
{
    // Makes a repeated CreateUI start afresh, without a second listener or an old window left
    // behind.
    _Clear();
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CJiaoChangRankUI::_Init node the jiaochang ui file failed!!!");
        return false;
    }
    if (!InitContentTxt()) {
        m_window.Close();
        return false;
    }
    // The outcome is only remembered here; it is judged after the row loop, so a missing row
    // widget is logged first.
    const bool timeAndScores = m_window.Bind("static_time", m_pTime) && m_window.Bind("static_txt6", m_pScore) &&
                               m_window.Bind("static_txt7", m_pCombo);
    for (int r = 0; r < kRows; ++r) {
        // Widget names count from 1: row 0 uses static_txt1 and static_txt1_n, row 4 static_txt5
        // and static_txt5_n.
        const std::string name = "static_txt" + std::to_string(r + 1);
        const std::string score = name + "_n";
        if (!m_window.Bind(name.c_str(), m_pNames[r]) || !m_window.Bind(score.c_str(), m_pScores[r])) {
            Sarnik::CLog::Log(kLog, "CJiaoChangRankUI::_Init get rank child failed!!!");
            m_window.Close();
            return false;
        }
    }
    if (!timeAndScores) {
        Sarnik::CLog::Log(kLog, "CJiaoChangRankUI::_Init get child failed!!!");
        m_window.Close();
        return false;
    }
    for (int r = 0; r < kRows; ++r) {
        m_pNames[r]->setVisible(false);
        m_pScores[r]->setVisible(false);
    }
    m_pTime->setVisible(false);
    m_pScore->setVisible(false);
    m_pCombo->setVisible(false);
    if (!m_window.Place())
        return false;
    // Listening starts once the window is placed, so the failure exits above leave no handler
    // registered.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CJiaoChangRankUI::_OnJiaoChangeDataChange);
    // A ranking that arrived before this window existed raised its event unheard, so it is fetched
    // here.
    if (CurrentDrillZone())
        _RefreshRankList();
    return true;
}

void CJiaoChangRankUI::_Clear()
{
    m_listeners.Clear();
    m_window.Close();
}

void CJiaoChangRankUI::_OnJiaoChangeDataChange(CJCDataUpdate& event)
{
    switch (event.nType) {
    case 1:
        // The zone's figure is divided by 10000 to get the seconds that Update counts down: 600000
        // becomes 60.
        if (CJiaoChangeZone* zone = CurrentDrillZone())
            m_fRemainTime = zone->GetChanllageTime() / 10000.f;
        break;
    case 2:
        _RefreshRankList();
        break;
    case 3:
        _RefreshJiFen();
        break;
    default:
        break;
    }
}

void CJiaoChangRankUI::_RefreshJiFen()
{
    CJiaoChangeZone* zone = CurrentDrillZone();
    if (!zone || !m_window.GetWindow() || !m_pScore || !m_pCombo)
        return;
    const SCurrentInfo& current = zone->GetCurrentInfo();
    Show(m_pScore, UIText(104520001) + std::to_string(current.nCurScore));
    Show(m_pCombo, UIText(104520002) + std::to_string(current.nMaxCombo));
}

void CJiaoChangRankUI::_RefreshRankList()
{
    if (!CZoneManager::GetInstance()) {
        Sarnik::CLog::Log(kLog, "CJiaoChangRankUI::_RefreshRankList get zone manager instance failed!!!");
        return;
    }
    CJiaoChangeZone* zone = CurrentDrillZone();
    if (!zone || !m_window.GetWindow())
        return;
    const std::vector<SJCRankList> rows = zone->GetRankList();
    // Blanks the five rows first, so a ranking shorter than the last one leaves no old names
    // standing.
    for (int r = 0; r < kRows; ++r) {
        if (!m_pNames[r] || !m_pScores[r])
            return;
        m_pNames[r]->setVisible(false);
        m_pScores[r]->setVisible(false);
    }
    for (std::size_t r = 0; r < rows.size() && r < static_cast<std::size_t>(kRows); ++r) {
        Show(m_pNames[r], RowText(static_cast<int>(r) + 1, rows[r].strName));
        Show(m_pScores[r], std::to_string(rows[r].nScore));
    }
}

// Keeps the part up to "]" and as many whole three-byte characters as fit after it. For "1[S1]"
// and eight Chinese characters (29 bytes) p is 4, n is 5 and keep is 20, which leaves five
// characters and "...". Without a bracket p is -1 and keep is 21.
std::string CJiaoChangRankUI::RowText(int row, const std::string& name)
{
    const std::string text = std::to_string(row) + name;
    if (text.size() <= kWholeRow)
        return text;
    const std::string::size_type bracket = text.find(']');
    const long p = bracket == std::string::npos ? -1 : static_cast<long>(bracket);
    const long n = (20 - p) / 3;
    long keep = p + 1 + 3 * n;
    if (keep < 0)
        keep = 0;
    std::size_t cut = static_cast<std::size_t>(keep) < text.size() ? static_cast<std::size_t>(keep) : text.size();
    // Back to the start of the character the byte count ends in: a name is never split
    // inside a UTF-8 sequence.
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "...";
}

void CJiaoChangRankUI::Update(float dt)
{
    // Covers both the initial -1, before a time has come, and a countdown that has run out; the
    // text last drawn then stays.
    if (m_fRemainTime <= 0.f)
        return;
    // The fraction is dropped: 59.9 seconds left read 00:00:59.
    const int seconds = static_cast<int>(m_fRemainTime);
    if (m_window.GetWindow() && m_pTime) {
        std::string text;
        Show(m_pTime, UIText(104520003) + _GetTimeString(seconds, text));
    }
    m_fRemainTime -= dt;
}

std::string CJiaoChangRankUI::_GetZeroFormat(int value, std::string& out)
{
    out = (value >= 0 && value <= 9 ? "0" : "") + std::to_string(value);
    return out;
}

// Fills out and returns a copy of it. For 3725 the parts are 1, 125 / 60 = 2 and 5, giving
// "01:02:05"; from 100 hours on the first part simply grows wider.
std::string CJiaoChangRankUI::_GetTimeString(int seconds, std::string& out)
{
    std::string h, m, s;
    if (seconds < 0)
        out.clear();
    else if (seconds < 60)
        out = "00:00:" + _GetZeroFormat(seconds, s);
    else if (seconds < 3600)
        out = "00:" + _GetZeroFormat(seconds / 60, m) + ":" + _GetZeroFormat(seconds % 60, s);
    else
        out = _GetZeroFormat(seconds / 3600, h) + ":" + _GetZeroFormat(seconds % 3600 / 60, m) + ":" +
              _GetZeroFormat(seconds % 60, s);
    return out;
}

} // namespace Dax
