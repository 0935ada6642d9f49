/*
 * Turns the plain guild structs into message payloads, and makes damaged copies of payloads for
 * trying out readers. The private writers Relations, Record, Member and Summary append one
 * structure to a ByteWriter, and the public builders put a kind byte, a count or other fields
 * around them before Text copies the bytes out. A single record and a record inside a list
 * therefore share one layout. Payloads carry no message id until GuildFrame adds it. Nothing is
 * kept between calls.
 */
#include "loopback/GuildMessages.h"

#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

// The marker is 1 << 20 rather than a negative number, so that negative counts can be written too:
// -1 goes out as FF FF. The marker lies above 65535, so it cannot clash with a value that fits the
// 16-bit field.
int Count(int given, size_t own) { return given == kGuildOwnCount ? static_cast<int>(own) : given; }

// The override reaches only the count field; the loop still writes each relation in the list. A
// count of 0 with two relations leaves their bytes to be read as whatever field comes next.
void Relations(fixtures::ByteWriter& w, const std::vector<GuildRelation>& list, int count)
{
    w.I16(static_cast<int16_t>(Count(count, list.size())));
    for (const GuildRelation& r : list) w.U64(r.guildId).U32(r.time);
}

// Strings and lists have variable length, so a field has no fixed offset and a reader must walk
// the record from its start. One field added, dropped or widened here moves everything behind it,
// including the following records of a guild list.
void Record(fixtures::ByteWriter& w, const GuildRecord& r)
{
    w.U64(r.id).String32(r.name).String32(r.banner).U32(r.country);
    w.U64(r.leaderId).String32(r.leaderName).U16(r.leaderLevel).U8(r.leaderOnline);
    w.U64(r.viceId).String32(r.viceName).U16(r.viceLevel).U8(r.viceOnline);
    w.U32(r.icon).U8(r.bannerLevel).String32(r.notice);
    // The four materials go out without a count, so the array size in GuildRecord is part of the
    // layout.
    for (uint32_t m : r.materials) w.U32(m);
    w.I64(r.funds);
    Relations(w, r.allies, r.allyCount);
    Relations(w, r.enemies, r.enemyCount);
    w.I32(r.active).U8(r.warning).U8(r.autoAccept).U32(r.members).U32(r.fightPower);
    w.U16(static_cast<uint16_t>(Count(r.mapCount, r.maps.size())));
    for (uint32_t m : r.maps) w.U32(m);
    w.U8(r.kingCity).U8(r.emperorCity).U32(r.created).String32(r.createIp);
    w.U32(r.lastNotice).U32(r.extraMembers).U32(r.leaderLeft).U64(r.chargerId).String32(r.chargerName);
    w.U32(r.chargerTime);
}

// The literal zeros and empty strings hold the places of fields that GuildMember does not model.
// They must stay, since the later fields would otherwise be read too early; an empty string still
// takes its four length bytes.
void Member(fixtures::ByteWriter& w, const GuildMember& m)
{
    w.U64(m.id).String32(m.name).U64(0).String32("").U32(m.mapId).U16(m.level).U8(m.office);
    w.String32(m.officeTitle).String32("").U32(m.contribution).U32(m.contribution2);
    w.U32(m.joinTime).U32(m.offlineTime).U8(m.ability1).U8(0).U8(m.ability2).U32(0).I32(0);
    w.U32(m.ability3);
    for (uint32_t g : m.given) w.U32(g);
    w.I64(m.givenMoney).U32(0);
}

// Common tail of the application and the invitation; the five trailing values have no count in
// front.
void Summary(fixtures::ByteWriter& w, const GuildPlayerSummary& s)
{
    w.U64(s.id).String32(s.name).U32(s.value).U8(s.sex).U32(s.armor).U32(s.weapon).U8(s.look);
    for (uint32_t v : s.rest) w.U32(v);
}

}  // namespace

std::string GuildRecordBytes(const GuildRecord& record)
{
    fixtures::ByteWriter w;
    Record(w, record);
    return Text(w);
}

std::string GuildMemberBytes(const GuildMember& member)
{
    fixtures::ByteWriter w;
    Member(w, member);
    return Text(w);
}

std::string GuildHeroPayload(uint8_t kind, const GuildRecord& record)
{
    fixtures::ByteWriter w;
    w.U8(kind);
    Record(w, record);
    return Text(w);
}

std::string GuildHeroGonePayload() { return std::string(1, '\x02'); }

std::string GuildListPayload(uint8_t kind, const std::vector<GuildRecord>& guilds, int count)
{
    fixtures::ByteWriter w;
    w.U8(kind).U16(static_cast<uint16_t>(Count(count, guilds.size())));
    for (const GuildRecord& g : guilds) Record(w, g);
    return Text(w);
}

std::string GuildApplicationPayload(uint8_t kind, const GuildApplication& a)
{
    fixtures::ByteWriter w;
    w.U8(kind).U64(a.applicantId).String32(a.applicantName).U16(a.applicantLevel);
    Summary(w, a.summary);
    return Text(w);
}

std::string GuildInvitationPayload(uint8_t kind, const GuildInvitation& i)
{
    fixtures::ByteWriter w;
    w.U8(kind).U64(i.guildId).String32(i.guildName).String32(i.inviterName).U16(i.inviterLevel);
    Summary(w, i.summary);
    return Text(w);
}

std::string GuildMembersPayload(uint8_t kind, const std::vector<GuildMember>& members, int count)
{
    fixtures::ByteWriter w;
    w.U8(kind).U16(static_cast<uint16_t>(Count(count, members.size())));
    for (const GuildMember& m : members) Member(w, m);
    return Text(w);
}

std::string GuildOneMemberPayload(uint8_t kind, const GuildMember* member)
{
    fixtures::ByteWriter w;
    w.U8(kind);
    // A null member is allowed and leaves a payload of just the kind byte.
    if (member) Member(w, *member);
    return Text(w);
}

std::string GuildShortNamesPayload(uint8_t kind, const std::vector<GuildShortName>& names, int count)
{
    fixtures::ByteWriter w;
    w.U8(kind).U16(static_cast<uint16_t>(Count(count, names.size())));
    for (const GuildShortName& n : names) w.U64(n.guildId).U32(n.value).String32(n.name);
    return Text(w);
}

std::string GuildNewsPayload(uint8_t mode, const std::vector<GuildEvent>& events, int count)
{
    fixtures::ByteWriter w;
    w.U8(mode).I16(static_cast<int16_t>(Count(count, events.size())));
    for (const GuildEvent& e : events)
        w.I64(e.firstId).I64(e.secondId).String32(e.note).U32(e.time).String32(e.kind).String32(e.content);
    return Text(w);
}

std::string GuildPlayerGuildPayload(uint64_t playerId, uint64_t guildId)
{
    fixtures::ByteWriter w;
    w.U64(playerId).U64(guildId);
    return Text(w);
}

std::string GuildBannersPayload(const std::vector<GuildBanner>& banners, const std::string& description, int count)
{
    fixtures::ByteWriter w;
    w.I16(static_cast<int16_t>(Count(count, banners.size())));
    for (const GuildBanner& b : banners) {
        w.U64(b.guildId).String32(b.guildName).I32(b.level).I32(b.mapId).I32(b.lifePercent).I32(b.spare);
        w.U64(b.spareId).String32(b.text);
    }
    w.String32(description);
    return Text(w);
}

std::string GuildBannerWarPayload(uint32_t value)
{
    fixtures::ByteWriter w;
    w.U32(value);
    return Text(w);
}

std::string GuildResultPayload(uint8_t result) { return std::string(1, static_cast<char>(result)); }

std::string GuildFrame(uint32_t id, const std::string& payload) { return EncodeServerFrame(id, payload); }

std::vector<std::string> GuildCuts(const std::string& payload)
{
    std::vector<std::string> out;
    // "abc" gives "", "a" and "ab". The whole payload is left out, and an empty payload gives an
    // empty list. The copies together grow with the square of the payload's length.
    for (size_t n = 0; n < payload.size(); ++n) out.push_back(payload.substr(0, n));
    return out;
}

std::vector<std::string> GuildGarbled(const std::string& payload, unsigned seed, int copies)
{
    std::vector<std::string> out;
    // The state depends on the seed alone, which makes a failing case repeatable. Adding 1 gives
    // seed 0 the state 1; from a state of 0 the shifts and xors below would yield nothing but 0.
    uint32_t state = seed * 2654435761u + 1u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int c = 0; c < copies; ++c) {
        std::string copy = payload;
        // An empty payload has no position to pick, and the remainder by its size would divide by
        // zero; its copies stay empty.
        if (!copy.empty()) {
            const int changes = 1 + static_cast<int>(next() % 4);
            // One to four writes per copy. Two may hit the same position and a drawn byte may
            // equal the old one, so a copy can differ in fewer places or not at all. Adding or
            // reordering draws changes what each seed produces.
            for (int i = 0; i < changes; ++i) copy[next() % copy.size()] = static_cast<char>(next() & 0xff);
        }
        out.push_back(copy);
    }
    return out;
}

}  // namespace loopback
