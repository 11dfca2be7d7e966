// Linked into sanitized builds only. The graphics drivers keep memory to the end; that is not our leak.
#pragma GCC visibility push(default)
extern "C" {

// Once a driver is unloaded, what it kept looks lost and has no name to be excused by. So none is unloaded.
int dlclose(void* /*library*/) {
    return 0;
}

// The leak checker's record of each thread's dynamic TLS can hold a block that it then fails to read, and the
// checker crashes at exit after the test has passed; which program it hits depends on how the libraries are
// laid out. Without the record those blocks are plain heap, reached through the thread's own table of them:
// the check can only see more, never less. NOLINTNEXTLINE(bugprone-reserved-identifier,
// readability-identifier-naming): the sanitizer's own name.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming): the sanitizer's own name.
const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libdbus-1.so\n";  // SDL's line to the screen saver
}
}
#pragma GCC visibility pop
