// Writes the seed corpora of the fuzz targets: <dir>/<target>/<seed>, every seed made by
// the project's fixture writers from the formats, so that fuzzing starts from files and
// frames the readers take whole.
//
// Usage: fuzz_seeds <dir>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FuzzTables.h"
#include "anim/AnimWriter.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTypeMessages.h"
#include "fixtures/CountryRecords.h"
#include "fixtures/AreaRecords.h"
#include "fixtures/BagRecords.h"
#include "fixtures/StoreRecords.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/GemRecords.h"
#include "fixtures/HeroRecords.h"
#include "fixtures/HeroSkillRecords.h"
#include "fixtures/LoginMessages.h"
#include "fixtures/MapLayouts.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/MonsterRecords.h"
#include "fixtures/NpcRecords.h"
#include "fixtures/PetRecords.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/SitdownRecords.h"
#include "fixtures/UpdateWriters.h"
#include "fixtures/WorldStateRecords.h"
#include "loopback/NoticeMessages.h"
#include "loopback/ChatMessages.h"
#include "loopback/GrowthMessages.h"
#include "loopback/LegendMessages.h"
#include "loopback/MountMessages.h"
#include "loopback/HorseWeaponMessages.h"
// fruit tree
#include "loopback/GodTreeMessages.h"
#include "loopback/HuntMessages.h"
// marriage
#include "fixtures/MarriageRecords.h"
#include "loopback/ProtocolServer.h"
#include "ui/ImageFixture.h"
#include "ui/LoginLayouts.h"
#include "ui/OptionsLayouts.h"
#include "fixtures/DownloadRewardRecords.h"
#include "fixtures/WaitingItems.h"
#include "fixtures/ShopMessages.h"
#include "fixtures/MultiChargeMessages.h"  // the cumulative-recharge rewards
#include "fixtures/FirstRechargeList.h"    // the first-recharge rewards
#include "fixtures/TaskMessages.h"
#include "fixtures/ExhibitConfig.h"
#include "fixtures/AmuletRecords.h"
#include "fixtures/ActivityRecords.h"
#include "loopback/FourBeastsMessages.h"
#include "loopback/TeamMessages.h"
#include "loopback/FriendMessages.h"
#include "loopback/GuildMessages.h"
#include "fixtures/CharacterMessages.h"
#include "fixtures/CompanionRecords.h"
#include "fixtures/SearchRecords.h"
#include "fixtures/VipTables.h"
#include "loopback/RankingMessages.h"
#include "loopback/ArenaMessages.h"
#include "loopback/GuildDiplomacyMessages.h"
#include "fixtures/SandFieldRecords.h"
#include "fixtures/ClassicBattleRecords.h"
#include "fixtures/OtherPlayerMessages.h"
#include "fixtures/TradeMessages.h"
#include "fixtures/StallMessages.h"
#include "fixtures/PromoterMessages.h"
#include "fixtures/RaceIslandRecords.h"
#include "fixtures/CountryVoteRecords.h"
#include "ui/UiWriter.h"
#include "VerUpdate/LZARI.h"

namespace {

// The folder the corpora go under. main copies argv[1] into it before it calls the first seeder,
// and Seed reads it for each path, so a seeder that ran earlier would build its paths from an
// empty root. No closing slash is needed, since Seed puts one between the folder, the target and
// the seed name.
std::string g_dir;
// Starts true and can only go to false: Seed clears it when a write fails, TableSeeds when its
// layouts do not line up with the targets. Nothing sets it back, so one failure anywhere is still
// known when main turns the flag into the exit status.
bool g_ok = true;

// The one place where seeds reach the disk. A failed write is reported and remembered in g_ok, yet
// the run goes on, so a single bad path does not cost the remaining seeds. The path is made of
// target and name alone: two seeds with the same pair would go to the same file, which matters for
// targets such as ui, hub_messages and friend_messages that several seeders fill.
void Seed(const std::string& target, const std::string& name, const fixtures::Bytes& bytes)
{
    if (!fixtures::WriteBytes(g_dir + "/" + target + "/" + name, bytes)) {
        std::fprintf(stderr, "fuzz_seeds: cannot write %s/%s\n", target.c_str(), name.c_str());
        g_ok = false;
    }
}

// Overload for seeds that are text or binary data held in a string. The bytes are taken through
// the string's iterators, so a zero byte inside the text is kept and no terminator is added; the
// work is then left to the overload above.
void Seed(const std::string& target, const std::string& name, const std::string& text)
{
    Seed(target, name, fixtures::Bytes(text.begin(), text.end()));
}

// Puts the selector bytes a target reads first in front of a payload, for example {0x34, 0x12} and
// "ab" become 34 12 61 62. The list holds uint8_t, so a brace with a non-constant int does not
// compile without a cast; that is why computed selectors are written as uint8_t(12 + i) or
// static_cast<uint8_t>(type).
fixtures::Bytes Prefixed(std::initializer_list<uint8_t> head, const fixtures::Bytes& body)
{
    fixtures::Bytes out(head);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Same join for payloads that the loopback encoders and text fixtures hand back as strings.
// Copying by iterator keeps embedded zero bytes, which binary payloads in a std::string rely on.
fixtures::Bytes Prefixed(std::initializer_list<uint8_t> head, const std::string& body)
{
    return Prefixed(head, fixtures::Bytes(body.begin(), body.end()));
}

// --- CDataParse: op bytes, then data the ops read in order ---------------------------
void DataParseSeeds()
{
    // The eleven values written here line up one to one with ops 0 to 10 below: op 0 reads the
    // I32, 1 the U32, 2 the I16, and so on up to 9 for String32 and 10 for String16. Adding a
    // value means adding its op at the same place, or the later ops read from the wrong offset.
    fixtures::ByteWriter w;
    w.I32(-7).U32(7).I16(-2).U16(2).I8(-1).U8(1).U8(1).U64(0x0102030405060708ull).Float(1.5f);
    w.String32("名字").String16("text");
    // Ops 0 to 10 consume the data written above. The five that follow, 14, 13, 11, 12 and a
    // second 0, have no value of their own in the data, so they run with the typed values already
    // used up.
    const std::vector<uint8_t> ops = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 13, 11, 12, 0};
    fixtures::Bytes seed;
    // The head byte packs two things: the number of ops in the upper seven bits and the byte order
    // in bit 0. Sixteen ops give 16 << 1 | 1 = 33; the shift binds tighter than the or, so no
    // brackets are needed. Seven bits allow at most 127 ops before the cast would drop a bit.
    seed.push_back(uint8_t(ops.size() << 1 | 1));  // big-endian
    seed.insert(seed.end(), ops.begin(), ops.end());
    seed.insert(seed.end(), w.bytes().begin(), w.bytes().end());
    Seed("dataparse", "typed", seed);
    // Passing false makes the writer little-endian, which has to agree with bit 0 of the head
    // byte: 3 << 1 = 6 leaves that bit clear. The three ops 0, 9, 2 match the I32, the String32
    // and the I16 written on the next line.
    fixtures::ByteWriter little(false);
    little.I32(5).String32("abc").I16(3);
    Seed("dataparse", "little", Prefixed({uint8_t(3 << 1), 0, 9, 2}, little.bytes()));
}

// --- skill / buff records ---------------------------------------------------------------
void RecordSeeds()
{
    // Two skill records back to back. Each is a U64, two I32, an I16 pair count and then the pairs
    // of I32. The first states 2 pairs, (1, -2) and (300, 400), and takes 8 + 4 + 4 + 2 + 16 = 34
    // bytes; the second states 0 and ends after 18. The count has to match the pairs, or the
    // second record would be read from the wrong place.
    fixtures::ByteWriter skills;
    skills.U64(0x1122334455667788ull).I32(3001).I32(4).I16(2).I32(1).I32(-2).I32(300).I32(400);
    skills.U64(9).I32(3002).I32(1).I16(0);
    Seed("records", "skills", Prefixed({1}, skills.bytes()));
    // Buff records differ from skills in their pairs: a U64, six I32 and an I16 count are followed
    // by pairs of one byte and one I32, five bytes each. The first record states 2 and carries
    // (-1, 50) and (7, -60), so negative keys and values are covered; the second has no pairs.
    fixtures::ByteWriter buffs;
    buffs.U64(1).I32(2001).I32(-11).I32(3600).I32(1).I32(2).I32(3).I16(2).I8(-1).I32(50).I8(7).I32(-60);
    buffs.U64(2).I32(2002).I32(0).I32(0).I32(0).I32(0).I32(0).I16(0);
    Seed("records", "buffs", Prefixed({0}, buffs.bytes()));
}

// --- movement messages of a mover: start move with path runs, a stop, a slide ---------------
void MoverSeeds()
{
    fixtures::ByteWriter start;
    // The I16 of 3 states how many run bytes follow, and exactly three do. Adding or dropping a
    // run byte means changing that count too.
    start.U64(7).I16(260).I16(135).I16(3).U8(0x44).U8(0x82).U8(0x40);
    Seed("mover", "start", Prefixed({0}, start.bytes()));
    fixtures::ByteWriter stop;
    stop.U64(7).I16(160).I16(135);
    Seed("mover", "stop", Prefixed({3}, stop.bytes()));
    // The stop payload is reused on purpose of layout: pick 8 also takes a U64 and two I16, twelve
    // bytes in all, so only the selector differs between the two seeds.
    Seed("mover", "moveto", Prefixed({8}, stop.bytes()));
}

// --- a player's appear record and messages ---------------------------------------------------
void PlayerSeeds()
{
    // An appear record with its lists filled: two path runs, a buff with one pair, two beast texts
    // and one id. The lists have different lengths, so a reader that mixes up two counts loses its
    // place in the record.
    fixtures::PlayerAppearRecord walker;
    walker.runs = {fixtures::Run(2, 3), fixtures::Run(4, 5)};
    fixtures::BuffRecord buff;
    buff.buffId = 1032;
    buff.pairs = {{1, 5}};
    walker.buffs = {buff};
    walker.beasts = {"1_2", "3_4"};
    walker.ids = {9};
    Seed("player", "appear", Prefixed({0}, walker.Encode()));
    // A fresh record and not a copy of the walker, so its lists keep their defaults and just the
    // two fields set here differ from a default player.
    fixtures::PlayerAppearRecord sitter;
    sitter.meditation = 1;
    sitter.status = 4096;
    Seed("player", "appear-meditating", Prefixed({0}, sitter.Encode()));
    // Message seeds: the first byte indexes the target's id list.
    fixtures::EquipmentRecord weapon;
    weapon.templateId = 501;
    weapon.extras = {{11, 1}, {12, 2}};
    Seed("player", "equip", Prefixed({21}, weapon.Encode()));
    Seed("player", "hp-and-max", Prefixed({15}, fixtures::IdAndInts(7, {150, 200})));
    Seed("player", "beasts", Prefixed({34}, fixtures::BeastList({"1_2", "4_1"})));
    Seed("player", "amulets", Prefixed({30}, fixtures::IdAndInts(7, {25, 41})));
    Seed("player", "rename", Prefixed({33}, fixtures::RenameRecord(7, "李四", 1)));
    // The sit-down record names role 7, the id the other messages of this target carry, and puts
    // one further id into the list that follows it. PetSeeds and HeroMessageSeeds encode the same
    // record type under other selectors.
    fixtures::SitdownRecord sit;
    sit.firstId = 7;
    sit.firstIds = {3};
    Seed("player", "sitdown", Prefixed({26}, sit.Encode()));
    // The order of the two ids differs between this message and the guild message below: 7, the id
    // used for the player in the other seeds here, comes second in this one and first in that one.
    // Swapping them would address another player.
    fixtures::ByteWriter team;
    team.U64(77).U64(7);
    Seed("player", "team", Prefixed({24}, team.bytes()));
    fixtures::ByteWriter guild;
    guild.U64(7).U64(5);
    Seed("player", "guild", Prefixed({25}, guild.bytes()));
    fixtures::GemRecord gem;
    gem.hole = 3;
    // Copied after hole is set to 3 and then moved to hole 4, so the two gems of the first piece
    // differ in their hole alone. The second piece reuses the hole 3 gem, which puts the same hole
    // under two pieces, 2 and 5.
    fixtures::GemRecord other = gem;
    other.hole = 4;
    fixtures::GemAllMessage gems;
    gems.pieces = {{2, {gem, other}}, {5, {gem}}};
    Seed("player", "gems", Prefixed({0xff}, gems.Encode()));
}

// --- a pet's appear record and messages --------------------------------------------------
// --- flood zone: 0 the zone text 103130, 1 the closed reward window 380; 2 a run of
// messages, each [byte: 0 or 1][16-bit length, low byte first][payload] ------------------
void FloodZoneSeeds()
{
    // Builds one zone text: kind, sub-kind and the JSON as a length-prefixed string. The lambda's
    // plain auto return type yields a copy of the bytes, so the result stays valid after the
    // temporary writer is gone.
    auto text = [](int kind, int subKind, const std::string& json) {
        return fixtures::ByteWriter().I32(kind).I32(subKind).String32(json).bytes();
    };
    Seed("flood_zone", "live",
         Prefixed({0}, text(4012, 1,
                            "{\"S_ADDUPDEATH1\":1,\"S_CURKILLNUM2\":3,\"groupmark\":2,\"target_1\":\"100\","
                            "\"target_2\":\"200\",\"zonemodelid\":3005}")));
    // Target texts a reader may not be able to use: one with letters among the digits and one that
    // is empty. The message around them is whole, so the trouble sits inside the JSON values and
    // not in the framing.
    Seed("flood_zone", "live-unknown-targets", Prefixed({0}, text(4012, 1, "{\"target_1\":\"1A3f\",\"target_2\":\"\"}")));
    // Sub-kind 2 in place of 1 selects the end of the zone, with its own JSON members. The
    // negative exp shows that the sign has to survive the parse.
    Seed("flood_zone", "end", Prefixed({0}, text(4012, 2, "{\"exp\":-5,\"result\":1,\"groupmark\":2}")));
    // The string's length prefix matches its text, so the message itself reads whole; it is the
    // JSON that stops after a colon. This reaches the parser's error path, which a cut message
    // would not.
    Seed("flood_zone", "garbled-json", Prefixed({0}, text(4012, 1, "{\"target_1\":")));
    Seed("flood_zone", "reward-closed", Prefixed({1}, fixtures::ByteWriter().I32(3005).bytes()));
    // The two targets swapped, then the second moved onto the first.
    fixtures::Bytes run{2};
    // The three texts are played in order as one input, so state left by one message meets the
    // next. Target 1 starts at 100 and target 2 at 200, then the values trade places, then target
    // 1 takes 100 back while target 2 is left empty.
    for (const char* json : {"{\"target_1\":\"100\",\"target_2\":\"200\"}", "{\"target_1\":\"200\",\"target_2\":\"100\"}",
                             "{\"target_1\":\"100\",\"target_2\":\"\"}"}) {
        const fixtures::Bytes message = text(4012, 1, json);
        // Each message gets a kind byte of 0 and a 16-bit length with the low byte first, unlike
        // the big-endian numbers inside it. The first text has 35 characters, so its message is 4
        // + 4 + 4 + 35 = 47 bytes and is framed as 00 2F 00. A message above 65535 bytes would
        // lose the upper part of its length.
        run.push_back(0);
        run.push_back(static_cast<uint8_t>(message.size() & 0xff));
        run.push_back(static_cast<uint8_t>(message.size() >> 8));
        run.insert(run.end(), message.begin(), message.end());
    }
    Seed("flood_zone", "target-swaps", run);
}

// --- story zone: 0 the record 128101, 1 the goals 128102, 2 a kill 128109, 3 the elapsed
// time 128110, 4 one goal 128111, 5 the finish 128103, 6 the closed reward display 380 ----
void StoryZoneSeeds()
{
    // Zone 1000 runs through the function: the record, the finish message and the closed reward
    // display all carry it, so a session that is fed several of these sees one zone.
    fixtures::RaidZoneRecord record;
    record.zoneId = 1000;
    record.bestTime = 90;
    Seed("story_zone", "record", Prefixed({0}, fixtures::StoryZoneRecordMessage(record)));
    Seed("story_zone", "goals", Prefixed({1}, fixtures::StoryZoneGoalsMessage({{20103, 6}, {20104, 1}})));
    // The same encoder as the whole goals message, shortened by the fixture's cut helper, so the
    // bytes that remain are genuine ones and the damage is just the early end.
    Seed("story_zone", "goals-cut", Prefixed({1}, fixtures::ZoneTypeCut(fixtures::StoryZoneGoalsMessage({{20104, 1}}), 27)));
    Seed("story_zone", "kill", Prefixed({2}, fixtures::StoryZoneKillMessage(20103, 2)));
    Seed("story_zone", "elapsed", Prefixed({3}, fixtures::StoryZoneElapsedMessage(40)));
    Seed("story_zone", "goal", Prefixed({4}, fixtures::StoryZoneGoalMessage({20105, 3})));
    // A finish with an empty item list: the counts and the zone id are present, but there is
    // nothing to show. The list being empty has to leave the trailing values readable.
    Seed("story_zone", "finish", Prefixed({5}, fixtures::ZoneRewardItemsMessage({}, 0, 1000)));
    Seed("story_zone", "reward-closed", Prefixed({6}, fixtures::ByteWriter().I32(1000).bytes()));
}

// --- wave-defence HUD: a run of script strings, each [16-bit length, low byte first]
// [payload][byte of frame time in tenths of a second] ----------------------------------------
void WaveZoneSeeds()
{
    // Joins messages into one stream, each framed by a low-byte-first 16-bit length in front and
    // one byte of frame time behind. The time is in tenths, so 10 stands for one second and 30 for
    // three. The length covers the message alone; counting the time byte as well would shift the
    // following frames.
    auto run = [](const std::vector<std::pair<fixtures::Bytes, uint8_t>>& strings) {
        fixtures::Bytes out;
        for (const auto& s : strings) {
            out.push_back(static_cast<uint8_t>(s.first.size() & 0xff));
            out.push_back(static_cast<uint8_t>(s.first.size() >> 8));
            out.insert(out.end(), s.first.begin(), s.first.end());
            out.push_back(s.second);
        }
        return out;
    };
    // Three states that set different members: a wave with its texts, a countdown with a time
    // text, and a bare message text. What is not set keeps the fixture's default, so each state
    // exercises its own part of the display.
    fixtures::WaveZoneState wave;
    wave.type = 1;
    wave.progress = 40;
    wave.boci = "第3波";
    wave.shunxu = "东门";
    fixtures::WaveZoneState countdown;
    countdown.type = 2;
    countdown.progress = 60;
    countdown.time = "15";
    fixtures::WaveZoneState message;
    message.progress = 100;
    message.showstr = "守住了";
    // Encoded once because it serves three seeds: alone, as the start of the three-step run and in
    // front of the cut message.
    const fixtures::Bytes waveText = fixtures::WaveZoneTextMessage(wave);
    Seed("wave_zone", "wave", run({{waveText, 10}}));
    // Three messages in one input, held for 0.1, 3.0 and 0.1 seconds. The display passes from wave
    // to countdown to message without being rebuilt, which single-message seeds cannot show.
    Seed("wave_zone", "wave-countdown-message",
         run({{waveText, 1}, {fixtures::WaveZoneTextMessage(countdown), 30}, {fixtures::WaveZoneTextMessage(message), 1}}));
    // Written as raw JSON because the state fixture fills typed members: here progress is a string
    // where a number is usual, and boci a number where the fixture takes text.
    Seed("wave_zone", "progress-text",
         run({{fixtures::WaveZoneTextMessage("{\"zonemodelid\":3001,\"type\":1,\"progress\":\"50\",\"boci\":3}"), 1}}));
    Seed("wave_zone", "not-an-object", run({{fixtures::WaveZoneTextMessage("[3001]"), 1}}));
    Seed("wave_zone", "other-kind", run({{fixtures::WaveZoneTextMessage(fixtures::WaveZoneJson(wave), 4012), 1}}));
    // The cut message comes after a whole one, so the reader already holds a good state when it
    // meets the broken frame. The frame's length is taken after the cut, so the stream's own
    // framing stays correct.
    Seed("wave_zone", "cut", run({{waveText, 1}, {fixtures::ZoneTypeCut(waveText, 14), 1}}));
}

// --- prison: first byte bit 0 opens the window first, bit 1 closes it after; then 103134 ----
void PrisonZoneSeeds()
{
    // The selector is a pair of flags and not an index: 0 leaves the window alone, 1 opens it
    // before the message, and 3 opens it first and closes it afterwards. The last two seeds use 1,
    // so their message arrives with the window open.
    Seed("prison_zone", "info", Prefixed({0}, fixtures::PrisonInfoMessage(7, 3661)));
    Seed("prison_zone", "info-open", Prefixed({3}, fixtures::PrisonInfoMessage(2, 4294969)));
    // Zero for the first value and the smallest 32-bit number for the second: negating or scaling
    // that one in 32 bits overflows.
    Seed("prison_zone", "info-last", Prefixed({1}, fixtures::PrisonInfoMessage(0, INT32_MIN)));
    Seed("prison_zone", "info-cut", Prefixed({1}, fixtures::ZoneTypeCut(fixtures::PrisonInfoMessage(9, 60), 7)));
}

// --- maze: 0 the floor change 145101, 1 the floor reward 145102, 2 the indications 103130,
// 3 the direction window's 10056, 4 the pass window's 10054 ----
void MazeZoneSeeds()
{
    Seed("maze_zone", "floor", Prefixed({0}, fixtures::MazeFloorMessage(1, 12, 5)));
    Seed("maze_zone", "floor-none", Prefixed({0}, fixtures::MazeFloorMessage(3, 0, 0, false)));
    Seed("maze_zone", "floor-wide", Prefixed({0}, fixtures::MazeFloorMessage(1, 123, -4)));
    Seed("maze_zone", "floor-cut", Prefixed({0}, fixtures::ZoneTypeCut(fixtures::MazeFloorMessage(1, 7, 5), 6)));
    // One reward record serves three seeds: the whole message 145102, its cut form, and the pass
    // window's payload at the end. The numbers are set once so that both displays are fed the same
    // floor, time and amounts.
    fixtures::MazeRewardRecord reward;
    reward.id = 77;
    reward.passFigure = 12;
    reward.usedSeconds = 3661;
    reward.boundGold = 500;
    reward.experience = 25000;
    reward.trueQi = 40;
    Seed("maze_zone", "reward", Prefixed({1}, fixtures::MazeRewardMessage(reward)));
    Seed("maze_zone", "reward-cut", Prefixed({1}, fixtures::ZoneTypeCut(fixtures::MazeRewardMessage(reward), 27)));
    // A raw string literal, so the quotes need no escapes. The keys are numbers written as text,
    // as JSON requires, and the values are plain integers.
    Seed("maze_zone", "indications", Prefixed({2}, fixtures::MazeIndicationMessage(R"({"41101":2,"41102":5})")));
    Seed("maze_zone", "indication-braces", Prefixed({2}, fixtures::MazeIndicationMessage("{}")));
    Seed("maze_zone", "indication-other", Prefixed({2}, fixtures::MazeIndicationMessage("", 4012)));
    // The explicit length of 4 is needed: the literal holds zero bytes, and anything that stopped
    // at the first one would write a single byte. The bytes 03 00 00 00 are the number 3 with the
    // low byte first, not in the writer's default big-endian order.
    Seed("maze_zone", "dir", Prefixed({3}, fixtures::ByteWriter().Raw("\x03\0\0\0", 4).bytes()));
    // Kept in a named string so that data() and size() refer to the same live buffer. The payload
    // is binary, so its length has to come from size() and not from a search for a terminator.
    const std::string pass = fixtures::MazePassPayload(reward);
    Seed("maze_zone", "pass", Prefixed({4}, fixtures::ByteWriter().Raw(pass.data(), pass.size()).bytes()));
}

// --- plum-blossom formation: 0 the zone text 103130, 1 the closed reward display 380, 2 the
// info HUD's JSON text, 3 a cell name of the formation map ---------------------------------
void PlumZoneSeeds()
{
    // One JSON text feeds four seeds: wrapped as a zone text, wrapped under another kind and
    // sub-kind, cut, and handed bare to the HUD under selector 2. The text is the same in all of
    // them, so differences in the result come from the path it takes.
    const std::string info = "{\"remaintime\":3725,\"zonetime\":90,\"hitnum\":250,\"exp\":40,\"curcombo\":24,"
                             "\"bosshp\":4200}";
    Seed("plum_zone", "info", Prefixed({0}, fixtures::PlumZoneTextMessage(info)));
    Seed("plum_zone", "info-other-sub", Prefixed({0}, fixtures::PlumZoneTextMessage(info, 4011, 2)));
    Seed("plum_zone", "info-cut", Prefixed({0}, fixtures::ZoneTypeCut(fixtures::PlumZoneTextMessage(info), 20)));
    Seed("plum_zone", "reward-closed", Prefixed({1}, fixtures::ByteWriter().I32(42121).bytes()));
    Seed("plum_zone", "hud-text", Prefixed({2}, fixtures::Bytes(info.begin(), info.end())));
    // Valid JSON whose members have unexpected kinds: a string, a fraction and an array where the
    // good text has integers. A reader that converts without checking the kind is what this
    // reaches.
    const std::string wrongKinds = "{\"hitnum\":\"9\",\"bosshp\":2.5,\"remaintime\":[1]}";
    Seed("plum_zone", "hud-wrong-kinds", Prefixed({2}, fixtures::Bytes(wrongKinds.begin(), wrongKinds.end())));
    // The names end in numbers of one and two digits, so the cell number has to be parsed and not
    // taken from a fixed place. They go in without length or terminator: the rest of the input
    // after the selector is the name.
    for (const char* name : {"StaticImage6", "StaticImage29", "StaticImage30"}) {
        const std::string n = name;
        Seed("plum_zone", std::string("cell-") + name, Prefixed({3}, fixtures::Bytes(n.begin(), n.end())));
    }
}

// --- drill ground: 0 the zone text 103130, 1 the ranking 103131; 2 a run of messages,
// each [byte: 0 or 1][16-bit length, low byte first][payload] ---------------------------
void DrillZoneSeeds()
{
    // Held by name because the cut seed shortens this very message; the ranking below is reused
    // three times, whole, cut and as the first step of the run.
    const fixtures::Bytes action =
        fixtures::ZoneTextMessage(4003, 1, fixtures::DrillActionJson(1, 123, 480, 4, 123, 500));
    const fixtures::Bytes ranking =
        fixtures::DrillRankingMessage(fixtures::DrillRankingJson({{50, "a", 1}, {40, "张三李四王五赵六钱七", 2}}));
    Seed("drill_zone", "action", Prefixed({0}, action));
    Seed("drill_zone", "action-cut", Prefixed({0}, fixtures::ZoneTypeCut(action, 20)));
    Seed("drill_zone", "time", Prefixed({0}, fixtures::ZoneTextMessage(4003, 4, "{\"time\":300}")));
    Seed("drill_zone", "result", Prefixed({0}, fixtures::ZoneTextMessage(4003, 5, fixtures::DrillResultJson(30000, 24))));
    // The object is well formed, but the members carry a string, an array and a number under their
    // names, so the checks on each member's kind are exercised apart from the JSON syntax.
    Seed("drill_zone", "wrong-kinds",
         Prefixed({0}, fixtures::ZoneTextMessage(4003, 1, "{\"actiontype\":\"2\",\"curcombom\":[1],\"maxjifen\":7}")));
    Seed("drill_zone", "not-object", Prefixed({0}, fixtures::ZoneTextMessage(4003, 5, "[1]")));
    Seed("drill_zone", "ranking", Prefixed({1}, ranking));
    Seed("drill_zone", "ranking-cut", Prefixed({1}, fixtures::ZoneTypeCut(ranking, 30)));
    Seed("drill_zone", "ranking-not-objects", Prefixed({1}, fixtures::DrillRankingMessage("[{\"jifen\":1},3]")));
    // A ranking of two, then one of one, then a combo broken.
    fixtures::Bytes run{2};
    // The elements have to share one type for the braces to form a list, which std::make_pair
    // ensures: each is an int with the message bytes. The int is the selector of the step, 1 for a
    // ranking and 0 for a zone text.
    for (const auto& m : {std::make_pair(1, ranking),
                          std::make_pair(1, fixtures::DrillRankingMessage(fixtures::DrillRankingJson({{9, "b", 1}}))),
                          std::make_pair(0, fixtures::ZoneTextMessage(4003, 1, fixtures::DrillActionJson(-1, 0, 0, 0, 0, 0)))}) {
        // Same framing as in FloodZoneSeeds, except that the kind byte now varies per message. The
        // second ranking is shorter than the first, so a row left over from the longer list would
        // show, and the last step sends -1 as the action.
        run.push_back(static_cast<uint8_t>(m.first));
        run.push_back(static_cast<uint8_t>(m.second.size() & 0xff));
        run.push_back(static_cast<uint8_t>(m.second.size() >> 8));
        run.insert(run.end(), m.second.begin(), m.second.end());
    }
    Seed("drill_zone", "run", run);
}

// The country-war zone's target: first byte 0 battle information, 1 impact, 2 rewards,
// 3 car damage, 4 ranking, 5 the siege car's shot, 6 the siege-car panel's 448.
void CountryWarSeeds()
{
    // A battle record with a coordinate below zero and an end time below zero, -24 and -5, so
    // signs have to survive the reading. The encoded bytes are kept in battle, since the cut seed
    // needs the same message.
    fixtures::CountryBattleInfoSpec info;
    info.side = 7;
    info.holder = 0x100;
    info.name = "holder";
    info.sealX = 5350;
    info.sealY = -24;
    info.held = 30;
    info.end = -5;
    const fixtures::Bytes battle = fixtures::CountryBattleInfoMessage(info);
    Seed("country_war", "battle-info", Prefixed({0}, battle));
    Seed("country_war", "battle-info-cut", Prefixed({0}, fixtures::CountryCut(battle, 20)));
    Seed("country_war", "impact", Prefixed({1}, fixtures::CountryImpactMessage(4, 0, 0, 0x100)));
    // Type 9 against the 4 of the seed above, with otherwise plain values, so the reader's choice
    // by type is what differs and the length stays that of a good message.
    Seed("country_war", "impact-bad-type", Prefixed({1}, fixtures::CountryImpactMessage(9, 5, 5, 1)));
    Seed("country_war", "reward", Prefixed({2}, fixtures::CountryRewardMessage(100, 200)));
    Seed("country_war", "damage", Prefixed({3}, fixtures::CountryCarDamageMessage(1, 2, 3)));
    fixtures::CountryRankRow row;
    row.first = "a";
    row.second = "b";
    row.count1 = 5;
    row.count2 = 7;
    Seed("country_war", "rank", Prefixed({4}, fixtures::CountryRankMessage({row})));
    Seed("country_war", "shot", Prefixed({5}, fixtures::CountryShotPayload(12330, 4, 100, 60)));
    Seed("country_war", "shot-cut", Prefixed({5}, fixtures::CountryCut(fixtures::CountryShotPayload(0, 1, 2, 3), 12)));
    // The panel's payload is two 32-bit numbers. The three seeds vary one thing each: 12330 is
    // also the car of the shot seed, 4 is another id, and the last one stops after the first
    // number, four bytes short.
    Seed("country_war", "car", Prefixed({6}, fixtures::ByteWriter().I32(12330).I32(0).bytes()));
    Seed("country_war", "car-unknown", Prefixed({6}, fixtures::ByteWriter().I32(4).I32(0).bytes()));
    Seed("country_war", "car-cut", Prefixed({6}, fixtures::ByteWriter().I32(12330).bytes()));
}

// The seven-warrior zone's target: first byte 0 a scene item added, 1 removed, 2 the reward
// display over; the zone holds the holes 0x10 and 0x20 of floor 4001.
void SevenWarriorSeeds()
{
    using fixtures::ByteWriter;
    // A scene item is 8 + 4 + 1 + 2 + 2 + 4 + 8 = 29 bytes: id, kind, a byte, two 16-bit positions
    // and two closing values. Id 0x30 is new to the zone, while the next seed repeats 0x10, which
    // the zone already holds, and the third carries kind 153 in place of 154.
    Seed("seven_warrior", "hole", Prefixed({0}, ByteWriter().U64(0x30).U32(154).I8(1).I16(120).I16(80).I32(0).U64(0).bytes()));
    Seed("seven_warrior", "hole-again", Prefixed({0}, ByteWriter().U64(0x10).U32(154).I8(1).I16(1).I16(2).I32(0).U64(0).bytes()));
    Seed("seven_warrior", "other-kind", Prefixed({0}, ByteWriter().U64(0x31).U32(153).I8(1).I16(1).I16(2).I32(0).U64(0).bytes()));
    // The leading I16 counts the ids. Here 2 is right, and the list mixes 0x99, which the zone
    // does not hold, with 0x20, which it does, so an unknown id has to be passed over without
    // ending the loop. In the next seed the count says 3 with two ids behind it.
    Seed("seven_warrior", "gone", Prefixed({1}, ByteWriter().I16(2).U64(0x99).U64(0x20).bytes()));
    Seed("seven_warrior", "gone-cut", Prefixed({1}, ByteWriter().I16(3).U64(0x10).U64(0x20).bytes()));
    Seed("seven_warrior", "shown", Prefixed({2}, ByteWriter().I32(4001).bytes()));
    // The zone is floor 4001, so 4002 names a floor other than the one being shown. Comparing this
    // with the seed above separates the match from the mismatch.
    Seed("seven_warrior", "shown-other", Prefixed({2}, ByteWriter().I32(4002).bytes()));
}

// One message of each of the target's fourteen kinds, selectors 0 to 13. Zone 3002 appears in most
// of them, so the records, the team, the invitation and the opening speak of the same zone.
void ZoneMessageSeeds()
{
    fixtures::RaidZoneRecord raid;
    raid.zoneId = 3002;
    raid.clearCount = 1;
    raid.stars = 2;
    fixtures::ZoneTeamRecord team;
    team.zoneId = 3002;
    fixtures::ZoneItemRecord item;
    item.templateId = 501;
    item.attributes = {{1, 10}};
    // The first byte picks the message in the target's order.
    Seed("zone_messages", "records", Prefixed({0}, fixtures::ZoneRecordsMessage({raid})));
    Seed("zone_messages", "team-records", Prefixed({1}, fixtures::ZoneTeamRecordsMessage({team})));
    Seed("zone_messages", "reward-items", Prefixed({2}, fixtures::ZoneRewardItemsMessage({item}, 0, 3002)));
    Seed("zone_messages", "chosen-reward", Prefixed({3}, fixtures::ZoneChosenRewardMessage(item)));
    Seed("zone_messages", "pending", Prefixed({4}, fixtures::ZonePendingRewardsMessage({{3002, 1}})));
    // The selector is tied to the target's order of messages, so inserting a message there shifts
    // the numbers from that point on. ZoneWindowSeeds sends the same invite and answer under 0 and
    // 1, where here they are 8 and 9, because that target has its own order.
    Seed("zone_messages", "auto-begin", Prefixed({5}, fixtures::ZoneAutoBeginMessage(30, 3002)));
    Seed("zone_messages", "sweep-begin", Prefixed({6}, fixtures::ZoneSaodangBeginMessage(60, 0, 2, 1)));
    Seed("zone_messages", "sweep-end", Prefixed({7}, fixtures::ZoneSaodangEndMessage(1, 1, 1)));
    Seed("zone_messages", "invite", Prefixed({8}, fixtures::ZoneTeamInviteMessage(7, "name", 3002, 30, 60)));
    Seed("zone_messages", "answer", Prefixed({9}, fixtures::ZoneTeamAnswerMessage(1, 8, 3002)));
    Seed("zone_messages", "opened", Prefixed({10}, fixtures::ZoneOpenedMessage(3002)));
    Seed("zone_messages", "flood-apply", Prefixed({11}, fixtures::FloodApplyMessage({"a"}, {1}, 2)));
    Seed("zone_messages", "text", Prefixed({12}, fixtures::ZoneTextMessage(9100, 101, "{}")));
    Seed("zone_messages", "reward-closed", Prefixed({13}, fixtures::ByteWriter().I32(3002).bytes()));
}

// A pet's appear record under selector 0 and its messages under 1 to 5. Pet 5001 and owner 900 are
// used throughout, so the messages address the same pair.
void PetSeeds()
{
    fixtures::PetAppearRecord walker;
    walker.runs = {fixtures::Run(2, 3), fixtures::Run(0, 2)};
    fixtures::BuffRecord buff;
    buff.buffId = 1032;
    buff.pairs = {{1, 5}};
    // Two copies of one buff, of which the second gets its own instance id on the next line.
    // Without that the list would hold the same instance twice, a different case from two buffs of
    // one kind.
    walker.buffs = {buff, buff};
    walker.buffs[1].instanceId = 2;
    walker.level = 90;
    Seed("pet", "appear", Prefixed({0}, walker.Encode()));
    fixtures::PetAppearRecord sitter;
    sitter.sitdown = 1;
    Seed("pet", "appear-meditating", Prefixed({0}, sitter.Encode()));
    // Message seeds: the first byte indexes the target's id list.
    fixtures::PetJumpRecord jump;
    Seed("pet", "jump", Prefixed({1}, jump.Encode()));
    // The record is changed in place after the first seed has been written, so the two jumps
    // differ in the stage alone. Seed has already stored the earlier bytes and is not affected.
    jump.stage = 2;
    Seed("pet", "jump-second", Prefixed({1}, jump.Encode()));
    fixtures::ByteWriter slide;
    slide.U64(5001).I16(300).I16(200);
    Seed("pet", "moveto", Prefixed({2}, slide.bytes()));
    // Both attribute seeds use one layout, the pet's id, an attribute number and a value. Only the
    // number differs, 1 against 5, so the same 30 is taken as a level in one and as health in the
    // other.
    Seed("pet", "attr-level", Prefixed({3}, fixtures::PetAttrRecord(5001, 1, 30)));
    Seed("pet", "attr-hp", Prefixed({3}, fixtures::PetAttrRecord(5001, 5, 30)));
    fixtures::SitdownRecord sit;
    sit.kind = 2;
    sit.firstId = 900;
    sit.firstIds = {5001};
    Seed("pet", "sitdown", Prefixed({4}, sit.Encode()));
    Seed("pet", "owner-rename", Prefixed({5}, fixtures::OwnerRenameRecord(900, "名字")));
}

// --- a monster's table row, appear record and messages --------------------------------------
// First byte 0/1: the level or template table; else a pet message id by index (1 + i).
void PetDataSeeds()
{
    fixtures::PetTables tables;
    // The row object is encoded by ToRow below and keeps its defaults apart from two texts. Both
    // are lists in one cell: entries part at the semicolon, and in the items each entry has an id
    // and a count joined by an underscore.
    fixtures::PetInfoRow fox;
    fox.items = "1001_2;1002_5";
    fox.shiftSkills = "301;302";
    tables.pets = {fox};
    fixtures::PetLevelRow level;
    tables.levels = {level};
    // The table is built from the same column list the reader expects, and a row must have one
    // cell per column in that order. Plain gives the table uncompressed, as the target takes it
    // behind the selector.
    fixtures::TableWriter info(fixtures::PetInfoTableColumns());
    info.AddRow(fox.ToRow());
    fixtures::TableWriter levels(fixtures::PetAttributeTableColumns());
    levels.AddRow(level.ToRow());
    Seed("pet_data", "levels", Prefixed({0}, levels.Plain()));
    Seed("pet_data", "templates", Prefixed({1}, info.Plain()));
    // One pet with a skill, added and training attributes and both state numbers set. Its encoding
    // is shared by the list and by the messages that consist of a single pet record, so those
    // seeds differ in their id alone.
    fixtures::PetInstRecord pet;
    pet.instanceId = 7001;
    pet.skills = {fixtures::SkillRecord{71, 301, 2, {{1, 2}}, -1}};
    pet.added = {{11, 4}};
    pet.training = {{11, 1}};
    pet.relive = 30;
    pet.fighting = 1;
    // The target's message ids in order: 110101 110102 110103 110104 110105 110106 110107
    // 110108 110109 110110 110112 110115, picked by the first byte modulo 12.
    Seed("pet_data", "list", Prefixed({12}, fixtures::PetListMessage({pet})));
    // Position in this array is the index in the id list less one: add is 110102, change 110103,
    // die 110106 up to rest 110109. The two null entries hold the places of 110104 and 110105,
    // whose payloads are not a pet record; they get their own seeds further down.
    const char* records[] = {"add", "change", nullptr, nullptr, "die", "relive", "fight", "rest"};
    // Adding 12 keeps the selector clear of 0 and 1, which choose the tables, while the remainder
    // by 12 still gives the index. For i = 5 the byte is 17, 17 modulo 12 is 5, and that is
    // 110106, the die message. The later seeds follow the same rule: 15 gives 110104 and 23 gives
    // 110115.
    for (uint8_t i = 1; i <= 8; ++i)
        if (records[i - 1]) Seed("pet_data", records[i - 1], Prefixed({uint8_t(12 + i)}, pet.Encode()));
    Seed("pet_data", "clear-cd", Prefixed({22}, pet.Encode()));
    // The fit result takes the place left open by the first null entry: 15 modulo 12 is 3, which
    // is 110104. The attribute message below takes the second with 16.
    Seed("pet_data", "fit", Prefixed({15}, fixtures::PetFitResultMessage(7001, 2, 1, {{11, 5}})));
    Seed("pet_data", "attr", Prefixed({16}, fixtures::PetAttrRecord(7001, 16, 20)));
    Seed("pet_data", "skills",
         Prefixed({21}, fixtures::PetSkillShiftMessage(7001, {fixtures::SkillRecord{72, 302, 1, {}, -1}})));
    Seed("pet_data", "ml", Prefixed({23}, fixtures::PetMLResultMessage(7002, 1, 1, {{11, 5}})));
}

// First byte 0: 246 (template id, host-order float seconds); 1: 248 (template id);
// 2: 216 (template id); 3: 218 (template id).
void PetPanelSeeds()
{
    fixtures::ByteWriter open;
    open.U32(1).Float(125.0f);
    Seed("pet_panels", "countdown", Prefixed({0}, open.bytes()));
    fixtures::ByteWriter shortOne;
    shortOne.U32(1).Float(0.5f);
    Seed("pet_panels", "countdown-short", Prefixed({0}, shortOne.bytes()));
    // A template id alone is the whole message for selectors 1, 2 and 3, so one four-byte payload
    // serves three seeds and only the route differs.
    fixtures::ByteWriter page;
    page.U32(7);
    Seed("pet_panels", "page", Prefixed({1}, page.bytes()));
    Seed("pet_panels", "window-open", Prefixed({2}, page.bytes()));
    Seed("pet_panels", "window-gained", Prefixed({3}, page.bytes()));
}

// The companion panels: the first byte modulo 5 picks 152101, 137251, 10060, 10062, 10072.
void CompanionSeeds()
{
    // The fourth argument lists the signed days. With 14 in it the day given as the third argument
    // counts as signed; the next seed leaves 14 out, so the same day is still open. The final list
    // is given in the first seed and left to its default in the second.
    Seed("companion", "sign-record-today", Prefixed({0}, fixtures::SignRecordMessage(2026, 12, 14, {1, 3, 14}, {2})));
    Seed("companion", "sign-record", Prefixed({0}, fixtures::SignRecordMessage(2026, 12, 14, {1, 3})));
    Seed("companion", "verify-state", Prefixed({1}, fixtures::PhoneVerifyStateMessage(1)));
    Seed("companion", "sign-opening", Prefixed({2}, fixtures::CompanionOpening(2, 300.f, -1.f)));
    Seed("companion", "buy-opening", Prefixed({3}, fixtures::CompanionBuyOpening(-1.f, -1.f)));
    Seed("companion", "phone-opening", Prefixed({4}, fixtures::CompanionOpening(3, -1.f, -1.f)));
}

// The appear record, a bare table row and message seeds for the same monster 7. The walker's
// encoding is used twice, for the appearance and for the relive message.
void MonsterSeeds()
{
    fixtures::MonsterAppearRecord walker;
    walker.id = 7;
    walker.name = "狼王";
    walker.runs = {fixtures::MonsterRun(2, 3), fixtures::MonsterRun(4, 2)};
    fixtures::BuffRecord buff;
    buff.buffId = 1032;
    buff.pairs = {{1, 5}};
    walker.buffs = {buff};
    walker.turnTo = 0x105;
    Seed("monster", "appear", Prefixed({0}, walker.Encode()));
    const std::vector<fixtures::Column> columns = fixtures::MonsterTableColumns();
    // The cells are given as column number and value, counted from 1, and the columns that are not
    // named get filler. Column 48 holds a JSON text of its own inside the cell. The numbers depend
    // on the layout: a column inserted before one of them moves it.
    const fixtures::Row row = fixtures::LayoutRow(
        columns, {{1, 7001}, {5, 3}, {14, 20}, {48, "[{\"触发\":\"血少\"},{\"冷却\":3}]"}});
    fixtures::ByteWriter rowBytes;
    // Writes the cells one after another by their column type, with no table head or row count in
    // front. The target reads a single row this way, so the order of the columns is all that tells
    // the fields apart.
    for (size_t i = 0; i < columns.size(); ++i) fixtures::TableWriter::EncodeCell(rowBytes, columns[i].type, row[i]);
    Seed("monster", "row", Prefixed({1}, rowBytes.bytes()));
    // Message seeds: the first byte modulo 10 indexes 114101-114110.
    Seed("monster", "hp", Prefixed({10}, fixtures::MonsterValueMsg(7, 40)));
    // Selectors from 10 up stay clear of 0 and 1, the appear record and the row. 13 modulo 10 is
    // 3, hence 114104; 17 gives 114108, 18 gives 114109 and 19 gives 114110.
    Seed("monster", "hp-and-max", Prefixed({13}, fixtures::MonsterMaxMsg(7, 900, 800)));
    Seed("monster", "death", Prefixed({17}, fixtures::MonsterDeathMsg(7, 3, 9)));
    Seed("monster", "relive", Prefixed({18}, walker.Encode()));
    Seed("monster", "speak", Prefixed({19}, fixtures::MonsterSpeakMsg(7, "吼")));
}

// --- buff and portrait messages of a defender -----------------------------------------------
void DeffenderSeeds()
{
    fixtures::ByteWriter add;
    // After the three leading values the rest is a buff record in the layout RecordSeeds uses: a
    // U64 instance, six I32, an I16 count and pairs of a byte and an I32. The count of 1 is
    // matched by the single pair (1, 4).
    add.U64(7).U64(99).I32(0).U64(1).I32(301).I32(0).I32(10).I32(1).I32(500).I32(0).I16(1).U8(1).I32(4);
    Seed("deffender", "add", Prefixed({0}, add.bytes()));
    fixtures::ByteWriter del;
    // Names defender 7 and buff instance 1, the same two ids the add message uses, so that the
    // delete finds its buff when the messages are fed one after the other.
    del.U64(7).U64(1);
    Seed("deffender", "delete", Prefixed({1}, del.bytes()));
    fixtures::ByteWriter change;
    // The same instance 1 again, with the value 10 lowered to 6 and a pair count of 0 in place of
    // one pair. The defender's id is followed directly by the record here, without the two values
    // the add message puts between them.
    change.U64(7).U64(1).I32(301).I32(0).I32(6).I32(1).I32(500).I32(0).I16(0);
    Seed("deffender", "change", Prefixed({3}, change.bytes()));
    fixtures::ByteWriter portrait;
    portrait.U64(7).I32(33);
    Seed("deffender", "portrait", Prefixed({4}, portrait.bytes()));
}

// --- fight messages of a fighter: an attack start, a fight result, a failed attack ----------
void AttacherSeeds()
{
    fixtures::ByteWriter start;
    // One payload for two selectors: 0 treats it as the start of an attack, 2 as a failed one. The
    // layouts agree, two U64, two I32 and a closing U64, 32 bytes together.
    start.U64(1).U64(7).I32(2).I32(101).U64(50);
    Seed("attacher", "start", Prefixed({0}, start.bytes()));
    Seed("attacher", "failed", Prefixed({2}, start.bytes()));
    fixtures::ByteWriter hero;
    hero.U64(1).U64(7).I32(9).I32(25101).U64(0);
    Seed("attacher", "start_hero", Prefixed({0}, hero.bytes()));
    fixtures::ByteWriter result;
    // Three 64-bit ids and then six 32-bit numbers, 48 bytes. This is longer than the start
    // message, so the two cannot be exchanged behind a selector.
    result.U64(1).U64(7).U64(900).I32(101).I32(0).I32(6).I32(30).I32(5).I32(0);
    Seed("attacher", "result", Prefixed({1}, result.bytes()));
}

// --- item / equipment instance records ----------------------------------------------------
fixtures::Bytes InstanceRecord(int pairs)
{
    // An instance record with a chosen number of attribute pairs. Without pairs it has 4 + 4 + 2
    // bytes, then one byte and a string of 4 + 7, together 22; each pair adds 8, so three give 46
    // and six give 70.
    fixtures::ByteWriter w;
    w.U8(1).U8(5).U8(2).U8(0).I32(86400).I16(int16_t(pairs));
    // Keys run from 20 and values from 50, so each pair is distinct and a pair read at the wrong
    // place can be told from the right one. For pairs = 0 the loop writes nothing, which agrees
    // with the count of 0 above.
    for (int i = 0; i < pairs; ++i) w.I32(20 + i).I32(50 + i);
    w.U8(3).String32("a=1;b=2");
    return w.bytes();
}

// The plain item and the equipment share one record layout; the selector decides how it is read.
// The pair counts 0, 3 and 6 go from no attributes to the largest number used here.
void ItemSeeds()
{
    Seed("items", "item", Prefixed({0}, InstanceRecord(0)));
    Seed("items", "equipment", Prefixed({1}, InstanceRecord(3)));
    Seed("items", "equipment_full", Prefixed({1}, InstanceRecord(6)));
}

// --- the bag's messages: an index into the target's ids, then the payload -----------
void BagSeeds()
{
    // Wraps the computed selector in the braces Prefixed takes. The parameter is uint8_t, so the
    // brace needs no cast and the seeds below can read as index and payload.
    auto at = [](uint8_t pick, const fixtures::Bytes& payload) { return Prefixed({pick}, payload); };
    fixtures::BagItemRecord potion;
    potion.instanceId = 11;
    potion.templateId = 101;
    potion.count = 5;
    potion.cell = 3;
    // The equipment of the bag: unlike the potion it carries attributes and a parameter text, and
    // it lies in cell 60, while the list states 60 open cells. That puts it at the edge of the
    // open range, whichever end the cells are counted from.
    fixtures::BagItemRecord robe;
    robe.instanceId = 12;
    robe.templateId = 201;
    robe.cell = 60;
    robe.bytes[0] = 3;
    robe.attributes = {{11, 2}};
    robe.parameters = "{\"PLAYER_NAME\":\"hero\"}";
    // A copy of the potion with its own instance and cell and template 4242, the number other
    // seeders give to pieces they call unknown. In the list it stands between two ordinary items,
    // so a reader that skips it still has to find the robe.
    fixtures::BagItemRecord stranger = potion;
    stranger.instanceId = 13;
    stranger.templateId = 4242;
    stranger.cell = 4;
    fixtures::BagItemList list;
    list.openCells = 60;
    list.items = {potion, stranger, robe};
    Seed("bag_messages", "list", at(0, list.Encode()));
    Seed("bag_messages", "added", at(1, fixtures::BagItemAdded{potion, 1}.Encode()));
    // Instance 11 is the potion of the list: the message gives it a count of 7 in place of 5 and a
    // target cell of 9 in place of 3. Fed after the list it changes an item that is there.
    fixtures::BagItemChanged move;
    move.instanceId = 11;
    move.templateId = 101;
    move.count = 7;
    move.targetCell = 9;
    Seed("bag_messages", "changed", at(2, move.Encode()));
    // A change that also renews the equipment's own data: changeData is taken from the robe by the
    // fixture, so it has the robe's attributes and text. The move above leaves that part empty,
    // which covers both forms of the message.
    fixtures::BagItemChanged piece;
    piece.instanceId = 12;
    piece.templateId = 201;
    piece.targetCell = 60;
    piece.changeData = fixtures::InstanceData(robe);
    Seed("bag_messages", "changed-equipment", at(2, piece.Encode()));
    Seed("bag_messages", "removed", at(3, fixtures::BagItemRemoved(11)));
    Seed("bag_messages", "money", at(4, fixtures::BagAmount(1000)));
    Seed("bag_messages", "used", at(6, fixtures::BagItemUsed(10000)));
    Seed("bag_messages", "cell-time", at(7, fixtures::BagCellTime(61, 2)));
    // The selectors skip numbers here and there, since not each id of the target has a seed. They
    // are places in the target's list, not a running count, so a new seed must take the place of
    // its id.
    Seed("bag_messages", "cell-opened", at(8, fixtures::BagCellOpened(65, 1)));
    Seed("bag_messages", "reputation", at(12, fixtures::BagAmount(30)));
    Seed("bag_messages", "use-records", at(13, fixtures::BagUseRecords({{101, 5, 2}, {201, 1, 0}})));
    Seed("bag_messages", "picked-up", at(14, fixtures::PickedUpGoods(77, 101)));
    Seed("bag_messages", "got-goods", at(15, fixtures::GotGoodsList({{1, 101}, {2, 0}, {3, 201}})));
    Seed("bag_messages", "got-goods-368", at(16, fixtures::GotGoods(101)));
    fixtures::ByteWriter enter;
    // The count is written by hand and has to equal the number of Write calls that follow. Both
    // records go into the same writer with nothing between them, so a wrong count or a skipped
    // record would shift the rest.
    enter.U16(2);
    potion.Write(enter);
    robe.Write(enter);
    Seed("bag_messages", "enter-list", at(17, enter.bytes()));
}

// --- the warehouse's messages: an index into the target's ids, then the payload -------
void StoreSeeds()
{
    // The same helper as in BagSeeds, and the same item record type, because the warehouse holds
    // bag items. The ids differ from the bag's, 21 to 23 here against 11 to 13 there.
    auto at = [](uint8_t pick, const fixtures::Bytes& payload) { return Prefixed({pick}, payload); };
    fixtures::BagItemRecord herb;
    herb.instanceId = 21;
    herb.templateId = 101;
    herb.count = 9;
    herb.cell = 2;
    fixtures::BagItemRecord ring;
    ring.instanceId = 22;
    ring.templateId = 201;
    ring.cell = 5;
    ring.attributes = {{11, 3}};
    // The unknown template 4242 again, here as the last entry, where in the bag list it stands in
    // the middle. Together the two lists cover skipping it with and without an item behind it.
    fixtures::BagItemRecord stranger = herb;
    stranger.instanceId = 23;
    stranger.templateId = 4242;
    stranger.cell = 7;
    fixtures::StoreContent content;
    content.openCells = 30;
    content.items = {herb, ring, stranger};
    Seed("store_messages", "content", at(0, content.Encode()));
    Seed("store_messages", "added", at(1, fixtures::StoreItemAdded(herb)));
    Seed("store_messages", "changed", at(2, fixtures::StoreItemChanged(21, 101, 4, 3)));
    // The optional last argument adds the ring's own data to the change. The seed above leaves it
    // out, so an item without attributes and one with them both pass through the same message.
    Seed("store_messages", "changed-equipment", at(2, fixtures::StoreItemChanged(22, 201, 1, 6, fixtures::InstanceData(ring))));
    Seed("store_messages", "removed", at(3, fixtures::StoreItemRemoved(21)));
    Seed("store_messages", "next-cell", at(4, fixtures::StoreNextCell(31, 60)));
    Seed("store_messages", "cell-opened", at(5, fixtures::StoreCellOpened(34, 1)));
    Seed("store_messages", "open", at(6, fixtures::StoreOpenRequest(7)));
    fixtures::ByteWriter split;
    split.U64(31).I32(2);
    Seed("store_messages", "split-bag", at(7, split.bytes()));
}

// --- received frames ----------------------------------------------------------------------
void FrameSeeds()
{
    using loopback::EncodeServerFrame;
    // Three frames joined into one stream, so the reader has to find each boundary by itself. The
    // payloads are 5, 300 and 2000 bytes; the last frame is encoded with the extra flag set.
    const std::string plain = EncodeServerFrame(100001, "hello") + EncodeServerFrame(100002, std::string(300, 'x')) +
                              EncodeServerFrame(100003, std::string(2000, 'y'), true);
    // A heartbeat in front of an ordinary frame and another behind it. The frame has to come
    // through unchanged although the reader handles the heartbeats on the way.
    const std::string beats = loopback::EncodeHeartbeatReply(5000, 1) + EncodeServerFrame(100004, "after") +
                              loopback::EncodeHeartbeatReply(9000, 0);
    // A payload of 20000 bytes, ten times the longest one in the plain stream, to make the reader
    // hold a frame that is spread over many reads.
    const std::string big = EncodeServerFrame(100005, std::string(20000, 'z'));
    // A good frame and then a bare header made from 0 and 2 with no payload behind it. The first
    // frame has to be delivered before the broken header is met.
    const std::string broken = EncodeServerFrame(100006, "ok") + loopback::EncodeServerHeader(0, 2);
    // Both targets take the same streams, so a difference between them comes from the way they
    // read and not from the input. The two leading bytes differ per seed and are consumed before
    // the stream.
    for (const char* target : {"frames", "frames_idcode"}) {
        Seed(target, "plain", Prefixed({0x34, 0x12}, plain));
        Seed(target, "heartbeats", Prefixed({0x01, 0x00}, beats));
        Seed(target, "big", Prefixed({0x77, 0x00}, big));
        Seed(target, "broken", Prefixed({0x05, 0x09}, broken));
    }
}

// --- zlib -------------------------------------------------------------------------------------
void ZlibSeeds()
{
    // Five thousand equal characters shrink to a small fraction of their size, so a short input
    // unpacks to a far larger output. This is what the first three bytes, read before the
    // compressed data, meet in the first two seeds.
    const std::string text(5000, 'q');
    Seed("zlib", "text", Prefixed({1, 1, 255}, fixtures::ZlibCompress(text.data(), text.size())));
    Seed("zlib", "limit", Prefixed({4, 2, 0}, fixtures::ZlibCompress(text.data(), text.size(), 9)));
    const std::string small = "名字,名字";
    Seed("zlib", "small", Prefixed({0, 0, 8}, fixtures::ZlibCompress(small.data(), small.size())));
}

// --- the older codec: 888, length, 10, 0, kind, payload, 999 ---------------------------------
fixtures::Bytes SarnikFrame(uint16_t kind, const std::string& payload)
{
    // The frame is 16 bytes plus the payload: 4 for the opening mark, 4 for the length, 1, 1 and 2
    // for the small fields, and 4 for the closing mark. The length field counts the payload alone,
    // so "abc" states 3 and the frame takes 19 bytes.
    fixtures::ByteWriter w;
    w.U32(888).U32(uint32_t(payload.size())).U8(10).U8(0).U16(kind);
    // Raw is told the payload's size, so no second length goes into the frame and zero bytes pass
    // through. The closing mark directly after it lets a reader notice that its length was wrong.
    w.Raw(payload.data(), payload.size()).U32(999);
    return w.bytes();
}

// Three frames in one stream: 3 bytes of payload, none, and 9000, which makes 19 + 16 + 9016 =
// 9051 bytes. The empty frame in the middle checks that a length of 0 still leads to its closing
// mark.
void SarnikSeeds()
{
    fixtures::Bytes stream = SarnikFrame(0xFFFF, "abc");
    fixtures::Bytes more = SarnikFrame(175, "");
    stream.insert(stream.end(), more.begin(), more.end());
    more = SarnikFrame(0xFFFF, std::string(9000, 'w'));
    stream.insert(stream.end(), more.begin(), more.end());
    Seed("sarnik", "frames", Prefixed({0x21, 0x43}, stream));
}

// --- tables: manager index, then the inflated table --------------------------------------------
void TableSeeds()
{
    using namespace fixtures;
    // A layout is a plain function that returns its columns. The one lambda in the list below
    // captures nothing, which is what lets it convert to this pointer type.
    typedef std::vector<Column> (*Layout)();
    // The order is part of the data: entry i belongs to target i of fuzz::TableTargets, and i
    // becomes the selector byte. A manager that reads several files has several layouts in its
    // entry, in their own order.
    const std::vector<std::pair<std::string, std::vector<Layout>>> layouts = {
        {"CBuffDataMgr", {&BuffTableColumns}},
        {"CSkillDataMgr", {&SkillModelTableColumns}},
        {"CLYXinFaDataMgr", {&LongyuanTableColumns}},
        {"CLYXinFaExpDataMgr", {&LongyuanExpTableColumns}},
        {"CHorseDataMgr",
         {&HorseSkillsTableColumns, &HorseBasicTableColumns, &HorseAdditionTableColumns, &HorseSkillExpTableColumns}},
        {"CGemDataMgr", {&GemUpTableColumns, &GemActivationTableColumns}},
        {"CStrengDataMgr", {&ItemStrengthTableColumns}},
        {"CItemStrengDataMgr", {&ItemStrengthTableColumns}},
        {"CEquipAppendDataMgr", {&EquipAppendTableColumns}},
        {"CMonsterDropprobMgr", {&MonsterDropprobTableColumns}},
        {"COpenCellData", {&BackpackGridTableColumns}},
        {"CShopDataMgr", {&ShopTableColumns}},
        {"CCharacterMgr", {&CharacterTableColumns}},
        {"ZoneDataMgr", {&CloneActivityTableColumns, &FightspiritTableColumns}},
        {"CJiaoChangeDataMgr", {&JiaochangTableColumns}},
        {"CTaskExplorEpalaceMapMgr", {&ExplorepalaceMapTableColumns}},
        {"CTaskExplorEpalaceMgr", {&TaskExplorepalaceTableColumns}},
        {"CTaskExplorEpalaceRewardsMgr", {&ExplorepalaceRewardsTableColumns}},
        {"CSpriteTreePacket", {&SpirittreePacketTableColumns, &SpirittreePackConTableColumns}},
        {"CCommonAttributeDataMgr", {&CommonAttributeTableColumns}},
        {"CCommonLevelUpDataMgr", {&CommonLevelUpTableColumns}},
        {"CTempletMgr", {&ItemTableColumns}},
        {"CGlobalData", {[]() { return std::vector<Column>{{"id", kInt32}, {"value", kInt32}, {"text", kString32}}; }}},
        {"CRealmBasicDataMgr", {&RealmBasicTableColumns}},
        {"CRealmBreakDataMgr", {&RealmBreakTableColumns}},
        {"CVipAuthorityDataMgr", {&VipTableColumns}},
    };
    const std::vector<fuzz::STableTarget>& targets = fuzz::TableTargets();
    // Checked first because the loop below indexes both lists with one counter. On a difference
    // nothing is written to tables, the failure is recorded in g_ok, and the other seeders still
    // run.
    if (layouts.size() != targets.size()) {
        std::fprintf(stderr, "fuzz_seeds: table layouts and targets differ\n");
        g_ok = false;
        return;
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        // Compares the names place by place, so two entries that were swapped are noticed although
        // the sizes agree. Without this the bytes of one manager's table would be filed under the
        // selector of another. Tables written for the entries before the mismatch stay on disk.
        if (layouts[i].first != targets[i].manager) {
            std::fprintf(stderr, "fuzz_seeds: table %zu is %s, not %s\n", i, targets[i].manager,
                         layouts[i].first.c_str());
            g_ok = false;
            return;
        }
        for (size_t l = 0; l < layouts[i].second.size(); ++l) {
            // One seed per layout. CHorseDataMgr, for example, stands at index 4 with four layouts
            // and gives CHorseDataMgr_0 to CHorseDataMgr_3, each with the same selector 4 in
            // front.
            const std::vector<Column> columns = layouts[i].second[l]();
            TableWriter table(columns);
            // A row of filler for these columns, used here to ask whether a column holds text or a
            // number. The rows that are stored are built separately with their own keys.
            const Row filler = LayoutRow(columns, {});
            // Keys differ per row where the first column is a number.
            for (int id = 1; id <= 2; ++id) {
                // Stays empty when the first column is text, and both rows are then pure filler.
                // Otherwise the cell for column 1 gets the row's number. Columns are counted from
                // 1 in these pairs but from 0 in filler, so column 1 is filler[0].
                std::vector<std::pair<int, Cell>> cells;
                if (!filler[0].isText()) cells.emplace_back(1, Cell(id));
                table.AddRow(LayoutRow(columns, cells));
            }
            // A third row for tables with more than three columns whose first and third are
            // numbers: it has key 3 and a 1 in column 3. The size test comes first and stops the
            // expression, so filler[2] is not touched in a narrower table.
            if (columns.size() > 3 && !filler[0].isText() && !filler[2].isText())
                table.AddRow(LayoutRow(columns, {{1, 3}, {3, 1}}));  // items: an equipment
            const std::string name = std::string(targets[i].manager) + "_" + std::to_string(l);
            Seed("tables", name, Prefixed({uint8_t(i)}, table.Plain()));
        }
    }
}

// --- .ui layouts ----------------------------------------------------------------------------------
uiw::Common Named(const char* name, float x, float y, float w, float h)
{
    // Fills the members that all controls share, so the layouts below need one call per control.
    // Enabled is set for each of them; what is not assigned keeps the default of uiw::Common.
    uiw::Common c;
    c.name = name;
    c.x = x, c.y = y, c.width = w, c.height = h;
    c.isEnable = true;
    return c;
}

void UiSeeds()
{
    {
        // The blocks in braces give each layout its own writer, so records of one file cannot run
        // into the next and the names can be used again.
        uiw::UiWriter w;
        // The 5 is the number of direct children that follow: the title, the picture, the button,
        // the inner form and the progress bar. The icon does not count, because it belongs to the
        // inner form.
        w.Root(Named("root", 10, 20, 400, 300), 5, 0, 7, 40, 50);
        uiw::StaticText title;
        // The cast assigns the shared base part alone. Members that belong to the text control,
        // such as text and startX, are left as they are and get their values in the lines below.
        static_cast<uiw::Common&>(title) = Named("title", 1, 2, 50, 20);
        title.text = "标题";
        title.startX = 4, title.returnWidth = 40, title.returnOffset = 2;
        w.Text(title);
        uiw::StaticImage bg;
        static_cast<uiw::Common&>(bg) = Named("bg", 0, 0, 100, 50);
        bg.image = "bg.png";
        w.Image(bg);
        uiw::Button button;
        static_cast<uiw::Common&>(button) = Named("ok", 5, 5, 60, 30);
        button.image = "bg.png";
        button.text = "确定";
        w.ButtonRec(button);
        // A form with one child: the next record, the icon, is taken as that child, and the
        // progress bar after it is again a child of the root. The nesting exists just through
        // these counts, so a wrong one moves controls to another parent.
        w.Form(Named("inner", 5, 5, 100, 100), 1);
        uiw::Icon icon;
        static_cast<uiw::Common&>(icon) = Named("icon", 0, 0, 40, 40);
        icon.foreImage = "icon.png";
        w.IconRec(icon);
        uiw::Progress bar;
        static_cast<uiw::Common&>(bar) = Named("bar", 0, 60, 30, 10);
        bar.foreImage = "bg.png";
        w.ProgressRec(bar);
        Seed("ui", "window", w.Bytes());
    }
    {
        uiw::UiWriter w;
        // Three children follow: the radio group, the edit box and the scroll area. The group
        // itself states 2 and takes the two check boxes, which are the same record written twice
        // and therefore share the name a.
        w.Root(Named("tabs", 0, 0, 300, 200), 3);
        w.Form(Named("group", 0, 0, 200, 50), 2, uiw::kRadioGroup);
        uiw::Button box;
        static_cast<uiw::Common&>(box) = Named("a", 0, 0, 20, 20);
        box.image = "icon.png";
        w.ButtonRec(box, uiw::kCheckbox);
        w.ButtonRec(box, uiw::kCheckbox);
        uiw::Editbox edit;
        static_cast<uiw::Common&>(edit) = Named("edit", 0, 60, 100, 20);
        edit.text = "name";
        w.EditboxRec(edit);
        w.ScrollRec(Named("scroll", 0, 100, 100, 80));
        Seed("ui", "controls", w.Bytes());
    }
    {
        uiw::UiWriter w;
        w.Root(Named("deep", 0, 0, 100, 100), 1);
        // Six forms, each with exactly one child, which is the next form; the last one holds the
        // link text. With the root that makes the leaf the eighth level. They all carry the same
        // name, so a lookup by name has several candidates.
        for (int i = 0; i < 6; ++i) w.Form(Named("level", 1, 1, 90, 90), 1);
        uiw::StaticText t;
        static_cast<uiw::Common&>(t) = Named("leaf", 0, 0, 10, 10);
        t.text = "叶";
        w.LinkText(t);
        Seed("ui", "nested", w.Bytes());
    }
}

// --- BSprite ---------------------------------------------------------------------------------------
void BSpriteSeeds()
{
    animw::BSpriteWriter w;
    // The module is added inside the argument list, so it exists before the animation that refers
    // to it. The second braces list the three frame durations, one entry per frame shown.
    w.AddSimpleAnimation({{w.AddModule(0, 0, 60, 60), 0, 0, 0}}, {3, 2, 4});
    // The returned number is kept because the next animation needs it: one of its pieces uses this
    // module, the other uses module number 0. The last value of a piece goes from 0 to 2 here and
    // is what the batched sprite below runs through up to 3.
    const int m = w.AddModule(60, 0, 20, 40);
    w.AddSimpleAnimation({{m, 5, -5, 1}, {0, 0, 0, 2}}, {1, 1});
    Seed("bsprite", "two", w.Serialize());
    animw::BSpriteWriter big;
    // One module of 600 by 300 that starts at 400, 100, far larger than those of the first sprite.
    // As the seed's name says, it is placed so that its picture runs across pages.
    big.AddSimpleAnimation({{big.AddModule(400, 100, 600, 300), 0, 0, 0}}, {2});
    Seed("bsprite", "across_pages", big.Serialize());
    // The batched player's paths: flipped anim frames and a frame past its 64 pieces.
    animw::BSpriteWriter batch;
    std::vector<animw::FrameModule> pieces;
    // Sixty-six pieces, two more than the 64 the note above names. i & 3 runs through 0, 1, 2, 3
    // and starts again, so the four flip values all occur, and the offsets i and -i move each
    // piece apart.
    for (int i = 0; i < 66; ++i)
        pieces.push_back({batch.AddModule(i, 0, 2, 2), i, -i, i & 3});
    batch.AddSimpleAnimation(pieces, {1, 2});
    batch.AddAnimFrame(0, 2, 30, -20, 3);
    // The animation frame added on the line before is the last one, hence size() - 1. The two
    // calls have to stay in this order: another frame added between them would be picked instead.
    batch.AddAnimation(static_cast<int>(batch.animFrames.size()) - 1, 1);
    Seed("bsprite", "batched", batch.Serialize());
}

// --- "CCZ!" pages and the texture table ------------------------------------------------------------
void ContainerSeeds()
{
    Seed("ccz", "page", animw::PageFile(16, 16));
    Seed("ccz", "png", uiw::CczWrap(uiw::PngHeader(8, 8)));
    Seed("ccz", "v1", uiw::CczWrap(uiw::TinyImage(4, 4), 0, 1));
    Seed("texture_table", "sets",
         animw::TextureTable({{"animation/test/walk/", 1}, {"animation/test/big/", 2}, {"animation/名字/", 3}}));
    // No entries at all, in contrast to the three folders above, one of which has a name outside
    // ASCII. A count of zero has to be a valid table.
    Seed("texture_table", "empty", animw::TextureTable({}));
}

// --- property lists ----------------------------------------------------------------------------------
void PlistSeeds()
{
    // Both frames start from defaults and differ in what is set. The first is rotated and has an
    // offset; the second is 10 by 10 with a source size of 12 by 14, so it stands for a picture
    // whose margins were trimmed.
    std::vector<uiw::SheetFrame> frames(2);
    frames[0].name = "fuzz.png";
    frames[0].x = 1, frames[0].y = 2, frames[0].w = 30, frames[0].h = 40;
    frames[0].rotated = true;
    frames[0].offX = -2, frames[0].offY = 3;
    frames[1].name = "other.png";
    frames[1].w = 10, frames[1].h = 10, frames[1].sourceW = 12, frames[1].sourceH = 14;
    Seed("plist", "sheet", uiw::SheetPlist("sheet.vimg", frames));
    // A second plist form, written by the general writer with the picture's rectangle as one text
    // and separate keys beside it. One value of each kind, text, integer, real and boolean, is in
    // the same section.
    fixtures::PlistWriter cfg;
    cfg.Section("frames").SetString("frame", "{{0,0},{4,4}}").SetInteger("x", 3).SetReal("width", 2.5).SetBool("rotated", true);
    cfg.Section("metadata").SetString("textureFileName", "sheet.vimg");
    Seed("plist", "legacy", cfg.Xml());

    fixtures::PlistWriter xml;
    // The name holds &, < and >, characters that need escaping in XML, beside letters outside
    // ASCII. The reader has to give back the same text the writer was given.
    xml.Section("game").SetString("name", "名字 & <x>").SetInteger("port", 8080).SetReal("scale", 1.5).SetBool("on", true);
    // A section without a key, so that the reader meets a group that opens and closes with nothing
    // inside.
    xml.Section("empty");
    Seed("xml", "config", xml.Xml());
    Seed("xml", "dict", uiw::DictPlist({{"UIexclude", {{"a.ui", "1"}, {"b.ui", "0"}}}}));
}

// --- texts ------------------------------------------------------------------------------------------
void TextSeeds()
{
    // The doubled backslash puts a backslash and an n into the file, two characters and not a line
    // break. The third entry has a comma inside its text, the very character that parts the
    // columns.
    Seed("language", "csv", fixtures::LanguageCsv({{1, "确定"}, {2, "取消\\n"}, {30, "a,b"}}));
    // The second form of the file: the arguments ask for line ends of a single \n and, as the
    // seed's name says, no byte-order mark, against the defaults used above.
    Seed("language", "lf_no_bom", fixtures::LanguageCsv({{7, "x"}}, false, "\n", false));
    Seed("onoff", "default", std::string("ios_config=1,ios_open_beauty=1,ios_open_multi_recharge=1,ios_open_update=1"));
    // Besides two ordinary switches the line has an entry in capitals, one without an equals sign,
    // one with nothing before it and one with two of them. Splitting at the first = turns a==b
    // into a and =b, at the last into a= and b.
    Seed("onoff", "functions", std::string("fun_3=0,fun_12=1,IOS_OPEN_SW=1,lonely,=2,a==b"));
}

// --- HTTP replies -------------------------------------------------------------------------------------
void HttpSeeds()
{
    // The stated length is right: hello has 5 bytes. The next reply has no length, so its body can
    // end only where the data ends.
    Seed("http", "ok", std::string("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello"));
    Seed("http", "no_length", std::string("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nserver=1,list=2"));
    Seed("http", "not_found", std::string("HTTP/1.0 404 Not Found\r\n\r\n"));
    // The header says 2 while the body has 11 bytes. A reader that trusts the header returns lo,
    // one that reads to the end returns the whole text; the bytes left over must not be taken for
    // a new reply.
    Seed("http", "lying_length", std::string("HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nlonger body"));
}

// --- updater: packages, file maps, filemap.bin, LZARI streams ----------------------------------
void UpdateSeeds()
{
    using namespace fixtures;
    // Thirty-two characters, the length of an MD5 digest written in hex, so the field has its
    // proper width. The content is not a digest of the files, which matters to a reader that
    // compares the two.
    const std::string md5(32, 'a');
    // One package with four kinds of record: a file added, a file deleted, an operation that does
    // nothing, and an added file with an empty body. The last has a folder written with
    // backslashes and steps upwards, so path handling meets more than plain relative names.
    const std::string ops = WritePackage({AddFile("res/ui/", "a.png", md5, "PNGDATA"), DeleteFile("res/old/", "b.png", md5),
                                          NoOpRecord('*', "res/", "skip", md5), AddFile("..\\..\\dir\\res\\x\\", "c", md5, "")},
                                         kWithOperations);
    Seed("update_package", "operations", ops);
    // Three bytes less than the whole package, so the records before the end are intact and the
    // reader runs out of data near the very last one.
    Seed("update_package", "cut", CutPackage(ops, ops.size() - 3));
    Seed("update_package", "deletes", WritePackage({DeleteFile("res/ui/", "a.png"), DeleteFile("", "x")}, kWithOperations));
    Seed("update_package", "plain", WritePackage({AddFile("res/", "a.txt", md5, "text"), AddFile("res/d/", "b", md5, "bb")},
                                                 kWithoutOperations));
    // Building the base package yields the file map along with it. The map is used whole and
    // shortened to its first 70 characters; substr from 0 simply stops at the end if the text is
    // shorter.
    const BasePackage base = WriteBasePackage({AddFile("res/ui/", "a.png", md5, "PNG"), AddFile("res/", "t.txt", md5, "T")});
    Seed("update_filemap", "map", Prefixed({0}, base.fileMap));
    Seed("update_filemap", "map_cut", Prefixed({0}, base.fileMap.substr(0, 70)));
    Seed("update_filemap", "filemap_bin", Prefixed({1}, WriteFileMapBin({"base_res", "res/ui/a.png", "x"})));
    // Four inputs for the coder: nothing, one byte, 5000 bytes of 0xFF and words that repeat. The
    // last two give long matches, the first checks a stream with no content.
    const std::string texts[] = {"", "a", std::string(5000, '\xff'), "valto valto valto update res/ui/ res/ui/ patch"};
    int i = 0;
    for (const std::string& t : texts) {
        // Made anew in each round, so nothing from the previous text remains in it. The output is
        // copied into Bytes before the coder goes out of scope at the end of the round.
        LZARI coder;
        unsigned char* out = nullptr;
        int32_t outLen = 0;
        coder.Compress(reinterpret_cast<const unsigned char*>(t.data()), static_cast<int32_t>(t.size()), &out, &outLen);
        // The counter is raised as part of the name, which gives stream0 to stream3 in the order
        // of the texts. Changing the order of the texts therefore changes which file holds which
        // stream.
        Seed("lzari", "stream" + std::to_string(i++), fixtures::Bytes(out, out + outLen));
    }
}

// --- the legend weapons' server messages (first byte picks the message) ---------------
void LegendSeeds()
{
    using namespace loopback;
    // A filled state in which the number 2 comes up twice in the stones with different ids, beside
    // a single 1. The info seed is followed by one from a default state, so a reader is fed both a
    // list and none.
    StarArrayState star;
    star.role = 900;
    star.arrayId = 12;
    star.seconds = 600;
    star.bless = 3;
    star.blessSeconds = 30;
    star.stones = {{1, 6001}, {2, 5001}, {2, 5002}};
    Seed("star_array", "info", Prefixed({0}, StarArrayInfoPayload(star)));
    Seed("star_array", "info-empty", Prefixed({0}, StarArrayInfoPayload(StarArrayState())));
    Seed("star_array", "level-up", Prefixed({1}, StarArrayLevelUpPayload(0, 9, 4, 120, 45)));
    Seed("star_array", "stone-set", Prefixed({2}, StarStoneSetPayload(1, {{3, 3002}}, 77)));
    Seed("star_array", "other", Prefixed({3}, StarArrayOtherPayload(31, 12)));
    Seed("star_array", "combine", Prefixed({4}, StarStoneCombinePayload(1)));

    // The cloak has the same shape as the star array, state, level-up, stone-set and other, but
    // its own target and selectors that start from 0 again. The stone-set is given once with a
    // stone and once with an empty list.
    CloakState cloak;
    cloak.player = 900;
    cloak.cloakId = 20;
    cloak.seconds = 600;
    cloak.bless = 2;
    cloak.blessSeconds = 30;
    cloak.stones = {{1, 7001}, {2, 7002}};
    Seed("cloak", "info", Prefixed({0}, CloakInfoPayload(cloak)));
    Seed("cloak", "level-up", Prefixed({1}, CloakLevelUpPayload(1, 8, 2, 30, 90)));
    Seed("cloak", "stone-set", Prefixed({2}, CloakStoneSetPayload(1, {{3, 7003}}, 5)));
    Seed("cloak", "stone-set-empty", Prefixed({2}, CloakStoneSetPayload(1, {}, 5)));
    Seed("cloak", "other", Prefixed({3}, CloakOtherPayload(31, 20)));

    HiddenWeaponState hidden;
    hidden.level = 3;
    hidden.layer = 2;
    hidden.seconds = 60;
    hidden.bless = 5;
    hidden.skillIndex = 1;
    hidden.count = 4;
    // The skills are listed with 3 before 1, and in the separate skill message 2 comes before 1. A
    // reader that takes the place in the list for the number would mix them up.
    hidden.skills = {{3, 25003, 1}, {1, 25001, 1}};
    Seed("hidden_weapon", "info", Prefixed({0}, HiddenWeaponInfoPayload(hidden)));
    Seed("hidden_weapon", "bless", Prefixed({1}, HiddenWeaponBlessPayload(21)));
    Seed("hidden_weapon", "stage-up", Prefixed({2}, HiddenWeaponStageUpPayload(1, 12, 3, 40, 2)));
    Seed("hidden_weapon", "error", Prefixed({3}, HiddenWeaponErrorPayload(1, 2, "错误")));
    Seed("hidden_weapon", "skills", Prefixed({4}, HiddenWeaponSkillsPayload(2, {{2, 25002, 1}, {1, 25001, 1}})));
    Seed("hidden_weapon", "ico", Prefixed({5}, HiddenWeaponIcoPayload(2, 40)));

    // Two spirits in the info message, then a message that names spirit 1 alone. Fed in this order
    // the second updates one entry while the other keeps its value.
    ArrowState bow;
    bow.level = 3;
    bow.group = 2;
    bow.lit = 4;
    bow.spirits = {{1, 30}, {2, 5}};
    Seed("arrow", "info", Prefixed({0}, ArrowInfoPayload(bow)));
    Seed("arrow", "star", Prefixed({1}, ArrowStarPayload(5, 5)));
    Seed("arrow", "bow", Prefixed({2}, ArrowBowPayload(6, 6)));
    Seed("arrow", "spirits", Prefixed({3}, ArrowSpiritsPayload({{1, 99}})));
    Seed("arrow", "search", Prefixed({4}, ArrowSearchPayload(0, 7, 0)));
}

} // namespace

// --- the hero's enter data --------------------------------------------------------------------
void HeroSeeds()
{
    // From here on the seeders stand outside the unnamed namespace, but still in the same source
    // file, so Seed and the two globals can be used as before. This first record is all defaults,
    // the smallest whole enter message.
    fixtures::HeroEnterRecord fresh;
    Seed("hero_enter", "fresh", fresh.Encode());
    fixtures::HeroEnterRecord full;
    full.name = "[s1]hero";
    full.attributes = {{8, 500}, {11, 40}, {1, 12}};
    full.unusedPairs = {{1, 2}};
    fixtures::EquipmentRecord weapon;
    weapon.instanceId = 11;
    weapon.templateId = 501;
    weapon.extras = {{11, 1}};
    // The piece with template 4242 is placed between a weapon and an armour. After it has been
    // passed over, the armour still has to be read from the right offset.
    fixtures::EquipmentRecord unknown;
    unknown.instanceId = 12;
    unknown.templateId = 4242;
    fixtures::EquipmentRecord armour;
    armour.instanceId = 13;
    armour.templateId = 301;
    full.equipment = {weapon, unknown, armour};
    fixtures::BagItemRecord item;
    item.cell = 4;
    item.attributes = {{1, 2}};
    full.items = {item};
    full.openCells = 139;
    full.horseWeapon = 3;
    full.gemGroups = {{1, {fixtures::HeroGemRecord()}, -1}};
    full.longYuanLevel = 12;
    full.longYuanCount = 4;
    full.valuePairs = {{1, 2}};
    full.bow = 2;
    Seed("hero_enter", "full", full.Encode());
    // Encode with a limit ends the record after 120 bytes. As the seed's name says, that falls in
    // the equipment list, so the reader has taken some fields and perhaps some pieces when the
    // data stops.
    Seed("hero_enter", "cut-in-equipment", full.Encode(120));
}

// --- the hero's movement and transfer readers ---------------------------------------------------
fixtures::Bytes HeroPoint(uint8_t pick, int16_t x, int16_t y)
{
    // The selector is written by the writer itself, so no Prefixed is needed: 1 + 8 + 2 + 2 = 13
    // bytes. The id 7 is fixed, and callers vary the selector and the point.
    fixtures::ByteWriter w;
    w.U8(pick).U64(7).I16(x).I16(y);
    return w.bytes();
}

void HeroMoveSeeds()
{
    Seed("hero_move", "stop", HeroPoint(0, 137, 260));
    Seed("hero_move", "move-to", HeroPoint(1, 300, 120));
    fixtures::ByteWriter end;
    end.U8(2).I32(3).I16(137).I16(260);
    Seed("hero_move", "transfer-end", end.bytes());
    // The same message as the one above without its second coordinate, so it ends two bytes early.
    // The map number and x are already read when the reader finds no y.
    fixtures::ByteWriter cut;
    cut.U8(2).I32(3).I16(137);
    Seed("hero_move", "transfer-end-cut", cut.bytes());
}

// --- the hero's messages (the first byte indexes the target's id list) -------------------------
void HeroMessageSeeds()
{
    fixtures::ByteWriter list;
    // Two leading numbers, then a count of 2 and two pairs of I32, (1, 3) and (11, 40). The record
    // is 4 + 4 + 2 + 16 = 26 bytes.
    list.I32(0).I32(0).I16(2).I32(1).I32(3).I32(11).I32(40);
    Seed("hero_messages", "attr-list", Prefixed({10}, list.bytes()));
    fixtures::ByteWriter end;
    end.I32(2).I16(313).I16(288);
    Seed("hero_messages", "transfer-end", Prefixed({0}, end.bytes()));
    fixtures::ByteWriter jump;
    jump.U64(900).I16(510).I16(260);
    Seed("hero_messages", "jump-revise", Prefixed({1}, jump.bytes()));
    fixtures::ByteWriter longYuan;
    longYuan.I32(0).I16(0).U8(4).U8(2).I16(3).I32(11).I32(12);
    Seed("hero_messages", "long-yuan", Prefixed({12}, longYuan.bytes()));
    fixtures::ByteWriter realm;
    realm.I32(3).I32(2).I32(40).I32(1).I32(0).I32(5).String32("ok");
    Seed("hero_messages", "realm-break", Prefixed({20}, realm.bytes()));
    fixtures::ByteWriter death;
    death.U64(900).U8(0).I32(0).U64(77).String32("wolf").I16(0).I16(0).U32(1234).U8(0);
    Seed("hero_messages", "death", Prefixed({9}, death.bytes()));
    fixtures::SitdownRecord sit;
    sit.firstId = 900;
    Seed("hero_messages", "sitdown", Prefixed({16}, sit.Encode()));
}

// --- the hero's fight state -----------------------------------------------------------------
void HeroAttackSeeds()
{
    Seed("hero_attack", "fighting", fixtures::Bytes{0});
    Seed("hero_attack", "peace", fixtures::Bytes{1});
    // The first byte selects the state, and here it is neither 0 nor 1, with three more bytes
    // behind it. The other two seeds end right after their byte.
    Seed("hero_attack", "other_state_and_rest", fixtures::Bytes{7, 1, 2, 3});
}

// --- the hero's skills, shortcuts, buff list and fight result: first byte picks the reader ---
void HeroFightSeeds()
{
    fixtures::SkillRecord plain;
    plain.instanceId = 11;
    plain.skillId = 1;
    // Skill 5 at level 3 is the common thread: it stands in the list, is sent again as a new and
    // as a changed skill, is named by the level-up with 4, and is the object of the shortcut in
    // slot 3.
    fixtures::SkillRecord paired;
    paired.instanceId = 12;
    paired.skillId = 5;
    paired.level = 3;
    paired.pairs = {{1, 2}, {3, 4}};
    Seed("hero_fight", "skills", Prefixed({0}, fixtures::SkillList(5, {plain, paired})));
    Seed("hero_fight", "new-skill", Prefixed({1}, paired.Encode()));
    Seed("hero_fight", "level-up", Prefixed({2}, fixtures::SkillLevelUp(5, 4, 1)));
    Seed("hero_fight", "skill-change", Prefixed({3}, paired.Encode()));
    fixtures::ShortCutRecord kept;
    kept.shortCutId = 7;
    kept.slot = 3;
    kept.objectId = 5;
    // Has a slot but no object assigned, beside the one above that points at skill 5. The removal
    // seed below names 3, the slot of the first, so the two messages speak of the same place.
    fixtures::ShortCutRecord given;
    given.shortCutId = 8;
    given.slot = 11;
    Seed("hero_fight", "shortcuts", Prefixed({4}, fixtures::ShortCutList({kept, given})));
    Seed("hero_fight", "shortcut-add", Prefixed({5}, kept.Encode()));
    Seed("hero_fight", "shortcut-del", Prefixed({6}, fixtures::ShortCutRemoval(3)));
    fixtures::BuffRecord buff;
    buff.instanceId = 21;
    buff.buffId = 1032;
    buff.pairs = {{1, 5}};
    fixtures::BuffRecord vip;
    vip.instanceId = 22;
    vip.buffId = 1401;
    // The first buff is repeated at the end with the same instance id, 21. A list that is keyed by
    // instance has to settle what the second one does to the first.
    Seed("hero_fight", "buffs", Prefixed({7}, fixtures::BuffList(16, {buff, vip, buff})));
    fixtures::FightResultRecord byMonster;
    byMonster.attacker = 1;
    Seed("hero_fight", "hit-by-monster", Prefixed({8}, byMonster.Encode()));
    // A default fight result again, in which the id of the first party is 2 and not 1. The seed
    // names tell that one is a monster and the other a player to the target, so the two take
    // different branches on equal data.
    fixtures::FightResultRecord byPlayer;
    byPlayer.attacker = 2;
    Seed("hero_fight", "hit-by-player", Prefixed({8}, byPlayer.Encode()));
}

// --- dropped goods and NPCs: the reader's pick byte, then its input -----------------------------
fixtures::Bytes Picked(uint8_t pick, const fixtures::Bytes& input)
{
    // Round brackets matter here: they make one byte with the value pick, while braces would make
    // two bytes, 1 and pick. The result is the same as Prefixed({pick}, input).
    fixtures::Bytes out(1, pick);
    out.insert(out.end(), input.begin(), input.end());
    return out;
}

// Encodes a single NPC row without a table head. The caller names just the columns it cares about,
// counted from 1, and LayoutRow fills in the rest, so the row has one cell per column.
fixtures::Bytes NpcRow(const std::vector<std::pair<int, fixtures::Cell>>& cells)
{
    const std::vector<fixtures::Column> columns = fixtures::NpcTableColumns();
    const fixtures::Row row = fixtures::LayoutRow(columns, cells);
    fixtures::ByteWriter w;
    for (size_t i = 0; i < columns.size(); ++i) {
        // The kind of the column decides the form: text goes out with its length, anything else as
        // 32 bits. It follows the order of the columns, since the bytes carry no column names.
        if (columns[i].type == fixtures::kString32)
            w.String32(row[i].asText());
        else
            w.I32(static_cast<int32_t>(row[i].asInt()));
    }
    return w.bytes();
}

void NpcGoodsSeeds()
{
    fixtures::GoodsRecord goods;
    goods.ownerId = 9;
    goods.dropTimeMs = 100999;
    Seed("npc_goods", "goods", Picked(0, goods.Encode()));
    Seed("npc_goods", "goods-cut", Picked(0, goods.Encode(30)));
    fixtures::NpcAppearRecord npc;
    npc.name = "老张";
    npc.action = "7";
    Seed("npc_goods", "npc", Picked(1, npc.Encode()));
    Seed("npc_goods", "npc-cut", Picked(1, npc.Encode(20)));
    // Three of the columns hold lists in texts: entries parted by semicolons in 7 and 12, a JSON
    // array in 22. The row in the next seed has broken JSON in 22 and filler elsewhere, so that
    // one column is the only trouble.
    Seed("npc_goods", "row", Picked(2, NpcRow({{7, "1|A;7|B"}, {12, "301;302"}, {22, "[{\"id\":5}]"}})));
    Seed("npc_goods", "row-bad-json", Picked(2, NpcRow({{22, "[5"}})));
}

// The game world's area batch and removal lists: the first byte picks the split (0),
// the split with its messages handed back (1) or one of the six removal lists (2-7).
void AreaRecordSeeds()
{
    // Fills each of the six kinds with at least one entry and at least one removal. The removal
    // ids differ, 1 to 6 in order of the kinds plus 900, so an id that turns up under the wrong
    // kind can be seen.
    fixtures::AreaBatch batch;
    fixtures::PlayerEntry player;
    player.id = 701;
    player.record.name = "侠客";
    player.record.runs = {fixtures::Run(2, 3)};
    batch.players = {player};
    batch.playerRemovals = {1};
    fixtures::MonsterAppearRecord monster;
    monster.id = 7;
    // One buff with default values. The list is then not empty, and the reader has to step over a
    // buff to find whatever follows the monster.
    monster.buffs.resize(1);
    batch.monsters = {monster};
    batch.monsterRemovals = {2};
    fixtures::GoodsRecord goods;
    goods.instanceId = 8;
    goods.templateId = 1011;
    batch.goods = {goods};
    batch.goodsRemovals = {3, 900};
    fixtures::PetAppearRecord pet;
    pet.petId = 4;
    batch.pets = {pet};
    batch.petRemovals = {4};
    fixtures::NpcAppearRecord npc;
    npc.entityId = 9;
    npc.ignored9 = 5;
    batch.npcs = {npc};
    batch.npcRemovals = {5};
    // Two scene objects: one with the default kind and one with 25027, the number the scene-object
    // seed in WorldStateSeeds uses too. The second is named as an effect, so a batch has both
    // sorts.
    fixtures::SceneObjectRecord zoneObject;
    fixtures::SceneObjectRecord effect;
    effect.kind = 25027;
    batch.sceneObjects = {zoneObject, effect};
    batch.sceneRemovals = {6};
    const fixtures::Bytes whole = batch.Encode();
    Seed("area_records", "batch", Picked(0, whole));
    // The first 150 bytes of the whole batch. The batch has to be at least that long, because the
    // iterator would otherwise pass the end; shrinking the records above means looking at this
    // number.
    Seed("area_records", "batch-cut", Picked(0, fixtures::Bytes(whole.begin(), whole.begin() + 150)));
    Seed("area_records", "batch-handled", Picked(1, whole));
    // Holds one monster but states 65535, the largest 16-bit count. The reader finds one entry and
    // then the rest of the batch where it expects tens of thousands more.
    fixtures::AreaBatch lying;
    lying.monsters = {monster};
    lying.counts[fixtures::AreaBatch::kMonsters] = 65535;
    Seed("area_records", "batch-lying", Picked(0, lying.Encode()));
    // Selectors 2 to 7, one for each removal list, and for each a full list and one made with 3
    // beside its two ids. to_string gets the byte as an int, so the names end in digits.
    for (uint8_t pick = 2; pick < 8; ++pick) {
        Seed("area_records", "list-" + std::to_string(pick), Picked(pick, fixtures::RemovalList({1, 2, 3, 4, 5, 6, 900})));
        Seed("area_records", "list-cut-" + std::to_string(pick), Picked(pick, fixtures::RemovalList({1, 2}, 3)));
    }
}

// --- the game singletons: first byte picks the message (see targets/world_state.cpp) ---
void WorldStateSeeds()
{
    // The challenge record has one of its texts set, the third, while the others keep their
    // defaults. An empty text beside a full one checks that each is read by its own length.
    fixtures::ChallengeRecord challenge;
    challenge.remain = 3;
    challenge.texts2[2] = "19:00";
    Seed("world_state", "challenge", Prefixed({0}, challenge.Encode()));
    // No payload at all: the selector is the entire input. The next seed has one byte behind it,
    // for a message whose whole content is a state.
    Seed("world_state", "war-begin", fixtures::Bytes{1});
    Seed("world_state", "war-state", fixtures::Bytes{5, 2});
    fixtures::CountryRecord country;
    country.countryId = 2;
    country.guildName = "帮";
    // Two officials of one country with different posts, 1 and 101. Both are sent in one country
    // entry, so the list inside the record has to be read before the next country can start.
    fixtures::OfficialRecord king;
    king.post = 1;
    king.name = "王";
    fixtures::OfficialRecord official;
    official.post = 101;
    official.name = "官";
    country.officials = {king, official};
    Seed("world_state", "countries", Prefixed({4}, fixtures::CountryList({country})));
    Seed("world_state", "signs", Prefixed({6}, fixtures::ByteWriter().I32(12).bytes()));
    Seed("world_state", "activities",
         Prefixed({7}, fixtures::TextList({fixtures::ActivityEntry("3", "Kingdom war", 1399377600, 30), "[1]"})));
    Seed("world_state", "scene-object",
         Prefixed({8}, fixtures::ByteWriter().U64(70).U32(25027).U8(0).I16(10).I16(20).I32(0).U64(0).bytes()));
    Seed("world_state", "scene-leave", Prefixed({9}, fixtures::ByteWriter().I16(1).U64(70).bytes()));
    Seed("world_state", "notice-client", Prefixed({10}, fixtures::TypedNotice(1, "{1}满了", {"背包"})));
    Seed("world_state", "notice-system", Prefixed({11}, fixtures::TypedNotice(4, "公告", {}, true)));
    Seed("world_state", "notice-json",
         Prefixed({12}, fixtures::TypedNotice(3, "{\"t\":\"{@}{@}\",\"ps\":[{\"type\":1,\"name\":\"a\"},"
                                                 "{\"type\":2,\"mapid\":1}]}", {})));
    Seed("world_state", "notice-untyped", Prefixed({16}, fixtures::UntypedNotice("{1}", {"x"})));
    Seed("world_state", "notice-marquee",
         Prefixed({20}, fixtures::ByteWriter().U8(0).I32(0).String32("{1}").U16(1).String32("y").bytes()));
    fixtures::AutoRulesRecord rules;
    rules.flags = 16;
    Seed("world_state", "auto-rules", Prefixed({21}, rules.Encode()));
    // A copy, so that rules itself stays whole. Shortening it afterwards leaves the flags and the
    // three values the note on the next line names.
    fixtures::Bytes cut = rules.Encode();
    cut.resize(7);  // flags, health, inner force, stamina: the rest is missing
    Seed("world_state", "auto-rules-cut", Prefixed({21}, cut));
    // Starts from defaults and changes the flags to 32 and the health value to 0, where the first
    // record sets 16 and keeps its health. The limits for automatic use are thus seen at their
    // lowest.
    fixtures::AutoRulesRecord none;
    none.flags = 32;
    none.hp = 0;
    Seed("world_state", "auto-rules-none", Prefixed({21}, none.Encode()));
}

// --- map tables: 0 the map table, 1 the transfer table, then the inflated table ---------------
// ---- the classic battle: 0 the battle information, 1 a success, 2 a first pass ----
void ClassicBattleSeeds()
{
    // Kept by name because three seeds need the same eight layers: whole, cut, and with the last
    // argument 9. In that one the stated number is one more than the layers that follow.
    const std::vector<fixtures::ClassicLayer> eight = fixtures::ClassicEightLayers(7300, 7);
    Seed("classic_battle", "info", Prefixed({0}, fixtures::ClassicBattleInfoMessage(2, eight)));
    Seed("classic_battle", "info-none", Prefixed({0}, fixtures::ClassicBattleInfoMessage(8, {}, -1)));
    Seed("classic_battle", "info-cut", Prefixed({0}, fixtures::ClassicCut(fixtures::ClassicBattleInfoMessage(2, eight), 40)));
    Seed("classic_battle", "info-overcount", Prefixed({0}, fixtures::ClassicBattleInfoMessage(2, eight, 9)));
    Seed("classic_battle", "success", Prefixed({1}, fixtures::ClassicBattleSuccessMessage(3)));
    Seed("classic_battle", "first-pass", Prefixed({2}, fixtures::ClassicFirstPassMessage("-10000,1,0", 7)));
    Seed("classic_battle", "first-pass-item", Prefixed({2}, fixtures::ClassicFirstPassMessage("7,5,0,1;7,1,0,0", 8)));
}

// ---- the zone windows ----
void ZoneWindowSeeds()
{
    // The same encoders as in ZoneMessageSeeds, here for the windows. The numbers in front are
    // this target's own, 0 and 1 in place of 8 and 9.
    Seed("zone_windows", "invite", Prefixed({0}, fixtures::ZoneTeamInviteMessage(7, "队长", 3002, 30, 60)));
    Seed("zone_windows", "answer", Prefixed({1}, fixtures::ZoneTeamAnswerMessage(1, 8, 3002)));
    Seed("zone_windows", "bagua-text",
         Prefixed({2}, fixtures::ZoneTextMessage(4008, 0, "{\"zonemodelid\":3002,\"layers\":3,\"time\":600}")));
    Seed("zone_windows", "bagua-closed", Prefixed({3}, fixtures::ByteWriter().I32(3002).bytes()));
    Seed("zone_windows", "sword-text",
         Prefixed({4}, fixtures::ZoneTextMessage(4010, 1, "{\"kill\":37,\"loop\":2,\"max\":120}")));
}

// ---- the contest island: 0 all information, 1 the totals, 2 the guild, 3 the cool-down, 4 the time left ----
void RaceIslandSeeds()
{
    // The names go by position and have to follow the order of RaceIslandAllMessages, with one
    // name for each message it returns. A sixth message there without a name here would read past
    // the end of the array.
    const char* const names[] = {"all", "totals", "faction", "cooldown", "lefttime"};
    uint8_t pick = 0;
    for (const fixtures::RaceIslandMessage& m : fixtures::RaceIslandAllMessages()) {
        Seed("race_island", names[pick], Prefixed({pick}, m.payload));
        // One byte less than the whole payload, so the last field is the one that cannot be read.
        // The size has to be at least 1, as the unsigned subtraction would otherwise wrap round to
        // a huge number.
        Seed("race_island", std::string(names[pick]) + "-cut",
             Prefixed({pick}, fixtures::RaceIslandCut(m.payload, m.payload.size() - 1)));
        ++pick;
    }
    Seed("race_island", "faction-garbled", Prefixed({2}, fixtures::RaceIslandGarbledFaction()));
}

// ---- the reward cards: 0 the result, 1 the chosen card, 2 the window on the result ----
void ZoneCardSeeds()
{
    // An item with two attributes and a text, put twice into the result. The encoded result is
    // used by two selectors: 0 reads it as a message, 2 opens the window on it.
    fixtures::ZoneItemRecord item;
    item.templateId = 1001;
    item.attributes = {{1, 10}, {2, 20}};
    item.text = "x";
    const fixtures::Bytes result = fixtures::ZoneRewardItemsMessage({item, item}, 0, 1003, 3, 77);
    Seed("zone_cards", "result", Prefixed({0}, result));
    Seed("zone_cards", "result-empty", Prefixed({0}, fixtures::ZoneRewardItemsMessage({}, 1, 3005)));
    Seed("zone_cards", "chosen", Prefixed({1}, fixtures::ZoneChosenRewardMessage(item)));
    Seed("zone_cards", "window", Prefixed({2}, result));
}

// ---- the sand-field battle: the pick byte is the message's place in ScbzAllMessages ----
void SandFieldSeeds()
{
    const std::vector<fixtures::ScbzMessage> all = fixtures::ScbzAllMessages();
    // The place in the list is the selector and the message id the file name, so a new message in
    // the fixture gets its seed without a change here.
    for (size_t i = 0; i < all.size(); ++i)
        Seed("sand_field_messages", std::to_string(all[i].id),
             Prefixed({static_cast<unsigned char>(i)}, all[i].payload));
    // The selector is fixed at 4, while the loop above takes its numbers from the list. This line
    // therefore depends on 175105 keeping the fifth place in ScbzAllMessages.
    Seed("sand_field_messages", "175105-refused", Prefixed({4}, fixtures::ScbzInviteResponseMessage(5000, 3, 0)));
}

// The character panel's client messages.
void CharacterPanelSeeds()
{
    Seed("character_panel", "fly-over", Prefixed({0}, fixtures::EquipFlyOverMessage(1, 9201, 3, 100, 120, "item_8003.png")));
    Seed("character_panel", "tab-kept", Prefixed({1}, fixtures::CharacterTabMessage(3, 1)));
    Seed("character_panel", "tab", Prefixed({1}, fixtures::CharacterTabMessage(5)));
}

void MapTableSeeds()
{
    using namespace fixtures;
    TableWriter maps(DMapTableColumns());
    // The texts hold lists with gaps: two bars in a row in the open lines, two semicolons in the
    // music. The two position texts are JSON arrays, one of them nested. The second map row is
    // given no texts and uses the defaults.
    DMapRowTexts texts;
    texts.openLines = "|3||5|";
    texts.music = "1_10;;2_20";
    texts.randDie = "[[1,2],[3,4]]";
    texts.flagPos = "[57,88]";
    maps.AddRow(DMapRow(1, 5000, 2500, texts)).AddRow(DMapRow(2, 100, 100));
    Seed("map_tables", "maps", Prefixed({0}, maps.Plain()));
    TableWriter transfers(TransferTableColumns());
    TransferRowSpec a;
    a.id = 1, a.mapId = 1, a.targetMap = 2, a.x = 10, a.y = 20, a.range = 2, a.ax = 3, a.ay = 4;
    // The second transfer is copied from the first, so position, range and arrival point are
    // equal; id, map and target map are changed. Map 1 leads to 2 and map 2 to 3, a chain over two
    // rows.
    TransferRowSpec b = a;
    b.id = 2, b.mapId = 2, b.targetMap = 3;
    transfers.AddRow(TransferRow(a)).AddRow(TransferRow(b));
    Seed("map_tables", "transfers", Prefixed({1}, transfers.Plain()));
}

// --- the game world's routing: 0xFF, the 32-bit id, its payload (see targets/world_messages.cpp) ---
void WorldMessageSeeds()
{
    // Puts the marker 0xFF and the id in front of a payload. The id is written high byte first, so
    // 102101 gives FF 00 01 8E D5. The bytes are copied into a new vector, so nothing refers to
    // the temporary writers once the call is over.
    auto routed = [](uint32_t id, const fixtures::ByteWriter& payload) {
        fixtures::Bytes out = fixtures::ByteWriter().U8(0xFF).U32(id).bytes();
        const fixtures::Bytes body = payload.bytes();
        out.insert(out.end(), body.begin(), body.end());
        return out;
    };
    Seed("world_messages", "fight-hero", routed(102101, fixtures::ByteWriter().U64(31).U64(900).I32(0).I32(25010)));
    Seed("world_messages", "fight-result", routed(102102, fixtures::ByteWriter().U64(900).U64(31)));
    // This is the sit-down record spelled out by hand: kind, first role with its point, a count of
    // 1 and one pet, then the second role with its point and a count of 0. It comes to 15 + 8 + 14
    // = 37 bytes.
    Seed("world_messages", "meditation",
         routed(136102, fixtures::ByteWriter().U8(2).U64(900).I16(3).I16(4).I16(1).U64(32).U64(31).I16(5).I16(6).I16(0)));
    Seed("world_messages", "hidden-weapon", routed(162109, fixtures::ByteWriter().I32(1).I32(2).U64(31)));
    Seed("world_messages", "pick-up", routed(104212, fixtures::ByteWriter().U64(31).I32(1).I32(2).I32(3)));
    Seed("world_messages", "removal", routed(494, fixtures::ByteWriter().I32(11).U64(31)));
    Seed("world_messages", "bullet", routed(198, fixtures::ByteWriter().U32(1)));
    Seed("world_messages", "rename", routed(280, fixtures::ByteWriter().U64(900).String32("名字")));
    Seed("world_messages", "notice", routed(109102, fixtures::ByteWriter().U8(30).String32("x").U16(0)));
    {
        // A whole pet record: the pet data takes it, then the world calls the pet out.
        fixtures::PetInstRecord added;
        added.instanceId = 5;
        fixtures::ByteWriter record;
        added.Write(record);
        Seed("world_messages", "pet-list", routed(110102, record));
    }
    Seed("world_messages", "pet-leave", routed(110111, fixtures::ByteWriter().U64(32)));
    Seed("world_messages", "pet-words", routed(110113, fixtures::ByteWriter().U64(32).String32("汪")));
    Seed("world_messages", "walk", routed(101110, fixtures::ByteWriter().U64(31).U16(2).U16(3)));
    Seed("world_messages", "team-look", routed(118105, fixtures::ByteWriter().U64(1).U64(900)));
    Seed("world_messages", "shop", routed(136104, fixtures::ByteWriter().U64(7)));
    Seed("world_messages", "jade-seal", routed(146111, fixtures::ByteWriter().U16(10).U16(20)));
    // Counts sit inside counts here. The outer 2 promises two entries; the first has two texts of
    // its own, a and b, and the second states 0. Reading the inner texts with the wrong number
    // would put the second entry out of step.
    Seed("world_messages", "script-panels",
         routed(148102, fixtures::ByteWriter().String32("t").I16(2).String32("l").I32(7).String32("n").U8(0).I16(2)
                            .String32("a").String32("b").String32("l2").I32(8).String32("m").U8(0).I16(0)));
    Seed("world_messages", "switch-words", routed(125101, fixtures::ByteWriter().I32(1).I32(2)));
    // No message of the routing has this id in the seeds here, and one byte of payload stands
    // behind it. It covers what the routing does when it finds no reader.
    Seed("world_messages", "unknown", routed(999999, fixtures::ByteWriter().U8(1)));
}

// --- Options panel layouts (a tab with pages, check boxes, a scroll area) --------------------------
void OptionsSeeds()
{
    Seed("ui", "options", uiw::OptionsLayout().Bytes());
    Seed("ui", "options_hdnr", uiw::OptionsExitPageLayout().Bytes());
}

// The sit-down record of 136102: whole, with pets, a negative count, and cut inside a pet list.
void SitdownSeeds()
{
    // The base of the four records. The others are copies of it with a few fields changed, so each
    // seed shows the effect of its own change: pets, a negative count, or a count with the data
    // cut.
    fixtures::SitdownWire alone;
    alone.record.kind = 1;
    alone.record.firstId = 7;
    alone.record.firstX = 513;
    alone.record.firstY = 263;
    Seed("sitdown", "alone", alone.Encode());
    fixtures::SitdownWire pair = alone;
    pair.record.kind = 2;
    pair.record.firstIds = {31, 32};
    pair.record.secondId = 8;
    pair.record.secondIds = {41};
    Seed("sitdown", "pair-with-pets", pair.Encode());
    fixtures::SitdownWire negative = alone;
    // The count field is set apart from the list, which stays empty. Read as unsigned 16 bits, -1
    // would be 65535; the second role is given so that there is data behind the count.
    negative.firstCount = -1;
    negative.record.secondId = 8;
    Seed("sitdown", "negative-count", negative.Encode());
    fixtures::SitdownWire cut = pair;
    // States 30000 pets while the data ends early. The record is cut after 15 bytes of head, one
    // whole 8-byte id and 3 bytes of the next, at byte 26, so the reader stops in the middle of an
    // id.
    cut.firstCount = 30000;
    cut.cutAt = 15 + 8 + 3;
    Seed("sitdown", "cut-in-pets", cut.Encode());
}

// --- Login windows and the displacement dialogs ------------------------------------------------
void LoginWindowSeeds()
{
    Seed("ui", "accountInput", uiw::AccountInputLayout().Bytes());
    Seed("ui", "accountinput_form02", uiw::ServerLabelLayout().Bytes());
    Seed("ui", "newrole", uiw::NewRoleLayout().Bytes());
    Seed("ui", "errormessage", uiw::ErrorMessageLayout().Bytes());
    Seed("displacement", "elsewhere", fixtures::ByteWriter().U8(0).String32("您的账号在别处登录").bytes());
    Seed("displacement", "elsewhere-long", fixtures::ByteWriter().U8(1).String32(std::string(600, 'x')).bytes());
    // States a text of 40 bytes and supplies one. The seed before it goes the other way, with a
    // correct length of 600, far longer than the first message.
    Seed("displacement", "elsewhere-short", fixtures::ByteWriter().U8(0).U32(40).U8('a').bytes());
    Seed("displacement", "net-error", fixtures::ByteWriter().U8(4).bytes());
    Seed("displacement", "close", fixtures::ByteWriter().U8(3).bytes());
}

// --- Login replies (first byte picks the reader, see login_replies.cpp) ------------------------
void LoginSeeds()
{
    // Same join as Prefixed, for string payloads and a selector that comes as a value. A single
    // byte is made first, and the payload is then put behind it.
    auto picked = [](uint8_t pick, const std::string& payload) {
        fixtures::Bytes out(1, pick);
        out.insert(out.end(), payload.begin(), payload.end());
        return out;
    };
    // The accepted reply is the pattern for the other variants, which are copies with one part
    // changed. Its fields are all set before the first copy is made; a field added after that
    // point would be absent from the copies.
    fixtures::LoginReplyFields reply;
    reply.sign = "SIGN";
    reply.signTime = 1700000000;
    reply.states = {{1, 7}, {2, 1}, {9, 5}};
    reply.version = "1.0";
    Seed("login_replies", "accepted", picked(0, fixtures::LoginReply(reply)));
    // Switches the second sign on: the flag, the sign and its start belong together, and the
    // extension text stands before them. The plain reply has neither, so both lengths of the
    // message are covered.
    fixtures::LoginReplyFields merged = reply;
    merged.extension = "skip";
    merged.merged = true;
    merged.mergedSign = "MERGED";
    merged.mergedStart = 3;
    Seed("login_replies", "merged", picked(0, fixtures::LoginReply(merged)));
    fixtures::LoginReplyFields refused = reply;
    refused.result = 2;
    Seed("login_replies", "refused", picked(0, fixtures::LoginReply(refused)));
    // One copy is used for three forms of the extension, overwritten before each seed. Each form
    // goes to its own selector, 1 to 3, since the reader that understands it differs.
    fixtures::LoginReplyFields x = reply;
    x.extension = fixtures::LoginExtensionX1(42, "i", "token", "extra");
    Seed("login_replies", "x1", picked(1, fixtures::LoginReply(x)));
    x.extension = fixtures::LoginExtensionX2(42, "extra");
    Seed("login_replies", "x2", picked(2, fixtures::LoginReply(x)));
    x.extension = fixtures::LoginExtensionX3("named");
    Seed("login_replies", "x3", picked(3, fixtures::LoginReply(x)));
    Seed("login_replies", "roles",
         picked(4, fixtures::ServerRoles({{"角色", 1, 900, 1}, {"second", 2, 901, 2}})));
    Seed("login_replies", "no-roles", picked(4, fixtures::ServerRoles({})));
    Seed("login_replies", "role-list",
         picked(5, fixtures::RoleList({{900, "角色", 1, 2, 3}, {901, "second", 0, 0, 0}})));
    Seed("login_replies", "empty-role-list", picked(5, fixtures::RoleList({})));
}

// The download-reward readers: the table file, its content, a reward text, 138104.
void DownloadRewardSeeds()
{
    std::vector<fixtures::SPhoneUpdateRow> rows(3);
    // The versions are out of order, with the highest in the middle, while the index runs 1, 2, 3.
    // A reader that takes the last row for the newest is caught by this.
    const char* const versions[] = {"1.1.0", "1.3.0", "1.2.0"};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].index = static_cast<int>(i) + 1;
        rows[i].version = versions[i];
        rows[i].level = 10 * static_cast<int>(i);
        rows[i].size = 15345678;
        rows[i].description = "stage";
        // Two rewards in one text with different numbers of fields, five in the first and six in
        // the second. The missing tail of the shorter one has to fall back on a default.
        rows[i].rewards = "1001,2,0,1,0;2002,1,0,0,0,5";
    }
    // One table gives two seeds: compressed for the reader of the file and plain for the reader of
    // its content. A fault in one of them that the other lacks then points at the unpacking.
    const fixtures::TableWriter table = fixtures::PhoneUpdateTable(rows);
    Seed("download_reward", "file", Prefixed({0}, table.Compressed()));
    Seed("download_reward", "content", Prefixed({1}, table.Plain()));
    // A text with gaps: a space before a number, an empty field between two commas and the id 1001
    // twice.
    const std::string text = "1001,2;2002,1 5;1001,,1";
    Seed("download_reward", "text", Prefixed({2}, fixtures::Bytes(text.begin(), text.end())));
    // The number 2 written out as four bytes, high byte first, the same form ByteWriter's I32
    // gives.
    Seed("download_reward", "claimed", Prefixed({3}, fixtures::Bytes{0, 0, 0, 2}));
}

// The showcase: its configuration file (0) and the local fight result 102102 (1).
void ExhibitSeeds()
{
    // The monster is changed in the loop further down and used again after it. The last file
    // therefore holds the values of the last round, x = 69 and group 9, and not those set here.
    fixtures::ExhibitMonsterInfo monster;
    monster.templateId = 501, monster.x = 94, monster.y = 46, monster.direction = 1, monster.speed = 100;
    monster.group = 1;
    fixtures::ExhibitConfigWriter plain;
    plain.Skill("10003,2_10011,3");
    plain.Monster("m1", monster);
    Seed("exhibit", "config", Prefixed({0}, plain.Xml()));
    // Nine skills and nine monsters, each in a group of its own from 1 to 9 and at a place one
    // further right. The first configuration has a single group, so this one shows what a larger
    // number does to the display.
    fixtures::ExhibitConfigWriter nine;
    nine.Skill("1,1_2,1_3,1_4,1_5,1_6,1_7,1_8,1_9,1");
    for (int i = 1; i <= 9; ++i) {
        monster.x = 60 + i, monster.group = i;
        nine.Monster("m" + std::to_string(i), monster);
    }
    Seed("exhibit", "config-nine-groups", Prefixed({0}, nine.Xml()));
    fixtures::ExhibitConfigWriter noSkill;
    noSkill.Monster("m1", monster);
    Seed("exhibit", "config-no-skill", Prefixed({0}, noSkill.Xml()));
    fixtures::ByteWriter record;
    // The first byte is the selector, 1, so the record is stored without Prefixed. The whole is 1
    // + 24 + 4 + 20 = 49 bytes.
    record.U8(1).U64(0).U64(2).U64(0).I32(10001);
    for (int v : {1, 0, 600, 0, 0})
        record.I32(v);
    Seed("exhibit", "fight-result", record.bytes());
    // Twelve bytes keep the selector, the first id and three bytes of the second. Both iterators
    // have to come from one container, so this relies on bytes() giving the same vector in both
    // calls.
    Seed("exhibit", "fight-result-cut", fixtures::Bytes(record.bytes().begin(), record.bytes().begin() + 12));
}

// --- the UI hub's routing: 0xFF, the 32-bit id, its payload (see targets/hub_messages.cpp) ---
void HubMessageSeeds()
{
    // The frame is the one the world messages use, marker, 32-bit id and payload, but the seeds go
    // to the hub's target. ActivityHubSeeds, HudRowSeeds and HudControlSeeds add to the same
    // folder, so names must not be used twice among these four.
    auto routed = [](uint32_t id, const fixtures::ByteWriter& payload) {
        fixtures::Bytes out = fixtures::ByteWriter().U8(0xFF).U32(id).bytes();
        const fixtures::Bytes body = payload.bytes();
        out.insert(out.end(), body.begin(), body.end());
        return out;
    };
    Seed("hub_messages", "pill-notice", routed(136105, fixtures::ByteWriter().String32("凝泉露").I32(3).I32(60)));
    // The text states 40 bytes and one follows, so the two numbers after the name are never
    // reached.
    Seed("hub_messages", "pill-notice-cut", routed(136105, fixtures::ByteWriter().U32(40).U8('x')));
    Seed("hub_messages", "skill-book", routed(115104, fixtures::ByteWriter().I32(7)));
    Seed("hub_messages", "realm", routed(158104, fixtures::ByteWriter().I16(1)));
    Seed("hub_messages", "reward-state", routed(138104, fixtures::ByteWriter().I32(2)));
    Seed("hub_messages", "chat-notice", routed(109102, fixtures::ByteWriter().U8(6).String32("公告")));
    Seed("hub_messages", "chat-notice-kind", routed(109102, fixtures::ByteWriter().U8(31)));
    Seed("hub_messages", "other-player", routed(103108, fixtures::ByteWriter().U64(901).String32("名")));
    Seed("hub_messages", "fight-replay", routed(177102, fixtures::ByteWriter().I32(1).I32(2)));
    Seed("hub_messages", "help-list", routed(175103, fixtures::ByteWriter().I16(1).U64(5)));
    Seed("hub_messages", "task-page", routed(155, fixtures::ByteWriter().I32(2).I32(0)));
    Seed("hub_messages", "recharge", routed(173, fixtures::ByteWriter().I32(291)));
    Seed("hub_messages", "main-buttons", routed(235, fixtures::ByteWriter().I32(0).U8(0).I16(0)));
    Seed("hub_messages", "challenge", routed(43, fixtures::ByteWriter().I32(3).U64(77).String32("对手")));
    Seed("hub_messages", "reminder", routed(414, fixtures::ByteWriter().I32(1).String32("a").String32("b").I32(34)));
    Seed("hub_messages", "amulet-page", routed(399, fixtures::ByteWriter().I32(9)));
    Seed("hub_messages", "pet-page", routed(216, fixtures::ByteWriter().U32(2)));
    Seed("hub_messages", "unknown", routed(999999, fixtures::ByteWriter().U8(1)));
}

// The pill-use notice 136105: whole, a name with conversions, cut before the third value,
// a length beyond the data.
void PillNoticeSeeds()
{
    Seed("pill_notice", "whole", fixtures::ByteWriter().String32("张三").I32(4).I32(0).bytes());
    // The name is made of printf conversions. It has to be shown as it stands; handing it over as
    // a format would make the formatter look for arguments that are not there.
    Seed("pill_notice", "conversions", fixtures::ByteWriter().String32("%s%n%d").I32(20).I32(1).bytes());
    Seed("pill_notice", "cut", fixtures::ByteWriter().String32("李四").I32(3).U8(0).bytes());
    Seed("pill_notice", "long-length", fixtures::ByteWriter().U32(4000).U8('a').I32(1).I32(1).bytes());
}

// --- the amulet's messages 166101-166103, 166105 (see targets/amulet.cpp) ---
void AmuletSeeds()
{
    fixtures::AmuletRecordMsg record;
    record.amuletId = 32, record.fqAmuletId = 20, record.blessValue = 2500, record.blessSeconds = 3725;
    record.skills = {{1, 501, 2}, {2, 502, 1}};
    Seed("amulet", "record", Prefixed({0}, record.Encode()));
    fixtures::AmuletRecordMsg empty;
    Seed("amulet", "record-no-skills", Prefixed({0}, empty.Encode()));
    // Copied from the full record, with the second skill moved to slot 0, while the other records
    // use slots from 1. An index computed as slot - 1 would be -1 here.
    fixtures::AmuletRecordMsg slotZero = record;
    slotZero.skills[1].slot = 0;
    Seed("amulet", "record-slot-zero", Prefixed({0}, slotZero.Encode()));
    fixtures::AmuletRecordMsg lying = record;
    // The count is stated as 40 although two skills follow. It is a field of its own in the
    // fixture, so the list can stay as it is while the number is wrong.
    lying.count = 40;
    Seed("amulet", "record-count-past-end", Prefixed({0}, lying.Encode()));
    fixtures::AmuletLevelUpMsg up;
    up.result = 1, up.blessValue = 0, up.blessAdd = 300, up.expAdd = 5, up.blessSeconds = 0;
    Seed("amulet", "level-up", Prefixed({1}, up.Encode()));
    fixtures::AmuletSetSkillMsg set;
    // The slot named here, 3, is also in the list that follows, with skill 600, so the answer and
    // the new set of skills agree.
    set.slot = 3;
    set.skills = {{1, 501, 2}, {3, 600, 1}};
    Seed("amulet", "set-skill", Prefixed({2}, set.Encode()));
    Seed("amulet", "appraisal", Prefixed({3}, fixtures::AmuletAppraisalMsg(0, 9269, 9270)));
    Seed("amulet", "appraisal-failed", Prefixed({3}, fixtures::AmuletAppraisalMsg(-1, 9269, 9269)));
}

// --- the team's module-118 messages (see targets/team_messages.cpp; first byte: the id's index) ---
void TeamSeeds()
{
    loopback::TeamMemberEntry a;
    a.id = 900, a.name = "甲", a.level = 30, a.mapId = 3001, a.sceneId = 7;
    // The second member keeps the level, map and scene of the first and gets its own id, name and
    // point. Both are therefore on one map, the case in which a team is drawn there.
    loopback::TeamMemberEntry b = a;
    b.id = 901, b.name = "乙", b.x = 12, b.y = 40;
    Seed("team_messages", "members", Prefixed({0}, loopback::TeamMembersPayload(77, {a, b})));
    Seed("team_messages", "members-none", Prefixed({0}, loopback::TeamMembersPayload(0, {})));
    // One member is sent and 32767 stated, the largest positive 16-bit number. The lists of teams
    // and players below do the same with 3 and 65535.
    Seed("team_messages", "members-lying", Prefixed({0}, loopback::TeamMembersPayload(77, {a}, 32767)));
    Seed("team_messages", "application", Prefixed({1}, loopback::TeamAskPayload(5, 6, "丙", 12)));
    Seed("team_messages", "invitation", Prefixed({2}, loopback::TeamInvitationPayload(5, 6, "丙", 12)));
    Seed("team_messages", "captaincy", Prefixed({3}, loopback::TeamAskPayload(5, 6, "丙", 12)));
    Seed("team_messages", "position", Prefixed({4}, loopback::TeamPositionPayload(901, 3, 4)));
    Seed("team_messages", "switches", Prefixed({5}, loopback::TeamSwitchesPayload(0, 1)));
    Seed("team_messages", "note", Prefixed({6}, fixtures::ByteWriter().U64(1).I32(2).U8(3).bytes()));
    Seed("team_messages", "named-note", Prefixed({7}, fixtures::ByteWriter().U64(1).String32("x").bytes()));
    loopback::MapTeamEntry t;
    t.teamId = 77, t.captainId = 900, t.captainName = "甲";
    Seed("team_messages", "map-teams", Prefixed({8}, loopback::MapTeamsPayload({t, t})));
    Seed("team_messages", "map-teams-lying", Prefixed({8}, loopback::MapTeamsPayload({t}, 3)));
    loopback::MapPlayerEntry p;
    p.id = 950, p.name = "丁", p.guild = "帮";
    Seed("team_messages", "map-players", Prefixed({9}, loopback::MapPlayersPayload({p, p})));
    Seed("team_messages", "map-players-lying", Prefixed({9}, loopback::MapPlayersPayload({p}, 65535)));
    // These two go to friend_messages, selector 0, although the function is about teams.
    // FriendSeeds fills that folder from selector 1 onwards, so the numbers do not meet.
    Seed("friend_messages", "flags", Prefixed({0}, fixtures::ByteWriter().U8(1).U8(1).U8(1).U8(0).bytes()));
    Seed("friend_messages", "flags-short", Prefixed({0}, fixtures::ByteWriter().U8(1).U8(0).bytes()));
    // Three lists of three, two and three entries. As they differ in length, a reader that walks
    // them by one shared index runs out in the second.
    Seed("team_messages", "tapped", Prefixed({10}, loopback::TappedTeamPayload({"甲", "乙", "丙"}, {3, 4}, {1, 2, 3})));
}

// --- the guild's messages (see targets/guild_messages.cpp; first byte: the id's index) ---
void GuildSeeds()
{
    loopback::GuildRecord g;
    g.id = 100, g.name = "青云门", g.banner = "青云", g.leaderId = 0, g.bannerLevel = 2;
    g.allies = {{200, 1}}, g.enemies = {{300, 2}}, g.maps = {1001};
    // The second guild is copied and given its own id and name and the king's city. Its allies
    // still hold guild 200, which is now its own id.
    loopback::GuildRecord other = g;
    other.id = 200, other.name = "盟派", other.kingCity = 1;
    Seed("guild_messages", "hero", Prefixed({0}, loopback::GuildHeroPayload(0, g)));
    Seed("guild_messages", "hero-gone", Prefixed({0}, loopback::GuildHeroGonePayload()));
    loopback::GuildRecord lying = g;
    // The number of allies is set by itself to 32767, while the list has one. The enemies and maps
    // behind it are then read as allies until the data ends.
    lying.allyCount = 32767;
    Seed("guild_messages", "hero-lying", Prefixed({0}, loopback::GuildHeroPayload(0, lying)));
    Seed("guild_messages", "list", Prefixed({1}, loopback::GuildListPayload(0, {g, other})));
    Seed("guild_messages", "list-remove", Prefixed({1}, loopback::GuildListPayload(2, {other})));
    Seed("guild_messages", "list-lying", Prefixed({1}, loopback::GuildListPayload(1, {g}, 65535)));
    loopback::GuildApplication a;
    a.applicantId = 901, a.applicantName = "侠客", a.applicantLevel = 30, a.summary.id = 901;
    Seed("guild_messages", "application", Prefixed({2}, loopback::GuildApplicationPayload(0, a)));
    loopback::GuildInvitation i;
    // The guild's name is made of conversions, as in the pill notice, and travels into the text of
    // an invitation. The same record is sent again as withdrawn, with 2 in place of 1.
    i.guildId = 100, i.guildName = "%s%n", i.inviterName = "掌门", i.summary.id = 77;
    Seed("guild_messages", "invitation", Prefixed({3}, loopback::GuildInvitationPayload(1, i)));
    Seed("guild_messages", "invitation-withdrawn", Prefixed({3}, loopback::GuildInvitationPayload(2, i)));
    loopback::GuildMember m;
    m.id = 501, m.name = "弟子", m.office = 7, m.officeTitle = "长老", m.givenMoney = 5;
    loopback::GuildMember n = m;
    n.id = 502;
    Seed("guild_messages", "members", Prefixed({4}, loopback::GuildMembersPayload(0, {m, n})));
    Seed("guild_messages", "members-lying", Prefixed({4}, loopback::GuildMembersPayload(1, {m}, 65535)));
    Seed("guild_messages", "member", Prefixed({5}, loopback::GuildOneMemberPayload(1, &m)));
    // The member is passed by pointer so that it can be left out. The null pointer gives a message
    // that holds the kind alone, the counterpart of the seed above.
    Seed("guild_messages", "member-kind-only", Prefixed({5}, loopback::GuildOneMemberPayload(0, nullptr)));
    Seed("guild_messages", "short-names", Prefixed({6}, loopback::GuildShortNamesPayload(0, {{300, 0, "敌派"}, {400, 1, "丙"}})));
    loopback::GuildBanner b;
    b.guildId = 100, b.guildName = "青云门", b.level = 2, b.mapId = 1005, b.lifePercent = 90, b.text = "守旗";
    Seed("guild_messages", "banners", Prefixed({7}, loopback::GuildBannersPayload({b, b}, "旗战")));
    Seed("guild_messages", "banner-war", Prefixed({8}, loopback::GuildBannerWarPayload(3)));
    Seed("guild_messages", "player-guild", Prefixed({9}, loopback::GuildPlayerGuildPayload(7, 100)));
    Seed("guild_messages", "answer-result", Prefixed({10}, loopback::GuildResultPayload(1)));
    Seed("guild_messages", "leave-result", Prefixed({11}, loopback::GuildResultPayload(0)));
    // The members tab's refresh {kind 1, view 0, spare 0}, and the news tab's cut after its kind.
    Seed("guild_messages", "members-refresh", Prefixed({12}, loopback::BE32(1) + loopback::BE32(0) + loopback::BE32(0)));
    // Four bytes in place of the twelve of a whole refresh. The kind is there and the view and
    // spare numbers are not.
    Seed("guild_messages", "news-refresh-cut", Prefixed({12}, loopback::BE32(2)));
    // The event log: texts of JSON, one of each wrong kind, and a count beyond the bytes.
    loopback::GuildEvent e;
    e.firstId = 1, e.secondId = 2, e.note = "n", e.time = 1714557600u, e.kind = "帮旗升级";
    e.content = "{\"t\":\"{@}升级帮旗\",\"ps\":[{\"name\":\"甲\"}]}";
    // The copies are made after the content above has been set, and each then replaces just the
    // content. What is wrong is thus one member: the text an array, the parameters a string, the
    // name an object, and in the last no JSON at all.
    loopback::GuildEvent wrongT = e, wrongPs = e, wrongName = e, plain = e;
    wrongT.content = "{\"t\":[1]}";
    wrongPs.content = "{\"t\":\"a\",\"ps\":\"x\"}";
    wrongName.content = "{\"t\":\"a{@}\",\"ps\":[{\"name\":{}}]}";
    plain.content = "不是JSON";
    Seed("guild_messages", "news", Prefixed({13}, loopback::GuildNewsPayload(0, {e, plain})));
    Seed("guild_messages", "news-wrong-kinds", Prefixed({13}, loopback::GuildNewsPayload(1, {wrongT, wrongPs, wrongName})));
    Seed("guild_messages", "news-lying", Prefixed({13}, loopback::GuildNewsPayload(1, {e}, 32767)));
}

// --- the friends' module-119 messages (see targets/friend_messages.cpp; first byte: the id's index) ---
void FriendSeeds()
{
    loopback::FriendRecord own;
    own.id = 900, own.name = "我", own.level = 30, own.listByte = 0;
    loopback::FriendRecord a;
    a.id = 901, a.name = "甲", a.level = 31, a.mapId = 3001;
    // The second friend is copied from the first and moved to another list and slot with a state
    // of 0, so the record sits in a different group although its map and level are the same.
    loopback::FriendRecord b = a;
    b.id = 902, b.name = "乙", b.listByte = 2, b.slot = 1, b.state = 0;
    Seed("friend_messages", "list", Prefixed({1}, loopback::FriendsListPayload(own, {a, b})));
    Seed("friend_messages", "list-lying", Prefixed({1}, loopback::FriendsListPayload(own, {a}, 65535)));
    // A list built by another encoder, from an id, a name and a level alone. It goes through the
    // same selector as the full one, so both forms have to be readable by one reader.
    Seed("friend_messages", "list-dev", Prefixed({1}, loopback::DevFriendsListPayload(900, "我", 30)));
    loopback::FriendRecord c = a;
    // A new id in another slot, used for two answers: 0 adds the friend, 1 refuses. The refused
    // message still has the whole record, which must not end up in the list.
    c.id = 903, c.slot = 2;
    Seed("friend_messages", "added", Prefixed({2}, loopback::FriendAddedPayload(0, c)));
    Seed("friend_messages", "added-refused", Prefixed({2}, loopback::FriendAddedPayload(1, c)));
    Seed("friend_messages", "removed", Prefixed({3}, loopback::FriendRemovedPayload(1, 901)));
    Seed("friend_messages", "request", Prefixed({4}, loopback::FriendRequestPayload(1, 950, "丙", 12)));
    Seed("friend_messages", "request-enemy", Prefixed({4}, loopback::FriendRequestPayload(2, 951, "丁", 40)));
}

// --- the four beasts' 178101, 178102 and reward text 10147 (see targets/four_beasts.cpp) ---
void FourBeastsSeeds()
{
    using loopback::BeastState;
    // One beast with its values and two list entries, and one with zeros and an empty list. Sent
    // together, the second starts where the first one's list ends.
    const BeastState tiger{2, 3, 2500, {7, 8}};
    const BeastState tortoise{4, 0, 0, {}};
    Seed("four_beasts", "states", Prefixed({0}, loopback::BeastStatesPayload({tiger, tortoise})));
    Seed("four_beasts", "states-lying-count", Prefixed({0}, loopback::BeastStatesPayload({tiger}, 90)));
    // Type 0 lies below the types 2 and 4 used above. A table indexed by type - 1 would be entered
    // at -1.
    Seed("four_beasts", "states-type-0", Prefixed({0}, loopback::BeastStatesPayload({BeastState{0, 1, 1, {}}})));
    Seed("four_beasts", "result-rose", Prefixed({1}, loopback::BeastResultPayload(BeastState{2, 4, 0, {}}, 1, 0)));
    Seed("four_beasts", "result", Prefixed({1}, loopback::BeastResultPayload(BeastState{2, 3, 4000, {}}, 0, 1)));
    Seed("four_beasts", "reward", Prefixed({2}, fixtures::ByteWriter().String32("{\"item\":18001,\"itemnum\":3}").bytes()));
    // Valid JSON with a fraction where the seed before it has an integer, and without the number
    // of items. Both the kind and the absence have to be handled.
    Seed("four_beasts", "reward-float", Prefixed({2}, fixtures::ByteWriter().String32("{\"item\":1.5}").bytes()));
}

// --- the amulet book panels' openings 401, 403, 10135 (see targets/amulet_panels.cpp) ---
void AmuletPanelSeeds()
{
    using fixtures::ByteWriter;
    // A 32-bit template and a 64-bit instance, 12 bytes. The cut form writes a 32-bit zero for the
    // instance and ends at 8 bytes, half way through it.
    Seed("amulet_panels", "book", Prefixed({0}, ByteWriter().I32(9269).I64(77).bytes()));
    Seed("amulet_panels", "book-cut", Prefixed({0}, ByteWriter().I32(9269).I32(0).bytes()));
    Seed("amulet_panels", "confirm", Prefixed({1}, ByteWriter().I32(1).I32(9269).I64(77).bytes()));
    // Goes through selector 1 like the confirm above, but begins with 2 and has two 32-bit ids, 12
    // bytes against 16. The answer that belongs to selector 2 thus arrives at the confirm panel,
    // too late.
    Seed("amulet_panels", "late-answer", Prefixed({1}, ByteWriter().I32(2).I32(9269).I32(9270).bytes()));
    Seed("amulet_panels", "answer", Prefixed({2}, ByteWriter().I32(2).I32(9269).I32(9270).bytes()));
    Seed("amulet_panels", "answer-cut", Prefixed({2}, ByteWriter().I32(3).I32(9269).bytes()));
    Seed("amulet_panels", "study", Prefixed({3}, ByteWriter().I32(9272).I64(555).bytes()));
}

// --- the luck draw's state 116101 (see targets/luck_draw.cpp) ---
void LuckDrawSeeds()
{
    using fixtures::ByteWriter;
    // The common head, 18 bytes, up to and including the count; the callers add the ids to suit or
    // to contradict it. The plain auto return type makes the lambda hand back a writer by value,
    // so the chain may go on after its own temporary is gone.
    auto state = [](int count) { return ByteWriter().I32(0).I32(50).I32(7).U8(1).U8(3).U8(0).U8(2).I16(count); };
    Seed("luck_draw", "six", state(6).I32(3).I32(0).I32(5).I32(0).I32(2).I32(1).bytes());
    // Seven ids, one more than the six of a full draw, with -3 and 9 outside the range 0 to 5 the
    // first seed uses. Each needs a bounds check before it is used as an index.
    Seed("luck_draw", "seventh-and-outside", state(7).I32(-3).I32(0).I32(1).I32(2).I32(3).I32(4).I32(9).bytes());
    Seed("luck_draw", "none", state(0).bytes());
    Seed("luck_draw", "negative-count", state(-1).I32(1).bytes());
    // States three ids and sends two. The seed after it stops earlier, behind the first of the
    // four single bytes, before the count is reached.
    Seed("luck_draw", "cut-ids", state(3).I32(1).I32(2).bytes());
    Seed("luck_draw", "cut-counts", ByteWriter().I32(0).I32(50).I32(7).U8(1).bytes());
}

// --- the combo and kill-streak counter 141101 (see targets/fight_batter.cpp) ---
void FightBatterSeeds()
{
    using fixtures::ByteWriter;
    // One step is a length byte, the message and a frame byte. A whole message has 1 + 4 + 4 + 4 =
    // 13 bytes, so one byte is enough for the length; above 255 it would wrap.
    auto step = [](const fixtures::Bytes& message, uint8_t frame) {
        fixtures::Bytes out;
        out.push_back(static_cast<uint8_t>(message.size()));
        out.insert(out.end(), message.begin(), message.end());
        out.push_back(frame);
        return out;
    };
    const fixtures::Bytes streak = ByteWriter().U8(1).I32(10).I32(0).I32(15).bytes();
    const fixtures::Bytes combo = ByteWriter().U8(2).I32(5).I32(3).I32(1234).bytes();
    const fixtures::Bytes one = ByteWriter().U8(2).I32(8).I32(0).I32(1).bytes();
    const fixtures::Bytes empty = ByteWriter().U8(1).I32(0).I32(0).I32(6).bytes();
    const fixtures::Bytes wide = ByteWriter().U8(3).I32(10).I32(0).I32(9).bytes();
    // Two steps in one input, a streak and then a combo, with 8 and 48 as their frame bytes. The
    // second message comes while the display still has the first, which single steps do not show.
    fixtures::Bytes both = step(streak, 8);
    const fixtures::Bytes second = step(combo, 48);
    both.insert(both.end(), second.begin(), second.end());
    Seed("fight_batter", "streak", step(streak, 40));
    Seed("fight_batter", "both", both);
    Seed("fight_batter", "count-one", step(one, 8));
    Seed("fight_batter", "zero-duration", step(empty, 0));
    Seed("fight_batter", "type-3", step(wide, 8));
    // Nine bytes keep the type and the first two numbers and drop the third. The length byte is
    // taken from the shortened message, so the step is framed correctly and just its content is
    // too short.
    Seed("fight_batter", "cut", step(fixtures::Bytes(streak.begin(), streak.begin() + 9), 8));
}

// The NPC talk messages 184 and 183: whole, a task of 0, cut in the second value, longer.
void NpcTalkSeeds()
{
    Seed("npc_talk", "whole", fixtures::ByteWriter().I32(21001).I32(301).bytes());
    Seed("npc_talk", "task-zero", fixtures::ByteWriter().I32(21001).I32(0).bytes());
    Seed("npc_talk", "cut", fixtures::ByteWriter().I32(21001).U8(1).bytes());
    Seed("npc_talk", "longer", fixtures::ByteWriter().I32(-1).I32(-2).I32(7).bytes());
}

// --- the map panel's tables and the team position 118112 (see targets/map_panel.cpp) ---
void MapPanelSeeds()
{
    using namespace fixtures;
    TableWriter mini(MiniMapShowTableColumns());
    mini.AddRow(MiniMapShowRow({20003, "101_1_1;102_2_2", 10, 20, "x:120,y:45", "3001"}));
    mini.AddRow(MiniMapShowRow({40005, "", 0, 0, "", ""}));
    Seed("map_panel", "minimap", Prefixed({0}, mini.Plain()));
    // A copy, so the change of the stated number does not reach the table that has already been
    // used. It says 9 rows while two are present.
    TableWriter cut = mini;
    cut.SetStatedRowCount(9);
    Seed("map_panel", "minimap-short", Prefixed({0}, cut.Plain()));
    TableWriter transfers(TransferTableColumns());
    TransferRowSpec a;
    a.id = 1, a.mapId = 20003, a.targetMap = 20004, a.x = 10, a.y = 20, a.range = 2, a.ax = 3, a.ay = 4;
    // A second transfer on the same map with its arrival text emptied. Everything else is equal,
    // so what the panel does without that text is seen alone.
    TransferRowSpec b = a;
    b.id = 2, b.arrival = "";
    transfers.AddRow(TransferRow(a)).AddRow(TransferRow(b));
    Seed("map_panel", "transfers", Prefixed({1}, transfers.Plain()));
    TableWriter npcs(NpcTableColumns());
    npcs.AddRow(NpcPanelRow({501, 20003, 3, 4, "npc", "title", 1}));
    npcs.AddRow(NpcPanelRow({502, 20003, 5, 6, "npc", "title", 3}));
    Seed("map_panel", "npcs", Prefixed({2}, npcs.Plain()));
    TableWriter monsters(MonsterTableColumns());
    MonsterPanelSpec boss;
    // The refresh rule is a text in brackets, with stars for no limit in the first three places,
    // two weekdays and a span of time. The panel has to take it apart to show when the boss
    // returns.
    boss.id = 101, boss.type = 3, boss.level = 40, boss.refresh = "[*][*][*][w1,w3][20:00-20:30]";
    monsters.AddRow(MonsterPanelRow(boss));
    Seed("map_panel", "monsters", Prefixed({3}, monsters.Plain()));
    // 8 + 2 + 2 + 1 = 13 bytes. The short form keeps 10, the id and the first coordinate, so the
    // position ends before y.
    const Bytes position = ByteWriter().U64(8001).U16(250).U16(500).U8(0).bytes();
    Seed("map_panel", "position", Prefixed({4}, position));
    Seed("map_panel", "position-short", Prefixed({4}, Bytes(position.begin(), position.begin() + 10)));
}

// --- the server's line list 101124 (see targets/line_list.cpp) ---
void LineListSeeds()
{
    using fixtures::ByteWriter;
    Seed("line_list", "three", ByteWriter().I16(3).I32(1).I32(2).I32(3).bytes());
    Seed("line_list", "none", ByteWriter().I16(0).bytes());
    // Twenty-five lines numbered 0 to 24, more than the panel has rows, as the seed is named. The
    // count and the loop use the same number and must be changed together.
    ByteWriter many;
    many.I16(25);
    for (int i = 0; i < 25; ++i) many.I32(i);
    Seed("line_list", "more-than-rows", many.bytes());
    Seed("line_list", "negative", ByteWriter().I16(-3).bytes());
    // States five lines and holds two and a single byte of the third. The last seed is shorter
    // still, one byte where the 16-bit count should be.
    Seed("line_list", "cut", ByteWriter().I16(5).I32(1).I32(2).U8(0).bytes());
    Seed("line_list", "half-count", ByteWriter().U8(0).bytes());
}

// The activity room's readers: a whole answer of each kind, and one cut inside its list.
void ActivityRoomSeeds()
{
    fixtures::ByteWriter sign;
    // Three numbers for the date, a count of 3 with three days, and a count of 1 with one number:
    // 32 bytes. The cut below keeps 20, which is the head of 12, the count, one day and half of
    // the second.
    sign.I32(2023).I32(10).I32(5).I16(3).I32(1).I32(5).I32(31).I16(1).I32(2);
    Seed("activity_room", "sign", Prefixed({0}, sign.bytes()));
    fixtures::Bytes cut(sign.bytes().begin(), sign.bytes().begin() + 20);
    Seed("activity_room", "sign_cut", Prefixed({0}, cut));
    fixtures::ByteWriter reward;
    // A reward of five numbers and a count of 2 with pairs of a byte and a 32-bit value, 32 bytes.
    // It is written once and put as raw bytes into the wage and, twice, into the draw.
    reward.I32(0).I32(5001).I32(1).I32(0).I32(3).I16(2).U8(3).I32(40).U8(5).I32(-2);
    fixtures::ByteWriter wage;
    wage.String32("2024-03-05 10:20:30").I32(45).I32(900).I32(185).U8(0).U8(1).I32(42).I32(7);
    // Four numbers behind a count of 4, then a count of 1 and the reward. Raw adds no length, so
    // the reward lies directly behind its count as the reader expects.
    wage.I16(4).I32(1).I32(0).I32(0).I32(2).I16(1).Raw(reward.bytes());
    Seed("activity_room", "wage", Prefixed({1}, wage.bytes()));
    fixtures::ByteWriter draw;
    draw.I16(2).I32(1).I32(4).I16(2).Raw(reward.bytes()).Raw(reward.bytes());
    Seed("activity_room", "draw", Prefixed({2}, draw.bytes()));
    fixtures::ByteWriter result;
    result.U8(0).I32(1).I32(2).I32(3);
    Seed("activity_room", "code_result", Prefixed({3}, result.bytes()));
    fixtures::ByteWriter page;
    page.I32(2);
    Seed("activity_room", "page", Prefixed({4}, page.bytes()));
    fixtures::ByteWriter list;
    list.U16(1).I32(7601368).I32(100001).String32("desc_x").String32("1001,8;1002,1");
    // Eight 32-bit fields between the texts, the first 1 and the others 0. The loop spares writing
    // them out; the number 8 is part of the record's layout.
    for (int i = 0; i < 8; ++i)
        list.I32(i == 0 ? 1 : 0);
    list.String32("title:x]").String32("").U16(1).String32("{}").String32("");
    Seed("activity_room", "activities", Prefixed({5}, list.bytes()));
}

// --- the operational activity list: 138101 / 138110 whole, 138102, 138103 whole and cut ---
void ActivityListSeeds()
{
    // The gift has texts, a recommendation, an end time and a countdown; the two activities after
    // it set a group with JSON and a configuration text. The four in the list thus use different
    // optional parts of one record.
    fixtures::ActivityRow gift = fixtures::Activity(1001, 10001, 1);
    gift.desc = "充值_送礼";
    gift.reward = "1001,2;1002,1,0,1,0,0,2014-05-01 10:00:00";
    gift.recommend = 1;
    gift.endTime = 1000100;
    gift.countdown = 90061;
    fixtures::ActivityRow cycle = fixtures::Activity(9001, 5000015, 1);
    cycle.group = 3;
    cycle.jsonList = {"{\"showpanel\":1}"};
    fixtures::ActivityRow holiday = fixtures::Activity(77, 370001, 1);
    holiday.config = "title:节日]";
    const fixtures::Bytes list = fixtures::ActivityList({gift, cycle, holiday, fixtures::Activity(5000, 10000)});
    // The list is encoded once and sent under both selectors, as the two ids share the layout. It
    // is also the source of the cut seed, which needs at least 40 bytes of it.
    Seed("activity_list", "list", Prefixed({0}, list));
    Seed("activity_list", "list-again", Prefixed({1}, list));
    Seed("activity_list", "empty", Prefixed({0}, fixtures::ActivityList({})));
    Seed("activity_list", "list-cut", Prefixed({0}, fixtures::Bytes(list.begin(), list.begin() + 40)));
    Seed("activity_list", "pair", Prefixed({2}, fixtures::ByteWriter().U32(3).I8(1).bytes()));
    Seed("activity_list", "midnight", Prefixed({3}, fixtures::ByteWriter().U32(1).bytes()));
    // Two bytes where the whole message has four. For the pair above a short form is not given, as
    // it is a number and a single byte.
    Seed("activity_list", "midnight-cut", Prefixed({3}, fixtures::ByteWriter().U16(1).bytes()));
    Seed("cycle_dialogs", "buy", Prefixed({0}, fixtures::ByteWriter().I32(9002).I32(5000013).I32(1001).bytes()));
    Seed("cycle_dialogs", "buy-equipment", Prefixed({0}, fixtures::ByteWriter().I32(3801).I32(380001).I32(2002).bytes()));
    Seed("cycle_dialogs", "buy-no-item", Prefixed({0}, fixtures::ByteWriter().I32(9002).I32(5000013).I32(9999).bytes()));
    Seed("cycle_dialogs", "information", Prefixed({1}, fixtures::ByteWriter().I32(9001).I32(5000009).I32(30).bytes()));
    Seed("cycle_dialogs", "information-cut", Prefixed({1}, fixtures::ByteWriter().I32(9001).bytes()));
}

// --- the activity hub and its button through the hub's routing (hub_messages) ---
void ActivityHubSeeds()
{
    // The same routing frame as in HubMessageSeeds; the seeds land in the same folder under other
    // names.
    auto routed = [](uint32_t id, const fixtures::ByteWriter& payload) {
        fixtures::Bytes out = fixtures::ByteWriter().U8(0xFF).U32(id).bytes();
        const fixtures::Bytes body = payload.bytes();
        out.insert(out.end(), body.begin(), body.end());
        return out;
    };
    Seed("hub_messages", "zone-opened", routed(529, fixtures::ByteWriter().I32(3002)));
    // 3002 is 0x0BBA, and these two bytes are that number in 16 bits. The reader wants 32, so it
    // meets a value that looks right and ends too soon.
    Seed("hub_messages", "zone-opened-cut", routed(529, fixtures::ByteWriter().U8(0x0B).U8(0xBA)));
    Seed("hub_messages", "activity-glow", routed(528, fixtures::ByteWriter().U8(1)));
    Seed("hub_messages", "activity-hub-unlock", routed(309, fixtures::ByteWriter().I32(910)));
    Seed("hub_messages", "activity-hub-plain", routed(309, fixtures::ByteWriter().I32(0)));
    // An empty writer, so the input is the marker and the id, five bytes in all. The message has
    // no content, and the reader must not look for any.
    Seed("hub_messages", "open-server-over", routed(10141, fixtures::ByteWriter()));
}

// --- the function-button row and its switch through the hub: 235 whole and cut, 297, 301 ---
void HudRowSeeds()
{
    auto routed = [](uint32_t id, const fixtures::ByteWriter& payload) {
        fixtures::Bytes out = fixtures::ByteWriter().U8(0xFF).U32(id).bytes();
        const fixtures::Bytes body = payload.bytes();
        out.insert(out.end(), body.begin(), body.end());
        return out;
    };
    // A 32-bit number, a byte and a 16-bit number, seven bytes. The seeds set the first, then the
    // byte, and in the cut one leave the last out, so the row and its switch are reached by
    // different values.
    Seed("hub_messages", "row-show", routed(235, fixtures::ByteWriter().I32(1).U8(0).I16(0)));
    Seed("hub_messages", "row-through-switch", routed(235, fixtures::ByteWriter().I32(0).U8(1).I16(0)));
    Seed("hub_messages", "row-cut", routed(235, fixtures::ByteWriter().I32(0).U8(0)));
    Seed("hub_messages", "row-unlock", routed(297, fixtures::ByteWriter().I32(103)));
    Seed("hub_messages", "row-unlock-cut", routed(297, fixtures::ByteWriter().I16(103)));
    Seed("hub_messages", "switch-expand", routed(301, fixtures::ByteWriter()));
}

// --- the hero's control buttons through the hub: the riding state and the fight-mode list ---
void HudControlSeeds()
{
    auto routed = [](uint32_t id, const fixtures::ByteWriter& payload) {
        fixtures::Bytes out = fixtures::ByteWriter().U8(0xFF).U32(id).bytes();
        const fixtures::Bytes body = payload.bytes();
        out.insert(out.end(), body.begin(), body.end());
        return out;
    };
    // A 64-bit role, a 16-bit value and a byte, 11 bytes. The cut form has the role and one more
    // byte, so it ends inside the 16-bit value.
    Seed("hub_messages", "ride-state", routed(126103, fixtures::ByteWriter().U64(900).I16(4).U8(1)));
    Seed("hub_messages", "ride-state-cut", routed(126103, fixtures::ByteWriter().U64(900).U8(0)));
    Seed("hub_messages", "fight-mode-list", routed(242, fixtures::ByteWriter()));
    Seed("hub_messages", "fight-mode-collapse", routed(234, fixtures::ByteWriter()));
    Seed("hub_messages", "shield-stance-end", routed(306, fixtures::ByteWriter()));
}

// --- the notices of module 109 (see targets/notice.cpp): one seed per layout, JSON
// texts, counts beyond the data and garbled copies; the first byte picks the id ---
void NoticeSeeds()
{
    // Indices into the target's id table.
    struct Pick {
        uint8_t pick;
        uint32_t id;
    } picks[] = {{0, 109101}, {1, 109102}, {2, 109103}, {3, 109104}, {5, 109106},
                 {6, 109107}, {9, 109110}, {11, 109150}};
    // For each id a whole notice, its garbled forms and one cut are written under the same
    // selector. The names begin with the id, so a file tells which layout it belongs to even
    // though the selector is a table index.
    for (const Pick& p : picks) {
        loopback::NoticeMessage n;
        n.id = p.id;
        n.type = p.id == 109103 ? 5 : 1;
        // The second parameter is used before the first, and the first twice, so filling in by
        // order of appearance gives the wrong text. There are two parameters for the three places.
        n.text = "{2}击败了{1}\t{1}";
        n.value = 7;
        n.params = {"甲", "乙"};
        const std::string payload = loopback::EncodeNotice(n);
        const std::string name = std::to_string(p.id);
        Seed("notice", name, Prefixed({p.pick}, payload));
        int k = 0;
        for (const std::string& garbled : loopback::NoticeGarbled(payload, p.id, 2))
            Seed("notice", name + "-garbled-" + std::to_string(k++), Prefixed({p.pick}, garbled));
        // Only the cut in the middle of the list is stored, to keep the corpus small. The test for
        // an empty list is needed because index size / 2 would be 0 with nothing there.
        const std::vector<std::string> cuts = loopback::NoticeCuts(payload);
        if (!cuts.empty())
            Seed("notice", name + "-cut", Prefixed({p.pick}, cuts[cuts.size() / 2]));
    }
    loopback::NoticeMessage json;
    json.id = 109103;
    json.type = 3;
    json.text = loopback::NoticeJson("{@}在{@}", {loopback::JsonPlayer("甲", 2), loopback::JsonMap(3001)});
    Seed("notice", "json", Prefixed({2}, loopback::EncodeNotice(json)));
    // Valid JSON of the wrong shape: the text is a number, the first parameter is no object and
    // the map is -1. The notice around it stays good.
    json.text = "{\"t\":5,\"ps\":[1,{\"type\":2,\"mapid\":-1}]}";
    Seed("notice", "json-malformed", Prefixed({2}, loopback::EncodeNotice(json)));
    loopback::NoticeMessage counted;
    counted.id = 109103;
    counted.text = "{1}";
    // Tells the fixture to write the count given below and not the real number of parameters. No
    // parameter is set in any of the four rounds, so 11 and 32767 promise more than is there, and
    // -1 is negative.
    counted.ownCount = true;
    for (int count : {-1, 0, 11, 32767}) {
        counted.count = count;
        Seed("notice", "count" + std::to_string(count), Prefixed({2}, loopback::EncodeNotice(counted)));
    }
}

// --- the chat store: id pick (0 111101, 1 111103, 2 103144, 3 109102, 4 109106), payload ---
void ChatStoreSeeds()
{
    loopback::ChatLinkSpec link;
    link.templateId = 20001;
    link.attrs = {{1, 2}, {3, 4}};
    link.text = "附";
    link.gems = {{7, 1, 2, 3, 4, 5}};
    loopback::ChatLineSpec line;
    line.senderId = 910;
    line.senderName = "路人";
    // The content has the character 0x0C twice, and two links are attached, one for each place.
    // The links differ in their kind, set on the line that follows them.
    line.content = std::string("看") + char(0x0C) + "和" + char(0x0C);
    line.links = {link, link};
    line.links[1].kind = 1;
    const std::string chat = line.ChatLine(), whisper = line.PrivateLine();
    Seed("chat_messages", "line", Prefixed({0}, chat));
    Seed("chat_messages", "private", Prefixed({1}, whisper));
    Seed("chat_messages", "line-cut", Prefixed({0}, loopback::CutAt(chat, chat.size() / 2)));
    // Copied from the good line and given eleven equal links, while the text still has two places
    // for them. The count field is changed after this seed is written, so the first form states
    // its true number and the second 32767.
    loopback::ChatLineSpec many = line;
    many.links.assign(11, link);
    Seed("chat_messages", "eleven-links", Prefixed({0}, many.ChatLine()));
    many.linkCountField = 32767;
    Seed("chat_messages", "link-count-past-end", Prefixed({1}, many.PrivateLine()));
    Seed("chat_messages", "rename", Prefixed({2}, loopback::NameChange("甲", "乙")));
    // Builds a typed notice with one fixed parameter, so the seeds vary in kind, text and the
    // system flag alone. JSON and numbered texts pass through the same helper.
    const auto notice = [](uint8_t kind, const std::string& text, bool system) {
        return fixtures::TypedNotice(kind, text, {"甲"}, system);
    };
    Seed("chat_messages", "system-json", Prefixed({3}, notice(6, R"({"ps":[],"t":"{@}{1}"})", true)));
    Seed("chat_messages", "system-private", Prefixed({3}, notice(31, "{1}", true)));
    Seed("chat_messages", "world-json",
         Prefixed({4}, notice(34, R"({"ps":[{"type":1,"name":"甲","viplv":2},{"type":2,"mapid":1}],"t":"{@}{@}{@}"})",
                              false)));
    Seed("chat_messages", "faction", Prefixed({4}, notice(32, "{1}", false)));
}

// --- the function-state list 167101 (see targets/func_states.cpp): the payload alone ---
void FuncStateSeeds()
{
    fixtures::ByteWriter full;
    // Three hundred entries with ids from 100 to 399. i % 3 - 1 gives -1, 0, 1 in turn, so each
    // state occurs a hundred times. The count and the loop limit have to agree; the payload is 2 +
    // 300 * 8 = 2402 bytes.
    full.U16(300);
    for (int i = 0; i < 300; ++i)
        full.U32(static_cast<uint32_t>(100 + i)).I32(i % 3 - 1);
    Seed("func_states", "three-hundred", full.bytes());
    Seed("func_states", "empty-list", fixtures::ByteWriter().U16(0).bytes());
    // The id 7 comes twice with the states 1 and 2. It decides whether the first or the later
    // entry counts, a question the long list with its distinct ids does not raise.
    Seed("func_states", "repeated-id", fixtures::ByteWriter().U16(2).U32(7).I32(1).U32(7).I32(2).bytes());
    Seed("func_states", "count-past-end", fixtures::ByteWriter().U16(3).U32(5).I32(1).bytes());
    Seed("func_states", "state-cut", fixtures::ByteWriter().U16(1).U32(5).U16(1).bytes());
}

// --- the provisional package's waiting items (120103, 120108) --------------------------
void WaitingItemSeeds()
{
    fixtures::WaitingItemRecord seal;
    seal.instanceId = 5001;
    seal.templateId = 6003;
    seal.count = 2;
    seal.attributes = {{8, 100}, {9, 50}};
    seal.text = "印";
    fixtures::WaitingItemRecord potion;
    potion.instanceId = 5002;
    potion.templateId = 6001;
    fixtures::WaitingItemList two;
    two.items = {seal, potion};
    Seed("waiting_items", "two", Prefixed({0}, two.Encode()));
    Seed("waiting_items", "empty", Prefixed({0}, fixtures::WaitingItemList().Encode()));
    // A copy of the list of two that states three, so the reader looks for a third item behind the
    // last byte. The records themselves are untouched.
    fixtures::WaitingItemList lying = two;
    lying.itemCount = 3;
    Seed("waiting_items", "count-past-the-end", Prefixed({0}, lying.Encode()));
    // One byte and nothing else, with a selector other than the 0 of the lists. The message it
    // stands for needs no payload.
    Seed("waiting_items", "end", fixtures::Bytes{7});
}

// --- the task book's messages: the first byte is the index of the id -------------------
void TaskMessageSeeds()
{
    // The index of each id in the target's table.
    auto at = [](unsigned id) { return static_cast<uint8_t>(id < 120000 ? id - 117101 : id - 120101 + 3); };
    // An item with an attribute and a text, reused as a reward in several records and as an entry
    // of the package. The same bytes are thus read inside different parents.
    fixtures::WaitingItemRecord item;
    item.templateId = 6001;
    item.attributes = {{1, 2}};
    item.text = "印";
    fixtures::MainTaskRecord main;
    main.taskId = 10600;
    main.progress.kills = {{2001, 1}};
    main.progress.ints = {3};
    fixtures::DailyTaskRecord daily;
    daily.taskId = 501;
    daily.progress.kills = {{2001, 2}};
    daily.rewardItems = {item};
    fixtures::ConquerTaskRecord conquer;
    conquer.instanceId = 77;
    conquer.taskId = 401;
    conquer.progress.kills = {{2002, 3}};
    conquer.rewardItems = {item};
    fixtures::TreasureHuntTaskRecord hunt;
    hunt.instanceId = 5;
    hunt.palaceTaskId = 9;
    hunt.progress.kills = {{2001, 0}};
    fixtures::TaskSnapshot login;
    login.dailyAcceptCount = 20;
    // The same daily task twice, and the same for the conquer tasks. Whoever files them by id
    // meets a second entry for a key that is taken.
    login.daily = {daily, daily};
    login.conquer = {conquer, conquer};
    login.main = {main};
    login.hunt = {hunt};
    login.ableAct = {item};
    // Ids of module 117 take the places 0 to 2 and those of module 120 start at 3: at(120101) is 0
    // + 3 = 3 and at(120116) is 18. The login snapshot therefore has the selector 3.
    Seed("task_messages", "login", Prefixed({at(120101)}, login.Encode()));
    fixtures::TaskSnapshot lying = login;
    lying.conquerCount = 30;
    Seed("task_messages", "login-count-past-the-end", Prefixed({at(120101)}, lying.Encode()));
    Seed("task_messages", "rank-info", Prefixed({at(117101)}, fixtures::ByteWriter().I32(3).I32(40).I32(5).bytes()));
    Seed("task_messages", "rank-change", Prefixed({at(117102)}, fixtures::ByteWriter().I32(5).I32(4).I32(3).bytes()));
    // One finish message for each kind from 0 to 3 with equal ids. As the kind decides which sort
    // of task ends, the same two numbers are looked up in different lists.
    for (int kind : {0, 1, 2, 3}) {
        fixtures::TaskFinished f;
        f.kind = static_cast<uint8_t>(kind);
        f.taskId = 10600;
        f.instanceId = 77;
        Seed("task_messages", "finished-" + std::to_string(kind), Prefixed({at(120102)}, f.Encode()));
    }
    fixtures::WaitingItemList package;
    package.items = {item, item};
    Seed("task_messages", "package", Prefixed({at(120103)}, package.Encode()));
    Seed("task_messages", "main", Prefixed({at(120104)}, main.Encode()));
    fixtures::DailyTaskUpdate dailyUpdate;
    dailyUpdate.task = daily;
    Seed("task_messages", "daily", Prefixed({at(120105)}, dailyUpdate.Encode()));
    fixtures::ConquerTaskUpdate conquerUpdate;
    conquerUpdate.task = conquer;
    Seed("task_messages", "conquer", Prefixed({at(120106)}, conquerUpdate.Encode()));
    Seed("task_messages", "combine", Prefixed({at(120107)}, fixtures::ByteWriter().U64(77).bytes()));
    fixtures::ConquerTaskList list;
    list.tasks = {conquer};
    Seed("task_messages", "conquer-list", Prefixed({at(120109)}, list.Encode()));
    fixtures::TargetMonsterRecord status;
    status.monsterId = 2003;
    status.playerName = "甲";
    // The monster state, the hunt and the rank task are written through Write into a writer of
    // their own, without the count a list would put in front. Their list forms have separate
    // selectors.
    fixtures::ByteWriter one;
    status.Write(one);
    Seed("task_messages", "monster", Prefixed({at(120110)}, one.bytes()));
    fixtures::ByteWriter huntBytes;
    hunt.Write(huntBytes);
    Seed("task_messages", "hunt", Prefixed({at(120111)}, huntBytes.bytes()));
    fixtures::TargetMonsterList statuses;
    statuses.monsters = {status, status};
    Seed("task_messages", "monsters", Prefixed({at(120113)}, statuses.Encode()));
    fixtures::RankTaskRecord rank;
    rank.rankTaskId = 601;
    rank.progress = {{0, 2}};
    fixtures::RankTaskLists ranks;
    ranks.open = {rank};
    ranks.finished = {600};
    Seed("task_messages", "rank-lists", Prefixed({at(120114)}, ranks.Encode()));
    fixtures::ByteWriter rankBytes;
    rank.Write(rankBytes);
    Seed("task_messages", "rank-progress", Prefixed({at(120115)}, rankBytes.bytes()));
    Seed("task_messages", "rank-finished", Prefixed({at(120116)}, fixtures::ByteWriter().I32(601).I32(0).bytes()));
}

// --- the version files, the server list, the rank panel -----------------------------------------
void VersionSeeds()
{
    using namespace fixtures;
    ResourceVersion offers;
    VersionOffer patch;
    patch.fromVersion = "1.0.1";
    patch.toVersion = "1.0.2";
    patch.url = "http://127.0.0.1/p/1.0.1_1.0.2.pkg";
    patch.md5 = std::string(32, 'a');
    patch.size = 10;
    offers.offers.push_back(patch);
    // Copied after the patch has all its fields, then turned into a base offer with its own
    // element name and map file. push_back stores copies, so editing one offer does not touch
    // those already in the list.
    VersionOffer base = patch;
    base.element = "VersionBase";
    base.url = "http://127.0.0.1/p/b11.pkg";
    base.mapFile = "http://127.0.0.1/p/b11.map";
    base.mapFileMd5 = std::string(32, 'b');
    base.mapFileSize = 20;
    offers.offers.push_back(base);
    // Taken from the patch again and not from the base, so it has no map file of its own; the
    // element name and the application's version are what it adds.
    VersionOffer app = patch;
    app.element = "VersionPatch_appversion";
    app.appVersion = "1.0";
    offers.offers.push_back(app);
    const std::string server = WriteResourceVersionXml(offers);
    Seed("update_version", "offers", Prefixed({0}, server));
    Seed("update_version", "offers-repair", Prefixed({1}, server));
    // Half of the XML text. The cut falls inside an element, so the parser gets a document that
    // does not close.
    Seed("update_version", "offers-cut", Prefixed({0}, server.substr(0, server.size() / 2)));
    LocalVersion local;
    local.baseVersion = "1.1";
    local.patchVersion = "1.0.1";
    Seed("update_version", "local", Prefixed({2}, WriteLocalVersionXml(local)));
    // Changes the local version after it has been written once. The second file lacks the resource
    // folder and is otherwise equal.
    local.omitResPath = true;
    Seed("update_version", "local-no-folder", Prefixed({2}, WriteLocalVersionXml(local)));
    Seed("update_version", "app", Prefixed({3}, WriteAppVersionXml("1.2")));
}

// VIP: the state on the reward window (0), the top-VIP dictionary (1)
void VipWindowSeeds()
{
    using fixtures::ByteWriter;
    // Three 32-bit numbers and a byte, 13 bytes. The seeds differ in the kind, the seconds and the
    // final flags; the cut one keeps two numbers, 8 bytes.
    Seed("vip_windows", "top-open", Prefixed({0}, ByteWriter().I32(3).I32(600).I32(0).U8(1).bytes()));
    Seed("vip_windows", "daily-open", Prefixed({0}, ByteWriter().I32(1).I32(59).I32(1).U8(0).bytes()));
    Seed("vip_windows", "cut", Prefixed({0}, ByteWriter().I32(3).I32(600).bytes()));
    // Three rewards, the last with num named as the part to leave out. The reader has two good
    // entries before it meets the one without a number.
    const std::string list = fixtures::TopVipRewardListXml({{"", 501, 2, 3600, ""}, {"", 502, 1, 0, ""}, {"", 503, 1, 0, "num"}});
    Seed("vip_windows", "rewards", Prefixed({1}, fixtures::Bytes(list.begin(), list.end())));
}

// The lottery's code reply: whole, without a point, an array, a member of another kind, cut.
void LotterySeeds()
{
    Seed("lottery_reply", "whole", std::string("{\"key\":\"R-1\",\"point\":\"42\",\"key2\":\"A-2\"}"));
    Seed("lottery_reply", "no-point", std::string("{\"key\":\"R-1\",\"key2\":\"A-2\"}"));
    Seed("lottery_reply", "array", std::string("[\"key\",\"X\"]"));
    Seed("lottery_reply", "number-key", std::string("{\"key\":5,\"point\":12}"));
    Seed("lottery_reply", "cut", std::string("{\"key\":\"R"));
}

void ServerListSeeds()
{
    // Servers are parted by commas and their fields by bars, seven to each. Both servers are
    // whole, as the base for the next seed.
    Seed("server_list", "two", std::string("1|One|127.0.0.1|7001|x|new|3,2|Two|127.0.0.1|7002|x|hot|1"));
    // The text begins with the UTF-8 byte-order mark. The literal is split after it because a hex
    // escape takes all hex digits that follow, and the 7 would otherwise be read as part of \xbf.
    // Id 7 comes twice, and the last entry has three fields of seven.
    Seed("server_list", "led-and-duplicate", std::string("\xef\xbb\xbf" "7|Seven|h|1|x|l|3,7|Again|h|2|x|l|3,9|Short|h"));
    // 70000 does not fit into 16 bits, where the largest number is 65535. Stored in such a field
    // without a check it would turn into 4464.
    Seed("server_list", "id-too-large", std::string("70000|Far|h|1|x|l|3"));
}

void RankSeeds()
{
    using fixtures::ByteWriter;
    // The open and the taken state swap two values, the third number and the final byte. The cut
    // form ends after 8 of the 13 bytes, before either can be read.
    Seed("rank_task", "vip-open", Prefixed({0}, ByteWriter().I32(0).I32(0).I32(1).U8(0).bytes()));
    Seed("rank_task", "vip-taken", Prefixed({0}, ByteWriter().I32(0).I32(0).I32(0).U8(1).bytes()));
    Seed("rank_task", "vip-cut", Prefixed({0}, ByteWriter().I32(0).I32(0).bytes()));
    Seed("rank_task", "rank", Prefixed({1}, ByteWriter().I32(3).I32(250).I32(120).bytes()));
    Seed("rank_task", "rank-full-day", Prefixed({1}, ByteWriter().I32(4).I32(900).I32(313).bytes()));
    fixtures::RankTaskLists lists;
    fixtures::RankTaskRecord open;
    open.rankTaskId = 11;
    open.progress = {{1, 2}};
    lists.open.push_back(open);
    lists.finished = {12};
    Seed("rank_task", "lists", Prefixed({2}, lists.Encode()));
}

// --- equipment growth: strengthening results and state (targets/strength_results.cpp) ---
void GrowthSeeds()
{
    // A piece that differs in its template and extras alone. The extras come by value and are
    // moved into the record, so a braced list can be passed without a further copy.
    auto piece = [](int templateId, std::vector<std::pair<uint8_t, uint8_t>> extras) {
        fixtures::EquipmentRecord r;
        r.instanceId = 7001;
        r.templateId = templateId;
        r.level = 4;
        r.extras = std::move(extras);
        return r;
    };
    auto text = [](const std::string& s) { return fixtures::Bytes(s.begin(), s.end()); };
    const loopback::StrengthBless bless{7001, 3, 1, 2};
    Seed("strength_results", "strengthened", Prefixed({0}, text(loopback::StrengthResultPayload(piece(5001, {}), 1, bless))));
    Seed("strength_results", "appended",
         Prefixed({0}, text(loopback::StrengthResultPayload(piece(5001, {{8, 3}, {11, 2}}), 0, bless))));
    // States 900 extras and has one. The blessing that follows the record would be read as extras
    // until the data ends.
    fixtures::EquipmentRecord lying = piece(5001, {{8, 3}});
    lying.extraCount = 900;
    Seed("strength_results", "lying-count", Prefixed({0}, text(loopback::StrengthResultPayload(lying, 1, bless))));
    Seed("strength_results", "state",
         Prefixed({1}, text(loopback::StrengthStatePayload({bless, loopback::StrengthBless{7003, 0, 0, 9}}))));
    Seed("strength_results", "state-empty", Prefixed({1}, text(loopback::StrengthStatePayload({}))));
    Seed("strength_results", "state-lying", Prefixed({1}, text(loopback::StrengthStatePayload({bless}, 3))));

    // targets/gem_messages.cpp: the head of 132102-132104.
    fixtures::GemRecord gem;
    gem.id = 0x1A;
    gem.level = 3;
    gem.hole = 2;
    Seed("gem_messages", "chosen", text(loopback::GemChosenPayload(4, gem)));
    Seed("gem_messages", "result", text(loopback::GemUpResultPayload(9, gem, 1, 1, 30, 2)));
    // Changes the gem after the two seeds above have stored it, so hole 16 is seen in this seed
    // alone. The last gem seed uses a default gem and puts the odd number, 10, into the slot.
    gem.hole = 16;
    Seed("gem_messages", "hole-16", text(loopback::GemExpExtraPayload(2, gem)));
    Seed("gem_messages", "slot-10", text(loopback::GemExpExtraPayload(10, fixtures::GemRecord())));

    // targets/collect_progress.cpp: 153101.
    Seed("collect_progress", "two", text(loopback::CollectProgressPayload(
                                        {{1, {{18000, 2, 4}, {18001, 4, 4}}, -1}, {18, {{18068, 0xFFFFFFFFu, 1}}, -1}})));
    Seed("collect_progress", "repeat", text(loopback::CollectProgressPayload({{3, {{18008, 1, 1}, {18008, 2, 2}}, -1}})));
    // The last member of an entry is -1 in the seeds above and 9 here, where one item is listed.
    // It replaces the real number in the message.
    Seed("collect_progress", "lying", text(loopback::CollectProgressPayload({{3, {{18008, 1, 1}}, 9}})));

    // targets/melt_result.cpp: 154101.
    loopback::EquipChangeRecord change;
    // One change record serves three forms: whole with a second argument, default in between, and
    // with its number of attributes set to 400 at the end. That last step has to come after the
    // whole one is written.
    change.append = 6;
    change.attributes = {{11, 50}, {12, 90}};
    Seed("melt_result", "two", text(loopback::SmeltResultPayload(change, 3)));
    Seed("melt_result", "none", text(loopback::SmeltResultPayload(loopback::EquipChangeRecord())));
    change.attributeCount = 400;
    Seed("melt_result", "lying", text(loopback::SmeltResultPayload(change)));
}

// --- script panels: the xml module, the module-148 readers and the panel script ---
void ScriptButton(fixtures::ByteWriter& w, const std::string& name, const std::vector<std::string>& params)
{
    // One button of a script panel: name, id, text, a byte and then the parameters with their
    // 16-bit count in front. With no parameters it ends at the count of 0. The caller writes the
    // number of buttons before calling this.
    w.String32(name).U32(7).String32("m").U8(1).U16(static_cast<uint16_t>(params.size()));
    for (const std::string& p : params)
        w.String32(p);
}

void ScriptSeeds()
{
    // The attribute's text is escaped, and once read it is a b tag followed by x. The trailing t
    // is text that stands beside an element, not inside an attribute.
    Seed("script_xml", "panel", std::string("<panel id=\"p\" width=\"300\"><label id=\"l\" htmlText=\"&lt;b&gt;x\"/>t</panel>"));
    // Declaration, comment, both kinds of quotes, a CDATA part and a numeric character in one
    // text. The last tag has a value without quotes and is not closed, and the outer element is
    // not either.
    Seed("script_xml", "mixed", std::string("<?xml version=\"1.0\"?><!-- c --><a k='v'><![CDATA[<x>]]>&#065;<b/><c x=y>"));
    Seed("script_xml", "deep", std::string("<a><a><a><a><a><a>deep</a></a></a></a></a></a>"));

    fixtures::ByteWriter open;
    // Begins with the selector 0 and the panel's XML. The 2 announces the two buttons written
    // next, one with two parameters and one with none; after them come lists of one entry each
    // with their own counts. Each count has to match what follows it.
    open.U8(0).String32("<panel id=\"p\"/>").U16(2);
    ScriptButton(open, "b1", {"p", "q"});
    ScriptButton(open, "b2", {});
    open.U16(1).String32("t").U8(1).String32("x").U16(1);
    open.String32("it").U64(5).U32(1).U32(2).U32(3).U8(1).U8(2).U8(3).U8(4).U32(5).U16(1).U32(1).U32(2).U8(0).String32("s");
    Seed("script_panels", "open", open.bytes());
    // The panel element has no id, and the three lists are empty. It is the smallest whole
    // opening, with nothing by which the panel could be found later.
    Seed("script_panels", "open-no-name", fixtures::ByteWriter().U8(0).String32("<p/>").U16(0).U16(0).U16(0).bytes());
    fixtures::ByteWriter update;
    update.U8(1).String32("p").U8(2).U16(1);
    // The update's count of 1 is matched by this one button. The next seed has the same head with
    // 1 in place of 2 and no count or buttons, the form that closes the panel.
    ScriptButton(update, "e", {"v"});
    Seed("script_panels", "update", update.bytes());
    Seed("script_panels", "update-close", fixtures::ByteWriter().U8(1).String32("p").U8(1).bytes());
    Seed("script_panels", "remove", fixtures::ByteWriter().U8(2).String32("p").U16(2).String32("a").String32("b").bytes());

    // A script whose MessageProc keeps each body it gets, in order, and returns the number the
    // body starts with, so "12abc" gives 12. The other functions call the natives with what they
    // were given, which lets the target see the arguments pass through.
    Seed("script_text", "recorder",
         std::string("calls = {}\n"
                     "function MessageProc(xml, b, t, i) calls[#calls + 1] = b return tonumber(b:match('^(%d+)')) end\n"
                     "function DoMessage(n, k, e) Lua_SendData(148201, 'ds', k, n) end\n"
                     "function SingleClickEvent(r, w) Lua_SendMsg(514, 'ss', r, w) end\n"
                     "function DoubleClickEvent(r, w) local e = xml.eval('<a x=\"1\">' .. w .. '</a>') return e.x end\n"));
    // Here the natives are called with names that belong to no window and a layout that is not
    // there. The and/or form returns 0 for an empty text and 1 otherwise; it works since 0 counts
    // as true in Lua.
    Seed("script_text", "natives",
         std::string("function MessageProc() Lua_CreateUI(0, 0, 'w', 'ui/none.ui') Lua_SetText('w', 't', 'x')\n"
                     " return Lua_GetLanguage(1) == '' and 0 or 1 end\n"
                     "function DoMessage() Lua_SetIcon('w', 'i', 'a.png', -1) end\n"
                     "function SingleClickEvent() return Lua_GetRoleInstanceID() end\n"));
    // A panel with labels, a button, a picture and another panel that holds a label. Some elements
    // have no position or size, so defaults are needed, and one text has escaped tags and a
    // placeholder.
    Seed("script_deal_ui", "custom",
         std::string("<panel id=\"gift_1\" width=\"400\" height=\"300\"><label id=\"labTitle\" htmlText=\"T\"/>"
                     "<label id=\"l\" htmlText=\"&lt;b&gt;{@}\" x=\"5\" y=\"6\" color=\"0xff8000\"/>"
                     "<button id=\"b\" text=\"go\"/><panel id=\"p\" width=\"50\" height=\"40\" background_type=\"3\" "
                     "background_image0=\"ui/sheet.vimg\" rectSize=\"10,10,40,30\"><label id=\"in\" width=\"9\" height=\"9\"/></panel>"
                     "<image id=\"i\" width=\"5\" height=\"5\" background_image0=\"bg.png\"/></panel>"));
    Seed("script_deal_ui", "egg", std::string("<x id=\"OpenYuanEggBoxMin\" width=\"10\" height=\"10\"><label id=\"a\" htmlText=\"b\"/></x>"));
    Seed("script_deal_ui", "horse", std::string("<panel id=\"panDialogRiderWeaponStrengthen\"/>"));
    // MessageProc ends in an error by itself, so the caller has to take it as a failed call and go
    // on. DoMessage is defined too and calls into the library of the system.
    Seed("script_text", "failing", std::string("function MessageProc() error('x') end\nfunction DoMessage() os.execute('x') end\n"));
}

// --- mounts: the mount record and the other mount messages (targets/horse_messages.cpp) ---
void MountSeeds()
{
    auto text = [](const std::string& s) { return fixtures::Bytes(s.begin(), s.end()); };
    // A mount with two skills, one saddle and its values. The copy below states 40 skills with two
    // present, and the default record closes the set with empty lists.
    loopback::HorseRecord r;
    r.roleId = 900;
    r.stage = 2;
    r.grade = 5;
    r.skills = {{1, 101, 10}, {2, 102, 0}};
    // The saddle is the equipment record players and heroes use, here inside the mount's record.
    // Its two extras make its length differ from a plain piece, so what follows it depends on
    // reading them right.
    fixtures::EquipmentRecord saddle;
    saddle.instanceId = 501;
    saddle.templateId = 8020;
    saddle.extras = {{1, 2}, {3, 4}};
    r.equips = {saddle};
    r.bless = 345;
    r.trainsToday = 3;
    r.bonusLevel = 51;
    Seed("horse_messages", "record", Prefixed({0}, text(loopback::HorseInfoPayload(r))));
    loopback::HorseRecord lying = r;
    lying.skillCount = 40;
    Seed("horse_messages", "record-lying", Prefixed({0}, text(loopback::HorseInfoPayload(lying))));
    Seed("horse_messages", "record-empty", Prefixed({0}, text(loopback::HorseInfoPayload(loopback::HorseRecord()))));
    Seed("horse_messages", "countdown", Prefixed({1}, text(loopback::RideCountdownPayload(5))));
    Seed("horse_messages", "layer-up", Prefixed({3}, text(loopback::HorseLayerUpOpenPayload())));
    loopback::HorseAdvanceResult result;
    result.bless = 15;
    Seed("horse_messages", "result", Prefixed({4}, text(loopback::HorseAdvanceResultPayload(result))));
    Seed("horse_messages", "skills", Prefixed({5}, text(loopback::HorseSkillListPayload({{1, 101, 5}}))));
    Seed("horse_messages", "skill", Prefixed({6}, text(loopback::HorseSkillOnePayload({1, 101, 5}))));
    Seed("horse_messages", "skill-panel", Prefixed({8}, text(loopback::HorseSkillPanelPayload(3, 300, 300))));
}

// --- the mount weapon: its record and the other module-155 messages (targets/horse_weapon.cpp) ---
void HorseWeaponSeeds()
{
    auto text = [](const std::string& s) { return fixtures::Bytes(s.begin(), s.end()); };
    loopback::HorseWeaponRecord r;
    r.roleId = 900;
    r.stage = 3;
    r.wornRank = 2;
    r.worn = 1;
    // 86461 seconds are one day, no hours, one minute and one second. With each part small and the
    // hours zero, a display that leaves out or mixes up a part shows it.
    r.secondsLeft = 86461;
    r.bless = 40;
    // The middle entry is 0, 0, an empty place between two skills. A reader that stops at the
    // first empty one loses the third.
    r.skills = {{25001, 2}, {0, 0}, {10013, 4}};
    Seed("horse_weapon", "record", Prefixed({0}, text(loopback::HorseWeaponInfoPayload(r))));
    loopback::HorseWeaponRecord lying = r;
    // Three entries are sent and seven stated, so four more are looked for behind the end of the
    // list.
    lying.skillCount = 7;
    Seed("horse_weapon", "record-lying", Prefixed({0}, text(loopback::HorseWeaponInfoPayload(lying))));
    Seed("horse_weapon", "record-empty", Prefixed({0}, text(loopback::HorseWeaponInfoPayload(loopback::HorseWeaponRecord()))));
    Seed("horse_weapon", "worn", Prefixed({1}, text(loopback::HorseWeaponWornPayload(900, 2, 1))));
    Seed("horse_weapon", "note", Prefixed({2}, text(loopback::HorseWeaponNotePayload(5))));
    loopback::HorseWeaponStageUpResult result;
    result.bless = 30;
    result.gained = 10;
    result.secondGain = 5;
    result.kind = 1;
    Seed("horse_weapon", "result", Prefixed({3}, text(loopback::HorseWeaponStageUpResultPayload(result))));
    Seed("horse_weapon", "refused", Prefixed({4}, text(loopback::HorseWeaponStageUpRefusedPayload(0, 3, "不足"))));
}

// --- the shop catalogue: the message's pick byte, then its payload -------------------------------
void ShopCatalogueSeeds()
{
    fixtures::ShopGoodsPageMsg mall;
    mall.shopType = 2;
    mall.page = 2;
    fixtures::ShopGoodsEntry a;
    a.itemId = 18138, a.sortKey = 3, a.goldPrice = 10;
    // Copied from the first and given its own id, sort key and text, with the price kept. The sort
    // key is higher while the item id is lower, so sorting by either gives another order.
    fixtures::ShopGoodsEntry b = a;
    b.itemId = 1103, b.sortKey = 9, b.firstText = "药";
    mall.goods = {a, b};
    Seed("shop_catalogue", "mall-page", Picked(0, mall.Encode()));
    // The mall page turned into an own-shop page: another type, page 1 and the first item added
    // again at the end. The list has three entries with the same id in the first and the last.
    fixtures::ShopGoodsPageMsg own = mall;
    own.shopType = 5;
    own.page = 1;
    own.goods.push_back(a);
    Seed("shop_catalogue", "own-shop", Picked(0, own.Encode()));
    const fixtures::Bytes whole = mall.Encode();
    // Without its last three bytes. The page's head and most of its goods are whole when the data
    // ends inside the final entry.
    Seed("shop_catalogue", "page-cut", Picked(0, fixtures::Bytes(whole.begin(), whole.end() - 3)));
    fixtures::ShopRebuyListMsg rebuy;
    fixtures::WaitingItemRecord sold;
    sold.instanceId = 70;
    sold.attributes = {{1, 10}, {2, 20}};
    sold.text = "p";
    rebuy.items = {sold, sold};
    Seed("shop_catalogue", "rebuy", Picked(1, rebuy.Encode()));
    Seed("shop_catalogue", "drop", Picked(2, fixtures::ShopRebuyDropMsg(70)));
}

// --- the cumulative-recharge rewards: the message's pick byte, then its payload ---------------------
void MultiChargeSeeds()
{
    fixtures::MultiChargeListMsg list;
    list.recharged = 500;
    // The levels have to exist before they are set by index, hence the resize. 500 recharged lies
    // above the threshold of 100 and below 1000 and 5000, so one level is reached and two are not.
    list.levels.resize(3);
    list.levels[0].threshold = 100;
    list.levels[1].threshold = 1000;
    list.levels[2].threshold = 5000;
    list.levels[2].state = 1;
    fixtures::MultiChargeItem ring;
    ring.itemId = 9487;
    ring.pairs = {{8, 1}, {9, 2}};
    ring.text = "t";
    // Two items, one and none in the three levels. The items are nested lists with pairs of their
    // own, so each level starts at a place that depends on all before it.
    list.levels[0].items = {ring, ring};
    list.levels[1].items = {ring};
    Seed("multi_charge", "list", Picked(0, list.Encode()));
    const fixtures::Bytes whole = list.Encode();
    Seed("multi_charge", "list-cut", Picked(0, fixtures::Bytes(whole.begin(), whole.end() - 5)));
    Seed("multi_charge", "result", Picked(1, fixtures::MultiChargeResultMsg(0, 1)));
}

// --- the first-recharge reward list (the file) and the NPC shop's opening 167 (its payload) ---
void FirstRechargeAndShopOpenSeeds()
{
    fixtures::FirstRechargeRewardRow sword;
    sword.section = "1";
    sword.id = 2001;
    sword.type = 2;
    sword.icon = "equip_1.png";
    sword.sex = 1;
    fixtures::FirstRechargeRewardRow pills = sword;
    pills.section = "2";
    pills.id = 5001;
    pills.type = 1;
    pills.num = 20;
    pills.sex = 0;
    // Copied from the pills, in a section of its own and with num left out. It stands between the
    // two good rows in the second file, so the reader has to get past it to the last.
    fixtures::FirstRechargeRewardRow cut = pills;
    cut.section = "3";
    cut.omit = "num";
    Seed("first_recharge_list", "two", fixtures::FirstRechargeListXml({sword, pills}));
    Seed("first_recharge_list", "short-section", fixtures::FirstRechargeListXml({sword, cut, pills}));
    fixtures::ByteWriter open;
    // Four 32-bit numbers, 16 bytes. The own-shop form fills the second and leaves the others 0;
    // the cut form ends after 13, inside the last number.
    open.I32(77).I32(0).I32(3).I32(5001);
    Seed("npc_shop_open", "npc", open.bytes());
    fixtures::ByteWriter own;
    own.I32(0).I32(9).I32(0).I32(0);
    Seed("npc_shop_open", "own-shop", own.bytes());
    const fixtures::Bytes whole = open.bytes();
    Seed("npc_shop_open", "cut", fixtures::Bytes(whole.begin(), whole.end() - 3));
}

// The cloak stone panels: the first byte picks the merge panel's opening 101 or a choice
// 105 in an open panel; the rest is the 32-bit stone id.
void CloakStoneSeeds()
{
    const fixtures::Bytes stone = {0x00, 0x00, 0x47, 0x10};  // 18192
    // The stone id is 0x47 * 256 + 0x10 = 18192, high byte first. The selector alone decides
    // whether it opens the panel or is a choice in one that is open.
    Seed("cloak_stones", "opening", Prefixed({0}, stone));
    Seed("cloak_stones", "choice", Prefixed({1}, stone));
}

// --- other player: the records 103108 and 126112 (targets/other_player.cpp) ---
void OtherPlayerSeeds()
{
    fixtures::OtherPlayerRecord r;
    r.id = 4242;
    r.name = "张三丰";
    r.attributes.items = {{11, 320}};
    // The same piece is worn by the player and, further down, by the mount, so one record is read
    // inside two messages.
    fixtures::EquipmentRecord e;
    e.templateId = 8001;
    e.extras = {{11, 1}};
    r.equipment.items = {e};
    // The place and the gem list are one entry, and a gem itself is a row of seven numbers. The
    // stones and skills after it are shorter rows, so a wrong length here moves all of them.
    fixtures::OtherGemSlot slot;
    slot.pos = 1;
    slot.gems.items = {{1001, 2, 1, 5, 0, 1, 0}};
    r.gemSlots.items = {slot};
    r.spouse = "李四";
    r.amuletSkills.items = {{1, 901, 2}};
    r.cloakStones.items = {{1, 5001}};
    r.starStones.items = {{2, 6001}, {3, 6002}};
    Seed("other_player", "record", Prefixed({0}, r.Encode()));
    Seed("other_player", "empty-record", Prefixed({0}, fixtures::OtherPlayerRecord().Encode()));
    fixtures::OtherHorseRecord h;
    h.layer = 3;
    h.grade = 2;
    h.skills.items = {{1, 301, 0}, {2, 302, 10}};
    h.equipment.items = {e};
    h.duangu = 60;
    Seed("other_player", "horse", Prefixed({1}, h.Encode()));
}

// --- world player search: the reply 118111 (targets/world_search.cpp) ---
void WorldSearchSeeds()
{
    fixtures::WorldSearchList found;
    found.panelByte = 2;
    fixtures::FoundPlayer a;
    a.id = 8001;
    a.level = 35;
    a.name = "张三";
    fixtures::FoundPlayer b;
    // A negative id, in which all upper bits are set when it is held in 64 bits. Cut to 32 bits or
    // read as unsigned it no longer compares equal.
    b.id = -2;
    b.level = 1;
    b.name = "李四";
    b.flag = 0;
    found.players = {a, b};
    Seed("world_search", "two", found.Encode());
    fixtures::WorldSearchList empty;
    empty.panelByte = 3;
    Seed("world_search", "empty", empty.Encode());
    // The full result again with 5 as the panel's byte, where the other seeds have 2 and 3. The
    // players are good, so what is tested is the choice of the panel.
    fixtures::WorldSearchList wrongPanel = found;
    wrongPanel.panelByte = 5;
    Seed("world_search", "wrong-panel", wrongPanel.Encode());
}

// --- rename card: 103142, 103143, 103128 (targets/rename_card.cpp) ---
void RenameCardSeeds()
{
    fixtures::RenameCardList records;
    records.openType = 2;
    fixtures::RenameCardRecord r;
    r.changeType = 1;
    r.name1 = "旧名";
    r.name2 = "新名";
    r.value = 3;
    // One record twice, so the list has two equal rows. The next seed has a different open type
    // and no records, for the form that does no more than show the button.
    records.records = {r, r};
    Seed("rename_card", "records", Prefixed({0}, records.Encode()));
    fixtures::RenameCardList button;
    button.openType = 1;
    Seed("rename_card", "button", Prefixed({0}, button.Encode()));
    Seed("rename_card", "cooldown", Prefixed({1}, fixtures::RenameCooldownPayload(3725)));
    // Selector 2 and two single bytes. The name check needs no more than these.
    Seed("rename_card", "name-info", fixtures::Bytes{2, 1, 0});
}

// --- arena: the ranking reply and the two small replies (see targets/arena_messages.cpp) ---
void ArenaSeeds()
{
    // Two log entries with default content and a cool-down, the frame for the list. The empty seed
    // replaces state, players and awards by defaults at once.
    loopback::ArenaState state;
    state.log.resize(2);
    state.coolDown = 75;
    loopback::RankingSnapshot a;
    a.playerId = 11;
    a.topIdx = 5;
    fixtures::EquipmentRecord sword;
    sword.templateId = 7001;
    sword.extras = {{1, 2}};
    a.worn = {sword};
    a.gemPlaces = {{1, 1}};
    // Copied with the sword and the gem places and then given its own id and rank. The ranks are 5
    // and 3 in the order sent, so the list is not sorted when it arrives.
    loopback::RankingSnapshot b = a;
    b.playerId = 12;
    b.topIdx = 3;
    const std::string list = loopback::EncodeArenaList(state, {a, b}, {{1, "t", 9}, {2, "u", 8}});
    Seed("arena_messages", "list", Prefixed({0}, list));
    Seed("arena_messages", "list-empty", Prefixed({0}, loopback::EncodeArenaList({}, {}, {})));
    // The same list under the selectors 3 and 4, which by the names send it twice and from the
    // store. The bytes after the selector are equal in the three seeds.
    Seed("arena_messages", "list-twice", Prefixed({3}, list));
    Seed("arena_messages", "list-stored", Prefixed({4}, list));
    Seed("arena_messages", "award", Prefixed({1}, loopback::EncodeArenaAward(1)));
    Seed("arena_messages", "purchased", Prefixed({2}, loopback::EncodeArenaPurchased(1, 2, "ok")));
}

// --- arena fight: the fight reply and the result (see targets/arena_fight.cpp; first byte: which) ---
void ArenaFightSeeds()
{
    loopback::ArenaFight fight;
    fight.result = 0;
    fight.values[1] = 120;
    fight.opponent = 7701;
    // Eight different bytes, 01 to 08, so that a key read in the wrong order or cut to 32 bits
    // cannot pass for the right one.
    fight.key = 0x0102030405060708ULL;
    Seed("arena_fight", "fight", Prefixed({0}, loopback::EncodeArenaFight(fight)));
    const fixtures::Bytes result = fixtures::ByteWriter().I32(1).I32(2).I32(3).I32(4).bytes();
    Seed("arena_fight", "result", Prefixed({1}, result));
}

// --- rankings: the reply and the worship reply (see targets/ranking_messages.cpp; first byte: which) ---
void RankingSeeds()
{
    loopback::RankingSnapshot a;
    a.playerId = 31, a.name = "[S2]甲", a.level = 40, a.petModel = 401, a.maxKill = 3, a.fightPower = 900;
    a.skill[0] = 5, a.mountGrade = 1, a.mountLevel = 2;
    a.attributes = {{8, 100}, {11, 5}};
    a.amulets = {{1, 501, 2}};
    a.gemPlaces = {{1, 2}};
    a.cloakStones = {{1, 7}};
    loopback::RankingPetSkill skill;
    skill.id = 5, skill.templateId = 3001, skill.adds = {{1, 2}};
    a.petSkills = {skill};
    loopback::RankingMountSkill mountSkill;
    mountSkill.modelId = 101;
    a.mountSkills = {mountSkill};
    // Made after all the lists of the first are filled, so both have skills, stones and mounts.
    // Only the id and the name, with its server in brackets, are changed.
    loopback::RankingSnapshot b = a;
    b.playerId = 32, b.name = "[S3]乙";
    // Six types with the same four groups: two entries, one, none and one. Type 4 is not in this
    // loop; it is used below with another first number as the unknown one.
    for (int type : {1, 2, 3, 5, 6, 7})
        Seed("ranking_messages", "type-" + std::to_string(type),
             Prefixed({0}, loopback::EncodeRankingReply(2, static_cast<uint8_t>(type), {{a, b}, {b}, {}, {a}})));
    Seed("ranking_messages", "empty", Prefixed({0}, loopback::EncodeRankingReply(0, 1, {})));
    Seed("ranking_messages", "unknown-type", Prefixed({0}, loopback::EncodeRankingReply(11, 4, {{a}})));
    Seed("ranking_messages", "worship", Prefixed({1}, loopback::EncodeWorshipReply(3, 7, 41)));
    Seed("ranking_messages", "worship-none-used", Prefixed({1}, loopback::EncodeWorshipReply(0, 7, 41)));
}

// --- the fruit tree: module 133, first byte the message (targets/godtree_messages.cpp) ---
void GodTreeSeeds()
{
    using loopback::SampleFruit;
    loopback::OwnTree own;
    // Eight fruits with the ids 100 to 107. The third argument is 0 for slot 2 and 300 for the
    // others, the last is true for the slots 0 and 1, so the tree mixes several states.
    for (int slot = 0; slot < 8; ++slot)
        own.fruits.push_back(SampleFruit(100 + slot, slot, slot == 2 ? 0 : 300, slot < 2));
    // Reaches into the last fruit, so it has to stay after the loop, and the sample fruit must
    // have at least one reward. Fruit 107 is also the one the reward message below names.
    own.fruits[7].rewards[0].strengthLevel = 3;
    own.nextPick = 60;
    own.speedUps = 2;
    Seed("godtree_messages", "own", Prefixed({0}, loopback::OwnTreePayload(own)));
    Seed("godtree_messages", "own-empty", Prefixed({0}, loopback::OwnTreePayload(loopback::OwnTree())));
    Seed("godtree_messages", "single", Prefixed({1}, loopback::SingleFruitPayload(SampleFruit(9, 0, 0, false), 3, 5, 0)));
    loopback::GuildTree guild;
    // Two lists in one message, ripe and dry, with ids in separate hundreds. An entry that slips
    // from one list into the other is seen by its id.
    guild.ripe = {SampleFruit(200, 0, 0, false), SampleFruit(201, 1, 0, false)};
    guild.dry = {SampleFruit(300, 0, 60, true)};
    Seed("godtree_messages", "guild", Prefixed({2}, loopback::GuildTreePayload(guild)));
    Seed("godtree_messages", "reward", Prefixed({3}, loopback::FruitRewardPayload(107, 0, 2)));
    Seed("godtree_messages", "last-next", Prefixed({4}, loopback::LastNextFruitPayload("甲果", 30, "乙果", 90)));
    Seed("godtree_messages", "ripe", Prefixed({5}, loopback::FruitRipePayload(1, 2, 3)));
    loopback::TreeLogEntry e;
    e.time = 1700000000;
    e.type = 2;
    e.actorName = "张三";
    e.rewardKind = -2;
    Seed("godtree_messages", "log", Prefixed({6}, loopback::TreeLogPayload({e, e})));
    Seed("godtree_messages", "error", Prefixed({7}, loopback::TreeErrorPayload(4)));
    Seed("godtree_messages", "picks", Prefixed({8}, loopback::TreePicksUsedPayload(2)));
    Seed("godtree_messages", "results", Prefixed({9}, loopback::ContinuousRipePayload({{2001, 3}, {2002, 1}})));
}

// --- the treasure hunt: module 143, first byte the message (targets/hunt_messages.cpp) ---
void HuntSeeds()
{
    // The state of the board is set once and used by one seed; the step, throw, fork and reward
    // messages take plain numbers and stand on their own.
    loopback::HuntBoard board;
    board.elapsed = 100;
    board.task = 7;
    board.cell = 5;
    board.throws = 11;
    Seed("hunt_messages", "step", Prefixed({0}, loopback::HuntStepPayload(2, 6, 0, 4)));
    Seed("hunt_messages", "throw", Prefixed({1}, loopback::HuntThrowPayload(4, 3, 7300)));
    Seed("hunt_messages", "board", Prefixed({2}, loopback::HuntBoardPayload(board)));
    Seed("hunt_messages", "fork", Prefixed({3}, loopback::HuntForkPayload(17, 6)));
    Seed("hunt_messages", "reward", Prefixed({4}, loopback::HuntRewardPayload(1005, {{0, -1, 5, {}}, {0, 3001, 2, {{1, 7}}}}, 601)));
    // One reward is listed while the final argument says 4. The seed above leaves that argument
    // out and has two, the second with an attribute pair.
    Seed("hunt_messages", "reward-count-lies", Prefixed({4}, loopback::HuntRewardPayload(1003, {{0, -4, 9, {}}}, 0, 4)));
}

// --- the guild development tab: 121118, 121119, 10020 (targets/guild_diplomacy.cpp) ---
void GuildDiplomacySeeds()
{
    // The first number is the result and the second the kind: 3 for an alliance, 4 for an enemy.
    // The refused seed repeats the alliance with a result of 1.
    Seed("guild_diplomacy", "alliance", Prefixed({0}, loopback::DiplomacyEventPayload(0, 3, 2)));
    Seed("guild_diplomacy", "enemy", Prefixed({0}, loopback::DiplomacyEventPayload(0, 4, 3)));
    Seed("guild_diplomacy", "refused", Prefixed({0}, loopback::DiplomacyEventPayload(1, 3, 2)));
    Seed("guild_diplomacy", "end", Prefixed({1}, loopback::DiplomacyEndPayload(2)));
    Seed("guild_diplomacy", "refresh", Prefixed({2}, loopback::GuildRefreshPayload(3)));
}

// --- marriage: module 163, first byte the message (targets/marriage_messages.cpp) ---
void MarriageSeeds()
{
    // One card gives two payloads, the target and the proposal, through two methods. The name and
    // the guild are the same in both, so the readers can be compared.
    fixtures::MarryCard card;
    card.playerId = 7001;
    card.name = "阿秀";
    card.guild = "青龙会";
    card.ring = 18169;
    fixtures::MarryRecord record;
    record.spouseId = 7001;
    record.spouseName = "阿秀";
    Seed("marriage_messages", "target", Prefixed({0}, card.Target()));
    Seed("marriage_messages", "proposal", Prefixed({1}, card.Proposal()));
    // A ring id is the whole content of this message and of the shop, confirm and choice below.
    // They share the encoder and differ in the selector.
    Seed("marriage_messages", "ring", Prefixed({2}, fixtures::NewRing(18170)));
    Seed("marriage_messages", "success", Prefixed({3}, fixtures::MarrySuccess("阿秀", 2)));
    Seed("marriage_messages", "record", Prefixed({4}, record.Encode()));
    Seed("marriage_messages", "dress", Prefixed({5}, fixtures::WeddingDress({900, 901})));
    Seed("marriage_messages", "dress-empty", Prefixed({5}, fixtures::WeddingDress({})));
    Seed("marriage_messages", "online", Prefixed({6}, fixtures::MateOnline(1)));
    // One 64-bit value made of two halves: 3 in the upper 32 bits, 20002 in the lower. The ll is
    // needed, since shifting a 32-bit number by 32 places is not defined.
    Seed("marriage_messages", "location", Prefixed({7}, fixtures::MateLocation((3ll << 32) | 20002, 1)));
    Seed("marriage_messages", "shop", Prefixed({8}, fixtures::NewRing(18166)));
    Seed("marriage_messages", "confirm", Prefixed({9}, fixtures::NewRing(18171)));
    Seed("marriage_messages", "choice", Prefixed({10}, fixtures::NewRing(18171)));
    fixtures::WeddingEntry wedding;
    wedding.id = 31;
    wedding.type = 2;
    wedding.first = "阿牛";
    wedding.second = "阿秀";
    Seed("marriage_messages", "weddings", Prefixed({11}, fixtures::WeddingList({wedding, wedding})));
    Seed("marriage_messages", "weddings-empty", Prefixed({11}, fixtures::WeddingList({})));
    fixtures::OtherPlayerRecord spouse;
    spouse.id = 7001;
    spouse.name = "阿秀";
    spouse.spouse = "阿牛";
    spouse.ring = 18168;
    fixtures::EquipmentRecord worn;
    worn.templateId = 30001;
    worn.extras = {{1, 2}};
    spouse.equipment.items = {worn};
    fixtures::LeaveMsg note;
    note.time = 1677805500;
    note.sender = "阿秀";
    note.text = "想你";
    Seed("marriage_messages", "spouse", Prefixed({12}, fixtures::SpouseInfo(spouse, {note, note})));
    // The spouse's message with a default player and no notes, the form for one who is not online.
    // The full form has two notes after the player's record.
    Seed("marriage_messages", "spouse-offline", Prefixed({12}, fixtures::SpouseInfo(fixtures::OtherPlayerRecord())));
    Seed("marriage_messages", "leave", Prefixed({13}, fixtures::NewLeaveMsgs(900, {note})));
    Seed("marriage_messages", "star-map", Prefixed({14}, fixtures::MateStarMap(1, 15, 2, 3, 4)));
    fixtures::MateSkill skill;
    skill.skill = 20101;
    skill.pairs = {{1, 2}};
    Seed("marriage_messages", "martial-skills", Prefixed({15}, fixtures::MateSkills({skill, skill})));
    // One byte with the value 2 as a string, so the string form of Prefixed is chosen. The result
    // is the two bytes 10 hex and 02.
    Seed("marriage_messages", "couple-skills-tab", Prefixed({16}, std::string(1, '\x02')));
    fixtures::GiftEntry gift;
    gift.giverId = 7002;
    gift.giverName = "阿牛";
    gift.value1 = 520;
    gift.value2 = 1;
    // The total fits the entries: two gifts of 520 make 1040. In the empty list it is 0.
    Seed("marriage_messages", "gifts", Prefixed({17}, fixtures::GiftList({gift, gift}, 1040)));
    Seed("marriage_messages", "gifts-empty", Prefixed({17}, fixtures::GiftList({}, 0)));
    fixtures::WeddingDetails details;
    details.first = "阿牛";
    details.second = "阿秀";
    details.weddingId = 31;
    details.type = 2;
    Seed("marriage_messages", "wedding-details", Prefixed({18}, details.Encode()));
    fixtures::FeastOffer offer;
    offer.first = "阿牛";
    offer.second = "阿秀";
    offer.firstId = 31;
    offer.secondId = 32;
    Seed("marriage_messages", "feast", Prefixed({19}, offer.Encode()));
    Seed("marriage_messages", "wedding-notice", Prefixed({20}, fixtures::WeddingNotice(1, 2, 3)));
}

// --- the flower event: the first byte the message (targets/flower_messages.cpp) ---
void FlowerSeeds()
{
    fixtures::FlowerRank giver;
    giver.playerId = 7002;
    giver.name = "阿牛";
    giver.flowers = 999;
    // Copied with its number of flowers, so giver and receiver have equal counts and differ in id
    // and name.
    fixtures::FlowerRank receiver = giver;
    receiver.playerId = 7001;
    receiver.name = "阿秀";
    Seed("flower_messages", "rankings", Prefixed({0}, fixtures::FlowerTop({giver, giver}, {receiver}, 99, 9)));
    Seed("flower_messages", "rankings-empty", Prefixed({0}, fixtures::FlowerTop({}, {}, 0, 0)));
    // The last argument, left out above, is -2 here, and the list of receivers is not empty. A
    // negative number has to be caught before it is used as a count.
    Seed("flower_messages", "rankings-negative", Prefixed({0}, fixtures::FlowerTop({}, {receiver}, 0, 0, -2)));
    Seed("flower_messages", "receiver", Prefixed({1}, fixtures::FlowerReceiver(7001, "阿秀")));
}

// --- the stall market: an index into the target's ids, then the payload ---
// --- the country-buff vote and the country panel's tab code: a pick byte, the payload ---
void CountryVoteSeeds()
{
    fixtures::VoteNumbersRecord numbers;
    numbers.buffs = {22220, 22214, 22219, 22218};
    numbers.counts = {5, 6, 7, 8};
    Seed("country_vote", "numbers", Prefixed({0}, numbers.Encode()));
    Seed("country_vote", "numbers-cut", Prefixed({0}, numbers.Encode(3)));
    // A fifth buff is added, but the counts stay at four, so the two lists no longer have the same
    // length. The next record has it the other way round, one buff and three counts.
    fixtures::VoteNumbersRecord five = numbers;
    five.buffs.push_back(22230);
    Seed("country_vote", "numbers-five", Prefixed({0}, five.Encode()));
    fixtures::VoteNumbersRecord surplus;
    surplus.buffs = {22214};
    surplus.counts = {1, 2, 3};
    Seed("country_vote", "numbers-surplus", Prefixed({0}, surplus.Encode()));
    fixtures::VoteResultRecord result;
    result.buff = 22218;
    result.votes = 9;
    Seed("country_vote", "result", Prefixed({1}, result.Encode()));
    Seed("country_vote", "result-cut", Prefixed({1}, result.Encode(1)));
    // A 16-bit tab number, and in the seed below a single byte, half of it.
    Seed("country_vote", "page", Prefixed({2}, fixtures::ByteWriter().I16(3).bytes()));
    Seed("country_vote", "page-cut", Prefixed({2}, fixtures::ByteWriter().U8(3).bytes()));
}

// The market's messages. Several selectors share a payload: the list is sent under 0 and 2, the
// whole stall under 1 and 4, so the routes are told apart by the selector alone.
void StallSeeds()
{
    auto at = [](uint8_t index, const fixtures::Bytes& body) { return Prefixed({index}, body); };
    fixtures::StallEntry entry;
    entry.sellerId = 11;
    entry.sellerName = "s";
    entry.goodsCount = 2;
    fixtures::StallListMsg list;
    list.total = 2;
    list.entries = {entry, entry};
    // The second entry is the first without its stall name. An empty text has to be read as such,
    // with the seller's other data still in place.
    list.entries[1].stallName.clear();
    fixtures::StallGoods goods;
    goods.copperPrice = 100;
    goods.item.instanceId = 501;
    goods.item.templateId = 2001;
    goods.item.attributes = {{1, 2}};
    fixtures::StallGoods unknown = goods;
    unknown.item.templateId = 4242;
    fixtures::WholeStallMsg stall;
    stall.sellerId = 11;
    // The unknown item, template 4242, lies between two good ones. Leaving it out must not move
    // the third to the wrong place.
    stall.goods = {goods, unknown, goods};
    fixtures::StallLogEntry log;
    log.item = goods.item;
    fixtures::StallLogMsg logs;
    logs.entries = {log, log};
    Seed("stall_messages", "list", at(0, list.Encode()));
    Seed("stall_messages", "stall", at(1, stall.Encode()));
    Seed("stall_messages", "sorted", at(2, list.Encode()));
    Seed("stall_messages", "stall-5", at(4, stall.Encode()));
    Seed("stall_messages", "log", at(8, logs.Encode()));
    Seed("stall_messages", "name", at(9, fixtures::StallNameMsg("n", 0)));
    Seed("stall_messages", "name-for", at(10, fixtures::StallNameForMsg(11, "n", 1)));
    fixtures::ByteWriter view;
    view.U64(11).String32("s");
    Seed("stall_messages", "view", at(11, view.bytes()));
}

// --- the face-to-face trade: an index into the target's ids, 1 (a trade open), the payload
void TradeSeeds()
{
    // Two selector bytes: the index and a 1 for an open trade. The request and the start are built
    // without this helper, with 0 as their second byte, because they come before there is a trade.
    auto at = [](uint8_t index, const fixtures::Bytes& body) { return Prefixed({index, 1}, body); };
    fixtures::TradeRoleRecord partner;
    partner.roleId = 5150;
    partner.name = "p";
    partner.level = 45;
    // Left at its defaults, as the hero's own side. In the item, gold and copper messages 5150
    // names the partner and 0 the hero's side.
    fixtures::TradeRoleRecord hero;
    fixtures::WaitingItemRecord gem;
    gem.instanceId = 902;
    gem.templateId = 5001;
    gem.count = 2;
    gem.attributes = {{1, 2}};
    fixtures::WaitingItemRecord unknown = gem;
    unknown.templateId = 4242;
    Seed("trade_messages", "request", Prefixed({0, 0}, fixtures::TradeRequestMsg(partner, 3, 111)));
    // An empty payload, so the input is just the two selector bytes. The close message at the end
    // has the same form under 10.
    Seed("trade_messages", "cancel", at(1, fixtures::Bytes()));
    Seed("trade_messages", "start", Prefixed({2, 0}, fixtures::TradeStartMsg(hero, partner)));
    Seed("trade_messages", "item-partner", at(3, fixtures::TradeItemInMsg(5150, 6, gem)));
    Seed("trade_messages", "item-hero", at(3, fixtures::TradeItemInMsg(0, 8, gem)));
    Seed("trade_messages", "item-unknown", at(3, fixtures::TradeItemInMsg(5150, 7, unknown)));
    Seed("trade_messages", "item-out", at(4, fixtures::TradeItemOutMsg(5150, 902)));
    Seed("trade_messages", "copper", at(5, fixtures::TradeAmountMsg(5150, 250)));
    Seed("trade_messages", "gold", at(6, fixtures::TradeAmountMsg(0, 30)));
    Seed("trade_messages", "lock", at(7, fixtures::TradeSideStateMsg(5150, 1)));
    Seed("trade_messages", "success", at(8, fixtures::TradeSuccessMsg(0)));
    Seed("trade_messages", "error", at(9, fixtures::TradeErrorMsg(4)));
    Seed("trade_messages", "close", at(10, fixtures::Bytes()));
}

// The promoter's messages (first byte: 198101-198104, 4 the list document; second byte odd:
// the window open).
void PromoterSeeds()
{
    // The promoter's own data; the 1 in the second byte has the window open when it comes. The
    // list of tiers is sent in both states, with 1 and with 0.
    fixtures::PromoterData data;
    data.fromPromId = "P1";
    data.fromRoleId = 4321;
    data.fromName = "inviter";
    data.smsNum = 7;
    Seed("promoter_messages", "data", Prefixed({0, 1}, data.Encode()));
    fixtures::WaitingItemRecord item;
    item.instanceId = 501;
    item.templateId = 1001;
    item.count = 2;
    fixtures::WaitingItemRecord unknown = item;
    unknown.templateId = 4242;
    fixtures::PromoterTierList list;
    list.kind = 1;
    fixtures::PromoterTier tier;
    tier.rewardId = 1;
    tier.maxNum = 5;
    tier.canGetNum = 2;
    tier.curNum = 1;
    tier.canGet = 1;
    tier.items = {item, item};
    list.tiers = {tier, tier};
    Seed("promoter_messages", "tiers", Prefixed({1, 1}, list.Encode()));
    Seed("promoter_messages", "tiers-closed", Prefixed({1, 0}, list.Encode()));
    fixtures::PromoterTierList eleven = list;
    // Eleven equal tiers replace the two, as many as the seed's name says. The original list is
    // not changed, as this is a copy.
    eleven.tiers.assign(11, tier);
    Seed("promoter_messages", "tiers-eleven", Prefixed({1, 1}, eleven.Encode()));
    fixtures::PromoterTierList invited = list;
    invited.kind = 2;
    // Only the second tier gets the unknown item, so the first is shown in full and the trouble
    // starts later in the list. The kind 2 makes it the list of the invited.
    invited.tiers[1].items = {item, unknown};
    Seed("promoter_messages", "tiers-unknown-item", Prefixed({1, 1}, invited.Encode()));
    Seed("promoter_messages", "sms", Prefixed({2, 1}, fixtures::PromoterSmsData("P555", 7)));
    Seed("promoter_messages", "bound", Prefixed({3, 1}, fixtures::PromoterBindResult(1)));
    Seed("promoter_messages", "list",
         Prefixed({4, 0}, fixtures::PromoterListXml({{"-1", {{"Name", "n"}, {"Url", "u"}, {"PlatName", "default"},
                                                            {"NameEx", "ex"}}},
                                                     {"108", {{"OS", "ios"}, {"Name", "x"}}}})));
}

// Takes one argument, the folder for the corpora. The exit status is 2 for a wrong call, 1 when a
// seed could not be written or the tables did not match, and 0 when all went well.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <dir>\n");
        return 2;
    }
    // Has to come before the first seeder, since Seed builds its paths from it. After this line
    // the order of the calls is free: the seeders share no data but the folder and the flag g_ok.
    g_dir = argv[1];
    DataParseSeeds();
    RecordSeeds();
    ItemSeeds();
    BagSeeds();
    StoreSeeds();
    FrameSeeds();
    ZlibSeeds();
    SarnikSeeds();
    TableSeeds();
    UiSeeds();
    BSpriteSeeds();
    ContainerSeeds();
    PlistSeeds();
    TextSeeds();
    HttpSeeds();
    PromoterSeeds();
    MoverSeeds();
    AttacherSeeds();
    DeffenderSeeds();
    UpdateSeeds();
    PlayerSeeds();
    PetSeeds();
    PetDataSeeds();
    PetPanelSeeds();
    CompanionSeeds();
    MonsterSeeds();
    HeroSeeds();
    HeroMoveSeeds();
    HeroMessageSeeds();
    HeroAttackSeeds();
    HeroFightSeeds();
    NpcGoodsSeeds();
    AreaRecordSeeds();
    WorldMessageSeeds();
    WorldStateSeeds();
    FloodZoneSeeds();
    StoryZoneSeeds();
    WaveZoneSeeds();
    PrisonZoneSeeds();
    MazeZoneSeeds();
    PlumZoneSeeds();
    DrillZoneSeeds();
    CountryWarSeeds();
    SevenWarriorSeeds();
    ZoneMessageSeeds();
    ZoneWindowSeeds();
    RaceIslandSeeds();
    ClassicBattleSeeds();
    ZoneCardSeeds();
    SandFieldSeeds();
    CharacterPanelSeeds();
    MapTableSeeds();
    OptionsSeeds();
    SitdownSeeds();
    LoginSeeds();
    LoginWindowSeeds();
    DownloadRewardSeeds();
    ExhibitSeeds();
    HubMessageSeeds();
    PillNoticeSeeds();
    MapPanelSeeds();
    LineListSeeds();
    ActivityRoomSeeds();
    ActivityListSeeds();
    ActivityHubSeeds();
    HudRowSeeds();
    HudControlSeeds();
    FightBatterSeeds();
    LuckDrawSeeds();
    AmuletSeeds();
    FourBeastsSeeds();
    TeamSeeds();
    FriendSeeds();
    GuildSeeds();
    AmuletPanelSeeds();
    NpcTalkSeeds();
    VipWindowSeeds();
    LotterySeeds();
    NoticeSeeds();
    ChatStoreSeeds();
    FuncStateSeeds();
    WaitingItemSeeds();
    TaskMessageSeeds();
    VersionSeeds();
    ServerListSeeds();
    RankSeeds();
    GrowthSeeds();
    LegendSeeds();
    MountSeeds();
    HorseWeaponSeeds();
    ShopCatalogueSeeds();
    MultiChargeSeeds();
    FirstRechargeAndShopOpenSeeds();
    ScriptSeeds();
    CloakStoneSeeds();
    OtherPlayerSeeds();
    WorldSearchSeeds();
    RenameCardSeeds();
    RankingSeeds();
    ArenaSeeds();
    ArenaFightSeeds();
    GodTreeSeeds();
    HuntSeeds();
    GuildDiplomacySeeds();
    MarriageSeeds();
    FlowerSeeds();
    TradeSeeds();
    StallSeeds();
    CountryVoteSeeds();
    // Reads the flag after the last seeder, so a failure in any of them gives a status of 1 even
    // though the later ones still ran and wrote their files.
    return g_ok ? 0 : 1;
}
