#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <boost/asio/io_context.hpp>

#include "SDK/core/CObjectBase.h"
#include "SDK/net/CAnalyticPacket.h"

// The client's one TCP connection (login server or game server, one at a time).
// Connects and reads on the network event thread shared by the process, writes on a
// send thread and assembles received frames on a parse thread; results arrive through
// three callbacks. Every socket and timer operation runs on the network event thread.
class CCommunicationC : CObjectBase {
public:
    typedef void (CObjectBase::*ConnectHandle)(CCommunicationC* conn, int result);
    typedef void (CObjectBase::*DisconnectHandle)(CCommunicationC* conn, int reason);
    typedef void (CObjectBase::*RecvHandle)(CCommunicationC* conn, char* data, unsigned length);

    enum EState { STATE_IDLE = 0, STATE_CONNECTING = 1, STATE_CONNECTED = 2, STATE_CLOSED = 3 };
    enum { SEND_QUEUE_LENGTH = 40000, SEND_BUFFER_SIZE = 8192 };

    // One queued outgoing frame; serial = the connection it was framed for.
    struct SSendDataNode {
        char* frame = nullptr;
        int length = 0;
        unsigned serial = 0;
    };

    CCommunicationC();
    ~CCommunicationC() override;
    CCommunicationC(const CCommunicationC&) = delete;
    CCommunicationC& operator=(const CCommunicationC&) = delete;

    void SetConnectHandle(CObjectBase* target, ConnectHandle handle);
    void SeDistConnectHandle(CObjectBase* target, DisconnectHandle handle);
    void SetRecvHandle(CObjectBase* target, RecvHandle handle);
    // Not owned; select while no connection is up.
    void SetAnalyticPacketEx(CAnalyticPacketEx* codec);

    int Connect(const char* ip, unsigned port);
    int ConnectByDomainName(const char* host, const char* port);
    int Send(const char* data, unsigned length);
    int Close();
    void SetActiveTime(unsigned seconds);
    void SetActiveTime(std::chrono::milliseconds interval);
    // The heartbeat period now in force (0: off).
    std::chrono::milliseconds GetActiveTime() const;
    void Destroy();

    int GetState() const;
    // Called on the send thread after every socket write with its size.
    void SetWriteObserver(std::function<void(int bytes)> observer);
    // Called on the send thread each time it takes a frame off the ring for a write.
    void SetTakeObserver(std::function<void()> observer);

    static int StartCommnication();
    static void EndCommnication();

    static boost::asio::io_context S_io_service;
    static std::atomic<bool> S_bStart;
    static std::thread* S_pIORunThread;

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

// True for four dotted parts each from 1 to 254; anything else is reached by name.
bool checkIsIP(std::string& text);
