#pragma once
// The tip of one spirit-beast type. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CFourBeastsTipsUI : public CObjectBase
{
public:
    CFourBeastsTipsUI();
    ~CFourBeastsTipsUI() override;

    bool CreateUI(int type);

private:
    CFourBeastsTipsUI(const CFourBeastsTipsUI&) = delete;
    CFourBeastsTipsUI& operator=(const CFourBeastsTipsUI&) = delete;
};

} // namespace Dax
