#pragma once
// The sand-field battle's timed question: one window "ui/country_shachang_ask.ui" with a
// heading, two lines, a countdown line and two buttons. Its show type says what it asks
// and what its buttons and its expiry do; the sand-field controller owns one per
// question, ticks types 0 to 2 and deletes it on the close message it posts.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

enum EChallengeShowType {
    ECST_ENTER_WARNING = 0,   // the party is about to enter: expiry posts 10118
    ECST_EXIT_ASK = 1,        // a teammate asks to leave: 175210 with the answer
    ECST_EXIT_NOTICE = 2,     // someone went off line: expiry posts 10122
    ECST_CANCEL_STORY = 3,    // the pending help requests stop another entry: story zone
    ECST_CANCEL_SEVEN = 4,    // seven-warrior zone
    ECST_CANCEL_CLASSIC = 5,  // classic battle
    ECST_CANCEL_SINGLE = 6,   // dungeon panel, single entry
    ECST_CANCEL_GROUP = 7,    // dungeon panel, group entry
    ECST_NONE = 8,
};

class CChallengeAsk : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/country_shachang_ask.ui"

    CChallengeAsk();
    ~CChallengeAsk() override;

    // False, nothing shown, when the layout cannot be read; the object ticks on.
    bool OpenChallengeAskUI(EChallengeShowType type, std::string firstText, std::string secondText,
                            std::string countdownFormat, std::string unusedText, bool showCountdown);
    void SetTime(float const& seconds);
    // The countdown line shows this text as it is, in red, while show countdown is off.
    void SetEnterInfo(std::string countdownFormat, bool showCountdown);
    void SetChallengeShowText();
    void Update(float dt);

    void OnChallengeExitBtnClicked(CWidget* widget);
    void OnCancelBtnClicked(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    EChallengeShowType GetShowType() const { return m_eType; }
    float GetTime() const { return m_fTime; }

private:
    CChallengeAsk(const CChallengeAsk&) = delete;
    CChallengeAsk& operator=(const CChallengeAsk&) = delete;

    CWindowHolder m_window;
    std::string m_strFirst;
    std::string m_strSecond;
    float m_fTime = -1.f;
    std::string m_strFormat;
    EChallengeShowType m_eType = ECST_NONE;
    bool m_bShowTime = true;
    // The countdown line's last whole second, so a steady tick writes nothing.
    long long m_nShownSeconds = -1;
};

} // namespace Dax
