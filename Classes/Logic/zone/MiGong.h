#ifndef VALTO_LOGIC_ZONE_MIGONG_H
#define VALTO_LOGIC_ZONE_MIGONG_H

// The maze (maps 41101 to 41120, one object per floor): draws the floor picture with its
// two figures when the server announces a floor, hands the floor reward to the pass
// window, and keeps the server's portal indications for the direction window. The
// indications belong to the class: one received on a floor opens the direction window
// on arrival at the floor it names.

#include <cstdint>
#include <vector>

#include "Engine/RefPtr.h"
#include "Engine/Sprite.h"
#include "Logic/zone/ZoneBase.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CMiGong : public CObjectBase, public CZoneBase
{
public:
    static const int kType = 10;
    static const int kFirstFloor = 41101;
    static const int kLastFloor = 41120;
    // Kind of the indication texts in 103130.
    static const int kIndicationKind = 4007;
    // Size of the reward record in 10054.
    static const unsigned int kRewardBytes = 32;

    struct SRewardInfo {
        long long id = 0;
        int passFigure = 0;
        int usedSeconds = 0;
        int boundGold = 0;
        int experience = 0;
        int trueQi = 0;

        // The server's record, big-endian; the caller checks the parser's failure.
        void Init(CDataParse& in);
        // The 32 bytes of 10054, host order, the filler zero.
        void Pack(unsigned char (&out)[kRewardBytes]) const;
        // From a 10054 payload; false when it is shorter than the record.
        bool Unpack(const void* payload, unsigned int length);
    };

    struct STransIndicate {
        int mapId = 0;
        int portal = 0;
        bool operator==(int map) const { return mapId == map; }
    };

    CMiGong() : CZoneBase(kType) {}
    ~CMiGong() override;

    int Type() const override { return kType; }
    void OnEnterMap() override;
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override { CZoneBase::Update(dt); }
    void OnLeaveMap() override;

    void OnServChangeFloor(const void* payload, unsigned int length);
    void OnServReward(const void* payload, unsigned int length);
    void OnServScriptMsg(const void* payload, unsigned int length);
    // Posts 10056 with the portal indicated for the hero's map, if any.
    void TouchDirIndicate();

    const SRewardInfo& GetReward() const { return m_reward; }
    engine::Sprite* GetFloorPicture() const { return m_pFloor.get(); }
    static const std::vector<STransIndicate>& GetIndications() { return s_transIndicate; }
    static bool IsFloor(int mapId) { return mapId >= kFirstFloor && mapId <= kLastFloor; }

private:
    CMiGong(const CMiGong&) = delete;
    CMiGong& operator=(const CMiGong&) = delete;

    // False when a digit picture is missing (drawing stops there).
    bool _DrawFigure(int figure, float twoDigitX, float unitsX, float oneDigitX);
    void _DropFloorPicture();

    SRewardInfo m_reward;
    engine::RefPtr<engine::Sprite> m_pFloor;

    static std::vector<STransIndicate> s_transIndicate;
};

} // namespace Dax

#endif
