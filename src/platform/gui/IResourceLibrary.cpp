/*
 * Looks up menus, accelerator tables, dialogs and strings by id in one resource module. Each find
 * function goes through module(), which takes the library's own module or, failing that, the one
 * registered at the moment of the call; a default library may therefore be built before
 * registration but not searched before it. The find functions answer null for a missing id, where
 * loadString raises an exception.
 */
#include "IResourceLibrary.hpp"

#include <atomic>
#include <string>

#include "IException.hpp"
#include "IResourceId.hpp"

namespace {
std::atomic<const IResourceModule*> programResources{nullptr};

// Linear search: of two entries with the same id the first wins. The result points into the
// module's own table.
template <class T> const T* findById(std::span<const T> table, unsigned long id)
{
    for (const T& entry : table)
        if (entry.id == id) return &entry;
    return nullptr;
}
} // namespace

IResourceLibrary::IResourceLibrary() = default;

IResourceLibrary::IResourceLibrary(const IResourceModule& module) : module_(&module) {}

void IResourceLibrary::setProgramResources(const IResourceModule& module)
{
    programResources = &module;
}

const IResourceModule& IResourceLibrary::module() const
{
    const IResourceModule* module = module_ ? module_ : programResources.load();
    if (!module) throwAt(IAccessError("The program has registered no resources"), IEXCEPTION_LOCATION());
    return *module;
}

const IMenuTemplate* IResourceLibrary::findMenu(unsigned long id) const
{
    return findById(module().menus, id);
}

const IAcceleratorTableTemplate* IResourceLibrary::findAcceleratorTable(unsigned long id) const
{
    return findById(module().acceleratorTables, id);
}

const IDialogTemplate* IResourceLibrary::findDialog(unsigned long id) const
{
    return findById(module().dialogs, id);
}

const IStringTableEntry* IResourceLibrary::findString(unsigned long id) const
{
    return findById(module().strings, id);
}

IString IResourceLibrary::loadString(unsigned long stringId) const
{
    const IStringTableEntry* entry = findString(stringId);
    if (!entry) {
        std::string text = "The string " + std::to_string(stringId) + " is not in the resource library";
        throwAt(IAccessError(text.c_str()), IEXCEPTION_LOCATION());
    }
    return IString(entry->text);
}

IString IResourceLibrary::loadString(const IResourceId& stringId) const
{
    // The library inside the id does the search, so this object's own module plays no part.
    return stringId.resourceLibrary().loadString(stringId.id());
}
