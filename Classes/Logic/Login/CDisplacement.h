#ifndef VALTO_LOGIC_LOGIN_CDISPLACEMENT_H
#define VALTO_LOGIC_LOGIN_CDISPLACEMENT_H

#include "SDK/core/Singleton.h"

namespace Dax {

// The logged-in-elsewhere and network-error dialogs. Created by the first
// login world and kept to the end of the run.
class CDisplacement : public CSingleton<CDisplacement>
{
public:
    CDisplacement();
    ~CDisplacement();

    static CDisplacement* Getinstance() { return GetInstance(); }

    // Prepares it for a new login world.
    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CDisplacement(const CDisplacement&) = delete;
    CDisplacement& operator=(const CDisplacement&) = delete;
};

} // namespace Dax

#endif
