#pragma once
// The game server's side of the skill book in the demo, from a kept state: the heart
// method (the map, its lit stars and the strengthening record), the martial realm (level,
// strengthenings at it, bless). It answers the state request 115201 with 115101, a light
// request 115202 with 115102 (a lit star, or a failure: every failEvery-th attempt and
// every request for another star than the next), a star-map tap 115204 with 115104, a
// break-through 158201 with 158102 and a strengthening 158202 with 158103; after each map
// the client loads it sends the realm record (158101). Each answer is printed on a line.
// The demo content holds the book's layouts and sheets and its four tables, whose rows
// the rules here read too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/SkillGridTables.h"
#include "loopback/SkillBookMessages.h"

namespace fixtures {
struct EffectRecord;
}

namespace loopback {
class ProtocolServer;
}

namespace devserver {

// Effects other writers' worlds play: a one-piece folder each (two animations, 0 and 1),
// added to the texture and effect tables already under root; an effect the tables list
// keeps its entry. With a version, the texture table is also written as that version's.
bool AddEffectFolders(const std::string& root, const std::vector<fixtures::EffectRecord>& effects,
                      const std::string& version = "");

class SkillBookPlay {
public:
    // One realm of the demo's tables: the eleven attribute slots (start, limit, gain per
    // strengthening), the true qi of one strengthening, and the break-through out of it.
    struct Realm {
        int level = 0;
        std::string name;
        int start[11] = {}, limit[11] = {}, step[11] = {};
        int strongCost = 0;
        std::string strongRate;
        int breakLevel = 0;  // hero level the break-through needs
        int breakMoney = 0;  // copper of one attempt
        std::string breakItem;  // "template_count"
        int blessMax = 0;    // the break-through succeeds once the bless reaches it
    };

    static const int kMaps = 9;
    static int StarCount(int map);  // stars of map 1-9, 0 outside
    static std::vector<Realm> DemoRealms();  // realms 1-8
    // Bless one break-through attempt adds.
    static const int kBlessStep = 10;

    explicit SkillBookPlay(const loopback::HeartMethodState& heart = DemoHeart(),
                           const loopback::RealmRecord& realm = DemoRealm(), int failEvery = 4);
    static loopback::HeartMethodState DemoHeart();  // map 1 with 3 stars lit
    static loopback::RealmRecord DemoRealm();       // realm 1, one strengthening
    // The hero's dragon-origin skills (category 2): rows of the skill table and, by id, in
    // the hero's skill list, so that the book shows its third label.
    static std::vector<fixtures::SkillGridSkill> DragonSkills();
    static std::vector<int> DragonSkillIds();

    // The server frames answering one request (none for another id or a short payload),
    // after the kept state has followed it; prints one line.
    std::vector<std::string> Answer(uint32_t id, const std::string& payload);
    // The realm record as 158101.
    std::string RealmFrame() const;

    // Every pass of the game loop: answers the requests that arrived since the last pass,
    // in order; once mapReports grew (the demo sent a map's content), the realm record.
    void Tick(loopback::ProtocolServer& game, size_t mapReports);

    const loopback::HeartMethodState& heart() const { return m_heart; }
    const loopback::RealmRecord& realm() const { return m_realm; }
    int lightAttempts() const { return m_attempts; }

    // The skill book's layouts and sheets (the pages, tips and panels) and the tables
    // "res/d_longyuan.res", "res/d_longyuan_exp.res", "res/d_realm_basic.res" and
    // "res/d_realm_break.res" under root.
    // version: the installed resource version whose texture table the client reads.
    static bool WriteContent(const std::string& root, const std::string& version = "");
    // The effects the book's pages and panels play: their folders, added to the texture
    // table and the effect table that the world's content wrote under root before; with a
    // version, the table is also written as that version's.
    static bool WriteEffects(const std::string& root, const std::string& version = "");

private:
    bool RealmFull() const;
    std::vector<std::string> Light(const std::string& payload);
    std::vector<std::string> StarMapTip(const std::string& payload);
    std::vector<std::string> Break();
    std::vector<std::string> Strengthen();

    loopback::HeartMethodState m_heart;
    loopback::RealmRecord m_realm;
    int m_failEvery;
    int m_attempts = 0;
    size_t m_seen = 0;
    size_t m_reports = 0;
};

}  // namespace devserver
