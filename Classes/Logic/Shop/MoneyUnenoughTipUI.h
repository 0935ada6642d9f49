#pragma once
// The not-enough-money dialog. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMoneyUnenoughTipUI : public CObjectBase
{
public:
    CMoneyUnenoughTipUI();
    ~CMoneyUnenoughTipUI() override;

    // False when the set-up fails.
    bool CreateUI(const void* payload, unsigned int length);

private:
    CMoneyUnenoughTipUI(const CMoneyUnenoughTipUI&) = delete;
    CMoneyUnenoughTipUI& operator=(const CMoneyUnenoughTipUI&) = delete;
};

} // namespace Dax
