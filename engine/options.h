#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/runsettings.h"

// What zelcalc's options choose for its run. Without options it simulates
// the standard worker of ISO 7933:2004 and reads nothing but "ZEL.ASC".
struct EngineOptions {
    RunSettings settings;
    std::string walkingFile;  // "" when --walking is not given
};

// An option zelcalc does not know (the argument itself in what()), or one it
// knows with a value it refuses (the message in what()).
struct UnknownArgument : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};
struct BadOptionValue : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The options after the program's name: --edition 2004|2023, --mass KG
// (30 ... 200), --height M (1.2 ... 2.2), --no-drinking, --walking FILE,
// each at most once; "--" ends them and zelcalc takes nothing after it.
EngineOptions parseEngineOptions(const std::vector<std::string>& args);
