#pragma once
// The shop catalogue. What stands here so far: Init, which the hero's level
// change runs at every fifth level so that the level-bound goods are offered
// again; the catalogue pages come with the shop feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CShop : public CSingleton<CShop> {
public:
    CShop();
    ~CShop();

    // 105101-105106, 136104; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Rebuilds the catalogue for the hero's level.
    void Init();
    int GetInitCount() const { return m_nInits; }

private:
    CShop(const CShop&) = delete;
    CShop& operator=(const CShop&) = delete;

    int m_nInits = 0;
};

}  // namespace Dax
