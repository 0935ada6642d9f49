/*
 * Keeps a tally of searches per floor and one fight-spirit total for all floors, and answers
 * requests from them. An information request reads the tally; a search raises both until the
 * floor's limit is reached. One mutex covers each whole answer.
 */
#include "devserver/SevenWarriorPlay.h"

#include <cstdio>

#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kSpirits = 151104;
const uint32_t kSearchInfo = 151105;
const uint32_t kInfoAsk = 151204;
const uint32_t kSearch = 151205;

// Reads big-endian: bytes 00 00 0F A1 give 4001. On a short payload `out` is left as it was.
bool Int32At(const std::string& p, size_t at, int32_t& out)
{
    if (p.size() < at + 4)
        return false;
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(p[at + i]);
    out = static_cast<int32_t>(v);
    return true;
}

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

bool Floor(int zone) { return zone >= SevenWarriorResponder::kFirstZone && zone <= SevenWarriorResponder::kLastZone; }

}  // namespace

SevenWarriorResponder& SevenWarriorResponder::Shared()
{
    static SevenWarriorResponder responder;
    return responder;
}

// The caller holds m_mutex. Uses find, so that asking about a floor adds no entry.
std::string SevenWarriorResponder::info(int zone) const
{
    auto it = m_done.find(zone);
    const int done = it == m_done.end() ? 0 : it->second;
    return Frame(kSearchInfo, fixtures::ByteWriter().I32(done).I32(zone).I32(done == 0 ? 1 : 0).bytes());
}

std::string SevenWarriorResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string& p = frame.payload;
    int32_t zone = 0;
    switch (frame.messageId) {
    case kInfoAsk:
        if (!Int32At(p, 0, zone) || !Floor(zone))
            return std::string();
        return info(zone);
    case kSearch: {
        int32_t kept = 0;
        // The floor is the second field; the first must be present but does not affect the answer.
        if (!Int32At(p, 0, kept) || !Int32At(p, 4, zone) || !Floor(zone))
            return std::string();
        int& done = m_done[zone];
        // A sixth search changes nothing and gets the tally alone.
        if (done >= kSearches)
            return info(zone);
        ++done;
        m_nSpirit += kSpiritPerSearch;
        std::printf("devserver: seven-warrior search %d of zone %d\n", done, zone);
        std::fflush(stdout);
        // The spirit is sent as the new total: 135 after the first search.
        return info(zone) + Frame(kSpirits, fixtures::ByteWriter().I32(0).I16(1).I32(1).I32(m_nSpirit).bytes());
    }
    default:
        return std::string();
    }
}

}  // namespace devserver
