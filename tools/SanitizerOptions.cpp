// The sanitizers' options in the sanitizer build (TALMORAN_SANITIZE), compiled into each
// of its programs, so that a program behaves the same under CTest, started by another
// test, or run by hand. An option set in the environment (ASAN_OPTIONS, ...) still wins.
//
// UBSan stops at the first finding, with a stack, so the finding fails its test; ASan
// also checks for stack use after return and for initialization-order faults;
// LeakSanitizer leaves out the leaks of the system libraries below and says nothing on
// stderr about those it left out (the program tests compare a child's stderr).

extern "C" {

const char* __asan_default_options()
{
    return "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// Leaks that system libraries keep until exit and never free themselves; nothing of the
// project's own belongs here.
const char* __lsan_default_suppressions()
{
    return
        // fontconfig's caches, filled through Qt's font database.
        "leak:libfontconfig\n"
        // libdbus's read buffer of the bus connection Qt's xcb platform keeps in its D-Bus thread.
        "leak:libdbus-1\n";
}

} // extern "C"
