#ifndef VALTO_SDK_GUI_CWINDOWHOLDER_H
#define VALTO_SDK_GUI_CWINDOWHOLDER_H

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetForm.h"

namespace Dax {

// Owns one panel window from its layout to its removal. A panel loads the layout,
// binds the children it cannot do without, then places the window in the widget
// registry; a missing or mistyped child makes the placing fail with the names logged
// and leaves nothing registered. Closing removes the window from the registry with
// clean-up, releases it and clears every bound pointer.
//
//     if (!m_window.Load("ui/x.ui")) return false;
//     m_window.Bind("btn_ok", m_pOk);
//     m_window.Bind("txt_name", m_pName);
//     return m_window.Place();
class CWindowHolder
{
public:
    CWindowHolder();
    // An owner that keeps its window pointer as a field of its own (a panel logic base
    // owning a holder over its window field): the holder writes the placed window there
    // and clears it again when it closes.
    explicit CWindowHolder(CWidgetForm*& window);
    // Removes and releases the window. Bound pointers and the owner's field are not
    // touched: they may already be gone; an owner that reads them later calls Close.
    ~CWindowHolder();

    CWindowHolder(const CWindowHolder&) = delete;
    CWindowHolder& operator=(const CWindowHolder&) = delete;

    // Closes what is held and reads the layout; the window is held, not yet registered.
    // False when the layout cannot be read.
    bool Load(const char* layout);

    // A child the panel needs: its pointer goes into `slot` when a child of that name
    // and kind exists; otherwise the name is recorded and `slot` is null.
    template <class T>
    bool Bind(const char* name, T*& slot)
    {
        static_assert(std::is_base_of<CWidget, T>::value, "a bound child is a widget");
        slot = nullptr;
        CWidget* child = _Child(name);
        if (!child) {
            m_missing.push_back(name ? name : "");
            return false;
        }
        T* typed = dynamic_cast<T*>(child);
        if (!typed) {
            m_mistyped.push_back(name);
            return false;
        }
        slot = typed;
        T** where = &slot;
        m_clear.push_back([where] { *where = nullptr; });
        return true;
    }

    // A child the panel can do without: null when absent or of another kind.
    template <class T>
    T* Find(const char* name) const
    {
        static_assert(std::is_base_of<CWidget, T>::value, "a child is a widget");
        return dynamic_cast<T*>(_Child(name));
    }

    // Adds the loaded window to the widget registry at `zOrder` (or at its layout's z).
    // Fails, logging the names, when a Bind failed, and fails when nothing is loaded or
    // there is no registry; a failure closes the holder.
    bool Place(int zOrder);
    bool Place();

    // Safe when closed; may run again and again.
    void Close();

    CWidgetForm* GetWindow() const { return m_window.get(); }
    bool IsPlaced() const { return m_bPlaced; }
    // The tips' hit test: only a placed window answers, by its own bounds.
    bool ContainsPoint(const engine::Vec2& point) const { return m_bPlaced && m_window && m_window->IsContainsPoint(point); }
    const std::string& GetLayout() const { return m_strLayout; }
    // True when every Bind since the last Load found its child with its kind: the
    // build rule's check before a panel wires anything up.
    bool AllBound() const { return m_window && m_missing.empty() && m_mistyped.empty(); }
    // Names that failed to bind since the last Load.
    const std::vector<std::string>& GetMissing() const { return m_missing; }
    const std::vector<std::string>& GetMistyped() const { return m_mistyped; }

private:
    CWidget* _Child(const char* name) const;
    bool _Place(bool useLayoutZ, int zOrder);
    void _Forget();

    engine::RefPtr<CWidgetForm> m_window;
    CWidgetForm** m_pOwnerField;
    bool m_bPlaced;
    std::string m_strLayout;
    std::vector<std::string> m_missing;
    std::vector<std::string> m_mistyped;
    std::vector<std::function<void()> > m_clear;
};

} // namespace Dax

#endif
