#pragma once

#include "ParsedCommands.h"

namespace veridi {

class DrawEngine;

// Runs one command of a list on the engine's current target; false when its line stops the
// list. Unreadable numbers count as 0; only a missing field or a line of too many fields stops
// a list, for most commands after a message naming the command.
bool runCommand(DrawEngine& engine, const ParsedCommands::Command& command, const CommandFields& fields);

} // namespace veridi
