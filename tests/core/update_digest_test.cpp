/*
 * Checks CupdateProcess::FileDigest and checkResource on files written into a temporary folder: a
 * digest must equal MD5 over the same bytes in memory, and a path that cannot be read gives an
 * empty digest that matches nothing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "Utility/MD5.h"
#include "TempDir.h"
#include "VerUpdate/CupdateProcess.h"

namespace {

class DigestFiles : public testing::Test {
protected:
    DigestFiles() : m_tmp("valto_digest"), m_dir(m_tmp.path()) {}
    std::string Write(const std::string& name, const std::string& content)
    {
        const std::string path = m_dir + "/" + name;
        // The unnamed stream dies at the end of this statement, which flushes and closes the file
        // before a caller reads it.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    TempDir m_tmp;
    std::string m_dir;
};

}  // namespace

TEST_F(DigestFiles, DigestOfFilesAcrossChunkSizes)
{
    for (size_t size : {0u, 1u, 1023u, 1024u, 1025u, 5000u}) {
        SCOPED_TRACE(size);
        std::string content;
        // 31 is odd, so from 256 bytes on the pattern holds every byte value, zero and newline
        // included.
        for (size_t i = 0; i < size; ++i) content += static_cast<char>(i * 31 + 7);
        const std::string path = Write("f" + std::to_string(size) + ".bin", content);
        EXPECT_EQ(CupdateProcess::FileDigest(path), MD5(content).toString());
    }
    EXPECT_EQ(CupdateProcess::FileDigest(Write("abc.txt", "abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(DigestFiles, UnreadablePathsGiveAnEmptyDigest)
{
    EXPECT_EQ(CupdateProcess::FileDigest(m_dir + "/missing.png"), "");
    // On Linux a directory can be opened for reading and fail only at the read, so a good open
    // alone must not yield a digest.
    ASSERT_EQ(mkdir((m_dir + "/sub").c_str(), 0755), 0);
    EXPECT_EQ(CupdateProcess::FileDigest(m_dir + "/sub"), "");
}

TEST_F(DigestFiles, CheckResourceComparesExactText)
{
    const std::string path = Write("res.dat", "abc");
    const struct {
        const char* expected;
        bool ok;
    } cases[] = {
        {"900150983cd24fb0d6963f7d28e17f72", true},
        {"900150983CD24FB0D6963F7D28E17F72", false},  // uppercase does not match
        {"900150983cd24fb0d6963f7d28e17f7", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CupdateProcess::checkResource(path, c.expected), c.ok);
    }
    // A missing file matches no listed digest, not even an empty one.
    EXPECT_FALSE(CupdateProcess::checkResource(m_dir + "/missing", "d41d8cd98f00b204e9800998ecf8427e"));
    // The digest of a missing file is itself empty, so bare text equality would accept this pair.
    EXPECT_FALSE(CupdateProcess::checkResource(m_dir + "/missing", ""));
}
