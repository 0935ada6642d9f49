#pragma once
// The client's natives as the Java side calls them: through com/morvane77/NativeCaller,
// which runs each call on a Java thread of its own. A native that is missing or was
// registered with another signature makes the call fail the test.

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "Utility/CProducerAndConsumer.h"

namespace bridgetest {

int CallStartGame(const std::optional<std::string>& token, const std::optional<std::string>& name, jlong userId,
                  jlong extra);
// As above with the name given as UTF-16 units (to hand over what UTF-8 cannot say).
int CallStartGameUtf16(const std::string& token, const std::u16string& name, jlong userId, jlong extra);
int CallIntGetter(const char* which);
// Nullopt for a null answer.
std::optional<std::string> CallTextGetter(const char* which);
void CallNotify(const char* which);
void CallReport(const char* which, int value);
void CallSetMemoryInfo(int sysFree, int selfUsed);

struct PostedMessage {
    unsigned int id;
    std::vector<char> payload;
};
// Takes everything posted so far off the queue.
std::vector<PostedMessage> DrainPosted(CProducerAndConsumer& queue);

}  // namespace bridgetest
