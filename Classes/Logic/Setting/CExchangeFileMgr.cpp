/*
 * Keeps the layout names listed in a csv file and tells whether a given path is among them. Init
 * has to run before IsExchangeFile can find a listed name, and each run replaces the earlier list;
 * if reading fails, the list stays empty and the reason is logged. Names are cut to the same
 * length when stored and when looked up, so an overlong name still matches itself.
 */
#include "Logic/Setting/CExchangeFileMgr.h"

#include <cctype>
#include <vector>

#include "Engine/Files.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"

namespace Dax {

namespace {

const size_t kMaxNameLength = 1023;

void ReportBadList(const char* why)
{
    ReportNoFileInfo("%s", "UI转化文件管理器有问题，请把CExchangeFileMgr.log转给Torvik");
    Sarnik::CLog::Log("CExchangeFileMgr.log", "%s", why);
}

} // namespace

CExchangeFileMgr::CExchangeFileMgr() : CSingleton(SSingletonTakeOver())
{
}

CExchangeFileMgr::~CExchangeFileMgr()
{
}

void CExchangeFileMgr::Init()
{
    static const char* kList = "Config/database/exchange_ui_file.csv";
    m_files.clear();
    engine::Files* files = engine::Files::getInstance();
    std::string full = files->fullPathForFilename(kList);
    if (full.empty()) {
        ReportBadList("get the whole file path failed.");
        return;
    }
    std::vector<unsigned char> data = files->getFileData(full);
    if (data.empty()) {
        ReportBadList("open the file failed.");
        return;
    }
    if (data.size() <= 3) {
        ReportBadList("the file is wrong.");
        return;
    }
    std::string text(data.begin(), data.end());
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // Cuts at the carriage return, since with Windows line ends it would otherwise become part
        // of the stored name.
        size_t cr = line.find('\r');
        if (cr != std::string::npos)
            line.resize(cr);
        if (line.size() > kMaxNameLength)
            line.resize(kMaxNameLength);
        m_files[line] = 1;
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
}

// Drops the "ui/" prefix and stops at the first white space, so "ui/options.ui" is looked up as
// "options.ui".
bool CExchangeFileMgr::IsExchangeFile(std::string path) const
{
    std::string name;
    if (path.compare(0, 3, "ui/") == 0) {
        size_t end = 3;
        // The cast matters: std::isspace is undefined for negative char values.
        while (end < path.size() && !std::isspace(static_cast<unsigned char>(path[end])))
            ++end;
        name = path.substr(3, end - 3);
        if (name.size() > kMaxNameLength)
            name.resize(kMaxNameLength);
    }
    return m_files.count(name) != 0;
}

} // namespace Dax
