#pragma once
// The effect table "Config/database/effect.xml": how each effect folder is played.

#include <string>

#include "Config/TableFile.h"

namespace Dax {

struct SEffectInfo {
    int ActionID = 47;
    float DelayTime = 100.0f;  // milliseconds
    int Dir = 0;
    int Under = 0;
    int Scene = 0;
    int Blend = 0;  // 1: one minus destination colour, one
    int Loop = 1;   // -1 endless
    float Scale = 1.0f;
};

class CEffectInfoMgr : public CTableSingleton<CEffectInfoMgr> {
public:
    CEffectInfoMgr();
    ~CEffectInfoMgr();

    bool Init();
    void Clear();
    // Copies the named effect into info; false with info untouched when absent.
    bool GetEffectInfoByKey(std::string key, SEffectInfo& info) const;
    std::size_t Size() const { return m_mapData.size(); }

private:
    TableMap<std::string, SEffectInfo> m_mapData;
};

}  // namespace Dax
