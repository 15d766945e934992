/*
 * Keeps two constant lists, the routed commands and the submenu ids, and lends them out as spans.
 * The spans view static arrays, so they stay valid while the program runs and callers free
 * nothing.
 */
#include "HandledCommands.hpp"

#include "IWindowConstants.hpp"

namespace {

constexpr CommandRoute routes[] = {
    {MI_CONNECT, "QueryWindow"},
    {MI_RUNQUERY, "QueryWindow"},
    {MI_SWITCHWINDOW, "QueryWindow and ResultsWindow"},
    {MI_FILENEW, "MLECommandHandler"},
    {MI_FILEOPEN, "MLECommandHandler"},
    {MI_FILESAVE, "MLECommandHandler"},
    {MI_FILESAVEAS, "MLECommandHandler"},
    {MI_EDITCUT, "MLECommandHandler"},
    {MI_EDITCOPY, "MLECommandHandler"},
    {MI_EDITPASTE, "MLECommandHandler"},
    {MI_EDITSELECTALL, "MLECommandHandler"},
    {MI_EDITDESELECTALL, "MLECommandHandler"},
    {MI_OPTIONSFONT, "MLECommandHandler"},
    {MI_OPTIONSWORDWRAP, "MLECommandHandler"},
    {SC_CLOSE, "the frame's default processing (system command)"},
    {MI_ABOUT, "nothing: About has no effect"},
};

// The ids of the MIS_SUBMENU items; a new submenu's id belongs here and not in routes.
constexpr unsigned long submenus[] = {MI_FILE, MI_EDIT, MI_OPTIONS, MI_HELP};

} // namespace

std::span<const CommandRoute> commandRoutes()
{
    return routes;
}
std::span<const unsigned long> submenuIds()
{
    return submenus;
}
