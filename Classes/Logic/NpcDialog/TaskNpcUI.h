#pragma once
// The task-NPC dialog: shown when the hero has walked up to an NPC about a task. It
// names the NPC and the task, fills the description's gender words for the hero, shows
// up to five rewards (experience, coin, zhenqi, bound gold, then goods, whose icons open
// their tips) and hands the hero's main task in (120202). The UI hub creates it on the
// first 184 (creating it posts 181, closing the function-NPC dialog), hands it every
// 184 and deletes it on 182; its window is "npc_renwu" in the hub's exclusion table.

#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CMainTaskChange;
class CNpcLeaveMap;

namespace Dax {

class CButton;
class CIcon;
class CItem;
class CLanguageWords;
class CStaticImage;
class CStaticText;
class CWidget;

// The widgets of one reward slot.
struct SRewardIcon {
    CStaticText* pCount = nullptr;
    CStaticText* pName = nullptr;
    CStaticImage* pLock = nullptr;
    CStaticImage* pMark = nullptr;
    CStaticImage* pYellow = nullptr;
    CStaticImage* pBlue = nullptr;
    CStaticImage* pFrame = nullptr;
    CIcon* pIcon = nullptr;
};

// The fields of 184 (big-endian): NPC template id, task id.
struct SNpcTalk {
    int nNpcId = 0;
    int nValue = 0;
    // False (nothing stored, a log line naming the id) for a payload under 8 bytes;
    // bytes after the two values are not read.
    bool Read(unsigned int id, const void* payload, unsigned int length);
};

class CTaskNpcUI : public CObjectBase {
public:
    static const int kSlots = 5;
    static const char* const kLayout;  // "ui/npc_renwu.ui"

    CTaskNpcUI();
    ~CTaskNpcUI() override;

    // Builds the hidden window (InitNpcUI); 1.
    int Init();
    // 184: 1 when it opened the dialog or started a gathering, else 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OpenTaskUI(int npcId, int taskId);
    void Update(float dt);

    // The text with the hero's gender words put in.
    std::string RoleTitleMode(const std::string& text);
    void ClearIcon(int slot);
    // True when every widget of the window was found with its kind.
    bool NullPointerCheck() const;

    void _OnCloseBtnClicked(CWidget* widget);
    void _OnGetRewardBtnClicked(CWidget* widget);
    void _OnClickItem(CWidget* widget);
    void _OnTaskFinish(CMainTaskChange& event);
    void EntityDisappear(CNpcLeaveMap& event);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetNpcId() const { return m_nNpcId; }
    int GetTaskId() const { return m_nTaskId; }
    const SRewardIcon& GetSlot(int slot) const { return m_slots[slot]; }
    CButton* GetRewardButton() const { return m_pReward; }
    CStaticText* GetDescText() const { return m_pDesc; }
    const std::vector<CItem*>& GetShownItems() const { return m_shownItems; }

    // The id and count at the front of a goods entry ("id_count…"); an entry that does
    // not start so gives id 0 (and count 0).
    static void ReadGoodsEntry(const std::string& entry, int& id, int& count);
    // Equipment quality from the "|" count of its entry.
    static int QualityOfBars(int bars);

private:
    CTaskNpcUI(const CTaskNpcUI&) = delete;
    CTaskNpcUI& operator=(const CTaskNpcUI&) = delete;

    void InitNpcUI();
    void _FillRewards(const class CMainTask& task);
    std::string _Text(int id) const;
    static void _OperatorEvent(int operation, int kind);

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CButton* m_pReward = nullptr;
    CStaticText* m_pTitle = nullptr;
    CStaticText* m_pNpcName = nullptr;
    CStaticText* m_pTaskName = nullptr;
    CStaticText* m_pCaptionA = nullptr;
    CStaticText* m_pDesc = nullptr;
    CStaticText* m_pCaptionB = nullptr;
    SRewardIcon m_slots[kSlots];
    std::vector<CItem*> m_shownItems;
    int m_nNpcId = 0;
    int m_nTaskId = 0;
    CLanguageWords* m_pWords = nullptr;
    bool m_bChecked = false;
    CListenerSet m_listeners;
};

}  // namespace Dax
