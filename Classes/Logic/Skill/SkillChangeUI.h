#pragma once
// The swap panel of one battle-grid slot: a long press on a grid button opens it (the hub
// makes it on 10081 and hands it the message). It lists up to fifteen of the hero's active
// skills; a tap puts one on the slot, the clear button empties the slot, the close button
// posts 10082 (the hub then deletes it). While it exists the grid ignores taps and long
// presses (IsOpen). The slot's content follows the hero's "ShortCut" events.

#include <map>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CShortCut;

namespace Dax {

class CButton;
class CIcon;
class CStaticText;
class CWidget;
class CWidgetForm;

class CSkillChangeUI : public CObjectBase
{
public:
    static const char* const kLayout;      // "ui/main_skillex.ui"
    static const char* const kCellLayout;  // "ui/player_mounts_jinengtubiao.ui"
    enum { kCells = 15, kColumns = 5 };

    // Builds the panel; a failed build is reported and posts 10082.
    CSkillChangeUI();
    ~CSkillChangeUI() override;

    // 10081 (32-bit slot, 32-bit skill id) → 1; anything else → 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);
    // True from the start of construction to the end of destruction.
    static bool IsOpen() { return s_bIsOpen; }

    void SkillShortCutListen(CShortCut& event);
    void OnCellTapped(CWidget* widget);
    void OnClearTapped(CWidget* widget);
    void OnCloseTapped(CWidget* widget);

    // What tests read back.
    int GetSlot() const { return m_nSlot; }
    int GetSkillID() const { return m_nSkillId; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CIcon* GetCell(int index) const;

private:
    CSkillChangeUI(const CSkillChangeUI&) = delete;
    CSkillChangeUI& operator=(const CSkillChangeUI&) = delete;

    bool _Build();
    bool _FillCells();

    static bool s_bIsOpen;

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CButton* m_pClear = nullptr;
    CStaticText* m_pTitle = nullptr;
    std::map<int, CIcon*> m_cells;
    int m_nSkillId = 0;
    int m_nSlot = 0;
    CListenerSet m_listeners;
};

} // namespace Dax
