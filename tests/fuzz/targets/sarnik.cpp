// The older frame codec fed a stream in reads the input cuts: two bytes for the cuts, then
// the stream. A refused header ends the stream, as it ends the connection.

#include <vector>

#include "FuzzSupport.h"
#include "SDK/net/CSarnikPacket.h"

namespace {
class Codec : public CSarnikPacket {
public:
    void SetRecvBuffLen(int) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor in(data, size);
    uint32_t state = in.Word() | 0x10000u;
    std::vector<char> stream(in.Rest(), in.Rest() + in.RestSize());
    Codec codec;
    size_t at = 0;
    int guard = 0;
    while (at < stream.size()) {
        if (++guard > 1000000) fuzz::Fail("the codec stops taking bytes");
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        size_t n = 1 + (state >> 8) % 300;
        if (n > stream.size() - at) n = stream.size() - at;
        const int want = codec.GetNeedDataLen();
        fuzz::Check(want >= 0, "a negative need");
        const int taken = codec.AddData(stream.data() + at, int(n));
        fuzz::Check(taken >= -1 && taken <= int(n), "took more than offered");
        if (taken > 0) at += size_t(taken);
        if (taken == -1) break;  // header refused: the connection is given up
        if (codec.IsCompletePack()) {
            EPacketType kind = EPT_NONE;
            char* body = nullptr;
            int length = 0;
            codec.GetDataAndResetBuf(kind, body, length);
            fuzz::Check(length >= 0 && length <= int(CSarnikPacket::MAX_PAYLOAD), "payload beyond the bound");
            fuzz::Reached();
            volatile char sum = 0;
            for (int i = 0; i < length; ++i) sum = char(sum + body[i]);
            (void)sum;
        } else if (taken == 0) {
            fuzz::Fail("nothing taken from a frame that is not complete");
        }
    }
    return 0;
}
