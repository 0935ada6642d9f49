#pragma once
// The not-enough-gold tip of 320 {Int32 missing gold}: it offers ways to get gold and
// to recharge. What stands here so far: the shortfall it was opened with; the set-up
// is noted in the panel journal until the tip's window comes with its feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMoneyUnenoughTipUI : public CObjectBase
{
public:
    CMoneyUnenoughTipUI();
    ~CMoneyUnenoughTipUI() override;

    // False when the set-up fails, and for a payload without the missing gold.
    bool CreateUI(const void* payload, unsigned int length);
    int GetMissingGold() const { return m_nMissingGold; }

private:
    CMoneyUnenoughTipUI(const CMoneyUnenoughTipUI&) = delete;
    CMoneyUnenoughTipUI& operator=(const CMoneyUnenoughTipUI&) = delete;

    int m_nMissingGold = 0;
};

} // namespace Dax
