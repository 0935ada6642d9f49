#pragma once
// A real connection with the game server's frame codec to a loopback game
// server: what the client sends with SendMsgToServer is recorded there, and what
// the server plays arrives through the connection's receive callback as the
// main logic would get it (message id, then payload).

#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SDK/core/CDataBuff.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/net/CCommunicationC.h"
#include "SDK/net/CDorvanAnalyticPacket_IDCode.h"
#include "Utility/SendMsg.h"
#include "loopback/ProtocolServer.h"

namespace actiontest {

class GameServerLink : public CObjectBase {
public:
    // Sent after the requests under test: once it has arrived, so has everything before it.
    static const unsigned int kMarker = 999001;

    ~GameServerLink() override { Close(); }

    // Connects and routes SendMsgToServer to the connection.
    ::testing::AssertionResult Open() {
        m_server.reset(new loopback::ProtocolServer(loopback::ClientFraming::Identified));
        m_conn.reset(new CCommunicationC());
        m_conn->SetAnalyticPacketEx(&m_codec);
        m_conn->SetRecvHandle(this, static_cast<CCommunicationC::RecvHandle>(&GameServerLink::OnRecv));
        if (m_conn->Connect("127.0.0.1", m_server->port()) != 0) return ::testing::AssertionFailure() << "connect";
        if (!m_server->waitForConnections(1, std::chrono::milliseconds(5000)))
            return ::testing::AssertionFailure() << "no connection at the server";
        for (int i = 0; i < 2500 && m_conn->GetState() != CCommunicationC::STATE_CONNECTED; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (m_conn->GetState() != CCommunicationC::STATE_CONNECTED) return ::testing::AssertionFailure() << "state";
        CCommunicationC* conn = m_conn.get();
        Dax::SetSendToServerHook([conn](const char* request, unsigned int length) {
            return conn->Send(request, length) == 0 ? static_cast<int>(length) : -1;
        });
        return ::testing::AssertionSuccess();
    }

    void Close() {
        if (!m_conn) return;
        Dax::SetSendToServerHook(nullptr);
        m_conn->Destroy();
        m_conn.reset();
        m_server.reset();
    }

    // The frames of an id that reached the server before a marker sent now.
    std::vector<loopback::ReceivedFrame> AtServer(unsigned int id) {
        Dax::CDataBuff marker;
        marker.PushInt(static_cast<int>(kMarker));
        SendMsgToServer(marker.GetData(), static_cast<unsigned int>(marker.GetLength()), 0);
        ++m_markers;
        EXPECT_TRUE(m_server->waitForFramesWithId(kMarker, m_markers, std::chrono::milliseconds(5000)));
        return m_server->framesWithId(id);
    }

    // The server sends a message; its payload as the client received it.
    ::testing::AssertionResult Play(unsigned int id, const std::string& payload, std::string& received) {
        const size_t before = Count();
        if (!m_server->send(loopback::EncodeServerFrame(id, payload)))
            return ::testing::AssertionFailure() << "server send";
        std::unique_lock<std::mutex> hold(m_lock);
        if (!m_arrived.wait_for(hold, std::chrono::milliseconds(5000), [&] { return m_messages.size() > before; }))
            return ::testing::AssertionFailure() << "nothing arrived";
        const std::string& m = m_messages[before];
        if (m.size() < 4 || m.compare(0, 4, loopback::BE32(id)) != 0)
            return ::testing::AssertionFailure() << "another message arrived";
        received = m.substr(4);
        return ::testing::AssertionSuccess();
    }

private:
    void OnRecv(CCommunicationC*, char* data, unsigned length) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_messages.emplace_back(data, length);
        m_arrived.notify_all();
    }
    size_t Count() {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_messages.size();
    }

    std::unique_ptr<loopback::ProtocolServer> m_server;
    CDorvanAnalyticPacket_IDCode m_codec;
    std::unique_ptr<CCommunicationC> m_conn;
    size_t m_markers = 0;
    std::mutex m_lock;
    std::condition_variable m_arrived;
    std::vector<std::string> m_messages;
};

}  // namespace actiontest
