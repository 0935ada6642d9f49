// The guild tree page of the fruit tree's window: three dry and six ripe fruit icons, the
// detail view of the selected fruit, the picks used today, the last and next guild fruit,
// and the care the page offers (water, pick, refresh) with the animations its requests
// wait for. A hero without a guild gets a page that opens the guild window instead.

#include <cstdlib>
#include <limits>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/SpriteTreePacket.h"
#include "Config/UITextFormat.h"
#include "Engine/Label.h"
#include "Logic/GodTree/GodTree.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

// Shows the guild tree's fruits on fixed icons and turns the player's care into server requests.
// The drawing code names each icon it shows "id_index", and the click handler and the release
// methods read the fruit id back from that name. Watering and picking start an animation on the
// icon and raise a counter. The _ReleaseBangHui methods then look for finished animations, send
// one request for each and ask for the whole tree again when the counter falls to 0.
// UpdateBangHuiTreeInfo counts the times down locally, about once a second, while the tab is
// selected.
const char* const CGodTree::kGuildLayout = "ui/factiontreeform.ui";
const char* const CGodTree::kNoGuildLayout = "ui/nofactiontreeform.ui";

namespace {

const int kAskGuildTree = 133204;
const int kGuildFruitAction = 133205;
// The op byte follows the message number in a fruit action and tells a watering from a pick.
const unsigned char kGuildOpWater = 1;
const unsigned char kGuildOpPick = 2;
const unsigned int kOpenGuildWindow = 10014;
const std::size_t kPicksBytes = 127;  // the picks line's buffer less its terminator
const float kPickRise = 60.f;
const float kPickSeconds = 1.0f;
// Splits the icon array: icons 0 to 2 belong to the dry list and the icons from 3 on to the ripe
// list. A ripe list position therefore needs 3 added before it is used as an icon index, and a
// watering takes only indexes below 3.
const int kDryIcons = 3;

// The per-second step of the guild page, kept for the whole run.
float s_fGuildSecondTimer = 0.f;

// Builds the layout's widget names, which count from 1: prefix "static", n = 4 and suffix "_txt"
// give "static4_txt". Code that holds an index from 0 has to add 1 first.
std::string Numbered(const char* prefix, int n, const char* suffix)
{
    return prefix + std::to_string(n) + suffix;
}

// The message holds nothing but its number. It goes out for a refresh, and after the last running
// pick or watering has been sent.
void SendGuildAsk()
{
    CDataBuff b;
    b.PushInt(kAskGuildTree);
    SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

// The order and width of the fields are the wire format: int message number, one op byte, 64-bit
// fruit id, 64-bit key. Changing either here without the server would shift every field behind it.
void SendGuildAction(unsigned char op, unsigned long long fruitId, unsigned long long key)
{
    CDataBuff b;
    b.PushInt(kGuildFruitAction);
    b.PushChar(static_cast<char>(op));
    b.PushUInt64(fruitId);
    b.PushUInt64(key);
    SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

// The fruit id before the first "_" of an icon's name, 0 without one.
unsigned long long IdOfName(const std::string& name)
{
    // For "9001_4" the underscore is at 4, so "9001" is parsed and the result is 9001.
    const std::string::size_type at = name.find('_');
    return StringToInt64(name.substr(0, at).c_str());
}

}  // namespace

// ---- building ----

bool CGodTree::InitBangHuiTree()
{
    // A page that is already loaded makes this return false, so a second call neither binds the
    // widgets nor adds the window to the tab twice.
    if (m_bangHui.GetWindow() || !m_bangHui.Load(kGuildLayout))
        return false;
    // Widget names run from "icon1" while the array runs from 0, so "icon1" lands in slot 0.
    for (int n = 1; n <= kGuildIcons; ++n)
        m_bangHui.Bind(Numbered("icon", n, "").c_str(), m_pBangHuiCheckbox[n - 1]);
    m_bangHui.Bind("radio_group", m_pBangHuiRadioGroup);
    m_bangHui.Bind("nextpick_txt", m_pBangHuiNextPickText);
    m_bangHui.Bind("next_txt", m_pBangHuiNextText);
    m_bangHui.Bind("view_form", m_pBangHuiTreeViewForm);
    m_bangHui.Bind("intro_txt4", m_pBangHuiIntroText4);
    m_bangHui.Bind("intro_txt5", m_pBangHuiIntroText5);
    m_bangHui.Bind("intro_txt6", m_pBangHuiIntroText6);
    m_bangHui.Bind("lefttime_txt", m_pBangHuiLeftTimeText);
    m_bangHui.Bind("currency_btn711", m_pBangHuiPickRipenBtn);
    m_bangHui.Bind("tree_btn_update_u1", m_pBangHuiRefurbishBtn);
    m_bangHui.Bind("tree_pot_d1", m_pBangHuiWaterBtn);
    m_bangHui.Bind("tree_hand_u1", m_pBangHuiPickBtn);
    m_bangHui.Bind("water_txt", m_pBangHuiWaterText);
    m_bangHui.Bind("gather_txt", m_pBangHuiGatherText);
    // Binding is all or nothing: with one widget missing the layout is closed again, rather than
    // leaving a page that is only partly bound.
    if (!m_bangHui.AllBound()) {
        m_bangHui.Close();
        return false;
    }
    // The home positions are read before any pick can move an icon. A pick leaves its icon higher
    // than it was, and the drawing code puts it back from this table. The cast drops fractions of
    // a unit.
    for (int i = 0; i < kGuildIcons; ++i) {
        m_tBangHuiIconPos[i][0] = static_cast<int>(m_pBangHuiCheckbox[i]->getPositionX());
        m_tBangHuiIconPos[i][1] = static_cast<int>(m_pBangHuiCheckbox[i]->getPositionY());
    }
    m_pBangHuiWaterText->SetText(UIText(103210001));
    m_pBangHuiGatherText->SetText(UIText(103210002));
    // The detail view starts hidden with nothing selected. OnBangHuiRadioGroupClick opens it.
    m_pBangHuiTreeViewForm->setVisible(false);
    m_pBangHuiRadioGroup->ClearSelect();
    m_pBangHuiRadioGroup->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::OnBangHuiRadioGroupClick));
    m_pBangHuiRefurbishBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::BangHuiTreeRefurbish));
    m_pBangHuiPickRipenBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::BangHuiPickRipenClick));
    m_pBangHuiWaterBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::BangHuiAutoWaterClick));
    m_pBangHuiPickBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::BangHuiAutoPickClick));
    if (m_pFactionTreeTabForm)
        m_pFactionTreeTabForm->addChild(m_bangHui.GetWindow());
    // Draws whatever the lists hold already. The call does nothing unless the guild tab is the
    // selected one, so the page also has to be drawn when the tab is opened later.
    ShowBangHuiFruitInfo();
    return true;
}

bool CGodTree::InitNoBangHui()
{
    // Follows the same pattern as InitBangHuiTree: refuse a second load, bind everything or close,
    // then hang the window under the guild tab.
    if (m_noBangHui.GetWindow() || !m_noBangHui.Load(kNoGuildLayout))
        return false;
    m_noBangHui.Bind("currency_btn411", m_pNoBangHuiBtn);
    for (int i = 0; i < 3; ++i)
        m_noBangHui.Bind(Numbered("static_txt", i + 1, "").c_str(), m_pNoBangHuiText[i]);
    if (!m_noBangHui.AllBound()) {
        m_noBangHui.Close();
        return false;
    }
    m_pNoBangHuiBtn->SetText(UIText(103210008));
    m_pNoBangHuiText[0]->SetText(UIText(103210007));
    m_pNoBangHuiText[1]->SetText(UIText(103210009));
    m_pNoBangHuiText[2]->SetText(UIText(103210010));
    m_pNoBangHuiBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::ClickToInBangHui));
    // The page is created hidden, so building it does not cover the tree page that shares the same
    // tab form.
    m_noBangHui.GetWindow()->setVisible(false);
    if (m_pFactionTreeTabForm)
        m_pFactionTreeTabForm->addChild(m_noBangHui.GetWindow());
    return true;
}

void CGodTree::ClickToInBangHui(CWidget* widget)
{
    if (widget)
        SendMsg(kOpenGuildWindow, nullptr, 0);
}

// ---- drawing ----

bool CGodTree::_GuildPickMax(int& most) const
{
    CGlobalData* globals = CGlobalData::GetInstance();
    GlobalData* row = globals ? globals->GetGlobalData(kGuildPickMax) : nullptr;
    if (!row)
        return false;
    most = row->value;
    return true;
}

// Redraws the page from m_stBangHuiFruitInfo. It hides all icons and labels first and then shows
// those that have a fruit, so a fruit that has left the lists leaves nothing behind. It returns
// early while another tab is selected.
void CGodTree::ShowBangHuiFruitInfo()
{
    CSpriteTreePacket* table = CSpriteTreePacket::GetInstance();
    if (!m_pFactionTreeTabForm || !m_pTab || _SelectedTab() != "factiontree" || !table || !m_bangHui.GetWindow())
        return;
    for (int n = 1; n <= kGuildIcons; ++n) {
        if (m_pBangHuiCheckbox[n - 1])
            m_pBangHuiCheckbox[n - 1]->setVisible(false);
        CStaticText* mark = m_bangHui.Find<CStaticText>(Numbered("static", n, "_txt").c_str());
        CStaticText* caption = m_bangHui.Find<CStaticText>(Numbered("static_txt", n, "").c_str());
        if (mark && caption) {
            mark->setVisible(false);
            caption->setVisible(false);
            mark->SetText("");
            caption->SetText("");
        }
    }
    // A fruit that is skipped leaves its icon hidden; the others keep their list positions.
    auto draw = [&](const std::vector<SFruitInfo>& list, bool dry) {
        // The list position is handed on as the index, so the ripe fruit at position 2 still gets
        // its own place when position 1 was skipped. Entries past the icons of their kind are
        // turned away by the two setters.
        for (size_t i = 0; i < list.size(); ++i) {
            const SFruitInfo& fruit = list[i];
            // A fruit without a group has nothing to draw.
            if (fruit.byKind != 0 || fruit.vecGroupID.empty())
                continue;
            // The first group id stands for the fruit. Together with the time left it gives the
            // growth stage, and group and stage give the picture name. An empty answer at either
            // step skips the fruit.
            const int group = fruit.vecGroupID[0];
            const std::string stage = table->GetGrowName(group, fruit.nRipeLeftTime);
            if (stage.empty())
                continue;
            const std::string photo = table->GetPhotoName(group, stage);
            if (photo.empty())
                continue;
            const int index = static_cast<int>(i);
            if (dry)
                SetBangHuiAridFruitInfo(index, "tree_" + photo + "_up.png", "tree_" + photo + "_over.png", fruit);
            else
                SetBangHuiMatureFruitInfo(index, "tree_" + photo + "_up.png", "tree_" + photo + "_over.png", fruit);
        }
    };
    draw(m_stBangHuiFruitInfo.vecDry, true);
    draw(m_stBangHuiFruitInfo.vecRipe, false);
    int most = 0;
    if (m_pBangHuiLeftTimeText && _GuildPickMax(most)) {
        const int used = m_stBangHuiFruitInfo.nPickCount;
        // The text is cut to 127 bytes with CutUTF8, because a plain byte cut could split a
        // multibyte character.
        m_pBangHuiLeftTimeText->SetText(CutUTF8(FormatUIText(UIText(103220048), {used, most}), kPicksBytes));
        if (used == most)
            m_pBangHuiLeftTimeText->SetColor(255, 0, 0);
        else
            m_pBangHuiLeftTimeText->SetColor(0, 201, 87);
    }
}

// Shows one dry fruit on icon 0, 1 or 2. A fruit whose byNeedWater is not 1 is left out, and its
// icon stays hidden because ShowBangHuiFruitInfo hid it beforehand.
void CGodTree::SetBangHuiAridFruitInfo(int index, const std::string& upImage, const std::string& overImage,
                                       const SFruitInfo& fruit)
{
    if (index < 0 || index >= kDryIcons || upImage.empty() || overImage.empty() || !m_bangHui.GetWindow() ||
        fruit.byNeedWater != 1)
        return;
    if (CCheckbox* icon = m_pBangHuiCheckbox[index]) {
        icon->SetIsTouched(true);
        icon->SetImage(upImage);
        icon->SetTouchImage(overImage);
        icon->SetIsTouched(false);
        icon->setVisible(true);
        icon->setPosition(static_cast<float>(m_tBangHuiIconPos[index][0]),
                          static_cast<float>(m_tBangHuiIconPos[index][1]));
        // This name is the link back to the data: fruit 9001 on icon 2 becomes "9001_2". The click
        // handler reads both halves, the release methods the id, so the format must stay in step
        // with IdOfName.
        icon->SetName(std::to_string(static_cast<unsigned long long>(fruit.llFruitID)) + "_" + std::to_string(index));
    }
    CStaticText* mark = m_bangHui.Find<CStaticText>(Numbered("static", index + 1, "_txt").c_str());
    CStaticText* caption = m_bangHui.Find<CStaticText>(Numbered("static_txt", index + 1, "").c_str());
    if (mark && caption) {
        mark->SetImage("tree_icon_tear.png");
        mark->setVisible(true);
        caption->SetText(UIText(103220032));
        caption->SetColor(250, 235, 215);
        caption->setVisible(true);
    }
}

// Shows one ripe-list fruit on the icons behind the dry ones. List position 2 becomes k = 5, so
// the name ends in "_5" while the labels, counted from 1, are "static6_txt" and "static_txt6".
void CGodTree::SetBangHuiMatureFruitInfo(int index, const std::string& upImage, const std::string& overImage,
                                         const SFruitInfo& fruit)
{
    if (index < 0 || index >= kGuildIcons - kDryIcons || upImage.empty() || overImage.empty() ||
        !m_bangHui.GetWindow())
        return;
    const int k = index + kDryIcons;
    if (CCheckbox* icon = m_pBangHuiCheckbox[k]) {
        icon->SetIsTouched(true);
        icon->SetImage(upImage);
        icon->SetTouchImage(overImage);
        icon->SetIsTouched(false);
        icon->setVisible(true);
        // Needed after a pick: the rise has moved the icon up by MoveTo, and without this the next
        // fruit would be drawn at the raised place.
        icon->setPosition(static_cast<float>(m_tBangHuiIconPos[k][0]), static_cast<float>(m_tBangHuiIconPos[k][1]));
        icon->SetName(std::to_string(static_cast<unsigned long long>(fruit.llFruitID)) + "_" + std::to_string(k));
    }
    CStaticText* mark = m_bangHui.Find<CStaticText>(Numbered("static", k + 1, "_txt").c_str());
    CStaticText* caption = m_bangHui.Find<CStaticText>(Numbered("static_txt", k + 1, "").c_str());
    if (!mark || !caption)
        return;
    // A negative time gets the star and the fixed caption. From 0 up, the caption is the fruit's
    // name in its table colour and the mark stays hidden.
    if (fruit.nRipeLeftTime < 0) {
        mark->setVisible(true);
        caption->setVisible(true);
        mark->SetImage("tree_icon_star.png");
        caption->SetText(UIText(103220031));
        caption->SetColor(255, 153, 18);
    } else if (!fruit.vecGroupID.empty()) {
        CSpriteTreePacket* table = CSpriteTreePacket::GetInstance();
        if (!table)
            return;
        caption->setVisible(true);
        caption->SetText(table->GetFruitName(fruit.vecGroupID[0]));
        caption->SetColor(table->GetColorByID(fruit.vecGroupID[0]));
    }
}

// Searches the dry list first, then the ripe one, and returns a reference into the list, which
// holds only until that list changes. An unknown id yields the shared empty record, so callers
// recognise a miss by llFruitID == 0 and must not keep or fill that record.
SFruitInfo& CGodTree::GetBangHuiFruitInfo(long long fruitId)
{
    for (std::vector<SFruitInfo>* list : {&m_stBangHuiFruitInfo.vecDry, &m_stBangHuiFruitInfo.vecRipe})
        for (SFruitInfo& fruit : *list)
            if (fruit.llFruitID == fruitId)
                return fruit;
    m_stNoBangHuiFruit.Clear();
    return m_stNoBangHuiFruit;
}

std::string CGodTree::_BangHuiShareText(int group, const SFruitInfo& fruit) const
{
    CSpriteTreePacket* table = CSpriteTreePacket::GetInstance();
    const long long count = table ? table->GetFruitNum(group) : -1;
    // Both factors come from outside: the product is taken wide.
    const long long share = static_cast<long long>(static_cast<double>(count * fruit.nYieldPercent) / 100.0);
    return UIText(103220022) + std::to_string(share);
}

// Fills the detail view from the selected icon. The id and index parsed from its name are kept in
// m_llBangHuiFruitID and m_nBangHuiSelIndex, which the view's button and the per-second update use
// afterwards.
void CGodTree::OnBangHuiRadioGroupClick(CWidget* widget)
{
    CSpriteTreePacket* table = CSpriteTreePacket::GetInstance();
    if (!widget || !m_pBangHuiRadioGroup || !table || !m_pBangHuiTreeViewForm)
        return;
    m_pBangHuiTreeViewForm->setVisible(true);
    const CCheckbox* box = m_pBangHuiRadioGroup->GetSelectedBox();
    const std::string name = box ? box->GetName() : std::string();
    m_llBangHuiFruitID = IdOfName(name);
    // A copy: the lookup's empty record is cleared by the next lookup.
    const SFruitInfo fruit = GetBangHuiFruitInfo(static_cast<long long>(m_llBangHuiFruitID));
    // A fruit no list holds, or one without a group, leaves the view as it was.
    if (fruit.llFruitID == 0 || fruit.vecGroupID.empty())
        return;
    const std::string::size_type at = name.find('_');
    // For "9001_4" the text after the underscore gives icon index 4, which already includes the
    // offset of the ripe icons.
    m_nBangHuiSelIndex = at == std::string::npos ? 0 : StringToInt(name.c_str() + at + 1);
    const int group = fruit.vecGroupID[0];
    const int seconds = fruit.nRipeLeftTime;
    CStaticText* lines[5] = {};
    for (int i = 0; i < 5; ++i)
        lines[i] = m_bangHui.Find<CStaticText>(Numbered("intro_txt", i + 1, "").c_str());
    CButton* button = m_bangHui.Find<CButton>("currency_btn711");
    // All five lines and the button are checked before the first SetText, so a layout lacking one
    // of them never shows a mix of two fruits.
    for (CStaticText* line : lines)
        if (!line)
            return;
    if (!button)
        return;
    const std::string fruitName = table->GetFruitName(group);
    if (!fruitName.empty()) {
        lines[0]->SetText(fruitName);
        lines[0]->SetColor(table->GetColorByID(group));
    }
    lines[1]->SetText(table->GetGrowName(group, seconds));
    lines[2]->SetText(fruit.strText);
    // Three cases share one button: below 1 second left it offers the pick and the yield is shown,
    // a fruit that needs water gets the watering caption, and a fruit still growing has no button.
    // For the last case UpdateBangHuiTreeInfo writes the remaining time.
    if (seconds < 1) {
        lines[3]->SetText(UIText(103220021) + std::to_string(table->GetFruitNum(group)));
        lines[4]->SetText(_BangHuiShareText(group, fruit));
        if (m_pBangHuiIntroText6)
            m_pBangHuiIntroText6->SetText(table->GetDescribByID(group));
        button->SetText(UIText(103220011));
        button->SetIsEnable(true);
        button->setVisible(true);
    } else if (fruit.byNeedWater == 1) {
        lines[3]->SetText("");
        lines[4]->SetText("");
        button->SetText(UIText(103220038));
        button->SetIsEnable(true);
        button->setVisible(true);
    } else {
        button->setVisible(false);
    }
}

// Advances all times of the page by one second per step. dt is added only while the guild tab is
// selected, so this method leaves the times alone on other tabs.
void CGodTree::UpdateBangHuiTreeInfo(float dt)
{
    if (!m_window.GetWindow() || !m_pTab || !m_pFactionTreeTabForm || !m_bangHui.GetWindow() ||
        !m_pBangHuiTreeViewForm || _SelectedTab() != "factiontree")
        return;
    s_fGuildSecondTimer += dt;
    if (s_fGuildSecondTimer <= 1.0f)
        return;
    SLastNextFruitInfo& lastNext = m_stBangHuiFruitInfo.stLastNext;
    if (!lastNext.strLastName.empty() && m_pBangHuiNextPickText) {
        // The server's count may already stand at the top of its 32 bits: it stays there.
        if (lastNext.nLastTime < std::numeric_limits<int>::max())
            ++lastNext.nLastTime;
        m_pBangHuiNextPickText->SetText(UIText(103220004) + lastNext.strLastName + GetTimeString(lastNext.nLastTime, 3));
    }
    // The text is written before the decrement: a value of 2 shows 2, then 1, and at 0 the line is
    // no longer rewritten.
    if (lastNext.nNextTime >= 1 && !lastNext.strNextName.empty() && m_pBangHuiNextText) {
        m_pBangHuiNextText->SetText(UIText(103220005) + lastNext.strNextName + GetTimeString(lastNext.nNextTime, 4));
        --lastNext.nNextTime;
    }
    for (std::vector<SFruitInfo>* list : {&m_stBangHuiFruitInfo.vecDry, &m_stBangHuiFruitInfo.vecRipe})
        for (SFruitInfo& fruit : *list)
            if (fruit.nRipeLeftTime > 0)
                --fruit.nRipeLeftTime;
    if (m_pBangHuiIntroText4 && m_pBangHuiIntroText5 && m_pBangHuiIntroText6) {
        // The selected fruit is looked up by id on each step, since its record may have moved or
        // gone when new lists arrived. An id that is no longer listed leaves the texts as they
        // are.
        const SFruitInfo fruit = GetBangHuiFruitInfo(static_cast<long long>(m_llBangHuiFruitID));
        if (fruit.llFruitID != 0 && !fruit.vecGroupID.empty()) {
            if (fruit.nRipeLeftTime < 1) {
                m_pBangHuiIntroText5->SetText(_BangHuiShareText(fruit.vecGroupID[0], fruit));
            } else {
                m_pBangHuiIntroText4->SetText("");
                m_pBangHuiIntroText5->SetText("");
                m_pBangHuiIntroText6->SetText(GetTimeString(fruit.nRipeLeftTime, 5) + UIText(103220018));
            }
        }
    }
    // The part above one second is dropped.
    s_fGuildSecondTimer = 0.f;
}

// ---- care ----

void CGodTree::_RaiseTooManyPicks()
{
    CReportMessageEvent report;
    report.nType = 1;
    report.strText = UIText(103220040);
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(report);
}

// Serves the detail view's one button for both jobs. A pick is started before the view closes, a
// watering after it. Both only start an animation here, and the request follows from the release
// methods.
void CGodTree::BangHuiPickRipenClick(CWidget* widget)
{
    (void)widget;
    // Works on a copy, so the record stays the same through the whole handler. A miss, seen by id
    // 0, ends the click without touching the view.
    const SFruitInfo fruit = GetBangHuiFruitInfo(static_cast<long long>(m_llBangHuiFruitID));
    if (fruit.llFruitID == 0)
        return;
    const bool water = fruit.byNeedWater == 1;
    if (!water && fruit.nRipeLeftTime < 0) {
        int most = 0;
        if (!_GuildPickMax(most))
            return;
        // With a limit of 5 and 5 picks used, 5 >= 5 raises the message and no animation starts.
        if (m_stBangHuiFruitInfo.nPickCount >= most) {
            // The view stays open.
            _RaiseTooManyPicks();
            return;
        }
        BangHuiFruitAction(m_nBangHuiSelIndex, static_cast<unsigned long long>(fruit.llKey));
    }
    // A fruit at exactly 0 s offers the pick yet its button only closes the view.
    if (m_pBangHuiTreeViewForm)
        m_pBangHuiTreeViewForm->setVisible(false);
    if (m_pBangHuiRadioGroup)
        m_pBangHuiRadioGroup->ClearSelect();
    if (water)
        BangHuiWaterAction(m_nBangHuiSelIndex);
}

void CGodTree::BangHuiAutoWaterClick(CWidget* widget)
{
    (void)widget;
    const std::vector<SFruitInfo> dry = m_stBangHuiFruitInfo.vecDry;
    // The position in the dry list is also the icon index, so no offset is added. Entries past the
    // third have no icon and are not watered.
    for (size_t i = 0; i < dry.size() && i < static_cast<size_t>(kDryIcons); ++i)
        if (dry[i].byNeedWater == 1)
            BangHuiWaterAction(static_cast<int>(i));
}

void CGodTree::BangHuiAutoPickClick(CWidget* widget)
{
    (void)widget;
    int most = 0;
    if (!_GuildPickMax(most))
        return;
    // Taken in 64 bits so the subtraction cannot overflow an int. With a limit of 5 and 3 used it
    // is 2; a result of 0 or less only raises the message.
    const long long allowance = static_cast<long long>(most) - m_stBangHuiFruitInfo.nPickCount;
    if (allowance < 1) {
        _RaiseTooManyPicks();
        return;
    }
    const std::vector<SFruitInfo> ripe = m_stBangHuiFruitInfo.vecRipe;
    for (size_t i = 0; i < ripe.size(); ++i) {
        if (ripe[i].nRipeLeftTime >= 1)
            continue;
        // The allowance bounds the list position, not the picks started.
        if (static_cast<long long>(i) + 1 > allowance)
            break;
        BangHuiFruitAction(static_cast<int>(i) + kDryIcons, static_cast<unsigned long long>(ripe[i].llKey));
    }
}

// Only sends the question and closes the detail view. The icons keep their present state until
// ShowBangHuiFruitInfo runs again.
void CGodTree::BangHuiTreeRefurbish(CWidget* widget)
{
    (void)widget;
    SendGuildAsk();
    if (m_pBangHuiTreeViewForm)
        m_pBangHuiTreeViewForm->setVisible(false);
    if (m_pBangHuiRadioGroup)
        m_pBangHuiRadioGroup->ClearSelect();
}

// Starts the pick animation on an icon; nothing is sent yet. The key is stored beside the action,
// because _ReleaseBangHuiPicks needs it once the rise is over. index counts all icons, so ripe
// fruits come in with 3 added.
void CGodTree::BangHuiFruitAction(int index, unsigned long long key)
{
    if (index < 0 || index >= kGuildIcons || !m_bangHui.GetWindow())
        return;
    CStaticText* mark = m_bangHui.Find<CStaticText>(Numbered("static", index + 1, "_txt").c_str());
    CStaticText* caption = m_bangHui.Find<CStaticText>(Numbered("static_txt", index + 1, "").c_str());
    if (!mark || !caption)
        return;
    mark->setVisible(false);
    caption->setVisible(false);
    CCheckbox* icon = m_pBangHuiCheckbox[index];
    SBangHuiShow& show = m_stBangHuiShow[index];
    // A rise still running goes on; the second pick is neither started nor counted.
    if (!icon || (show.pPickAction && !show.pPickAction->isDone()))
        return;
    // A finished action may still be held here. It is released before the pointer is overwritten,
    // otherwise its reference would leak.
    if (show.pPickAction)
        show.pPickAction->release();
    show.pPickAction = nullptr;
    // MoveTo takes an absolute target, so the rise is added to the present position. The icon goes
    // straight up and takes one second.
    engine::Action* rise = engine::MoveTo::create(
        kPickSeconds, engine::Vec2(icon->getPositionX(), icon->getPositionY() + PixelToPhysical(kPickRise)));
    if (!rise)
        return;
    // The extra reference keeps the action alive after the icon has finished with it, so isDone
    // can still be asked later. Each path that clears pPickAction has to release it.
    rise->retain();
    show.pPickAction = rise;
    show.llShowKey = key;
    icon->runAction(rise);
    // Counted only once the action really runs. _ReleaseBangHuiPicks takes one off for each
    // request and refreshes the tree at 0.
    ++m_nBangHuiPickCount;
}

// Starts the floating text that stands for a running watering. The text is a child of the icon, so
// its positions are relative to the icon, and m_pBangHuiWaterNode holds a reference to it until
// the request goes out.
void CGodTree::BangHuiWaterAction(int index)
{
    if (index < 0 || index >= kDryIcons || !m_bangHui.GetWindow())
        return;
    CCheckbox* icon = m_pBangHuiCheckbox[index];
    if (!icon)
        return;
    // A watering started again on the same icon replaces the one running: one text, one request.
    const bool replaced = static_cast<bool>(m_pBangHuiWaterNode[index]);
    if (replaced) {
        m_pBangHuiWaterNode[index]->stopAllActions();
        m_pBangHuiWaterNode[index]->removeFromParentAndCleanup(true);
        m_pBangHuiWaterNode[index].reset();
    }
    const engine::Size& size = icon->getContentSize();
    // Rise, pause and fade take 1.0 + 0.5 + 0.5 = 2 seconds in all, and the request waits for the
    // whole sequence.
    engine::Sequence* rise = engine::Sequence::create(
        engine::MoveTo::create(1.0f, engine::Vec2(size.width / 2, PixelToPhysical(70.f))), engine::Delay::create(0.5f),
        engine::FadeOut::create(0.5f));
    engine::Label* text = engine::Label::create(UIText(103220039), GetFontFormat(), PixelToPhysical(20.f));
    if (!rise || !text) {
        // The replaced watering was already counted and is now gone, so its count is taken back. A
        // first watering that fails here was never counted.
        if (replaced)
            --m_nBangHuiWaterCount;
        return;
    }
    // The tag lets _ReleaseBangHuiWaters ask the text whether this sequence is still running. It
    // must be the same index that the polling loop uses.
    rise->setTag(index);
    text->setColor(engine::Color3B(0, 255, 0));
    text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    text->setPosition(size.width / 2, size.height / 2);
    m_pBangHuiWaterNode[index] = text;
    icon->addChild(text);
    text->runAction(rise);
    // A replacement inherits the count of the watering it replaced, so one icon never counts
    // twice.
    if (!replaced)
        ++m_nBangHuiWaterCount;
}

// Polls the picks and sends a request for each rise that is done; one still running is left for a
// later call. The icon is hidden at once, without waiting for the server's answer.
void CGodTree::_ReleaseBangHuiPicks()
{
    for (int i = 0; i < kGuildIcons; ++i) {
        SBangHuiShow& show = m_stBangHuiShow[i];
        CCheckbox* icon = m_pBangHuiCheckbox[i];
        if (!icon || !show.pPickAction || !show.pPickAction->isDone())
            continue;
        icon->setVisible(false);
        // The id is read from the icon's name at this moment, while the key was stored when the
        // rise began.
        m_llBangHuiFruitID = IdOfName(icon->GetName());
        SendGuildAction(kGuildOpPick, m_llBangHuiFruitID, show.llShowKey);
        show.pPickAction->release();
        show.pPickAction = nullptr;
        show.llShowKey = 0;
        // After three picks the counter goes 3, 2, 1, 0: three pick requests go out, then a single
        // question for the new tree.
        if (--m_nBangHuiPickCount == 0)
            SendGuildAsk();
    }
}

// Does for waterings what _ReleaseBangHuiPicks does for picks, but takes the key from the dry list
// at sending time instead of storing it at the start.
void CGodTree::_ReleaseBangHuiWaters()
{
    for (int b = 0; b < kDryIcons; ++b) {
        CCheckbox* icon = m_pBangHuiCheckbox[b];
        if (!m_pBangHuiWaterNode[b] || !icon)
            continue;
        const unsigned long long id = IdOfName(icon->GetName());
        // Only a fruit still dry is watered: one that left the dry list has no key here.
        unsigned long long key = 0;
        for (const SFruitInfo& fruit : m_stBangHuiFruitInfo.vecDry)
            if (static_cast<unsigned long long>(fruit.llFruitID) == id) {
                key = static_cast<unsigned long long>(fruit.llKey);
                break;
            }
        // The sequence carries the icon's index as its tag.
        if (key == 0 || m_pBangHuiWaterNode[b]->getActionByTag(b))
            continue;
        // The text is detached from the icon first and the held reference dropped after it. The
        // empty slot then tells BangHuiWaterAction that no watering is running on this icon.
        m_pBangHuiWaterNode[b]->removeFromParentAndCleanup(true);
        m_pBangHuiWaterNode[b].reset();
        // The selection gives way only to a request sent: a watering still running leaves it.
        m_llBangHuiFruitID = id;
        SendGuildAction(kGuildOpWater, id, key);
        if (--m_nBangHuiWaterCount == 0)
            SendGuildAsk();
    }
}

// Drops every running animation without sending its request. Both kinds of held reference end
// here, the retained pick actions and the water texts, so it has to run before the icons they
// belong to are gone.
void CGodTree::_ReleaseBangHuiAnimations()
{
    _RemoveHint(m_pBangHuiWaterHint);
    _RemoveHint(m_pBangHuiPickHint);
    for (int i = 0; i < kGuildIcons; ++i) {
        SBangHuiShow& show = m_stBangHuiShow[i];
        if (show.pPickAction) {
            // The icon stops its actions before the held reference is released, so no rise goes on
            // moving an icon whose slot is already cleared.
            if (m_pBangHuiCheckbox[i])
                m_pBangHuiCheckbox[i]->stopAllActions();
            show.pPickAction->release();
        }
        show.pPickAction = nullptr;
        show.llShowKey = 0;
    }
    for (engine::RefPtr<engine::Node>& node : m_pBangHuiWaterNode) {
        if (node) {
            node->stopAllActions();
            node->removeFromParentAndCleanup(true);
        }
        node.reset();
    }
}

}  // namespace Dax
