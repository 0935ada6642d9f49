#pragma once
// The companion web-page button. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CPetViewBeautyGirl : public CObjectBase
{
public:
    CPetViewBeautyGirl();
    ~CPetViewBeautyGirl() override;

    bool CreateUI(const void* payload, unsigned int length);

private:
    CPetViewBeautyGirl(const CPetViewBeautyGirl&) = delete;
    CPetViewBeautyGirl& operator=(const CPetViewBeautyGirl&) = delete;
};

} // namespace Dax
