#pragma once
// A resource root in a temporary folder with an updater pointed at it, plus the small
// file helpers the package, download and repair tests share.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "TempDir.h"
#include "Utility/MD5.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/updateGlobal.h"

namespace pkgtest {

inline std::string Md5Of(const std::string& bytes)
{
    MD5 digest;
    digest.update(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return digest.toString();
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline bool Exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every entry under dir (relative path -> content, folders as "<dir>"), links not followed.
inline std::map<std::string, std::string> Tree(const std::string& dir)
{
    std::map<std::string, std::string> out;
    namespace fs = std::filesystem;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(dir).string();
        if (it->is_symlink())
            out[rel] = "<link>";
        else if (it->is_directory())
            out[rel] = "<dir>";
        else
            out[rel] = ReadBytes(it->path().string());
    }
    return out;
}

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = dir.path() + "/root/";
        outside = dir.path() + "/outside/";
        std::filesystem::create_directories(root);
        std::filesystem::create_directories(outside);
        updater.reset(new CupdateProcess());
        updater->m_resRootPath = root;
        updater->m_localResPath = "res";
        updater->setFreeSpaceProbe([this](const std::string&) { return freeMb; });
        setLogPath(root.c_str());
        CupdateProcess::setUpdateError(0);
        CupdateProcess::setUpdateFileSize(-1);
    }
    void TearDown() override
    {
        updater.reset();
        setLogPath("");
    }
    std::string Log() const { return ReadBytes(root + "updateReslog.txt"); }

    TempDir dir;
    std::string root;
    std::string outside;
    int32_t freeMb = 100000;
    std::unique_ptr<CupdateProcess> updater;
};

}  // namespace pkgtest
