#ifndef VALTO_VERUPDATE_CVERUPDATE_H
#define VALTO_VERUPDATE_CVERUPDATE_H

#include <map>
#include <string>

#include "SDK/gui/CWindowHolder.h"
#include "World/CWorld.h"

class CupdateProcess;

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

// The question the screen shows.
enum INFO_TYPE {
    INFO_APP_READY = 0,   // install the downloaded application package?
    INFO_UPDATE_FAILED = 1,
    INFO_APP_TOO_OLD = 3,
    INFO_NONE = 4,
};

// The screen has asked the platform side to copy the packaged resources (once a process).
extern bool beginInstall;

// The given time, or now, as local "%d-%02d-%02d-%02d:%02d:%02d" in a buffer each call overwrites.
const char* GetTimeStringEX(long& seconds);

// The update screen: the world of statuses 2 and 3 (repair). It starts the updater's
// worker, asks before a mobile download, shows the step every frame and turns the end
// of a run into a question. Its prompts live and go with it.
class CVerUpdate : public CWorld
{
public:
    struct ImageInfo {
        int id = 1;
        std::map<int, std::string> pictures;
        bool random = false;
        float delayTime = 10.f;
        float intervalTime = 5.f;
    };

    // The initialised world, or null.
    static CVerUpdate* Create(bool repair);
    ~CVerUpdate() override;

    bool Init(bool repair);
    void Update(float dt) override;
    void Destroy() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Where the one updater object lives (the main logic's slot) and where the
    // screen's statistics records go; the kernel sets both at start-up.
    typedef void (*StatisticsSink)(int mainType, int subType, const std::string& value);
    static void SetUpdaterSlot(CupdateProcess** slot);
    static void SetStatisticsSink(StatisticsSink sink);

    // The worker thread's body: one update or repair run on the main logic's updater.
    static void updateThreadFun(void* ignored);
    // Starts updateThreadFun on the updater's joinable worker.
    static void StartWorker();

    void ShowInfo(INFO_TYPE type);
    void HideInfo();
    void OnOk(CWidget* button);
    void Oncancel(CWidget* button);
    void OnExitByMessage(CWidget* button);
    void openWifiUI();
    void openUserWantUpdate();
    void onErrorMessage(const std::string& message);
    void CloseTishi(CWidget* button);
    void CloseTishi_1(CWidget* button);
    void CloseTishi_WIFI(CWidget* button);
    void CloseTishi_WIFI_1(CWidget* button);
    void CloseTishi_update(CWidget* button);
    void CloseTishi_update_1(CWidget* button);
    void closeUI();
    void closeWIFIUI();
    void closeUpdateUI();
    void SetInfo(const std::string& text);
    void SetProgress(int percent);
    void SetLocalVer(const std::string& text);
    void SetMainVer(const std::string& text);
    void HideImage();

    void LoadConfig();
    std::string FindImage(int group);

    bool IsRepair() const { return m_bRepair; }
    INFO_TYPE GetInfoType() const { return m_infoType; }
    CWidgetForm* GetWindow() const { return m_pDownloadForm; }
    CWidgetForm* GetTishiForm() const { return m_pTishiForm; }
    CWidgetForm* GetWifiForm() const { return m_pWifiForm; }
    CWidgetForm* GetUpdateForm() const { return m_pUpdateForm; }
    const std::map<int, ImageInfo*>& GetImageGroups() const { return m_imageGroups; }

private:
    CVerUpdate();
    static CupdateProcess* Updater();
    // Builds a prompt window once; later calls only show it again.
    CWidgetForm* OpenPrompt(CWindowHolder& holder, CWidgetForm*& field, int zOrder, const std::string& message,
                            int leftText, void (CVerUpdate::*left)(CWidget*), int rightText,
                            void (CVerUpdate::*right)(CWidget*));
    void AddStatistics(int mainType, int subType, const std::string& value);
    void ExitApplication();

    CWidgetForm* m_pDownloadForm;
    bool m_bAppOldShown;
    bool m_bAppReadyShown;
    CWidgetForm* m_pTishiForm;
    CWidgetForm* m_pWifiForm;
    CWidgetForm* m_pUpdateForm;
    bool m_bFailTagShown;
    bool m_bExitBtnArmed;
    bool m_bAskShown;
    CButton* m_pExitButton;
    std::string m_platName;
    float m_fStatTime;
    float m_fCopyStatTime;
    std::map<int, ImageInfo*> m_imageGroups;
    std::string m_strCurImage;
    INFO_TYPE m_infoType;
    bool m_bFailShown;
    bool m_bRepair;
    std::string m_strShownFrom;

    CWindowHolder m_window;
    CWindowHolder m_tishi;
    CWindowHolder m_wifi;
    CWindowHolder m_ask;
};

} // namespace Dax

#endif
