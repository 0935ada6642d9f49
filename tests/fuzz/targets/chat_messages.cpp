// The chat store's readers of the server's chat messages (111101, 111103, 103144) and of
// the notices it keeps (109102, 109106), on a store with a hero, a text table and an
// ignore list. The first byte picks the id; the rest is the payload, short or garbled.
// Whatever the bytes, nothing reads past the payload, a chat line the shared reader
// cannot read whole changes nothing, a message stores at most one record, and no list
// grows past its limit.

#include <cstring>
#include <list>
#include <memory>

#include "FuzzSupport.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/ChatLogic/ChatTypes.h"
#include "Logic/Friend/FriendsLogic.h"

namespace {

const unsigned kIds[] = {111101, 111103, 103144, 109102, 109106};
const unsigned long long kIgnored = 8003;

Dax::CChatDateMgr* Store()
{
    static Dax::CChatDateMgr* s_store = [] {
        fuzz::SetUpEngine();
        new Dax::CEntityManager();
        new Dax::CRole();
        new Dax::CLanguageWords();
        (new Dax::CFriendsLogic())->SetListed(kIgnored, 3, true);
        return new Dax::CChatDateMgr();
    }();
    return s_store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CChatDateMgr* store = Store();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % (sizeof(kIds) / sizeof(kIds[0]))];
    // An exact copy, so that a read past the payload is caught.
    const size_t length = in.RestSize();
    std::unique_ptr<uint8_t[]> payload(new uint8_t[length ? length : 1]);
    if (length) std::memcpy(payload.get(), in.Rest(), length);
    const void* bytes = length ? payload.get() : nullptr;

    Dax::SChatBaseInfo record;
    bool whole = true;
    if (id == 111101) whole = Dax::ReadChatLine(bytes, static_cast<unsigned>(length), record);
    if (id == 111103) whole = Dax::ReadPrivateLine(bytes, static_cast<unsigned>(length), record);
    const unsigned short nextBefore = Dax::CChatDateMgr::PeekNextId();
    const std::list<Dax::SSysChatInfo> systemBefore = *store->GetSyatemInfoList();

    store->MessageProc(id, bytes, static_cast<unsigned>(length));

    const unsigned short advanced = static_cast<unsigned short>(Dax::CChatDateMgr::PeekNextId() - nextBefore);
    fuzz::Check(advanced <= 1, "one message stored more than one record");
    if (!whole)
        fuzz::Check(advanced == 0, "a chat line cut short was stored");
    // A line or a notice stored: the message was taken whole.
    if (advanced == 1 || store->GetSyatemInfoList()->size() != systemBefore.size()) fuzz::Reached();
    if (id != 109102)
        fuzz::Check(store->GetSyatemInfoList()->size() == systemBefore.size(), "the system list changed");
    const int limit = store->GetChatData().nChatSave;
    for (int channel : {0, 1, 2, 3, 4, 5, 9})
        fuzz::Check(static_cast<int>(store->GetChatInfoByType(channel)->size()) <= limit, "a list past its limit");
    fuzz::Check(static_cast<int>(store->GetSyatemInfoList()->size()) <= store->GetChatData().nSysSave,
                "the system list past its limit");
    fuzz::Check(Dax::CChatDateMgr::GetInstance() == store, "the chat store went");
    fuzz::Check(Dax::CRole::GetInstance() != nullptr, "the hero went");
    fuzz::AfterInput();
    return 0;
}
