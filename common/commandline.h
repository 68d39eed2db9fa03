#pragma once
#include <optional>
#include <string>
#include <vector>

// The command line of the three programs. Each does its work when started
// without arguments; each answers --help (its usage) and --version.

struct Option {
    std::string name;  // as typed, with its operands: "--help"
    std::string what;  // one line
};

// What --help prints, in this order: the usage lines (the program's own
// forms, then "--help | --version"), the purpose, the options (the
// program's own, then --help and --version), and paragraphs of lines on
// what it reads and writes, where its texts are and its exit statuses.
struct Usage {
    std::string program;                // "zel"
    std::vector<std::string> synopses;  // arguments of its own forms; "" for none
    std::vector<std::string> purpose;
    std::vector<Option> options;
    std::vector<std::vector<std::string>> paragraphs;
};

Usage zelUsage();
Usage zelcalcUsage();
Usage grafzelUsage();

std::string usageText(const Usage& usage);
// "zel 1.0.0": the program's name and the suite's version.
std::string versionText(const std::string& program);

// The line under a refused argument, in English, for a program that reads
// no texts before it answers its arguments: "Try 'zel --help' for more
// information." (zel --report says it in the language of its texts.)
std::string tryHelpLine(const std::string& program);

// A refused command line: on standard error the program's name and the
// reason ("zelcalc: unknown argument: --bogus"), then the line of
// tryHelpLine. Returns the status of a refused command line, 2.
int refuseCommandLine(const std::string& program, const std::string& reason);

// Answers the arguments after the program's name. None, or "--" alone
// (which ends the options): nullopt, the program does its work. --help: the
// usage on standard output, status 0. --version: the version on standard
// output, status 0. Anything else: on standard error the argument named
// ("zel: unknown argument: --bogus") and the line of tryHelpLine, status 2.
std::optional<int> answerArguments(int argc, char** argv, const Usage& usage);
