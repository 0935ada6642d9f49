/*
 * Runs a story zone for one hero as a small session: an accepted entry request arms it, the next
 * map load opens it and sends its opening frames, attacks on the goal monster advance the kill
 * count, and a leave request closes it. The session's flags, zone and kill count live in the
 * shared responder, and both answering and InZone take its mutex.
 */
#include "devserver/ZoneTypePlay.h"

#include "devserver/PlayFields.h"
#include "devserver/StoryZonePlay.h"
#include "fixtures/MonsterRecords.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTypeMessages.h"
#include "loopback/ProtocolServer.h"
#include "ui/ZoneTypeLayouts.h"

namespace devserver {

namespace {

const uint32_t kEnter = 128202;
const uint32_t kMapLoaded = 101207;
const uint32_t kAttack = 102201;
const uint32_t kLeave = 128204;

std::string Frame(uint32_t id, const fixtures::Bytes& payload)
{
    return loopback::EncodeServerFrame(id, std::string(payload.begin(), payload.end()));
}

// Reads the fields in wire order, stopping at the first that fails, so a cut attack gives target
// 0.
uint64_t Target(const std::string& attack)
{
    // 32-bit skill, 32-bit direction, then the 64-bit target.
    PlayFields fields(attack);
    int32_t skill = 0, direction = 0;
    uint64_t target = 0;
    return fields.I32(skill) && fields.I32(direction) && fields.U64(target) ? target : 0;
}

}  // namespace

ZoneTypeResponder& ZoneTypeResponder::Shared()
{
    static ZoneTypeResponder responder;
    return responder;
}

bool ZoneTypeResponder::WriteContent(const std::string& dir) { return uiw::SaveZoneTypeAssets(dir, {kMonster}); }

bool ZoneTypeResponder::InZone() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bInZone;
}

std::string ZoneTypeResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string& p = frame.payload;
    switch (frame.messageId) {
    case kEnter: {
        int32_t zone = 0;
        // The zone must be a listed one, followed by exactly one zero byte. While the hero is in a
        // zone, entries are ignored until a leave. No reply is sent; a second entry before the
        // load just replaces the zone.
        if (PlayFields(p).I32(zone) && StoryZonePlay::IsListed(zone) && p.size() == 5 && p[4] == 0 && !m_bInZone) {
            m_bEntering = true;
            m_nZone = zone;
        }
        return std::string();
    }
    case kMapLoaded: {
        if (!m_bEntering)
            return std::string();
        // Cleared so that later map loads do not restart the zone and reset its kills.
        m_bEntering = false;
        m_bInZone = true;
        m_nKills = 0;
        fixtures::RaidZoneRecord record;
        record.zoneId = m_nZone;
        record.bestTime = 120;
        fixtures::MonsterAppearRecord monster;
        monster.id = kMonsterEntity;
        monster.templateId = kMonster;
        monster.name = "山贼";
        monster.mapId = StoryZonePlay::MapOf(m_nZone);
        // Middle of tile (12, 12) in pixels: 12 * 25 + 12 = 312.
        monster.x = 12 * 25 + 12;
        monster.y = 12 * 25 + 12;
        PlaySay("story zone " + std::to_string(m_nZone) + " loaded: its record, goal, kills, time and goal monster");
        return Frame(128101, fixtures::StoryZoneRecordMessage(record)) +
               Frame(128102, fixtures::StoryZoneGoalsMessage({{kMonster, kGoalKills}})) +
               Frame(128109, fixtures::StoryZoneKillMessage(kMonster, 0)) +
               Frame(128110, fixtures::StoryZoneElapsedMessage(0)) + Frame(101102, monster.Encode());
    }
    case kAttack: {
        // Each accepted attack is a kill, with no hit points kept. Once kGoalKills is reached
        // further attacks get no reply, so the finish frame is sent once per entry.
        if (!m_bInZone || m_nKills >= kGoalKills || Target(p) != kMonsterEntity)
            return std::string();
        ++m_nKills;
        std::string reply = Frame(114108, fixtures::ByteWriter().U64(kMonsterEntity).U8(0).U64(kHeroId).bytes()) +
                            Frame(128109, fixtures::StoryZoneKillMessage(kMonster, m_nKills));
        // The finish follows the last kill's own frames in the same reply. The hero still counts
        // as in the zone until 128204 comes.
        if (m_nKills >= kGoalKills) {
            reply += Frame(128103, fixtures::ZoneRewardItemsMessage({}, 0, m_nZone));
            PlaySay("the story zone's goal monster is killed: the zone is finished (128103)");
        }
        return reply;
    }
    case kLeave:
        if (m_bInZone)
            PlaySay("the hero asks to leave story zone " + std::to_string(m_nZone) + " (128204)");
        // Both flags drop, so a leave also cancels an entry whose map has not loaded yet.
        m_bInZone = false;
        m_bEntering = false;
        return std::string();
    default:
        return std::string();
    }
}

}  // namespace devserver
