#pragma once
// The country-war rules panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCountryBattleRule : public CObjectBase
{
public:
    CCountryBattleRule();
    ~CCountryBattleRule() override;

    void Init();

private:
    CCountryBattleRule(const CCountryBattleRule&) = delete;
    CCountryBattleRule& operator=(const CCountryBattleRule&) = delete;
};

} // namespace Dax
