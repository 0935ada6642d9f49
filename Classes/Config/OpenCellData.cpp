/*
 * Loads the cell-opening table into a map with text keys and finds a record by kind and cell
 * number. The constructor calls LoadFile, which can be called again to replace the table.
 */
#include "Config/OpenCellData.h"

#include "Engine/Files.h"
#include "SDK/core/CDataParse.h"

COpenCellData::COpenCellData() : CSingleton("Classes/Config/OpenCellData", "COpenCellData", 16) {
    LoadFile("res/d_backpack_grid.res");
}

COpenCellData::~COpenCellData() {
    _DestroyData();
}

int COpenCellData::LoadFile(const char* relPath) {
    if (!relPath) return 0;
    // Cleared before the file is checked, so a missing or empty file leaves an empty table, while
    // a null path above keeps the old one.
    _DestroyData();
    const std::string path(relPath);
    // Unlike the other tables, a missing or empty file fails here without a log line.
    engine::Files* files = engine::Files::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (full.empty() || !files->isFileExist(full) || files->getFileData(full).empty()) return 0;
    // "res/d_backpack_grid.res" gives the table name "d_backpack_grid.res"; a path without a slash
    // serves as its own name.
    const std::string::size_type slash = path.find_last_of('/');
    return Dax::LoadTableRows<SOpenCellInfo>(
        Dax::STableFile(slash == std::string::npos ? path : path.substr(slash + 1), path),
        [](Dax::CDataParse& in, SOpenCellInfo& d) {
            d.strKey = in.ReadString();
            d.nKept2 = in.ReadINT();
            d.nKept3 = in.ReadINT();
            d.nWaitTime = in.ReadINT();
            d.nGold = in.ReadINT();
            d.nAmount1 = in.ReadINT();
            d.nAmount2 = in.ReadINT();
        },
        [this](std::unique_ptr<SOpenCellInfo> d) {
            const std::string key = d->strKey;
            Dax::InsertLast(m_mapData, key, std::move(d));
        });
}

void COpenCellData::_DestroyData() { m_mapData.clear(); }

// Kind 1 and cell 5 look up "1_5". The match is on text, so a file key with padding such as "1_05"
// is not found.
SOpenCellInfo* COpenCellData::GetOpenCellInfo(int kind, int cell) const {
    return Dax::FindRecord(m_mapData, std::to_string(kind) + "_" + std::to_string(cell));
}
