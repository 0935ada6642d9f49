/*
 * Joins the map panel's frame, markers, lists and world map in one singleton whose parts work
 * together through shared members. Showing a map sets the shown id, the visible picture and the
 * vectors of transfer points and NPCs, and the other parts build on those. Entity events come in
 * through the listeners and concern the id lists and the dot tables. Widget pointers are borrowed
 * from the window and valid only while it is open, whereas way dots and the banner are retained
 * and the table object is owned. Initialize goes before the first page, and a null window pointer
 * means the panel is closed.
 */
#pragma once
// The map panel: a reduced picture of the hero's map with its markers and moving
// dots, tap-to-walk, the NPC / transfer / monster lists, the guild line, the world
// map with its region hint window. The HUD's map piece owns the object; its window
// exists only while the panel is open, but the listeners run from Initialize on so
// the player and monster lists stay current while it is closed.
//
// The body is split by job: Maplogic.cpp (frame, conversions, messages),
// MaplogicMarkers.cpp (markers and dots), MaplogicWalk.cpp (tap-to-walk, guild line,
// banner, seal), MaplogicLists.cpp, MaplogicWorld.cpp (world map), MaplogicRegion.cpp
// (region hint window and travel).

#include <map>
#include <string>
#include <vector>

#include "Engine/Types.h"
#include "Logic/MapLogic/MapRes.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

// Declared outside Dax on purpose of scope: moved into the namespace below, these names would
// declare different types.
class CNewAnimation;
class CCEntityChange;
class CCMonsChange;
class CCMapTileChanged;
class CPathSeekerEvent;
class CTeamPositionUpdateEvent;
class CCYuXiPoint;
class CCountryYuXi;
class CChangMapShowUIEvent;
class CRoleAttrChanged;

namespace engine {
class Sprite;
class SpriteBatch;
class Node;
}  // namespace engine

namespace Dax {

class CButton;
class CCheckbox;
class CDMapItem;
class CMapShowTips;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CTab;
class CTouchImage;
class CWidget;
class CWidgetForm;
struct GuildFlagInfo;

// One dot of the way to a walking target. The struct has no destructor, so erasing an element does
// not give back the sprite's reference; that has to be done before the element is dropped.
struct PathSeekerPoint {
    long long llId = 0;
    engine::Vec2 point;
    engine::Sprite* pSprite = nullptr;  // retained by the panel
};

// One monster entry of the shown map, with name and level held as text beside the position.
struct MonsterPoint {
    int nId = 0;
    std::string strName;
    std::string strLevel;
    float fX = 0.f;
    float fY = 0.f;
};

// Only one panel should exist at a time: the destructor reports an error when this object is no
// longer the registered instance.
class CMaplogic : public CObjectBase, public CSingleton<CMaplogic> {
public:
    static const char* const kLayout;     // "ui/map1.ui"
    static const char* const kSheet;      // "ui/map.plist"
    static const char* const kSheetTexture;
    static const char* const kLogFile;    // "maplogic.log"

    // Tags of the picture's children.
    enum { kPlayerBatchTag = 119, kMonsterBatchTag = 249, kTargetTag = 123456 };

    CMaplogic();
    ~CMaplogic() override;

    // Records the hero's map and level, registers the listeners and loads the tables.
    // A repeated call first drops the listeners and tables of the earlier one.
    bool Initialize();

    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Frame.
    void OpenUI();
    // Expects that no window is open, which OpenUI checks. On false the panel stays closed and the
    // control pointers are null.
    bool _InitMapUI(const char* file);
    void OnCloseUI(CWidget* widget);
    void CloseUI();
    void UpdateUI();
    void OnShowDangqianMap(int mapId);
    // Has to run before a picture is loaded or a point converted, since it sets the shown id, the
    // picture size and the visible image.
    void SetShowMapType(int mapId);
    // Not a plain query: it overwrites the stored picture size. Pass the id from _GetMapIdForShow,
    // as SetShowMapType does, because the size table is read by picture.
    int GetMapType(int mapId);
    int _GetMapIdForShow(int mapId) const;
    bool ShowLevel2mapImage(int mapId);
    // Tile to picture point, with the scale chosen for the map in m_nShowMapId. It is not const
    // because it refreshes m_bBossMap.
    engine::Vec2 _CoordinateConversion(float x, float y);
    engine::Vec2 _CoordinateConversionCityMap(float x, float y) const;
    engine::Vec2 _CoordinateConversionBossMap(float x, float y) const;
    // The two conversions back to tiles leave the choice of scale to the caller, who has to match
    // the kind of map on show.
    engine::Vec2 _ConversionCityMapTile(const engine::Vec2& point) const;
    engine::Vec2 _ConversionBossMapTile(const engine::Vec2& point) const;
    // Depends on the two levels alone, so it can be called without a panel. Equal levels give
    // green.
    static engine::Color3B GetTxtColor(int heroLevel, int otherLevel);
    void _UpdateUI(CChangMapShowUIEvent& event);
    void GotoChangeMap();
    // The tips are opened through the tip manager, so the panel keeps no window of its own for
    // them.
    void CloseTipsUI();
    void CloseMonsterTipsUI();

    // Markers and dots.
    void ShowStaticTran(int mapId);
    void ShowMonsterRefreshPoint(int mapId);
    void ShowStaticNpc(int mapId);
    void InitRoleSprite();
    void InitBatchNodeplayer();
    void InitBatchNodeMns();
    std::string GetMonsNameANDLv(int monsterId) const;
    std::string GetMonsNameTxt(int monsterId) const;
    std::string GetMonsLevlTxt(int monsterId) const;
    void UpdatePlayerList(CCEntityChange& event);
    void UpdateMonsterList(CCMonsChange& event);
    void UpdateTile(CCMapTileChanged& event);
    void _DealTeamUpdate(CTeamPositionUpdateEvent& event);
    void UpdateTeamPlayer(const void* payload, unsigned int length);
    void AddBatchNodePlayer(unsigned long long id);
    void DelBatchNodePlayer(unsigned long long id);
    void UpdatePlayer(unsigned long long id);
    void AddBatchNodeMns(unsigned long long id);
    void DelBatchNodeMns(unsigned long long id);
    void UpdateMonster(unsigned long long id);
    void UpdateRoleTile(unsigned long long heroId);
    void _ShowTeamPlayer(unsigned long long memberId, int x, int y, int flag = 0);
    void _ShowTeamAllPlayer();
    engine::Sprite* GetTeamPlayer(unsigned long long memberId) const;
    // Forgets the dots without detaching their sprites. It therefore belongs next to a removal of
    // the picture's children or of the whole window, as in _ForgetPictureChildren and CloseUI.
    void clearTeamPlayer() { m_mapTeamDots.clear(); }

    // Tap-to-walk, guild line, banner, seal.
    void OnTouchImage(const engine::Vec2& point);
    void OnAutomaticPathfind(int x, int y);
    void PathSeekerEvent(CPathSeekerEvent& event);
    void OnShowBanghuiForm();
    bool OnIsGuildMap(int mapId);
    void showBangFlag();
    void YuXiPointChange(Event& event);
    void _ShowYuXi();

    // Lists.
    void OnShowListForm();
    void OnShowNPCList(int rows);
    void OnShowTRNList(int rows);
    void OnShowMNSList(int rows);
    void OnNPCZhankai(CWidget* widget);
    void OnTRNZhankai(CWidget* widget);
    void OnMNSZhankai(CWidget* widget);
    void SetNPCList(int& rows, bool toggle);
    void SetTRNList(int& rows, bool toggle);
    void SetMNSList(int& rows, bool toggle);
    void SetNPCOpenOrClose(int delta, bool unfolded, bool toggled);
    void SetTRNOpenOrClose(int delta, bool unfolded, bool toggled);
    void SetMNSOpenOrClose(int delta, bool unfolded, bool toggled);
    void OnNPCPathway(CWidget* widget);
    void OnTRNPathway(CWidget* widget);
    void OnMNSPathway(CWidget* widget);
    bool _OnClickPointInTransferArea(engine::Vec2 tile);

    // World map.
    void _OnclickTipsButtonEvent(CWidget* widget);
    void OpenWorldUI();
    void DealWorldForm1(CWidgetForm* page);
    void DealWorldForm2(CWidgetForm* page);
    void CloseWorldUI();
    void PlayerUpLevelEvent(CRoleAttrChanged& event);
    void onClickMapId(CWidget* widget);
    void onCheckLock(CWidget* widget);
    void MapChangeEvent();
    static int GetFormatMapId(int mapId);

    // Region hint window and region travel.
    void OpenMessUI(int mapId);
    void ShowWorldMessFrom(int mapId);
    void CloseWorldMessFrom();
    void onClickMapImage(const engine::Vec2& point);
    void onClickBack(CWidget* widget);
    void onClickGoByWalk(CWidget* widget);
    void onClickGoByMoney(CWidget* widget);
    void addMapScrollContent(CScrollWidget* scroll);
    bool onScrollAddMonster(engine::Size* size, float* x, float* height, int monsterId, bool boss);
    void onClickMonster(CWidget* widget);
    const GuildFlagInfo* GetMapGuildInfo(int mapId);

    // Read access (tests, the HUD).
    CWidgetForm* GetForm() const { return m_pMaplogicUI; }
    CMapRes* GetMapRes() const { return m_pMapRes; }
    int GetShowMapId() const { return m_nShowMapId; }
    int GetHeroLevel() const { return m_nHeroLevel; }
    bool IsBossMap() const { return m_bBossMap; }
    int GetPictureWidth() const { return m_nPictureW; }
    int GetPictureHeight() const { return m_nPictureH; }
    // Null while the panel is closed, so callers have to check it.
    CTouchImage* GetVisibleImage() const { return m_pVisibleImage; }
    CWidgetForm* GetCurrentPictureForm() const { return m_pCurPicForm; }
    engine::Sprite* GetHeroDot() const { return m_pRoleSprite; }
    engine::Sprite* GetTargetSprite() const { return m_pTargetSprite; }
    bool IsDestinationShown() const { return m_bTargetShown; }
    // Returned by reference to the live list, which changes with entity events; copy the ids if
    // they are needed later.
    const std::vector<unsigned long long>& GetPlayerIds() const { return m_vecPlayer; }
    const std::vector<unsigned long long>& GetMonsterIds() const { return m_vecMonster; }
    engine::Sprite* GetPlayerDot(unsigned long long id) const;
    engine::Sprite* GetMonsterDot(unsigned long long id) const;
    const std::map<unsigned long long, engine::Sprite*>& GetTeamDots() const { return m_mapTeamDots; }
    const std::vector<PathSeekerPoint>& GetWayDots() const { return m_vecWayDots; }
    const std::vector<MonsterPoint>& GetMonsterPoints() const { return m_vecMonsterPoint; }
    const std::vector<TranUseInfo>& GetTransferPoints() const { return m_vecTranUse; }
    const std::vector<NpcInfo>& GetNpcs() const { return m_vecNpc; }
    engine::Sprite* GetYuXiSprite() const { return m_pYuXiSprite; }
    engine::Sprite* GetBannerSprite() const { return m_pBangFlag; }
    CWidgetForm* GetScrollForm() const { return m_pScrollForm; }
    int GetRowCount() const { return m_nRowCount; }
    int GetNpcRows() const { return m_nNpcRows; }
    int GetTrnRows() const { return m_nTrnRows; }
    int GetMnsRows() const { return m_nMnsRows; }
    CWidgetForm* GetWorldForm() const { return m_pWorldUI; }
    CNewAnimation* GetWorldMarker() const { return m_pMapEffect; }
    CWidgetForm* GetHintForm() const { return m_pHintForm; }
    int GetHintMapId() const { return m_nHintMapId; }
    CWidgetForm* GetHintContent() const { return m_pHintScrollContent; }
    const std::vector<CWidgetForm*>& GetHintMonsters() const { return m_vecHintMonsters; }
    CWidget* GetRegionButton(int mapId) const;
    CWidget* GetRegionPicture(int mapId) const;
    CWidget* GetLockMark(int mapId) const;
    CWidget* GetStarMark(int key) const;

private:
    // Copying is ruled out because the listeners hold this object's address and the destructor
    // deletes m_pMapRes, which two copies would both do.
    CMaplogic(const CMaplogic&) = delete;
    CMaplogic& operator=(const CMaplogic&) = delete;

    void _ForgetPictureChildren();
    void _ReleaseWayDots();
    void _ReleaseBanner();
    void _RemoveTeamDots();
    engine::Sprite* _AddFrameSprite(const char* frame, const engine::Vec2& at, int z, int tag);
    engine::Node* _MakeText(const std::string& text, const engine::Color3B& colour);
    void _SetHeroCoordinates(int tileX, int tileY);
    void _TurnHeroDot(int direction);
    // Serves players and monsters alike, so the batch and the table passed in have to belong
    // together; a mix would file a sprite under the wrong kind.
    bool _AddDot(engine::SpriteBatch* batch, std::map<unsigned long long, engine::Sprite*>& dots,
                 unsigned long long id, int z);
    void _DelDot(engine::SpriteBatch* batch, std::map<unsigned long long, engine::Sprite*>& dots,
                 unsigned long long id);
    void _MoveDot(const std::map<unsigned long long, engine::Sprite*>& dots, unsigned long long id);
    void _ClearDots();
    void _TravelTo(int mapId, const engine::Vec2& tile);
    bool _BuildListRows(int rows, const char* header, const std::string& label, const char* prefix,
                        int entries, bool& unfolded, void (CMaplogic::*fold)(CWidget*),
                        void (CMaplogic::*travel)(CWidget*));
    CStaticText* _AddListRow(const std::string& rowName, void (CMaplogic::*travel)(CWidget*), const std::string& text,
                             const std::string& detail, int red, int green, int blue);
    void _MoveListRows(const char* header, const char* prefix, int entries, int delta, bool unfolded,
                       bool toggled);
    void _FlipList(int& rows, bool toggle, bool& unfolded, int entries, int& delta);
    void _PlaceWorldMarker(CWidget* button, int mapId);
    void _ClearWorldTables();
    void _ReleaseHintContent();
    MiniMapShow _RegionRow(int mapId) const;

    // Frame and data model.
    int m_nShowMapId;
    // Taken from the hero in Initialize and again at each window build; 0 without a hero.
    int m_nHeroLevel;
    int m_nRoleTileX, m_nRoleTileY;
    // Pixel size of the picture as last read by GetMapType. The conversions back to tiles need the
    // height to flip the vertical axis.
    int m_nPictureW, m_nPictureH;
    // Refreshed by _CoordinateConversion, so it describes the map of the last converted point and
    // lags behind a newly selected map until then.
    bool m_bBossMap;
    // This sprite and the target below are children of the visible picture and are destroyed with
    // it, so both are nulled whenever it is stripped.
    engine::Sprite* m_pRoleSprite;
    engine::Sprite* m_pTargetSprite;
    int m_nLastDirection;
    unsigned long long m_llRoleId;
    const CDMapItem* m_pShowMapItem;
    bool m_bTargetShown;
    int m_nTargetX, m_nTargetY;
    // The ids outlive the dots: closing the window clears the dot tables but leaves these lists
    // for the next one. A map change handled with the window open empties the player list.
    std::vector<unsigned long long> m_vecPlayer;
    std::vector<unsigned long long> m_vecMonster;
    // The batches carry the dots' sprites, so a batch and its dot table are always given up
    // together.
    engine::SpriteBatch* m_pPlayerBatch;
    engine::SpriteBatch* m_pMonsterBatch;
    // Dots by the entities' full ids: two ids sharing their low 32 bits keep their own.
    std::map<unsigned long long, engine::Sprite*> m_mapPlayerDots;
    std::map<unsigned long long, engine::Sprite*> m_mapMonsterDots;
    // Null means closed. The panel keeps no reference of its own, since _InitMapUI releases it
    // once the registry holds the form.
    CWidgetForm* m_pMaplogicUI;
    CButton* m_pCloseBtn;
    CTab* m_pTab;
    CMapShowTips* m_pMapShowTips;
    CCheckbox* m_pDangqianCheck;
    CStaticText* m_pText[10];  // 1 to 9 used
    CWidgetForm* m_pBigForm;
    CTouchImage* m_pBigImage;
    CWidgetForm* m_pSmallForm;
    CTouchImage* m_pSmallImage;
    // Not a separate form but m_pBigForm or m_pSmallForm, with m_pVisibleImage as the matching
    // image. SetShowMapType switches the two together.
    CWidgetForm* m_pCurPicForm;
    CTouchImage* m_pVisibleImage;
    CWidgetForm* m_pGuildForm;
    const std::vector<GuildFlagInfo>* m_pFlagInfos;
    CWidgetForm* m_pListForm;
    CScrollWidget* m_pListScroll;
    CWidgetForm* m_pScrollForm;
    // Belongs to the rows in m_pScrollForm, so it returns to 0 whenever that pointer is nulled.
    int m_nRowCount;
    int m_nRowPos;
    int m_nNpcRows, m_nTrnRows, m_nMnsRows;
    bool m_bNpcUnfolded, m_bTrnUnfolded, m_bMnsUnfolded;
    std::vector<MonsterPoint> m_vecMonsterPoint;
    // Replaced for the shown map even when its picture can't be loaded.
    std::vector<TranUseInfo> m_vecTranUse;
    std::vector<NpcInfo> m_vecNpc;
    // Owned: Initialize deletes the old tables and makes new ones, and the destructor deletes the
    // last. It stays set after a failed load.
    CMapRes* m_pMapRes;
    // The sprites here are retained, so stripping the picture only takes their parent away;
    // _ReleaseWayDots has to let them go.
    std::vector<PathSeekerPoint> m_vecWayDots;
    // World map.
    std::vector<CWidgetForm*> m_vecWorldForms;
    CCheckbox* m_pWorldCheck;
    CWidgetForm* m_pWorldPage;
    CWidgetForm* m_pWorldUI;
    CNewAnimation* m_pMapEffect;
    CWidgetForm* m_pHintForm;
    CTouchImage* m_pHintImage;
    int m_nHintMapId;
    CWidgetForm* m_pHintScrollContent;
    std::vector<CWidgetForm*> m_vecHintMonsters;
    std::map<int, CWidget*> m_mapRegionButtons;
    std::map<int, CWidget*> m_mapRegionPictures;
    std::map<int, CWidget*> m_mapLockMarks;
    std::map<int, CWidget*> m_mapStarMarks;
    engine::Sprite* m_pYuXiSprite;
    // Retained like the way dots, unlike the seal sprite above, which dies with the picture.
    engine::Sprite* m_pBangFlag;
    // Borrowed sprites by member id. The table is emptied whenever the picture loses its children,
    // or it would point at destroyed nodes.
    std::map<unsigned long long, engine::Sprite*> m_mapTeamDots;

    // Holds registrations whose handlers run on this object, which is why the destructor clears it
    // first.
    CListenerSet m_listeners;
    // True while the hero's attribute listener is registered. Wherever that listener is removed
    // the flag has to be cleared too, or the next window would not hear of level changes.
    bool m_bHeroAttrListened;
};

}  // namespace Dax
