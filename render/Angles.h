#pragma once

// Degrees to radians in single precision, as the view, its sprites and the radar turn angles.
constexpr float DegreesToRadians = 3.1415927f / 180.0f;
// The games' own eight-digit pi, for the movement worked out in double precision.
constexpr double GamePi = 3.14159265;
