// The UI text table "Config/database/Language.csv" read by CLanguageWords.

#include <memory>

#include "Config/LanguageWordsMgr.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Written before the table is constructed, since the size is checked straight after
    // construction.
    fuzz::WriteAsset("Config/database/Language.csv", data, size);
    std::unique_ptr<Dax::CLanguageWords> words(new Dax::CLanguageWords());
    if (words->Size() > 0) fuzz::Reached();
    // Lookups run even on an empty table; their results are ignored.
    words->GetLanguageData(1);
    words->GetLanguageData(0, "");
    return 0;
}
