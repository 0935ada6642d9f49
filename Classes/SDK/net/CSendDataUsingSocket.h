#pragma once

#include <chrono>
#include <list>
#include <string>
#include <thread>

// Delivers a ready-made frame to the login server on a short connection of its own:
// each call copies the frame and starts a thread that connects, writes, lingers and
// closes. Nothing is read back.
class CSendDataUsingSocket {
public:
    CSendDataUsingSocket();
    // Waits for every delivery still in progress.
    ~CSendDataUsingSocket();
    CSendDataUsingSocket(const CSendDataUsingSocket&) = delete;
    CSendDataUsingSocket& operator=(const CSendDataUsingSocket&) = delete;

    // 0 thread started, 1 bad arguments, 2 copy not allocated, 3 thread not started.
    int SendData(void* frame, unsigned length, const std::string& host, int port);

    // How long a delivered frame's connection stays open before it is closed.
    void SetLinger(std::chrono::milliseconds linger) { m_linger = linger; }

    static void SendThread(char* frame, unsigned length, std::string host, int port,
                           std::chrono::milliseconds linger);

private:
    std::list<std::thread*> m_threads;
    std::chrono::milliseconds m_linger;
};
