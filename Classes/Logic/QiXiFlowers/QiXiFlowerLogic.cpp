/*
 * Fetches the flower rankings from the server and keeps the last whole reply. GetFlowersInfo sends
 * the request and does not wait; the answer comes in through MessageProc, which parses it, stores
 * it and then announces it to the client, whose panel reads it through GetTopInfo.
 */
#include "Logic/QiXiFlowers/QiXiFlowerLogic.h"

#include <utility>

#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const unsigned int kTopInfo = 176101;
const unsigned int kIgnored = 176102;
const unsigned int kTopInfoRequest = 176201;
const unsigned int kTopInfoArrived = 41;

// Stops at the first failed read, so a count larger than the data cannot run on. The entry being
// read then is still appended, and the caller has to throw the list away.
void ReadRanking(CDataParse& in, std::vector<SQiXiTopInfo>& out)
{
    const int n = in.ReadINT16();
    for (int i = 0; i < n && !in.Failed(); ++i) {
        SQiXiTopInfo entry;
        entry.llPlayerId = in.ReadINT_64();
        entry.strName = in.ReadString();
        entry.nFlowers = in.ReadINT();
        out.push_back(std::move(entry));
    }
}

}  // namespace

const char* const CQiXiFlowerLogic::kLogFile = "QiXiFlowers.log";

void SReqMsgBase::Send() const { SendMsgToServer(buff.GetData(), static_cast<unsigned int>(buff.GetLength()), 0); }

SReqQixiTopInfoMsg::SReqQixiTopInfoMsg()
{
    nMsgId = static_cast<int>(kTopInfoRequest);
    // The id must be pushed before any field.
    buff.PushInt(nMsgId);
}

bool ReadQixiTopInfo(const void* payload, unsigned int length, SResQixiTopInfoMsg& out)
{
    CDataParse in(payload, length, true);
    // Parsed into a local first, so a cut message leaves the caller's `out` untouched.
    SResQixiTopInfoMsg reply;
    ReadRanking(in, reply.vecGivers);
    ReadRanking(in, reply.vecReceivers);
    reply.nOwnFigure1 = in.ReadINT();
    reply.nOwnFigure2 = in.ReadINT();
    if (in.Failed())
        return false;
    out = std::move(reply);
    return true;
}

CQiXiFlowerLogic::CQiXiFlowerLogic() {}

CQiXiFlowerLogic::~CQiXiFlowerLogic() {}

void CQiXiFlowerLogic::GetFlowersInfo() const
{
    SReqQixiTopInfoMsg request;
    request.Send();
}

bool CQiXiFlowerLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == kIgnored)
        return true;
    if (id != kTopInfo)
        return false;
    SResQixiTopInfoMsg reply;
    if (!ReadQixiTopInfo(payload, length, reply)) {
        Sarnik::CLog::Log(kLogFile, "message %u cut short, dropped", id);
        return true;
    }
    // Stored before the announcement, because the receiver of that message reads the rankings from
    // here.
    m_topInfo = std::move(reply);
    ::SendMsg(kTopInfoArrived, nullptr, 0);
    return true;
}

}  // namespace Dax
