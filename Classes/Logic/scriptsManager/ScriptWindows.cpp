/*
 * Keeps the record of which windows and widgets belong to the script-panel path, so that lookups
 * by name find those and no others. Open and Adopt add to the record, and Window, IsClientWindow
 * and Widget answer from it. These public calls run _Prune before they use the entries, because
 * windows close and widgets move without notice. The helpers below them rely on that and do not
 * check again.
 */
#include "Logic/scriptsManager/ScriptWindows.h"

#include <cstddef>
#include <utility>

#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"

namespace Dax {

namespace {

// A window counts as open while the widget manager is its direct parent; without a manager none is
// open.
bool IsOpen(const CWidgetForm* window)
{
    CWidgetMgr* registry = CWidgetMgr::GetInstance();
    return registry && window->getParent() == registry;
}

// True when `node` is `top` or lies below it.
bool Below(const engine::Node* node, const engine::Node* top)
{
    for (; node; node = node->getParent())
        if (node == top)
            return true;
    return false;
}

// Parents come before their children, `node` included. A node that is no widget is left out, but
// its children are still visited.
void Collect(engine::Node* node, std::vector<CWidget*>& out)
{
    if (CWidget* widget = dynamic_cast<CWidget*>(node))
        out.push_back(widget);
    for (engine::Node* child : node->getChildren())
        Collect(child, out);
}

} // namespace

CScriptWindows::CScriptWindows() {}

CScriptWindows::~CScriptWindows() {}

void CScriptWindows::Open(CWidgetForm* window, const std::vector<CWidget*>& kept)
{
    if (!window)
        return;
    _Prune();
    for (SEntry& entry : m_entries) {
        // A window opened again extends its entry, so it never has two.
        if (entry.window.get() == window) {
            _AddTree(entry, window, kept);
            return;
        }
    }
    m_entries.push_back(SEntry());
    m_entries.back().window = window;
    _AddTree(m_entries.back(), window, kept);
}

void CScriptWindows::Adopt(CWidget* widget)
{
    if (!widget)
        return;
    // Pruning first keeps the widget from being matched to a window that has already closed.
    _Prune();
    if (SEntry* entry = _EntryOf(widget))
        _AddTree(*entry, widget, std::vector<CWidget*>());
}

CWidgetForm* CScriptWindows::Window(const std::string& name)
{
    _Prune();
    // New entries go to the back, so walking from the back meets the newest window of that name
    // first.
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry)
        if (entry->window->GetName() == name)
            return entry->window.get();
    return nullptr;
}

bool CScriptWindows::IsClientWindow(const std::string& name)
{
    CWidgetMgr* registry = CWidgetMgr::GetInstance();
    if (!registry)
        return false;
    _Prune();
    for (engine::Node* node : registry->getChildren()) {
        CWidgetForm* window = dynamic_cast<CWidgetForm*>(node);
        if (!window || window->GetName() != name)
            continue;
        bool ours = false;
        for (const SEntry& entry : m_entries)
            ours = ours || entry.window.get() == window;
        if (!ours)
            return true;
    }
    return false;
}

CWidget* CScriptWindows::Widget(CWidgetForm* below, const std::string& name)
{
    if (!below || name.empty())
        return nullptr;
    _Prune();
    // `below` must be a recorded window or a form held in its entry; a form some other piece put
    // inside the window is refused as a starting point.
    const SEntry* entry = _EntryOf(below);
    if (!entry || (below != entry->window.get() && !_Holds(*entry, below)))
        return nullptr;
    return _Search(*entry, below, name);
}

void CScriptWindows::_Prune()
{
    // Released once the lists are settled: a widget's destructor may reach far.
    std::vector<SEntry> closed;
    std::vector<engine::RefPtr<CWidget> > left;
    for (size_t i = 0; i < m_entries.size();) {
        if (!IsOpen(m_entries[i].window.get())) {
            closed.push_back(std::move(m_entries[i]));
            // erase keeps the remaining entries in order, which Window needs to find the newest.
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        std::vector<engine::RefPtr<CWidget> >& widgets = m_entries[i].widgets;
        for (size_t k = 0; k < widgets.size();) {
            if (Below(widgets[k].get(), m_entries[i].window.get())) {
                ++k;
                continue;
            }
            left.push_back(std::move(widgets[k]));
            // The last widget fills the gap and k stays put, so the moved one is tested next. The
            // order of widgets is lost, which is fine because _Search follows the tree instead.
            widgets[k] = std::move(widgets.back());
            widgets.pop_back();
        }
        ++i;
    }
}

// The pointer leads into m_entries and is good only until an entry is added or removed.
CScriptWindows::SEntry* CScriptWindows::_EntryOf(const CWidget* widget)
{
    for (SEntry& entry : m_entries)
        if (Below(widget, entry.window.get()))
            return &entry;
    return nullptr;
}

bool CScriptWindows::_Holds(const SEntry& entry, const CWidget* widget)
{
    for (const engine::RefPtr<CWidget>& held : entry.widgets)
        if (held.get() == widget)
            return true;
    return false;
}

void CScriptWindows::_AddTree(SEntry& entry, CWidget* top, const std::vector<CWidget*>& kept)
{
    std::vector<CWidget*> widgets;
    Collect(top, widgets);
    for (CWidget* widget : widgets) {
        // The window has its own reference in the entry, and a widget already held is not added
        // twice.
        if (widget == entry.window.get() || _Holds(entry, widget))
            continue;
        // Removing a widget frees what lies below it too.
        bool holdsKept = false;
        // If a kept button sits in a panel, both the button and the panel stay out, while a label
        // beside the button is recorded.
        for (const CWidget* piece : kept)
            holdsKept = holdsKept || (piece && Below(piece, widget));
        if (!holdsKept)
            entry.widgets.push_back(engine::RefPtr<CWidget>(widget));
    }
}

// Goes depth first and enters forms only, testing a form's own name before its content. A form
// that is not held is still searched, since held widgets may lie inside it. A match that is not
// held does not end the search.
CWidget* CScriptWindows::_Search(const SEntry& entry, CWidgetForm* form, const std::string& name) const
{
    for (engine::Node* node : form->getChildren()) {
        CWidget* child = dynamic_cast<CWidget*>(node);
        if (!child)
            continue;
        if (CWidgetForm* inner = dynamic_cast<CWidgetForm*>(child)) {
            if (inner->GetName() == name && _Holds(entry, inner))
                return inner;
            if (CWidget* found = _Search(entry, inner, name))
                return found;
        } else if (child->GetName() == name && _Holds(entry, child)) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace Dax
