/*
 * Holds one module-wide lock resource and hands out references to it.
 */
#include "DatabaseObject.hpp"

#include "IResource.hpp"

namespace {
IPrivateResource moduleResource;
}

IPrivateResource& databaseModuleResource()
{
    return moduleResource;
}
