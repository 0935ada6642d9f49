/*
 * Checks the frame codec in both directions: Combination builds frames, which are compared byte by
 * byte or fed back through AddData until IsCompletePack reports one ready. A frame is a 12-byte
 * header (888, payload length, four kind bytes), the payload and a closing 999. GetDataAndResetBuf
 * hands over a finished frame and readies the codec for the next, so it has to run before more
 * data is added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SDK/net/CSarnikPacket.h"
#include "loopback/ProtocolServer.h"

using loopback::BE32;

namespace {

// The codec leaves SetRecvBuffLen to a subclass.
class SarnikCodec : public CSarnikPacket {
public:
    void SetRecvBuffLen(int) override {}
};

// Gives an empty string when the codec refuses the frame. The buffer comes from the codec, so it
// is copied first and then returned through FreeSenfBuf.
std::string Frame(SarnikCodec& codec, EPacketType kind, const std::string& payload)
{
    char* out = nullptr;
    int size = 0;
    if (codec.Combination(kind, payload.empty() ? nullptr : payload.data(), int(payload.size()), out, size) != 0)
        return std::string();
    std::string frame(out, size_t(size));
    codec.FreeSenfBuf(out);
    return frame;
}

TEST(SarnikCodec, WritesHeaderPayloadAndTrailer)
{
    SarnikCodec codec;
    // The explicit length 4 keeps the zero byte, which would otherwise end the literal. With "abc"
    // the frame has 12 + 3 + 4 = 19 bytes.
    EXPECT_EQ(BE32(888) + BE32(3) + std::string("\x0a\x00\xff\xff", 4) + "abc" + BE32(999),
              Frame(codec, EPT_DATA, "abc"));
    EXPECT_EQ(BE32(888) + BE32(0) + std::string("\x0a\x00\x00\xaf", 4) + BE32(999), Frame(codec, EPT_HEARTBEAT, ""));
    char* out = nullptr;
    int size = 0;
    // A data frame needs a payload, unlike a heartbeat, and an unknown kind is refused too. The
    // pointer stays null, so there is nothing to free.
    EXPECT_EQ(1, codec.Combination(EPT_DATA, nullptr, 0, out, size));
    EXPECT_EQ(1, codec.Combination(EPacketType(9), "x", 1, out, size));
    EXPECT_EQ(nullptr, out);
}

TEST(SarnikCodec, ReadsFramesFedInAnyPieces)
{
    SarnikCodec codec;
    const std::string small = "hello sarnik";
    const std::string large(20000, 'q');
    const std::string stream = Frame(codec, EPT_DATA, small) + Frame(codec, EPT_HEARTBEAT, "") +
                               Frame(codec, EPT_DATA, large) + Frame(codec, EPT_DATA, small);
    // The stream is 28 + 16 + 20016 + 28 = 20088 bytes. Steps of 1 and 5 split the header, 12
    // matches its size, and the last step offers everything at once.
    for (size_t step : {size_t(1), size_t(5), size_t(12), size_t(4096), stream.size()}) {
        std::vector<std::pair<EPacketType, std::string>> got;
        std::string rest = stream;
        while (!rest.empty()) {
            const size_t piece = std::min(step, rest.size());
            std::string chunk = rest.substr(0, piece);
            const int taken = codec.AddData(&chunk[0], int(chunk.size()));
            ASSERT_GT(taken, 0);
            // AddData may take less than it was offered, so only the taken bytes are removed and
            // the rest is offered again.
            rest.erase(0, size_t(taken));
            if (codec.IsCompletePack()) {
                EPacketType kind;
                char* data;
                int length;
                codec.GetDataAndResetBuf(kind, data, length);
                got.emplace_back(kind, std::string(data, size_t(length)));
            }
        }
        ASSERT_EQ(4u, got.size()) << "step " << step;
        EXPECT_EQ(EPT_DATA, got[0].first);
        EXPECT_EQ(small, got[0].second);
        EXPECT_EQ(EPT_HEARTBEAT, got[1].first);
        EXPECT_EQ("", got[1].second);
        EXPECT_EQ(large, got[2].second);
        EXPECT_EQ(small, got[3].second);
    }
}

// The declared length alone decides, before any payload arrives. 0x7FFFFFF0 is still positive as a
// signed 32-bit number, but adding 16 bytes of header and trailer would overflow it; 0xFFFFFFFF
// would read as -1.
TEST(SarnikCodec, PayloadsBeyondTheBoundAreRefusedBeforeAllocating)
{
    struct Case {
        uint32_t declared;
        int taken;  // what AddData answers for the header
    };
    const Case cases[] = {
        {CSarnikPacket::MAX_PAYLOAD, CSarnikPacket::HEADER_SIZE},
        {CSarnikPacket::MAX_PAYLOAD + 1, -1},
        {0x7FFFFFF0u, -1},
        {0xFFFFFFFFu, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declared);
        SarnikCodec codec;
        std::string header = BE32(888) + BE32(c.declared) + std::string("\x0a\x00\xff\xff", 4);
        EXPECT_EQ(c.taken, codec.AddData(&header[0], int(header.size())));
        if (c.taken < 0) {
            // Dropped whole: the codec waits for a new header.
            EXPECT_EQ(int(CSarnikPacket::HEADER_SIZE), codec.GetNeedDataLen());
            EXPECT_FALSE(codec.IsCompletePack());
        }
    }
    // The writer keeps to the same bound.
    SarnikCodec codec;
    const std::string payload(CSarnikPacket::MAX_PAYLOAD + 1, 'p');
    char* out = nullptr;
    int size = 0;
    EXPECT_EQ(1, codec.Combination(EPT_DATA, payload.data(), int(payload.size()), out, size));
    EXPECT_EQ(nullptr, out);
}

}  // namespace
