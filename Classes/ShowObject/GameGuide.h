#ifndef VALTO_SHOWOBJECT_GAMEGUIDE_H
#define VALTO_SHOWOBJECT_GAMEGUIDE_H

#include <set>

#include "SDK/core/Singleton.h"

namespace Dax {

// The tutorial and the function-unlock gate. What stands here so far: the gate
// every feature asks before it shows an unlockable function; the unlock
// messages and the tutorial steps come with the guidance feature.
class CGameGuide : public CSingleton<CGameGuide>
{
public:
    CGameGuide();
    ~CGameGuide();

    // True when the function is unlocked.
    bool GetFunIsOpen(int id) const { return m_open.count(id) != 0; }
    void SetFunOpen(int id, bool open);

private:
    CGameGuide(const CGameGuide&) = delete;
    CGameGuide& operator=(const CGameGuide&) = delete;

    std::set<int> m_open;
};

} // namespace Dax

#endif
