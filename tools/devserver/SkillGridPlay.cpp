/*
 * Builds the two frames that follow the hero's entry, writes the content the skill grid draws
 * from, and prints the default-skill requests that come back. One small table of demo skills feeds
 * both the skill list and the content, so an id the server lists has a row and a picture too. The
 * bar refers to the listed skills by computed instance ids. Only the request printing keeps state,
 * a count of the requests already shown.
 */
#include "devserver/SkillGridPlay.h"

#include <cstdio>

#include "fixtures/HeroSkillRecords.h"
#include "fixtures/SkillGridTables.h"
#include "loopback/ProtocolServer.h"
#include "ui/SkillGridLayouts.h"

namespace devserver {

namespace {

const uint32_t kSkills = 107101;
const uint32_t kBar = 108101;
const uint32_t kDefaultSkill = 107203;

struct DemoSkill {
    int id;
    const char* name;
    int coolMs;
    int group;
};
const DemoSkill kDemoSkills[] = {
    {1, "普通攻击", 0, 1},     {2101, "破风剑", 3000, 7}, {2102, "落英剑", 3000, 7},
    {2201, "烈焰掌", 5000, 8}, {2401, "惊涛诀", 2000, 9},
};

}  // namespace

std::vector<std::string> SkillGridPlay::EntryFrames(const std::vector<int>& moreSkills)
{
    std::vector<int> listed;
    for (const DemoSkill& s : kDemoSkills)
        listed.push_back(s.id);
    listed.insert(listed.end(), moreSkills.begin(), moreSkills.end());
    std::vector<fixtures::SkillRecord> skills;
    for (int id : listed) {
        fixtures::SkillRecord r;
        // The instance id follows from the skill id, 2101 giving 72101. The bar below computes its
        // object instance by the same sum, so the two must change together.
        r.instanceId = 70000 + static_cast<uint64_t>(id);
        r.skillId = id;
        r.level = 1;
        skills.push_back(r);
    }
    std::vector<fixtures::ShortCutRecord> bar;
    // Slots 1 to 4 on the first set, the wave skill again on slot 6 of the second.
    const int slots[] = {1, 2, 3, 4, 6};
    // Runs parallel to slots, and the loop's 5 is the length of both. Skill 2401 stands twice: its
    // two entries share instance 72401 but have shortcut ids 80004 and 80006.
    const int ids[] = {2101, 2102, 2201, 2401, 2401};
    for (int i = 0; i < 5; ++i) {
        fixtures::ShortCutRecord r;
        r.shortCutId = 80000 + static_cast<uint64_t>(slots[i]);
        r.kind = 2;
        r.objectInstId = 70000 + static_cast<uint64_t>(ids[i]);
        r.objectId = ids[i];
        r.slot = slots[i];
        bar.push_back(r);
    }
    const fixtures::Bytes list = fixtures::SkillList(1, skills);
    const fixtures::Bytes entries = fixtures::ShortCutList(bar);
    // The skill list goes first, so that the instance ids are known before the bar names them.
    return {loopback::EncodeServerFrame(kSkills, std::string(list.begin(), list.end())),
            loopback::EncodeServerFrame(kBar, std::string(entries.begin(), entries.end()))};
}

// Skills given to EntryFrames as moreSkills get a table row and a picture only if their ids also
// come in moreRows. Writing stops at the first failure, and files written before it stay.
bool SkillGridPlay::WriteContent(const std::string& root, const std::vector<std::string>& morePictures,
                                 const std::vector<fixtures::SkillGridSkill>& moreRows)
{
    std::vector<fixtures::SkillGridSkill> rows;
    std::vector<int> pictures;
    for (const DemoSkill& s : kDemoSkills) {
        fixtures::SkillGridSkill r;
        r.id = s.id;
        r.name = s.name;
        r.coolMs = s.coolMs;
        r.group = s.group;
        rows.push_back(r);
        pictures.push_back(s.id);
    }
    for (const fixtures::SkillGridSkill& r : moreRows) {
        rows.push_back(r);
        pictures.push_back(r.id);
    }
    std::vector<std::string> frames = uiw::SkillGridCurrencyFrames();
    frames.insert(frames.end(), morePictures.begin(), morePictures.end());
    const std::string ui = root + "/ui/960X640/";
    for (int n = 1; n <= 5; ++n)
        if (!uiw::WriteSkillGridLayout(ui + "main_skillgrid" + std::to_string(n) + ".ui", n))
            return false;
    // The demo's base package carries no currency sheet: the grid's ground, mask and warning
    // frames travel on the skill sheet (the swap panel's cell grounds, batched on the currency
    // texture, then stay undrawn).
    return uiw::WriteSkillSwapLayout(ui + "main_skillex.ui") &&
           uiw::WriteSkillCellLayout(ui + "player_mounts_jinengtubiao.ui") &&
           uiw::WriteSkillIconSheet(root, pictures, frames) &&
           fixtures::WriteSkillGridTable(root, rows);
}

void SkillGridPlay::tick(loopback::ProtocolServer& game)
{
    const std::vector<loopback::ReceivedFrame> asks = game.framesWithId(kDefaultSkill);
    // m_seen indexes the whole list of received requests, which therefore must only grow.
    for (; m_seen < asks.size(); ++m_seen) {
        const std::string& p = asks[m_seen].payload;
        int skill = -1;
        // Big-endian: bytes 00 00 08 35 give 2101. The uint8_t casts keep a byte above 127 from
        // being sign-extended; a payload under four bytes prints -1.
        if (p.size() >= 4)
            skill = static_cast<int>((static_cast<uint32_t>(static_cast<uint8_t>(p[0])) << 24) |
                                     (static_cast<uint32_t>(static_cast<uint8_t>(p[1])) << 16) |
                                     (static_cast<uint32_t>(static_cast<uint8_t>(p[2])) << 8) |
                                     static_cast<uint32_t>(static_cast<uint8_t>(p[3])));
        std::printf("devserver: default skill %u {%d}\n", kDefaultSkill, skill);
        std::fflush(stdout);
    }
}

}  // namespace devserver
