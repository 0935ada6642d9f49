#pragma once
// The contest ranking HUD button. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCountryRankBtn : public CObjectBase
{
public:
    CCountryRankBtn();
    ~CCountryRankBtn() override;

    void Init();
    void ShowUI();

private:
    CCountryRankBtn(const CCountryRankBtn&) = delete;
    CCountryRankBtn& operator=(const CCountryRankBtn&) = delete;
};

} // namespace Dax
