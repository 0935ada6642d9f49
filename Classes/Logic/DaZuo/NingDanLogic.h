#pragma once
// The zhenqi condensing panel: every 50000 zhenqi make one pill (item 9224). The
// player picks how many with minus and plus (held longer than a second they repeat),
// presses start, watches three flights of an effect onto the pill icon, and then the
// condense request (136205) goes out with the count taken at the press. The UI hub
// makes it on 10130, deletes it on 10131 and ticks it every frame.

#include <functional>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CRoleAttrChanged;
class COneAnimationShow;

namespace engine {
class ColorLayer;
}

namespace Dax {

class CButton;
class CIcon;
class CProgressUI;
class CStaticText;
class CWidget;

class CNingDanLogic : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/ningdan.ui"
    static const int kPillItem = 9224;
    static const int kZhenQiPerPill = 50000;
    static const int kLowestLevel = 30;

    // Non-negative 31-bit draws for the flight's control points (lrand48 by default).
    typedef std::function<long()> RandomSource;
    static void SetRandomSource(RandomSource source);

    CNingDanLogic();
    ~CNingDanLogic() override;

    // 1 built; 0 failed, and 10131 is posted so that the hub deletes the panel.
    int Init();
    bool InitForm();
    void SetNingDanUIData();
    void RoleZhenQiChangeEvent(CRoleAttrChanged& event);
    void OnCloseBtn(CWidget* widget);
    void OnNDIconClick(CWidget* widget);
    void OnReduceClick(CWidget* widget);
    void OnAddClick(CWidget* widget);
    void OnStartNingDanClick(CWidget* widget);
    void ShowStartNingDanEffect(const engine::Vec2& target);
    void Update(float dt);

    // The two control points of a flight from source to target for four draws; a span
    // that truncates to 0 gives no offset on its axis.
    static void ControlPoints(const engine::Vec2& source, const engine::Vec2& target, const long draws[4],
                              engine::Vec2& first, engine::Vec2& second);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    engine::ColorLayer* GetCover() const { return m_pCover.get(); }
    COneAnimationShow* GetFlight() const { return m_pFlight.get(); }
    float GetPhase() const { return m_fPhase; }
    float GetTimeLeft() const { return m_fTimeLeft; }
    int GetPillsToCondense() const { return m_nPills; }

private:
    CNingDanLogic(const CNingDanLogic&) = delete;
    CNingDanLogic& operator=(const CNingDanLogic&) = delete;

    // The count text as a number.
    int _Count() const;
    void _SetRest(int zhenqi, int count);
    void _Reset();

    CWindowHolder m_window;
    CStaticText* m_pZhenQiText = nullptr;
    CProgressUI* m_pZhenQiBar = nullptr;
    CIcon* m_pPillIcon = nullptr;
    CButton* m_pReduce = nullptr;
    CStaticText* m_pCountText = nullptr;
    CButton* m_pAdd = nullptr;
    CStaticText* m_pRestText = nullptr;
    CButton* m_pStart = nullptr;
    engine::RefPtr<engine::ColorLayer> m_pCover;
    engine::RefPtr<COneAnimationShow> m_pFlight;
    float m_fPhase = -2.f;
    float m_fTimeLeft = -1.f;
    int m_nPills = 0;
    CListenerSet m_listeners;
    CButton* m_pClose = nullptr;

public:
    // The labels only the set-up fills.
    static const int kLabelCount = 6;

private:
    CStaticText* m_pLabels[kLabelCount] = {};

    // Shared by all instances; the hub keeps at most one.
    static float s_fReduceHold;
    static float s_fAddHold;
};

}  // namespace Dax
