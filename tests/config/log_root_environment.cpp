#include <gtest/gtest.h>

#include <memory>

#include "TempDir.h"

#include "SDK/core/CLoging.h"

namespace {

// Reports written by the managers under test go to a folder of this run, not the
// working folder; the folder goes away with the run.
class LogRootEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_dir.reset(new TempDir("valto_config_logs"));
        CLoging::Inst().SetRootPath(m_dir->path());
    }
    void TearDown() override
    {
        CLoging::Inst().Destroy();
        m_dir.reset();
    }

private:
    std::unique_ptr<TempDir> m_dir;
};

::testing::Environment* const g_logRoot = ::testing::AddGlobalTestEnvironment(new LogRootEnvironment);

}  // namespace
