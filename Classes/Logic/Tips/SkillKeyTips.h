#pragma once
// The three tips of one skill level, named by its key (skill id, "_", level): the
// active-skill tip without shortcut buttons, and the mount-weapon group- and
// passive-skill tips. They stand where their layouts place them and register only
// once filled: a show that fails releases what it built and leaves the tip closed.

#include <cstddef>
#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CIcon;
class CScrollWidget;
class CStaticText;
class CWidget;

// Helpers the skill tips share.
namespace skilltip {
// The text of a UI text id; an empty one is reported and the widget keeps its layout text.
void SetText(CStaticText* widget, int textId);
// The text of a UI text id, or fallback when the table has none.
std::string TextOr(int textId, const char* fallback);
// A panel's fixed text: its widget, its text id and what shows when the table has none.
struct SFixedText {
    const char* widget;
    int id;
    const char* fallback;
};
// Fills each widget of the table in order; false at the first one the window lacks.
bool SetFixedTexts(const CWindowHolder& window, const SFixedText* texts, size_t count);
template <size_t N>
bool SetFixedTexts(const CWindowHolder& window, const SFixedText (&texts)[N])
{
    return SetFixedTexts(window, texts, N);
}
// Posts client message 19: the tips manager closes every tip.
void PostCloseAll();
// Whether the widget registry holds this window now. Only addresses are compared, so a
// tip that keeps a plain pointer may ask after the registry has let the window go.
bool IsRegistered(const CWidgetForm* window);
// Builds a layout, stands it at the point and registers it at the layout's z; null when
// it cannot be built or the registry does not keep it (the registry then holds the only
// reference).
CWidgetForm* OpenAt(const char* layout, const engine::Vec2& point);
}  // namespace skilltip

// The active-skill tip without shortcut buttons.
class CActiveSkillTipsNoUI : public CObjectBase {
public:
    CActiveSkillTipsNoUI();
    ~CActiveSkillTipsNoUI() override;

    bool Init(std::string key);
    bool InitActiveSkillTipsUI(std::string key);
    void Clear();
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    // The scroll content holding the body texts; null while closed.
    CWidgetForm* GetContainer() const { return m_container.get(); }

private:
    CActiveSkillTipsNoUI(const CActiveSkillTipsNoUI&) = delete;
    CActiveSkillTipsNoUI& operator=(const CActiveSkillTipsNoUI&) = delete;
    bool _Fail(const char* line);

    CWindowHolder m_window;
    engine::RefPtr<CWidgetForm> m_container;
    // The window's children, bound while it is open (the holder clears them on close).
    CScrollWidget* m_pList = nullptr;
    CIcon* m_pIcon = nullptr;
    CButton* m_pClose = nullptr;
    CStaticText* m_pNameLevel = nullptr;
    CStaticText* m_pSkillType = nullptr;
};

// The mount-weapon group-skill tip.
class CHorseWeaGroupSkillTipsUI : public CObjectBase {
public:
    CHorseWeaGroupSkillTipsUI();
    ~CHorseWeaGroupSkillTipsUI() override;

    bool Init(std::string key);
    bool InitActiveSkillTipsUI(std::string key);
    void Clear();
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CHorseWeaGroupSkillTipsUI(const CHorseWeaGroupSkillTipsUI&) = delete;
    CHorseWeaGroupSkillTipsUI& operator=(const CHorseWeaGroupSkillTipsUI&) = delete;
    bool _Fail(const char* line);

    CWindowHolder m_window;
    CIcon* m_pIcon = nullptr;
    CButton* m_pClose = nullptr;
    CStaticText* m_pNameLevel = nullptr;
    CStaticText* m_pSkillType = nullptr;
    CStaticText* m_pText6 = nullptr;
    CStaticText* m_pText7 = nullptr;
    CStaticText* m_pText10 = nullptr;
};

// The mount-weapon passive-skill tip.
class CHorseWeaPassSkillTips : public CObjectBase {
public:
    CHorseWeaPassSkillTips();
    ~CHorseWeaPassSkillTips() override;

    bool Init(std::string key);
    bool InitActiveSkillTipsUI(std::string key);
    void Clear();
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CHorseWeaPassSkillTips(const CHorseWeaPassSkillTips&) = delete;
    CHorseWeaPassSkillTips& operator=(const CHorseWeaPassSkillTips&) = delete;
    bool _Fail(const char* line);

    CWindowHolder m_window;
    CIcon* m_pIcon = nullptr;
    CButton* m_pClose = nullptr;
    CStaticText* m_pNameLevel = nullptr;
    CStaticText* m_pSkillType = nullptr;
    CStaticText* m_pIntro = nullptr;
};

}  // namespace Dax
