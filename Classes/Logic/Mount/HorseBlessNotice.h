#pragma once
// The warning over the advancement window when it is closed with a bless value held: the
// bless number and bar, seven texts, continue (back to the window) or leave (the window
// goes as well).

#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Node;
}
class CAniOtherShow;

namespace Dax {

class CButton;
class CProgressUI;
class CStaticImage;
class CWidget;

class CHorseBlessNotice : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/player_mounts_zqjjts.ui"

    // Null, after deleting the half-built warning, when a part it needs is missing.
    static CHorseBlessNotice* Create();
    ~CHorseBlessNotice() override;

    void SetBless(int bless);
    CProgressUI* GetProgress() const { return m_pProgress; }
    const std::vector<std::string>& GetBlessFrames() const { return m_vecBlessFrames; }
    CAniOtherShow* GetBlessEffect() const { return m_pBlessEffect; }

    void _GoOnStageUp(CWidget* widget);
    void _CancelStageUp(CWidget* widget);

private:
    CHorseBlessNotice() {}
    CHorseBlessNotice(const CHorseBlessNotice&) = delete;
    CHorseBlessNotice& operator=(const CHorseBlessNotice&) = delete;
    bool _Init();

    CWindowHolder m_window;
    engine::Node* m_pBlessBatch = nullptr;
    CProgressUI* m_pProgress = nullptr;
    CStaticImage* m_pBlessHolder = nullptr;  // the digits' place in the layout
    CButton* m_pGoOn = nullptr;
    CButton* m_pCancel = nullptr;
    CAniOtherShow* m_pBlessEffect = nullptr;
    std::vector<std::string> m_vecBlessFrames;
};

} // namespace Dax
