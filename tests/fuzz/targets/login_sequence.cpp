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

std::string Take(fuzz::InputCursor& in, size_t most)
{
    const size_t want = in.Word() % (most + 1);
    const char* at = reinterpret_cast<const char*>(in.Rest());
    return std::string(at, in.Take(want));
}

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
            const std::string payload = Take(in, fuzz::kMaxPayload);
            // Below the server ids only the connections post: as they do, on the queue.
            if (id >= MsgId::kFirstServerId)
                client.ServerSends(id, payload);
            else
                client.Post(id, payload);
            client.Frames(1);
            break;
        }
        case fuzz::kRawId: {
            unsigned id = 0;
            for (int i = 0; i < 4; ++i)
                id = (id << 8) | in.Byte();
            client.ServerSends(id, Take(in, fuzz::kMaxPayload));
            client.Frames(1);
            break;
        }
        case fuzz::kFrames: {
            const int n = 1 + in.Byte() % 8;
            client.Frames(n, (in.Byte() + 1) / 60.0f);
            break;
        }
        case fuzz::kTap: {
            const std::vector<Dax::CWidget*> widgets = client.VisibleWidgets();
            const uint16_t pick = in.Word();
            if (!widgets.empty()) {
                Dax::CWidget* widget = widgets[pick % widgets.size()];
                const engine::Size& s = widget->getContentSize();
                client.TouchAt(widget->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2)));
                client.Frames(1);
            }
            break;
        }
        case fuzz::kTouch: {
            const float x = in.Word() * 960.0f / 65536.0f;
            const float y = in.Word() * 640.0f / 65536.0f;
            client.TouchAt(engine::Vec2(x, y));
            client.Frames(1);
            break;
        }
        case fuzz::kDocument: {
            const std::string doc = Take(in, 0xFFFF);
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
