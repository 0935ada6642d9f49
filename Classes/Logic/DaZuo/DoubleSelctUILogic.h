#pragma once
// The double-cultivation partner chooser: while the hero meditates alone or with a
// beauty, a small box on the main screen says that nearby players of the other sex
// could join; its fold button unfolds a strip with one portrait per candidate, and a
// tap on a portrait walks the hero to that player and invites it (136202). Built
// hidden by the UI hub at its start; 196 changes the candidates, 195 closes it.

#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CDoubleSelctUILogic : public CObjectBase {
public:
    static const char* const kBoxLayout;   // "ui/shuangxiubox.ui"
    static const char* const kFlipLayout;  // "ui/shuangxiuflip.ui"
    static const char* const kBarLayout;   // "ui/itemsbar.ui"
    static const char* const kFaceLayout;  // "ui/shuangxiuboxface.ui"

    CDoubleSelctUILogic();
    ~CDoubleSelctUILogic() override;

    // False (logged) when a form or widget is missing; the unbuilt parts stay inert.
    bool Init();
    // 195 closes, 196 changes the candidates; other ids are ignored.
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

    void _OnClickBtn(CWidget* widget);
    void _ClickICon(CWidget* widget);

    // The icon name read back as an id: each character counts as a decimal digit.
    static unsigned long long StringToInt64(const std::string& text);
    // The portrait picture of a player's portrait id for a sex code.
    static std::string PortraitImage(int portraitId, int sex);

    CWidgetForm* GetBoxForm() const { return m_box.GetWindow(); }
    CWidgetForm* GetFlipForm() const { return m_flip.GetWindow(); }
    CWidgetForm* GetFaceBar() const { return m_pFaceBar.get(); }
    bool IsFolded() const { return m_bFolded; }
    const std::vector<unsigned long long>& GetCandidates() const { return m_list; }

private:
    CDoubleSelctUILogic(const CDoubleSelctUILogic&) = delete;
    CDoubleSelctUILogic& operator=(const CDoubleSelctUILogic&) = delete;

    bool _InitDoubleSelctUI();
    bool _InitFlipUI();
    void _UpdateData(const void* payload, unsigned int length);
    void _ChangeBtn();
    void _UpdateUI();
    void _UpdatePos(CWidgetForm* face);
    void _Close();
    void _SetFoldImages(bool folded);
    // Takes every face off the bar and puts it back to its empty size and place.
    void _EmptyFaceBar();
    void _ShowStrip(bool show);

    CWindowHolder m_box;
    CStaticImage* m_pFrame = nullptr;
    CButton* m_pFoldBtn = nullptr;
    CStaticText* m_pCaption = nullptr;
    bool m_bFolded = true;
    CWindowHolder m_flip;
    CScrollWidget* m_pFlipArea = nullptr;
    engine::RefPtr<CWidgetForm> m_pFaceBar;
    std::vector<unsigned long long> m_list;
};

}  // namespace Dax
