#pragma once
// The debug commands a test server obeys, typed in the chat as "GM…" (the client sends them as
// 200201 "&…"): "&levelN" sets the hero's level to N (103119), "&taskN" puts main task N in hand
// (a new snapshot), "&itemN" puts ten of item N into the bag's first free cell (104102),
// "&treeN" ripens the own fruit tree's fruit in slot N (133101), "&story" gives the story
// zones' records (ZonePlay), "&dungeon" announces the opening of an evening zone (128119),
// "&war" opens the country war (CountryPlay: the war state 1, 146107).
// They run in the game loop, in the order they came; others are only recorded.

#include <cstddef>
#include <cstdint>
#include <string>

namespace loopback {
class ProtocolServer;
}

namespace devserver {

class TaskPlay;
class ZonePlay;

class GmPlay {
public:
    explicit GmPlay(uint64_t heroId) : m_heroId(heroId) {}

    // Every pass of the game loop, with the chat's recorded commands.
    void Tick(loopback::ProtocolServer& game, TaskPlay& tasks, ZonePlay& zones, int heroMapId);

    // The number after a command's name, or -1 when the command is not that one or the rest is
    // not a number of 1 to 5 digits.
    static int Argument(const std::string& command, const char* name);

    enum { kGivenCount = 10 };

private:
    uint64_t m_heroId;
    uint64_t m_nextInstance = 990001;  // the given items' instances
    size_t m_nRead = 0;
};

}  // namespace devserver
