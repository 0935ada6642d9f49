#pragma once
// The marriage feature's three small tips: the couple buff's description, one level of
// a couple or ring skill, and the partner's active skill in a scrolling layout. Each
// shows once until the tip manager closes all tips; a show that fails releases what it
// built, so the tip stays closed and the next show starts afresh.

#include <string>

#include "Engine/Types.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "Logic/Tips/TipWindow.h"

namespace Dax {

struct SBuffData;
class CWidget;

class CWeddingBuffTips : public CTipWindow {
public:
    CWeddingBuffTips();
    ~CWeddingBuffTips() override;

    // At the point (UI units), moved left to fit the screen; true when shown or open.
    bool ShowTips(const SBuffData& buff, const engine::Vec2& point);
    void CloseTips();
};

class CWeddingSkillTips : public CTipWindow {
public:
    CWeddingSkillTips();
    ~CWeddingSkillTips() override;

    // At the point (UI units), kept on the screen; true when shown or open.
    bool ShowTips(const std::string& key, const engine::Vec2& point);
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
};

class CWeddingHisActSkill : public CTipWindow {
public:
    CWeddingHisActSkill();
    ~CWeddingHisActSkill() override;

    // Where the layout puts it; true when shown or open.
    bool ShowTips(const std::string& key);
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
    // The scroll content holding the body texts; null while closed.
    CWidgetForm* GetContainer() const { return m_body.GetContent(); }

private:
    bool _Fail(const char* line);

    skilltip::CActiveSkillBody m_body;
};

}  // namespace Dax
