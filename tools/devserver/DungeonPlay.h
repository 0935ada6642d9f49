#pragma once
// The game server's side of the dungeon panels in the demo. DungeonResponder answers at
// once: the panel's zone-data request (128213) with the records of its zones (128106,
// 128116, two entries each), a single entry (128211 kind 0) with those records less the
// entry it used, and the field-boss list's ask (114203) with the asked bosses' lines on
// the demo map (120113), on which the list opens. The flood zone's queue (128211 kind 2)
// is another play's; the entry's move into the zone is not played here.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {
class TableWriter;
}

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class DungeonResponder {
public:
    enum { kRewardItem = 20801, kWolfBoss = 13601, kBearBoss = 13602, kEntries = 2, kNoticeZone = 3002 };

    // The field-boss dictionary and the panel's layouts, into the base package.
    static bool WriteContent(const std::string& dir);
    // The panel's zones (3, 7, 3001-3005, 4009) on the demo map, their reward item, the
    // field bosses and the panel's counting texts.
    static void AddZones(fixtures::TableWriter& zones);
    static void AddItems(fixtures::TableWriter& items);
    static void AddMonsters(fixtures::TableWriter& monsters);
    static void AddTexts(std::vector<std::pair<int, std::string> >& texts);
    // The zone-opening frame (128119) of `zone`, whose notice's enter button opens the panel.
    static std::string OpeningFrame(int zone);

    explicit DungeonResponder(int mapId) : m_nMapId(mapId) {}
    // Reply bytes (server frames) to a frame of the game server; empty for other ids, for
    // another kind of entry and for a request too short to read.
    std::string answer(const loopback::ReceivedFrame& frame);

    static DungeonResponder& Shared();
    // The records are answered only once a zone has opened (the debug command): before, the
    // hero's entry ask finds none, so the to-do list does not keep reminding of the panel's
    // zones from the first frames.
    void Announce() { m_bAnnounced = true; }

private:
    std::string _Records() const;

    int m_nMapId;
    std::map<int, int> m_used;  // entries used per zone
    bool m_bAnnounced = false;
};

}  // namespace devserver
