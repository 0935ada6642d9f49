#pragma once
// The field-boss list panel: the bosses of "Config/database/zoumazhanjiang.xml" with
// their status, a detail area for the chosen one (map, lines, drops) and a go button.
// It keeps no boss state: it asks the server (114203), the task book keeps the answer
// (120113) and posts 460, on which the panel opens.

#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CButton;
class CScrollWidget;
class CStaticText;
class CWidget;
class CWidgetForm;
struct TargetMonsterInfo;

struct SBossInfo {
    int nBossId = 0;
    std::string strPicture;
    std::string strName;
    int nNeedLevel = 0;
    std::vector<std::string> equipDrops;
    std::vector<std::string> treasureDrops;
};

struct SBossItem {
    CWidgetForm* pForm = nullptr;
    CStaticText* pStatus = nullptr;
};

class CKillBoss : public CObjectBase
{
public:
    static const char* const kMainLayout;
    static const char* const kEntryLayout;
    static const char* const kDetailLayout;
    static const char* const kStateLayout;
    static const char* const kListLayout;
    static const char* const kSheet;
    static const char* const kTexture;
    static const char* const kConfig;

    typedef unsigned long long (*ServerClock)();
    // Server seconds for the respawn countdowns; the world sets it.
    static void SetServerClock(ServerClock clock);

    CKillBoss();
    ~CKillBoss() override;

    int MsgProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CWidgetForm* GetDetail() const { return m_pDetailForm; }
    const std::vector<SBossInfo>& GetBosses() const { return m_bosses; }
    const std::vector<SBossItem>& GetEntries() const { return m_entries; }
    int GetSelected() const { return m_nSelected; }
    float GetDataAge() const { return m_fDataAge; }

    // The table's text for the id, or the fallback when that text is empty.
    static std::string GetLanguageWords(int id, const char* fallback);
    // A killed boss's respawn text: under an hour in minutes (at least one), else
    // hours and minutes.
    static std::string RespawnText(long long remaining);

private:
    CKillBoss(const CKillBoss&) = delete;
    CKillBoss& operator=(const CKillBoss&) = delete;

    void _RequestOpenUI();
    void _RequestBossInfo();
    void _InitBossInfo();
    void _OpenUI();
    void _CreateBossList();
    void _FlashBossInfoByIdx(int index);
    void _CloseUI();
    // Writes the boss's status into the text; during a refresh a passed respawn asks
    // the server for that boss again.
    void _SetStatus(const SBossInfo& boss, CStaticText* status, bool refreshing);

    void _OnFormClick(CWidget* widget);
    void _OnGoBtnClick(CWidget* widget);
    void _OnCloseBtnClick(CWidget* widget);

    CWindowHolder m_window;
    CWidgetForm* m_pDetail = nullptr;      // "flip_area"
    CScrollWidget* m_pList = nullptr;      // "flip_area2"
    CWidgetForm* m_pDetailForm = nullptr;  // the shown boss's detail, a child of m_pDetail
    engine::Sprite* m_pSelect = nullptr;
    std::vector<SBossItem> m_entries;
    std::vector<SBossInfo> m_bosses;
    float m_fDataAge = -1.0f;
    int m_nSelected = -1;

    static ServerClock s_clock;
};

} // namespace Dax
