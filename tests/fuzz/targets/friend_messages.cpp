// The friends' readers of the server's messages: the relation switches (119250), the
// whole lists (119101), one added or updated record (119102), a removal (119103) and a
// friend request (119104). The first byte picks the id; the rest is the payload, short or
// garbled. A message read whole may change the lists and queue; one that ends inside its
// fields changes no list, raises no change and queues nothing.

#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/Friend/FriendManager.h"
#include "Logic/Friend/FriendNotice.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"

namespace {

const unsigned kIds[] = {119250, 119101, 119102, 119103, 119104};

struct Changes : public CObjectBase {
    int count = 0;
    void OnChange(Event&) { ++count; }
};

struct World {
    CProducerAndConsumer queue;
    Dax::CFriendManager* flags = nullptr;
    Dax::CFriendsLogic* friends = nullptr;
    Changes changes;
};

World* TheWorld()
{
    static World* s_world = [] {
        fuzz::SetUpEngine();
        World* w = new World();
        Dax::SetMainMessageQueue(&w->queue);
        Dax::SetSendToServerHook([](const char*, unsigned int) { return 0; });
        new Dax::CPublicDispatcher();
        Dax::CPublicDispatcher::GetInstance()->AddEventListener(CFriendChange::EventName, &w->changes,
                                                                &Changes::OnChange);
        new Dax::CEntityManager();
        new Dax::CRole();
        new Dax::CLanguageWords();
        w->flags = new Dax::CFriendManager();
        w->friends = new Dax::CFriendsLogic();
        return w;
    }();
    return s_world;
}

void Drain(CProducerAndConsumer& queue)
{
    void* data = nullptr;
    unsigned int size = 0;
    while (queue.Consumer(data, size))
        queue.GarbageHandle(data, size);
}

// The layouts, read apart from the client's readers: whether the payload holds every field.
void SkipRecord(Dax::CDataParse& in)
{
    in.ReadINT_64(); in.ReadINT(); in.ReadString(); in.ReadINT(); in.ReadINT(); in.ReadINT();
    in.ReadUINT8(); in.ReadUINT8(); in.ReadINT(); in.ReadString(); in.ReadINT(); in.ReadINT();
    in.ReadUINT8(); in.ReadUINT8(); in.ReadUINT8();
}

bool Whole(unsigned id, const void* bytes, size_t length)
{
    Dax::CDataParse in(bytes, static_cast<unsigned>(length));
    switch (id) {
    case 119250:
        return length >= 4;
    case 119101: {
        SkipRecord(in);
        const unsigned n = in.ReadUINT16();
        for (unsigned i = 0; i < n && !in.Failed(); ++i)
            SkipRecord(in);
        break;
    }
    case 119102:
        if (in.ReadINT8() != 0)
            return false;
        SkipRecord(in);
        break;
    case 119103:
        in.ReadUINT8(); in.ReadUINT8(); in.ReadINT_64();
        break;
    default:
        in.ReadUINT8(); in.ReadUINT8(); in.ReadINT_64(); in.ReadString(); in.ReadINT();
        in.ReadUINT8(); in.ReadINT(); in.ReadINT(); in.ReadUINT8();
        for (int i = 0; i < 5; ++i)
            in.ReadINT();
        in.ReadINT16(); in.ReadINT(); in.ReadINT(); in.ReadINT(); in.ReadINT8();
        break;
    }
    return !in.Failed();
}

size_t Listed(const Dax::CFriendsLogic& friends)
{
    size_t n = 0;
    for (const auto& list : friends.GetFriendList())
        n += list.second.size();
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World* w = TheWorld();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % (sizeof(kIds) / sizeof(kIds[0]))];
    // An exact copy, so that a read past the payload is caught.
    const size_t length = in.RestSize();
    std::unique_ptr<uint8_t[]> payload(new uint8_t[length ? length : 1]);
    if (length) std::memcpy(payload.get(), in.Rest(), length);
    const void* bytes = length ? payload.get() : nullptr;

    const bool whole = Whole(id, bytes, length);
    const Dax::ResRelatioConfig flagsBefore = w->flags->GetConfig();
    const size_t listed = Listed(*w->friends);
    const std::string ownName = w->friends->GetOwnData().strName;
    const int ownLevel = w->friends->GetOwnData().nLevel;
    w->changes.count = 0;
    // A fresh notice each run, so that the queue of requests does not grow without end.
    std::unique_ptr<Dax::CFriendNotice> notice(new Dax::CFriendNotice());

    if (id == 119250)
        w->flags->MessageProc(id, bytes, static_cast<unsigned>(length));
    else if (id == 119104)
        notice->MessageProc(id, bytes, static_cast<unsigned>(length));
    else
        fuzz::Check(w->friends->MessageProc(id, bytes, static_cast<unsigned>(length)) == 1, "always 1");
    Drain(w->queue);

    if (whole) {
        fuzz::Reached();
        return 0;
    }
    const Dax::ResRelatioConfig& flags = w->flags->GetConfig();
    fuzz::Check(flags.bFirst == flagsBefore.bFirst && flags.bSecond == flagsBefore.bSecond &&
                    flags.bThird == flagsBefore.bThird && flags.bAutoAcceptBangJoin == flagsBefore.bAutoAcceptBangJoin,
                "a short message changes no flag");
    fuzz::Check(Listed(*w->friends) == listed, "a dropped message changes no list");
    fuzz::Check(w->friends->GetOwnData().strName == ownName && w->friends->GetOwnData().nLevel == ownLevel,
                "a dropped message keeps the own record");
    fuzz::Check(w->changes.count == 0, "a dropped message raises no change");
    fuzz::Check(notice->GetPending().empty(), "a dropped request queues nothing");
    return 0;
}
