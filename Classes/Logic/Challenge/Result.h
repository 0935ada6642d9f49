#pragma once
// The arena's fight result dialog, built from the result reply. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CResult : public CObjectBase
{
public:
    CResult();
    ~CResult() override;

    void Init(CDataParse& parser);
    void Destroy();

private:
    CResult(const CResult&) = delete;
    CResult& operator=(const CResult&) = delete;
};

} // namespace Dax
