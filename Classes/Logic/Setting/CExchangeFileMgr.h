#ifndef VALTO_LOGIC_SETTING_CEXCHANGEFILEMGR_H
#define VALTO_LOGIC_SETTING_CEXCHANGEFILEMGR_H

#include <map>
#include <string>

#include "SDK/core/Singleton.h"

namespace Dax {

// Layouts whose forms are moved to fit the actual screen, read from
// "Config/database/exchange_ui_file.csv" (one layout name per line).
class CExchangeFileMgr : public CSingleton<CExchangeFileMgr>
{
public:
    CExchangeFileMgr();
    ~CExchangeFileMgr();

    void Init();
    bool IsExchangeFile(std::string path) const;

private:
    std::map<std::string, int> m_files;

    CExchangeFileMgr(const CExchangeFileMgr&) = delete;
    CExchangeFileMgr& operator=(const CExchangeFileMgr&) = delete;
};

} // namespace Dax

#endif
