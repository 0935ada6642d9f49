#pragma once
// The new-usable-item popup: the bag posts 299 with an item that the notice table
// lists; the popup shows its picture with the bag's count of the template, the
// template's notice picture and its name, and a use button that uses one item of the
// template (bound stacks first) or opens the batch-use dialog for a stack that allows
// it. A newer 299 rebuilds it for the newer item; 300 closes it.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CDataParse;
class CIcon;
class CStaticText;
class CWidget;

class CAddNewItem : public CObjectBase {
public:
    static const char* const kLayout;   // "ui/newitem.ui"
    static const char* const kSheet;    // "ui/newitem.plist"
    static const char* const kTexture;  // "ui/newitem.pvr"

    CAddNewItem();
    ~CAddNewItem() override;

    // Shows the item of a 299 payload; a payload shorter than its id is logged and
    // dropped (a popup that shows nothing yet asks to be closed).
    void Init(CDataParse& parser);
    // Uses n items of the shown template (n > 0).
    void _SendUseMsg(int n);
    void _OnCloseBtnClicked(CWidget* widget);
    void _OnUseBtnClicked(CWidget* widget);
    void _OnIconClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CIcon* GetIcon() const { return m_pIcon; }
    CIcon* GetNoticeIcon() const { return m_pNoticeIcon; }
    CStaticText* GetNameText() const { return m_pName; }
    CButton* GetUseButton() const { return m_pUse; }
    CButton* GetCloseButton() const { return m_pClose; }
    unsigned long long GetShownId() const { return m_llShownId; }
    int GetShownTemplate() const { return m_nShownTemplate; }
    const engine::Vec2& GetIconCentre() const { return m_iconCentre; }

private:
    CAddNewItem(const CAddNewItem&) = delete;
    CAddNewItem& operator=(const CAddNewItem&) = delete;

    void _SetInfo(unsigned long long instanceId);
    void _DestroyMainForm(bool unload);

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CButton* m_pUse = nullptr;
    CIcon* m_pIcon = nullptr;
    CIcon* m_pNoticeIcon = nullptr;
    CStaticText* m_pName = nullptr;
    unsigned long long m_llShownId = 0;
    int m_nShownTemplate = 0;
    engine::Vec2 m_iconCentre;
    bool m_bSheet = false;
};

}  // namespace Dax
