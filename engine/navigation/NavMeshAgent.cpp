/*
 * Moves an agent over a Detour mesh: a corridor of polygons holds its place on the mesh, and the
 * transform receives a copy. Movement and planning first call EnsurePlaced, which binds again
 * through Place when the mesh was rebuilt or something else moved the transform. SetDestination
 * lets Plan fill the corridor, and Update then steers along it in FollowPath. Position changes go
 * out through Write, which remembers them so that the agent can tell its own moves from outside
 * ones.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {
namespace {

// Sizes both the corridor and the path buffer in Plan, so whatever findPath returns fits into
// setCorridor.
constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 4;
// How far from the mesh a destination may lie (half extents of the search box).
constexpr float kDestinationReach[3] = {2.0f, 4.0f, 2.0f};
// Moves smaller than this (squared) are the agent's own rounding, not a teleport.
constexpr float kMovedSqr = 1e-8f;

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

// The Detour state of one agent: its corridor of polygons and its area filter.
struct NavMeshAgent::Walker {
    dtPathCorridor corridor;
    dtQueryFilter filter;
    Walker() { corridor.init(kMaxPath); }
};

NavMeshAgent::NavMeshAgent() : _walker(std::make_unique<Walker>()) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetAreaMask(int mask) {
    _areaMask = mask;
    // Polygon flags have 16 bits, one per area: -1 becomes 0xffff and accepts all of them, 9
    // accepts areas 0 and 3.
    _walker->filter.setIncludeFlags(static_cast<unsigned short>(mask & 0xffff));
}

NavMeshSurface* NavMeshAgent::surface() const {
    return _surface.get();
}

bool NavMeshAgent::isOnNavMesh() const {
    NavMeshSurface* s = _surface.get();
    // Polygon refs in the corridor belong to one build of the mesh, so a changed generation counts
    // as off the mesh until Place binds again.
    return s && s->HasMesh() && s->generation() == _generation;
}

bool NavMeshAgent::EnsurePlaced() {
    Vector3 here = transform().position();
    if (isOnNavMesh() && (here - _written).SqrMagnitude() <= kMovedSqr) return true;
    return Place(here);
}

// Binds to the surface above the agent if there is one, and then looks at no other; only without
// one does the registry choose the nearest.
bool NavMeshAgent::Place(Vector3 position) {
    NavMeshSample sample;
    bool found = false;
    bool building = false;  // the mesh may be on its way: no warning yet
    if (NavMeshSurface* own = GetComponentInParent<NavMeshSurface>()) {
        found = NavMeshRegistry::Sample(*own, position, _height, _walker->filter, sample);
        building = own->IsBuilding() && own->isActiveAndEnabled();  // a disabled one does not advance
    } else if (NavMeshRegistry* registry = NavMeshRegistry::Current()) {
        found = registry->Sample(position, _height, _walker->filter, sample);
        building = registry->AnyBuilding();
    }
    if (!found) {
        // Without a surface the next EnsurePlaced searches again. A path flag set earlier
        // survives, so the walk resumes once a mesh is found.
        _surface = nullptr;
        if (building) return false;
        if (!_warned) {
            char where[96];
            std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", position.x, position.y, position.z);
            Log::Warning("NavMeshAgent on '" + gameObject().name() + "': no navigation mesh within " +
                         std::to_string(_height) + " m of " + where + "; it stays put");
        }
        _warned = true;
        return false;
    }
    _warned = false;
    _surface = sample.surface;
    _generation = sample.surface->generation();
    const float at[3] = {sample.position.x, sample.position.y, sample.position.z};
    // The reset leaves a corridor of just this polygon, so a path in progress must be planned
    // again below, starting from here.
    _walker->corridor.reset(static_cast<dtPolyRef>(sample.polygon), at);
    Write(sample.position);
    if (_hasPath && !Plan()) ResetPath();
    return true;
}

bool NavMeshAgent::Warp(Vector3 position) {
    return Place(position);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!EnsurePlaced()) return false;
    _destination = target;
    _hasPath = Plan();
    return _hasPath;
}

// Needs a bound surface and a corridor standing on it. The corridor is replaced only at the end,
// so a failed plan leaves it unchanged.
bool NavMeshAgent::Plan() {
    dtNavMeshQuery* query = _surface->query();
    dtPathCorridor& corridor = _walker->corridor;
    const float target[3] = {_destination.x, _destination.y, _destination.z};
    dtPolyRef endRef = 0;
    float end[3];
    if (dtStatusFailed(query->findNearestPoly(target, kDestinationReach, &_walker->filter, &endRef, end)) ||
        endRef == 0)
        return false;
    dtPolyRef path[kMaxPath];
    int count = 0;
    query->findPath(corridor.getFirstPoly(), endRef, corridor.getPos(), end, &_walker->filter, path, &count,
                    kMaxPath);
    if (count == 0) return false;
    // A partial path ends at the reachable point nearest the target.
    if (path[count - 1] != endRef) query->closestPointOnPoly(path[count - 1], end, end, nullptr);
    corridor.setCorridor(end, path, count);
    // Keeps the point really headed for, so a later plan from Place aims at the snapped point and
    // not at the original target.
    _destination = ToVector(end);
    return true;
}

void NavMeshAgent::ResetPath() {
    _hasPath = false;
    _velocity = Vector3::Zero();
    _remaining = 0.0f;
    // Shrinks the corridor to the current polygon, but only while its refs still match the mesh.
    if (isOnNavMesh()) _walker->corridor.reset(_walker->corridor.getFirstPoly(), _walker->corridor.getPos());
}

void NavMeshAgent::Move(Vector3 offset) {
    if (!EnsurePlaced()) return;
    // Starts from the corridor's position, not the transform's; movePosition stops or slides at
    // edges, so the result may differ from the offset.
    Vector3 next = ToVector(_walker->corridor.getPos()) + offset;
    _walker->corridor.movePosition(&next.x, _surface->query(), &_walker->filter);
    Write(ToVector(_walker->corridor.getPos()));
}

void NavMeshAgent::OnDisable() {
    // Must come before the surface is dropped, because ResetPath resets the corridor only while
    // the agent is bound.
    ResetPath();
    _surface = nullptr;
}

void NavMeshAgent::Update() {
    if (!EnsurePlaced()) return;
    float dt = Time::deltaTime();
    if (_hasPath && dt > 0.0f) FollowPath(dt);
}

void NavMeshAgent::FollowPath(float dt) {
    dtPathCorridor& corridor = _walker->corridor;
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    int n = corridor.findCorners(corners, flags, polys, kMaxCorners, _surface->query(), &_walker->filter);
    Vector3 pos = ToVector(corridor.getPos());
    float remaining = 0.0f;
    Vector3 previous = pos;
    for (int i = 0; i < n; ++i) {
        remaining += Vector3::Distance(previous, ToVector(&corners[i * 3]));
        previous = ToVector(&corners[i * 3]);
    }
    // With only the next few corners known, remaining is a partial length; arrival and braking may
    // rely on it only when the last corner is the path's end. No corners at all means arrived, so
    // the corner array is not read below.
    bool lastIsEnd = n == 0 || (flags[n - 1] & DT_STRAIGHTPATH_END) != 0;
    // At least 1 mm, so that a stopping distance of 0 can be reached despite rounding.
    float stopping = std::max(_stoppingDistance, 1e-3f);
    bool arrived = lastIsEnd && remaining <= stopping;
    _remaining = remaining;

    Vector3 desired;
    if (!arrived) {
        Vector3 toCorner = ToVector(corners) - pos;
        toCorner.y = 0.0f;
        // A negative speed counts as 0. With acceleration 8 and 0.5 m left before the stopping
        // point, the braking cap is sqrt(8), about 2.83 m/s, which is below the default speed of
        // 3.5.
        float top = std::max(_speed, 0.0f);
        // Brake so as to stop at the end: v^2 = 2 a d.
        if (lastIsEnd) top = std::min(top, std::sqrt(2.0f * _acceleration * (remaining - stopping)));
        desired = toCorner.Normalized() * top;
    }
    _velocity = arrived ? Vector3::Zero() : Vector3::MoveTowards(_velocity, desired, _acceleration * dt);
    Vector3 step = _velocity * dt;
    // Near the end, a long frame could carry the step past the stopping point, so it is cut to the
    // distance left.
    float maxStep = lastIsEnd ? std::max(0.0f, remaining - _stoppingDistance) : step.Magnitude();
    if (step.Magnitude() > maxStep) step = step.Normalized() * maxStep;
    if (step.SqrMagnitude() > 0.0f) {
        Vector3 next = pos + step;
        corridor.movePosition(&next.x, _surface->query(), &_walker->filter);
        Write(ToVector(corridor.getPos()));
    }
    // Turns about the vertical only, and not below 0.01 m/s, where the direction means little. At
    // 120 degrees per second a 0.02 s frame turns at most 2.4 degrees.
    Vector3 flat(_velocity.x, 0.0f, _velocity.z);
    if (flat.SqrMagnitude() > 1e-4f) {
        Quaternion facing = Quaternion::LookRotation(flat);
        transform().SetRotation(
            Quaternion::RotateTowards(transform().rotation(), facing, _angularSpeed * dt));
    }
}

void NavMeshAgent::Write(Vector3 position) {
    transform().SetPosition(position);
    // Reads the position back because EnsurePlaced compares against what the transform returns,
    // which may differ by rounding from what was set.
    _written = transform().position();
}

void NavMeshAgent::RegisterType(TypeRegistry& registry) {
    registry.Component<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::_speed)
        .Field("angularSpeed", &NavMeshAgent::_angularSpeed)
        .Field("acceleration", &NavMeshAgent::_acceleration)
        .Field("stoppingDistance", &NavMeshAgent::_stoppingDistance)
        .Field("radius", &NavMeshAgent::_radius)
        .Field("height", &NavMeshAgent::_height)
        .Field("areaMask", &NavMeshAgent::_areaMask)
        .Method("SetSpeed", &NavMeshAgent::SetSpeed)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

}  // namespace Engine
