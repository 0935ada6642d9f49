#pragma once
// The country window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCountryInterface : public CObjectBase
{
public:
    CCountryInterface();
    ~CCountryInterface() override;

    void Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CCountryInterface(const CCountryInterface&) = delete;
    CCountryInterface& operator=(const CCountryInterface&) = delete;
};

} // namespace Dax
