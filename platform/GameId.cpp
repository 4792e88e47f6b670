/*
 * Prints a GameId as its underlying integer rather than a name.
 */
#include "platform/GameId.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, GameId id) { return out << static_cast<int32_t>(id); }
