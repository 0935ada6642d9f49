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

    // Rebuilds the catalogue for the hero's level.
    void Init();
    int GetInitCount() const { return m_nInits; }
    // The shop messages the game world hands on. The shop feature reads them;
    // until it comes they change nothing.
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CShop(const CShop&) = delete;
    CShop& operator=(const CShop&) = delete;

    int m_nInits = 0;
};

}  // namespace Dax
