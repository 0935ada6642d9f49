#ifndef VALTO_LOGIC_TEAM_ROLETEAM_H
#define VALTO_LOGIC_TEAM_ROLETEAM_H

#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

// A player's looks, in the layout every player record of the game carries.
struct SPlayerAppearanceInfo
{
    unsigned char cSex = 0;  // 1 male, anything else female
    int nArmorId = 0;
    int nWeaponId = 0;
    unsigned char cLook = 0;
    int nMountId = 0;  // nonzero while riding
    int nMountWeaponId = 0;
    int nLooks[3] = {0, 0, 0};
    short nMountStage = -1;
    int nLookAfterStage = 0;
    int nCloakId = 0;
    int nStarArrayId = 0;
    unsigned char cLast = 0;

    void Clear() { *this = SPlayerAppearanceInfo(); }
};

// One member of the hero's team.
struct STeamMemberInfo
{
    unsigned long long llPlayerId = 0;
    std::string strName;
    int nLevel = 0;
    int nMapId = 0;
    int nLine = 0;
    unsigned short nPosX = 0;  // tile position, replaced by every 118112 for this member
    unsigned short nPosY = 0;
    long long llSceneId = 0;  // equal scene and line: the members stand together
    int nExtra = 0;
    SPlayerAppearanceInfo stAppearance;

    // One member entry of 118101 (and the tail of 118103); false when the input ends inside it.
    bool Read(CDataParse& in);
};

// The hero's team and the two switches that answer invitations and applications alone.
class CRoleTeam : public CObjectBase, public CSingleton<CRoleTeam>
{
public:
    CRoleTeam();
    ~CRoleTeam() override;
    // A newer team object replaces the older one, which goes.
    static void TakeOver(CRoleTeam* older);

    // 118101-118104 and 118112-118115; false for any other id.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    std::vector<STeamMemberInfo>& GetMemberInfoVec() { return m_vecMember; }
    const std::vector<STeamMemberInfo>& GetMemberInfoVec() const { return m_vecMember; }
    // The first member with that player id, or null.
    const STeamMemberInfo* FindMember(unsigned long long playerId) const;
    // 0 outside the list.
    unsigned long long GetMemberIDByIndex(int index) const;

    bool GetAuroInvite() const { return m_bAutoInvite; }
    void SetAutoInvite(bool on) { m_bAutoInvite = on; }
    bool GetAutoApply() const { return m_bAutoApply; }
    void SetAutoApply(bool on) { m_bAutoApply = on; }

private:
    CRoleTeam(const CRoleTeam&) = delete;
    CRoleTeam& operator=(const CRoleTeam&) = delete;

    void _OnMemberList(const void* payload, unsigned int length);
    void _OnAsked(unsigned int id, const void* payload, unsigned int length);
    void _OnPosition(const void* payload, unsigned int length);
    void _OnSwitches(const void* payload, unsigned int length);
    void _OnUnread(unsigned int id, const void* payload, unsigned int length);

    std::vector<STeamMemberInfo> m_vecMember;
    bool m_bAutoInvite = true;
    bool m_bAutoApply = true;
};

} // namespace Dax

#endif
