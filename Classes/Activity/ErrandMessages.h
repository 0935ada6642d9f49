#pragma once
// What the errand actions say: a request carrying one 64-bit id, a client
// message carrying an NPC template and a task id, and a report of a UI text on
// the public bus.

namespace Dax {
namespace errand {

void SendIdRequest(unsigned int msgId, unsigned long long id);
void PostNpcWindow(unsigned int msgId, int npcTemplateId, int taskId);
void Report(int textId);

}  // namespace errand
}  // namespace Dax
