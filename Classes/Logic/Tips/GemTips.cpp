/*
 * Fills two pop-up tips from the UI text tables: one for a gem set's progress, one for a single
 * gem of the hero. Both ShowTips methods unpack a decimal id whose last digit counts from one,
 * then load a layout into m_window, place it and set its widgets by name. A required widget that
 * is not found ends the show with false, while optional ones are skipped. A tip that is already
 * open is left as it stands and reported as true, so CloseTips has to run before other content can
 * appear. The close buttons only send a message.
 */
#include "Logic/Tips/GemTips.h"

#include <cstdint>

#include "Config/GemDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Engine/RefPtr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const int kZOrder = 100;
const engine::Color3B kGrey(192, 192, 192);

// Gem tip texts.
const int kGemNameBase = 100820019;   // + kind
const int kGemPlace = 100620109;      // "%s": the slot's name
const int kSlotNameBase = 100820009;  // + slot
const int kFirstGemLine = 100620110;
const int kGemLevelLine = 100620111;
const int kGemHeadings[3] = {100210005, 100210006, 100210007};
const int kAttrNameBase = 100820030;  // + (kind - 1) mod 5

// Gem set tip texts.
const int kSetFull = 100620124;
// The bases lie three apart, one text for each set: with set 2 the first line reads 100620114,
// just before the second base. A fourth set would run into the next line's texts.
const int kSetLineBases[4] = {100620112, 100620115, 100620118, 100620121};  // + set
const int kSetNameBase = 100820035;                                         // + set
const int kSetThirdOnly = 100620224;
const int kSetHeading = 100210002;
const int kSetOf = 100620223;  // "%s": the set's name
const int kSetFixedText = 100620125;
const engine::Color3B kSetNameColour(255, 227, 132);

const int kGemLevels = 6;
// Zero-based, so it is a gem id ending in 6.
const uint8_t kFirstGemHole = 5;

// Builds the key of the gem table's records: kind 7 at level 3 gives "7_3".
std::string GemKey(int kind, int level) { return std::to_string(kind) + "_" + std::to_string(level); }

// Kinds 6 to 10 share the pictures and attribute names of kinds 1 to 5.
int PictureKind(int kind) { return kind > 5 ? kind - 5 : kind; }

// Maps kinds 1 to 5 and 6 to 10 onto 0 to 4, so kind 7 gives 1. In C++ the remainder of a negative
// number is negative: kind 0 yields -1, which is lifted to 4. The result must stay below 5,
// because the set names start right after the five attribute names.
int AttrNameOffset(int kind) {
    const int offset = (kind - 1) % 5;
    return offset < 0 ? offset + 5 : offset;
}

// Summed wide: ten table values may pass an int.
long long AttrTotal(const GemUpData& record) {
    long long total = 0;
    for (int value : record.nAttr)
        total += value;
    return total;
}

// The UI text of an id; false, reported, when the table has none: the widget then keeps
// its layout's words.
bool HasText(int id, std::string& text) {
    text = UIText(id);
    if (!text.empty())
        return true;
    ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
    return false;
}

void SetUIText(CStaticText* widget, int id) {
    std::string text;
    if (HasText(id, text))
        widget->SetText(text);
}

}  // namespace

// ---- the gem set tip ----

CGemTitleTips::CGemTitleTips() {}

// The close button's listener is this object, so the window is closed before the object goes.
CGemTitleTips::~CGemTitleTips() { CloseTips(); }

// The id is count * 10 + set + 1: 73 means set 2 with 7 of 10, shown in grey as "(7/10)", and 103
// means the same set complete, shown in green with the full text.
bool CGemTitleTips::ShowTips(int id) {
    const uint8_t set = static_cast<uint8_t>(id % 10 - 1);
    const int count = id / 10;
    // A last digit of 0 becomes 255 through the unsigned cast, so this one test catches both 0 and
    // the digits from 4 up.
    if (set > 2)
        return ShowText();
    const engine::Color3B colour = count == 10 ? engine::Color3B(0, 255, 0) : kGrey;
    if (IsOpen())
        return true;
    if (!m_window.Load("ui/gem_suit_tips.ui") || !m_window.Place(kZOrder))
        return false;

    CStaticImage* picture = m_window.Find<CStaticImage>("gem_icon_reward1_u1");
    if (!picture)
        return false;
    picture->SetImage("gem_icon_reward" + std::to_string(set + 1) + "_u.png");

    CStaticText* progress = m_window.Find<CStaticText>("static_txt3");
    if (!progress)
        return false;
    if (count == 10)
        SetUIText(progress, kSetFull);
    else
        progress->SetText(FormatUIText("(%d/10)", {count}));
    progress->SetColor(colour);

    static const char* const kLines[4] = {"static_txt1", "static_txt4", "static_txt5", "static_txt6"};
    for (int i = 0; i < 4; ++i) {
        CStaticText* line = m_window.Find<CStaticText>(kLines[i]);
        if (!line)
            return false;
        SetUIText(line, kSetLineBases[i] + set);
        line->SetColor(colour);
    }

    CStaticText* name = m_window.Find<CStaticText>("name_txt");
    if (!name)
        return false;
    SetUIText(name, kSetNameBase + set);
    name->SetColor(kSetNameColour);

    if (CStaticText* third = m_window.Find<CStaticText>("static_txt7")) {
        // The layout's extra line belongs to the third set alone and is hidden for the other two.
        third->setVisible(set == 2);
        SetUIText(third, kSetThirdOnly);
    }

    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    if (!close)
        return false;
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CGemTitleTips::OnBtnCloseClicked));

    if (CStaticText* heading = m_window.Find<CStaticText>("static_txt2"))
        SetUIText(heading, kSetHeading);
    std::string setOf;
    if (CStaticText* of = m_window.Find<CStaticText>("static_txt8"))
        if (HasText(kSetOf, setOf))
            of->SetText(FormatUIWords(setOf, {UIText(kSetNameBase + set)}));
    return true;
}

// Shows a fixed text for ids that name none of the three sets. It shares m_window with the set
// tip, so either one being open keeps the other from loading.
bool CGemTitleTips::ShowText() {
    if (IsOpen())
        return true;
    if (!m_window.Load("ui/gem_suit_last.ui") || !m_window.Place(kZOrder))
        return false;
    CStaticText* text = m_window.Find<CStaticText>("static_txt");
    if (!text)
        return false;
    SetUIText(text, kSetFixedText);
    text->SetReturnWidth(PixelToPhysical(300));
    return true;
}

void CGemTitleTips::CloseTips() { m_window.Close(); }

bool CGemTitleTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

// The window is not closed here; that is left to whatever handles the message.
void CGemTitleTips::OnBtnCloseClicked(CWidget*) { SendMsg(MsgId::kCloseAllTips, nullptr, 0); }

// ---- the gem tip ----

CGemTips::CGemTips() {}

CGemTips::~CGemTips() { CloseTips(); }

// The gem id is (slot + 1) * 10 + hole + 1: 23 means slot 1, hole 2. The gem and its table record
// are looked up before the open check, so an id without a record returns false even while a tip is
// open.
bool CGemTips::ShowTips(int gemId) {
    CRole* hero = CRole::GetInstance();
    CPlayer::GemMap* gems = hero ? hero->GetGemInfo() : nullptr;
    const CGemDataMgr* table = CGemDataMgr::GetInstance();
    if (!gems || !table)
        return false;

    const uint8_t slot = static_cast<uint8_t>(gemId / 10 - 1);
    const uint8_t hole = static_cast<uint8_t>(gemId % 10 - 1);
    const bool firstGem = hole == kFirstGemHole;
    // Sixteen keys are set aside per slot. Id 23 gives key 18; the first gem's hole reads the
    // entry of hole 0, so ids 21 and 26 both give 16.
    const int key = slot * 16 + (firstGem ? 0 : hole);
    GemInfo gem;
    const CPlayer::GemMap::const_iterator found = gems->find(key);
    // With no entry, or a null one, gem keeps its default values and the table lookup below
    // decides whether a tip appears.
    if (found != gems->end() && found->second)
        gem = *found->second;
    const int kind = gem.cValue2;
    // Only the last decimal digit of the stored level counts, so 13 is read as level 3.
    const int level = gem.cLevel % 10;
    const GemUpData* record = table->GetGemUpData(GemKey(kind, level));
    if (!record)
        return false;

    if (IsOpen())
        return true;
    if (!m_window.Load("ui/gem_tips.ui") || !m_window.Place(kZOrder))
        return false;

    CStaticText* name = m_window.Find<CStaticText>("name_txt");
    if (!name)
        return false;
    SetUIText(name, kGemNameBase + kind);
    name->SetColor(record->color);

    CStaticText* place = m_window.Find<CStaticText>("type_txt");
    if (!place)
        return false;
    std::string placeText;
    if (HasText(kGemPlace, placeText))
        place->SetText(FormatUIWords(placeText, {UIText(kSlotNameBase + slot)}));

    CStaticText* state = m_window.Find<CStaticText>("uped_txt");
    if (!state)
        return false;
    SetUIText(state, firstGem ? kFirstGemLine : kGemLevelLine);

    static const char* const kHeadings[3] = {"static9_txt1", "static8_txt1", "static7_txt1"};
    for (int i = 0; i < 3; ++i)
        if (CStaticText* heading = m_window.Find<CStaticText>(kHeadings[i]))
            SetUIText(heading, kGemHeadings[i]);

    CStaticImage* picture = m_window.Find<CStaticImage>("gem");
    if (!picture)
        return false;
    picture->setVisible(true);
    // Kind 7 at level 3 uses "item_6203.png"; the first gem takes the level 6 picture whatever its
    // own level.
    picture->SetImage("item_6" + std::to_string(PictureKind(kind)) + "0" + std::to_string(firstGem ? 6 : level) +
                      ".png");

    // The local reference keeps the list alive while its lines are filled and is dropped on every
    // return.
    const engine::RefPtr<CWidgetForm> list = CWidgetForm::Node("ui/gem_tips_flip.ui");
    if (!list)
        return false;
    const std::string attrName = UIText(kAttrNameBase + AttrNameOffset(kind));
    for (int line = 1; line <= kGemLevels; ++line) {
        const GemUpData* step = table->GetGemUpData(GemKey(kind, line));
        // The kind needs a record for each of the six levels, or the show fails; a line widget
        // absent from the layout is merely skipped.
        if (!step)
            return false;
        const std::string widget = "static" + std::to_string(line) + "_txt1";
        CStaticText* text = dynamic_cast<CStaticText*>(list->GetChild(widget.c_str()));
        if (!text)
            continue;
        text->SetText(FormatUIValues("%s  +%d  %s", {step->strName, AttrTotal(*step), attrName}));
        // The first gem lights all six lines in their own colours. Another gem lights just the
        // line of its level, and only once activated; the rest stay grey.
        const bool lit = firstGem || (line == level && gem.cActivated == 1);
        text->SetColor(lit ? step->color : kGrey);
    }

    CScrollWidget* area = m_window.Find<CScrollWidget>("flip_area");
    if (!area)
        return false;
    area->SetContainer(list);
    area->SetStandEdge(1);
    area->SetDirection(1);

    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    if (!close)
        return false;
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CGemTips::OnBtnCloseClicked));
    return true;
}

void CGemTips::CloseTips() { m_window.Close(); }

bool CGemTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

void CGemTips::OnBtnCloseClicked(CWidget*) { SendMsg(MsgId::kCloseAllTips, nullptr, 0); }

}  // namespace Dax
