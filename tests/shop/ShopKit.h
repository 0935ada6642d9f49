/*
 * Stands in for the game server and the client's main message queue, so a test can read what the
 * shop sends and posts. The hook splits outgoing bytes into an id and a body, while posted
 * messages wait in the queue until a test drains it. Both outlets are global, installed before
 * each test and removed after it.
 */
#pragma once
// What the shop's tests share: the requests sent to the game server and the client
// messages posted, both caught for the test to read.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PostedMessages.h"
#include "SDK/core/CDataParse.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "fixtures/ResWriter.h"

namespace shoptest {

struct Sent {
    unsigned int id = 0;
    std::vector<unsigned char> body;  // after the id
};

class ShopWire : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dax::SetMainMessageQueue(&m_queue);
        Dax::SetSendToServerHook([this](const char* bytes, unsigned int length) {
            Sent s;
            const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes);
            // A message under four bytes is still recorded, with id 0 and an empty body; the id is
            // big-endian.
            if (length >= 4) {
                s.id = (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
                s.body.assign(p + 4, p + length);
            }
            m_sent.push_back(s);
            return static_cast<int>(length);
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must go before the fixture does.
        Dax::SetSendToServerHook(nullptr);
        Dax::SetMainMessageQueue(nullptr);
        entitytest::DrainPosted(m_queue);
    }

    std::vector<unsigned int> SentIds() const
    {
        std::vector<unsigned int> ids;
        for (const Sent& s : m_sent) ids.push_back(s.id);
        return ids;
    }
    // Reading drains the queue, so a second call reports only what was posted in between.
    std::vector<unsigned int> PostedIds() { return entitytest::PostedIds(entitytest::DrainPosted(m_queue)); }
    std::vector<entitytest::Posted> Posted() { return entitytest::DrainPosted(m_queue); }

    CProducerAndConsumer m_queue;
    std::vector<Sent> m_sent;
};

inline unsigned int Len(const fixtures::Bytes& b) { return static_cast<unsigned int>(b.size()); }

}  // namespace shoptest
