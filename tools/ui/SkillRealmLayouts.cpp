#include "ui/SkillRealmLayouts.h"

namespace uiw {

bool WriteRealmPageAssets(const std::string& root)
{
    (void)root;
    return true;
}

} // namespace uiw
