#pragma once
// What the client knows of the hero's fruit tree and the guild's fruit tree, and the
// readers of the server's tree messages (module 133). Every reader fills a record the
// caller hands in only when the payload held it whole; a message cut short is dropped by
// the caller with the records it keeps unchanged. Layouts (big-endian, strings an Int32
// length and the bytes, counts Int16 and a negative count lists nothing):
//   fruit   Int64 id, UInt8 kind, Int32 seconds to ripe, UInt8 dry, Int16 n, n x Int32
//           group, Int16 n, n x reward, Int32 yield percent, Int64 key, String text
//   133101  Int16 n, n x fruit, Int32 next pick, Int32 speed-up cool-down, Int32 speed-ups used
//   133102  fruit, UInt8 action, Int32 value, Int32 second value
//   133103  Int16 n, n x fruit (ripe), Int16 m, m x fruit (dry), Int32 picks used
//   133104  Int64 fruit id, UInt8, Int32 reward index
//   133105  String last name, Int32 last time, String next name, Int32 next time
//   133106  Int64, Int32, UInt8
//   133107  Int16 n, n x (UInt32 time, UInt32 group, UInt8 type, UInt32 number, Int64 actor,
//           String actor name, UInt8 flag, Int32 reward kind, UInt32 reward amount)
//   133108  UInt8 error
//   133109  Int32 picks used
//   133110  Int16 n, n x (Int32 item, Int32 count)

#include <string>
#include <vector>

#include "Logic/GodTree/FruitRewardInfo.h"

namespace engine {
class Action;
}

namespace Dax {

class CDataParse;

struct SFruitInfo {
    SFruitInfo() {}
    ~SFruitInfo();
    // Copies hold their own reward records.
    SFruitInfo(const SFruitInfo& other);
    SFruitInfo& operator=(const SFruitInfo& other);

    // Numbers to 0, rewards deleted, lists and text emptied.
    void Clear();

    long long llFruitID = 0;
    unsigned char byKind = 0;  // 0 ordinary, 1 silver, 2 gold
    int nRipeLeftTime = 0;     // below 1: can be picked
    unsigned char byNeedWater = 0;
    std::vector<int> vecGroupID;
    std::vector<SFruitRewardinfo*> vecReward;  // owned
    int nYieldPercent = 0;
    long long llKey = 0;
    std::string strText;
};

// The hero's tree: slots 0-5 ordinary fruits, 6 the silver fruit, 7 the gold fruit.
struct SManFruitInfo {
    void Clear();

    std::vector<SFruitInfo> vecFruit;
    int nNextPickTime = 0;
    int nSpeedUpCoolDown = 0;
    int nSpeedUpCount = 0;
};

struct SSingleFruitInfo {
    SFruitInfo stFruit;
    unsigned char byAction = 0;
    int nActionValue = 0;
    int nActionValue2 = 0;
};

struct SLastNextFruitInfo {
    std::string strLastName;
    int nLastTime = 0;
    std::string strNextName;
    int nNextTime = 0;
};

struct SBangHuiFruitInfo {
    void Clear();

    std::vector<SFruitInfo> vecRipe;  // guild icons 4-9
    std::vector<SFruitInfo> vecDry;   // guild icons 1-3
    int nPickCount = 0;
    SLastNextFruitInfo stLastNext;
};

struct SGuildFruitLog {
    unsigned int nTime = 0;
    unsigned int nGroupID = 0;
    unsigned char byLogType = 0;
    unsigned int nNumber = 0;
    long long llActorID = 0;
    std::string strActorName;
    unsigned char byFlag = 0;
    int nRewardKind = 0;  // -1 to -4 name a currency
    unsigned int nRewardAmount = 0;
};

// A header row {1 silver or 2 gold, ripenings} or an item row {item id, count}.
struct SRewardbriefinfo {
    int nFirst = 0;
    int nSecond = 0;
};

struct SYijianPickInfo {
    void Clear()
    {
        bPending = false;
        llPendingFruitID = 0;
    }
    bool bPending = false;
    unsigned long long llPendingFruitID = 0;
};

struct SBangHuiShow {
    engine::Action* pPickAction = nullptr;  // retained while it runs
    unsigned long long llShowKey = 0;
};

// One fruit from its id on; false when the data ended inside it (`out` is then partly
// filled and is the caller's temporary).
bool ReadFruitInfo(CDataParse& in, SFruitInfo& out);
// The fruit's fields after its id.
bool ReadFruitInfoRest(CDataParse& in, SFruitInfo& out);
// An Int16 count and that many fruits appended to `out`.
bool ReadFruitList(CDataParse& in, std::vector<SFruitInfo>& out);

// The readers of whole messages: true with `out` replaced when the payload held the
// whole message; false with `out` as it was.
bool ReadManFruitInfo(const void* payload, unsigned int length, SManFruitInfo& out);
bool ReadSingleFruitInfo(const void* payload, unsigned int length, SSingleFruitInfo& out);
bool ReadBangHuiFruitInfo(const void* payload, unsigned int length, SBangHuiFruitInfo& out);
bool ReadLastNextFruitInfo(const void* payload, unsigned int length, SLastNextFruitInfo& out);
bool ReadGuildFruitLog(const void* payload, unsigned int length, std::vector<SGuildFruitLog>& out);
bool ReadContinuousRipe(const void* payload, unsigned int length, std::vector<SRewardbriefinfo>& out);

struct SFruitRewardResult {
    unsigned long long llFruitID = 0;
    unsigned char byValue = 0;
    int nIndex = 0;
};
bool ReadFruitRewardResult(const void* payload, unsigned int length, SFruitRewardResult& out);

}  // namespace Dax
