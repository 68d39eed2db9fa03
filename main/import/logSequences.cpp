#include "import/logSequences.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "import/csvCells.h"
#include "model/additions.h"

namespace {

constexpr double kMinute = 60;  // s

std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::optional<int> postureOf(const std::string& text) {
    const std::string word = lowerAscii(text);
    if (word == "1" || word == "seated" || word == "sitting" || word == "assis") return 1;
    if (word == "2" || word == "standing" || word == "debout") return 2;
    return std::nullopt;
}

// The start of an activity in the log's time, or nothing.
std::optional<double> activityStart(const std::string& text, const MonitorLog& log) {
    double seconds;
    std::string date;
    if (!parseLogTime(text, &seconds, &date)) return std::nullopt;
    // A start without a date is taken to be on the log's own scale as it stands. A dated start
    // needs a dated log, or there is nothing to count the days from.
    if (date.empty()) return seconds;
    if (log.date.empty()) return std::nullopt;
    // Each day of difference adds 86400 s: a time of 21600 s one day on becomes 108000 s.
    return seconds + static_cast<double>(daysBetween(log.date, date)) * 24 * 3600;
}

// The values of an activity line; the first cell is its start.
Activity activityOf(const std::vector<std::string>& cells, int line, bool decimalComma) {
    Activity a;
    a.line = line;
    const std::optional<double> M = numberOfCell(trimmed(cells[1]), decimalComma);
    if (!M || *M <= 0) throw LogRefused({line, LogProblem::kActivityValue, {"M", trimmed(cells[1])}});
    const std::optional<int> posture = postureOf(trimmed(cells[2]));
    if (!posture) throw LogRefused({line, LogProblem::kActivityValue, {"posture", trimmed(cells[2])}});
    const std::optional<double> Icl = numberOfCell(trimmed(cells[3]), decimalComma);
    // Zero is allowed for Icl, whereas M must be above zero.
    if (!Icl || *Icl < 0) throw LogRefused({line, LogProblem::kActivityValue, {"Icl", trimmed(cells[3])}});
    a.M = static_cast<float>(*M);
    a.posture = *posture;
    a.Icl = static_cast<float>(*Icl);
    // The optional values, each within the bounds the worker's screen takes.
    struct Optional {
        const char* name;
        AdditionLimit limit;
        float Activity::*value;
    };
    // The order is that of the file's columns: cell 4 is Ap, 5 is Fr, 6 is walking.
    const Optional optional[] = {
        {"Ap", kFractionLimit, &Activity::Ap}, {"Fr", kFractionLimit, &Activity::Fr},
        {"walking", kWalkingSpeedLimit, &Activity::walkingSpeed}};
    for (size_t k = 4; k < cells.size(); ++k) {
        const Optional& o = optional[k - 4];
        const std::optional<double> x = numberOfCell(trimmed(cells[k]), decimalComma);
        // An optional cell that is present but empty is refused, as it holds no number; values may
        // only be left off from the end. The limit is tested on the float, the form that is
        // stored.
        if (!x || !withinLimit(static_cast<float>(*x), o.limit))
            throw LogRefused({line, LogProblem::kActivityValue, {o.name, trimmed(cells[k])}});
        a.*o.value = static_cast<float>(*x);
    }
    return a;
}

// The time-weighted mean of each column over [start, end): each reading
// stands for its value over the time it is held, cut to the sequence.
LogSequence meansOver(const MonitorLog& log, double start, double end) {
    LogSequence q;
    q.start = start;
    q.end = end;
    std::array<double, kLogColumnCount> sum{};
    for (size_t i = 0; i < log.readings.size(); ++i) {
        const Reading& r = log.readings[i];
        // Stopping here relies on the readings being in order of time.
        if (r.time >= end) break;
        // For a sequence from 600 to 1200 s, a reading at 580 held for 60 s counts min(1200, 640)
        // - max(600, 580) = 40 s.
        const double overlap = std::min(end, r.time + log.heldFor(i)) - std::max(start, r.time);
        if (overlap <= 0) continue;
        q.covered += overlap;
        for (int c = kLogTa; c < kLogColumnCount; ++c)
            sum[static_cast<size_t>(c)] += r.values[static_cast<size_t>(c)] * overlap;
    }
    // Avoids dividing by zero; a sequence with nothing covered is left for refuseEmpty to find.
    if (q.covered > 0)
        for (int c = kLogTa; c < kLogColumnCount; ++c)
            q.mean[static_cast<size_t>(c)] = sum[static_cast<size_t>(c)] / q.covered;
    return q;
}

// Sequences are numbered from 1 in the message, hence k + 1.
void refuseEmpty(const std::vector<LogSequence>& sequences) {
    for (size_t k = 0; k < sequences.size(); ++k)
        if (sequences[k].covered <= 0)
            throw LogRefused({0, LogProblem::kSequenceWithoutReadings,
                              {std::to_string(k + 1), timeOfDayText(sequences[k].start), timeOfDayText(sequences[k].end)}});
}

// Rounds to the nearest minute but never to zero: 90 s gives 2, and 20 s gives 1.
int wholeMinutes(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds / kMinute))); }

}  // namespace

std::vector<Activity> readActivities(const std::string& bytes, const MonitorLog& log) {
    const std::vector<std::string> lines = linesOf(bytes);
    std::vector<Activity> activities;
    char separator = 0;
    bool decimalComma = false;
    bool headerPassed = false;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (trimmed(lines[n]).empty()) continue;
        const int line = static_cast<int>(n) + 1;
        if (separator == 0) {
            // The first line that isn't blank settles the separator for the whole file. A
            // semicolon anywhere in it also allows decimal commas, which could not be told from
            // separators in a comma file.
            separator = lines[n].find(';') != std::string::npos ? ';' : ',';
            decimalComma = separator == ';';
        }
        const std::vector<std::string> cells = cellsOf(lines[n], separator);
        const std::optional<double> start = activityStart(trimmed(cells[0]), log);
        const bool first = !headerPassed;
        headerPassed = true;
        if (!start) {
            // Only the first line that isn't blank may lack a readable time. If it has one, it is
            // read as an activity, so a header is optional.
            if (first) continue;  // the header
            throw LogRefused({line, LogProblem::kActivityTime, {trimmed(cells[0])}});
        }
        if (cells.size() < 4 || cells.size() > 7)
            throw LogRefused({line, LogProblem::kActivityFields, {std::to_string(cells.size())}});
        Activity a = activityOf(cells, line, decimalComma);
        a.start = *start;
        // One test covers starts that are too close, equal or going backwards, since the last two
        // give a difference of zero or less.
        if (!activities.empty() && a.start - activities.back().start < kMinute)
            throw LogRefused({line, LogProblem::kActivityNotAfter,
                              {timeOfDayText(a.start), timeOfDayText(activities.back().start)}});
        // Only the end is checked: an activity may start before the first reading, and is refused
        // later if no reading falls in it.
        if (a.start >= log.end())
            throw LogRefused({line, LogProblem::kActivityOutsideLog,
                              {timeOfDayText(a.start), timeOfDayText(log.readings.front().time), timeOfDayText(log.end())}});
        activities.push_back(a);
        if (activities.size() > kMaxLogSequences)
            throw LogRefused({line, LogProblem::kTooManyActivities, {std::to_string(activities.size())}});
    }
    if (activities.empty()) throw LogRefused({0, LogProblem::kNoActivities, {}});
    return activities;
}

int dayMinutes(const MonitorLog& log) { return wholeMinutes(log.end() - log.readings.front().time); }

int defaultBlockMinutes(const MonitorLog& log) {
    const int day = dayMinutes(log);
    // Division rounded up, so the default never needs more than the maximum. With a maximum of 20,
    // 480 minutes give 499 / 20 = 24, and 481 give 500 / 20 = 25.
    return (day + kMaxLogSequences - 1) / kMaxLogSequences;
}

std::vector<LogSequence> sequencesByBlocks(const MonitorLog& log, int blockMinutes) {
    const int day = dayMinutes(log);
    // Rounded up as well, so the last block may be short: 480 minutes in blocks of 50 make 10, the
    // last of 30 minutes. blockMinutes must be above zero, as it divides.
    const int count = (day + blockMinutes - 1) / blockMinutes;
    if (count > kMaxLogSequences)
        throw LogRefused({0, LogProblem::kTooManySequences, {std::to_string(count), std::to_string(defaultBlockMinutes(log))}});
    const double first = log.readings.front().time;
    std::vector<LogSequence> sequences;
    for (int k = 0; k < count; ++k) {
        const int from = k * blockMinutes, to = std::min(day, from + blockMinutes);
        // The day is in rounded minutes, so the log may end some seconds after the last block. A
        // log of 28824 s counts as 480 minutes, 28800 s; taking the later end keeps the final 24 s
        // in the mean, though not in q.minutes.
        const double end = k + 1 == count ? std::max(log.end(), first + to * kMinute) : first + to * kMinute;
        LogSequence q = meansOver(log, first + from * kMinute, end);
        q.minutes = to - from;
        q.activity = {0, q.start, kDefaultActivityM, kDefaultActivityPosture, kDefaultActivityIcl};
        sequences.push_back(q);
    }
    refuseEmpty(sequences);
    return sequences;
}

std::vector<LogSequence> sequencesByActivities(const MonitorLog& log, const std::vector<Activity>& activities) {
    std::vector<LogSequence> sequences;
    for (size_t k = 0; k < activities.size(); ++k) {
        // The sequences begin at the first activity, so readings held only before it enter no
        // mean. Each activity lasts until the next one starts, and the last until the end of the
        // log.
        const double start = activities[k].start;
        const double end = k + 1 < activities.size() ? activities[k + 1].start : log.end();
        LogSequence q = meansOver(log, start, end);
        // With activities from readActivities end lies after start, as starts are at least a
        // minute apart and before the log's end. Each length is rounded by itself, so their sum
        // can differ from the rounded whole.
        q.minutes = wholeMinutes(end - start);
        q.activity = activities[k];
        sequences.push_back(q);
    }
    refuseEmpty(sequences);
    return sequences;
}
