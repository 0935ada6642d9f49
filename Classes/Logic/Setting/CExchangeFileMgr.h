#ifndef VALTO_LOGIC_SETTING_CEXCHANGEFILEMGR_H
#define VALTO_LOGIC_SETTING_CEXCHANGEFILEMGR_H

#include <map>
#include <string>

namespace Dax {

// Layouts whose forms are moved to fit the actual screen, read from
// "Config/database/exchange_ui_file.csv" (one layout name per line).
class CExchangeFileMgr
{
public:
    CExchangeFileMgr();
    ~CExchangeFileMgr();

    static CExchangeFileMgr* GetInstance() { return s_pInstance; }

    void Init();
    bool IsExchangeFile(std::string path) const;

private:
    static CExchangeFileMgr* s_pInstance;
    std::map<std::string, int> m_files;

    CExchangeFileMgr(const CExchangeFileMgr&) = delete;
    CExchangeFileMgr& operator=(const CExchangeFileMgr&) = delete;
};

} // namespace Dax

#endif
