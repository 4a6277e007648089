// What the capture tools share: strict argument parsing, output paths made
// ready before any work, and a progress line.
#pragma once
#include <chrono>
#include <string>

// "WxH" with both numbers above zero.
bool parse_size(const char* text, int& width, int& height);
// A whole number or a decimal, nothing after it.
bool parse_number(const char* text, double& value);
// --from and --to as a range of show time: empty, or what is wrong.
std::string range_error(double from, double to);

// Creates the folders above path and checks that path can be written (it
// is created empty, so the caller overwrites or removes it). Returns an
// empty string, or why not.
std::string prepare_output(const std::string& path);

// "2h05m", "3m20s", "42s".
std::string format_duration(double seconds);

// One line on standard error, rewritten in place at most a few times a
// second with the frames done, the percentage, the frame rate and the time
// left; silent when standard error is not a terminal.
class Progress {
public:
    Progress(const char* tool, long total);
    void update(long done);
    void clear();                    // removes the line before other output
    double seconds() const;          // since the start
    double rate(long done) const;    // frames per second

private:
    const char* tool_;
    long total_;
    bool terminal_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_, last_;
};
