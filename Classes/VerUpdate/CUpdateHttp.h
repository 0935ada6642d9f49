#pragma once

#include <memory>
#include <string>

namespace engine {
class Object;
class HttpResponse;
}  // namespace engine

// Asks the external-address endpoint for the device's public address.
class CUpdateHttp {
public:
    static const char* const kDefaultEndpoint;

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
