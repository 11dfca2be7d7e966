// Linked into sanitized builds only. The graphics drivers keep memory to the end; that is not our leak.
#pragma GCC visibility push(default)
extern "C" {

// Once a driver is unloaded, what it kept looks lost and has no name to be excused by. So none is unloaded.
int dlclose(void* /*library*/) {
    return 0;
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
