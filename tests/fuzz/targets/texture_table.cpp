// The texture table of CLoadResource ("res/d_texture<version>.res", big-endian: count,
// then per set a key and its page count), looked up as the animations do.

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "World/CLoadResource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::WriteAsset("res/d_texturefz.res", data, size);
    std::unique_ptr<Dax::CLoadResource> loader(new Dax::CLoadResource());
    loader->InitWithVersion("fz");
    // Every entry was read from the file: at least 6 bytes each, after the count.
    std::string key = "animation/test/walk/";
    if (loader->GetFileNumForKey(key) > 0) fuzz::Reached();
    loader->HasResourceForKey(key);
    loader.reset();
    fuzz::AfterInput();
    return 0;
}
