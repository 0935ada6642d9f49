#ifndef VALTO_LOGIC_LOGIN_LOGINEDITIONS_H
#define VALTO_LOGIC_LOGIN_LOGINEDITIONS_H

#include <string>
#include <vector>

namespace Dax {

// What differs between the distribution channels of the login, as data.
// Each table has a built-in default (this build's editions); tests and other
// editions replace it with Set...().

// Credential block of request 10003: 'A' to 'U'. Reply extension of 10004:
// 0 none (its M bytes are skipped), 1 to 3 the extensions X1 to X3.
struct SChannelEdition
{
    int channelId;
    char layout;
    int extension;
};

// How an edition reports the entered server to the platform side.
enum EServerReport
{
    kReportNone = 0,
    kReportSelectedId,   // the decimal selected server id
    kReportZoneName,     // the zone name
    kReportZoneId,       // the decimal zone id
    kReportZoneIdAndName // zone id, "_", zone name
};

// An edition is picked by platform name when platformName is not empty,
// else by channel id.
struct SServerReportEdition
{
    std::string platformName;
    int channelId;
    EServerReport report;
};

const std::vector<SChannelEdition>& ChannelEditions();
void SetChannelEditions(const std::vector<SChannelEdition>& table);
// The row of channelId, or null (no credential block is sent).
const SChannelEdition* FindChannelEdition(int channelId);

const std::vector<SServerReportEdition>& ServerReportEditions();
void SetServerReportEditions(const std::vector<SServerReportEdition>& table);
EServerReport FindServerReport(const std::string& platformName, int channelId);

// Restores the built-in tables.
void ResetLoginEditions();

} // namespace Dax

#endif
