#pragma once
// The UI text table "Config/database/Language.csv": one text per numeric id.

#include <string>

#include "Config/TableFile.h"

namespace Dax {

struct SLanguage {
    int id = 0;
    std::string text;
};

class CLanguageWords : public CTableSingleton<CLanguageWords> {
public:
    CLanguageWords();
    ~CLanguageWords();

    int Init();
    void Clear();

    // A copy of the id's text; empty when the id is not held.
    std::string GetLanguageData(int id) const;
    // The stored text (valid until Clear or destruction), or fallback itself.
    const char* GetLanguageData(int id, const char* fallback) const;

    std::size_t Size() const { return m_mapData.size(); }

private:
    int ParseData(const std::string& bytes);

    TableMap<int, SLanguage> m_mapData;
};

// The UI text of an id; empty when the table is not loaded or does not hold the id.
std::string UIText(int id);
// Appends number in decimal, then the UI text of unitId, to text without a temporary:
// countdowns refill the same string every second.
void AppendUICount(std::string& text, long long number, int unitId);

}  // namespace Dax
