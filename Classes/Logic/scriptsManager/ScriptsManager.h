#pragma once
// The bridge between the server's script panels (module 148) and the panel script: an
// open-panel message becomes four texts for the script, an update its DoMessage, and taps
// on the widgets the script asked for reach its click functions.

#include <string>
#include <vector>

#include "Activity/Task/ItemInfo.h"
#include "Logic/scriptsManager/ScriptWindows.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;
class CWidget;

struct Script_ButtonInfo_STRU {
    std::string name;
    unsigned int scriptId = 0;
    std::string method;
    unsigned char closeForm = 0;
    std::vector<std::string> params;
};

struct Script_PanelTxtInfo_STRU {
    std::string name;
    unsigned char kind = 0;
    std::string text;
};

struct Script_PanelItemInfo_STRU {
    std::string name;
    ItemInfo info;
};

struct Script_PanelInfo_STRU {
    std::string xml;
    std::vector<Script_ButtonInfo_STRU> buttons;
    std::vector<Script_PanelTxtInfo_STRU> texts;
    std::vector<Script_PanelItemInfo_STRU> items;
    std::string panelName;
    int reserved = 0;
};

struct Script_PanelStatusInfo_STRU {
    std::string panelName;
    unsigned char kind = 0;
    std::vector<Script_ButtonInfo_STRU> buttons;
};

// Readers of the module-148 layouts. Each reads into `out` and reports whether the reader
// is still whole; counts are 16-bit, so nothing outside can ask for more than that many.
bool ReadScriptButton(CDataParse& in, Script_ButtonInfo_STRU& out, bool dropEmptyParams);
bool ReadScriptPanel(CDataParse& in, Script_PanelInfo_STRU& out);
bool ReadScriptStatus(CDataParse& in, Script_PanelStatusInfo_STRU& out);

// The panel name of a panel description: its root element's "id", empty when none.
std::string GetParsePanelName(const std::string& xml);

class CScriptsManager : public CObjectBase, public CSingleton<CScriptsManager> {
public:
    CScriptsManager();
    ~CScriptsManager() override;

    // The one manager of the world, shared by the game world and a panel handler beside it:
    // the standing one, or a new one when none stands (null when it cannot be made). Each
    // share is let go with Unshare; the last share of a manager made here deletes it, and
    // a manager made by anyone else stays its maker's.
    static CScriptsManager* Share();
    static void Unshare(CScriptsManager* scripts);

    // 148102: the script's result (negative: the world answers the buttons itself);
    // 148103: 1 when the script was called; 148388: 0; others -1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    int Deal148102(const void* payload, unsigned int length);
    bool Deal148103(const void* payload, unsigned int length);
    void DestoryXiaLa(const void* payload, unsigned int length);
    void onClose(const std::string& panelName);

    static std::string GetFormRootName(CWidget* widget);

    // The windows the script-panel path opened: the only ones module 148 and the natives
    // act on.
    CScriptWindows& Windows() { return m_windows; }
    // Those of the registered instance; null when there is none.
    static CScriptWindows* OpenedWindows();

    void setIconEventListen(const std::string& form, const std::string& widget);
    void setIconDoubleEventLister(const std::string& form, const std::string& widget);
    void setBtnEventListen(const std::string& form, const std::string& widget);
    void setItemIconBoxEventListen(const std::string& form, const std::string& widget);
    void setItemIconBoxDoubleEventListen(const std::string& form, const std::string& widget);

    void OnIconClick(CWidget* widget);
    void OnItemIconBoxSimpleClick(CWidget* widget);
    void OnBtnSimpleClick(CWidget* widget);
    void OnBtnDoubleClick(CWidget* widget);

private:
    CScriptsManager(const CScriptsManager&) = delete;
    CScriptsManager& operator=(const CScriptsManager&) = delete;

    template <class T>
    T* _Find(const std::string& form, const std::string& widget);

    int m_nShares;
    bool m_bMadeShared;
    CScriptWindows m_windows;
};

}  // namespace Dax
