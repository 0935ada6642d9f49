#pragma once
// The flood-zone panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CFloodZoneUI : public CObjectBase
{
public:
    CFloodZoneUI();
    ~CFloodZoneUI() override;

    void Init();
    void Destroy();

private:
    CFloodZoneUI(const CFloodZoneUI&) = delete;
    CFloodZoneUI& operator=(const CFloodZoneUI&) = delete;
};

} // namespace Dax
