/*
 * Loads the three bow template tables into memory and hands out their rows by kind and text key.
 * Init reads the kinds in turn; for each row NewTempEntity makes the matching class, which parses
 * itself with its own column layout, and the row then goes into that kind's block in m_tables. The
 * blocks own the templates, so a pointer from GetArrowObj is valid until Destroy clears them.
 */
#include "Logic/RoleArrow/ArrowTemMgr.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {
const char* const kLog = "CArrowTemMgr.log";

// Templates keep a pointer to this string, so it is a function-local static that outlives the
// constructor call taking it.
const std::string& LevelColumns() {
    static const std::string kinds = ColumnKinds(21, {2, 3, 4, 6, 7});
    return kinds;
}
const std::string& BowColumns() {
    static const std::string kinds = ColumnKinds(21, {1, 2, 7});
    return kinds;
}
const std::string& StarColumns() {
    static const std::string kinds = ColumnKinds(27, {1, 2, 6, 7});
    return kinds;
}
}  // namespace

bool IArrowBase::Init(CDataParse& in) {
    m_row.Read(in, *m_pColumns);
    // A bow level is keyed by the decimal text of its number, the others by their text.
    m_strKey = (*m_pColumns)[0] == 's' ? m_row.S(1) : std::to_string(m_row.I(1));
    return true;
}

CArrow::CArrow() : IArrowBase(LevelColumns()) {}
CArrow_bow::CArrow_bow() : IArrowBase(BowColumns()) {}
CArrow_star::CArrow_star() : IArrowBase(StarColumns()) {}

CArrowTemMgr::CArrowTemMgr() : CSingleton(__FILE__, "CArrowTemMgr", __LINE__) {}

CArrowTemMgr::~CArrowTemMgr() { Destroy(); }

bool CArrowTemMgr::Init() {
    for (int kind = 0; kind < kKinds; ++kind) ReadRewardData(kind);
    return true;
}

// The caller owns the returned object; the result is also null when the allocation fails.
IArrowBase* CArrowTemMgr::NewTempEntity(int kind) const {
    switch (kind) {
        case EArrow_Level: return new (std::nothrow) CArrow();
        case EArrow_Bow: return new (std::nothrow) CArrow_bow();
        case EArrow_Star: return new (std::nothrow) CArrow_star();
        default: ConfigLog(kLog, "CArrowTemMgr::_NewTempEntity : eType error! eType = %d", kind); return nullptr;
    }
}

void CArrowTemMgr::ReadRewardData(int kind) {
    static const char* const names[kKinds] = {"d_arrow.res", "d_arrow_bow.res", "d_arrow_star.res"};
    if (kind < 0 || kind >= kKinds) {
        ConfigLog(kLog, "弓箭模板数据读取错误...");
        return;
    }
    STableFile file(names[kind]);
    file.logFile = kLog;
    file.noPathText = file.openFailText = "弓箭模资源文件打开失败        文件【" + file.RelativePath() + "】";
    CTableReader table;
    if (table.Open(file) != CTableReader::kReady) return;
    SArrowTempletDataOfSingleType& block = m_tables[kind];
    block.kind = kind;
    // The announced count, set before any row is read, so it can exceed the number of templates
    // kept.
    block.rowCount = table.RowCount();
    // A row that runs past the end of the data is incomplete: dropped, and reading stops.
    while (table.NextRow()) {
        std::unique_ptr<IArrowBase> templet(TableRowAllocationAllowed() ? NewTempEntity(kind) : nullptr);
        if (!templet) return;
        templet->Init(table.In());
        // A failed row is destroyed here with its unique_ptr; the rows stored before it stay.
        if (table.In().Failed() || !table.RowAdvanced()) return;
        // Copied out first, because the next line moves the template away in the same call that
        // takes the key.
        const std::string key = templet->GetArrowID();
        InsertFirst(block.templets, key, std::move(templet));
    }
}

IArrowBase* CArrowTemMgr::GetArrowObj(int kind, const std::string& key) const {
    const SArrowTempletDataOfSingleType* block = GetTempletData(kind);
    return block ? FindRecord(block->templets, key) : nullptr;
}

const SArrowTempletDataOfSingleType* CArrowTemMgr::GetTempletData(int kind) const {
    return kind >= 0 && kind < kKinds ? &m_tables[kind] : nullptr;
}

void CArrowTemMgr::Destroy() {
    for (SArrowTempletDataOfSingleType& block : m_tables) {
        // A block without templates is skipped and keeps its kind and rowCount.
        if (block.templets.empty()) continue;
        block.templets.clear();
        block.rowCount = 0;
        block.kind = kEmptied;
    }
}

}  // namespace Dax
