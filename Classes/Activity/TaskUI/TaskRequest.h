#pragma once
// The task request dialog. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal; the dialog comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CTaskRequest : public CObjectBase
{
public:
    CTaskRequest();
    ~CTaskRequest() override;

    void Init(CDataParse& parser);
    // Refreshes the open dialog from a new packet.
    void SetInfo(CDataParse& parser);

private:
    CTaskRequest(const CTaskRequest&) = delete;
    CTaskRequest& operator=(const CTaskRequest&) = delete;
};

} // namespace Dax
