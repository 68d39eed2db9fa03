/*
 * Feeds small monitor logs, built as text in memory, to readMonitorLog and checks what comes back.
 * A log that is taken yields a MonitorLog with its readings, step, gaps and rejected rows, while
 * one that cannot be used as a whole throws LogRefused, which refusalOf turns into a LogIssue to
 * compare. logOf and clock make rows a minute apart, so the expected times and line numbers follow
 * from the row index. parseLogTime and timeOfDayText are also checked directly, on clock times,
 * ISO date-times and a shift that passes midnight.
 */
#include "import/monitorLog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A log of n readings a minute apart from 08:00, under the header given,
// each row made by row(k).
template <typename Row>
std::string logOf(const std::string& header, int n, Row row) {
    std::string text = header + "\r\n";
    for (int k = 0; k < n; ++k) text += row(k) + "\r\n";
    return text;
}

// Minutes count from 08:00, so 75 gives "09:15".
std::string clock(int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", 8 + minute / 60, minute % 60);
    return text;
}

// Only LogRefused is caught; another exception would end the test. When nothing is thrown, the
// failure is recorded and a default issue goes back, so the caller's loop carries on to its next
// case.
LogIssue refusalOf(const std::string& bytes, const LogOptions& options = {}) {
    try {
        readMonitorLog(bytes, options);
    } catch (const LogRefused& refused) {
        return refused.issue();
    }
    ADD_FAILURE() << "the log was taken";
    return {};
}

TEST(MonitorLog, FindsColumnsByTheirEnglishOrFrenchNamesAndTakesTheirUnits) {
    struct Case {
        std::string header, row;
        // A va of 0 stands for a log without an air speed column, and humidity holds either the RH
        // or the wet bulb, whichever the header names.
        double ta, tg, humidity, va;
        bool fahrenheit = false;
    } cases[] = {
        {"Time,Ta (\xc2\xb0""C),Tg (\xc2\xb0""C),RH (%),Va (m/s)", "30.5,40,50,0.3", 30.5, 40, 50, 0.3},
        {"time,dry bulb,globe,humidity,air speed", "30.5,40,50,0.3", 30.5, 40, 50, 0.3},
        {"Heure;Temp. s\xc3\xa8""che (\xc2\xb0""C);Temp. globe;HR (%);Vitesse de l'air", "30,5;40;50;0,3", 30.5, 40, 50, 0.3},
        // Latin-1 accents, a tab between the cells, a wet bulb for the humidity.
        {"Temps\tTemp\xe9rature s\xe8""che\tGlobe\tTemp\xe9rature humide naturelle", "30,5\t40\t22", 30.5, 40, 22, 0},
        // Fahrenheit from the header, air speed in feet per minute.
        {"Date Time,Air Temp \xc2\xb0""F,Globe Temp \xc2\xb0""F,RH %,Wind (fpm)", "86.9,104,50,59.0551", 30.5, 40, 50, 0.3},
        // Fahrenheit from the option where the header says no unit; °C stays.
        {"time,ta,tg (degC),rh", "86.9,40,50", 30.5, 40, 50, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // The time has to be joined to the row with the header's own separator. Semicolon and tab
        // are looked for first because those logs use the comma as decimal sign, as in "30,5".
        const char separator = c.header.find(';') != std::string::npos ? ';' : c.header.find('\t') != std::string::npos ? '\t' : ',';
        LogOptions options;
        options.fahrenheit = c.fahrenheit;
        const MonitorLog log =
            readMonitorLog(logOf(c.header, 3, [&](int k) { return clock(k) + separator + c.row; }), options);
        ASSERT_EQ(log.readings.size(), 3u);
        // The second reading, at 08:01, is 28860 s after midnight.
        const Reading& r = log.readings[1];
        EXPECT_EQ(r.time, 8 * 3600 + 60);
        // In the Fahrenheit rows 86.9 becomes (86.9 - 32) * 5 / 9 = 30.5 and 104 becomes 40.
        EXPECT_NEAR(r.values[kLogTa], c.ta, 1e-9);
        EXPECT_NEAR(r.values[kLogTg], c.tg, 1e-9);
        EXPECT_NEAR(r.values[log.present[kLogRH] ? kLogRH : kLogTnw], c.humidity, 1e-9);
        // Looser than the temperatures: 59.0551 feet per minute is 0.2999999 m/s, about 1e-7 short
        // of 0.3.
        EXPECT_NEAR(r.values[kLogVa], c.va, 1e-6);
        EXPECT_EQ(log.present[kLogVa], c.va != 0);
        EXPECT_EQ(log.step, 60);
    }
}

TEST(MonitorLog, ColumnsNamedByTheUserWinOverTheHeaderNames) {
    LogOptions options;
    options.columns[kLogTime] = "Stamp";
    options.columns[kLogTa] = "T1";
    options.columns[kLogTg] = "T2";
    options.columns[kLogRH] = "H";
    // The header also has a column called ta, filled with 99. Reading 31 proves that T1, named in
    // the options, was taken instead.
    const MonitorLog log = readMonitorLog(
        logOf("Stamp,T1,T2,H,ta", 2, [](int k) { return "2026-07-14T" + clock(k) + ":00,31,45,40,99"; }), options);
    EXPECT_EQ(log.date, "2026-07-14");
    EXPECT_EQ(log.readings[0].values[kLogTa], 31);
    EXPECT_EQ(log.readings[0].values[kLogTg], 45);

    options.columns[kLogTg] = "T9";
    const LogIssue issue = refusalOf(logOf("Stamp,T1,T2,H", 2, [](int k) { return clock(k) + ",31,45,40"; }), options);
    EXPECT_EQ(issue.line, 1);
    EXPECT_EQ(issue.problem, LogProblem::kColumnNotInHeader);
    EXPECT_EQ(issue.details, std::vector<std::string>{"T9"});
}

TEST(MonitorLog, RejectsBadReadingsWithTheirLineAndSaysTheGaps) {
    // Lines 2..61 are readings 0..59; a few of them are bad.
    const std::string bytes = logOf("time,ta,tg,rh", 60, [](int k) {
        if (k == 4) return clock(k) + ",31,ERR,40";  // line 6
        if (k == 9) return clock(k) + ",31,,40";     // line 11
        if (k == 12) return clock(k) + ",31,-99.9,40";  // line 14
        if (k == 13) return clock(3) + ",31,45,40";    // line 15: back to 08:03
        if (k >= 20 && k < 25) return std::string();   // blank lines: a gap from 08:20 to 08:25
        return clock(k) + ",31,45,40";
    });
    const MonitorLog log = readMonitorLog(bytes);
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(log.rejected.size(), 4u);
    EXPECT_EQ(log.rejected[0].line, 6);
    EXPECT_EQ(log.rejected[0].problem, LogProblem::kNotANumber);
    EXPECT_EQ(log.rejected[0].details, (std::vector<std::string>{"tg", "ERR"}));
    EXPECT_EQ(log.rejected[1].line, 11);
    EXPECT_EQ(log.rejected[1].problem, LogProblem::kMissingValue);
    EXPECT_EQ(log.rejected[2].line, 14);
    EXPECT_EQ(log.rejected[2].problem, LogProblem::kOutOfRange);
    EXPECT_EQ(log.rejected[3].line, 15);
    EXPECT_EQ(log.rejected[3].problem, LogProblem::kTimeNotAfter);
    // The time is compared with the last accepted reading, 08:11, because the 08:12 row was itself
    // rejected.
    EXPECT_EQ(log.rejected[3].details, (std::vector<std::string>{"08:03", "08:11"}));
    // 60 rows less 4 rejected and 5 blank; blank lines are not counted as rejected.
    EXPECT_EQ(log.readings.size(), 51u);
    // One reading missing (08:04, 08:09): the one before stands for both
    // minutes. More missing: the one before stands for one minute, and the
    // rest up to the next one is a gap.
    ASSERT_EQ(log.gaps.size(), 2u);
    // 08:12 and 08:13 are both lost, so 08:11 stands until 08:12 and the gap runs to the next
    // reading at 08:14.
    EXPECT_EQ(log.gaps[0], (std::array<double, 2>{8 * 3600 + 12 * 60, 8 * 3600 + 14 * 60}));
    EXPECT_EQ(log.gaps[1], (std::array<double, 2>{8 * 3600 + 20 * 60, 8 * 3600 + 25 * 60}));
}

TEST(MonitorLog, RefusesLogsItCannotTakeWithTheLineAndTheReason) {
    auto good = [](int k) { return clock(k) + ",31,45,40"; };
    struct Case {
        const char* what;
        std::string bytes;
        // 0 where the refusal concerns the log as a whole, 1 where the header is at fault.
        int line;
        LogProblem problem;
    } cases[] = {
        {"empty", "", 0, LogProblem::kEmpty},
        {"header only", "time,ta,tg,rh\r\n\r\n", 0, LogProblem::kEmpty},
        {"no time column", logOf("ta,tg,rh", 5, [](int) { return std::string("31,45,40"); }), 1, LogProblem::kNoTimeColumn},
        {"no globe", logOf("time,ta,rh", 5, [](int k) { return clock(k) + ",31,40"; }), 1, LogProblem::kColumnMissing},
        {"no humidity", logOf("time,ta,tg,va", 5, good), 1, LogProblem::kNoHumidityColumn},
        {"20 % text", logOf("time,ta,tg,rh", 10, [&](int k) { return k % 5 == 2 ? clock(k) + ",31,45,n/a" : good(k); }), 0,
         LogProblem::kTooManyRejected},
        {"times going backwards", logOf("time,ta,tg,rh", 10, [&](int k) { return good(k < 5 ? k : 9 - k); }), 0,
         LogProblem::kTooManyRejected},
        {"one reading", logOf("time,ta,tg,rh", 1, good), 0, LogProblem::kTooFewReadings},
        {"readings 5 s apart", logOf("time,ta,tg,rh", 4, [](int k) { return "08:00:" + std::to_string(10 + 5 * k) + ",31,45,40"; }),
         0, LogProblem::kStepOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LogIssue issue = refusalOf(c.bytes);
        EXPECT_EQ(issue.line, c.line);
        EXPECT_EQ(issue.problem, c.problem);
    }
    try {
        readMonitorLog(cases[5].bytes);
    } catch (const LogRefused& refused) {
        EXPECT_EQ(refused.issue().details, (std::vector<std::string>{"2", "10"}));
        ASSERT_EQ(refused.rejected().size(), 2u);
        EXPECT_EQ(refused.rejected()[0].line, 4);
        EXPECT_EQ(refused.rejected()[1].line, 9);
    }
}

TEST(MonitorLog, TimesOfADayAndISODateTimesAcrossMidnight) {
    struct Case {
        const char* text;
        bool ok;
        // Seconds since midnight of the text's own date, so 08:05 is 29100.
        double seconds;
        const char* date;
    } cases[] = {
        {"08:05", true, 8 * 3600 + 300, ""},
        {"8:05:30", true, 8 * 3600 + 330, ""},
        {"2026-07-14T23:59:50", true, 86390, "2026-07-14"},
        {"2026-07-14 07:00", true, 25200, "2026-07-14"},
        {"24:00", false, 0, ""},
        {"08:60", false, 0, ""},
        {"2026-02-30T08:00", false, 0, ""},
        {"08h05", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double seconds = 0;
        std::string date;
        EXPECT_EQ(parseLogTime(c.text, &seconds, &date), c.ok);
        // The outputs are compared only after a successful parse.
        if (c.ok) {
            EXPECT_EQ(seconds, c.seconds);
            EXPECT_EQ(date, c.date);
        }
    }
    // A night shift: the times go on after midnight; a day later is refused.
    const MonitorLog log = readMonitorLog(
        "time,ta,tg,rh\n2026-07-14T23:58:00,30,40,50\n2026-07-14T23:59:00,30,40,50\n2026-07-15T00:00:00,30,40,50\n"
        "2026-07-15T00:01:00,30,40,50\n2026-07-15T00:02:00,30,40,50\n2026-07-15T00:03:00,30,40,50\n2026-07-15T00:04:00,30,40,50\n"
        "2026-07-15T00:05:00,30,40,50\n2026-07-15T00:06:00,30,40,50\n2026-07-15T23:58:00,30,40,50\n");
    // The tenth row, 23:58 on the second date, comes exactly 24 hours after the first and is the
    // one left out.
    EXPECT_EQ(log.readings.size(), 9u);
    // Times count on from the first day's midnight, so 00:06 is 86760 s and the text below shows
    // hour 24 rather than wrapping to 00.
    EXPECT_EQ(log.readings.back().time, 86400 + 6 * 60);
    ASSERT_EQ(log.rejected.size(), 1u);
    EXPECT_EQ(log.rejected[0].problem, LogProblem::kOtherDay);
    EXPECT_EQ(timeOfDayText(log.readings.back().time), "24:06");
}

}  // namespace
