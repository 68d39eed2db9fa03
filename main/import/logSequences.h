#pragma once
// A monitor's day cut into work sequences, each with the time-weighted means
// of its readings.
#include <string>
#include <vector>

#include "import/monitorLog.h"

// One line of an activity file: the sequence starting at `start` (seconds
// in the log's time) has this metabolic rate (W), posture (1 seated, 2
// standing) and clothing insulation (clo), and, where the line gives them,
// reflective clothing (Ap, the fraction of the body it covers, and Fr, its
// reflection coefficient) and a walking speed (m/s; 0: the model's own).
struct Activity {
    int line = 0;
    double start = 0;
    float M = 0;
    int posture = 2;
    float Icl = 0;
    float Ap = 0, Fr = 0, walkingSpeed = 0;
};

// The activity of a day without an activity file, for the user to edit:
// standing work at 300 W in light work clothes.
inline constexpr float kDefaultActivityM = 300;
inline constexpr int kDefaultActivityPosture = 2;
inline constexpr float kDefaultActivityIcl = 0.6f;

// The air speed of a log without one, m/s: air in a workshop that is felt
// to move a little.
inline constexpr float kDefaultLogVa = 0.3f;

inline constexpr int kMaxLogSequences = 20;

// The activities of an activity file's bytes: one line each of start time,
// M (W), posture (1 or 2, or seated/standing, assis/debout) and Icl (clo),
// then optionally Ap and Fr (fractions 0 to 1) and a walking speed (0 to
// 3 m/s), separated by "," or ";" (with ";" a decimal comma is read too); a first
// line whose first cell is no time is a header. A start time of the day
// (HH:MM[:SS]) is taken on the log's first day, an ISO date-time as it
// stands. LogRefused, with the line, for a line that is not an activity,
// starts that do not rise, a start outside the log, or more than 20
// activities.
std::vector<Activity> readActivities(const std::string& bytes, const MonitorLog& log);

// One sequence of the day: its start and end (seconds in the log's time),
// its whole minutes, the seconds its readings cover, and the time-weighted
// mean of each column over them (SI; 0 for a column the log lacks).
struct LogSequence {
    double start = 0, end = 0;
    int minutes = 0;
    double covered = 0;
    std::array<double, kLogColumnCount> mean{};
    Activity activity;
};

// The whole minutes of the day: from the first reading to the end of the
// last one's step, to the nearest minute (at least 1).
int dayMinutes(const MonitorLog& log);

// The shortest whole number of minutes that cuts the day into at most 20
// blocks.
int defaultBlockMinutes(const MonitorLog& log);

// The day cut into blocks of `blockMinutes` from its first reading (the last
// block takes what remains), each with the default activity. LogRefused when
// that makes more than 20 sequences (with the shortest block that fits) or
// leaves a sequence without readings.
std::vector<LogSequence> sequencesByBlocks(const MonitorLog& log, int blockMinutes);

// The day cut at the activities' starts, each sequence ending at the next
// start, the last at the end of the day, whole minutes from start to start.
// Readings before the first start are left out. LogRefused when a sequence
// has no readings.
std::vector<LogSequence> sequencesByActivities(const MonitorLog& log, const std::vector<Activity>& activities);
