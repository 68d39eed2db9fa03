#pragma once
#include <string>

// The messages the programs add beyond their label files, in each language
// of the suite. A "%1" in a text stands for the argument given with it.
enum class Message {
    NoDisplay,             // %1: the program's name
    FolderBusy,
    PressKeyToEnd,
    Simulating,            // %1: the minutes
    EscCancels,
    RunCancelled,
    EngineTimedOut,
    PrintingCancelled,
    PrinterTimedOut,
    RecoveryWritten,
    RecoveryFailed,        // %1: why
};

// The text of the message in the language of the code ("EN", "FR", with or
// without a leading dot, any case); English for a language the table lacks.
std::string messageText(Message message, const std::string& language, const std::string& argument = "");
