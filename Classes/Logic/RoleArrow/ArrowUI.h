#pragma once
// The bow panel: the level being viewed with its picture, numeral, the hero's bow totals
// and the level's skill; the seven star slots of the group being lit; the next star and
// the next level; the row of seven level skills. Lighting the next star sends five
// sparks from the fight-spirit count to the star's slot and asks the server (151202)
// once the sparks have landed.

#include <list>
#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"

namespace engine {
class Action;
class ColorLayer;
class Node;
}

class COneAnimationShow;

namespace Dax {

class CButton;
class CIcon;

class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CArrowUI : public CObjectBase
{
public:
    static const int kSparks = 5;
    // Makes a spark's effect node; null refuses it. The tests' seam: the panel's own maker
    // plays "ui/267".
    typedef engine::Node* (*SparkMaker)();
    static void SetSparkMaker(SparkMaker maker);

    CArrowUI();
    ~CArrowUI() override;

    bool OpenUI();
    void CloseUI();
    void Update(float dt);

    void OnUpdate();
    void ArrowUpdate(CArrowUpdate& event);
    void OnUpdateCurrentArrow(int level, bool browsing);
    void OnLeft(CWidget* widget);
    void OnRight(CWidget* widget);
    void OnJiHuo(CWidget* widget);
    engine::Node* ShowAnim(const engine::Vec2& from, const engine::Vec2& to, float delay);
    void ClearAnim(bool force);
    void OnShowTips(CWidget* widget);
    void OnGetZhanHun(CWidget* widget);
    void OnClose(CWidget* widget);

    CWidgetForm* GetMainForm() const { return m_pMainForm.get(); }
    CWidgetForm* GetContentForm() const { return m_pFormArrow.get(); }
    int GetBrowsedLevel() const { return m_nBrowsed; }
    size_t GetFlightCount() const { return m_flights.size(); }
    int GetFinishedCount() const { return m_nFinished; }
    // The control points of each running flight, in the order they started.
    struct SFlight {
        engine::RefPtr<engine::Action> action;
        engine::RefPtr<engine::Node> spark;
        engine::Vec2 control1, control2, end;
    };
    const std::list<SFlight>& GetFlights() const { return m_flights; }

private:
    CArrowUI(const CArrowUI&) = delete;
    CArrowUI& operator=(const CArrowUI&) = delete;

    template <class T>
    T* _Find(CWidgetForm* form, const std::string& name) const;
    bool _LoadBowSheet(int level, CStaticImage* image);
    void _Float(CStaticImage* image, const engine::Vec2& saved);
    engine::Node* _Highlight(CStaticImage* image);
    void _Text(CStaticText* label, const std::string& text);

    engine::RefPtr<CWidgetForm> m_pMainForm;
    engine::RefPtr<CWidgetForm> m_pFormArrow;
    CIcon* m_pIcons[8];
    engine::ColorLayer* m_pCovers[8];
    CStaticImage* m_pLocks[6];
    engine::Node* m_pLockLights[6];
    engine::Node* m_pFirstLight;
    int m_nBrowsed;
    std::list<SFlight> m_flights;
    int m_nFinished;
    int m_nStarted;
    bool m_bWaitingLanding;
    engine::Vec2 m_bowPos, m_nextBowPos;
    CListenerSet m_listeners;
    bool m_bOpen;
};

} // namespace Dax
