// Times the whole client's frame in the game world as the demo stands once its HUD is
// up: the dev server's demo map and plays, the HUD with the function-button row, the
// skill grid, the buff bar, the task tracker and the chat strip, and 300 players and
// monsters walking in view; a chat line and a monster's walk arrive every second (game
// time). The client's frame is the director's frame (the main logic's queue, the world,
// the hub, the visit of the engine's scene); the baseline in the same run is the same
// scene visited alone, right after each frame.
//
// Prints ns per frame of both, their ratio, and the heap allocations (this thread's) per
// steady frame, a frame in which no message was handled. Fails on an allocation in a
// steady frame, never on the ratio.
//
// --long plays five minutes of game time in fixed frame steps, untimed, with 200 players
// and monsters walking in view, the kill-streak and boss-combo counters standing, the
// to-do list's reminders taking their turns and the function-button row sliding away
// by itself and raised again; a minute in, the hero is killed (the dev server's death
// message) and its death dialog counts its 30 s down to the return to the city, which the
// server answers with the revival. The client's wall clock follows the game time, as on a
// device, so the countdown runs with the frames. It counts the allocations of every steady
// frame over the whole run, prints the backtrace of the first one (and of a few other
// places that allocate) and fails on any.
//
// --walkers N walks N instead of 300. --scaling times the steady frame with 0, 200 and
// 2,000 walking in view in one run (the crowd comes in those steps; rows of walkers share
// tiles where the view has no room), and prints the cost per walker at 2,000 over that at
// 200, ((t2000 - t0) / 2000) / ((t200 - t0) / 200): 1 when the frame grows with the crowd,
// more when each walker costs more in a larger crowd. Fails on an allocation in a steady
// frame at any step, never on the ratio.
//   bench_world_frame [--quick | --long | --scaling] [--walkers N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <link.h>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Kernel/AppDelegate.h"
#include "Logic/Login/CLogin.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/PlayerDieUI.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CMainLogic.h"
#include "alloc/AllocationCounter.h"
#include "devserver/ChatPlay.h"
#include "devserver/DevServer.h"
#include "devserver/GuidePlay.h"
#include "devserver/HudPopupPlay.h"
#include "devserver/PlayClock.h"
#include "fixtures/AreaRecords.h"
#include "fixtures/MonsterRecords.h"
#include "loopback/ProtocolServer.h"
#include "ui/ImageFixture.h"
#include "ui/LoadingAssets.h"

extern "C" int valto_hudSummary(char* out, int size);
extern "C" int valto_hudRowUp();
extern "C" int valto_windowUp(const char* name);

namespace {

typedef std::chrono::steady_clock Clock;

const float kFrame = 1.f / 60.f;
const int kWalkers = 300;
const int kLongWalkers = 200;
const int kLongSeconds = 300;
const int kDeathSecond = 60;  // of the long run: the hero is killed
const int kDemoMonsterTemplate = 7001;  // the demo's monster row

double Nanos(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }

bool Fail(const char* what)
{
    std::fflush(stdout);
    std::fprintf(stderr, "bench_world_frame: %s\n", what);
    return false;
}

void Frame() { engine::Director::getInstance()->frame(kFrame); }

// Runs frames (with a short pause, as a device's frame gives the servers' threads time)
// until cond holds or the wall-clock timeout passes.
template <class Cond>
bool FramesUntil(Cond cond, std::chrono::milliseconds timeout)
{
    const Clock::time_point until = Clock::now() + timeout;
    while (Clock::now() < until) {
        if (cond())
            return true;
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return cond();
}

std::string Summary()
{
    const int length = valto_hudSummary(nullptr, 0);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    valto_hudSummary(&text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// A walk east and west by turns along the mover's row: runs are direction << 5 | steps.
std::vector<uint8_t> BackAndForth(int firstEast)
{
    std::vector<uint8_t> runs;
    for (int i = 0; i < 40; ++i)
        runs.push_back(fixtures::MonsterRun((i + firstEast) % 2 == 0 ? 2 : 6, 6));
    return runs;
}

// 101110: the mover's id, its pixel, then the runs.
std::string WalkFrame(uint64_t id, int pixelX, int pixelY, const std::vector<uint8_t>& runs)
{
    fixtures::ByteWriter w;
    w.U64(id);
    w.I16(static_cast<int16_t>(pixelX));
    w.I16(static_cast<int16_t>(pixelY));
    w.I16(static_cast<int16_t>(runs.size()));
    for (uint8_t run : runs)
        w.U8(run);
    const fixtures::Bytes& bytes = w.bytes();
    return loopback::EncodeServerFrame(101110, std::string(bytes.begin(), bytes.end()));
}

struct Walker {
    uint64_t id;
    int pixelX, pixelY;
};

// Players and monsters by halves on a grid of tiles around the hero, inside the view and
// the map, each one walking from where it stands; the walkers first .. first + count - 1
// of the grid, whose rows start again at the top past the view's 16.
std::vector<Walker> PlaceWalkers(int first, int count, int heroX, int heroY, int mapW, int mapH,
                                 fixtures::AreaBatch& batch)
{
    std::vector<Walker> walkers;
    const int left = std::max(1, std::min(heroX - 14, mapW - 30));
    const int top = std::max(1, std::min(heroY - 7, mapH - 16));
    for (int i = first; i < first + count; ++i) {
        const int tx = left + (i % 20) * 3 / 2 + (i / 20) % 2;
        const int ty = top + (i / 20) % 16;
        const Walker w = {static_cast<uint64_t>(20000 + i), tx * 25 + 12, ty * 25 + 12};
        walkers.push_back(w);
        if (i % 2 == 0) {
            fixtures::PlayerEntry player;
            player.id = w.id;
            player.record.name = "行人" + std::to_string(i);
            player.record.x = static_cast<int16_t>(w.pixelX);
            player.record.y = static_cast<int16_t>(w.pixelY);
            player.record.moveSpeed = 120;
            batch.players.push_back(player);
        } else {
            fixtures::MonsterAppearRecord monster;
            monster.id = w.id;
            monster.templateId = kDemoMonsterTemplate;
            monster.mapId = devserver::DevServer::kDemoMapId;
            monster.x = static_cast<int16_t>(w.pixelX);
            monster.y = static_cast<int16_t>(w.pixelY);
            monster.moveSpeed = 120;
            batch.monsters.push_back(monster);
        }
    }
    return walkers;
}

// ---- The long run ----

// The backtrace of the first allocation in a frame, taken by the allocation probe while
// armed: one per frame, so the handled frames cost little more.
const int kDepth = 40;
struct Site {
    int depth = 0;
    void* pc[kDepth];
};
thread_local bool t_armed = false;
thread_local Site t_site;

void TakeSite()
{
    if (!t_armed)
        return;
    t_armed = false;  // before backtrace, which must not come back here
    t_site.depth = backtrace(t_site.pc, kDepth);
}

// The frames below operator new (the probe and operator new itself are left out), as
// function, file and line where addr2line knows them (one call for each module), else
// as module and offset.
void PrintSite(const Site& site, int frames)
{
    Dl_info self;
    dladdr(reinterpret_cast<void*>(&PrintSite), &self);
    // addr2line's own /proc/self/exe would be itself.
    char program[512] = {};
    if (readlink("/proc/self/exe", program, sizeof program - 1) <= 0)
        std::strcpy(program, "bench_world_frame");
    const int first = 2, last = std::min(site.depth, first + frames);
    std::vector<std::string> modules(kDepth), where(kDepth);
    std::vector<uintptr_t> offsets(kDepth, 0);
    for (int i = first; i < last; ++i) {
        Dl_info info;
        if (!dladdr(site.pc[i], &info) || !info.dli_fbase)
            continue;
        // A return address: the call is the byte before it.
        uintptr_t address = reinterpret_cast<uintptr_t>(site.pc[i]) - 1;
        const auto* header = static_cast<const ElfW(Ehdr)*>(info.dli_fbase);
        if (header->e_type == ET_DYN)
            address -= reinterpret_cast<uintptr_t>(info.dli_fbase);
        modules[i] = info.dli_fbase == self.dli_fbase ? std::string(program) : std::string(info.dli_fname);
        offsets[i] = address;
    }
    for (int i = first; i < last; ++i) {
        if (modules[i].empty() || !where[i].empty())
            continue;
        std::string command = "addr2line -a -C -f -i -p -e '" + modules[i] + "'";
        std::vector<int> asked;
        for (int j = i; j < last; ++j)
            if (modules[j] == modules[i]) {
                char hex[32];
                std::snprintf(hex, sizeof hex, " 0x%lx", static_cast<unsigned long>(offsets[j]));
                command += hex;
                asked.push_back(j);
            }
        command += " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            continue;
        // Each address starts a line "0x...: "; the lines after it until the next are
        // the calls inlined there. Whole template names would fill screens: a line keeps
        // its start and its place.
        char line[4096];
        int at = -1;
        while (std::fgets(line, sizeof line, pipe)) {
            std::string text(line);
            if (text.compare(0, 2, "0x") == 0) {
                ++at;
                const size_t colon = text.find(": ");
                text = colon == std::string::npos ? text : text.substr(colon + 2);
            } else {
                text = "       " + text.substr(text.find_first_not_of(' '));
            }
            const size_t place = text.rfind(" at ");
            if (place != std::string::npos && place > 100)
                text = text.substr(0, 96) + " ..." + text.substr(place);
            if (at >= 0 && at < static_cast<int>(asked.size()))
                where[asked[at]] += text;
        }
        pclose(pipe);
    }
    for (int i = first; i < last; ++i) {
        if (where[i].empty() || where[i][0] == '?')
            std::printf("    #%d %s+0x%lx\n", i - first, modules[i].empty() ? "?" : modules[i].c_str(),
                        static_cast<unsigned long>(offsets[i]));
        else
            std::printf("    #%d %s", i - first, where[i].c_str());
    }
}

bool SameSite(const Site& a, const Site& b)
{
    return a.depth == b.depth && std::equal(a.pc, a.pc + a.depth, b.pc);
}

bool LongRun(devserver::DevServer& servers, const std::vector<Walker>& walkers)
{
    Dax::CPresageLogic* todo = Dax::CPresageLogic::GetInstance();
    if (!todo)
        return Fail("no to-do list");
    // Both counters stand the whole run: the server refreshes them before they run out.
    const int counterSeconds = 15, refreshEvery = 5;
    int streak = 12, combo = 25;
    servers.game().send(devserver::HudPopupPlay::StreakFrame(1, counterSeconds, streak));
    servers.game().send(devserver::HudPopupPlay::StreakFrame(2, counterSeconds, combo));
    if (!FramesUntil([] { return valto_windowUp("form_main_lianzhan") && valto_windowUp("form_main_lianji"); },
                     std::chrono::seconds(5)))
        return Fail("the counters did not stand");

    // The first call of backtrace loads the unwinder, which allocates: not in the run.
    TakeSite();
    void* warm[4];
    backtrace(warm, 4);
    t_allocationProbe = &TakeSite;

    long handled = 0;
    CMainLogic::SetHandledObserver([&handled](unsigned int, const void*, unsigned int) { ++handled; });
    const int frames = kLongSeconds * 60;
    long steadyFrames = 0, steadyAllocations = 0, worstAllocations = 0, allocatingFrames = 0;
    int firstAllocating = -1;
    std::vector<Site> sites;
    sites.reserve(8);
    const size_t kSitesShown = 5;
    // The list hands each check to the listener whose turn it is: the cursor counts the
    // checks and, wrapping, the rounds.
    long checks = 0, cursorWraps = 0;
    int lastCursor = todo->GetDispatchCursor(), highestCursor = lastCursor;
    int rowRisen = 0, rowGone = 0;
    bool rowUp = valto_hudRowUp() != 0;
    // Gone already when its idle time ran out while the walkers came.
    int rowDownSince = rowUp ? -1 : 0;
    bool countersStood = true;
    // The death dialog: the second it showed, the pictures its countdown went through, the
    // second the hero was sent to the city and the second it lived again.
    Dax::CPlayerDieUI* dying = Dax::CPlayerDieUI::GetInstance();
    if (!dying)
        return Fail("no death dialog");
    const int returnsBefore = devserver::GuideResponder::Shared().returns();
    double shownAt = -1, cityAt = -1, revivedAt = -1;
    int countdownPictures = 0;
    std::string lastPictures;
    bool wasShown = false;
    size_t turn = 0;
    engine::Director* director = engine::Director::getInstance();
    // The client's clock runs with the game time from here on (read on any thread).
    const int64_t wallStart = os::WallMillis();
    std::atomic<int64_t> wallNow{wallStart};
    os::SetWallClockForTest([&wallNow] { return wallNow.load(); });
    for (int f = 0; f < frames; ++f) {
        const int second = f / 60;
        wallNow = wallStart + static_cast<int64_t>(f) * 1000 / 60;
        if (f == kDeathSecond * 60)
            servers.game().send(devserver::GuidePlay::DeathFrame());
        if (f % 60 == 30) {
            // A chat line, and four walkers set out again: each of the 200 gets a new walk
            // before its last one (some 50 s) ends.
            servers.game().send(devserver::ChatPlay::WorldLineFrame());
            for (int k = 0; k < 4; ++k, ++turn) {
                const Walker& w = walkers[turn % walkers.size()];
                servers.game().send(
                    WalkFrame(w.id, w.pixelX, w.pixelY, BackAndForth(static_cast<int>((turn / walkers.size()) % 2))));
            }
            if (second % refreshEvery == 0) {
                servers.game().send(devserver::HudPopupPlay::StreakFrame(1, counterSeconds, ++streak));
                servers.game().send(devserver::HudPopupPlay::StreakFrame(2, counterSeconds, ++combo));
            }
            // The row slides away by itself after its idle time; a few seconds after it is
            // gone the head's round button raises it again.
            if (rowDownSince >= 0 && second - rowDownSince >= 5) {
                Dax::CDataBuff rowAsk;
                rowAsk.PushInt(0);
                rowAsk.PushBool(false);
                rowAsk.PushShort(0);
                ::SendMsg(MsgId::kMainButtonsAsk, rowAsk.GetData(), static_cast<unsigned>(rowAsk.GetLength()));
                rowDownSince = -1;
            }
        }
        handled = 0;
        t_site.depth = 0;
        t_armed = true;
        const long before = t_allocations;
        director->frame(kFrame);
        const long made = t_allocations - before;
        t_armed = false;
        if (handled == 0) {
            ++steadyFrames;
            steadyAllocations += made;
            worstAllocations = std::max(worstAllocations, made);
            if (made > 0) {
                ++allocatingFrames;
                if (firstAllocating < 0)
                    firstAllocating = f;
                bool known = false;
                for (const Site& s : sites)
                    known = known || SameSite(s, t_site);
                if (!known && sites.size() < kSitesShown)
                    sites.push_back(t_site);
            }
        }
        const int cursor = todo->GetDispatchCursor();
        if (cursor != lastCursor) {
            ++checks;
            cursorWraps += cursor == 0 ? 1 : 0;
            lastCursor = cursor;
            highestCursor = std::max(highestCursor, cursor);
        }
        const bool up = valto_hudRowUp() != 0;
        if (up != rowUp) {
            (up ? rowRisen : rowGone) += 1;
            rowUp = up;
            if (!up)
                rowDownSince = second;
        }
        if (f % 60 == 59)
            countersStood =
                countersStood && valto_windowUp("form_main_lianzhan") && valto_windowUp("form_main_lianji");
        const bool shown = dying->IsShown();
        if (shown) {
            if (!wasShown)
                shownAt = f * kFrame;
            const std::string pictures = dying->GetDigitImages();
            if (pictures != lastPictures) {
                ++countdownPictures;
                lastPictures = pictures;
            }
        }
        wasShown = shown;
        if (cityAt < 0 && devserver::GuideResponder::Shared().returns() > returnsBefore)
            cityAt = f * kFrame;
        if (cityAt >= 0 && revivedAt < 0 && !dying->GetDialog() &&
            dying->GetReviveState() == Dax::CPlayerDieUI::kNothingChosen)
            revivedAt = f * kFrame;
    }
    t_allocationProbe = nullptr;
    CMainLogic::SetHandledObserver(nullptr);
    os::SetWallClockForTest(nullptr);

    size_t inView = 0;
    Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
    for (const Walker& w : walkers)
        inView += registry->GetEntity(w.id) ? 1 : 0;
    std::printf("long run: %d frames (%d s of game time), walkers %zu of %zu registered, steady frames %ld\n",
                frames, kLongSeconds, inView, walkers.size(), steadyFrames);
    const int listeners = highestCursor + 1;
    std::printf("reminder checks: %ld over %d listeners, every one's turn came %ld times\n", checks, listeners,
                cursorWraps);
    std::printf("function-button row: slid away %d times, raised again %d times\n", rowGone, rowRisen);
    std::printf("counters: kill streak at %d, boss combo at %d, %s\n", streak, combo,
                countersStood ? "standing throughout" : "not standing throughout");
    if (shownAt < 0)
        std::printf("death dialog: never shown\n");
    else
        std::printf("death dialog: shown at %.2f s, its countdown through %d pictures (last %s), the return to "
                    "the city asked at %.2f s, the hero alive again at %.2f s\n",
                    shownAt, countdownPictures, lastPictures.c_str(), cityAt, revivedAt);
    std::printf("heap allocations per steady frame: %.4f (at most %ld in one, %ld allocating frames)\n",
                steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0.0, worstAllocations,
                allocatingFrames);
    for (size_t i = 0; i < sites.size(); ++i) {
        if (i == 0)
            std::printf("first allocation in a steady frame (frame %d, %.2f s):\n", firstAllocating,
                        firstAllocating * kFrame);
        else
            std::printf("another place that allocates in a steady frame:\n");
        PrintSite(sites[i], i == 0 ? 24 : 12);
    }
    if (steadyFrames == 0)
        return Fail("no steady frame");
    if (!countersStood)
        return Fail("the counters did not stand the whole run");
    if (cursorWraps < 2)
        return Fail("the reminders did not all take their turns");
    if (rowGone == 0 || rowRisen == 0)
        return Fail("the function-button row did not slide away and back");
    // 30 down to 1 (at 0 the dialog closes in the same frame), then the city and the revival.
    if (shownAt < 0 || countdownPictures != Dax::CPlayerDieUI::kCountdownSeconds || cityAt < 0 || revivedAt < 0)
        return Fail("the death dialog did not count its whole countdown down to the revival");
    if (steadyAllocations != 0)
        return Fail("a steady frame allocated");
    return true;
}

// The walkers first .. first + count - 1 around the hero, all walking, appended to
// walkers once the last of them stands in the registry.
bool AddWalkers(devserver::DevServer& servers, int first, int count, int heroX, int heroY,
                std::vector<Walker>& walkers)
{
    if (count <= 0)
        return true;
    // A map section of a few hundred at most in one message, as a server sends them.
    const int kPerMessage = 300;
    std::vector<Walker> added;
    for (int at = first; at < first + count; at += kPerMessage) {
        fixtures::AreaBatch batch;
        const std::vector<Walker> part =
            PlaceWalkers(at, std::min(kPerMessage, first + count - at), heroX, heroY, 60, 40, batch);
        const fixtures::Bytes area = batch.Encode();
        servers.game().send(loopback::EncodeServerFrame(101125, std::string(area.begin(), area.end())));
        added.insert(added.end(), part.begin(), part.end());
    }
    for (size_t i = 0; i < added.size(); ++i)
        servers.game().send(WalkFrame(added[i].id, added[i].pixelX, added[i].pixelY,
                                      BackAndForth(static_cast<int>((first + i) % 2))));
    // Those already there set out again, so that none stops walking in the next step.
    for (size_t i = 0; i < walkers.size(); ++i)
        servers.game().send(WalkFrame(walkers[i].id, walkers[i].pixelX, walkers[i].pixelY,
                                      BackAndForth(static_cast<int>(i % 2))));
    Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
    if (!FramesUntil([&] { return registry->GetEntity(added.back().id) != nullptr; }, std::chrono::seconds(20)))
        return Fail("the walkers did not appear");
    FramesUntil([] { return false; }, std::chrono::milliseconds(300));
    walkers.insert(walkers.end(), added.begin(), added.end());
    return true;
}

// The timed frames with the walkers standing; steadyNs gets the steady frames' ns per frame,
// medianNs their median (which a busy machine's preemptions move less).
bool TimedFrames(devserver::DevServer& servers, const std::vector<Walker>& walkers, bool quick, double* steadyNs,
                 double* medianNs)
{
    Dax::CEntityManager* registry = Dax::CEntityManager::GetInstance();
    long handled = 0;
    CMainLogic::SetHandledObserver([&handled](unsigned int, const void*, unsigned int) { ++handled; });
    const int frames = quick ? 600 : 1080;
    Clock::duration ours{}, visit{}, steady{};
    long steadyFrames = 0, steadyAllocations = 0, worstAllocations = 0;
    std::vector<double> steadyTimes;
    steadyTimes.reserve(static_cast<size_t>(frames));
    engine::Director* director = engine::Director::getInstance();
    size_t turn = 0;
    for (int f = 0; f < frames; ++f) {
        // A chat line and a monster's walk every second of game time.
        if (f % 60 == 30) {
            servers.game().send(devserver::ChatPlay::WorldLineFrame());
            if (!walkers.empty()) {
                const Walker& w = walkers[(2 * turn + 1) % walkers.size()];
                servers.game().send(WalkFrame(w.id, w.pixelX, w.pixelY, BackAndForth(static_cast<int>(turn % 2))));
            }
            ++turn;
        }
        handled = 0;
        const long before = t_allocations;
        const Clock::time_point t0 = Clock::now();
        director->frame(kFrame);
        const Clock::time_point t1 = Clock::now();
        const long made = t_allocations - before;
        director->getRunningScene()->visit();
        const Clock::time_point t2 = Clock::now();
        ours += t1 - t0;
        visit += t2 - t1;
        if (handled == 0) {
            ++steadyFrames;
            steady += t1 - t0;
            steadyTimes.push_back(Nanos(t1 - t0));
            steadyAllocations += made;
            worstAllocations = std::max(worstAllocations, made);
        }
    }
    CMainLogic::SetHandledObserver(nullptr);
    double median = 0;
    if (!steadyTimes.empty()) {
        std::nth_element(steadyTimes.begin(), steadyTimes.begin() + steadyTimes.size() / 2, steadyTimes.end());
        median = steadyTimes[steadyTimes.size() / 2];
    }

    size_t inView = 0;
    for (const Walker& w : walkers)
        inView += registry->GetEntity(w.id) ? 1 : 0;
    const double oursNs = Nanos(ours) / frames;
    const double visitNs = Nanos(visit) / frames;
    std::printf("frames %d, walkers %zu of %zu registered, steady frames %ld\n", frames, inView, walkers.size(),
                steadyFrames);
    std::printf("client frame:   %12.1f ns/frame (steady frames %.1f, their median %.1f)\n", oursNs,
                steadyFrames ? Nanos(steady) / steadyFrames : 0.0, median);
    std::printf("scene visit:    %12.1f ns/frame\n", visitNs);
    std::printf("ratio:          %12.2f\n", visitNs > 0 ? oursNs / visitNs : 0.0);
    std::printf("heap allocations per steady frame: %.2f (at most %ld in one)\n",
                steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0.0, worstAllocations);
    *steadyNs = steadyFrames ? Nanos(steady) / steadyFrames : 0.0;
    *medianNs = median;
    if (steadyFrames == 0)
        return Fail("no steady frame");
    if (steadyAllocations != 0)
        return Fail("a steady frame allocated");
    return true;
}

enum class Mode { Timed, Quick, Long, Scaling };

bool Run(Mode mode, int walkerCount, const std::string& root)
{
    const bool quick = mode == Mode::Quick;
    const std::string assets = root + "/assets";
    const std::string storage = root + "/storage";
    if (std::system(("mkdir -p '" + assets + "' '" + storage + "'").c_str()) != 0)
        return Fail("no folders");
    devserver::DevServer servers(assets, "1.0.0");
    if (!servers.ok())
        return Fail(servers.error().c_str());
    // The base package's files where the client reads them, as after the update.
    for (const auto& file : servers.ResourceFiles())
        if (!uiw::SaveBytes(assets + "/" + file.first, uiw::Bytes(file.second.begin(), file.second.end())))
            return Fail("the base package cannot be written");
    if (!uiw::SaveLoadingAssets(assets))
        return Fail("the loading window cannot be written");
    CLoging::Inst().SetRootPath(storage + "/");
    engine::Log::setEcho(false);
    updateGlobal::getInstance()->set_resource_subfolder("");
    updateGlobal::getInstance()->set_is_read_from_app(true);
    engine::Files::getInstance()->setAssetRoot(assets);
    engine::Files::getInstance()->setStorageRoot(storage);

    // The road of the demo: logo, update screen, login world, the game server, the map.
    valto_nativeInit(854, 480, storage.c_str());
    CMainLogic* logic = CMainLogic::GetInstance();
    if (!logic)
        return Fail("no main logic");
    if (!FramesUntil([&] { return logic->GetGameStatu() == Dax::EGS_UPDATE; }, std::chrono::seconds(10)))
        return Fail("the update screen did not come");
    Dax::CDataBuff done;
    done.PushBool(true);
    done.PushString("");
    done.PushBool(true);
    done.PushString("");
    ::SendMsg(9, done.GetData(), static_cast<unsigned>(done.GetLength()));
    Frame();
    if (logic->GetGameStatu() != Dax::EGS_LOGIN)
        return Fail("the login world did not come");
    CConectGameServer connect;
    connect.strAddress = "127.0.0.1";
    connect.nPort = servers.game().port();
    Dax::CLogin::GetInstance()->DispatchEvent(connect);
    if (!servers.game().waitForConnections(1, std::chrono::milliseconds(3000)) ||
        !FramesUntil([&] { return logic->GetCommunication().GetState() == CCommunicationC::STATE_CONNECTED; },
                     std::chrono::seconds(5)))
        return Fail("no game server connection");
    CCGameSuccessed entered;
    entered.nMapId = devserver::DevServer::kDemoMapId;
    Dax::CLogin::GetInstance()->DispatchEvent(entered);
    // The HUD up, the function-button row standing and the chat strip's two lines in.
    if (!FramesUntil([] { return Dax::CRole::GetInstance() && valto_hudSummary(nullptr, 0) > 0; },
                     std::chrono::seconds(10)))
        return Fail("the HUD did not come up");
    // The head's round button makes the row (235), as a tap on it does; the row stays
    // for 20 s without a tap, longer than the timed frames.
    Dax::CDataBuff rowAsk;
    rowAsk.PushInt(0);  // mode
    rowAsk.PushBool(false);  // not through the switch
    rowAsk.PushShort(0);
    ::SendMsg(MsgId::kMainButtonsAsk, rowAsk.GetData(), static_cast<unsigned>(rowAsk.GetLength()));
    if (!FramesUntil([] { return valto_hudRowUp() != 0; }, std::chrono::seconds(5)))
        return Fail("the function-button row did not stand");
    // The chat strip's lines come a few seconds after the entry.
    FramesUntil([] { return false; },
                std::chrono::milliseconds((devserver::ChatPlay::kHornLineAfter + 1) * 1000));
    // From here the dev server's timed plays stand still: a step of theirs (the hero's death
    // half a minute after the entry, a popup) would otherwise land among the measured frames
    // whenever a loaded machine took long to get here.
    devserver::PlayClock::Hold(true);

    Dax::CRole* hero = Dax::CRole::GetInstance();
    std::vector<Walker> walkers;
    if (mode == Mode::Scaling) {
        // The function-button row slides away after 20 s without a tap, within the steps:
        // gone before the first, the HUD is the same in every step.
        if (!FramesUntil([] { return valto_hudRowUp() == 0; }, std::chrono::seconds(30)))
            return Fail("the function-button row did not slide away");
        FramesUntil([] { return false; }, std::chrono::milliseconds(1000));
        const int steps[] = {0, 200, 2000};
        double ns[3] = {}, medians[3] = {};
        for (int k = 0; k < 3; ++k) {
            const int have = static_cast<int>(walkers.size());
            if (!AddWalkers(servers, have, steps[k] - have, hero->GetTileX(), hero->GetTileY(), walkers))
                return false;
            std::printf("-- %d walkers\n", steps[k]);
            if (!TimedFrames(servers, walkers, quick, &ns[k], &medians[k]))
                return false;
        }
        const double per200 = (ns[1] - ns[0]) / 200, per2000 = (ns[2] - ns[0]) / 2000;
        std::printf("steady frame: %.1f ns with 0, %.1f ns with 200, %.1f ns with 2000 walkers\n", ns[0], ns[1],
                    ns[2]);
        std::printf("per walker: %.1f ns at 200, %.1f ns at 2000, ratio %.2f\n", per200, per2000,
                    per200 > 0 ? per2000 / per200 : 0.0);
        const double median200 = (medians[1] - medians[0]) / 200, median2000 = (medians[2] - medians[0]) / 2000;
        std::printf("by the medians: %.1f, %.1f and %.1f ns; per walker %.1f ns at 200, %.1f ns at 2000, ratio %.2f\n",
                    medians[0], medians[1], medians[2], median200, median2000,
                    median200 > 0 ? median2000 / median200 : 0.0);
        return true;
    }
    const int count = mode == Mode::Long ? kLongWalkers : walkerCount;
    if (!AddWalkers(servers, 0, count, hero->GetTileX(), hero->GetTileY(), walkers))
        return false;
    std::printf("%s\n", Summary().c_str());
    if (mode == Mode::Long)
        return LongRun(servers, walkers);
    double steadyNs = 0, medianNs = 0;
    return TimedFrames(servers, walkers, quick, &steadyNs, &medianNs);
}

}  // namespace

int main(int argc, char** argv)
{
    Mode mode = Mode::Timed;
    int walkerCount = kWalkers;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            mode = Mode::Quick;
        else if (std::strcmp(argv[i], "--long") == 0)
            mode = Mode::Long;
        else if (std::strcmp(argv[i], "--scaling") == 0)
            mode = Mode::Scaling;
        else if (std::strcmp(argv[i], "--walkers") == 0 && i + 1 < argc)
            walkerCount = std::max(1, std::atoi(argv[++i]));
        else
            return Fail("usage: bench_world_frame [--quick | --long | --scaling] [--walkers N]") ? 0 : 1;
    }
    char pattern[] = "/tmp/bench_world_XXXXXX";
    const char* tmp = mkdtemp(pattern);
    if (!tmp)
        return Fail("no temporary folder") ? 0 : 1;
    const std::string root = tmp;
    const bool ok = Run(mode, walkerCount, root);
    valto_shutdown();
    delete CMainLogic::GetInstance();
    if (std::system(("rm -rf '" + root + "'").c_str()) != 0)
        std::fprintf(stderr, "bench_world_frame: %s stays\n", root.c_str());
    return ok ? 0 : 1;
}
