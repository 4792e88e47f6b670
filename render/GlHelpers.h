#pragma once
#include <cstdint>
#include <string>

// Matrix helpers that multiply the current OpenGL matrix, and error names for messages.
void Perspective(double fieldOfViewY, double aspect, double zNear, double zFar);
void Ortho2D(double left, double right, double bottom, double top);
void LookAt(double eyeX, double eyeY, double eyeZ, double centreX, double centreY, double centreZ, double upX,
    double upY, double upZ);
std::string GetGlErrorName(uint32_t error);
