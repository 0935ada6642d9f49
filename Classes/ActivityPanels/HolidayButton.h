#pragma once
// The holiday activity button. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CHolidayButton : public CObjectBase
{
public:
    CHolidayButton();
    ~CHolidayButton() override;

    void Init();
    void Destroy();

private:
    CHolidayButton(const CHolidayButton&) = delete;
    CHolidayButton& operator=(const CHolidayButton&) = delete;
};

} // namespace Dax
