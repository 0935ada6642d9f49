#include "Logic/Guild/CGuildCreate.h"

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Guild/GuildGrowUtil.h"
#include "Logic/Guild/GuildText.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CEditbox.h"
#include "Utility/CLoginData.h"

namespace Dax {

using namespace guildgrow;

const char* const CGuildCreate::kLayout = "ui/faction_jianli.ui";

namespace {

const int kNameHint = 101720121;
const int kBannerHint = 101720120;
const int kAnyNamePlatform = 150;
const int kUnmet = 101720123;

bool AnyNamePlatform()
{
    CLoginData* login = CLoginData::GetInstance();
    return login && login->m_nPlatformId == kAnyNamePlatform;
}

void Unmet(CStaticText* label)
{
    if (!label)
        return;
    label->SetColor(255, 0, 0);
    label->SetText(label->GetText() + UIText(kUnmet));
}

}  // namespace

void CGuildCreate::CreateUserForm(CWidgetForm* page)
{
    if (m_form.GetWindow())
        return;
    if (!m_form.Load(kLayout))
        return;
    if (!page) {
        m_form.Close();
        return;
    }
    CWidgetForm* form = m_form.GetWindow();
    page->addChild(form);
    const struct {
        const char* name;
        int hint;
        ObjectTextHandler tap;
    } boxes[] = {
        {"edit_box_bangname", kNameHint, static_cast<ObjectTextHandler>(&CGuildCreate::OnClickCreateEditboxGname)},
        {"edit_box_qiname", kBannerHint, static_cast<ObjectTextHandler>(&CGuildCreate::OnClickCreateEditboxfname)},
    };
    for (const auto& b : boxes)
        if (CEditbox* box = Child<CEditbox>(form, b.name)) {
            box->SetText(UIText(b.hint));
            box->SetEventListener(this, b.tap);
            box->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CGuildCreate::OnDetachEditbox));
            box->SetMaxTextNum(12);
        }
    bool unmet = false;
    CStaticText* money = Show(form, "static_txt4", UIText(102510086));
    CBackPackage* bag = CBackPackage::GetInstance();
    // Compared unsigned: a negative amount never counts as too little.
    const unsigned int held = bag ? static_cast<unsigned int>(bag->GetMoney()) : 0u;
    if (held < static_cast<unsigned int>(kMoneyNeeded)) {
        unmet = true;
        Unmet(money);
    }
    CStaticText* level = Show(form, "static_txt5", UIText(102510085));
    CRole* hero = CRole::GetInstance();
    const unsigned char heroLevel = hero ? hero->GetLevel() : 0;
    if (heroLevel < kLevelNeeded) {
        unmet = true;
        Unmet(level);
    }
    const std::pair<const char*, int> labels[] = {{"static_txt6", 102510084}, {"static_txt7", 102510083},
                                                  {"static_txt8", 102510082}, {"static_txt9", 102520129},
                                                  {"static_txt3", 102510088}, {"static_txt2", 102510089},
                                                  {"static_txt", 102510090}};
    for (const auto& l : labels)
        Show(form, l.first, UIText(l.second));
    if (CButton* create = Child<CButton>(form, "currency_btn211")) {
        create->SetText(UIText(102510087));
        create->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGuildCreate::onClickCreateButton));
        if (unmet)
            create->SetIsEnable(false);
    }
}

void CGuildCreate::OnClickCreateEditboxGname(const std::string& text)
{
    if (text != UIText(kNameHint))
        return;
    if (CEditbox* box = Child<CEditbox>(m_form.GetWindow(), "edit_box_bangname"))
        box->SetText(std::string());
}

void CGuildCreate::OnClickCreateEditboxfname(const std::string& text)
{
    if (text != UIText(kBannerHint))
        return;
    if (CEditbox* box = Child<CEditbox>(m_form.GetWindow(), "edit_box_qiname"))
        box->SetText(std::string());
}

void CGuildCreate::OnDetachEditbox(CWidget* widget)
{
    CEditbox* box = dynamic_cast<CEditbox*>(widget);
    if (!box || !box->GetText().empty())
        return;
    box->SetText(UIText(box->GetName() == "edit_box_bangname" ? kNameHint : kBannerHint));
}

void CGuildCreate::onClickCreateButton(CWidget* button)
{
    CWidgetForm* form = m_form.GetWindow();
    if (!form || !button)
        return;
    CEditbox* nameBox = Child<CEditbox>(form, "edit_box_bangname");
    CEditbox* bannerBox = Child<CEditbox>(form, "edit_box_qiname");
    if (!nameBox || !bannerBox)
        return;
    const bool anyName = AnyNamePlatform();
    std::string name = nameBox->GetText();
    if (name == UIText(kNameHint))
        name.clear();
    if (!IsHanZhi(name) && !anyName)
        name.clear();
    std::string banner = bannerBox->GetText();
    if (banner == UIText(kBannerHint))
        banner.clear();
    if (!IsHanZhi(banner) && !anyName)
        banner.clear();
    if (name.empty() || banner.empty()) {
        Notice(1, 101720122);
        return;
    }
    CreateGuild(name, banner, kStyle);
}

void CGuildCreate::CreateGuild(const std::string& name, const std::string& bannerName, int style)
{
    if (style < 3000 || style > 3500)
        style = 3000;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kGuildCreate));
    request.PushString(name);
    request.PushString(bannerName);
    request.PushInt(style);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    Post(MsgId::kGuildWindowClose);
}

}  // namespace Dax
