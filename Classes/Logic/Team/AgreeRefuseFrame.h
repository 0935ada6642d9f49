#pragma once
// The team's agree/refuse dialog. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include <string>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CAgreeRefuseFrame : public CObjectBase
{
public:
    CAgreeRefuseFrame();
    ~CAgreeRefuseFrame() override;

    void Init(unsigned long long id1, unsigned long long id2, const std::string& name, int a, int b,
              const std::string& text);

private:
    CAgreeRefuseFrame(const CAgreeRefuseFrame&) = delete;
    CAgreeRefuseFrame& operator=(const CAgreeRefuseFrame&) = delete;
};

} // namespace Dax
