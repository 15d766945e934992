#pragma once
// Which window answers which menu command. The windows' command operations take
// exactly these ids; the resource test checks that every command of the menus is
// listed here, so a menu item cannot be added without a window that answers it.

#include <span>

#include "ResourceIds.hpp"

struct CommandRoute {
    unsigned long command;
    const char* handledBy;
};

// Menu commands and who answers them. SC_CLOSE is the system command that closes a
// window; About (415) is answered by nothing: choosing it has no effect.
std::span<const CommandRoute> commandRoutes();
// Menu items that open a submenu and send no command.
std::span<const unsigned long> submenuIds();
