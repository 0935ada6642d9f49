// The dev server's marriage answers: the card for a proposal asked from the interaction
// menu, the record and the concluded marriage for the proposal itself, nothing for a cut one.

#include <gtest/gtest.h>

#include <vector>

#include "devserver/MarriagePlay.h"
#include "fixtures/MarriageRecords.h"
#include "loopback/ProtocolServer.h"

namespace {

// Calls the responder directly with request bodies and compares its answer with whole encoded
// server frames, so neither a client nor a connection takes part. U64 and I32 build the bodies
// with the most significant byte first. A responder remembers the marriage concluded through it,
// which is why each test starts with its own.
std::string U64(uint64_t v)
{
    std::string s;
    for (int i = 7; i >= 0; --i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// Works on the unsigned value so that the shifts are well defined for negative numbers too. 18168
// is 0x46F8 and becomes the bytes 00 00 46 F8.
std::string I32(int32_t v)
{
    std::string s;
    for (int i = 3; i >= 0; --i)
        s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    return s;
}

TEST(MarriagePlay, TheMenusProposalGetsTheTargetsCardAndTheProposalTheMarriage)
{
    devserver::MarriageResponder play;
    fixtures::MarryCard card;
    card.playerId = 920;
    card.name = "玩家920";
    card.level = 40;
    card.portrait = 1;
    EXPECT_EQ(play.Answer(163201, U64(920)), loopback::EncodeServerFrame(163101, card.Target()));

    fixtures::MarryRecord record;
    record.spouseId = 920;
    record.spouseName = "玩家920";
    record.ring = 18168;
    // The proposal is the ring followed by the player id, 12 bytes in all. The answer is one
    // string of two frames, so their order is checked too: the record first, then the success
    // notice.
    EXPECT_EQ(play.Answer(163202, I32(18168) + U64(920)),
              loopback::EncodeServerFrame(163114, record.Encode()) +
                  loopback::EncodeServerFrame(163109, fixtures::MarrySuccess("玩家920", 1)));
}

TEST(MarriagePlay, TheSpousePageGetsTheRecordOfTheSpouseMarriedHere)
{
    devserver::MarriageResponder play;
    EXPECT_EQ(play.Answer(163209, std::string()),
              loopback::EncodeServerFrame(163110, fixtures::SpouseInfo(fixtures::OtherPlayerRecord())))
        << "nobody before a marriage";
    // The answer is dropped on purpose; the call is made for the marriage it leaves in the
    // responder, which the next request reads.
    play.Answer(163202, I32(18169) + U64(920));
    fixtures::OtherPlayerRecord spouse;
    spouse.id = 920;
    spouse.name = "玩家920";
    spouse.level = 40;
    spouse.ring = 18169;
    EXPECT_EQ(play.Answer(163209, std::string()), loopback::EncodeServerFrame(163110, fixtures::SpouseInfo(spouse)));
}

TEST(MarriagePlay, TheGiftButtonGetsTwoGuestsGifts)
{
    devserver::MarriageResponder play;
    std::vector<fixtures::GiftEntry> gifts(2);
    gifts[0].giverId = 930;
    gifts[0].giverName = "玩家930";
    gifts[1].giverId = 931;
    gifts[1].giverName = "玩家931";
    for (fixtures::GiftEntry& g : gifts) {
        g.value1 = 520;
        g.value2 = 1;
    }
    // The total is the sum of the gifts' first values, 2 * 520 = 1040.
    EXPECT_EQ(play.Answer(163210, std::string()), loopback::EncodeServerFrame(163107, fixtures::GiftList(gifts, 1040)));
}

TEST(MarriagePlay, TheFlowerPanelGetsTheRankings)
{
    devserver::MarriageResponder play;
    std::vector<fixtures::FlowerRank> givers(2);
    givers[0].playerId = 930;
    givers[0].name = "玩家930";
    givers[0].flowers = 999;
    givers[1].playerId = 931;
    givers[1].name = "玩家931";
    givers[1].flowers = 99;
    fixtures::FlowerRank receiver;
    receiver.playerId = 932;
    receiver.name = "玩家932";
    // Equals the flowers of the two givers together, 999 + 99.
    receiver.flowers = 1098;
    EXPECT_EQ(play.Answer(176201, std::string()),
              loopback::EncodeServerFrame(176101, fixtures::FlowerTop(givers, {receiver}, 99, 0)));
}

TEST(MarriagePlay, ACutRequestIsNotAnswered)
{
    devserver::MarriageResponder play;
    // An empty string means that no frame is sent. Here 7 of the 8 id bytes arrive; in the
    // proposal below it is 4 + 3 = 7 of 12, so a complete ring alone is not enough.
    EXPECT_EQ(play.Answer(163201, U64(920).substr(0, 7)), "");
    EXPECT_EQ(play.Answer(163202, I32(18166) + U64(920).substr(0, 3)), "");
}

}  // namespace
