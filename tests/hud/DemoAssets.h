#pragma once
// What the tests of the demo share: the host's HUD summary as it prints it, and files of
// the dev server's base package copied to where a test's assets lie.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Kernel/AppDelegate.h"
#include "TempDir.h"
#include "devserver/DevServer.h"
#include "ui/ImageFixture.h"

namespace hudtest {

inline std::string HostSummary()
{
    const int length = valto_hudSummary(nullptr, 0);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    valto_hudSummary(&text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// Each named file must be in the package; asset(name) says where it goes.
inline void CopyBasePackage(const std::vector<std::string>& names,
                            const std::function<std::string(const std::string&)>& asset)
{
    TempDir demo("valto_demo_assets");
    devserver::DevServer servers(demo.path(), "1.0.0");
    ASSERT_TRUE(servers.ok()) << servers.error();
    const std::map<std::string, std::string> files = servers.ResourceFiles();
    for (const std::string& name : names) {
        const auto file = files.find(name);
        ASSERT_NE(file, files.end()) << name;
        ASSERT_TRUE(uiw::SaveBytes(asset(name), uiw::Bytes(file->second.begin(), file->second.end())));
    }
}

} // namespace hudtest
