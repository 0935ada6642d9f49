// An update package unpacked into a resource root: whatever the bytes, nothing lands
// outside the root, and a refused package leaves the root as it was.

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/updateGlobal.h"

namespace {

// Counts files, folders and links at every depth below dir. The iterator does not follow directory
// symlinks, so a link adds one and its target's contents add nothing. A dir that can't be opened
// gives 0.
size_t EntriesUnder(const std::string& dir)
{
    std::error_code ec;
    size_t n = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::recursive_directory_iterator();
         it.increment(ec))
        ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string base = fuzz::AssetRoot() + "/update_package";
    static const std::string root = base + "/root/res_root/";
    static const std::string outside = base + "/root/outside/";
    static const std::string package = base + "/p.pkg";
    std::error_code ec;
    // Clears what the previous input unpacked, so counts start equal. It must run before the
    // package is written, since p.pkg lies under base too.
    std::filesystem::remove_all(base, ec);
    std::filesystem::create_directories(root + "res/ui", ec);
    std::filesystem::create_directories(outside, ec);
    // A way out of the root: an entry unpacked through res/link/ would land in outside, where the
    // count below finds it.
    std::filesystem::create_directory_symlink(outside, root + "res/link", ec);
    setLogPath((base + "/").c_str());
    fuzz::WriteAsset("update_package/p.pkg", data, size);

    CupdateProcess updater;
    updater.m_resRootPath = root;
    updater.m_localResPath = "res";
    // Taken after the setup, so it is 3 here: res, res/ui and res/link.
    const size_t before = EntriesUnder(root);
    const int result = updater.unbindRes(package);
    fuzz::Check(result == 0 || result == -1 || result == -2 || result == -3 || result == -5, "unknown unpack result");
    fuzz::Check(EntriesUnder(outside) == 0, "a package wrote outside the resource root");
    // base/root holds the resource root and the empty outside folder, nothing else.
    fuzz::Check(EntriesUnder(base + "/root") == EntriesUnder(root) + 2, "a package wrote beside the resource root");
    // Results -3 and -5 are not held to this count, only to the checks on outside and base/root
    // above.
    if (result == -2 || result == -1) fuzz::Check(EntriesUnder(root) == before, "a refused package wrote files");
    if (result == 0) {
        fuzz::Check(updater.getInstallPercentage() <= 100, "install percentage past 100");
        fuzz::Reached();
    }
    setLogPath("");
    fuzz::AfterInput();
    return 0;
}
