/*
 * Declares three ways to treat check boxes as one choice: a form that selects one child box, a
 * form that also switches pages, and a tag-keyed set outside the node tree. The two forms receive
 * taps through the public _OnBoxSelected; the set is driven by its owner through
 * SetCheckboxTouched.
 */
#ifndef VALTO_SDK_GUI_CRADIOGROUP_H
#define VALTO_SDK_GUI_CRADIOGROUP_H

#include <map>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/WidgetListener.h"

namespace Dax {

class CCheckbox;

// A form whose child check boxes behave as one choice.
class CRadioGroup : public CWidgetForm
{
public:
    static CRadioGroup* Node(CDataParse& parser);

    CRadioGroup();
    ~CRadioGroup() override;

    using CWidgetForm::SetEventListener;
    void SetEventListener(CObjectBase* target, WidgetCallBack member) override;
    // A second, independent listener: setting it leaves the object listener in place, and a change
    // calls both, this one first.
    void SetEventListener(CWidget* target, WidgetHandler member);

    void SetSelectedButton(int index);
    std::string GetSelectedButton() const;
    int GetSelectedButtonTag() const;
    void AddCheckBox(CCheckbox* box, const engine::Vec2& point, int z, int tag);
    void ClearSelect();
    CCheckbox* GetSelectedBox() const { return m_pSelected; }

    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void _OnBoxSelected(CWidget* box);

private:
    bool _Load(CDataParse& parser);
    std::vector<CCheckbox*> _Boxes() const;

    // Not retained; removeChild and removeAllChildrenWithCleanup clear it before the box can go.
    // Null means no selection.
    CCheckbox* m_pSelected;
    WidgetListenerSlot m_widgetListener;
    ObjectListenerSlot m_objectListener;
};

// A form whose child check boxes each show one child form (page) and hide the others.
class CTab : public CWidgetForm
{
public:
    static CTab* Node(CDataParse& parser);

    CTab();
    ~CTab() override;

    using CWidgetForm::SetEventListener;
    void SetEventListener(CObjectBase* target, WidgetCallBack member) override;

    // Acts like a tap on the box: it switches the page and notifies the listener. Null is ignored.
    void SetSelCheckBox(CCheckbox* box);
    std::string GetSelectedButton() const;
    CCheckbox* GetSelectedBox() const { return m_pSelected; }

    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void _OnBoxSelected(CWidget* box);

private:
    bool _Load(CDataParse& parser);

    CCheckbox* m_pSelected;
    // m_boxes[i] shows m_pages[i]. Entries turn null when a child is removed, so later pairs keep
    // their index.
    std::vector<CCheckbox*> m_boxes;
    std::vector<CWidgetForm*> m_pages;
    ObjectListenerSlot m_objectListener;
};

// Check boxes kept by tag as one choice, without being a node.
class COptGroup : public engine::Object
{
public:
    static COptGroup* Node(bool exclusive);

    explicit COptGroup(bool exclusive);

    void AddCheckbox(CCheckbox* box);
    void DelCheckbox(CCheckbox* box);
    CCheckbox* GetCheckbox(int tag) const;
    void SetCheckboxTouched(int tag);
    void ClearTouched();
    int GetCurrentTag() const { return m_nCurrent; }

private:
    bool m_bExclusive;
    bool m_bKeepOne;
    // Not retained: call DelCheckbox before a box is destroyed, or its entry dangles.
    std::map<int, CCheckbox*> m_boxes;
    int m_nCurrent;
};

} // namespace Dax

#endif
