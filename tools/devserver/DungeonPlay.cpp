/*
 * Builds the demo's dungeon data and answers the client's dungeon requests from one small piece of
 * state, the entries used per zone. The static Add and Write functions supply table rows, texts
 * and files, while answer picks a reply by message id and returns whole encoded frames. Zone-data
 * requests and single entries both end in _Records, so the client gets the complete set of counts
 * each time rather than a change. Zone data stays unanswered until Announce has been called;
 * entries and boss asks do not wait for it.
 */
#include "devserver/DungeonPlay.h"

#include <cstdio>

#include "devserver/DevServer.h"
#include "devserver/PlayFields.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTipRows.h"
#include "loopback/ProtocolServer.h"
#include "ui/DungeonLayouts.h"
#include "ui/ImageFixture.h"

namespace devserver {

namespace {

const uint32_t kZoneData = 128213;
const uint32_t kEnter = 128211;
const uint32_t kBossAsk = 114203;
const uint32_t kRecords = 128106;
const uint32_t kTeamRecords = 128116;
const uint32_t kBossLines = 120113;
const uint32_t kOpening = 128119;

std::string Frame(uint32_t id, const fixtures::Bytes& payload)
{
    return loopback::EncodeServerFrame(id, std::string(payload.begin(), payload.end()));
}

// One record goes out per id listed here, in this order. An entry into a zone outside the list is
// still counted in m_used but does not show in the records.
std::vector<int> PanelZones()
{
    return {3, 3001, 3002, 3003, 3004, 3005, 4009};
}

}  // namespace

DungeonResponder& DungeonResponder::Shared()
{
    // Built on the first call and kept until the process ends, so the used entries and the
    // announced flag carry over between all users of this instance.
    static DungeonResponder s_shared(DevServer::kDemoMapId);
    return s_shared;
}

void DungeonResponder::AddZones(fixtures::TableWriter& zones)
{
    // Not zone 7: its row would have the to-do check read its opening hours on every round,
    // and the demo's hero never meets its cycle.
    for (const fixtures::ZoneActivitySpec& spec : fixtures::DungeonPanelZones(DevServer::kDemoMapId, kRewardItem))
        if (spec.zoneId != 7)
            zones.AddRow(fixtures::ZoneActivityRow(spec));
}

void DungeonResponder::AddItems(fixtures::TableWriter& items)
{
    items.AddRow(fixtures::LayoutRow(items.columns(),
                                     {{1, kRewardItem}, {2, "副本宝箱"}, {3, 2}, {6, 99}, {15, 1}, {46, kRewardItem}}));
}

void DungeonResponder::AddMonsters(fixtures::TableWriter& monsters)
{
    // The same two ids are written as BoosID by WriteContent; change them together, through the
    // enum, so that each dictionary entry keeps its monster row.
    const std::pair<int, const char*> bosses[] = {{kWolfBoss, "狼王"}, {kBearBoss, "熊王"}};
    for (const auto& b : bosses)
        monsters.AddRow(fixtures::LayoutRow(monsters.columns(),
                                            {{1, b.first}, {2, b.second}, {5, 3}, {7, std::to_string(b.first)}}));
}

void DungeonResponder::AddTexts(std::vector<std::pair<int, std::string> >& texts)
{
    texts.insert(texts.end(), {{105420001, "即将开启"},
                               {105420002, "敬请期待"},
                               {105420003, "次数已用完"},
                               {105420004, "剩余%d次"},
                               {105420005, "%d万"},
                               {105420020, "每天"},
                               {105420025, "需要等级%d"},
                               {104420017, "单人进入"},
                               {105410001, "今日次数已用完"}});
}

// The writes at the end are chained and stop at the first failure, so false can leave earlier
// files on disk.
bool DungeonResponder::WriteContent(const std::string& dir)
{
    fixtures::PlistWriter bosses;
    bosses.Section("1").SetInteger("BoosID", kWolfBoss).SetInteger("NeedLevel", 1);
    bosses.SetString("DropEquipDesc", "狼牙刀;狼皮甲").SetString("DropTreasureDesc", "狼王宝箱");
    bosses.Section("2").SetInteger("BoosID", kBearBoss).SetInteger("NeedLevel", 30);
    bosses.SetString("DropEquipDesc", "熊掌盾").SetString("DropTreasureDesc", "熊王宝箱;熊胆");
    // The reward item's picture rides in the panel's own sheet, for its totals' item cell.
    return bosses.WriteFile(dir + "/Config/database/zoumazhanjiang.xml") && uiw::SaveDungeonAssets(dir) &&
           uiw::ExtendSheet(dir + "/" + uiw::kZoneActivitySheet, "militarystrategy.pvr",
                            uiw::FrameStrip({"item_" + std::to_string(kRewardItem) + ".png"}, 8, 8), 8, 8);
}

std::string DungeonResponder::OpeningFrame(int zone)
{
    return Frame(kOpening, fixtures::ByteWriter().I32(zone).bytes());
}

std::string DungeonResponder::_Records() const
{
    std::vector<fixtures::RaidZoneRecord> records;
    std::vector<fixtures::ZoneTeamRecord> teams;
    for (int zone : PanelZones()) {
        // find leaves the map unchanged in this const method, and a zone never entered reports 0.
        // After one entry into 3002, both messages carry 1 for 3002 and 0 for the other zones.
        const auto used = m_used.find(zone);
        fixtures::RaidZoneRecord r;
        r.zoneId = zone;
        r.used = static_cast<int8_t>(used == m_used.end() ? 0 : used->second);
        records.push_back(r);
        fixtures::ZoneTeamRecord t;
        t.zoneId = zone;
        t.used = r.used;
        teams.push_back(t);
    }
    return Frame(kRecords, fixtures::ZoneRecordsMessage(records)) +
           Frame(kTeamRecords, fixtures::ZoneTeamRecordsMessage(teams));
}

std::string DungeonResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId == kZoneData) {
        if (!m_bAnnounced)
            return std::string();
        PlaySay("dungeon panel: the zone records (128106, 128116)");
        return _Records();
    }
    if (frame.messageId == kEnter) {
        PlayFields in(frame.payload);
        int32_t kind = 0, zone = 0;
        // The flood zone's queue (kind 2) and group entries are not answered here.
        if (!in.U8(kind) || !in.I32(zone) || kind != 0)
            return std::string();
        // The first entry into a zone creates its count at 0. Unreadable requests and other kinds
        // have already returned, so they use up nothing.
        int& used = m_used[zone];
        // The count stops at kEntries: entries one and two give 1 and 2, a third leaves 2 and is
        // still answered with the records. It must change before _Records reads it.
        if (used < kEntries)
            ++used;
        std::printf("devserver: dungeon panel: single entry into zone %d, %d of %d used (128106, 128116)\n",
                    static_cast<int>(zone), used, static_cast<int>(kEntries));
        std::fflush(stdout);
        return _Records();
    }
    if (frame.messageId == kBossAsk) {
        // Int16 n, then n boss ids; a cut list is not answered.
        if (frame.payload.size() < 2)
            return std::string();
        // High byte first: 0x01 0x02 gives 258. The unsigned casts keep a byte of 0x80 or more
        // from turning negative. A count of 0 is answered with an empty list.
        const int n = (static_cast<unsigned char>(frame.payload[0]) << 8) | static_cast<unsigned char>(frame.payload[1]);
        const std::string ids = frame.payload.substr(2);  // the reader keeps a reference
        PlayFields in(ids);
        fixtures::TargetMonsterList lines;
        for (int i = 0; i < n; ++i) {
            int32_t boss = 0;
            // A missing id drops the whole reply, including lines already built; bytes after the
            // nth id are ignored.
            if (!in.I32(boss))
                return std::string();
            fixtures::TargetMonsterRecord line;
            line.alive = 1;
            line.monsterId = boss;
            line.lineNum = 1;
            line.mapId = m_nMapId;
            // Spaces the lines by their place in the request: the first boss gets 300, the second
            // 350, the third 400, all with 200 in value9.
            line.value8 = static_cast<int16_t>(300 + 50 * i);
            line.value9 = static_cast<int16_t>(200);
            lines.monsters.push_back(line);
        }
        std::printf("devserver: field-boss lines of %d bosses (120113)\n", n);
        std::fflush(stdout);
        return Frame(kBossLines, lines.Encode());
    }
    return std::string();
}

}  // namespace devserver
