#pragma once
// The arena's challenge-target panel for one rank. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include <string>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CChallenge : public CObjectBase
{
public:
    CChallenge();
    ~CChallenge() override;

    void Init(int rank, unsigned long long playerId, const std::string& name);
    void Change(int rank, unsigned long long playerId, const std::string& name);
    void Destroy();

private:
    CChallenge(const CChallenge&) = delete;
    CChallenge& operator=(const CChallenge&) = delete;
};

} // namespace Dax
