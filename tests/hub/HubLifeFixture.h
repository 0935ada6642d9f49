#pragma once
// A UI hub over the singletons its start-up reads (the public bus and the switches of
// the widgets fixture, the unlock gate) on the download-reward table, with the panel
// journal recorded: every call the hub makes on a panel whose feature is not built
// yet, in order.

#include <memory>
#include <string>
#include <vector>

#include "ui/HudMapLayouts.h"
#include "RewardFixture.h"

#include "Engine/SpriteFrameCache.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/GameGuide.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/PanelJournal.h"
#include "ui/HubLayouts.h"

namespace hubtest {

class HubLifeTest : public RewardTest
{
protected:
    void SetUp() override
    {
        m_textIds.push_back(110810001);
        RewardTest::SetUp();
        ASSERT_TRUE(uiw::SaveFightPowerAssets(m_root));
        ASSERT_TRUE(uiw::SaveFaceBookButtonAssets(m_root));
        ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_root));
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_root));
        // The small HUD buttons and the questionnaire button load their layouts.
        ASSERT_TRUE(uiw::SaveSmallButtonAssets(m_root));
        ASSERT_TRUE(uiw::SaveSurveyButtonAssets(m_root));
        // The fight power's digits come with the HUD's sheets.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/fightpower.plist"));
        m_guide.reset(new Dax::CGameGuide());
        Dax::SetPanelJournal([this](const char* entry) {
            m_journal.push_back(entry);
            return true;
        });
    }

    void TearDown() override
    {
        m_hub.reset();
        Dax::SetPanelJournal(nullptr);
        m_guide.reset();
        RewardTest::TearDown();
    }

    Dax::CGameUILogic& Hub()
    {
        if (!m_hub)
            m_hub.reset(new Dax::CGameUILogic());
        return *m_hub;
    }

    // The journal since the last call.
    std::vector<std::string> Journal()
    {
        std::vector<std::string> out;
        out.swap(m_journal);
        return out;
    }

    // The entries whose operation is one of ops ("Init", "update" ...), in order.
    static std::vector<std::string> Only(const std::vector<std::string>& journal,
                                         const std::vector<std::string>& ops)
    {
        std::vector<std::string> out;
        for (const std::string& e : journal) {
            const size_t colon = e.find("::");
            if (colon == std::string::npos)
                continue;
            for (const std::string& op : ops)
                if (e.compare(colon + 2, std::string::npos, op) == 0)
                    out.push_back(e);
        }
        return out;
    }

    // The classes of the entries, each at its first appearance.
    static std::vector<std::string> FirstClasses(const std::vector<std::string>& journal)
    {
        std::vector<std::string> out;
        for (const std::string& e : journal) {
            const std::string cls = e.substr(0, e.find("::"));
            bool seen = false;
            for (const std::string& c : out)
                seen = seen || c == cls;
            if (!seen)
                out.push_back(cls);
        }
        return out;
    }

    // The requests sent to the game server, by id.
    std::vector<unsigned int> SentIds() const
    {
        std::vector<unsigned int> ids;
        for (const std::string& r : m_sent) {
            unsigned int id = 0;
            for (size_t i = 0; i < 4 && i < r.size(); ++i)
                id = (id << 8) | static_cast<unsigned char>(r[i]);
            ids.push_back(id);
        }
        return ids;
    }

    // A visible window of that name in the registry.
    Dax::CWidgetForm* AddForm(const std::string& name)
    {
        Dax::CWidgetForm* form = new Dax::CWidgetForm();
        form->autorelease();
        form->SetName(name);
        form->setVisible(true);
        m_mgr->addChild(form);
        return form;
    }

    std::unique_ptr<Dax::CGameGuide> m_guide;
    std::unique_ptr<Dax::CGameUILogic> m_hub;
    std::vector<std::string> m_journal;
};

} // namespace hubtest
