#pragma once
// A monitor's log turned into a situation: its sequences' means as typed
// values, derived as the entry screen derives them, and what the user must
// be told about them.
#include <string>
#include <vector>

#include "import/logSequences.h"
#include "import/monitorLog.h"
#include "model/situation.h"

// What an import says beside the situation and the readings it rejected;
// the details of each are named beside it, in order.
enum class LogNoteKind {
    kGap,                // the start and end of the time without readings
    kDefaultVa,          // the air speed taken, m/s
    kDefaultActivity,    // M (W), Icl (clo) of every sequence
    kBeforeFirstActivity,  // the first start: the readings before it are left out
    kLongerThanRuns,     // the minutes of the situation: runs take 1000 at most
};

struct LogNote {
    LogNoteKind kind;
    std::vector<std::string> details;
};

// How to cut the day: at the activities' starts when there are any, else in
// blocks of blockMinutes (0: the default block).
struct LogCut {
    int blockMinutes = 0;
    std::vector<Activity> activities;
};

// The import of a log: the situation, how it was cut and the notes.
struct LogImport {
    Situation situation;
    std::vector<LogSequence> sequences;
    int blockMinutes = 0;  // 0 when cut by activities
    std::vector<LogNote> notes;
};

// The situation of the log's sequences, on the data model of `base` (its
// units kept): per sequence its minutes, the means of ta
// and tg to 0.1 °C, RH to 1 % (or the vapour pressure of the mean natural
// wet bulb where the log has no RH), va to 0.01 m/s (0.3 m/s where it has
// none) and the activity (with its reflective clothing and walking speed
// when the activity file gives them); tr, tw, Pa derived as when tg and RH are typed on
// the entry screen.
LogImport importLog(const MonitorLog& log, const LogCut& cut, const std::string& title, const Situation& base);
