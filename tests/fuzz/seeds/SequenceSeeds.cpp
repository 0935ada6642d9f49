// Seeds of the sequence targets from the dev server's plays: what its game server sends
// once the hero entered (the map content, the monster's walk, the chat, guide, popup,
// notice and skill plays, a transfer between the demo maps, the script panel beside the
// HUD), and what its login and game servers answer at sign-in, with frames, taps, target
// changes and touches between, as a player would. Usage: fuzz_sequence_seeds <seed
// folder>; writes <folder>/world_sequence/ and <folder>/login_sequence/.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "SequenceSteps.h"
#include "devserver/ChatPlay.h"
#include "devserver/DevServer.h"
#include "devserver/GuidePlay.h"
#include "devserver/HudPopupPlay.h"
#include "devserver/LoginServers.h"
#include "devserver/NoticePlay.h"
#include "devserver/SkillGridPlay.h"
#include "fixtures/LoginMessages.h"
#include "loopback/ProtocolServer.h"

namespace {

bool g_ok = true;
std::string g_root;

void Seed(const std::string& target, const std::string& name, const fuzz::SequenceWriter& seed)
{
    if (seed.steps() > fuzz::kMaxSteps) {
        std::fprintf(stderr, "fuzz_sequence_seeds: %s/%s has %d steps\n", target.c_str(), name.c_str(), seed.steps());
        g_ok = false;
        return;
    }
    const std::string dir = g_root + "/" + target;
    ::mkdir(g_root.c_str(), 0755);
    ::mkdir(dir.c_str(), 0755);
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out << seed.bytes();
    if (!out) {
        std::fprintf(stderr, "fuzz_sequence_seeds: cannot write %s/%s\n", target.c_str(), name.c_str());
        g_ok = false;
    }
}

void WorldSeeds()
{
    const std::vector<unsigned>& ids = fuzz::WorldServerIds();
    const std::vector<std::string> content = devserver::DevServer::MapContentFrames();
    {
        // The map content as the game server plays it after the map loaded, then the
        // monster's walk there and back.
        fuzz::SequenceWriter s(ids);
        for (const std::string& frame : content)
            s.ServerFrame(frame).Frames(1);
        s.Frames(8, 30).ServerFrame(devserver::DevServer::MonsterWalkFrame(0)).Frames(8, 30);
        s.ServerFrame(devserver::DevServer::MonsterWalkFrame(1)).Frames(8, 30);
        Seed("world_sequence", "map-content", s);
    }
    {
        // The plays that follow the entry, one after another.
        fuzz::SequenceWriter s(ids);
        for (size_t i = 1; i < content.size(); ++i)
            s.ServerFrame(content[i]);
        s.Frames(2);
        for (const std::string& frame : devserver::SkillGridPlay::EntryFrames())
            s.ServerFrame(frame);
        s.Frames(2);
        s.ServerFrame(devserver::ChatPlay::WorldLineFrame()).Frames(2);
        s.ServerFrame(devserver::ChatPlay::HornLineFrame()).Frames(2);
        s.ServerFrame(devserver::NoticePlay::ReportFrame()).Frames(2);
        s.ServerFrame(devserver::NoticePlay::MarqueeFrame()).Frames(8, 30);
        s.ServerFrame(devserver::HudPopupPlay::StreakFrame(1, 10, 3)).Frames(2);
        s.ServerFrame(devserver::HudPopupPlay::LevelFrame(900, 5)).Frames(2);
        s.ServerFrame(devserver::GuidePlay::LevelUpFrame()).Frames(4, 10);
        s.ServerFrame(devserver::GuidePlay::DeathFrame()).Frames(8, 30);
        Seed("world_sequence", "plays", s);
    }
    {
        // The walk onto the transfer point answered: to the second map and back, the
        // map content played again on each.
        fuzz::SequenceWriter s(ids);
        for (size_t i = 1; i < content.size(); ++i)
            s.ServerFrame(content[i]);
        s.Frames(2).Transfer(1, 300, 300).Frames(4);
        for (size_t i = 1; i < content.size(); ++i)
            s.ServerFrame(content[i]);
        s.Frames(2).Transfer(0, 262, 262).Frames(4);
        Seed("world_sequence", "transfer", s);
    }
    {
        // A player at the HUD: taps, a target, a touch on the map.
        fuzz::SequenceWriter s(ids);
        for (size_t i = 1; i < content.size(); ++i)
            s.ServerFrame(content[i]);
        s.Frames(2);
        for (uint16_t pick : {0, 3, 7, 12, 20, 31})
            s.Tap(pick).Frames(2);
        s.Target(2).Frames(4).Target(4).Frames(4);
        s.Touch(40000, 30000).Frames(8, 30).Target(0).Frames(2);
        Seed("world_sequence", "hud", s);
    }
    {
        // The demo's script panel beside the HUD: widgets of the HUD's windows and of the
        // panel named for removal, the windows closed by name, a panel under a HUD window's
        // name, a tap on the panel, the panel closed.
        enum { kOpen, kUpdate, kClose, kNothing, kRemove };
        enum { kPanel, kGrid, kChat };
        enum { kTitle, kButton, kIcon, kArea };
        fuzz::SequenceWriter s(ids);
        for (size_t i = 1; i < content.size(); ++i)
            s.ServerFrame(content[i]);
        s.Frames(2).ScriptPanel(kOpen, kPanel).Frames(2);
        s.ScriptPanel(kRemove, kGrid, 0, {kIcon}).Frames(2);
        s.ScriptPanel(kRemove, kChat, 0, {kArea, kTitle}).Frames(2);
        s.ScriptPanel(kRemove, kPanel, 0, {kTitle, kIcon}).Frames(2);
        s.ScriptPanel(kClose, kGrid).ScriptPanel(kUpdate, kChat, 1).ScriptPanel(kNothing, kChat).Frames(2);
        s.ScriptPanel(kOpen, kChat).ScriptPanel(kUpdate, kPanel, 2).Frames(2);
        for (uint16_t pick : {0, 5, 9})
            s.Tap(pick).Frames(2);
        s.ScriptPanel(kRemove, 3, 0, {5, 6, 7}).Frames(2);
        s.ScriptPanel(kClose, kPanel).Frames(2);
        Seed("world_sequence", "script-panels", s);
    }
    {
        // Sheets and a layout gone from the package before the HUD's windows open, the
        // map content's shows ended at once, taps on what stands.
        fuzz::SequenceWriter s(ids);
        s.Withhold(false, 0).Withhold(false, 7).Withhold(true, 3);
        for (size_t i = 1; i < content.size(); ++i)
            s.ServerFrame(content[i]);
        s.Frames(2).EndShows();
        for (uint16_t pick : {0, 4, 9, 15})
            s.Tap(pick).Frames(2);
        s.ServerFrame(devserver::GuidePlay::LevelUpFrame()).EndShows();
        s.ServerFrame(devserver::GuidePlay::DeathFrame()).EndShows().Tap(1).EndShows();
        Seed("world_sequence", "withheld-and-ended", s);
    }
}

void LoginSeeds()
{
    const std::vector<unsigned>& ids = fuzz::LoginIds();
    std::string gameList;
    {
        devserver::DevServer dev(g_root + "/.devserver");
        if (!dev.ok()) {
            std::fprintf(stderr, "fuzz_sequence_seeds: %s\n", dev.error().c_str());
            g_ok = false;
            return;
        }
        std::string doc = dev.ServerListDocument();
        // Its servers stop with it: the ports go where nothing listens.
        const std::string port = "|" + std::to_string(dev.game().port()) + "|";
        for (size_t at = doc.find(port); at != std::string::npos; at = doc.find(port, at + 3))
            doc.replace(at, port.size(), "|1|");
        const size_t marker = doc.find("Login\r\n");
        gameList = marker == std::string::npos ? doc : doc.substr(marker + 7);
    }
    std::system(("rm -rf '" + g_root + "/.devserver'").c_str());
    devserver::LoginServers logins(devserver::DevServer::kDemoMapId, "1.0.0");
    {
        // The list arrives, a player looks at the windows.
        fuzz::SequenceWriter s(ids);
        s.Document(gameList).Frames(2);
        for (uint16_t pick : {0, 2, 5, 9, 14})
            s.Tap(pick).Frames(2);
        Seed("login_sequence", "server-list", s);
    }
    {
        // The login server's refusal of a request it cannot read.
        loopback::ReceivedFrame request;
        request.messageId = 10003;
        fuzz::SequenceWriter s(ids);
        s.Document(gameList).Frames(1).Message(MsgId::kLoginConnected, "").Frames(1);
        s.ServerFrames(logins.answerLogin(request)).Frames(2).Message(MsgId::kLoginDisconnected, "").Frames(2);
        Seed("login_sequence", "login-refused", s);
    }
    {
        // The accepted sign-in: no roles yet, the reply, then the game server's role list.
        fixtures::LoginReplyFields reply;
        for (const auto& state : logins.states())
            reply.states.push_back({state.first, state.second});
        reply.version = "1.0.0";
        reply.sign = "0123456789abcdef0123456789abcdef";
        reply.signTime = 1700000000;
        fuzz::SequenceWriter s(ids);
        s.Document(gameList).Frames(1).Message(MsgId::kLoginConnected, "").Frames(1);
        s.ServerFrame(loopback::EncodeServerFrame(10006, fixtures::ServerRoles({})));
        s.ServerFrame(loopback::EncodeServerFrame(10004, fixtures::LoginReply(reply))).Frames(2);
        s.Message(MsgId::kLoginDisconnected, "").Frames(1).Message(MsgId::kGameConnected, "").Frames(1);
        s.ServerFrame(loopback::EncodeServerFrame(100106, std::string(1, '\x01')));
        s.ServerFrame(loopback::EncodeServerFrame(100101, fixtures::RoleList({{77, "演示侠客", 1, 1, 1}}))).Frames(2);
        for (uint16_t pick : {1, 4, 8})
            s.Tap(pick).Frames(2);
        Seed("login_sequence", "login-accepted", s);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_sequence_seeds <seed folder>\n");
        return 2;
    }
    g_root = argv[1];
    WorldSeeds();
    LoginSeeds();
    return g_ok ? 0 : 1;
}
