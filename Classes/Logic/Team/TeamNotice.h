#pragma once
// The HUD button that stands for one pending invitation or application; tapped, it opens
// the answer dialog, left alone it goes after 20 seconds.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CWidget;

class CTeamNotice : public CObjectBase
{
public:
    static const char* const kLayout;
    static constexpr float kShownSeconds = 20.f;

    CTeamNotice();
    ~CTeamNotice() override;

    // False (and 462 posted) when the button cannot be built.
    bool Init(unsigned long long firstId, unsigned long long secondId, const std::string& name, int level,
              int answerId, const std::string& caption);
    // Every frame while the notice exists, with the frame's time.
    void update(float dt);

    void _CTeamNoticeBtnClicked(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CTeamNotice(const CTeamNotice&) = delete;
    CTeamNotice& operator=(const CTeamNotice&) = delete;

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    unsigned long long m_llFirst = 0;
    unsigned long long m_llSecond = 0;
    std::string m_strName;
    int m_nLevel = 0;
    int m_nAnswerId = 0;
    std::string m_strCaption;
    float m_fShown = 0.f;
    bool m_bExpired = false;
};

} // namespace Dax
