/*
 * Builds, updates and closes two independent tooltips: a single text hung on the widget manager,
 * and a monster tip of stacked lines hung on the form "map1". Both use the same layout, the
 * stretched frame from _MakeBack and the screen fit in _Place. For a monster, _BuildLines turns
 * drop and template data into texts with colours, which become the text nodes in m_vecLines that
 * _PlaceLines stacks. Forms, frames and texts are retained while members hold them, and the two
 * close methods give those references back. A tip has to be shown before it can be updated or
 * positioned.
 */
#include "Logic/MapLogic/MapShowTips.h"

#include <algorithm>

#include "Config/LanguageWordsMgr.h"
#include "Config/MonsterDropprobMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/NinePatch.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Eneity/Monster.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CMapShowTips::kLogFile = "CMapShowTips.log";

namespace {

const char* const kLayout = "ui/hintmap_huadong.ui";
const char* const kFrame = "currency_frame_9.png";

void Log(const char* text) { Sarnik::CLog::Log(CMapShowTips::kLogFile, "%s", text); }

// An absent field reads as empty, which _DealTime treats as neither a wildcard nor a week list.
std::string Field(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

// Detaches first and releases second: the reference held here keeps the node alive while its
// parent lets go. The pointer is then cleared, so a second call does nothing.
void Release(engine::Node*& node) {
    if (!node) return;
    node->removeFromParentAndCleanup(true);
    node->release();
    node = nullptr;
}

// The monster tip's lines, each held by the list since it was made.
void ReleaseLines(std::vector<CStaticText*>& lines) {
    for (CStaticText* line : lines) {
        line->removeFromParentAndCleanup(true);
        line->release();
    }
    lines.clear();
}

// True when some record of the raw refresh text converts to a text: records that all
// convert to nothing would leave only their line breaks under the header.
bool AnyTimeShown(const std::string& refresh) {
    for (const std::string& record : StrSplit(refresh, ";"))
        if (!CMapShowTips::_DealTime(record).empty()) return true;
    return false;
}

// A reference to a derived pointer cannot bind to engine::Node*&, so a base copy is released.
// Release clears only that copy, which is why the member is set to null here as well.
template <class T>
void ReleaseAs(T*& node) {
    engine::Node* n = node;
    Release(n);
    node = nullptr;
}

}  // namespace

CMapShowTips::CMapShowTips()
    : m_pMapForm(nullptr), m_pMonsterForm(nullptr), m_pMapBack(nullptr), m_pMonsterBack(nullptr),
      m_pMapText(nullptr) {}

// Both tips are closed because each may still hold references; a tip that was never shown has null
// pointers and no lines, so closing it changes nothing.
CMapShowTips::~CMapShowTips() {
    CloseUI();
    CloseMonsterTipsUI();
}

void CMapShowTips::ShowUI(const std::string& text) {
    // A map tooltip shown over an open one would leave the old form in the registry.
    CloseUI();
    _CreateTips(text);
}

// Returns a frame that already carries one reference for the caller, who stores it in a member
// that a close method later releases. Null means a logged failure and nothing to release.
engine::NinePatch* CMapShowTips::_MakeBack(const engine::Size& size) {
    engine::Sprite* probe = engine::Sprite::createWithSpriteFrameName(kFrame);
    if (!probe) {
        Log("CMapShowTips::_CreateTips create CSprite failed!!!");
        return nullptr;
    }
    // The probe sprite serves only to read the content size; it is never added to a node.
    const engine::Size frameSize = probe->getContentSize();
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kFrame);
    if (!frame) {
        Log("CMapShowTips::_CreateTips create SpriteFrame failed!!!");
        return nullptr;
    }
    const engine::Rect rect = frame->getRect();
    const float border = PixelToPhysical(6.f);
    // The stretchable middle is the frame's rectangle less the border on every side, so corners
    // and edges keep their shape. With a border of 6, a 40 by 40 frame leaves a 28 by 28 centre.
    const engine::Rect centre(rect.origin.x + border, rect.origin.y + border, frameSize.width - 2 * border,
                              frameSize.height - 2 * border);
    engine::NinePatch* back = engine::NinePatch::createWithSpriteFrame(frame, centre);
    if (!back) {
        Log("CMapShowTips::_CreateTips create Scale9Sprite failed!!!");
        return nullptr;
    }
    back->setPreferredSize(size);
    back->setAnchorPoint(engine::Vec2(0.f, 0.f));
    back->setPosition(0.f, 0.f);
    back->retain();
    return back;
}

// Fills the three map members in turn: form, text, frame. A failure returns early with the earlier
// members still set, and CloseUI, which ShowUI also calls first, releases whatever is there.
bool CMapShowTips::_CreateTips(std::string text) {
    m_pMapForm = CWidgetForm::Node(kLayout);
    if (!m_pMapForm) {
        Log("CMapShowTips::_CreateTips load parent form failed!!!");
        return false;
    }
    m_pMapForm->retain();
    m_pMapForm->SetEventListener(this, &CMapShowTips::_OnTipsFormClicked);
    StaticTextParam param;
    param.color = engine::Color3B(255, 0, 0);
    param.fontType = 0;
    param.returnWidth = PixelToPhysical(275.f);
    m_pMapText = CStaticText::Node(&param);
    if (!m_pMapText) {
        Log("CMapShowTips::_CreateTips load string failed!!!");
        return false;
    }
    m_pMapText->SetText(text);
    m_pMapText->SetIsEnable(false);
    m_pMapText->SetAlign(3);
    // Retained on its own because UpdateUI uses the pointer later and CloseUI releases it
    // separately from the frame it sits in.
    m_pMapText->retain();
    m_pMapBack = _MakeBack(engine::Size(PixelToPhysical(300.f), PixelToPhysical(60.f)));
    if (!m_pMapBack) return false;
    m_pMapBack->addChild(m_pMapText);
    // Sizes are read only after the text is set and the frame stretched, since centring needs the
    // final values: a 200 wide text in a 300 wide frame starts at x = 50.
    const engine::Size back = m_pMapBack->getContentSize();
    const engine::Size size = m_pMapText->getContentSize();
    m_pMapForm->setContentSize(back);
    m_pMapText->setPosition((back.width - size.width) / 2, (back.height - size.height) / 2);
    m_pMapForm->addChild(m_pMapBack);
    // The high order value places the tip above siblings with a lower one.
    if (CWidgetMgr* mgr = CWidgetMgr::GetInstance()) mgr->addChild(m_pMapForm, 10000);
    return true;
}

// Shifts a form left when its right edge would pass the screen's; y is taken as given. The form
// must already have its final content size, so position a tip after it is shown or updated.
void CMapShowTips::_Place(CWidgetForm* form, int x, int y) {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // A missing settings object or a zero scale counts as 1, which keeps the division below
    // defined.
    const float scale = settings && settings->GetScale() != 0.f ? settings->GetScale() : 1.f;
    const float width = settings ? settings->getResolutionSize().width : 0.f;
    const float screen = PixelToPhysical(width / scale);
    const float formWidth = form->getContentSize().width;
    // On a 960 wide screen, a 300 wide form at x = 700 would end at 1000, so x becomes 660 less
    // the margin.
    if (static_cast<float>(x) + formWidth > screen) x = static_cast<int>(screen - formWidth - PixelToPhysical(30.f));
    form->setPosition(static_cast<float>(x), static_cast<float>(y));
}

void CMapShowTips::SetFormPosition(int x, int y) {
    if (m_pMapForm) _Place(m_pMapForm, x, y);
}

void CMapShowTips::SetMonsterTipsUIPosition(int x, int y) {
    if (m_pMonsterForm) _Place(m_pMonsterForm, x, y);
}

// Replaces the text of an open map tip; without a form or text it logs and returns. No layout is
// done here, so the frame keeps the size given by _CreateTips.
void CMapShowTips::UpdateUI(const std::string& text) {
    if (!m_pMapForm) {
        Log("CMapShowTips::UpdateUI the mapParentform is null!!!");
        return;
    }
    if (!m_pMapText) {
        Log("CMapShowTips::UpdateUI the map statictext is null!!!");
        return;
    }
    m_pMapText->SetText(text);
}

// Each member has its own reference, so releasing the form first does not free the text or the
// frame under the calls that follow.
void CMapShowTips::CloseUI() {
    ReleaseAs(m_pMapForm);
    ReleaseAs(m_pMapText);
    ReleaseAs(m_pMapBack);
}

// Gathers the texts of a monster tip without creating any node. Every check that can return false
// comes before the first push, so on failure the caller's list is unchanged. The update flag
// changes both the level text and the rule for showing refresh times.
bool CMapShowTips::_BuildLines(int monsterId, const engine::Color3B& nameColour, bool update,
                               std::vector<SLine>& lines) {
    CMonsterDropprobMgr* drops = CMonsterDropprobMgr::GetInstance();
    if (!drops) {
        Log("CMapShowTips::ShowMonsterTipsUI get CMonsterDropprobMgr instance failed!!!");
        return false;
    }
    const SMonsterDropprobData* data = drops->GetDataByID(monsterId);
    if (!data) {
        Log("CMapShowTips::ShowMonsterTipsUI get monster drop data failed!!!");
        return false;
    }
    std::vector<std::string> names;
    // Slots run from 1 to 50. Empty slots and goods without a usable name are skipped, and a
    // repeated name is kept only at its first place.
    for (int slot = 1; slot <= 50; ++slot) {
        const std::string goods = data->GetGoodsName(slot);
        if (goods.empty()) continue;
        const std::string name = _DealStr(goods);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::string dropText;
    // Joined from the last name to the first: slots A, B, A give the names A, B and the text B
    // above A.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!dropText.empty()) dropText += "\r\n";
        dropText += *it;
    }
    CTempletMgr* templets = CTempletMgr::GetInstance();
    // The cast gives null when the template is missing or is not a monster, and the tip then has
    // no lines.
    CMonster* monster = templets ? dynamic_cast<CMonster*>(templets->GetTempletObj(
                                       ECT_MONSTER, static_cast<unsigned int>(monsterId)))
                                 : nullptr;
    if (!monster) return false;
    const int type = monster->GetMonsterType();
    // Types 2 and 3 get their own level text on first show only; an update uses the common one for
    // every type.
    int levelText = 107020013;
    if (!update && type == 2) levelText = 107020016;
    if (!update && type == 3) levelText = 107020015;
    // The level text is filled into a 256-byte buffer.
    const std::string level = CutUTF8(FormatUIText(UIText(levelText), {monster->GetLevel()}), 255);
    // The push order is the order from top to bottom: name with level, drop header, drops, then
    // the optional refresh header and times.
    lines.push_back({monster->GetName() + level, nameColour});
    lines.push_back({UIText(107020012), engine::Color3B(255, 255, 255)});
    lines.push_back({dropText, engine::Color3B(255, 255, 255)});
    const std::string raw = monster->GetBossRefreshTime();
    // First show gives times to type 3 alone, while an update gives them to any monster whose
    // refresh text converts to something.
    if ((update || type == 3) && AnyTimeShown(raw)) {
        const std::string times = _GetFormatTime(raw);
        lines.push_back({UIText(107020014), engine::Color3B(255, 255, 0)});
        lines.push_back({times, engine::Color3B(192, 192, 192)});
    }
    return true;
}

// Needs a frame in m_pMonsterBack and lines that have no parent yet, since each is added as a
// child here.
void CMapShowTips::_PlaceLines(float formWidth, float width) {
    // Bottom line first, each one standing on the line below it.
    float x = (formWidth - width) / 2, y = 0.f;
    // The list is in top-down order, so it is walked backwards. Heights of 20, 30 and 20, taken
    // from the bottom, give y = 0, 20 and 50. All lines share one x and so line up on the left.
    for (auto it = m_vecLines.rbegin(); it != m_vecLines.rend(); ++it) {
        (*it)->setPosition(x, y);
        m_pMonsterBack->addChild(*it);
        y += (*it)->getContentSize().height;
    }
}

// Handles one monster tip at a time: while a form is held, a further call is logged and ignored,
// so CloseMonsterTipsUI must come before showing another. The finished tip stands at (0, 0) until
// SetMonsterTipsUIPosition moves it.
void CMapShowTips::ShowMonsterTipsUI(int monsterId, const engine::Color3B& nameColour) {
    if (m_pMonsterForm) {
        Log("CMapShowTips::ShowMonsterTipsUI the monstertipsform is not null");
        return;
    }
    m_pMonsterForm = CWidgetForm::Node(kLayout);
    if (!m_pMonsterForm) {
        Log("CMapShowTips::ShowMonsterTipsUI the monstertipsform is null");
        return;
    }
    m_pMonsterForm->SetEventListener(this, &CMapShowTips::_OnMonsterTipsFormClicked);
    m_pMonsterForm->retain();
    std::vector<SLine> lines;
    if (!_BuildLines(monsterId, nameColour, false, lines)) return;
    // The frame is as wide as the widest line and as high as all lines together, which is why the
    // texts are made before it.
    int width = 0, height = 0;
    for (const SLine& line : lines) {
        StaticTextParam param;
        CStaticText* text = CStaticText::Node(&param);
        if (!text) continue;
        text->SetColor(line.colour);
        text->SetText(line.text);
        // The list holds its lines: a tip that stops before its background keeps lines
        // no node owns until it is updated or closed.
        text->retain();
        m_vecLines.push_back(text);
        width = std::max(width, static_cast<int>(text->getContentSize().width));
        // The running height is cut to a whole number after each line: two lines of 20.6 give 20,
        // then 40.
        height = static_cast<int>(static_cast<float>(height) + text->getContentSize().height);
    }
    m_pMonsterBack = _MakeBack(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    if (!m_pMonsterBack) return;
    // Must precede _PlaceLines, which is passed the form's width to work out the common x.
    m_pMonsterForm->setContentSize(m_pMonsterBack->getContentSize());
    _PlaceLines(m_pMonsterForm->getContentSize().width, static_cast<float>(width));
    m_pMonsterForm->setPosition(0.f, 0.f);
    m_pMonsterForm->addChild(m_pMonsterBack);
    CWidgetMgr* mgr = CWidgetMgr::GetInstance();
    // The tip becomes a child of the map window, unlike the map tip, which goes to the widget
    // manager.
    CWidgetForm* window = mgr ? mgr->getWidgetForm("map1") : nullptr;
    if (!window) {
        Log("CMapShowTips::ShowMonsterTipsUI get map ui pointer failed!!!");
        return;
    }
    window->addChild(m_pMonsterForm);
}

// Reuses the open form and frame and replaces only the lines; with no form it does nothing. The
// position returns to (0, 0), so the caller has to place the tip again.
void CMapShowTips::UpdateMonsterTipsUI(int monsterId, const engine::Color3B& nameColour) {
    if (!m_pMonsterForm) return;
    // Old lines have to leave the frame and the list first, or _PlaceLines would add them a second
    // time and stack them with the new ones.
    ReleaseLines(m_vecLines);
    std::vector<SLine> lines;
    if (!_BuildLines(monsterId, nameColour, true, lines)) return;
    int width = 0, height = 0;
    for (const SLine& line : lines) {
        StaticTextParam param;
        CStaticText* text = CStaticText::Node(&param);
        if (!text) continue;
        text->SetColor(line.colour);
        text->SetText(line.text);
        // Held by the list, as the shown tip's are.
        text->retain();
        m_vecLines.push_back(text);
        width = std::max(width, static_cast<int>(text->getContentSize().width));
        height = static_cast<int>(static_cast<float>(height) + text->getContentSize().height);
    }
    if (!m_pMonsterBack) {
        Log("CMapShowTips::_CreateTips create Scale9Sprite failed!!!");
        return;
    }
    // The existing frame is stretched to the new lines, so no new node or reference is needed; the
    // form then takes over its size.
    m_pMonsterBack->setPreferredSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    m_pMonsterForm->setContentSize(m_pMonsterBack->getContentSize());
    _PlaceLines(m_pMonsterForm->getContentSize().width, static_cast<float>(width));
    m_pMonsterForm->setPosition(0.f, 0.f);
}

// Lines go first, then the frame they sit in, then the form. With everything already closed the
// list is empty and the pointers are null, so a repeated call has no effect.
void CMapShowTips::CloseMonsterTipsUI() {
    ReleaseLines(m_vecLines);
    ReleaseAs(m_pMonsterBack);
    ReleaseAs(m_pMonsterForm);
}

// A closed tip contains no point, so callers need not check whether it is open.
bool CMapShowTips::MapTipsIsContainsPoint(const engine::Vec2& point) {
    return m_pMapForm && m_pMapForm->IsContainsPoint(point);
}

bool CMapShowTips::MonsterTipsIsContainsPoint(const engine::Vec2& point) {
    return m_pMonsterForm && m_pMonsterForm->IsContainsPoint(point);
}

void CMapShowTips::_OnTipsFormClicked(CWidget* widget) { (void)widget; }

void CMapShowTips::_OnMonsterTipsFormClicked(CWidget* widget) { (void)widget; }

// Finds the display name in a goods text, trying separators in a fixed order. A second "&~" piece
// containing "copper" gives the money text; otherwise the piece after "@", then the one after "$",
// is used: "12@Sword" gives "Sword". Text with none of these gives an empty name, which
// _BuildLines leaves out.
std::string CMapShowTips::_DealStr(const std::string& goods) {
    const std::vector<std::string> money = StrSplit(goods, "&~");
    if (money.size() >= 2 && money[1].find("copper") != std::string::npos) return UIText(107020026);
    const std::vector<std::string> at = StrSplit(goods, "@");
    if (at.size() >= 2) return at[1];
    const std::vector<std::string> dollar = StrSplit(goods, "$");
    if (dollar.size() >= 2) return dollar[1];
    return std::string();
}

// Puts one record on each line. The break is added before every record but the first, even if a
// record converts to nothing, so line places follow record places.
std::string CMapShowTips::_GetFormatTime(const std::string& refresh) {
    std::string out;
    bool first = true;
    for (const std::string& record : StrSplit(refresh, ";")) {
        if (!first) out += "\r\n";
        out += _DealTime(record);
        first = false;
    }
    return out;
}

// Keeps only the start of a time span: "20:00-21:00" gives "20:00". Text without a dash gives an
// empty string.
std::string CMapShowTips::_GetRefreshTimeFormat(const std::string& time) {
    const std::vector<std::string> pieces = StrSplit(time, "-");
    return pieces.size() >= 2 ? pieces[0] : std::string();
}

// Turns a list such as "w1,w3" into the matching names, joined by commas. Only the second
// character of an item is read, so each item needs a leading character before its digit.
std::string CMapShowTips::_GetWeekString(const std::string& week) {
    const std::vector<std::string> names = StrSplit(UIText(107020025), ",");
    std::string out;
    for (const std::string& item : StrSplit(week, ",")) {
        // A digit outside the names adds nothing (no name, no separator).
        if (item.size() < 2 || item[1] < '1' || item[1] > '9') continue;
        // Digits count from 1 and the names from 0: "w3" takes index 2, the third name.
        const size_t index = static_cast<size_t>(item[1] - '1');
        if (index >= names.size()) continue;
        out += names[index] + ",";
    }
    // Every name was added with a comma after it, so the last one is removed; an empty result has
    // none to remove.
    if (!out.empty()) out.erase(out.size() - 1);
    return out;
}

// Converts one record of year, month, day, week and time into a sentence built from table texts. A
// field starting with "*" matches anything, and a week starting with "w" is a list of days. A
// combination not handled below, or an empty record, gives empty text, which AnyTimeShown relies
// on.
std::string CMapShowTips::_DealTime(const std::string& record) {
    std::vector<std::string> fields = StrSplit(record, "[]");
    // Fields beyond the fifth are ignored.
    if (fields.size() > 5) fields.resize(5);
    const std::string year = Field(fields, 0), month = Field(fields, 1), day = Field(fields, 2);
    const std::string week = Field(fields, 3), time = Field(fields, 4);
    auto any = [](const std::string& f) { return !f.empty() && f[0] == '*'; };
    auto list = [](const std::string& f) { return !f.empty() && f[0] == 'w'; };
    const std::string s = _GetRefreshTimeFormat(time);
    // Repeating times, for any year and month. With "*" for the day, "w1,w3" for the week and
    // "20:00-21:00" for the time, the result is text 107020023, the first and third day names, and
    // "20:00".
    if (any(year) && any(month)) {
        if (any(day)) {
            if (any(week)) return UIText(107020024) + s;
            if (list(week)) return UIText(107020023) + _GetWeekString(week) + s;
            return std::string();
        }
        // A fixed day within any month: the day number is printed, followed by the week names only
        // when the week is a list.
        if (list(week)) return UIText(107020021) + day + UIText(107020022) + _GetWeekString(week) + s;
        if (any(week)) return UIText(107020021) + day + UIText(107020017) + s;
        return std::string();
    }
    // Here the year and month are printed as they stand in the record. A week list replaces the
    // day, which must be a wildcard; with a wildcard week the day itself is printed.
    if (any(day) && list(week)) return year + UIText(107020019) + month + UIText(107020020) + _GetWeekString(week) + s;
    if (any(week)) return year + UIText(107020019) + month + UIText(107020018) + day + UIText(107020017) + s;
    return std::string();
}

}  // namespace Dax
