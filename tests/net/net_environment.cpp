#include <gtest/gtest.h>

#include <cstdlib>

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
        char dir[] = "/tmp/valto_net_XXXXXX";
        if (mkdtemp(dir) != nullptr) CLoging::Inst().SetRootPath(dir);
    }
    void TearDown() override
    {
        CHttpCommunication::Exit();
        CCommunicationC::EndCommnication();
    }
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new NetEnvironment);

}  // namespace
