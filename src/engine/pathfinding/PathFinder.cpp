#include "engine/pathfinding/PathFinder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSqrt2 = 1.41421356f;

float Octile(int x0, int y0, int x1, int y1) {
  const float dx = static_cast<float>(std::abs(x1 - x0));
  const float dy = static_cast<float>(std::abs(y1 - y0));
  return std::max(dx, dy) + (kSqrt2 - 1.0f) * std::min(dx, dy);
}

// On an open grid every cell between start and goal lies on some shortest path, so equal
// totals would have the search fill that whole area. Weighing the distance still to go a
// little more than the way so far breaks those ties toward the goal; a path found is longer
// than the shortest by at most this fraction.
constexpr float kTieBreak = 1.0f + 1.0f / 1024.0f;

float Estimate(int x0, int y0, int x1, int y1) {
  return Octile(x0, y0, x1, y1) * kTieBreak;
}

// A free cell near (x, y) with room for the radius, searched ring by ring; false if none
// within `rings`. A body standing close to a wall starts or ends its path from there.
bool NearestPassable(const NavGrid& g, int& x, int& y, float radius, int rings) {
  if (g.Passable(x, y, radius)) return true;
  for (int r = 1; r <= rings; ++r) {
    float best = 1e30f;
    int bx = 0, by = 0;
    for (int j = -r; j <= r; ++j) {
      for (int i = -r; i <= r; ++i) {
        if (std::max(std::abs(i), std::abs(j)) != r || !g.Passable(x + i, y + j, radius)) continue;
        const float d = static_cast<float>(i * i + j * j);
        if (d < best) {
          best = d;
          bx = x + i;
          by = y + j;
        }
      }
    }
    if (best < 1e30f) {
      x = bx;
      y = by;
      return true;
    }
  }
  return false;
}

// True when a body of `radius` can go straight from a to b: the centre line and both side
// lines at the radius stay on free cells, and the centre line on cells with room.
bool LineClear(const NavGrid& g, Vec2 a, Vec2 b, float radius) {
  const Vec2 d = b - a;
  const float len = d.Length();
  if (len <= 0.0f) return true;
  const Vec2 n = Vec2{-d.y, d.x} / len * radius;
  const int samples = static_cast<int>(std::ceil(len / (g.CellSize() * 0.25f))) + 1;
  for (int s = 0; s <= samples; ++s) {
    const Vec2 p = Vec2::Lerp(a, b, static_cast<float>(s) / static_cast<float>(samples));
    int x, y;
    g.CellOf(p, x, y);
    if (!g.Passable(x, y, std::min(radius, g.CellSize() * 0.5f))) return false;
    if (radius > 0.0f) {
      g.CellOf(p + n, x, y);
      if (g.IsBlocked(x, y)) return false;
      g.CellOf(p - n, x, y);
      if (g.IsBlocked(x, y)) return false;
    }
  }
  return true;
}

}  // namespace

// The grid-sized arrays of a search, kept between searches. A cell's entries count only
// when its stamp is the current search's generation, so a new search clears nothing.
struct PathFinder::Buffers {
  struct Node {
    float f;
    int index;
  };
  static bool Later(const Node& a, const Node& b) { return a.f > b.f; }  // min-heap order

  std::vector<float> g;
  std::vector<int> parent;
  std::vector<uint32_t> opened;  // g and parent hold this search's values
  std::vector<uint32_t> closed;
  std::vector<Node> open;
  uint32_t generation = 0;

  void Begin(size_t cells) {
    open.clear();
    if (opened.size() != cells) {
      g.assign(cells, 0.0f);
      parent.assign(cells, -1);
      opened.assign(cells, 0);
      closed.assign(cells, 0);
      generation = 0;
    }
    if (++generation == 0) {  // wrapped: stamps from long ago would count again
      std::fill(opened.begin(), opened.end(), 0u);
      std::fill(closed.begin(), closed.end(), 0u);
      generation = 1;
    }
  }
  float G(int i) const { return opened[i] == generation ? g[i] : 1e30f; }
  bool Closed(int i) const { return closed[i] == generation; }
  void Set(int i, float cost, int from) {
    opened[i] = generation;
    g[i] = cost;
    parent[i] = from;
  }
  void Push(float f, int index) {
    open.push_back({f, index});
    std::push_heap(open.begin(), open.end(), Later);
  }
  Node Pop() {
    std::pop_heap(open.begin(), open.end(), Later);
    const Node n = open.back();
    open.pop_back();
    return n;
  }
};

// The state of one A* search, resumable across frames.
struct PathFinder::Search {
  Buffers* buf = nullptr;
  const NavGrid* grid = nullptr;
  float radius = 0.0f;
  Vec2 from, to;
  int sx = 0, sy = 0, gx = 0, gy = 0;
  bool finished = false;
  PathResult result;

  void Begin(Buffers& buffers, const NavGrid& grid_, const std::vector<int>& regions, Vec2 from_,
             Vec2 to_, float radius_) {
    buf = &buffers;
    grid = &grid_;
    radius = radius_;
    from = from_;
    to = to_;
    finished = false;
    result = {};
    int tx, ty;
    grid->CellOf(to, tx, ty);
    if (grid->IsBlocked(tx, ty)) return Fail("the goal is outside the map or inside an obstacle");
    gx = tx;
    gy = ty;
    if (!NearestPassable(*grid, gx, gy, radius, 2)) return Fail("no room at the goal");
    grid->CellOf(from, sx, sy);
    if (!NearestPassable(*grid, sx, sy, radius, 2)) return Fail("no room at the start");
    // Cut off: known without searching the whole region around the start.
    if (regions[grid->Index(sx, sy)] != regions[grid->Index(gx, gy)]) {
      return Fail("the goal cannot be reached");
    }
    buf->Begin(static_cast<size_t>(grid->Width()) * static_cast<size_t>(grid->Height()));
    const int s = grid->Index(sx, sy);
    buf->Set(s, 0.0f, -1);
    buf->Push(Estimate(sx, sy, gx, gy), s);
  }

  void Fail(const char* why) {
    finished = true;
    result.error = true;
    result.errorLog = why;
  }

  // Expands up to `budget` cells; returns how many it used.
  int Run(int budget) {
    static constexpr int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    int used = 0;
    const int w = grid->Width();
    const int goal = grid->Index(gx, gy);
    Buffers& b = *buf;
    while (!finished && used < budget) {
      if (b.open.empty()) {
        Fail("the goal cannot be reached");
        break;
      }
      const Buffers::Node node = b.Pop();
      if (b.Closed(node.index)) continue;
      b.closed[node.index] = b.generation;
      ++used;
      if (node.index == goal) {
        Finish();
        break;
      }
      const int x = node.index % w;
      const int y = node.index / w;
      for (int k = 0; k < 8; ++k) {
        const int nx = x + dx[k];
        const int ny = y + dy[k];
        if (!grid->Passable(nx, ny, radius)) continue;
        // No corner cutting: a diagonal step needs both sides free.
        if (k >= 4 &&
            (!grid->Passable(x + dx[k], y, radius) || !grid->Passable(x, y + dy[k], radius))) {
          continue;
        }
        const int ni = grid->Index(nx, ny);
        if (b.Closed(ni)) continue;
        const float cost = b.g[node.index] + (k >= 4 ? kSqrt2 : 1.0f);
        if (cost < b.G(ni)) {
          b.Set(ni, cost, node.index);
          b.Push(cost + Estimate(nx, ny, gx, gy), ni);
        }
      }
    }
    return used;
  }

  void Finish() {
    finished = true;
    const int w = grid->Width();
    std::vector<Vec2> cells;
    for (int i = grid->Index(gx, gy); i >= 0; i = buf->parent[i])
      cells.push_back(grid->CenterOf(i % w, i / w));
    std::reverse(cells.begin(), cells.end());
    // The body's own points at both ends, then shortened by line of sight.
    std::vector<Vec2> raw;
    raw.push_back(from);
    for (size_t i = 1; i < cells.size(); ++i) raw.push_back(cells[i]);
    raw.push_back(to);
    std::vector<Vec2>& out = result.vectorPath;
    out.push_back(raw.front());
    size_t at = 0;
    while (at + 1 < raw.size()) {
      size_t next = at + 1;
      for (size_t j = raw.size() - 1; j > at + 1; --j) {
        if (LineClear(*grid, raw[at], raw[j], radius)) {
          next = j;
          break;
        }
      }
      out.push_back(raw[next]);
      at = next;
    }
  }
};

PathFinder::PathFinder(Runtime& runtime)
    : runtime_(&runtime),
      queueBuffers_(std::make_unique<Buffers>()),
      directBuffers_(std::make_unique<Buffers>()) {
  hook_ = runtime.AddHook(FramePhase::FrameStart, [this] { Update(); });
}

PathFinder::~PathFinder() {
  runtime_->RemoveHook(hook_);
}

void PathFinder::SetGrid(std::shared_ptr<const NavGrid> grid) {
  grid_ = std::move(grid);
  regions_.clear();
  search_.reset();
  for (Request& r : queue_) r.stale = true;
}

int PathFinder::StartPath(Vec2 from, Vec2 to, float radius, Callback done,
                          std::shared_ptr<const LifeToken> owner) {
  Request r;
  r.id = nextId_++;
  r.from = from;
  r.to = to;
  r.radius = std::max(radius, 0.0f);
  r.done = std::move(done);
  r.hasOwner = owner != nullptr;
  r.owner = std::move(owner);
  r.frame = runtime_->FrameCount();
  queue_.push_back(std::move(r));
  return queue_.back().id;
}

void PathFinder::Cancel(int id) {
  if (!queue_.empty() && queue_.front().id == id) search_.reset();
  std::erase_if(queue_, [&](const Request& r) { return r.id == id; });
}

void PathFinder::Answer(Request& request, const PathResult& result) {
  if (request.hasOwner && !(request.owner && request.owner->alive)) return;
  if (request.done) request.done(result);
}

void PathFinder::Update() {
  int budget = cellBudget_;
  const uint64_t frame = runtime_->FrameCount();
  while (!queue_.empty() && queue_.front().frame < frame) {
    Request& front = queue_.front();
    if (front.hasOwner && !(front.owner && front.owner->alive)) {
      search_.reset();
      queue_.pop_front();
      continue;
    }
    PathResult result;
    if (front.stale || !grid_) {
      result.error = true;
      result.errorLog = grid_ ? "the map changed" : "no map to find a path on";
    } else {
      if (!search_) {
        search_ = std::make_unique<Search>();
        search_->Begin(*queueBuffers_, *grid_, RegionsFor(front.radius), front.from, front.to,
                       front.radius);
      }
      if (budget <= 0) break;
      budget -= search_->Run(budget);
      if (!search_->finished) break;  // goes on next frame
      result = std::move(search_->result);
      search_.reset();
    }
    Request done = std::move(front);
    queue_.pop_front();
    Answer(done, result);  // may queue more requests; they wait for the next frame
  }
}

const std::vector<int>& PathFinder::RegionsFor(float radius) {
  for (const Regions& r : regions_) {
    if (r.radius == radius) return r.label;
  }
  if (regions_.size() >= 8) regions_.erase(regions_.begin());  // radii that came and went
  Regions& made = regions_.emplace_back();
  made.radius = radius;
  // Every move of the search keeps to cells with room, and a diagonal one needs both sides
  // free, so what it can reach is what four-way steps reach.
  const NavGrid& g = *grid_;
  made.label.assign(static_cast<size_t>(g.Width()) * static_cast<size_t>(g.Height()), -1);
  std::vector<int> todo;
  int next = 0;
  for (int y = 0; y < g.Height(); ++y) {
    for (int x = 0; x < g.Width(); ++x) {
      if (made.label[g.Index(x, y)] >= 0 || !g.Passable(x, y, radius)) continue;
      made.label[g.Index(x, y)] = next;
      todo.push_back(g.Index(x, y));
      while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        const int cx = i % g.Width(), cy = i / g.Width();
        for (auto [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}}) {
          if (!g.Passable(nx, ny, radius) || made.label[g.Index(nx, ny)] >= 0) continue;
          made.label[g.Index(nx, ny)] = next;
          todo.push_back(g.Index(nx, ny));
        }
      }
      ++next;
    }
  }
  return made.label;
}

PathResult PathFinder::FindPath(Vec2 from, Vec2 to, float radius) {
  PathResult result;
  if (!grid_) {
    result.error = true;
    result.errorLog = "no map to find a path on";
    return result;
  }
  // Its own buffers: a queued search may be halfway through the others.
  Search s;
  radius = std::max(radius, 0.0f);
  s.Begin(*directBuffers_, *grid_, RegionsFor(radius), from, to, radius);
  while (!s.finished) s.Run(1 << 30);
  return s.result;
}

}  // namespace engine
