#ifndef VALTO_WORLD_CGAMEWORLD_H
#define VALTO_WORLD_CGAMEWORLD_H

#include <memory>

#include "Logic/GameUI/CGameUILogic.h"
#include "Engine/Types.h"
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
    // The world object alone, its start skipped: no singleton is made. For driving the
    // routing over singletons the caller owns; delete it without Destroy.
    static CGameWorld* CreateWithoutStart();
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
    // Loads a map and sizes the view port to it.
    void _LoadMap(int mapId);
    // Client message 199: every entity but the hero goes, the map layer empties,
    // the map loads. A map id of 0 or less changes nothing.
    void ChangeMap(int mapId);
    bool IsChangingMap() const { return m_bChangingMap; }
    unsigned char GetTouchOwner() const { return m_nTouchOwner; }

    CGameUILogic& GetUILogic() { return m_UILogic; }

    // Message routing (CGameWorldRoutes.cpp).
    void MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    // The ids this world routes, one row per destination.
    static const CMsgRoutes<CGameWorld>& Routes();
    // 125101: the client and server switch words.
    void _SetSwitchWords(const void* payload, unsigned int length);

    // The places the world hands a message on to. Every hand-over is told to
    // CMsgRouteTrace with DestinationTable() as the table and the destination
    // as the row, so that a test sees where an id went and in which order.
    enum EDestination {
        kToUIHub, kToHero, kToEntity, kToZoneManager, kToGuild, kToChat, kToNotice, kToBag, kToPetData,
        kToPet, kToScripts, kToShop, kToRoleTeam, kToMapLogic, kToCurrentMapPlayer, kToFriends,
        kToCurrentMapTeam, kToDisplacement, kToMessageBox, kToLogin, kToRoleTask, kToTutorial,
        kToGlobalState, kToHiddenWeapons, kToProtectLection, kToRoleArrow, kToStarArray, kToProphet,
        kToSettings, kToLineButtons, kToBulletin, kToCloak, kToNameCard, kToFourBeasts, kToQiXi,
        kToShaChange, kToTips, kToTrade, kToWorldSearch, kToAutomation, kToPrinted,
        kDestinationCount
    };
    static const void* DestinationTable();
    // Client 5: the connection to the game server is lost.
    void _OnConnectionLost();
    // Client 10043: leave the game for the login window.
    void _LeaveGame();
    // 103107: the hero's own record; the UI hub starts.
    void _OnHeroData(const void* payload, unsigned int length);
    // The entity named by the payload's 64-bit id at offset gets the message.
    // Without it the message is dropped; a non-null missing line is logged.
    bool _ToNamedEntity(unsigned int id, const void* payload, unsigned int length, unsigned int offset,
                        const char* missing, bool withId);
    void _ToHero(unsigned int id, const void* payload, unsigned int length);
    void _ToUIHub(unsigned int id, const void* payload, unsigned int length);
    // Ids no row takes, by module.
    void _ModuleFallback(unsigned int id, const void* payload, unsigned int length);
    void _OnShopFollowUp(const void* payload, unsigned int length);
    void _OnJadeSealPosition(const void* payload, unsigned int length);
    void _OnScriptPanels(const void* payload, unsigned int length);
    void _ToScripts(unsigned int id, const void* payload, unsigned int length);
    // 111101, 111103: the chat store, then the UI hub.
    void _ChatThenHub(unsigned int id, const void* payload, unsigned int length);
    // Client 250, 283 and 167101: the tutorial member.
    void _TutorialCloseStrange(unsigned int id, const void* payload, unsigned int length);
    void _TutorialCloseActive(unsigned int id, const void* payload, unsigned int length);
    void _TutorialFunctions(unsigned int id, const void* payload, unsigned int length);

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
    // The broadcasts' own ids, one row per handler.
    static const CMsgRoutes<CGameWorld>& BroadcastRoutes();
    void _FightBroadcast(unsigned int id, const void* payload, unsigned int length);
    void _FightResult(unsigned int id, const void* payload, unsigned int length);
    void _FightFaild(unsigned int id, const void* payload, unsigned int length);
    void _DaZuoBoardCast(unsigned int id, const void* payload, unsigned int length);
    void _PickUpGoods(const void* payload, unsigned int length);
    void DeleteEnity(const void* payload, unsigned int length);
    void _OnPetSystemMsg(unsigned int id, const void* payload, unsigned int length);
    void _SelectSystemNotice(unsigned int id, const void* payload, unsigned int length);

private:
    CGameWorld();
    CGameWorld(const CGameWorld&) = delete;
    CGameWorld& operator=(const CGameWorld&) = delete;

    // Life cycle (CGameWorld.cpp).
    class CMadeSet;
    bool _Init();
    template <class T>
    T* _MakeIfAbsent();
    template <class T>
    T* _MakeNew();
    template <class T>
    void _Delete(bool onlyMade);
    template <class T>
    void _DeleteMember(T*& member, bool onlyMade);
    // The singletons in teardown order: all of them, or only what _Init made.
    void _TearDown(bool onlyMade);
    void _UndoInit();
    // The script manager while it stands; null once it has gone.
    CScriptsManager* _Scripts() const;
    // A release off its target becomes a slide to the release tile.
    void _SlideTo(const engine::Vec2& point);

    enum { kOwnerNone = 0, kOwnerWidgets = 1, kOwnerMap = 2, kOwnerEntities = 3 };

    CGameUILogic m_UILogic;
    unsigned char m_nTouchOwner;
    CTipsMgr* m_pTipsMgr;
    bool m_bChangingMap;
    CGameGuide* m_pGameGuide;
    CGuildManager* m_pGuildManager;
    CFriendManager* m_pFriendManager;
    // The world's share of the script manager (a panel handler beside it may share it too).
    CScriptsManager* m_pScriptsManager;
    std::weak_ptr<const void> m_scriptsLife;
    CMadeSet* m_pMade;
};

} // namespace Dax

#endif
