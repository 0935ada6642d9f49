/*
 * Serialises team data into payload strings, one fresh ByteWriter per call, with the call order as
 * the wire layout. List payloads take their count through Count and then write the entries
 * actually in the list, so count and content can disagree on purpose. EntryTail is shared by the
 * member list and the invitation, so a change to it alters both messages.
 */
#include "loopback/TeamMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

// kListSize is 1 << 20, beyond what 16 bits hold, so it cannot be mistaken for a count that fits
// the field. With three entries, the default writes 3, while a count of 5 writes 5 and still only
// three entries follow.
int16_t Count(int count, size_t size) { return static_cast<int16_t>(count == kListSize ? static_cast<int>(size) : count); }

// The member entry from the map id on; 118103 carries this much of the inviter's, with the
// last look value as 32 bits.
void EntryTail(fixtures::ByteWriter& w, const TeamMemberEntry& m, bool wideLast = false)
{
    w.I32(m.mapId).I32(m.line).I16(m.x).I16(m.y).I64(m.sceneId).I32(m.extra);
    w.U8(m.sex).I32(m.armour).I32(m.weapon).U8(m.lookByte);
    w.I32(m.mount).I32(m.mountWeapon).I32(m.looks[0]).I32(m.looks[1]).I32(m.looks[2]);
    w.I16(m.mountStage).I32(m.lookValue).I32(m.cloak).I32(m.starArray);
    // The wide form adds three bytes to the entry; a reader expecting the other width loses its
    // place in whatever follows.
    if (wideLast)
        w.I32(m.lastByte);
    else
        w.U8(m.lastByte);
}

}  // namespace

std::string TeamMembersPayload(uint64_t teamId, const std::vector<TeamMemberEntry>& members, int count)
{
    fixtures::ByteWriter w;
    w.U64(teamId).I16(Count(count, members.size()));
    for (const TeamMemberEntry& m : members) {
        w.U64(m.id).String32(m.name).I32(m.level);
        EntryTail(w, m);
    }
    return Text(w);
}

std::string TeamAskPayload(uint64_t first, uint64_t second, const std::string& name, int32_t level)
{
    fixtures::ByteWriter w;
    w.U64(first).U64(second).String32(name).I32(level);
    return Text(w);
}

std::string TeamInvitationPayload(uint64_t first, uint64_t second, const std::string& name, int32_t level)
{
    fixtures::ByteWriter w;
    w.U64(first).U64(second).String32(name).I32(level);
    TeamMemberEntry inviter;
    inviter.mapId = 1001;
    inviter.armour = 301;
    EntryTail(w, inviter, true);
    return Text(w);
}

std::string MapTeamsPayload(const std::vector<MapTeamEntry>& teams, int count)
{
    fixtures::ByteWriter w;
    w.I16(Count(count, teams.size()));
    for (const MapTeamEntry& t : teams) {
        w.U64(t.teamId).U64(t.captainId).I32(t.extra).String32(t.captainName).U8(t.members);
        w.I16(t.captainLevel).I16(t.highestLevel).I16(t.averageLevel).U8(t.extraByte);
    }
    return Text(w);
}

std::string MapPlayersPayload(const std::vector<MapPlayerEntry>& players, int count)
{
    fixtures::ByteWriter w;
    w.I16(Count(count, players.size()));
    for (const MapPlayerEntry& p : players)
        w.U64(p.id).I16(p.level).I32(p.extra).U8(p.teamState).String32(p.name).String32(p.guild).U8(p.line);
    return Text(w);
}

std::string TappedTeamPayload(const std::vector<std::string>& names, const std::vector<int16_t>& levels,
                              const std::vector<uint8_t>& lines)
{
    // Each list carries its own count, so the three may differ in length; two names with one level
    // is written as is.
    fixtures::ByteWriter w;
    w.I16(static_cast<int16_t>(names.size()));
    for (const std::string& n : names)
        w.String32(n);
    w.I16(static_cast<int16_t>(levels.size()));
    for (int16_t l : levels)
        w.I16(l);
    w.I16(static_cast<int16_t>(lines.size()));
    for (uint8_t l : lines)
        w.U8(l);
    return Text(w);
}

std::string TeamPositionPayload(uint64_t memberId, int16_t x, int16_t y)
{
    fixtures::ByteWriter w;
    w.U64(memberId).I16(x).I16(y).U8(0);
    return Text(w);
}

std::string TeamSwitchesPayload(uint8_t autoApply, uint8_t autoInvite)
{
    fixtures::ByteWriter w;
    w.U8(autoApply).U8(autoInvite);
    return Text(w);
}

}  // namespace loopback
