#include "ui/BreakRealmLayouts.h"

namespace uiw {

bool WriteBreakRealmAssets(const std::string& root)
{
    (void)root;
    return true;
}

} // namespace uiw
