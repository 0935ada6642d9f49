#pragma once
// The buy-companion panel. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBuyBeautyGirlUI : public CObjectBase
{
public:
    CBuyBeautyGirlUI();
    ~CBuyBeautyGirlUI() override;

    bool CreateUI(const void* payload, unsigned int length);

private:
    CBuyBeautyGirlUI(const CBuyBeautyGirlUI&) = delete;
    CBuyBeautyGirlUI& operator=(const CBuyBeautyGirlUI&) = delete;
};

} // namespace Dax
