#include "SDK/core/CLog.h"

namespace Sarnik {

CLog* CLog::pLogInstance = nullptr;

CLog::CLog()
{
    pLogInstance = this;
}

CLog::~CLog()
{
    if (pLogInstance == this) pLogInstance = nullptr;
}

void CLog::Log(const char*, const char*, ...) {}

void CLog::Log_error(const char*, ...) {}

}  // namespace Sarnik
