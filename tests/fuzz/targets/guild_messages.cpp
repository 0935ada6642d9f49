// The guild's readers of the server's messages: the hero's guild record (121390), the
// server's guild list (121103), an application (121104), an invitation (121105), the member
// list (121106), one member (121391), the short guild names (121122), the banner list
// (149101), the banner war (149102), a player's guild change (121392), the result bytes
// (121107, 121108), the tabs' refresh request (10020, read by the members, development,
// news and list tabs) and the guild's event log (121121, whose texts hold JSON). The first byte picks the id; the rest is the payload, short or garbled.
// A 121390 that ends inside its record leaves the hero's record, the avatar's guild id and
// the queue as they were.

#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/CGuildNews.h"
#include "Logic/Guild/CGuildUI.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"

namespace {

const unsigned kIds[] = {121390, 121103, 121104, 121105, 121106, 121391, 121122, 149101, 149102, 121392, 121107, 121108,
                         10020, 121121};

struct World {
    CProducerAndConsumer queue;
    Dax::CGuildManager* guilds = nullptr;
};

World* TheWorld()
{
    static World* s_world = [] {
        fuzz::SetUpEngine();
        World* w = new World();
        Dax::SetMainMessageQueue(&w->queue);
        Dax::SetSendToServerHook([](const char*, unsigned int) { return 0; });
        new Dax::CPublicDispatcher();
        new Dax::CEntityManager();
        new Dax::CRole();
        new Dax::CLanguageWords();
        w->guilds = new Dax::CGuildManager();
        return w;
    }();
    return s_world;
}

size_t Drain(CProducerAndConsumer& queue)
{
    void* data = nullptr;
    unsigned int size = 0;
    size_t n = 0;
    while (queue.Consumer(data, size)) {
        queue.GarbageHandle(data, size);
        ++n;
    }
    return n;
}

// The layouts, read apart from the client's readers: whether the payload holds every field.
void SkipGuild(Dax::CDataParse& in)
{
    in.ReadINT_64(); in.ReadString(); in.ReadString(); in.ReadUINT();
    in.ReadINT_64(); in.ReadString(); in.ReadUINT16(); in.ReadUINT8();
    in.ReadINT_64(); in.ReadString(); in.ReadUINT16(); in.ReadUINT8();
    in.ReadUINT(); in.ReadUINT8(); in.ReadString();
    for (int i = 0; i < 4; ++i) in.ReadUINT();
    in.ReadINT_64();
    for (int list = 0; list < 2; ++list) {
        const short n = in.ReadINT16();
        for (short i = 0; i < n && !in.Failed(); ++i) {
            in.ReadINT_64();
            in.ReadUINT();
        }
    }
    in.ReadINT(); in.ReadUINT8(); in.ReadUINT8(); in.ReadUINT(); in.ReadUINT();
    const unsigned maps = in.ReadUINT16();
    for (unsigned i = 0; i < maps && !in.Failed(); ++i) in.ReadUINT();
    in.ReadUINT8(); in.ReadUINT8(); in.ReadUINT(); in.ReadString();
    in.ReadUINT(); in.ReadUINT(); in.ReadUINT(); in.ReadINT_64(); in.ReadString(); in.ReadUINT();
}

void SkipMember(Dax::CDataParse& in)
{
    in.ReadINT_64(); in.ReadString(); in.ReadINT_64(); in.ReadString(); in.ReadUINT(); in.ReadUINT16();
    in.ReadUINT8(); in.ReadString(); in.ReadString();
    for (int i = 0; i < 4; ++i) in.ReadUINT();
    in.ReadUINT8(); in.ReadUINT8(); in.ReadUINT8(); in.ReadUINT(); in.ReadINT(); in.ReadUINT();
    for (int i = 0; i < 4; ++i) in.ReadUINT();
    in.ReadINT_64(); in.ReadUINT();
}

void SkipSummary(Dax::CDataParse& in)
{
    in.ReadINT_64(); in.ReadString(); in.ReadUINT(); in.ReadUINT8(); in.ReadUINT(); in.ReadUINT(); in.ReadUINT8();
    for (int i = 0; i < 5; ++i) in.ReadUINT();
}

bool Whole(unsigned id, const void* bytes, size_t length)
{
    Dax::CDataParse in(bytes, static_cast<unsigned>(length));
    switch (id) {
    case 121390: {
        if (in.ReadUINT8() == 2) break;
        // A guild id of 0 ends the record: the hero has no guild, whatever follows.
        Dax::CDataParse id(bytes, static_cast<unsigned>(length));
        id.ReadUINT8();
        if (id.ReadINT_64() == 0 && !id.Failed()) break;
        SkipGuild(in);
        break;
    }
    case 121103: {
        in.ReadUINT8();
        const unsigned n = in.ReadUINT16();
        for (unsigned i = 0; i < n && !in.Failed(); ++i) SkipGuild(in);
        break;
    }
    case 121104:
        in.ReadUINT8(); in.ReadINT_64(); in.ReadString(); in.ReadUINT16();
        SkipSummary(in);
        break;
    case 121105:
        in.ReadUINT8(); in.ReadINT_64(); in.ReadString(); in.ReadString(); in.ReadUINT16();
        SkipSummary(in);
        break;
    case 121106: {
        in.ReadUINT8();
        const unsigned n = in.ReadUINT16();
        for (unsigned i = 0; i < n && !in.Failed(); ++i) SkipMember(in);
        break;
    }
    case 121391:
        in.ReadUINT8();
        if (!in.Failed() && !in.End()) SkipMember(in);
        break;
    case 121122: {
        in.ReadUINT8();
        const unsigned n = in.ReadUINT16();
        for (unsigned i = 0; i < n && !in.Failed(); ++i) {
            in.ReadINT_64(); in.ReadUINT(); in.ReadString();
        }
        break;
    }
    case 149101: {
        const short n = in.ReadINT16();
        for (short i = 0; i < n && !in.Failed(); ++i) {
            in.ReadINT_64(); in.ReadString(); in.ReadINT(); in.ReadINT(); in.ReadINT(); in.ReadINT(); in.ReadINT_64();
            in.ReadString();
        }
        in.ReadString();
        break;
    }
    case 149102:
        in.ReadUINT();
        break;
    case 121392:
        in.ReadINT_64(); in.ReadINT_64();
        break;
    case 10020:
        in.ReadINT(); in.ReadINT(); in.ReadINT();
        break;
    case 121121: {
        in.ReadUINT8();
        const short n = in.ReadINT16();
        for (short i = 0; i < n && !in.Failed(); ++i) {
            in.ReadINT_64(); in.ReadINT_64(); in.ReadString(); in.ReadUINT(); in.ReadString(); in.ReadString();
        }
        break;
    }
    default:
        in.ReadUINT8();
        break;
    }
    return !in.Failed();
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
    const Dax::UIGuildInfo* recordBefore = w->guilds->GetGuildInfo();
    const unsigned long long guildBefore = w->guilds->GetCurrentGuildID();
    const unsigned long long avatarBefore = Dax::CRole::GetInstance()->GetBanghuiID();
    const int appliesBefore = w->guilds->ApplyNum();
    const int invitesBefore = w->guilds->InviteNum();
    const size_t flagsBefore = w->guilds->GetFlagInfoList().size();
    Dax::CGuildNews* news = w->guilds->GetGuildUI()->GetNews();
    const size_t eventsBefore = news->GetEvents().size();
    Drain(w->queue);

    w->guilds->MessageProc(id, bytes, static_cast<unsigned>(length));
    const size_t posted = Drain(w->queue);

    // The lists stay bounded by what one message can hold.
    fuzz::Check(w->guilds->GetGuildUI()->GetGuildList().size() <= 65535, "the guild list is bounded");
    // Every event's text decodes without throwing, whatever its JSON holds.
    for (const auto& event : news->GetEvents())
        Dax::CGuildNews::Jiejson(event->content);
    if (whole) {
        fuzz::Reached();
        return 0;
    }
    switch (id) {
    case 121390:
        fuzz::Check(w->guilds->GetGuildInfo() == recordBefore && w->guilds->GetCurrentGuildID() == guildBefore,
                    "a cut hero record keeps the hero's record");
        fuzz::Check(Dax::CRole::GetInstance()->GetBanghuiID() == avatarBefore, "a cut hero record keeps the avatar's guild");
        fuzz::Check(posted == 0, "a cut hero record posts nothing");
        break;
    case 121104:
        fuzz::Check(w->guilds->ApplyNum() == appliesBefore, "a cut application is not kept");
        break;
    case 121105:
        fuzz::Check(w->guilds->InviteNum() == invitesBefore, "a cut invitation is not kept");
        break;
    case 149101:
        fuzz::Check(w->guilds->GetFlagInfoList().size() == flagsBefore && posted == 0, "a cut banner list changes nothing");
        break;
    case 121121:
        fuzz::Check(news->GetEvents().size() == eventsBefore, "a cut event list changes nothing");
        break;
    default:
        break;
    }
    return 0;
}
