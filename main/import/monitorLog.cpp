/*
 * Reads the bytes of a monitor's log into timed readings in SI units, or throws LogRefused with
 * the reason. readMonitorLog takes the first line that is not blank as the header, which gives the
 * separator, the place of each column and its units. Each later row then goes through parseLogTime
 * and valueOfCell and ends up either in readings or, with one issue, in rejected. Once the rows
 * are read, the median interval becomes the log's step, which heldFor needs before the gaps can be
 * found.
 */
#include "import/monitorLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "import/csvCells.h"

const std::array<const char*, kLogColumnCount> kLogColumnKeys = {"time", "ta", "tg", "tnw", "rh", "va"};

LogRefused::LogRefused(LogIssue issue, std::vector<LogIssue> rejected)
    : std::runtime_error("monitor log refused"), issue_(std::move(issue)), rejected_(std::move(rejected)) {}

namespace {

// The header names of each column, as normalised by headerNameOf: English and
// French, as monitors and spreadsheets write them.
const std::vector<std::string> kHeaderNames[kLogColumnCount] = {
    {"time", "date time", "datetime", "timestamp", "date and time", "clock time", "heure", "temps", "date heure",
     "date et heure", "horodatage"},
    {"ta", "tdb", "tair", "t air", "air", "dry bulb", "drybulb", "dry bulb temperature", "air temperature",
     "temperature air", "temperature de l air", "temperature d air", "temperature seche", "thermometre sec", "ts",
     "t sec"},
    {"tg", "globe", "t globe", "globe temperature", "black globe", "temperature globe", "temperature de globe",
     "temperature du globe", "globe noir", "thermometre globe"},
    {"tnw", "nwb", "tnwb", "natural wet bulb", "natural wet bulb temperature", "wet bulb", "temperature humide naturelle",
     "humide naturelle", "thn", "tnh", "temperature humide"},
    {"rh", "hr", "humidity", "relative humidity", "humidite", "humidite relative", "rel humidity"},
    {"va", "v", "air speed", "air velocity", "wind", "wind speed", "vitesse", "vitesse air", "vitesse d air",
     "vitesse de l air", "vitesse du vent", "vent"},
};

// What a sensor reports at most, SI: a reading outside is a fault (a
// disconnected probe logs -99.9 or 999), not a climate.
struct SensorRange {
    double lowest, highest;
};
// One row per LogColumn, in its order, since valueOfCell indexes by column. The time row is a
// filler: the loop over the values starts at kLogTa. The bounds themselves are accepted.
constexpr SensorRange kSensorRange[kLogColumnCount] = {
    {0, 0}, {-20, 60}, {-20, 120}, {-20, 60}, {0, 100}, {0, 20},
};

// Air speed units a header may name, with their metres per second.
struct SpeedUnit {
    const char* name;  // as it stands in the header, lower case
    double metresPerSecond;
};
// readHeaderCell looks for these as substrings and a later match overrides an earlier one, so the
// order matters if one name ever contains another. With fpm, a cell of 200 becomes 200 * 0.00508 =
// 1.016 m/s.
constexpr SpeedUnit kSpeedUnits[] = {
    {"m/s", 1}, {"fpm", 0.00508}, {"ft/min", 0.00508}, {"km/h", 1 / 3.6}, {"mph", 0.44704},
};

enum class TemperatureUnit { kUnsaid, kCelsius, kFahrenheit };

// A header cell read: its name and the units it states.
struct HeaderCell {
    std::string name;
    TemperatureUnit temperature = TemperatureUnit::kUnsaid;
    double metresPerSecond = 1;
};

std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The temperature unit a header states: a degree sign (UTF-8, Latin-1 or
// code page 437) or "deg" before C or F, or C or F alone in brackets.
TemperatureUnit temperatureUnitOf(const std::string& lower) {
    // The letter must follow the sign at once, hence "deg " with a blank beside "deg". For each
    // sign, just the first place it occurs is looked at.
    const char* degrees[] = {"\xc2\xb0", "\xb0", "\xf8", "\xc2\xba", "\xba", "deg ", "deg"};
    for (const char* degree : degrees) {
        const size_t at = lower.find(degree);
        if (at == std::string::npos) continue;
        const size_t after = at + std::char_traits<char>::length(degree);
        if (after < lower.size() && lower[after] == 'c') return TemperatureUnit::kCelsius;
        if (after < lower.size() && lower[after] == 'f') return TemperatureUnit::kFahrenheit;
    }
    for (const char* bracketed : {"(c)", "[c]"})
        if (lower.find(bracketed) != std::string::npos) return TemperatureUnit::kCelsius;
    for (const char* bracketed : {"(f)", "[f]"})
        if (lower.find(bracketed) != std::string::npos) return TemperatureUnit::kFahrenheit;
    return TemperatureUnit::kUnsaid;
}

// The letter an accented letter stands for (UTF-8 two-byte forms of the
// Latin-1 letters, Latin-1 itself, code page 437), 0 for another byte.
char baseLetterOf(unsigned char c) {
    switch (c) {
        case 0xe0: case 0xe2: case 0xe4: case 0x85: case 0x83: case 0x84: return 'a';
        case 0xe7: case 0x87: return 'c';
        case 0xe8: case 0xe9: case 0xea: case 0xeb: case 0x82: case 0x88: case 0x89: case 0x8a: case 0xc9:
        case 0x90: return 'e';
        case 0xee: case 0xef: case 0x8b: case 0x8c: return 'i';
        case 0xf4: case 0xf6: case 0x93: case 0x94: return 'o';
        case 0xf9: case 0xfb: case 0xfc: case 0x81: case 0x96: case 0x97: return 'u';
        default: return 0;
    }
}

// The name of a header cell for matching: the unit in brackets and a degree
// unit left out, accents dropped, lower case, every other sign a space,
// "temp" as "temperature", unit words at its end left out.
std::string headerNameOf(const std::string& lower) {
    // Without a bracket find_first_of gives npos and substr keeps the whole cell. "globe temp
    // (°f)" leaves "globe temp " here and "globe temperature" at the end, a name listed for tg.
    std::string text = lower.substr(0, lower.find_first_of("(["));
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xc2 && i + 1 < text.size()) {  // UTF-8 degree or ordinal sign: with its unit letter
            ++i;
            if (i + 1 < text.size() && (text[i + 1] == 'c' || text[i + 1] == 'f')) ++i;
            out += ' ';
            continue;
        }
        if (c == 0xc3 && i + 1 < text.size()) {  // UTF-8 form of a Latin-1 letter
            ++i;
            // The second byte plus 0x40 is the letter's Latin-1 code: é comes as c3 a9, and a9 +
            // 40 = e9, which baseLetterOf maps to e.
            c = static_cast<unsigned char>(text[i] + 0x40);
        }
        if (c == 0xb0 || c == 0xf8 || c == 0xba) {  // a degree sign in one byte
            if (i + 1 < text.size() && (text[i + 1] == 'c' || text[i + 1] == 'f')) ++i;
            out += ' ';
            continue;
        }
        if (char letter = baseLetterOf(c)) {
            out += letter;
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else {
            out += ' ';
        }
    }
    std::vector<std::string> words;
    size_t at = 0;
    while (at < out.size()) {
        size_t start = out.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        size_t stop = out.find(' ', start);
        if (stop == std::string::npos) stop = out.size();
        std::string word = out.substr(start, stop - start);
        words.push_back(word == "temp" ? "temperature" : word);
        at = stop;
    }
    // Units written without brackets at the end: "RH %", "Ta degC", "va m/s".
    const std::vector<std::string> unitWords = {"degc", "degf", "deg", "c", "f", "m", "s", "fpm", "ft", "min", "km", "h", "mph"};
    // One word is kept, so a header that is nothing but a unit word still has a name. In "va m/s"
    // the slash has become a space; s goes, then m, and "va" is left.
    while (words.size() > 1 && std::find(unitWords.begin(), unitWords.end(), words.back()) != unitWords.end())
        words.pop_back();
    std::string name;
    for (const std::string& word : words) name += (name.empty() ? "" : " ") + word;
    return name;
}

HeaderCell readHeaderCell(const std::string& cell) {
    const std::string lower = lowerAscii(cell);
    HeaderCell h;
    h.name = headerNameOf(lower);
    h.temperature = temperatureUnitOf(lower);
    for (const SpeedUnit& unit : kSpeedUnits)
        if (lower.find(unit.name) != std::string::npos) h.metresPerSecond = unit.metresPerSecond;
    return h;
}

// Where each column stands in the header row (-1: not there).
std::array<int, kLogColumnCount> findColumns(const std::vector<HeaderCell>& header, const std::vector<std::string>& raw,
                                             const LogOptions& options) {
    // The first header cell that fits a column wins, so a repeated name further right is ignored.
    // A name given by the user is compared with the whole raw cell, units included and ASCII case
    // aside: "Ta" does not find a cell "Ta (°C)".
    std::array<int, kLogColumnCount> at;
    at.fill(-1);
    for (int c = 0; c < kLogColumnCount; ++c) {
        const std::string& given = options.columns[static_cast<size_t>(c)];
        for (size_t k = 0; k < header.size() && at[static_cast<size_t>(c)] < 0; ++k) {
            const bool found = given.empty() ? std::find(kHeaderNames[c].begin(), kHeaderNames[c].end(), header[k].name) !=
                                                   kHeaderNames[c].end()
                                             : lowerAscii(trimmed(raw[k])) == lowerAscii(trimmed(given));
            if (found) at[static_cast<size_t>(c)] = static_cast<int>(k);
        }
        if (!given.empty() && at[static_cast<size_t>(c)] < 0) throw LogRefused({1, LogProblem::kColumnNotInHeader, {given}});
    }
    return at;
}

std::string twoDigits(long n) {
    char text[24];
    std::snprintf(text, sizeof text, "%02ld", n);
    return text;
}

// "hh:mm" or "hh:mm:ss" (at most two digits each, minutes and seconds below
// 60, hours below 24) from position at of text, to its end.
bool parseClock(const std::string& text, size_t at, double* seconds) {
    // Up to two digits are taken per part, so "8:05" works and "108:05" fails at its third digit.
    // *seconds is written on success alone; "08:05:30" gives 8 * 3600 + 5 * 60 + 30 = 29130.
    long parts[3] = {0, 0, 0};
    int count = 0;
    size_t i = at;
    while (count < 3) {
        size_t digits = 0;
        long n = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 2) {
            n = n * 10 + (text[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0) return false;
        parts[count++] = n;
        if (i == text.size()) break;
        if (text[i] != ':') return false;
        ++i;
    }
    if (i != text.size() || count < 2) return false;
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return false;
    *seconds = static_cast<double>(parts[0] * 3600 + parts[1] * 60 + parts[2]);
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long dayNumber(long y, long m, long d) {
    // January and February count with the year before, so a leap day falls at the end of the
    // counted year and needs no case of its own. For 1970-01-01: y = 1969, era = 4, yoe = 369, doy
    // = 306, doe = 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool parseDate(const std::string& text, long* day) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isDigit(text[i])) return false;
    const long y = std::atol(text.substr(0, 4).c_str()), m = std::atol(text.substr(5, 2).c_str()),
               d = std::atol(text.substr(8, 2).c_str());
    if (m < 1 || m > 12 || d < 1 || d > 31) return false;
    *day = dayNumber(y, m, d);
    // The day must come before the first of the next month: 2026-02-29 gets the same number as
    // 2026-03-01 and is refused. December needs no such test because d is at most 31.
    return dayNumber(y, m, d) - dayNumber(y, m, 1) == d - 1 && (m == 12 || dayNumber(y, m + 1, 1) > *day);
}

struct Layout {
    char separator;
    bool decimalComma;
};

Layout layoutOf(const std::string& headerLine) {
    // The semicolon is tested first, so a header line with both signs is split at ";". With "," as
    // the separator a decimal comma could not be told from it, so it is off.
    if (headerLine.find(';') != std::string::npos) return {';', true};
    if (headerLine.find('\t') != std::string::npos) return {'\t', true};
    return {',', false};
}

// The value of cell c of a row, SI, or the reason it is rejected.
struct CellValue {
    bool ok = false;
    double value = 0;
    LogIssue issue;
};

CellValue valueOfCell(const std::string& cell, int column, const HeaderCell& header, const LogOptions& options,
                      bool decimalComma, int line) {
    const std::string key = kLogColumnKeys[static_cast<size_t>(column)];
    const std::string text = trimmed(cell);
    CellValue v;
    if (text.empty()) {
        v.issue = {line, LogProblem::kMissingValue, {key}};
        return v;
    }
    std::optional<double> x = numberOfCell(text, decimalComma);
    if (!x) {
        v.issue = {line, LogProblem::kNotANumber, {key, text}};
        return v;
    }
    double si = *x;
    const bool temperature = column == kLogTa || column == kLogTg || column == kLogTnw;
    if (temperature && (header.temperature == TemperatureUnit::kFahrenheit ||
                        (header.temperature == TemperatureUnit::kUnsaid && options.fahrenheit)))
        si = (si - 32) * 5 / 9;
    if (column == kLogVa) si *= header.metresPerSecond;
    const SensorRange& range = kSensorRange[column];
    // The range is tested after conversion: 86 in a °F column is (86 - 32) * 5 / 9 = 30 and
    // passes, whereas 86 in a °C column for ta is above 60 and is rejected.
    if (si < range.lowest || si > range.highest) {
        v.issue = {line, LogProblem::kOutOfRange, {key, text, numberText(range.lowest), numberText(range.highest)}};
        return v;
    }
    v.ok = true;
    v.value = si;
    return v;
}

// The usual interval of the readings: the median of the intervals.
double usualStep(const std::vector<Reading>& readings) {
    // Needs at least two readings, or there is no interval to pick. With an even number of
    // intervals the upper of the two middle ones is taken. Intervals of 60, 60, 60 and 600 s give
    // 60, where a mean would give 195, so one long pause does not stretch the step.
    std::vector<double> intervals;
    for (size_t i = 1; i < readings.size(); ++i) intervals.push_back(readings[i].time - readings[i - 1].time);
    std::nth_element(intervals.begin(), intervals.begin() + static_cast<long>(intervals.size() / 2), intervals.end());
    return intervals[intervals.size() / 2];
}

constexpr double kShortestStep = 10;    // s
constexpr double kLongestStep = 900;    // s
constexpr double kLateFactor = 2;       // a reading more than a step late leaves a gap before it
constexpr double kDay = 24 * 3600;      // s

}  // namespace

double MonitorLog::heldFor(size_t i) const {
    if (i + 1 >= readings.size()) return step;
    // With a step of 60 s, an interval of 120 is still held whole; one of 180 is held for 60 and
    // leaves 120 s uncovered.
    const double interval = readings[i + 1].time - readings[i].time;
    return interval > kLateFactor * step ? step : interval;
}

std::string timeOfDayText(double seconds) {
    const long s = std::lround(seconds);
    std::string text = twoDigits(s / 3600) + ":" + twoDigits(s / 60 % 60);
    if (s % 60 != 0) text += ":" + twoDigits(s % 60);
    return text;
}

bool parseLogTime(const std::string& text, double* seconds, std::string* date) {
    // Sixteen characters is the shortest date-time taken: the date, a sign and HH:MM. Text of this
    // shape must parse as one; it does not fall back to a time of day.
    if (text.size() >= 16 && (text[10] == 'T' || text[10] == ' ')) {
        long day;
        if (!parseDate(text.substr(0, 10), &day)) return false;
        if (!parseClock(text, 11, seconds)) return false;
        if (date) *date = text.substr(0, 10);
        return true;
    }
    if (date) date->clear();
    return parseClock(text, 0, seconds);
}

long daysBetween(const std::string& a, const std::string& b) {
    long da = 0, db = 0;
    parseDate(a, &da);
    parseDate(b, &db);
    return db - da;
}

MonitorLog readMonitorLog(const std::string& bytes, const LogOptions& options) {
    const std::vector<std::string> lines = linesOf(bytes);
    size_t headerAt = 0;
    while (headerAt < lines.size() && trimmed(lines[headerAt]).empty()) ++headerAt;
    if (headerAt == lines.size()) throw LogRefused({0, LogProblem::kEmpty, {}});
    const int headerLine = static_cast<int>(headerAt) + 1;
    const Layout layout = layoutOf(lines[headerAt]);
    const std::vector<std::string> raw = cellsOf(lines[headerAt], layout.separator);
    std::vector<HeaderCell> header;
    for (const std::string& cell : raw) header.push_back(readHeaderCell(cell));
    std::array<int, kLogColumnCount> at;
    try {
        at = findColumns(header, raw, options);
    } catch (LogRefused& refused) {
        throw LogRefused({headerLine, refused.issue().problem, refused.issue().details});
    }
    if (at[kLogTime] < 0) throw LogRefused({headerLine, LogProblem::kNoTimeColumn, {}});
    for (int c : {kLogTa, kLogTg})
        if (at[static_cast<size_t>(c)] < 0) throw LogRefused({headerLine, LogProblem::kColumnMissing, {kLogColumnKeys[c]}});
    if (at[kLogRH] < 0 && at[kLogTnw] < 0) throw LogRefused({headerLine, LogProblem::kNoHumidityColumn, {}});

    MonitorLog log;
    for (int c = 0; c < kLogColumnCount; ++c) log.present[static_cast<size_t>(c)] = at[static_cast<size_t>(c)] >= 0;
    size_t total = 0;
    for (size_t n = headerAt + 1; n < lines.size(); ++n) {
        if (trimmed(lines[n]).empty()) continue;
        ++total;
        const int line = static_cast<int>(n) + 1;
        const std::vector<std::string> cells = cellsOf(lines[n], layout.separator);
        // A row shorter than the header gives an empty text, which becomes a bad time or a missing
        // value instead of a read past the end.
        auto cellAt = [&](int c) {
            const int k = at[static_cast<size_t>(c)];
            return static_cast<size_t>(k) < cells.size() ? cells[static_cast<size_t>(k)] : std::string();
        };
        Reading r;
        r.line = line;
        const std::string timeText = trimmed(cellAt(kLogTime));
        std::string date;
        // The first accepted reading settles whether the log's times carry dates; a later row of
        // the other kind is rejected, since the two could not be put on one scale.
        if (!parseLogTime(timeText, &r.time, &date) || (log.readings.empty() ? false : date.empty() != log.date.empty())) {
            log.rejected.push_back({line, LogProblem::kBadTime, {timeText}});
            continue;
        }
        // Set anew until a reading is accepted, so a rejected first row does not fix the day from
        // which times count.
        if (log.readings.empty()) log.date = date;
        // Whole days since the log's date are added, so 23:59 and then 00:01 the next day become
        // 86340 and 86460 and still rise. Without dates 00:01 would be 60 and be rejected below.
        if (!date.empty()) r.time += static_cast<double>(daysBetween(log.date, date)) * kDay;
        // The day runs 24 hours from the first reading, not to midnight: a dated log begun at
        // 22:00 may go on until just before 22:00 the next day.
        if (!log.readings.empty() && r.time - log.readings.front().time >= kDay) {
            log.rejected.push_back({line, LogProblem::kOtherDay, {timeText}});
            continue;
        }
        // Compared with the last accepted reading, and equal times are rejected too, so the
        // intervals that usualStep and heldFor work on are above zero.
        if (!log.readings.empty() && r.time <= log.readings.back().time) {
            log.rejected.push_back(
                {line, LogProblem::kTimeNotAfter, {timeOfDayText(r.time), timeOfDayText(log.readings.back().time)}});
            continue;
        }
        bool ok = true;
        // Stops at the first bad cell, so a row adds one issue at most and rejected.size() can be
        // read below as a number of rows.
        for (int c = kLogTa; c < kLogColumnCount && ok; ++c) {
            if (at[static_cast<size_t>(c)] < 0) continue;
            const CellValue v =
                valueOfCell(cellAt(c), c, header[static_cast<size_t>(at[static_cast<size_t>(c)])], options, layout.decimalComma, line);
            if (!v.ok) {
                log.rejected.push_back(v.issue);
                ok = false;
            }
            r.values[static_cast<size_t>(c)] = v.value;
        }
        if (ok) log.readings.push_back(r);
    }
    if (total == 0) throw LogRefused({0, LogProblem::kEmpty, {}});
    // Multiplied instead of divided, to stay in whole numbers: of 100 rows 10 rejected are still
    // taken, 11 are not. Blank lines do not count in total.
    if (log.rejected.size() * 10 > total)
        throw LogRefused({0, LogProblem::kTooManyRejected, {std::to_string(log.rejected.size()), std::to_string(total)}},
                         log.rejected);
    if (log.readings.size() < 2) throw LogRefused({0, LogProblem::kTooFewReadings, {}}, log.rejected);
    log.step = usualStep(log.readings);
    if (log.step < kShortestStep || log.step > kLongestStep)
        throw LogRefused({0, LogProblem::kStepOutOfRange, {numberText(log.step)}}, log.rejected);
    for (size_t i = 0; i + 1 < log.readings.size(); ++i) {
        const double held = log.heldFor(i);
        const double next = log.readings[i + 1].time;
        // The times are whole seconds, so the sum is exact and equals next when a reading is held
        // up to the following one. Readings at 0, 60, 120 and 300 s have a step of 60 and one gap,
        // from 180 to 300.
        if (log.readings[i].time + held < next) log.gaps.push_back({log.readings[i].time + held, next});
    }
    return log;
}
