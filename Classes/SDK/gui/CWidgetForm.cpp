#include "SDK/gui/CWidgetForm.h"

#include <vector>

#include "Engine/Files.h"
#include "Engine/RefPtr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetFactory.h"
#include "SDK/gui/ToolkitHooks.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Forms nest through the factory, one call level per form; real layouts stay
// far below this, and a file deeper than it is refused whole.
const int kMaxFormDepth = 32;
// UI is built on the main thread only.
int g_formDepth = 0;
bool g_tooDeep = false;

struct RecordPrefix {
    int type = 0;
    int anchor = 0;
    int z = 0;
    unsigned char minW = 0;
    unsigned char minH = 0;
};

void Skip(CDataParse& p, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        p.ReadUINT8();
}

// type, reserved, anchor flags, z, minimum click width and height, 18 reserved.
RecordPrefix ReadPrefix(CDataParse& p)
{
    RecordPrefix r;
    r.type = p.ReadUINT8();
    p.ReadINT();
    r.anchor = p.ReadINT();
    r.z = p.ReadINT();
    r.minW = p.ReadUINT8();
    r.minH = p.ReadUINT8();
    Skip(p, 18);
    return r;
}

unsigned char ClickSize(unsigned char designPixels)
{
    return static_cast<unsigned char>(static_cast<int>(PixelToPhysical(designPixels)) & 0xff);
}

// The children as the engine draws them (z order, then arrival), each held for
// the walk: a child's handler may take widgets out of the form on the way.
std::vector<engine::RefPtr<engine::Node>> SortedChildren(engine::Node* node)
{
    node->sortAllChildren();
    const std::vector<engine::Node*>& children = node->getChildren();
    return std::vector<engine::RefPtr<engine::Node>>(children.begin(), children.end());
}

} // namespace

CWidgetForm::CWidgetForm()
    : m_pTouchedChild(nullptr), m_nZValue(0), m_pEventTarget(nullptr), m_pEventMember(nullptr),
      m_pClickTarget(nullptr), m_pClickMember(nullptr)
{
}

CWidgetForm::~CWidgetForm() {}

CWidgetForm* CWidgetForm::Node(const char* file)
{
    if (!file)
        return nullptr;
    std::string path = ToolkitLayoutPath(file);
    engine::Files* files = engine::Files::getInstance();
    std::vector<unsigned char> data = files->getFileData(files->fullPathForFilename(path));
    if (data.empty()) {
        Sarnik::CLog::Log("WidgetForm.log", "文件打开失败");
        return nullptr;
    }
    CDataParse parser(data.data(), static_cast<unsigned int>(data.size()), false);
    Skip(parser, 32);
    RecordPrefix prefix = ReadPrefix(parser);
    CWidgetForm* form = Node(parser);
    if (form) {
        form->SetZValue(prefix.z);
        form->SetMinClickW(ClickSize(prefix.minW));
        form->SetMinClickH(ClickSize(prefix.minH));
        if (ToolkitFitsScreen(file))
            form->_Anchor(prefix.anchor);
    }
    return form;
}

CWidgetForm* CWidgetForm::Node(CDataParse& parser)
{
    return InitWidgetNode(new CWidgetForm(), [&parser](CWidgetForm* form) { return form->_Init(parser); });
}

void CWidgetForm::_Anchor(int flags)
{
    float s = 0;
    engine::Size res;
    if (!ToolkitScreen(s, res))
        return;
    float x = getPositionX();
    float y = getPositionY();
    if (!(flags & 0x1)) {
        float dx = PixelToPhysical(res.width / s - 960);
        x += (flags & 0x4) ? dx : dx / 2;
    }
    float dy = PixelToPhysical(res.height / s - 640);
    if (flags & 0x8)
        y += dy;
    else if (!(flags & 0x20))
        y += dy / 2;
    setPosition(engine::Vec2(x, y));
}

bool CWidgetForm::_Init(CDataParse& parser)
{
    if (g_formDepth == 0)
        g_tooDeep = false;  // a new load
    if (g_formDepth >= kMaxFormDepth) {
        if (!g_tooDeep)
            Sarnik::CLog::Log("WidgetForm.log", "forms nested deeper than %d when read .ui file, read offset:%d",
                              kMaxFormDepth, static_cast<int>(parser.GetLength()));
        g_tooDeep = true;
        return false;
    }
    ++g_formDepth;
    const bool loaded = _InitLevel(parser);
    --g_formDepth;
    // Every enclosing form fails too, so the caller gets no half-built window.
    return loaded && !g_tooDeep;
}

bool CWidgetForm::_InitLevel(CDataParse& parser)
{
    WidgetFormParam param;
    param.LoadParam(parser);
    if (!CWidget::_Init(&param))
        return false;
    unsigned remaining = param.childCount;
    while (!parser.End() && remaining != 0) {
        RecordPrefix prefix;
        prefix.type = parser.ReadUINT8();
        Skip(parser, 12);
        prefix.minW = parser.ReadUINT8();
        prefix.minH = parser.ReadUINT8();
        Skip(parser, 18);
        CWidget* child = nullptr;
        const bool known = CWidgetFactory::Create(prefix.type, parser, child);
        if (g_tooDeep)
            return false;
        if (!known) {
            Sarnik::CLog::Log("WidgetForm.log", "type(%d) is wrong when read .ui file, read offset:%d",
                              prefix.type, static_cast<int>(parser.GetLength()));
            continue;
        }
        if (!child)
            continue;
        child->SetMinClickW(ClickSize(prefix.minW));
        child->SetMinClickH(ClickSize(prefix.minH));
        addChild(child);
        --remaining;
    }
    return true;
}

void CWidgetForm::removeChild(engine::Node* child, bool cleanup)
{
    if (child && child == m_pTouchedChild)
        m_pTouchedChild = nullptr;
    CWidget::removeChild(child, cleanup);
}

void CWidgetForm::removeAllChildrenWithCleanup(bool cleanup)
{
    m_pTouchedChild = nullptr;
    CWidget::removeAllChildrenWithCleanup(cleanup);
}

void CWidgetForm::SetIsTouched(bool touched)
{
    CWidget::SetIsTouched(touched);
    if (!touched && m_pTouchedChild) {
        CWidget* child = m_pTouchedChild;
        m_pTouchedChild = nullptr;
        child->SetIsTouched(false);
    }
}

bool CWidgetForm::OnTouchBegan(const engine::Vec2& point)
{
    if (!CWidget::OnTouchBegan(point))
        return false;
    std::vector<engine::RefPtr<engine::Node>> children = SortedChildren(this);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CWidget* child = dynamic_cast<CWidget*>(it->get());
        // One taken out by an earlier child's handler is no longer offered the touch.
        if (!child || child->getParent() != this || child->GetIsPassMsg())
            continue;
        if (child->OnTouchBegan(point)) {
            // A child whose own handler took it out of the form gets nothing more.
            m_pTouchedChild = child->getParent() == this ? child : nullptr;
            return true;
        }
    }
    return !GetIsPassMsg();
}

void CWidgetForm::OnTouchMoved(const engine::Vec2& point)
{
    if (m_pTouchedChild)
        m_pTouchedChild->OnTouchMoved(point);
}

void CWidgetForm::OnTouchEnded(const engine::Vec2& point)
{
    // A listener may close the window; keep it alive to the end of the call.
    retain();
    if (m_pClickTarget && m_pClickMember && _IsValidTouch(point))
        (m_pClickTarget->*m_pClickMember)(this);
    if (m_pTouchedChild) {
        CWidget* child = m_pTouchedChild;
        m_pTouchedChild = nullptr;
        child->retain();
        child->OnTouchEnded(point);
        child->release();
    }
    CWidget::OnTouchEnded(point);
    release();
}

void CWidgetForm::OnTouchCancelled(const engine::Vec2& point)
{
    CWidgetFactory::DetachActiveEditbox();
    if (m_pTouchedChild) {
        CWidget* child = m_pTouchedChild;
        m_pTouchedChild = nullptr;
        child->OnTouchCancelled(point);
    }
    CWidget::OnTouchCancelled(point);
}

bool CWidgetForm::OnTouchUp(const engine::Vec2& point)
{
    if (!isVisible() || !GetIsEnable() || !IsContainsPoint(point))
        return false;
    std::vector<engine::RefPtr<engine::Node>> children = SortedChildren(this);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CWidget* child = dynamic_cast<CWidget*>(it->get());
        if (child && child->getParent() == this && CWidgetFactory::ChildTakesRelease(child, point))
            return true;
    }
    if (m_pEventTarget && m_pEventMember)
        (m_pEventTarget->*m_pEventMember)(this);
    return true;
}

void CWidgetForm::SetEventListener(CObjectBase* target, WidgetCallBack member)
{
    m_pEventTarget = target;
    m_pEventMember = member;
}

void CWidgetForm::SetClickEventListener(CObjectBase* target, WidgetCallBack member)
{
    m_pClickTarget = target;
    m_pClickMember = member;
}

CWidget* CWidgetForm::GetChild(std::string name)
{
    if (name.empty())
        return nullptr;
    for (engine::Node* node : getChildren()) {
        CWidget* child = dynamic_cast<CWidget*>(node);
        if (!child)
            continue;
        if (CWidgetForm* form = dynamic_cast<CWidgetForm*>(child)) {
            if (form->GetName() == name)
                return form;
            if (CWidget* found = form->GetChild(name))
                return found;
        } else if (child->GetName() == name) {
            return child;
        }
    }
    return nullptr;
}

bool CWidgetForm::MessageProc(unsigned long msgId, const void* payload, unsigned int length)
{
    std::vector<engine::Node*> children = getChildren();
    for (engine::Node* node : children) {
        CWidgetForm* form = dynamic_cast<CWidgetForm*>(node);
        if (form && form->MessageProc(msgId, payload, length))
            return true;
    }
    return false;
}

void CWidgetForm::RefreshFont()
{
    std::vector<engine::Node*> children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CWidget* child = dynamic_cast<CWidget*>(*it);
        if (!child)
            continue;
        if (CWidgetForm* form = dynamic_cast<CWidgetForm*>(child))
            form->RefreshFont();
        else if (CWidgetForm* container = CWidgetFactory::ScrolledContainer(child))
            container->RefreshFont();
        else if (CStaticText* text = dynamic_cast<CStaticText*>(child))
            text->_ResetFontNode();
    }
}

CWidget* CWidgetForm::GetWidgetTouched(const engine::Vec2& point)
{
    engine::Vec2 local = convertToNodeSpace(point);
    std::vector<engine::RefPtr<engine::Node>> children = SortedChildren(this);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CWidget* child = dynamic_cast<CWidget*>(it->get());
        if (!child || !child->GetIsEnable() || !child->isVisible())
            continue;
        const engine::Size& size = child->getContentSize();
        const engine::Vec2& anchor = child->getAnchorPoint();
        engine::Rect bounds(child->getPositionX() - anchor.x * size.width,
                            child->getPositionY() - anchor.y * size.height, size.width, size.height);
        if (bounds.containsPoint(local))
            return child;
    }
    return nullptr;
}

} // namespace Dax
