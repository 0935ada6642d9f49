#include "Utility/CAdPromotion.h"

#include <mutex>

#include "Engine/HttpClient.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Engine/Log.h"
#include "SDK/core/Assert.h"

namespace Dax {

namespace {

std::mutex g_settingsLock;
std::string g_endpoint = "http://127.0.0.1";
int g_channelPlatformId = 0;

} // namespace

std::string UrlEscape(const std::string& value)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

CAdPromotion::CAdPromotion()
{
}

CAdPromotion::~CAdPromotion()
{
}

CAdPromotion* CAdPromotion::Getinstance()
{
    DAX_ASSERT(GetInstance() != nullptr);
    return GetInstance();
}

void CAdPromotion::SetEndpoint(const std::string& schemeAndHost)
{
    std::lock_guard<std::mutex> hold(g_settingsLock);
    g_endpoint = schemeAndHost;
}

std::string CAdPromotion::GetEndpoint()
{
    std::lock_guard<std::mutex> hold(g_settingsLock);
    return g_endpoint;
}

void CAdPromotion::SetChannelPlatformId(int platformId)
{
    std::lock_guard<std::mutex> hold(g_settingsLock);
    g_channelPlatformId = platformId;
}

int CAdPromotion::GetChannelPlatformId()
{
    std::lock_guard<std::mutex> hold(g_settingsLock);
    return g_channelPlatformId;
}

std::string CAdPromotion::_IdentityQuery() const
{
    return "mac=" + UrlEscape(m_strMac) + "&udid=" + UrlEscape(m_strUdid) + "&idfa=" + UrlEscape(m_strIdfa) +
           "&auth=" + UrlEscape(m_strAuth);
}

void CAdPromotion::_Send(const char* logName, const std::string& path, const std::string& query, const char* tag)
{
    std::string url = GetEndpoint() + path + "?" + query;
    engine::Log::print("CAdPromotion", "[CAdPromotion::%s]strUrl=%s", logName, url.c_str());
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag(tag);
    request->setResponseCallback(this, &CAdPromotion::ReadUrlCallback);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForRead(30);
    client->send(request);
    request->release();
}

void CAdPromotion::ReqActiveUrl()
{
    _Send("ReqActiveUrl", "/active/put.php", _IdentityQuery(), "321546");
}

void CAdPromotion::ReqRegistUrl(const std::string& account)
{
    _Send("ReqRegistUrl", "/reg/put.php", _IdentityQuery() + "&acount=" + UrlEscape(account), "321547");
}

void CAdPromotion::ReqCreateUrl(int platformId, int serverId, const std::string& account, unsigned long long roleId)
{
    int channel = GetChannelPlatformId();
    if (channel == 0 || platformId != channel)
        return;
    std::string query = _IdentityQuery() + "&acount=" + UrlEscape(account) + "&platform=" + std::to_string(platformId) +
                        "&server=" + std::to_string(serverId) + "&role_id=" + std::to_string(roleId);
    _Send("ReqCreateUrl", "/create/put.php", query, "321548");
}

void CAdPromotion::ReadUrlCallback(engine::Object* sender, engine::HttpResponse* reply)
{
    (void)sender;
    std::string text = (reply && reply->isSucceed()) ? reply->getResponseText() : std::string("pRes failed!");
    engine::Log::print("CAdPromotion", "[CAdPromotion::ReadServerListBack]strRet=%s", text.c_str());
}

} // namespace Dax
