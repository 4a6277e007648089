// Preloaded into the show by the fault tests: the wall clock steps, as when
// an administrator or a time daemon sets it. CLOCK_STEP="AFTER STEP" moves
// every reading of the wall clock (gettimeofday, time, clock_gettime of the
// real-time clocks) by STEP seconds from AFTER seconds after start on,
// counted on the monotonic clock, which it leaves alone.
#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

using ClockGettime = int (*)(clockid_t, timespec*);
using Gettimeofday = int (*)(timeval*, void*);

ClockGettime real_clock_gettime() {
    static auto f = reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return f;
}

// The step in seconds now: 0 before AFTER, STEP from then on.
long step_now() {
    static double after = -1.0;
    static long step = 0;
    static timespec start;
    if (after < 0.0) {
        const char* setting = std::getenv("CLOCK_STEP");
        if (!setting || std::sscanf(setting, "%lf %ld", &after, &step) != 2) after = 0.0, step = 0;
        real_clock_gettime()(CLOCK_MONOTONIC, &start);
    }
    timespec now;
    real_clock_gettime()(CLOCK_MONOTONIC, &now);
    double since = static_cast<double>(now.tv_sec - start.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec - start.tv_nsec);
    return since >= after ? step : 0;
}

}  // namespace

extern "C" int clock_gettime(clockid_t id, timespec* ts) {
    int r = real_clock_gettime()(id, ts);
    if (r == 0 && (id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE)) ts->tv_sec += step_now();
    return r;
}

extern "C" int gettimeofday(timeval* tv, void* tz) {
    static auto real = reinterpret_cast<Gettimeofday>(dlsym(RTLD_NEXT, "gettimeofday"));
    int r = real(tv, tz);
    if (r == 0) tv->tv_sec += step_now();
    return r;
}

extern "C" time_t time(time_t* out) {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    if (out) *out = ts.tv_sec;
    return ts.tv_sec;
}
