#pragma once
// Text input: delegates register with the input dispatcher when they are made; one of
// them at a time is attached to the platform keyboard and receives its typed text and
// deletes; every delegate hears the keyboard hide. The delegate also keeps a content text
// that the keyboard shows as its initial text when it opens.
//
// The keyboard here is scripted: tests (and the desktop host) type into it, press return
// or delete, and hide it; it records every time it was switched on or off.

#include <string>
#include <vector>

#include "Engine/Types.h"

namespace engine {

struct IMEKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0.f;
};

class IMEDelegate {
public:
    virtual ~IMEDelegate();

    // Asks the dispatcher to attach / detach this delegate.
    virtual bool attachWithIME();
    virtual bool detachWithIME();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char* text, int len) { (void)text; (void)len; }
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return m_contentText.c_str(); }
    void setContentText(const std::string& text) { m_contentText = text; }

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(IMEKeyboardNotificationInfo& info) { (void)info; }

protected:
    IMEDelegate();

private:
    std::string m_contentText;
};

class IMEDispatcher {
public:
    static IMEDispatcher* sharedDispatcher();

    void addDelegate(IMEDelegate* delegate);
    // Also detaches it when attached.
    void removeDelegate(IMEDelegate* delegate);
    // Refused unless the delegate is registered and can attach, and a delegate attached
    // before can detach; the earlier one is detached first.
    bool attachDelegateWithIME(IMEDelegate* delegate);
    // Refused unless the delegate is the attached one and can detach.
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* getAttachedDelegate() const { return m_attached; }
    bool isRegistered(IMEDelegate* delegate) const;

    // To the attached delegate only.
    void dispatchInsertText(const char* text, int len);
    void dispatchDeleteBackward();
    const char* getContentText();
    // To every delegate, in order of registration; delegates may detach or go away meanwhile.
    void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info);

private:
    IMEDispatcher() = default;
    std::vector<IMEDelegate*> m_delegates;
    IMEDelegate* m_attached = nullptr;
};

// The platform keyboard (the view's keyboard state).
class Keyboard {
public:
    struct Change {
        bool open = false;
        bool masked = false;
        std::string initialText;  // the attached delegate's content text when it opened
    };

    static Keyboard* getInstance();
    static void destroyInstance();

    // Masked: the keyboard shows its text as dots and offers no suggestions.
    void setIMEKeyboardState(bool open, bool masked = false);
    bool isOpen() const { return m_open; }
    bool isMasked() const { return m_masked; }
    const std::string& getInitialText() const { return m_initialText; }
    const std::vector<Change>& history() const { return m_history; }
    void clearHistory() { m_history.clear(); }

    // Scripted input, delivered to the attached delegate while the keyboard is open.
    // Each returns false (nothing delivered) while it is closed.
    bool type(const std::string& text);
    bool pressReturn();
    bool pressDelete();
    // Closes the keyboard as the player would and tells every delegate.
    void hide();

private:
    Keyboard() = default;
    bool m_open = false;
    bool m_masked = false;
    std::string m_initialText;
    std::vector<Change> m_history;
};

}  // namespace engine
