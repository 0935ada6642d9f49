// Desktop host: plays the Android application's side. It sets up the window size, the
// package (asset) and storage folders, starts a Java VM with the stand-in classes of the
// application, points the client at a server when asked, starts the client and drives
// the director's frames until the requested game time has passed or the director has
// ended. --devserver runs the dev server program beside it.

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "DevServerProcess.h"
#include "Engine/Director.h"
#include "Engine/DrawRecorder.h"
#include "Engine/FramePicture.h"
#include "Engine/Files.h"
#include "Engine/HttpClient.h"
#include "Engine/Object.h"
#include "Engine/Settings.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Engine/TouchDispatcher.h"
#include "FrameClock.h"
#include "HostOptions.h"
#include "InputPlayer.h"
#include "ServerAssets.h"
#include "Startup.h"

// Exported by the client library; the host cannot see the client's headers.
extern "C" int valto_hudSummary(char* out, int size);
extern "C" int valto_hudRowUp();
extern "C" int valto_deathDialogUp();
extern "C" int valto_taskTrackerLine(char* out, int size);
extern "C" int valto_equipTipUp();
extern "C" int valto_heroMapId();
extern "C" int valto_windowUp(const char* name);
extern "C" int valto_heroPanelLine(char* out, int size);
extern "C" int valto_otherPlayerLine(char* out, int size);

namespace {

const double kStep = 1.0 / 60.0;
// Game seconds between the HUD coming up and its first summary: its pieces settle.
const double kHudSettle = 1.0;

// Where pictures of frames go (--pictures); empty = none. The game time names each file.
std::string g_pictures;
double g_gameTime = 0.0;

// "the HUD stands" -> "the-HUD-stands": file names without spaces or slashes.
std::string pictureName(const char* what)
{
    std::string name;
    for (const char* p = what; *p != '\0'; ++p) {
        const char c = *p;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        name += plain ? c : '-';
    }
    return name;
}

// Writes the last frame's picture and prints its path.
void writePicture(const char* what)
{
    if (g_pictures.empty())
        return;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%07.2f", g_gameTime);
    const std::string path = g_pictures + "/" + seconds + "-" + pictureName(what) + ".png";
    engine::FramePicture picture = engine::FramePicture::ofDirector();
    picture.draw(engine::DrawRecorder::getInstance().ops());
    std::string error;
    if (picture.writePng(path, &error))
        std::printf("valto-host: picture (%s): %s\n", what, path.c_str());
    else
        std::printf("valto-host: picture (%s) not written: %s\n", what, error.c_str());
    std::fflush(stdout);
}

// Prints the client's HUD summary under a title, with the frame's picture when pictures
// are asked for; false while there is no HUD.
// A line of the client's (a query of the form valto_hudSummary's), empty when it has none.
std::string queryLine(int (*query)(char*, int))
{
    const int length = query ? query(nullptr, 0) : 0;
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    query(&text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// `more` adds the lines of one more query to this summary only.
bool printHudSummary(const char* when, int (*more)(char*, int) = nullptr)
{
    const int length = valto_hudSummary(nullptr, 0);
    if (length <= 0)
        return false;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    valto_hudSummary(&text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    text += queryLine(more);
    std::printf("valto-host: HUD summary (%s): %s", when, text.c_str());
    std::fflush(stdout);
    writePicture(when);
    return true;
}

// Prints the task tracker's line whenever it reads differently from the last one printed.
void printTrackerChange(std::string& last)
{
    const int length = valto_taskTrackerLine(nullptr, 0);
    if (length <= 0)
        return;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    valto_taskTrackerLine(&text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    if (text == last)
        return;
    last = text;
    std::printf("valto-host: %s\n", text.c_str());
    std::fflush(stdout);
}

bool isDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

int main(int argc, char** argv)
{
    host::Options options;
    std::string error;
    if (!host::parseOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "valto-host: %s\n%s", error.c_str(), host::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(host::usage().c_str(), stdout);
        return 0;
    }
    for (const std::string* dir : {&options.assets, &options.storage}) {
        if (!dir->empty() && !isDirectory(*dir)) {
            std::fprintf(stderr, "valto-host: no such folder: %s\n", dir->c_str());
            return 2;
        }
    }
    // The client resolves every asset and storage path from these roots: make them absolute.
    for (std::string* dir : {&options.assets, &options.storage}) {
        char resolved[PATH_MAX];
        if (!dir->empty() && ::realpath(dir->c_str(), resolved) != nullptr)
            *dir = resolved;
    }
    if (!options.pictures.empty()) {
        ::mkdir(options.pictures.c_str(), 0755);
        if (!isDirectory(options.pictures)) {
            std::fprintf(stderr, "valto-host: cannot make the pictures folder %s\n", options.pictures.c_str());
            return 2;
        }
        g_pictures = options.pictures;
        // Only a run that keeps pictures pays for the records they are drawn from.
        engine::DrawRecorder::getInstance().setDetailed(true);
        if (engine::FramePicture::fontPath().empty())
            std::printf("valto-host: no CJK font installed (fonts-wqy-zenhei): labels are drawn as boxes\n");
    }
    std::vector<host::Gesture> gestures;
    if (!options.inputFile.empty()) {
        std::ifstream in(options.inputFile);
        std::stringstream text;
        text << in.rdbuf();
        if (!in || !host::parseInput(text.str(), &gestures, &error)) {
            std::fprintf(stderr, "valto-host: %s\n", in ? error.c_str() : ("cannot read " + options.inputFile).c_str());
            return 2;
        }
    }

    host::DevServerProcess servers;
    if (options.devServer) {
        if (!servers.start(host::besideHost("valto-devserver"), options.assets, &error)) {
            std::fprintf(stderr, "valto-host: dev server: %s\n", error.c_str());
            return 1;
        }
        std::printf("valto-host: dev server on 127.0.0.1: http %u, login %u, game %u\n", servers.httpPort(),
                    servers.loginPort(), servers.gamePort());
        options.userId = servers.demoUserId();
        options.account = servers.demoAccount();
        options.token = servers.demoToken();
    }
    if (!options.server.empty() || !options.serverList.empty()) {
        std::string list = options.serverList;
        std::string switches;
        if (!options.server.empty()) {
            list = "http://" + options.server + "/serverlist.txt";
            switches = "http://" + options.server + "/switches.txt";
        }
        if (!host::pointAssetsAt(options.assets, list, switches, &error)) {
            std::fprintf(stderr, "valto-host: %s\n", error.c_str());
            return 1;
        }
        std::printf("valto-host: server list %s\n", list.c_str());
    }

    engine::Files::getInstance()->setAssetRoot(options.assets);
    engine::Files::getInstance()->setStorageRoot(options.storage);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(static_cast<float>(options.width), static_cast<float>(options.height));
    if (options.seconds > 0)
        std::printf("valto-host: frame %dx%d, %s steps, for %g s\n", options.width, options.height,
                    options.fast ? "fixed 1/60 s" : "real-time", options.seconds);
    else
        std::printf("valto-host: frame %dx%d, %s steps, until the director ends\n", options.width, options.height,
                    options.fast ? "fixed 1/60 s" : "real-time");
    std::fflush(stdout);

    if (!host::startPlatformSide(options, &error)) {
        std::fprintf(stderr, "valto-host: platform side: %s\n", error.c_str());
        servers.stop();
        return 1;
    }
    host::startClient(options);
    int status = 0;
    auto reportStatus = [&status]() {
        int now = host::clientStatus();
        if (now != status) {
            std::printf("game status %d -> %d\n", status, now);
            std::fflush(stdout);
            status = now;
        }
    };
    reportStatus();

    host::InputPlayer input(std::move(gestures), host::widgetCentre, [](const std::string& line) {
        std::printf("valto-host: %s\n", line.c_str());
        std::fflush(stdout);
    });
    double gameTime = 0.0;
    int nextReport = 1;
    double hudSince = -1.0;  // game time the HUD came up, -1 before
    bool hudShown = false;
    double rowSince = -1.0;  // the same for the function-button row, its first time
    bool rowShown = false;
    double deathSince = -1.0;  // the same for the death dialog, its first time
    bool deathShown = false;
    std::string trackerLine;  // the task tracker's line last printed
    double tipSince = -1.0;  // the same for the equipment tip, its first time
    bool tipShown = false;
    double nextPicture = options.pictureEvery;  // --picture-every: game time of the next one
    int mapShown = 0;  // the hero's map at the last summary, 0 before the HUD
    double mapSince = -1.0;  // game time the hero's map last changed, -1 once shown
    // The feature windows the demo opens one after another: a summary once each first
    // stands, after its own settle (long enough for the step's answer to have come).
    struct WindowWatch {
        const char* form;
        const char* when;
        double settle;
        double since;
        bool shown;
    } watches[] = {
        {"pet", "the pet window stands", 3.5, -1.0, false},
        {"player_mounts_zqjj", "the mount advancement panel stands", kHudSettle, -1.0, false},
        {"silingfuti_main", "the four-beasts window stands", 4.0, -1.0, false},
        {"legendweapon", "the legend-weapon window stands", kHudSettle, -1.0, false},
        {"refix_form", "the smelting panel stands", 6.0, -1.0, false},
        {"form_party", "the team window stands", 2.0, -1.0, false},
        // The NPC shop: after the potion's purchase has come back into the bag.
        {"shop", "the shop window stands", 3.5, -1.0, false},
    };
    // Windows the demo opens again later, watched only from a game time on, with the lines
    // of their own: the hero's panel (the mount reminder opens it earlier) with its weapon
    // taken off, the ranking window and the script panel.
    struct LateWatch {
        WindowWatch watch;
        double from;
        int (*more)(char*, int);
    } lateWatches[] = {
        {{"player", "the hero's panel stands", 3.0, -1.0, false}, 124.0, valto_heroPanelLine},
        {{"top", "the ranking window stands", 2.0, -1.0, false}, 124.0, nullptr},
        {{"demo_gift", "the script panel stands", 1.5, -1.0, false}, 124.0, nullptr},
        // Another player's panel, viewed through the portrait's menu, with its own line.
        {{"otherplayer", "the other player's panel stands", 2.0, -1.0, false}, 152.0, valto_otherPlayerLine},
        // The open-server hub, once its recharge gift is claimed.
        {{"newevent", "the open-server window stands", 3.5, -1.0, false}, 141.0, nullptr},
        // The amulet window, once its stage-up has been answered.
        {{"wedding", "the amulet window stands", 3.5, -1.0, false}, 160.0, nullptr},
        // The guild window from the row's guild button.
        {{"faction_main", "the guild window stands", 2.0, -1.0, false}, 176.0, nullptr},
        // The fruit tree window from its to-do entry, once both dry fruits' waterings have
        // gone out after their animations and come back.
        {{"tree", "the fruit tree window stands", 5.0, -1.0, false}, 176.0, nullptr},
        // The proposal panel, from the interaction menu's marriage entry.
        {{"offer", "the proposal panel stands", 2.0, -1.0, false}, 176.0, nullptr},
        // The gold mall from the row's button, once its first page shows the goods.
        {{"vipshop_UI", "the gold mall stands", 3.5, -1.0, false}, 176.0, nullptr},
        // The stall market from the bag's stall button, once its first page has come.
        {{"baitan_main", "the stall market stands", 2.5, -1.0, false}, 218.0, nullptr},
        // The country window on its court page, once the court's refresh has filled it.
        {{"country", "the country window's court page stands", 1.0, -1.0, false}, 229.0, nullptr},
        // The same window on its sand-field tab, once the record has chosen the battle.
        {{"country", "the country window's sand-field tab stands", 3.0, -1.0, false}, 231.0, nullptr},
        // The story window from its to-do entry, once its strip is laid out.
        {{"zone_new", "the story window stands", 1.5, -1.0, false}, 237.0, nullptr},
        // The dungeon panel from the zone-opening notice, once the records have filled its titles.
        {{"militarystrategy", "the dungeon panel stands", 2.0, -1.0, false}, 246.0, nullptr},
        // The story zone's monster HUD, once the zone's goal and monster have come.
        {{"form_zone_main_guaiwu", "the story zone's monster HUD stands", 2.0, -1.0, false}, 255.0, nullptr},
    };
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    while (!director->isEnded() && (options.seconds <= 0 || gameTime < options.seconds - 1e-9) &&
           (options.untilStatus == 0 || status != options.untilStatus)) {
        double dt = kStep;
        if (!options.fast) {
            double interval = director->getAnimationInterval() > 0 ? director->getAnimationInterval() : kStep;
            std::this_thread::sleep_until(last + std::chrono::duration<double>(interval));
            last = std::chrono::steady_clock::now();
            dt = host::realTimeStep(std::chrono::duration<double>(last - start).count(), gameTime);
        }
        input.feed(gameTime, director->getTouchDispatcher());
        director->frame(static_cast<float>(dt));
        reportStatus();
        gameTime += dt;
        g_gameTime = gameTime;
        if (options.pictureEvery > 0.0 && gameTime >= nextPicture - 1e-9) {
            writePicture("every");
            while (nextPicture <= gameTime + 1e-9)
                nextPicture += options.pictureEvery;
        }
        if (!hudShown) {
            if (hudSince < 0.0 && valto_hudSummary(nullptr, 0) > 0)
                hudSince = gameTime;
            if (hudSince >= 0.0 && gameTime >= hudSince + kHudSettle)
                hudShown = printHudSummary("the HUD stands");
        }
        // Once more when the function-button row first stands, with its windows.
        if (hudShown && !rowShown) {
            if (rowSince < 0.0 && valto_hudRowUp())
                rowSince = gameTime;
            if (rowSince >= 0.0 && gameTime >= rowSince + kHudSettle)
                rowShown = printHudSummary("the function-button row stands");
        }
        // The tracker at each step of a task: accepted, progress, goals met, handed in.
        if (hudShown)
            printTrackerChange(trackerLine);
        // Once when the death dialog first stands, with its countdown.
        if (hudShown && !deathShown) {
            if (deathSince < 0.0 && valto_deathDialogUp())
                deathSince = gameTime;
            if (deathSince >= 0.0 && gameTime >= deathSince + kHudSettle)
                deathShown = printHudSummary("the death dialog stands");
        }
        // Once when an equipment tip first stands, with its "tips:" line.
        if (hudShown && !tipShown) {
            if (tipSince < 0.0 && valto_equipTipUp())
                tipSince = gameTime;
            if (tipSince >= 0.0 && gameTime >= tipSince + kHudSettle)
                tipShown = printHudSummary("the equipment tip stands");
        }
        // Each time the hero's map changes (a zone hides the HUD and shows its own), once
        // the loading screen has gone and the new map's windows have settled.
        if (hudShown) {
            const int map = valto_heroMapId();
            if (mapShown == 0) {
                mapShown = map;
            } else if (map != mapShown || (mapSince >= 0.0 && valto_windowUp("form_maploading"))) {
                mapShown = map;
                mapSince = gameTime;
            }
            if (mapSince >= 0.0 && gameTime >= mapSince + kHudSettle) {
                const std::string when = "the hero is on map " + std::to_string(map);
                if (printHudSummary(when.c_str()))
                    mapSince = -1.0;
            }
        }
        if (hudShown) {
            for (WindowWatch& w : watches) {
                if (w.shown)
                    continue;
                if (w.since < 0.0 && valto_windowUp(w.form))
                    w.since = gameTime;
                if (w.since >= 0.0 && gameTime >= w.since + w.settle)
                    w.shown = printHudSummary(w.when);
            }
            for (LateWatch& late : lateWatches) {
                WindowWatch& w = late.watch;
                if (w.shown || gameTime < late.from)
                    continue;
                if (w.since < 0.0 && valto_windowUp(w.form))
                    w.since = gameTime;
                if (w.since >= 0.0 && gameTime >= w.since + w.settle)
                    w.shown = printHudSummary(w.when, late.more);
            }
        }
        while (gameTime >= nextReport - 1e-9) {
            // What the client asked of the platform side (web views, pages, reports).
            const std::string calls = host::drainPlatformCalls();
            for (size_t from = 0; from < calls.size();) {
                const size_t end = std::min(calls.find('\n', from), calls.size());
                std::printf("valto-host: platform call %s\n", calls.substr(from, end - from).c_str());
                from = end + 1;
            }
            std::printf("t=%ds frames=%lu live=%ld\n", nextReport, director->getTotalFrames(),
                        engine::Object::liveCount());
            std::fflush(stdout);
            ++nextReport;
        }
    }
    bool endedByDirector = director->isEnded();
    bool reached = options.untilStatus != 0 && status == options.untilStatus;
    unsigned long frames = director->getTotalFrames();
    if (!printHudSummary("end of the run"))
        writePicture("end of the run");
    host::stopPlatformSide();
    host::stopClient();
    servers.stop();
    // The HTTP worker hands replies to the director: it stops first.
    engine::HttpClient::destroyInstance();
    engine::Director::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::Settings::destroyInstance();
    engine::Files::destroyInstance();
    std::printf("valto-host: %s after %.2f s of game time, %lu frames, %ld live objects after teardown\n",
                endedByDirector ? "director ended" : reached ? "game status reached" : "time up", gameTime, frames,
                engine::Object::liveCount());
    return 0;
}
