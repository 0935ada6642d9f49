#pragma once
// The dungeon activity panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CZoneActivityInfo : public CObjectBase
{
public:
    CZoneActivityInfo();
    ~CZoneActivityInfo() override;

    // False when the set-up fails.
    bool OpenUI();
    void CloseUI();
    int MsgProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CZoneActivityInfo(const CZoneActivityInfo&) = delete;
    CZoneActivityInfo& operator=(const CZoneActivityInfo&) = delete;
};

} // namespace Dax
