/*
 * Turns the payloads of the sand-field battle module into records and its requests into bytes for
 * the server. A reader fills a local record field by field in wire order and hands it to Keep,
 * which moves it into the caller's object only if the parser reports no failure. List messages run
 * the entry readers in a loop on the same parser, so a failure inside an entry also fails the
 * message around it. Requests work the other way: the base constructor pushes the message id, the
 * derived constructor pushes its fields behind it, and Send passes the finished buffer on.
 */
#include "Logic/zone/ShaChangBaiZhan/ScbzMessages.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "CShaChangeBaiZhanLogic.log";

// The look of a player as the sand-field messages carry it.
void ReadAppear(CDataParse& in, SPlayerAppearInfo& out)
{
    // The order and width of these reads are the wire layout. The horse level takes 16 bits while
    // the ids around it take a full int, so a changed type or a swapped line shifts the fields
    // that follow.
    out.cSex = in.ReadUINT8();
    out.nArmorId = in.ReadINT();
    out.nWeaponId = in.ReadINT();
    out.cZoneByte = in.ReadUINT8();
    out.nHorseId = in.ReadINT();
    out.nHorseWeaponId = in.ReadINT();
    out.nZoneValue = in.ReadINT();
    out.nArrowId = in.ReadINT();
    out.nHiddenWeaponId = in.ReadINT();
    out.nHorseLevel = in.ReadINT16();
    out.nAmuletId = in.ReadINT();
    out.nCloakId = in.ReadINT();
    out.nStarArrayId = in.ReadINT();
    out.cZoneByte2 = in.ReadUINT8();
}

// Takes the temporary over when the reads so far all held.
template <class T>
bool Keep(CDataParse& in, T& out, T& read, const char* what)
{
    // One test after the last read stands for all of them, which is why the readers check nothing
    // between fields. It has to come before the move, or a half-read record would replace the old
    // one.
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "%s: short message dropped", what);
        return false;
    }
    out = std::move(read);
    return true;
}

} // namespace

bool SScbzResult::UpdateInfo(CDataParse& in)
{
    // Reading into a local object means that a payload ending inside the name leaves this record
    // with its former id, name and seconds together, not a mixture of old and new.
    SScbzResult read;
    read.llRoleId = in.ReadINT_64();
    read.strName = in.ReadString();
    read.nZoneId = in.ReadINT();
    read.nSeconds = in.ReadINT();
    return Keep(in, *this, read, "SScbzResult");
}

bool SScbzSelfResult::UpdateInfo(CDataParse& in)
{
    SScbzSelfResult read;
    read.nZoneId = in.ReadINT();
    read.nSeconds = in.ReadINT();
    read.cAlone = in.ReadUINT8();
    return Keep(in, *this, read, "SScbzSelfResult");
}

bool MsgResZoneShaChangbaizhanInfo::UpdateInfo(CDataParse& in)
{
    MsgResZoneShaChangbaizhanInfo read;
    read.nMsgId = MsgId::kScbzInfo;
    read.nHighestZone = in.ReadINT();
    read.nChallengesLeft = in.ReadINT();
    read.nHelpsLeft = in.ReadINT();
    const short n = in.ReadINT16();
    SScbzResult pass;
    // The count comes from the payload, so the failure test in the loop condition bounds the work:
    // a count of 30000 followed by two entries stops at the third, the first one that cannot be
    // read.
    for (short i = 0; i < n && !in.Failed(); ++i) {
        pass.Clear();
        if (pass.UpdateInfo(in))
            read.vecFirstPass.push_back(pass);
    }
    // This read also runs after a failed first list. The loop below then does not start, because
    // the failure test stands in its condition, and Keep drops the message.
    const short m = in.ReadINT16();
    SScbzSelfResult self;
    for (short i = 0; i < m && !in.Failed(); ++i) {
        self.Clear();
        if (self.UpdateInfo(in))
            read.vecSelf.push_back(self);
    }
    return Keep(in, *this, read, "175101");
}

bool MsgResZoneShaChangbaizhanResult::UpdateInfo(CDataParse& in)
{
    MsgResZoneShaChangbaizhanResult read;
    read.nMsgId = MsgId::kScbzResult;
    read.cValue = in.ReadUINT8();
    read.nValue1 = in.ReadINT();
    read.nValue2 = in.ReadINT();
    read.nValue3 = in.ReadINT();
    return Keep(in, *this, read, "175102");
}

bool SScbzInviteInfo::UpdateInfo(CDataParse& in)
{
    SScbzInviteInfo read;
    read.llRoleId = in.ReadINT_64();
    read.strName = in.ReadString();
    read.nValue1 = in.ReadINT();
    read.nValue2 = in.ReadINT();
    read.nValue3 = in.ReadINT();
    return Keep(in, *this, read, "SScbzInviteInfo");
}

bool MsgResScbzInviteList::Parse(CDataParse& in)
{
    // Both the entries and the list are collected in the temporary, so a list that breaks off half
    // way leaves the caller's former candidates in place.
    MsgResScbzInviteList read;
    read.nMsgId = MsgId::kScbzInviteList;
    read.nFirst = in.ReadINT();
    const short n = in.ReadINT16();
    SScbzInviteInfo entry;
    for (short i = 0; i < n && !in.Failed(); ++i) {
        entry.Clear();
        if (entry.UpdateInfo(in))
            read.vecList.push_back(entry);
    }
    return Keep(in, *this, read, "175103");
}

bool MsgResScbzInvite::UpdateInfo(CDataParse& in)
{
    MsgResScbzInvite read;
    read.nMsgId = MsgId::kScbzInvite;
    read.nZoneId = in.ReadINT();
    // The value is read although its name says it is unused: skipping the read would make the
    // inviter's id start four bytes too early.
    read.nUnused = in.ReadINT();
    read.llInviterId = in.ReadINT_64();
    read.strInviterName = in.ReadString();
    read.nValue1 = in.ReadINT();
    read.nValue2 = in.ReadINT();
    ReadAppear(in, read.appear);
    return Keep(in, *this, read, "175104");
}

bool MsgResScbzInviteResponse::UpdateInfo(CDataParse& in)
{
    MsgResScbzInviteResponse read;
    read.nMsgId = MsgId::kScbzInviteResponse;
    read.nZoneId = in.ReadINT();
    read.llRoleId = in.ReadINT_64();
    read.cAnswer = in.ReadUINT8();
    // The look follows on the wire only behind answer 1. Reading it for another answer would run
    // past the end of a complete refusal and get it dropped as short.
    if (read.cAnswer == 1)
        ReadAppear(in, read.appear);
    return Keep(in, *this, read, "175105");
}

bool MsgResScbzInviteCancel::UpdateInfo(CDataParse& in)
{
    MsgResScbzInviteCancel read;
    read.nMsgId = MsgId::kScbzInviteCancel;
    read.nZoneId = in.ReadINT();
    read.llInviterId = in.ReadINT_64();
    return Keep(in, *this, read, "175107");
}

bool MsgResScbzDpsAndSec::UpdateInfo(CDataParse& in)
{
    MsgResScbzDpsAndSec read;
    read.nMsgId = MsgId::kScbzDpsAndSec;
    read.nZoneId = in.ReadINT();
    read.nSeconds = in.ReadINT();
    read.nUnused = in.ReadINT();
    return Keep(in, *this, read, "175110");
}

bool MsgResScbzFinish::UpdateInfo(CDataParse& in)
{
    MsgResScbzFinish read;
    read.nMsgId = MsgId::kScbzFinish;
    read.nValue = in.ReadINT();
    read.cByte = in.ReadUINT8();
    read.strReward = in.ReadString();
    read.nValue2 = in.ReadINT();
    read.llValue = in.ReadINT_64();
    return Keep(in, *this, read, "175111");
}

bool MsgResScbzFailed::UpdateInfo(CDataParse& in)
{
    MsgResScbzFailed read;
    read.nMsgId = MsgId::kScbzFailed;
    read.nValue1 = in.ReadINT();
    read.nValue2 = in.ReadINT();
    read.cByte1 = in.ReadUINT8();
    read.nValue3 = in.ReadINT();
    read.cByte2 = in.ReadUINT8();
    read.llValue = in.ReadINT_64();
    return Keep(in, *this, read, "175114");
}

bool MsgResScbzExitInfo::UpdateInfo(CDataParse& in)
{
    MsgResScbzExitInfo read;
    read.nMsgId = MsgId::kScbzExitInfo;
    read.nUnused = in.ReadINT();
    read.strText = in.ReadString();
    read.nSeconds = in.ReadINT();
    return Keep(in, *this, read, "175115");
}

bool MsgResScbzInviteToSelf::UpdateInfo(CDataParse& in)
{
    MsgResScbzInviteToSelf read;
    read.nMsgId = MsgId::kScbzInviteToSelf;
    read.nZoneId = in.ReadINT();
    read.llRoleId = in.ReadINT_64();
    read.cResult = in.ReadUINT8();
    return Keep(in, *this, read, "175116");
}

bool MsgResScbzEnter::UpdateInfo(CDataParse& in)
{
    MsgResScbzEnter read;
    read.nMsgId = MsgId::kScbzEnter;
    read.nZoneId = in.ReadINT();
    read.strName = in.ReadString();
    read.cSeconds = in.ReadUINT8();
    read.cKind = in.ReadUINT8();
    return Keep(in, *this, read, "175117");
}

bool MsgResScbzExitWait::UpdateInfo(CDataParse& in)
{
    MsgResScbzExitWait read;
    read.nMsgId = MsgId::kScbzExitWait;
    read.strName = in.ReadString();
    read.cSeconds = in.ReadUINT8();
    return Keep(in, *this, read, "175118");
}

bool MsgResScbzOffLine::UpdateInfo(CDataParse& in)
{
    MsgResScbzOffLine read;
    read.nMsgId = MsgId::kScbzOffLine;
    read.strName = in.ReadString();
    read.cSeconds = in.ReadUINT8();
    return Keep(in, *this, read, "175119");
}

// ---- requests ----

MsgScbzSCBase::MsgScbzSCBase(int msgId) : nMsgId(msgId) { buff.PushInt(msgId); }

// The buffer goes out as it stands, so the fields have to be pushed before this call. The derived
// constructors do that, which lets a request be built and sent in one expression.
int MsgScbzSCBase::Send() { return ::SendMsgToServer(buff.GetData(), static_cast<unsigned>(buff.GetLength()), 0); }

MsgReqZoneShachangbaizhanInfo::MsgReqZoneShachangbaizhanInfo() : MsgScbzSCBase(MsgId::kScbzInfoRequest) {}

// The base constructor runs before this body, so the id is already in the buffer when the zone is
// pushed behind it.
MsgReqZoneShachangbaizhanPrize::MsgReqZoneShachangbaizhanPrize(const int& zoneId)
    : MsgScbzSCBase(MsgId::kScbzPrizeRequest), nZoneId(zoneId)
{
    buff.PushInt(nZoneId);
}

// Wire order is zone, role, answer. The arguments are copied into members first and pushed from
// there, so the members and the bytes agree.
MsgReqScbzInviteResponse::MsgReqScbzInviteResponse(const int& zoneId, const unsigned long long& roleId,
                                                   const char& answer)
    : MsgScbzSCBase(MsgId::kScbzInviteAnswerRequest), nZoneId(zoneId), llRoleId(roleId), cAnswer(answer)
{
    buff.PushInt(nZoneId);
    buff.PushUInt64(llRoleId);
    buff.PushChar(cAnswer);
}

// The role id names the helper who comes along. A hero entering alone passes 0, and the field is
// still sent, so the message keeps one length.
MsgReqScbzEnterZone::MsgReqScbzEnterZone(const int& zoneId, const unsigned long long& roleId)
    : MsgScbzSCBase(MsgId::kScbzEnterRequest), nZoneId(zoneId), llRoleId(roleId)
{
    buff.PushInt(nZoneId);
    buff.PushUInt64(llRoleId);
}

MsgReqScbzInviteCancel::MsgReqScbzInviteCancel(const int& zoneId, const unsigned long long& roleId)
    : MsgScbzSCBase(MsgId::kScbzInviteCancelRequest), nZoneId(zoneId), llRoleId(roleId)
{
    buff.PushInt(nZoneId);
    buff.PushUInt64(llRoleId);
}

MsgReqScbzExit::MsgReqScbzExit(const char& answer) : MsgScbzSCBase(MsgId::kScbzExitRequest), cAnswer(answer)
{
    buff.PushChar(cAnswer);
}

MsgReqScbzSaodang::MsgReqScbzSaodang(const int& zoneId) : MsgScbzSCBase(MsgId::kScbzSweepRequest), nZoneId(zoneId)
{
    buff.PushInt(nZoneId);
}

void SendScbzAskHelp(int zoneId, unsigned long long roleId)
{
    // The bytes are put together by hand in the same layout as the request structs use: id first,
    // then the zone, then the role.
    CDataBuff buff;
    buff.PushInt(MsgId::kScbzAskHelpRequest);
    buff.PushInt(zoneId);
    buff.PushUInt64(roleId);
    ::SendMsgToServer(buff.GetData(), static_cast<unsigned>(buff.GetLength()), 0);
}

} // namespace Dax
