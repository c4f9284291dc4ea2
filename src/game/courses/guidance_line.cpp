/*
 * Keeps a Catmull-Rom curve drawn from the start object through the remaining guide points to the
 * goal. Each frame redraws it, then tests the distance to the front of checkPoints, or to the goal
 * once that list is empty. Reaching a guide point erases it, and reaching the goal ends the line.
 * CheckPointMovement shifts the guide points themselves, which the next redraw picks up.
 */
#include "game/courses/guidance_line.h"

#include "engine/character/character_actor.h"
#include "engine/character/character_brain.h"
#include "engine/render/camera.h"
#include "engine/render/flat_views.h"

namespace kv {

void GuidanceLine::InitializeLine() {
    Get<LineView>().m_width = lineWidth;
    pointsPerSegment = std::max(pointsPerSegment, minPointsPerSegment);
    DrawCurvedLine();
}

void GuidanceLine::OnFrame() {
    if (!startPoint || !endPoint) return;
    DrawCurvedLine();
    if (Distance(startPoint->Position(), ActiveCheckPoint().Position()) <= checkpointDistanceThreshold) {
        RemoveActiveSegment();
    }
}

void GuidanceLine::DrawCurvedLine() {
    if (!startPoint || !endPoint) return;
    const int last = int(checkPoints.size()) + 1;
    // Index 0 is the start and last is the goal. Indices beyond an end repeat it, so the outer
    // segments still get four controls: with no guide points they are start, start, goal, goal.
    const auto control = [&](int i) {
        return i <= 0 ? startPoint->DrawPose().position : (i >= last ? endPoint : checkPoints[i - 1])->Position();
    };
    std::vector<Vec3>& points = Get<LineView>().m_points;
    points.assign(1, control(0));
    for (int segment = 0; segment < last; ++segment) {
        const Vec3 p0 = control(segment - 1), p1 = control(segment), p2 = control(segment + 1);
        const Vec3 p3 = control(segment + 2);
        const int count = segment == 0 ? CalculateDynamicPointCount() : pointsPerSegment;
        // Starts at 1 because the previous segment's final point is already this one's first: a
        // count of 20 adds 19 points.
        for (int i = 1; i < count; ++i) points.push_back(CatmullRom(p0, p1, p2, p3, float(i) / float(count - 1)));
    }
}

int GuidanceLine::CalculateDynamicPointCount() const {
    constexpr float kFullLength = 5;
    const float share = Clamp01(Distance(startPoint->Position(), ActiveCheckPoint().Position()) / kFullLength);
    // At 4 m, 20 points per segment become 16; at 1 m the resulting 4 is raised to the minimum of
    // 10.
    return std::max(int(share * float(pointsPerSegment)), minPointsPerSegment);
}

void GuidanceLine::RemoveActiveSegment() {
    if (checkPoints.empty()) return EndLine();
    checkPoints.erase(checkPoints.begin());
}

void GuidanceLine::EndLine() {
    Get<LineView>().SetEnabled(false);
    for (Object* child : Self().Children()) child->Destroy();
    ++checkPointNumber;
    SetEnabled(false);
}

void GuidanceLine::ResetVisualizationState() { Get<LineView>().m_points.clear(); }

void GuidanceLine::Player::OnFrame() {
    auto& body = Get<CharacterActor>();
    const auto& input = Get<InputHandler>();
    // Stops the fall speed from building up on the ground. The jump is set after gravity, so it
    // starts at the full jumpForce.
    if (body.IsGrounded()) yVelocity = -0.5f;
    yVelocity += gravity * Time::Delta();
    if (body.IsGrounded() && input.GetBool("Jump")) {
        yVelocity = jumpForce;
        body.ForceNotGrounded();
    }
    const Vec2 move = input.GetVector2("Movement"), look = input.GetVector2("Camera") * mouseSensitivity;
    body.SetVelocity((Self().Right() * move.x + Self().Forward() * move.y) * speed + kUp * yVelocity);
    Self().Rotate(kUp, look.x);
    // The pitch is summed in a field because the limit applies to the total, not to one frame's
    // turn.
    xRotation = std::clamp(xRotation - look.y, -pitchLimit, pitchLimit);
    if (Camera* camera = Camera::Main()) camera->Self().SetLocalRotation(Euler(xRotation, 0, 0));
}

void CheckPointMovement::OnStart() {
    if (!nextCheckPoint) return;
    const auto* next = nextCheckPoint->Find<CheckPointMovement>();
    // The next point may already have moved in its own OnStart, so the position it saved in
    // OnCreate is preferred.
    nextCheckPointStartPosition = next ? next->startingPosition : nextCheckPoint->Position();
    CalculateAndSetMidpointPosition();
}

// From the starting position a step of any length would do, as Clamped keeps only its direction.
void CheckPointMovement::CalculateAndSetMidpointPosition() { Self().SetPosition(Clamped(Stepped(1))); }

void CheckPointMovement::OnFrame() {
    if (!nextCheckPoint) return;
    const Vec3 target = Stepped(moveSpeed * Time::Delta());
    Self().SetPosition(Distance(target, startingPosition) <= radius ? target : Clamped(target));
}

Vec3 CheckPointMovement::Stepped(float length) const {
    const Vec3 midpoint = (player->Position() + nextCheckPointStartPosition) / 2.0f;
    return Position() + Flat(Normalized(midpoint - Position())) * length;
}

Vec3 CheckPointMovement::Clamped(Vec3 target) const {
    return startingPosition + Flat(Normalized(target - startingPosition)) * radius;
}

}  // namespace kv
