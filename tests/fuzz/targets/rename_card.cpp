// The rename card logic's readers of 103142, 103143 and 103128 on a logic that already
// holds a reply and a cooldown. The first byte picks the id; the rest is the payload.
// Whatever the bytes, nothing reads past the payload, a message cut short changes
// nothing and posts nothing, and a whole 103142 posts at most one client message.

#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "Logic/ChangeName/ChangeNameCardLogic.h"
#include "Message/MsgIds.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"

namespace {

const unsigned kIds[] = {MsgId::kRenameCardList, MsgId::kRenameCooldown, MsgId::kRenameNameInfo};

CProducerAndConsumer& Queue()
{
    static CProducerAndConsumer* s_queue = [] {
        CProducerAndConsumer* q = new CProducerAndConsumer();
        Dax::SetMainMessageQueue(q);
        return q;
    }();
    return *s_queue;
}

int DrainCount()
{
    int n = 0;
    void* data = nullptr;
    unsigned int size = 0;
    while (Queue().Consumer(data, size)) {
        ++n;
        Queue().GarbageHandle(data, size);
    }
    return n;
}

Dax::CChangeNameCardLogic* Logic()
{
    static Dax::CChangeNameCardLogic* s_logic = new Dax::CChangeNameCardLogic();
    return s_logic;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Queue();
    Dax::CChangeNameCardLogic* logic = Logic();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % (sizeof(kIds) / sizeof(kIds[0]))];
    const size_t length = in.RestSize();
    std::unique_ptr<uint8_t[]> payload(new uint8_t[length ? length : 1]);
    if (length) std::memcpy(payload.get(), in.Rest(), length);
    const void* bytes = length ? payload.get() : nullptr;

    DrainCount();
    const Dax::ResPlayerChangeNameInfo before = logic->GetResPlayerChangeNameInfo();
    const double cooldownBefore = logic->GetChangeNameSurplusTime();
    fuzz::Check(logic->MessageProc(id, bytes, static_cast<unsigned int>(length)), "a rename message was not taken");
    const Dax::ResPlayerChangeNameInfo after = logic->GetResPlayerChangeNameInfo();
    const int posted = DrainCount();

    fuzz::Check(posted <= 1, "one message posted more than one client message");
    if (id != MsgId::kRenameCardList) {
        fuzz::Check(posted == 0, "only the records post");
        fuzz::Check(after.vInfoList.size() == before.vInfoList.size() && after.nOpenType == before.nOpenType,
                    "the records changed on another message");
    }
    if (id != MsgId::kRenameCooldown)
        fuzz::Check(logic->GetChangeNameSurplusTime() == cooldownBefore, "the cooldown changed on another message");
    if (id == MsgId::kRenameCardList) {
        if (posted == 1) fuzz::Check(after.nOpenType == 1 || after.nOpenType == 2, "posted for a silent open type");
        // A reply that replaced the stored one, or one the same as it, was taken whole.
        if (after.nOpenType != before.nOpenType || after.vInfoList.size() != before.vInfoList.size() || posted)
            fuzz::Reached();
    }
    if (id == MsgId::kRenameCooldown && logic->GetChangeNameSurplusTime() != cooldownBefore) fuzz::Reached();
    fuzz::AfterInput();
    return 0;
}
