/*
 * Defines the single font object that the editor windows pass to setFont.
 */
#include "SystemMonospacedFont.hpp"

const IFont systemMonospacedFont(IFont::systemMonospacedName, 10, true, false, IPresSpaceHandle(0));
