/*
 * Holds the open windows as child nodes, routes touches to them from the topmost down, and
 * announces conflicts between windows of one exclusion group. The form that accepts a touch's
 * beginning is remembered in m_pTouchedForm and receives its moves, cancel and end; the release is
 * then offered to the windows in turn, which is how a drag is finished. Adding a form checks it
 * against m_excludeGroups, so LoadConfig has to run before windows open for the groups to have
 * effect.
 */
#include "SDK/gui/CWidgetMgr.h"

#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/TouchDispatcher.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/Utility.h"

namespace Dax {

CWidgetMgr::CWidgetMgr() : m_pTouchedForm(nullptr)
{
    // A second registry is reported; the first one stays alive because the
    // scene still holds it.
    if (GetInstance())
        Sarnik::CLog::Log("WidgetMgr.log", "WidgetMgr::CWidgetMgr Create object repetition!");
}

CWidgetMgr::~CWidgetMgr()
{
}

void CWidgetMgr::ReleaseInstance(CWidgetMgr* instance)
{
    // The windows go first, while the registry is still in its scene. The reference dropped last
    // keeps the object alive through removeFromParentAndCleanup; the instance must not be null.
    instance->removeAllChildrenWithCleanup(true);
    instance->removeFromParentAndCleanup(true);
    instance->release();
}

engine::Vec2 CWidgetMgr::_TouchPoint(engine::Touch* touch)
{
    if (!touch)
        return engine::Vec2();
    return engine::Director::getInstance()->convertToGL(touch->getLocationInView());
}

// The windows, topmost last. Walkers keep a copy and retain its entries: a
// listener may close windows on the way.
std::vector<engine::Node*> CWidgetMgr::_Windows()
{
    sortAllChildren();
    return getChildren();
}

namespace {

bool Reachable(CWidget* widget)
{
    // Tests this widget's own flags alone. The searches cover the ancestors by not descending into
    // a form that fails.
    return widget->isVisible() && widget->GetIsEnable();
}

// Depth first through the widgets a touch is routed to: the children of reachable forms.
CWidget* FindInForm(CWidgetForm* form, const std::string& name)
{
    form->sortAllChildren();
    std::vector<engine::Node*> children = form->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CWidget* child = dynamic_cast<CWidget*>(*it);
        if (!child || !Reachable(child))
            continue;
        // The name is compared before going deeper, so a form wins over a widget of the same name
        // inside it.
        if (child->GetName() == name)
            return child;
        if (CWidgetForm* inner = dynamic_cast<CWidgetForm*>(child)) {
            if (CWidget* found = FindInForm(inner, name))
                return found;
        }
        // A scroll view's content, where it shows in the view: a tap elsewhere misses it.
        if (CScrollWidget* scroll = dynamic_cast<CScrollWidget*>(child)) {
            CWidget* found = scroll->GetContainer() ? FindInForm(scroll->GetContainer(), name) : nullptr;
            if (found) {
                const engine::Size& size = found->getContentSize();
                // The centre of the found widget decides, measured in the scroll view's own space.
                // In a 200 x 100 view, a centre at (100, 130) is rejected because 130 exceeds 100,
                // while one on the edge at (200, 100) counts as shown.
                const engine::Vec2 at = scroll->convertToNodeSpace(
                    found->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
                const engine::Size& view = scroll->getContentSize();
                if (at.x >= 0 && at.y >= 0 && at.x <= view.width && at.y <= view.height)
                    return found;
            }
        }
    }
    return nullptr;
}

} // namespace

CWidget* CWidgetMgr::FindShownWidget(const std::string& name)
{
    // Without this, an empty name would match the first reachable widget that has no name.
    if (name.empty())
        return nullptr;
    std::vector<engine::Node*> windows = _Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        CWidgetForm* form = dynamic_cast<CWidgetForm*>(*it);
        if (!form || !Reachable(form))
            continue;
        if (form->GetName() == name)
            return form;
        if (CWidget* found = FindInForm(form, name))
            return found;
    }
    return nullptr;
}

bool CWidgetMgr::ccTouchBegan(engine::Touch* touch, engine::Event*)
{
    engine::Vec2 point = _TouchPoint(touch);
    std::vector<engine::Node*> windows = _Windows();
    // Retained because OnTouchBegan may close windows that the loop has yet to visit or is
    // visiting.
    for (engine::Node* n : windows)
        n->retain();
    bool taken = false;
    for (auto it = windows.rbegin(); it != windows.rend() && !taken; ++it) {
        CWidgetForm* form = dynamic_cast<CWidgetForm*>(*it);
        // A window closed by an earlier handler is still in the copied list but no longer has this
        // parent, so it is passed over. The form is recorded after it accepts, not while its
        // handler runs.
        if (form && form->getParent() == this && form->OnTouchBegan(point)) {
            m_pTouchedForm = form;
            taken = true;
        }
    }
    for (engine::Node* n : windows)
        n->release();
    return taken;
}

void CWidgetMgr::ccTouchMoved(engine::Touch* touch, engine::Event*)
{
    // Moves stay with the form that took the touch, wherever the finger goes.
    if (m_pTouchedForm)
        m_pTouchedForm->OnTouchMoved(_TouchPoint(touch));
}

void CWidgetMgr::ccTouchCancelled(engine::Touch* touch, engine::Event*)
{
    if (m_pTouchedForm) {
        // The handler may close its own window, which makes removeChild null the member; the local
        // pointer and the extra reference keep the form usable until the call returns.
        CWidgetForm* form = m_pTouchedForm;
        form->retain();
        form->OnTouchCancelled(_TouchPoint(touch));
        form->release();
    }
    m_pTouchedForm = nullptr;
}

void CWidgetMgr::ccTouchEnded(engine::Touch* touch, engine::Event*)
{
    engine::Vec2 point = _TouchPoint(touch);
    if (m_pTouchedForm) {
        CWidgetForm* form = m_pTouchedForm;
        form->retain();
        form->OnTouchEnded(point);
        form->release();
    }
    // Listed after OnTouchEnded, so windows which that handler opened or closed are taken into
    // account.
    std::vector<engine::Node*> windows = _Windows();
    for (engine::Node* n : windows)
        n->retain();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        CWidgetForm* form = dynamic_cast<CWidgetForm*>(*it);
        // The release goes to the topmost window that accepts it, which may differ from the one
        // where the touch began. The drag ends after that handler, so the drag is still current
        // while the drop is handled.
        if (form && form->getParent() == this && form->OnTouchUp(point)) {
            if (CDrag* drag = CDrag::Instance())
                drag->End();
            break;
        }
    }
    for (engine::Node* n : windows)
        n->release();
}

void CWidgetMgr::addChild(engine::Node* child)
{
    CWidgetForm* form = dynamic_cast<CWidgetForm*>(child);
    // Anything but a form is ignored without an error; a caller that needs to know can compare the
    // child's parent afterwards, as CWindowHolder does.
    if (!form)
        return;
    engine::Node::addChild(form, form->GetZValue());
    // Runs after the form is attached, so listeners to the exclusion event already find it in the
    // registry.
    _DoUIExclude(form);
}

void CWidgetMgr::addChild(engine::Node* child, int zOrder)
{
    CWidgetForm* form = dynamic_cast<CWidgetForm*>(child);
    if (!form)
        return;
    engine::Node::addChild(form, zOrder);
    _DoUIExclude(form);
}

CWidgetForm* CWidgetMgr::getWidgetForm(const std::string& name)
{
    // Among windows sharing a name the topmost is returned. Hidden and disabled ones count too,
    // unlike in FindShownWidget.
    std::vector<engine::Node*> windows = _Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        CWidgetForm* form = dynamic_cast<CWidgetForm*>(*it);
        if (form && form->GetName() == name)
            return form;
    }
    return nullptr;
}

void CWidgetMgr::removeChild(engine::Node* child, bool cleanup)
{
    if (!child)
        return;
    // The touched form is not retained, so the pointer is dropped before the removal can destroy
    // it.
    if (child == m_pTouchedForm)
        m_pTouchedForm = nullptr;
    engine::Node::removeChild(child, cleanup);
}

void CWidgetMgr::removeChild(const std::string& name)
{
    // An unknown name gives null, which the other overload ignores.
    removeChild(getWidgetForm(name), true);
}

void CWidgetMgr::removeAllChildrenWithCleanup(bool cleanup)
{
    m_pTouchedForm = nullptr;
    engine::Node::removeAllChildrenWithCleanup(cleanup);
}

void CWidgetMgr::RefreshFont()
{
    std::vector<engine::Node*> windows = _Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (CWidgetForm* form = dynamic_cast<CWidgetForm*>(*it))
            form->RefreshFont();
    }
}

void CWidgetMgr::LoadConfig()
{
    // A second load (after the resources were rebuilt) replaces the groups:
    // appended, every group would be held twice and fire once per copy.
    m_excludeGroups.clear();
    CXmlParser xml;
    std::string path = engine::Files::getInstance()->fullPathForFilename("Config/database/UIexclude.xml");
    // The groups were already cleared, so an unreadable file leaves no exclusions in force.
    if (!xml.LoadXmlResource(path))
        return;
    std::vector<std::string> keys;
    if (!xml.GetApps(keys))
        return;
    for (const std::string& key : keys) {
        // Read as atoi reads it, saturated past the int range: a wrapped key could
        // name another group's section and load it twice.
        std::string section = IntToString(StringToInt(key.c_str()));
        std::string names;
        if (!xml.GetString(names, section, "name")) {
            Sarnik::CLog::Log("CWidgetMgr.log", "CWidgetMgr::LoadConfig get name  fail!");
            // A section without a name entry ends the loading; the groups read before it are kept.
            break;
        }
        // A group's number is its place in this list, not its key: keys 5 and 9 become groups 1
        // and 2.
        m_excludeGroups.push_back(StrSplit(names, ","));
    }
}

bool CWidgetMgr::_FindByName(const std::string& name, int group)
{
    if (name.empty()) {
        Sarnik::CLog::Log("CWidgetMgr.log", "CWidgetMgr::_FindByName formName is empty!");
        return false;
    }
    // Group numbers start at 1: with three groups, 1 to 3 map to indexes 0 to 2, and 0 or 4 finds
    // nothing. Testing for less than 1 first keeps a negative number from turning huge in the
    // cast.
    if (group < 1 || static_cast<size_t>(group) > m_excludeGroups.size())
        return false;
    for (const std::string& n : m_excludeGroups[group - 1])
        if (n == name)
            return true;
    return false;
}

void CWidgetMgr::_DoUIExclude(CWidgetForm* form)
{
    if (!form) {
        Sarnik::CLog::Log("CWidgetMgr.log", "CWidgetMgr::_DoUIExclude pChild is NULL!");
        return;
    }
    std::string name = form->GetName();
    // A form may belong to several groups, so the search goes on after a match.
    for (size_t g = 0; g < m_excludeGroups.size(); ++g) {
        if (!_FindByName(name, static_cast<int>(g + 1)))
            continue;
        // A copy, so the loop stays valid even if the groups are replaced while an event is being
        // dispatched.
        std::vector<std::string> group = m_excludeGroups[g];
        for (const std::string& other : group) {
            if (other == name)
                continue;
            CWidgetForm* open = getWidgetForm(other);
            // With a group of a, b and c, opening a while b is shown and c hidden raises one
            // event, naming b. The window is not closed here; that is left to the event's
            // listeners.
            if (open && open->isVisible()) {
                CUIExcludeEvent event;
                event.strFormName = other;
                DispatchEvent(event);
            }
        }
    }
}

} // namespace Dax
