/*
 * Declares a static text that is also an input method delegate, so the object that draws the text
 * is the one the platform keyboard calls with typed bytes and deletions. It keeps two strings:
 * GetText returns m_strContent, while GetShownText returns the inherited m_strText. The inline
 * setters for the limit, the mask and emoji only store their value.
 */
#ifndef VALTO_SDK_GUI_CEDITBOX_H
#define VALTO_SDK_GUI_CEDITBOX_H

#include <string>

#include "Engine/TextInput.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/WidgetListener.h"

namespace engine {
class Sprite;
}

namespace Dax {

typedef void (CWidget::*WidgetTextHandler)(const std::string&);
typedef void (CObjectBase::*ObjectTextHandler)(const std::string&);
// A plain function pointer, so a filter cannot carry state of its own: a lambda with captures does
// not convert to it.
typedef bool (*InputLimitProc)(const std::string&);

// Single-line text input on the platform keyboard: filters what is typed (UTF-8,
// emoji, control characters, a width limit, an optional filter), can mask its
// content, keeps its end in view and reports taps, changes, attach, detach and return.
class CEditbox : public CStaticText, public engine::IMEDelegate
{
public:
    static CEditbox* Node(const EditboxParam* param);

    CEditbox();
    ~CEditbox() override;

    void visit() override;
    void SetIsTouched(bool touched) override;
    bool OnTouchBegan(const engine::Vec2& point) override;
    void OnTouchEnded(const engine::Vec2& point) override;
    void OnTouchCancelled(const engine::Vec2& point) override;
    void SetText(const std::string& text) override;
    // Returns a copy of the content rather than of m_strText, so masking does not change what a
    // caller reads.
    std::string GetText() const override { return m_strContent; }
    void _ResetFontNode() override;

    void keyboardDidHide(engine::IMEKeyboardNotificationInfo& info) override;
    bool attachWithIME() override;
    bool detachWithIME() override;
    // The overloads are told apart by the target's class. A handler declared in a derived class
    // needs a cast to the matching member pointer type.
    virtual void SetEventListener(CWidget* target, WidgetTextHandler member);
    virtual void SetEventListener(CObjectBase* target, ObjectTextHandler member);
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* text, int length) override;
    void deleteBackward() override;

    // Stores the limit only; text already in the box is not cut by this call.
    void SetMaxTextNum(unsigned int max) { m_uMaxTextNum = max; }
    unsigned int GetMaxTextNum() const { return m_uMaxTextNum; }
    void SetIsHideContent(bool hide) { m_bHideContent = hide; }
    bool GetIsHideContent() const { return m_bHideContent; }
    void SetIsCanEmoji(bool can) { m_bCanEmoji = can; }
    void SetInputLimitProc(InputLimitProc proc) { m_pLimitProc = proc; }
    void SetTextChangeListener(CObjectBase* target, ObjectTextHandler member) { m_textChange.Set(target, member); }
    void SetAttachListener(CObjectBase* target, WidgetCallBackOf member) { m_attach.Set(target, member); }
    void SetDetachListener(CObjectBase* target, WidgetCallBackOf member) { m_detach.Set(target, member); }
    void OnReturn();

    // The box keeps its reference; the caller gets a plain pointer.
    engine::Sprite* GetCursor() const { return m_pCursor; }
    // What the box shows (the mask for a hidden box).
    std::string GetShownText() const { return m_strText; }

    engine::Vec2 _GetCursorPos();
    void AdjustPosAfterCut();
    static int UTF8Byte(char c);
    static int getSizeFromString(const char* text, int length);

    // One pointer shared by all boxes and holding no reference, so it does not keep the box it
    // names alive.
    static CEditbox* s_pActivedEditbox;

protected:
    bool _Init(const EditboxParam* param);

private:
    void _RefreshDisplay();
    void _ReportTooLong();
    std::string _Filter(const char* text, int n);

    engine::RefPtr<engine::Sprite> m_pCursor;
    Listener<CWidget, WidgetTextHandler> m_widgetListener;
    InputLimitProc m_pLimitProc;
    unsigned int m_uMaxTextNum;
    bool m_bHideContent;
    bool m_bCanEmoji;
    std::string m_strContent;
    Listener<CObjectBase, ObjectTextHandler> m_objectListener;
    Listener<CObjectBase, ObjectTextHandler> m_textChange;
    Listener<CObjectBase, WidgetCallBackOf> m_attach;
    Listener<CObjectBase, WidgetCallBackOf> m_detach;
};

} // namespace Dax

#endif
