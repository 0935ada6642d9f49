#pragma once
// The NPC shop panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CShopUI : public CObjectBase
{
public:
    CShopUI();
    ~CShopUI() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CShopUI(const CShopUI&) = delete;
    CShopUI& operator=(const CShopUI&) = delete;
};

} // namespace Dax
