/*
 * Plays the court and the buff vote from one tally kept per responder. answer holds the mutex for
 * the whole request and joins frames from two builders: CourtFrame, whose data is fixed, and
 * NumbersFrame, which reads the tally. A win does not clear the counts; they run on for the life
 * of the object.
 */
#include "devserver/CountryCourtPlay.h"

#include <cstdio>
#include <vector>

#include "devserver/PlayFields.h"
#include "fixtures/CountryVoteRecords.h"
#include "fixtures/WorldStateRecords.h"
#include "loopback/ProtocolServer.h"
#include "ui/CountryPanelLayouts.h"

namespace devserver {

namespace {

const uint32_t kCountryList = 146105, kVoteNumbers = 146115, kVoteResult = 146116;
const uint32_t kWarStructure = 146203, kSalary = 146204, kVoteCast = 146208, kVoteAsk = 146209;
const uint32_t kTip = 109101;
const int kCandidates[] = {2101, 2102, 2201};  // buffs of the demo's buff table

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

fixtures::OfficialRecord Official(uint8_t post, const char* name, int flag)
{
    fixtures::OfficialRecord r;
    r.post = post;
    // Ids follow from the post, so they differ as long as the posts do: post 1 gives 7701, post
    // 101 gives 7801.
    r.memberId = 7700 + post;
    r.name = name;
    r.sex = flag;
    return r;
}

}  // namespace

const char* const CountryCourtResponder::kKingGuildName = "逐鹿盟";
const char* const CountryCourtResponder::kKingName = "嬴政";

bool WriteCountryCourtContent(const std::string& dir) { return uiw::SaveCountryPanelAssets(dir, uiw::LayoutCuts(), {"2101", "2102", "2201"}); }

CountryCourtResponder::CountryCourtResponder()
{
    // The zero entries matter: the map's keys are also the list of buffs that may be voted for,
    // and NumbersFrame sends just these rows.
    for (int buff : kCandidates) m_votes[buff] = 0;
}

CountryCourtResponder& CountryCourtResponder::Shared()
{
    static CountryCourtResponder s_shared;
    return s_shared;
}

std::string CountryCourtResponder::CourtFrame()
{
    fixtures::CountryRecord country;
    country.countryId = kCountry;
    country.warBeginTime = "国战每周六20:00开启";
    country.guildId = kKingGuild;
    country.guildName = kKingGuildName;
    country.officials = {Official(1, kKingName, 1), Official(101, "芈月", 0), Official(2, "白起", 0),
                         Official(3, "李斯", 1), Official(4, "蒙恬", 0), Official(5, "王翦", 1)};
    return Frame(kCountryList, fixtures::CountryList({country}));
}

// Takes no lock itself: answer calls it with m_mutex held, and a std::mutex must not be locked
// twice by one thread.
std::string CountryCourtResponder::NumbersFrame() const
{
    fixtures::VoteNumbersRecord r;
    // Both lists are filled in the same pass, so index i of counts belongs to index i of buffs;
    // the map gives them in ascending buff id.
    for (const auto& v : m_votes) {
        r.buffs.push_back(v.first);
        r.counts.push_back(v.second);
    }
    r.secondsLeft = kPeriodSeconds;
    return Frame(kVoteNumbers, r.Encode());
}

int CountryCourtResponder::salaries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nSalaries;
}

std::string CountryCourtResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (frame.messageId) {
    case kWarStructure:
        std::printf("devserver: the court of country %d and a vote period of %d s\n", kCountry, kPeriodSeconds);
        std::fflush(stdout);
        return CourtFrame() + NumbersFrame();
    case kVoteAsk:
        return NumbersFrame();
    case kVoteCast: {
        int32_t buff = 0;
        // The key is checked before operator[] is used below, since that would insert an unknown
        // buff and add it to the ballot. A payload too short for the id is dropped the same way.
        if (!PlayFields(frame.payload).I32(buff) || !m_votes.count(buff)) {
            std::printf("devserver: a vote for an unknown buff dropped\n");
            std::fflush(stdout);
            return NumbersFrame();
        }
        ++m_votes[buff];
        fixtures::VoteResultRecord result;
        result.buff = buff;
        result.votes = m_votes[buff];
        std::printf("devserver: a vote for buff %d; it wins with %d\n", buff, m_votes[buff]);
        std::fflush(stdout);
        // The counts already hold this vote. A first vote for 2102 sends 0, 1, 0 and then the
        // result 2102 with 1.
        return NumbersFrame() + Frame(kVoteResult, result.Encode());
    }
    case kSalary:
        ++m_nSalaries;
        return Frame(kTip, fixtures::TypedNotice(2, "俸禄已领取", {}));
    default:
        return std::string();
    }
}

}  // namespace devserver
