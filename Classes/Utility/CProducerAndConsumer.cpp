#include "Utility/CProducerAndConsumer.h"

#include <cstdlib>
#include <cstring>

CProducerAndConsumer::CProducerAndConsumer() : m_bClosed(false), m_blocks() {}

CProducerAndConsumer::~CProducerAndConsumer()
{
    Clear();
}

void CProducerAndConsumer::_Enqueue(const SProduct& product, bool urgent)
{
    if (urgent)
        m_queue.PushFront(product);
    else
        m_queue.Push(product);
    // A Clear that ran meanwhile may have missed this entry: nothing stays in a closed queue.
    if (m_bClosed.load()) _Drain();
}

void CProducerAndConsumer::_Drain()
{
    SProduct product;
    while (m_queue.TryPop(product)) std::free(product.data);
}

void* CProducerAndConsumer::_TakeBlock(uint32_t size)
{
    if (size > kSmallEntry) return std::malloc(size);
    {
        std::lock_guard<std::mutex> hold(m_blockLock);
        if (m_nBlocks != 0) return m_blocks[--m_nBlocks];
    }
    return std::malloc(kSmallEntry);
}

void CProducerAndConsumer::Producer(const void* data, unsigned int size, bool urgent)
{
    if (m_bClosed.load()) return;
    if (data == nullptr) size = 0;
    SProduct product;
    product.data = _TakeBlock(size);
    if (product.data == nullptr) {
        Sarnik::CLog::Log("ProducerAndConsumer.log", "CProducerAndConsumer::Producer: alloc memory failed");
        return;
    }
    if (size != 0) std::memcpy(product.data, data, size);
    product.size = size;
    _Enqueue(product, urgent);
}

void CProducerAndConsumer::ProduceMessage(unsigned int id, const void* payload, unsigned int length,
                                          bool urgent)
{
    if (m_bClosed.load()) return;
    if (payload == nullptr) length = 0;
    if (length > 0xFFFFFFFFu - 4u) return;
    // The entry is composed in its own block, which then goes into the queue as it is.
    SProduct product;
    product.size = 4u + length;
    unsigned char* entry = static_cast<unsigned char*>(_TakeBlock(product.size));
    if (entry == nullptr) {
        Sarnik::CLog::Log("ProducerAndConsumer.log", "CProducerAndConsumer::Producer: alloc memory failed");
        return;
    }
    entry[0] = static_cast<unsigned char>(id >> 24);
    entry[1] = static_cast<unsigned char>(id >> 16);
    entry[2] = static_cast<unsigned char>(id >> 8);
    entry[3] = static_cast<unsigned char>(id);
    if (length != 0) std::memcpy(entry + 4, payload, length);
    product.data = entry;
    _Enqueue(product, urgent);
}

bool CProducerAndConsumer::Consumer(void*& data, unsigned int& size)
{
    SProduct product;
    if (!m_queue.TryPop(product)) {
        data = nullptr;
        size = 0;
        return false;
    }
    data = product.data;
    size = product.size;
    return true;
}

void CProducerAndConsumer::GarbageHandle(void*& data, unsigned int& size)
{
    if (data != nullptr && size <= kSmallEntry) {
        std::lock_guard<std::mutex> hold(m_blockLock);
        // Once closed nothing is kept: Clear has let the kept blocks go, or does so next.
        if (!m_bClosed.load() && m_nBlocks < kKeptBlocks) {
            m_blocks[m_nBlocks++] = data;
            data = nullptr;
            size = 0;
            return;
        }
    }
    std::free(data);
    data = nullptr;
    size = 0;
}

void CProducerAndConsumer::Clear()
{
    m_bClosed.store(true);
    _Drain();
    std::lock_guard<std::mutex> hold(m_blockLock);
    while (m_nBlocks != 0) std::free(m_blocks[--m_nBlocks]);
}
