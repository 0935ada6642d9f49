/*
 * Plays the server's part for a skill book with star maps and realms, and writes the tables,
 * layouts and effects those pages use. Answer() turns one request into the reply frames in sending
 * order, changing the heart and realm state held in the object; Tick() feeds it the connection's
 * frames and sends what comes back. The realm rules and the realm tables both come from
 * DemoRealms(), and the star rules and star table share StarCount(), so what the client reads from
 * disk agrees with how requests are judged.
 */
#include "devserver/SkillBookPlay.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "anim/AnimWriter.h"
#include "devserver/PlayFields.h"
#include "fixtures/EffectTable.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ProtocolServer.h"
#include "ui/BreakRealmLayouts.h"
#include "ui/RealmTipLayouts.h"
#include "ui/SkillBookLayouts.h"
#include "ui/SkillRealmLayouts.h"
#include "ui/SkillXinFaLayouts.h"

namespace devserver {

namespace {

const uint32_t kHeartState = 115101;
const uint32_t kHeartLight = 115102;
const uint32_t kStarMapTip = 115104;
const uint32_t kRealmRecord = 158101;
const uint32_t kRealmBreak = 158102;
const uint32_t kRealmStrong = 158103;
const uint32_t kAskHeartState = 115201;
const uint32_t kAskLight = 115202;
const uint32_t kAskStarMapTip = 115204;
const uint32_t kAskBreak = 158201;
const uint32_t kAskStrong = 158202;

// Indexed by map - 1; read through StarCount(), which checks the range. The sum, 180, is also the
// number of rows in the star table.
const int kStarCounts[SkillBookPlay::kMaps] = {15, 15, 15, 20, 20, 20, 25, 25, 25};
// The maps' names in the texts; the table's first column holds the map's key, which names its
// lit stars' picture ("<key>.png" on the map's sheet) and leads the star-map tip's name line.
const char* const kMapNames[SkillBookPlay::kMaps] = {"囚牛", "睚眦", "嘲风", "蒲牢", "狻猊",
                                                     "霸下", "狴犴", "负屃", "螭吻"};
const char* const kRealmNames[8] = {"初窥", "登堂", "入室", "小成", "大成", "圆满", "化境", "通神"};
const int kSlots = 11;
// Sets the distance from start to limit in DemoRealms(), and so how many strengthenings make
// RealmFull() true.
const int kStrengtheningsToFull = 4;
// Gain per strengthening at realm 1 and the first realm that has the slot; slots 6-8 stay 0|0.
const int kSlotGain[kSlots] = {50, 40, 10, 10, 250, 100, 0, 0, 0, 20, 50};
// The 9s lie above the last realm, 8, so those slots do not open in any realm.
const int kSlotFrom[kSlots] = {1, 1, 2, 2, 1, 1, 9, 9, 9, 3, 4};
const int kRealms = 8;
const int kExpLevels = 60;

std::string Frame(uint32_t id, const std::string& payload) { return loopback::EncodeServerFrame(id, payload); }

void Say(const std::string& line) { PlaySay(line.c_str()); }

std::string Pair(int a, int b) { return "{" + std::to_string(a) + ", " + std::to_string(b) + "}"; }

// The map and lit stars the next star follows: a complete map moves on to the next.
std::pair<int, int> NextStarBase(const loopback::HeartMethodState& s)
{
    // Map 0 means nothing is lit yet and counts as map 1 with no stars.
    int map = s.map == 0 ? 1 : s.map;
    int stars = s.map == 0 ? 0 : s.stars;
    // {1, 15} becomes {2, 0}. After the last star {9, 25} becomes {10, 0}, a map beyond kMaps,
    // which Light() has to rule out. The range test comes first because StarCount() is 0 past the
    // end and any star count would pass.
    if (map <= SkillBookPlay::kMaps && stars >= SkillBookPlay::StarCount(map)) {
        ++map;
        stars = 0;
    }
    return {map, stars};
}

// Writes one row per star, map by map, and then the experience table.
bool WriteStarTable(const std::string& root)
{
    const std::vector<fixtures::Column> columns = fixtures::LongyuanTableColumns();
    fixtures::TableWriter table(columns);
    for (int m = 1; m <= SkillBookPlay::kMaps; ++m) {
        const int count = SkillBookPlay::StarCount(m);
        for (int s = 1; s <= count; ++s) {
            const std::string name = kMapNames[m - 1];
            const bool skill = s == 5;       // the fifth star of a map teaches a skill
            const bool special = s == count;  // the last one is special: the strengthening rounds pass it
            // Cells are pairs of column number and value. For star 5 of map 2 this gives "2_5" in
            // column 4, 40 in column 10, 100 in column 13, level 1 in column 17 and skill 2 in
            // column 20.
            std::vector<std::pair<int, fixtures::Cell>> cells = {
                {1, uiw::StarMapNames()[static_cast<size_t>(m - 1)]},
                {3, name + "第" + std::to_string(s) + "星"},
                {4, std::to_string(m) + "_" + std::to_string(s)},
                {10, m == 1 ? 0 : 20 * m},  // true qi: the demo hero has none
                {13, 10 * m * s},           // copper
                {16, m <= 2 ? "必定成功" : "成功率较高"},
                {17, m <= 2 ? 1 : 10 * m},  // hero level
                {18, skill ? 1 : 0},
                {19, skill ? name + "心法" : ""},
                {20, skill ? m : 0},
                {21, special ? "圆满" : ""},
                {22, special ? name + "圆满" : ""},
            };
            // Attributes 24-30 (attack, defence, dodge, crit, life, inner force, stamina): one per star.
            const int attribute = 24 + (s - 1) % 7;
            // The raised attribute cycles with the star: star 1 raises column 24, star 7 column
            // 30, star 8 column 24 again. The other six get an explicit 0.
            for (int c = 24; c <= 30; ++c)
                cells.push_back({c, c == attribute ? 5 * m : 0});
            table.AddRow(fixtures::LayoutRow(columns, cells));
        }
    }
    fixtures::TableWriter exp(fixtures::LongyuanExpTableColumns());
    for (int level = 1; level <= kExpLevels; ++level)
        exp.AddRow({level, 0, 0, 10 * level, 0});
    return table.WriteFile(root + "/res/d_longyuan.res") && exp.WriteFile(root + "/res/d_longyuan_exp.res");
}

// The basic table gets a row for every realm, the break table one for each realm that can be left
// by a break-through.
bool WriteRealmTables(const std::string& root)
{
    const std::vector<fixtures::Column> basicColumns = fixtures::RealmBasicTableColumns();
    const std::vector<fixtures::Column> breakColumns = fixtures::RealmBreakTableColumns();
    fixtures::TableWriter basic(basicColumns);
    fixtures::TableWriter breaks(breakColumns);
    for (const SkillBookPlay::Realm& r : SkillBookPlay::DemoRealms()) {
        std::vector<std::pair<int, fixtures::Cell>> cells = {{1, r.level}, {2, r.name}};
        for (int slot = 0; slot < kSlots; ++slot) {
            // Start and limit share one text cell: slot 0 of realm 1 is "100|300". The eleven
            // slots fill columns 3-13 and their steps 17-27, which leaves 14 and 15 free for cost
            // and rate.
            cells.push_back({3 + slot, std::to_string(r.start[slot]) + "|" + std::to_string(r.limit[slot])});
            cells.push_back({17 + slot, r.step[slot]});
        }
        cells.push_back({14, r.strongCost});
        cells.push_back({15, r.strongRate});
        basic.AddRow(fixtures::LayoutRow(basicColumns, cells));
        // The last realm has no blessing limit and so no break row.
        if (r.blessMax > 0)
            breaks.AddRow(fixtures::LayoutRow(breakColumns, {{1, r.level},
                                                             {2, r.name},
                                                             {6, r.breakLevel},
                                                             {7, r.breakMoney},
                                                             {8, r.breakItem},
                                                             {14, r.blessMax}}));
    }
    return basic.WriteFile(root + "/res/d_realm_basic.res") && breaks.WriteFile(root + "/res/d_realm_break.res");
}


// A file that cannot be opened gives an empty string, which the callers treat as having no
// entries.
std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The caller makes sure four bytes exist at `at`. Going through uint8_t keeps bytes of 0x80 and
// above from being sign-extended.
uint32_t Be32At(const std::string& s, size_t at)
{
    return (static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8) | static_cast<uint8_t>(s[at + 3]);
}

// The entries of a texture table another writer left under root (none when absent); a
// table cut short keeps its whole entries.
std::vector<std::pair<std::string, int>> ReadTextureTable(const std::string& path)
{
    const std::string bytes = ReadWhole(path);
    std::vector<std::pair<std::string, int>> entries;
    if (bytes.size() < 4)
        return entries;
    const uint32_t count = Be32At(bytes, 0);
    size_t at = 4;
    // The stored count is not relied on alone: the loop also ends when fewer than four bytes
    // remain, which keeps the subtractions below from wrapping.
    for (uint32_t i = 0; i < count && at + 4 <= bytes.size(); ++i) {
        const uint32_t length = Be32At(bytes, at);
        // Compares by subtraction because at + 4 + length could overflow where size_t is 32 bits.
        // The first test has to precede the second, whose own subtraction would wrap on a length
        // that is too large; the 2 is the page count after the key.
        if (length > bytes.size() - at - 4 || bytes.size() - at - 4 - length < 2)
            break;
        const std::string key = bytes.substr(at + 4, length);
        at += 4 + length;
        const int pages = (static_cast<uint8_t>(bytes[at]) << 8) | static_cast<uint8_t>(bytes[at + 1]);
        at += 2;
        entries.emplace_back(key, pages);
    }
    return entries;
}

// The effects the book's pages and panels play: the star marker, a lit and a failed star,
// the flight to the bar, the selected realm, each realm's own, and the break-through's.
std::vector<fixtures::EffectRecord> BookEffects()
{
    std::vector<fixtures::EffectRecord> records;
    const struct {
        const char* key;
        int loop;
    } effects[] = {{"ui/activate", -1}, {"ui/259", 1},     {"ui/284", 1},     {"ui/267", -1},
                   {"ui/mb_jjhq", -1},  {"ui/mb_chu", -1}, {"ui/mb_gao", -1}, {"ui/mb_wu", -1},
                   {"ui/mb_xia", -1},   {"ui/mb_yi", -1},  {"ui/mb_ying", -1}, {"ui/mb_zun", -1},
                   {"ui/mb_sheng", -1}, {"ui/272", -1},    {"ui/271", 1},     {"ui/270", 1}};
    for (const auto& e : effects) {
        fixtures::EffectRecord r;
        r.key = e.key;
        r.action = 1;
        r.blend = 1;
        r.loop = e.loop;
        records.push_back(r);
    }
    return records;
}

}  // namespace

bool SkillBookPlay::WriteEffects(const std::string& root, const std::string& version)
{
    return AddEffectFolders(root, BookEffects(), version);
}

// Adds effects to a package that may already hold some: it writes an animation folder for each,
// then extends the texture table and the effect dictionary. Running it again adds no second entry.
// The keys in `effects` should be distinct, since the dictionary is checked against the existing
// file and not against the list itself. A failure part way leaves the files already written in
// place.
bool AddEffectFolders(const std::string& root, const std::vector<fixtures::EffectRecord>& effects,
                      const std::string& version)
{
    animw::BSpriteWriter sprite;
    const int piece = sprite.AddModule(0, 0, 40, 40);
    // Two identical animations of the one 40 by 40 piece; the offset of -20 is half its width. The
    // records of BookEffects() ask for action 1.
    for (int id = 0; id < 2; ++id)
        sprite.AddSimpleAnimation({animw::FrameModule{piece, -20, 40, 0}}, {1, 1});

    const std::string tablePath = root + "/res/d_texture.res";
    // Read before the table is rewritten below, so that entries from other writers survive.
    std::vector<std::pair<std::string, int>> table = ReadTextureTable(tablePath);
    // The set answers whether a folder is listed; the vector keeps the order of the file.
    std::set<std::string> listed;
    for (const auto& entry : table)
        listed.insert(entry.first);
    for (const fixtures::EffectRecord& e : effects) {
        const std::string folder = "animation/effect/" + e.key + "/";
        if (!animw::WriteAnimFolder(root, folder, sprite, 1))
            return false;
        // insert() reports true for a folder that was not listed, so an existing entry keeps its
        // page count.
        if (listed.insert(folder).second)
            table.emplace_back(folder, 1);
    }
    if (!animw::WriteFile(tablePath, animw::TextureTable(table)))
        return false;
    // The client reads the table of its installed resource version.
    if (!version.empty() && !animw::WriteFile(root + "/res/d_texture" + version + ".res", animw::TextureTable(table)))
        return false;

    // The effect table is one dictionary: the book's sections not in it yet go before its end.
    const std::string tablePathXml = root + "/Config/database/effect.xml";
    std::string theirs = ReadWhole(tablePathXml);
    std::vector<fixtures::EffectRecord> missing;
    // The closing tag is part of the search, so that "ui/mb_yi" is not taken as present because
    // "ui/mb_ying" is.
    for (const fixtures::EffectRecord& e : effects)
        if (theirs.find("<key>" + e.key + "</key>") == std::string::npos)
            missing.push_back(e);
    // With every key present the dictionary file is left untouched.
    if (missing.empty())
        return true;
    // This is a complete document; the sections between its opening and its last closing tag are
    // what gets merged.
    const std::string ours = fixtures::EffectTableXml(missing);
    const std::string open = "<plist version=\"1.0\">\n<dict>\n";
    const size_t oursBegin = ours.find(open);
    const size_t oursEnd = ours.rfind("</dict>");
    // The last closing tag belongs to the outer dictionary; a section's own one would come
    // earlier, and inserting there would nest the new sections inside it.
    const size_t theirsEnd = theirs.rfind("</dict>");
    // Without an existing file in this layout there is nothing to merge into, and the new document
    // is written whole.
    if (theirs.find(open) == std::string::npos || theirsEnd == std::string::npos || oursBegin == std::string::npos ||
        oursEnd == std::string::npos)
        return fixtures::WriteText(tablePathXml, ours);
    const size_t from = oursBegin + open.size();
    theirs.insert(theirsEnd, ours.substr(from, oursEnd - from));
    return fixtures::WriteText(tablePathXml, theirs);
}

// Gives 0 for a map outside 1-9, so callers that compare against it check the range themselves.
int SkillBookPlay::StarCount(int map) { return map >= 1 && map <= kMaps ? kStarCounts[map - 1] : 0; }

// Built in ascending order, because a realm's start values come from the limits of the one before.
// Slot 0 runs from 100 to 300 in steps of 50 in realm 1, and from 350 to 750 in steps of 100 in
// realm 2.
std::vector<SkillBookPlay::Realm> SkillBookPlay::DemoRealms()
{
    std::vector<Realm> realms(kRealms);
    for (int i = 0; i < kRealms; ++i) {
        Realm& r = realms[i];
        r.level = i + 1;
        r.name = kRealmNames[i];
        for (int slot = 0; slot < kSlots; ++slot) {
            // A slot not open yet keeps start, step and limit at 0, which RealmFull() counts as
            // full.
            if (r.level < kSlotFrom[slot])
                continue;
            r.step[slot] = kSlotGain[slot] * r.level;
            // A realm starts a little above the limit of the one before.
            r.start[slot] = r.level == kSlotFrom[slot] ? 2 * kSlotGain[slot] : realms[i - 1].limit[slot] + kSlotGain[slot];
            r.limit[slot] = r.start[slot] + kStrengtheningsToFull * r.step[slot];
        }
        // Realm 3 costs 200 and shows "85%". The rate is text for the table; Strengthen() does not
        // consult it.
        r.strongCost = r.level == 1 ? 0 : 100 * (r.level - 1);
        r.strongRate = r.level == 1 ? "100%" : std::to_string(100 - 5 * r.level) + "%";
        // The last realm is left without break values, and Break() refuses on its missing blessing
        // limit. Elsewhere the limit is 3 * level blessing steps, so realm 1 takes three attempts
        // and realm 2 six.
        if (r.level < kRealms) {
            r.breakLevel = r.level == 1 ? 1 : 10 * r.level;
            r.breakMoney = 100 * r.level;
            r.breakItem = "18138_1";
            r.blessMax = 3 * kBlessStep * r.level;
        }
    }
    return realms;
}

// Star 4 of map 1 comes next, and the one after it is the first that teaches a skill.
loopback::HeartMethodState SkillBookPlay::DemoHeart()
{
    loopback::HeartMethodState s;
    s.map = 1;
    s.stars = 3;
    return s;
}

// Three more strengthenings fill realm 1 and open the way to a break-through.
loopback::RealmRecord SkillBookPlay::DemoRealm()
{
    loopback::RealmRecord r;
    r.level = 1;
    r.strengthenings = 1;
    return r;
}

std::vector<fixtures::SkillGridSkill> SkillBookPlay::DragonSkills()
{
    fixtures::SkillGridSkill skill;
    skill.id = 3101;
    skill.name = "龙吟诀";
    skill.category = 2;
    skill.kind = 2;  // passive: it stays off the battle grid
    return {skill};
}

// Derived from DragonSkills(), so the ids follow any change made there.
std::vector<int> SkillBookPlay::DragonSkillIds()
{
    std::vector<int> ids;
    for (const fixtures::SkillGridSkill& s : DragonSkills())
        ids.push_back(s.id);
    return ids;
}

// With failEvery at 3, the third, sixth and ninth valid attempts to light a star fail; at 0 or
// below none does.
SkillBookPlay::SkillBookPlay(const loopback::HeartMethodState& heart, const loopback::RealmRecord& realm,
                             int failEvery)
    : m_heart(heart), m_realm(realm), m_failEvery(failEvery)
{
}

std::string SkillBookPlay::RealmFrame() const { return Frame(kRealmRecord, loopback::RealmPayload(m_realm)); }

// The frames are to be sent in the order returned. An id this play does not handle gives an empty
// list and changes nothing.
std::vector<std::string> SkillBookPlay::Answer(uint32_t id, const std::string& payload)
{
    switch (id) {
    case kAskHeartState:
        Say("heart method 115201: state 115101 {map " + std::to_string(m_heart.map) + ", stars " +
            std::to_string(m_heart.stars) + ", rounds " + std::to_string(m_heart.rounds) + "}");
        return {Frame(kHeartState, loopback::HeartMethodDataPayload(m_heart))};
    case kAskLight:
        return Light(payload);
    case kAskStarMapTip:
        return StarMapTip(payload);
    case kAskBreak:
        return Break();
    case kAskStrong:
        return Strengthen();
    default:
        return {};
    }
}

std::vector<std::string> SkillBookPlay::Light(const std::string& payload)
{
    PlayFields fields(payload);
    int32_t map = 0, star = 0;
    if (!fields.U8(map) || !fields.U8(star)) {
        Say("heart method 115202 cut short: not answered");
        return {};
    }
    const std::pair<int, int> base = NextStarBase(m_heart);
    // The first test matters once every map is complete: the base is then {10, 0}, and a request
    // for star 1 of map 10 would otherwise count as the next star.
    const bool next = base.first <= kMaps && map == base.first && star == base.second + 1;
    bool failed = !next;
    if (next) {
        // Requests for a wrong star are not counted, so they do not shift which attempt fails.
        ++m_attempts;
        failed = m_failEvery > 0 && m_attempts % m_failEvery == 0;
    }
    // A failure leaves the state alone, so the same star can be tried again. The narrowing loses
    // nothing, as both values were read as single bytes.
    if (!failed) {
        m_heart.map = static_cast<uint8_t>(map);
        m_heart.stars = static_cast<uint8_t>(star);
    }
    Say("heart method 115202 " + Pair(map, star) + ": " +
        (failed ? (next ? "the attempt fails" : "not the next star") : "lit") + " (115102 {" +
        std::to_string(m_heart.map) + ", " + std::to_string(m_heart.stars) + ", " + (failed ? "1" : "0") + "})");
    // A wrong star and a failed attempt get the same failure flag, together with the position as
    // it stands.
    std::vector<std::string> frames = {Frame(kHeartLight, loopback::HeartMethodLightPayload(m_heart, failed))};
    // With the last star lit the strengthening rounds begin: the full state shows them.
    if (!failed && map == kMaps && star == StarCount(kMaps))
        frames.push_back(Frame(kHeartState, loopback::HeartMethodDataPayload(m_heart)));
    return frames;
}

std::vector<std::string> SkillBookPlay::StarMapTip(const std::string& payload)
{
    PlayFields fields(payload);
    int32_t map = 0;
    if (!fields.U8(map) || map < 1 || map > kMaps) {
        Say("star map 115204 without a map of 1-9: not answered");
        return {};
    }
    // Maps before the current one were completed on the way; the current one counts once its last
    // star is lit.
    const bool complete = map < m_heart.map || (map == m_heart.map && m_heart.stars >= StarCount(map));
    Say("star map 115204 {" + std::to_string(map) + "}: 115104 " + Pair(map, complete ? 1 : 0));
    return {Frame(kStarMapTip, loopback::StarMapTipPayload(static_cast<uint8_t>(map), complete ? 1 : 0))};
}

// Slot 0 of realm 1 stands at 150 of 300 after one strengthening and reaches 300 after four. The
// open slots of a realm fill together, because each limit is the same number of steps from its
// start. A level outside 1-8 gives false, so callers check the level separately.
bool SkillBookPlay::RealmFull() const
{
    if (m_realm.level < 1 || m_realm.level > kRealms)
        return false;
    const Realm r = DemoRealms()[static_cast<size_t>(m_realm.level - 1)];
    for (int slot = 0; slot < kSlots; ++slot)
        if (r.start[slot] + m_realm.strengthenings * r.step[slot] < r.limit[slot])
            return false;
    return true;
}

// A break-through adds blessing on each attempt and succeeds when the realm's limit is reached.
// The refusals come first and leave the record unchanged.
std::vector<std::string> SkillBookPlay::Break()
{
    const std::vector<Realm> realms = DemoRealms();
    // Points into `realms`, which therefore has to stay alive as a local. It keeps showing the old
    // realm after the level is raised below.
    const Realm* row = m_realm.level >= 1 && m_realm.level <= kRealms ? &realms[m_realm.level - 1] : nullptr;
    std::string text;
    int32_t result = 0, value = 0;
    if (!row || row->blessMax <= 0) {
        text = "当前境界无法突破";
    } else if (!RealmFull()) {
        text = "境界属性未满，无法突破";
    } else {
        // The gain is reported on success as well, though the stored blessing is then back at 0. A
        // refusal reports 0, which with the text tells it from a failed attempt.
        value = kBlessStep;
        m_realm.bless += kBlessStep;
        if (m_realm.bless >= row->blessMax) {
            // The new realm starts from its own start values, so strengthenings and blessing both
            // return to 0.
            ++m_realm.level;
            m_realm.strengthenings = 0;
            m_realm.bless = 0;
            result = 1;
            text = "突破成功";
        } else {
            text = "突破失败，祝福值+" + std::to_string(kBlessStep);
        }
    }
    Say("realm 158201: " + text + " (158102 {realm " + std::to_string(m_realm.level) + ", bless " +
        std::to_string(m_realm.bless) + ", result " + std::to_string(result) + "})");
    // Built after the state has changed, so a success already carries the new realm.
    std::vector<std::string> frames = {
        Frame(kRealmBreak, loopback::RealmBreakPayload(m_realm, result, 1, value, text))};
    if (result == 1)  // the new realm's record
        frames.push_back(RealmFrame());
    return frames;
}

std::vector<std::string> SkillBookPlay::Strengthen()
{
    std::string text;
    int32_t result = 0;
    // Has to come before the test for full, which is false for an unknown realm and would let the
    // strengthening through.
    if (m_realm.level < 1 || m_realm.level > kRealms) {
        text = "境界尚未激活";
    } else if (RealmFull()) {
        text = "境界属性已达上限";
    } else {
        ++m_realm.strengthenings;
        result = 1;
        text = "强化成功";
    }
    Say("realm 158202: " + text + " (158103 {realm " + std::to_string(m_realm.level) + ", strengthenings " +
        std::to_string(m_realm.strengthenings) + ", result " + std::to_string(result) + "})");
    std::vector<std::string> frames = {Frame(kRealmStrong, loopback::RealmStrongPayload(m_realm, result, text))};
    // The record follows the reply when something changed; a refusal sends the reply alone.
    if (result == 1)
        frames.push_back(RealmFrame());
    return frames;
}

void SkillBookPlay::Tick(loopback::ProtocolServer& game, size_t mapReports)
{
    // mapReports is a running total. If it grew by several since the last tick, one record is
    // sent.
    if (mapReports > m_reports) {
        m_reports = mapReports;
        game.send(RealmFrame());
        Say("realm record 158101 {realm " + std::to_string(m_realm.level) + ", strengthenings " +
            std::to_string(m_realm.strengthenings) + ", bless " + std::to_string(m_realm.bless) + "}");
    }
    // frames() is read as the whole history, and m_seen marks how far it has been answered, so
    // each frame is handled once. This relies on the history growing at its end. Working on a
    // local list keeps the loop steady while replies are sent.
    const std::vector<loopback::ReceivedFrame> frames = game.frames();
    for (; m_seen < frames.size(); ++m_seen)
        for (const std::string& frame : Answer(frames[m_seen].messageId, frames[m_seen].payload))
            game.send(frame);
}

// Stops at the first writer that fails. WriteEffects merges with the texture and effect tables
// already under root, so any writer that replaces those tables has to run before this.
bool SkillBookPlay::WriteContent(const std::string& root, const std::string& version)
{
    return uiw::WriteSkillBookAssets(root) && uiw::WriteXinFaAssets(root) && uiw::WriteRealmPageAssets(root) &&
           uiw::WriteBreakRealmAssets(root) && uiw::WriteRealmTipAssets(root) && WriteStarTable(root) &&
           WriteRealmTables(root) && WriteEffects(root, version);
}

}  // namespace devserver
