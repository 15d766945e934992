#pragma once
// The application's one global font: "System Monospaced", 10 points, fixed size. The
// edit controls and the database list use it; it is never changed (the Font command
// gives a control another font without touching it). Built by static initialisation
// (it holds only its description), so any thread may read it.

#include "IFont.hpp"

extern const IFont systemMonospacedFont;
