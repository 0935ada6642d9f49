#pragma once
// The world player search. What stands here so far: the singleton the game
// world keeps; its answer 118111 is read by the character panels.

#include "SDK/core/Singleton.h"

namespace Dax {

class CWorldSearch : public CSingleton<CWorldSearch> {
public:
    CWorldSearch();
    virtual ~CWorldSearch();

    // 118111; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CWorldSearch(const CWorldSearch&) = delete;
    CWorldSearch& operator=(const CWorldSearch&) = delete;
};

}  // namespace Dax
