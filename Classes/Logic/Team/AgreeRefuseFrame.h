#pragma once
// The answer dialog for an invitation into a team, an application to the hero's team or
// an offer of the captaincy: who asks, at which level, and agree or refuse.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

class CAgreeRefuseFrame : public CObjectBase
{
public:
    static const char* const kLayout;

    CAgreeRefuseFrame();
    ~CAgreeRefuseFrame() override;

    // False (and 438 posted) when the dialog cannot be built.
    bool Init(unsigned long long firstId, unsigned long long secondId, const std::string& name, int level,
              int answerId, const std::string& caption);

    void _AgreeBtnClicked(CWidget* widget);
    void _RefuseBtnClicked(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CAgreeRefuseFrame(const CAgreeRefuseFrame&) = delete;
    CAgreeRefuseFrame& operator=(const CAgreeRefuseFrame&) = delete;

    bool _Build();
    void _Answer(char refuse);

    CWindowHolder m_window;
    CWidgetForm* m_pContent = nullptr;
    CStaticText* m_pTexts[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    CButton* m_pAgree = nullptr;
    CButton* m_pRefuse = nullptr;
    unsigned long long m_llFirst = 0;
    unsigned long long m_llSecond = 0;
    std::string m_strName;
    int m_nLevel = 0;
    int m_nAnswerId = 0;
    std::string m_strCaption;
};

} // namespace Dax
