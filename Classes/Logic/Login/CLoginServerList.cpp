#include "Logic/Login/CLogin.h"

#include <cctype>

#include "SDK/core/CLoging.h"
#include "Utility/Utility.h"

namespace Dax {

int ParseServerList(const std::string& text, ServerMap& servers)
{
    if (text.empty())
        return 0;
    int added = 0;
    bool first = true;
    for (const std::string& entry : StrSplit(text, ",")) {
        std::vector<std::string> fields = StrSplit(entry, "|");
        bool isFirst = first;
        first = false;
        if (fields.size() < 7)
            continue;
        std::string idField = fields[0];
        if (isFirst) {
            // Only the list's start may carry bytes before the first id.
            size_t digit = 0;
            while (digit < idField.size() && !std::isdigit(static_cast<unsigned char>(idField[digit])))
                ++digit;
            idField.erase(0, digit);
        }
        int id = StringToInt(idField.c_str());
        if (id < 1)
            id = 1;
        if (id > kMaxServerId) {
            CLoging::Inst().Log("Login.log", "server id %d out of range, entry dropped", id);
            continue;
        }
        if (servers.count(id))
            continue;
        std::unique_ptr<ServerMess> server(new ServerMess());
        server->m_id = id;
        server->m_name = fields[1];
        server->m_ip = fields[2];
        server->m_port = StringToInt(fields[3].c_str());
        server->m_label = fields[5];
        server->m_kind = StringToInt(fields[6].c_str());
        servers[id] = std::move(server);
        ++added;
    }
    return added;
}

ServerMess* FindServer(const ServerMap& servers, int id)
{
    if (id < 1)
        id = 1;
    ServerMap::const_iterator it = servers.find(id);
    return it == servers.end() ? nullptr : it->second.get();
}

void CLogin::SetServerList(const std::string& text)
{
    ParseServerList(text, m_servers);
}

ServerMess* CLogin::GetCurrentServer(int id) const
{
    return FindServer(m_servers, id);
}

void CLogin::FillServerListIfEmpty()
{
    if (!m_servers.empty() || !s_links.pServerListText)
        return;
    SetServerList(s_links.pServerListText());
}

void CLogin::ClearServers()
{
    m_servers.clear();
}

} // namespace Dax
