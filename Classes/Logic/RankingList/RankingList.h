#pragma once
// The ranking lists with worship. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CRankingList : public CObjectBase
{
public:
    CRankingList();
    ~CRankingList() override;

    void InitUI();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CRankingList(const CRankingList&) = delete;
    CRankingList& operator=(const CRankingList&) = delete;
};

} // namespace Dax
