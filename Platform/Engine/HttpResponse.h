#pragma once
// The result of one HttpRequest: success flag, response code, error text, body bytes.

#include <string>
#include <vector>

#include "Engine/Object.h"

namespace engine {

class HttpRequest;

class HttpResponse : public Object {
public:
    // Retains the request for the response's lifetime.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return m_request; }

    // True when the transfer completed with a 2xx status.
    bool isSucceed() const { return m_succeed; }
    long getResponseCode() const { return m_code; }
    const std::string& getErrorBuffer() const { return m_error; }
    const std::vector<char>& getResponseData() const { return m_data; }
    std::string getResponseText() const { return std::string(m_data.begin(), m_data.end()); }

    void setSucceed(bool v) { m_succeed = v; }
    void setResponseCode(long code) { m_code = code; }
    void setErrorBuffer(const std::string& text) { m_error = text; }
    std::vector<char>& mutableData() { return m_data; }

private:
    HttpRequest* m_request;
    bool m_succeed = false;
    long m_code = 0;
    std::string m_error;
    std::vector<char> m_data;
};

}  // namespace engine
