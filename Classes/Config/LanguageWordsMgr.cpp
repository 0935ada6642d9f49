#include "Config/LanguageWordsMgr.h"

#include <charconv>
#include <new>
#include <vector>

#include "Engine/Files.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "CLanguageWords.log";
const char* const kPath = "Config/database/Language.csv";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
        text.replace(pos, from.size(), to);
}

}  // namespace

CLanguageWords::CLanguageWords() : CSingleton("Classes/Config/LanguageWordsMgr", "CLanguageWords", __LINE__) {
    Init();
}

CLanguageWords::~CLanguageWords() { Clear(); }

int CLanguageWords::Init() {
    engine::Files* files = engine::Files::getInstance();
    std::string full = files->fullPathForFilename(kPath);
    if (full.empty() || !files->isFileExist(full)) {
        ConfigLog(kLog, "Language.csv文件全路径获得失败");
        return 0;
    }
    std::vector<unsigned char> bytes = files->getFileData(full);
    if (bytes.empty()) {
        ConfigLog(kLog, "Language.csv文件打开失败");
        return 0;
    }
    return ParseData(std::string(bytes.begin(), bytes.end()));
}

int CLanguageWords::ParseData(const std::string& bytes) {
    // Too short for a byte-order mark and a row, whether or not it starts with one.
    if (bytes.size() <= 3) {
        ConfigLog(kLog, "Language.csv文件错误");
        return 0;
    }
    // Skip the byte-order mark only when it is one: a file saved without it keeps its first row.
    std::size_t pos = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (pos < bytes.size()) {
        std::size_t lf = bytes.find('\n', pos);
        std::size_t end = lf == std::string::npos ? bytes.size() : lf;
        std::string line = bytes.substr(pos, end - pos);
        pos = lf == std::string::npos ? bytes.size() : lf + 1;

        // Only the carriage return of a CRLF line end goes: a file saved with LF endings, or
        // a last line without one, keeps its last character.
        if (!line.empty() && line.back() == '\r') line.pop_back();

        std::size_t comma = line.find(',');
        std::string idText = comma == std::string::npos ? line : line.substr(0, comma);
        std::string text = comma == std::string::npos ? line : line.substr(comma + 1);
        ReplaceAll(text, "\\n", "\n");
        ReplaceAll(text, "\\r", "\r");

        std::unique_ptr<SLanguage> row(TableRowAllocationAllowed() ? new (std::nothrow) SLanguage() : nullptr);
        if (!row) {
            ConfigLog(kLog, "new SLanguage分配空间失败");
            return 0;
        }
        row->id = StringToInt(idText.c_str());
        row->text = std::move(text);
        int id = row->id;
        if (!InsertFirst(m_mapData, id, std::move(row))) ConfigLog(kLog, "有重复数据 id:%d", id);
    }
    return 1;
}

void CLanguageWords::Clear() { m_mapData.clear(); }

std::string CLanguageWords::GetLanguageData(int id) const {
    const SLanguage* row = FindRecord(m_mapData, id);
    return row ? row->text : std::string();
}

std::string UIText(int id) {
    const CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

void AppendUICount(std::string& text, long long number, int unitId) {
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, end.ptr);
    if (const CLanguageWords* words = CLanguageWords::GetInstance())
        text.append(words->GetLanguageData(unitId, ""));
}

const char* CLanguageWords::GetLanguageData(int id, const char* fallback) const {
    const SLanguage* row = FindRecord(m_mapData, id);
    return row ? row->text.c_str() : fallback;
}

}  // namespace Dax
