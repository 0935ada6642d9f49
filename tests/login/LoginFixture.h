/*
 * Runs CLogin without a server or real windows by replacing what it reaches outside itself with
 * recorders. Set-up installs these replacements first and creates CLogin last; tear-down deletes
 * CLogin first and then takes them away. A test feeds it through messages and the list event, then
 * reads what was sent, posted, asked of the windows or raised as events. Widgets are there only
 * after a test has called one of the attach methods, and the fixture keeps their references until
 * CLogin is gone.
 */
#pragma once
// The login module on its own: the toolkit set-up (asset root, fonts), a text
// table where every login id reads "t<id>", the stored settings, the login
// data, a main queue, a recorder of requests to the server, a settable clock,
// recording window hooks and the account window's widgets (status line, enter
// button, decoration, the two boxes) and the new-role window's, attached to
// CLogin as the windows attach them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/UserDefaultManager.h"
#include "Logic/Login/CLogin.h"
#include "Logic/Login/LoginEditions.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CLoginData.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "WidgetsFixture.h"
#include "PostedMessages.h"
#include "fixtures/ConfigLayouts.h"

namespace logintest {

// The expected text for an id, for example T(106620015) is "t106620015". The table is filled with
// the same function, so a shown text tells which id was used.
inline std::string T(int id) { return "t" + std::to_string(id); }

// The text ids the login module shows.
inline std::vector<int> LoginTextIds()
{
    std::vector<int> ids;
    // The upper bound is included, which gives 50 ids in a row; the single one after the loop lies
    // outside the range.
    for (int id = 106620015; id <= 106620064; ++id)
        ids.push_back(id);
    ids.push_back(200020001);
    return ids;
}

// Records what the flow asks of its windows, in order.
class RecordingWindows : public Dax::CLoginWindows
{
public:
    void OpenAccountWindow() override { calls.push_back("openAccount"); }
    void CloseAccountWindow() override { calls.push_back("closeAccount"); }
    void CloseNewRoleWindow() override { calls.push_back("closeNewRole"); }
    void OpenServerSelection() override { calls.push_back("openServers"); }
    void OpenNewRoleWindow() override { calls.push_back("openNewRole"); }
    // The one call with an argument, so its value becomes part of the recorded string.
    void RememberAccount(bool remember) override { calls.push_back(remember ? "remember:1" : "remember:0"); }
    void EnterSelectedServer() override { calls.push_back("enterServer"); }
    std::vector<std::string> calls;
};

// Records events raised on a dispatcher by name.
class EventLog : public CObjectBase
{
public:
    // The fields are copied during the call because an event may live only as long as its
    // dispatch, as the one in ListRead does. names and senders grow together, so one index means
    // the same event in both; mapId and address hold only the latest value.
    void OnEvent(Event& e)
    {
        names.push_back(e.name);
        if (CCGameSuccessed* g = dynamic_cast<CCGameSuccessed*>(&e))
            mapId = g->nMapId;
        if (CConectLoginServer* c = dynamic_cast<CConectLoginServer*>(&e))
            address = c->strAddress + ":" + std::to_string(c->nPort);
        senders.push_back(e.sender);
    }
    std::vector<std::string> names;
    std::vector<CObjectBase*> senders;
    std::string address;
    int mapId = 0;
};

// A payload of big-endian fields.
inline std::string Bytes(const Dax::CDataBuff& b) { return std::string(b.GetData(), static_cast<size_t>(b.GetLength())); }

class LoginTest : public WidgetsTest
{
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        std::vector<std::pair<int, std::string> > words;
        for (int id : LoginTextIds())
            words.emplace_back(id, T(id));
        saveText("Config/database/Language.csv", fixtures::LanguageCsv(words));
        m_store.reset(new CUserDefaultManager());
        m_data.reset(new Dax::CLoginData());
        Dax::SetMainMessageQueue(&m_queue);
        // The hook captures this, so tear-down has to remove it before the fixture goes. The
        // length is given to the string explicitly, which keeps zero bytes inside a packet.
        Dax::SetSendToServerHook([this](const char* data, unsigned int length) {
            m_sent.emplace_back(data, length);
            return 0;
        });
        s_now = 1700000000;
        // s_now is read at each call, so a test moves the time by assigning to it.
        Dax::CLogin::SetClock([] { return s_now; });
        // Kept so that tear-down can put back the links that were in place before the test.
        m_savedLinks = Dax::CLogin::Links();
        Dax::SLoginLinks links;
        // The return type must be spelled out. Left to deduction the lambda would return a copy of
        // the string instead of a reference.
        links.pServerListText = [] () -> const std::string& { return ListText(); };
        links.pReloadServerList = [] { ++Reloads(); };
        links.pLoginServerLog = [] (const std::string& text) { ServerLogs().push_back(text); };
        links.pPlatName = [] { return PlatName(); };
        links.pBreakFileToExit = [] (bool damaged) { Breaks().push_back(damaged); };
        Dax::CLogin::SetLinks(links);
        // These recorders are statics that outlive a test, so what an earlier one left in them is
        // reset before CLogin exists.
        ListText().clear();
        Reloads() = 0;
        ServerLogs().clear();
        PlatName() = "desktop";
        Breaks().clear();
        Dax::CLogin::SetWindows(&m_windows);
        m_login = new Dax::CLogin();
    }

    void TearDown() override
    {
        // Goes first, while the hooks, the data, the queue and the widgets it points to are all
        // still there.
        delete m_login;
        m_login = nullptr;
        ReleaseWidgets();
        Dax::CLogin::SetWindows(nullptr);
        Dax::CLogin::SetLinks(m_savedLinks);
        Dax::CLogin::SetClock(nullptr);
        Dax::ResetLoginEditions();
        Dax::SetSendToServerHook(nullptr);
        // Called for its effect: it drains what the test left in the queue before the queue is
        // detached.
        Posted();
        Dax::SetMainMessageQueue(nullptr);
        m_data.reset();
        m_store.reset();
        // Drops the loaded texts, so the next test reads the table it writes itself.
        Dax::CLanguageWords::DestroyInstance();
        WidgetsTest::TearDown();
    }

    // The account window's widgets, attached as the window attaches them.
    void AttachAccountWindow()
    {
        m_accountForm = Keep(new Dax::CWidgetForm());
        m_status = Keep(new Dax::CStaticText());
        m_enter = Keep(new Dax::CButton());
        m_deco = Keep(new Dax::CWidget());
        m_accountEdit = Keep(new Dax::CEditbox());
        m_passwordEdit = Keep(new Dax::CEditbox());
        // Starts hidden, so a test can see whether the login module makes it visible.
        m_status->setVisible(false);
        m_login->m_pAccountForm = m_accountForm;
        m_login->m_pStatusText = m_status;
        m_login->m_pLoginButton = m_enter;
        m_login->m_pLoginButtonDeco = m_deco;
        m_login->m_pAccountEdit = m_accountEdit;
        m_login->m_pPasswordEdit = m_passwordEdit;
    }

    void AttachNewRoleWindow()
    {
        m_roleForm = Keep(new Dax::CWidgetForm());
        m_roleStatus = Keep(new Dax::CStaticText());
        m_join = Keep(new Dax::CButton());
        m_return = Keep(new Dax::CButton());
        m_nameEdit = Keep(new Dax::CEditbox());
        m_login->m_pNewRoleForm = m_roleForm;
        m_login->m_pRoleStatusText = m_roleStatus;
        m_login->m_pJoinButton = m_join;
        m_login->m_pReturnButton = m_return;
        m_login->m_pNameEdit = m_nameEdit;
    }

    // The list has been read (the event the kernel raises).
    void ListRead(bool success)
    {
        CServerListOverEvent over;
        over.bSuccess = success;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(over);
    }

    // An account as the platform hands it over (531 as posted by SetName).
    std::string AccountMessage(unsigned long long userId, const std::string& name, const std::string& token,
                               unsigned long long second)
    {
        Dax::CDataBuff b;
        b.PushUInt64(userId);
        b.PushString(name);
        // The token's length is written twice, as two ints, ahead of its raw bytes: "abc" gives 3,
        // 3 and then the three characters.
        b.PushInt(static_cast<int>(token.size()));
        b.PushInt(static_cast<int>(token.size()));
        b.PushData(token.data(), static_cast<int>(token.size()));
        b.PushUInt64(second);
        return Bytes(b);
    }

    void Deliver(unsigned int id, const std::string& payload = std::string())
    {
        // An empty payload is delivered as a null pointer with length 0, not as a pointer to an
        // empty string.
        m_login->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned>(payload.size()));
    }

    // Reading empties the queue, so a second call returns only what was posted since the first.
    std::vector<entitytest::Posted> Posted() { return entitytest::DrainPosted(m_queue); }

    // Listens on the login object itself, so events raised on the public dispatcher are not
    // recorded. The log must live as long as CLogin can still raise events.
    void ListenEvents(EventLog& log)
    {
        const std::string* names[] = {&CConectLoginServer::EventName, &CCLoginSuccessed::EventName,
                                      &CLoginFailed::EventName, &CCGameSuccessed::EventName,
                                      &CConectGameServer::EventName};
        for (const std::string* name : names)
            m_login->AddEventListener(*name, &log, &EventLog::OnEvent);
    }

    // Static because the clock is a lambda without captures and cannot reach a fixture object.
    static long long s_now;
    static std::string& ListText() { static std::string text; return text; }
    static int& Reloads() { static int n = 0; return n; }
    static std::vector<std::string>& ServerLogs() { static std::vector<std::string> logs; return logs; }
    static std::string& PlatName() { static std::string name; return name; }
    // The damaged-installation boxes asked for (their damaged-files flag), in order.
    static std::vector<bool>& Breaks() { static std::vector<bool> breaks; return breaks; }

    Dax::CLogin* m_login = nullptr;
    RecordingWindows m_windows;
    std::unique_ptr<CUserDefaultManager> m_store;
    std::unique_ptr<Dax::CLoginData> m_data;
    CProducerAndConsumer m_queue;
    std::vector<std::string> m_sent;
    Dax::SLoginLinks m_savedLinks;

    // Plain pointers without ownership, null until the matching attach method has run.
    Dax::CWidgetForm* m_accountForm = nullptr;
    Dax::CStaticText* m_status = nullptr;
    Dax::CButton* m_enter = nullptr;
    Dax::CWidget* m_deco = nullptr;
    Dax::CEditbox* m_accountEdit = nullptr;
    Dax::CEditbox* m_passwordEdit = nullptr;
    Dax::CWidgetForm* m_roleForm = nullptr;
    Dax::CStaticText* m_roleStatus = nullptr;
    Dax::CButton* m_join = nullptr;
    Dax::CButton* m_return = nullptr;
    Dax::CEditbox* m_nameEdit = nullptr;

private:
    // Stores the widget as a node for the later release but returns it with its own type, so the
    // caller can assign it to a typed member.
    template <class W>
    W* Keep(W* widget)
    {
        m_widgets.push_back(widget);
        return widget;
    }
    void ReleaseWidgets()
    {
        for (engine::Node* w : m_widgets)
            w->release();
        m_widgets.clear();
    }
    std::vector<engine::Node*> m_widgets;
};

// inline allows this definition in a header that several test sources include.
inline long long LoginTest::s_now = 0;

} // namespace logintest
