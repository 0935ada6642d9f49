// The fruit tree's readers of module 133: the first byte picks the message (133101 to
// 133110), the rest is its payload. A message is taken whole or not at all: a tree fed a
// dropped message keeps the records it had, and what a reader takes fits in the bytes given.

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "Logic/GodTree/GodTree.h"
#include "Logic/GodTree/GodTreeRecords.h"
#include "loopback/GodTreeMessages.h"

namespace {

// The smallest fruit on the wire: id, kind, time, dry flag, two empty lists, yield, key, empty text.
const size_t kFruitBytes = 8 + 1 + 4 + 1 + 2 + 2 + 4 + 8 + 4;
// Fixed part of a reward, 22 bytes; the last 2 hold the attribute count, and each attribute then
// adds 5 more.
const size_t kRewardBytes = 5 * 4 + 2;
// 34 bytes with an empty actor name; the characters of the name are added where the log is
// checked.
const size_t kLogBytes = 4 + 4 + 1 + 4 + 8 + 4 + 1 + 4 + 4;

// Works back from a decoded fruit to the bytes it must have taken. One group id, no rewards and a
// 3-character text give 34 + 4 + 3 = 41.
size_t Bytes(const Dax::SFruitInfo& f)
{
    size_t n = kFruitBytes + 4 * f.vecGroupID.size() + f.strText.size();
    for (const Dax::SFruitRewardinfo* r : f.vecReward)
        n += kRewardBytes + 5 * r->attributes.size();
    return n;
}

size_t Bytes(const std::vector<Dax::SFruitInfo>& list)
{
    // The 2-byte count in front, so an empty list still costs 2 bytes.
    size_t n = 2;
    for (const Dax::SFruitInfo& f : list)
        n += Bytes(f);
    return n;
}

// The tree's records in short: what a dropped message must leave as it was.
std::string Summary(const Dax::CGodTree& tree)
{
    const Dax::SManFruitInfo& own = tree.GetManFruitInfo();
    const Dax::SBangHuiFruitInfo& guild = tree.GetBangHuiFruitInfo();
    std::string s;
    for (const Dax::SFruitInfo& f : own.vecFruit)
        s += std::to_string(f.llFruitID) + ":" + std::to_string(f.nRipeLeftTime) + ":" + f.strText + ",";
    // The guild lists, the log and the reward brief go in as sizes only: the comparison sees an
    // entry gained or lost, not one edited in place.
    s += "|" + std::to_string(own.nSpeedUpCount) + "|" + std::to_string(guild.vecRipe.size()) + "|" +
         std::to_string(guild.vecDry.size()) + "|" + std::to_string(guild.nPickCount) + "|" +
         guild.stLastNext.strLastName + "|" + std::to_string(tree.GetFruitLog().size()) + "|" +
         std::to_string(tree.GetRewardBrief().size()) + "|" + std::to_string(tree.GetRewardFruitID()) + "|" +
         std::to_string(tree.GetSelectIndex());
    return s;
}

}  // namespace

// Runs each payload twice: through the message's own reader, to learn whether it is whole, then
// through a seeded tree, which must agree by staying unchanged when it is not.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor cursor(data, size);
    // The remainder keeps every byte value in range: 0 gives 133101, 9 gives 133110, 23 gives
    // 133104.
    const unsigned int id = 133101u + cursor.Byte() % 10;
    const void* body = cursor.RestSize() ? cursor.Rest() : nullptr;
    const unsigned int length = static_cast<unsigned int>(cursor.RestSize());

    bool whole = false;
    switch (id) {
    case 133101: {
        Dax::SManFruitInfo read;
        whole = Dax::ReadManFruitInfo(body, length, read);
        // A reader that takes more entries than the payload can hold makes this sum exceed the
        // length. The 12 are the message's bytes outside the fruit list.
        if (whole)
            fuzz::Check(Bytes(read.vecFruit) + 12 <= length, "the own tree was read past its bytes");
        break;
    }
    case 133102: {
        Dax::SSingleFruitInfo read;
        whole = Dax::ReadSingleFruitInfo(body, length, read);
        if (whole)
            fuzz::Check(Bytes(read.stFruit) + 9 <= length, "the fruit was read past its bytes");
        break;
    }
    case 133103: {
        Dax::SBangHuiFruitInfo read;
        whole = Dax::ReadBangHuiFruitInfo(body, length, read);
        if (whole)
            fuzz::Check(Bytes(read.vecRipe) + Bytes(read.vecDry) + 4 <= length, "the guild tree was read past its bytes");
        break;
    }
    case 133104: {
        Dax::SFruitRewardResult read;
        whole = Dax::ReadFruitRewardResult(body, length, read);
        // Checked in both directions, unlike the other readers: 12 bytes must fail, while 13 or
        // more must succeed.
        fuzz::Check(whole == (length >= 13), "the reward result takes its 13 bytes");
        break;
    }
    case 133105: {
        Dax::SLastNextFruitInfo read;
        whole = Dax::ReadLastNextFruitInfo(body, length, read);
        if (whole)
            fuzz::Check(16 + read.strLastName.size() + read.strNextName.size() <= length, "names past the bytes");
        break;
    }
    case 133107: {
        std::vector<Dax::SGuildFruitLog> read;
        whole = Dax::ReadGuildFruitLog(body, length, read);
        if (whole) {
            size_t n = 2;
            for (const Dax::SGuildFruitLog& e : read)
                n += kLogBytes + e.strActorName.size();
            fuzz::Check(n <= length, "the log was read past its bytes");
        }
        break;
    }
    case 133110: {
        std::vector<Dax::SRewardbriefinfo> read;
        whole = Dax::ReadContinuousRipe(body, length, read);
        if (whole)
            fuzz::Check(2 + 8 * read.size() <= length, "the results were read past their bytes");
        break;
    }
    // 133106, 133108 and 133109 have no reader called here, so any non-empty payload counts as
    // whole.
    default:
        whole = length > 0;
        break;
    }

    // The same bytes through the tree, which holds a tree of each kind already.
    std::unique_ptr<Dax::CGodTree> tree(new Dax::CGodTree());
    // Both seed payloads are built once and reused, while the tree is new for each input, so no
    // state carries over between inputs.
    static const std::string kOwn = [] {
        loopback::OwnTree t;
        t.fruits = {loopback::SampleFruit(9, 0, 5, true), loopback::SampleFruit(10, 7, 0, false)};
        t.speedUps = 3;
        return loopback::OwnTreePayload(t);
    }();
    static const std::string kGuild = [] {
        loopback::GuildTree g;
        g.ripe = {loopback::SampleFruit(9, 1, 0, false)};
        g.dry = {loopback::SampleFruit(11, 2, 5, true)};
        return loopback::GuildTreePayload(g);
    }();
    // Seeding comes before the summary: in an empty tree, a dropped message that wiped the records
    // would go unnoticed.
    tree->MessageProc(133101, kOwn.data(), static_cast<unsigned int>(kOwn.size()));
    tree->MessageProc(133103, kGuild.data(), static_cast<unsigned int>(kGuild.size()));
    const std::string before = Summary(*tree);
    tree->MessageProc(id, body, length);
    // An empty 133106 or 133108 may change the tree, but an empty 133109 may not.
    if (!whole && id != 133106 && id != 133108)
        fuzz::Check(Summary(*tree) == before, "a dropped message changed the tree");
    // Runs after the comparison, so nothing the update changes is blamed on the message.
    tree->Update(0.5f);
    // The tree is destroyed before the end-of-input hook runs, so its teardown belongs to this
    // input.
    tree.reset();
    fuzz::AfterInput();
    if (whole)
        fuzz::Reached();
    return 0;
}
