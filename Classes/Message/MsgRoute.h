#ifndef VALTO_MESSAGE_MSGROUTE_H
#define VALTO_MESSAGE_MSGROUTE_H

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "SDK/core/CDataParse.h"

// Told of every message a route table hands to a row: the table, the row's
// index in Rows() and the id. Lets a test follow a message through the chain
// of owners (main logic, world, module); the client sets none.
class CMsgRouteTrace
{
public:
    typedef std::function<void(const void* table, size_t row, unsigned int id)> Observer;

    static void Set(Observer observer) { Slot() = std::move(observer); }
    static void Tell(const void* table, size_t row, unsigned int id)
    {
        if (Slot())
            Slot()(table, row, id);
    }

private:
    static Observer& Slot()
    {
        static Observer observer;
        return observer;
    }
};

// An owner's message routing as data: rows of (id or inclusive id range) ->
// handler, one line each:
//     {MsgId::kFirstMap, &CGameWorld::_InitRes},
//     {170101, 170105, [](CGameWorld&, unsigned id, const void* p, unsigned n) { ... }},
// A handler is a member function of the owner or a callable taking the owner
// first, followed by (id, payload, length), (payload, length) or nothing; its
// result is ignored. An id goes to at most one row: a destination that needs
// two steps gets one handler doing both. Check() finds ids routed twice and
// rows without a handler. Built once, then read-only; main thread only.
template <class Owner>
class CMsgRoutes
{
public:
    typedef std::function<void(Owner&, unsigned int, const void*, unsigned int)> Handle;

    struct SRow
    {
        template <class H>
        SRow(unsigned int id, H handler) : first(id), last(id), handle(Wrap(handler))
        {
        }
        template <class H>
        SRow(unsigned int firstId, unsigned int lastId, H handler)
            : first(firstId), last(lastId), handle(Wrap(handler))
        {
        }

        unsigned int first;
        unsigned int last;
        Handle handle;
    };

    CMsgRoutes(std::initializer_list<SRow> rows) : m_rows(rows)
    {
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const SRow& a, const SRow& b) { return a.first < b.first; });
    }

    // The row that takes id, or null.
    const SRow* Find(unsigned int id) const
    {
        // The last row starting at or below id.
        typename std::vector<SRow>::const_iterator after = std::upper_bound(
            m_rows.begin(), m_rows.end(), id, [](unsigned int value, const SRow& row) { return value < row.first; });
        if (after == m_rows.begin())
            return nullptr;
        const SRow& row = *(after - 1);
        return id <= row.last ? &row : nullptr;
    }

    // Hands the message to its row's handler; false when no row takes the id.
    bool Dispatch(Owner& owner, unsigned int id, const void* payload, unsigned int length) const
    {
        const SRow* row = Find(id);
        if (row == nullptr || !row->handle)
            return false;
        CMsgRouteTrace::Tell(this, static_cast<size_t>(row - m_rows.data()), id);
        row->handle(owner, id, payload, length);
        return true;
    }

    // Rows by first id.
    const std::vector<SRow>& Rows() const { return m_rows; }

    // What is wrong with the table, one line per fault; empty when sound.
    std::vector<std::string> Check() const
    {
        std::vector<std::string> faults;
        for (size_t i = 0; i < m_rows.size(); ++i)
        {
            const SRow& row = m_rows[i];
            if (row.first > row.last)
                faults.push_back("row " + Name(row) + " takes no id");
            if (!row.handle)
                faults.push_back("row " + Name(row) + " has no handler");
            for (size_t j = 0; j < i; ++j)
            {
                const SRow& earlier = m_rows[j];
                if (earlier.first <= row.last && row.first <= earlier.last)
                    faults.push_back("id " + std::to_string(std::max(row.first, earlier.first)) + " routed by rows " +
                                     Name(earlier) + " and " + Name(row));
            }
        }
        return faults;
    }

private:
    static std::string Name(const SRow& row)
    {
        if (row.first == row.last)
            return std::to_string(row.first);
        return std::to_string(row.first) + "-" + std::to_string(row.last);
    }

    template <class H>
    static Handle Wrap(H handler)
    {
        if constexpr (std::is_member_function_pointer<H>::value || std::is_pointer<H>::value)
        {
            if (handler == nullptr)
                return Handle();
        }
        if constexpr (std::is_invocable<H, Owner&, unsigned int, const void*, unsigned int>::value)
            return [handler](Owner& owner, unsigned int id, const void* payload, unsigned int length) {
                std::invoke(handler, owner, id, payload, length);
            };
        else if constexpr (std::is_invocable<H, Owner&, const void*, unsigned int>::value)
            return [handler](Owner& owner, unsigned int, const void* payload, unsigned int length) {
                std::invoke(handler, owner, payload, length);
            };
        else if constexpr (std::is_invocable<H, Owner&, Dax::CDataParse&>::value)
            // A reader of the whole payload, big-endian.
            return [handler](Owner& owner, unsigned int, const void* payload, unsigned int length) {
                Dax::CDataParse parse(payload, length);
                std::invoke(handler, owner, parse);
            };
        else
        {
            static_assert(std::is_invocable<H, Owner&>::value,
                          "a route handler takes (id, payload, length), (payload, length), a reader or nothing");
            return [handler](Owner& owner, unsigned int, const void*, unsigned int) { std::invoke(handler, owner); };
        }
    }

    std::vector<SRow> m_rows;
};

#endif
