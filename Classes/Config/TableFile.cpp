/*
 * Loads a compressed table in one pass: resolve the path, read the bytes, inflate them, then hand
 * the output to a parser that stands at the first row. The row loop in the header drives the rest
 * through NextRow and RowAdvanced, which share the remembered row start. Failure lines go through
 * ConfigLog, which also feeds an optional observer. A process-wide counter lets tests make record
 * allocations fail.
 */
#include "Config/TableFile.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "Engine/Files.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/CZlibParse.h"

namespace Dax {

namespace {
// A function-local static is built on first use, so a manager constructed during static
// initialization can already log.
ConfigLogObserver& Observer() {
    static ConfigLogObserver observer;
    return observer;
}

// Negative means no limit, zero means every request is refused, and a positive value is the number
// still granted.
std::atomic<int> g_allocationsLeft{-1};
}  // namespace

void FailTableRowAllocations(int succeed) { g_allocationsLeft = succeed < 0 ? -1 : succeed; }

bool TableRowAllocationAllowed() {
    // A failed exchange reloads left, so the loop retries with the current count. Starting from 2,
    // two calls see 2 and 1 and return true, and the third sees 0 and returns false; -1 skips the
    // loop and is never changed.
    int left = g_allocationsLeft.load();
    while (left > 0 && !g_allocationsLeft.compare_exchange_weak(left, left - 1)) {
    }
    return left != 0;
}

void ConfigLog(const char* logFile, const char* format, ...) {
    char line[2048];
    va_list args;
    va_start(args, format);
    // A line longer than 2047 bytes is cut, not dropped; only a formatting error, reported as a
    // negative count, suppresses it.
    int n = std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    if (n < 0) return;
    Sarnik::CLog::Log(logFile, "%s", line);
    if (Observer()) Observer()(logFile ? logFile : "", line);
}

void SetConfigLogObserver(ConfigLogObserver observer) { Observer() = std::move(observer); }

// Members are destroyed in reverse order, so the parser goes before the inflater whose output
// buffer it was given.
struct CTableReader::Impl {
    CZlibParse zlib;
    CDataParse in;
};

CTableReader::CTableReader() : m_impl(new Impl) {}
CTableReader::~CTableReader() = default;

CDataParse& CTableReader::In() { return m_impl->in; }

// Row counters and failure text are reset first, and each return path sets m_status, which Result
// and NextRow depend on. The log settings are copied because ReportAllocationFailure needs them
// after the STableFile may be gone.
CTableReader::EStatus CTableReader::Open(const STableFile& file) {
    m_rowCount = 0;
    m_rowsStarted = 0;
    m_failure.clear();
    m_logStyle = file.logStyle;
    m_logFile = file.logFile;
    m_allocFailText = file.allocFailText;
    m_allocLogFile = file.allocLogFile.empty() ? file.logFile : file.allocLogFile;
    m_allocFailToStdout = file.allocFailToStdout;
    const std::string rel = file.RelativePath();
    engine::Files* files = engine::Files::getInstance();

    // Logs the failure line of a step: the table's own text, or the standard one of its style.
    auto fail = [&](EStatus status, const std::string& custom, const std::string& reportLine,
                    const char* classSuffix) {
        bool report = file.logStyle == ETableLog::kReport;
        m_failure = !custom.empty() ? custom : report ? reportLine : file.fileName + classSuffix;
        if (report) ReportNoFileInfo("%s", m_failure.c_str());
        ConfigLog(file.logFile.c_str(), "%s", m_failure.c_str());
        return m_status = status;
    };

    std::string full = files->fullPathForFilename(rel);
    if (full.empty() || !files->isFileExist(full))
        return fail(kNoFullPath, file.noPathText, "获取全路径失败：" + rel, "文件全路径获得失败");

    std::vector<unsigned char> bytes = files->getFileData(full);
    if (bytes.empty()) return fail(kOpenFailed, file.openFailText, "打开文件失败：" + full, "文件打开失败");

    m_impl->zlib.setReserveAndSelfGrowthSize(file.reserve, file.growth);
    if (!m_impl->zlib.Uncompress(bytes.data(), bytes.size())) {
        // Still counts as read (callers rely on it), but a broken asset must leave a trace.
        m_failure = file.fileName + "解压失败";
        ReportNoFileInfo("%s", m_failure.c_str());
        ConfigLog(file.logFile.c_str(), "%s", m_failure.c_str());
        return m_status = kNotInflated;
    }
    bytes.clear();
    bytes.shrink_to_fit();

    m_impl->in.SetData(m_impl->zlib.getOutputBuf(), static_cast<unsigned>(m_impl->zlib.getOutputBufSize()), true);
    // The read has to stay, since it moves the parser on to the row count.
    m_impl->in.ReadINT();  // header value, unused
    m_rowCount = m_impl->in.ReadINT();
    return m_status = kReady;
}

// Notes the parser position before the row is read; RowAdvanced compares against it, so the two
// must be called around the same row.
bool CTableReader::NextRow() {
    if (m_status != kReady) return false;
    if (m_rowsStarted >= m_rowCount || m_impl->in.End()) return false;
    ++m_rowsStarted;
    m_rowStart = m_impl->in.GetLength();
    return true;
}

void CTableReader::ReportAllocationFailure() {
    if (m_allocFailText.empty()) return;
    m_failure = m_allocFailText;
    if (m_logStyle == ETableLog::kReport) ReportNoFileInfo("%s", m_failure.c_str());
    ConfigLog(m_allocLogFile.c_str(), "%s", m_failure.c_str());
    if (m_allocFailToStdout) std::printf("%s\n", m_failure.c_str());
}

bool CTableReader::RowAdvanced() const { return m_impl->in.GetLength() != m_rowStart; }

void ReportSingletonMisuse(const char* file, const char* function, int line) { AssertError(file, function, line); }

}  // namespace Dax
