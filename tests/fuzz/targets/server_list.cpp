// The game-server list of the server-list document fetched over HTTP, as the login
// module takes it ("id|name|host|port|x|label|kind,..."). Whatever the text, no more
// servers are kept than it has entries, every id stays within what the selection
// window can name, each record is found under its id, and a second list keeps the first
// record of an id.

#include <algorithm>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "Logic/Login/CLogin.h"
#include "Logic/Login/ServerMess.h"
#include "Message/CPublicDispatcher.h"
#include "Utility/CLoginData.h"

namespace {

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        new Dax::CPublicDispatcher();
        new Dax::CLoginData();
        return true;
    }();
    (void)s_done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Dax::CLogin> login(new Dax::CLogin());
    login->SetServerList(text);
    const size_t entries = static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    fuzz::Check(login->m_servers.size() <= entries, "more servers than the list has entries");
    for (const auto& kv : login->m_servers) {
        fuzz::Check(kv.first >= 1 && kv.first <= Dax::kMaxServerId, "a server id the window cannot name");
        fuzz::Check(kv.second && kv.second->m_id == kv.first, "a record under another id");
        fuzz::Check(login->GetCurrentServer(kv.first) == kv.second.get(), "a record not found under its id");
    }
    if (!login->m_servers.empty()) {
        fuzz::Reached();
        // The list again: the records in place stay.
        const Dax::ServerMess* first = login->m_servers.begin()->second.get();
        const std::string name = first->m_name;
        login->SetServerList(text);
        fuzz::Check(login->m_servers.begin()->second.get() == first && first->m_name == name,
                    "a second list replaced a record");
    }
    login.reset();
    fuzz::AfterInput();
    return 0;
}
