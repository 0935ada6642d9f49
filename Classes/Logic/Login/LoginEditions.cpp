/*
 * Keeps two lookup tables for the login, one of channel layouts and one of server report kinds,
 * and scans them from the front. Both live in function-local statics filled with the defaults on
 * first use; the setters and the reset overwrite them in place for the whole program.
 */
#include "Logic/Login/LoginEditions.h"

namespace Dax {

namespace {

// Channel 0 is the desktop demo channel of the stand-in SDK.
std::vector<SChannelEdition> DefaultChannels()
{
    std::vector<SChannelEdition> table = {{0, 'H', 0}};
    // The other channels of this build, one per layout.
    for (char layout = 'A'; layout <= 'U'; ++layout)
        table.push_back({layout - 'A' + 1, layout, 0});
    // The loop ends at 'U' - 'A' + 1 = 21, so these ids cannot clash with its rows.
    table.push_back({31, 'D', 1});
    table.push_back({32, 'D', 2});
    table.push_back({33, 'O', 3});
    return table;
}

std::vector<SServerReportEdition> DefaultReports()
{
    return {
        {"uc", 0, kReportZoneId},
        {"", 12, kReportSelectedId},
        {"", 18, kReportZoneName},
        {"", 20, kReportZoneIdAndName},
    };
}

std::vector<SChannelEdition>& Channels()
{
    static std::vector<SChannelEdition> table = DefaultChannels();
    return table;
}

std::vector<SServerReportEdition>& Reports()
{
    static std::vector<SServerReportEdition> table = DefaultReports();
    return table;
}

} // namespace

const std::vector<SChannelEdition>& ChannelEditions()
{
    return Channels();
}

void SetChannelEditions(const std::vector<SChannelEdition>& table)
{
    Channels() = table;
}

// The pointer goes into the live table, so do not keep it across SetChannelEditions or
// ResetLoginEditions.
const SChannelEdition* FindChannelEdition(int channelId)
{
    for (const SChannelEdition& row : Channels())
        if (row.channelId == channelId)
            return &row;
    return nullptr;
}

const std::vector<SServerReportEdition>& ServerReportEditions()
{
    return Reports();
}

void SetServerReportEditions(const std::vector<SServerReportEdition>& table)
{
    Reports() = table;
}

EServerReport FindServerReport(const std::string& platformName, int channelId)
{
    // The first matching row wins: platform "uc" on channel 12 gets kReportZoneId, as its row
    // stands before the one for 12.
    for (const SServerReportEdition& row : Reports()) {
        if (!row.platformName.empty() ? row.platformName == platformName : row.channelId == channelId)
            return row.report;
    }
    return kReportNone;
}

void ResetLoginEditions()
{
    Channels() = DefaultChannels();
    Reports() = DefaultReports();
}

} // namespace Dax
