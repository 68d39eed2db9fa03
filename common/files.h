#pragma once
#include <string>
#include <vector>

// File names match without regard to letter case. All names are relative to
// the current folder unless they hold a '/'.

// The name as it stands in the folder, whatever its case; "" when absent.
std::string findFileIgnoringCase(const std::string& name);

// The whole file; FileError "File not found" when there is none.
std::string readWholeFile(const std::string& name);

// Read-only files (setup, labels, help): the current folder first, then the
// installed data folder. Returns the path to open; FileError when neither has it.
std::string findDataFile(const std::string& name);
std::string readDataFile(const std::string& name);

// The installed data folders searched after the current folder, those that
// exist, in the order of the search.
std::vector<std::string> dataFolders();

// The folder of the example situations: the installed one, or the build's;
// the folder they are installed in when neither exists.
std::string examplesFolder();

// Creates or replaces the file (an existing one of any case) with bytes,
// through a temporary file renamed into place, so a failed write never
// destroys the earlier file. FileError "Disk full" when writing fails.
void writeWholeFile(const std::string& name, const std::string& bytes);

// Appends bytes to the file (created when absent).
void appendToFile(const std::string& name, const std::string& bytes);

// Folder of the running executable.
std::string executableDir();
