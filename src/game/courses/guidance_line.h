#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kv {

/// A curve from the player through guide points to a goal, drawn by the `LineView` on its object. It drops each point
/// as the player reaches it, and ends at the goal.
class GuidanceLine : public Component {
public:
    class Player;

    Ref<Object> startPoint;
    Ref<Object> endPoint;
    std::vector<Ref<Object>> checkPoints;  ///< in route order
    float lineWidth = 0.05f;               ///< metres
    int pointsPerSegment = 20;
    int minPointsPerSegment = 10;
    float checkpointDistanceThreshold = 1;  ///< metres
    int checkPointNumber = 0;               ///< lines finished

    void SetStartTransform(Object& start) { startPoint = start; }
    void SetEndTransform(Object& end) { endPoint = end; }

    void InitializeLine();
    void DrawCurvedLine();
    void RemoveActiveSegment();
    /// Hides the line, destroys its object's children and switches itself off.
    void EndLine();
    /// The first segment has fewer points as it gets shorter.
    int CalculateDynamicPointCount() const;
    void ResetVisualizationState();
    void EnableVisualization() { InitializeLine(); }

private:
    void OnStart() override { InitializeLine(); }
    void OnFrame() override;
    const Object& ActiveCheckPoint() const { return checkPoints.empty() ? *endPoint : *checkPoints.front(); }
};

/// A bare first-person walker for trying a line out. Its object needs a `CharacterActor`, without movement states,
/// and an `InputHandler`.
class GuidanceLine::Player : public Component {
public:
    float speed = 5;         ///< metres a second
    float gravity = -9.81f;  ///< metres a second squared
    float jumpForce = 5;     ///< metres a second
    float mouseSensitivity = 2;
    float pitchLimit = 80;  ///< degrees

private:
    void OnFrame() override;

    float yVelocity = 0;
    float xRotation = 0;
};

/// A guide point that drifts, on a short leash, to midway between the player and the next point, so that the line
/// bends as the player moves.
class CheckPointMovement : public Component {
public:
    Ref<Object> player;
    Ref<Object> nextCheckPoint;
    float moveSpeed = 1;  ///< metres a second
    float radius = 1;     ///< of the leash

    void SetPlayer(Object& object) { player = object; }
    Vec3 GetStartPosition() const { return startingPosition; }
    /// Goes to the end of its leash at once.
    void CalculateAndSetMidpointPosition();

private:
    void OnCreate() override { startingPosition = Position(); }
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivated() override { Self().SetPosition(startingPosition); }
    Vec3 Stepped(float length) const;
    Vec3 Clamped(Vec3 target) const;

    Vec3 startingPosition{0};
    Vec3 nextCheckPointStartPosition{0};
};

}  // namespace kv
