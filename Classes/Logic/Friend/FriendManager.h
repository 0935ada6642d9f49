#pragma once
// The hero's friends and their states. What stands here so far: the singleton
// the game world keeps; 118109 (after the current-map players) and 119250 are
// read by the friend feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CFriendManager : public CSingleton<CFriendManager> {
public:
    CFriendManager();
    virtual ~CFriendManager();

    // 118109, 119250; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CFriendManager(const CFriendManager&) = delete;
    CFriendManager& operator=(const CFriendManager&) = delete;
};

}  // namespace Dax
