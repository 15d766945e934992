/*
 * Passes the menu id and the frame on to the menu bar member.
 */
#include "MenuBarHolder.hpp"

MenuBarHolder::MenuBarHolder(const IResourceId& menuId, IFrameWindow* frame) : menuBar_(menuId, frame) {}

MenuBarHolder::~MenuBarHolder() = default;
