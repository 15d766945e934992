#pragma once
// The application's resources compiled into the program: two menus, two accelerator
// tables, two dialog templates and the string table, in one module.
// registerApplicationResources makes it the program's own resource module (the user
// resource library); main and the tests call it before the first window. Idempotent;
// any thread.

#include "IResourceData.hpp"
#include "IResourceLibrary.hpp"
#include "ResourceIds.hpp"

const IResourceModule& applicationResources();
void registerApplicationResources();
