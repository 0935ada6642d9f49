#include "Activity/TaskUI/TaskRequest.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CTaskRequest::CTaskRequest()
{
    PanelJournal("CTaskRequest::CTaskRequest");
}

CTaskRequest::~CTaskRequest() {}

void CTaskRequest::Init(CDataParse&)
{
    PanelJournal("CTaskRequest::Init");
}

void CTaskRequest::SetInfo(CDataParse&)
{
    PanelJournal("CTaskRequest::SetInfo");
}

} // namespace Dax
