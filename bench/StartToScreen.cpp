// The program's start as a user sees it: from exec to the Nth window of the
// given title mapped and painted, on the X display in $DISPLAY (a screen with
// a black root, e.g. Xvfb -br, so an unpainted window reads black), with the
// CPU time all its threads used by then. The program is ended afterwards.
//   start-to-screen [-n N] [-r RUNS] TITLE -- PROGRAM [ARGS...]
// Prints one line per run: wall ms to mapped, wall ms to painted, CPU ms.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// every viewable window of the title, in stacking order under root
void findWindows(Display *dpy, Window w, const char *title, std::vector<Window> &out, int depth = 0)
{
    char *name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
        XWindowAttributes a;
        if (std::strcmp(name, title) == 0 && XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable)
            out.push_back(w);
        XFree(name);
    }
    if (depth >= 2) // top-level windows, or their window manager's frames
        return;
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i)
        findWindows(dpy, children[i], title, out, depth + 1);
    if (children)
        XFree(children);
}

// a strip across the window's middle holds something other than black
bool painted(Display *dpy, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a) || a.width < 2 || a.height < 2)
        return false;
    XImage *img = XGetImage(dpy, w, 0, a.height / 2, unsigned(a.width), 2, AllPlanes, ZPixmap);
    if (!img)
        return false;
    int lit = 0;
    for (int x = 0; x < a.width; ++x)
        if (XGetPixel(img, x, 0) != 0)
            ++lit;
    XDestroyImage(img);
    return lit > a.width / 4;
}

// nanoseconds of CPU every thread of pid has run
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double ns = 0;
    while (dirent *e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        if (FILE *f = std::fopen((tasks + "/" + e->d_name + "/schedstat").c_str(), "r")) {
            unsigned long long run = 0;
            if (std::fscanf(f, "%llu", &run) == 1)
                ns += double(run);
            std::fclose(f);
        }
    }
    closedir(dir);
    return ns / 1e6;
}

int xErrors(Display *, XErrorEvent *) { return 0; } // windows come and go while we look

} // namespace

int main(int argc, char **argv)
{
    int nth = 1, runs = 1, a = 1;
    for (; a < argc && argv[a][0] == '-' && std::strcmp(argv[a], "--") != 0; a += 2) {
        if (a + 1 >= argc)
            break;
        if (std::strcmp(argv[a], "-n") == 0)
            nth = std::atoi(argv[a + 1]);
        else if (std::strcmp(argv[a], "-r") == 0)
            runs = std::atoi(argv[a + 1]);
    }
    if (a + 2 >= argc || std::strcmp(argv[a + 1], "--") != 0) {
        std::fprintf(stderr, "start-to-screen [-n N] [-r RUNS] TITLE -- PROGRAM [ARGS...]\n");
        return 2;
    }
    const char *title = argv[a];
    char **command = argv + a + 2;
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(xErrors);
    std::printf("mapped_ms painted_ms cpu_ms\n");
    for (int run = 0; run < runs; ++run) {
        const auto t0 = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execvp(command[0], command);
            _exit(127);
        }
        double mapped = -1, shown = -1, cpu = -1;
        Window target = 0;
        while (msSince(t0) < 30000) {
            if (!target) {
                std::vector<Window> found;
                findWindows(dpy, DefaultRootWindow(dpy), title, found);
                if (int(found.size()) >= nth) {
                    target = found.back(); // the last mapped sits on top
                    mapped = msSince(t0);
                }
            }
            if (target && painted(dpy, target)) {
                shown = msSince(t0);
                cpu = cpuMs(pid);
                break;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        std::printf("%.1f %.1f %.1f\n", mapped, shown, cpu);
        std::fflush(stdout);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    XCloseDisplay(dpy);
    return 0;
}
