#pragma once

#include "platform/core/Math.h"

// Routes the one finger to the nodes' handlers. Points are window pixels from the top left. A handler that
// throws is a fault (see Log), and the touch goes on.
namespace tavinore::Pointer {

// A press while one is held first ends that one.
void Down(Vec2 point);
void Move(Vec2 point);
void Up(Vec2 point);
// Ends the touch where it last was, as a release without a click.
void Lose();
// The mouse wheel scrolls the list under the point; positive is away from the player.
void Wheel(Vec2 point, float steps);

}  // namespace tavinore::Pointer
