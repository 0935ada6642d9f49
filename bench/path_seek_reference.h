/*
 * Finds a path over a grid with a best-first search and compares two such answers field by field.
 * Seek resets the lists, then pops the open node with the lowest f, closes it and lets Expand add
 * or improve its neighbours, until the goal is popped, the open list empties or the limit is
 * reached. It then follows the parent pointers back to the start, and Way reduces that path to its
 * turning points. The heap, the heap index per cell and the closed flags describe the same nodes
 * and must change together. One object serves many searches, one after another.
 */
#pragma once
// The path finder's search written straight from its rules (node pointers, a swapping
// binary heap, per-search lookup arrays), over a grid's walkable tiles. The tuned seeker
// must give exactly its answers; the entity tests and bench_path_seek compare the two.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "Eneity/PathSeek.h"
#include "World/GameMap.h"
#include "maps/MapWriter.h"

namespace pathref {

using PathSeek::PathwayNode;
using PathSeek::Position;

// What one search answers.
struct Answer {
    // When start equals goal, found stays false, both lists stay empty and reached is the start.
    bool found = false;
    Position reached;
    std::vector<PathwayNode> path, way;
    // Counts nodes whose neighbours were all handled; the goal, which is popped but not expanded,
    // is not included.
    uint32_t expansions = 0;
};

inline std::string Show(const std::vector<PathwayNode>& list) {
    std::ostringstream s;
    for (const PathwayNode& n : list) s << "(" << n.x << "," << n.y << "," << n.eDirection << ")";
    return s.str();
}

// The search written straight from its rules, over the grid's walkable tiles.
class ReferenceSeeker {
public:
    // The map is kept by reference and must outlive the seeker. A budget of 12000 gives an open
    // list of 60000 nodes, with one more slot because the heap starts at index 1.
    ReferenceSeeker(const mapw::MapGrid& map, uint32_t budget)
        : m_map(map), m_budget(budget), m_pool(static_cast<size_t>(budget) * 5 + 9), m_capacity(budget * 5),
          m_open(static_cast<size_t>(budget) * 5 + 1, nullptr), m_openAt(kW * kH, 0), m_closed(kW * kH, false) {}

    Answer Seek(Position start, Position goal, uint32_t limit, bool acceptPartial) {
        Answer a;
        a.reached = start;
        if (start == goal) return a;
        m_goal = goal;
        m_start = start;
        // Setting this back to 1 reuses the whole pool, and New clears each node as it hands it
        // out.
        m_next = 1;
        m_count = 0;
        m_closedCount = 0;
        std::fill(m_openAt.begin(), m_openAt.end(), 0u);
        std::fill(m_closed.begin(), m_closed.end(), false);
        // A limit counts only when a partial path is acceptable: 500 with acceptPartial false
        // still searches with the full budget.
        if (limit == 0 || limit > m_budget || !acceptPartial) limit = m_budget;
        Node* first = New();
        first->x = start.x;
        first->y = start.y;
        first->h = Estimate(start.x, start.y);
        first->f = first->h;
        // Only the bounds of the start are checked, not whether it is walkable. Outside the grid
        // nothing is pushed, the loop is skipped and the start remains the best node.
        if (Inside(start.x, start.y) && m_count < m_capacity) Push(first);
        Node* best = first;
        while (m_count > 0 && a.expansions < limit) {
            Node* current = Pop();
            if (m_closedCount < m_capacity) {
                ++m_closedCount;
                m_closed[Cell(current->x, current->y)] = true;
            }
            // The goal is tested when popped, not when first seen, so a cheaper parent can still
            // replace its first one while it is open.
            if (current->x == goal.x && current->y == goal.y) {
                best = current;
                a.found = true;
                break;
            }
            // The strict comparison keeps the earliest popped node among equals.
            if (acceptPartial && current->h < best->h) best = current;
            if (!Expand(current)) break;
            ++a.expansions;
        }
        if (a.found || acceptPartial) {
            for (Node* p = best;; p = p->parent) {
                a.path.insert(a.path.begin(), PathwayNode(p->x, p->y, PathSeek::EDirection_None));
                if (!p->parent || (p->x == start.x && p->y == start.y)) break;
            }
            a.way = Way(a.path);
            a.reached = Position(best->x, best->y);
        }
        return a;
    }

private:
    enum { kW = 600, kH = 600 };
    struct Node {
        int x = -1, y = -1, f = 0, g = 0, h = 0;
        Node* parent = nullptr;
    };

    static int StepDirection(int dx, int dy) {
        for (int d = 0; d < 8; ++d)
            if (PathSeek::kStepX[d] == dx && PathSeek::kStepY[d] == dy) return d;
        return 8;
    }
    // Row 0 and column 0 enter the lists, as in the seeker.
    static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kW && y < kH; }
    static size_t Cell(int x, int y) { return static_cast<size_t>(y) * kW + x; }
    // A diagonal step also costs 10, yet one tile diagonally off is estimated at 20. The estimate
    // can exceed the true cost, so the path found need not be the shortest.
    int Estimate(int x, int y) const { return 10 * (std::abs(x - m_goal.x) + std::abs(y - m_goal.y)); }

    // Slot 0 is never handed out. The pool is never resized, so the Node pointers held by the heap
    // and the parents stay valid.
    Node* New() {
        if (m_next >= m_pool.size()) return nullptr;
        m_pool[m_next] = Node();
        return &m_pool[m_next++];
    }

    bool Expand(Node* node) {
        // The penalty goes into h and not g, so it steers the order without adding up along a
        // path. Keeping the parent's direction takes off 4, turning 9 into 5 and 1 into -3. The
        // ninth slot takes StepDirection's answer for no match.
        int penalty[9] = {9, 9, 9, 9, 1, 1, 1, 1, 1};
        if (node->parent) penalty[StepDirection(node->x - node->parent->x, node->y - node->parent->y)] -= 4;
        for (int d = 0; d < 8; ++d) {
            const int x = node->x + PathSeek::kStepX[d], y = node->y + PathSeek::kStepY[d];
            if (!Inside(x, y) || m_closed[Cell(x, y)] || !m_map.Walkable(x, y)) continue;
            const int g = node->g + 10;
            if (const uint32_t at = m_openAt[Cell(x, y)]) {
                Node* open = m_open[at];
                // The node keeps the h it was first given, penalty included. Its f can only fall
                // here, so moving it up is enough to restore the heap.
                if (g < open->g) {
                    open->parent = node;
                    open->g = g;
                    open->f = open->h + g;
                    Up(at);
                }
                continue;
            }
            // A full open list just skips this neighbour, while an exhausted pool ends the whole
            // search.
            if (m_count >= m_capacity) continue;
            Node* child = New();
            if (!child) return false;
            child->x = x;
            child->y = y;
            child->g = g;
            child->h = penalty[d] + Estimate(x, y);
            child->f = g + child->h;
            child->parent = node;
            Push(child);
        }
        return true;
    }

    void Swap(uint32_t a, uint32_t b) {
        std::swap(m_open[a], m_open[b]);
        m_openAt[Cell(m_open[a]->x, m_open[a]->y)] = a;
        m_openAt[Cell(m_open[b]->x, m_open[b]->y)] = b;
    }
    void Up(uint32_t i) {
        // Equal f values do not swap. Ties decide which node is expanded next, so changing this
        // comparison can change the answer.
        while (i > 1 && m_open[i]->f < m_open[i / 2]->f) {
            Swap(i, i / 2);
            i /= 2;
        }
    }
    void Push(Node* n) {
        m_open[++m_count] = n;
        m_openAt[Cell(n->x, n->y)] = m_count;
        Up(m_count);
    }
    Node* Pop() {
        Node* best = m_open[1];
        // The caller must make sure the heap is not empty. Swap writes a heap index for the
        // removed node too, so its entry can be cleared only afterwards.
        Swap(1, m_count);
        --m_count;
        for (uint32_t i = 1;;) {
            uint32_t c = 2 * i;
            if (c > m_count) break;
            if (c + 1 <= m_count && m_open[c]->f > m_open[c + 1]->f) ++c;
            if (!(m_open[c]->f < m_open[i]->f)) break;
            Swap(i, c);
            i = c;
        }
        m_openAt[Cell(best->x, best->y)] = 0;
        return best;
    }

    // The path must hold at least one node; one or two give just the last. For (0,0), (1,0),
    // (2,0), (3,1) the straight middle tile drops out, leaving (0,0), (2,0), (3,1), with (2,0)
    // facing the last tile.
    static std::vector<PathwayNode> Way(const std::vector<PathwayNode>& path) {
        std::vector<PathwayNode> way;
        if (path.size() <= 2) {
            way.push_back(path.back());
            return way;
        }
        // The first node points at the second way node, which may lie several tiles off.
        auto dir = [](const PathwayNode& a, const PathwayNode& b) {
            return Dax::GameMap::ComputeDirection(a.GetPosition(), b.GetPosition());
        };
        way.push_back(path[0]);
        for (size_t i = 2; i < path.size(); ++i) {
            if (dir(path[i - 2], path[i - 1]) != dir(path[i - 1], path[i]))
                way.push_back(PathwayNode(path[i - 1].x, path[i - 1].y, dir(path[i - 1], path[i])));
        }
        way.push_back(PathwayNode(path.back().x, path.back().y, dir(path[path.size() - 2], path.back())));
        // This has to wait until the second way node is known.
        way[0].eDirection = dir(way[0], way[1]);
        return way;
    }

    const mapw::MapGrid& m_map;
    uint32_t m_budget;
    std::vector<Node> m_pool;
    uint32_t m_capacity;
    std::vector<Node*> m_open;  // heap from index 1
    std::vector<uint32_t> m_openAt;  // heap index per cell, 0 when not open
    std::vector<bool> m_closed;
    uint32_t m_next = 1, m_count = 0, m_closedCount = 0;
    Position m_start, m_goal;
};

// Whether two answers are the same in every part.
inline bool SameAnswer(const Answer& a, const Answer& b) {
    // Comparing the expansion counts also catches a search that reaches the same path by a
    // different amount of work.
    return a.found == b.found && a.expansions == b.expansions && a.reached == b.reached &&
           Show(a.path) == Show(b.path) && Show(a.way) == Show(b.way);
}

}  // namespace pathref
