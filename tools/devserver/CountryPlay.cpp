#include "devserver/CountryPlay.h"

#include "devserver/PlayFields.h"
#include "fixtures/CountryRecords.h"
#include "fixtures/WorldStateRecords.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kWarBegin = 146101;
const uint32_t kCountryList = 146105;
const uint32_t kBattleInfo = 146104;
const uint32_t kImpact = 146106;
const uint32_t kReward = 146110;
const uint32_t kSeal = 146111;
const uint32_t kRank = 146114;
const uint32_t kListAsk = 146203;
const uint32_t kShot = 146202;
const uint32_t kRankAsk = 146207;

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

std::string Seal(int x)
{
    return Frame(kSeal, fixtures::ByteWriter().I16(static_cast<int16_t>(x)).I16(CountryResponder::kSealY).bytes());
}

}  // namespace

CountryResponder& CountryResponder::Shared()
{
    static CountryResponder responder;
    return responder;
}

std::string CountryResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (frame.messageId) {
    case kListAsk: {
        fixtures::CountryRecord country;
        country.countryId = 1;
        country.warBeginTime = "20:00";
        country.guildId = 31;
        country.guildName = "龙城";
        std::string out = Frame(kCountryList, fixtures::CountryList({country}));
        ++m_nAsks;
        if (m_nAsks == 1) {
            PlaySay("country war starts on 20017");
            return out + Frame(kWarBegin, fixtures::Bytes());
        }
        if (m_nAsks == 2) {
            fixtures::CountryBattleInfoSpec info;
            info.side = kSide;
            info.holder = kHolder;
            info.name = "守玺人";
            info.sealX = static_cast<int16_t>(m_nSealX);
            info.sealY = kSealY;
            info.held = 95;
            info.end = 3600;
            out += Frame(kBattleInfo, fixtures::CountryBattleInfoMessage(info)) +
                   Frame(kReward, fixtures::CountryRewardMessage(kZhenQi, kExperience)) + Seal(m_nSealX);
        }
        return out;
    }
    case kShot: {
        PlayFields in(frame.payload);
        int32_t key = 0, type = 0, x = 0, y = 0;
        if (!in.I32(key) || !in.U8(type) || !in.I32(x) || !in.I32(y))
            return std::string();
        PlaySay("siege car shot lands");
        m_nSealX += 25;
        return Frame(kImpact, fixtures::CountryImpactMessage(static_cast<uint8_t>(type), x, y, m_heroId)) +
               Seal(m_nSealX);
    }
    case kRankAsk: {
        std::vector<fixtures::CountryRankRow> rows(3);
        const char* names[3][2] = {{"龙城", "甲"}, {"虎堡", "乙"}, {"鹰台", "丙"}};
        for (int i = 0; i < 3; ++i) {
            rows[i].first = names[i][0];
            rows[i].second = names[i][1];
            rows[i].id = static_cast<uint64_t>(100 + i);
            rows[i].rank = i + 1;
            rows[i].count1 = 30 - 5 * i;
            rows[i].count2 = 10 + 4 * i;
            rows[i].count3 = 25000 - 3000 * i;
            rows[i].count4 = 1500 * (i + 1);
        }
        return Frame(kRank, fixtures::CountryRankMessage(rows));
    }
    default:
        return std::string();
    }
}

}  // namespace devserver
