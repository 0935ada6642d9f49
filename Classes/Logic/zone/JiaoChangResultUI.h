#pragma once
// The drill-ground result window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CJiaoChangResultUI : public CObjectBase
{
public:
    CJiaoChangResultUI();
    ~CJiaoChangResultUI() override;

    // False when the set-up fails.
    bool CreateUI();

private:
    CJiaoChangResultUI(const CJiaoChangResultUI&) = delete;
    CJiaoChangResultUI& operator=(const CJiaoChangResultUI&) = delete;
};

} // namespace Dax
