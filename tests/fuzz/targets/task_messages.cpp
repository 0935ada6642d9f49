// The task book's readers of the task messages (117101-117103, 120101-120118). The
// first byte picks the message; the rest is the payload. Whatever the bytes, the book
// posts only its own client messages, its lists never hold more records than the
// payload had room for, and the conquer selection stays on a task of the list, on 0 or
// where it was.

#include <vector>

#include "TaskBookQueue.h"
#include "Activity/Task/RoleTask.h"
#include "Message/MsgIds.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"

namespace {

const unsigned kIds[] = {117101, 117102, 117103, 120101, 120102, 120103, 120104, 120105, 120106, 120107, 120108,
                         120109, 120110, 120111, 120112, 120113, 120114, 120115, 120116, 120117, 120118};

bool TheBooks(unsigned id)
{
    for (unsigned own : {240u, 259u, 261u, 375u, 411u, 412u, 413u, 115u, 460u})
        if (id == own) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CProducerAndConsumer& queue = *fuzz::TaskBookQueue();
    Dax::CRoleTask& book = *Dax::CRoleTask::GetInstance();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % (sizeof(kIds) / sizeof(kIds[0]))];
    const size_t length = in.RestSize();
    const size_t mainBefore = book.GetMainList().size();
    const size_t dailyBefore = book.GetDailyList().size();
    const size_t conquerBefore = book.GetConquerTask().size();
    const size_t huntBefore = book.GetTreasureHuntList().size();
    const size_t ableBefore = book.GetAbleActList().size();
    const size_t rankBefore = book.GetRankTaskList().size();
    const unsigned long long selectedBefore = book.GetSelectTaFaID();
    fuzz::Check(book.MessageProc(id, in.Rest(), static_cast<unsigned>(length)), "a task id refused");
    const std::vector<unsigned> posted = fuzz::PostedIds(queue);
    for (unsigned own : posted) fuzz::Check(TheBooks(own), "posted another feature's message");

    // The smallest records: main 11 bytes, daily 20, conquer and palace hunt 40, package
    // item 31, rank task 6.
    auto grewWithin = [length](size_t before, size_t after, size_t smallest) {
        return after <= before || (after - before) * smallest <= length;
    };
    fuzz::Check(grewWithin(mainBefore, book.GetMainList().size(), 11), "more main tasks than the payload holds");
    fuzz::Check(grewWithin(dailyBefore, book.GetDailyList().size(), 20), "more daily tasks than the payload holds");
    fuzz::Check(grewWithin(conquerBefore, book.GetConquerTask().size(), 40), "more conquer tasks than the payload holds");
    fuzz::Check(grewWithin(huntBefore, book.GetTreasureHuntList().size(), 40), "more hunts than the payload holds");
    fuzz::Check(grewWithin(ableBefore, book.GetAbleActList().size(), 31), "more items than the payload holds");
    fuzz::Check(grewWithin(rankBefore, book.GetRankTaskList().size(), 6), "more rank tasks than the payload holds");
    const unsigned long long selected = book.GetSelectTaFaID();
    bool onAList = selected == 0 || selected == selectedBefore;
    for (const auto& task : book.GetConquerTask()) onAList = onAList || task->instanceId == selected;
    fuzz::Check(onAList, "the selection names no task");
    // Taken: a list, the selection or the book's posts moved (a dropped message moves none).
    if (!posted.empty() || selected != selectedBefore || book.GetMainList().size() != mainBefore ||
        book.GetDailyList().size() != dailyBefore || book.GetConquerTask().size() != conquerBefore ||
        book.GetTreasureHuntList().size() != huntBefore || book.GetAbleActList().size() != ableBefore ||
        book.GetRankTaskList().size() != rankBefore)
        fuzz::Reached();
    fuzz::AfterInput();
    return 0;
}
