/*
 * Holds the hero's team as the server last described it and handles the server's questions about
 * joining or leading a team. The constructor asks for the team, and MessageProc hands each known
 * id to a handler. The handlers parse the whole payload before they act, so a short message
 * changes neither the members nor the switches. The two switches set by _OnSwitches decide in
 * _OnAsked whether an invitation or application is accepted at once or put to the player.
 * Questions for the player go out as messages carrying what the answer dialog needs.
 */
#include "Logic/Team/RoleTeam.h"

#include <algorithm>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "CRoleTeam.log";
// The fewest bytes one member entry takes (every string empty).
const unsigned int kMemberEntryBytes = 85;
// UI texts of the questions the notice and the answer dialog ask.
const int kInvitationCaption = 101520003;
const int kApplicationCaption = 101520004;
const int kCaptaincyCaption = 101520005;

void Post(unsigned int id, const CDataBuff& payload)
{
    ::SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// Agrees without asking: the last byte 0 is what the dialog's agree button sends. Both ids are
// written every time, so this suits invitations and applications but not the captaincy answer,
// which carries one id.
void SendAnswer(unsigned int answerId, unsigned long long first, unsigned long long second)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(answerId));
    request.PushUInt64(first);
    request.PushUInt64(second);
    request.PushChar(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

} // namespace

// Reads one member in the exact order of the message. The reads are not checked one by one; the
// failure state is tested once at the end, and after false the fields must not be used.
bool STeamMemberInfo::Read(CDataParse& in)
{
    llPlayerId = in.ReadINT_64();
    strName = in.ReadString();
    nLevel = in.ReadINT();
    nMapId = in.ReadINT();
    nLine = in.ReadINT();
    nPosX = in.ReadUINT16();
    nPosY = in.ReadUINT16();
    llSceneId = static_cast<long long>(in.ReadINT_64());
    nExtra = in.ReadINT();
    // Cleared first, so parts of the appearance that are not assigned below hold no leftovers from
    // an earlier read.
    stAppearance.Clear();
    stAppearance.cSex = in.ReadUINT8();
    stAppearance.nArmorId = in.ReadINT();
    stAppearance.nWeaponId = in.ReadINT();
    stAppearance.cLook = in.ReadUINT8();
    stAppearance.nMountId = in.ReadINT();
    stAppearance.nMountWeaponId = in.ReadINT();
    for (int& look : stAppearance.nLooks)
        look = in.ReadINT();
    stAppearance.nMountStage = in.ReadINT16();
    stAppearance.nLookAfterStage = in.ReadINT();
    // Cloak, star array and the last look byte travel along; the team keeps them cleared.
    in.ReadINT();
    in.ReadINT();
    // These last values must be consumed even though they are not kept, or the next member in the
    // list would start at the wrong byte.
    in.ReadUINT8();
    return !in.Failed();
}

CRoleTeam::CRoleTeam() : CSingleton<CRoleTeam>(SSingletonTakeOver())
{
    // Without a hero there is no team id to ask about, so no request is sent and the member list
    // starts empty.
    if (CRole* hero = CRole::GetInstance()) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kTeamInfoQuery));
        request.PushUInt64(hero->GetTroopID());
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
}

CRoleTeam::~CRoleTeam()
{
}

void CRoleTeam::TakeOver(CRoleTeam* older)
{
    Sarnik::CLog::Log(kLog, "CRoleTeam单键已经被创建");
    delete older;
}

// The pointer leads into the member vector and is valid only until the next member list replaces
// it. Null means the player is not in the team.
const STeamMemberInfo* CRoleTeam::FindMember(unsigned long long playerId) const
{
    for (const STeamMemberInfo& member : m_vecMember)
        if (member.llPlayerId == playerId)
            return &member;
    return nullptr;
}

unsigned long long CRoleTeam::GetMemberIDByIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_vecMember.size())
        return 0;
    return m_vecMember[static_cast<size_t>(index)].llPlayerId;
}

// Returns true for every id listed here, even when the handler drops the message as too short;
// false means the id is not one of the team's.
bool CRoleTeam::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (!payload)
        length = 0;
    switch (id) {
    case MsgId::kTeamMembers:
        _OnMemberList(payload, length);
        return true;
    case MsgId::kTeamApplication:
    case MsgId::kTeamInvitation:
    case MsgId::kTeamCaptaincyOffer:
        _OnAsked(id, payload, length);
        return true;
    case MsgId::kTeamPosition:
        _OnPosition(payload, length);
        return true;
    case MsgId::kTeamSwitches:
        _OnSwitches(payload, length);
        return true;
    case MsgId::kTeamNote:
    case MsgId::kTeamNamedNote:
        _OnUnread(id, payload, length);
        return true;
    default:
        return false;
    }
}

void CRoleTeam::_OnMemberList(const void* payload, unsigned int length)
{
    CRole* hero = CRole::GetInstance();
    // The members and the hero's team id have to change together, so without a hero the whole
    // message is ignored.
    if (!hero)
        return;
    CDataParse in(payload, length);
    const unsigned long long teamId = in.ReadINT_64();
    const short count = in.ReadINT16();
    std::vector<STeamMemberInfo> members;
    if (!in.Failed() && count > 0) {
        // A lying count reserves no more than the bytes left could hold.
        const unsigned int left = length - in.GetLength();
        members.reserve(std::min<size_t>(static_cast<size_t>(count), left / kMemberEntryBytes));
        for (short i = 0; i < count && !in.Failed(); ++i) {
            STeamMemberInfo member;
            if (member.Read(in))
                members.push_back(member);
        }
    }
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "118101 of %u bytes ends inside its %d members: dropped", length,
                          static_cast<int>(count));
        return;
    }
    // Members and team id are both in place before any message goes out, so a receiver that looks
    // at the team finds the new state. A count of zero also gets here and empties the team.
    m_vecMember.swap(members);
    hero->_SetTroopID(teamId);
    ::SendMsg(MsgId::kTeamMapLists, nullptr, 0);
    // The panel opens only for a real team with members; a team id of 0 or an empty list still
    // sends the message above, but not this one.
    if (teamId != 0 && !m_vecMember.empty())
        ::SendMsg(MsgId::kTeamPanelOpen, nullptr, 0);
}

// Turns a question from the server into an automatic yes or into a question for the player. The
// three kinds start with the same fields, two ids, a name and a level, and differ in answer id,
// caption and the switch that applies.
void CRoleTeam::_OnAsked(unsigned int id, const void* payload, unsigned int length)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    if (!words)
        return;
    CDataParse in(payload, length);
    const unsigned long long first = in.ReadINT_64();
    const unsigned long long second = in.ReadINT_64();
    const std::string name = in.ReadString();
    const int level = in.ReadINT();
    if (id == MsgId::kTeamInvitation) {
        // The rest of the inviter's member entry, of no use here.
        in.ReadINT();
        in.ReadINT();
        in.ReadINT16();
        in.ReadINT16();
        in.ReadINT_64();
        in.ReadINT();
        in.ReadUINT8();
        in.ReadINT();
        in.ReadINT();
        in.ReadUINT8();
        for (int i = 0; i < 5; ++i)
            in.ReadINT();
        in.ReadINT16();
        for (int i = 0; i < 4; ++i)
            in.ReadINT();
    }
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "%u of %u bytes is short: dropped", id, length);
        return;
    }
    // The captaincy offer is the default case. No switch covers it, so automatic stays false and
    // the player is asked each time.
    unsigned int answerId = MsgId::kTeamCaptaincyAnswer;
    int caption = kCaptaincyCaption;
    bool automatic = false;
    if (id == MsgId::kTeamInvitation) {
        answerId = MsgId::kTeamInvitationAnswer;
        caption = kInvitationCaption;
        // Each kind has its own switch: with m_bAutoInvite on and m_bAutoApply off, an invitation
        // is accepted at once while an application still goes to the player.
        automatic = m_bAutoInvite;
    } else if (id == MsgId::kTeamApplication) {
        answerId = MsgId::kTeamApplicationAnswer;
        caption = kApplicationCaption;
        automatic = m_bAutoApply;
    }
    if (automatic) {
        SendAnswer(answerId, first, second);
        return;
    }
    // The fields go out in the order of CAgreeRefuseFrame::Init's parameters, from the first id to
    // the caption. Both orders should change together.
    CDataBuff question;
    question.PushUInt64(first);
    question.PushUInt64(second);
    question.PushString(name);
    question.PushInt(level);
    question.PushInt(static_cast<int>(answerId));
    question.PushString(words->GetLanguageData(caption));
    // Offers of the captaincy open the answer dialog at once; the others wait behind a notice.
    Post(id == MsgId::kTeamCaptaincyOffer ? MsgId::kTeamAnswerOpen : MsgId::kTeamNoticeShow, question);
}

void CRoleTeam::_OnPosition(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const unsigned long long memberId = in.ReadINT_64();
    const unsigned short x = in.ReadUINT16();
    const unsigned short y = in.ReadUINT16();
    // The last byte is not used, but reading it makes a message that lacks it count as short.
    in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "118112 of %u bytes is short: dropped", length);
        return;
    }
    // A position for someone not in the list changes nothing. Only the coordinates are updated;
    // map, line and scene stay as the last member list gave them.
    for (STeamMemberInfo& member : m_vecMember) {
        if (member.llPlayerId == memberId) {
            member.nPosX = x;
            member.nPosY = y;
        }
    }
}

// The message gives the application switch first, while the one posted on carries the invitation
// switch first. Bytes 1 and 0 therefore turn applications on and invitations off, and go on as
// false, true.
void CRoleTeam::_OnSwitches(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const bool apply = in.ReadUINT8() != 0;
    const bool invite = in.ReadUINT8() != 0;
    // Both values wait in locals until this check, so a message with only one byte cannot change
    // one switch and leave the other.
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "118113 of %u bytes is short: dropped", length);
        return;
    }
    m_bAutoApply = apply;
    m_bAutoInvite = invite;
    CDataBuff switches;
    switches.PushBool(m_bAutoInvite);
    switches.PushBool(m_bAutoApply);
    Post(MsgId::kTeamSwitchesSet, switches);
}

// Walks through the fields only to log a message that is too short; nothing read here is stored or
// passed on. The two ids differ in what follows the first 64-bit value: a number and a byte, or a
// string.
void CRoleTeam::_OnUnread(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    in.ReadINT_64();
    if (id == MsgId::kTeamNote) {
        in.ReadINT();
        in.ReadUINT8();
    } else {
        in.ReadString();
    }
    if (in.Failed())
        Sarnik::CLog::Log(kLog, "%u of %u bytes is short: dropped", id, length);
}

} // namespace Dax
