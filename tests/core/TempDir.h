#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder under /tmp for one test, removed with everything in it.
class TempDir {
public:
    explicit TempDir(const char* prefix)
    {
        std::string tmpl = std::string("/tmp/") + prefix + "_XXXXXX";
        if (mkdtemp(&tmpl[0]) != nullptr) m_path = tmpl;
        EXPECT_FALSE(m_path.empty()) << "mkdtemp failed";
    }
    ~TempDir()
    {
        if (m_path.empty()) return;
        const std::string cmd = "rm -rf '" + m_path + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Whole contents of a file; empty when it cannot be read.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
