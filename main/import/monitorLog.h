#pragma once
// A heat-stress monitor's log read into timed readings in SI units.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

// The quantities a monitor logs, in the order of Reading::values.
enum LogColumn : int {
    kLogTime = 0,  // the time of the reading
    kLogTa,        // air (dry-bulb) temperature, °C
    kLogTg,        // black-globe temperature, °C
    kLogTnw,       // natural wet-bulb temperature, °C
    kLogRH,        // relative humidity, %
    kLogVa,        // air speed, m/s
};
inline constexpr int kLogColumnCount = 6;

// The short names of the columns, as --columns takes them: "time", "ta",
// "tg", "tnw", "rh", "va".
extern const std::array<const char*, kLogColumnCount> kLogColumnKeys;

// Why a reading, a log or an activity file is refused; the details that go
// with each are named beside it, in order.
enum class LogProblem {
    // A reading (a line) rejected; the others are kept.
    kNotANumber,       // column key, the text
    kMissingValue,     // column key
    kOutOfRange,       // column key, the value, the lowest, the highest (SI)
    kBadTime,          // the text
    kTimeNotAfter,     // the time, the time of the reading before
    kOtherDay,         // the time
    // A whole log refused.
    kEmpty,
    kNoTimeColumn,
    kColumnMissing,       // column key
    kNoHumidityColumn,
    kColumnNotInHeader,   // the name given to --columns
    kTooManyRejected,     // readings rejected, readings in all
    kTooFewReadings,
    kStepOutOfRange,      // the step in seconds
    kTooManySequences,    // blocks needed, shortest block that fits (min)
    kSequenceWithoutReadings,  // sequence number, its start, its end
    // An activity file refused (line of the file).
    kActivityFields,      // the number of values found
    kActivityTime,        // the text
    kActivityNotAfter,    // the time, the time before
    kActivityOutsideLog,  // the time, the log's first time, the log's end
    kActivityValue,       // the value's name (M, posture, Icl), the text
    kTooManyActivities,   // the number of activities
    kNoActivities,
};

// One problem: the line of the file it is on (1 = the first; 0 for the whole
// file), what it is and its details.
struct LogIssue {
    int line = 0;
    LogProblem problem;
    std::vector<std::string> details;
};

// The log, or an activity file, cannot be taken: the issue says why; the
// readings rejected before the refusal (possibly none) are kept beside it.
class LogRefused : public std::runtime_error {
public:
    LogRefused(LogIssue issue, std::vector<LogIssue> rejected = {});
    const LogIssue& issue() const { return issue_; }
    const std::vector<LogIssue>& rejected() const { return rejected_; }

private:
    LogIssue issue_;
    std::vector<LogIssue> rejected_;
};

// How to read a log beyond its header: the header names of columns the user
// gives (--columns time=...,ta=...; "" finds the column by its header), and
// whether temperatures whose header names no unit are in °F.
struct LogOptions {
    std::array<std::string, kLogColumnCount> columns;
    bool fahrenheit = false;
};

// One reading: its line in the file, its time in seconds from midnight of
// the log's first day, and its values in SI (°C, %, m/s); values[kLogTime]
// is unused, and a column the log lacks holds 0.
struct Reading {
    int line = 0;
    double time = 0;
    std::array<double, kLogColumnCount> values{};
};

struct MonitorLog {
    std::string date;  // "2026-07-14" of the first reading; "" for times of day
    std::array<bool, kLogColumnCount> present{};  // the columns found
    std::vector<Reading> readings;                // accepted, times rising
    std::vector<LogIssue> rejected;               // in the order of the lines
    double step = 0;                              // the usual interval of the readings, s
    // Each reading stands for the climate until the next one, unless the
    // next one comes more than a step late (two readings or more missing): then
    // for one step, and the time up to the next reading is a gap (start, end
    // in seconds).
    std::vector<std::array<double, 2>> gaps;

    // The time a reading stands for, s.
    double heldFor(size_t i) const;
    // The end of the last reading's step.
    double end() const { return readings.back().time + step; }
};

// The readings of a log file's bytes, found by the header row: a time column
// (ISO date-time or HH:MM[:SS], one day), ta, tg, RH or tnw, optional va,
// by their English or French names or the names given; values separated by
// "," or ";" (with ";" or a tab a decimal comma is read too); °C or °F from
// the header or the options; va in m/s, or fpm, ft/min, km/h or mph where
// the header says so. Readings outside a sensor's range, text, a missing
// value or a time that does not advance are rejected and listed. LogRefused
// for an empty log, a column missing, fewer than two readings, more than a
// tenth of the readings rejected, or a step outside 10 s to 15 min.
MonitorLog readMonitorLog(const std::string& bytes, const LogOptions& options = {});

// "08:05" or "08:05:30" for a time in seconds from midnight (a time on a
// later day counts its hours on: "25:10").
std::string timeOfDayText(double seconds);

// The seconds from midnight of an "HH:MM[:SS]" time or of an ISO date-time
// "YYYY-MM-DD[T ]HH:MM[:SS]" (the date then returned in *date); false when
// the text is neither.
bool parseLogTime(const std::string& text, double* seconds, std::string* date);

// Days from date a to date b ("YYYY-MM-DD").
long daysBetween(const std::string& a, const std::string& b);
