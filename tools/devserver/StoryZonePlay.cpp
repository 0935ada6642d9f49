/*
 * Plays a story-zone run as a small state machine and supplies the table rows, maps, records and
 * texts the run relies on. Tick is called over and over with the hero's place; it compares the
 * frames the game server has received with its own counters, so each request counts once. A run
 * goes from idle through loading and running to done, and goes back to idle when the hero leaves.
 * Map changes are returned to the caller as frames, while the result and the chosen reward are
 * sent directly. The zone list feeds the static builders as well as the entry check, so they agree
 * on which zones exist.
 */
#include "devserver/StoryZonePlay.h"

#include <cstdint>
#include <cstdio>

#include "devserver/PlayFields.h"
#include "devserver/SkillBookPlay.h"
#include "fixtures/EffectTable.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTipRows.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kMapLoaded = 101207;
const uint32_t kEnter = 128202;
const uint32_t kPick = 128203;
const uint32_t kLeave = 128204;
const int kTile = 25;

std::string Frame(uint32_t id, const fixtures::Bytes& payload)
{
    return loopback::EncodeServerFrame(id, std::string(payload.begin(), payload.end()));
}

// Both the result and the chosen reward are built from this one item, so the card picked carries
// the same instance id, 7001, as the item in the result.
fixtures::ZoneItemRecord Reward()
{
    fixtures::ZoneItemRecord item;
    item.instanceId = 7001;
    item.templateId = StoryZonePlay::kRewardItem;
    return item;
}

// One row feeds two outputs: name, daily, reward and explain go into the zone table, while
// cleared, used and stars go only into the records. The reward text joins kind_amount pairs with
// semicolons, and explain holds three parts split by slashes.
struct SStoryZone {
    int id;
    const char* name;
    int daily;
    const char* reward;
    const char* explain;
    int cleared, used, stars;
};

// Rewards in money, true qi and experience only: an item without a template would fail
// the window.
const SStoryZone kStoryZones[] = {
    {1000, "黑风岭", 2, "-1_1000;-3_2000;-4_30000", "黑风寨主占山为王/击败寨主/首通奖励", 1, 2, 3},
    {1001, "落雁谷", 2, "-1_1500;-3_3000;-4_45000", "谷中妖雁作乱/驱散雁群/首通奖励", 1, 2, 2},
    {1002, "断魂桥", 2, "-1_2000;-3_4000;-4_60000", "断魂桥头鬼影重重/守住桥头/首通奖励", 0, 0, 0},
    {1003, "天门关", 1, "-1_3000;-3_6000;-4_90000", "天门关外大军压境/击退敌军/首通奖励", 0, 0, 0},
};

}  // namespace

void StoryZonePlay::AddZones(fixtures::TableWriter& zones)
{
    for (const SStoryZone& z : kStoryZones) {
        fixtures::ZoneActivitySpec spec;
        spec.zoneId = z.id;
        spec.type = 1;
        spec.name = z.name;
        spec.dailyTimes = z.daily;
        spec.reward = z.reward;
        spec.introduction = z.explain;
        // Ten minutes in the zone: its countdown asks to leave once they are up.
        spec.more = {{3, "[" + std::to_string(MapOf(z.id)) + "]"}, {5, 600000}, {8, 1}, {9, 100}};
        zones.AddRow(fixtures::ZoneActivityRow(spec));
    }
}

std::vector<fixtures::RaidZoneRecord> StoryZonePlay::Records()
{
    std::vector<fixtures::RaidZoneRecord> records;
    for (const SStoryZone& z : kStoryZones) {
        fixtures::RaidZoneRecord r;
        r.zoneId = z.id;
        r.clearCount = z.cleared;
        // The record keeps used and stars in a signed byte, so values in the zone list must not
        // exceed 127.
        r.used = static_cast<int8_t>(z.used);
        r.stars = static_cast<int8_t>(z.stars);
        records.push_back(r);
    }
    return records;
}

void StoryZonePlay::AddTexts(std::vector<std::pair<int, std::string> >& texts)
{
    texts.insert(texts.end(), {{103620001, "未开启"},
                               {103620002, "通关上一关开启"},
                               {103620005, "可挑战"},
                               {103620006, "剩余"},
                               {103620007, "次"},
                               {103620008, "未评星"},
                               {103620009, "次数已用完"},
                               {103620010, "VIP剩余"},
                               {103620011, "VIP可增加次数"},
                               {103620020, "通关上一关开启"}});
}

std::vector<mapw::MapEntry> StoryZonePlay::StoryMaps()
{
    static const char* const kNames[] = {"剧情一", "剧情二", "剧情三", "剧情四"};
    std::vector<mapw::MapEntry> maps;
    // The loop runs over the zones but also indexes kNames, so a new zone needs a name there too
    // or the read goes past the array. The third zone, 1002, gets map 43001 + 2 = 43003.
    for (size_t i = 0; i < sizeof kStoryZones / sizeof kStoryZones[0]; ++i) {
        mapw::MapEntry map;
        map.id = MapOf(kStoryZones[i].id);
        map.name = kNames[i];
        map.grid = mapw::MapGrid(30, 20);
        maps.push_back(map);
    }
    return maps;
}

bool StoryZonePlay::WriteEffects(const std::string& root)
{
    fixtures::EffectRecord flip;
    flip.key = "ui/fanpai";
    flip.action = 1;
    return AddEffectFolders(root, {flip});
}

// Tick accepts an entry only if this holds, which keeps MapOf within the maps StoryMaps builds,
// 43001 to 43004.
bool StoryZonePlay::IsListed(int zone)
{
    for (const SStoryZone& z : kStoryZones)
        if (z.id == zone)
            return true;
    return false;
}

std::string StoryZonePlay::ResultFrame(int zone)
{
    return Frame(128103, fixtures::ZoneRewardItemsMessage({Reward()}, 1, zone));
}

std::string StoryZonePlay::ChosenFrame() { return Frame(128104, fixtures::ZoneChosenRewardMessage(Reward())); }

// Returns an empty list on passes that move nobody. Otherwise it holds a transfer's start and end
// frames, in that order, and m_nTarget already names the destination map.
std::vector<std::string> StoryZonePlay::Tick(loopback::ProtocolServer& game, Clock::time_point now, int mapId, int x,
                                             int y)
{
    std::vector<std::string> transfer;
    bool entered = false;
    const std::vector<loopback::ReceivedFrame> entries = game.framesWithId(kEnter);
    // The counter moves past every entry, even a refused one, so an entry that comes during a run
    // is dropped and does not start another run later. If several valid entries wait in one pass,
    // the last one decides the zone.
    for (; m_nEntries < entries.size(); ++m_nEntries) {
        int32_t zone = 0;
        const std::string& p = entries[m_nEntries].payload;
        // Only an entry of a story zone itself, flag 0; a one-zone sweep stays on the map.
        if (PlayFields(p).I32(zone) && IsListed(zone) && p.size() == 5 && p[4] == 0 && m_state == kIdle) {
            entered = true;
            m_nZone = zone;
        }
    }
    // Picks and leaves are counted in every state, not just where they matter. A card picked
    // before the result is out is therefore used up here and cannot answer the result later.
    // Several picks within one pass count as one.
    const size_t picks = game.framesWithId(kPick).size();
    const bool picked = picks > m_nPicks;
    m_nPicks = picks;
    const size_t leaves = game.framesWithId(kLeave).size();
    const bool left = leaves > m_nLeaves;
    m_nLeaves = leaves;

    if (m_state == kIdle) {
        if (!entered)
            return transfer;
        // The place to return to is taken before the transfer frames go out, since later passes
        // report the hero's place in the zone.
        m_nFromMap = mapId, m_nFromX = x, m_nFromY = y;
        // The load count before the transfer is the baseline: only a 101207 frame beyond it can
        // show that the zone's map has loaded.
        m_nLoads = game.framesWithId(kMapLoaded).size();
        transfer.push_back(fixtures::TransferStartFrame(MapOf(m_nZone)));
        // Positions are sent in pixels at the middle of a tile: tile 10 gives 10 * 25 + 12 = 262.
        transfer.push_back(fixtures::TransferEndFrame(1, kArrivalX * kTile + kTile / 2, kArrivalY * kTile + kTile / 2));
        m_nTarget = MapOf(m_nZone);
        m_state = kLoading;
        PlaySay("story zone " + std::to_string(m_nZone) + " entered: the hero goes onto map " + std::to_string(MapOf(m_nZone)));
        return transfer;
    }
    const int zoneMap = MapOf(m_nZone);
    // While loading, the hero may still be reported on the old map, so that state is exempt;
    // otherwise the run could end before the hero arrives.
    if (mapId != zoneMap && m_state != kLoading) {
        m_state = kIdle;  // taken off the zone's map by another road
        return transfer;
    }
    // Leaving is handled ahead of the state switch, so it works while loading or running too, and
    // a result that has not been sent yet is then never sent.
    if (left && mapId == zoneMap) {
        transfer.push_back(fixtures::TransferStartFrame(m_nFromMap));
        transfer.push_back(fixtures::TransferEndFrame(1, m_nFromX * kTile + kTile / 2, m_nFromY * kTile + kTile / 2));
        m_nTarget = m_nFromMap;
        m_state = kIdle;
        PlaySay("the hero leaves story zone " + std::to_string(m_nZone) + ": back where it stood");
        return transfer;
    }
    switch (m_state) {
    case kLoading:
        // Both conditions are needed: the hero must be on the zone's map and the client must have
        // reported a load since the transfer.
        if (mapId == zoneMap && game.framesWithId(kMapLoaded).size() > m_nLoads) {
            m_state = kRunning;
            m_at = now + std::chrono::milliseconds(kResultMs);
        }
        break;
    case kRunning:
        // The result goes out on the first pass at or after the deadline, and moving to kDone
        // keeps it from being sent again.
        if (now >= m_at) {
            game.send(ResultFrame(m_nZone));
            m_state = kDone;
            PlaySay("story zone " + std::to_string(m_nZone) + " is won: its result and cards (128103)");
        }
        break;
    case kDone:
        if (picked) {
            game.send(ChosenFrame());
            PlaySay("a card is picked: the chosen reward (128104)");
        }
        break;
    case kIdle:
        break;
    }
    return transfer;
}

}  // namespace devserver
