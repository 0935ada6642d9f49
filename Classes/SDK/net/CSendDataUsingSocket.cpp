// Asio's handler fences are not modelled by ThreadSanitizer; GCC warns about each one.
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include "SDK/net/CSendDataUsingSocket.h"

#include <cstring>
#include <memory>
#include <new>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include "SDK/core/CLoging.h"
#include "SDK/net/CCommunicationC.h"

using boost::asio::ip::tcp;

// The report texts are kept in the GBK code page, as the report readers expect.
namespace {
// 参数异常 数据指针[%u] 数据长度[%u] IP地址[%s] 端口[%d]
const char kBadArguments[] =
    "\xb2\xce\xca\xfd\xd2\xec\xb3\xa3 \xca\xfd\xbe\xdd\xd6\xb8\xd5\xeb[%u] \xca\xfd\xbe\xdd\xb3\xa4\xb6\xc8[%u] "
    "IP\xb5\xd8\xd6\xb7[%s] \xb6\xcb\xbf\xda[%d]";
// 分配内存失败
const char kAllocFailed[] = "\xb7\xd6\xc5\xe4\xc4\xda\xb4\xe6\xca\xa7\xb0\xdc";
// 连接到[%s : %d]失败，code[%d]
const char kConnectFailed[] = "\xc1\xac\xbd\xd3\xb5\xbd[%s : %d]\xca\xa7\xb0\xdc\xa3\xac" "code[%d]";
// 向[%s : %d]发送[%d]长的数据失败, 实际发送长度[%d] code[%d]
const char kWriteFailed[] =
    "\xcf\xf2[%s : %d]\xb7\xa2\xcb\xcd[%d]\xb3\xa4\xb5\xc4\xca\xfd\xbe\xdd\xca\xa7\xb0\xdc, "
    "\xca\xb5\xbc\xca\xb7\xa2\xcb\xcd\xb3\xa4\xb6\xc8[%d] code[%d]";
}  // namespace

// Two seconds, unless SetLinger changes it.
CSendDataUsingSocket::CSendDataUsingSocket() : m_linger(2000) {}

CSendDataUsingSocket::~CSendDataUsingSocket()
{
    // Joined before deletion, because destroying a joinable std::thread ends the process. Finished
    // threads also stay in the list until this point.
    for (std::thread* thread : m_threads) {
        if (thread->joinable()) thread->join();
        delete thread;
    }
    m_threads.clear();
}

// A result of 0 says only that the thread has started; later failures do not come back to the
// caller. The frame is copied, so the caller may reuse or free its own buffer as soon as this
// returns.
int CSendDataUsingSocket::SendData(void* frame, unsigned length, const std::string& host, int port)
{
    if (frame == nullptr || length == 0 || host.empty() || port <= 0 || port > 65535) {
        Dax::ReportNoFileInfo(kBadArguments, unsigned(reinterpret_cast<uintptr_t>(frame)), length, host.c_str(), port);
        return 1;
    }
    char* copy = new (std::nothrow) char[length];
    if (copy == nullptr) {
        Dax::ReportNoFileInfo("%s", kAllocFailed);
        return 2;
    }
    std::memcpy(copy, frame, length);
    std::thread* thread = nullptr;
    try {
        // The thread gets its own copies of the host and the linger time, so a later SetLinger
        // affects only later calls.
        thread = new std::thread(&CSendDataUsingSocket::SendThread, copy, length, host, port, m_linger);
    } catch (...) {
        // Still null when the allocation or the thread's constructor threw, so this does nothing
        // then. The copy has no other owner yet and must be freed here.
        delete thread;
        delete[] copy;
        Dax::ReportNoFileInfo("%s", kAllocFailed);
        return 3;
    }
    m_threads.push_back(thread);
    return 0;
}

// Static and given everything by value, so it touches no member while other calls change the
// object.
void CSendDataUsingSocket::SendThread(char* frame, unsigned length, std::string host, int port,
                                      std::chrono::milliseconds linger)
{
    // Takes over the copy made by SendData, so that each return below frees it.
    std::unique_ptr<char[]> owned(frame);
    boost::asio::io_context io;
    boost::system::error_code ec;
    tcp::endpoint target;
    // A dotted address goes straight to the endpoint, without a name lookup.
    if (checkIsIP(host)) {
        target = tcp::endpoint(boost::asio::ip::make_address_v4(host, ec), static_cast<unsigned short>(port));
        // Dotted text the check let through but that is no address cannot be connected to:
        // said like any failed connect, not dropped in silence.
        if (ec) {
            Dax::ReportNoFileInfo(kConnectFailed, host.c_str(), port, ec.value());
            return;
        }
    } else {
        tcp::resolver resolver(io);
        const auto results = resolver.resolve(host, std::to_string(port), ec);
        if (ec || results.empty()) return;
        // Of several resolved addresses, only the first is tried.
        target = results.begin()->endpoint();
    }
    tcp::socket socket(io);
    socket.connect(target, ec);
    if (ec) {
        Dax::ReportNoFileInfo(kConnectFailed, host.c_str(), port, ec.value());
        return;
    }
    // Asio's write repeats until the whole frame is handed over or an error occurs, so a smaller
    // count comes with an error code.
    const std::size_t written = boost::asio::write(socket, boost::asio::buffer(frame, length), ec);
    if (written == length && !ec) {
        // The connection stays open for the linger time before it is closed. The destructor waits
        // for this too, so it can take that long after the last frame.
        std::this_thread::sleep_for(linger);
    } else {
        Dax::ReportNoFileInfo(kWriteFailed, host.c_str(), port, int(length), int(written), ec.value());
    }
    boost::system::error_code ignored;
    // The error overload keeps a failed close from throwing out of the thread, which would end the
    // process.
    socket.close(ignored);
}
