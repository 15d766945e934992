#pragma once
// A static text control. Threads: as IWindow.

#include "IControl.hpp"
#include "IResourceId.hpp"

class IStaticText : public IControl {
public:
    // Wraps the static text with that id inside parent (a dialog), which stays its owner.
    IStaticText(unsigned long id, IWindow* parent);
    // Creates a new static text.
    IStaticText(unsigned long id, IWindow* parent, IWindow* owner,
                const IRectangle& rectangle = IRectangle());
    ~IStaticText() override;

    IStaticText& setText(const char* text);
    IStaticText& setText(const IResourceId& text);
    IString text() const;
};
