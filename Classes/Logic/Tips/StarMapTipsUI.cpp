/*
 * Builds the tip of one star map and hangs it under the skill book form, so the tip lives as a
 * child of that form instead of standing by itself. Showing loads the layout, fills the labels,
 * then attaches the window. The star records are read one by one under keys made of star map and
 * star number; their attribute columns are summed while the skill lines and the name are written
 * along the way. Hit tests depend on where the tip hangs in the widget tree, not merely on a
 * window being loaded.
 */
#include "Logic/Tips/StarMapTipsUI.h"

#include <string>

#include "Config/LYXinFaDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CStarMapTipsUI::kLayout = "ui/skill_lyxf_tips.ui";
const char* const CStarMapTipsUI::kHostName = "skill";

namespace {

const char* const kLogFile = "CStarMapTipsUI.log";
const int kNameSuffixText = 101120035;
// Both sets hold the text ids for static_txt_ts01, static_txt_ts02 and static_txt_jhzt, in that
// order. _InitTextContent picks one set by the state and reads it by index.
const int kStateOnTexts[3] = {101120011, 101120012, 101120013};
const int kStateOffTexts[3] = {101120014, 101120015, 101120016};
const int kStateOn = 1;

// Total labels in their order, each with the record's column it sums.
const char* const kTotalLabels[CStarMapTipsUI::kAttrCount] = {"static_txt_sz01", "static_txt_sz02", "static_txt_sz03",
                                                              "static_txt_sz04", "static_txt_sz05", "static_txt_sz06",
                                                              "static_txt_sz07"};
// The index is that of kTotalLabels, so reordering one without the other would put a sum under the
// wrong label. The default case serves label 6, the last index the loop passes.
int TotalColumn(const SLYXinFaData& r, int label)
{
    switch (label) {
    case 0: return r.nMaxSP;     // 30
    case 1: return r.nMaxMP;     // 29
    case 2: return r.nMaxHP;     // 28
    case 3: return r.nCrit;      // 27
    case 4: return r.nDefence;   // 25
    case 5: return r.nDodge;     // 26
    default: return r.nAttack;   // 24
    }
}

struct SFixedText {
    const char* widget;
    int id;
    // When set, InitContentTxt passes the label's own content width, read after the text is set,
    // as its return width.
    bool wrapToWidth;
};

const SFixedText kFixedTexts[] = {
    {"static_txt_ts01", 101110042, true}, {"static_txt_sx01", 101110041, false},
    {"static_txt_sx02", 101110040, false}, {"static_txt_sx03", 101110039, false},
    {"static_txt_sx04", 101110038, false}, {"static_txt_sx05", 101110037, false},
    {"static_txt_sx06", 101110036, false}, {"static_txt_sx07", 101110035, false},
    {"static_txt_ts02", 101110034, true},
};

// Without a word table the result is an empty string, so callers can pass it on unchecked.
std::string Text(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

}  // namespace

CStarMapTipsUI::CStarMapTipsUI() {}

CStarMapTipsUI::~CStarMapTipsUI() { Close(); }

int CStarMapTipsUI::StarCount(int starMap)
{
    // Without this check 0 would fall into the first branch below and 10 into the last, giving 15
    // and 25 stars instead of none.
    if (starMap < 1 || starMap > kMaxStarMap)
        return 0;
    return starMap <= 3 ? 15 : starMap <= 6 ? 20 : 25;
}

void CStarMapTipsUI::ShowStarMapTipsUI(SLongYuanStarMapTipsInfo info)
{
    if (info.cStarMap == 0 || info.cStarMap > kMaxStarMap)
        return;
    if (!m_window.Load(kLayout)) {
        CLoging::Inst().Log(kLogFile, "%s", "ShowStarMapTipsUI: no ui/skill_lyxf_tips.ui");
        return;
    }
    // The content is filled before the host form is looked up. If that form is not open, the
    // filled window stays in m_window but is not added to anything here.
    _InitTextContent(info);
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    CWidgetForm* book = widgets ? widgets->getWidgetForm(kHostName) : nullptr;
    if (!book)
        return;
    CWidgetForm* tip = m_window.GetWindow();
    tip->setPosition(engine::Vec2(PixelToPhysical(450), PixelToPhysical(220)));
    book->addChild(tip, 1);
}

void CStarMapTipsUI::_InitTextContent(SLongYuanStarMapTipsInfo info)
{
    CStaticText* ts01 = m_window.Find<CStaticText>("static_txt_ts01");
    CStaticText* ts02 = m_window.Find<CStaticText>("static_txt_ts02");
    CStaticText* name = m_window.Find<CStaticText>("static_txt_xtmc");
    CStaticText* state = m_window.Find<CStaticText>("static_txt_jhzt");
    CStaticText* totals[kAttrCount] = {};
    // The widgets this method writes itself are all looked up before the first text is set, so a
    // layout lacking one of them keeps its labels as loaded.
    bool complete = ts01 && ts02 && name && state;
    for (int i = 0; i < kAttrCount; ++i) {
        totals[i] = m_window.Find<CStaticText>(kTotalLabels[i]);
        complete = complete && totals[i];
    }
    CStaticText* skills[kSkillLines] = {m_window.Find<CStaticText>("static_txt_jn01"),
                                        m_window.Find<CStaticText>("static_txt_jn02")};
    CButton* close = m_window.Find<CButton>("currency_btn_close_u1");
    if (!complete || !skills[0] || !skills[1] || !close) {
        CLoging::Inst().Log(kLogFile, "%s", "_InitTextContent: a widget is missing");
        return;
    }
    close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CStarMapTipsUI::_OnTipsUIFormClicked));

    long long sums[kAttrCount] = {};
    int skillLines = 0;
    CLYXinFaDataMgr* table = CLYXinFaDataMgr::GetInstance();
    const int stars = StarCount(info.cStarMap);
    for (int star = 1; star <= stars; ++star) {
        // For star map 4 the keys run from "4_1" to "4_20".
        const std::string key = std::to_string(info.cStarMap) + "_" + std::to_string(star);
        const SLYXinFaData* record = table ? table->GetLYXinFaData(key) : nullptr;
        if (!record) {
            // The lines of the earlier stars stay; totals, fixed texts and state are not written.
            CLoging::Inst().Log(kLogFile, "_InitTextContent: no record %s", key.c_str());
            return;
        }
        for (int i = 0; i < kAttrCount; ++i)
            sums[i] += TotalColumn(*record, i);
        // strText21 only decides whether the star fills a line; the text shown is strText22. The
        // first two such stars take the two lines and later ones are passed over.
        if (!record->strText21.empty() && skillLines < kSkillLines)
            skills[skillLines++]->SetText(record->strText22);
        // Each star overwrites the name, so after a full run the label holds the last star's
        // strKept1 and the suffix.
        name->SetText(record->strKept1 + Text(kNameSuffixText));
    }
    for (int i = 0; i < kAttrCount; ++i)
        totals[i]->SetText(std::to_string(sums[i]));

    // Must run before the state texts: kFixedTexts also writes static_txt_ts01 and
    // static_txt_ts02, which the lines below then replace. In the other order the texts chosen by
    // the state would be lost.
    InitContentTxt();

    const int* texts = info.cState == kStateOn ? kStateOnTexts : kStateOffTexts;
    ts01->SetText(Text(texts[0]));
    ts02->SetText(Text(texts[1]));
    state->SetText(Text(texts[2]));
    if (info.cState == kStateOn)
        state->SetColor(56, 94, 15);
    else
        state->SetColor(255, 0, 0);
}

void CStarMapTipsUI::InitContentTxt()
{
    if (!m_window.GetWindow())
        return;
    for (const SFixedText& fixed : kFixedTexts) {
        CStaticText* text = m_window.Find<CStaticText>(fixed.widget);
        // Stops at the first label not found, so the entries after it in kFixedTexts are not
        // written.
        if (!text)
            return;
        text->SetText(Text(fixed.id));
        if (fixed.wrapToWidth)
            text->SetReturnWidth(text->getContentSize().width);
    }
}

void CStarMapTipsUI::_OnTipsUIFormClicked(CWidget*) { skilltip::PostCloseAll(); }

void CStarMapTipsUI::Close() { m_window.Close(); }

bool CStarMapTipsUI::IsShown() const
{
    // Shown only while the window it stands in is still in the registry: a book window
    // taken out but not yet released keeps its children.
    const CWidgetForm* tip = m_window.GetWindow();
    const engine::Node* book = tip ? tip->getParent() : nullptr;
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    // The parent must hang directly under the widget manager; having a parent is not enough.
    return book && widgets && book->getParent() == widgets;
}

bool CStarMapTipsUI::IsContainsPoint(const engine::Vec2& point) const
{
    CWidgetForm* tip = m_window.GetWindow();
    // IsShown comes first and is false for a null tip, so the call through the pointer is reached
    // only with a window.
    return IsShown() && tip->IsContainsPoint(point);
}

}  // namespace Dax
