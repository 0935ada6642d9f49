#pragma once
// A* over the tiles of the current map. One shared seeker serves the hero, the
// movers and the map panels; every search reuses the same preallocated storage,
// so a search allocates nothing (the result lists keep their capacity).
//
// The estimate is 10 x Manhattan plus a direction penalty that favours keeping
// the last step's direction; the best node is the one with the smallest
// penalised estimate. Paths are therefore straight-ish, not always shortest.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace PathSeek {

struct Position {
    int x = 0;
    int y = 0;
    Position() {}
    Position(int x_, int y_) : x(x_), y(y_) {}
    bool operator==(const Position& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Position& o) const { return !(*this == o); }
    Position operator-(const Position& o) const { return Position(x - o.x, y - o.y); }
};

// Facing and step directions on the tile grid (y grows down the map).
enum EDirection {
    EDirection_UpLeft = 0,
    EDirection_UpRight = 1,
    EDirection_DownLeft = 2,
    EDirection_DownRight = 3,
    EDirection_Up = 4,
    EDirection_Right = 5,
    EDirection_Down = 6,
    EDirection_Left = 7,
    EDirection_None = 8,
};

// Tile increments of one step in each direction 0-7.
constexpr int kStepX[8] = {-1, +1, -1, +1, 0, +1, 0, -1};
constexpr int kStepY[8] = {-1, -1, +1, +1, -1, 0, +1, 0};

struct PathwayNode {
    int x = 0;
    int y = 0;
    EDirection eDirection = EDirection_None;
    PathwayNode() {}
    PathwayNode(int x_, int y_, EDirection d) : x(x_), y(y_), eDirection(d) {}
    Position GetPosition() const { return Position(x, y); }
};

typedef std::vector<PathwayNode> PathwayList;

// The path finder runs on the main thread only.
class CNoneSync {
public:
    void Create() {}
    void EnterLock() {}
    void LeaveLock() {}
};

// TMap provides: static TMap* GetInstance(); int ComputeCost(unsigned short x, unsigned short y)
// (negative: can't be entered); int ComputeDistance(Position, Position);
// EDirection ComputeDirection(Position, Position); and for the inner tiles' fast reads
// const uint8_t* GetTileFlags() (row-major, bit 0 walkable, null when not whole),
// GetXTiledNum(), GetYTiledNum() and kStepCost, the cost ComputeCost gives a walkable tile.
template <class TMap, class TSync>
class CPathSeeker {
public:
    enum { kDefaultNodes = 12000, kGridWidth = 600, kGridHeight = 600 };

    // Links are pool indices, 0 (the sentinel) for none: a node takes 52 bytes instead of 88,
    // so the frontier stays in fewer cache lines.
    struct Node {
        short x = -1;
        short y = -1;
        int f = 0;
        int g = 0;
        int h = 0;
        uint32_t parent = 0;
        uint32_t children[8] = {};
        // The direction of the step from the parent (8 without one), kept with the link so that
        // an expansion need not read the parent to favour going on straight.
        uint8_t step = EDirection_None;
        bool operator<(const Node& o) const { return f < o.f; }
        bool operator>(const Node& o) const { return f > o.f; }
    };

    // Bits 0-11 the search mark, bits 12-31 the index in the open heap or closed list.
    struct MapNode {
        uint32_t bits = 0;
        unsigned Mark() const { return bits & 0xfffu; }
        unsigned Index() const { return bits >> 12; }
        void Set(unsigned mark, unsigned index) { bits = (mark & 0xfffu) | (index << 12); }
    };

    // A heap entry is its f and its grid cell, 8 bytes: sifting reads no node, and a move is
    // one load and one store. The cell's own record names the node.
    struct HeapEntry {
        uint64_t bits;  // f in the low half, the cell in the high half
        int f() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
        uint32_t cell() const { return static_cast<uint32_t>(bits >> 32); }
        static HeapEntry Make(int f, uint32_t cell) {
            return HeapEntry{static_cast<uint32_t>(f) | static_cast<uint64_t>(cell) << 32};
        }
    };
    // Per cell, while it carries the open mark: the g of its node, so that a neighbour that is no
    // shorter is refused without a read of the heap or the node, and the node's pool index.
    struct OpenCell {
        int g;
        uint32_t node;
    };
    // The open heap reads as a vector of Node* (entry i is the node at heap index i; null for a
    // slot never filled or just vacated).
    class OpenHeap {
    public:
        Node* operator[](size_t i) const {
            if (i == 0) return m_pool;
            const HeapEntry& e = m_entries[i];
            return e.cell() == kNoCell ? nullptr : m_pool + (*m_cells)[e.cell()].node;
        }
        size_t size() const { return m_entries.size(); }
        void assign(size_t n) { m_entries.assign(n, HeapEntry::Make(INT_MAX, kNoCell)); }
        void Bind(Node* pool, const std::vector<OpenCell>* cells) {
            m_pool = pool;
            m_cells = cells;
        }
        HeapEntry* data() { return m_entries.data(); }
        const HeapEntry* data() const { return m_entries.data(); }
        static constexpr uint32_t kNoCell = 0xffffffffu;

    private:
        std::vector<HeapEntry> m_entries;
        Node* m_pool = nullptr;
        const std::vector<OpenCell>* m_cells = nullptr;
    };

    struct Lists {
        std::vector<Node> pool;
        OpenHeap open;  // min-heap on f from index 1
        std::vector<Node*> closed;  // from index 1
        std::vector<MapNode> grid;  // index y * stride + x
        std::vector<OpenCell> openCells;  // index as the grid
        uint32_t capacity = 0;
        uint32_t nextNode = 1;
        uint32_t openCount = 0;
        uint32_t closedCount = 0;
        int width = 0;
        int height = 0;
        // Cells per grid row in this search: the width, or the row length of a narrower map,
        // whose rows then lie next to each other instead of one grid row (600 cells) apart.
        int stride = 0;
        unsigned openMark = 1;
        unsigned closedMark = 2;
        // Cells below this index may carry a mark since the grid was last cleared: a short
        // search on a small map then clears a few rows at the wrap, not the whole grid.
        size_t dirtyCells = 0;
        void Touch(size_t cell) { dirtyCells = std::max(dirtyCells, cell + 1); }

        // Row 0 and column 0 are tiles like any other: refusing them would leave an edge
        // goal unreached and a start there stuck on its tile.
        bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
        MapNode& Cell(int x, int y) { return grid[static_cast<size_t>(y) * stride + x]; }

        void Reset(uint32_t n, int w, int h) {
            const size_t poolSize = static_cast<size_t>(n) * 5 + 9;
            if (pool.size() < poolSize) {
                pool.resize(poolSize);
                pool[0] = Node();
            }
            nextNode = 1;
            open.Bind(pool.data(), &openCells);
            if (capacity < n * 5) {
                open.assign(static_cast<size_t>(n) * 5 + 1);
                closed.assign(static_cast<size_t>(n) * 5 + 1, nullptr);
                capacity = n * 5;
                // The root's parent slot holds the smallest key, so a sift-up stops at the root
                // without testing the index.
                open.data()[0] = HeapEntry::Make(INT_MIN, OpenHeap::kNoCell);
                closed[0] = &pool[0];
            }
            // Slots past the counts are left as they are: a slot is read only through a cell
            // carrying this search's mark, so the last search's entries need no clearing.
            openCount = 0;
            closedCount = 0;
            if (grid.size() < static_cast<size_t>(w) * h) {
                grid.assign(static_cast<size_t>(w) * h, MapNode());
                openCells.assign(grid.size(), OpenCell{0, 0});
                width = w;
                height = h;
                stride = w;
                openMark = 1;
                closedMark = 2;
                dirtyCells = 0;
                return;
            }
            if (w > 0 && h > 0) {
                width = w;
                height = h;
            }
            stride = width;
            openMark += 2;
            closedMark += 2;
            if (closedMark > 4095) {
                openMark = 1;
                closedMark = 2;
                std::fill(grid.begin(), grid.begin() + std::min(dirtyCells, grid.size()), MapNode());
                dirtyCells = 0;
            }
        }

        // Null once the pool is used up: the search then ends without the goal.
        Node* NewNode() {
            if (nextNode >= pool.size()) return nullptr;
            Node* node = &pool[nextNode++];
            for (uint32_t& child : node->children) child = 0;
            node->parent = 0;
            node->step = EDirection_None;
            return node;
        }

        Node* At(uint32_t index) { return &pool[index]; }
        uint32_t IndexOf(const Node* node) const { return static_cast<uint32_t>(node - pool.data()); }
        uint32_t CellIndex(int x, int y) const { return static_cast<uint32_t>(y) * stride + x; }

        // Whether AppendToOpen would take a node at (x, y).
        bool CanOpen(int x, int y) const { return openCount < capacity && Inside(x, y); }

        bool AppendToOpen(Node* node) {
            if (!CanOpen(node->x, node->y)) return false;
            Touch(CellIndex(node->x, node->y));
            _Push(node, node->f, CellIndex(node->x, node->y));
            return true;
        }

        // The caller has checked the room and the position.
        void _Push(Node* node, int key, uint32_t cell) {
            openCells[cell] = OpenCell{node->g, IndexOf(node)};
            _SiftUp(++openCount, key, cell);
        }

        bool IsOpenEmpty() const { return openCount == 0; }

        // The last entry takes the top and sinks; the popped node's slot is cleared.
        Node* PopBestNode() {
            if (openCount == 0) return nullptr;
            uint32_t cell = 0;
            Node* best = _Pop(cell);
            grid[cell].bits = 0;
            return best;
        }

        // Pops the top of a non-empty heap and gives its grid cell.
        Node* _Pop(uint32_t& cell) {
            HeapEntry* heap = open.data();
            MapNode* cells = grid.data();
            const uint32_t markBits = openMark & 0xfffu;
            cell = heap[1].cell();
            Node* best = pool.data() + openCells[cell].node;
            const HeapEntry last = heap[openCount];
            // The vacated slot holds no cell, and the largest key: a right child read just past
            // the end then never wins, so the choice below needs no bound test.
            heap[openCount] = HeapEntry::Make(INT_MAX, OpenHeap::kNoCell);
            const uint32_t count = --openCount;
            if (count > 0) {
                // The last entry sinks past strictly smaller children, taking the right one only
                // when it is strictly smaller than the left: equal keys keep their order.
                uint32_t at = 1;
                for (uint32_t child; (child = at * 2) <= count; at = child) {
                    // Slot count + 1 is the one just vacated (key INT_MAX), so the read is safe.
                    child += static_cast<uint32_t>(heap[child + 1].f() < heap[child].f());
                    const HeapEntry up = heap[child];
                    if (!(up.f() < last.f())) break;
                    heap[at] = up;
                    cells[up.cell()].bits = markBits | at << 12;
                }
                heap[at] = last;
                cells[last.cell()].bits = markBits | at << 12;
            }
            return best;
        }

        bool AppendToClosed(Node* node) {
            if (!Inside(node->x, node->y) || closedCount >= capacity) return false;
            const uint32_t index = ++closedCount;
            closed[index] = node;
            Touch(CellIndex(node->x, node->y));
            Cell(node->x, node->y).Set(closedMark, index);
            return true;
        }

        Node* FindInOpen(int x, int y, uint32_t& index) {
            if (!Inside(x, y)) return nullptr;
            const MapNode& m = Cell(x, y);
            if (m.Mark() != openMark) return nullptr;
            index = m.Index();
            return pool.data() + openCells[CellIndex(x, y)].node;
        }

        Node* FindInClosed(int x, int y) {
            if (!Inside(x, y)) return nullptr;
            const MapNode& m = Cell(x, y);
            if (m.Mark() != closedMark) return nullptr;
            return closed[m.Index()];
        }

        // Moves an entry up past every strictly larger parent.
        void GoUp(uint32_t index) {
            if (index < 1 || index > openCount) return;
            const uint32_t cell = open.data()[index].cell();
            _SiftUp(index, pool[openCells[cell].node].f, cell);
        }

        void _SiftUp(uint32_t index, int key, uint32_t cell) {
            CPathSeeker::_SiftUp(open.data(), grid.data(), openMark & 0xfffu, index, key, cell);
        }

        void _Swap(uint32_t a, uint32_t b) {
            HeapEntry* heap = open.data();
            const HeapEntry ea = heap[a];
            heap[a] = heap[b];
            heap[b] = ea;
            grid[heap[a].cell()].Set(openMark, a);
            grid[heap[b].cell()].Set(openMark, b);
        }
    };

    explicit CPathSeeker(uint32_t nodes = kDefaultNodes) {
        m_sync.Create();
        m_pMap = TMap::GetInstance();
        SetSeekNodes(nodes);
    }

    // The shared seeker, built on first use.
    static CPathSeeker& Inst() {
        static CPathSeeker s_seeker(kDefaultNodes);
        return s_seeker;
    }

    void ReSetMapData() { m_pMap = TMap::GetInstance(); }

    bool SetSeekNodes(uint32_t n) {
        m_sync.EnterLock();
        m_lists.Reset(n, kGridWidth, kGridHeight);
        m_nSeekNodes = n;
        // A path never holds more tiles than the pool has nodes.
        m_path.reserve(m_lists.pool.size());
        m_sync.LeaveLock();
        return true;
    }

    uint32_t GetSeekNodes() const { return m_nSeekNodes; }
    // Expansions made by the last search (for the benchmark).
    uint32_t GetLastExpansions() const { return m_nExpanded; }
    const Lists& GetLists() const { return m_lists; }

    bool SeekPath(Position start, Position goal, PathwayList* way, PathwayList* path, uint32_t limit,
                  bool acceptPartial, Position* reached) {
        m_sync.EnterLock();
        Node* best = nullptr;
        const bool found = _SeekPath(start, goal, best, limit, acceptPartial);
        PathwayList& out = path ? *path : m_path;
        if (found || (acceptPartial && best)) _SaveRoute(best, out, way);
        if (reached) *reached = best ? _PositionOf(best) : start;
        m_sync.LeaveLock();
        return found;
    }

private:
    bool _SeekPath(Position start, Position goal, Node*& best, uint32_t limit, bool acceptPartial) {
        best = nullptr;
        m_nExpanded = 0;
        if (start == goal) return false;
        m_lists.Reset(0, 0, 0);
        // Only tiles of the map are ever given a cell, and the start: with the start on the map,
        // a map narrower than the grid can use its own row length without two tiles sharing a cell.
        const int mapColumns = m_pMap ? m_pMap->GetXTiledNum() : 0;
        if (mapColumns > 0 && mapColumns < m_lists.width && start.x < mapColumns) m_lists.stride = mapColumns;
        m_start = start;
        // A goal off the grid is never reached. Held just off the edge on its side, it moves every
        // estimate of a tile in the grid by one amount, so the search goes the same and no
        // estimate of a goal from a table or a record overflows.
        m_goal = Position(_JustOff(goal.x, m_lists.width), _JustOff(goal.y, m_lists.height));
        if (limit == 0 || limit > m_nSeekNodes || !acceptPartial) limit = m_nSeekNodes;
        Node* node = m_lists.NewNode();
        if (!node) return false;
        node->x = static_cast<short>(start.x);
        node->y = static_cast<short>(start.y);
        node->g = 0;
        node->h = _Estimate(start.x, start.y);
        node->f = node->h;
        // Tested on the start itself: its 16-bit copy could name a tile in the grid.
        if (m_lists.Inside(start.x, start.y)) m_lists.AppendToOpen(node);
        best = node;
        // Tiles whose eight neighbours lie inside both the search grid and the map read the
        // map's flag bytes directly; the others go through ComputeCost.
        m_flags = m_pMap ? m_pMap->GetTileFlags() : nullptr;
        m_mapWidth = m_flags ? m_pMap->GetXTiledNum() : 0;
        m_innerWidth = m_flags ? std::min(m_lists.width, m_mapWidth) : 0;
        m_innerHeight = m_flags ? std::min(m_lists.height, m_pMap->GetYTiledNum()) : 0;
        // Inner children lie in the rows above m_innerHeight; the edge ones are noted one by one.
        m_lists.Touch(static_cast<size_t>(std::max(m_innerHeight, 1)) * m_lists.stride - 1);
        Lists& lists = m_lists;
        // Locals, not members: the cell stores below could otherwise alias them and force reloads.
        uint32_t expanded = 0;
        const uint32_t capacity = lists.capacity;
        const unsigned closedMark = lists.closedMark;
        bool reachedGoal = false;
        while (lists.openCount > 0 && expanded < limit) {
            // Popped and closed in one: the cell goes straight from the open mark to the closed one.
            uint32_t cell = 0;
            Node* current = lists._Pop(cell);
            if (lists.closedCount < capacity) {
                const uint32_t index = ++lists.closedCount;
                lists.closed[index] = current;
                lists.grid[cell].Set(closedMark, index);
            } else {
                lists.grid[cell].bits = 0;
            }
            if (current->x == goal.x && current->y == goal.y) {
                best = current;
                reachedGoal = true;
                break;
            }
            if (acceptPartial && current->h < best->h) best = current;
            if (!_GenerateSuccessors(current, cell)) break;
            ++expanded;
        }
        m_nExpanded = expanded;
        return reachedGoal;
    }

    // The start node alone has no parent; it stands for the start as given, which a node's
    // 16-bit fields may not hold.
    Position _PositionOf(const Node* node) const { return node->parent ? Position(node->x, node->y) : m_start; }

    static int _JustOff(int v, int size) { return v < -1 ? -1 : v > size ? size : v; }

    // 64-bit: a start far off the grid has a distance past the int range (its estimate is never
    // compared, as such a start opens nothing).
    int _Estimate(int x, int y) const {
        const long long d =
            std::llabs(static_cast<long long>(x) - m_goal.x) + std::llabs(static_cast<long long>(y) - m_goal.y);
        return d > INT_MAX / 10 ? INT_MAX : static_cast<int>(10 * d);
    }

    // False once the pool is used up. Every child is tried in direction order, as the heap's
    // order among equal keys depends on it.
    bool _GenerateSuccessors(Node* node, uint32_t cell) {
        if (!m_pMap) return true;  // nothing can be entered
        const int x = node->x, y = node->y;
        if (x > 0 && y > 0 && x + 1 < m_innerWidth && y + 1 < m_innerHeight)
            return _Children<true>(node, cell, static_cast<size_t>(y) * m_mapWidth + x);
        return _Children<false>(node, cell, 0);
    }

    // Moves an entry up past every strictly larger parent; the caller's copies of the arrays.
    static void _SiftUp(HeapEntry* heap, MapNode* cells, uint32_t markBits, uint32_t index, int key, uint32_t cell) {
        for (HeapEntry up; key < (up = heap[index / 2]).f(); index /= 2) {
            heap[index] = up;
            cells[up.cell()].bits = markBits | index << 12;
        }
        heap[index] = HeapEntry::Make(key, cell);
        cells[cell].bits = markBits | index << 12;
    }

    // kInner: every neighbour lies inside the grid and the map, whose flag byte of this node is
    // flags[tile]; otherwise each neighbour is bounds-tested and costed by the map.
    template <bool kInner>
    bool _Children(Node* node, uint32_t cell, size_t tile) {
        TMap* map = m_pMap;
        Lists& lists = m_lists;
        const int straight = node->step;  // going on in this direction keeps 4 of its penalty
        const int x = node->x, y = node->y;
        const uint8_t* flags = m_flags;
        // Locals, written back at the end: stores through the arrays could otherwise alias the
        // members and force reloads.
        const int mapWidth = m_mapWidth, gridWidth = lists.stride;
        OpenCell* openCells = lists.openCells.data();
        const uint32_t self = openCells[cell].node;  // the popped node's record still names it
        const unsigned openMark = lists.openMark, closedMark = lists.closedMark;
        const uint32_t markBits = openMark & 0xfffu;
        MapNode* grid = lists.grid.data();
        HeapEntry* heap = lists.open.data();
        Node* pool = lists.pool.data();
        const uint32_t capacity = lists.capacity;
        const uint32_t poolSize = static_cast<uint32_t>(lists.pool.size());
        uint32_t count = lists.openCount, next = lists.nextNode;
        const int parentG = node->g;
        // A child's estimate from this node's: each axis's distance changes by one a step, down
        // when the step goes towards the goal on that axis, up otherwise.
        const int awayX = x - m_goal.x, awayY = y - m_goal.y;
        const int base = 10 * (std::abs(awayX) + std::abs(awayY));
        const int stepX10[3] = {awayX > 0 ? -10 : 10, 0, awayX < 0 ? -10 : 10};
        const int stepY10[3] = {awayY > 0 ? -10 : 10, 0, awayY < 0 ? -10 : 10};
        bool room = true;
#pragma GCC unroll 8
        for (int d = 0; d < 8; ++d) {
            const int cx = x + kStepX[d], cy = y + kStepY[d];
            int cost;
            // The map's own bytes first: a wall is then refused without a read of the wider search grid.
            if (kInner) {
                if (!(flags[tile + kStepY[d] * mapWidth + kStepX[d]] & 1)) continue;
                cost = TMap::kStepCost;
            } else {
                // Outside the grid a tile is neither open nor closed and can't be opened.
                if (!lists.Inside(cx, cy)) continue;
                cost = map->ComputeCost(static_cast<unsigned short>(cx), static_cast<unsigned short>(cy));
                if (cost < 0) continue;
            }
            const uint32_t at = cell + kStepY[d] * gridWidth + kStepX[d];
            const MapNode mark = grid[at];  // one read answers both lists
            if (mark.Mark() == closedMark) continue;
            const int g = parentG + cost;
            if (mark.Mark() == openMark) {
                if (g < openCells[at].g) {
                    Node* open = pool + openCells[at].node;
                    open->parent = self;
                    open->step = static_cast<uint8_t>(d);
                    open->g = g;
                    open->f = open->h + g;
                    openCells[at].g = g;
                    _SiftUp(heap, grid, markBits, mark.Index(), open->f, at);
                }
                continue;
            }
            // Test before taking a node: a refused child must not use up the pool.
            if (count >= capacity) continue;
            if (next >= poolSize) {
                room = false;
                break;
            }
            if (!kInner) lists.Touch(at);
            const uint32_t taken = next++;
            Node* child = pool + taken;
            for (uint32_t& c : child->children) c = 0;
            child->x = static_cast<short>(cx);
            child->y = static_cast<short>(cy);
            child->g = g;
            const int h = (d < 4 ? 9 : 1) - (d == straight ? 4 : 0) + base + stepX10[kStepX[d] + 1] + stepY10[kStepY[d] + 1];
            child->h = h;
            child->f = g + h;
            child->parent = self;
            child->step = static_cast<uint8_t>(d);
            node->children[d] = taken;
            openCells[at] = OpenCell{g, taken};
            _SiftUp(heap, grid, markBits, ++count, g + h, at);
        }
        lists.openCount = count;
        lists.nextNode = next;
        return room;
    }

    static int _StepDirection(int dx, int dy) {
        // Indexed by (dy + 1) * 3 + dx + 1.
        static const signed char kByStep[9] = {0, 4, 1, 7, 8, 5, 2, 6, 3};
        if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return 8;
        return kByStep[(dy + 1) * 3 + dx + 1];
    }

    // The tiles and the turning points in one walk up the parents, goal first, then turned
    // round: a turn is a tile whose arrival step differs from the step that leaves it, and
    // every node keeps its arrival step, so no tile pair is compared.
    void _SaveRoute(Node* node, PathwayList& out, PathwayList* way) {
        out.clear();
        if (way) way->clear();
        // One list asked for both answers: the way's clearing empties the tiles too.
        if (!node || way == &out) return;
        int leaving = EDirection_None;  // the step out of the tile just added
        for (Node* p = node;; p = m_lists.At(p->parent)) {
            const Position at = _PositionOf(p);
            out.push_back(PathwayNode(at.x, at.y, EDirection_None));
            if (!p->parent || (p->x == m_start.x && p->y == m_start.y)) break;
            if (way) {
                if (leaving == EDirection_None)
                    way->push_back(PathwayNode(p->x, p->y, static_cast<EDirection>(p->step)));  // the last tile
                else if (p->step != leaving)
                    way->push_back(PathwayNode(p->x, p->y, static_cast<EDirection>(leaving)));
            }
            leaving = p->step;
        }
        std::reverse(out.begin(), out.end());
        if (!way) return;
        if (out.size() <= 2) {
            way->clear();
            way->push_back(out.back());
            return;
        }
        // The first tile faces the first turn, which may lie several tiles away: the map's
        // direction between the two.
        PathwayNode first = out.front();
        first.eDirection = _Direction(first, way->back());
        way->push_back(first);
        std::reverse(way->begin(), way->end());
    }

    EDirection _Direction(const PathwayNode& a, const PathwayNode& b) const {
        if (m_pMap) return m_pMap->ComputeDirection(a.GetPosition(), b.GetPosition());
        return static_cast<EDirection>(_StepDirection(b.x - a.x, b.y - a.y));
    }

    Lists m_lists;
    uint32_t m_nSeekNodes = 0;
    TMap* m_pMap = nullptr;
    TSync m_sync;
    Position m_start;
    Position m_goal;
    PathwayList m_path;
    uint32_t m_nExpanded = 0;
    const uint8_t* m_flags = nullptr;  // the map's flag bytes during a search
    int m_mapWidth = 0;
    int m_innerWidth = 0, m_innerHeight = 0;  // tiles below these (and above 0) have all neighbours in both
};

}  // namespace PathSeek
