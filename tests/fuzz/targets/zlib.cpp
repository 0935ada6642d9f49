// CZlibParse on any stream: two bytes choose the first size and the growth step (small, so
// that growing is exercised), one the output limit; the rest is the stream.

#include <vector>

#include "FuzzSupport.h"
#include "SDK/core/CZlibParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor in(data, size);
    const unsigned reserve = in.Byte() * 16u;
    const unsigned growth = in.Byte() * 16u;
    const unsigned long limit = (in.Byte() + 1ul) * 4096ul;
    CZlibParse zlib(reserve, growth);
    zlib.setOutputLimit(limit);
    const bool ok = zlib.Uncompress(in.Rest(), in.RestSize());
    if (ok) {
        fuzz::Reached();
        fuzz::Check(zlib.getOutputBuf() != nullptr, "success without output");
        fuzz::Check(zlib.getOutputBufSize() <= limit, "output beyond the limit");
        fuzz::Check(zlib.getOutputBufSize() <= zlib.getCapacity(), "output beyond the buffer");
        volatile unsigned char sum = 0;
        for (unsigned long i = 0; i < zlib.getOutputBufSize(); ++i) sum = (unsigned char)(sum + zlib.getOutputBuf()[i]);
        (void)sum;
    } else {
        fuzz::Check(zlib.getOutputBuf() == nullptr, "a failed stream keeps its output");
    }
    // The same object inflates again.
    zlib.Uncompress(in.Rest(), in.RestSize() / 2);
    return 0;
}
