/*
 * Turns large counts into short texts with localized unit suffixes and tests names byte by byte;
 * the functions share no state.
 */
#include "Logic/Guild/GuildText.h"

#include <cstdio>

#include "Config/LanguageWordsMgr.h"

namespace Dax {

std::string GetFormatNumber(unsigned long long n)
{
    if (n > 99999999ULL) {
        char fraction[8];
        // Zero-padded and cut, not rounded: 100,059,999 leaves 59,999, then 5, then "0005", giving
        // "1.0005".
        std::snprintf(fraction, sizeof fraction, "%04u", static_cast<unsigned>((n % 100000000ULL) / 10000ULL));
        return std::to_string(n / 100000000ULL) + "." + fraction + UIText(101720119);
    }
    if (n > 10000ULL)
        return std::to_string(n / 10000ULL) + UIText(101720118);
    return std::to_string(n);
}

bool IsHanZhi(const std::string& text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) <= 122)
            return false;
    return true;
}

void Guild_printf(const char* format, ...)
{
    (void)format;
}

}  // namespace Dax
