#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "SDK/core/CObjectBase.h"
#include "Utility/CTSQueue.h"

// Minimal HTTP/1.0 GET client for short replies (about 2 KB). Requests are queued and
// performed one at a time by a single worker thread, which also runs the callbacks.
class CHttpCommunication : CObjectBase {
public:
    // code 0 = success with body; otherwise body is null and length 0.
    typedef void (CObjectBase::*HttpCallback)(int code, char* body, int length, char* tag);

    struct SRequestNode {
        bool hasPath = false;
        std::string path;
        std::string host;
        std::string tag;
        CObjectBase* target = nullptr;
        HttpCallback callback = nullptr;
        int port = 80;
    };

    static void RequestAsyn(const char* path, const char* host, const char* tag, CObjectBase* target,
                            HttpCallback callback, int port = 80);
    // Stops the worker and waits for it; a request in progress is cut short. Requests
    // still queued are kept for the next worker.
    static void Exit();

    static void ThreadFun();
    static void DealNode(SRequestNode& node);
    static void ReadError(SRequestNode& node, int code);

    static CTSQueue<SRequestNode> m_requestQueue;
    static std::thread* s_pRequestThread;
    static std::atomic<bool> s_isExit;

private:
    static int _Perform(SRequestNode& node, std::string& body);
};
