#pragma once
// The guild creation form "ui/faction_jianli.ui" of a hero without a guild: the guild
// name and the banner name with their hints, the money and level conditions, and the
// create request. The guild window keeps one and shows it on its first tab page.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;
class CWidgetForm;

class CGuildCreate : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/faction_jianli.ui"
    static const int kStyle = 3000;    // the one style the form sends
    static const long long kMoneyNeeded = 100000;
    static const int kLevelNeeded = 30;

    CGuildCreate() {}
    ~CGuildCreate() override { RemoveForm(); }

    // Builds the form into the first tab's page; nothing when it stands already, and no
    // form without the page or the layout.
    void CreateUserForm(CWidgetForm* page);
    // The guild window drops the form when it shows other pages or closes.
    void RemoveForm() { m_form.Close(); }
    CWidgetForm* GetForm() const { return m_form.GetWindow(); }

    void OnClickCreateEditboxGname(const std::string& text);
    void OnClickCreateEditboxfname(const std::string& text);
    void OnDetachEditbox(CWidget* box);
    void onClickCreateButton(CWidget* button);
    // 121201 {name, banner name, style kept in 3000..3500, else 3000}, then 10016.
    static void CreateGuild(const std::string& name, const std::string& bannerName, int style);

private:
    CGuildCreate(const CGuildCreate&) = delete;
    CGuildCreate& operator=(const CGuildCreate&) = delete;

    CWindowHolder m_form;
};

}  // namespace Dax
