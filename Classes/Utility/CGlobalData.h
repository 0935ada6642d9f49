#ifndef VALTO_UTILITY_CGLOBALDATA_H
#define VALTO_UTILITY_CGLOBALDATA_H

#include <map>
#include <memory>
#include <string>

#include "SDK/core/Singleton.h"

// One row of the global constants table.
struct GlobalData
{
    int id = 0;
    int value = 0;
    std::string text; // UTF-8; may be empty; several rows pack whole lists in it
};

// The global constants of "res/d_global.res", by id. Main thread only.
class CGlobalData : public Dax::CSingleton<CGlobalData>
{
public:
    CGlobalData();
    virtual ~CGlobalData();
    CGlobalData(const CGlobalData&) = delete;
    CGlobalData& operator=(const CGlobalData&) = delete;

    // (Re)loads the table; records returned before are freed. A missing or
    // damaged file leaves the table empty.
    void Init();
    void Destory();

    // The row of id (owned by the table), or null.
    GlobalData* GetGlobalData(int id);

private:
    std::map<int, std::unique_ptr<GlobalData> > m_mapData;
};

#endif
