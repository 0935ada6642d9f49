#pragma once
// The zone-opening notice. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CZoneBullNotice : public CObjectBase
{
public:
    CZoneBullNotice();
    ~CZoneBullNotice() override;

    void Init(int value);

private:
    CZoneBullNotice(const CZoneBullNotice&) = delete;
    CZoneBullNotice& operator=(const CZoneBullNotice&) = delete;
};

} // namespace Dax
