#pragma once
// The one temporary folder of the tests: a fresh folder under the system's
// temporary folder for one test, removed with everything in it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

class TempDir
{
public:
    explicit TempDir(const char* prefix = "valto")
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec)
            base = "/tmp";
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            fs::path candidate = base / (std::string(prefix) + "_" + std::to_string(random() % 1000000000ull));
            if (fs::create_directory(candidate, ec))
                m_path = candidate.string();
        }
        EXPECT_FALSE(m_path.empty()) << "no temporary folder under " << base;
    }
    ~TempDir()
    {
        if (m_path.empty())
            return;
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
        EXPECT_FALSE(ec) << "removing " << m_path << ": " << ec.message();
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Removes a file or a folder with everything in it; false when something stayed.
inline bool RemoveTree(const std::string& path)
{
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    return !ec;
}

// Whole contents of a file; empty when it cannot be read.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
