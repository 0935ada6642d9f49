// A texture page or map tile in the "CCZ!" container, inflated as the loader thread does.

#include "FuzzSupport.h"
#include "World/CLoadResData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::WriteAsset("fuzz/0_0.pvr.ccz", data, size);
    unsigned char* out = reinterpret_cast<unsigned char*>(1);
    const int n = Dax::CLoadResData::_InflateCCZFile((fuzz::AssetRoot() + "/fuzz/0_0.pvr.ccz").c_str(), &out);
    fuzz::Check((n > 0) == (out != nullptr), "length and buffer disagree");
    if (out) {
        fuzz::Reached();
        volatile unsigned char sum = 0;
        for (int i = 0; i < n; ++i) sum = (unsigned char)(sum + out[i]);
        (void)sum;
    }
    Dax::CLoadResData::GarbageHandle(out);
    return 0;
}
