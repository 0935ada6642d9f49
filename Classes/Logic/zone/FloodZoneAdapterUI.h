#pragma once
// The flood-zone matching queue window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CFloodZoneAdapterUI : public CObjectBase
{
public:
    CFloodZoneAdapterUI();
    ~CFloodZoneAdapterUI() override;

    void Init();
    void Destroy();
    void Add();

private:
    CFloodZoneAdapterUI(const CFloodZoneAdapterUI&) = delete;
    CFloodZoneAdapterUI& operator=(const CFloodZoneAdapterUI&) = delete;
};

} // namespace Dax
