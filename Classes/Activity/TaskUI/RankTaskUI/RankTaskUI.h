#pragma once
// The military-rank task panel; its constructor does the set-up. What stands here so
// far: the calls the UI hub makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CRankTaskUI : public CObjectBase
{
public:
    CRankTaskUI();
    ~CRankTaskUI() override;

    // 147101 while open: the reward part.
    int MessagePro(unsigned int id, const void* payload, unsigned int length);

private:
    CRankTaskUI(const CRankTaskUI&) = delete;
    CRankTaskUI& operator=(const CRankTaskUI&) = delete;
};

} // namespace Dax
