#pragma once
// The options panel on its layout fixtures: the widget registry, the text table
// (every id reads "t<id>"), the stored-settings cache, the login data with a platform
// id, a main queue and a recorder of requests to the game server. The hero is
// present, so the music switch starts the map music.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/UserDefaultManager.h"
#include "Logic/Setting/CSettingUI.h"
#include "PostedMessages.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CLoginData.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "WidgetTap.h"
#include "WidgetsFixture.h"
#include "fixtures/ConfigLayouts.h"
#include "ui/OptionsLayouts.h"

namespace settingstest {

inline std::string T(int id) { return "t" + std::to_string(id); }

// The switch-words request 125202 as the server receives it.
inline std::string WordsRequest(unsigned client, unsigned server)
{
    Dax::CDataBuff b;
    b.PushInt(125202);
    b.PushInt(static_cast<int>(client));
    b.PushInt(static_cast<int>(server));
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

class SettingsPanelTest : public WidgetsTest
{
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        std::vector<std::pair<int, std::string> > words;
        const std::pair<int, int> ranges[] = {{107410001, 107410027}, {107420100, 107420151}, {102110001, 102110002},
                                              {102120001, 102120001}, {110410000, 110410004}};
        for (const auto& r : ranges) {
            for (int id = r.first; id <= r.second; ++id)
                words.emplace_back(id, T(id));
        }
        saveText("Config/database/Language.csv", fixtures::LanguageCsv(words));
        m_words.reset(new Dax::CLanguageWords());
        m_store.reset(new CUserDefaultManager());
        m_login.reset(new Dax::CLoginData());
        m_mgr = new Dax::CWidgetMgr();
        makeDrag();  // touches on windows ask the drag carrier
        Dax::SetMainMessageQueue(&m_queue);
        Dax::SetSendToServerHook([this](const char* data, unsigned int length) {
            m_sent.emplace_back(data, length);
            return 0;
        });
        Dax::CSystemSetting::SetHeroPresentSource([] { return true; });
        m_settings->InitAudioPath();
    }

    void TearDown() override
    {
        m_panel.reset();
        Dax::CSystemSetting::SetHeroPresentSource(nullptr);
        Dax::SetSendToServerHook(nullptr);
        Posted();
        Dax::SetMainMessageQueue(nullptr);
        m_mgr->removeAllChildrenWithCleanup(true);
        m_mgr->release();
        m_mgr = nullptr;
        drain();
        m_login.reset();
        m_store.reset();
        m_words.reset();
        WidgetsTest::TearDown();
    }

    void WriteAssets(const uiw::OptionsOptions& options = uiw::OptionsOptions())
    {
        ASSERT_TRUE(uiw::SaveOptionsAssets(m_root, options));
    }

    // Writes the assets and opens the panel as the hub does.
    void Open(const uiw::OptionsOptions& options = uiw::OptionsOptions())
    {
        WriteAssets(options);
        m_panel.reset(new Dax::CSettingUI());
        EXPECT_TRUE(m_panel->Init());
    }

    // The options form's widget of that name and kind, or null.
    template <class T>
    T* Find(const std::string& name) const
    {
        Dax::CWidgetForm* form = m_panel ? m_panel->GetForm() : nullptr;
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    Dax::CCheckbox* Box(const std::string& name) const { return Find<Dax::CCheckbox>(name); }
    Dax::CButton* Button(const std::string& name) const { return Find<Dax::CButton>(name); }
    std::string TextOf(const std::string& name) const
    {
        Dax::CStaticText* text = Find<Dax::CStaticText>(name);
        return text ? text->GetText() : "<missing " + name + ">";
    }

    // A finger down and up on the middle of the widget, through the registry.
    bool Tap(Dax::CWidget* widget) { return TapThrough<TouchAt>(*m_mgr, widget); }

    // Ids of the client messages posted since the last call.
    std::vector<unsigned int> Posted() { return entitytest::PostedIds(entitytest::DrainPosted(m_queue)); }

    // Sets both switch words without a report.
    void Words(unsigned client, unsigned server)
    {
        for (unsigned bit = 1; bit <= 16384; bit <<= 1)
            m_settings->setClientValue(static_cast<Dax::CLIENT_VALUE>(bit), (client & bit) != 0);
        for (unsigned bit = 1; bit <= 8; bit <<= 1)
            m_settings->setServerValue(static_cast<Dax::SERVER_VALUE>(bit), (server & bit) != 0);
    }

    std::unique_ptr<Dax::CLanguageWords> m_words;
    std::unique_ptr<CUserDefaultManager> m_store;
    std::unique_ptr<Dax::CLoginData> m_login;
    Dax::CWidgetMgr* m_mgr = nullptr;
    CProducerAndConsumer m_queue;
    std::vector<std::string> m_sent;
    std::unique_ptr<Dax::CSettingUI> m_panel;
};

} // namespace settingstest
