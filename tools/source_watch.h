// Saves in the source tree, seen through inotify. Editors save by writing a
// new file and renaming it over the old, so the folders are watched, not
// the files: a write closed, a file moved in, created or deleted.
#pragma once
#include <string>
#include <vector>

struct SourceWatch {
    int fd = -1;
    std::vector<std::pair<int, std::string>> folders;   // watch descriptor, path
};

// Watches every folder under each root (and the roots). False with a
// message when inotify refuses.
bool watch_sources(SourceWatch& w, const std::vector<std::string>& roots, std::string* error);

// The files changed since the last call (without waiting); folders made
// since are watched too.
std::vector<std::string> changed_sources(SourceWatch& w);

void stop_watching(SourceWatch& w);
