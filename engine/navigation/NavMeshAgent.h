#pragma once
// Moves its object over a navigation mesh, by offsets or towards a destination,
// and writes the object's position (and, while walking a path, its rotation).
//
//   auto* agent = bee->AddComponent<Engine::NavMeshAgent>();
//   agent->SetDestination(player.position());   // follows the path at speed()
//   agent->SetSpeed(0);                          // brakes to a stop, keeps the path
//   playerAgent->Move(direction * speed * Engine::Time::deltaTime());  // slides along walls
//
// The agent binds to a surface the first time it needs one: the surface above it in
// the hierarchy, else the nearest enabled surface within height() of it. It re-binds
// when that surface is rebuilt and when something else moves its transform. An agent
// with no mesh within reach warns once, naming its object, and stays where it is; while
// a surface it could use is still building over frames it stays put without a warning.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class TypeRegistry;

class NavMeshSurface;

class NavMeshAgent final : public Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Top speed along a path in metres per second; 0 brakes to a stop, a positive value resumes.
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Turning speed while walking a path, in degrees per second.
    float angularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    /// Largest change of velocity per second.
    float acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    /// Distance from the destination at which the agent counts as arrived.
    float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// Size of the agent (the mesh itself keeps its surface's agent radius from walls).
    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// Height of the agent; also how far away a mesh may be for the agent to be placed on it.
    float height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    /// Areas the agent may walk on (bit i for area i).
    int areaMask() const { return _areaMask; }
    void SetAreaMask(int mask);

    /// Plans a path to the mesh point nearest target; false when the agent or target is off the mesh.
    bool SetDestination(Vector3 target);
    /// Moves by offset along the surface, sliding along walls and edges; keeps any path.
    void Move(Vector3 offset);
    /// Puts the agent on the mesh point nearest position; false when there is none within height().
    bool Warp(Vector3 position);
    /// Drops the path; the agent brakes and stands.
    void ResetPath();

    /// Bound to a surface and standing on its mesh.
    bool isOnNavMesh() const;
    /// A destination is set (until ResetPath).
    bool hasPath() const { return _hasPath; }
    Vector3 destination() const { return _destination; }
    /// Length of the rest of the path, 0 once arrived or without a path.
    float remainingDistance() const { return _remaining; }
    /// Current velocity while walking a path.
    Vector3 velocity() const { return _velocity; }
    /// The surface the agent is bound to, or nullptr.
    NavMeshSurface* surface() const;

protected:
    void OnDisable() override;
    void Update() override;

private:
    struct Walker;
    bool EnsurePlaced();
    bool Place(Vector3 position);
    bool Plan();
    void FollowPath(float dt);
    void Write(Vector3 position);

    float _speed = 3.5f;
    float _angularSpeed = 120.0f;
    float _acceleration = 8.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _areaMask = -1;

    std::unique_ptr<Walker> _walker;
    Ref<NavMeshSurface> _surface;
    uint32_t _generation = 0;
    Vector3 _written;
    Vector3 _destination;
    Vector3 _velocity;
    float _remaining = 0.0f;
    bool _hasPath = false;
    bool _warned = false;
};

}  // namespace Engine
