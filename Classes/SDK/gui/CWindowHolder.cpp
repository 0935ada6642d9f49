/*
 * Carries one window from its layout through binding into the widget registry and out again. Load
 * must come first, then the Bind calls, then Place, which refuses a window with failed binds.
 * Close and the failures inside _Place share _Forget, which undoes the bindings before removing
 * the window.
 */
#include "SDK/gui/CWindowHolder.h"

#include "Engine/Log.h"
#include "SDK/gui/CWidgetMgr.h"

namespace Dax {

namespace {

const char* const kLogTag = "CWindowHolder";

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty())
            text += ", ";
        text += name;
    }
    return text.empty() ? "-" : text;
}

} // namespace

CWindowHolder::CWindowHolder() : m_pOwnerField(nullptr), m_bPlaced(false) {}

CWindowHolder::CWindowHolder(CWidgetForm*& window) : m_pOwnerField(&window), m_bPlaced(false) {}

CWindowHolder::~CWindowHolder()
{
    engine::RemoveAndRelease(m_window);
}

bool CWindowHolder::Load(const char* layout)
{
    // Also empties the failure lists, so names from an earlier layout cannot block this one.
    Close();
    m_strLayout = layout ? layout : "";
    m_window = CWidgetForm::Node(layout);
    if (!m_window) {
        engine::Log::print(kLogTag, "%s cannot be read", m_strLayout.c_str());
        return false;
    }
    return true;
}

CWidget* CWindowHolder::_Child(const char* name) const
{
    if (!m_window || !name)
        return nullptr;
    return m_window->GetChild(name);
}

bool CWindowHolder::Place(int zOrder)
{
    return _Place(false, zOrder);
}

bool CWindowHolder::Place()
{
    return _Place(true, 0);
}

bool CWindowHolder::_Place(bool useLayoutZ, int zOrder)
{
    if (!m_window)
        return false;
    if (!m_missing.empty() || !m_mistyped.empty()) {
        engine::Log::print(kLogTag, "%s not opened: missing %s; wrong kind %s", m_strLayout.c_str(),
                           Joined(m_missing).c_str(), Joined(m_mistyped).c_str());
        // _Forget leaves the failed names in place, so GetMissing and GetMistyped still answer
        // after the refusal.
        _Forget();
        return false;
    }
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!widgets) {
        engine::Log::print(kLogTag, "%s not opened: no widget registry", m_strLayout.c_str());
        _Forget();
        return false;
    }
    // Placing again succeeds without changing the z order, even if another one is given.
    if (m_bPlaced)
        return true;
    if (useLayoutZ)
        widgets->addChild(m_window);
    else
        widgets->addChild(m_window, zOrder);
    // addChild returns nothing, so the parent shows whether the window was taken.
    if (m_window->getParent() != widgets) {
        engine::Log::print(kLogTag, "%s not opened: the registry refused it", m_strLayout.c_str());
        _Forget();
        return false;
    }
    m_bPlaced = true;
    if (m_pOwnerField)
        *m_pOwnerField = m_window;
    return true;
}

void CWindowHolder::Close()
{
    _Forget();
    m_missing.clear();
    m_mistyped.clear();
}

void CWindowHolder::_Forget()
{
    // Pointers into the window are cleared before it goes, so that nothing run by the
    // removal sees them dangling.
    std::vector<std::function<void()> > clear;
    // Swapped out first, so a nested call finds no resets left to run.
    clear.swap(m_clear);
    for (const std::function<void()>& reset : clear)
        reset();
    // The owner's field is left alone if it has since been pointed at another window.
    if (m_pOwnerField && *m_pOwnerField == m_window.get())
        *m_pOwnerField = nullptr;
    m_bPlaced = false;
    engine::RemoveAndRelease(m_window);
}

} // namespace Dax
