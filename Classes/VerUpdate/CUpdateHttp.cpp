#include "VerUpdate/CUpdateHttp.h"

#include <utility>

#include "Engine/HttpClient.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"

// No public service is configured for this client; a caller passes the real one.
const char* const CUpdateHttp::kDefaultEndpoint = "http://ip.valto.invalid/getip.php";

CUpdateHttp::CUpdateHttp(std::string endpoint)
    : m_endpoint(std::move(endpoint)), m_self(std::make_shared<CUpdateHttp*>(this)) {}

CUpdateHttp::~CUpdateHttp() { *m_self = nullptr; }

void CUpdateHttp::RequestInterIp() {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(m_endpoint);
    request->setTag("getip");
    std::weak_ptr<CUpdateHttp*> self = m_self;
    request->setResponseCallback([self](engine::Object* sender, engine::HttpResponse* reply) {
        auto alive = self.lock();
        if (alive && *alive != nullptr) (*alive)->onHttpRequestCompleted(sender, reply);
    });
    engine::HttpClient::getInstance()->send(request);
}

void CUpdateHttp::onHttpRequestCompleted(engine::Object* /*sender*/, engine::HttpResponse* reply) {
    if (reply == nullptr || !reply->isSucceed()) return;
    m_interIp = reply->getResponseText();
}

std::string CUpdateHttp::get_inter_ip() const { return m_interIp; }
