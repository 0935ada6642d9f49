/*
 * Answers a host's questions about what the player currently sees, as short numbers or as plain
 * text. The exported functions fetch singletons and panels, and small helpers build a line for one
 * window or feature, returning an empty string when it is not open. valto_hudSummary joins these
 * lines into one text. Panels come from FindPanel by name and are cast statically, so a name has
 * to stay paired with the class it is cast to. The text functions share one buffer rule: copy at
 * most size bytes including the terminator, and return the full length.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/DrawRecorder.h"
#include "Engine/Sprite.h"
#include "Kernel/AppDelegate.h"
#include "Logic/ChatLogic/ChatLine.h"
#include "Logic/ChatLogic/ChatPrompt.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CMarquee.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/CProphetNotifyUI.h"
#include "ShowObject/Notice/GameNotice.h"
#include "ShowObject/GameGuide.h"
#include "ShowObject/PlayerDieUI.h"
#include "Logic/Mail/MailLogic.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Pet/PetUILogic.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/BackPackageUILogic.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/TaskUI/TaskTrackShow.h"
#include "Eneity/PlayHorseInfo.h"
#include "Logic/Mount/HorseLayerUp.h"
#include "Logic/Mount/HorseLogic.h"
#include "Config/BuffDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Buff/DeBuffLogic.h"
#include "Logic/Skill/SkillGridUI.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/FourBeasts/FourBeastsLogic.h"
#include "Logic/GodTree/GodTree.h"
#include "Logic/EquipLogic/Melting.h"
#include "Logic/StarArray/LegendWeaponUI.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/Team/TeamMainUI.h"
#include "Logic/CharacterPanel/RoleUILogic.h"
#include "Logic/OtherPlayer/SeeOtherInfo.h"
#include "Logic/Shop/ShopUI.h"
#include "Logic/Stall/StallLogic.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/ProtectLection/ProtectLectionUI.h"
#include "Logic/zone/ScenarioZoneUINew.h"
#include "Logic/zone/ScenarioZoneMonsterUI.h"
#include "Logic/zone/ZoneManager.h"
#include "Logic/activity_zones/ZoneActivityInfo.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Logic/CountryLogic/CountryInterface.h"
#include "Logic/Package/CItemIconBox.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/TempletMgr.h"
#include "Eneity/Monster.h"
#include "SDK/gui/CStaticImage.h"
#include "Engine/ProgressTimer.h"
#include "Utility/Utility.h"
#include "World/CGameWorld.h"
#include "World/CMainLogic.h"

extern "C" int valto_widgetCentre(const char* name, float* x, float* y)
{
    Dax::CWidgetMgr* windows = Dax::CWidgetMgr::GetInstance();
    // The output pointers are checked too, since both are written on success. On any 0 result they
    // are left untouched.
    if (!name || !x || !y || !windows)
        return 0;
    Dax::CWidget* widget = windows->FindShownWidget(name);
    if (!widget)
        return 0;
    const engine::Size& size = widget->getContentSize();
    // The centre is taken in the widget's own space and then converted, so parent positions and
    // scales are included. A widget of 100 by 40 starts from the local point (50, 20).
    engine::Vec2 world = widget->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    engine::Vec2 view = engine::Director::getInstance()->convertToUI(world);
    *x = view.x;
    *y = view.y;
    return 1;
}

namespace {

// At most this many picture names per window; the rest are counted.
const size_t kPicturesShown = 6;

// Climbs the parent chain from the node. The root counts as being under itself, and a null node
// gives false.
bool Under(const engine::Node* node, const engine::Node* root)
{
    for (const engine::Node* n = node; n; n = n->getParent())
        if (n == root)
            return true;
    return false;
}

// The text widget a draw belongs to (a text's font draws glyph sprites), or null.
const Dax::CStaticText* TextOf(const engine::Node* node, const engine::Node* root)
{
    // Stops below the root, so the window itself is not tested. The nearest text on the way up
    // wins when texts are nested.
    for (const engine::Node* n = node; n && n != root; n = n->getParent())
        if (const Dax::CStaticText* text = dynamic_cast<const Dax::CStaticText*>(n))
            return text;
    return nullptr;
}

std::string WindowLine(const Dax::CWidgetForm& form, const std::vector<engine::DrawOp>& ops)
{
    // Dividing by the physical size of one design pixel turns a position back into design units:
    // with a unit of 1.5, an x of 300 prints as 200. A unit of 0 or less leaves the position as it
    // is.
    const float unit = PixelToPhysical(1.f);
    char head[160];
    std::snprintf(head, sizeof head, "  %s at (%.0f, %.0f):", form.GetName().c_str(),
                  unit > 0.f ? form.getPositionX() / unit : form.getPositionX(),
                  unit > 0.f ? form.getPositionY() / unit : form.getPositionY());
    std::vector<const Dax::CStaticText*> texts;
    std::vector<std::string> pictures;
    size_t glyphs = 0, drawn = 0;
    // The list covers the whole frame, so it is filtered for this window first. Pictures keep the
    // order in which they were drawn.
    for (const engine::DrawOp& op : ops) {
        if (!Under(op.node, &form))
            continue;
        ++drawn;
        if (const Dax::CStaticText* text = TextOf(op.node, &form)) {
            // A text draws one sprite per glyph. The glyphs are only counted, and the text is
            // stored once however many glyphs it has. Draws of another kind below a text fall
            // through to the pictures.
            if (op.kind == "sprite") {
                ++glyphs;
                if (std::find(texts.begin(), texts.end(), text) == texts.end())
                    texts.push_back(text);
                continue;
            }
        }
        // A label is listed even when its detail is empty. Any other draw without a detail is left
        // out of the list but still counts as drawn.
        if (op.kind == "label")
            pictures.push_back("label \"" + op.detail + "\"");
        else if (!op.detail.empty())
            pictures.push_back(op.kind + " " + op.detail);
    }
    std::string line = head;
    // Decided by the count of draws and not by the lists, because a window may have drawn only
    // things without a detail.
    if (drawn == 0)
        return line + " nothing drawn";
    for (const Dax::CStaticText* text : texts)
        line += " \"" + text->GetText() + "\"";
    if (glyphs)
        line += " (" + std::to_string(glyphs) + " glyphs)";
    // With eight pictures, the first six are listed after a semicolon and the line ends in "and 2
    // more".
    for (size_t i = 0; i < pictures.size() && i < kPicturesShown; ++i)
        line += (i == 0 ? "; " : ", ") + pictures[i];
    if (pictures.size() > kPicturesShown)
        line += " and " + std::to_string(pictures.size() - kPicturesShown) + " more";
    return line;
}

// The country window's sand-field tab while it is open: how many battles its list holds and
// how many are open, the battle chosen (the next one once the record came) with its row's
// caption, that battle's bosses from the zone table and the items of its reward strip.
std::string SandFieldTabLine()
{
    // Empty unless the logic, its main form and the battle list all exist, so a closed tab adds
    // nothing to the summary.
    const Dax::CShaChangeBaiZhanLogic* sand = Dax::CShaChangeBaiZhanLogic::GetInstance();
    Dax::CWidgetForm* list = sand ? sand->GetBossList() : nullptr;
    if (!sand || !sand->GetMainForm() || !list)
        return std::string();
    int rows = 0, open = 0;
    for (engine::Node* child : list->getChildren()) {
        const Dax::CWidget* row = dynamic_cast<const Dax::CWidget*>(child);
        // The list may hold other children, so a row is recognised by its name prefix. A name
        // shorter than the prefix compares unequal and is skipped.
        if (!row || row->GetName().compare(0, std::strlen(Dax::CShaChangeBaiZhanLogic::kBossRowPrefix),
                                           Dax::CShaChangeBaiZhanLogic::kBossRowPrefix) != 0)
            continue;
        ++rows;
        // An enabled row stands for an open battle.
        open += row->GetIsEnable() ? 1 : 0;
    }
    const int chosen = sand->GetSelectZoneID();
    std::string line = "sand field: tab open, " + std::to_string(rows) + " battles listed, " + std::to_string(open) +
                       " open; next battle " + std::to_string(sand->GetNextZoneID()) + ", chosen " +
                       std::to_string(chosen);
    // Row names end in a zero-based index: a chosen zone two above kScbzFirstZone looks for the
    // prefix followed by 2. If there is no such row, the caption is left out and the line goes on.
    Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(
        list->GetChild(Dax::CShaChangeBaiZhanLogic::kBossRowPrefix + std::to_string(chosen - Dax::kScbzFirstZone)));
    if (const Dax::CButton* caption = row ? dynamic_cast<const Dax::CButton*>(row->GetChild("currency_btn211")) : nullptr)
        line += " \"" + caption->GetText() + "\"";
    line += "; bosses";
    const Dax::ZoneDataMgr* zones = Dax::ZoneDataMgr::GetInstance();
    const Dax::SActivityResData* zone = zones ? zones->GetZoneData(chosen) : nullptr;
    Dax::CTempletMgr* templates = Dax::CTempletMgr::GetInstance();
    std::string bosses;
    // The zone keeps its bosses as one comma-separated string. Without a zone record the loop runs
    // over an empty list and the line says "none".
    for (const std::string& id : zone ? StrSplit(zone->strBoss, ",") : std::vector<std::string>()) {
        const int bossId = StringToInt(id.c_str());
        const Dax::CMonster* boss =
            templates ? dynamic_cast<const Dax::CMonster*>(
                            templates->GetTempletObj(Dax::ECT_MONSTER, static_cast<unsigned int>(bossId)))
                      : nullptr;
        // The id is printed even when no monster template matches; only the name is then missing.
        bosses += " " + std::to_string(bossId) + (boss ? " \"" + boss->GetName() + "\"" : std::string());
    }
    line += (bosses.empty() ? std::string(" none") : bosses) + "; reward strip";
    std::string strip;
    // Null icons and icons without a bound item are skipped, so the strip lists filled cells only.
    for (Dax::CItemIconBox* icon : sand->GetRewardIcons())
        if (Dax::CItem* item = icon ? icon->GetBindingItem() : nullptr)
            strip += std::string(strip.empty() ? " " : ", ") + "\"" + item->GetItemName() + "\" x" +
                     std::to_string(item->GetItemCurrentNum());
    // The line brings its own newline. That lets the summary append it, or the empty string of a
    // closed tab, without a test.
    return line + (strip.empty() ? std::string(" empty") : strip) + "\n";
}

// The story window while it is open: the titles of its strip in list order, each with its
// name, the star images shown and its entry-count text, and the zone chosen.
std::string StoryZoneLine(Dax::CGameWorld& world)
{
    const auto* story =
        static_cast<const Dax::CScenarioZoneUINew*>(world.GetUILogic().FindPanel("m_pScenarioZoneUINew"));
    const Dax::ZoneDataMgr* table = Dax::ZoneDataMgr::GetInstance();
    // The zone table is needed as well as the window, because the titles are found by the zone ids
    // of the table.
    if (!story || !story->GetWindow() || !table)
        return std::string();
    std::vector<Dax::SActivityResData*> zones;
    table->GetZoneData_Type(1, &zones);
    // A missing label and a hidden one both give an empty text, which prints as a pair of quotes.
    auto shownText = [](Dax::CWidgetForm* title, const char* name) {
        const auto* label = dynamic_cast<const Dax::CStaticText*>(title->GetChild(name));
        return label && label->isVisible() ? label->GetText() : std::string();
    };
    std::string titles;
    int count = 0;
    for (const Dax::SActivityResData* zone : zones) {
        // A zone of the table without a title in the window is skipped, so the count is that of
        // the titles and can be lower than the number of zones.
        Dax::CWidgetForm* title = story->GetTitle(zone->nZoneId);
        if (!title)
            continue;
        ++count;
        int stars = 0;
        // The stars are three separate images, and the visible ones are counted. With the first
        // two shown and the third hidden, the title has 2 stars.
        for (const char* name : {"currency_icon_fullstar1", "currency_icon_fullstar2", "currency_icon_fullstar3"}) {
            const auto* star = dynamic_cast<const Dax::CStaticImage*>(title->GetChild(name));
            stars += star && star->isVisible() ? 1 : 0;
        }
        titles += "; \"" + shownText(title, "static_txt_mc") + "\" " + std::to_string(stars) + " stars \"" +
                  shownText(title, "static_txt_cs") + "\"";
    }
    return "story zone: window open, " + std::to_string(count) + " titles" + titles + "; chosen " +
           std::to_string(story->GetSelectZoneID()) + "\n";
}

// A text widget of a window as drawn: its text in quotes, or none when it is missing or hidden.
std::string QuotedShownText(Dax::CWidgetForm* form, const char* name)
{
    // The bare word none means missing or hidden, while a visible text that is empty gives a pair
    // of quotes. Readers of the line can tell the two apart.
    const auto* text = dynamic_cast<const Dax::CStaticText*>(form->GetChild(name));
    return text && text->isVisible() ? "\"" + text->GetText() + "\"" : std::string("none");
}

// The country window while its court page is up: the six posts' holders as drawn (king,
// queen, marquis, chancellor, censor, marshal), the royal-city guild and the war's opening text.
std::string CountryCourtLine(Dax::CGameWorld& world)
{
    const auto* country =
        static_cast<const Dax::CCountryInterface*>(world.GetUILogic().FindPanel("m_pCountryInterface"));
    // Each lookup depends on the one before it: panel, window, then court page. A break anywhere
    // ends in the empty line below.
    Dax::CWidgetForm* window = country ? country->GetWindow() : nullptr;
    // The tab shows one page and hides the others.
    const auto* court = window ? dynamic_cast<const Dax::CWidgetForm*>(window->GetChild("kingform")) : nullptr;
    if (!court || !court->isVisible())
        return std::string();
    auto shown = [window](const char* name) { return QuotedShownText(window, name); };
    // Pairs the word printed with the widget it is read from. The posts appear in the order of
    // this table.
    static const struct {
        const char* post;
        const char* widget;
    } kPosts[] = {{"king", "static_txt_king"},           {"queen", "static_txt_queen"},
                  {"marquis", "static_txt_liehou"},      {"chancellor", "static_txt_chengxiang"},
                  {"censor", "static_txt_yushi"},        {"marshal", "static_txt_taiwei"}};
    std::string line = "country: court page open";
    // The widgets are looked up from the window, not from the court page found above; that page
    // only decides whether there is a line at all.
    for (const auto& p : kPosts)
        line += std::string("; ") + p.post + " " + shown(p.widget);
    return line + "; guild " + shown("static_txt_bangpai") + "; war " + shown("static_txt_shuoming") + "\n";
}

// The story zone's monster HUD while the hero is in the zone: the zone, the picked goal
// monster's name, its kill progress and the damage figure as drawn.
std::string StoryZoneHudLine(Dax::CGameWorld& world)
{
    const auto* hud =
        static_cast<const Dax::CScenarioZoneMonsterUI*>(world.GetUILogic().FindPanel("m_pScenarioZoneMonsterUI"));
    Dax::CWidgetForm* form = hud ? hud->GetForm() : nullptr;
    // The form exists only while the HUD is up, so its absence is the sign that there is nothing
    // to report.
    if (!form)
        return std::string();
    auto shown = [form](const char* name) { return QuotedShownText(form, name); };
    const Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
    const Dax::CZoneBase* zone = zones ? zones->GetCurZoneObj() : nullptr;
    // Zone 0 is printed when no zone object is current. The three texts are read as drawn, so a
    // hidden one appears as none.
    return "story zone HUD: zone " + std::to_string(zone ? zone->GetZoneID() : 0) + ", monster " +
           std::to_string(hud->GetSelected()) + " " + shown("static_txt_mc") + " killed " + shown("static_txt_sl") +
           ", damage " + shown("static_txt4") + "\n";
}

// The dungeon panel while it is open: its titles in list order (name, open times, entries
// left), the selected zone's name and shown reward rows (label and amount), and the amounts
// of the daily totals' cells in strip order.
std::string DungeonPanelLine(Dax::CGameWorld& world)
{
    const auto* panel =
        static_cast<const Dax::CZoneActivityInfo*>(world.GetUILogic().FindPanel("m_pZoneActivityInfo"));
    Dax::CWidgetForm* window = panel ? panel->GetWindow() : nullptr;
    // The open window is required because the titles, the selected name and the rewards are read
    // from it and its panel.
    if (!window)
        return std::string();
    // A title's open times run over lines: one line here.
    auto shown = [](const Dax::CStaticText* text) {
        std::string s = text && text->isVisible() ? text->GetText() : std::string();
        // Carriage returns are dropped and line feeds become slashes, so "10:00\r\n12:00" prints
        // as "10:00/12:00". Without this, one title would spread over several lines of the
        // summary.
        s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
        std::replace(s.begin(), s.end(), '\n', '/');
        return "\"" + s + "\"";
    };
    std::string line = "dungeon panel: window open, " + std::to_string(panel->GetTitles().size()) + " titles";
    // The parts are stored pointers, and the helper prints a null or hidden one as an empty pair
    // of quotes, which keeps three fields for a title.
    for (const Dax::SActivityTitle& title : panel->GetTitles())
        line += "; " + shown(title.pName) + " " + shown(title.pTime) + " " + shown(title.pCount);
    const Dax::SSingleActivityProfit& profit = panel->GetProfit();
    line += "; selected " + std::to_string(profit.nZoneId) + " " +
            shown(dynamic_cast<const Dax::CStaticText*>(window->GetChild("static_txt_fbmc"))) + ", rewards";
    std::string rewards;
    // A reward row counts only while its frame is visible. The amount is optional and is left out
    // when the row has no such widget.
    for (const Dax::SImageStc& row : profit.rows)
        if (row.pFrame && row.pFrame->isVisible())
            rewards += " " + shown(row.pName) + (row.pAmount ? " " + shown(row.pAmount) : std::string()) + ",";
    // Each reward ends in a comma, so the last character is cut off. The empty case is tested
    // first because there would be nothing to cut.
    line += rewards.empty() ? std::string(" none") : rewards.substr(0, rewards.size() - 1);
    line += "; daily totals";
    std::string totals;
    // Children that are not forms are passed over. A cell without its text still prints a pair of
    // quotes, so the position in the list matches that of the cell.
    if (Dax::CWidgetForm* strip = panel->GetTotalsStrip())
        for (engine::Node* child : strip->getChildren())
            if (Dax::CWidgetForm* cell = dynamic_cast<Dax::CWidgetForm*>(child))
                totals += " " + shown(dynamic_cast<const Dax::CStaticText*>(cell->GetChild("static_txt_11")));
    return line + (totals.empty() ? std::string(" none") : totals) + "\n";
}

// The main-screen chat strip's lines, newest first: each line's texts in reading order
// (rows from the top, left to right), a horn line's scrolling text last.
void ChatStripLines(Dax::CGameWorld& world, std::vector<std::string>& lines)
{
    const auto* strip = static_cast<const Dax::CChatPrompt*>(world.GetUILogic().FindPanel("m_pChatPrompt"));
    if (!strip)
        return;
    // Indexed by the strip number in the loop below, so it needs a name for each strip, in the
    // same order.
    static const char* const kNames[] = {"chat", "system", "horn"};
    for (int which = 0; which < Dax::CChatPrompt::kStripCount; ++which) {
        for (const Dax::CChatLine* line : strip->GetStrip(which).lines) {
            std::vector<const Dax::CStaticText*> texts;
            std::string scrolling;
            // Only direct children are looked at. A scrolling text sits inside a marquee's
            // container, so it is collected apart and stays out of the sorting.
            for (const engine::Node* child : line->getChildren()) {
                if (const auto* text = dynamic_cast<const Dax::CStaticText*>(child))
                    texts.push_back(text);
                else if (const auto* marquee = dynamic_cast<const Dax::CMarquee*>(child))
                    if (const auto* text = dynamic_cast<const Dax::CStaticText*>(marquee->GetContainer()))
                        scrolling = text->GetText();
            }
            // The y axis points up, so the larger y comes first, and within a row the smaller x.
            // Texts at (60, 40), (10, 20) and (10, 40) come out as (10, 40), (60, 40), (10, 20).
            // The stable sort keeps child order for equal positions.
            std::stable_sort(texts.begin(), texts.end(), [](const Dax::CStaticText* a, const Dax::CStaticText* b) {
                return a->getPositionY() != b->getPositionY() ? a->getPositionY() > b->getPositionY()
                                                              : a->getPositionX() < b->getPositionX();
            });
            std::string shown;
            for (const Dax::CStaticText* text : texts)
                shown += text->GetText();
            // The texts are joined without separators, and a line without any text is still listed
            // with its strip's name.
            lines.push_back(std::string("  chat strip (") + kNames[which] + "): " + shown + scrolling);
        }
    }
}

// The tutorial's unlock announcement while it stands and the bubbles of its shown
// steps; the death dialog's countdown digits while it shows.
void GuideLines(std::string& text)
{
    if (Dax::CGameGuide* guide = Dax::CGameGuide::GetInstance()) {
        Dax::CActivationSystem* gate = guide->GetActivation();
        // The id is -1 without an activation system, so the test for 0 or more below also
        // guarantees that gate is not null.
        const int id = gate ? gate->GetCurrentId() : -1;
        if (id >= 0 && gate->GetPanel() && gate->GetPanel()->isVisible()) {
            const Dax::ActivationData* record = gate->GetData(id);
            // The function's number is printed even without a record; only the quoted text is then
            // left out.
            text += "  unlock announcement: function " + std::to_string(id) +
                    (record ? " \"" + record->strInfo + "\"" : std::string()) + "\n";
        }
        for (int step : guide->GetShownIds()) {
            // A step may have no display or a display without a bubble. Either one, or a bubble
            // without the text widget, adds no line.
            const Dax::CloseEffect* shown = guide->GetDisplay(step);
            const Dax::CStaticText* words =
                shown && shown->pBubble ? dynamic_cast<const Dax::CStaticText*>(shown->pBubble->GetChild("txt_wenzi"))
                                        : nullptr;
            if (words)
                text += "  tutorial bubble " + std::to_string(step) + ": \"" + words->GetText() + "\"\n";
        }
    }
    const Dax::CPlayerDieUI* dialog = Dax::CPlayerDieUI::GetInstance();
    if (dialog && dialog->IsShown()) {
        // "currency_no_1_2.png currency_no_1_9.png" shows as "2 9".
        std::string digits;
        const std::string images = dialog->GetDigitImages();
        // Takes the single character before each ".png". The test for a position above 0 keeps at
        // - 1 from going below the start of the string, and the next search begins one character
        // further so that the same match is not found again.
        for (size_t at = images.find(".png"); at != std::string::npos && at > 0; at = images.find(".png", at + 1))
            digits += (digits.empty() ? "" : " ") + images.substr(at - 1, 1);
        text += "  death dialog: countdown " + digits + "\n";
    }
}

// The task tracker as the player reads it: the kind it follows, its three lines, and the
// book's current main task; empty without a tracker window.
std::string TaskTrackerLine(Dax::CGameWorld& world)
{
    // Returns the line without a newline, unlike the window lines above; valto_hudSummary adds it
    // and valto_taskTrackerLine hands the text out as it is.
    const Dax::CTaskTrackShow* tracker =
        static_cast<const Dax::CTaskTrackShow*>(world.GetUILogic().FindPanel("m_pTaskTrackShow"));
    Dax::CWidgetForm* form = tracker ? tracker->GetForm() : nullptr;
    if (!form)
        return std::string();
    // Visibility is not tested here: the texts are reported even while the tracker is hidden,
    // which the end of the line marks. A missing widget gives a pair of quotes.
    auto line = [form](const char* name) {
        const Dax::CStaticText* text = dynamic_cast<const Dax::CStaticText*>(form->GetChild(name));
        return "\"" + (text ? text->GetText() : std::string()) + "\"";
    };
    std::string text = "task tracker: ";
    Dax::CRoleTask* book = Dax::CRoleTask::GetInstance();
    text += book ? "kind " + std::to_string(static_cast<int>(book->GetTrackTaskType())) : std::string("no book");
    // The widget numbers do not follow the reading order: the third text comes first, then the
    // first and the second.
    text += ", " + line("static_txt3") + " " + line("static_txt1") + " " + line("static_txt2");
    const Dax::MainTaskInfo* main = book ? book->GetMainTask() : nullptr;
    if (main)
        text += ", main task " + std::to_string(main->taskId);
    if (!tracker->IsShown())
        text += " (hidden)";
    return text;
}

// The battle skill grid on a line of its own: which set shows, then each slot's skill
// ("-" empty), "*" on the default skill's button and the running mask's share in percent.
// A piece's appended attributes as " (type grade, ...)": what a smelt raises.
std::string SmeltedGrades(const Dax::CEquipment& piece)
{
    // The opening bracket is added with the first attribute and the closing one at the end.
    // Attributes 1 with 3 and 4 with 2 give " (1 3, 4 2)", and a piece without any gives an empty
    // string with no brackets.
    std::string grades;
    for (const auto& attribute : piece.GetExpandAttrOriginal())
        grades += std::string(grades.empty() ? " (" : ", ") + std::to_string(attribute.first) + " " +
                  std::to_string(attribute.second);
    return grades.empty() ? grades : grades + ")";
}

std::string SkillGridLine(Dax::CGameWorld& world)
{
    const Dax::CGameUILogic& hub = world.GetUILogic();
    std::string slots;
    int shownSet = 0;
    for (int i = 0; i < Dax::CGameUILogic::kSkillGridCount; ++i) {
        const Dax::CSkillGridUI* button = hub.GetSkillGrid(i);
        // Buttons that are not built yet are skipped. When none has a form, the whole line is left
        // out.
        if (!button || !button->GetForm())
            continue;
        // Indexes 0 to 4 belong to set 1 and the later ones to set 2. The last enabled button
        // decides, and 0 stays when none is enabled.
        if (button->GetIsEnable())
            shownSet = i < 5 ? 1 : 2;
        // Skill id 0 means an empty slot. Slot 3 with skill 1201, chosen as default and with 42.9
        // percent of its mask left, prints as "3:1201*~42%", since the cast drops the fraction.
        const int skill = button->GetCurrentSkillID();
        slots += " " + std::to_string(button->GetSlot()) + ":" + (skill ? std::to_string(skill) : std::string("-"));
        if (button->GetSelect())
            slots += "*";
        const engine::ProgressTimer* mask = button->GetCoolMask();
        // A mask object can exist without a cool-down. It counts as running only while it is
        // attached to a parent and has an action.
        if (mask && mask->getParent() && mask->numberOfRunningActions() > 0)
            slots += "~" + std::to_string(static_cast<int>(mask->getPercentage())) + "%";
    }
    if (slots.empty())
        return std::string();
    return "skill grid: set " + std::to_string(shownSet) + "," + slots + "\n";
}

} // namespace

extern "C" int valto_taskTrackerLine(char* out, int size)
{
    CMainLogic* logic = CMainLogic::GetInstance();
    // The cast gives null for a missing world and for a world of another class; both lead to the 0
    // below.
    Dax::CGameWorld* world = logic ? dynamic_cast<Dax::CGameWorld*>(logic->GetWorld()) : nullptr;
    const std::string text = world ? TaskTrackerLine(*world) : std::string();
    if (text.empty())
        return 0;
    // A null buffer or a size of 0 skips the copy, so a caller can ask for the length first and
    // then bring a buffer of that length plus one. For a text of 50 bytes and a size of 20, 19
    // bytes and the terminator are written and 50 is returned.
    if (out && size > 0) {
        const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
    }
    // The length is held to the largest int so that the cast cannot turn negative.
    return static_cast<int>(std::min<size_t>(text.size(), 0x7fffffff));
}

extern "C" int valto_hudSummary(char* out, int size)
{
    CMainLogic* logic = CMainLogic::GetInstance();
    Dax::CGameWorld* world = logic ? dynamic_cast<Dax::CGameWorld*>(logic->GetWorld()) : nullptr;
    Dax::CWidgetMgr* windows = Dax::CWidgetMgr::GetInstance();
    // The head is the first piece of the hub's start: the HUD is up once it is there.
    if (!world || !windows || !world->GetUILogic().FindPanel("m_pMasterHeadLogic"))
        return 0;
    // The recorder's list is held by reference and shared by all the window lines, each of which
    // searches it for its own draws.
    const std::vector<engine::DrawOp>& ops = engine::DrawRecorder::getInstance().ops();
    std::vector<std::string> lines;
    // Only direct children of the window manager that are forms and visible count as windows. The
    // lines are collected first because the count goes at the top.
    for (engine::Node* child : windows->getChildren()) {
        const Dax::CWidgetForm* form = dynamic_cast<const Dax::CWidgetForm*>(child);
        if (form && form->isVisible())
            lines.push_back(WindowLine(*form, ops));
    }
    std::string text = std::to_string(lines.size()) + " visible windows\n";
    for (const std::string& line : lines)
        text += line + "\n";
    // The notices: the announcement scrolls outside the registry.
    if (const Dax::CGameNotice* notices = Dax::CGameNotice::GetInstance()) {
        // Taken from the notice object directly, as the window loop above cannot find it.
        if (notices->IsMarqueePlaying())
            text += "  marquee: \"" + notices->GetMarqueeText() + "\"\n";
        for (const Dax::ShowTishiData* row : notices->GetReportRows())
            text += "  report row " + std::to_string(row->nRow) + ": \"" + row->strText + "\"\n";
    }
    GuideLines(text);
    text += SkillGridLine(*world);
    std::vector<std::string> chat;
    ChatStripLines(*world, chat);
    for (const std::string& line : chat)
        text += line + "\n";
    // The mails the server listed, with the first text of each detail received.
    if (const Dax::CMailLogic* mail =
            static_cast<const Dax::CMailLogic*>(world->GetUILogic().FindPanel("m_pMailLogic"))) {
        text += "mails: " + std::to_string(mail->GetMailIds().size()) + " listed";
        for (unsigned long long id : mail->GetMailIds()) {
            // The list of ids and the details are separate: a mail can be listed before its detail
            // is there, which prints as "(no detail yet)".
            const Dax::MailDetailInfo* detail = mail->GetDetail(id);
            text += "; " + std::to_string(id) +
                    (detail ? " \"" + detail->strFirst + "\" with " + std::to_string(detail->vecItems.size()) +
                                  " attachments"
                            : std::string(" (no detail yet)"));
        }
        text += "\n";
    }
    // The hero's pets in template order, and the pet window's rows while it is open.
    if (Dax::CPetDataMgr* pets = Dax::CPetDataMgr::GetInstance()) {
        // Without any pet the count line is left out altogether, but the pet window below is still
        // reported.
        if (!pets->GetInstDataContainer()->empty()) {
            text += "pets: " + std::to_string(pets->GetInstDataContainer()->size()) + " owned";
            for (const auto& entry : *pets->GetInstDataContainer()) {
                // The name comes from the template data and the level and state from the owned
                // pet. A missing template leaves the name empty and keeps the rest.
                const Dax::CPetTemplateAttribute* record = pets->GetPetTPData(static_cast<unsigned int>(entry.first));
                text += "; " + std::to_string(entry.first) + " \"" + (record ? record->GetName() : std::string()) +
                        "\" level " + std::to_string(entry.second->GetCurLv()) +
                        (entry.second->GetIsFight() ? " fighting" : " resting");
            }
            text += "\n";
        }
        const Dax::CPetUILogic* window =
            static_cast<const Dax::CPetUILogic*>(world->GetUILogic().FindPanel("m_pPetUILogic"));
        if (window && window->GetForm()) {
            text += "pet window: rows";
            for (int id : window->RowsFromTop())
                text += " " + std::to_string(id);
            text += "\n";
        }
    }
    // The bag: used and open cells, each occupied cell's template and count, and the
    // window with its state and cool-downs when it is open.
    if (const Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance()) {
        const Dax::CPackage& cells = bag->GetPackage();
        text += "bag: " + std::to_string(cells.GetUsedSize()) + "/" + std::to_string(cells.GetPackageSize()) + " cells";
        // Cells are numbered from 1, so the last one equals the package size. Empty cells are not
        // printed, and the number before the colon tells where an item lies.
        for (int cell = 1; cell <= cells.GetPackageSize(); ++cell)
            if (Dax::CItem* item = cells.GetItem(cell))
                text += "; " + std::to_string(cell) + ": " + std::to_string(item->GetTempleteId()) + " x" +
                        std::to_string(item->GetItemCurrentNum());
        const auto* window = static_cast<const Dax::CBackPackageUILogic*>(
            world->GetUILogic().FindPanel("m_pBackPackageUILogic"));
        if (window && window->IsOpenedUI()) {
            int cooling = 0;
            for (int cell = 1; cell <= Dax::CBackPackageUILogic::kCells; ++cell) {
                const Dax::SItemIcon* shown = window->GetCell(cell);
                // An icon is cooling while it carries a child with the mask tag. Cells beyond the
                // open part of the bag are not counted, even though the window has a widget for
                // them.
                if (shown && shown->m_pIcon && cell <= cells.GetPackageSize() &&
                    shown->m_pIcon->getChildByTag(Dax::CBackPackageUILogic::kMaskTag))
                    ++cooling;
            }
            text += " (window open, state " + std::to_string(window->GetStatu()) + ", " + std::to_string(cooling) +
                    " cells cooling)";
        }
        text += "\n";
    }
    // The buff bar's count and the debuff row's icons with their countdowns.
    {
        const auto* bar = static_cast<const Dax::CBuffLogic*>(world->GetUILogic().FindPanel("m_pBuffLogic"));
        const auto* row = static_cast<const Dax::CDeBuffLogic*>(world->GetUILogic().FindPanel("m_pDeBuffLogic"));
        // The buff bar and the debuff row are separate panels, and either can be missing without
        // affecting the other.
        text += "buff bar: " + (bar ? std::to_string(bar->GetList().size()) + " buffs" : std::string("none")) +
                (bar && bar->GetPanelForm() ? " (panel open)" : "") + "; debuff row:";
        Dax::CRole* hero = Dax::CRole::GetInstance();
        Dax::CBuffDataMgr* table = Dax::CBuffDataMgr::GetInstance();
        std::string debuffs;
        // A missing row is replaced by an empty list, so the loop body does not need to test it.
        for (const Dax::SDeBuffInfo& entry : row ? row->GetList() : std::vector<Dax::SDeBuffInfo>()) {
            // The name takes two steps: the instance id finds the hero's buff, and its buff id
            // finds the table record. If the hero, the buff, the table or the record is missing,
            // the name prints as "?" while the countdown text is still shown.
            const Dax::SBuffInfo* buff = hero ? hero->GetBuff(static_cast<unsigned long long>(entry.llInstanceId)) : nullptr;
            const Dax::SBuffData* record = buff && table ? table->GetBuffData(buff->nBuffId) : nullptr;
            debuffs += std::string(debuffs.empty() ? " " : "; ") + (record ? record->name : std::string("?")) + " \"" +
                       (entry.m_pBuffTimeText ? entry.m_pBuffTimeText->GetText() : std::string()) + "\"" +
                       (entry.m_pSprite && !entry.m_pSprite->isVisible() ? " (hidden)" : "");
        }
        text += (debuffs.empty() ? std::string(" none") : debuffs) + "\n";
    }
    // The open tips: the equipment tip and the worn piece beside it, by name, instance and origin.
    if (Dax::CTipsMgr* tips = Dax::CSingleton<Dax::CTipsMgr>::GetInstance()) {
        std::string open;
        // Holds references to the manager's two tips, so both are handled by one loop and nothing
        // is copied.
        const struct {
            const char* what;
            Dax::CEquipTips& tip;
        } shown[] = {{"equipment", tips->GetEquipTips()}, {"comparison", tips->GetCompareTips()}};
        // Closed tips are skipped. The line is written even when none is open and then says
        // "none".
        for (const auto& s : shown)
            if (s.tip.IsOpen())
                open += std::string(open.empty() ? " " : "; ") + s.what + " \"" + s.tip.GetItemName() + "\" #" +
                        std::to_string(s.tip.GetInstanceId()) + " from " + std::to_string(s.tip.GetFrom());
        text += "tips:" + (open.empty() ? std::string(" none") : open) + "\n";
    }
    // The to-do list in list order (the panel's top row last) and what its button announces.
    if (const Dax::CPresageLogic* todo = Dax::CPresageLogic::GetInstance()) {
        text += "to-do: " + std::to_string(todo->GetDataCount()) + " entries";
        for (const Dax::presageData& entry : todo->GetAllUserData())
            text += "; " + std::to_string(entry.SubType) + " \"" + entry.text + "\"";
        const Dax::CProphetNotifyUI* button =
            static_cast<const Dax::CProphetNotifyUI*>(world->GetUILogic().FindPanel("m_pProphetNotifyUI"));
        // The button's announcement is added only while it is visible; the entries above are
        // listed either way.
        if (button && button->GetButton() && button->GetButton()->isVisible())
            text += "; button " + std::to_string(button->GetShownSubType()) + " \"" +
                    button->GetButton()->GetStrImage() + "\"";
        text += "\n";
    }
    // The hero's mount record and the advancement window when it is open.
    if (Dax::CRole* hero = Dax::CRole::GetInstance()) {
        // The cast yields null for a missing record or one of another class, and then no mount
        // line is written.
        if (const auto* horse = dynamic_cast<const Dax::SRoleHorseInfo*>(hero->GetHorseInfo())) {
            text += "mount: stage " + std::to_string(horse->nHorseLayer) + ", bless " +
                    std::to_string(hero->GetHorseAdvancedBless());
            const Dax::CHorseLogic* mounts = Dax::CHorseLogic::GetInstance();
            // The panel is reached through the mount logic, not through FindPanel. A null result
            // means it is not open and leaves only the stage and bless value.
            if (const Dax::CHorseLayerUp* panel = mounts ? mounts->GetHorseLayerUp() : nullptr)
                text += "; advancement panel open (state " + std::to_string(panel->GetStatu()) + ")";
            text += "\n";
        }
    }
    // The amulet record, and the window when it is open.
    if (const Dax::CProtectLectionLogic* amulets = Dax::CProtectLectionLogic::GetInstance()) {
        const Dax::AmuletInfo* info = amulets->GetAmuletInfo();
        text += "amulet: stage " + std::to_string(info->amulet_id) + ", bless " + std::to_string(info->bless_value);
        const auto* window =
            static_cast<const Dax::CProtectLectionUI*>(world->GetUILogic().FindPanel("m_pProtectLectionUI"));
        // The window part is added only while its frame exists. The two remarks on the page and
        // the stage-up are independent, so both, one or neither may follow.
        if (window && window->GetFrame())
            text += std::string("; window open") + (window->IsAmuletOpened() ? " with the amulet page" : "") +
                    (window->GetStageUpState() != 0 ? ", stage-up shown" : "");
        text += "\n";
    }
    // The hero's fruit tree while its window is open: its fruits, those to water and to pick.
    if (const auto* tree = static_cast<const Dax::CGodTree*>(world->GetUILogic().FindPanel("m_pGodTree"))) {
        const std::vector<Dax::SFruitInfo>& fruits = tree->GetManFruitInfo().vecFruit;
        if (tree->IsOpened()) {
            int dry = 0, ripe = 0;
            for (const Dax::SFruitInfo& fruit : fruits) {
                // A fruit is dry when its water flag is not 0 and ripe when less than 1 is left of
                // its time, so 0 and below count as ripe. One fruit can be in both counts.
                dry += fruit.byNeedWater != 0 ? 1 : 0;
                ripe += fruit.nRipeLeftTime < 1 ? 1 : 0;
            }
            // The number is that of all the fruits, while the remark on the own tree depends on
            // that form being visible.
            text += "fruit tree: " + std::to_string(fruits.size()) + " fruits, " + std::to_string(dry) + " dry, " +
                    std::to_string(ripe) + " ripe; window open" +
                    (tree->GetMineTreeForm() && tree->GetMineTreeForm()->isVisible() ? " on the own tree" : "") + "\n";
        }
    }
    const std::string tracker = TaskTrackerLine(*world);
    if (!tracker.empty())
        text += tracker + "\n";
    // The four spirit beasts: each state the server listed, and the window with its shown
    // beast and break state when it is open.
    if (const Dax::CFourBeastsLogic* beasts = Dax::CFourBeastsLogic::GetInstance()) {
        text += "four beasts: " + std::to_string(beasts->GetBeastsInfoList().size()) + " states";
        for (const Dax::SBeastsInfo& beast : beasts->GetBeastsInfoList())
            text += "; " + std::to_string(beast.type) + " stage " + std::to_string(beast.level) + " bless " +
                    std::to_string(beast.bless_value);
        // The states are printed whether or not the window is open. Its main form decides if the
        // shown beast and the break state follow.
        if (beasts->GetMainForm())
            text += " (window open on " + std::to_string(beasts->GetCurBeastType()) + ", break state " +
                    std::to_string(static_cast<int>(beasts->GetBreakState())) + ")";
        text += "\n";
    }
    // The legend weapons: the hero's star array, and the window with its page when it is open.
    if (const Dax::CStarArrayLogic* stars = Dax::CStarArrayLogic::GetInstance()) {
        const Dax::SStarArrayInfo& info = stars->GetStarArrayInfo().stInfo;
        text += "legend weapon: star array " + std::to_string(info.nArrayID) + ", bless " + std::to_string(info.nBless) +
                ", " + std::to_string(info.mapStone.size()) + " stones";
        const auto* window =
            static_cast<const Dax::CLegendWeaponUI*>(world->GetUILogic().FindPanel("m_pLegendWeaponUI"));
        if (window && window->GetMainForm()) {
            // Indexed by the page type, so the order has to match its values 0 to 2. Page 1 prints
            // as the cloak page, and a value outside the range prints as "no page" instead of
            // reading past the array.
            static const char* const kPages[] = {"star array", "cloak", "hidden weapon"};
            const int page = window->GetPageType();
            text += std::string("; window open on the ") + (page >= 0 && page <= 2 ? kPages[page] : "no") + " page";
        }
        text += "\n";
    }
    // Equipment growth: the smelting panel while it is open, with its material, the chosen
    // piece and the appended grades of the piece last smelted.
    {
        const auto* melting = static_cast<const Dax::CMelting*>(world->GetUILogic().FindPanel("m_pMelting"));
        if (melting && melting->GetForm()) {
            int pieces = 0;
            // Positions start at 1 and include kPositions. Only the filled ones add to the count.
            for (int position = 1; position <= Dax::CMelting::kPositions; ++position)
                pieces += melting->GetIcon(position) ? 1 : 0;
            text += "growth: smelting panel open, material " + std::to_string(melting->GetMaterialTemplate()) +
                    ", worn pieces in the grid " + std::to_string(pieces) + ", chosen position " +
                    std::to_string(melting->GetChosenPosition());
            Dax::CRole* hero = Dax::CRole::GetInstance();
            // The position last sent is kept apart from the chosen one, so the two can differ.
            // Above 0 it names a real position; otherwise no smelted piece is printed.
            const int sent = melting->GetSentPosition();
            // The piece is fetched from the hero at this moment, so the grades printed are the
            // ones it has now. An empty position leaves the part out.
            if (Dax::CEquipment* piece = hero && sent > 0 ? hero->GetEquipByPositon(sent) : nullptr)
                text += "; smelted position " + std::to_string(sent) + " \"" + piece->GetItemName() + "\"" +
                        SmeltedGrades(*piece);
            text += "\n";
        }
    }
    // The team window while it is open: the hero's team with its members, and the teams
    // the map's list holds.
    {
        const auto* window = static_cast<const Dax::CTeamMainUI*>(world->GetUILogic().FindPanel("m_pTeamMainUI"));
        if (window && window->GetWindow()) {
            const Dax::CRoleTeam* team = Dax::CRoleTeam::GetInstance();
            // Without a team object the count is 0 and no members follow, but the line is still
            // written because the window is open.
            text += "team: window open, " + std::to_string(team ? team->GetMemberInfoVec().size() : 0) + " members";
            if (team)
                for (const Dax::STeamMemberInfo& member : team->GetMemberInfoVec())
                    text += "; \"" + member.strName + "\" level " + std::to_string(member.nLevel);
            const Dax::CCurrentMapTeam* teams = Dax::CCurrentMapTeam::GetInstance();
            text += "; " + std::to_string(teams ? teams->GetCount() : 0) + " teams on the map\n";
        }
    }
    // The NPC shop window while it is open: the tab shown, its goods rows, and what the bag
    // holds of the goods the dialog chose last.
    {
        const auto* shop = static_cast<const Dax::CShopUI*>(world->GetUILogic().FindPanel("m_pShopUI"));
        if (shop && shop->GetWindow()) {
            const int tab = shop->GetSelectedTab();
            int rows = 0;
            // The slots are a fixed range for the tab and may be empty. With 8 slots of which 5
            // hold a row, the line says 5 rows.
            for (int slot = 0; slot < shop->GetRowSlots(tab); ++slot)
                rows += shop->GetRow(tab, slot) ? 1 : 0;
            text += "shop: window open on tab " + std::to_string(tab) + ", " + std::to_string(rows) + " rows";
            if (shop->HasSelectedGoods()) {
                const Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
                // The goods number and the item number are different ids: the first names the
                // shop's offer, the second is what the bag is searched for.
                const int item = shop->GetSelectedGoods().nItemId;
                text += "; chosen goods " + std::to_string(shop->GetSelectedGoods().nGoodsId) + ", the bag holds " +
                        std::to_string(bag ? bag->GetItemNum(item) : 0) + " of item " + std::to_string(item);
            }
            text += "\n";
        }
    }
    // The stall market while it is open: the tab shown, the total and pager as drawn, and the
    // seller of each filled row from the top.
    {
        const auto* market = static_cast<const Dax::CStallLogic*>(world->GetUILogic().FindPanel("m_pStallLogic"));
        if (market && market->GetMainForm()) {
            // Unlike QuotedShownText, this accepts a null form, which a stall row can be, and does
            // not test visibility.
            auto shown = [](Dax::CWidgetForm* form, const char* name) {
                const auto* label = form ? dynamic_cast<const Dax::CStaticText*>(form->GetChild(name)) : nullptr;
                return label ? "\"" + label->GetText() + "\"" : std::string("none");
            };
            text += "stall market: window open on tab " + market->GetCurLable() + ", total " +
                    shown(market->GetMainForm(), "static_txt3") + ", page " +
                    shown(market->GetSearchForm(), "static_txt") + "; sellers";
            std::string sellers;
            for (int row = 0; row < 6; ++row) {
                const std::string seller = shown(market->GetStallRow(row), "static_txt3");
                // An empty row can answer in two ways, with an empty label or with no label at
                // all. Both are left out, so only rows with a seller are listed.
                if (seller != "\"\"" && seller != "none")
                    sellers += (sellers.empty() ? " " : ", ") + seller;
            }
            text += (sellers.empty() ? std::string(" none") : sellers) + "\n";
        }
    }
    // These five return either a whole line with its newline or an empty string, so they can be
    // appended without a test.
    text += CountryCourtLine(*world);
    text += SandFieldTabLine();
    text += StoryZoneLine(*world);
    text += DungeonPanelLine(*world);
    text += StoryZoneHudLine(*world);
    // The whole text has been built by now, whatever the size, so a call that only asks for the
    // length costs as much as one that copies.
    if (out && size > 0) {
        const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
    }
    return static_cast<int>(std::min<size_t>(text.size(), 0x7fffffff));
}

// The hero's panel while it is open: the slots that show a piece, by their icons' names
// without "icon_", the pieces the hero wears and the fight power its reels show. Apart from
// the HUD summary: the mount reminder opens the panel under the windows of earlier steps.
extern "C" int valto_heroPanelLine(char* out, int size)
{
    CMainLogic* logic = CMainLogic::GetInstance();
    Dax::CGameWorld* world = logic ? dynamic_cast<Dax::CGameWorld*>(logic->GetWorld()) : nullptr;
    const auto* panel =
        world ? static_cast<const Dax::CRoleUILogic*>(world->GetUILogic().FindPanel("m_pRoleUILogic")) : nullptr;
    Dax::CRole* hero = Dax::CRole::GetInstance();
    // Both the open window and the hero are needed, since the line compares what the panel draws
    // with what the hero wears.
    if (!panel || !panel->GetWindow() || !hero)
        return 0;
    std::string filled;
    // Walks the window's tree with a list used as a stack, so no recursion is needed however deep
    // the widgets are nested.
    std::vector<const engine::Node*> open = {panel->GetWindow()};
    while (!open.empty()) {
        const engine::Node* node = open.back();
        open.pop_back();
        const auto& kids = node->getChildren();
        // Children go on in reverse because the last one pushed is taken first. For children A and
        // B, B is pushed before A and A is visited first, so the slots come out in tree order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            open.push_back(*it);
        const Dax::CIcon* icon = dynamic_cast<const Dax::CIcon*>(node);
        // The five characters compared are the length of "icon_", and the same five are cut from
        // the name: "icon_7" prints as "7". An icon whose picture is missing or hidden counts as
        // an empty slot.
        if (icon && icon->GetName().compare(0, 5, "icon_") == 0 && icon->GetForeImage() &&
            icon->GetForeImage()->isVisible())
            filled += " " + icon->GetName().substr(5);
    }
    int worn = 0;
    // Positions run from 1 to 10. This count comes from the hero's data and the filled slots from
    // the widgets, so a difference shows that the panel does not match the hero.
    for (int position = 1; position <= 10; ++position)
        worn += hero->GetEquipByPositon(position) ? 1 : 0;
    const std::string text = "hero panel: open; filled slots" + (filled.empty() ? std::string(" none") : filled) +
                             "; worn pieces " + std::to_string(worn) + "; fight power " +
                             std::to_string(hero->GetFightPower()) + "\n";
    if (out && size > 0) {
        const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
    }
    return static_cast<int>(text.size());
}

// The other player's panel while it is open: the name its role tab shows, the fight power
// its digit pictures spell (left to right) and the grade of his mount record.
extern "C" int valto_otherPlayerLine(char* out, int size)
{
    CMainLogic* logic = CMainLogic::GetInstance();
    Dax::CGameWorld* world = logic ? dynamic_cast<Dax::CGameWorld*>(logic->GetWorld()) : nullptr;
    const auto* panel =
        world ? static_cast<const Dax::CSeeOtherInfo*>(world->GetUILogic().FindPanel("m_pSeeOtherInfo")) : nullptr;
    if (!panel || !panel->GetWindow())
        return 0;
    // The digit places are named 1 to 9, then 0 for the tenth.
    static const char* const kPlaces = "1234567890";
    std::string name, digits;
    // Kept apart from the name so that a name widget with an empty text is not reported as "no
    // name".
    bool nameFound = false;
    std::vector<const engine::Node*> open = {panel->GetWindow()};
    // One entry for each digit place, filled by index. The order in which the walk meets the
    // pictures therefore does not matter.
    std::vector<std::string> placed(10);
    while (!open.empty()) {
        const engine::Node* node = open.back();
        open.pop_back();
        // Pushed in plain order, so the last child is visited first. That is enough here, because
        // the digits are placed by name.
        for (const engine::Node* kid : node->getChildren())
            open.push_back(kid);
        const Dax::CWidget* widget = dynamic_cast<const Dax::CWidget*>(node);
        if (!widget)
            continue;
        const std::string wn = widget->GetName();
        // Only the first text widget of this name met on the walk is used; later ones are ignored.
        if (!nameFound && wn == "static_txt1") {
            if (const auto* text = dynamic_cast<const Dax::CStaticText*>(widget)) {
                name = text->GetText();
                nameFound = true;
            }
        }
        const std::string prefix = "currency_no_2_";
        // The name must be the prefix plus exactly one character, which is the digit's place.
        if (wn.size() == prefix.size() + 1 && wn.compare(0, prefix.size(), prefix) == 0) {
            const auto* picture = dynamic_cast<const Dax::CStaticImage*>(widget);
            // The place is the character's index in kPlaces: '1' gives 0 and '0' gives 9. A widget
            // named "currency_no_2_3" showing "currency_no_2_7.png" puts "7" at index 2. The five
            // extra characters in the length test below are the digit and ".png".
            const char* place = std::strchr(kPlaces, wn.back());
            const std::string image = picture ? picture->GetStrImage() : std::string();
            // "currency_no_2_<digit>.png" while the place shows a digit.
            if (place && picture->isVisible() && image.size() == prefix.size() + 5 &&
                image.compare(0, prefix.size(), prefix) == 0)
                placed[static_cast<size_t>(place - kPlaces)] = image.substr(prefix.size(), 1);
        }
    }
    // Places without a digit are empty strings and vanish when joined: 4, 0 and 7 in the first
    // three places give "407".
    for (const std::string& d : placed)
        digits += d;
    const std::string text = "other player: " + (nameFound ? name : std::string("no name")) + "; fight power " +
                             (digits.empty() ? std::string("no digits") : digits) + "; mount grade " +
                             std::to_string(panel->GetOthersHorseInfo().nHorseGrade) + "\n";
    if (out && size > 0) {
        const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
    }
    return static_cast<int>(text.size());
}

extern "C" int valto_deathDialogUp()
{
    // A dialog that was never created counts as not shown, so the answer is 0 in both cases.
    const Dax::CPlayerDieUI* dialog = Dax::CPlayerDieUI::GetInstance();
    return dialog && dialog->IsShown() ? 1 : 0;
}

extern "C" int valto_equipTipUp()
{
    Dax::CTipsMgr* tips = Dax::CSingleton<Dax::CTipsMgr>::GetInstance();
    // Looks at the main equipment tip only; the comparison tip beside it does not count.
    return tips && tips->GetEquipTips().IsOpen() ? 1 : 0;
}

extern "C" int valto_hudRowUp()
{
    Dax::CMainBtnsLogic* row = Dax::CMainBtnsLogic::GetInstance();
    // One form of the row stands for the whole row. It is null until the row is built, which gives
    // 0 like a hidden row.
    const Dax::CWidgetForm* first = row ? row->GetOneForm() : nullptr;
    return first && first->isVisible() ? 1 : 0;
}

extern "C" int valto_heroMapId()
{
    const Dax::CRole* hero = Dax::CRole::GetInstance();
    // A 0 means that there is no hero yet, so a host can wait for another value.
    return hero ? static_cast<int>(hero->GetMapID()) : 0;
}

extern "C" int valto_windowUp(const char* name)
{
    Dax::CWidgetMgr* windows = Dax::CWidgetMgr::GetInstance();
    if (!windows || !name)
        return 0;
    for (engine::Node* child : windows->getChildren()) {
        const Dax::CWidgetForm* form = dynamic_cast<const Dax::CWidgetForm*>(child);
        // The name must match exactly and the window must be visible. A hidden window of the same
        // name does not end the search, so a visible one after it is still found.
        if (form && form->isVisible() && form->GetName() == name)
            return 1;
    }
    return 0;
}
