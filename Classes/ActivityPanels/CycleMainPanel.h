#pragma once
// The recurring activity's entry button. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCycleMainPanel : public CObjectBase
{
public:
    CCycleMainPanel();
    ~CCycleMainPanel() override;

    void Init();
    void Destroy();
    void moveUI(bool show);

private:
    CCycleMainPanel(const CCycleMainPanel&) = delete;
    CCycleMainPanel& operator=(const CCycleMainPanel&) = delete;
};

} // namespace Dax
