#include "Logic/scriptsManager/ScriptsManager.h"

#include "SDK/core/CLog.h"

namespace Dax {

CScriptsManager::CScriptsManager() {}

CScriptsManager::~CScriptsManager() {}

int CScriptsManager::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    Sarnik::CLog::Log("ScriptsManager.log", "no script panel for message %u (%u bytes)", id, length);
    return -1;
}

}  // namespace Dax
