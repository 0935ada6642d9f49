#pragma once
// The recurring activity's purchase panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CCycleActivityBuy : public CObjectBase
{
public:
    CCycleActivityBuy();
    ~CCycleActivityBuy() override;

    void Init(CDataParse& parser);
    void Destroy();

private:
    CCycleActivityBuy(const CCycleActivityBuy&) = delete;
    CCycleActivityBuy& operator=(const CCycleActivityBuy&) = delete;
};

} // namespace Dax
