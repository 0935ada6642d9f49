#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "TempDir.h"

// Runs the built desktop host (tests run in the build folder, beside valto-host).
namespace {

struct HostRun {
    int rc = -1;
    std::string out;
};

HostRun runHost(const std::string& args)
{
    HostRun r;
    std::string cmd = "./valto-host " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    int status = ::pclose(p);
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class HostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::access("./valto-host", X_OK) != 0)
            GTEST_SKIP() << "valto-host is not built in this folder";
        dir = m_tmp.path();
        ASSERT_FALSE(dir.empty());
        ::mkdir((dir + "/assets").c_str(), 0755);
        ::mkdir((dir + "/storage").c_str(), 0755);
        folders = " --assets " + dir + "/assets --storage " + dir + "/storage";
    }
    TempDir m_tmp{"valto-host"};
    std::string dir, folders;
};

// The dev server program started on its own, as any server would be; its output is
// collected until it is stopped.
class DevServerRun
{
public:
    // With an account, the server hands its account over as an operator would (fd 3).
    bool start(const std::string& assets, bool account = false)
    {
        int out[2], ready[2];
        if (::pipe(out) != 0 || ::pipe(ready) != 0)
            return false;
        m_pid = ::fork();
        if (m_pid == 0) {
            // Either write end may sit on fd 3 already: stdout first, then the ready end.
            ::close(out[0]);
            ::close(ready[0]);
            ::dup2(out[1], 1);
            if (out[1] != 1 && out[1] != ready[1])
                ::close(out[1]);
            if (ready[1] != 3) {
                ::dup2(ready[1], 3);
                ::close(ready[1]);
            }
            if (account)
                ::execl("./valto-devserver", "./valto-devserver", "--assets", assets.c_str(), "--ready-fd", "3",
                        static_cast<char*>(nullptr));
            else
                ::execl("./valto-devserver", "./valto-devserver", "--assets", assets.c_str(),
                        static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(ready[1]);
        if (account) {
            char buf[512] = {};
            const ssize_t n = ::read(ready[0], buf, sizeof buf - 1);
            const std::string line(buf, n > 0 ? static_cast<size_t>(n) : 0);
            auto word = [&line](const std::string& key) {
                const size_t at = line.find(" " + key + " ");
                if (at == std::string::npos)
                    return std::string();
                const size_t from = at + key.size() + 2;
                return line.substr(from, line.find_first_of(" \n", from) - from);
            };
            userId = word("user");
            accountName = word("account");
            token = word("token");
        }
        ::close(ready[0]);
        m_out = ::fdopen(out[0], "r");
        char line[256];
        if (m_pid < 0 || !m_out || !std::fgets(line, sizeof line, m_out))
            return false;
        m_text = line;
        unsigned http = 0;
        if (std::sscanf(line, "valto-devserver: on 127.0.0.1: http %u", &http) != 1)
            return false;
        port = static_cast<unsigned short>(http);
        return port != 0;
    }
    // Stops the server; everything it printed.
    std::string stop()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (m_out) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, m_out)) > 0)
                m_text.append(buf, n);
            std::fclose(m_out);
            m_out = nullptr;
        }
        return m_text;
    }
    ~DevServerRun() { stop(); }

    unsigned short port = 0;
    std::string userId, accountName, token;

private:
    pid_t m_pid = -1;
    FILE* m_out = nullptr;
    std::string m_text;
};

} // namespace

TEST_F(HostTest, FastRunReportsEverySecondAndEndsCleanly)
{
    std::ofstream(dir + "/input.txt") << "# scripted\n0.50 tap 480 320\n\n1.00 drag 100 100 300 120 0.4\n";
    HostRun r = runHost("--fast --seconds 3 --size 854x480" + folders + " --input " + dir + "/input.txt");
    EXPECT_EQ(r.rc, 0) << r.out;
    for (const char* line : {"t=1s frames=60 live=", "t=2s frames=120 live=", "t=3s frames=180 live="})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    EXPECT_EQ(r.out.find("t=4s"), std::string::npos);
    EXPECT_NE(r.out.find("180 frames, 0 live objects after teardown"), std::string::npos) << r.out;
}

TEST_F(HostTest, BadArgumentsOrInputAreRefused)
{
    std::ofstream(dir + "/bad.txt") << "0.5 tap 1 1\n1.0 swipe 1 2 3\n";
    std::ofstream(dir + "/taps.txt") << "0.5 tap-on\n";
    const struct {
        std::string args;
        const char* message;
    } cases[] = {
        {"--size 854by480" + folders, "bad --size"},
        {"--size 0x480" + folders, "bad --size"},
        {"--seconds -1" + folders, "bad --seconds"},
        {"--frobnicate" + folders, "unknown option"},
        {"--fast --seconds 1 --assets /no/such/folder", "no such folder"},
        {"--fast --seconds 1 --input " + dir + "/bad.txt" + folders, "input line 2"},
        {"--fast --seconds 1 --input " + dir + "/missing.txt" + folders, "cannot read"},
        {"--server 127.0.0.1" + folders, "bad --server"},
        {"--server :80" + folders, "bad --server"},
        {"--server 127.0.0.1:0" + folders, "bad --server"},
        {"--server 127.0.0.1:65536" + folders, "bad --server"},
        {"--server 127.0.0.1:80x" + folders, "bad --server"},
        {"--server-list ftp://127.0.0.1/list" + folders, "bad --server-list"},
        {"--devserver --server 127.0.0.1:80" + folders, "exclude each other"},
        {"--server 127.0.0.1:80 --server-list http://127.0.0.1/l" + folders, "exclude each other"},
        {"--fast --server 127.0.0.1:80", "need --assets"},
        {"--until-status 0" + folders, "bad --until-status"},
        {"--until-status 2.5" + folders, "bad --until-status"},
        {"--until-status four" + folders, "bad --until-status"},
        {"--fast --seconds 1 --input " + dir + "/taps.txt" + folders, "input line 1"},
        {"--platform-id x" + folders, "bad --platform-id"},
        {"--platform-id 2147483648" + folders, "bad --platform-id"},
        {"--user-id -5" + folders, "bad --user-id"},
        {"--platform 'two words'" + folders, "bad --platform"},
        {"--token s3cret-token" + folders, "--account and --token go together"},
        {"--account alice" + folders, "--account and --token go together"},
        {"--devserver --account alice --token s3cret-token" + folders, "signs its own demo account in"},
        {"--picture-every 2" + folders, "--picture-every needs --pictures"},
        {"--pictures " + dir + "/p --picture-every 0" + folders, "bad --picture-every"},
        {"--pictures " + dir + "/no/such/parent --fast --seconds 1" + folders, "cannot make the pictures folder"},
    };
    for (const auto& c : cases) {
        HostRun r = runHost(c.args);
        EXPECT_EQ(r.rc, 2) << c.args;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_EQ(r.out.find("s3cret-token"), std::string::npos) << "the token is never printed\n" << r.out;
    }
}

// --pictures with --picture-every: one picture a second and one at the end, each a PNG of
// the frame's size whose path is printed.
TEST_F(HostTest, PicturesOfTheRunAreWrittenAndNamed)
{
    HostRun r = runHost("--fast --seconds 2 --size 640x360 --pictures " + dir + "/pictures --picture-every 1" +
                        folders);
    EXPECT_EQ(r.rc, 0) << r.out;
    for (const char* name : {"/pictures/0001.00-every.png", "/pictures/0002.00-every.png",
                             "/pictures/0002.00-end-of-the-run.png"}) {
        const std::string path = dir + name;
        EXPECT_NE(r.out.find(": " + path + "\n"), std::string::npos) << path << "\n" << r.out;
        std::ifstream in(path, std::ios::binary);
        char head[24] = {};
        ASSERT_TRUE(in.read(head, sizeof head)) << path;
        EXPECT_EQ(std::string(head + 1, 3), "PNG") << path;
        // The IHDR's width and height, big-endian at bytes 16 and 20.
        auto be = [&](int at) {
            return (static_cast<unsigned char>(head[at]) << 24) | (static_cast<unsigned char>(head[at + 1]) << 16) |
                   (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
        };
        EXPECT_EQ(be(16), 640) << path;
        EXPECT_EQ(be(20), 360) << path;
    }
    EXPECT_EQ(r.out.find("0003.00"), std::string::npos) << r.out;
}

// --help: the usage on stdout, every option on a line of its own, an example against --server.
TEST_F(HostTest, HelpPrintsEveryOptionAndAnExampleAgainstAServer)
{
    HostRun r = runHost("--help");
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(r.out.compare(0, 18, "usage: valto-host "), 0) << r.out;
    EXPECT_EQ(r.out.find("unknown option"), std::string::npos) << r.out;
    for (const char* option : {"--assets", "--storage", "--devserver", "--server", "--server-list", "--account",
                               "--token", "--user-id", "--platform", "--platform-id", "--seconds", "--fast",
                               "--until-status", "--size", "--input", "--pictures", "--picture-every", "--jar",
                               "--help"})
        EXPECT_NE(r.out.find("\n  " + std::string(option) + " "), std::string::npos) << option << "\n" << r.out;
    const size_t example = r.out.find("\nexample: valto-host ");
    ASSERT_NE(example, std::string::npos) << r.out;
    const std::string line = r.out.substr(example + 1, r.out.find('\n', example + 1) - example - 1);
    for (const char* part : {" --server ", " --account ", " --token ", " --assets ", " --storage "})
        EXPECT_NE(line.find(part), std::string::npos) << part << "\n" << line;
    // Anything after --help is not looked at.
    EXPECT_EQ(runHost("--help --frobnicate").rc, 0);
}

// The host is the product: it runs against a server started apart from it, found only
// through --server. The assets' own server addresses lead nowhere.
TEST_F(HostTest, RunsAgainstASeparatelyStartedServer)
{
    if (::access("./valto-devserver", X_OK) != 0)
        GTEST_SKIP() << "valto-devserver is not built in this folder";
    DevServerRun server;
    ASSERT_TRUE(server.start(dir + "/assets")) << server.stop();
    const std::string config = dir + "/assets/Config/database/loginConfig.xml";
    std::string text = ReadFile(config);
    const std::string own = "127.0.0.1:" + std::to_string(server.port);
    ASSERT_NE(text.find(own), std::string::npos) << text;
    for (size_t at; (at = text.find(own)) != std::string::npos;)
        text.replace(at, own.size(), "127.0.0.1:1");
    std::ofstream(config, std::ios::trunc) << text;

    // Real time, so that the switch list fetched over HTTP arrives before the end; fixed
    // steps would end the run in a fraction of that.
    HostRun r = runHost("--seconds 1 --size 854x480" + folders + " --server " + own);
    std::string served = server.stop();
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find("valto-host: server list http://" + own + "/serverlist.txt"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("game status 0 -> 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0 live objects after teardown"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("valto-devserver"), std::string::npos) << "no dev server of the host's own\n" << r.out;
    EXPECT_NE(served.find("GET /switches.txt -> 200"), std::string::npos) << served;

    // Only the two addresses changed; the other sections stay.
    std::string after = ReadFile(config);
    EXPECT_NE(after.find("<string>http://" + own + "/serverlist.txt</string>"), std::string::npos) << after;
    EXPECT_NE(after.find("<string>http://" + own + "/switches.txt</string>"), std::string::npos) << after;
    EXPECT_NE(after.find("<key>font</key>"), std::string::npos) << after;
    EXPECT_EQ(after.find("127.0.0.1:1/"), std::string::npos) << after;
}

// A user's own server (the dev server started apart, which hands out its account as an
// operator would): --server and the account options alone sign in and reach the game world.
TEST_F(HostTest, SignsInAtAUsersOwnServerWithTheAccountOptions)
{
    if (::access("./valto-devserver", X_OK) != 0)
        GTEST_SKIP() << "valto-devserver is not built in this folder";
    DevServerRun server;
    ASSERT_TRUE(server.start(dir + "/assets", true)) << server.stop();
    ASSERT_FALSE(server.accountName.empty());
    ASSERT_FALSE(server.token.empty());
    std::ofstream(dir + "/input.txt") << "0.5 tap-on enter_btn 20\n0.5 tap-on enter_btn_jinruyoux1 30\n"
                                         "0.5 tap-on joinButton 30\n";
    const std::string own = "127.0.0.1:" + std::to_string(server.port);
    HostRun r = runHost("--seconds 40 --until-status 5 --size 854x480" + folders + " --input " + dir +
                        "/input.txt --server " + own + " --platform desktop --platform-id 0 --account " +
                        server.accountName + " --user-id " + server.userId + " --token " + server.token);
    const std::string served = server.stop();
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find("game status reached"), std::string::npos) << r.out << served;
    EXPECT_NE(served.find("devserver: login of " + server.accountName + " accepted"), std::string::npos) << served;
    EXPECT_NE(served.find("devserver: role entered"), std::string::npos) << served;
    EXPECT_EQ(r.out.find(server.token), std::string::npos) << "the token is never printed\n" << r.out;
    EXPECT_EQ(served.find(server.token), std::string::npos) << served;

    // Without an account the platform login never answers: no login reaches the server.
    DevServerRun again;
    ASSERT_TRUE(again.start(dir + "/assets")) << again.stop();
    HostRun alone = runHost("--seconds 6 --until-status 5 --size 854x480" + folders + " --input " + dir +
                            "/input.txt --server 127.0.0.1:" + std::to_string(again.port));
    const std::string none = again.stop();
    EXPECT_EQ(alone.rc, 0) << alone.out;
    EXPECT_EQ(none.find("devserver: login of"), std::string::npos) << none;
    EXPECT_EQ(alone.out.find("game status 4 -> 5"), std::string::npos) << alone.out;
}

// The demo run of scripts/run, its scripted input as there: nothing the user should not read,
// no alert of the toolkit, no layout that cannot be read, and the run goes to its end.
TEST_F(HostTest, TheDemoRunShowsNoAlertAndReadsEveryLayout)
{
    if (::access("./valto-devserver", X_OK) != 0)
        GTEST_SKIP() << "valto-devserver is not built in this folder";
    HostRun r = runHost("--seconds 290 --size 854x480 --devserver" + folders + " --pictures " + dir +
                        "/pictures --input " VALTO_SOURCE_DIR "/scripts/demo-input.txt");
    EXPECT_EQ(r.rc, 0) << r.out;
    // Each HUD summary leaves a picture of its frame.
    for (const char* when : {"the HUD stands", "end of the run"}) {
        const size_t at = r.out.find("valto-host: picture (" + std::string(when) + "): ");
        ASSERT_NE(at, std::string::npos) << when << "\n" << r.out;
        const size_t from = r.out.find("): ", at) + 3;
        const std::string path = r.out.substr(from, r.out.find('\n', from) - from);
        EXPECT_EQ(::access(path.c_str(), R_OK), 0) << path;
    }
    EXPECT_EQ(r.out.find("Assert error"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("cannot be read"), std::string::npos) << r.out;
    // The cut is announced before the client reports it.
    const size_t cut = r.out.find("on purpose, to show the updater's resume");
    ASSERT_NE(cut, std::string::npos) << r.out;
    EXPECT_LT(cut, r.out.find("update faild")) << r.out;
    for (const char* line : {"game status 4 -> 5", "devserver: 104202", "devserver: 152206: the hero signs in on the",
                             "valto-host: time up after 290"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    // After the last step the sword formation: its summary shows the zone's window, and the
    // HUD comes back with the hero.
    const size_t zone = r.out.find("valto-host: HUD summary (the hero is on map 42111)");
    ASSERT_NE(zone, std::string::npos) << r.out;
    // Back where it stood: the demo map, or the second map when a slow build (ThreadSanitizer)
    // is still on the task's road there.
    const size_t back = r.out.find("devserver: the server takes the hero from map 42111 to map 100", zone);
    ASSERT_NE(back, std::string::npos) << r.out;
    const std::string inside = r.out.substr(zone, back - zone);
    EXPECT_NE(inside.find("  form_sxjz at "), std::string::npos) << inside;
    EXPECT_EQ(inside.find("  task_main at "), std::string::npos) << "the zone hides the tracker\n" << inside;
    const size_t restored = r.out.find("valto-host: HUD summary (the hero is on map 100", back);
    ASSERT_NE(restored, std::string::npos) << r.out;
    const std::string after = r.out.substr(restored, r.out.find("HUD summary (end of the run)", restored) - restored);
    EXPECT_NE(after.find("  task_main at "), std::string::npos) << after;
    EXPECT_EQ(after.find("  form_sxjz at "), std::string::npos) << after;
    // The feature windows opened after the formation, one after another: each has its
    // summary, which shows the window and what its step did.
    const struct {
        const char* when;
        const char* form;
        const char* line;
    } windows[] = {
        {"the pet window stands", "  pet at ", "pet window: rows"},
        {"the mount advancement panel stands", "  player_mounts_zqjj at ", "advancement panel open"},
        {"the four-beasts window stands", "  silingfuti_main at ", "; 1 stage 1 bless 2500"},
        {"the legend-weapon window stands", "  legendweapon at ", "window open on the star array page"},
        {"the smelting panel stands", "  refix_form at ", "chosen position 1; smelted position 1 \"玄铁剑\""},
        {"the team window stands", "  form_party at ", "team: window open, 2 members; \"柳青\" level 24"},
    };
    size_t previous = 0;
    for (const auto& w : windows) {
        const size_t at = r.out.find("valto-host: HUD summary (" + std::string(w.when) + ")");
        ASSERT_NE(at, std::string::npos) << w.when << "\n" << r.out;
        EXPECT_GT(at, previous) << w.when << ": the steps come one after another";
        previous = at;
        const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
        EXPECT_NE(summary.find(w.form), std::string::npos) << summary;
        EXPECT_NE(summary.find(w.line), std::string::npos) << summary;
    }
    // What the servers answered on the way: the advancement, the attempt, the smelt.
    for (const char* line : {"devserver: mount advancement panel 126203: opened (126104)",
                             "devserver: four-beasts attempt (178201): beast 1 gains bless",
                             "devserver: 154201 answered with 154101"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    // The hero's panel, the rankings and the script panel, after the team window: the
    // weapon taken off, the ranking window with the lists, the script's gift box, whose
    // button reaches the server.
    {
        const struct {
            const char* when;
            const char* form;
            const char* line;
        } late[] = {
            {"the hero's panel stands", "  player at ", "hero panel: open; filled slots shenqi zqzs; worn pieces 0; fight power "},
            {"the ranking window stands", "  top at ", "\"[S1]\" \"英雄\""},
            {"the script panel stands", "  demo_gift at ", "\"演示礼包\" \"领取\""},
        };
        size_t after = r.out.find("valto-host: HUD summary (the team window stands)");
        ASSERT_NE(after, std::string::npos) << r.out;
        for (const auto& w : late) {
            const size_t at = r.out.find("valto-host: HUD summary (" + std::string(w.when) + ")");
            ASSERT_NE(at, std::string::npos) << w.when << "\n" << r.out;
            EXPECT_GT(at, after) << w.when << ": the steps come one after another";
            after = at;
            const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
            EXPECT_NE(summary.find(w.form), std::string::npos) << summary;
            EXPECT_NE(summary.find(w.line), std::string::npos) << summary;
        }
        for (const char* line : {"devserver: take-off of ", "devserver: ranking lists of type 1 (142101)",
                                 "devserver: a script panel described (148102)",
                                 "devserver: script call 9001 getGift received (148201)"})
            EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
        // The panel came for this step only: no earlier summary shows it.
        EXPECT_EQ(r.out.rfind("  demo_gift at ", r.out.find("valto-host: HUD summary (the script panel stands)")),
                  std::string::npos);
    }
    // The NPC shop: from the bag's shop button on its medicine tab, a potion bought through
    // the buy dialog and put into the bag by the dev server.
    {
        const size_t at = r.out.find("valto-host: HUD summary (the shop window stands)");
        ASSERT_NE(at, std::string::npos) << r.out;
        const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
        EXPECT_NE(summary.find("  shop at "), std::string::npos) << summary;
        EXPECT_NE(summary.find("shop: window open on tab 3, 1 rows; chosen goods 4, the bag holds "), std::string::npos)
            << summary;
        EXPECT_NE(r.out.find("devserver: shop purchase (105201) of 1 x 20001 into the bag"), std::string::npos) << r.out;
    }
    // The open-server hub: its button, made once the list has open-server tabs, opens the hub
    // on the recharge gift; the row's claim reaches the server, and the hub closes by the end.
    {
        const size_t button = r.out.find("tap-on main_btn_kaifuhuodong_u1 at ");
        ASSERT_NE(button, std::string::npos) << r.out;
        const size_t at = r.out.find("valto-host: HUD summary (the open-server window stands)");
        ASSERT_NE(at, std::string::npos) << r.out;
        EXPECT_GT(at, r.out.find("valto-host: HUD summary (the script panel stands)"));
        EXPECT_GT(at, button);
        const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
        EXPECT_NE(summary.find("  newevent at "), std::string::npos) << summary;
        EXPECT_NE(summary.find("\"首次充值即可领取\""), std::string::npos) << summary;
        const size_t claim = r.out.find("devserver: activity 1001 claimed (138201 10001, 0)");
        ASSERT_NE(claim, std::string::npos) << r.out;
        EXPECT_GT(claim, button);
        EXPECT_LT(claim, at) << "the summary shows the hub after the claim";
        const size_t end = r.out.find("valto-host: HUD summary (end of the run)");
        ASSERT_NE(end, std::string::npos) << r.out;
        const std::string last = r.out.substr(end, r.out.find("valto-host: picture (", end) - end);
        EXPECT_EQ(last.find("  newevent at "), std::string::npos) << last;
    }
    // Another player viewed through the nearby list, the portrait and its menu: the server
    // brings him into view on the hero's map (the demo map, or the second map in a slow build),
    // both answers come for him, the panel's summary has his name, the fight power its digits
    // spell and his mount's grade, and his panel and portrait are gone again by the end.
    {
        const size_t at = r.out.find("valto-host: HUD summary (the other player's panel stands)");
        ASSERT_NE(at, std::string::npos) << r.out;
        EXPECT_GT(at, r.out.find("valto-host: HUD summary (the script panel stands)")) << "after the earlier steps";
        EXPECT_EQ(r.out.rfind("  otherplayer at ", at), std::string::npos) << "no earlier summary shows the panel";
        const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
        EXPECT_NE(summary.find("  otherplayer at "), std::string::npos) << summary;
        EXPECT_NE(summary.find("\nother player: 白衣剑客; fight power 1234567; mount grade 1\n"), std::string::npos)
            << summary;
        for (const char* line : {"devserver: player 920 \"白衣剑客\" comes into view beside the hero (101101)",
                                 "devserver: 103203 {920, 0} answered with 103108",
                                 "devserver: 103203 {920, 1} answered with 126112"}) {
            EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
            EXPECT_LT(r.out.find(line), at) << line;
        }
        const size_t end = r.out.find("valto-host: HUD summary (end of the run)");
        ASSERT_NE(end, std::string::npos) << r.out;
        const std::string last = r.out.substr(end);
        EXPECT_EQ(last.find("  otherplayer at "), std::string::npos) << last;
        EXPECT_EQ(last.find("  main_npchead at "), std::string::npos) << last;
    }
    // The amulet: the debug commands typed in the chat reach the dev server, the scroll opens the
    // window on its amulet page, one stage-up is answered, and the window is gone by the end.
    {
        const size_t command = r.out.find("devserver: debug command 200201 \"&task10011;level55;item20517;item20516\"");
        ASSERT_NE(command, std::string::npos) << r.out;
        for (const char* line : {"devserver: debug command: the hero reaches level 55 (103119)",
                                 "devserver: debug command: 10 x 20517 into the bag (104102)",
                                 "devserver: 166202 answered with 166102: result 2"})
            EXPECT_GT(r.out.find(line, command), command) << line << "\n" << r.out;
        const size_t at = r.out.find("valto-host: HUD summary (the amulet window stands)");
        ASSERT_NE(at, std::string::npos) << r.out;
        const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
        EXPECT_NE(summary.find("  wedding at "), std::string::npos) << summary;
        EXPECT_NE(summary.find("amulet: stage 10, bless 500; window open with the amulet page, stage-up shown"),
                  std::string::npos)
            << summary;
        EXPECT_NE(summary.find("main task 10011"), std::string::npos) << summary;
        const size_t end = r.out.find("valto-host: HUD summary (end of the run)");
        ASSERT_NE(end, std::string::npos) << r.out;
        const std::string last = r.out.substr(end);
        EXPECT_EQ(last.find("  wedding at "), std::string::npos) << last;
        EXPECT_NE(last.find("amulet: stage 10, bless 500\n"), std::string::npos) << last;
    }
    // The steps after the amulet, one after another: the guild window from the row, the fruit
    // tree from its to-do entry, the proposal panel from the interaction menu, the gold mall
    // from the row on its first page, the stall market from the bag on its first page, the
    // story window from its to-do entry, the dungeon panel from the zone-opening notice. Each
    // window has its summary, no earlier summary shows it, and it is gone by the end.
    {
        const struct {
            const char* when;
            const char* form;
            const char* line;
        } late[] = {
            {"the guild window stands", "  faction_main at ", "\"青云门\""},
            {"the proposal panel stands", "  offer at ", "\"您向玩家920发起求婚\""},
            {"the gold mall stands", "  vipshop_UI at ", "\"元宝商城\""},
            {"the stall market stands", "  baitan_main at ",
             "\nstall market: window open on tab currency_btn501, total \"8\", page \"1/2\"; sellers \"路人甲\", "
             "\"路人乙\", \"摊主丙\", \"摊主丁\", \"摊主戊\", \"摊主己\"\n"},
            {"the story window stands", "  zone_new at ",
             "\nstory zone: window open, 4 titles; \"黑风岭\" 3 stars \"次数已用完\"; \"落雁谷\" 2 stars \"次数已用完\"; "
             "\"断魂桥\" 3 stars \"剩余2次\"; \"天门关\" 3 stars \"通关上一关开启\"; chosen 1002\n"},
            // The flood zone's title, sixth, follows the weekday: the block below checks the rest.
            {"the dungeon panel stands", "  militarystrategy at ",
             "\ndungeon panel: window open, 6 titles; \"校场挑战\" \"每天/00:00-23:59\" \"次数已用完\"; "
             "\"抵抗外敌\" \"每天/00:00-23:59\" \"剩余2次\"; \"八卦阵\" "
             "\"每天/00:00-23:59\" \"剩余2次\"; \"剑阵\" \"每天/00:00-23:59\" \"剩余2次\"; \"水淹七军\" "},
            // The goal monster falls to the hero's auto-fight as soon as it stands: its kills
            // show as the pick left them, the block below checks the run at the server.
            {"the story zone's monster HUD stands", "  form_zone_main_guaiwu at ",
             "\nstory zone HUD: zone 1002, monster 7001 \"野狼\" killed \""},
            // The fruit tree from its reminder, which the ripening brings once the reminders'
            // turns come round to it: at the end, long after the ripening.
            {"the fruit tree window stands", "  tree at ",
             "\nfruit tree: 8 fruits, 0 dry, 1 ripe; window open on the own tree\n"},
        };
        size_t after = r.out.find("valto-host: HUD summary (the amulet window stands)");
        ASSERT_NE(after, std::string::npos) << r.out;
        const size_t end = r.out.find("valto-host: HUD summary (end of the run)");
        ASSERT_NE(end, std::string::npos) << r.out;
        const std::string last = r.out.substr(end);
        for (const auto& w : late) {
            const size_t at = r.out.find("valto-host: HUD summary (" + std::string(w.when) + ")");
            ASSERT_NE(at, std::string::npos) << w.when << "\n" << r.out;
            EXPECT_GT(at, after) << w.when << ": the steps come one after another";
            after = at;
            EXPECT_EQ(r.out.rfind(w.form, at), std::string::npos) << w.when << ": no earlier summary shows it";
            const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
            EXPECT_NE(summary.find(w.form), std::string::npos) << summary;
            EXPECT_NE(summary.find(w.line), std::string::npos) << summary;
            EXPECT_EQ(last.find(w.form), std::string::npos) << w.when << "\n" << last;
        }
        EXPECT_EQ(r.out.rfind("\nfruit tree: ", r.out.find("valto-host: HUD summary (the fruit tree window stands)")),
                  std::string::npos)
            << "the tree's line stands only with its window";
    }
    // The fruit tree: the debug command ripens a fruit after the guild step, only then is the
    // to-do entry tapped; the water button waters both dry fruits, each watering reaching the
    // server after the water tap (once its animation has ended) and coming back before the
    // window's summary.
    {
        const size_t ripe = r.out.find("devserver: debug command: the own tree's fruit 8003 in slot 2 ripens (133101)");
        ASSERT_NE(ripe, std::string::npos) << r.out;
        EXPECT_GT(ripe, r.out.find("valto-host: HUD summary (the guild window stands)"));
        const size_t entry = r.out.find("tap-on currency_frame_91 at ", ripe);
        ASSERT_NE(entry, std::string::npos) << r.out;
        const size_t water = r.out.find("tap-on tree_pot_d1 at ", entry);
        ASSERT_NE(water, std::string::npos) << r.out;
        const size_t at = r.out.find("valto-host: HUD summary (the fruit tree window stands)");
        ASSERT_NE(at, std::string::npos) << r.out;
        for (const char* line : {"devserver: fruit tree 133202 {1, 8002} (133102)",
                                 "devserver: fruit tree 133202 {1, 8005} (133102)"}) {
            const size_t sent = r.out.find(line);
            ASSERT_NE(sent, std::string::npos) << line << "\n" << r.out;
            EXPECT_GT(sent, water) << line;
            EXPECT_LT(sent, at) << line;
        }
        EXPECT_EQ(r.out.find("fruit tree 133202 for unknown fruit"), std::string::npos) << r.out;
    }
    // The proposal: the menu's marriage entry asks for the player's card, which opens the panel.
    {
        const size_t tap = r.out.find("tap-on Marry at ");
        ASSERT_NE(tap, std::string::npos) << r.out;
        const size_t card = r.out.find("devserver: marriage: proposal panel for 920", tap);
        ASSERT_NE(card, std::string::npos) << r.out;
        EXPECT_LT(card, r.out.find("valto-host: HUD summary (the proposal panel stands)"));
    }
    // The gold mall's first page holds the server's goods: the potion at its gold price, with
    // the description only the first page's goods have.
    {
        const size_t open = r.out.find("tap-on mainUI_btn_vipshop_u1 at ");
        ASSERT_NE(open, std::string::npos) << r.out;
        EXPECT_GT(r.out.find("devserver: shop goods page (105105) 2/1", open), open) << r.out;
        const size_t at = r.out.find("valto-host: HUD summary (the gold mall stands)");
        ASSERT_NE(at, std::string::npos) << r.out;
        const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
        EXPECT_NE(summary.find("\"售价\" \"5\" \"药品\" \"回复气血\""), std::string::npos) << summary;
        EXPECT_EQ(summary.find("\"丹药\""), std::string::npos) << "the second page is not shown\n" << summary;
    }
    // The stall market: the bag's stall button asks for the first page, which comes before the
    // summary; the partner's trade request, which comes while the market is open, is refused
    // through its icon's dialog, and neither the market's line nor the icon is left at the end.
    {
        const size_t open = r.out.find("tap-on selfshop_btn at ");
        ASSERT_NE(open, std::string::npos) << r.out;
        const size_t page = r.out.find("devserver: stall list (123101) kind 0: 6 of 8 from 0", open);
        ASSERT_NE(page, std::string::npos) << r.out;
        EXPECT_LT(page, r.out.find("valto-host: HUD summary (the stall market stands)")) << r.out;
        const size_t asked = r.out.find("devserver: trade: 路人甲 asks the hero to trade (122101)", open);
        ASSERT_NE(asked, std::string::npos) << r.out;
        EXPECT_NE(r.out.find("devserver: trade: the hero refuses the partner's request", asked), std::string::npos)
            << r.out;
        const size_t end = r.out.find("valto-host: HUD summary (end of the run)");
        ASSERT_NE(end, std::string::npos) << r.out;
        const std::string last = r.out.substr(end);
        EXPECT_EQ(last.find("stall market: "), std::string::npos) << last;
        EXPECT_EQ(last.find("  trade_main at "), std::string::npos) << last;
    }
    // The country: the HUD's country button opens the window on its court page, filled from the
    // court's refresh before the sand-field tab is tapped; the line goes with the page.
    {
        const size_t at = r.out.find("valto-host: HUD summary (the country window's court page stands)");
        ASSERT_NE(at, std::string::npos) << r.out;
        EXPECT_GT(r.out.find("tap-on currency_btn502 at ", at), at) << "the court page before the sand field";
        const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
        EXPECT_NE(summary.find("  country at "), std::string::npos) << summary;
        EXPECT_NE(summary.find("\ncountry: court page open; king \"嬴政\"; queen \"芈月\"; marquis \"白起\"; "
                               "chancellor \"李斯\"; censor \"王翦\"; marshal \"蒙恬\"; guild \"逐鹿盟\"; war "
                               "\"国战每周六20:00开启\"\n"),
                  std::string::npos)
            << summary;
        EXPECT_EQ(r.out.rfind("\ncountry: ", at), std::string::npos) << "no earlier summary has the line";
        const size_t sand = r.out.find("valto-host: HUD summary (the country window's sand-field tab stands)");
        ASSERT_NE(sand, std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("\ncountry: ", sand), std::string::npos) << "the line goes with the court page";
    }
    // The sand field: the country button's window on its sand-field tab, whose record request
    // the dev server answers; the summary lists the battles, the next one chosen, its boss and
    // its first-pass rewards, and the window is gone by the end.
    {
        const size_t record = r.out.find("devserver: sand field record, battles 1-4 passed (175101)");
        ASSERT_NE(record, std::string::npos) << r.out;
        const size_t at = r.out.find("valto-host: HUD summary (the country window's sand-field tab stands)");
        ASSERT_NE(at, std::string::npos) << r.out;
        EXPECT_GT(at, record);
        const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
        EXPECT_NE(summary.find("  country at "), std::string::npos) << summary;
        EXPECT_NE(summary.find("\nsand field: tab open, 100 battles listed, 5 open; next battle 5004, chosen 5004 "
                               "\"第5战\"; bosses 13501 \"沙场守将\"; reward strip \"沙场战功\" x10, "
                               "\"沙场宝箱\" x1\n"),
                  std::string::npos)
            << summary;
        const size_t end = r.out.find("valto-host: HUD summary (end of the run)");
        ASSERT_NE(end, std::string::npos) << r.out;
        const std::string last = r.out.substr(end);
        EXPECT_EQ(last.find("  country at "), std::string::npos) << last;
        EXPECT_EQ(last.find("sand field: "), std::string::npos) << last;
    }
    // The story zones: after the sand field the debug command gives their records, only then
    // does the to-do list remind of their entries left, and that entry, the panel's top row,
    // opens the story window; its line stands only with the window.
    {
        const size_t sand = r.out.find("valto-host: HUD summary (the country window's sand-field tab stands)");
        ASSERT_NE(sand, std::string::npos) << r.out;
        const size_t given = r.out.find("devserver: debug command: the story zones' records (128106)");
        ASSERT_NE(given, std::string::npos) << r.out;
        EXPECT_GT(given, sand);
        const std::string entry = "; 0 \"剧情副本还可挑战2次\"";
        EXPECT_EQ(r.out.rfind(entry, given), std::string::npos) << "no reminder before the records";
        const size_t at = r.out.find("valto-host: HUD summary (the story window stands)");
        ASSERT_NE(at, std::string::npos) << r.out;
        EXPECT_GT(at, given);
        EXPECT_GT(at, r.out.find("tap-on currency_frame_91 at ", given)) << "opened from the to-do entry";
        const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
        EXPECT_NE(summary.find(entry + "; button"), std::string::npos) << "the last entry, the top row\n" << summary;
        EXPECT_EQ(r.out.rfind("\nstory zone: ", at), std::string::npos) << "no earlier summary has the line";
        const size_t end = r.out.find("valto-host: HUD summary (end of the run)");
        ASSERT_NE(end, std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("story zone: ", end), std::string::npos) << r.out.substr(end);
    }
    // The dungeon panel: after the story window the debug command has the zone-opening notice
    // come, whose enter button opens the panel; its opening asks for the records and the
    // summary comes after their answer; its line stands only with the panel.
    {
        const size_t story = r.out.find("valto-host: HUD summary (the story window stands)");
        ASSERT_NE(story, std::string::npos) << r.out;
        const size_t opens = r.out.find("devserver: debug command: zone 3002 opens (128119)");
        ASSERT_NE(opens, std::string::npos) << r.out;
        EXPECT_GT(opens, story);
        const size_t enter = r.out.find("tap-on currency_btn_banner2_d3 at ", opens);
        ASSERT_NE(enter, std::string::npos) << "the notice's enter button\n" << r.out.substr(opens);
        const size_t records = r.out.find("devserver: dungeon panel: the zone records (128106, 128116)", enter);
        ASSERT_NE(records, std::string::npos) << r.out.substr(enter);
        const size_t at = r.out.find("valto-host: HUD summary (the dungeon panel stands)");
        ASSERT_NE(at, std::string::npos) << r.out;
        EXPECT_GT(at, records);
        EXPECT_EQ(r.out.rfind("\ndungeon panel: ", at), std::string::npos) << "no earlier summary has the line";
        // The zone selected first and its rewards; the totals add every listed zone's (the dev
        // server lists no maze), the reward item's two and one last.
        const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
        EXPECT_NE(summary.find("; \"梅花阵\" \"每天/00:00-23:59\" \"剩余2次\"; selected 3 \"校场挑战\", rewards "
                               "\"layout static_txt_jbjl_jymc\" \"3000\", \"layout static_txt_jbjl_tbmc\" \"500\"; "
                               "daily totals \"3万\" \"120\" \"600\" \"1600\" \"3\"\n"),
                  std::string::npos)
            << summary;
        EXPECT_EQ(r.out.rfind("  huodongtishi at ", at), std::string::npos) << "no notice before the command";
        const size_t end = r.out.find("valto-host: HUD summary (end of the run)");
        ASSERT_NE(end, std::string::npos) << r.out;
        const std::string last = r.out.substr(end);
        EXPECT_EQ(last.find("dungeon panel: "), std::string::npos) << last;
        EXPECT_EQ(last.find("  huodongtishi at "), std::string::npos) << "the enter button closed the notice\n" << last;
    }
    // The story zone: the story window's enter button takes the hero into the zone with entries
    // left, whose monster HUD shows its goal; a card turned, the display closes, the zone asks
    // to leave once, and the server's record of the run ends with that request.
    {
        const size_t entered = r.out.find("devserver: story zone 1002 entered: the hero goes onto map 43003");
        ASSERT_NE(entered, std::string::npos) << r.out;
        EXPECT_GT(entered, r.out.find("tap-on jinru_1002 at "));
        const size_t at = r.out.find("valto-host: HUD summary (the story zone's monster HUD stands)");
        ASSERT_NE(at, std::string::npos) << r.out.substr(entered);
        EXPECT_GT(at, entered);
        EXPECT_EQ(r.out.rfind("\nstory zone HUD: ", at), std::string::npos) << "no earlier summary has the line";
        const std::string summary = r.out.substr(at, r.out.find("valto-host: picture (", at) - at);
        const size_t line = summary.find("\nstory zone HUD: zone 1002, monster 7001 \"野狼\" killed \"");
        ASSERT_NE(line, std::string::npos) << summary;
        const std::string kills = summary.substr(line, summary.find('\n', line + 1) - line);
        EXPECT_TRUE(kills.find("killed \"0/1\"") != std::string::npos ||
                    kills.find("killed \"1/1\"") != std::string::npos)
            << kills;
        const size_t picked = r.out.find("devserver: a card is picked: the chosen reward (128104)", entered);
        ASSERT_NE(picked, std::string::npos) << r.out.substr(entered);
        const std::string leave = "devserver: the hero asks to leave story zone 1002 (128204)";
        const size_t left = r.out.find(leave, picked);
        ASSERT_NE(left, std::string::npos) << r.out.substr(picked);
        EXPECT_EQ(r.out.find(leave, left + 1), std::string::npos) << "asked once";
        EXPECT_EQ(r.out.find(leave), left) << "not before the card";
        EXPECT_NE(r.out.find("devserver: the hero leaves story zone 1002: back where it stood", left), std::string::npos)
            << r.out.substr(left);
        const size_t end = r.out.find("valto-host: HUD summary (end of the run)");
        ASSERT_NE(end, std::string::npos) << r.out;
        const std::string last = r.out.substr(end);
        EXPECT_EQ(last.find("story zone HUD: "), std::string::npos) << last;
        EXPECT_EQ(last.find("  form_zone_pass at "), std::string::npos) << last;
    }
    // The nearby list's row is tapped on the screen.
    const size_t row = r.out.find("tap-on batch_btn_kuang_u1 at ");
    ASSERT_NE(row, std::string::npos) << r.out;
    int x = -1, y = -1;
    ASSERT_EQ(std::sscanf(r.out.c_str() + row, "tap-on batch_btn_kuang_u1 at %d,%d", &x, &y), 2);
    EXPECT_GE(y, 0);
    EXPECT_LT(y, 480);
}

// The demo: --devserver runs the dev server program beside the host and ends it with the host.
TEST_F(HostTest, DevServerRunsBesideTheHost)
{
    if (::access("./valto-devserver", X_OK) != 0)
        GTEST_SKIP() << "valto-devserver is not built in this folder";
    HostRun r = runHost("--fast --seconds 3 --size 854x480" + folders + " --devserver");
    EXPECT_EQ(r.rc, 0) << r.out;
    EXPECT_NE(r.out.find("valto-host: dev server on 127.0.0.1: http "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("valto-devserver: stopped"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("game status 1 -> 2"), std::string::npos) << r.out;
}

TEST_F(HostTest, WithoutTheStandInClassesTheHostDoesNotStart)
{
    HostRun r = runHost("--fast --seconds 1" + folders + " --jar " + dir + "/missing.jar");
    EXPECT_EQ(r.rc, 1) << r.out;
    EXPECT_NE(r.out.find("valto-host: platform side: no stand-in classes at " + dir + "/missing.jar"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("game status"), std::string::npos) << "the client never started\n" << r.out;
}

// The demo's update: the stand-in copies the packaged resources, the base package and the
// first patch come, the first patch's transfer is cut, the retry question's OK is tapped,
// the transfer resumes with a range and the last patch follows; then the login world. A
// second run on the kept storage finds everything up to date.
TEST_F(HostTest, DemoUpdateResumesACutTransferThenStaysUpToDate)
{
    if (::access("./valto-devserver", X_OK) != 0)
        GTEST_SKIP() << "valto-devserver is not built in this folder";
    std::ofstream(dir + "/input.txt") << "0.5 tap-on enter_btn 20\n";
    const std::string args =
        "--seconds 25 --until-status 4 --size 854x480 --devserver" + folders + " --input " + dir + "/input.txt";
    HostRun first = runHost(args);
    EXPECT_EQ(first.rc, 0) << first.out;
    for (const char* line : {"game status 1 -> 2", "valto-host: tap-on enter_btn at ", "game status 2 -> 4",
                             "devserver: GET /update/base-1.0.0.pak -> 200", "devserver: GET /update/patch-1.0.1.pak -> 200",
                             "devserver: GET /update/patch-1.0.2.pak -> 200", "game status reached"})
        EXPECT_NE(first.out.find(line), std::string::npos) << line << "\n" << first.out;
    const size_t resumed = first.out.find("devserver: GET /update/patch-1.0.1.pak (Range: bytes=");
    ASSERT_NE(resumed, std::string::npos) << first.out;
    EXPECT_NE(first.out.find("-> 206", resumed), std::string::npos) << first.out;
    EXPECT_LT(first.out.find("tap-on enter_btn at "), resumed) << "resumed after the retry";

    const std::string res = dir + "/storage/valto/desktop/";
    std::string local = ReadFile(res + "localVersion.xml");
    EXPECT_NE(local.find("<local_base_res_version>1.0.0</local_base_res_version>"), std::string::npos) << local;
    EXPECT_NE(local.find("<local_patch_res_version>1.0.2</local_patch_res_version>"), std::string::npos) << local;
    EXPECT_NE(local.find("<has_copy_res>yes</has_copy_res>"), std::string::npos) << local;
    EXPECT_NE(ReadFile(res + "res/Config/database/Language.csv").find("106620002"), std::string::npos);
    EXPECT_EQ(ReadFile(res + "res/Config/database/res_version.txt"), "1.0.2\n");
    for (const char* gone : {"res/Config/database/update_notes.txt", "res/base_res", "patch-1.0.1.pak",
                             "ResourceVersion.xml"})
        EXPECT_NE(::access((res + gone).c_str(), F_OK), 0) << gone;
    // The packaged assets hold no resource file of the worlds after the update.
    EXPECT_NE(::access((dir + "/assets/Config/database/Language.csv").c_str(), F_OK), 0);

    HostRun again = runHost(args);
    EXPECT_EQ(again.rc, 0) << again.out;
    EXPECT_NE(again.out.find("game status 2 -> 4"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("devserver: GET /update/ResourceVersion.xml -> 200"), std::string::npos) << again.out;
    EXPECT_EQ(again.out.find(".pak"), std::string::npos) << "up to date: no package\n" << again.out;
}
