#pragma once
// One HTTP request for HttpClient. The reply is delivered to the target's member
// function (or a plain function) on the main thread during a frame.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Object.h"

namespace engine {

class HttpResponse;

class HttpRequest : public Object {
public:
    enum class Type { GET, UNKNOWN };

    // (sender = the target, reply); reply is never null when called by the client.
    typedef std::function<void(Object*, HttpResponse*)> Callback;

    HttpRequest();
    ~HttpRequest() override;
    // Already handed to the autorelease pool.
    static HttpRequest* create();

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }

    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }

    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }

    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }

    // The target is retained while the request holds it, so a reply cannot reach a
    // released target.
    template <class T>
    void setResponseCallback(T* target, void (T::*member)(Object*, HttpResponse*)) {
        setResponseCallback(target, Callback([target, member](Object* sender, HttpResponse* reply) {
                                (void)sender;
                                (target->*member)(target, reply);
                            }));
    }
    void setResponseCallback(Object* target, Callback callback);
    void setResponseCallback(Callback callback) { setResponseCallback(nullptr, std::move(callback)); }

    // The most body bytes a reply may carry (default 64 KiB); a longer body makes the
    // reply a failed one with the error "body over N bytes" and no body.
    static const size_t kDefaultMaxBodyBytes = 64 * 1024;
    void setMaxBodyBytes(size_t bytes) { m_maxBodyBytes = bytes; }
    size_t getMaxBodyBytes() const { return m_maxBodyBytes; }

    Object* getTarget() const { return m_target; }
    const Callback& getCallback() const { return m_callback; }

private:
    Type m_type = Type::UNKNOWN;
    std::string m_url;
    std::string m_tag;
    std::vector<std::string> m_headers;
    Object* m_target = nullptr;
    Callback m_callback;
    size_t m_maxBodyBytes = kDefaultMaxBodyBytes;
};

}  // namespace engine
