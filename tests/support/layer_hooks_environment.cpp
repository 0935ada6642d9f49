// Every test binary runs with the hooks the product installs when its main
// logic is made, so the toolkit, the animations and the core services see the
// settings, texts, loader and bridge a test creates.

#include <gtest/gtest.h>

#include "World/LayerHooks.h"

namespace {

class LayerHooksEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { Dax::InstallLayerHooks(); }
};

const ::testing::Environment* const kLayerHooks = ::testing::AddGlobalTestEnvironment(new LayerHooksEnvironment);

} // namespace
