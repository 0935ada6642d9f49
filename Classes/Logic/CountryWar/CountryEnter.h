#pragma once
// The country-war entry dialog. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCountryEnter : public CObjectBase
{
public:
    CCountryEnter();
    ~CCountryEnter() override;

    void Init();

private:
    CCountryEnter(const CCountryEnter&) = delete;
    CCountryEnter& operator=(const CCountryEnter&) = delete;
};

} // namespace Dax
