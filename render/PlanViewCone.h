#pragma once

// The part of the floor plan that a 3-D view can show: ahead of the camera and within the
// horizontal field of view, seen from above. What lies wholly outside it never reaches the
// screen; the test errs on the side of keeping things.
class PlanViewCone {
public:
    // Camera position and angle (degrees, 0 north, clockwise), the vertical field of view in
    // degrees and the view's width over its height, as the projection uses them.
    PlanViewCone(float cameraX, float cameraY, float cameraAngle, double fieldOfViewY, double aspect);

    // Whether any of the tile (x, y) to (x + 1, y + 1) may be seen.
    bool MaySeeTile(float x, float y) const;
    // Whether any of the square of half side `halfSide` around (x, y) may be seen.
    bool MaySeeSquare(float x, float y, float halfSide) const;
    // Whether any of the wall face standing from (x1, y1) to (x2, y2) may be seen.
    bool MaySeeFace(float x1, float y1, float x2, float y2) const;

private:
    // The point's distance ahead of the camera and to its right.
    float Depth(float x, float y) const;
    float Side(float x, float y) const;
    template <int N> bool MaySee(const float (&xs)[N], const float (&ys)[N]) const;

    float cameraX;
    float cameraY;
    float forwardX;
    float forwardY;
    float tanHalfWidth;
};
