#pragma once
// The invitation notice of a team zone. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include <string>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CZoneTeamNotice : public CObjectBase
{
public:
    CZoneTeamNotice();
    ~CZoneTeamNotice() override;

    void Init(unsigned long long id, const std::string& text, int a, int b, int c);
    void UpdataData(const void* payload, unsigned int length);
    void update(float dt);

private:
    CZoneTeamNotice(const CZoneTeamNotice&) = delete;
    CZoneTeamNotice& operator=(const CZoneTeamNotice&) = delete;
};

} // namespace Dax
