#include "ui/SkillXinFaLayouts.h"

namespace uiw {

bool WriteXinFaAssets(const std::string& root)
{
    (void)root;
    return true;
}

} // namespace uiw
