// The dev server's country war, read back with the client's reader: the first country-list
// ask starts the war, the one the start brings adds the battle information with a holder,
// the reward and the seal; a shot lands as the hero's own at its target and moves the seal;
// the ranking ask gets its rows; a shot cut short is left unanswered.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SDK/core/CDataParse.h"
#include "devserver/CountryPlay.h"
#include "fixtures/CountryRecords.h"
#include "loopback/ProtocolServer.h"

namespace {

using devserver::CountryResponder;

uint32_t Be32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The server frames of a reply: id and payload each; a cut frame ends the list with id 0.
std::vector<std::pair<uint32_t, std::string>> Split(const std::string& reply)
{
    std::vector<std::pair<uint32_t, std::string>> out;
    size_t at = 0;
    while (at < reply.size()) {
        if (reply.size() - at < 8 || reply.size() - at < 4u + Be32(reply, at)) {
            out.push_back({0, std::string()});
            break;
        }
        const uint32_t length = Be32(reply, at);
        out.push_back({Be32(reply, at + 4), reply.substr(at + 8, length - 4)});
        at += 4u + length;
    }
    return out;
}

std::vector<uint32_t> Ids(const std::vector<std::pair<uint32_t, std::string>>& frames)
{
    std::vector<uint32_t> ids;
    for (const auto& f : frames)
        ids.push_back(f.first);
    return ids;
}

loopback::ReceivedFrame Asked(uint32_t id, const fixtures::Bytes& payload = fixtures::Bytes())
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload.assign(payload.begin(), payload.end());
    return f;
}

TEST(CountryDevServer, TheWarStartsThenTheSealHasAHolderAndShotsLandAsTheHeros)
{
    CountryResponder server(900);
    EXPECT_EQ(Ids(Split(server.answer(Asked(146203)))), (std::vector<uint32_t>{146105, 146101}));

    const auto second = Split(server.answer(Asked(146203)));
    ASSERT_EQ(Ids(second), (std::vector<uint32_t>{146105, 146104, 146110, 146111}));
    Dax::CDataParse info(second[1].second.data(), static_cast<unsigned int>(second[1].second.size()));
    EXPECT_EQ(info.ReadINT_64(), static_cast<unsigned long long>(CountryResponder::kSide));
    EXPECT_EQ(info.ReadINT_64(), static_cast<unsigned long long>(CountryResponder::kHolder));
    EXPECT_FALSE(info.ReadString().empty()) << "the seal has a holder";
    EXPECT_EQ(info.ReadINT16(), CountryResponder::kSealX);
    EXPECT_EQ(info.ReadINT16(), CountryResponder::kSealY);
    info.ReadINT();
    EXPECT_GT(info.ReadINT(), 0) << "time left in the war";
    EXPECT_FALSE(info.Failed());
    EXPECT_TRUE(info.End());
    EXPECT_EQ(Ids(Split(server.answer(Asked(146203)))), (std::vector<uint32_t>{146105})) << "later asks: the list only";

    const auto shot = Split(server.answer(Asked(146202, fixtures::CountryShotPayload(12330, 4, 100, 60))));
    ASSERT_EQ(Ids(shot), (std::vector<uint32_t>{146106, 146111}));
    const fixtures::Bytes impact = fixtures::CountryImpactMessage(4, 100, 60, 900);
    EXPECT_EQ(shot[0].second, std::string(impact.begin(), impact.end()));
    Dax::CDataParse seal(shot[1].second.data(), static_cast<unsigned int>(shot[1].second.size()));
    EXPECT_EQ(seal.ReadINT16(), CountryResponder::kSealX + 25) << "the seal moved a tile east";

    const fixtures::Bytes cut = fixtures::CountryCut(fixtures::CountryShotPayload(1, 1, 1, 1), 12);
    EXPECT_TRUE(server.answer(Asked(146202, cut)).empty());

    const auto rank = Split(server.answer(Asked(146207)));
    ASSERT_EQ(Ids(rank), (std::vector<uint32_t>{146114}));
    Dax::CDataParse rows(rank[0].second.data(), static_cast<unsigned int>(rank[0].second.size()));
    EXPECT_EQ(rows.ReadINT16(), 3);
    EXPECT_TRUE(server.answer(Asked(146208)).empty()) << "not the war's";
}

} // namespace
