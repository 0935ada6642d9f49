#pragma once
// Shared loading of the zlib-compressed ".res" tables and the manager pattern.
//
// A manager loads its table like this:
//
//   int CBuffDataMgr::Init() {
//       STableFile file("d_buff.res");
//       return LoadTableRows<SBuffData>(file,
//           [](CDataParse& in, SBuffData& row) { row.id = in.ReadINT(); ... },
//           [this](std::unique_ptr<SBuffData> row) {
//               int id = row->id;  // read before the move: argument order is unspecified
//               InsertFirst(m_mapData, id, std::move(row)); });
//   }
//
// and registers itself through CTableSingleton:
//
//   class CBuffDataMgr : public CTableSingleton<CBuffDataMgr> { ... };
//   CBuffDataMgr::CBuffDataMgr()
//       : CSingleton("Classes/Config/BuffDataMgr", "CBuffDataMgr", __LINE__) { Init(); }

#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

// Diagnostic line of the configuration managers: formatted, then handed to the class
// logger Sarnik::CLog (which writes nothing) and to the observer, if one is set.
void ConfigLog(const char* logFile, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Observer of ConfigLog lines (file, text); empty function removes it. Main thread.
typedef std::function<void(const std::string&, const std::string&)> ConfigLogObserver;
void SetConfigLogObserver(ConfigLogObserver observer);

// Where a loader's failure lines go.
enum class ETableLog {
    kClassLog,  // "<file name>文件全路径获得失败" / "<file name>文件打开失败" to the class logger
    kReport,    // "获取全路径失败：<relative path>" / "打开文件失败：<full path>" via ReportNoFileInfo
                // and the table's own log file
};

struct STableFile {
    // fileName is the bare name ("d_buff.res"); the path read is "res/" + fileName
    // unless relPath is given (e.g. "res/d_equip_append.res" passed by a caller).
    explicit STableFile(std::string fileName_, std::string relPath_ = std::string())
        : fileName(std::move(fileName_)), relPath(std::move(relPath_)) {}

    std::string fileName;
    std::string relPath;
    std::string logFile = "Config.log";
    ETableLog logStyle = ETableLog::kClassLog;
    unsigned reserve = 4095;  // inflater's first output size
    unsigned growth = 4095;   // inflater's growth step
    // When set, logged instead of the standard missing-file / unreadable-file line.
    std::string noPathText;
    std::string openFailText;
    // When set, logged (in the table's style) when a record cannot be allocated.
    std::string allocFailText;
    // Where that line goes when it is not logFile.
    std::string allocLogFile;
    // The line is also printed on the standard output.
    bool allocFailToStdout = false;

    std::string RelativePath() const { return relPath.empty() ? "res/" + fileName : relPath; }
};

// An opened and inflated table positioned at its first row.
class CTableReader {
public:
    enum EStatus {
        kNotOpened,
        kNoFullPath,    // loader answers 0
        kOpenFailed,    // loader answers 0
        kNotInflated,   // loader answers 1, no rows
        kReady,
    };

    CTableReader();
    ~CTableReader();
    CTableReader(const CTableReader&) = delete;
    CTableReader& operator=(const CTableReader&) = delete;

    // Resolves, reads and inflates the file, logs a failure, reads the header value
    // and the row count. Returns the status.
    EStatus Open(const STableFile& file);
    EStatus Status() const { return m_status; }

    // The loader's answer for the status so far (1 read, 0 missing / unreadable).
    int Result() const { return (m_status == kNoFullPath || m_status == kOpenFailed) ? 0 : 1; }

    int RowCount() const { return m_rowCount; }
    // The failure line that was logged, empty when none.
    const std::string& FailureText() const { return m_failure; }

    // True while another row should be read: rows remain by the count and the data
    // has not ended, so an oversized count cannot make the loader run on forever.
    bool NextRow();
    // After reading a row: false when the row consumed nothing (only zeros were read).
    bool RowAdvanced() const;

    CDataParse& In();

    // Logs the table's allocation failure text, when it has one.
    void ReportAllocationFailure();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    EStatus m_status = kNotOpened;
    int m_rowCount = 0;
    int m_rowsStarted = 0;
    unsigned m_rowStart = 0;
    std::string m_failure;
    ETableLog m_logStyle = ETableLog::kClassLog;
    std::string m_logFile;
    std::string m_allocFailText;
    std::string m_allocLogFile;
    bool m_allocFailToStdout = false;
};

// Tests: after `succeed` more record allocations of the row loop every further one
// fails, as when memory runs out; a negative value lets them succeed again.
void FailTableRowAllocations(int succeed);
// False when the row loop must act as if the record could not be allocated.
bool TableRowAllocationAllowed();

// The shared row loop. read(CDataParse&, Record&) fills a zeroed record; store(std::unique_ptr<Record>)
// keeps it. Returns 1 when the table was read (also when empty or not inflating), 0 when the file is
// missing or unreadable or a record cannot be allocated (rows stored so far stay).
// It runs on a table the caller opened (to act on the status first) or opens the file itself.
template <class Record, class ReadFn, class StoreFn>
int LoadTableRows(CTableReader& table, ReadFn read, StoreFn store) {
    if (table.Status() != CTableReader::kReady) return table.Result();
    while (table.NextRow()) {
        std::unique_ptr<Record> row(TableRowAllocationAllowed() ? new (std::nothrow) Record() : nullptr);
        if (!row) {
            table.ReportAllocationFailure();
            return 0;
        }
        read(table.In(), *row);
        if (!table.RowAdvanced()) break;
        store(std::move(row));
    }
    return 1;
}

template <class Record, class ReadFn, class StoreFn>
int LoadTableRows(const STableFile& file, ReadFn read, StoreFn store) {
    CTableReader table;
    table.Open(file);
    return LoadTableRows<Record>(table, std::move(read), std::move(store));
}

// Containers of owned records; lookups hand out the record or null.
template <class Key, class Record>
using TableMap = std::map<Key, std::unique_ptr<Record>>;

// The first record of a key wins; a later row of the same key is dropped.
template <class Key, class Record>
bool InsertFirst(TableMap<Key, Record>& map, const Key& key, std::unique_ptr<Record> row) {
    return map.emplace(key, std::move(row)).second;
}

// The last record of a key wins.
template <class Key, class Record>
void InsertLast(TableMap<Key, Record>& map, const Key& key, std::unique_ptr<Record> row) {
    map[key] = std::move(row);
}

template <class Key, class Record>
Record* FindRecord(const TableMap<Key, Record>& map, const Key& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}

// Shows the "Assert error" box with "%s function:%s line:%d".
void ReportSingletonMisuse(const char* file, const char* function, int line);

// The table managers' name for the module singleton template.
template <class T>
using CTableSingleton = CSingleton<T>;

}  // namespace Dax
