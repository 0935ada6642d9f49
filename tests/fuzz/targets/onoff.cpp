// The server's switch list ("key=value,key=value") applied by CConfigOnOff.

#include <memory>
#include <string>

#include "Config/ConfigOnOff.h"
#include "FuzzSupport.h"
#include "Logic/Setting/CSystemSetting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpEngine();
    Dax::CConfigOnOff* switches = new Dax::CConfigOnOff();
    // The explicit size keeps zero bytes inside the list and needs no terminator after the input.
    switches->SetConfigString(std::string(reinterpret_cast<const char*>(data), size));
    std::string key = "ios_config";
    bool applied = !switches->GetConfigValue(key).empty();
    // The query stands left of ||, so short-circuiting can't skip it: all types from -1 to 39 are
    // looked up even once applied is true.
    for (int type = -1; type < 40; ++type) applied = !switches->isOpenFunType(type) || applied;
    if (applied) fuzz::Reached();
    switches->release();
    fuzz::AfterInput();
    return 0;
}
