#ifndef VALTO_WORLD_CGAMEWORLD_H
#define VALTO_WORLD_CGAMEWORLD_H

#include "Logic/GameUI/CGameUILogic.h"
#include "World/CWorld.h"

template <class Owner>
class CMsgRoutes;

namespace Dax {

class CTipsMgr;
class CGameGuide;
class CGuildManager;
class CFriendManager;
class CScriptsManager;
class CDataParse;

// The world of the game status. Holds the touch arbitration and the
// loading-done handshake; the game singletons join it with their subsystems.
class CGameWorld : public CWorld
{
public:
    static CGameWorld* Create();
    ~CGameWorld() override;

    // Life cycle, frame step, map loading and touches (CGameWorld.cpp).
    void Update(float dt) override;
    void Destroy() override;
    void saveData() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Client message 11: the first map.
    void _InitRes(const void* payload, unsigned int length);
    void _InitPlistRes();
    void _SendJiaZaiQueren();

    CGameUILogic& GetUILogic() { return m_UILogic; }

    // Message routing (CGameWorldRoutes.cpp).
    void MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    // The ids this world routes, one row per destination.
    static const CMsgRoutes<CGameWorld>& Routes();
    // 125101: the client and server switch words.
    void _SetSwitchWords(const void* payload, unsigned int length);

    // Area-of-interest records: appear, leave and the batch (CGameWorldRecords.cpp).
    void _AreaRecordProc(unsigned int id, const void* payload, unsigned int length);
    // 101125: split into single messages posted to the front of the main queue.
    void _MessageResRoundProc(const void* payload, unsigned int length);
    void _CreateRoundPlayer(CDataParse& in);
    void _DelRoundPlayer(CDataParse& in);
    void _DelRoundPlayer(unsigned long long id);
    void _CreateResMonster(const void* payload, unsigned int length);
    void _CreateResMonster(CDataParse& in);
    void _DelResMonster(const void* payload, unsigned int length);
    // One id of the monster removal list, read from the parser.
    void _DelResMonster(CDataParse& in);
    // True when a goods entity was added.
    bool _CreatResRoundGoods(const void* payload, unsigned int length);
    bool _CreatResRoundGoods(CDataParse& in);
    void _DeleteResRoundGoods(const void* payload, unsigned int length);
    void _DeleteResRoundGoods(CDataParse& in);
    void _OnServPetAppear(CDataParse& in);
    void _OnServPetDisapper(CDataParse& in);
    void _CreateRoundNpc(CDataParse& in);
    void _DelResNpc(unsigned long long id);

    // Entity broadcasts: fights, meditation, pick-ups, projectiles, pets and
    // notices (CGameWorldBroadcasts.cpp).
    void _BroadcastProc(unsigned int id, const void* payload, unsigned int length);
    // Client message 198: a projectile's flight ended; it is deleted by its serial.
    void _DeleteBullet(const void* payload, unsigned int length);

private:
    CGameWorld();
    bool _Init();

    enum { kOwnerNone = 0, kOwnerWidgets = 1, kOwnerMap = 2, kOwnerEntities = 3 };

    CGameUILogic m_UILogic;
    unsigned char m_nTouchOwner;
    CTipsMgr* m_pTipsMgr;
    bool m_bChangingMap;
    CGameGuide* m_pGameGuide;
    CGuildManager* m_pGuildManager;
    CFriendManager* m_pFriendManager;
    CScriptsManager* m_pScriptsManager;
};

} // namespace Dax

#endif
