#pragma once
// The strengthening bless tip. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CStrengthBlessTipsUI : public CObjectBase
{
public:
    CStrengthBlessTipsUI();
    ~CStrengthBlessTipsUI() override;

    bool CreateUI();

private:
    CStrengthBlessTipsUI(const CStrengthBlessTipsUI&) = delete;
    CStrengthBlessTipsUI& operator=(const CStrengthBlessTipsUI&) = delete;
};

} // namespace Dax
