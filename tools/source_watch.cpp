/*
 * Keeps one inotify watch per folder and turns the events into paths. watch_sources opens the
 * descriptor and adds the tree under each root, changed_sources empties the queue and adds new
 * folders, and stop_watching ends it. An event carries a watch descriptor and a bare name, so
 * w.folders is needed to find the folder that goes before the name.
 */
#include "source_watch.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/inotify.h>
#include <unistd.h>

static const uint32_t saves = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_MOVED_FROM;

static bool watch_folder(SourceWatch& w, const std::string& path, std::string* error) {
    int wd = inotify_add_watch(w.fd, path.c_str(), saves | IN_ONLYDIR);
    if (wd < 0) {
        if (error) *error = path + ": " + std::strerror(errno);
        return false;
    }
    w.folders.emplace_back(wd, path);
    return true;
}

bool watch_sources(SourceWatch& w, const std::vector<std::string>& roots, std::string* error) {
    // Non-blocking, so that changed_sources can read until the queue is empty and return instead
    // of waiting.
    w.fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (w.fd < 0) {
        *error = std::string("inotify: ") + std::strerror(errno);
        return false;
    }
    for (const std::string& root : roots) {
        if (!watch_folder(w, root, error)) return false;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec) && !watch_folder(w, it->path().string(), error)) return false;
        if (ec) {
            *error = root + ": " + ec.message();
            return false;
        }
    }
    return true;
}

std::vector<std::string> changed_sources(SourceWatch& w) {
    std::vector<std::string> changed;
    alignas(inotify_event) char buf[8192];
    for (;;) {
        ssize_t n = read(w.fd, buf, sizeof buf);
        if (n <= 0) break;
        for (char* p = buf; p < buf + n;) {
            auto* e = reinterpret_cast<inotify_event*>(p);
            // Events vary in length with the name after them. Stepping on first means the
            // continues below cannot get stuck on one event.
            p += sizeof(inotify_event) + e->len;
            if (!e->len) continue;
            std::string folder;
            // The last match counts: inotify returns the same descriptor for a folder it already
            // watches, so a folder renamed within the tree is listed again and its newer path
            // wins.
            for (const auto& [wd, path] : w.folders)
                if (wd == e->wd) folder = path;
            if (folder.empty()) continue;
            std::string path = folder + "/" + e->name;
            // A failure is let go, as the folder may already have vanished again.
            if ((e->mask & IN_ISDIR) && (e->mask & (IN_CREATE | IN_MOVED_TO))) watch_folder(w, path, nullptr);
            changed.push_back(path);
        }
    }
    return changed;
}

void stop_watching(SourceWatch& w) {
    if (w.fd >= 0) close(w.fd);
    w = {};
}
