/*
 * Passes typed text, deletes and keyboard notices from a scripted keyboard to registered
 * delegates. Attaching a delegate only stores a pointer in the dispatcher; the keyboard is opened
 * by a separate call to setIMEKeyboardState(). That call reads the attached delegate's content
 * text, so the attach has to come first. Typing then runs from Keyboard through the dispatcher to
 * that one delegate, while hide() reaches the whole list and leaves the attachment as it was.
 */
#include "Engine/TextInput.h"

#include <algorithm>

namespace engine {

IMEDelegate::IMEDelegate() { IMEDispatcher::sharedDispatcher()->addDelegate(this); }

IMEDelegate::~IMEDelegate() { IMEDispatcher::sharedDispatcher()->removeDelegate(this); }

bool IMEDelegate::attachWithIME() { return IMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this); }

bool IMEDelegate::detachWithIME() { return IMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this); }

IMEDispatcher* IMEDispatcher::sharedDispatcher() {
    // Never freed: delegates may outlive any test's tear-down.
    static IMEDispatcher* instance = new IMEDispatcher();
    return instance;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    m_delegates.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    if (!delegate) return;
    // Cleared without didDetachWithIME(): when ~IMEDelegate calls this, the derived part of the
    // object is already gone.
    if (m_attached == delegate) m_attached = nullptr;
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
}

bool IMEDispatcher::isRegistered(IMEDelegate* delegate) const {
    return delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!isRegistered(delegate)) return false;
    // A delegate that is already attached and asks again takes this branch too: it hears
    // didDetachWithIME(), then didAttachWithIME().
    if (m_attached) {
        // Both sides are asked before anything changes, so a refusal leaves the old delegate
        // attached.
        if (!m_attached->canDetachWithIME() || !delegate->canAttachWithIME()) return false;
        IMEDelegate* old = m_attached;
        m_attached = nullptr;
        old->didDetachWithIME();
    } else if (!delegate->canAttachWithIME()) {
        return false;
    }
    m_attached = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || m_attached != delegate || !delegate->canDetachWithIME()) return false;
    // Cleared before the callback, so a delegate that looks at getAttachedDelegate() inside it
    // finds null.
    m_attached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, int len) {
    if (m_attached && text && len > 0) m_attached->insertText(text, len);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (m_attached) m_attached->deleteBackward();
}

// By default the pointer leads into the delegate's own string, so a caller must copy it before
// that text changes.
const char* IMEDispatcher::getContentText() { return m_attached ? m_attached->getContentText() : ""; }

namespace {
// Walks a snapshot and skips delegates removed (or destroyed) meanwhile.
template <class F>
void forEachDelegate(std::vector<IMEDelegate*>& delegates, F f) {
    // A callback may add or erase entries, which would invalidate iterators into the live list. A
    // delegate added during the walk is not called until the next notice.
    std::vector<IMEDelegate*> snapshot = delegates;
    for (IMEDelegate* d : snapshot) {
        if (d && std::find(delegates.begin(), delegates.end(), d) != delegates.end()) f(d);
    }
}
}  // namespace

void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
    forEachDelegate(m_delegates, [&](IMEDelegate* d) { d->keyboardWillShow(info); });
}

void IMEDispatcher::dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info) {
    forEachDelegate(m_delegates, [&](IMEDelegate* d) { d->keyboardDidShow(info); });
}

void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
    forEachDelegate(m_delegates, [&](IMEDelegate* d) { d->keyboardWillHide(info); });
}

void IMEDispatcher::dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info) {
    forEachDelegate(m_delegates, [&](IMEDelegate* d) { d->keyboardDidHide(info); });
}

namespace {
Keyboard* s_keyboard = nullptr;
}

Keyboard* Keyboard::getInstance() {
    if (!s_keyboard) s_keyboard = new Keyboard();
    return s_keyboard;
}

void Keyboard::destroyInstance() {
    delete s_keyboard;
    s_keyboard = nullptr;
}

void Keyboard::setIMEKeyboardState(bool open, bool masked) {
    m_open = open;
    // Closing always clears the mask: (false, true) is recorded as closed and unmasked.
    m_masked = open && masked;
    m_initialText = open ? IMEDispatcher::sharedDispatcher()->getContentText() : "";
    Change c;
    c.open = m_open;
    c.masked = m_masked;
    c.initialText = m_initialText;
    m_history.push_back(c);
}

bool Keyboard::type(const std::string& text) {
    if (!m_open || text.empty()) return false;
    // True means the keyboard was open; with no delegate attached the dispatcher drops the text.
    // The length counts bytes, so a two-byte UTF-8 character arrives as len 2.
    IMEDispatcher::sharedDispatcher()->dispatchInsertText(text.data(), static_cast<int>(text.size()));
    return true;
}

bool Keyboard::pressReturn() { return type("\n"); }

bool Keyboard::pressDelete() {
    if (!m_open) return false;
    IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    return true;
}

void Keyboard::hide() {
    // State changes before the notice, so delegates already see isOpen() as false. No Change is
    // added to the history.
    m_open = false;
    m_masked = false;
    IMEKeyboardNotificationInfo info;
    IMEDispatcher::sharedDispatcher()->dispatchKeyboardDidHide(info);
}

}  // namespace engine
