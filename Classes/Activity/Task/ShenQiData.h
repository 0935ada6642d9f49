#pragma once
// The chapter artifact: each chapter's ten bonus values, "res/d_chapter_append.res"
// (12 columns; a later row of a chapter replaces the earlier one), and the bonuses the
// hero has earned, summed over the chapters before the current main task's.

#include <string>

#include "Config/TableFile.h"
#include "SDK/core/Singleton.h"

namespace Dax {

struct ChapterData {
    enum { kValues = 10 };
    std::string strText;
    int nValue[kValues] = {};
};

class CShenQiData : public CSingleton<CShenQiData> {
public:
    CShenQiData();
    ~CShenQiData();

    // 1 when the file was read (also when it does not inflate), 0 when it is missing.
    int Init();
    // The chapter of the hero's current main task, kept as the current chapter; without
    // a main task or its template, the chapter last computed (0 before any).
    int GetShenQiNum();
    int GetCurrentChapter() const { return m_nCurrentChapter; }
    // Adds the values of every chapter before the current one into sum (not reset first).
    // A chapter the table lacks adds nothing and gets an empty record; chapters above the
    // table's highest are not walked at all.
    void GetSumData(ChapterData& sum);
    const TableMap<int, ChapterData>& GetChapters() const { return m_chapters; }

private:
    CShenQiData(const CShenQiData&) = delete;
    CShenQiData& operator=(const CShenQiData&) = delete;

    int m_nCurrentChapter = 0;
    TableMap<int, ChapterData> m_chapters;
};

}  // namespace Dax
