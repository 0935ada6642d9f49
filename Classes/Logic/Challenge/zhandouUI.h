#pragma once
// The arena's fight replay panel, built from the fight reply. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CzhandouUI : public CObjectBase
{
public:
    CzhandouUI();
    ~CzhandouUI() override;

    void Init(CDataParse& parser);
    void Destroy();
    void update(float dt);

private:
    CzhandouUI(const CzhandouUI&) = delete;
    CzhandouUI& operator=(const CzhandouUI&) = delete;
};

} // namespace Dax
