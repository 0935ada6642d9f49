#pragma once
// The payment panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CPayUI : public CObjectBase
{
public:
    CPayUI();
    ~CPayUI() override;

    void Init();

private:
    CPayUI(const CPayUI&) = delete;
    CPayUI& operator=(const CPayUI&) = delete;
};

} // namespace Dax
