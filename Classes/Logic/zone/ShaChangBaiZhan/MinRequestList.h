#pragma once
// The minimised sand-field help-request button. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMinRequestList : public CObjectBase
{
public:
    CMinRequestList();
    ~CMinRequestList() override;

    void Init();
    void Destroy();
    // True while no help request is pending.
    bool IsHide();

private:
    CMinRequestList(const CMinRequestList&) = delete;
    CMinRequestList& operator=(const CMinRequestList&) = delete;
};

} // namespace Dax
