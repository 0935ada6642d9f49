#pragma once
// The platform lottery: while one of the configured periods is open a button shows on the
// main screen; a tap asks the platform's activity server over HTTP for the player's two
// lottery codes and a point count, then opens a panel with them, the rules and lottery
// pages and the reward items. Everything it needs comes from the bulletin settings.

#include <map>
#include <string>
#include <vector>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Action;
class HttpResponse;
class Object;
}

namespace Dax {

class CButton;
class CWidget;

class CPlatformActivity : public CObjectBase, public CSingleton<CPlatformActivity>
{
public:
    static const char* const kButtonLayout;  // "ui/main_choujiang.ui"
    static const char* const kPanelLayout;   // "ui/choujiang_main.ui"
    static const char* const kRequestTag;    // "CPlatformActivity::RequestInfo()"
    static const size_t kMaxAddress = 1023;
    static const float kSlide;                // how far the button slides out, design pixels

    // Reads the settings and builds the (hidden) button.
    CPlatformActivity();
    ~CPlatformActivity() override;

    // Server seconds; the world fills it. Unset: the device's clock.
    typedef unsigned long long (*ServerClock)();
    static void SetServerClock(ServerClock clock);

    bool Init();
    void Update(float dt);
    // 125 closes the panel, 126 hides the button, 127 shows it again, 293 and 294 slide it.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    bool IsActivityOpen() const;

    void RequestInfo();
    // The reply reaches the registered activity, never the one that asked.
    static void ReadInfoBack(engine::Object* sender, engine::HttpResponse* response);
    void ParseInfoRet(const std::string& text);
    bool WillOPenUI() const { return m_bOpenOnReply; }
    // The address a template gives, empty when the template is not of the expected form.
    static std::string FillAddress(const std::string& pattern, const std::string& user, unsigned long long role,
                                   int platform, const std::string& agent, int zone);

    bool InitActivityFormUI();
    void DestroyActivityFormUI();
    bool InitActivityBtnUI();
    void DestroyActivityBtnUI();
    void DoHideBtn();
    void DoShowBtn();

    void OnActivityBtnClicked(CWidget* widget);
    void OnCloseBtnClicked(CWidget* widget);
    void OnCopyRoleKeyBtnClicked(CWidget* widget);
    void OnCopyAccountKeyBtnClicked(CWidget* widget);
    void OnRuleBtnClicked(CWidget* widget);
    void OnGoBtnClicked(CWidget* widget);
    void OnRewardItemClicked(CWidget* widget);

    // Read access (the hub's summary and tests).
    int GetPoint() const { return m_nPoint; }
    const std::string& GetRoleKey() const { return m_strRoleKey; }
    const std::string& GetAccountKey() const { return m_strAccountKey; }
    CWidgetForm* GetButtonWindow() const { return m_button.GetWindow(); }
    CWidgetForm* GetPanel() const { return m_panel.GetWindow(); }
    const std::map<int, int>& GetTimes() const { return m_times; }
    const std::vector<int>& GetRewardItems() const { return m_rewards; }
    bool IsHidden() const { return m_bHidden; }

private:
    CPlatformActivity(const CPlatformActivity&) = delete;
    CPlatformActivity& operator=(const CPlatformActivity&) = delete;

    void _Slide(const engine::Vec2& to);
    void _Copy(const std::string& code);
    void _Open(const std::string& address);

    int m_nPoint = -1;
    std::string m_strRoleKey;
    std::string m_strAccountKey;
    bool m_bOpenOnReply = false;
    bool m_bHidden = false;
    CWindowHolder m_button;
    CButton* m_pActivityBtn = nullptr;  // bound: the holder clears it when the button closes
    CWindowHolder m_panel;
    engine::Vec2 m_home;
    engine::Action* m_pSlide = nullptr;
    std::map<int, int> m_times;
    std::vector<int> m_rewards;
};

} // namespace Dax
