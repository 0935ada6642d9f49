#pragma once
// The guild-flag tip "ui/player_qi_tips.ui": the hero's guild banner (name, leader, date,
// level, hit points and the bonuses it grants). One instance belongs to the tips manager,
// which shows, hit-tests and closes it; the character panel's and the other-player panel's
// banner icons open it below the icon.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;
class CWidgetForm;

class CRoleUIGuildFalgTips : public CObjectBase
{
public:
    CRoleUIGuildFalgTips();
    ~CRoleUIGuildFalgTips() override;

    // Opens the tip at a world point; false (nothing shown) without a guild, without the
    // banner's monster template, without the layout or with a label missing.
    bool ShowTips(const engine::Vec2& point);
    void CloseTips();
    bool IsContainsPoint(const engine::Vec2& point) const { return m_window.ContainsPoint(point); }
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    void _OnCloseBtnClick(CWidget* button);

private:
    CRoleUIGuildFalgTips(const CRoleUIGuildFalgTips&) = delete;
    CRoleUIGuildFalgTips& operator=(const CRoleUIGuildFalgTips&) = delete;

    bool _Init();

    CWindowHolder m_window;
};

// Text 101720125 with the year − 2000, the month and the day of a time stamp in local time.
std::string GetGuildTimeString(unsigned int time);

// Where a banner icon opens the tip: 100 design pixels below the icon, in world space.
engine::Vec2 GuildFlagTipPoint(const CWidget& icon);

} // namespace Dax
