/*
 * Shows the run's progress and a countdown that runs locally between server reports. The
 * constructor builds the window, and m_bReady then guards Update and DataUpdate, so the bound
 * widgets are used only after a complete build. Both methods share m_fElapsed: a report sets it,
 * and each frame adds to it.
 */
#include "Logic/zone/XianTianBaGuaUI.h"

#include <json/json.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CXianTianBaGuaUI::kLayout = "ui/xtbg.ui";

namespace {

const char* const kLog = "XianTianBaGuaUI.log";
const float kZoneSeconds = 3600.f;
// What the panel's 256-byte buffer held.
const std::size_t kTimeBytes = 255;

int Member(const Json::Value& root, const char* key)
{
    if (!root.isObject() || !root.isMember(key))
        return 0;
    const Json::Value& v = root[key];
    return v.isInt() ? v.asInt() : 0;
}

} // namespace

CXianTianBaGuaUI::CXianTianBaGuaUI()
{
    m_bReady = Init();
    if (!m_bReady)
        ::SendMsg(MsgId::kBaGuaHudClose, nullptr, 0);
    m_nLayers = 0;
    m_fElapsed = 0.f;
}

CXianTianBaGuaUI::~CXianTianBaGuaUI() { m_window.Close(); }

bool CXianTianBaGuaUI::Init()
{
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "m_pXianTianUI创建失败...");
        return false;
    }
    m_window.Bind("static_txt2", m_pProgress);
    m_window.Bind("static_txt4", m_pTime);
    m_window.Bind("static_txt5", m_pThird);
    // The first two texts are written later without a null test and the third a few lines below,
    // so a layout lacking one of them ends the build here.
    if (!m_window.AllBound()) {
        m_window.Close();
        return false;
    }
    for (CStaticText* t : {m_pProgress, m_pTime, m_pThird})
        t->SetReturnWidth(PixelToPhysical(190));
    if (!m_window.Place())
        return false;
    m_window.GetWindow()->setVisible(true);
    SetLanguageWord();
    return true;
}

void CXianTianBaGuaUI::SetLanguageWord()
{
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt1", 104710001}, {"static_txt3", 104710002}, {"static_txt5", 104710003},
                  {"static_txt4", 104710004}};
    for (const auto& l : labels) {
        CStaticText* t = m_window.Find<CStaticText>(l.name);
        if (!t)
            return;
        t->SetText(UIText(l.text));
    }
}

void CXianTianBaGuaUI::Update(float dt)
{
    // Once an hour has been counted the text stays as it is, until a report sets a smaller elapsed
    // time.
    if (!m_bReady || m_fElapsed >= kZoneSeconds)
        return;
    // With 75.5 seconds used, 3524.5 are left; the cast gives 3524, shown as 58 and 44.
    m_fElapsed += dt;
    // The time used comes from the server unbounded: what is left may lie outside an int.
    const long long left = static_cast<long long>(kZoneSeconds - m_fElapsed);
    if (left == m_nShownSeconds)
        return;
    m_nShownSeconds = left;
    // The table's text is data: only its two integer conversions are filled.
    const std::string pattern = UIText(104720100);
    const std::vector<std::string> found = UITextConversions(pattern);
    // A pattern with other conversions is formatted without arguments, so a "%s" in the table is
    // not given a number.
    bool twoNumbers = found.size() == 2;
    for (const std::string& c : found)
        twoNumbers = twoNumbers && c.size() >= 2 && (c.back() == 'd' || c.back() == 'i' || c.back() == 'u');
    m_pTime->SetText(twoNumbers ? CutUTF8(FormatUIText(pattern, {left / 60, left % 60}), kTimeBytes)
                                : CutUTF8(FormatUIText(pattern, std::vector<long long>()), kTimeBytes));
}

// Reads into locals first and hands them over at the end, so the caller's kind and text keep their
// values when the payload is cut short.
bool CXianTianBaGuaUI::ReadScript(CDataParse& in, int& kind, std::string& text)
{
    const int readKind = in.ReadINT();
    in.ReadINT();  // the sub kind: the HUD takes every one
    std::string readText = in.ReadString();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kBaGuaHudText));
        return false;
    }
    kind = readKind;
    text = std::move(readText);
    return true;
}

void CXianTianBaGuaUI::DataUpdate(CDataParse& parser)
{
    if (!m_bReady)
        return;
    int kind = 0;
    std::string text;
    if (!ReadScript(parser, kind, text) || text.empty() || kind != kTextKind)
        return;
    Json::Value root;
    // Whatever was read of a broken text is thrown away. The empty value then gives model 0, which
    // is not kZoneModel, and the report is ignored.
    if (!ParseJsonText(text, root))
        root = Json::Value();
    if (Member(root, "zonemodelid") != kZoneModel)
        return;
    // After a report of eight layers, later reports change neither the percentage nor the clock.
    if (m_nLayers == kAllLayers) {
        (void)Member(root, "bossdie");
        return;
    }
    m_nLayers = Member(root, "layers");
    m_fElapsed = static_cast<float>(Member(root, "time"));
    // Three layers give "30%". The product is taken in 64 bits because the layer count may be any
    // int.
    m_pProgress->SetText(std::to_string(static_cast<long long>(m_nLayers) * 10) + "%");
}

} // namespace Dax
