#pragma once
// The hero's debuff row. What stands here so far: the calls the UI hub makes, each noted
// in the panel journal; the row comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDeBuffLogic : public CObjectBase
{
public:
    CDeBuffLogic();
    ~CDeBuffLogic() override;

    // A new, set-up debuff row.
    static CDeBuffLogic* Create();
    void update(float dt);

private:
    CDeBuffLogic(const CDeBuffLogic&) = delete;
    CDeBuffLogic& operator=(const CDeBuffLogic&) = delete;
};

} // namespace Dax
