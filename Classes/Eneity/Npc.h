#pragma once
// Non-player characters: one template per row of "res/d_npc.res", instances
// copied from it and filled from the appear record 101129. On the map an NPC
// shows its look with name and title, repeats its speech line, marks the hero's
// main task with a head icon, and answers a tap by walking the hero to it and
// opening its dialog or by continuing the main task. Main thread only.

#include <string>
#include <vector>

#include "Eneity/Deffender.h"
#include "SDK/core/CEventDispatcher.h"

namespace engine {
class Label;
}

namespace Dax {

class CNpc : public CDeffender {
public:
    enum { kSpeakMsg = 185, kTitleTag = 1000, kChangeTemplate = 40000 };
    static const int kRowColumns = 40;

    CNpc();
    ~CNpc() override;

    bool InitTemplate(CDataParse& in) override;
    // data: a CDataParse* at an NPC appear record. False only without a reader; a
    // short record is logged and leaves the NPC as it was.
    bool InitInstance(void* data) override;
    void Copy(ITemplet* templet) override;
    EClassType ClassType() override { return ECT_NPC; }
    // Skips the defender level: an NPC never counts as a defender.
    bool Isa(EClassType type) override { return type == ECT_NPC || CEntity::Isa(type); }
    bool MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void CreateShowObject() override;
    void DestroyShowObject() override;
    void ChangeShow(int startFrame) override;
    void EnterMap() override;
    void LeaveMap() override;
    std::string GetHeadImage() override;

    // The column parsers; tables arrive by patch, so each takes any text.
    // "id|name;id|name": the last entry whose id is not 1 wins; false when none did.
    static bool ParseFuncList(const std::string& text, int& id, std::string& name);
    static std::vector<int> ParseTaskList(const std::string& text);
    // An array of objects, each giving its "id" as an integer (0 when it has none to give);
    // anything else leaves list as it was.
    static bool ParseTaskOverAnim(const std::string& text, std::vector<int>& list);

    int GetUpdateMapID() const { return m_nMapId; }
    const std::string& GetTitle() const { return m_strTitle; }
    int GetFuncId() const { return m_nFuncId; }
    const std::string& GetFuncName() const { return m_strFuncName; }
    const std::string& GetFuncDesc() const { return m_strFuncDesc; }
    unsigned short GetWhereToShow() const { return m_nWhereToShow; }
    int GetShopModelID() const { return m_nShopModelId; }
    const std::string& GetTransfer() const { return m_strTransfer; }
    std::vector<int> GetTaskList() const { return m_vecTask; }
    const std::string& GetDialog() const { return m_strDialog; }
    const std::string& GetSpeak() const { return m_strSpeak; }
    int GetSpeakInterval() const { return m_nSpeakInterval; }
    int GetResourcesType() const { return m_nResourcesType; }
    bool GetIsReturn() const { return m_nIsReturn != 0; }
    const std::string& GetAction() const { return m_strAction; }
    const std::string& GetHead() const { return m_strHead; }
    const std::string& GetTaskAccept() const { return m_strTaskAccept; }
    std::vector<int> GetTaskOverAnim() const { return m_vecTaskOverAnim; }
    int GetBehavior() const { return m_nBehavior; }
    int GetClickPlay() const { return m_nClickPlay; }
    int GetClickScriptId() const { return m_nClickScriptId; }
    int GetViewPlay() const { return m_nViewPlay; }
    int GetField() const { return m_nField; }
    int GetCollectScript() const { return m_nCollectScript; }
    int GetCollectTime() const { return m_nCollectTime; }
    int GetAcquisitionItem() const { return m_nAcquisitionItem; }
    int GetType() const { return m_nType; }
    int GetPx() const { return m_nPx; }
    int GetPy() const { return m_nPy; }
    int GetAcquisitionTask() const { return m_nAcquisitionTask; }
    int GetInteractive() const { return m_nInteractive; }
    bool IsDefaultLook() const { return m_bDefaultLook; }
    engine::Label* GetNameLabel() const { return m_pNameLabel; }
    engine::Label* GetTitleLabel() const { return m_pTitleLabel; }

    void SetTitle(const std::string& title);
    void SetTitleColor(const engine::Color3B& color);
    void UpdateTitleShow();
    bool HasRoleTask(bool& finished, int& mainTaskId);
    void PlayEffect(const std::string& key);
    void StopEffect();
    std::string GetNpcActionPath();
    // Whether a touch reaches the entity base: type 3 waits for its finished main task.
    bool AcceptsTouch();
    void MainTaskChanged(Event& event);
    void EntityClick(Event& event);
    // The tap of the player on this NPC.
    void OnClicked();

private:
    void _OnMainTaskChange(CMainTaskChange& event) { MainTaskChanged(event); }
    void _OnEntityClicked(CEntityClicked& event) { EntityClick(event); }
    void _ShowHeadIcon();
    int _LabelTop();
    engine::Label* _MakeLabel(const std::string& text, const engine::Color3B& color);

    int m_nMapId = 0;
    std::string m_strTitle;
    int m_nFuncId = 0;
    std::string m_strFuncName;
    std::string m_strFuncDesc;
    unsigned short m_nWhereToShow = 0;
    int m_nShopModelId = 0;
    std::string m_strTransfer;
    std::vector<int> m_vecTask;
    std::string m_strDialog;
    std::string m_strSpeak;
    int m_nSpeakInterval = 0;
    int m_nResourcesType = 0;
    unsigned char m_nIsReturn = 0;
    std::string m_strAction;
    std::string m_strHead;
    std::string m_strTaskAccept;
    std::vector<int> m_vecTaskOverAnim;
    int m_nBehavior = 0;
    int m_nClickPlay = 0;
    int m_nClickScriptId = 0;
    int m_nViewPlay = 0;
    int m_nField = 0;
    int m_nCollectScript = 0;
    int m_nCollectTime = 0;
    int m_nAcquisitionItem = 0;
    int m_nType = 0;
    int m_nPx = 0;
    int m_nPy = 0;
    int m_nAcquisitionTask = 0;
    int m_nInteractive = 0;

    engine::Color3B m_titleColor{0, 255, 0};
    bool m_bDefaultLook = false;
    engine::Label* m_pNameLabel = nullptr;
    engine::Label* m_pTitleLabel = nullptr;
    CListenerSet m_listeners;
};

}  // namespace Dax
