#pragma once
// The recurring activity's information panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CCycleImformation : public CObjectBase
{
public:
    CCycleImformation();
    ~CCycleImformation() override;

    void Init(CDataParse& parser);
    void Destroy();

private:
    CCycleImformation(const CCycleImformation&) = delete;
    CCycleImformation& operator=(const CCycleImformation&) = delete;
};

} // namespace Dax
