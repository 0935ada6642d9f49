#pragma once
// The provisional-package window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the window comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CProPackageUI : public CObjectBase
{
public:
    CProPackageUI();
    ~CProPackageUI() override;

    void OnOpenUI();
    void OnCloseUI();

private:
    CProPackageUI(const CProPackageUI&) = delete;
    CProPackageUI& operator=(const CProPackageUI&) = delete;
};

} // namespace Dax
