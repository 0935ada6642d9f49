#pragma once
// Cost and waiting time of opening bag and warehouse cells ("res/d_backpack_grid.res"),
// keyed "kind_cell" (kind 1 bag, 2 warehouse).

#include <string>

#include "Config/TableFile.h"
#include "SDK/core/Singleton.h"

struct SOpenCellInfo {
    std::string strKey;   // 1
    int nKept2 = 0, nKept3 = 0;
    int nWaitTime = 0;    // 4
    int nGold = 0;        // 5
    int nAmount1 = 0;     // 6
    int nAmount2 = 0;     // 7
};

class COpenCellData : public Dax::CSingleton<COpenCellData> {
public:
    COpenCellData();
    ~COpenCellData();

    // Replaces the table with the file at a relative path: 1 read, 0 missing or empty.
    int LoadFile(const char* relPath);
    void _DestroyData();
    SOpenCellInfo* GetOpenCellInfo(int kind, int cell) const;

private:
    Dax::TableMap<std::string, SOpenCellInfo> m_mapData;
};
