#pragma once
// The client messages a test's main queue received: the 4-byte big-endian id, then the payload.

#include <vector>

#include "Utility/CProducerAndConsumer.h"

namespace entitytest {

struct Posted {
    unsigned int id;
    std::vector<char> payload;
};

// Takes everything posted so far off the queue.
inline std::vector<Posted> DrainPosted(CProducerAndConsumer& queue) {
    std::vector<Posted> out;
    void* data = nullptr;
    unsigned int size = 0;
    while (queue.Consumer(data, size)) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        if (size >= 4) {
            Posted m;
            m.id = (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
            m.payload.assign(p + 4, p + size);
            out.push_back(m);
        }
        queue.GarbageHandle(data, size);
    }
    return out;
}

inline std::vector<unsigned int> PostedIds(const std::vector<Posted>& posted) {
    std::vector<unsigned int> ids;
    for (const Posted& m : posted) ids.push_back(m.id);
    return ids;
}

}  // namespace entitytest
