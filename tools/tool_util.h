// What the tools share: strict argument parsing that refuses a bad argument
// in one line with status 2 before any work, output files written whole or
// not at all, and a progress line. Messages start with the tool's name.
// Linking this also makes every tool end with status 1 and one line on
// standard error when its standard output could not be written, or when an
// exception is not caught.
#pragma once
#include <getopt.h>

#include <chrono>
#include <string>
#include <vector>

// --- Arguments -------------------------------------------------------------

// Prints "tool: why" on standard error and exits with status 2.
[[noreturn]] void usage_error(const std::string& why);

// getopt_long over options; --help (which options must hold, with val 'h')
// prints usage on standard output and exits 0; an unknown or ambiguous
// option, a missing value or a value given to an option that takes none is
// a usage error naming the option as typed. Returns the option's val, -1 at
// the end.
int next_option(int argc, char** argv, const option* options, const char* usage);

// The whole text as a finite decimal number from low to high.
double parse_number(const char* option, const char* text, double low, double high);
// The whole text as a whole decimal number from low to high.
long parse_count(const char* option, const char* text, long low, long high);
// A show time, 0 to the end of the show.
double parse_time(const char* option, const char* text);
// "WxH", both from 1 to size_most; the GL limit is checked once it is known
// (check_size).
void parse_size(const char* option, const char* text, int& width, int& height);
void check_size(const char* option, int width, int height, int limit);
inline constexpr int size_most = 65536;
// --from and --to as a range of show time.
void check_range(double from, double to);

// Flushes standard output: returns status, or 1 after "tool: cannot write
// standard output: reason" when it could not be written. Exit does it too,
// but after the libraries' own handlers, whose flush may lose the reason:
// a tool that prints calls it as main returns.
int flush_standard_output(int status);

// --- Output files ----------------------------------------------------------

// An output file written whole or not at all. A regular file (new, or the
// file a symbolic link leads to) is written to a temporary file of a unique
// name in its folder, renamed over it only when every write and the close
// succeeded; a replaced file keeps its mode. Anything else that exists (a
// device, a FIFO, a terminal) is written in place, as a shell's ">" would.
// On any failure, and on a signal that ends the tool while it is open, the
// temporary file is removed. One is open at a time.
struct Output {
    std::string path;     // as given, for messages
    std::string target;   // what is written: path, or the file its links lead to
    std::string part;     // the temporary file; empty when written in place
    int fd = -1;
    int error = 0;                // the first failure's errno
    const char* why = nullptr;    // or a reason that has none
};

// Opens the temporary file (a new file gets the given mode, less the umask).
// On failure prints "tool: cannot write PATH: reason" and returns false.
bool output_open(Output& o, const std::string& path, unsigned mode = 0666);
// Writes all n bytes, or records why not (later writes then do nothing).
bool output_write(Output& o, const void* data, size_t n);
// Closes, and renames over the destination when whole; otherwise removes
// the temporary and prints "tool: cannot write PATH: reason". Returns
// whether the file is written.
bool output_close(Output& o);
// Closes and removes the temporary, silently.
void output_discard(Output& o);
// Removes the open output's temporary file; safe in a signal handler.
void output_remove_temporary();

// Sets handler for every signal whose default action ends the program,
// except those ignored when the tool started (nohup) and SIGXFSZ, which is
// ignored so that a write past a file-size limit fails and is told.
void on_terminating_signals(void (*handler)(int));

// Reads a whole regular file of at most most bytes; otherwise prints
// "tool: cannot read PATH: reason" and returns false. A FIFO or a device is
// refused rather than read without end.
bool read_file(const char* path, std::vector<unsigned char>& bytes, size_t most);

// --- Progress --------------------------------------------------------------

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
