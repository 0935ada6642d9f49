#ifndef VALTO_SHOWOBJECT_SCENEMGR_H
#define VALTO_SHOWOBJECT_SCENEMGR_H
// The one root scene of the client and the manager through which every subsystem
// puts nodes into its layers: 0 map, 1 sprites (both inside the moving camera
// node), 2 UI above them.

#include <list>
#include <string>

#include "Engine/KeypadDispatcher.h"
#include "Engine/Scene.h"
#include "SDK/core/Singleton.h"

class COtherShow;

namespace engine {
class Node;
}

namespace Dax {

enum ELayer_Type {
    ELayer_Map = 0,
    ELayer_Sprite = 1,
    ELayer_UI = 2,
};

class CGameScene : public engine::Scene, public engine::KeypadDelegate {
public:
    // Already handed to the autorelease pool; null when one of its nodes cannot be made.
    static CGameScene* Create();

    ~CGameScene() override;

    // Layers are ELayer_Type values; null nodes and other values are ignored.
    void AddChild(engine::Node* node, int layer, int zOrder);
    // With clean-up: the node's actions and timers stop.
    void RemoveChild(engine::Node* node, int layer);
    void RemoveLayer(int layer);

    engine::Node* GetMapNode() const { return m_pMapNode; }
    engine::Node* GetSpriteNode() const { return m_pSpriteNode; }
    engine::Node* GetUINode() const { return m_pUINode; }
    engine::Node* GetMoveNode() const { return m_pMoveNode; }

    // Takes the layers out of the scene and drops them.
    void Clear();

    // The device's back key: asks whether to quit.
    void keyBackClicked() override;

private:
    CGameScene();
    bool _Init();
    engine::Node* _Layer(int layer) const;

    engine::Node* m_pMoveNode = nullptr;
    engine::Node* m_pMapNode = nullptr;
    engine::Node* m_pSpriteNode = nullptr;
    engine::Node* m_pUINode = nullptr;
};

// Owner of the root scene (one instance, created and deleted by the main logic).
class CSceneMgr : public CSingleton<CSceneMgr> {
public:
    // Action tag of the camera shake.
    enum { kQuackActionTag = 1 };
    // Z order of scene-wide shows drawn under the display objects.
    enum { kBelowZOrder = -10000 };

    CSceneMgr();
    virtual ~CSceneMgr();
    static CSceneMgr* GetInstance();

    // Creates the scene and makes it the director's running scene; false when it cannot be made.
    bool Init();

    void AddChild(engine::Node* node, int layer, int zOrder);
    void RemoveChild(engine::Node* node, int layer);
    void RemoveLayer(int layer);
    engine::Node* GetMapNode() const;
    engine::Node* GetSpriteNode() const;
    engine::Node* GetUINode() const;
    engine::Node* GetMoveNode() const;
    CGameScene* GetScene() const { return m_pScene; }

    // Takes ownership of show (null ignored). ui: the UI layer at z 0; otherwise the
    // sprite layer, under the display objects when below is set.
    virtual void AddOtherShow(const std::string& key, COtherShow* show, bool below, bool ui);
    // Deletes every show whose key equals key.
    void RemoveOtherShow(const std::string& key);
    // Deletes the shows that report themselves done (once per frame).
    void OnUpdate(float dt);
    size_t GetOtherShowCount() const { return m_OtherShows.size(); }

    // Shakes the camera for 0.45 s unless a shake runs or the setting turns it off.
    void QuackMoveNode();
    void CancelQuack();

private:
    CSceneMgr(const CSceneMgr&) = delete;
    CSceneMgr& operator=(const CSceneMgr&) = delete;

    CGameScene* m_pScene = nullptr;
    std::list<COtherShow*> m_OtherShows;
};

}  // namespace Dax

#endif
