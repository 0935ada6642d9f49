// The readers of the NPC talk messages 184 (task dialog) and 183 (function dialog): an
// NPC template id and a value. Whatever the bytes, a read either fails and leaves the
// record as it was, or takes the first eight bytes as the two values; the dialogs keep
// their NPC and task when a message is dropped.

#include "FuzzSupport.h"
#include "Logic/NpcDialog/FuncNpcUI.h"
#include "Logic/NpcDialog/TaskNpcUI.h"

namespace {

uint32_t BE32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Dax::CTaskNpcUI* s_task = new Dax::CTaskNpcUI();
    static Dax::CFuncNpcUI* s_func = new Dax::CFuncNpcUI();
    const void* payload = size ? data : nullptr;
    const unsigned length = static_cast<unsigned>(size);
    Dax::SNpcTalk talk;
    talk.nNpcId = -3;
    talk.nValue = -4;
    if (!talk.Read(184, payload, length)) {
        fuzz::Check(size < 8, "a message holding both values was dropped");
        fuzz::Check(talk.nNpcId == -3 && talk.nValue == -4, "a dropped message changed the record");
        const int npc = s_task->GetNpcId(), task = s_task->GetTaskId(), funcNpc = s_func->GetNpcId();
        fuzz::Check(s_task->MessageProc(184, payload, length) == 0, "a dropped 184 was handled");
        s_func->MessageProc(183, payload, length);
        fuzz::Check(s_task->GetNpcId() == npc && s_task->GetTaskId() == task, "a dropped 184 changed the dialog");
        fuzz::Check(s_func->GetNpcId() == funcNpc, "a dropped 183 changed the dialog");
        return 0;
    }
    fuzz::Check(size >= 8, "a message shorter than its fields was read");
    fuzz::Check(talk.nNpcId == static_cast<int>(BE32(data)), "the NPC is not the first field");
    fuzz::Check(talk.nValue == static_cast<int>(BE32(data + 4)), "the value is not the second field");
    // No templates here: the dialogs store the ids and open nothing.
    s_task->MessageProc(184, payload, length);
    fuzz::Check(s_task->GetNpcId() == talk.nNpcId && s_task->GetTaskId() == talk.nValue, "184 was not stored");
    fuzz::Check(s_func->MessageProc(183, payload, length) == 0, "183 answers 0");
    fuzz::Check(s_func->GetNpcId() == talk.nNpcId, "183 was not stored");
    fuzz::Reached();
    return 0;
}
