#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "Utility/CTSQueue.h"

// Main message queue: each entry is one heap block [32-bit big-endian id][payload].
// Any thread produces; only the main thread consumes. Blocks of small entries handed
// back are kept for the next ones (a few of them), so local messages posted now and
// then do not touch the heap.
class CProducerAndConsumer {
public:
    // Every block is at least this big: any block of ours can be kept, whatever size
    // comes back with it.
    enum { kSmallEntry = 64, kKeptBlocks = 32 };

    struct SProduct {
        void* data = nullptr;
        uint32_t size = 0;
    };

    CProducerAndConsumer();
    virtual ~CProducerAndConsumer();
    CProducerAndConsumer(const CProducerAndConsumer&) = delete;
    CProducerAndConsumer& operator=(const CProducerAndConsumer&) = delete;

    // Copies size bytes; urgent entries go to the front. Nothing once closed.
    void Producer(const void* data, unsigned int size, bool urgent);
    // Composes [id big-endian][payload] in a block of its own and queues that block.
    void ProduceMessage(unsigned int id, const void* payload, unsigned int length, bool urgent);

    // The caller owns the block until GarbageHandle.
    bool Consumer(void*& data, unsigned int& size);
    void GarbageHandle(void*& data, unsigned int& size);

    // Closes the queue for good and releases what is still queued.
    void Clear();
    bool IsClosed() const { return m_bClosed.load(); }

private:
    void _Enqueue(const SProduct& product, bool urgent);
    void _Drain();
    void* _TakeBlock(uint32_t size);

    CTSQueue<SProduct> m_queue;
    std::atomic<bool> m_bClosed;
    std::mutex m_blockLock;
    void* m_blocks[kKeptBlocks];
    size_t m_nBlocks = 0;
};
