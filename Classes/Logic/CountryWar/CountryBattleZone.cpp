#include "Logic/CountryWar/CountryBattleZone.h"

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

}  // namespace Dax
