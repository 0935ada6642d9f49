/*
 * Holds the process-wide state the fuzz targets run on: a temporary asset folder, the engine
 * set-up and a count of inputs that succeeded. AssetRoot makes the folder on its first call, and
 * WriteAsset and SetUpEngine both go through it, so it exists before a file is written or loaded.
 * At exit one handler removes the folder and another, when enabled, turns a zero count into a
 * failing status.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <memory>
#include <vector>

#include "Engine/Alert.h"
#include "Engine/Director.h"
#include "Engine/DrawRecorder.h"
#include "Engine/Files.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/font/CFontManager.h"
#include "Utility/Utility.h"
#include "World/LayerHooks.h"
#include "fixtures/ResWriter.h"
#include "ui/ImageFixture.h"

namespace fuzz {

namespace {

std::string g_root;
int g_reached = 0;

void CheckReached()
{
    if (g_reached > 0) return;
    std::fprintf(stderr, "fuzz: no input reached the reader's success path\n");
    std::fflush(stderr);
    // _Exit because this already runs inside exit, where a second exit call is undefined. It skips
    // the handlers still waiting, but RemoveRoot was registered later and so has already run.
    std::_Exit(3);
}

// Registered before the first input, so it runs after libFuzzer's own exit work.
const bool g_mustReach = [] {
    const char* v = std::getenv("VALTO_FUZZ_MUST_REACH");
    // Unset, empty or starting with 0 leaves the check off.
    if (v && *v && *v != '0') std::atexit(CheckReached);
    return true;
}();

void RemoveRoot()
{
    if (g_root.empty()) return;
    std::error_code ec;
    // The error_code overload reports a failure instead of throwing, which would terminate the
    // process during exit.
    std::filesystem::remove_all(g_root, ec);
    if (ec) std::fprintf(stderr, "fuzz: could not remove %s\n", g_root.c_str());
}

} // namespace

// Before the first input, what the client's start-up installs for every layer: the
// toolkit's layout folder by resolution, the texts, the bus, the hero's feature links.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Dax::InstallLayerHooks();
    return 0;
}

const std::string& AssetRoot()
{
    if (g_root.empty()) {
        // Memory-backed when there is one: targets write their input as a file on every run.
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/valto_fuzz_XXXXXX" : "/tmp/valto_fuzz_XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        // mkdtemp replaces the six X characters in place, hence the writable, null-terminated
        // copy.
        if (!mkdtemp(buf.data())) Fail("cannot make the asset folder");
        g_root = buf.data();
        std::atexit(RemoveRoot);
        engine::Files::getInstance()->setAssetRoot(g_root);
    }
    return g_root;
}

void WriteAsset(const std::string& relPath, const void* data, size_t size)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (!fixtures::WriteBytes(AssetRoot() + "/" + relPath, fixtures::Bytes(p, p + size)))
        Fail("cannot write an input file");
}

void WriteAsset(const std::string& relPath, const std::string& bytes)
{
    WriteAsset(relPath, bytes.data(), bytes.size());
}

void SetUpEngine()
{
    static bool done = false;
    if (done) return;
    done = true;
    AssetRoot();
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(960.f, 640.f);
    director->setDesignResolutionSize(960.f, 640.f);
    director->runWithScene(engine::Scene::create());
    SetRetina(false);
    // Kept for the whole process, as the client keeps them.
    Dax::CSystemSetting* settings = new Dax::CSystemSetting();
    settings->setResolutionSize(engine::Size(960, 640));
    CFontManager* fonts = new CFontManager();
    if (!fonts->RegisterFont(0, "DroidSans", engine::Size(256, 256), 22.f, true)) Fail("no font");
    uiw::SaveBytes(AssetRoot() + "/ui/sheet.vimg", uiw::TinyImage(256, 256));
    std::vector<uiw::SheetFrame> frames(2);
    frames[0].name = "bg.png";
    frames[0].w = 100, frames[0].h = 50;
    frames[1].name = "icon.png";
    // icon.png takes x 100 to 139, inside the 256 wide image.
    frames[1].x = 100, frames[1].w = 40, frames[1].h = 40;
    uiw::SaveText(AssetRoot() + "/ui/sheet.plist", uiw::SheetPlist("sheet.vimg", frames));
    if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist"))
        Fail("the engine set-up sheet does not load");
    // Clears what the set-up itself autoreleased or recorded, so the first input starts like later
    // ones.
    AfterInput();
}

void AfterInput()
{
    // Drained first, so that records made while objects are destroyed are cleared too.
    engine::PoolManager::getInstance()->drain();
    engine::Alert::clearHistory();
    engine::DrawRecorder::getInstance().clear();
}

void Reached()
{
    ++g_reached;
}

int ReachedCount()
{
    return g_reached;
}

void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    // abort lets libFuzzer report the current input as a crash; exit handlers do not run.
    std::abort();
}

} // namespace fuzz
