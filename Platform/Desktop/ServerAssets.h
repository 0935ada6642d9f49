#pragma once
// Points the client in an asset folder at a server: the client finds its server list
// and its feature-switch list through "Config/database/loginConfig.xml".

#include <string>

namespace host {

// Sets the server list's address, and the switch list's when switchList is not empty,
// in the folder's loginConfig.xml, keeping everything else; writes a new file when
// there is none. False with a message in *error when the file cannot be read or written.
bool pointAssetsAt(const std::string& assets, const std::string& serverList, const std::string& switchList,
                   std::string* error);

} // namespace host
