#pragma once
// The invite-team-member panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CAddTeamMemberUI : public CObjectBase
{
public:
    CAddTeamMemberUI();
    ~CAddTeamMemberUI() override;

    void OpenUI();
    void CloseUI();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CAddTeamMemberUI(const CAddTeamMemberUI&) = delete;
    CAddTeamMemberUI& operator=(const CAddTeamMemberUI&) = delete;
};

} // namespace Dax
