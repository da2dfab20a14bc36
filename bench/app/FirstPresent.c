/* Preloaded into the windowed game by first_frame.sh: the first SDL_RenderPresent writes how long
 * after FARM_LAUNCH_NS (the launcher's CLOCK_REALTIME in nanoseconds) it came, then presents. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static int presented = 0;
    static void (*real)(SDL_Renderer*) = NULL;
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    if (presented++) return;
    const char* launch = getenv("FARM_LAUNCH_NS");
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const long long ns = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
    fprintf(stderr, "first present %.1f ms after launch\n",
            launch ? (double)(ns - atoll(launch)) / 1e6 : -1.0);
}
