#pragma once
#include "engine/DosSavedGameObject.h"

#include <cstdint>

// The fields of an object record of a DOS program's saved game that a test chooses.
struct DosObjectRecord {
    uint16_t objectClass = 0;
    float x = 0; // tiles
    float y = 0;
    uint16_t tileX = 0;
    uint16_t tileY = 0;
    uint16_t active = 1;
    uint16_t state16 = 0; // the state reference of the first two games
    uint32_t state32 = 0; // the state reference of the later games
    int16_t angle = 0;
    uint16_t hitPoints = 0;
    uint16_t scratch1 = 0;
    uint16_t scratch2 = 0;
};

// The record as its 80 bytes, every byte it does not set holding noise that must not matter,
// read back through the record reader (a test failure when it does not read).
DosSavedGameObject MakeDosSavedGameObject(const DosObjectRecord& record);
