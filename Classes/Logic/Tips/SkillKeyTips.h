#pragma once
// The three tips of one skill level, named by its key (skill id, "_", level): the
// active-skill tip without shortcut buttons, and the mount-weapon group- and
// passive-skill tips. They stand where their layouts place them and register only
// once filled: a show that fails releases what it built and leaves the tip closed.

#include <cstddef>
#include <functional>
#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "Logic/Tips/TipWindow.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CIcon;
class CScrollWidget;
class CStaticText;
class CWidget;
struct SkillData;
struct SkillData_add;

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
// The level record and the skill record of a skill key; false when either is missing.
bool FindSkill(const std::string& key, SkillData*& level, SkillData_add*& skill);
// Skill name, one blank, the level and the level word.
std::string NameLine(const SkillData& level, const SkillData_add& skill);
// A cool-down shortened by the hero's attack speed, in seconds; never below 0.6.
float SpeedCoolDownSeconds(double millis);
// Seconds with two decimals and the unit word.
std::string SecondsText(double seconds);
// Sets a widget to a UI text: skilltip::SetText, or another rule of the panel's own.
typedef void (*TextSetter)(CStaticText* widget, int textId);

// The head and the scrolling body of the active-skill tips: in the window the scroll
// area "flip_area", "icon", "currency_btn_close_u1", "namelevel_txt" and
// "skilltype_txt"; in the content "ui/activesskilltipsflip.ui" the inner-force,
// cool-down, added- and super-attack lines and the description.
class CActiveSkillBody {
public:
    enum { kTexts = 9 };

    // Binds the head into the window, which clears the pointers when it closes.
    void BindHead(CWindowHolder& window);
    // Builds the content; false when it cannot be built.
    bool LoadContent();
    // Finds the content's texts; false when one is missing.
    bool FindTexts();
    // Makes the content the scroll area's, its top at the area's top, scrolling up and down.
    void ScrollFromTop();
    // The name line, the type text and the body; `setText` sets the fixed texts.
    void Fill(const SkillData& level, const SkillData_add& skill, double seconds, TextSetter setText);
    // Drops the content and forgets its texts.
    void Release();

    CWidgetForm* GetContent() const { return m_content.get(); }
    CStaticText* GetIntro() const { return m_texts[kTexts - 1]; }

    CScrollWidget* list = nullptr;
    CIcon* icon = nullptr;
    CButton* close = nullptr;
    CStaticText* nameLevel = nullptr;
    CStaticText* skillType = nullptr;

private:
    engine::RefPtr<CWidgetForm> m_content;
    CStaticText* m_texts[kTexts] = {};
};

}  // namespace skilltip

// What the three skill-key tips share: one window that stands where its layout puts it,
// the panel's log, and a close button that closes every tip.
class CSkillKeyTipBase : public CTipWindow {
public:
    ~CSkillKeyTipBase() override;

    void OnCloseBtnClicked(CWidget* button);

protected:
    // The lines a panel logs when its build stops, by the step that stops it.
    struct SLogLines {
        const char* held;      // a window is held already
        const char* unbuilt;   // the layout cannot be built
        const char* child;     // a widget is missing
        const char* table;     // there is no skill table
        const char* records;   // the key has no records
    };
    CSkillKeyTipBase(const char* logFile, const SLogLines& lines);

    // Builds the layout; false, logged, while a window is held or when it cannot be built.
    bool _Load(const char* layout);
    // The key's records; the log line of what is missing, or null.
    const char* _FindRecords(const std::string& key, SkillData*& level, SkillData_add*& skill) const;
    // Logs the line and drops the window: nothing half-built is kept, the next show starts afresh.
    bool _Fail(const char* line);
    void _Log(const char* line) const;

    const SLogLines m_lines;

private:
    const char* m_logFile;
};

// The mount-weapon tips: every text stands in the window, under a head of the icon, the
// close button "currency_btn_close_u1", "namelevel_txt" and "skilltype_txt".
class CMountSkillKeyTipBase : public CSkillKeyTipBase {
public:
    void Clear() { m_window.Close(); }

protected:
    using CSkillKeyTipBase::CSkillKeyTipBase;

    // Builds and registers the tip of a key: the layout, the head (the icon of that
    // name) and what `bind` binds; then the name line, the type text, what `fill`
    // writes and the skill's picture. False, logged, at the first step that fails.
    bool _Build(const std::string& key, const char* layout, const char* iconName, int typeText,
                const std::function<void()>& bind, const std::function<void(const SkillData_add&)>& fill);

private:
    CIcon* m_pIcon = nullptr;
    CButton* m_pClose = nullptr;
    CStaticText* m_pNameLevel = nullptr;
    CStaticText* m_pSkillType = nullptr;
};

// The operations the tips manager calls, on a panel's own build and clear.
template <class Panel, class Base = CSkillKeyTipBase>
class CSkillKeyTip : public Base {
public:
    bool Init(std::string key) { return static_cast<Panel*>(this)->InitActiveSkillTipsUI(key); }
    void CloseTips() { static_cast<Panel*>(this)->Clear(); }

protected:
    using Base::Base;
};

// The active-skill tip without shortcut buttons.
class CActiveSkillTipsNoUI : public CSkillKeyTip<CActiveSkillTipsNoUI> {
public:
    CActiveSkillTipsNoUI();
    ~CActiveSkillTipsNoUI() override;

    bool InitActiveSkillTipsUI(std::string key);
    void Clear();
    // The scroll content holding the body texts; null while closed.
    CWidgetForm* GetContainer() const { return m_body.GetContent(); }

private:
    bool _FailWithBody(const char* line);

    skilltip::CActiveSkillBody m_body;
};

// The mount-weapon group-skill tip.
class CHorseWeaGroupSkillTipsUI : public CSkillKeyTip<CHorseWeaGroupSkillTipsUI, CMountSkillKeyTipBase> {
public:
    CHorseWeaGroupSkillTipsUI();

    bool InitActiveSkillTipsUI(std::string key);

private:
    CStaticText* m_pText6 = nullptr;
    CStaticText* m_pText7 = nullptr;
    CStaticText* m_pText10 = nullptr;
};

// The mount-weapon passive-skill tip.
class CHorseWeaPassSkillTips : public CSkillKeyTip<CHorseWeaPassSkillTips, CMountSkillKeyTipBase> {
public:
    CHorseWeaPassSkillTips();

    bool InitActiveSkillTipsUI(std::string key);

private:
    CStaticText* m_pIntro = nullptr;
};

}  // namespace Dax
