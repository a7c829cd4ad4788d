#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/pathfinding/NavGrid.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Vec2.h"

namespace engine {

/// The answer to a path request: way points from the start to the goal, or an error.
struct PathResult {
  bool error = false;
  std::string errorLog;
  std::vector<Vec2> vectorPath;  ///< starts at the start point, ends at the goal
};

/// Grid path finding for one runtime: A* over a NavGrid (8 neighbours, octile distance as
/// the admissible heuristic), moving diagonally only past two free sides, through cells with
/// room for the body's radius, then shortened by line of sight with the same room.
///
/// Requests are answered in a later frame, in the order asked, through their callback; one
/// whose owner (a component's or object's token) is gone by then is dropped. Each frame works
/// through at most a budget of searched cells, resuming a long search in the next frame, so
/// a burst of requests cannot stall a frame. A goal that is outside the grid, inside an
/// obstacle or cut off from the start is answered with an error.
class PathFinder : public RuntimeService {
 public:
  using Callback = std::function<void(const PathResult&)>;
  static constexpr int kDefaultCellBudget = 20000;

  static PathFinder& Of(Runtime& runtime) { return runtime.Service<PathFinder>(); }
  explicit PathFinder(Runtime& runtime);
  ~PathFinder() override;
  PathFinder(const PathFinder&) = delete;
  PathFinder& operator=(const PathFinder&) = delete;

  /// The grid of the map now loaded; requests still waiting are answered with an error.
  void SetGrid(std::shared_ptr<const NavGrid> grid);
  const NavGrid* Grid() const { return grid_.get(); }

  /// Asks for a path for a body of `radius` from `from` to `to`; returns the request's id.
  int StartPath(Vec2 from, Vec2 to, float radius, Callback done,
                std::shared_ptr<const LifeToken> owner = nullptr);
  /// Forgets a request without calling it back.
  void Cancel(int id);
  size_t Pending() const { return queue_.size(); }

  /// Cells searched per frame at most (at least one request moves on every frame).
  void SetCellBudget(int cells) { cellBudget_ = cells < 1 ? 1 : cells; }

  /// Works through the requests asked before this frame (a frame-start hook calls it).
  void Update();
  /// Finds a path at once, outside the request queue (tools and benchmarks).
  PathResult FindPath(Vec2 from, Vec2 to, float radius);

 private:
  struct Request {
    int id = 0;
    Vec2 from;
    Vec2 to;
    float radius = 0.0f;
    Callback done;
    std::shared_ptr<const LifeToken> owner;
    bool hasOwner = false;
    uint64_t frame = 0;
    bool stale = false;  // the grid changed under it
  };
  struct Buffers;
  struct Search;
  // Which connected region each cell with room for a radius belongs to (-1: none).
  struct Regions {
    float radius = 0.0f;
    std::vector<int> label;
  };

  void Answer(Request& request, const PathResult& result);
  const std::vector<int>& RegionsFor(float radius);

  Runtime* runtime_;
  int hook_ = 0;
  std::shared_ptr<const NavGrid> grid_;
  std::deque<Request> queue_;
  std::unique_ptr<Buffers> queueBuffers_;   // for the queued searches, one at a time
  std::unique_ptr<Buffers> directBuffers_;  // for FindPath
  std::unique_ptr<Search> search_;          // the search of queue_.front(), when it has begun
  std::vector<Regions> regions_;            // of grid_, per radius asked for
  int nextId_ = 1;
  int cellBudget_ = kDefaultCellBudget;
};

}  // namespace engine
