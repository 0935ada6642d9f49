#include "Utility/Utility.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "SDK/core/CLoging.h"
#include "Utility/ServiceHooks.h"

namespace {

SServiceHooks g_serviceHooks;
bool g_retina = false;
std::string g_fontFormat = "Arial";
int g_fontSize = 0;

// Fills the digits of value backwards into the end of buf; returns the first digit.
char* DigitsBackwards(unsigned long long value, char* end)
{
    char* p = end;
    do
    {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return p;
}

} // namespace

std::string IntToString(int value)
{
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%d", value);
    return buf;
}

int StringToInt(const char* text)
{
    if (text == nullptr)
        return 0;
    long v = std::strtol(text, nullptr, 10);
    // Out-of-range text saturates instead of being undefined.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

void Int64ToString(unsigned long long value, char* out)
{
    if (out == nullptr || value == 0)
        return;
    char buf[24];
    char* end = buf + sizeof(buf);
    char* first = DigitsBackwards(value, end);
    std::memcpy(out, first, static_cast<size_t>(end - first));
}

unsigned long long StringToInt64(const char* text)
{
    unsigned long long v = 0;
    if (text == nullptr)
        return 0;
    for (const char* p = text; *p != '\0'; ++p)
    {
        unsigned digit = (*p >= '0' && *p <= '9') ? static_cast<unsigned>(*p - '0') : 0u;
        v = v * 10u + digit;
    }
    return v;
}

std::vector<std::string> StrSplit(const std::string& text, const std::string& separators)
{
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (start < text.size())
    {
        std::string::size_type cut = text.find_first_of(separators, start);
        if (cut == std::string::npos)
            cut = text.size();
        if (cut > start)
            pieces.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    return pieces;
}

void SIdAndCount::Read(const std::string& text)
{
    const std::vector<std::string> pieces = StrSplit(text, "_");
    parts = static_cast<int>(pieces.size());
    id = parts >= 1 ? StringToInt(pieces[0].c_str()) : 0;
    count = parts >= 2 ? StringToInt(pieces[1].c_str()) : 0;
}

float PixelToPhysical(float value)
{
    return g_retina ? value / 2.0f : value;
}

float PhysicalToPixel(float value)
{
    return g_retina ? value * 2.0f : value;
}

void SetRetina(bool retina)
{
    g_retina = retina;
}

bool GetRetina()
{
    return g_retina;
}

void SetFontFormat(const std::string& format)
{
    g_fontFormat = format;
}

const char* GetFontFormat()
{
    return g_fontFormat.c_str();
}

void SetFontSize(int size)
{
    g_fontSize = size;
}

int GetFontSize()
{
    return g_fontSize;
}

void UITotalByFlurry(const char* name)
{
    if (name == nullptr)
        return;
    if (g_serviceHooks.pMarkUI)
        g_serviceHooks.pMarkUI(name);
}

void SetServiceHooks(const SServiceHooks& hooks)
{
    g_serviceHooks = hooks;
}

const SServiceHooks& GetServiceHooks()
{
    return g_serviceHooks;
}

std::string DocumentPath(std::string& path)
{
    std::string storage = g_serviceHooks.pStoragePath ? g_serviceHooks.pStoragePath() : std::string();
    path = storage + "/" + "valto";
    return path;
}

namespace Dax {

std::string Int64ToString(unsigned long long value)
{
    char buf[24];
    char* end = buf + sizeof(buf);
    char* first = DigitsBackwards(value, end);
    return std::string(first, end);
}

std::string CutIntToShow(unsigned long long value)
{
    std::string digits = Int64ToString(value);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

void FillChrAtLeftSide(unsigned short count, char c, char* text, int bufferSize)
{
    if (text == nullptr)
        return;
    // No room at all: nothing fits, and there is no text that may be read.
    if (bufferSize <= 0)
    {
        ReportNoFileInfo("缓存溢出 向缓存长度为[%d]的字符串[%s]添加[%d]各字符[%c]", bufferSize, "",
                         static_cast<int>(count), c);
        return;
    }
    // An unterminated buffer counts as full.
    size_t length = strnlen(text, static_cast<size_t>(bufferSize));
    bool terminated = length < static_cast<size_t>(bufferSize);
    long room = static_cast<long>(bufferSize) - static_cast<long>(length) - 1;
    if (!terminated || room < count || length + count > 511)
    {
        std::string shown(text, length);
        ReportNoFileInfo("缓存溢出 向缓存长度为[%d]的字符串[%s]添加[%d]各字符[%c]", bufferSize,
                         shown.c_str(), static_cast<int>(count), c);
        return;
    }
    std::memmove(text + count, text, length + 1);
    std::memset(text, c, count);
    text[bufferSize - 1] = '\0';
}

} // namespace Dax
