/*
 * Turns recorded chat lines into single commands and runs them against the other responders,
 * sending the resulting frames to the client. Each Tick first gathers the lines not yet read,
 * splits them and then runs the pieces in order. m_nRead marks how far the chat's record has been
 * taken, which relies on that record only growing at its end.
 */
#include "devserver/GmPlay.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include "devserver/BagPlay.h"
#include "devserver/ChatWinPlay.h"
#include "devserver/CountryPlay.h"
#include "devserver/DungeonPlay.h"
#include "devserver/GodTreePlay.h"
#include "devserver/TaskPlay.h"
#include "devserver/ZonePlay.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kHeroAttrList = 103119;

}  // namespace

// The name must be a prefix with something after it: "&level55" with "&level" gives 55, while
// "&level" alone or "&level5x" gives -1. The limit of five digits keeps the value at 99999 or
// below, so the int cannot overflow.
int GmPlay::Argument(const std::string& command, const char* name)
{
    const size_t n = std::strlen(name);
    if (command.size() <= n || command.compare(0, n, name) != 0 || command.size() - n > 5)
        return -1;
    int value = 0;
    for (size_t i = n; i < command.size(); ++i) {
        if (command[i] < '0' || command[i] > '9')
            return -1;
        value = value * 10 + (command[i] - '0');
    }
    return value;
}

void GmPlay::Tick(loopback::ProtocolServer& game, TaskPlay& tasks, ZonePlay& zones, int heroMapId)
{
    const std::vector<std::string> commands = ChatWinResponder::Shared().commands();
    std::vector<std::string> pending;
    for (; m_nRead < commands.size(); ++m_nRead) {
        // One line may hold several commands: "&level55;task10011".
        const std::string& line = commands[m_nRead];
        size_t from = 0;
        // Traced on "&level55;task10011": the first part ends at 8, the next starts at 9 and runs
        // to the line's end at 17, then from becomes 18 and the loop stops. A missing semicolon is
        // npos, which min turns into the line's length.
        while (from <= line.size()) {
            const size_t end = std::min(line.find(';', from), line.size());
            std::string part = line.substr(from, end - from);
            // Only the line's first command carries its own "&", so later ones get it here. An
            // empty part, as after a closing semicolon, becomes a bare "&" and is dropped.
            if (from > 0)
                part = "&" + part;
            if (part != "&")
                pending.push_back(part);
            from = end + 1;
        }
    }
    for (const std::string& command : pending) {
        const int level = Argument(command, "&level");
        // Level 0 is not taken as a command, nor are task 0 and item 0 below.
        if (level > 0) {
            // One attribute: the level (1).
            const fixtures::Bytes body = fixtures::ByteWriter().U64(m_heroId).I16(1).I32(1).I32(level).bytes();
            game.send(loopback::EncodeServerFrame(kHeroAttrList, std::string(body.begin(), body.end())));
            std::printf("devserver: debug command: the hero reaches level %d (103119)\n", level);
            std::fflush(stdout);
            continue;
        }
        if (command == "&story") {
            zones.GiveStoryRecords(game);
            continue;
        }
        if (command == "&war") {
            game.send(CountryResponder::Shared().Open());
            continue;
        }
        if (command == "&dungeon") {
            // As the server does when an evening zone opens: the notice with its enter button.
            DungeonResponder::Shared().Announce();
            game.send(DungeonResponder::OpeningFrame(DungeonResponder::kNoticeZone));
            std::printf("devserver: debug command: zone %d opens (128119)\n",
                        static_cast<int>(DungeonResponder::kNoticeZone));
            std::fflush(stdout);
            continue;
        }
        const int task = Argument(command, "&task");
        if (task > 0) {
            tasks.JumpTo(game, heroMapId, task);
            continue;
        }
        const int slot = Argument(command, "&tree");
        // Slots count from 0, so 0 is valid here and only -1 means another command.
        if (slot >= 0) {
            const std::string tree = GodTreeResponder::Shared().Ripen(slot);
            if (!tree.empty())
                game.send(tree);
            continue;
        }
        const int item = Argument(command, "&item");
        if (item > 0) {
            fixtures::BagItemRecord given;
            // A number is used up even when the bag turns out to be full, so no two gifts of this
            // object share one.
            given.instanceId = m_nextInstance++;
            given.templateId = item;
            given.count = kGivenCount;
            std::string reply;
            // With a full bag nothing is sent to the client; the refusal shows on stdout only.
            if (!BagResponder::Shared().PutIn(given, reply)) {
                std::printf("devserver: debug command: the bag is full, no item %d given\n", item);
            } else {
                game.send(reply);
                std::printf("devserver: debug command: %d x %d into the bag (104102)\n", kGivenCount, item);
            }
            std::fflush(stdout);
        }
    }
}

}  // namespace devserver
