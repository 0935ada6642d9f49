#pragma once
// The eight-trigram zone HUD. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CXianTianBaGuaUI : public CObjectBase
{
public:
    CXianTianBaGuaUI();
    ~CXianTianBaGuaUI() override;

    void DataUpdate(CDataParse& parser);
    void Update(float dt);

private:
    CXianTianBaGuaUI(const CXianTianBaGuaUI&) = delete;
    CXianTianBaGuaUI& operator=(const CXianTianBaGuaUI&) = delete;
};

} // namespace Dax
