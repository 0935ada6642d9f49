#pragma once
// The sand-field battle's messages (module 175): the server's records with their readers
// and the client's requests. The hundred battles are the zones 5000 to 5099; the battle
// shown to the player is the zone id - 4999.
//
// Every reader reads into a temporary and takes it over only when the payload held every
// field: a short message leaves the record as it was and the caller drops it. Counts from
// outside are read one entry at a time; a negative count reads none.

#include <string>
#include <vector>

#include "Logic/Challenge/zhandouUI.h"
#include "SDK/core/CDataBuff.h"

namespace Dax {

class CDataParse;

const int kScbzFirstZone = 5000;
const int kScbzLastZone = 5099;

// ---- server records ----

// First passer of a battle.
struct SScbzResult {
    unsigned long long llRoleId = 0;
    std::string strName;
    int nZoneId = 0;
    int nSeconds = 0;
    void Clear() { *this = SScbzResult(); }
    bool UpdateInfo(CDataParse& in);
};

// The hero's own result of a battle.
struct SScbzSelfResult {
    int nZoneId = 0;
    int nSeconds = 0;
    unsigned char cAlone = 0;  // 1: passed alone, the seconds are its time
    void Clear() { *this = SScbzSelfResult(); }
    bool UpdateInfo(CDataParse& in);
};

// 175101
struct MsgResZoneShaChangbaizhanInfo {
    int nMsgId = 0;
    int nHighestZone = 0;     // 0 when none passed
    int nChallengesLeft = 0;
    int nHelpsLeft = 0;
    std::vector<SScbzResult> vecFirstPass;
    std::vector<SScbzSelfResult> vecSelf;
    bool UpdateInfo(CDataParse& in);
};

// 175102: read and not used.
struct MsgResZoneShaChangbaizhanResult {
    int nMsgId = 0;
    unsigned char cValue = 0;
    int nValue1 = 0, nValue2 = 0, nValue3 = 0;
    bool UpdateInfo(CDataParse& in);
};

// One player the hero may ask for help (in 175103).
struct SScbzInviteInfo {
    unsigned long long llRoleId = 0;
    std::string strName;
    int nValue1 = 0, nValue2 = 0, nValue3 = 0;
    void Clear() { *this = SScbzInviteInfo(); }
    bool UpdateInfo(CDataParse& in);
};

// 175103
struct MsgResScbzInviteList {
    int nMsgId = 0;
    int nFirst = 0;
    std::vector<SScbzInviteInfo> vecList;
    bool Parse(CDataParse& in);
};

// 175104: a player asks the hero to help in a battle.
struct MsgResScbzInvite {
    int nMsgId = 0;
    int nZoneId = 0;
    int nUnused = 0;
    unsigned long long llInviterId = 0;
    std::string strInviterName;
    int nValue1 = 0;
    int nValue2 = 0;
    SPlayerAppearInfo appear;
    void Clear() { *this = MsgResScbzInvite(); }
    bool UpdateInfo(CDataParse& in);
};

// 175105: the answer of a player the hero asked; the look only with answer 1.
struct MsgResScbzInviteResponse {
    int nMsgId = 0;
    int nZoneId = 0;
    unsigned long long llRoleId = 0;
    unsigned char cAnswer = 0;  // 1 accepted
    SPlayerAppearInfo appear;
    bool UpdateInfo(CDataParse& in);
};

// 175107: an inviter withdrew an invitation.
struct MsgResScbzInviteCancel {
    int nMsgId = 0;
    int nZoneId = 0;
    unsigned long long llInviterId = 0;
    bool UpdateInfo(CDataParse& in);
};

// 175110: the running battle and its time left.
struct MsgResScbzDpsAndSec {
    int nMsgId = 0;
    int nZoneId = 0;
    int nSeconds = 0;
    int nUnused = 0;
    bool UpdateInfo(CDataParse& in);
};

// 175111: battle won; rewards "id,count;id,count".
struct MsgResScbzFinish {
    int nMsgId = 0;
    int nValue = 0;  // echoed in 175202
    unsigned char cByte = 0;
    std::string strReward;
    int nValue2 = 0;
    unsigned long long llValue = 0;
    bool UpdateInfo(CDataParse& in);
};

// 175114: battle failed; nothing is used.
struct MsgResScbzFailed {
    int nMsgId = 0;
    int nValue1 = 0, nValue2 = 0;
    unsigned char cByte1 = 0;
    int nValue3 = 0;
    unsigned char cByte2 = 0;
    unsigned long long llValue = 0;
    bool UpdateInfo(CDataParse& in);
};

// 175115: a member went off line during the fight.
struct MsgResScbzExitInfo {
    int nMsgId = 0;
    int nUnused = 0;
    std::string strText;
    int nSeconds = 0;
    bool UpdateInfo(CDataParse& in);
};

// 175116: delivery of the hero's help request (0 delivered).
struct MsgResScbzInviteToSelf {
    int nMsgId = 0;
    int nZoneId = 0;
    unsigned long long llRoleId = 0;
    unsigned char cResult = 0;
    bool UpdateInfo(CDataParse& in);
};

// 175117: the party is about to enter a battle.
struct MsgResScbzEnter {
    int nMsgId = 0;
    int nZoneId = 0;
    std::string strName;
    unsigned char cSeconds = 0;
    unsigned char cKind = 0;
    bool UpdateInfo(CDataParse& in);
};

// 175118: whether to leave the battle.
struct MsgResScbzExitWait {
    int nMsgId = 0;
    std::string strName;
    unsigned char cSeconds = 0;
    bool UpdateInfo(CDataParse& in);
};

// 175119: the partner went off line during the enter countdown.
struct MsgResScbzOffLine {
    int nMsgId = 0;
    std::string strName;
    unsigned char cSeconds = 0;
    bool UpdateInfo(CDataParse& in);
};

// ---- client requests ----

// Base of every request: its id and the bytes as they go on the wire, id first.
struct MsgScbzSCBase {
    int nMsgId = 0;
    CDataBuff buff;
    explicit MsgScbzSCBase(int msgId);
    MsgScbzSCBase(const MsgScbzSCBase&) = delete;
    MsgScbzSCBase& operator=(const MsgScbzSCBase&) = delete;
    int Send();
};

struct MsgReqZoneShachangbaizhanInfo : MsgScbzSCBase {  // 175201
    MsgReqZoneShachangbaizhanInfo();
};

struct MsgReqZoneShachangbaizhanPrize : MsgScbzSCBase {  // 175202
    int nZoneId;
    explicit MsgReqZoneShachangbaizhanPrize(const int& zoneId);
};

struct MsgReqScbzInviteResponse : MsgScbzSCBase {  // 175205
    int nZoneId;
    unsigned long long llRoleId;
    char cAnswer;
    MsgReqScbzInviteResponse(const int& zoneId, const unsigned long long& roleId, const char& answer);
};

struct MsgReqScbzEnterZone : MsgScbzSCBase {  // 175206
    int nZoneId;
    unsigned long long llRoleId;
    MsgReqScbzEnterZone(const int& zoneId, const unsigned long long& roleId);
};

struct MsgReqScbzInviteCancel : MsgScbzSCBase {  // 175207
    int nZoneId;
    unsigned long long llRoleId;
    MsgReqScbzInviteCancel(const int& zoneId, const unsigned long long& roleId);
};

struct MsgReqScbzExit : MsgScbzSCBase {  // 175210: 0 leave, 1 stay
    char cAnswer;
    explicit MsgReqScbzExit(const char& answer);
};

struct MsgReqScbzSaodang : MsgScbzSCBase {  // 175211
    int nZoneId;
    explicit MsgReqScbzSaodang(const int& zoneId);
};

// 175204, which has no record of its own (175203 is the UI hub's).
void SendScbzAskHelp(int zoneId, unsigned long long roleId);

} // namespace Dax
