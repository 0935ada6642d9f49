// Soak of the client's connection against a loopback server that misbehaves at random:
// frames cut at every offset, garbage headers, flagged bodies that do not inflate,
// hang-ups and resets mid-frame, stalls, bursts of 10,000 frames. Each episode is one
// connection (login or game-server codec, chosen at random) that ends in one fault.
// Checked: every well-formed frame sent before the fault arrives exactly once and in
// order, nothing sent after it and nothing of an ended connection arrives, damaged
// bodies never arrive, what the client sends reaches the server whole and in order,
// and each loss is reported once with its reason. Leaks are left to the sanitizer.
//   bench_soak [--seconds N] [--seed S] [--quick] [--verbose]
// Exits 1 on any violation; prints the seed first so that a run can be repeated.

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SDK/net/CCommunicationC.h"
#include "SDK/net/CDorvanAnalyticPacket.h"
#include "SDK/net/CDorvanAnalyticPacket_IDCode.h"
#include "loopback/ProtocolServer.h"
#include "loopback/UnrulyServer.h"

namespace {

// The report goes to the original standard output; the client's per-heartbeat trace
// line is sent to /dev/null so that the counts stay readable.
FILE* g_report = stdout;

// Keeps a duplicate of descriptor 1 for the report, then points descriptor 1 itself at /dev/null.
// If a step up to fdopen fails it returns with g_report still on stdout, so the report is never
// lost, only mixed with the trace lines. main calls it before the first report line.
void QuietStandardOutput()
{
    // Text still buffered in stdout would otherwise be written after the switch and end up in
    // /dev/null.
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int sink = ::open("/dev/null", O_WRONLY);
    if (saved < 0 || sink < 0) return;
    FILE* report = ::fdopen(saved, "w");
    if (report == nullptr) return;
    ::dup2(sink, 1);
    ::close(sink);
    // A stream on a pipe or file is fully buffered by default; line buffering lets each report
    // line out as it is finished, even if the run dies later.
    std::setvbuf(report, nullptr, _IOLBF, 0);
    g_report = report;
}

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;
using loopback::BE32;
using loopback::ClientFraming;
using loopback::EncodeServerHeader;

// The top byte tells the kinds of message apart: sequence 5 becomes 0x7E000005, while damaged
// bodies start with 0x7D, client frames with 0x7C and the heartbeat reply id with 0x00. OnRecv
// relies on these not overlapping.
const uint32_t kFrameMark = 0x7E000000u;  // well-formed frames: mark | low 24 bits of the sequence
const uint32_t kDamagedId = 0x7D0000AAu;  // bodies the client must drop
const uint32_t kClientId = 0x7C000001u;   // frames the client sends
const uint32_t kHeartbeatReplyId = 100108;
// 1 MiB. Compose compresses only payloads of up to 512 KiB, so a well-formed body stays below it,
// and the oversized body in Damaged starts one byte above it.
const unsigned long kInflateLimit = 1ul << 20;
const Ms kPatience(30000);  // for anything that must happen; generous for sanitizer builds

// Episode draws one value below F_COUNT, so the faults are equally likely. A new one goes before
// F_COUNT and needs a name in kFaultNames and a case in EndWith.
enum Fault {
    F_NONE,            // the client closes at the end
    F_QUICK_CLOSE,     // the client closes while frames are still arriving
    F_HANG_UP,         // FIN between frames
    F_CUT_FIN,         // FIN inside a frame
    F_CUT_RESET,       // RST inside a frame, after everything before it has left
    F_RUDE_RESET,      // RST in the middle of a write
    F_BAD_HEADER,      // a body length below 4, then frames that must never arrive
    F_HEARTBEAT_STALL, // the server stops answering heartbeats (and writing)
    F_COUNT
};
// Indexed by Fault, so the order here must follow the enum.
const char* const kFaultNames[F_COUNT] = {"none",       "quick-close", "hang-up",    "cut-fin",
                                          "cut-reset",  "rude-reset",  "bad-header", "heartbeat-stall"};

// The bytes are read as unsigned, since a plain char of 0x80 or more could be sign-extended and
// spoil the higher bytes. The caller makes sure that four bytes are there.
uint32_t GetBE32(const char* p)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(u[0]) << 24 | uint32_t(u[1]) << 16 | uint32_t(u[2]) << 8 | uint32_t(u[3]);
}

// The payload of well-formed frame seq of an episode: episode, sequence, then filler
// that depends on both, cut to n bytes.
std::string Body(uint32_t episode, uint64_t seq, size_t n)
{
    // Both ends build the expected bytes from episode, sequence and length alone, so no sent frame
    // has to be stored for the comparison.
    std::string s = BE32(episode) + BE32(uint32_t(seq));
    // Grown to at least 8 bytes first so that the head is whole, and cut to n at the end: n = 4
    // leaves just the episode number, n = 0 an empty payload.
    s.resize(std::max<size_t>(n, 8));
    // For episode 1, sequence 2 and i = 8 the sum is 262 + 56 + 13 + 0 = 331, stored as byte 75.
    // The i >> 8 term shifts the pattern by one in each further block of 256 bytes, so blocks that
    // changed places are noticed.
    for (size_t i = 8; i < s.size(); ++i)
        s[i] = char(uint32_t(seq) * 131u + uint32_t(i) * 7u + episode * 13u + (i >> 8));
    s.resize(n);
    return s;
}

// The sequence wraps after 2^24 frames. OnRecv passes its own count through the same function, so
// both sides would wrap alike.
uint32_t FrameId(uint64_t seq) { return kFrameMark | uint32_t(seq & 0xFFFFFF); }

std::string Deflate(const std::string& in)
{
    // compressBound gives the worst case, so compress2 has room enough. size goes in as the
    // capacity and comes back as the real length, which the resize below needs.
    uLongf size = compressBound(uLong(in.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(in.data()), uLong(in.size()),
              Z_BEST_SPEED);
    out.resize(size);
    return out;
}

// One generator serves the whole run, and its numbers are used up in call order. Adding, removing
// or moving a draw therefore changes the choices after it for the same seed.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_gen(seed) {}
    // Zero is answered without a draw, as a modulo by zero is undefined.
    uint64_t Below(uint64_t n) { return n == 0 ? 0 : m_gen() % n; }
    // Both ends are included: Range(2, 4) is 2 + Below(3), so 2, 3 or 4. hi must not be below lo,
    // because the difference is unsigned.
    uint64_t Range(uint64_t lo, uint64_t hi) { return lo + Below(hi - lo + 1); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_gen) < p; }

private:
    std::mt19937_64 m_gen;
};

// Totals over the run, touched only by Soak's own methods and not by the Observer callbacks, which
// is why they need no lock.
struct Counts {
    uint64_t episodes[F_COUNT] = {};
    uint64_t loginEpisodes = 0, gameEpisodes = 0, clientObjects = 0;
    uint64_t framesSent = 0, framesDelivered = 0, compressedSent = 0;
    // These are also contained in framesSent and framesDelivered; Print subtracts them to show the
    // episodes in which the two numbers should agree.
    uint64_t abandonedSent = 0, abandonedDelivered = 0;  // episodes ended by the client's Close or a reset
    uint64_t afterFaultSent = 0, damagedSent = 0, partialFrames = 0, bursts = 0;
    uint64_t heartbeatRepliesSent = 0, heartbeatRepliesDelivered = 0;
    uint64_t clientSent = 0, clientReceived = 0;
    uint64_t bytesWritten = 0, pieces = 0, stalls = 0, deliveredDuringClose = 0;
};

// What the connection's callbacks see, checked as it arrives.
class Observer : public CObjectBase {
public:
    void OnConnect(CCommunicationC* conn, int result)
    {
        // The interval is copied under the lock, but SetActiveTime is called after the lock is
        // released, so the observer never calls into the connection while holding its own mutex.
        Ms interval(0);
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_connects.push_back(result);
            interval = m_heartbeat;
        }
        // As the main logic does on each connect; 0 turns a previous interval off.
        if (result == 0) conn->SetActiveTime(interval);
    }

    void OnDisconnect(CCommunicationC*, int reason)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Each reason is kept rather than just the last, so that ExpectLoss can tell one report
        // from two.
        m_disconnects.push_back(reason);
    }

    // Sorts a message by its id, then compares a well-formed frame with the one that must come
    // next. The number of frames accepted so far is also the next expected sequence, so no
    // sequence number is trusted from the wire.
    void OnRecv(CCommunicationC*, char* data, unsigned length)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // The length includes the four id bytes. A shorter message has no id to read, and length -
        // 4 further down would wrap round.
        if (length < 4) {
            Violation("a message of %u bytes delivered", length);
            return;
        }
        const uint32_t id = GetBE32(data);
        // Replies are slipped in between frames at moments that depend on timing, so they are
        // counted apart and never advance the expected sequence.
        if (id == kHeartbeatReplyId) {
            ++m_heartbeats;
            return;
        }
        if (id == kDamagedId) {
            Violation("episode %u: a damaged body was delivered", m_episode);
            return;
        }
        if ((id & 0xFF000000u) != kFrameMark) {
            Violation("episode %u: unknown message id %08x delivered", m_episode, id);
            return;
        }
        const std::string payload(data + 4, length - 4);
        // A frame left over from an earlier connection returns here without being counted, so it
        // does not shift the sequence of the current one. Payloads under 8 bytes skip this test
        // and rely on the full comparison below.
        if (payload.size() >= 8 && GetBE32(payload.data()) != m_episode) {
            Violation("episode %u: a frame of episode %u delivered", m_episode, GetBE32(payload.data()));
            return;
        }
        if (m_closed) {
            // The one frame being handed over while Close ran may still arrive.
            if (++m_afterClose > 1) Violation("episode %u: frame delivered after the client closed", m_episode);
        }
        // With a limit of 5, frames 0 to 4 pass and a sixth one is a violation even if its content
        // is right. Until SetLimit is called the limit is UINT64_MAX and does not bite.
        const uint64_t expected = m_delivered;
        if (expected >= m_limit) {
            Violation("episode %u: frame %" PRIu64 " delivered, only %" PRIu64 " were sent before the fault",
                      m_episode, expected, m_limit);
        } else if (id != FrameId(expected) || payload != Body(m_episode, expected, payload.size())) {
            // Only used for the message: a payload of 8 bytes or more carries the whole sequence
            // in bytes 4 to 7, a shorter one leaves the low 24 bits of the id.
            const uint64_t got = payload.size() >= 8 ? GetBE32(payload.data() + 4) : (id & 0xFFFFFF);
            Violation("episode %u: expected frame %" PRIu64 ", got frame %" PRIu64 " (%zu bytes)", m_episode, expected,
                      got, payload.size());
        }
        // Counted after a mismatch as well. If frame 3 is lost, frame 4 is reported against 3,
        // frame 5 against 4 and so on, so one loss can give many violations.
        ++m_delivered;
    }

    // --- driver side ---
    void Begin(uint32_t episode, Ms heartbeat)
    {
        // Episode calls this before Connect, so the callbacks of the new connection already find
        // its number and interval. The violation count is kept, as it covers the whole run, and
        // the heartbeat count is emptied by TakeHeartbeats instead.
        std::lock_guard<std::mutex> hold(m_lock);
        m_episode = episode;
        m_heartbeat = heartbeat;
        m_delivered = 0;
        m_limit = UINT64_MAX;
        m_closed = false;
        m_afterClose = 0;
        m_connects.clear();
        m_disconnects.clear();
    }
    // Frames from index limit on were sent after the fault (or never sent whole).
    void SetLimit(uint64_t limit)
    {
        // EndWith sets the limit before it writes anything belonging to the fault. Set later, a
        // frame wrongly accepted after the fault could still pass as the next one in order.
        std::lock_guard<std::mutex> hold(m_lock);
        m_limit = limit;
    }
    // Called after Close has returned. Frames handed over while Close is still running count as
    // ordinary ones; OnRecv allows one more after this mark.
    void MarkClosed()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_closed = true;
    }
    uint64_t Delivered()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_delivered;
    }
    uint64_t AfterClose()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_afterClose;
    }
    // Returns a copy, so the driver can compare it at leisure while the callbacks go on appending
    // to the original.
    std::vector<int> Connects()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_connects;
    }
    std::vector<int> Disconnects()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_disconnects;
    }
    // Reading also resets the count, so each reply is added to the totals at most once.
    uint64_t TakeHeartbeats()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        uint64_t n = m_heartbeats;
        m_heartbeats = 0;
        return n;
    }

    // The caller holds the lock (the callbacks above).
    void Violation(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list args;
        va_start(args, format);
        Record(format, args);
        va_end(args);
    }
    // For the driver.
    void Report(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        // The mutex is not recursive: a callback, which already holds it, must call Violation,
        // while the driver, which does not, must call this.
        std::lock_guard<std::mutex> hold(m_lock);
        va_list args;
        va_start(args, format);
        Record(format, args);
        va_end(args);
    }
    uint64_t Violations()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_violations;
    }

private:
    void Record(const char* format, va_list args)
    {
        char text[512];
        std::vsnprintf(text, sizeof(text), format, args);
        // Counted before the test, so the 30th violation is the last one printed; later ones still
        // count towards the exit code.
        ++m_violations;
        if (m_violations <= 30) std::fprintf(stderr, "soak: VIOLATION %s\n", text);
    }

    // Guards the fields below, which the connection's callbacks and the driver both use.
    std::mutex m_lock;
    uint32_t m_episode = 0;
    Ms m_heartbeat{0};
    // Frames accepted in this episode, and at the same time the sequence expected next.
    uint64_t m_delivered = 0;
    uint64_t m_limit = UINT64_MAX;
    bool m_closed = false;
    uint64_t m_afterClose = 0;
    uint64_t m_heartbeats = 0;
    uint64_t m_violations = 0;
    std::vector<int> m_connects;
    std::vector<int> m_disconnects;
};

// Bytes of several frames with the offsets where the well-formed ones end and where
// any frame ends (heartbeat replies may go in there).
struct Batch {
    std::string bytes;
    // After a damaged body of 50 bytes and a good frame of 44, frameEnds holds 94 while boundaries
    // holds 50 and 94. Frames are counted from the first list, and replies are placed by the
    // second.
    std::vector<size_t> frameEnds;
    std::vector<size_t> boundaries;
};

// Drives both ends from the thread that calls Run: it is the server through m_server and the
// client's user through m_conn, and it learns from m_observer what came out. Each episode sets up
// its state afresh, while the counters, the random generator and the cut position carry on.
class Soak {
public:
    Soak(uint64_t seed, double seconds, bool verbose) : m_rng(seed), m_seconds(seconds), m_verbose(verbose)
    {
        // Both codecs get the same limit, because Damaged sends its oversized body whichever of
        // them is in use.
        m_plain.SetInflateLimit(kInflateLimit);
        m_identified.SetInflateLimit(kInflateLimit);
        // The server needs the codec's own mask to follow the identify codes of game-server
        // clients, which CheckClientFrames asks about.
        m_server.setIdentifyMask(CDorvanAnalyticPacket_IDCode::GetIdentifyMask());
    }

    int Run()
    {
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(m_seconds));
        // The time is checked only between episodes, so a run lasts until the episode in progress
        // has ended.
        while (Clock::now() < end) {
            // The first object serves episodes 1 to 40, the second 41 to 80. Using an object again
            // shows whether an ended connection leaves anything behind, and replacing it exercises
            // Destroy.
            if (!m_conn || m_episode % 40 == 0) NewClient();
            Episode();
        }
        // The connection is destroyed and freed before EndCommnication shuts down what the
        // connections share.
        m_conn->Destroy();
        m_conn.reset();
        CCommunicationC::EndCommnication();
        Print();
        return m_observer.Violations() == 0 ? 0 : 1;
    }

private:
    void NewClient()
    {
        if (m_conn) m_conn->Destroy();
        m_conn.reset(new CCommunicationC());
        // The handles belong to the object, so each new one needs them again. The casts hold
        // because the object passed along with each handle is the Observer that the members belong
        // to.
        m_conn->SetConnectHandle(&m_observer, static_cast<CCommunicationC::ConnectHandle>(&Observer::OnConnect));
        m_conn->SeDistConnectHandle(&m_observer,
                                    static_cast<CCommunicationC::DisconnectHandle>(&Observer::OnDisconnect));
        m_conn->SetRecvHandle(&m_observer, static_cast<CCommunicationC::RecvHandle>(&Observer::OnRecv));
        ++m_counts.clientObjects;
    }

    // Polls once per millisecond until cond holds or the time is up. Heartbeat replies may be
    // pumped only while no frame is partly written, and callers pass false once the server has
    // hung up or stopped answering.
    template <typename Cond>
    bool Await(Cond cond, Ms timeout, bool pumpHeartbeats)
    {
        const auto end = Clock::now() + timeout;
        while (!cond()) {
            // Asked once more at the deadline, so something that came true during the last sleep
            // still counts.
            if (Clock::now() >= end) return cond();
            if (pumpHeartbeats) PumpHeartbeats();
            std::this_thread::sleep_for(Ms(1));
        }
        return true;
    }

    // Only between whole frames.
    void PumpHeartbeats() { WriteHeartbeatReplies(m_server.takeOwedHeartbeats()); }

    void WriteHeartbeatReplies(unsigned n)
    {
        // With answers switched off the loop ends at once and the replies owed are forgotten,
        // which is how the heartbeat stall works.
        for (; n > 0 && m_answerHeartbeats; --n) {
            if (m_server.write(loopback::EncodeHeartbeatReply(uint32_t(m_episode) * 1000u, 1)))
                ++m_counts.heartbeatRepliesSent;
        }
    }

    size_t PayloadSize()
    {
        // A third of these, 0 to 7, are too short for a whole episode and sequence head, so those
        // frames are recognised by id and whatever bytes remain.
        static const size_t edges[] = {0, 1, 3, 4, 7, 8, 9, 10227, 10228, 10231, 10232, 10233, 8188, 8192, 16380};
        const uint64_t roll = m_rng.Below(100);
        if (roll < 5) return edges[m_rng.Below(sizeof(edges) / sizeof(edges[0]))];
        if (roll < 75) return size_t(m_rng.Range(0, 200));
        if (roll < 95) return size_t(m_rng.Range(200, 12000));
        // With a heartbeat on, a roll of 99 also ends here instead of in the range up to
        // 1,500,000, so a single frame cannot hold back replies for too long.
        if (roll < 99 || m_heartbeatOn) return size_t(m_rng.Range(12000, 200000));
        return size_t(m_rng.Range(200000, 1500000));
    }

    // One well-formed frame; compressed ones inflate within the codec's limit.
    std::string Frame(uint64_t seq, size_t size, bool compress)
    {
        const std::string body = Body(m_episode, seq, size);
        // The length covers the id and the body, but not the header. The id stays uncompressed in
        // both forms, so only the body goes through inflate.
        if (!compress) return EncodeServerHeader(0, uint32_t(body.size() + 4)) + BE32(FrameId(seq)) + body;
        ++m_counts.compressedSent;
        const std::string packed = Deflate(body);
        // A compressed frame may carry any flag from 1 to 255, so the client must take each
        // non-zero value as compressed.
        return EncodeServerHeader(uint8_t(m_rng.Range(1, 255)), uint32_t(packed.size() + 4)) + BE32(FrameId(seq)) +
               packed;
    }

    // A flagged body that does not inflate, or inflates beyond the limit.
    std::string Damaged()
    {
        // The header of such a frame is right, so the client knows where it ends: it must drop the
        // body and carry on with the next frame, keeping the connection.
        ++m_counts.damagedSent;
        std::string body;
        switch (m_rng.Below(5)) {
        case 0:  // not a zlib stream at all
            // The first byte stays zero while the rest is random. A zlib stream cannot begin with
            // zero, as its low four bits must name the deflate method, so random bytes never form
            // a valid start.
            body.assign(size_t(m_rng.Range(1, 300)), '\0');
            for (size_t i = 1; i < body.size(); ++i) body[i] = char(m_rng.Below(256));
            break;
        case 1: {  // a stream cut short
            const std::string whole = Deflate(Body(m_episode, 0, size_t(m_rng.Range(50, 5000))));
            // At most size - 1 bytes are kept, so the stream is never complete; it can also be
            // empty.
            body = whole.substr(0, size_t(m_rng.Range(0, whole.size() - 1)));
            break;
        }
        case 2: {  // a stream whose check sum is wrong
            body = Deflate(Body(m_episode, 1, size_t(m_rng.Range(1, 5000))));
            // The last four bytes of a zlib stream are its check sum. One of them is XORed with 1
            // to 255, never 0, so it really changes.
            body[body.size() - 1 - m_rng.Below(4)] ^= char(1 + m_rng.Below(255));
            break;
        }
        case 3:  // nothing at all after the id
            break;
        default:  // inflates beyond the limit
            // Built on first use and kept, because compressing more than a megabyte for each such
            // frame would be slow.
            if (m_bomb.empty()) m_bomb = Deflate(std::string(kInflateLimit + 1 + m_rng.Below(100000), 'z'));
            body = m_bomb;
            break;
        }
        return EncodeServerHeader(uint8_t(m_rng.Range(1, 255)), uint32_t(body.size() + 4)) + BE32(kDamagedId) + body;
    }

    Batch Compose(size_t frames, bool damaged, bool burst)
    {
        Batch b;
        for (size_t i = 0; i < frames; ++i) {
            // A damaged frame takes no sequence number and is entered only in boundaries, so the
            // good frames around it still follow one another.
            if (damaged && m_rng.Chance(0.08)) {
                b.bytes += Damaged();
                b.boundaries.push_back(b.bytes.size());
            }
            const size_t size = burst ? size_t(m_rng.Range(0, 40)) : PayloadSize();
            const bool compress = !burst && size <= 512 * 1024 && m_rng.Chance(0.15);
            // Numbers continue from the frames already written whole: with m_sent at 10, the third
            // good frame of the batch gets 12. A batch must therefore be written before the next
            // is composed, or numbers would repeat.
            b.bytes += Frame(m_sent + b.frameEnds.size(), size, compress);
            b.frameEnds.push_back(b.bytes.size());
            b.boundaries.push_back(b.bytes.size());
        }
        return b;
    }

    // Writes bytes in pieces of random size with the episode's stalls, up to stopAt.
    // Heartbeat replies owed go out at the next frame boundary. Returns the bytes
    // written: fewer once the client has gone.
    size_t WritePieces(const Batch& b, size_t stopAt)
    {
        size_t maxPiece = size_t(std::vector<size_t>{1, 3, 64, 1500, 9000, 70000}[m_rng.Below(6)]);
        // Keeps the number of writes bounded. For a batch of 3,000,000 bytes the limit rises to at
        // least 1001, about 500 bytes per piece on average and some 6000 writes, where pieces of
        // one byte would need three million.
        maxPiece = std::max(maxPiece, b.bytes.size() / 3000 + 1);
        size_t at = 0;
        size_t boundary = 0;  // index into b.boundaries
        unsigned owed = 0;
        const size_t end = std::min(stopAt, b.bytes.size());
        while (at < end) {
            while (boundary < b.boundaries.size() && b.boundaries[boundary] <= at) ++boundary;
            size_t n = std::min(end - at, size_t(m_rng.Range(1, maxPiece)));
            owed += m_server.takeOwedHeartbeats();
            // A reply inside a frame would be taken for part of its body, so while one is owed the
            // piece ends at the next boundary at the latest. That boundary lies beyond at, so n
            // stays at least 1.
            if (owed > 0 && boundary < b.boundaries.size()) n = std::min(n, b.boundaries[boundary] - at);
            // The failed piece is not counted, so the caller sees only bytes that an earlier write
            // accepted.
            if (!m_server.write(b.bytes.substr(at, n))) return at;
            at += n;
            m_counts.bytesWritten += n;
            ++m_counts.pieces;
            // The batch from WritePartial has no boundaries, so no reply can slip into its
            // unfinished frame.
            if (owed > 0 && boundary < b.boundaries.size() && at == b.boundaries[boundary]) {
                WriteHeartbeatReplies(owed);
                owed = 0;
            }
            // The budget belongs to the episode and not to this call, so an episode of many small
            // pieces cannot add up endless pauses.
            if (m_stallBudget > 0 && m_rng.Chance(0.01)) {
                --m_stallBudget;
                ++m_counts.stalls;
                std::this_thread::sleep_for(Ms(m_rng.Range(1, m_maxStallMs)));
            }
        }
        if (owed > 0 && at == b.bytes.size()) WriteHeartbeatReplies(owed);
        return at;
    }

    // Frames written whole count as sent. False once the client has gone.
    bool WriteBatch(const Batch& b, size_t stopAt)
    {
        const size_t written = WritePieces(b, stopAt);
        // Counts the frame ends at or before the bytes written: with ends 44, 100 and 150 and 100
        // bytes written, two frames went out whole.
        const uint64_t whole =
            uint64_t(std::upper_bound(b.frameEnds.begin(), b.frameEnds.end(), written) - b.frameEnds.begin());
        m_sent += whole;
        m_counts.framesSent += whole;
        return written == std::min(stopAt, b.bytes.size());
    }

    // Runs one connection from connect to drop. The client's frames are checked before the server
    // sends its own, so a failure points to one direction, and the fault comes last.
    void Episode()
    {
        ++m_episode;
        const auto started = Clock::now();
        const Fault fault = Fault(m_rng.Below(F_COUNT));
        m_faultName = kFaultNames[fault];
        ++m_counts.episodes[fault];
        const bool game = m_rng.Chance(0.5);
        game ? ++m_counts.gameEpisodes : ++m_counts.loginEpisodes;
        Ms heartbeat(0);
        // The stall fault needs a heartbeat, since it is the missing reply that makes the client
        // give up a silent connection.
        if (fault == F_HEARTBEAT_STALL || m_rng.Chance(0.3)) heartbeat = Ms(m_rng.Range(250, 500));
        m_answerHeartbeats = true;
        m_heartbeatOn = heartbeat.count() > 0;
        // Stalls inside a write hold back heartbeat replies: short ones only with a heartbeat.
        m_stallBudget = m_rng.Chance(0.3) ? m_rng.Range(1, 6) : 0;
        m_maxStallMs = heartbeat.count() > 0 ? 20 : (m_rng.Chance(0.2) ? 400 : 30);
        m_sent = 0;
        m_observer.Begin(m_episode, heartbeat);
        // Discards replies that arrived after the last episode was counted, so the delivered total
        // at the end may be lower than the sent one.
        m_observer.TakeHeartbeats();

        // The codec is chosen before Connect and must match the framing given to accept below, or
        // the server could not split what the client sends.
        m_conn->SetAnalyticPacketEx(game ? static_cast<CAnalyticPacketEx*>(&m_identified) : &m_plain);
        const int rc = m_conn->Connect("127.0.0.1", m_server.port());
        if (rc != 0) {
            m_observer.Report("episode %u: Connect returned %d", m_episode, rc);
            return;
        }
        if (!m_server.accept(game ? ClientFraming::Identified : ClientFraming::Plain, kPatience) ||
            !Await([&] { return !m_observer.Connects().empty(); }, kPatience, false)) {
            m_observer.Report("episode %u: no connection", m_episode);
            m_conn->Close();
            return;
        }
        // Compares the whole list, so a second connect report fails as much as a failed connect
        // does.
        if (m_observer.Connects() != std::vector<int>{0}) {
            m_observer.Report("episode %u: connect reported %d", m_episode, m_observer.Connects()[0]);
            m_conn->Close();
            return;
        }

        // The argument is evaluated first: the client sends everything, and the number of frames
        // it accepted becomes the number the server must receive.
        CheckClientFrames(SendFromClient());
        ServeFrames(fault);
        // Left out after a rude reset, where ServeFrames has already ended the connection, and for
        // the stall, which needs the replies to stop.
        if (m_heartbeatOn && fault != F_RUDE_RESET && fault != F_HEARTBEAT_STALL) KeepAlive(heartbeat);
        EndWith(fault);

        if (m_verbose)
            std::fprintf(g_report, "soak: episode %u %s %s heartbeat %lld ms: %" PRIu64 " frames, %" PRIu64
                         " delivered, %lld ms\n",
                         m_episode, game ? "game" : "login", m_faultName, (long long)heartbeat.count(), m_sent,
                         m_observer.Delivered(),
                         (long long)std::chrono::duration_cast<Ms>(Clock::now() - started).count());
        // Taken before the final Close, so a frame that arrives later is checked by OnRecv but
        // missing from this total.
        m_counts.framesDelivered += m_observer.Delivered();
        if (fault == F_QUICK_CLOSE || fault == F_RUDE_RESET) {
            m_counts.abandonedSent += m_sent;
            m_counts.abandonedDelivered += m_observer.Delivered();
        }
        m_counts.heartbeatRepliesDelivered += m_observer.TakeHeartbeats();
        // Reached after each kind of fault, so for F_NONE and F_QUICK_CLOSE it is a second Close
        // on the same connection. The client closes before the server drops its end.
        m_conn->Close();
        m_observer.MarkClosed();
        m_server.drop();
    }

    uint64_t SendFromClient()
    {
        uint64_t n = m_rng.Chance(0.05) ? 10000 : m_rng.Range(0, 200);
        for (uint64_t i = 0; i < n; ++i) {
            size_t size = m_rng.Chance(0.02) ? size_t(m_rng.Range(8000, 30000)) : size_t(m_rng.Range(0, 100));
            // Each body has at least 8 bytes, so it carries its episode and sequence in full;
            // CheckClientFrames rejects anything shorter.
            std::string payload = BE32(kClientId) + Body(m_episode, i, 8 + size);
            const int rc = m_conn->Send(payload.data(), unsigned(payload.size()));
            if (rc != 0) {
                const std::vector<int> losses = m_observer.Disconnects();
                m_observer.Report("episode %u: Send returned %d (losses reported: %zu, reason %d)", m_episode, rc,
                                  losses.size(), losses.empty() ? -1 : losses[0]);
                m_counts.clientSent += i;
                // Only the frames accepted before the failure are expected at the server: if the
                // fourth Send fails, i is 3.
                return i;
            }
            // A long run of sends could outlast the heartbeat interval. The server has no frame
            // half written at this point, so replies may go out.
            if (i % 64 == 0) PumpHeartbeats();
        }
        m_counts.clientSent += n;
        return n;
    }

    void CheckClientFrames(uint64_t expected)
    {
        // Replies are pumped while waiting, as the patience of 30 s is far longer than a heartbeat
        // interval of 250 to 500 ms.
        if (!Await([&] { return m_server.clientFrameCount() >= expected; }, kPatience, true))
            m_observer.Report("episode %u: the server got %zu of %" PRIu64 " client frames", m_episode,
                              m_server.clientFrameCount(), expected);
        const std::vector<loopback::ClientFrame> frames = m_server.takeClientFrames();
        m_counts.clientReceived += frames.size();
        if (frames.size() > expected)
            m_observer.Report("episode %u: the server got %zu client frames, %" PRIu64 " were sent", m_episode,
                              frames.size(), expected);
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto& f = frames[i];
            if (f.messageId != kClientId || f.payload.size() < 8 || f.payload != Body(m_episode, i, f.payload.size())) {
                m_observer.Report("episode %u: client frame %zu arrived damaged or out of order", m_episode, i);
                // One lost frame would make each later one look wrong as well, so only the first
                // is reported.
                break;
            }
        }
        if (m_server.badIdentifyCodes() != 0 || m_server.badClientFrames() != 0)
            m_observer.Report("episode %u: %zu identify codes out of sequence, %zu unsplittable client frames",
                              m_episode, m_server.badIdentifyCodes(), m_server.badClientFrames());
    }

    // Everything but the fault: a few batches, one of them perhaps a burst.
    void ServeFrames(Fault fault)
    {
        // Decided once per episode, so about half of them carry good frames only and the others
        // mix in damaged bodies.
        const bool damaged = m_rng.Chance(0.5);
        const uint64_t batches = m_rng.Range(1, 5);
        for (uint64_t i = 0; i < batches; ++i) {
            // The parse thread takes heartbeat replies in turn with the frames before them:
            // a burst may hold one back for longer than the interval.
            const bool burst = !m_heartbeatOn && m_rng.Chance(0.06);
            if (burst) ++m_counts.bursts;
            Batch b = Compose(burst ? 10000 : size_t(m_rng.Range(1, 60)), damaged, burst);
            PumpHeartbeats();
            if (fault == F_RUDE_RESET && i + 1 == batches) {
                // The reset lands somewhere inside this write.
                WriteBatch(b, size_t(m_rng.Below(b.bytes.size())));
                // The number of whole frames is known only after the cut write, so here the limit
                // follows it. The write always stops at least one byte short of the batch.
                m_observer.SetLimit(m_sent);
                m_server.reset();
                return;
            }
            if (!WriteBatch(b, b.bytes.size())) {
                m_observer.Report("episode %u: the client stopped reading", m_episode);
                return;
            }
        }
        PumpHeartbeats();
    }

    void ExpectLoss(int reason)
    {
        if (!Await([&] { return !m_observer.Disconnects().empty(); }, kPatience, false)) {
            m_observer.Report("episode %u (%s): the loss was never reported", m_episode, m_faultName);
            return;
        }
        // The list must hold exactly this one reason: 1 where the server ended the connection or
        // sent a bad header, 0 where its heartbeat replies stopped.
        const std::vector<int> seen = m_observer.Disconnects();
        if (seen != std::vector<int>{reason})
            m_observer.Report("episode %u (%s): %zu losses reported, the first with reason %d (expected one, %d)",
                              m_episode, m_faultName, seen.size(), seen[0], reason);
    }

    // A few heartbeat cycles with every request answered: the connection must stay.
    void KeepAlive(Ms interval)
    {
        const uint64_t before = m_counts.heartbeatRepliesSent;
        const int cycles = int(m_rng.Range(2, 4));
        // The condition is never true, so this simply answers heartbeats for the whole time: with
        // an interval of 300 ms and 3 cycles, for 900 ms.
        Await([] { return false; }, interval * cycles, true);
        // Without this check a client that never asked for a heartbeat would pass, since nothing
        // would have put the connection to the test.
        if (m_counts.heartbeatRepliesSent == before)
            m_observer.Report("episode %u: no heartbeat request in %d intervals", m_episode, cycles);
        if (!m_observer.Disconnects().empty())
            m_observer.Report("episode %u: dropped although every heartbeat was answered", m_episode);
    }

    // A connection the client closes itself reports no loss.
    void ExpectNoLoss()
    {
        // The callers run Settle first, which gives a wrongly reported loss at least 100 ms to
        // show up.
        const std::vector<int> seen = m_observer.Disconnects();
        if (!seen.empty())
            m_observer.Report("episode %u (%s): a loss with reason %d was reported", m_episode, m_faultName, seen[0]);
    }

    void ExpectAllDelivered(bool pump)
    {
        // Reaching the count is enough here; one frame too many is caught by the limit in OnRecv.
        if (!Await([&] { return m_observer.Delivered() >= m_sent; }, kPatience, pump))
            m_observer.Report("episode %u (%s): %" PRIu64 " of %" PRIu64 " frames delivered", m_episode, m_faultName,
                              m_observer.Delivered(), m_sent);
    }

    // Waits until nothing more arrives for a while.
    void Settle()
    {
        uint64_t last = m_observer.Delivered();
        auto quietSince = Clock::now();
        // Each new frame starts the 100 ms again: if the last one arrives after 40 ms, this
        // returns after about 140 ms.
        while (Clock::now() - quietSince < Ms(100)) {
            std::this_thread::sleep_for(Ms(5));
            const uint64_t now = m_observer.Delivered();
            if (now != last) {
                last = now;
                quietSince = Clock::now();
            }
        }
    }

    // Frames that must never arrive, written after the fault.
    void WritePoison(uint64_t n)
    {
        // These frames are valid and continue the sequence at m_sent, so nothing but the limit
        // gives them away if they arrive. m_sent is not advanced, and the result of the write is
        // ignored because the client may already have closed.
        Batch b = Compose(size_t(n), false, false);
        m_counts.afterFaultSent += n;
        m_server.write(b.bytes);
    }

    // A well-formed frame written up to an offset inside it.
    void WritePartial()
    {
        // It takes the sequence m_sent, which equals the limit, so delivering it would be a
        // violation even with the right content.
        const std::string frame = Frame(m_sent, m_rng.Chance(0.5) ? 36 : PayloadSize(), m_rng.Chance(0.2));
        // Small frames walk through every cut offset in turn.
        const size_t cut = frame.size() == 44 ? 1 + (m_cutStep++ % 43) : size_t(m_rng.Range(1, frame.size() - 1));
        Batch b;
        b.bytes = frame;
        WritePieces(b, cut);
        ++m_counts.partialFrames;
    }

    void EndWith(Fault fault)
    {
        switch (fault) {
        case F_NONE:
            m_observer.SetLimit(m_sent);
            // Nothing is wrong with the connection yet, so heartbeats are still answered while the
            // last frames come in.
            ExpectAllDelivered(true);
            m_conn->Close();
            m_observer.MarkClosed();
            Settle();
            if (!m_server.waitClientClosed(kPatience))
                m_observer.Report("episode %u: Close left the connection open", m_episode);
            ExpectNoLoss();
            break;
        case F_QUICK_CLOSE:
            // No wait for delivery here: the client may have taken only a prefix of the frames,
            // and what matters is that the prefix is in order and no loss is reported.
            m_observer.SetLimit(m_sent);
            m_conn->Close();
            m_observer.MarkClosed();
            Settle();
            m_counts.deliveredDuringClose += m_observer.AfterClose();
            ExpectNoLoss();
            break;
        case F_HANG_UP:
            m_observer.SetLimit(m_sent);
            m_server.hangUp();
            // A FIN comes after the data already sent, so the client must hand over each whole
            // frame before it reports the loss.
            ExpectAllDelivered(false);
            ExpectLoss(1);
            break;
        case F_CUT_FIN:
            m_observer.SetLimit(m_sent);
            WritePartial();
            m_server.hangUp();
            ExpectAllDelivered(false);
            ExpectLoss(1);
            break;
        case F_CUT_RESET:
            m_observer.SetLimit(m_sent);
            WritePartial();
            // A reset discards what is still waiting to be sent, so without draining first, frames
            // counted as sent could be missing through no fault of the client.
            if (!m_server.drain(kPatience)) m_observer.Report("episode %u: the server could not drain", m_episode);
            m_server.reset();
            ExpectAllDelivered(false);
            ExpectLoss(1);
            break;
        case F_RUDE_RESET:
            // What arrives must be the frames in order from the first; some may be lost.
            ExpectLoss(1);
            Settle();
            break;
        case F_BAD_HEADER:
            m_observer.SetLimit(m_sent);
            // A length of 0 to 3 cannot even hold the id. After it the client cannot know where
            // the next frame starts, so it has to give up the connection instead of searching on.
            m_server.write(EncodeServerHeader(uint8_t(m_rng.Below(256)), uint32_t(m_rng.Below(4))) +
                           std::string(size_t(m_rng.Below(8)), '\x55'));
            WritePoison(m_rng.Range(1, 50));
            ExpectAllDelivered(false);
            ExpectLoss(1);
            if (!m_server.waitClientClosed(kPatience))
                m_observer.Report("episode %u: a bad header left the connection open", m_episode);
            Settle();
            break;
        case F_HEARTBEAT_STALL:
            m_observer.SetLimit(m_sent);
            // Must come before WritePartial and the waits, so that no reply is written from here
            // on and the client's timer can run out.
            m_answerHeartbeats = false;
            if (m_rng.Chance(0.5)) WritePartial();
            ExpectAllDelivered(false);
            ExpectLoss(0);
            // Sent only after the loss was reported, so a client that went on reading the old
            // connection would be found out.
            WritePoison(m_rng.Range(1, 20));
            Settle();
            break;
        default:
            break;
        }
    }

    void Print()
    {
        const Counts& c = m_counts;
        FILE* out = g_report;
        std::fprintf(out, "soak: %u episodes (%" PRIu64 " login codec, %" PRIu64 " game-server codec) on %" PRIu64
                     " connection objects\n",
                     m_episode, c.loginEpisodes, c.gameEpisodes, c.clientObjects);
        std::fprintf(out, "soak: faults");
        for (int f = 0; f < F_COUNT; ++f) std::fprintf(out, " %s %" PRIu64, kFaultNames[f], c.episodes[f]);
        std::fputc('\n', out);
        std::fprintf(out, "soak: server frames sent before a fault %" PRIu64 " (%" PRIu64 " compressed, %" PRIu64
                     " bursts of 10000), delivered %" PRIu64 "\n",
                     c.framesSent, c.compressedSent, c.bursts, c.framesDelivered);
        std::fprintf(out, "soak:   where the client closed early or the server reset mid-write: sent %" PRIu64
                     ", delivered %" PRIu64 " (a prefix each)\n",
                     c.abandonedSent, c.abandonedDelivered);
        // In these episodes the driver waited for delivery, so the two numbers should be equal.
        std::fprintf(out, "soak:   in all other episodes: sent %" PRIu64 ", delivered %" PRIu64 "\n",
                     c.framesSent - c.abandonedSent, c.framesDelivered - c.abandonedDelivered);
        std::fprintf(out, "soak: frames sent after a fault %" PRIu64 ", cut frames %" PRIu64
                     ", damaged bodies %" PRIu64 " (none may arrive)\n",
                     c.afterFaultSent, c.partialFrames, c.damagedSent);
        std::fprintf(out, "soak: heartbeat replies sent %" PRIu64 ", delivered %" PRIu64 "\n",
                     c.heartbeatRepliesSent, c.heartbeatRepliesDelivered);
        std::fprintf(out, "soak: client frames sent %" PRIu64 ", received %" PRIu64 "\n", c.clientSent,
                     c.clientReceived);
        std::fprintf(out, "soak: %" PRIu64 " bytes in %" PRIu64 " writes, %" PRIu64 " stalls; %" PRIu64
                     " frames handed over while Close ran\n",
                     c.bytesWritten, c.pieces, c.stalls, c.deliveredDuringClose);
        // VmHWM is the peak and VmRSS the present resident memory on Linux. Where the file does
        // not exist the loop ends at once and nothing is printed.
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.compare(0, 6, "VmHWM:") == 0 || line.compare(0, 6, "VmRSS:") == 0)
                std::fprintf(out, "soak: %s\n", line.c_str());
        std::fprintf(out, "soak: violations %" PRIu64 "\n", m_observer.Violations());
    }

    Rng m_rng;
    double m_seconds;
    bool m_verbose;
    loopback::UnrulyServer m_server;
    CDorvanAnalyticPacket m_plain;
    CDorvanAnalyticPacket_IDCode m_identified;
    Observer m_observer;
    // Declared after the codecs and the observer it points to, so it is destroyed before them.
    std::unique_ptr<CCommunicationC> m_conn;
    Counts m_counts;
    uint32_t m_episode = 0;
    uint64_t m_sent = 0;  // well-formed frames of this episode written whole
    bool m_answerHeartbeats = true;
    bool m_heartbeatOn = false;
    uint64_t m_stallBudget = 0;
    uint64_t m_maxStallMs = 30;
    uint64_t m_cutStep = 0;
    const char* m_faultName = "";
    std::string m_bomb;
};

}  // namespace

int main(int argc, char** argv)
{
    double seconds = 60;
    // random_device yields 32 bits per call, so two calls fill the 64-bit seed.
    uint64_t seed = std::random_device()() | uint64_t(std::random_device()()) << 32;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--verbose") == 0) {
            verbose = true;
        } else if (std::strcmp(argv[i], "--quick") == 0) {
            seconds = 3;
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            // Base 0 accepts decimal as well as hexadecimal with 0x, so a printed seed can be
            // passed back as it stands.
            seed = std::strtoull(argv[++i], nullptr, 0);
        } else {
            std::fprintf(stderr, "usage: %s [--seconds N] [--seed S] [--quick] [--verbose]\n", argv[0]);
            // Differs from the 1 that stands for violations, so a script can tell a wrong call
            // from a failed soak. An option that lacks its value ends here too.
            return 2;
        }
    }
    QuietStandardOutput();
    std::fprintf(g_report, "soak: seed %" PRIu64 ", %g s\n", seed, seconds);
    Soak soak(seed, seconds, verbose);
    return soak.Run();
}
