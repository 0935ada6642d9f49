#pragma once
// What the SDK natives report about the login and the hero. They run on Java
// threads while the main thread changes the login data and the hero, so they
// never read those: the main thread publishes a copy here when a value changes
// and the natives read only the copy.

#include <cstdint>
#include <mutex>
#include <string>

namespace Dax {

struct SPlatformSnapshot {
    bool hasLogin = false;   // the login data exists
    int zoneId = -1;         // of the login data
    std::string zoneName;    // of the login data
    std::string account;     // the platform user name: channel prefix + account name
    bool hasHero = false;    // the hero exists and its enter data has arrived (id != 0)
    int level = 0;
    unsigned long long roleId = 0;
    std::string roleName;

    bool operator==(const SPlatformSnapshot& other) const;
    bool operator!=(const SPlatformSnapshot& other) const { return !(*this == other); }
};

class CPlatformSnapshot {
public:
    // Main thread: reads the login data and the hero and publishes them when they
    // differ from what was published last. The main logic calls it every frame.
    static void Refresh();

    // Any thread: a copy of the published values.
    static SPlatformSnapshot Read();

private:
    static void Publish(const SPlatformSnapshot& fresh);

    static std::mutex s_lock;
    static SPlatformSnapshot s_shared;     // guarded by s_lock
    static SPlatformSnapshot s_published;  // main thread only: what s_shared holds
};

} // namespace Dax
