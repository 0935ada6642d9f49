#pragma once
// The arena's ranking-reward panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class Cqxljzc : public CObjectBase
{
public:
    Cqxljzc();
    ~Cqxljzc() override;

    void Init(int rank);
    void Destroy();

private:
    Cqxljzc(const Cqxljzc&) = delete;
    Cqxljzc& operator=(const Cqxljzc&) = delete;
};

} // namespace Dax
