// The test filter over the package: a file it refuses is missing to every reader, by its
// resolved path, until the filter goes.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Engine/FileFilter.h"
#include "Engine/Files.h"
#include "TempDir.h"

namespace {

// The temporary directory is a member, so it exists before SetUp writes into it and outlasts
// TearDown.
class FileFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts from a new instance, so no root set by an earlier test carries over.
        engine::Files::destroyInstance();
        engine::Files::getInstance()->setAssetRoot(m_dir.path());
        for (const char* name : {"a.ui", "b.plist"})
            std::ofstream(m_dir.path() + "/" + name, std::ios::binary) << "x";
    }
    void TearDown() override
    {
        // The filter is set through a free function rather than on the Files instance, so it is
        // cleared separately and cannot reach the next test.
        engine::SetFileFilterForTest(nullptr);
        engine::Files::destroyInstance();
    }
    std::string Full(const std::string& rel) const { return m_dir.path() + "/" + rel; }

    TempDir m_dir{"valto_file_filter"};
};

TEST_F(FileFilterTest, RefusedFilesAreMissingToEveryReaderUntilTheFilterGoes)
{
    engine::Files* files = engine::Files::getInstance();
    std::vector<std::string> asked;
    // Captures the test's locals by reference, so it must not be called after the test body ends.
    engine::SetFileFilterForTest([&](const std::string& full) {
        asked.push_back(full);
        return full != Full("a.ui");
    });
    struct Case {
        std::string path; // as a reader names it
        // Each file is asked for by relative and by full name; both forms of a.ui resolve to the
        // one path the filter refuses.
        bool there;
    } cases[] = {{"a.ui", false}, {Full("a.ui"), false}, {"b.plist", true}, {Full("b.plist"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(files->isFileExist(c.path), c.there);
        // Both files hold "x", so an empty result can only mean the read was refused.
        EXPECT_EQ(files->getFileData(c.path).empty(), !c.there);
        EXPECT_EQ(files->getStringFromFile(c.path).empty(), !c.there);
    }
    // The filter sees resolved paths only.
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()),
              (std::set<std::string>{Full("a.ui"), Full("b.plist")}));
    // The same Files instance is kept, which shows that an earlier refusal is not remembered.
    engine::SetFileFilterForTest(nullptr);
    EXPECT_TRUE(files->isFileExist("a.ui"));
    EXPECT_EQ(files->getStringFromFile("a.ui"), "x");
}

} // namespace
