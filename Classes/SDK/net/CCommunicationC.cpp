// Asio's handler fences are not modelled by ThreadSanitizer; GCC warns about each one.
#if defined(__SANITIZE_THREAD__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include "SDK/net/CCommunicationC.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <set>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/net/CCircularQueue.h"

using boost::asio::ip::tcp;
using boost::system::error_code;

boost::asio::io_context CCommunicationC::S_io_service;
std::atomic<bool> CCommunicationC::S_bStart{false};
std::thread* CCommunicationC::S_pIORunThread = nullptr;

namespace {

std::mutex g_startLock;
std::unique_ptr<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> g_work;
std::atomic<std::thread::id> g_ioThreadId{};

// State and connection serial live in one word so that a transition can be tied to the
// connection it was meant for.
uint64_t Pack(uint32_t serial, int state) { return uint64_t(serial) << 8 | uint64_t(state & 0xff); }
int StateOf(uint64_t word) { return int(word & 0xff); }
uint32_t SerialOf(uint64_t word) { return uint32_t(word >> 8); }

// How long the parse thread keeps looking for the next read before it sleeps.
const std::chrono::microseconds kParseSpin(50);

int ConnectResultOf(const error_code& ec)
{
    if (!ec) return 0;
    if (ec == boost::asio::error::connection_refused) return 2;
    if (ec == boost::asio::error::service_not_found) return 3;
    if (ec == boost::asio::error::network_unreachable) return 5;
    return 1;
}

}  // namespace

struct CCommunicationC::Impl : std::enable_shared_from_this<CCommunicationC::Impl> {
    struct WriteOp {
        std::vector<char> bytes;
        std::mutex lock;
        std::condition_variable done;
        bool finished = false;
        error_code result;

        void Finish(const error_code& ec)
        {
            std::lock_guard<std::mutex> hold(lock);
            result = ec;
            finished = true;
            done.notify_all();
        }
    };

    // A read buffer that is freed unless handed to the codec.
    struct ReadBuffer {
        char* data;
        explicit ReadBuffer(char* d) : data(d) {}
        ~ReadBuffer() { delete[] data; }
        char* Release()
        {
            char* d = data;
            data = nullptr;
            return d;
        }
    };

    explicit Impl(CCommunicationC* owner)
        : owner(owner), socket(S_io_service), timer(S_io_service), conn(Pack(0, STATE_IDLE))
    {
        if (!sendQueue.SetLength(SEND_QUEUE_LENGTH))
            Sarnik::CLog::Log("Net.log", "CCommunicationC: send queue resize failed");
        std::lock_guard<std::mutex> hold(LiveLock());
        Live().insert(this);
    }

    ~Impl()
    {
        {
            std::lock_guard<std::mutex> hold(LiveLock());
            Live().erase(this);
        }
        while (!sendQueue.IsEmpty()) {
            delete[] sendQueue.GetFront().frame;
            sendQueue.Pop();
        }
        while (nKeptFrames != 0) delete[] keptFrames[--nKeptFrames];
    }

    // Every frame is at least kSmallFrame bytes, so any frame of ours can be kept,
    // whatever its length.
    char* NewFrame(int size)
    {
        if (size <= kSmallFrame) {
            std::lock_guard<std::mutex> hold(frameLock);
            if (nKeptFrames != 0) return keptFrames[--nKeptFrames];
        }
        return new (std::nothrow) char[size_t(std::max(size, int(kSmallFrame)))];
    }

    void FreeFrame(char* frame, int length)
    {
        if (frame == nullptr) return;
        if (length <= kSmallFrame) {
            std::lock_guard<std::mutex> hold(frameLock);
            if (nKeptFrames < kKeptFrames) {
                keptFrames[nKeptFrames++] = frame;
                return;
            }
        }
        delete[] frame;
    }

    CCommunicationC* const owner;
    tcp::socket socket;              // network event thread only
    boost::asio::steady_timer timer;  // network event thread only
    uint64_t timerGeneration = 0;     // network event thread only

    std::atomic<uint64_t> conn;
    std::atomic<int64_t> intervalMs{0};
    std::atomic<uint16_t> heartCounter{1};
    std::atomic<CAnalyticPacketEx*> codec{nullptr};
    std::atomic<bool> destroyed{false};
    std::atomic<bool> stopThreads{false};

    // Read paused because the codec's ring is full; the fields are the network thread's.
    std::atomic<bool> readPaused{false};
    uint32_t pausedSerial = 0;
    CAnalyticPacketEx* pausedCodec = nullptr;
    unsigned pausedStream = 0;

    std::mutex endpointLock;
    tcp::endpoint endpoint;

    std::mutex sendLock;  // framing + queuing of outgoing frames
    CCircularQueue<SSendDataNode, 10> sendQueue;

    // Frames of small requests and heartbeats handed back by the send thread, kept for
    // the next ones: a request now and then does not touch the heap of its thread.
    enum { kSmallFrame = 128, kKeptFrames = 16 };
    std::mutex frameLock;
    char* keptFrames[kKeptFrames] = {};
    int nKeptFrames = 0;

    std::mutex callbackLock;
    CObjectBase* connectTarget = nullptr;
    ConnectHandle connectHandle = nullptr;
    CObjectBase* disconnectTarget = nullptr;
    DisconnectHandle disconnectHandle = nullptr;
    CObjectBase* recvTarget = nullptr;
    RecvHandle recvHandle = nullptr;
    std::function<void(int)> writeObserver;
    std::function<void()> takeObserver;

    std::unique_ptr<std::thread> sendThread;
    std::unique_ptr<std::thread> parseThread;
    std::atomic<bool> sendRunning{false};
    std::atomic<bool> parseRunning{false};

    // The send thread sleeps on sendWake while the ring is empty. Whoever queues a frame
    // or stops the loops does so first and then passes through the lock before notifying,
    // so a send thread that found nothing under the lock is already waiting when told.
    // The parse thread sleeps on parseWake until the next signal.
    std::mutex sendWakeLock;
    std::condition_variable sendWake;
    std::mutex parseWakeLock;
    std::condition_variable parseWake;
    // Reads handed over, pauses, codec changes, stops.
    std::atomic<uint64_t> parseSignals{0};
    // Set by the parse thread, under parseWakeLock, before it checks for the last time and
    // sleeps. A waker counts its signal first and then looks at the flag: either the parse
    // thread sees the signal or the waker sees the flag (both sequentially consistent),
    // so the lock and the notification are only paid while the parse thread sleeps.
    std::atomic<bool> parseWaiting{false};
    std::shared_ptr<WriteOp> pendingWrite;  // under sendWakeLock: the write the send thread waits for

    // Every connection object, so that ending the network loop can wake all their threads.
    // Never destroyed: the last owner of an Impl may be a handler that the network loop
    // only drops when it is itself destroyed at exit.
    static std::mutex& LiveLock()
    {
        static std::mutex* lock = new std::mutex;
        return *lock;
    }
    static std::set<Impl*>& Live()
    {
        static std::set<Impl*>* live = new std::set<Impl*>;
        return *live;
    }

    bool Running() const { return S_bStart.load() && !stopThreads.load(); }

    void WakeSender()
    {
        { std::lock_guard<std::mutex> hold(sendWakeLock); }
        sendWake.notify_one();
    }

    void WakeParser()
    {
        parseSignals.fetch_add(1);
        if (!parseWaiting.load()) return;
        { std::lock_guard<std::mutex> hold(parseWakeLock); }
        parseWake.notify_one();
    }

    // The loops must end: also frees a send thread waiting for a write that the stopped
    // network loop will never finish.
    void WakeLoops()
    {
        std::shared_ptr<WriteOp> writing;
        {
            std::lock_guard<std::mutex> hold(sendWakeLock);
            writing = pendingWrite;
        }
        sendWake.notify_one();
        if (writing) {
            { std::lock_guard<std::mutex> hold(writing->lock); }
            writing->done.notify_all();
        }
        WakeParser();
    }

    static void WakeEveryConnection()
    {
        std::lock_guard<std::mutex> hold(LiveLock());
        for (Impl* impl : Live()) impl->WakeLoops();
    }

    // A signal counted after this read keeps the wait from sleeping; one counted before it
    // published what it announced.
    uint64_t ParseSignals() const { return parseSignals.load(); }

    // Until something happened after seen, or the loops must end; a retry bounds the
    // wait when the codec asked to be called again (a frame buffer that could not grow).
    void WaitForParseWork(uint64_t seen, bool retry)
    {
        auto ready = [&] { return parseSignals.load() != seen || !Running(); };
        if (!retry) {
            // While a stream comes in the next read is only microseconds away: looking
            // again for a moment spares both threads a sleep and a wake-up per read.
            const auto until = std::chrono::steady_clock::now() + kParseSpin;
            while (!ready() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        }
        std::unique_lock<std::mutex> hold(parseWakeLock);
        parseWaiting.store(true);
        if (retry)
            parseWake.wait_for(hold, std::chrono::milliseconds(1), ready);
        else
            parseWake.wait(hold, ready);
        parseWaiting.store(false);
    }

    void Post(std::function<void()> fn) { boost::asio::post(S_io_service, std::move(fn)); }

    // --- callbacks -------------------------------------------------------------------
    // Copies the callback under its lock and calls it outside.
    template <typename Handle, typename... Args>
    void Invoke(CObjectBase* const& target, const Handle& handle, Args... args)
    {
        CObjectBase* object;
        Handle member;
        {
            std::lock_guard<std::mutex> hold(callbackLock);
            object = target;
            member = handle;
        }
        if (object != nullptr && member != nullptr && !destroyed.load()) (object->*member)(owner, args...);
    }

    void CallConnect(int result) { Invoke(connectTarget, connectHandle, result); }
    void CallDisconnect(int reason) { Invoke(disconnectTarget, disconnectHandle, reason); }
    void CallRecv(char* data, unsigned length) { Invoke(recvTarget, recvHandle, data, length); }

    // --- state -----------------------------------------------------------------------
    // Only the thread that moves (serial, connected) to closed reports the loss.
    bool Lose(uint32_t serial, int reason, const char* trace)
    {
        uint64_t expected = Pack(serial, STATE_CONNECTED);
        if (!conn.compare_exchange_strong(expected, Pack(serial, STATE_CLOSED))) return false;
        CloseSocketLater(serial);
        if (trace != nullptr) std::fprintf(stderr, "%s\n", trace);
        CallDisconnect(reason);
        return true;
    }

    void CloseSocketLater(uint32_t serial)
    {
        auto self = shared_from_this();
        Post([self, serial] {
            if (SerialOf(self->conn.load()) != serial) return;  // a newer connect owns the socket
            error_code ignored;
            self->socket.close(ignored);
            ++self->timerGeneration;
            self->timer.cancel();
        });
    }

    // --- connecting (network event thread) -------------------------------------------
    void StartConnect(uint32_t serial, tcp::endpoint target, error_code addressError)
    {
        if (destroyed.load()) return;
        const uint64_t word = conn.load();
        if (SerialOf(word) != serial) return;  // superseded by a newer connect
        if (StateOf(word) != STATE_CONNECTING) {
            OnConnect(serial, boost::asio::error::operation_aborted);
            return;
        }
        if (addressError) {
            OnConnect(serial, addressError);
            return;
        }
        error_code ec;
        socket.close(ec);
        socket.open(target.protocol(), ec);
        if (ec) {
            OnConnect(serial, ec);
            return;
        }
        auto self = shared_from_this();
        socket.async_connect(target, [self, serial](const error_code& result) { self->OnConnect(serial, result); });
    }

    void OnConnect(uint32_t serial, error_code ec)
    {
        if (destroyed.load()) return;
        if (SerialOf(conn.load()) != serial) return;
        if (!ec) {
            CAnalyticPacketEx* current = codec.load();
            unsigned stream = 0;
            if (current != nullptr) {
                current->Reset();
                stream = current->GetStreamSerial();
                WakeParser();  // bytes of the ended stream are dropped now, not at the first read
            }
            heartCounter.store(0);
            uint64_t expected = Pack(serial, STATE_CONNECTING);
            if (conn.compare_exchange_strong(expected, Pack(serial, STATE_CONNECTED))) {
                CallConnect(0);
                if (current != nullptr) StartRead(serial, current, stream);
                if (intervalMs.load() != 0 && conn.load() == Pack(serial, STATE_CONNECTED)) ArmHeartbeat(serial);
                return;
            }
            ec = boost::asio::error::operation_aborted;  // closed while the handler was queued
        }
        error_code ignored;
        socket.close(ignored);
        uint64_t word = conn.load();
        while (SerialOf(word) == serial && !conn.compare_exchange_weak(word, Pack(serial, STATE_IDLE))) {
        }
        CallConnect(ConnectResultOf(ec));
    }

    // --- reading (network event thread) ----------------------------------------------
    void StartRead(uint32_t serial, CAnalyticPacketEx* reader, unsigned stream)
    {
        char* raw = nullptr;
        if (!reader->AllocBuff(raw, reader->GetRequestDataLen())) {
            Sarnik::CLog::Log("Net.log", "CCommunicationC::HandleRead AllocBuff failed!");
            return;
        }
        auto buffer = std::make_shared<ReadBuffer>(raw);
        auto self = shared_from_this();
        socket.async_read_some(
            boost::asio::buffer(raw, size_t(reader->GetRequestDataLen())),
            [self, serial, reader, stream, buffer](const error_code& ec, std::size_t n) {
                self->OnRead(serial, reader, stream, buffer, ec, n);
            });
    }

    void OnRead(uint32_t serial, CAnalyticPacketEx* reader, unsigned stream,
                const std::shared_ptr<ReadBuffer>& buffer, const error_code& ec, std::size_t n)
    {
        if (destroyed.load()) return;
        if (ec) {
            Lose(serial, 1, nullptr);
            return;
        }
        if (conn.load() != Pack(serial, STATE_CONNECTED)) return;  // a read of an ended connection
        if (n == 0 || reader->AddData(buffer->data, int(n), stream) != 0) {
            StartRead(serial, reader, stream);
            return;
        }
        buffer->Release();
        if (reader->IsCacheFull()) {
            pausedSerial = serial;
            pausedCodec = reader;
            pausedStream = stream;
            readPaused.store(true);
            WakeParser();  // the parse thread may have emptied the ring before the pause was set
            return;
        }
        WakeParser();
        StartRead(serial, reader, stream);
    }

    void ResumeRead()
    {
        if (destroyed.load() || pausedCodec == nullptr) return;
        if (conn.load() != Pack(pausedSerial, STATE_CONNECTED)) return;
        StartRead(pausedSerial, pausedCodec, pausedStream);
    }

    // --- heartbeat (network event thread) --------------------------------------------
    void ArmHeartbeat(uint32_t serial)
    {
        const uint64_t generation = ++timerGeneration;
        timer.expires_after(std::chrono::milliseconds(intervalMs.load()));
        auto self = shared_from_this();
        timer.async_wait([self, serial, generation](const error_code& ec) {
            self->ActiveCheck(serial, generation, ec);
        });
    }

    void RestartHeartbeat()
    {
        if (destroyed.load()) return;
        ++timerGeneration;
        timer.cancel();
        const uint64_t word = conn.load();
        if (intervalMs.load() != 0 && StateOf(word) == STATE_CONNECTED) ArmHeartbeat(SerialOf(word));
    }

    void ActiveCheck(uint32_t serial, uint64_t generation, const error_code& ec)
    {
        if (destroyed.load() || ec || generation != timerGeneration) return;
        if (conn.load() != Pack(serial, STATE_CONNECTED)) return;
        uint16_t count = heartCounter.load();
        while (count > 0 && !heartCounter.compare_exchange_weak(count, uint16_t(count - 1))) {
        }
        if (count == 0) {
            Lose(serial, 0, "Close connect by heart checking");
            return;
        }
        ArmHeartbeat(serial);
        CAnalyticPacketEx* writer = codec.load();
        if (writer == nullptr) return;
        int size = writer->GetAdditionalDataLen(EPT_HEARTBEAT);
        char* frame = NewFrame(size);
        if (frame == nullptr) {
            Sarnik::CLog::Log("Net.log", "分配内存失败");
            return;
        }
        std::lock_guard<std::mutex> hold(sendLock);
        if (writer->Combination(EPT_HEARTBEAT, nullptr, 0, frame, size) != 0) {
            FreeFrame(frame, size);
            return;
        }
        SSendDataNode node;
        node.frame = frame;
        node.length = writer->GetAdditionalDataLen(EPT_HEARTBEAT);
        node.serial = serial;
        if (!sendQueue.Push(node)) {
            FreeFrame(frame, size);
            Sarnik::CLog::Log("Net.log", "Push node failed! ActiveCheck");
            return;
        }
        WakeSender();
    }

    // --- send thread -----------------------------------------------------------------
    void NotifyTake()
    {
        std::function<void()> observer;
        {
            std::lock_guard<std::mutex> hold(callbackLock);
            observer = takeObserver;
        }
        if (observer) observer();
    }

    // A frame of the pass's connection, or of the connection begun since the pass took
    // its serial (the caller keeps that one for the next pass).
    bool TakeFrame(uint32_t serial, SSendDataNode& out)
    {
        while (!sendQueue.IsEmpty()) {
            SSendDataNode node = sendQueue.GetFront();
            sendQueue.Pop();
            if (node.serial == serial || node.serial == SerialOf(conn.load())) {
                out = node;
                NotifyTake();
                return true;
            }
            FreeFrame(node.frame, node.length);  // framed for a connection that has ended
        }
        return false;
    }

    error_code WriteOnNetworkThread(uint32_t serial, const std::shared_ptr<WriteOp>& op)
    {
        auto self = shared_from_this();
        Post([self, serial, op] {
            if (self->destroyed.load() || self->conn.load() != Pack(serial, STATE_CONNECTED)) {
                op->Finish(boost::asio::error::not_connected);
                return;
            }
            boost::asio::async_write(self->socket, boost::asio::buffer(op->bytes),
                                     [op](const error_code& ec, std::size_t) { op->Finish(ec); });
        });
        {
            std::lock_guard<std::mutex> hold(sendWakeLock);
            pendingWrite = op;
        }
        error_code result;
        {
            std::unique_lock<std::mutex> hold(op->lock);
            op->done.wait(hold, [&] { return op->finished || !Running(); });
            result = op->finished ? op->result : error_code(boost::asio::error::operation_aborted);
        }
        std::lock_guard<std::mutex> hold(sendWakeLock);
        pendingWrite.reset();
        return result;
    }

    void SendLoop()
    {
        SSendDataNode inHand;
        int inHandOffset = 0;
        while (Running()) {
            const uint32_t serial = SerialOf(conn.load());
            if (inHand.frame != nullptr && inHand.serial != serial) {
                FreeFrame(inHand.frame, inHand.length);
                inHand = SSendDataNode();
            }
            auto op = std::make_shared<WriteOp>();
            op->bytes.resize(SEND_BUFFER_SIZE);
            int filled = 0;
            while (filled < SEND_BUFFER_SIZE) {
                if (inHand.frame == nullptr) {
                    if (!TakeFrame(serial, inHand)) break;
                    inHandOffset = 0;
                    if (inHand.serial != serial) break;  // the next pass writes it
                }
                const int n = std::min(SEND_BUFFER_SIZE - filled, inHand.length - inHandOffset);
                std::memcpy(op->bytes.data() + filled, inHand.frame + inHandOffset, size_t(n));
                filled += n;
                inHandOffset += n;
                if (inHandOffset == inHand.length) {
                    FreeFrame(inHand.frame, inHand.length);
                    inHand = SSendDataNode();
                }
            }
            if (filled == 0) {
                if (inHand.frame != nullptr) continue;  // kept for a newer connection
                std::unique_lock<std::mutex> hold(sendWakeLock);
                sendWake.wait(hold, [&] { return !Running() || !sendQueue.IsEmpty(); });
                continue;
            }
            if (conn.load() != Pack(serial, STATE_CONNECTED)) continue;  // dropped with its connection
            op->bytes.resize(size_t(filled));
            const error_code ec = WriteOnNetworkThread(serial, op);
            if (ec) {
                Lose(serial, 1, nullptr);
                continue;
            }
            std::function<void(int)> observer;
            {
                std::lock_guard<std::mutex> hold(callbackLock);
                observer = writeObserver;
            }
            if (observer) observer(filled);
        }
        FreeFrame(inHand.frame, inHand.length);
        sendRunning.store(false);
    }

    // --- parse thread ----------------------------------------------------------------
    void ParseLoop()
    {
        while (Running()) {
            // Taken before looking at the ring: a read handed over after this point
            // keeps the wait below from sleeping.
            const uint64_t seen = ParseSignals();
            CAnalyticPacketEx* reader = codec.load();
            if (reader == nullptr) {
                WaitForParseWork(seen, false);
                continue;
            }
            const int parsed = reader->Parse();
            if (parsed == 2) {
                // The stream has lost its framing: nothing more of it can be read.
                const uint64_t word = conn.load();
                Lose(SerialOf(word), 1, nullptr);
            }
            const bool took = reader->IsCompletePack();
            if (took) {
                EPacketType kind = EPT_NONE;
                char* data = nullptr;
                int length = 0;
                reader->GetDataAndResetBuf(kind, data, length);
                if (kind == EPT_DATA) {
                    CallRecv(data, unsigned(length));
                } else if (kind == EPT_HEARTBEAT) {
                    heartCounter.fetch_add(1);
                    std::fprintf(stdout, "心跳包\n");
                    CallRecv(data, unsigned(length));
                }
            }
            // Checked on every pass: a frame larger than the ring holds only completes
            // once reading has resumed.
            if (readPaused.load() && !reader->IsCacheFull() && readPaused.exchange(false)) {
                auto self = shared_from_this();
                Post([self] { self->ResumeRead(); });
            }
            // Without a frame the ring is empty: nothing to do until the next read.
            if (!took) WaitForParseWork(seen, parsed == 1);
        }
        parseRunning.store(false);
    }

    // Joins a loop that ended with the network loop and starts it again; false when
    // the thread cannot be made.
    bool EnsureThread(std::unique_ptr<std::thread>& thread, std::atomic<bool>& running, void (Impl::*loop)())
    {
        if (thread && !running.load()) {
            thread->join();
            thread.reset();
        }
        if (thread) return true;
        try {
            running.store(true);
            auto self = shared_from_this();
            thread.reset(new std::thread([self, loop] { ((*self).*loop)(); }));
        } catch (...) {
            running.store(false);
            return false;
        }
        return true;
    }

    int EnsureThreads()
    {
        if (!EnsureThread(sendThread, sendRunning, &Impl::SendLoop)) return 5;
        if (!EnsureThread(parseThread, parseRunning, &Impl::ParseLoop)) return 6;
        return 0;
    }

    // Takes (serial + 1, connecting) from any state but connected/connecting; returns
    // the new serial, or 0 with the state that refused.
    uint32_t BeginConnect(bool allowWhileConnecting, int& refusedState)
    {
        uint64_t word = conn.load();
        for (;;) {
            const int state = StateOf(word);
            if (state == STATE_CONNECTED || (state == STATE_CONNECTING && !allowWhileConnecting)) {
                refusedState = state;
                return 0;
            }
            uint32_t next = SerialOf(word) + 1;
            if (next == 0) next = 1;
            if (conn.compare_exchange_weak(word, Pack(next, STATE_CONNECTING))) return next;
        }
    }

    int LaunchConnect(uint32_t serial, const tcp::endpoint& target, const error_code& addressError)
    {
        {
            std::lock_guard<std::mutex> hold(endpointLock);
            endpoint = target;
        }
        if (CAnalyticPacketEx* current = codec.load()) {
            current->Reset();
            WakeParser();
        }
        auto self = shared_from_this();
        Post([self, serial, target, addressError] { self->StartConnect(serial, target, addressError); });
        StartCommnication();
        return EnsureThreads();
    }
};

CCommunicationC::CCommunicationC() : m_impl(std::make_shared<Impl>(this)) {}

CCommunicationC::~CCommunicationC() { Destroy(); }

void CCommunicationC::SetConnectHandle(CObjectBase* target, ConnectHandle handle)
{
    std::lock_guard<std::mutex> hold(m_impl->callbackLock);
    m_impl->connectTarget = target;
    m_impl->connectHandle = handle;
}

void CCommunicationC::SeDistConnectHandle(CObjectBase* target, DisconnectHandle handle)
{
    std::lock_guard<std::mutex> hold(m_impl->callbackLock);
    m_impl->disconnectTarget = target;
    m_impl->disconnectHandle = handle;
}

void CCommunicationC::SetRecvHandle(CObjectBase* target, RecvHandle handle)
{
    std::lock_guard<std::mutex> hold(m_impl->callbackLock);
    m_impl->recvTarget = target;
    m_impl->recvHandle = handle;
}

void CCommunicationC::SetWriteObserver(std::function<void(int)> observer)
{
    std::lock_guard<std::mutex> hold(m_impl->callbackLock);
    m_impl->writeObserver = std::move(observer);
}

void CCommunicationC::SetTakeObserver(std::function<void()> observer)
{
    std::lock_guard<std::mutex> hold(m_impl->callbackLock);
    m_impl->takeObserver = std::move(observer);
}

void CCommunicationC::SetAnalyticPacketEx(CAnalyticPacketEx* codec)
{
    m_impl->codec.store(codec);
    m_impl->WakeParser();
}

int CCommunicationC::GetState() const { return StateOf(m_impl->conn.load()); }

int CCommunicationC::Connect(const char* ip, unsigned port)
{
    error_code addressError;
    boost::asio::ip::address_v4 address;
    if (ip == nullptr) {
        addressError = boost::asio::error::host_not_found;
    } else {
        address = boost::asio::ip::make_address_v4(ip, addressError);
        if (addressError) addressError = boost::asio::error::host_not_found;
    }
    const tcp::endpoint target(address, static_cast<unsigned short>(port));
    int refused = 0;
    const uint32_t serial = m_impl->BeginConnect(false, refused);
    if (serial == 0) {
        tcp::endpoint current;
        {
            std::lock_guard<std::mutex> hold(m_impl->endpointLock);
            current = m_impl->endpoint;
        }
        if (refused == STATE_CONNECTED) return current == target ? 1 : 2;
        return current == target ? 3 : 4;
    }
    return m_impl->LaunchConnect(serial, target, addressError);
}

int CCommunicationC::ConnectByDomainName(const char* host, const char* port)
{
    if (GetState() == STATE_CONNECTED) return 1;
    boost::asio::io_context local;
    tcp::resolver resolver(local);
    error_code ec;
    const auto results = resolver.resolve(host != nullptr ? host : "", port != nullptr ? port : "", ec);
    if (ec == boost::asio::error::no_data) return 2;
    if (ec == boost::asio::error::host_not_found) return 3;
    if (ec) {
        CLoging::Inst().Log("CommunicationC.zip", "未知的域名解析错误:[%d]", ec.value());
        return 4;
    }
    if (results.empty()) return 2;
    tcp::endpoint target = results.begin()->endpoint();
    for (const auto& entry : results) {
        if (entry.endpoint().address().is_v4()) {
            target = entry.endpoint();
            break;
        }
    }
    int refused = 0;
    const uint32_t serial = m_impl->BeginConnect(true, refused);
    if (serial == 0) return 1;
    return m_impl->LaunchConnect(serial, target, error_code());
}

int CCommunicationC::Send(const char* data, unsigned length)
{
    const uint64_t word = m_impl->conn.load();
    if (StateOf(word) != STATE_CONNECTED) return -2;
    if (data == nullptr || length == 0) return -1;
    CAnalyticPacketEx* writer = m_impl->codec.load();
    if (writer == nullptr) return -2;
    const long long size = (long long)length + writer->GetAdditionalDataLen(EPT_DATA);
    if (size > 0x7FFFFFFF) return 1;
    int capacity = int(size);
    char* frame = m_impl->NewFrame(capacity);
    if (frame == nullptr) {
        Sarnik::CLog::Log("Net.log", "CCommunicationC::Send Alloc memory failed!");
        return -5;
    }
    std::lock_guard<std::mutex> hold(m_impl->sendLock);
    const int rc = writer->Combination(EPT_DATA, data, int(length), frame, capacity);
    if (rc != 0) {
        m_impl->FreeFrame(frame, capacity);
        return rc;
    }
    SSendDataNode node;
    node.frame = frame;
    node.length = int(size);
    node.serial = SerialOf(word);
    if (!m_impl->sendQueue.Push(node)) {
        m_impl->FreeFrame(frame, capacity);
        Sarnik::CLog::Log("Net.log", "Push node failed!");
        return -4;
    }
    m_impl->WakeSender();
    return 0;
}

int CCommunicationC::Close()
{
    uint64_t word = m_impl->conn.load();
    for (;;) {
        const int state = StateOf(word);
        if (state == STATE_IDLE || state == STATE_CLOSED) return 0;
        if (m_impl->conn.compare_exchange_weak(word, Pack(SerialOf(word), STATE_CLOSED))) break;
    }
    // What was read but not yet delivered belongs to a connection the caller has left.
    if (CAnalyticPacketEx* current = m_impl->codec.load()) current->Reset();
    m_impl->CloseSocketLater(SerialOf(word));
    return 0;
}

void CCommunicationC::SetActiveTime(unsigned seconds)
{
    SetActiveTime(std::chrono::milliseconds(int64_t(seconds) * 1000));
}

void CCommunicationC::SetActiveTime(std::chrono::milliseconds interval)
{
    m_impl->intervalMs.store(interval.count() > 0 ? int64_t(interval.count()) : 0);
    m_impl->heartCounter.store(1);
    auto impl = m_impl;
    impl->Post([impl] { impl->RestartHeartbeat(); });
}

std::chrono::milliseconds CCommunicationC::GetActiveTime() const
{
    return std::chrono::milliseconds(m_impl->intervalMs.load());
}

void CCommunicationC::Destroy()
{
    Impl& impl = *m_impl;
    if (impl.destroyed.load()) return;
    Close();
    impl.destroyed.store(true);
    // Wait until the network thread has passed every handler that may still be calling
    // back into the owner.
    if (S_bStart.load() && std::this_thread::get_id() != g_ioThreadId.load()) {
        auto gate = std::make_shared<Impl::WriteOp>();
        boost::asio::post(S_io_service, [gate] { gate->Finish(error_code()); });
        std::unique_lock<std::mutex> hold(gate->lock);
        while (!gate->finished && S_bStart.load()) gate->done.wait_for(hold, std::chrono::milliseconds(10));
    }
    impl.stopThreads.store(true);
    impl.WakeLoops();
    if (impl.sendThread) {
        impl.sendThread->join();
        impl.sendThread.reset();
    }
    if (impl.parseThread) {
        impl.parseThread->join();
        impl.parseThread.reset();
    }
    std::lock_guard<std::mutex> hold(impl.sendLock);
    while (!impl.sendQueue.IsEmpty()) {
        impl.FreeFrame(impl.sendQueue.GetFront().frame, impl.sendQueue.GetFront().length);
        impl.sendQueue.Pop();
    }
}

int CCommunicationC::StartCommnication()
{
    std::lock_guard<std::mutex> hold(g_startLock);
    if (S_bStart.load()) return 1;
    S_io_service.restart();
    g_work.reset(new boost::asio::executor_work_guard<boost::asio::io_context::executor_type>(
        S_io_service.get_executor()));
    try {
        S_pIORunThread = new std::thread([] {
            g_ioThreadId.store(std::this_thread::get_id());
            S_io_service.run();
        });
    } catch (...) {
        g_work.reset();
        return 0;
    }
    S_bStart.store(true);
    return 1;
}

void CCommunicationC::EndCommnication()
{
    std::lock_guard<std::mutex> hold(g_startLock);
    if (!S_bStart.load()) return;
    S_bStart.store(false);
    Impl::WakeEveryConnection();
    g_work.reset();
    S_io_service.stop();
    if (S_pIORunThread != nullptr) {
        S_pIORunThread->join();
        delete S_pIORunThread;
        S_pIORunThread = nullptr;
    }
    g_ioThreadId.store(std::thread::id());
}

bool checkIsIP(std::string& text)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() != 4) return false;
    for (const std::string& part : parts) {
        const int value = std::atoi(part.c_str());
        if (value < 1 || value > 254) return false;
    }
    return true;
}
