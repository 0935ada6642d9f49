#pragma once
// Owner of the tip panels. What stands here so far: the closing rules every tip
// follows (client message 19 and a touch that begins outside every open tip close
// them all) over the panels that register here; the panels come with the tips
// feature.

#include <string>
#include <utility>
#include <vector>

#include "Engine/Types.h"
#include "Logic/MapLogic/MapShowTips.h"
#include "SDK/core/Singleton.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

namespace Dax {

// One tip panel as the manager sees it.
class ITipPanel {
public:
    virtual ~ITipPanel() {}
    // The point is in the engine's GL coordinates.
    virtual bool TipContainsPoint(const engine::Vec2& point) const = 0;
    virtual void CloseTip() = 0;
};

class CItem;

// The tip of a pill (item 9224) or of the pill-use item (18174): what it shows is taken
// from the item when it opens, so the item may go right after.
class CPillTip : public ITipPanel {
public:
    enum EKind { kNone = 0, kPill = 1, kNingQuanLu = 2 };

    void Open(EKind kind, const CItem& item, int source, const engine::Vec2& at);
    bool TipContainsPoint(const engine::Vec2& point) const override;
    void CloseTip() override { m_bOpen = false; }

    bool IsOpen() const { return m_bOpen; }
    EKind GetKind() const { return m_eKind; }
    int GetTemplateId() const { return m_nTemplateId; }
    const std::string& GetItemName() const { return m_strName; }
    int GetSource() const { return m_nSource; }
    const engine::Vec2& GetPoint() const { return m_point; }

private:
    bool m_bOpen = false;
    EKind m_eKind = kNone;
    int m_nTemplateId = 0;
    std::string m_strName;
    int m_nSource = 0;
    engine::Vec2 m_point;
};

// The item tip as the manager opened it last: what it shows is taken from the item, so
// a caller may delete a temporary item right after ShowTips.
struct SItemTip {
    bool bOpen = false;
    int nTemplateId = 0;
    unsigned long long llInstanceId = 0;
    std::string strName;
    bool bEquipment = false;
    int nIntensify = 0;  // an equipment's strengthening level
    int nSource = 0;
    int nValue = 0;
    engine::Vec2 point;
    int nBind = 0;
    int nCount = 0;
    long long llLostTime = 0;
    int nAppendLevel = 0;  // an equipment's appended attribute count
    int nFullAppend = 0;
    std::vector<std::pair<int, int> > expand;  // an equipment's appended (type, grade), by type
    // Shown from an outside link (source 5): the hero's worn piece of the same kind
    // stands beside the tip for comparison; 0 when he wears none.
    unsigned long long llCompareId = 0;
    int nCompareTemplateId = 0;
};

class CTipsMgr : public CSingleton<CTipsMgr> {
public:
    CTipsMgr();
    virtual ~CTipsMgr();

    // The meditation panels' pill tips, at the last touch point (TipsMgrPill.cpp).
    void ShowNingDanTips(CItem* item, int source, int flag);
    void ShowNingQuanLuTips(CItem* item, int source, int flag);
    const CPillTip& GetPillTip() const { return m_pillTip; }
    // An item's tip (the equipment tip for equipment) at the last touch point; from a
    // chat link (source 5) an equipment is compared with the worn piece of its kind. The
    // tip windows come with the tips feature (TipsMgrItem.cpp).
    void ShowTips(CItem* item, int source, int value);
    const SItemTip& GetItemTip() const { return m_itemTip; }
    // How many item tips were asked for.
    int GetItemTipCount() const { return m_nItemTips; }


    void OnUpdate(float dt);
    // Closes every tip unless the touch begins inside one; the world ignores the answer.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    // Client 19 closes every tip and answers true; other ids false.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    void CloseAllTips();
    // Panels are not owned; one unregisters before it goes.
    void AddTip(ITipPanel* tip);
    void RemoveTip(ITipPanel* tip);
    const engine::Vec2& GetTouchPoint() const { return m_touchPoint; }

    // The map panels' two tooltips: the map tip on the first, the monster tip on the second.
    void ShowMapTips(const std::string& text, float x, float y);
    // y is not used: the monster tip always hangs at the top of its window's space.
    void ShowMonsterTips(int monsterId, const engine::Color3B& colour, float x, float y);
    CMapShowTips& GetMapTips() { return m_mapTips; }
    CMapShowTips& GetMonsterTips() { return m_monsterTips; }

private:
    CTipsMgr(const CTipsMgr&) = delete;
    CTipsMgr& operator=(const CTipsMgr&) = delete;
    void _ShowPillTip(CPillTip::EKind kind, CItem* item, int source);
    CPillTip m_pillTip;
    SItemTip m_itemTip;
    int m_nItemTips = 0;

    std::vector<ITipPanel*> m_tips;
    engine::Vec2 m_touchPoint;
    CMapShowTips m_mapTips;
    CMapShowTips m_monsterTips;
};

}  // namespace Dax
