/*
 * Loads the bonus values of the chapters from a table and sums those of the chapters before the
 * hero's current one. Init fills the chapter map. GetSumData first calls GetShenQiNum, which takes
 * the main task id from the role's task book and the chapter from that task's template in the task
 * manager, so the stored chapter is refreshed before the sum is taken.
 */
#include "Activity/Task/ShenQiData.h"

#include <algorithm>

#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Activity/Task/TaskTableRows.h"
#include "Engine/Files.h"

namespace Dax {

namespace {
const char* const kTable = "d_chapter_append.res";
}

CShenQiData::CShenQiData() : CSingleton("Classes/Activity/Task/ShenQiData", "CShenQiData", 16) {}

CShenQiData::~CShenQiData() {}

int CShenQiData::Init() {
    STableFile file(kTable);
    // The missing path and the unreadable file are logged to two different files.
    engine::Files* files = engine::Files::getInstance();
    const std::string full = files->fullPathForFilename(file.RelativePath());
    if (full.empty() || !files->isFileExist(full)) {
        ConfigLog("ShenQiData.log", "%s", (file.fileName + "文件全路径获得失败").c_str());
        return 0;
    }
    file.logFile = "Config.ShenQiData";
    CTableReader table;
    table.Open(file);
    TableMap<int, ChapterData>& chapters = m_chapters;
    ReadTaskRows<std::pair<int, ChapterData>>(
        table, [] { return new (std::nothrow) std::pair<int, ChapterData>(); },
        [](CDataParse& in, std::pair<int, ChapterData>& row) {
            // The reads follow the column order: chapter, text, then ten values. Dropping or
            // swapping one shifts what the later fields receive.
            row.first = static_cast<int>(in.ReadUINT());
            row.second.strText = in.ReadString();
            for (int& value : row.second.nValue) value = static_cast<int>(in.ReadUINT());
        },
        [&chapters](std::unique_ptr<std::pair<int, ChapterData>> row) {
            InsertLast(chapters, row->first, std::unique_ptr<ChapterData>(new ChapterData(std::move(row->second))));
        },
        [](int) {});
    return table.Result();
}

int CShenQiData::GetShenQiNum() {
    int taskId = 0;
    unsigned char state = 0;
    CRoleTask* book = CRoleTask::GetInstance();
    if (!book || !book->GetMainTaskID(taskId, state)) {
        ConfigLog("TaskUI.log", "获取主角当前主线任务信息失败...");
        return m_nCurrentChapter;
    }
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    // A null template passes through the cast as null, and the stored chapter then stays as it
    // was.
    const CMainTask* task =
        tasks ? dynamic_cast<const CMainTask*>(tasks->GetTaskTempletObj(ETask_Main, static_cast<unsigned>(taskId)))
              : nullptr;
    if (task) m_nCurrentChapter = task->Get_Chapter();
    return m_nCurrentChapter;
}

void CShenQiData::GetSumData(ChapterData& sum) {
    const int current = GetShenQiNum();
    // An empty map has no last element, so rbegin below must not be reached with one.
    if (m_chapters.empty()) return;
    // A chapter number can be huge: nothing above the table's highest is walked or made.
    const long long last = std::min<long long>(static_cast<long long>(current) - 1, m_chapters.rbegin()->first);
    for (long long chapter = 0; chapter <= last; ++chapter) {
        std::unique_ptr<ChapterData>& data = m_chapters[static_cast<int>(chapter)];
        if (!data) data.reset(new ChapterData());
        // The values come from the table unchecked: the sum wraps instead of overflowing.
        for (int i = 0; i < ChapterData::kValues; ++i)
            sum.nValue[i] = static_cast<int>(static_cast<unsigned>(sum.nValue[i]) + static_cast<unsigned>(data->nValue[i]));
    }
}

}  // namespace Dax
