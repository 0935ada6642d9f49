#pragma once
// Owner of the tip panels. What stands here so far: the closing rules every tip
// follows (client message 19 and a touch that begins outside every open tip close
// them all) over the panels that register here; the panels come with the tips
// feature.

#include <string>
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

class CTipsMgr : public CSingleton<CTipsMgr> {
public:
    CTipsMgr();
    virtual ~CTipsMgr();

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

    std::vector<ITipPanel*> m_tips;
    engine::Vec2 m_touchPoint;
    CMapShowTips m_mapTips;
    CMapShowTips m_monsterTips;
};

}  // namespace Dax
