#pragma once
// The team invitation notice, closed after a while. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include <string>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CTeamNotice : public CObjectBase
{
public:
    CTeamNotice();
    ~CTeamNotice() override;

    void Init(unsigned long long id1, unsigned long long id2, const std::string& name, int a, int b,
              const std::string& text);
    void update(float dt);

private:
    CTeamNotice(const CTeamNotice&) = delete;
    CTeamNotice& operator=(const CTeamNotice&) = delete;
};

} // namespace Dax
