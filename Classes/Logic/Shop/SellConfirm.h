#pragma once
// The sell confirmation. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSellConfirm : public CObjectBase
{
public:
    CSellConfirm();
    ~CSellConfirm() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CSellConfirm(const CSellConfirm&) = delete;
    CSellConfirm& operator=(const CSellConfirm&) = delete;
};

} // namespace Dax
