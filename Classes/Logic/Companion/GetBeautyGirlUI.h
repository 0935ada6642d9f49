#pragma once
// The choose-a-companion panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CGetBeautyGirlUI : public CObjectBase
{
public:
    CGetBeautyGirlUI();
    ~CGetBeautyGirlUI() override;

    bool CreateUI();
    // 218: a pet gained.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CGetBeautyGirlUI(const CGetBeautyGirlUI&) = delete;
    CGetBeautyGirlUI& operator=(const CGetBeautyGirlUI&) = delete;
};

} // namespace Dax
