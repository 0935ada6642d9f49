#pragma once
// The story-zone window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CScenarioZoneUINew : public CObjectBase
{
public:
    CScenarioZoneUINew();
    ~CScenarioZoneUINew() override;

    // False when the set-up fails.
    bool CreateUI();

private:
    CScenarioZoneUINew(const CScenarioZoneUINew&) = delete;
    CScenarioZoneUINew& operator=(const CScenarioZoneUINew&) = delete;
};

} // namespace Dax
