// The development tab's readers: the diplomacy request event 121118, the relation end
// 121119 and the refresh request 10020. The first byte picks the id, the rest is the
// payload. A message that ends inside its fields changes no request and posts nothing;
// a whole one keeps at most one request per guild, never one for guild 0.

#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "Config/LanguageWordsMgr.h"
#include "Logic/Guild/CGuildGrow.h"
#include "Message/CPublicDispatcher.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"

namespace {

const unsigned kIds[] = {121118, 121119, 10020};

struct World {
    CProducerAndConsumer queue;
    std::unique_ptr<Dax::CGuildGrow> grow{new Dax::CGuildGrow()};
};

World* TheWorld()
{
    static World* s_world = [] {
        fuzz::SetUpEngine();
        World* w = new World();
        Dax::SetMainMessageQueue(&w->queue);
        Dax::SetSendToServerHook([](const char*, unsigned int) { return 0; });
        new Dax::CPublicDispatcher();
        new Dax::CLanguageWords();
        return w;
    }();
    return s_world;
}

size_t Drain(CProducerAndConsumer& queue)
{
    size_t n = 0;
    void* data = nullptr;
    unsigned int size = 0;
    while (queue.Consumer(data, size)) {
        queue.GarbageHandle(data, size);
        ++n;
    }
    return n;
}

size_t Kept(const Dax::CGuildGrow& grow)
{
    size_t n = 0;
    for (unsigned long long id = 0; id < 4; ++id)
        n += grow.GetAddWaiJiao(id) ? 1 : 0;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World* w = TheWorld();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % (sizeof(kIds) / sizeof(kIds[0]))];
    // An exact copy, so that a read past the payload is caught.
    const size_t length = in.RestSize();
    std::unique_ptr<uint8_t[]> payload(new uint8_t[length ? length : 1]);
    if (length)
        std::memcpy(payload.get(), in.Rest(), length);
    const void* bytes = length ? payload.get() : nullptr;
    const unsigned n = static_cast<unsigned>(length);

    const int pendingBefore = w->grow->GetAddWaiJiaoNum();
    const size_t keptBefore = Kept(*w->grow);
    bool whole = false;
    if (id == 121118) {
        whole = length >= 10;
        w->grow->DealWaiJiaoAdd(bytes, n);
    } else if (id == 121119) {
        whole = length >= 10;
        w->grow->DealWaiJiaoDel(bytes, n);
    } else {
        whole = length >= 12;
        w->grow->FlushUI(bytes, n);
    }
    const size_t posted = Drain(w->queue);
    fuzz::Check(w->grow->GetAddWaiJiao(0) == nullptr, "no request is kept for guild 0");
    if (whole) {
        fuzz::Reached();
        // A long run adds a request per message: a fresh tab now and then keeps it small.
        if (w->grow->GetAddWaiJiaoNum() > 256)
            w->grow.reset(new Dax::CGuildGrow());
        return 0;
    }
    fuzz::Check(w->grow->GetAddWaiJiaoNum() == pendingBefore, "a cut message changes no pending request");
    fuzz::Check(Kept(*w->grow) == keptBefore, "a cut message keeps the requests");
    fuzz::Check(posted == 0, "a cut message posts nothing");
    return 0;
}
