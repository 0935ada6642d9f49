#include <gtest/gtest.h>

#include <memory>

#include "TempDir.h"

#include "SDK/core/CLoging.h"
#include "SDK/net/CCommunicationC.h"
#include "SDK/net/CHttpCommunication.h"

namespace {

// The network event thread and the HTTP worker are process-wide; stop them before
// static objects go away.
class NetEnvironment : public ::testing::Environment {
public:
    // Reports of the code under test go to a folder of this run.
    void SetUp() override
    {
        m_dir.reset(new TempDir("valto_net"));
        CLoging::Inst().SetRootPath(m_dir->path());
    }
    void TearDown() override
    {
        CHttpCommunication::Exit();
        CCommunicationC::EndCommnication();
        CLoging::Inst().Destroy();
        m_dir.reset();
    }

private:
    std::unique_ptr<TempDir> m_dir;
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new NetEnvironment);

}  // namespace
