#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/pathfinding/PathFinder.h"
#include "engine/Vec2.h"

/// Walking a computed way point by way point, shared by the creatures and the pet. The caller
/// keeps the way in its own fields (the names the states read) and hands them in.
struct PathWay {
  std::optional<std::vector<engine::Vec2>>& path;
  int32_t& currentWaypoint;
  bool& reachedEndOfPath;

  /// Takes a path answer. An error leaves a way in hand alone; with none in hand the way is
  /// over, so the states waiting for its end (chase, return, fetch) give up instead of waiting
  /// for ever.
  void TakeAnswer(const engine::PathResult& p) {
    if (p.error) {
      if (!path) reachedEndOfPath = true;
      return;
    }
    path = p.vectorPath;
    currentWaypoint = 0;
  }

  struct Step {
    engine::Vec2 next;       ///< where the walker goes this step
    engine::Vec2 direction;  ///< unit direction of the step (zero on the way point)
  };

  /// One step of `distance` from `position` towards the current way point, moving on to the next
  /// way point once within `nextWaypointDistance`. None when there is no way or it is over.
  std::optional<Step> Advance(engine::Vec2 position, float distance, float nextWaypointDistance) {
    if (!path) return std::nullopt;
    if (currentWaypoint >= static_cast<int32_t>(path->size())) {
      reachedEndOfPath = true;
      return std::nullopt;
    }
    reachedEndOfPath = false;
    const engine::Vec2 waypoint = (*path)[static_cast<size_t>(currentWaypoint)];
    const engine::Vec2 to = waypoint - position;
    const float length = to.Length();
    const engine::Vec2 direction = length < 1e-5f ? engine::Vec2{} : to / length;
    const engine::Vec2 next = position + direction * distance;
    if (engine::Vec2::Distance(next, waypoint) < nextWaypointDistance) ++currentWaypoint;
    return Step{next, direction};
  }
};
