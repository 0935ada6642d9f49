/*
 * Common helpers of the promoter windows, all free functions without shared state. Texts come from
 * the language table through Word, optionally get values through Filled, and end in a widget
 * through Show; a missing text turns into an empty string on the way, which Show ignores. Requests
 * are packed into a CDataBuff with the message id first. Failures go through Fail, which writes to
 * two logs.
 */
#include "Logic/Promotion/PromotionShared.h"

#include <cstdarg>
#include <cstdio>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Promotion/CPromotion.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {
namespace promotion {

namespace {
// Longer texts are cut at a whole character.
const std::size_t kMaxText = 1023;
}  // namespace

void Fail(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    // Bounded by the buffer: a line longer than 511 characters is cut and still terminated.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // The finished line is passed as an argument, not as the format, so a percent sign that came
    // in with a value is not interpreted a second time.
    ReportNoFileInfo("%s", line);
    Sarnik::CLog::Log(CPromotion::kLogFile, "%s", line);
}

std::string Word(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string text = words ? words->GetLanguageData(id) : std::string();
    if (text.empty())
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
    return text;
}

std::string Filled(int id, const std::vector<UITextValue>& values)
{
    const std::string text = Word(id);
    return text.empty() ? text : FormatUIValues(text, values, kMaxText);
}

void Show(CWidget* widget, const std::string& text)
{
    if (!widget || text.empty())
        return;
    // A widget that is neither a button nor a static text by its dynamic type is left as it is,
    // without a report.
    if (CButton* button = dynamic_cast<CButton*>(widget))
        button->SetText(text);
    else if (CStaticText* label = dynamic_cast<CStaticText*>(widget))
        label->SetText(text);
}

CWidget* NeedWidget(CWidgetForm* form, const char* name) { return Need<CWidget>(form, name); }

void SendInts(unsigned int id, std::initializer_list<int> values)
{
    // The field count is not written, so the receiver has to know the layout from the id.
    // SendInts(id, {}) gives a request that holds the id alone.
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    for (int v : values)
        request.PushInt(v);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void SendStrings(unsigned int id, std::initializer_list<std::string> values)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    for (const std::string& v : values)
        request.PushString(v);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void Notice(int textId) { SendNoticeMsg(1, Word(textId).c_str()); }

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

bool ReportFirstMissing(std::initializer_list<std::pair<const char*, const void*>> widgets)
{
    for (const auto& w : widgets)
        if (!w.second) {
            Fail("控件获取失败:%s", w.first);
            return true;
        }
    return false;
}

}  // namespace promotion
}  // namespace Dax
