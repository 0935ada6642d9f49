#pragma once
// The login windows on the layouts of tools/ui/LoginLayouts: the widget registry, the
// text table of the login windows, the stored-settings cache, the main queue (posted
// client messages are read back with their payloads) and the sheet the windows draw
// from. One virtual clock drives the scheduler and the wall clock.

#include <memory>
#include <string>
#include <vector>

#include "../ui/WidgetsFixture.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UserDefaultManager.h"
#include "Engine/SpriteFrameCache.h"
#include "PostedMessages.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "WidgetTap.h"
#include "ui/LoginLayouts.h"

namespace logintest {

// The text of a UI text id as the login windows' table holds it.
inline std::string Text(int id)
{
    for (const auto& row : uiw::LoginTexts()) {
        if (row.first == id)
            return row.second;
    }
    return std::string();
}

struct PostedMsg {
    unsigned int id;
    std::string payload;
};

class LoginWindowsTest : public WidgetsTest
{
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        WriteAssets();
        m_store.reset(new CUserDefaultManager());
        m_mgr = new Dax::CWidgetMgr();
        m_scene->addChild(m_mgr);  // running, so windows' actions play
        makeDrag();
        Dax::SetMainMessageQueue(&m_queue);
    }

    void TearDown() override
    {
        Posted();
        Dax::SetMainMessageQueue(nullptr);
        m_mgr->removeAllChildrenWithCleanup(true);
        m_mgr->removeFromParentAndCleanup(true);
        m_mgr->release();
        m_mgr = nullptr;
        drain();
        m_store.reset();
        m_words.reset();
        WidgetsTest::TearDown();
    }

    // Writes the login assets (again) and reloads the text table and the sheet.
    void WriteAssets(const uiw::LoginLayoutOptions& options = uiw::LoginLayoutOptions())
    {
        ASSERT_TRUE(uiw::SaveLoginAssets(m_root, options));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/login.plist"));
    }

    // The registered window of that name, or null.
    Dax::CWidgetForm* Window(const std::string& name) const { return m_mgr->getWidgetForm(name); }
    size_t Windows() const { return m_mgr->getChildren().size(); }

    // A finger down and up on the middle of the widget, through the registry.
    bool Tap(Dax::CWidget* widget) { return TapThrough<TouchAt>(*m_mgr, widget); }

    // The client messages posted since the last call, oldest first.
    std::vector<PostedMsg> Posted()
    {
        std::vector<PostedMsg> out;
        for (const entitytest::Posted& m : entitytest::DrainPosted(m_queue))
            out.push_back({m.id, std::string(m.payload.begin(), m.payload.end())});
        return out;
    }
    std::vector<unsigned int> PostedIds()
    {
        std::vector<unsigned int> ids;
        for (const PostedMsg& m : Posted())
            ids.push_back(m.id);
        return ids;
    }

    std::unique_ptr<Dax::CLanguageWords> m_words;
    std::unique_ptr<CUserDefaultManager> m_store;
    Dax::CWidgetMgr* m_mgr = nullptr;
    CProducerAndConsumer m_queue;
};

} // namespace logintest
