#pragma once
// The managers of the main logic's tables, read from the tables themselves, and a
// recorder of the order in which singletons are constructed and destroyed.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "SDK/core/Singleton.h"
#include "World/ResourceSteps.h"

namespace lifecycletest {

using namespace Dax;

struct SManager {
    const char* name;
    const void* (*instance)();
};

// The manager rows of one kind in a table, in table order.
inline std::vector<SManager> Rows(const std::vector<SResourceStep>& table, EStepKind kind)
{
    std::vector<SManager> rows;
    for (const SResourceStep& step : table) {
        if (step.kind == kind && step.probe)
            rows.push_back(SManager{step.name, step.probe});
    }
    return rows;
}

inline bool Contains(const std::vector<SManager>& rows, const std::string& name)
{
    return std::any_of(rows.begin(), rows.end(), [&](const SManager& m) { return name == m.name; });
}

// What entering the login world makes.
inline std::vector<SManager> Everything()
{
    return Rows(ResourceSteps::InitRes(), EStepKind::kCreate);
}

// A manager named in a test's list of expectations: its name and its type.
struct SNamed {
    std::string name;
    std::type_index type;
};
#define NAMED(T) \
    lifecycletest::SNamed { #T, std::type_index(typeid(T)) }

// Records singleton constructions or destructions while it lives.
class CSingletonRecorder {
public:
    explicit CSingletonRecorder(bool constructions) : m_constructions(constructions)
    {
        Events().clear();
        SetSingletonObserver(&CSingletonRecorder::Observe);
    }
    ~CSingletonRecorder() { SetSingletonObserver(nullptr); }
    CSingletonRecorder(const CSingletonRecorder&) = delete;
    CSingletonRecorder& operator=(const CSingletonRecorder&) = delete;

    // The recorded events of the types in expected, by name, in the order they happened.
    std::vector<std::string> Of(const std::vector<SNamed>& expected) const
    {
        std::map<std::type_index, std::string> names;
        for (const SNamed& n : expected)
            names.emplace(n.type, n.name);
        std::vector<std::string> out;
        for (const auto& event : Events()) {
            auto it = names.find(event.first);
            if (event.second == m_constructions && it != names.end())
                out.push_back(it->second);
        }
        return out;
    }

    static std::vector<std::string> Names(const std::vector<SNamed>& expected)
    {
        std::vector<std::string> out;
        for (const SNamed& n : expected)
            out.push_back(n.name);
        return out;
    }

private:
    static std::vector<std::pair<std::type_index, bool> >& Events()
    {
        static std::vector<std::pair<std::type_index, bool> > events;
        return events;
    }
    static void Observe(const std::type_info& type, bool constructed)
    {
        Events().emplace_back(std::type_index(type), constructed);
    }

    bool m_constructions;
};

// Recorded against expected, naming the first place where they part.
inline void ExpectOrder(const std::vector<std::string>& recorded, const std::vector<std::string>& expected)
{
    size_t i = 0;
    while (i < recorded.size() && i < expected.size() && recorded[i] == expected[i])
        ++i;
    if (i == recorded.size() && i == expected.size())
        return;
    ADD_FAILURE() << "order differs at " << i << ": got "
                  << (i < recorded.size() ? recorded[i] : std::string("(nothing)")) << ", expected "
                  << (i < expected.size() ? expected[i] : std::string("(nothing)"));
}

} // namespace lifecycletest
