#pragma once
// The windows the script-panel path opened (the script through Lua_CreateUI, the panel
// builder with its fixed windows) and the widgets each was made with or given since. The
// panel messages of module 148 and the script's natives act on these only: any other
// window, and any widget an opener keeps a pointer to, belongs to a piece of the client
// that may use it on the next frame.

#include <string>
#include <vector>

#include "Engine/RefPtr.h"

namespace Dax {

class CWidget;
class CWidgetForm;

class CScriptWindows {
public:
    CScriptWindows();
    ~CScriptWindows();

    // A top-level window the path opened, with every widget below it now, except the
    // ones the opener keeps pointers to and the widgets holding those.
    void Open(CWidgetForm* window, const std::vector<CWidget*>& kept = std::vector<CWidget*>());
    // A widget the path put below one of its windows, with every widget below it; one
    // put anywhere else stays unknown.
    void Adopt(CWidget* widget);

    // The open top-level window of that name the path made (the newest), or null.
    CWidgetForm* Window(const std::string& name);
    // True when an open top-level window of that name is another piece's.
    bool IsClientWindow(const std::string& name);
    // Below a window of the path or a form it made: the first widget of that name the path
    // made, in the order CWidgetForm::GetChild searches; null when none.
    CWidget* Widget(CWidgetForm* below, const std::string& name);

private:
    CScriptWindows(const CScriptWindows&) = delete;
    CScriptWindows& operator=(const CScriptWindows&) = delete;

    struct SEntry {
        engine::RefPtr<CWidgetForm> window;
        // Retained: an address freed and handed to another piece's widget is never taken
        // for one of these.
        std::vector<engine::RefPtr<CWidget> > widgets;
    };

    // Lets go of closed windows and of widgets that left their window.
    void _Prune();
    SEntry* _EntryOf(const CWidget* widget);
    static bool _Holds(const SEntry& entry, const CWidget* widget);
    static void _AddTree(SEntry& entry, CWidget* top, const std::vector<CWidget*>& kept);
    CWidget* _Search(const SEntry& entry, CWidgetForm* form, const std::string& name) const;

    std::vector<SEntry> m_entries;
};

}  // namespace Dax
