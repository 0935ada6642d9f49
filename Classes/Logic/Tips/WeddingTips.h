#pragma once
// The marriage feature's three small tips: the couple buff's description, one level of
// a couple or ring skill, and the partner's active skill in a scrolling layout. Each
// shows once until the tip manager closes all tips; a show that fails releases what it
// built, so the tip stays closed and the next show starts afresh.

#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

struct SBuffData;
class CButton;
class CIcon;
class CScrollWidget;
class CStaticText;
class CWidget;

class CWeddingBuffTips : public CObjectBase {
public:
    CWeddingBuffTips();
    ~CWeddingBuffTips() override;

    // At the point (UI units), moved left to fit the screen; true when shown or open.
    bool ShowTips(const SBuffData& buff, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CWeddingBuffTips(const CWeddingBuffTips&) = delete;
    CWeddingBuffTips& operator=(const CWeddingBuffTips&) = delete;

    CWindowHolder m_window;
};

class CWeddingSkillTips : public CObjectBase {
public:
    CWeddingSkillTips();
    ~CWeddingSkillTips() override;

    // At the point (UI units), kept on the screen; true when shown or open.
    bool ShowTips(const std::string& key, const engine::Vec2& point);
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CWeddingSkillTips(const CWeddingSkillTips&) = delete;
    CWeddingSkillTips& operator=(const CWeddingSkillTips&) = delete;

    CWindowHolder m_window;
};

class CWeddingHisActSkill : public CObjectBase {
public:
    CWeddingHisActSkill();
    ~CWeddingHisActSkill() override;

    // Where the layout puts it; true when shown or open.
    bool ShowTips(const std::string& key);
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    // The scroll content holding the body texts; null while closed.
    CWidgetForm* GetContainer() const { return m_body.GetContent(); }

private:
    CWeddingHisActSkill(const CWeddingHisActSkill&) = delete;
    CWeddingHisActSkill& operator=(const CWeddingHisActSkill&) = delete;
    bool _Fail(const char* line);

    CWindowHolder m_window;
    skilltip::CActiveSkillBody m_body;
};

}  // namespace Dax
