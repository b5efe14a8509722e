// emscripten's libc declares these but has no body for them; the tests that
// would call them skip in the browser build before they do, but must link.
#include <sys/mount.h>

#include <cerrno>

extern "C" int mount(const char*, const char*, const char*, unsigned long, const void*) {
    errno = ENOSYS;
    return -1;
}

extern "C" int umount2(const char*, int) {
    errno = ENOSYS;
    return -1;
}
