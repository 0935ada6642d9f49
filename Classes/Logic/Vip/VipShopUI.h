#pragma once
// The gold mall. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CVipShopUI : public CObjectBase
{
public:
    CVipShopUI();
    ~CVipShopUI() override;

    void Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CVipShopUI(const CVipShopUI&) = delete;
    CVipShopUI& operator=(const CVipShopUI&) = delete;
};

} // namespace Dax
