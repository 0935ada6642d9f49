#pragma once
// The star-array bless tip. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CStarArrayBlessTipsUI : public CObjectBase
{
public:
    CStarArrayBlessTipsUI();
    ~CStarArrayBlessTipsUI() override;

    bool CreateUI();
    void Update(float dt);

private:
    CStarArrayBlessTipsUI(const CStarArrayBlessTipsUI&) = delete;
    CStarArrayBlessTipsUI& operator=(const CStarArrayBlessTipsUI&) = delete;
};

} // namespace Dax
