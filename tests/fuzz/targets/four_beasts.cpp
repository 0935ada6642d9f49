// The four-beasts logic's readers: the state list 178101, the attempt result 178102 and
// the reward text 10147. First byte picks the message. Whatever the bytes, a list is
// taken whole or not at all (every state of type 1 to 4, no more than the bytes carried),
// a dropped list posts nothing, and a reward JSON of any shape never throws.

#include <vector>

#include "FuzzSupport.h"
#include "Logic/FourBeasts/FourBeastsLogic.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"

namespace {

const unsigned kIds[] = {MsgId::kFourBeastsStates, MsgId::kFourBeastsResult, MsgId::kFourBeastsRewardForm};

std::vector<long long> State(Dax::CFourBeastsLogic& logic)
{
    std::vector<long long> out;
    for (const Dax::SBeastsInfo& s : logic.GetBeastsInfoList()) {
        out.insert(out.end(), {s.type, s.level, s.bless_value});
        out.insert(out.end(), s.extra_values.begin(), s.extra_values.end());
    }
    return out;
}

CProducerAndConsumer& Queue()
{
    static CProducerAndConsumer queue;
    return queue;
}

Dax::CFourBeastsLogic* Logic()
{
    static Dax::CFourBeastsLogic* s_logic = [] {
        fuzz::SetUpEngine();
        Dax::SetMainMessageQueue(&Queue());
        return new Dax::CFourBeastsLogic();
    }();
    return s_logic;
}

size_t Drain()
{
    size_t n = 0;
    void* data = nullptr;
    unsigned int size = 0;
    while (Queue().Consumer(data, size)) {
        Queue().GarbageHandle(data, size);
        ++n;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CFourBeastsLogic* logic = Logic();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % (sizeof(kIds) / sizeof(kIds[0]))];
    const size_t length = in.RestSize();

    Dax::SBeastsInfo seeded;
    seeded.type = 2;
    seeded.level = 3;
    seeded.bless_value = 100;
    logic->GetBeastsInfoList().assign(1, seeded);
    const std::vector<long long> before = State(*logic);
    Drain();

    fuzz::Check(logic->MessageProc(id, in.Rest(), static_cast<unsigned>(length)), "a four-beasts message not taken");
    const std::vector<long long> after = State(*logic);
    const size_t posted = Drain();
    if (id == MsgId::kFourBeastsStates) {
        if (after != before || posted > 0) {
            fuzz::Check(posted == 1, "a list taken without its one 10149");
            fuzz::Check(logic->GetBeastsInfoList().size() * 14 + 2 <= length, "more states than the bytes carried");
            for (const Dax::SBeastsInfo& s : logic->GetBeastsInfoList())
                fuzz::Check(s.type >= 1 && s.type <= 4, "a state of a type outside 1 to 4");
            fuzz::Reached();
        }
    } else if (id == MsgId::kFourBeastsResult) {
        if (after != before)
            fuzz::Reached();
        fuzz::Check(logic->GetBeastsInfoList().size() == 1, "a result added or removed a beast");
    } else {
        // No reward layout in this run: the window never stands, and nothing throws.
        fuzz::Check(logic->GetRewardForm() == nullptr, "a reward window without its layout");
        if (length >= 4)
            fuzz::Reached();
    }
    fuzz::AfterInput();
    return 0;
}
