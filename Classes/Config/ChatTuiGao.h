#pragma once
// Raise heights of input windows per window and resolution ("Config/database/LiaotianTuigao.xml").

#include <map>
#include <string>

#include "Config/TableFile.h"

namespace Dax {

class CChatTuoGao : public CTableSingleton<CChatTuoGao> {
public:
    CChatTuoGao();
    ~CChatTuoGao();

    void Init();
    // The height in design pixels for the key; 450 when the key is empty or not held.
    int GetFenBianLV(std::string& key) const;
    std::size_t Size() const { return m_mapData.size(); }

private:
    std::map<std::string, int> m_mapData;
};

}  // namespace Dax
