#pragma once
// Cost and waiting time of opening bag and warehouse cells ("res/d_backpack_grid.res"),
// keyed "kind_cell" (kind 1 bag, 2 warehouse).

#include <string>

#include "Config/TableFile.h"

struct SOpenCellInfo {
    std::string strKey;   // 1
    int nKept2 = 0, nKept3 = 0;
    int nWaitTime = 0;    // 4
    int nGold = 0;        // 5
    int nAmount1 = 0;     // 6
    int nAmount2 = 0;     // 7
};

class COpenCellData {
public:
    COpenCellData();
    ~COpenCellData();

    static COpenCellData* GetInstance() { return s_pInstance; }

    // Replaces the table with the file at a relative path: 1 read, 0 missing or empty.
    int LoadFile(const char* relPath);
    void _DestroyData();
    SOpenCellInfo* GetOpenCellInfo(int kind, int cell) const;

private:
    static COpenCellData* s_pInstance;
    Dax::TableMap<std::string, SOpenCellInfo> m_mapData;
};
