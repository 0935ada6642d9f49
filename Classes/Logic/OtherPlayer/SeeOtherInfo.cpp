#include "Logic/OtherPlayer/SeeOtherInfo.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSeeOtherInfo::CSeeOtherInfo()
{
    PanelJournal("CSeeOtherInfo::CSeeOtherInfo");
}

CSeeOtherInfo::~CSeeOtherInfo() {}

int CSeeOtherInfo::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CSeeOtherInfo::MessageProc");
    return 1;
}

} // namespace Dax
