// The treasure-hunt board's readers of module 143: the first byte picks the message
// (143101, 143102, 143103, 143105, 143106), the rest is its payload. A message is taken
// whole or not at all: what a reader takes fits in the bytes given, and a board fed a
// dropped message keeps its counters.

#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "Logic/GodTree/FruitRewardInfo.h"
#include "Logic/TreasureHunt/EpalaceHuntUI.h"
#include "Logic/TreasureHunt/HuntMessages.h"

namespace {

const size_t kBoardBytes = 10 + 45;
const size_t kThrowBytes = 6;
const size_t kStepBytes = 7;
const size_t kForkBytes = 2;
const size_t kRewardBytes = 5 * 4 + 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor cursor(data, size);
    static const unsigned int kIds[] = {143101, 143102, 143103, 143105, 143106};
    const unsigned int id = kIds[cursor.Byte() % 5];
    const void* body = cursor.RestSize() ? cursor.Rest() : nullptr;
    const unsigned int length = static_cast<unsigned int>(cursor.RestSize());

    bool whole = false;
    switch (id) {
    case 143101: {
        Dax::SHuntStep read;
        whole = Dax::ReadHuntStep(body, length, read);
        fuzz::Check(whole == (length >= kStepBytes), "a step takes its 7 bytes");
        break;
    }
    case 143102: {
        Dax::SHuntThrow read;
        whole = Dax::ReadHuntThrow(body, length, read);
        fuzz::Check(whole == (length >= kThrowBytes), "a throw takes its 6 bytes");
        break;
    }
    case 143103: {
        Dax::SHuntBoardInfo read;
        whole = Dax::ReadHuntBoard(body, length, read);
        fuzz::Check(whole == (length >= kBoardBytes), "the board takes its 55 bytes");
        break;
    }
    case 143105: {
        Dax::SHuntFork read;
        whole = Dax::ReadHuntFork(body, length, read);
        fuzz::Check(whole == (length >= kForkBytes), "a fork takes its 2 bytes");
        break;
    }
    default: {
        Dax::SHuntReward read;
        whole = Dax::ReadHuntReward(body, length, read);
        if (whole) {
            size_t n = 4 + 2 + 4;
            for (const Dax::SFruitRewardinfo* r : read.records)
                n += kRewardBytes + 5 * r->attributes.size();
            fuzz::Check(n <= length, "the rewards were read past their bytes");
        } else {
            fuzz::Check(read.records.empty(), "a dropped reward left records behind");
        }
        Dax::ClearFruitInfo(read.records);
        break;
    }
    }

    if (whole)
        fuzz::Reached();

    // The same bytes through a board that has not been built: only its counters move.
    if (id == 143102 || id == 143101) {
        std::unique_ptr<Dax::CEpalaceHuntUI> board(new Dax::CEpalaceHuntUI());
        const int throws = board->GetThrowsLeft();
        const float seconds = board->GetSecondsToNextThrow();
        board->MessagePro(id, body, length);
        if (!whole) {
            fuzz::Check(board->GetThrowsLeft() == throws, "a dropped message changed the throws");
            fuzz::Check(board->GetSecondsToNextThrow() == seconds, "a dropped message changed the countdown");
        }
        board->update(0.5f);
    }
    return 0;
}
