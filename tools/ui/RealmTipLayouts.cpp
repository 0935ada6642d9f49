#include "ui/RealmTipLayouts.h"

namespace uiw {

bool WriteRealmTipAssets(const std::string& root)
{
    (void)root;
    return true;
}

} // namespace uiw
