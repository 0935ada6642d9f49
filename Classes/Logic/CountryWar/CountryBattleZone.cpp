#include "Logic/CountryWar/CountryBattleZone.h"

#include <cstdio>

namespace Dax {

Data ConvertToData(unsigned int ms)
{
    Data d;
    d.day = static_cast<unsigned short>(ms / 86400000u);
    d.hour = static_cast<unsigned short>((ms / 3600000u) % 24u);
    d.minute = static_cast<unsigned short>((ms % 3600000u) / 60000u);
    d.second = static_cast<unsigned short>((ms % 3600000u % 60000u) / 1000u);
    return d;
}

const char* ConvertToDataString(const Data& data)
{
    static char s_text[512];
    const unsigned int hours = static_cast<unsigned int>(data.day) * 24u + data.hour;
    std::snprintf(s_text, sizeof(s_text), "%02u:%02u:%02u", hours, static_cast<unsigned int>(data.minute),
                  static_cast<unsigned int>(data.second));
    return s_text;
}

const char* ConvertToDataString(unsigned int milliseconds) { return ConvertToDataString(ConvertToData(milliseconds)); }

}  // namespace Dax
