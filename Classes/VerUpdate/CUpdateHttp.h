#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace engine {
class Object;
class HttpResponse;
}  // namespace engine

// Asks the external-address endpoint for the device's public address; also runs the
// updater's own file transfers (libcurl easy interface, on the caller's thread).
class CUpdateHttp {
public:
    static const char* const kDefaultEndpoint;
    static const char* const kUserAgent;

    // One updater transfer into a file the caller opened for appending: a plain
    // HTTP 1.1 GET, http and https only (redirects too, at most 20), 7 s to connect.
    struct FileTransfer {
        std::string url;
        std::FILE* target = nullptr;
        int64_t offset = 0;        // bytes already in target; > 0 asks "Range: bytes=offset-"
        std::string range;         // "first-last" instead, when not empty
        int64_t limit = -1;        // the file may grow to this many bytes at most (-1: no limit)
        bool restartOn200 = false; // a whole-file answer to a resumed request starts the file again
        int (*progress)(void*, double, double, double, double) = nullptr;
        void* progressData = nullptr;
        const std::atomic<bool>* stop = nullptr;  // once set, the transfer is aborted
    };
    // libcurl's code (0 done), 22 for a status other than 200 or 206. Only the body of
    // a 200 or 206 answer reaches the file.
    static int TransferToFile(const FileTransfer& transfer, long* responseCode = nullptr);
    // The length the server announces for the address, -1 when the request fails.
    static int64_t ContentLength(const std::string& url);

    explicit CUpdateHttp(std::string endpoint = kDefaultEndpoint);
    ~CUpdateHttp();
    CUpdateHttp(const CUpdateHttp&) = delete;
    CUpdateHttp& operator=(const CUpdateHttp&) = delete;

    void RequestInterIp();
    // A successful reply's whole body becomes the address; anything else keeps the old one.
    void onHttpRequestCompleted(engine::Object* sender, engine::HttpResponse* reply);
    std::string get_inter_ip() const;

private:
    std::string m_endpoint;
    std::string m_interIp;
    // Lets a reply that arrives after this object is gone find nothing to write to.
    std::shared_ptr<CUpdateHttp*> m_self;
};
