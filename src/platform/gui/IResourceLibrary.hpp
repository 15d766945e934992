#pragma once
// A resource library finds a module's resources by id. The default library is the
// program's own module: the IResourceModule the program registered with
// setProgramResources before its first window. Copies are cheap and refer to the
// same module. Any thread.

#include "IResourceData.hpp"
#include "IString.hpp"

class IResourceId;

class IResourceLibrary {
public:
    // The program's own module (resolved when a resource is loaded).
    IResourceLibrary();
    // A module of its own, for instance a test's.
    explicit IResourceLibrary(const IResourceModule& module);

    // The string with that id; IAccessError when the module has none.
    IString loadString(unsigned long stringId) const;
    IString loadString(const IResourceId& stringId) const;

    // The templates with that id, or null when the module has none.
    const IMenuTemplate* findMenu(unsigned long id) const;
    const IAcceleratorTableTemplate* findAcceleratorTable(unsigned long id) const;
    const IDialogTemplate* findDialog(unsigned long id) const;
    const IStringTableEntry* findString(unsigned long id) const;

    // The module itself; IAccessError when it is the program's and none is registered.
    const IResourceModule& module() const;

    // [thread-safe] Registers the program's own resources (the module must outlive
    // every window). Registering again replaces the module.
    static void setProgramResources(const IResourceModule& module);

private:
    const IResourceModule* module_ = nullptr; // null: the program's module
};
