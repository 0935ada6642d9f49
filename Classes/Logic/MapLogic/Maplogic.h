#pragma once
// The map panel and map-change flow. What stands here so far: the singleton the
// game world routes to; client 132-134, 138-142, 200, 251 and 118112 are read by
// the map feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CMaplogic : public CSingleton<CMaplogic> {
public:
    CMaplogic();
    virtual ~CMaplogic();

    // client 132-134, 138-142, 200, 251; 118112; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CMaplogic(const CMaplogic&) = delete;
    CMaplogic& operator=(const CMaplogic&) = delete;
};

}  // namespace Dax
