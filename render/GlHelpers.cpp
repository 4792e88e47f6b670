/*
 * Builds the perspective, 2-D orthographic and look-at transforms from core OpenGL calls. Each
 * multiplies the current matrix, so the caller's matrix mode and whatever is already loaded decide
 * what it combines with. Also names error codes for messages and emits the four vertices of a
 * textured quad.
 */
#include "render/GlHelpers.h"

#include <SDL_opengl.h>
#include <cmath>
#include <numbers>

void Perspective(double fieldOfViewY, double aspect, double zNear, double zFar)
{
    // Half the frustum's height at the near plane: fovy / 360 * pi is half the angle in radians,
    // so 90 degrees with near 1 gives f = 1, and the width is f scaled by aspect.
    const double f = std::tan(fieldOfViewY / 360.0 * std::numbers::pi) * zNear;
    glFrustum(-f * aspect, f * aspect, -f, f, zNear, zFar);
}

void Ortho2D(double left, double right, double bottom, double top)
{
    // A depth range of -1 to 1 keeps vertices drawn at z = 0 inside the volume.
    glOrtho(left, right, bottom, top, -1.0, 1.0);
}

namespace {
struct Vec3 {
    double x, y, z;
};

Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

Vec3 Normalise(const Vec3& v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector comes back unchanged instead of being divided by zero, for example when
    // forward and up are parallel and their cross product vanishes.
    if (length == 0) {
        return v;
    }
    return { v.x / length, v.y / length, v.z / length };
}
}

void LookAt(double eyeX, double eyeY, double eyeZ, double centreX, double centreY, double centreZ, double upX,
    double upY, double upZ)
{
    const Vec3 forward = Normalise({ centreX - eyeX, centreY - eyeY, centreZ - eyeZ });
    const Vec3 up = Normalise({ upX, upY, upZ });
    const Vec3 side = Normalise(Cross(forward, up));
    // The recomputed up is perpendicular to both forward and side even when the given up vector
    // was not.
    const Vec3 newUp = Normalise(Cross(side, forward));
    // Column-major: the rows of the rotation are side, new up and -forward.
    const GLdouble m[16] = {
        side.x, newUp.x, -forward.x, 0,
        side.y, newUp.y, -forward.y, 0,
        side.z, newUp.z, -forward.z, 0,
        0, 0, 0, 1,
    };
    glMultMatrixd(m);
    // Multiplied after the rotation, the translation acts on vertices first: the eye moves to the
    // origin, then the view turns.
    glTranslated(-eyeX, -eyeY, -eyeZ);
}

std::string GetGlErrorName(uint32_t error)
{
    switch (error) {
    case 0: return "GL_NO_ERROR";
    case 1280: return "GL_INVALID_ENUM";
    case 1281: return "GL_INVALID_VALUE";
    case 1282: return "GL_INVALID_OPERATION";
    case 1283: return "GL_STACK_OVERFLOW";
    case 1284: return "GL_STACK_UNDERFLOW";
    case 1285: return "GL_OUT_OF_MEMORY";
    default: return "unknown error";
    }
}

void TexturedQuad2D(float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1)
{
    glTexCoord2f(s0, t0);
    glVertex2f(x0, y0);
    glTexCoord2f(s1, t0);
    glVertex2f(x1, y0);
    glTexCoord2f(s1, t1);
    glVertex2f(x1, y1);
    glTexCoord2f(s0, t1);
    glVertex2f(x0, y1);
}
