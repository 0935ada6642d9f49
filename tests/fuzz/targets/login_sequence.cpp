// The whole client in the login world, driven by a sequence of steps (SequenceSteps.h):
// messages with ids from the route tables of the main logic and the login (the servers'
// replies and the connections' events), the server-list document, frames, taps on visible
// widgets and touches. Every input starts from a fresh login world on the dev server's
// server list. After each step the main queue drains and the registry, if any, holds
// live entities.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "FuzzSupport.h"
#include "Logic/Login/CLogin.h"
#include "SDK/gui/CWidget.h"
#include "SequenceClient.h"
#include "SequenceSteps.h"

namespace {

using fuzz::SequenceClient;

// The id of the first game server a list names (bytes before it are allowed).
int FirstListedServer(const std::string& doc)
{
    size_t at = 0;
    while (at < doc.size() && (doc[at] < '0' || doc[at] > '9'))
        ++at;
    const long id = at < doc.size() && at < 16 ? std::strtol(doc.c_str() + at, nullptr, 10) : 0;
    return id > 0 && id < 1000000 ? static_cast<int>(id) : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SequenceClient& client = SequenceClient::Get();
    client.EnterLogin();
    const std::vector<unsigned>& ids = fuzz::LoginIds();
    fuzz::InputCursor in(data, size);
    bool documentTaken = false;
    for (int step = 0; step < fuzz::kMaxSteps && !in.Empty(); ++step) {
        if (engine::Director::getInstance()->isEndRequested())
            break;
        switch (in.Byte() % fuzz::kOpCount) {
        case fuzz::kMessage: {
            const unsigned id = ids[in.Word() % ids.size()];
            in.Byte();  // flags: no entities stand here
            const std::string payload = fuzz::TakeBytes(in, fuzz::kMaxPayload);
            // Below the server ids only the connections post: as they do, on the queue.
            if (id >= MsgId::kFirstServerId)
                client.ServerSends(id, payload);
            else
                client.Post(id, payload);
            client.Frames(1);
            break;
        }
        case fuzz::kRawId: {
            const unsigned id = fuzz::TakeId(in);
            client.ServerSends(id, fuzz::TakeBytes(in, fuzz::kMaxPayload));
            client.Frames(1);
            break;
        }
        case fuzz::kFrames:
            client.FramesStep(in);
            break;
        case fuzz::kTap:
            client.TapStep(in);
            break;
        case fuzz::kTouch:
            client.TouchStep(in);
            break;
        case fuzz::kDocument: {
            const std::string doc = fuzz::TakeBytes(in, 0xFFFF);
            Dax::CLogin* login = Dax::CLogin::GetInstance();
            if (login) {
                const int first = FirstListedServer(doc);
                const bool known = first > 0 && login->GetCurrentServer(first);
                login->SetServerList(doc);
                if (first > 0 && !known && login->GetCurrentServer(first))
                    documentTaken = true;
            }
            client.Frames(1);
            break;
        }
        default:
            // Targets and transfers belong to the game world: a frame here.
            in.Byte();
            client.Frames(1);
            break;
        }
        client.Settle();
        fuzz::CheckRegistry(false);
    }
    if (documentTaken && Dax::CLogin::GetInstance())
        fuzz::Reached();
    return 0;
}
