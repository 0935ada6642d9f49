#pragma once
// The task book alone, with the main message queue the book posts into, for the targets
// that feed it task messages.

#include <vector>

#include "FuzzSupport.h"
#include "Activity/Task/RoleTask.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"

namespace fuzz {

inline CProducerAndConsumer* TaskBookQueue()
{
    static CProducerAndConsumer* s_queue = [] {
        SetUpEngine();
        CProducerAndConsumer* queue = new CProducerAndConsumer();
        Dax::SetMainMessageQueue(queue);
        new Dax::CRoleTask();
        return queue;
    }();
    return s_queue;
}

// The ids posted since the last call.
inline std::vector<unsigned> PostedIds(CProducerAndConsumer& queue)
{
    std::vector<unsigned> ids;
    void* block = nullptr;
    unsigned size = 0;
    while (queue.Consumer(block, size)) {
        const unsigned char* b = static_cast<const unsigned char*>(block);
        if (size >= 4) ids.push_back(unsigned(b[0]) << 24 | unsigned(b[1]) << 16 | unsigned(b[2]) << 8 | b[3]);
        queue.GarbageHandle(block, size);
    }
    return ids;
}

}  // namespace fuzz
