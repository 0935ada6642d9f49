/*
 * Loads the VIP privilege rows of d_vip.res and looks them up by VIP type. Init empties the list,
 * opens the table and turns each table row into a heap record through ReadRow, adding it only once
 * the stream reports no failure. GetVipData scans these records in file order; the pointer it
 * returns belongs to the manager and must not be kept across another Init. GetInstance builds the
 * single object on demand and leaves its end to an exit handler.
 */
#include "Logic/Shop/VipAuthorityDataMgr.h"

#include <cstdlib>
#include <new>

#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"

namespace Dax {

namespace {

const char* const kLog = "VipData.log";
const char* const kReport = "Vip数据有错误，请查看日志文件";

// Columns are known only by their order, so the reads must stay in the file's sequence. The two
// reads whose result is dropped step over columns the record does not hold; without them each
// later field would take its neighbour's value.
void ReadRow(CDataParse& in, VipAuthorityData& row)
{
    row.type = in.ReadUINT();
    row.name = in.ReadString();
    row.text = in.ReadString();
    row.param1 = in.ReadINT();
    row.param2 = in.ReadINT();
    row.giftItemId = in.ReadINT();
    row.rewardAmount1 = in.ReadINT();
    row.rewardAmount5 = in.ReadINT();
    row.param3 = in.ReadINT();
    row.param4 = static_cast<unsigned char>(in.ReadINT());
    in.ReadINT();
    row.param5 = in.ReadINT();
    row.flag1 = in.ReadINT() != 0;
    row.flag2 = in.ReadINT() != 0;
    row.extraZoneEntries = static_cast<unsigned char>(in.ReadINT());
    in.ReadString();
    row.rankValue = in.ReadINT();
}

}  // namespace

CVipAuthorityDataMgr::CVipAuthorityDataMgr() {}

CVipAuthorityDataMgr::~CVipAuthorityDataMgr() {}

CVipAuthorityDataMgr* CVipAuthorityDataMgr::GetInstance()
{
    if (!CSingleton<CVipAuthorityDataMgr>::GetInstance()) {
        // A function static is initialised once, so the exit handler is registered a single time
        // even if the instance has to be made again.
        static const bool s_registered = std::atexit(&DestroyAtExit) == 0;
        (void)s_registered;
        Create();
    }
    return CSingleton<CVipAuthorityDataMgr>::GetInstance();
}

void CVipAuthorityDataMgr::DestroyAtExit()
{
    DestroyInstance();
}

void CVipAuthorityDataMgr::Init()
{
    ++m_nInits;
    m_rows.clear();
    STableFile file("d_vip.res");
    file.logFile = kLog;
    CTableReader table;
    if (table.Open(file) == CTableReader::kNoFullPath || table.Status() == CTableReader::kOpenFailed) {
        ReportNoFileInfo("%s", kReport);
        Sarnik::CLog::Log(kLog, "vip数据资源文件打开失败        文件【%s】", file.RelativePath().c_str());
        return;
    }
    // Any other status leaves the table empty, without a log line.
    if (table.Status() != CTableReader::kReady)
        return;
    while (table.NextRow()) {
        std::unique_ptr<VipAuthorityData> row(TableRowAllocationAllowed() ? new (std::nothrow) VipAuthorityData()
                                                                          : nullptr);
        if (!row) {
            // Out of memory: the rows read so far stay.
            ReportNoFileInfo("%s", kReport);
            ConfigLog(kLog, "全局数据,据模板空间申请失败    当前编号:【%d】    总编号【%d】", static_cast<int>(m_rows.size()),
                      table.RowCount());
            return;
        }
        ReadRow(table.In(), *row);
        // Tested before the push: the unique_ptr frees the half-read record on the way out.
        if (table.In().Failed()) {
            Sarnik::CLog::Log(kLog, "row %d of %d ends with the file: dropped", static_cast<int>(m_rows.size()),
                              table.RowCount());
            break;
        }
        m_rows.push_back(std::move(row));
    }
}

const VipAuthorityData* CVipAuthorityDataMgr::GetVipData(int vipType) const
{
    if (vipType < 1 || vipType > 103) {
        ReportNoFileInfo("%s", kReport);
        Sarnik::CLog::Log(kLog, "the vip type is unreason.");
        return nullptr;
    }
    // A type within the range but without a row gives null silently, so callers have to test the
    // result.
    for (const auto& row : m_rows)
        if (row->type == static_cast<unsigned int>(vipType))
            return row.get();
    return nullptr;
}

}  // namespace Dax
