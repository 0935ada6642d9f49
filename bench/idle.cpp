// What an idle client costs and how fast a lone frame gets through.
//  - CPU of the whole process over a few seconds of wall time while the connection is
//    up with no traffic (plain codec against the login-server framing, then the
//    identified codec against the game-server framing), with the HTTP workers and the
//    texture loader started and idle; as a percentage of one core and as a ratio to a
//    process that only sleeps for the same time.
//  - Socket-to-queue latency: single frames written by the server one at a time, from
//    just before the server's write to the message's entry in the main message queue.
// The servers run in a child process of their own, so that only the client is measured;
// both processes read the same monotonic clock.
//   bench_idle [--quick]

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Engine/HttpClient.h"
#include "SDK/net/CCommunicationC.h"
#include "SDK/net/CDorvanAnalyticPacket.h"
#include "SDK/net/CDorvanAnalyticPacket_IDCode.h"
#include "SDK/net/CHttpCommunication.h"
#include "Utility/CProducerAndConsumer.h"
#include "World/CLoadResData.h"
#include "loopback/ProtocolServer.h"

namespace {

using Clock = std::chrono::steady_clock;

bool ReadAll(int fd, void* data, size_t size)
{
    char* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool WriteAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

// Both protocol servers in a child process, driven through two pipes: a command byte
// ('p' or 'i': write one frame on the plain or identified server) is answered with the
// monotonic time taken just before the write, or -1 when it failed.
class ServerProcess {
public:
    // Call before any thread exists.
    bool Start()
    {
        int toChild[2], toParent[2];
        if (pipe(toChild) != 0 || pipe(toParent) != 0) return false;
        m_pid = fork();
        if (m_pid < 0) return false;
        if (m_pid == 0) {
            close(toChild[1]);
            close(toParent[0]);
            _exit(Serve(toChild[0], toParent[1]));
        }
        close(toChild[0]);
        close(toParent[1]);
        m_command = toChild[1];
        m_reply = toParent[0];
        uint16_t ports[2];
        if (!ReadAll(m_reply, ports, sizeof(ports))) return false;
        m_plainPort = ports[0];
        m_identifiedPort = ports[1];
        return true;
    }

    void Stop()
    {
        if (m_pid <= 0) return;
        close(m_command);
        close(m_reply);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

    unsigned short Port(loopback::ClientFraming framing) const
    {
        return framing == loopback::ClientFraming::Plain ? m_plainPort : m_identifiedPort;
    }

    // The time the server began writing the frame; false when it could not.
    bool SendFrame(loopback::ClientFraming framing, Clock::time_point& sentAt)
    {
        const char command = framing == loopback::ClientFraming::Plain ? 'p' : 'i';
        int64_t ns = -1;
        if (!WriteAll(m_command, &command, 1) || !ReadAll(m_reply, &ns, sizeof(ns)) || ns < 0) return false;
        sentAt = Clock::time_point(std::chrono::nanoseconds(ns));
        return true;
    }

private:
    static int Serve(int commands, int replies)
    {
        loopback::ProtocolServer plain(loopback::ClientFraming::Plain);
        loopback::ProtocolServer identified(loopback::ClientFraming::Identified);
        const uint16_t ports[2] = {plain.port(), identified.port()};
        if (!WriteAll(replies, ports, sizeof(ports))) return 1;
        const std::string frame = loopback::EncodeServerFrame(103000, std::string(48, 'p'));
        char command = 0;
        while (ReadAll(commands, &command, 1)) {
            loopback::ProtocolServer& server = command == 'p' ? plain : identified;
            int64_t ns = -1;
            if (server.waitForConnections(1, std::chrono::milliseconds(10000))) {
                const Clock::time_point at = Clock::now();
                if (server.send(frame))
                    ns = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
            }
            if (!WriteAll(replies, &ns, sizeof(ns))) return 1;
        }
        return 0;
    }

    pid_t m_pid = -1;
    int m_command = -1;
    int m_reply = -1;
    unsigned short m_plainPort = 0;
    unsigned short m_identifiedPort = 0;
};

double ProcessCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// A loopback port with nothing listening: bound, never listening, kept until the end.
unsigned short ClosedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t length = sizeof(addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    return ntohs(addr.sin_port);
}

// A child process that only sleeps for the window and reports the CPU time it spent
// from just before to just after the sleep (what starting and ending it cost is left out).
struct Sleeper {
    pid_t pid = -1;
    int result = -1;
};

Sleeper StartSleeper(double seconds)
{
    Sleeper sleeper;
    int fds[2];
    if (pipe(fds) != 0) return sleeper;
    sleeper.pid = fork();
    if (sleeper.pid == 0) {
        close(fds[0]);
        const double start = ProcessCpuSeconds();
        timespec ts{};
        ts.tv_sec = time_t(seconds);
        ts.tv_nsec = long((seconds - double(ts.tv_sec)) * 1e9);
        while (nanosleep(&ts, &ts) != 0) {
        }
        const double spent = ProcessCpuSeconds() - start;
        WriteAll(fds[1], &spent, sizeof(spent));
        _exit(0);
    }
    close(fds[1]);
    sleeper.result = fds[0];
    return sleeper;
}

// -1 when the sleeper failed.
double SleeperCpuSeconds(const Sleeper& sleeper)
{
    double spent = -1;
    if (sleeper.pid <= 0 || !ReadAll(sleeper.result, &spent, sizeof(spent))) spent = -1;
    if (sleeper.result >= 0) close(sleeper.result);
    if (sleeper.pid > 0) waitpid(sleeper.pid, nullptr, 0);
    return spent;
}

// The main logic's receive path: each message is copied into the main message queue.
class Receiver : public CObjectBase {
public:
    void OnConnect(CCommunicationC*, int result)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_connected = result == 0 ? 1 : 2;
        m_cv.notify_all();
    }
    void OnRecv(CCommunicationC*, char* data, unsigned length)
    {
        m_queue.Producer(data, length, false);
        const Clock::time_point queued = Clock::now();
        std::lock_guard<std::mutex> hold(m_lock);
        m_queuedAt.push_back(queued);
        m_cv.notify_all();
    }

    int WaitConnected()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_cv.wait_for(hold, std::chrono::seconds(10), [&] { return m_connected != 0; });
        const int result = m_connected;
        m_connected = 0;
        return result;
    }
    // When the n-th message entered the queue; false on time-out.
    bool WaitQueued(size_t n, Clock::time_point& at)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        if (!m_cv.wait_for(hold, std::chrono::seconds(10), [&] { return m_queuedAt.size() >= n; })) return false;
        at = m_queuedAt[n - 1];
        return true;
    }
    void Reset()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_queuedAt.clear();
    }
    // What the main thread does with the queue every frame.
    void DrainQueue()
    {
        void* data = nullptr;
        unsigned size = 0;
        while (m_queue.Consumer(data, size)) m_queue.GarbageHandle(data, size);
    }

    void Attach(CCommunicationC& conn)
    {
        conn.SetConnectHandle(this, static_cast<CCommunicationC::ConnectHandle>(&Receiver::OnConnect));
        conn.SetRecvHandle(this, static_cast<CCommunicationC::RecvHandle>(&Receiver::OnRecv));
    }

private:
    CProducerAndConsumer m_queue;
    std::mutex m_lock;
    std::condition_variable m_cv;
    int m_connected = 0;
    std::vector<Clock::time_point> m_queuedAt;
};

class HttpSink : public CObjectBase {
public:
    void OnResult(int, char*, int, char*) { done.store(true); }
    std::atomic<bool> done{false};
};

struct Figures {
    double cpuSeconds = 0;
    double sleeperSeconds = 0;
    double wallSeconds = 0;
    double medianUs = 0;
    double p99Us = 0;
    int frames = 0;
};

double Percentile(std::vector<double> values, double q)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(q * double(values.size() - 1) + 0.5));
    return values[at];
}

bool Measure(const char* name, ServerProcess& server, loopback::ClientFraming framing, CAnalyticPacketEx& codec,
             CCommunicationC& conn, Receiver& receiver, double window, int frames, Figures& out)
{
    conn.Close();
    conn.SetAnalyticPacketEx(&codec);
    if (conn.Connect("127.0.0.1", server.Port(framing)) != 0 || receiver.WaitConnected() != 1) {
        std::fprintf(stderr, "%s: connect failed\n", name);
        return false;
    }
    conn.SetActiveTime(10);  // as the main logic does on every connect
    // Let everything that follows the connect settle before the window opens.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const Sleeper sleeper = StartSleeper(window);
    const double cpuStart = ProcessCpuSeconds();
    const Clock::time_point wallStart = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(window));
    out.cpuSeconds = ProcessCpuSeconds() - cpuStart;
    out.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    out.sleeperSeconds = SleeperCpuSeconds(sleeper);

    // Single frames, each after a pause long enough for every thread to be idle again.
    std::mt19937 gen(7);
    receiver.Reset();
    std::vector<double> latencies;
    for (int i = 0; i < frames; ++i) {
        Clock::time_point sent;
        if (!server.SendFrame(framing, sent)) {
            std::fprintf(stderr, "%s: server write failed\n", name);
            return false;
        }
        Clock::time_point queued;
        if (!receiver.WaitQueued(size_t(i + 1), queued)) {
            std::fprintf(stderr, "%s: frame %d never reached the queue\n", name, i);
            return false;
        }
        latencies.push_back(std::chrono::duration<double, std::micro>(queued - sent).count());
        receiver.DrainQueue();
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + gen() % 3000));
    }
    out.frames = frames;
    out.medianUs = Percentile(latencies, 0.5);
    out.p99Us = Percentile(latencies, 0.99);
    conn.Close();
    return true;
}

void Print(const char* name, const Figures& f)
{
    const double percent = 100.0 * f.cpuSeconds / f.wallSeconds;
    std::printf("connected idle, %s: CPU %.3f%% of one core (%.2f ms in %.2f s; target <= 0.5%%)\n", name, percent,
                f.cpuSeconds * 1e3, f.wallSeconds);
    if (f.sleeperSeconds > 0)
        std::printf("  ratio to a process that only sleeps: %.1f (sleeper %.3f ms)\n",
                    f.cpuSeconds / f.sleeperSeconds, f.sleeperSeconds * 1e3);
    else
        std::printf("  ratio to a process that only sleeps: n/a (sleeper used no measurable time)\n");
    std::printf("socket-to-queue latency, %s: median %.1f us, p99 %.1f us (%d single frames)\n", name, f.medianUs,
                f.p99Us, f.frames);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const double window = quick ? 0.5 : 4.0;
    const int frames = quick ? 40 : 400;

    ServerProcess server;
    if (!server.Start()) {
        std::fprintf(stderr, "server process did not start\n");
        return 1;
    }

    // The other idle threads of a running client: both HTTP workers and the loader. The
    // statistics worker starts with its first request, here one to a port nobody serves.
    engine::HttpClient::getInstance();
    HttpSink sink;
    CHttpCommunication::RequestAsyn("/start", "127.0.0.1", "start", &sink,
                                    static_cast<CHttpCommunication::HttpCallback>(&HttpSink::OnResult),
                                    ClosedPort());
    Dax::CLoadResData* loader = Dax::CLoadResData::GetInstance();
    loader->LoadResData("", 0, static_cast<CObjectBase*>(nullptr), nullptr);  // starts the thread, loads nothing
    const Clock::time_point httpStart = Clock::now();
    while (!sink.done.load() && Clock::now() - httpStart < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!sink.done.load() || !Dax::CLoadResData::IsThreadRunning()) {
        std::fprintf(stderr, "HTTP worker or loader did not start\n");
        return 1;
    }

    Receiver receiver;
    CDorvanAnalyticPacket plain;
    CDorvanAnalyticPacket_IDCode identified;
    Figures plainFigures, identifiedFigures;
    bool ok;
    {
        CCommunicationC conn;
        receiver.Attach(conn);
        ok = Measure("plain codec", server, loopback::ClientFraming::Plain, plain, conn, receiver, window, frames,
                     plainFigures) &&
             Measure("identified codec", server, loopback::ClientFraming::Identified, identified, conn, receiver,
                     window, frames, identifiedFigures);
        CCommunicationC::EndCommnication();
        conn.Destroy();
    }
    CHttpCommunication::Exit();
    delete loader;
    engine::HttpClient::destroyInstance();
    server.Stop();
    if (!ok) return 1;
    Print("plain codec", plainFigures);
    Print("identified codec", identifiedFigures);
    return 0;
}
