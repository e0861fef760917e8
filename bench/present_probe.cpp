// Preloaded into a program under test: notes the monotonic time of its first SDL_RenderPresent in the
// file named by RC_PRESENT_PROBE_FILE, so start-up is timed to the first frame on screen, not to exit.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool noted = false;
    if (real) real(renderer);
    if (noted) return;
    noted = true;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const char* path = std::getenv("RC_PRESENT_PROBE_FILE");
    if (!path) return;
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    char buf[32];
    int n = std::snprintf(buf, sizeof buf, "%lld\n",
                          static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    if (n > 0) (void)!write(fd, buf, static_cast<size_t>(n));
    close(fd);
}
