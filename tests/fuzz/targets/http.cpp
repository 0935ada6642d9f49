// A reply of the HTTP client, whatever a server sends: a loopback responder in this
// program writes the input verbatim and closes; the request is performed as the worker
// thread does.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "FuzzSupport.h"
#include "SDK/net/CHttpCommunication.h"

namespace {

class Receiver : public CObjectBase {
public:
    // Code 0 means success: the body must be non-null with a NUL at body[length], so a 5-byte body
    // needs 6 readable bytes. Any other code must come with a null body and length 0.
    void OnReply(int code, char* body, int length, char* tag)
    {
        calls++;
        fuzz::Check(tag != nullptr && std::strcmp(tag, "fz") == 0, "the tag is not handed back");
        if (code == 0) {
            fuzz::Check(body != nullptr && length >= 0 && body[length] == '\0', "a body without its terminator");
            fuzz::Reached();
        } else {
            fuzz::Check(body == nullptr && length == 0, "a failure with a body");
        }
    }
    int calls = 0;
};

// One connection at a time: read the request, write the reply of the current input, close.
// (The test responder keeps every request and thread; millions of inputs need neither.)
class Responder {
public:
    Responder()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        // The port is left at 0 in addr, so bind lets the kernel pick a free one; getsockname must
        // follow to learn which.
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
            ::listen(m_listen, 4) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            fuzz::Fail("no loopback listener");
        m_port = ntohs(addr.sin_port);
        // The detached thread keeps using this object, so a Responder must never be destroyed once
        // built.
        std::thread(&Responder::Serve, this).detach();
    }
    int Port() const { return m_port; }
    void SetReply(std::string reply)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_reply = std::move(reply);
    }

private:
    void Serve()
    {
        for (;;) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0) continue;
            std::string request;
            char buf[512];
            // Reading goes on to the blank line that ends the headers, even when it arrives split
            // over several recv calls. Closing a socket with unread input can reset the connection
            // and lose the reply.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
                if (n <= 0) break;
                request.append(buf, size_t(n));
            }
            std::string reply;
            {
                // Copied under the lock, so a slow send never blocks SetReply.
                std::lock_guard<std::mutex> hold(m_lock);
                reply = m_reply;
            }
            size_t sent = 0;
            while (sent < reply.size()) {
                // The client may hang up mid-reply; without MSG_NOSIGNAL that would raise SIGPIPE
                // and end the process. A short send resumes from sent.
                const ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += size_t(n);
            }
            ::close(fd);
        }
    }

    int m_listen = -1;
    int m_port = 0;
    std::mutex m_lock;
    std::string m_reply;
};

Responder& TheResponder()
{
    // Never deleted, because Serve runs on it until the process exits.
    static Responder* responder = new Responder();
    return *responder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Must be set before DealNode, as Serve picks up the reply once the request is in. An empty
    // input closes the connection without a byte.
    TheResponder().SetReply(std::string(reinterpret_cast<const char*>(data), size));

    Receiver receiver;
    CHttpCommunication::SRequestNode node;
    node.hasPath = true;
    node.path = "/list.txt";
    node.host = "127.0.0.1";
    node.port = TheResponder().Port();
    node.tag = "fz";
    node.target = &receiver;
    node.callback = static_cast<CHttpCommunication::HttpCallback>(&Receiver::OnReply);
    CHttpCommunication::DealNode(node);
    // Checked right after DealNode, so the callback has to run before it returns; receiver lives
    // on this stack frame.
    fuzz::Check(receiver.calls == 1, "a request must be answered exactly once");
    return 0;
}
