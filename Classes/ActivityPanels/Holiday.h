#pragma once
// The holiday activity panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CHoliday : public CObjectBase
{
public:
    CHoliday();
    ~CHoliday() override;

    void Init();
    void Destroy();

private:
    CHoliday(const CHoliday&) = delete;
    CHoliday& operator=(const CHoliday&) = delete;
};

} // namespace Dax
