#include "SDK/gui/CEditbox.h"

#include <algorithm>
#include <cmath>

#include "Config/UITextFormat.h"
#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/ScissorClip.h"
#include "SDK/gui/ToolkitHooks.h"
#include "Utility/Utility.h"

namespace Dax {

CEditbox* CEditbox::s_pActivedEditbox = nullptr;

namespace {
// Trace lines carry lengths and events, never what was typed.
const char* const kTag = "CEditbox";
const int kTooLongTextId = 100110010;
const size_t kMessageBytes = 127;

float LineHeight(int font)
{
    CFontManager* fonts = CFontManager::GetInstance();
    return fonts ? fonts->GetMaxFontSize(font) : 0.f;
}

// Cuts at a character boundary so that the message stays valid UTF-8.
std::string CutBytes(const std::string& text, size_t max)
{
    if (text.size() <= max)
        return text;
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.substr(0, n);
}
} // namespace

CEditbox::CEditbox()
    : m_pCursor(nullptr), m_pLimitProc(nullptr), m_uMaxTextNum(5), m_bHideContent(false), m_bCanEmoji(false)
{
}

CEditbox::~CEditbox()
{
    m_detach = Listener<CObjectBase, WidgetCallBackOf>();
    detachWithIME();
    if (s_pActivedEditbox == this)
        s_pActivedEditbox = nullptr;
}

CEditbox* CEditbox::Node(const EditboxParam* param)
{
    return InitWidgetNode(new CEditbox(), [param](CEditbox* box) { return box->_Init(param); });
}

bool CEditbox::_Init(const EditboxParam* param)
{
    if (!param || !CStaticText::_Init(param))
        return false;
    m_strContent = param->text;
    m_uMaxTextNum = param->maxTextNum;
    m_bHideContent = param->hideContent;
    engine::Texture* white = engine::Texture::create(2, 4, engine::PixelFormat::RGBA8888);
    engine::Sprite* cursor = white ? engine::Sprite::createWithTexture(white) : nullptr;
    if (cursor) {
        white->setAliasTexParameters();
        cursor->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        cursor->setVisible(false);
        cursor->setScaleY(LineHeight(GetFontType()) / 4.f);
        cursor->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
            engine::FadeOut::create(0.4f), engine::FadeIn::create(0.4f))));
        m_pCursor = cursor;
        addChild(cursor, 5);
        cursor->setPosition(_GetCursorPos());
    }
    if (m_bHideContent && !m_strContent.empty())
        _RefreshDisplay();
    return true;
}

// ---- display ----

void CEditbox::_RefreshDisplay()
{
    if (m_bHideContent) {
        // One mark per glyph the real text would draw.
        CStaticText::SetText(m_strContent);
        size_t glyphs = GetTextInfos().size();
        CStaticText::SetText(std::string(glyphs, '*'));
    } else {
        CStaticText::SetText(m_strContent);
    }
    if (m_pCursor)
        m_pCursor->setPosition(_GetCursorPos());
    AdjustPosAfterCut();
}

void CEditbox::_ResetFontNode()
{
    CStaticText::_ResetFontNode();
    if (m_pCursor) {
        m_pCursor->setPosition(_GetCursorPos());
        AdjustPosAfterCut();
    }
}

void CEditbox::SetText(const std::string& text)
{
    CStaticText::SetText(text);
    m_strContent = text;
    if (GetTextInfos().size() > m_uMaxTextNum) {
        CStaticText::SetText("");
        m_strContent.clear();
    }
    _RefreshDisplay();
}

engine::Vec2 CEditbox::_GetCursorPos()
{
    const engine::Size& box = getContentSize();
    float lh = LineHeight(GetFontType());
    engine::Vec2 pos;
    const GlyphRectList& rects = GetTextInfos();
    engine::Node* node = GetFontNode();
    if (rects.empty() || !node) {
        if (m_nAlign == 0xFF00) {
            pos = engine::Vec2(m_textPos.x, m_textPos.y + lh / 2);
        } else {
            pos.x = (m_nAlign & 0x2) ? box.width / 2 : ((m_nAlign & 0x8) ? box.width : 0.f);
            pos.y = (m_nAlign & 0x1) ? box.height / 2 : ((m_nAlign & 0x10) ? box.height - lh / 2 : lh / 2);
        }
    } else {
        const engine::Rect& last = rects.back().second;
        pos.x = node->getPositionX() + last.origin.x + last.size.width;
        pos.y = node->getPositionY() + last.origin.y + last.size.height / 2;
    }
    engine::Size frame = engine::Director::getInstance()->getFrameSize();
    int fw = static_cast<int>(frame.width), fh = static_cast<int>(frame.height);
    float k;
    if (fw == 960 && fh == 540)
        k = 0.8f;
    else if (fw == 800 || fw == 854)
        k = 0.75f;
    else if (frame.width >= 1024)
        k = 1.f;
    else
        k = std::min(frame.width / 960.f, frame.height / 640.f);
    if (k > 0)
        pos.x = pos.x / k + 1;
    return pos;
}

void CEditbox::AdjustPosAfterCut()
{
    engine::Node* node = GetFontNode();
    if (!m_pCursor || !node)
        return;
    float w = getContentSize().width;
    float cx = m_pCursor->getPositionX();
    if (cx <= w)
        return;
    float shift = cx - w + PixelToPhysical(2);
    node->setPositionX(node->getPositionX() - shift);
    m_pCursor->setPositionX(cx - shift);
}

void CEditbox::visit()
{
    if (!isVisible())
        return;
    const engine::Size& box = getContentSize();
    float textH = 0;
    if (engine::Node* node = GetFontNode())
        textH = node->getContentSize().height * node->getScaleY();
    ScissorClip clip(WorldClipRect(this, box.width, std::max(box.height, textH) + PixelToPhysical(2)));
    CStaticText::visit();
}

// ---- touches ----

void CEditbox::SetIsTouched(bool touched)
{
    CStaticText::SetIsTouched(touched);
}

bool CEditbox::OnTouchBegan(const engine::Vec2& point)
{
    if (s_pActivedEditbox && s_pActivedEditbox != this && s_pActivedEditbox->m_pCursor)
        s_pActivedEditbox->m_pCursor->setVisible(false);
    return CWidget::OnTouchBegan(point);
}

void CEditbox::OnTouchEnded(const engine::Vec2& point)
{
    retain();
    if (_IsValidTouch(point)) {
        attachWithIME();
        m_widgetListener.Call(GetText());
        m_objectListener.Call(GetText());
    }
    CWidget::OnTouchEnded(point);
    release();
}

void CEditbox::OnTouchCancelled(const engine::Vec2& point)
{
    detachWithIME();
    CWidget::OnTouchCancelled(point);
}

void CEditbox::SetEventListener(CWidget* target, WidgetTextHandler member)
{
    m_widgetListener.Set(target, member);
}

void CEditbox::SetEventListener(CObjectBase* target, ObjectTextHandler member)
{
    m_objectListener.Set(target, member);
}

// ---- keyboard ----

bool CEditbox::attachWithIME()
{
    bool attached = engine::IMEDelegate::attachWithIME();
    setContentText(m_strContent);
    engine::Log::print(kTag, "attach %s, %u bytes handed to the keyboard", attached ? "done" : "refused",
                       static_cast<unsigned>(m_strContent.size()));
    SetText("");
    if (attached) {
        engine::Keyboard::getInstance()->setIMEKeyboardState(true, m_bHideContent);
        s_pActivedEditbox = this;
        if (m_pCursor)
            m_pCursor->setVisible(true);
        m_attach.Call(static_cast<CWidget*>(this));
    }
    return attached;
}

bool CEditbox::detachWithIME()
{
    bool detached = engine::IMEDelegate::detachWithIME();
    if (detached) {
        engine::Keyboard::getInstance()->setIMEKeyboardState(false);
        if (s_pActivedEditbox == this)
            s_pActivedEditbox = nullptr;
        if (m_pCursor)
            m_pCursor->setVisible(false);
        engine::Log::print(kTag, "detach");
        m_detach.Call(static_cast<CWidget*>(this));
    }
    return detached;
}

void CEditbox::OnReturn()
{
    retain();
    detachWithIME();
    m_widgetListener.Call(GetText());
    release();
}

void CEditbox::keyboardDidHide(engine::IMEKeyboardNotificationInfo&)
{
    // Every delegate hears the hide; only the box that held the keyboard returns, so the
    // other boxes do not hand their texts to their listeners unasked.
    if (s_pActivedEditbox == this)
        OnReturn();
}

// ---- typing ----

std::string CEditbox::_Filter(const char* text, int n)
{
    if (m_bCanEmoji)
        return std::string(text, static_cast<size_t>(n));
    std::string accepted;
    int i = 0;
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '{') {
            const char* close = std::find(text + i, text + n, '}');
            if (close != text + n && close - (text + i) + 1 == 8) {
                accepted.append(text + i, 8);
                i += 8;
                continue;
            }
        }
        int length = 0;
        if (c < 0x80) {
            if (c == '\r') {
                ++i;
                continue;
            }
            length = 1;
        } else {
            int follow = -1;
            if ((c & 0xE0) == 0xC0)
                follow = 1;
            else if ((c & 0xF0) == 0xE0)
                follow = 2;
            else if ((c & 0xF8) == 0xF0)
                follow = 3;
            else if ((c & 0xFC) == 0xF8)
                follow = 4;
            else if ((c & 0xFE) == 0xFC)
                follow = 5;
            if (follow < 0) {
                ++i;
                continue;
            }
            if (i + 1 + follow > n) {
                AssertError(__FILE__, "insertText", __LINE__);
                break;
            }
            length = 1 + follow;
        }
        std::string unit(text + i, static_cast<size_t>(length));
        i += length;
        if (!CFontManager::isEmoji(unit))
            accepted += unit;
    }
    return accepted;
}

void CEditbox::_ReportTooLong()
{
    std::string format = ToolkitText(kTooLongTextId);
    if (format.empty())
        format = "最大输入%d个字符";
    CReportMessageEvent event;
    event.strText = CutBytes(FormatUIText(format, {static_cast<long long>(m_uMaxTextNum)}), kMessageBytes);
    if (CEventDispatcher* bus = ToolkitBus())
        bus->DispatchEvent(event);
}

void CEditbox::insertText(const char* text, int length)
{
    if (!text || length < 1)
        return;
    retain();
    std::string passed(text, static_cast<size_t>(length));
    if (passed == "\n")
        OnReturn();
    int n = length;
    while (n > 0 && text[n - 1] == '\n')
        --n;
    std::string accepted = _Filter(text, n);
    engine::Log::print(kTag, "insertText: %d bytes in, %u accepted", length, static_cast<unsigned>(accepted.size()));
    bool checkReturn = false;
    if (accepted.empty()) {
        // nothing to insert
    } else if (accepted.find('\n') != std::string::npos) {
        OnReturn();
        checkReturn = true;
    } else {
        // The limit holds for the whole content, not for each piece typed.
        std::string whole = m_strContent + accepted;
        int width = getSizeFromString(whole.c_str(), static_cast<int>(whole.size()));
        // The limit is unsigned: a large one from a layout must not read as negative.
        if (static_cast<unsigned long long>(width) > m_uMaxTextNum) {
            _ReportTooLong();
            checkReturn = true;
        } else if (!m_pLimitProc || m_pLimitProc(accepted)) {
            m_strContent += accepted;
            _RefreshDisplay();
            m_textChange.Call(GetText());
            checkReturn = true;
        }
    }
    if (checkReturn && passed.back() == '\n')
        OnReturn();
    release();
}

void CEditbox::deleteBackward()
{
    if (m_strContent.empty())
        return;
    while (!m_strContent.empty()) {
        unsigned char c = static_cast<unsigned char>(m_strContent.back());
        m_strContent.pop_back();
        if ((c & 0xC0) != 0x80)
            break;
    }
    engine::Log::print(kTag, "deleteBackward: %u bytes held", static_cast<unsigned>(m_strContent.size()));
    retain();
    _RefreshDisplay();
    m_textChange.Call(GetText());
    release();
}

int CEditbox::UTF8Byte(char c)
{
    unsigned char b = static_cast<unsigned char>(c);
    if (b == 0)
        return 0;
    int ones = 0;
    while (ones < 8 && (b & (0x80 >> ones)))
        ++ones;
    if (ones == 0)
        return 1;
    if (ones == 1 || ones > 6)
        return -1;
    return ones;
}

int CEditbox::getSizeFromString(const char* text, int length)
{
    if (!text)
        return 0;
    int width = 0;
    int pos = 0;
    do {
        int k = UTF8Byte(text[pos]);
        if (k <= 0)
            break;
        width += k == 1 ? 1 : 2;
        pos += k;
    } while (pos < length);
    return width;
}

} // namespace Dax
