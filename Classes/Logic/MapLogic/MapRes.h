#pragma once
// The map panel's four tables: the per-map panel rows ("res/d_minimapshow.res"), the
// transfer points, and the few NPC and monster columns the panel shows. The panel
// makes one, loads it once and asks it per map; the two last-result vectors are
// overwritten by every query of their kind.

#include <string>
#include <vector>

#include "Engine/Types.h"

namespace Dax {

class CTableReader;

struct MiniMapShow {
    int nMapId = 0;
    std::string strMonsters;  // "id_x_y;id_x_y..."
    int nMinLevel = 0;
    int nMaxLevel = 0;
    std::string strText;      // a region's walk target "label:x,label:y"
    std::string strHideId;    // the region's boss template id, as text
};

struct TransferInfo {
    int nId = 0;
    int nMapId = 0;
    std::string strPos;
    int nTargetMapId = 0;
    std::string strArrive;
    std::string strNumber;
    std::string strName;
    int nExtra = 0;
};

struct NpcInfo {
    int nNpcId = 0;
    int nMapId = 0;
    int nX = 0;
    int nY = 0;
    std::string strName;
    std::string strTitle;
    int nShowPlace = 0;  // 2: no marker on the panel's picture; 3: left out of the list
    int nValue1 = 0;
    int nValue2 = 0;
    int nValue3 = 0;
};

struct MonsterInfo {
    int nTemplateId = 0;
    std::string strName;
    std::string strText;
    int nInMiniMap = 0;
    int nMonsterType = 0;  // 1 plain, 2 elite, 3 boss
    int nLevel = 0;
};

struct TranUseInfo {
    int nId = 0;
    int nMapId = 0;
    engine::Vec2 pos;
    int nRange = 0;
    int nTargetMapId = 0;
    engine::Vec2 arrivePos;
    int nArrive1 = 0;
    int nArrive2 = 0;
    std::string strName;
    std::string strLevel;
};

class CMapRes {
public:
    static const char* const kLogFile;  // "mapres.log"

    CMapRes();
    ~CMapRes();

    // Loads the four tables in order; false at the first that cannot be read (the
    // later ones stay unread). A table whose data is damaged still counts as read:
    // what came before the damage is kept and the damage is logged.
    bool Initialize();

    std::vector<NpcInfo> GetNpcVecter(int mapId);
    MiniMapShow GetMonsterVecter(int mapId) const;
    const std::vector<int>& GetNoAppearID() const { return m_vecNoAppear; }
    MonsterInfo GetMonsterInfo(int templateId) const;
    std::vector<TranUseInfo> GetTransferVecter(int mapId);
    std::string GetForLevel(int mapId) const;
    static bool GetIsBossMap(int mapId);
    int GetAverageLevel(int mapId) const;

    // The position text "{x,y}#range" and the arrival text "{x,y}#n1@n2" (empty: (0, 0), 2, 1).
    static void ParaseString(const std::string& text, engine::Vec2& point, int& range);
    static void ParaseString(const std::string& text, engine::Vec2& point, int& first, int& second);

    // The rows as loaded, for readers that walk them.
    const std::vector<MiniMapShow>& GetMiniMapRows() const { return m_vecMiniMap; }
    const std::vector<NpcInfo>& GetAllNpc() const { return m_vecNpc; }
    const std::vector<TransferInfo>& GetAllTransfer() const { return m_vecTransfer; }
    const std::vector<MonsterInfo>& GetAllMonster() const { return m_vecMonster; }

    // Parsers of one inflated table body (header value, row count, rows); they stop
    // at the end of the data, drop a row cut short and log it. Public for the fuzzer.
    void ParaseMiniMapInfo(CTableReader& table);
    void ParaseTransferInfo(CTableReader& table);
    void ParaseNpcInfo(CTableReader& table);
    void ParaseMonsterInfo(CTableReader& table);

    static const int m_scBOSS[21];

private:
    CMapRes(const CMapRes&) = delete;
    CMapRes& operator=(const CMapRes&) = delete;

    bool _LoadTable(const char* fileName, void (CMapRes::*parse)(CTableReader&));

    std::vector<MiniMapShow> m_vecMiniMap;
    std::vector<NpcInfo> m_vecNpc;
    std::vector<NpcInfo> m_vecNpcResult;
    std::vector<TransferInfo> m_vecTransfer;
    std::vector<int> m_vecNoAppear;
    std::vector<TranUseInfo> m_vecTranResult;
    std::vector<MonsterInfo> m_vecMonster;
};

}  // namespace Dax
