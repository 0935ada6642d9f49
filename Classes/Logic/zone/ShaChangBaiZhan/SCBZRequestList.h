#pragma once
// The sand-field help-request list. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSCBZRequestList : public CObjectBase
{
public:
    CSCBZRequestList();
    ~CSCBZRequestList() override;

    void Init();
    void Destroy(bool clear);
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CSCBZRequestList(const CSCBZRequestList&) = delete;
    CSCBZRequestList& operator=(const CSCBZRequestList&) = delete;
};

} // namespace Dax
