/*
 * Holds the bow state the server reports and turns it into a to-do reminder. MessageProc parses
 * each message: a complete state replaces m_info and is announced with CArrowUpdate, while the
 * spirit list and the search state update their own part and send kSevenWarriorRefresh.
 * CheckNotify runs on an event from CPresageLogic, compares the stored spirits with the cost of
 * the next star and posts or withdraws the reminder. NotifyClick turns a tap on that reminder into
 * the panel toggle message. Both handlers are connected by Init and released by Destroy.
 */
#include "Logic/RoleArrow/RoleArrowLogic.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Cloak/LegendReminders.h"
#include "Logic/RoleArrow/ArrowTemMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/GameGuide.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
// One id serves for posting, withdrawing, looking up the text format and matching the tap, so
// these uses must keep sharing it.
const int kReminderStar = 8;
const int kBowFunction = 206;
const int kFirstStarText = 110310006;
const char* const kLog = "CRoleArrowLogic.log";
// The star reminder's text is filled into a buffer of 1204 bytes, its terminator included.
const std::size_t kStarTextBytes = 1203;
// One fight-spirit entry: kind and count ints.
const unsigned kSpiritBytes = 8;

// Reads a 16-bit count and then that many entries, appending to out. The size test runs before the
// first entry is read: a count of 3 needs 24 more bytes within length. A count of zero or less
// succeeds with nothing added. A failed read is not reported here, which is why callers also test
// in.Failed().
bool ReadSpirits(CDataParse& in, unsigned int length, std::vector<FightSpiritInfo>& out) {
    const short n = in.ReadINT16();
    if (n > 0 && in.GetLength() + static_cast<unsigned>(n) * kSpiritBytes > length) return false;
    for (short i = 0; i < n; ++i) {
        FightSpiritInfo spirit;
        spirit.nType = in.ReadINT();
        spirit.nNum = in.ReadINT();
        out.push_back(spirit);
    }
    return true;
}

// Builds the key of a star templet: group 3, star 5 gives "3_5".
std::string StarKey(int group, int star) {
    char key[32];
    std::snprintf(key, sizeof(key), "%d_%d", group, star);
    return key;
}
}  // namespace

CRoleArrowLogic::CRoleArrowLogic() : CSingleton(SSingletonTakeOver()) { Init(); }

CRoleArrowLogic::~CRoleArrowLogic() {
    Destroy();
    m_info.Destroy();
}

void CRoleArrowLogic::Init() {
    m_listeners.Listen(CPresageLogic::GetInstance(), CProphetNotifyCheck::EventName, this,
                       &CRoleArrowLogic::CheckNotify);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CPresageClick::EventName, this, &CRoleArrowLogic::NotifyClick);
}

void CRoleArrowLogic::Destroy() { m_listeners.Clear(); }

// The pointer leads into m_info's own vector, so it must not be kept: the next full state or
// spirit message replaces the list.
const FightSpiritInfo* CRoleArrowLogic::GetFightSpiritInfo() const {
    return m_info.vFightspiritList.empty() ? nullptr : &m_info.vFightspiritList.front();
}

// True means the id belongs here, even when the payload was garbled and dropped; only a foreign id
// gives false. Apart from the search message, the payloads begin with an int that is read just to
// step over it.
bool CRoleArrowLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    switch (id) {
        case MsgId::kArrowInfo: {
            // Read into a copy that replaces the held state only when complete.
            ArrowInfo info;
            in.ReadINT();
            info.nArrowlv = in.ReadINT();
            info.stStarinfo.nStarMainLv = in.ReadINT();
            info.stStarinfo.nStarSubLv = in.ReadINT();
            info.stBowinfo.nBowMainLv = in.ReadINT();
            info.stBowinfo.nBowSubLv = in.ReadINT();
            // Failed() also covers the fixed ints read ahead of the list, so one test at the end
            // is enough for the whole message.
            if (!ReadSpirits(in, length, info.vFightspiritList) || in.Failed()) {
                Sarnik::CLog::Log(kLog, "CRoleArrowLogic: a garbled 151101 of %u bytes is dropped", length);
                return true;
            }
            // Stored before the event goes out, so a handler that calls GetArrowInfo already sees
            // the new values.
            m_info = info;
            // The reminder's text is made with the state, not in a later round.
            _StarText(m_info.stStarinfo.nStarMainLv, m_info.stStarinfo.nStarSubLv);
            if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) {
                CArrowUpdate update;
                bus->DispatchEvent(update);
            }
            return true;
        }
        case MsgId::kArrowStar: {
            // Read and kept nowhere: the stored state changes with 151101.
            StarInfo star;
            in.ReadINT();
            star.nStarMainLv = in.ReadINT();
            star.nStarSubLv = in.ReadINT();
            return true;
        }
        case MsgId::kArrowBow: {
            BowInfo bow;
            in.ReadINT();
            bow.nBowMainLv = in.ReadINT();
            bow.nBowSubLv = in.ReadINT();
            return true;
        }
        case MsgId::kArrowSpirits: {
            std::vector<FightSpiritInfo> spirits;
            in.ReadINT();
            if (!ReadSpirits(in, length, spirits) || in.Failed()) {
                Sarnik::CLog::Log(kLog, "CRoleArrowLogic: a garbled 151104 of %u bytes is dropped", length);
                return true;
            }
            // Only the list changes; bow level and stars keep their values, and no CArrowUpdate is
            // raised.
            m_info.vFightspiritList = spirits;
            ::SendMsg(MsgId::kSevenWarriorRefresh, nullptr, 0);
            return true;
        }
        case MsgId::kArrowSearch: {
            const int a = in.ReadINT();
            const int b = in.ReadINT();
            const int c = in.ReadINT();
            if (in.Failed()) {
                Sarnik::CLog::Log(kLog, "CRoleArrowLogic: a garbled 151105 of %u bytes is dropped", length);
                return true;
            }
            m_search.nSearchTimes = a;
            m_search.nSearchZoneId = b;
            // The flag is also set when no search times are left: 0 times with a third int of 0
            // gives true, 2 times with 0 gives false.
            m_search.bSearchFlag = c != 0 || a == 0;
            ::SendMsg(MsgId::kSevenWarriorRefresh, nullptr, 0);
            return true;
        }
        default: return false;
    }
}

// Each early return leaves the reminder as it stands, neither posting nor withdrawing it. It is
// withdrawn only at group 7 with seven stars lit, and even then only after the templet and spirit
// checks have passed.
void CRoleArrowLogic::CheckNotify(Event& event) {
    (void)event;
    CGameGuide* guide = CGameGuide::GetInstance();
    if (!guide || !guide->GetFunIsOpen(kBowFunction)) return;
    CArrowTemMgr* templets = CArrowTemMgr::GetInstance();
    if (!templets || !templets->GetArrowObj(EArrow_Level, std::to_string(m_info.nArrowlv))) return;
    const int group = m_info.stStarinfo.nStarMainLv;
    const int lit = m_info.stStarinfo.nStarSubLv;
    // Looks up the star to be lit next: group 2 with 4 lit asks for "2_5". With 7 lit there is no
    // eighth star, so the seventh, "2_7", is used.
    const CArrow_star* star =
        dynamic_cast<const CArrow_star*>(templets->GetArrowObj(EArrow_Star, StarKey(group, lit < 7 ? lit + 1 : lit)));
    if (!star) return;
    const FightSpiritInfo* spirits = GetFightSpiritInfo();
    if (!spirits || spirits->nNum < star->get_neednum()) return;
    if (group == 7 && lit == 7) {
        PostLegendReminderGone(kReminderStar);
        return;
    }
    PostLegendReminder(kReminderStar, _StarText(group, lit));
}

// Returns a reference to the cached text or to a static empty string, so nothing is copied on each
// check. The content behind the reference changes when the text is next rebuilt.
const std::string& CRoleArrowLogic::_StarText(int group, int lit) {
    static const std::string kNoText;
    if (group < 1 || group > 7 || lit < 0 || lit > 6) return kNoText;
    CPresageLogic* presage = CPresageLogic::GetInstance();
    CLanguageWords* words = CLanguageWords::GetInstance();
    if (!presage || !words) return kNoText;
    const std::string& format = presage->GetShowFormat(kReminderStar);
    // Star names lie in one run of ids, seven to a group. Group 3 with 2 lit gives 110310006 + 14
    // + 2 = 110310022, the name of that group's third star.
    const char* name = words->GetLanguageData(kFirstStarText + 7 * (group - 1) + lit, "");
    if (!m_bStarTextMade || format != m_strStarFormat || m_strStarName != name) {
        m_bStarTextMade = true;
        m_strStarFormat = format;
        m_strStarName = name;
        m_strStarText = FormatUIText(format, std::vector<std::string>{m_strStarName}, kStarTextBytes);
    }
    return m_strStarText;
}

void CRoleArrowLogic::NotifyClick(Event& event) {
    if (event.name != CPresageClick::EventName) return;
    CPresageClick* click = dynamic_cast<CPresageClick*>(&event);
    // The event carries the id of the tapped entry, so taps on other entries are ignored.
    if (click && click->nId == kReminderStar) ::SendMsg(MsgId::kArrowPanelToggle, nullptr, 0);
}

}  // namespace Dax
