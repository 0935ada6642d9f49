/*
 * Plays the activity room from two pieces of state, whether today is signed and how many gifts are
 * drawn, plus a clock that can be replaced. answer() takes the mutex once and then calls the
 * private builders, which read that state without locking. Each request is answered from the state
 * after its own change, so a sign-in reply already contains today. The free functions write the
 * room's assets and table and the gift-code endpoints.
 */
#include "devserver/HudRoomPlay.h"

#include <cstdio>

#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ProtocolServer.h"
#include "ui/ActivityRoomLayouts.h"

namespace devserver {

namespace {

std::string Frame(uint32_t id, const fixtures::ByteWriter& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.bytes().begin(), body.bytes().end()));
}

// Writes one reward entry: five 32-bit fields and a 16-bit 0. The item id is second and 1 follows
// it; the sign-in wage reply and the draw reply share this layout.
void PushReward(fixtures::ByteWriter& w, int itemId)
{
    w.I32(0).I32(itemId).I32(1).I32(0).I32(0).I16(0);
}

// Gifts come in this order: draw n hands out entry n - 1.
const int kGiftItems[4] = {30101, 1001, 3011, 9001};

}  // namespace

bool WriteHudRoomContent(const std::string& dir)
{
    fixtures::TableWriter wage(fixtures::SignWageTableColumns());
    const struct {
        int days;
        const char* first;
        const char* second;
    } rows[] = {{2, "30101,1;1001,2", "9001,1"}, {5, "30102,1", ""}, {10, "30201,1;1004,5", ""},
                {17, "30301,1", "3011,2"},       {26, "30303,1;9005,1", "1100,1"}};
    // Values are placed by column number: 1 takes the days, 2 and 3 the two reward strings, where
    // an empty string means the row has nothing in that column.
    for (const auto& r : rows)
        wage.AddRow(fixtures::LayoutRow(fixtures::SignWageTableColumns(), {{1, r.days}, {2, r.first}, {3, r.second}}));
    return uiw::SaveActivityRoomAssets(dir) && wage.WriteFile(dir + "/res/d_sign_wage.res");
}

void AddGiftCodeEndpoints(fixtures::PlistWriter& config, const std::string& http)
{
    config.Section("giftcode")
        .SetString("default", http + "/giftcode")
        .SetString("117", http + "/giftcode117")
        .SetString("150", http + "/giftcode150");
}

HudRoomResponder& HudRoomResponder::Shared()
{
    static HudRoomResponder s_responder;
    return s_responder;
}

bool HudRoomResponder::SignedToday() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bSignedToday;
}

int HudRoomResponder::Draws() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nDraws;
}

void HudRoomResponder::SetClock(std::function<std::time_t()> clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = std::move(clock);
}

// Takes no lock, because answer() gets here with m_mutex held and the mutex is not recursive. For
// the same reason a clock that is set must not call back into this object's locking methods.
std::tm HudRoomResponder::Now() const
{
    const std::time_t now = m_clock ? m_clock() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

HudRoomResponder::Date HudRoomResponder::Today() const
{
    const std::tm local = Now();
    Date d;
    // std::tm counts years from 1900 and months from 0, so both are shifted to calendar numbers.
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    return d;
}

std::string HudRoomResponder::SignedLine() const
{
    const int day = Today().day;
    // 1st, 2nd, 3rd, but 11th to 13th.
    const char* suffix = "th";
    // The last digit chooses the suffix, except in the teens: 21 gives "21st", while 11 fails the
    // first test and keeps "th".
    if (day % 10 == 1 && day != 11)
        suffix = "st";
    else if (day % 10 == 2 && day != 12)
        suffix = "nd";
    else if (day % 10 == 3 && day != 13)
        suffix = "rd";
    return "152206: the hero signs in on the " + std::to_string(day) + suffix + "; 152101 with today ticked";
}

std::string HudRoomResponder::SignInfo() const
{
    const Date today = Today();
    std::vector<int> days;
    // Starts at the 1st and stops before today: on the 10th it yields 1, 4 and 7. Today is added
    // only by the flag, so it cannot appear twice; on the 1st the list is empty until the hero
    // signs in.
    for (int d = 1; d < today.day; d += 3)
        days.push_back(d);
    if (m_bSignedToday)
        days.push_back(today.day);
    fixtures::ByteWriter w;
    w.I32(today.year).I32(today.month).I32(today.day).I16(static_cast<int16_t>(days.size()));
    for (int d : days)
        w.I32(d);
    w.I16(1).I32(2);  // the 2-day reward taken
    return Frame(152101, w);
}

std::string HudRoomResponder::WageInfo() const
{
    const std::tm local = Now();
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    fixtures::ByteWriter w;
    w.String32(stamp).I32(45).I32(17 * 60).I32(3600).U8(0).U8(0).I32(88).I32(5);
    w.I16(4);
    // Four taken flags come first, then the gifts already drawn. After two draws the flags are 1,
    // 1, 0, 0, followed by a count of 2 and the items 30101 and 1001.
    for (int i = 0; i < 4; ++i)
        w.I32(i < m_nDraws ? 1 : 0);
    w.I16(static_cast<int16_t>(m_nDraws));
    for (int i = 0; i < m_nDraws && i < 4; ++i)
        PushReward(w, kGiftItems[i]);
    return Frame(152102, w);
}

std::string HudRoomResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (frame.messageId) {
    case 152201: {
        const Date today = Today();
        std::printf("devserver: 152201 answered with 152101: %d-%02d, %s\n", today.year, today.month,
                    m_bSignedToday ? "today signed" : "today not signed yet");
        std::fflush(stdout);
        return SignInfo();
    }
    case 152206:
        m_bSignedToday = true;
        std::printf("devserver: %s\n", SignedLine().c_str());
        std::fflush(stdout);
        return SignInfo();
    case 152204:
        std::printf("devserver: 152204 answered with 152102: 17 minutes online, %d gifts taken\n", m_nDraws);
        std::fflush(stdout);
        return WageInfo();
    case 152205: {
        // This cap keeps the index into kGiftItems in range and the count in WageInfo() equal to
        // the entries written there. A fifth draw gets no reply.
        if (m_nDraws >= 4)
            return std::string();
        ++m_nDraws;
        fixtures::ByteWriter w;
        w.I16(1).I32(m_nDraws).I16(1);
        PushReward(w, kGiftItems[m_nDraws - 1]);
        std::printf("devserver: 152205: gift %d drawn, 152103 sent\n", m_nDraws);
        std::fflush(stdout);
        return Frame(152103, w);
    }
    case 137101: {
        const std::string& p = frame.payload;
        // The first four payload bytes are skipped unread and the rest is taken as the code.
        const std::string code = p.size() > 4 ? p.substr(4) : std::string();
        // The comparison is case-sensitive and looks at the first three characters at most, so
        // "BAD1" is refused and a code shorter than three is compared as it is, without throwing.
        const bool refused = code.compare(0, 3, "BAD") == 0;
        fixtures::ByteWriter w;
        w.U8(refused ? 0 : 1).I32(0).I32(0).I32(0);
        std::printf("devserver: 137101 code \"%s\" %s\n", code.c_str(), refused ? "refused" : "redeemed");
        std::fflush(stdout);
        return Frame(137151, w);
    }
    default:
        return std::string();
    }
}

}  // namespace devserver
