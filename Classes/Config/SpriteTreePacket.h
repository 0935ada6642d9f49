/*
 * Declares the records of both tables and the manager that owns them. The growth queries return
 * copies, so their results stay valid whatever happens to the tables later.
 */
#pragma once
// Fruit-tree groups with their growth stages ("res/d_spirittree_packet.res") and the
// fruit count of each packet ("res/d_spirittree_pack_con.res").

#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"
#include "Engine/Types.h"

namespace Dax {

struct SGrowUp {
    std::string strName;
    int nUnused = 0;
    std::string strPhoto;
    // The length of this stage alone, not a point in time; the group total is the sum of these.
    int nTime = 0;
    void Clear() { *this = SGrowUp(); }
};

struct SSpriteTreePacket {
    int nRowId = 0;               // 1
    int nGroupId = 0;             // 2
    std::string strName;          // 3
    std::string strDescribe;      // 4
    int nKept5 = -1;
    int nKept6 = 0;
    int nKept7 = -1;
    int nKept8 = 0;
    // The order is the growth order, which GetGrowName depends on when it counts down.
    std::vector<SGrowUp> stages;  // 9
    int nKept10 = 0, nKept11 = 0, nKept12 = 0;
    int nYuanBao = 0;             // 13
    int nKept14 = 0;
    // Assigning a fresh record restores the declared defaults, so nKept5 and nKept7 go back to -1,
    // not 0.
    void Clear() { *this = SSpriteTreePacket(); }
};

struct SSpirittreeCon {
    int nPacketId = 0;  // 2
    int nKept3 = 0;
    int nFruitNum = 0;  // 4
};

// The constructor loads both tables, so the queries need no earlier Init call.
class CSpriteTreePacket : public CTableSingleton<CSpriteTreePacket> {
public:
    CSpriteTreePacket();
    ~CSpriteTreePacket();

    int Init();
    int InitTreeCon();
    // Appends to stages and ignores a null pointer or an empty text.
    void ParseItemData(const std::string& text, std::vector<SGrowUp>* stages);

    int GetTotalTimeByGroupID(int groupId) const;
    std::string GetGrowName(int groupId, int timeLeft) const;
    std::string GetPhotoName(int groupId, std::string stageName) const;
    engine::Color3B GetColorByID(int id) const;
    std::string GetFruitName(int groupId) const;
    std::string GetDescribByID(int groupId) const;
    int GetYuanBaoByGroupID(int groupId) const;
    int GetFruitNum(int packetId) const;

private:
    const SSpriteTreePacket* _FirstOfGroup(int groupId) const;

    // Records are held by value in file order, which decides the record that counts as a group's
    // first.
    std::vector<SSpriteTreePacket> m_vecPacket;
    std::vector<std::unique_ptr<SSpirittreeCon>> m_vecCon;
};

}  // namespace Dax
