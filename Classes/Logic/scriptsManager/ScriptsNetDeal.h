#pragma once
// Serves script panels from their XML without the script: keeps the newest description
// of every panel by name, has the builder make, update and close its window, and turns a
// tap the window reports (514) into the button's script call request (148201). The game
// world does not make one; a host that wants these panels makes one and feeds it. It
// shares the game world's script manager (the one that stands, made when none does).

#include <map>
#include <memory>
#include <string>

#include "Logic/scriptsManager/ScriptsManager.h"

namespace Dax {

class CScriptsDealUI;

class CScriptsNetDeal {
public:
    CScriptsNetDeal();
    ~CScriptsNetDeal();

    // 148102, 148103, 513 and 514.
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

    std::string GetParsePanelName(const std::string& xml) const { return Dax::GetParsePanelName(xml); }
    std::map<std::string, Script_PanelInfo_STRU*>::iterator getPaneInfo(const std::string& name);
    int getPaneInfoID(unsigned int id, const void* payload, unsigned int length);

    CScriptsDealUI* GetBuilder() const { return m_pDealUI; }
    size_t PanelCount() const { return m_panels.size(); }

private:
    CScriptsNetDeal(const CScriptsNetDeal&) = delete;
    CScriptsNetDeal& operator=(const CScriptsNetDeal&) = delete;

    void _Open(const void* payload, unsigned int length);
    void _Update(const void* payload, unsigned int length);
    void _Close(const std::string& name);
    void _Tap(const void* payload, unsigned int length);

    std::map<std::string, Script_PanelInfo_STRU*> m_panels;
    CScriptsDealUI* m_pDealUI;
    // This handler's share of the world's script manager.
    CScriptsManager* m_pScripts;
    std::weak_ptr<const void> m_scriptsLife;
};

}  // namespace Dax
