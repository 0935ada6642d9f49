#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SDK/core/CLoging.h"

namespace {

// Reports written by the managers under test go to a folder of this run, not the
// working folder; the folder goes away with the run.
class LogRootEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        char dir[] = "/tmp/valto_config_logs_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_dir = dir;
        CLoging::Inst().SetRootPath(m_dir);
    }
    void TearDown() override
    {
        CLoging::Inst().Destroy();
        if (m_dir.empty()) return;
        const std::string cmd = "rm -rf '" + m_dir + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }

private:
    std::string m_dir;
};

::testing::Environment* const g_logRoot = ::testing::AddGlobalTestEnvironment(new LogRootEnvironment);

}  // namespace
