// The contribution page: the guild's funds and stock, the hero's figures, the kind
// chooser, the amount buttons with their hold-to-repeat and the contribution request.

#include <algorithm>
#include <climits>

#include "Engine/Log.h"
#include "Logic/Guild/CGuildGrow.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/GuildGrowUtil.h"
#include "Logic/Guild/GuildText.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CIcon.h"
#include "Utility/IntRange.h"

namespace Dax {

using namespace guildgrow;

namespace {

// Kinds 1 to 4 are items counted in the bag and kind 5 is money. The tables below are indexed by
// kind, with entry 0 as a filler.
const int kMoney = 5;
const long long kMoneyFloor = 300000;  // money the hero keeps back
const long long kMoneyUnit = 10000;    // the money amount counts units of this

const int kKindLabels[] = {0, 101720088, 101720087, 101720086, 101720085, 101720084};
const char* const kKindIcons[] = {"", "icon", "icon2", "icon3", "icon4", "icon5"};

// The chooser's pictures by kind; made on first use, kept to the end.
const std::string& KindImage(int kind)
{
    // A kind outside 1 to 5 falls back to entry 0, so the index can't leave the array.
    static const std::string images[] = {"", "item_3011.png", "item_3012.png", "item_3013.png", "item_3014.png",
                                         "item_50005.png"};
    return images[kind >= 0 && kind <= kMoney ? kind : 0];
}

// The amount field: its leading decimal digits (held below a billion, so the money
// figure times 10,000 stays a 64-bit product) and whatever follows them.
struct Amount {
    // A digit is taken in while the number is below 100,000,000, so the largest result is
    // 999,999,999. As a money figure that makes 9,999,999,990,000, far inside 64 bits.
    long long number = 0;
    std::string suffix;
};

// The field's text is where the amount is kept between taps. A field reading "30 x" gives number
// 30 and suffix " x"; a null field or a text without leading digits gives 0.
Amount ReadAmount(const CStaticText* field)
{
    Amount a;
    if (!field)
        return a;
    const std::string text = field->GetText();
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (a.number < 100000000LL)
            a.number = a.number * 10 + (text[i] - '0');
    // The loop also runs over digits it no longer adds, so the suffix starts at the first
    // character that is not a digit.
    a.suffix = text.substr(i);
    return a;
}

// The repeat of a held amount button, shared by every tab object.
float s_fRepeatInterval = 2.0f;
// The countdown is what is left until the next repeat, and the interval is what it is refilled
// with.
float s_fRepeatCountdown = 2.0f;

}  // namespace

float CGuildGrow::RepeatInterval() { return s_fRepeatInterval; }
float CGuildGrow::RepeatCountdown() { return s_fRepeatCountdown; }

// Kinds 1 to 4 map to item ids 3011 to 3014, the same numbers the picture names carry. An unknown
// kind or an absent bag counts as holding nothing.
long long CGuildGrow::getNumByType(int kind) const
{
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag)
        return 0;
    if (kind >= 1 && kind <= 4)
        return bag->GetItemNum(3010 + kind);
    if (kind == kMoney)
        return bag->GetMoney();
    return 0;
}

// The guild and member records are dereferenced with no test of their own, so the _CanBuild check
// has to stay ahead of them.
void CGuildGrow::showBangGong()
{
    if (!_CanBuild())
        return;
    CWidgetForm* form = m_main.GetWindow();
    const UIGuildInfo& guild = *m_pGuildRecord;
    // Funds below nothing show as 0, as on the level-up page: never as the wrapped figure.
    Show(form, "static_txt2", GetFormatNumber(static_cast<unsigned long long>(std::max(0LL, guild.llStockGold))));
    Show(form, "static_txt14", std::to_string(m_pMemberRecord->contribution));
    Show(form, "static_txt16", std::to_string(m_pMemberRecord->contribution2));
    // The order must follow the kinds: stock[kind - 1] is shown beside the picture item_301 plus
    // the kind, so swapping two entries would put a figure on the wrong item.
    const unsigned int stock[] = {guild.nDragon, guild.nWhiteTiger, guild.nSuzaku, guild.nBasaltic};
    for (int kind = 1; kind <= 4; ++kind)
        if (CIcon* icon = Child<CIcon>(form, kKindIcons[kind])) {
            icon->SetText(std::to_string(stock[kind - 1]));
            icon->SetColor(255, 255, 255);
            icon->SetAlign(40);
            icon->SetForeImage("item_301" + std::to_string(kind) + ".png");
        }
    if (CStaticText* label = Show(form, "static_txt9", UIText(kKindLabels[kMoney])))
        if (m_nGongType >= 1 && m_nGongType <= 4)
            label->SetText(UIText(kKindLabels[m_nGongType]));
    const long long held = getNumByType(m_nGongType);
    if (CStaticText* field = Child<CStaticText>(form, "static_txt11")) {
        Paint(field, kGreen);
        field->SetText(m_nGongType > 4 ? UIText(101720083) : held > 0 ? "1" : "0");
    }
    Enable(form, "batch_btn_add_u1", m_nGongType > 4 ? held >= kMoneyFloor : held >= 1);
    // The amount starts at its lowest here, so there is nothing to take off until _Step has added
    // something.
    Enable(form, "batch_btn_reduce_u1", false);
    UpdateGongIcon();
}

// The button works as a toggle. A chooser that a pick has merely hidden still has its window, so
// it takes one tap to remove it and another to load a fresh one.
void CGuildGrow::OnClickOpenChioce(CWidget* button)
{
    if (m_choice.GetWindow()) {
        closeGongTypeFrom();
        return;
    }
    if (!button || !button->getParent() || !m_choice.Load(kChoiceLayout))
        return;
    button->getParent()->addChild(m_choice.GetWindow(), 1000);
    UpdateGongIcon();
}

// Does nothing while no chooser is loaded, which lets showBangGong call it on each refresh of the
// page.
void CGuildGrow::UpdateGongIcon()
{
    CWidgetForm* chooser = m_choice.GetWindow();
    if (!chooser)
        return;
    for (int kind = 1; kind <= kMoney; ++kind)
        if (CIcon* icon = Child<CIcon>(chooser, kKindIcons[kind])) {
            icon->SetBottonImage(KindImage(kind));
            icon->SetColor(255, 255, 255);
            // The clamp must come before the cast: a count of -1 would otherwise turn into
            // 18446744073709551615.
            icon->SetText(GetFormatNumber(static_cast<unsigned long long>(std::max(0LL, getNumByType(kind)))));
            icon->SetAlign(40);
            icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CGuildGrow::OnClickAddGongType));
        }
}

void CGuildGrow::OnClickAddGongType(CWidget* icon)
{
    CWidgetForm* form = m_main.GetWindow();
    if (!form || !icon)
        return;
    if (CStaticText* label = Child<CStaticText>(form, "static_txt9")) {
        // The icon's widget name tells the kind, so the names in kKindIcons must match the layout.
        // A name that matches none leaves the former kind chosen.
        for (int kind = 1; kind <= kMoney; ++kind)
            if (icon->GetName() == kKindIcons[kind])
                m_nGongType = kind;
        label->SetText(UIText(kKindLabels[m_nGongType >= 1 && m_nGongType <= kMoney ? m_nGongType : kMoney]));
    }
    // Read after the kind has been switched, so the count belongs to the new choice.
    const long long held = getNumByType(m_nGongType);
    if (CStaticText* field = Child<CStaticText>(form, "static_txt11")) {
        if (m_nGongType == kMoney)
            field->SetText(held <= kMoneyFloor ? "0" : UIText(101720083));
        else
            field->SetText(held < 1 ? "0" : "1");
    }
    Enable(form, "batch_btn_reduce_u1", false);
    Enable(form, "batch_btn_add_u1", held > 0);
    // Hidden, not dropped: the next tap on the chooser's button removes it.
    if (icon->getParent())
        icon->getParent()->setVisible(false);
}

void CGuildGrow::closeGongTypeFrom()
{
    m_choice.Close();
}

void CGuildGrow::OnClickAddInGong(CWidget*)
{
    _Step(true, nullptr);
}

void CGuildGrow::OnClickReduceInGong(CWidget*)
{
    _Step(false, nullptr);
}

// Reads the amount from the field, moves it by one step and writes it back. It tests the limits
// itself, so a repeat from Update that arrives at a limit leaves the amount as it is.
void CGuildGrow::_Step(bool add, CWidget*)
{
    CWidgetForm* form = m_main.GetWindow();
    if (!form)
        return;
    const bool money = m_nGongType == kMoney;
    const long long held = getNumByType(m_nGongType);
    CStaticText* field = Child<CStaticText>(form, "static_txt11");
    Amount amount = ReadAmount(field);
    long long& n = amount.number;
    if (add) {
        if ((!money && held > 1) || (money && held > kMoneyFloor - 1))
            Enable(form, "batch_btn_reduce_u1", true);
        // Money moves in steps of 30 units, or 300,000. Counting from 0, the 32nd step lands on
        // the cap of 960 units, which is 9,600,000.
        if (money) {
            if (n < 960 && n * kMoneyUnit < held - kMoneyFloor)
                n += 30;
        } else if (n >= 0 && n < 1000 && n < held) {
            // Items go up one at a time to 1000 or to the number held, whichever is smaller. With
            // 3 held the amount runs 1, 2, 3, and the add button then goes off.
            n += 1;
        }
        if (n >= (money ? 960 : 1000) || held <= n || (money && held <= kMoneyFloor - 1))
            Enable(form, "batch_btn_add_u1", false);
    } else {
        const long long step = money ? 30 : 1;
        // The amount stops at one step and does not reach 0: items go from 2 to 1, money from 60
        // to 30, and the reduce button goes off there.
        if (n > step)
            n -= step;
        if (n <= step || held <= n)
            Enable(form, "batch_btn_reduce_u1", false);
        Enable(form, "batch_btn_add_u1", held > n);
    }
    if (field)
        field->SetText(std::to_string(n) + amount.suffix);
}

// Holding a button fires a step whenever the countdown drops below 0. The interval then shrinks by
// 0.3, from 2.0 through 1.7, 1.4, 1.1, 0.8 and 0.5 to about 0.2, where the 0.32 test stops it. If
// both buttons are touched, the add button wins.
void CGuildGrow::Update(float dt)
{
    if (m_pAddButton && m_pAddButton->GetIsTouched()) {
        if (s_fRepeatCountdown < 0) {
            OnClickAddInGong(m_pAddButton);
            if (s_fRepeatInterval > 0.32f)
                s_fRepeatInterval -= 0.3f;
            s_fRepeatCountdown = s_fRepeatInterval;
        } else {
            s_fRepeatCountdown -= dt * 10;
        }
    } else if (m_pReduceButton && m_pReduceButton->GetIsTouched()) {
        if (s_fRepeatCountdown < 0) {
            OnClickReduceInGong(m_pReduceButton);
            if (s_fRepeatInterval > 0.32f)
                s_fRepeatInterval -= 0.3f;
            s_fRepeatCountdown = s_fRepeatInterval;
        } else {
            s_fRepeatCountdown -= dt * 10;
        }
    } else {
        // The slow start returns once neither button is touched; going straight from one to the
        // other keeps the speed reached.
        s_fRepeatInterval = 2.0f;
        s_fRepeatCountdown = 2.0f;
    }
}

void CGuildGrow::OnClickSubmitGong(CWidget* button)
{
    CWidgetForm* form = m_main.GetWindow();
    CStaticText* field = Child<CStaticText>(form, "static_txt11");
    if (!form || !field)
        return;
    CButton* submit = dynamic_cast<CButton*>(button);
    long long amount = ReadAmount(field).number;
    // Nothing is sent for an amount of 0, so the button stays usable for another try.
    if (amount < 1) {
        if (submit)
            submit->SetIsEnable(true);
        Notice(1, 101720092);
        return;
    }
    // The field counts money in units, the request in single coins: 60 goes out as 600,000.
    if (m_nGongType == kMoney)
        amount *= kMoneyUnit;
    CGuildManager* guilds = CGuildManager::GetInstance();
    // The order and widths are the message format: id, 64-bit guild id, one byte of kind, then the
    // amount as an int. The 64-bit amount passes through ClampToInt because a long digit string
    // could exceed an int.
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kGuildContribute));
    request.PushUInt64(guilds ? guilds->GetCurrentGuildID() : 0);
    request.PushChar(static_cast<char>(m_nGongType));
    request.PushInt(ClampToInt(amount));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    if (submit)
        submit->SetIsEnable(false);
}

// OnClickSubmitGong leaves the pressed button off after sending; this switches currency_btn212 on
// again.
void CGuildGrow::GongSuccessUI()
{
    Enable(m_main.GetWindow(), "currency_btn212", true);
}

}  // namespace Dax
