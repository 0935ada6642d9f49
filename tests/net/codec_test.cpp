/*
 * Checks the frame codecs on bytes in memory, with no connection involved. The writing tests build
 * frames through Combine and compare their hex text, or read a field back out of them. The reading
 * tests take frames from the loopback encoder, queue them as reads with FeedRead or FeedPieces,
 * and let Drain parse them and hand out the messages. The identified codec takes its mask and its
 * time from process-wide settings, which the fixture sets before each test and puts back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "OS/Clock.h"
#include "SDK/net/CDorvanAnalyticPacket.h"
#include "SDK/net/CDorvanAnalyticPacket_IDCode.h"
#include "loopback/ProtocolServer.h"

using loopback::BE32;
using loopback::EncodeServerFrame;
using loopback::EncodeServerHeader;
using nettest::Drain;
using nettest::FeedPieces;
using nettest::FeedRead;

namespace {

std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    // A plain char may be signed, and a byte such as 0x87 would then turn negative and index
    // before the digit table.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Returns the bytes of one frame, or an empty string when the codec refuses. The capacity passed
// is the exact need, payload plus GetAdditionalDataLen, so each success also shows that this
// figure is enough. The 0xCC fill makes a field left unwritten visible in the hex.
std::string Combine(CAnalyticPacketEx& codec, EPacketType kind, const std::string& payload, int* rc = nullptr)
{
    std::vector<char> out(payload.size() + 32, char(0xCC));
    char* buf = out.data();
    int cap = int(payload.size()) + codec.GetAdditionalDataLen(kind);
    const int result = codec.Combination(kind, payload.empty() ? nullptr : payload.data(), int(payload.size()), buf, cap);
    if (rc != nullptr) *rc = result;
    if (result != 0) return std::string();
    return std::string(out.data(), payload.size() + size_t(codec.GetAdditionalDataLen(kind)));
}

std::string Payload(uint32_t id, const std::string& rest) { return BE32(id) + rest; }

// The standard fixes the output of mt19937 for a seed, so the same arguments give the same letters
// on each run.
std::string Pattern(size_t n, unsigned seed)
{
    std::string s(n, '\0');
    std::mt19937 gen(seed);
    for (auto& c : s) c = char('a' + gen() % 26);
    return s;
}

// --- writing ----------------------------------------------------------------------

TEST(PlainCodec, WritesLengthAndPayloadAndTheFixedHeartbeat)
{
    CDorvanAnalyticPacket codec;
    // The length counts the bytes after itself: 4 of id and 2 of text make 6. The heartbeat is a
    // bare id, 100206 or 0x1876e, so its length is 4.
    EXPECT_EQ("00000006" "00002713" "7879", Hex(Combine(codec, EPT_DATA, Payload(10003, "xy"))));
    EXPECT_EQ("00000004" "0001876e", Hex(Combine(codec, EPT_HEARTBEAT, "")));
}

// Return code 1 stands for a kind or payload that cannot be sent, 2 for an output buffer that is
// null or too small. The payload is 4 bytes of id and 3 of text, so the data frame needs 11 and
// the short case offers 10.
TEST(PlainCodec, RefusesBadPayloadsKindsAndShortBuffers)
{
    CDorvanAnalyticPacket codec;
    const std::string payload = Payload(10004, "abc");
    struct Case {
        const char* what;
        EPacketType kind;
        const char* data;
        int length;
        int capacityDelta;  // against the needed size
        bool nullOut;
        int rc;
    } cases[] = {
        {"empty data frame", EPT_DATA, payload.data(), 0, 0, false, 1},
        {"null data", EPT_DATA, nullptr, 7, 0, false, 1},
        {"unknown kind", EPacketType(7), payload.data(), 7, 0, false, 1},
        {"data one byte short", EPT_DATA, payload.data(), 7, -1, false, 2},
        {"heartbeat one byte short", EPT_HEARTBEAT, nullptr, 0, -1, false, 2},
        {"no output buffer", EPT_DATA, payload.data(), 7, 0, true, 2},
    };
    for (const Case& c : cases) {
        std::vector<char> out(64, char(0xCC));
        char* buf = c.nullOut ? nullptr : out.data();
        int cap = c.length + codec.GetAdditionalDataLen(c.kind) + c.capacityDelta;
        EXPECT_EQ(c.rc, codec.Combination(c.kind, c.data, c.length, buf, cap)) << c.what;
        // A refusal has to be decided before the first byte is written, so the whole fill must
        // survive.
        EXPECT_EQ(std::string(64, char(0xCC)), std::string(out.data(), 64)) << c.what << " wrote into the buffer";
    }
}

// Gives each test a known mask and a wall clock that it moves by assigning m_wallMs. gtest builds
// a new fixture for each test, so m_codec starts without a counter or server clock from another
// one.
class IdentifiedCodec : public ::testing::Test {
protected:
    void SetUp() override
    {
        CDorvanAnalyticPacket_IDCode::SetIdentifyMask(0x11223344u);
        // The lambda reads a member of the fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        os::SetWallClockForTest([this] { return m_wallMs.load(); });
    }
    void TearDown() override
    {
        CDorvanAnalyticPacket_IDCode::SetIdentifyMask(CDorvanAnalyticPacket_IDCode::kDefaultIdentifyMask);
        os::SetWallClockForTest(nullptr);
    }
    void HeartbeatReply(uint32_t clock, uint32_t flag)
    {
        FeedRead(m_codec, loopback::EncodeHeartbeatReply(clock, flag));
        auto messages = Drain(m_codec);
        ASSERT_EQ(1u, messages.size());
        ASSERT_EQ(EPT_HEARTBEAT, messages[0].kind);
    }
    // Builds a real frame, which uses up one counter value, and reads the stamp back. Length, code
    // and id fill bytes 0 to 11, so the stamp stands in 12 to 15, big-endian.
    uint32_t StampOfNextFrame()
    {
        const std::string frame = Combine(m_codec, EPT_DATA, Payload(1, ""));
        return uint32_t((unsigned char)frame[12]) << 24 | uint32_t((unsigned char)frame[13]) << 16 |
               uint32_t((unsigned char)frame[14]) << 8 | uint32_t((unsigned char)frame[15]);
    }

    std::atomic<int64_t> m_wallMs{100000};
    CDorvanAnalyticPacket_IDCode m_codec;
};

TEST_F(IdentifiedCodec, MaskKeepsItsDefaultUntilSet)
{
    CDorvanAnalyticPacket_IDCode::SetIdentifyMask(CDorvanAnalyticPacket_IDCode::kDefaultIdentifyMask);
    EXPECT_EQ(0x5A3C96E1u, CDorvanAnalyticPacket_IDCode::GetIdentifyMask());
}

TEST_F(IdentifiedCodec, FramesCarryCounterCodesAndZeroStampBeforeAnyReply)
{
    // counter 0 ^ length 14 ^ mask, then counter 1 ^ 16 ^ mask for the heartbeat.
    EXPECT_EQ("0000000e" "1122334a" "00002713" "00000000" "7879", Hex(Combine(m_codec, EPT_DATA, Payload(10003, "xy"))));
    EXPECT_EQ("00000010" "11223355" "0001876e" "00000000" "00000000", Hex(Combine(m_codec, EPT_HEARTBEAT, "")));
    // A refused frame uses no counter value: the next one is counter 2.
    int rc = 0;
    Combine(m_codec, EPT_DATA, "abc", &rc);
    EXPECT_EQ(1, rc);
    // 2 ^ 12 equals 0 ^ 14, so the code matches that of the first frame. Had the refused frame
    // used up counter 2, the last byte would be 0x4b here.
    EXPECT_EQ("0000000c" "1122334a" "00000001" "00000000", Hex(Combine(m_codec, EPT_DATA, Payload(1, ""))));
    m_codec.Reset();
    EXPECT_EQ("0000000c" "11223348" "00000001" "00000000", Hex(Combine(m_codec, EPT_DATA, Payload(1, ""))));
}

TEST_F(IdentifiedCodec, StampFollowsTheServerClockInWholeSeconds)
{
    // The reply ties server time 5000 to wall time 100000, and the stamp adds the whole seconds
    // passed since then. At 102500 the 2500 ms count as 2 s, which gives 7000.
    m_wallMs = 100000;
    HeartbeatReply(5000, 1);
    struct Step {
        int64_t wallMs;
        uint32_t stamp;
    } steps[] = {{100000, 5000}, {100999, 5000}, {101000, 6000}, {102500, 7000}, {160000, 65000}};
    for (const Step& s : steps) {
        m_wallMs = s.wallMs;
        EXPECT_EQ(s.stamp, StampOfNextFrame()) << "at " << s.wallMs;
    }
    // The heartbeat carries the stamp twice.
    const std::string beat = Combine(m_codec, EPT_HEARTBEAT, "");
    EXPECT_EQ(Hex(BE32(65000) + BE32(65000)), Hex(beat.substr(12)));
    m_codec.Reset();
    EXPECT_EQ(0u, StampOfNextFrame());
}

TEST_F(IdentifiedCodec, ReplyFlagDecidesWhetherTheClockMoves)
{
    // Flag 0 moves the clock forward only, flag 1 takes the server's value in either direction,
    // and flag 7 is ignored. So 11000 against an estimate of 12000 is taken with flag 1 and left
    // alone with flag 0.
    struct Case {
        const char* what;
        uint32_t clock;
        uint32_t flag;
        uint32_t stamp;  // base 10000 set 2 s ago: the estimate is 12000
    } cases[] = {
        {"flag 0 behind the estimate", 11000, 0, 12000},
        {"flag 0 ahead of the estimate", 13000, 0, 13000},
        {"flag 1 behind the estimate", 11000, 1, 11000},
        {"other flag", 50000, 7, 12000},
    };
    for (const Case& c : cases) {
        // Back to base 0, so that no case builds on the clock of the one before.
        m_codec.Reset();
        m_wallMs = 200000;
        HeartbeatReply(10000, 0);  // base 0: taken whatever the flag
        m_wallMs = 202000;
        HeartbeatReply(c.clock, c.flag);
        EXPECT_EQ(c.stamp, StampOfNextFrame()) << c.what;
    }
}

TEST_F(IdentifiedCodec, ShortHeartbeatReplyLeavesTheClockAlone)
{
    // The id alone makes this a heartbeat, but one field after it is too little to take a clock
    // from.
    FeedRead(m_codec, EncodeServerFrame(100108, BE32(0)));
    auto messages = Drain(m_codec);
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(EPT_HEARTBEAT, messages[0].kind);
    EXPECT_EQ(0u, StampOfNextFrame());
}

// --- reading ----------------------------------------------------------------------

TEST(FrameAssembly, EightByteBodyGivesOneMessageOfEightBytes)
{
    CDorvanAnalyticPacket codec;
    FeedRead(codec, std::string("\x00\x00\x00\x08", 4) + BE32(20101) + "abcd");
    auto messages = Drain(codec);
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(EPT_DATA, messages[0].kind);
    EXPECT_EQ(BE32(20101) + "abcd", messages[0].body);
}

TEST(FrameAssembly, LargeFrameSplitAtAnyOffsetArrivesWhole)
{
    const std::string payload = Pattern(20000 - 4, 1);
    const std::string frame = EncodeServerFrame(30001, payload);
    ASSERT_EQ(20004u, frame.size());
    // The cuts fall inside the header (1 to 3), right behind it (4), inside and behind the id (5
    // to 8), around the 10240 bytes of the inline buffer with and without the header, and before
    // the last byte.
    std::vector<size_t> offsets = {1, 2, 3, 4, 5, 7, 8, 9, 100, 10240, 10244, 19999, 20003};
    for (size_t cut : offsets) {
        CDorvanAnalyticPacket codec;
        FeedPieces(codec, frame, {cut});
        auto messages = Drain(codec);
        ASSERT_EQ(1u, messages.size()) << "cut at " << cut;
        EXPECT_EQ(BE32(30001) + payload, messages[0].body) << "cut at " << cut;
        EXPECT_EQ(20004, codec.GetFrameBufferCapacity());
        // The next frame goes back to the inline buffer.
        FeedRead(codec, EncodeServerFrame(30002, "small"));
        messages = Drain(codec);
        ASSERT_EQ(1u, messages.size());
        EXPECT_EQ(BE32(30002) + "small", messages[0].body);
        EXPECT_EQ(10240, codec.GetFrameBufferCapacity());
    }
}

TEST(FrameAssembly, OneReadWithThreeFramesGivesThreeMessages)
{
    CDorvanAnalyticPacket codec;
    FeedRead(codec, EncodeServerFrame(1, "a") + EncodeServerFrame(100108, BE32(0) + BE32(1) + BE32(1)) +
                        EncodeServerFrame(3, std::string(300, 'c')));
    auto messages = Drain(codec);
    ASSERT_EQ(3u, messages.size());
    EXPECT_EQ(BE32(1) + "a", messages[0].body);
    EXPECT_EQ(EPT_DATA, messages[0].kind);
    EXPECT_EQ(EPT_HEARTBEAT, messages[1].kind);
    EXPECT_EQ(BE32(3) + std::string(300, 'c'), messages[2].body);
}

TEST(FrameAssembly, RandomReadSplitsOfAFrameStreamGiveTheSameMessages)
{
    std::mt19937 gen(7);
    std::string stream;
    std::vector<std::string> bodies;
    for (int i = 0; i < 200; ++i) {
        const std::string payload = Pattern(gen() % 3000, unsigned(i));
        const bool packed = i % 3 == 0;
        stream += EncodeServerFrame(uint32_t(1000 + i), payload, packed);
        bodies.push_back(BE32(uint32_t(1000 + i)) + payload);
    }
    std::vector<size_t> cuts;
    for (size_t at = 0; at < stream.size();) {
        // The 1 keeps each step moving forward, so the loop ends. The last cut lands at or past
        // the end of the stream, where FeedPieces skips it and feeds the remainder as the final
        // read.
        at += 1 + gen() % 8192;
        cuts.push_back(at);
    }
    CDorvanAnalyticPacket codec;
    FeedPieces(codec, stream, cuts);
    auto messages = Drain(codec);
    ASSERT_EQ(bodies.size(), messages.size());
    for (size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(bodies[i], messages[i].body) << i;
}

TEST(FrameAssembly, FlaggedBodyIsInflatedAndGrowsTheBuffer)
{
    for (size_t size : {size_t(10), size_t(50000)}) {
        const std::string payload = Pattern(size, 3);
        CDorvanAnalyticPacket codec;
        FeedRead(codec, EncodeServerFrame(40001, payload, true));
        auto messages = Drain(codec);
        ASSERT_EQ(1u, messages.size());
        EXPECT_EQ(4 + size, messages[0].body.size());
        EXPECT_EQ(BE32(40001) + payload, messages[0].body);
    }
}

TEST(FrameAssembly, BodyThatDoesNotInflateIsDroppedAndTheNextArrives)
{
    const std::string packed = EncodeServerFrame(50001, Pattern(4000, 5), true);
    // Strips the header and the last 10 bytes. The new header states the shortened length, so the
    // framing stays intact and only the inflating fails.
    const std::string truncated = packed.substr(4, packed.size() - 4 - 10);
    const std::string damaged = EncodeServerHeader(1, uint32_t(truncated.size())) + truncated;
    const std::string garbage = EncodeServerHeader(1, 4 + 6) + BE32(50002) + "nozlib";
    CDorvanAnalyticPacket codec;
    FeedRead(codec, damaged + garbage + EncodeServerFrame(50003, "next"));
    auto messages = Drain(codec);
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(BE32(50003) + "next", messages[0].body);
}

TEST(FrameAssembly, InflationBeyondTheLimitIsDropped)
{
    CDorvanAnalyticPacket codec;
    codec.SetInflateLimit(1000);
    // Runs of one letter shrink to a few bytes on the wire, so the limit has to act on the
    // inflated size: 5000 is over 1000, 900 is not.
    FeedRead(codec, EncodeServerFrame(1, std::string(5000, 'z'), true) + EncodeServerFrame(2, std::string(900, 'y'), true));
    auto messages = Drain(codec);
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(BE32(2) + std::string(900, 'y'), messages[0].body);
}

TEST(FrameAssembly, BodyShorterThanAMessageIdBreaksTheStreamUntilReset)
{
    for (uint32_t length : {0u, 1u, 2u, 3u}) {
        CDorvanAnalyticPacket codec;
        // Length 2 is sent with the flag set, so the minimum length must hold for flagged bodies
        // too. For length 0 no byte follows the header.
        FeedRead(codec, EncodeServerHeader(length == 2 ? 1 : 0, length) + std::string("\x01\x02\x03", length));
        FeedRead(codec, EncodeServerFrame(7, "later"));
        std::vector<int> errors;
        auto messages = Drain(codec, &errors);
        EXPECT_TRUE(messages.empty()) << "L=" << length;
        // Drain goes on calling Parse after the error, so a single 2 shows that the break is
        // reported once and that the next call returns 0 without handing out the later frame.
        EXPECT_EQ(std::vector<int>{2}, errors) << "L=" << length;
        // A new stream parses again.
        codec.Reset();
        FeedRead(codec, EncodeServerFrame(8, "fresh"));
        messages = Drain(codec);
        ASSERT_EQ(1u, messages.size()) << "L=" << length;
        EXPECT_EQ(BE32(8) + "fresh", messages[0].body);
    }
}

TEST(FrameAssembly, ResetDropsHalfFramesAndReadsOfTheOldStream)
{
    CDorvanAnalyticPacket codec;
    const std::string old = EncodeServerFrame(1, std::string(5000, 'o'));
    FeedRead(codec, old.substr(0, 3000));
    Drain(codec);  // half assembled
    // The first part is already in the frame buffer while this rest is still a queued read, so
    // Reset has both places to clear.
    FeedRead(codec, old.substr(3000));
    const unsigned oldStream = codec.GetStreamSerial();
    codec.Reset();
    // A read that was in flight for the old stream arrives late.
    char* late = new char[8];
    std::memcpy(late, EncodeServerFrame(2, "").data(), 8);
    // The serial names the stream the read belongs to. The read is dropped, yet the result is 0:
    // the codec has taken over the array and the caller must not free it.
    EXPECT_EQ(0, codec.AddData(late, 8, oldStream));
    FeedRead(codec, EncodeServerFrame(3, "new"));
    auto messages = Drain(codec);
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(BE32(3) + "new", messages[0].body);
}

TEST(FrameAssembly, AddDataRefusesEmptyReadsAndAFullRing)
{
    CDorvanAnalyticPacket codec;
    ASSERT_TRUE(codec.SetRecvQueueLength(3));
    char byte = 0;
    // Bad input gives 2, a full ring 1. In both cases the caller keeps the array, so a stack byte
    // can be passed here.
    EXPECT_EQ(2, codec.AddData(nullptr, 4));
    EXPECT_EQ(2, codec.AddData(&byte, 0));
    const std::string zero(1, '\0');
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0, FeedRead(codec, zero));
    EXPECT_TRUE(codec.IsCacheFull());
    EXPECT_EQ(1, FeedRead(codec, zero));
}

TEST(FrameAssembly, NeedDataLenCountsDownHeaderThenBody)
{
    CDorvanAnalyticPacket codec;
    EXPECT_EQ(4, codec.GetNeedDataLen());
    const std::string frame = EncodeServerFrame(9, "0123456789");
    ASSERT_EQ(18u, frame.size());
    FeedRead(codec, frame.substr(0, 2));
    codec.Parse();
    EXPECT_EQ(2, codec.GetNeedDataLen());
    FeedRead(codec, frame.substr(2, 6));
    codec.Parse();
    // Two of the six bytes completed the header, which announced 14. The other four belong to the
    // body and leave 10.
    EXPECT_EQ(10, codec.GetNeedDataLen());
    EXPECT_FALSE(codec.IsCompletePack());
}

TEST(FrameAssembly, TakingWithoutACompleteFrameGivesNothing)
{
    CDorvanAnalyticPacket codec;
    // The outputs start with values that are not empty, so a call that left them as they were
    // would fail the checks.
    EPacketType kind = EPT_DATA;
    char* data = reinterpret_cast<char*>(&kind);
    int length = 5;
    codec.GetDataAndResetBuf(kind, data, length);
    EXPECT_EQ(EPT_NONE, kind);
    EXPECT_EQ(nullptr, data);
    EXPECT_EQ(0, length);
}

}  // namespace
