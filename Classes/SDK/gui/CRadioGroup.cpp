/*
 * Manages check boxes that act as one choice, in three forms. The radio group and the tab load
 * their children from a parser, point the listeners of the child boxes at their own
 * _OnBoxSelected, and from there move the selection and then notify the outside listener. The tab
 * also shows the page paired with the box. The option group is no node: its owner adds boxes by
 * tag and reports touches to it. All three hold plain pointers, so a box must leave its group
 * before it is destroyed.
 */
#include "SDK/gui/CRadioGroup.h"

#include <algorithm>

#include "SDK/gui/CButton.h"

namespace Dax {

namespace {
// The cast stores a derived class's method as a CWidget handler. Calling it is valid only on an
// object of that class, so it has to be paired with a target of the same class.
WidgetHandler RadioHandler() { return static_cast<WidgetHandler>(&CRadioGroup::_OnBoxSelected); }
WidgetHandler TabHandler() { return static_cast<WidgetHandler>(&CTab::_OnBoxSelected); }
} // namespace

// ---- CRadioGroup ----

CRadioGroup::CRadioGroup() : m_pSelected(nullptr) {}

CRadioGroup::~CRadioGroup() { m_pSelected = nullptr; }

CRadioGroup* CRadioGroup::Node(CDataParse& parser)
{
    return InitWidgetNode(new CRadioGroup(), [&parser](CRadioGroup* group) { return group->_Load(parser); });
}

bool CRadioGroup::_Load(CDataParse& parser)
{
    if (!_Init(parser))
        return false;
    std::vector<CCheckbox*> boxes = _Boxes();
    for (CCheckbox* box : boxes) {
        box->SetEventListener(static_cast<CWidget*>(this), RadioHandler());
        box->SetIsSelected(false);
    }
    if (!boxes.empty()) {
        m_pSelected = boxes.front();
        m_pSelected->SetIsSelected(true);
    }
    return true;
}

// Collected from the children on each call, so no second list has to follow additions and
// removals. Children of other types are skipped.
std::vector<CCheckbox*> CRadioGroup::_Boxes() const
{
    std::vector<CCheckbox*> boxes;
    for (engine::Node* node : getChildren())
        if (CCheckbox* box = dynamic_cast<CCheckbox*>(node))
            boxes.push_back(box);
    return boxes;
}

void CRadioGroup::SetEventListener(CObjectBase* target, WidgetCallBack member)
{
    m_objectListener.Set(target, member);
}

void CRadioGroup::SetEventListener(CWidget* target, WidgetHandler member)
{
    m_widgetListener.Set(target, member);
}

void CRadioGroup::_OnBoxSelected(CWidget* widget)
{
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    if (!box)
        return;
    // A tap on the selected box must not switch the choice off, so the box is set on again. The
    // listeners hear nothing because the choice has not changed.
    if (box == m_pSelected) {
        box->SetIsSelected(true);
        return;
    }
    for (CCheckbox* other : _Boxes())
        if (other != box)
            other->SetIsSelected(false);
    // The new selection is stored before the listeners run, so GetSelectedButton answers with it
    // inside a callback.
    m_pSelected = box;
    box->SetIsSelected(true);
    // A listener may drop the last reference to the group; the extra one keeps it alive until both
    // listeners have been called.
    retain();
    m_widgetListener.Call(static_cast<CWidget*>(this));
    m_objectListener.Call(static_cast<CWidget*>(this));
    release();
}

void CRadioGroup::SetSelectedButton(int index)
{
    // The index counts children of every type: with children label, box A, box B, index 1 selects
    // A. Selecting a box notifies the listeners even if it was already the selected one.
    const std::vector<engine::Node*>& children = getChildren();
    if (index < 0 || index >= static_cast<int>(children.size()))
        return;
    for (size_t i = 0; i < children.size(); ++i) {
        CCheckbox* box = dynamic_cast<CCheckbox*>(children[i]);
        if (!box)
            continue;
        if (static_cast<int>(i) == index) {
            box->SetIsSelected(true);
            m_pSelected = box;
        } else {
            box->SetIsSelected(false);
        }
    }
    retain();
    m_widgetListener.Call(static_cast<CWidget*>(this));
    m_objectListener.Call(static_cast<CWidget*>(this));
    release();
}

std::string CRadioGroup::GetSelectedButton() const
{
    return m_pSelected ? m_pSelected->GetName() : std::string();
}

int CRadioGroup::GetSelectedButtonTag() const
{
    return m_pSelected ? m_pSelected->getTag() : -1;
}

void CRadioGroup::AddCheckBox(CCheckbox* box, const engine::Vec2& point, int z, int tag)
{
    if (!box)
        return;
    addChild(box, z, tag);
    box->setPosition(point);
    box->setVisible(true);
    box->SetEventListener(static_cast<CWidget*>(this), RadioHandler());
    box->SetIsSelected(false);
    // Checked after addChild, so 1 means this box is the sole child. An earlier child of any type
    // leaves the new box unselected.
    if (getChildrenCount() == 1) {
        box->SetIsSelected(true);
        m_pSelected = box;
    }
}

void CRadioGroup::ClearSelect()
{
    if (m_pSelected)
        m_pSelected->SetIsSelected(false);
    m_pSelected = nullptr;
}

void CRadioGroup::removeChild(engine::Node* child, bool cleanup)
{
    // The selected box is not retained by the group.
    if (child && child == m_pSelected)
        m_pSelected = nullptr;
    CWidgetForm::removeChild(child, cleanup);
}

void CRadioGroup::removeAllChildrenWithCleanup(bool cleanup)
{
    m_pSelected = nullptr;
    CWidgetForm::removeAllChildrenWithCleanup(cleanup);
}

// ---- CTab ----

CTab::CTab() : m_pSelected(nullptr) {}

CTab::~CTab()
{
    m_pSelected = nullptr;
    m_boxes.clear();
    m_pages.clear();
}

CTab* CTab::Node(CDataParse& parser)
{
    return InitWidgetNode(new CTab(), [&parser](CTab* tab) { return tab->_Load(parser); });
}

bool CTab::_Load(CDataParse& parser)
{
    if (!_Init(parser))
        return false;
    // Walked from last to first, so both lists run in reverse child order and back() is the first
    // child of its type. Children box A, box B, page A, page B give boxes B, A and pages B, A;
    // equal positions belong together.
    const std::vector<engine::Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (CCheckbox* box = dynamic_cast<CCheckbox*>(*it)) {
            m_boxes.push_back(box);
            box->SetEventListener(static_cast<CWidget*>(this), TabHandler());
            box->SetIsSelected(false);
        } else if (CWidgetForm* page = dynamic_cast<CWidgetForm*>(*it)) {
            m_pages.push_back(page);
            page->setVisible(false);
        }
    }
    if (!m_boxes.empty()) {
        m_pSelected = m_boxes.back();
        m_pSelected->SetIsSelected(true);
    }
    if (!m_pages.empty())
        m_pages.back()->setVisible(true);
    return true;
}

void CTab::SetEventListener(CObjectBase* target, WidgetCallBack member)
{
    m_objectListener.Set(target, member);
}

void CTab::SetSelCheckBox(CCheckbox* box)
{
    _OnBoxSelected(box);
}

void CTab::_OnBoxSelected(CWidget* widget)
{
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    if (!box)
        return;
    if (box == m_pSelected) {
        box->SetIsSelected(true);
        return;
    }
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        // With fewer pages than boxes, the extra boxes have no page and can still be selected.
        CWidgetForm* page = i < m_pages.size() ? m_pages[i] : nullptr;
        if (m_boxes[i] == box) {
            if (page)
                page->setVisible(true);
        } else {
            // removeChild leaves null entries in place, so the slot is tested first.
            if (m_boxes[i])
                m_boxes[i]->SetIsSelected(false);
            if (page)
                page->setVisible(false);
        }
    }
    m_pSelected = box;
    box->SetIsSelected(true);
    retain();
    // Unlike the radio group, the listener receives the box and not the container.
    m_objectListener.Call(static_cast<CWidget*>(box));
    release();
}

std::string CTab::GetSelectedButton() const
{
    return m_pSelected ? m_pSelected->GetName() : std::string();
}

void CTab::removeChild(engine::Node* child, bool cleanup)
{
    // Boxes and pages are not retained by the lists; forget one that leaves.
    if (child) {
        if (child == m_pSelected)
            m_pSelected = nullptr;
        // Emptied in place: the others keep their pairing by position.
        if (CCheckbox* box = dynamic_cast<CCheckbox*>(child))
            std::replace(m_boxes.begin(), m_boxes.end(), box, static_cast<CCheckbox*>(nullptr));
        if (CWidgetForm* page = dynamic_cast<CWidgetForm*>(child))
            std::replace(m_pages.begin(), m_pages.end(), page, static_cast<CWidgetForm*>(nullptr));
    }
    CWidgetForm::removeChild(child, cleanup);
}

void CTab::removeAllChildrenWithCleanup(bool cleanup)
{
    m_pSelected = nullptr;
    m_boxes.clear();
    m_pages.clear();
    CWidgetForm::removeAllChildrenWithCleanup(cleanup);
}

// ---- COptGroup ----

COptGroup* COptGroup::Node(bool exclusive)
{
    COptGroup* group = new COptGroup(exclusive);
    group->autorelease();
    return group;
}

COptGroup::COptGroup(bool exclusive) : m_bExclusive(exclusive), m_bKeepOne(true), m_nCurrent(0) {}

void COptGroup::AddCheckbox(CCheckbox* box)
{
    // The tag is the key, so a second box with the same tag is ignored.
    if (!box || m_boxes.count(box->getTag()))
        return;
    m_boxes[box->getTag()] = box;
    if (m_bExclusive && m_bKeepOne) {
        if (m_boxes.size() == 1) {
            m_nCurrent = box->getTag();
            box->SetIsSelected(true);
        } else {
            box->SetIsSelected(false);
        }
    }
}

void COptGroup::DelCheckbox(CCheckbox* box)
{
    if (!box)
        return;
    int tag = box->getTag();
    auto it = m_boxes.find(tag);
    // Looked up by the box's present tag and compared by pointer, so a different box under that
    // tag stays.
    if (it == m_boxes.end() || it->second != box)
        return;
    m_boxes.erase(it);
    if (m_boxes.empty()) {
        m_nCurrent = 0;
    } else if (m_bExclusive && tag == m_nCurrent) {
        // The map is ordered by tag, so the first entry is the lowest: after removing current tag
        // 5 from 3, 5 and 9, box 3 becomes selected.
        CCheckbox* lowest = m_boxes.begin()->second;
        lowest->SetIsSelected(true);
        m_nCurrent = m_boxes.begin()->first;
    }
}

CCheckbox* COptGroup::GetCheckbox(int tag) const
{
    auto it = m_boxes.find(tag);
    return it == m_boxes.end() ? nullptr : it->second;
}

void COptGroup::SetCheckboxTouched(int tag)
{
    if (!m_bExclusive)
        return;
    CCheckbox* box = GetCheckbox(tag);
    if (!box)
        return;
    // An unknown tag has returned already, so the old choice is dropped only when a new one
    // exists.
    box->SetIsSelected(true);
    if (tag != m_nCurrent) {
        if (CCheckbox* current = GetCheckbox(m_nCurrent))
            current->SetIsSelected(false);
        m_nCurrent = tag;
    }
}

void COptGroup::ClearTouched()
{
    if (!m_bExclusive || m_bKeepOne)
        return;
    if (CCheckbox* current = GetCheckbox(m_nCurrent))
        current->SetIsSelected(false);
    m_nCurrent = 0;
}

} // namespace Dax
