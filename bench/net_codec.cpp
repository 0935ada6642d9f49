// Receive-side codec throughput against plain zlib on the same bodies, and loopback
// end-to-end messages per second from a server socket to the receive callback.
//   bench_net_codec [--quick]

#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SDK/net/CCommunicationC.h"
#include "SDK/net/CDorvanAnalyticPacket.h"
#include "loopback/ProtocolServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// One server frame as the baseline reads it: packed picks inflating over copying, and wire starts
// where the zlib data of a packed frame starts.
struct Body {
    bool packed;
    std::string wire;  // what follows the message id on the wire
    size_t size;       // payload size after inflation
};

// Game-like payloads: short records with repeated field names and numbers.
std::string MakePayload(std::mt19937& gen, size_t size)
{
    static const char* words[] = {"role", "level", "hp", "mp", "guild", "item", "pos", "map", "buff", "skill"};
    std::string s;
    // Whole records are added until the text is at least size long, so the resize below only ever
    // cuts, often in mid-record: two 11-byte records asked for 16 bytes lose the last 6.
    while (s.size() < size) {
        s += words[gen() % 10];
        s += '=';
        s += std::to_string(gen() % 100000);
        s += ';';
    }
    s.resize(size);
    return s;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Main polls these counters while the connection reports into them, hence the atomics. The
// handlers are handed over as member pointers cast to the types CCommunicationC declares, which
// needs the base class.
class Counter : public CObjectBase {
public:
    // 0 means no answer yet, 1 connected and 2 refused, so main can wait for any value but 0 and
    // then tell the two apart.
    void OnConnect(CCommunicationC*, int result) { connected.store(result == 0 ? 1 : 2); }
    void OnRecv(CCommunicationC*, char*, unsigned) { received.fetch_add(1); }
    std::atomic<int> connected{0};
    std::atomic<long> received{0};
};

}  // namespace

int main(int argc, char** argv)
{
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int frameCount = quick ? 400 : 4000;
    const int rounds = quick ? 2 : 10;

    // The fixed seed gives every run the same bodies and read sizes. All draws share this one
    // generator, so an extra draw anywhere changes everything made after it.
    std::mt19937 gen(42);
    std::vector<Body> bodies;
    std::string stream;
    for (int i = 0; i < frameCount; ++i) {
        const bool packed = i % 4 == 0;
        // Packed payloads run from 2000 to 31999 bytes and plain ones from 16 to 415, so each fits
        // the baseline's 64 KB output buffer.
        const size_t size = packed ? 2000 + gen() % 30000 : 16 + gen() % 400;
        const std::string payload = MakePayload(gen, size);
        const std::string frame = loopback::EncodeServerFrame(uint32_t(101000 + i % 500), payload, packed);
        stream += frame;
        bodies.push_back({packed, frame.substr(8), size});
    }
    // Reads as the socket would give them: random sizes up to 8192 bytes.
    std::vector<std::pair<size_t, size_t>> reads;
    // Each read takes at least one byte, so the loop ends, and the last is clipped to what
    // remains: with 10000 bytes, draws of 8192 and 3000 give reads of 8192 and 1808.
    for (size_t at = 0; at < stream.size();) {
        const size_t n = std::min(stream.size() - at, size_t(1 + gen() % 8192));
        reads.emplace_back(at, n);
        at += n;
    }

    // Our codec: reads handed over as 8192-byte buffers, frames assembled and inflated.
    CDorvanAnalyticPacket codec;
    long taken = 0;
    const auto codecStart = Clock::now();
    for (int r = 0; r < rounds; ++r) {
        for (const auto& read : reads) {
            char* buf = nullptr;
            codec.AllocBuff(buf, codec.GetRequestDataLen());
            std::memcpy(buf, stream.data() + read.first, read.second);
            // A result of 0 leaves the buffer with the codec; on any other result it is still ours
            // to free.
            if (codec.AddData(buf, int(read.second)) != 0) delete[] buf;
            // One read may complete several frames or none, so parsing repeats until no whole
            // frame is left. A cut frame waits for the next read, and since the stream ends on a
            // frame boundary each round starts on a new frame.
            for (;;) {
                codec.Parse();
                if (!codec.IsCompletePack()) break;
                EPacketType kind;
                char* data;
                int length;
                codec.GetDataAndResetBuf(kind, data, length);
                // Frames that come out as EPT_NONE are not counted and so surface as a mismatch
                // after the timing.
                if (kind != EPT_NONE) ++taken;
            }
        }
    }
    const double codecSeconds = Seconds(Clock::now() - codecStart);

    // Baseline: zlib's uncompress of the same bodies (and a copy of the plain ones).
    std::vector<unsigned char> out(64 * 1024);
    long baselineFrames = 0;
    const auto baseStart = Clock::now();
    for (int r = 0; r < rounds; ++r) {
        for (const Body& b : bodies) {
            if (b.packed) {
                // uncompress reads size as the room available and overwrites it with the length
                // produced, so it must be set again for each body.
                uLongf size = uLongf(out.size());
                if (uncompress(out.data(), &size, reinterpret_cast<const Bytef*>(b.wire.data()), uLong(b.wire.size())) ==
                    Z_OK)
                    ++baselineFrames;
            } else {
                std::memcpy(out.data(), b.wire.data(), b.wire.size());
                ++baselineFrames;
            }
        }
    }
    const double baseSeconds = Seconds(Clock::now() - baseStart);

    // The two times can only be compared if both sides handled every frame in every round: 800 in
    // a quick run, 40000 in a full one.
    if (taken != long(frameCount) * rounds || baselineFrames != long(frameCount) * rounds) {
        std::fprintf(stderr, "frame count mismatch: codec %ld, baseline %ld, expected %ld\n", taken, baselineFrames,
                     long(frameCount) * rounds);
        return 1;
    }
    // Both sides did the same number of frames, so the ratio of times is the ratio of costs per
    // frame: 1.2 s against 1.0 s gives 1.2. The target is only printed and does not affect the
    // exit code.
    const double ratio = codecSeconds / baseSeconds;
    std::printf("codec: %.0f frames/s (%d frames, 1 in 4 zlib, random reads)\n", taken / codecSeconds, frameCount);
    std::printf("uncompress baseline: %.0f frames/s\n", baselineFrames / baseSeconds);
    std::printf("ratio codec/baseline: %.3f (target <= 1.2)\n", ratio);

    // Loopback end to end: frames written by the server, counted in the receive callback.
    const int e2eFrames = quick ? 2000 : 50000;
    loopback::ProtocolServer server(loopback::ClientFraming::Plain);
    Counter counter;
    CDorvanAnalyticPacket e2eCodec;
    double e2eSeconds = 0;
    {
        // The connection is given pointers to the codec and the counter, so both are declared
        // outside this block and outlive it.
        CCommunicationC conn;
        conn.SetAnalyticPacketEx(&e2eCodec);
        conn.SetConnectHandle(&counter, static_cast<CCommunicationC::ConnectHandle>(&Counter::OnConnect));
        conn.SetRecvHandle(&counter, static_cast<CCommunicationC::RecvHandle>(&Counter::OnRecv));
        // The handlers are set before this call so that an early answer is not missed. A return of
        // 0 only means the attempt began; its outcome comes through OnConnect.
        if (conn.Connect("127.0.0.1", server.port()) != 0) return 1;
        while (counter.connected.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Both ends must be ready: the client has its answer, and the server needs a connection to
        // send the batch to.
        if (counter.connected.load() != 1 || !server.waitForConnections(1, std::chrono::milliseconds(5000))) {
            std::fprintf(stderr, "loopback connect failed\n");
            return 1;
        }
        // All frames are encoded before the clock starts, so building them is not part of the
        // measured time.
        std::string batch;
        for (int i = 0; i < e2eFrames; ++i)
            batch += loopback::EncodeServerFrame(uint32_t(102000 + i % 100), MakePayload(gen, 64 + i % 128));
        const auto start = Clock::now();
        server.send(batch);
        // The 60 second cap keeps a lost message from hanging the run; the count check further
        // down then reports it. Polling can add about one sleep to the measured time.
        while (counter.received.load() < e2eFrames && Seconds(Clock::now() - start) < 60)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        e2eSeconds = Seconds(Clock::now() - start);
        conn.Destroy();
    }
    CCommunicationC::EndCommnication();
    if (counter.received.load() != e2eFrames) {
        std::fprintf(stderr, "loopback: %ld of %d messages arrived\n", counter.received.load(), e2eFrames);
        return 1;
    }
    std::printf("loopback end to end: %.0f messages/s (%d messages)\n", e2eFrames / e2eSeconds, e2eFrames);
    return 0;
}
