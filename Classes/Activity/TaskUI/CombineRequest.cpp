#include "Activity/TaskUI/CombineRequest.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCombineRequest::CCombineRequest()
{
    PanelJournal("CCombineRequest::CCombineRequest");
}

CCombineRequest::~CCombineRequest() {}

void CCombineRequest::Init(CDataParse&)
{
    PanelJournal("CCombineRequest::Init");
}

} // namespace Dax
