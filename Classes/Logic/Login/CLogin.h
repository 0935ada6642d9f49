#ifndef VALTO_LOGIC_LOGIN_CLOGIN_H
#define VALTO_LOGIC_LOGIN_CLOGIN_H

#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Singleton.h"
#include "Utility/TimeString.h"

template <class Owner>
class CMsgRoutes;

namespace Dax {

// The login module of the login world. Raises "ConectLoginServer",
// "LoginSuccessed", "LoginFailed", "gameSuccessed" and "ConectgameServer" on
// itself; the login world relays them to the main logic.
class CLogin : public CEventDispatcher, public CSingleton<CLogin>
{
public:
    enum { kMaxTokenLength = 2048 };

    CLogin();
    ~CLogin() override;

    // Where the login's statistics records go (the main logic), set by the
    // kernel at start-up; unset, they are dropped.
    typedef void (*StatisticsSink)(int mainType, int subType, const std::string& value);
    static void SetStatisticsSink(StatisticsSink sink) { s_statisticsSink = sink; }

    // version: the application's local version text.
    bool Initialize(std::string version);
    void OpenUI();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    // The ids the login module handles.
    static const CMsgRoutes<CLogin>& Routes();
    void OnRelease();
    void Update(float dt);

    // Posts the platform account as client message 531; a null name does nothing.
    // Any thread (the platform side calls it).
    static void SetName(unsigned long long userId, const char* name, unsigned long long extra, const char* token,
                        int tokenLength);

    const std::string& GetVersion() const { return m_strVersion; }
    // Whether the login-server connection is up.
    bool IsLoginServerConnected() const { return m_bLoginConnected; }

private:
    void _ReadAccount(const void* payload, unsigned int length);

    static void _AddStatistics(int mainType, int subType);

    static StatisticsSink s_statisticsSink;
    std::string m_strVersion;
    bool m_bLoginConnected = false;
};

} // namespace Dax

#endif
