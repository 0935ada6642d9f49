#include "ui/SkillBookLayouts.h"

namespace uiw {

bool WriteSkillBookAssets(const std::string& root)
{
    (void)root;
    return true;
}

} // namespace uiw
