#pragma once
// The batch-use dialog. What stands here so far: the calls the UI hub makes, each noted
// in the panel journal; the dialog comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBatchUseItem : public CObjectBase
{
public:
    CBatchUseItem();
    ~CBatchUseItem() override;

    // 10048 opens, 10049 closes.
    int MsgProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CBatchUseItem(const CBatchUseItem&) = delete;
    CBatchUseItem& operator=(const CBatchUseItem&) = delete;
};

} // namespace Dax
