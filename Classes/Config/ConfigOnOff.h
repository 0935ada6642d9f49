#pragma once
// Server-driven feature switches: the switch list named in "Config/database/loginConfig.xml"
// is fetched over HTTP at start; the "fun_<type>" switches close functions for the unlock gate.

#include <map>
#include <string>

#include "Engine/Object.h"
#include "SDK/core/Singleton.h"

namespace engine {
class HttpResponse;
}

namespace Dax {

class CConfigOnOff : public engine::Object, public CSingleton<CConfigOnOff> {
public:
    CConfigOnOff();
    ~CConfigOnOff() override;

    static CConfigOnOff* Getinstance() { return GetInstance(); }
    static void ReleaseInstance(CConfigOnOff* instance) { instance->release(); }

    // Reads the list's address and starts the fetch; the reply arrives during a later frame.
    void Init();
    void ReadServerListBack(engine::Object* sender, engine::HttpResponse* reply);

    // Adds the list's key=value entries; the first value of a key wins.
    void SetConfigString(std::string list);
    std::string GetConfigValue(std::string& key) const;
    // type: a System_Type value of the function-unlock gate.
    bool isOpenFunType(int type) const;

    // The list applied when the fetch fails.
    static const char* DefaultList();

private:
    std::map<std::string, std::string> m_switches;
};

}  // namespace Dax
