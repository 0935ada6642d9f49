// Every test program runs in a fresh folder of its own. Without a storage root the
// engine writes its settings, logs and update records under the current folder, and a
// program started from the repository root would rewrite the sources' folder; the folder
// goes with everything in it when the program ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "TempDir.h"

namespace {

class WritableFolderEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        m_started = here;
        m_folder.reset(new TempDir("valto_run"));
        ASSERT_FALSE(m_folder->path().empty());
        ASSERT_EQ(chdir(m_folder->path().c_str()), 0) << m_folder->path();
    }
    void TearDown() override
    {
        if (!m_started.empty()) {
            EXPECT_EQ(chdir(m_started.c_str()), 0) << m_started;
        }
        m_folder.reset();
    }

private:
    std::string m_started;
    std::unique_ptr<TempDir> m_folder;
};

const ::testing::Environment* const kWritableFolder =
    ::testing::AddGlobalTestEnvironment(new WritableFolderEnvironment);

} // namespace
