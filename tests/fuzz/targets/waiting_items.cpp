// The task state's reader of the provisional package's waiting items (120103, and the
// empty 120108). First byte picks the message; the rest is the payload. Whatever the
// bytes, the list changes only as a whole and only together with the 259 that opens the
// window; every record is there and its attributes were read from the payload.

#include <vector>

#include "TaskBookQueue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CProducerAndConsumer& queue = *fuzz::TaskBookQueue();
    Dax::CRoleTask& tasks = *Dax::CRoleTask::GetInstance();
    fuzz::InputCursor in(data, size);
    const unsigned id = in.Byte() % 8 == 7 ? 120108u : 120103u;
    const size_t length = in.RestSize();
    const std::vector<Dax::ItemInfo*> before = tasks.GetAbleActList();
    fuzz::Check(tasks.MessageProc(id, in.Rest(), static_cast<unsigned>(length)), "a task id refused");
    const std::vector<unsigned> posted = fuzz::PostedIds(queue);
    const std::vector<Dax::ItemInfo*>& after = tasks.GetAbleActList();
    const bool opened = posted == std::vector<unsigned>{259};
    fuzz::Check(posted.empty() || opened || posted == std::vector<unsigned>{261}, "posted something else");
    if (opened) {
        fuzz::Reached();
        fuzz::Check(!after.empty(), "opened on an empty list");
        // Each record takes at least 31 bytes after the 16-bit count.
        fuzz::Check(after.size() * 31 + 2 <= length, "more records than the payload holds");
        for (const Dax::ItemInfo* record : after) {
            fuzz::Check(record != nullptr, "a missing record");
            fuzz::Check(record->vecAttributes.size() * 8 <= length, "more attributes than the payload holds");
        }
    } else {
        fuzz::Check(after == before, "the list changed without opening the window");
    }
    fuzz::AfterInput();
    return 0;
}
