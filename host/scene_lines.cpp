/*
 * Maps line numbers in the joined shader text back to part names and their own lines, and rewrites
 * compiler logs accordingly. scene_log takes the log a line at a time, reads the numbers with
 * digits and passes the line number to scene_place for the table lookup. Log lines that don't
 * parse are copied unchanged, so no message is lost.
 */
#include "scene_lines.h"

#include <cctype>
#include <cstdlib>

std::string scene_place(const SceneLines* table, int n, int line, int prelude) {
    if (line > 1 && line <= 1 + prelude)
        return "(generated) the stretch's bounds:" + std::to_string(line - 1);
    if (line > 1) line -= prelude;
    // Finds the last entry starting at or before the line, so the table must ascend by from.
    int k = 0;
    while (k + 1 < n && table[k + 1].from <= line) ++k;
    if (n == 0 || line < table[0].from) return "scene:" + std::to_string(line);
    return std::string(table[k].name) + ":" + std::to_string(table[k].file_line + line - table[k].from);
}

// The digits at s[i...], as a number; i moves past them. -1 without any.
static long digits(const std::string& s, size_t& i) {
    size_t j = i;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    if (j == i) return -1;
    long v = std::strtol(s.c_str() + i, nullptr, 10);
    i = j;
    return v;
}

std::string scene_log(const SceneLines* table, int n, const std::string& log, int prelude) {
    std::string out;
    size_t at = 0;
    while (at < log.size()) {
        size_t end = log.find('\n', at);
        std::string line = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? log.size() : end + 1;
        // glslang: "ERROR: 0:12: 'x' : message"; Mesa: "0:12(4): error: message".
        size_t i = line.compare(0, 7, "ERROR: ") == 0 ? 7 : line.compare(0, 9, "WARNING: ") == 0 ? 9 : 0;
        std::string kind = i == 7 ? "error: " : i == 9 ? "warning: " : "";
        size_t j = i;
        long source = digits(line, j);
        // A missing source number or colon gives -1, which sends the line to the plain copy below.
        long number = source >= 0 && j < line.size() && line[j] == ':' ? digits(line, ++j) : -1;
        if (number >= 0 && j < line.size() && line[j] == '(') {
            digits(line, ++j);
            if (j < line.size() && line[j] == ')') ++j;
        }
        if (number < 0 || j >= line.size() || line[j] != ':') {
            out += line + (end == std::string::npos ? "" : "\n");
            continue;
        }
        ++j;
        while (j < line.size() && line[j] == ' ') ++j;
        out += scene_place(table, n, static_cast<int>(number), prelude) + ": " + kind + line.substr(j) +
               (end == std::string::npos ? "" : "\n");
    }
    return out;
}
