#pragma once
// The other-player view. What stands here so far: the calls the UI hub makes, each noted
// in the panel journal; the view comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSeeOtherInfo : public CObjectBase
{
public:
    CSeeOtherInfo();
    ~CSeeOtherInfo() override;

    // 103108, 126112, local 511/512.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CSeeOtherInfo(const CSeeOtherInfo&) = delete;
    CSeeOtherInfo& operator=(const CSeeOtherInfo&) = delete;
};

} // namespace Dax
