#include "Logic/Team/SureCancelFrame.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSureCancelFrame::CSureCancelFrame() {}

CSureCancelFrame::~CSureCancelFrame() {}

void CSureCancelFrame::Init(const std::string& text, int a, unsigned long long id, unsigned char flag)
{
    (void)text;
    (void)a;
    (void)id;
    (void)flag;
    PanelJournal("CSureCancelFrame::Init");
}

} // namespace Dax
