// The repair's file maps and the packaged list "filemap.bin": the first byte picks the
// reader, the rest is the file. Every damaged-file entry stays in the resource root.

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/updateGlobal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor in(data, size);
    const uint8_t kind = in.Byte();
    if (kind % 2 == 1) {
        std::vector<unsigned char> bytes(in.Rest(), in.Rest() + in.RestSize());
        std::vector<std::string> entries;
        if (CupdateProcess::parseFileMapBin(bytes, entries)) {
            for (const std::string& e : entries) fuzz::Check(e.size() <= 511 && e.find(';') == std::string::npos, "entry kept past its limit");
            fuzz::Reached();
        }
        return 0;
    }
    static const std::string base = fuzz::AssetRoot() + "/update_filemap";
    static const std::string root = base + "/root/";
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
    std::filesystem::create_directories(root, ec);
    setLogPath((base + "/").c_str());
    fuzz::WriteAsset("update_filemap/root/b.map", in.Rest(), in.RestSize());

    CupdateProcess updater;
    updater.m_resRootPath = root;
    updater.m_localResPath = "res";
    const int result = updater.checkResourceByMap(root + "b.map", "http://127.0.0.1:1/base.res");
    fuzz::Check(result == 0 || result == -2, "unknown map result");
    {
        std::lock_guard<std::mutex> hold(CupdateProcess::mutex_download_file);
        // A record read whole names a file that is not in the root yet.
        if (result == 0 && !CupdateProcess::m_need_download_file_list->empty()) fuzz::Reached();
        for (const _tagFileInfo2* info : *CupdateProcess::m_need_download_file_list) {
            fuzz::Check(updater.isUnderResRoot(info->folder + info->name), "a listed file lies outside the root");
            fuzz::Check(CupdateProcess::isSafeFileName(info->name), "a listed name is not one plain part");
            // A record may end before its data (the pool fetches nothing for it), but the first
            // data byte and the last byte must stay within 32-bit offsets.
            const int64_t first = static_cast<int64_t>(info->startOffset) + info->mapPath.size() + info->name.size() +
                                  info->md5.size() + 128;
            fuzz::Check(info->startOffset >= 0 && first <= INT32_MAX && info->endOffset > INT32_MIN,
                        "a listed range reaches past 32-bit offsets");
        }
    }
    updater.clearData();
    setLogPath("");
    fuzz::AfterInput();
    return 0;
}
