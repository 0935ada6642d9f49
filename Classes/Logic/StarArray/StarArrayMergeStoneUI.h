#pragma once
// The star-stone merge window. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CStarArrayMergeStoneUI : public CObjectBase
{
public:
    CStarArrayMergeStoneUI();
    ~CStarArrayMergeStoneUI() override;

    bool CreateUI(const void* payload, unsigned int length);
    // 83, 84: the stone chosen.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CStarArrayMergeStoneUI(const CStarArrayMergeStoneUI&) = delete;
    CStarArrayMergeStoneUI& operator=(const CStarArrayMergeStoneUI&) = delete;
};

} // namespace Dax
