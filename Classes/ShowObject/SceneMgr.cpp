/*
 * Builds a scene of four nodes and routes the nodes of other subsystems into its layers. The
 * manager holds a reference to the scene and forwards layer calls to it; without a scene they do
 * nothing, so Init has to run before a node can land in a layer. The map and sprite nodes hang
 * under one moving node, so a shake of that node shifts both while the UI stays still. Scene-wide
 * shows sit in a list the manager owns, and they leave it by key, by finishing or with the
 * manager.
 */
#include "ShowObject/SceneMgr.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Assert.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {
// Text of the quit question.
const int kQuitTextId = 103410003;
// Client message the yes answer posts (end the game).
const int kQuitMsgId = 2;
const char* const kSourceName = "Classes/ShowObject/SceneMgr";

// The range test relies on the sprite layer's value lying between those of the map and the UI.
bool IsLayer(int layer) { return layer >= ELayer_Map && layer <= ELayer_UI; }

// Without a settings object the shake stays on.
bool QuackSwitchedOff() {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    return settings && settings->getClientValue(CLIENT_SHAKE_OFF);
}

void DispatchQuitQuestion(CMessageBoxYesNoEvent& event) {
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}
}  // namespace

// ---------------------------------------------------------------- CGameScene

CGameScene::CGameScene() { engine::KeypadDispatcher::getInstance()->addDelegate(this); }

// The constructor registered this object as a delegate, so it has to be taken out before the
// object goes.
CGameScene::~CGameScene() {
    engine::KeypadDispatcher::getInstance()->removeDelegate(this);
    Clear();
}

CGameScene* CGameScene::Create() {
    CGameScene* scene = new CGameScene();
    if (!scene->_Init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// Each slot holds a reference of its own, so the pointers stay valid until Clear releases them,
// whether or not the nodes are in the tree. After a false return some slots may be set and others
// null; Clear copes with both.
bool CGameScene::_Init() {
    engine::Node** slots[] = {&m_pMoveNode, &m_pMapNode, &m_pSpriteNode, &m_pUINode};
    for (engine::Node** slot : slots) {
        *slot = engine::Node::create();
        if (!*slot) return false;
        (*slot)->retain();
    }
    addChild(m_pUINode, 1);
    addChild(m_pMoveNode, 0);
    m_pMoveNode->addChild(m_pMapNode, 0);
    m_pMoveNode->addChild(m_pSpriteNode, 1);
    return true;
}

// Null also for a valid layer once Clear has run, which is why callers test the result.
engine::Node* CGameScene::_Layer(int layer) const {
    switch (layer) {
        case ELayer_Map: return m_pMapNode;
        case ELayer_Sprite: return m_pSpriteNode;
        case ELayer_UI: return m_pUINode;
    }
    return nullptr;
}

void CGameScene::AddChild(engine::Node* node, int layer, int zOrder) {
    if (!node || !IsLayer(layer)) return;
    if (engine::Node* target = _Layer(layer)) target->addChild(node, zOrder);
}

void CGameScene::RemoveChild(engine::Node* node, int layer) {
    if (!node || !IsLayer(layer)) return;
    if (engine::Node* target = _Layer(layer)) target->removeChild(node, true);
}

void CGameScene::RemoveLayer(int layer) {
    if (!IsLayer(layer)) return;
    if (engine::Node* target = _Layer(layer)) target->removeAllChildrenWithCleanup(true);
}

// Nulling the slots lets this run twice: the manager's destructor calls it ahead of its release,
// and the scene's own destructor calls it again.
void CGameScene::Clear() {
    if (m_pMoveNode) removeChild(m_pMoveNode, true);
    // Windows keep their actions and timers: they may outlive the scene.
    if (m_pUINode) removeChild(m_pUINode, false);
    engine::Node** slots[] = {&m_pUINode, &m_pMapNode, &m_pSpriteNode, &m_pMoveNode};
    for (engine::Node** slot : slots) {
        if (*slot) (*slot)->release();
        *slot = nullptr;
    }
}

// Nothing quits here. The event carries the message id for the yes answer, and without the
// language table it goes out with the text it was constructed with.
void CGameScene::keyBackClicked() {
    CMessageBoxYesNoEvent event;
    event.nMsgId = kQuitMsgId;
    if (CLanguageWords* words = CLanguageWords::GetInstance()) event.strText = words->GetLanguageData(kQuitTextId);
    DispatchQuitQuestion(event);
}

// ---------------------------------------------------------------- CSceneMgr

CSceneMgr::CSceneMgr() : CSingleton(kSourceName, "CSceneMgr", 24) {}

CSceneMgr::~CSceneMgr() {
    if (!IsRegistered()) AssertError(kSourceName, "~CSceneMgr", 30);
    ClearInstance();
    for (COtherShow* show : m_OtherShows) delete show;
    m_OtherShows.clear();
    if (m_pScene) {
        // Another holder may keep the scene alive past this release, so its layers are dropped
        // explicitly first.
        m_pScene->Clear();
        m_pScene->release();
        m_pScene = nullptr;
    }
}

CSceneMgr* CSceneMgr::GetInstance() {
    if (!CSingleton::GetInstance()) AssertError(kSourceName, "GetInstance", 55);
    return CSingleton::GetInstance();
}

bool CSceneMgr::Init() {
    CGameScene* scene = CGameScene::Create();
    if (!scene) return false;
    // The old scene is let go only after the new one exists, so a failed Init leaves the current
    // scene in place. The retain below is needed because Create returns an autoreleased object.
    if (m_pScene) m_pScene->release();
    m_pScene = scene;
    m_pScene->retain();
    engine::Director::getInstance()->runWithScene(m_pScene);
    return true;
}

void CSceneMgr::AddChild(engine::Node* node, int layer, int zOrder) {
    if (m_pScene) m_pScene->AddChild(node, layer, zOrder);
}

void CSceneMgr::RemoveChild(engine::Node* node, int layer) {
    if (m_pScene) m_pScene->RemoveChild(node, layer);
}

void CSceneMgr::RemoveLayer(int layer) {
    if (m_pScene) m_pScene->RemoveLayer(layer);
}

engine::Node* CSceneMgr::GetMapNode() const { return m_pScene ? m_pScene->GetMapNode() : nullptr; }
engine::Node* CSceneMgr::GetSpriteNode() const { return m_pScene ? m_pScene->GetSpriteNode() : nullptr; }
engine::Node* CSceneMgr::GetUINode() const { return m_pScene ? m_pScene->GetUINode() : nullptr; }
engine::Node* CSceneMgr::GetMoveNode() const { return m_pScene ? m_pScene->GetMoveNode() : nullptr; }

// Keys need not be unique: no search is made for an existing show with the same key.
void CSceneMgr::AddOtherShow(const std::string& key, COtherShow* show, bool below, bool ui) {
    if (!show) return;
    if (ui)
        AddChild(show->GetNode(), ELayer_UI, 0);
    else
        AddChild(show->GetNode(), ELayer_Sprite, below ? kBelowZOrder : 0);
    show->SetKeyWords(key);
    m_OtherShows.push_back(show);
}

void CSceneMgr::RemoveOtherShow(const std::string& key) {
    DeleteShowsIf(m_OtherShows, [&key](COtherShow* show) { return show->GetKeyWords() == key; });
}

void CSceneMgr::OnUpdate(float dt) {
    (void)dt;
    DeleteShowsIf(m_OtherShows, [](COtherShow* show) { return show->IsDone(); });
}

void CSceneMgr::QuackMoveNode() {
    if (!m_pScene || QuackSwitchedOff()) return;
    engine::Node* move = m_pScene->GetMoveNode();
    // A second shake started midway would take a displaced position as its resting point, and the
    // camera would end up off its place.
    if (!move || move->getActionByTag(kQuackActionTag)) return;

    const float x = move->getPositionX();
    const float y = move->getPositionY();
    const float d = PixelToPhysical(4.f);
    // The stops are absolute positions around the start, and the last is the start itself. With
    // the node at (100, 50) and d = 4 the first stops are (100, 46), (96, 54) and (104, 50). Nine
    // moves of 0.05 s make up the 0.45 s.
    const engine::Vec2 targets[] = {
        {x, y - d}, {x - d, y + d}, {x + d, y},     {x - d, y - d}, {x, y + d},
        {x + d, y - d}, {x - d, y}, {x + d, y + d}, {x, y},
    };
    std::vector<engine::FiniteTimeAction*> moves;
    for (const engine::Vec2& p : targets) moves.push_back(engine::MoveTo::create(0.05f, p));
    engine::Sequence* shake = engine::Sequence::createWithArray(moves);
    shake->setTag(kQuackActionTag);
    move->runAction(shake);
}

void CSceneMgr::CancelQuack() {
    if (!m_pScene) return;
    if (engine::Node* move = m_pScene->GetMoveNode()) move->stopActionByTag(kQuackActionTag);
}

}  // namespace Dax
