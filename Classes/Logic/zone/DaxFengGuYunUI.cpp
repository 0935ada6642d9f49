/*
 * Puts the defence's script strings on screen. The constructor builds and checks the window, and
 * the result in m_bReady gates all later input. DataUpdate unpacks a message, _Apply turns its
 * JSON into widget texts, the kept message and the countdown, and Update decides frame by frame
 * whether the shared message line shows the countdown or the kept message.
 */
#include "Logic/zone/DaxFengGuYunUI.h"

#include <json/json.h>

#include <sstream>

#include "Config/LanguageWordsMgr.h"
#include "Config/TableColumns.h"
#include "Config/UITextFormat.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CDaxFengGuYunUI::kLayout = "ui/qfgy.ui";

namespace {

const char* const kLog = "CDaxFengGuYunUI.log";
const float kWrapWidth = 190.f;
const std::size_t kTextBuffer = 255;  // the 256-byte buffer less its terminator

// Values of the JSON key "type". A text without that key reads 0 through IntOf and is therefore
// handled as kMessage.
enum { kMessage = 0, kWave = 1, kCountdown = 2 };

// The server's JSON is read key by key with a kind check, since JsonCpp's as... throws on a
// value of another kind: a key of the wrong kind reads as a missing one.
int IntOf(const Json::Value& root, const char* key)
{
    int value = 0;
    if (root.isMember(key) && JsonNumberToInt(root[key], value))
        return value;
    return 0;
}

std::string TextOf(const Json::Value& root, const char* key)
{
    if (root.isMember(key) && root[key].isString())
        return root[key].asString();
    return std::string();
}

} // namespace

CDaxFengGuYunUI::CDaxFengGuYunUI()
{
    m_bReady = Init();
    if (!m_bReady) {
        // Init can stop after finding some of the three texts, so all are cleared; m_bReady is
        // false by now and keeps DataUpdate and Update from using them.
        m_pProgress = m_pWave = m_pMessage = nullptr;
        ::SendMsg(MsgId::kWaveHudClose, nullptr, 0);
    }
}

CDaxFengGuYunUI::~CDaxFengGuYunUI()
{
    m_pProgress = m_pWave = m_pMessage = nullptr;
    m_window.Close();
}

bool CDaxFengGuYunUI::Init()
{
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "Init: %s 创建失败", kLayout);
        return false;
    }
    m_pProgress = m_window.Find<CStaticText>("static_txt2");
    m_pWave = m_window.Find<CStaticText>("static_txt4");
    m_pMessage = m_window.Find<CStaticText>("static_txt5");
    // The names are paired with the pointers so that the log can tell which text the layout lacks.
    // All three are required, because later code uses them without a null check.
    const struct {
        const char* name;
        CStaticText* text;
    } texts[] = {{"static_txt2", m_pProgress}, {"static_txt4", m_pWave}, {"static_txt5", m_pMessage}};
    for (const auto& t : texts) {
        if (!t.text) {
            Sarnik::CLog::Log(kLog, "Init: %s 缺少 %s", kLayout, t.name);
            return false;
        }
        t.text->SetText(std::string());
        t.text->SetReturnWidth(PixelToPhysical(kWrapWidth));
    }
    if (!m_window.Place()) {
        Sarnik::CLog::Log(kLog, "Init: %s 无法加入", kLayout);
        return false;
    }
    m_window.GetWindow()->setVisible(true);
    // Has to follow the loop above, which blanks static_txt5, one of the labels set here.
    SetLanguageWord();
    return true;
}

void CDaxFengGuYunUI::SetLanguageWord()
{
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt1", 104610001},
                  {"static_txt3", 104610002},
                  {"static_txt5", 104610003},
                  {"static_txt6", 104610004},
                  {"static_txt7", 104610005}};
    for (const auto& l : labels) {
        // The first label that is missing ends the run, and those after it keep the text they
        // have.
        CStaticText* label = m_window.Find<CStaticText>(l.name);
        if (!label)
            return;
        label->SetText(UIText(l.text));
    }
}

void CDaxFengGuYunUI::DataUpdate(CDataParse& parser)
{
    if (!m_bReady)
        return;
    const int kind = parser.ReadINT();
    parser.ReadINT();  // the sub-kind says nothing here
    const std::string text = parser.ReadString();
    // Checked once after all three reads, so a cut at any point is caught before a value is used.
    if (parser.Failed()) {
        Sarnik::CLog::Log(kLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kWaveHudText));
        return;
    }
    if (text.empty() || kind != kTextKind)
        return;
    _Apply(text);
}

// Applies one script string; text that is not a JSON object or names another zone model changes
// nothing. For example, zonemodelid 3001, type 1, progress 40 and boci "3" show "40%" and wave 3.
// The wave must arrive as a string, since TextOf reads a number as empty.
void CDaxFengGuYunUI::_Apply(const std::string& json)
{
    Json::Value root;
    if (!ParseJsonText(json, root) || !root.isObject())
        return;
    if (IntOf(root, "zonemodelid") != kZoneModel)
        return;
    switch (IntOf(root, "type")) {
    case kMessage:
        // Kept as well as shown, because Update rewrites the message line from m_strKept on each
        // frame without a countdown.
        m_strKept = TextOf(root, "showstr");
        _SetProgress(IntOf(root, "progress"));
        m_pWave->SetText("0");
        m_pMessage->SetText(m_strKept);
        m_fCountdown = 0.f;
        break;
    case kWave:
        _SetProgress(IntOf(root, "progress"));
        m_pWave->SetText(TextOf(root, "boci"));
        m_strKept = UIText(104620101) + TextOf(root, "shunxu");
        m_pMessage->SetText(m_strKept);
        // A countdown still running would cover the new text in the next Update, so it ends here.
        m_fCountdown = 0.f;
        break;
    case kCountdown:
        _SetProgress(IntOf(root, "progress"));
        // The time comes as a string, so "30" starts 30 seconds. m_strKept is left alone and
        // returns to the line when the countdown is over.
        m_fCountdown = static_cast<float>(StringToInt(TextOf(root, "time").c_str()));
        break;
    default:
        break;
    }
}

void CDaxFengGuYunUI::_SetProgress(int percent)
{
    m_pProgress->SetText(std::to_string(percent) + "%");
}

void CDaxFengGuYunUI::Update(float dt)
{
    if (!m_bReady)
        return;
    // A step may take the value just below zero; the next frame then falls through to the kept
    // message.
    if (m_fCountdown > 0.f) {
        m_fCountdown -= dt;
        m_pMessage->SetText(FormatUIValues(UIText(104620100), {static_cast<double>(m_fCountdown)}, kTextBuffer));
        return;
    }
    m_pMessage->SetText(m_strKept);
}

} // namespace Dax
