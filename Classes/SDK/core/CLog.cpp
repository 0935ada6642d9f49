/*
 * Both logging calls have empty bodies, so their arguments are evaluated and dropped.
 */
#include "SDK/core/CLog.h"

namespace Sarnik {

CLog::CLog() : CSingleton(Dax::SSingletonTakeOver())
{
}

CLog::~CLog()
{
}

void CLog::Log(const char*, const char*, ...) {}

void CLog::Log_error(const char*, ...) {}

}  // namespace Sarnik
