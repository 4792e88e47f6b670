#pragma once
#include <cstdint>
#include <string>

// Matrix helpers that multiply the current OpenGL matrix, error names for messages, and the
// vertices of an axis-aligned textured quad.
void Perspective(double fieldOfViewY, double aspect, double zNear, double zFar);
void Ortho2D(double left, double right, double bottom, double top);
void LookAt(double eyeX, double eyeY, double eyeZ, double centreX, double centreY, double centreZ, double upX,
    double upY, double upZ);
std::string GetGlErrorName(uint32_t error);
// Between glBegin(GL_QUADS) and glEnd: (x0, y0) to (x1, y1) showing the texture from (s0, t0)
// to (s1, t1), corners in the order top-left, top-right, bottom-right, bottom-left.
void TexturedQuad2D(float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1);
