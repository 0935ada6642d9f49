// The root scene: layers, scene-wide shows, the camera shake and the back key.
#include "Config/LanguageWordsMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowFixture.h"
#include "fixtures/ConfigLayouts.h"

using Dax::CSceneMgr;

namespace {

class SceneTest : public ShowTest {};

// Hears the quit question on the public bus.
class QuitListener : public CObjectBase {
public:
    // The cast holds because the listener is registered for CMessageBoxYesNoEvent alone. The
    // values are copied out so that they can be checked after the dispatch has returned.
    void OnQuestion(Event& e)
    {
        auto& box = static_cast<CMessageBoxYesNoEvent&>(e);
        names.push_back(e.name);
        ids.push_back(box.nMsgId);
        texts.push_back(box.strText);
    }
    std::vector<std::string> names, texts;
    std::vector<int> ids;
};

} // namespace

TEST_F(SceneTest, LayersSitInsideTheCamera)
{
    Dax::CGameScene* scene = m_sceneMgr->GetScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(director()->getRunningScene(), scene);
    // Map and sprites hang under the move node, which is the node the shake moves. The UI node is
    // its sibling with a higher z order, so it is drawn on top and stays still during a shake.
    engine::Node* move = m_sceneMgr->GetMoveNode();
    EXPECT_EQ(move->getParent(), scene);
    EXPECT_EQ(move->getZOrder(), 0);
    EXPECT_EQ(m_sceneMgr->GetUINode()->getParent(), scene);
    EXPECT_EQ(m_sceneMgr->GetUINode()->getZOrder(), 1);
    EXPECT_EQ(m_sceneMgr->GetMapNode()->getParent(), move);
    EXPECT_EQ(m_sceneMgr->GetMapNode()->getZOrder(), 0);
    EXPECT_EQ(m_sceneMgr->GetSpriteNode()->getParent(), move);
    EXPECT_EQ(m_sceneMgr->GetSpriteNode()->getZOrder(), 1);
}

TEST_F(SceneTest, LayerOperationsRefuseOtherLayersAndNull)
{
    struct Case {
        int layer;
        engine::Node* (CSceneMgr::*node)() const;
    } layers[] = {{0, &CSceneMgr::GetMapNode}, {1, &CSceneMgr::GetSpriteNode}, {2, &CSceneMgr::GetUINode}};
    for (const Case& c : layers) {
        engine::Node* child = engine::Node::create();
        m_sceneMgr->AddChild(child, c.layer, 7);
        EXPECT_EQ(child->getParent(), (m_sceneMgr.get()->*c.node)()) << c.layer;
        EXPECT_EQ(child->getZOrder(), 7);
        m_sceneMgr->RemoveChild(child, c.layer);
        EXPECT_EQ(child->getParent(), nullptr);
    }
    auto counts = [this] {
        return std::vector<size_t>{m_sceneMgr->GetMapNode()->getChildrenCount(),
                                   m_sceneMgr->GetSpriteNode()->getChildrenCount(),
                                   m_sceneMgr->GetUINode()->getChildrenCount()};
    };
    const std::vector<size_t> before = counts();
    engine::Node* stray = engine::Node::create();
    for (int layer : {3, -1, 100}) {
        m_sceneMgr->AddChild(stray, layer, 0);
        EXPECT_EQ(stray->getParent(), nullptr) << layer;
    }
    m_sceneMgr->AddChild(nullptr, 1, 0);
    EXPECT_EQ(counts(), before);

    // Removing from the wrong layer or layer 3 leaves the node where it is.
    engine::Node* child = engine::Node::create();
    m_sceneMgr->AddChild(child, 1, 0);
    m_sceneMgr->RemoveChild(child, 3);
    m_sceneMgr->RemoveChild(nullptr, 1);
    EXPECT_EQ(child->getParent(), m_sceneMgr->GetSpriteNode());

    // A map change empties one layer, with clean-up.
    child->runAction(engine::MoveBy::create(5.f, engine::Vec2(1, 1)));
    // Keeps the node alive after its layer is emptied, so that its actions can still be counted;
    // the release() below balances it.
    child->retain();
    m_sceneMgr->AddChild(engine::Node::create(), 0, 0);
    m_sceneMgr->RemoveLayer(3);
    m_sceneMgr->RemoveLayer(1);
    EXPECT_EQ(m_sceneMgr->GetSpriteNode()->getChildrenCount(), 0u);
    // No frame has run since the 5 s action was started, so a count of zero comes from the
    // clean-up and not from the action ending by itself.
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    EXPECT_EQ(m_sceneMgr->GetMapNode()->getChildrenCount(), 1u);
    child->release();
}

TEST_F(SceneTest, SceneWideShowsGoToTheirLayers)
{
    struct Case {
        const char* key;
        bool below, ui;
        engine::Node* (CSceneMgr::*layer)() const;
        int z;
    } cases[] = {
        {"under", true, false, &CSceneMgr::GetSpriteNode, CSceneMgr::kBelowZOrder},
        {"plain", false, false, &CSceneMgr::GetSpriteNode, 0},
        {"window", false, true, &CSceneMgr::GetUINode, 0},
        {"window", true, true, &CSceneMgr::GetUINode, 0},
    };
    // The ui flag outranks below: the second window row sets both and still lands in the UI layer
    // at z 0, not at kBelowZOrder.
    for (const Case& c : cases) {
        COtherShow* show = plainShow();
        m_sceneMgr->AddOtherShow(c.key, show, c.below, c.ui);
        EXPECT_EQ(show->GetNode()->getParent(), (m_sceneMgr.get()->*c.layer)()) << c.key;
        EXPECT_EQ(show->GetNode()->getZOrder(), c.z);
        EXPECT_EQ(show->GetKeyWords(), c.key);
    }
    m_sceneMgr->AddOtherShow("null", nullptr, false, false);
    EXPECT_EQ(m_sceneMgr->GetOtherShowCount(), 4u);
    // Keys are compared whole, so a prefix removes nothing. The full key then removes both shows
    // filed under it, which leaves 4 - 2 = 2.
    m_sceneMgr->RemoveOtherShow("windo");
    EXPECT_EQ(m_sceneMgr->GetOtherShowCount(), 4u);
    m_sceneMgr->RemoveOtherShow("window");
    EXPECT_EQ(m_sceneMgr->GetOtherShowCount(), 2u);
    EXPECT_EQ(m_sceneMgr->GetUINode()->getChildrenCount(), 0u);
}

TEST_F(SceneTest, FinishedSceneWideShowsLeaveOnUpdate)
{
    COtherShow* fading = plainShow(engine::FadeOut::create(0.2f));
    m_sceneMgr->AddOtherShow("fx", fading, false, false);
    // Has the same key as the fading show but runs no action, and so does not count as finished.
    // Only the fading show leaves, so clearing finished shows goes by the show and not by its key.
    m_sceneMgr->AddOtherShow("fx", plainShow(), false, false);
    m_sceneMgr->OnUpdate(0.f);
    EXPECT_EQ(m_sceneMgr->GetOtherShowCount(), 2u);
    frames(3);
    m_sceneMgr->OnUpdate(0.f);
    EXPECT_EQ(m_sceneMgr->GetOtherShowCount(), 1u);
}

TEST_F(SceneTest, ShakeWalksNineStepsAndEndsWhereItBegan)
{
    engine::Node* move = m_sceneMgr->GetMoveNode();
    move->setPosition(-300, -200);
    m_sceneMgr->QuackMoveNode();
    // Each position is the start plus an offset of up to 4 on each axis, not the previous position
    // plus an offset: step 2 is (-300 - 4, -200 + 4) = (-304, -196). The ninth offset is (0, 0).
    const engine::Vec2 expected[] = {{-300, -204}, {-304, -196}, {-296, -200}, {-304, -204}, {-300, -196},
                                     {-296, -204}, {-304, -200}, {-296, -196}, {-300, -200}};
    // One frame of 0.05 s for each step. If the request made after step 2 restarted the shake, it
    // would take (-304, -196) as its start and the later rows would not match.
    for (int step = 0; step < 9; ++step) {
        frames(1, 0.05f);
        EXPECT_NEAR(move->getPositionX(), expected[step].x, 1e-3) << "step " << step + 1;
        EXPECT_NEAR(move->getPositionY(), expected[step].y, 1e-3) << "step " << step + 1;
        // A second shake asked while one runs changes nothing.
        if (step == 1)
            m_sceneMgr->QuackMoveNode();
    }
    frames(1, 0.05f);
    EXPECT_EQ(move->getActionByTag(CSceneMgr::kQuackActionTag), nullptr);
    EXPECT_EQ(move->getPosition(), engine::Vec2(-300, -200));

    // Retina: 4 design pixels are 2 points.
    SetRetina(true);
    m_sceneMgr->QuackMoveNode();
    frames(1, 0.05f);
    EXPECT_NEAR(move->getPositionY(), -202, 1e-3);
}

TEST_F(SceneTest, ShakeCanBeCancelledOrSwitchedOff)
{
    engine::Node* move = m_sceneMgr->GetMoveNode();
    move->setPosition(10, 10);
    m_sceneMgr->QuackMoveNode();
    frames(2, 0.05f);
    // From (10, 10) the second step's offset of (-4, +4) gives (6, 14). Had the shake gone on,
    // three more frames would have brought it to step 5, at (10, 14).
    m_sceneMgr->CancelQuack();
    frames(3, 0.05f);
    // Stays where the shake had brought it.
    EXPECT_NEAR(move->getPositionX(), 6, 1e-3);
    EXPECT_NEAR(move->getPositionY(), 14, 1e-3);

    Dax::CSystemSetting settings;
    // true switches the shake off. The setting is looked at on each request, so turning it back
    // takes effect on the same manager.
    settings.setClientValue(Dax::CLIENT_SHAKE_OFF, true);
    m_sceneMgr->QuackMoveNode();
    EXPECT_EQ(move->getActionByTag(CSceneMgr::kQuackActionTag), nullptr);
    settings.setClientValue(Dax::CLIENT_SHAKE_OFF, false);
    m_sceneMgr->QuackMoveNode();
    EXPECT_NE(move->getActionByTag(CSceneMgr::kQuackActionTag), nullptr);
}

TEST_F(SceneTest, BackKeyAsksWhetherToQuit)
{
    ASSERT_TRUE(animw::WriteFile(asset("Config/database/Language.csv"),
                                 [] {
                                     std::string csv = fixtures::LanguageCsv({{103410003, "确定要退出游戏吗？"}});
                                     return animw::Bytes(csv.begin(), csv.end());
                                 }()));
    // Built after the file is in place, since the question's text comes from it. Words, bus and
    // listener all have to be there before the key is pressed.
    Dax::CLanguageWords words;
    Dax::CPublicDispatcher bus;
    QuitListener listener;
    bus.AddEventListener(CMessageBoxYesNoEvent::EventName, &listener, &QuitListener::OnQuestion);
    EXPECT_TRUE(engine::KeypadDispatcher::getInstance()->dispatchKeypadMSG(engine::KeypadDispatcher::kTypeBackClicked));
    ASSERT_EQ(listener.names.size(), 1u);
    EXPECT_EQ(listener.names[0], "MessageBoxYesNO_event");
    EXPECT_EQ(listener.ids[0], 2);
    EXPECT_EQ(listener.texts[0], "确定要退出游戏吗？");
    // The menu key is not handled.
    engine::KeypadDispatcher::getInstance()->dispatchKeypadMSG(engine::KeypadDispatcher::kTypeMenuClicked);
    EXPECT_EQ(listener.names.size(), 1u);
    // Locals are destroyed in reverse order, so the listener goes before the bus and has to be
    // taken off while it still exists.
    bus.RemoveEventListener(&listener);
}

TEST_F(SceneTest, SceneLeavesTheKeypadWithTheManager)
{
    Dax::CGameScene* scene = m_sceneMgr->GetScene();
    EXPECT_TRUE(engine::KeypadDispatcher::getInstance()->hasDelegate(scene));
    COtherShow* show = plainShow();
    engine::Node* node = show->GetNode();
    node->retain();
    m_sceneMgr->AddOtherShow("k", show, false, false);
    m_sceneMgr.reset();
    EXPECT_EQ(node->getParent(), nullptr);
    node->release();
    director()->runWithScene(engine::Scene::create()); // the scene goes when the director lets it go
    // Draining the pool drops the references still waiting there. The scene, and with it its place
    // in the keypad dispatcher, ends only when the last reference is gone.
    engine::PoolManager::getInstance()->drain();
    // The count is checked instead of hasDelegate(scene), because scene may point to a destroyed
    // object by now.
    EXPECT_EQ(engine::KeypadDispatcher::getInstance()->delegateCount(), 0u);
}

TEST_F(SceneTest, ManagerIsASingleton)
{
    EXPECT_EQ(CSceneMgr::GetInstance(), m_sceneMgr.get());
    engine::Alert::clearHistory();
    {
        // The constructor raises the first alert because an instance already exists, and then
        // takes its place.
        CSceneMgr second;
        EXPECT_EQ(CSceneMgr::GetInstance(), &second);
    }
    // Destroying the second manager has cleared the instance, although the first one is still
    // alive. This call finds none and raises the second alert itself.
    EXPECT_EQ(CSceneMgr::GetInstance(), nullptr);
    std::vector<engine::Alert::Box> boxes = engine::Alert::history();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Assert error");
    EXPECT_EQ(boxes[0].text, "Classes/ShowObject/SceneMgr function:CSceneMgr line:24");
    EXPECT_EQ(boxes[1].text, "Classes/ShowObject/SceneMgr function:GetInstance line:55");
    engine::Alert::clearHistory();
    // The first manager is destroyed while the instance is already null, and its destructor raises
    // an alert for that.
    m_sceneMgr.reset();
    ASSERT_EQ(engine::Alert::history().size(), 1u);
    EXPECT_EQ(engine::Alert::history()[0].text, "Classes/ShowObject/SceneMgr function:~CSceneMgr line:30");
}
