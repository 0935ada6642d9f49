// The flower event's readers: the first byte picks the message, the rest is its payload. A
// reply is taken whole or not at all: the logic fed a dropped one keeps the reply it had,
// and what the reader takes fits in the bytes given. The picker's 42 to the panel alike.

#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Logic/QiXiFlowers/QiXiFlowerLogic.h"
#include "Logic/QiXiFlowers/QiXiFlowersUI.h"
#include "fixtures/MarriageRecords.h"

namespace {

const unsigned int kIds[] = {176101, 42};

std::string Summary(const Dax::SResQixiTopInfoMsg& top)
{
    std::string s = std::to_string(top.nOwnFigure1) + "|" + std::to_string(top.nOwnFigure2) + "|";
    for (const Dax::SQiXiTopInfo& e : top.vecGivers)
        s += std::to_string(e.llPlayerId) + e.strName + std::to_string(e.nFlowers) + ";";
    s += "|";
    for (const Dax::SQiXiReceiveTopInfo& e : top.vecReceivers)
        s += std::to_string(e.llPlayerId) + e.strName + std::to_string(e.nFlowers) + ";";
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpEngine();
    fuzz::InputCursor cursor(data, size);
    const unsigned int id = kIds[cursor.Byte() % (sizeof kIds / sizeof kIds[0])];
    const void* body = cursor.RestSize() ? cursor.Rest() : nullptr;
    const unsigned int length = static_cast<unsigned int>(cursor.RestSize());

    if (id == 42) {
        unsigned long long player = 5;
        std::string name = "kept";
        const bool whole = Dax::ReadFlowerReceiver(body, length, player, name);
        if (whole)
            fuzz::Check(8 + 4 + name.size() <= length, "the receiver was read past its bytes");
        else
            fuzz::Check(player == 5 && name == "kept", "a dropped receiver changed what it was read into");
        fuzz::AfterInput();
        if (whole)
            fuzz::Reached();
        return 0;
    }

    Dax::SResQixiTopInfoMsg top;
    const bool whole = Dax::ReadQixiTopInfo(body, length, top);
    if (whole) {
        // Two counts, two figures, and per entry its id, name length and flowers.
        size_t n = 2 + 2 + 4 + 4;
        for (const Dax::SQiXiTopInfo& e : top.vecGivers)
            n += 16 + e.strName.size();
        for (const Dax::SQiXiReceiveTopInfo& e : top.vecReceivers)
            n += 16 + e.strName.size();
        fuzz::Check(n <= length, "the rankings were read past their bytes");
    }

    // The same bytes through a logic that already holds a reply.
    std::unique_ptr<Dax::CQiXiFlowerLogic> logic(new Dax::CQiXiFlowerLogic());
    static const std::string kKnown = [] {
        fixtures::FlowerRank r;
        r.playerId = 9;
        r.name = "甲";
        r.flowers = 99;
        return fixtures::FlowerTop({r}, {r, r}, 1, 2);
    }();
    logic->MessageProc(176101, kKnown.data(), static_cast<unsigned int>(kKnown.size()));
    const std::string before = Summary(logic->GetTopInfo());
    logic->MessageProc(id, body, length);
    fuzz::Check(Summary(logic->GetTopInfo()) == (whole ? Summary(top) : before),
                whole ? "a whole reply was not kept" : "a dropped reply changed the logic");
    logic.reset();
    fuzz::AfterInput();
    if (whole)
        fuzz::Reached();
    return 0;
}
