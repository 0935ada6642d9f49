#pragma once
// The bow panel. What stands here so far: the calls the UI hub makes, each noted in the
// panel journal; the panel comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CArrowUI : public CObjectBase
{
public:
    CArrowUI();
    ~CArrowUI() override;

    void OpenUI();
    void CloseUI();
    void Update(float dt);

private:
    CArrowUI(const CArrowUI&) = delete;
    CArrowUI& operator=(const CArrowUI&) = delete;
};

} // namespace Dax
