#pragma once
// The flower-giving event's side of the game world: it asks for the two rankings (176201),
// keeps the last reply (176101) and tells the flower panel by client message 41. 176102
// reaches it too and means nothing to the client.
//
//   176101  Int16 n, n x (Int64 player, String name, Int32 flowers) the givers, rank 1 first;
//           Int16 m, m x the same the receivers; Int32 own figure 1, Int32 own figure 2

#include <string>
#include <vector>

#include "SDK/core/CDataBuff.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// A request as it goes on the wire: its id, then its fields.
struct SReqMsgBase {
    int nMsgId = 0;
    CDataBuff buff;
    void Send() const;
};

// 176201: the rankings, no fields.
struct SReqQixiTopInfoMsg : public SReqMsgBase {
    SReqQixiTopInfoMsg();
};

// One entry of either ranking.
struct SQiXiTopInfo {
    unsigned long long llPlayerId = 0;
    std::string strName;
    int nFlowers = 0;
};
typedef SQiXiTopInfo SQiXiReceiveTopInfo;

// 176101.
struct SResQixiTopInfoMsg {
    int nMsgId = 176101;
    std::vector<SQiXiTopInfo> vecGivers;
    std::vector<SQiXiReceiveTopInfo> vecReceivers;
    int nOwnFigure1 = 0;
    int nOwnFigure2 = 0;
};
// Fills `out` only when the whole reply was there; a count below 1 reads no entries.
bool ReadQixiTopInfo(const void* payload, unsigned int length, SResQixiTopInfoMsg& out);

class CQiXiFlowerLogic : public CSingleton<CQiXiFlowerLogic> {
public:
    static const char* const kLogFile;

    CQiXiFlowerLogic();
    virtual ~CQiXiFlowerLogic();

    // Sends 176201.
    void GetFlowersInfo() const;
    const SResQixiTopInfoMsg& GetTopInfo() const { return m_topInfo; }

    // 176101 replaces the stored reply when whole and posts 41; a cut one is logged and
    // dropped. Every other id (176102 among them) is ignored. True for the ids it takes.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float) {}

private:
    CQiXiFlowerLogic(const CQiXiFlowerLogic&) = delete;
    CQiXiFlowerLogic& operator=(const CQiXiFlowerLogic&) = delete;

    SResQixiTopInfoMsg m_topInfo;
};

}  // namespace Dax
