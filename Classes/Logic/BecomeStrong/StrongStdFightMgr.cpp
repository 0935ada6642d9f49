/*
 * Reads one row for each section of the table file and answers lookups by exact level. The rows
 * are owned here through raw pointers, which Clear deletes, also from the destructor.
 */
#include "Logic/BecomeStrong/StrongStdFightMgr.h"

#include <string>

#include "Engine/Files.h"
#include "SDK/core/CLoging.h"
#include "SDK/xml/CXmlParser.h"

namespace Dax {

const char* const CStrongStdFightMgr::kFile = "Config/database/strengthen.xml";

namespace {
const char* const kLog = "BecomeStrong.log";
}

CStrongStdFightMgr::CStrongStdFightMgr() {}

CStrongStdFightMgr::~CStrongStdFightMgr()
{
    Clear();
}

bool CStrongStdFightMgr::InitCfg()
{
    CXmlParser parser;
    std::vector<std::string> sections;
    if (!parser.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename(kFile)) || !parser.GetApps(sections)) {
        CLoging::Inst().Log(kLog, "%s", "the standard fight table cannot be read");
        return false;
    }
    for (const std::string& section : sections) {
        // The row joins the list only when both values were read; until then it has to be deleted
        // by hand on failure.
        SStdFight* row = new SStdFight();
        if (!parser.GetInt(row->level, section, "level") || !parser.GetInt(row->fight, section, "fight")) {
            delete row;
            CLoging::Inst().Log(kLog, "the standard fight section %s lacks a value", section.c_str());
            return false;
        }
        m_rows.push_back(row);
    }
    return true;
}

// Scans in file order, so the first of two rows with the same level wins.
int CStrongStdFightMgr::GetStdFightByLevel(int level) const
{
    for (const SStdFight* row : m_rows)
        if (row->level == level)
            return row->fight;
    return -1;
}

void CStrongStdFightMgr::Clear()
{
    for (SStdFight* row : m_rows)
        delete row;
    m_rows.clear();
    Unregister();
}

}  // namespace Dax
