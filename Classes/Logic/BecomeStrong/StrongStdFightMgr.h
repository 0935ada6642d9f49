#pragma once
// The standard fight power of each hero level, from "Config/database/strengthen.xml".
// It lives as long as the become-stronger panel: made and read on each opening,
// deleted when the panel closes.

#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

struct SStdFight {
    int level = 1;
    int fight = 0;
};

class CStrongStdFightMgr : public CSingleton<CStrongStdFightMgr> {
public:
    static const char* const kFile;  // "Config/database/strengthen.xml"

    CStrongStdFightMgr();
    ~CStrongStdFightMgr();

    // True when every section was read; rows read before a bad one stay.
    bool InitCfg();
    // The standard of exactly that level, or -1.
    int GetStdFightByLevel(int level) const;
    // Deletes the rows and unregisters the table.
    void Clear();

    const std::vector<SStdFight*>& GetRows() const { return m_rows; }

private:
    std::vector<SStdFight*> m_rows;
};

}  // namespace Dax
