#pragma once
// The rename panel. What stands here so far: the calls the UI hub makes, each noted in
// the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CGaiMingUI : public CObjectBase
{
public:
    CGaiMingUI();
    ~CGaiMingUI() override;

    // A new, set-up rename panel.
    static CGaiMingUI* Create();

private:
    CGaiMingUI(const CGaiMingUI&) = delete;
    CGaiMingUI& operator=(const CGaiMingUI&) = delete;
};

} // namespace Dax
