#include <gtest/gtest.h>

#include "SDK/net/CCommunicationC.h"

namespace {

// The network event thread is process-wide: the move report tests start it; stop
// it before static objects go away.
class ActionEnvironment : public ::testing::Environment {
public:
    void TearDown() override { CCommunicationC::EndCommnication(); }
};

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new ActionEnvironment);

}  // namespace
