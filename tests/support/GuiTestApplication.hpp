#pragma once
// The body of every window-layer and application test binary's main, after GoogleTest
// has read its flags: one QApplication on the main thread (the GUI thread), then the
// tests. The platform is the one QT_QPA_PLATFORM names (offscreen in CTest); without
// one, offscreen too, so that listing the tests needs no display either.

namespace guitest {

int runWithApplication(int& argc, char** argv);

} // namespace guitest
