#pragma once
// The script panels. Until the script subsystem stands no panel takes a message:
// every id is logged and answered with -1, so that the game world answers 148102
// itself.

#include "SDK/core/Singleton.h"

namespace Dax {

class CScriptsManager : public CSingleton<CScriptsManager> {
public:
    CScriptsManager();
    virtual ~CScriptsManager();

    // 0 or more when a script panel took the message; -1 otherwise.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CScriptsManager(const CScriptsManager&) = delete;
    CScriptsManager& operator=(const CScriptsManager&) = delete;
};

}  // namespace Dax
