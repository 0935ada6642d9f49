#pragma once
// The conquer-task team-up request dialog. What stands here so far: the calls the UI hub
// makes, each noted in the panel journal; the dialog comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CCombineRequest : public CObjectBase
{
public:
    CCombineRequest();
    ~CCombineRequest() override;

    // The requester's data is read with the given parser.
    void Init(CDataParse& parser);

private:
    CCombineRequest(const CCombineRequest&) = delete;
    CCombineRequest& operator=(const CCombineRequest&) = delete;
};

} // namespace Dax
