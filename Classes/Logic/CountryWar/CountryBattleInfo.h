#pragma once
// The country-war information panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCountryBattleInfo : public CObjectBase
{
public:
    CCountryBattleInfo();
    ~CCountryBattleInfo() override;

    void Init();
    void Clear();
    void OnUpdate(float dt);

private:
    CCountryBattleInfo(const CCountryBattleInfo&) = delete;
    CCountryBattleInfo& operator=(const CCountryBattleInfo&) = delete;
};

} // namespace Dax
