#pragma once
// The contest ranking panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CCountryRank : public CObjectBase
{
public:
    CCountryRank();
    ~CCountryRank() override;

    void UpdateContent(CDataParse& parser);

private:
    CCountryRank(const CCountryRank&) = delete;
    CCountryRank& operator=(const CCountryRank&) = delete;
};

} // namespace Dax
