#include "Logic/Package/UniversalNotice.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CUniversalNotice::CUniversalNotice()
{
    PanelJournal("CUniversalNotice::CUniversalNotice");
}

CUniversalNotice::~CUniversalNotice() {}

int CUniversalNotice::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CUniversalNotice::MessageProc");
    return 1;
}

} // namespace Dax
