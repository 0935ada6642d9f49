#pragma once
// The tutorial's highlight mask: everything but one rectangle (the hole) is dark and
// swallows touches; the hole has a frame and lets touches through to the window
// below; a timed step shows its seconds left on the mask. The tutorial makes the one
// instance when it loads, opens and closes it around its steps and deletes it.
// It keeps no click logic: the tutorial checks the released touch itself.

#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {
class CStaticText;
class CWidget;
class CWidgetForm;
}  // namespace Dax

class CGuideStrange : public CObjectBase, public Dax::CSingleton<CGuideStrange> {
public:
    static const char* const kLayout;  // "ui/hintmap_huadong.ui"
    static const char* const kFrame;   // "ui/yindao_kecaozuo.pvr.ccz"
    static constexpr int kHoleZ = 2000;
    static constexpr int kPieceZ = 1999;
    static constexpr int kPieceCount = 4;
    // "100_form" top-left, "200_form" left, "300_form" bottom, "400_form" right.
    static const char* const kPieceNames[kPieceCount];

    CGuideStrange();
    ~CGuideStrange() override;

    // The rectangle is in design pixels (origin bottom left); (0, 0, 0, 0) shows nothing.
    void openUI(const engine::Rect& rect);
    void CloseUI();
    // Negative seconds change nothing.
    void showTime(int seconds);
    Dax::CWidgetForm* CreateFrom(const engine::Rect& rect, int z, bool dark);
    void OnClickFrom(Dax::CWidget* widget);

    const engine::Rect& GetHole() const { return m_hole; }
    Dax::CWidgetForm* GetHoleForm() const { return m_pHoleForm.get(); }
    Dax::CWidgetForm* GetPiece(int i) const { return i >= 0 && i < kPieceCount ? m_pPieces[i].get() : nullptr; }
    Dax::CStaticText* GetTimeLabel() const { return m_pTime.get(); }

private:
    CGuideStrange(const CGuideStrange&) = delete;
    CGuideStrange& operator=(const CGuideStrange&) = delete;

    engine::Rect m_hole;
    engine::RefPtr<Dax::CWidgetForm> m_pHoleForm;
    engine::RefPtr<Dax::CWidgetForm> m_pPieces[kPieceCount];
    engine::RefPtr<Dax::CStaticText> m_pTime;
};
