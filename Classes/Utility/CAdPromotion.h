#ifndef VALTO_UTILITY_CADPROMOTION_H
#define VALTO_UTILITY_CADPROMOTION_H

#include <string>

#include "Engine/Object.h"
#include "SDK/core/Singleton.h"

namespace engine {
class HttpResponse;
}

namespace Dax {

// Percent-encodes every byte outside A-Z, a-z, 0-9 and "-._~", so that a value
// cannot add query fields ("&"), cut the address ("#") or break the request line.
std::string UrlEscape(const std::string& value);

// Reports activation, registration and role creation of the advertising
// channel to its statistics endpoint, one HTTP GET each; replies are only logged.
class CAdPromotion : public engine::Object, public CSingleton<CAdPromotion>
{
public:
    CAdPromotion();
    ~CAdPromotion() override;

    // Opens the assertion box and returns null when there is none.
    static CAdPromotion* Getinstance();
    // Reference counted: its owner releases it.
    static void ReleaseInstance(CAdPromotion* instance) { instance->release(); }

    void ReqActiveUrl();
    void ReqRegistUrl(const std::string& account);
    // Sent only for the advertising channel's platform id.
    void ReqCreateUrl(int platformId, int serverId, const std::string& account, unsigned long long roleId);
    void ReadUrlCallback(engine::Object* sender, engine::HttpResponse* reply);

    // Deployment settings: scheme and host of the endpoint ("http://host:port"),
    // and the platform id of the advertising channel (0: none).
    static void SetEndpoint(const std::string& schemeAndHost);
    static std::string GetEndpoint();
    static void SetChannelPlatformId(int platformId);
    static int GetChannelPlatformId();

private:
    std::string _IdentityQuery() const;
    void _Send(const char* logName, const std::string& path, const std::string& query, const char* tag);

    std::string m_strIdfa;
    std::string m_strUdid;
    std::string m_strMac;
    std::string m_strAuth;
};

} // namespace Dax

#endif
