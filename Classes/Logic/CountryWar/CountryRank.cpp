/*
 * Shows the ranking grid and fills it from a server reply. The constructor runs Init, which asks
 * for the ranking only after it has found its widgets. m_bReady keeps the result, and without it
 * UpdateContent and ClearTextContent do nothing, so the grid's pointers are not used while some
 * may be null. The destructor posts the message for the ranking button.
 */
#include "Logic/CountryWar/CountryRank.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CCountryRank::kLayout = "ui/country_zhengba_paihang.ui";

namespace {

const char* const kLog = "CountryRank.log";

struct Row {
    RankListItem names;
    int rank = 0, first = 0, second = 0, third = 0, fourth = 0, flag = 0;
};

} // namespace

CCountryRank::CCountryRank()
{
    // A constructor has no result to return, so a failed Init is reported by the close message and
    // by IsReady.
    m_bReady = Init();
    if (!m_bReady)
        ::SendMsg(MsgId::kCountryRankClose, nullptr, 0);
}

CCountryRank::~CCountryRank()
{
    m_window.Close();
    ::SendMsg(MsgId::kCountryRankButtonMake, nullptr, 0);
}

bool CCountryRank::Init()
{
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "m_pCountryRank创建失败...");
        return false;
    }
    if (!m_window.Place())
        return false;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Column part first, then row: the first cell is static_txt31, the last static_txt911.
            // The headers from static_txt212 on carry 12 in the row's place.
            const std::string name = "static_txt" + std::to_string(c + 3) + std::to_string(r + 1);
            m_pGrid[r][c] = m_window.Find<CStaticText>(name.c_str());
            if (!m_pGrid[r][c])
                return false;
        }
    const struct {
        const char* name;
        int text;
    } headers[] = {{"static_txt", 106210044},    {"static_txt212", 106210043}, {"static_txt312", 106210042},
                   {"static_txt412", 106210041}, {"static_txt512", 106210040}, {"static_txt612", 106210039},
                   {"static_txt712", 106210038}, {"static_txt812", 106210037}, {"static_txt912", 106210036}};
    // Looks for all nine headers before setting one, which lets the next loop use Find's result
    // unchecked.
    for (const auto& h : headers)
        if (!m_window.Find<CStaticText>(h.name))
            return false;
    for (const auto& h : headers)
        m_window.Find<CStaticText>(h.name)->SetText(UIText(h.text));
    m_pClose = m_window.Find<CButton>("currency_btn_close_u21");
    if (!m_pClose)
        return false;
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CCountryRank::OnBtnCloseClicked));
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kCountryRankQuery));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    return true;
}

std::string CCountryRank::CountText(int count)
{
    // 19999 is shown in full, while 20000 becomes 2 with the suffix; so does 29999, as the
    // division drops the rest.
    if (count < 20000)
        return std::to_string(count);
    return std::to_string(count / 10000) + UIText(107320101);
}

void CCountryRank::ClearTextContent()
{
    if (!m_bReady)
        return;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            m_pGrid[r][c]->SetText(std::string());
            // The first three rows keep their colours; only the rows from index 3 on are set to
            // white.
            if (r >= 3)
                m_pGrid[r][c]->SetColor(255, 255, 255);
        }
}

void CCountryRank::UpdateContent(CDataParse& in)
{
    if (!m_bReady)
        return;
    // The rows shown are read whole first: a reply cut inside them changes nothing.
    const short count = in.ReadINT16();
    std::vector<Row> rows;
    // A count of zero or less reads no rows and the grid is just cleared; rows past the tenth stay
    // unread.
    for (int r = 0; r < count && r < kShownRows && !in.Failed(); ++r) {
        Row row;
        row.names.first = in.ReadString();
        row.names.second = in.ReadString();
        // Not shown, but it has to be read to bring the next fields into place.
        in.ReadINT_64();
        row.rank = in.ReadINT();
        row.first = in.ReadINT();
        row.second = in.ReadINT();
        row.third = in.ReadINT();
        row.fourth = in.ReadINT();
        row.flag = in.ReadINT();
        rows.push_back(row);
    }
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "短消息 447 丢弃");
        return;
    }
    ClearTextContent();
    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        CStaticText* const* cells = m_pGrid[r];
        // With a flag of 0 the rank cell stays blank while the rest of the row is filled.
        cells[0]->SetText(row.flag != 0 ? std::to_string(row.rank) : std::string());
        cells[1]->SetText(row.names.first);
        cells[2]->SetText(row.names.second);
        cells[3]->SetText(std::to_string(row.first) + "/" + std::to_string(row.second));
        // Subtracted in 64 bits, as the difference of two ints can leave the int range.
        cells[4]->SetText(std::to_string(static_cast<long long>(row.first) - row.second));
        cells[5]->SetText(CountText(row.third));
        cells[6]->SetText(CountText(row.fourth));
    }
}

void CCountryRank::OnBtnCloseClicked(CWidget*)
{
    ::SendMsg(MsgId::kCountryRankClose, nullptr, 0);
    ::SendMsg(MsgId::kCountryRankButtonShow, nullptr, 0);
}

} // namespace Dax
