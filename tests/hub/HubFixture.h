#pragma once
// The HUD pieces and the download reward on their layout fixtures: the widget
// registry, the text table (every id reads "t<id>"), the login data, a main queue and
// a recorder of requests to the game server, with the report file readable.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../ui/WidgetsFixture.h"
#include "Config/LanguageWordsMgr.h"
#include "PostedMessages.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CLoginData.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "WidgetTap.h"
#include "fixtures/ConfigLayouts.h"

namespace hubtest {

inline std::string T(int id) { return "t" + std::to_string(id); }

struct SPosted {
    unsigned int id;
    std::string payload;
    bool operator==(const SPosted& o) const { return id == o.id && payload == o.payload; }
};

inline std::ostream& operator<<(std::ostream& os, const SPosted& p)
{
    return os << p.id << "[" << p.payload.size() << " bytes]";
}

class HubTest : public WidgetsTest
{
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        CLoging::Inst().SetRootPath(m_root);
        std::vector<std::pair<int, std::string> > words;
        for (int id : m_textIds)
            words.emplace_back(id, T(id));
        saveText("Config/database/Language.csv", fixtures::LanguageCsv(words));
        m_words.reset(new Dax::CLanguageWords());
        m_login.reset(new Dax::CLoginData());
        m_mgr = new Dax::CWidgetMgr();
        makeDrag();
        Dax::SetMainMessageQueue(&m_queue);
        Dax::SetSendToServerHook([this](const char* data, unsigned int length) {
            m_sent.emplace_back(data, length);
            return 0;
        });
    }

    void TearDown() override
    {
        Dax::SetSendToServerHook(nullptr);
        Posted();
        Dax::SetMainMessageQueue(nullptr);
        m_mgr->removeAllChildrenWithCleanup(true);
        m_mgr->release();
        m_mgr = nullptr;
        drain();
        m_login.reset();
        m_words.reset();
        CLoging::Inst().Destroy();
        WidgetsTest::TearDown();
    }

    // Windows in the registry.
    size_t Windows() const { return m_mgr->getChildren().size(); }

    // A finger down and up on the middle of the widget, through the registry.
    bool Tap(Dax::CWidget* widget) { return TapThrough<TouchAt>(*m_mgr, widget); }

    // The client messages posted since the last call, with their payloads.
    std::vector<SPosted> PostedWith()
    {
        std::vector<SPosted> out;
        for (const entitytest::Posted& m : entitytest::DrainPosted(m_queue))
            out.push_back({m.id, std::string(m.payload.begin(), m.payload.end())});
        return out;
    }
    std::vector<unsigned int> Posted()
    {
        std::vector<unsigned int> ids;
        for (const SPosted& p : PostedWith())
            ids.push_back(p.id);
        return ids;
    }

    // Lines written to the report file so far (the logger is closed to flush them).
    std::string ReportText()
    {
        CLoging::Inst().Destroy();
        std::ifstream in(m_root + "/LogFiles/Report.zip");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    std::vector<int> m_textIds;  // set before SetUp to fill the text table
    std::unique_ptr<Dax::CLanguageWords> m_words;
    std::unique_ptr<Dax::CLoginData> m_login;
    Dax::CWidgetMgr* m_mgr = nullptr;
    CProducerAndConsumer m_queue;
    std::vector<std::string> m_sent;
};

} // namespace hubtest
