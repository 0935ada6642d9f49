#pragma once
// The party window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CTeamMainUI : public CObjectBase
{
public:
    CTeamMainUI();
    ~CTeamMainUI() override;

    void Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CTeamMainUI(const CTeamMainUI&) = delete;
    CTeamMainUI& operator=(const CTeamMainUI&) = delete;
};

} // namespace Dax
