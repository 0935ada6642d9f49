#ifndef VALTO_LOGIC_LOGIN_SERVERMESS_H
#define VALTO_LOGIC_LOGIN_SERVERMESS_H

#include <map>
#include <memory>
#include <string>

namespace Dax {

// One game server of the server list.
struct ServerMess
{
    int m_id = 0;
    std::string m_name;
    std::string m_ip;     // dotted address or host name
    int m_port = 0;
    int m_status = -1;    // from the login-server reply; -1 while it has not listed the server
    int m_kind = 3;       // seventh field of the entry; only travels with the record
    int m_roleGender = 0; // 0 none known, 1 male, 2 female
    std::string m_label;  // sixth field of the entry; only travels with the record
};

// The servers by ascending id; the map owns the records.
typedef std::map<int, std::unique_ptr<ServerMess>> ServerMap;

// The label tags of the selection window keep the id in 16 bits, so larger
// ids are refused when the list is read.
enum { kMaxServerId = 0xFFFF };

// Parses the list text ("id|name|ip|port|x|label|kind,...") into servers.
// An empty text changes nothing; entries with fewer than seven non-empty
// fields, and ids above kMaxServerId, are dropped; a duplicate id keeps the
// earlier record. Returns the number of records added.
int ParseServerList(const std::string& text, ServerMap& servers);

// The record of id (an id below 1 is looked up as 1), or null.
ServerMess* FindServer(const ServerMap& servers, int id);

} // namespace Dax

#endif
