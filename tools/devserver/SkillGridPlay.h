#pragma once
// The game server's side of the battle skill grid in the demo: with the hero's entry it
// sends the hero's skills (107101) and its shortcut bar (108101), so the grid shows four
// skills on its first set and one on the second; every default-skill request (107203)
// that a tap on a grid button sends is printed with its skill id. The demo content holds
// the grid's layouts, its skill rows and the skill pictures.

#include <cstddef>
#include <string>
#include <vector>

#include "fixtures/SkillGridTables.h"

namespace loopback {
class ProtocolServer;
}

namespace devserver {

class SkillGridPlay {
public:
    // Server frames that follow the hero's entry record; moreSkills: further skills of the
    // hero's list (level 1), on no shortcut.
    static std::vector<std::string> EntryFrames(const std::vector<int>& moreSkills = {});
    // Layouts, the skill table and the skill-icon sheet under root.
    // morePictures: further frames of the skill-icon sheet (the debuff row's pictures);
    // moreRows: further skills of the table, each with its picture on the sheet.
    static bool WriteContent(const std::string& root, const std::vector<std::string>& morePictures = {},
                             const std::vector<fixtures::SkillGridSkill>& moreRows = {});

    // Prints each 107203 that arrived since the last call.
    void tick(loopback::ProtocolServer& game);

private:
    size_t m_seen = 0;
};

}  // namespace devserver
