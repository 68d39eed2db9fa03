/*
 * Reads the language list and the texts of each language from data files, keeps them for the rest
 * of the run, and builds messages by filling details into them. Texts are reached through pointers
 * to members, so one table serves to parse a file, to demand that it is complete and to find a
 * message's name. A request goes from the code to a row of the list, then to the kept languages,
 * and only on the first use to the texts file. ProgramError keeps a message and its details apart,
 * so the same failure can be told again in another language.
 */
#include "languages.h"

#include <map>
#include <set>
#include <utility>

#include "codepage.h"
#include "fileerror.h"
#include "files.h"
#include "listinput.h"

// Built from the same macro list as the members of LanguageTexts, so a text added there is at once
// accepted in the files and required by them.
const std::vector<TextName> kTextNames = {
#define ZEL_TEXT_NAME(name) {#name, &LanguageTexts::name},
    ZEL_LANGUAGE_TEXTS(ZEL_TEXT_NAME)
#undef ZEL_TEXT_NAME
};

// Compares byte ranges and asks no locale, so code page 437 letters above 127 stay as they are.
std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

namespace {

bool isNameCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

const TextName* textNamed(const std::string& name) {
    for (const TextName& t : kTextNames)
        if (name == t.name) return &t;
    return nullptr;
}

// One line of a texts file without its line end: "name "text"", a comment or
// blank. Returns false for a line that is neither.
bool splitTextLine(const std::string& line, std::string& name, std::string& text) {
    size_t i = 0;
    while (i < line.size() && isNameCharacter(line[i])) ++i;
    name = line.substr(0, i);
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // The size test keeps a lone quote from serving as both the opening and the closing one. The
    // closing quote must end the line: a blank after it makes the line refused.
    if (name.empty() || i >= line.size() || line[i] != '"' || line.size() - i < 2 || line.back() != '"') return false;
    // Takes all between the first and the last quote, so quotes inside need no escape: a "b"c"
    // gives b"c, and a "" gives an empty text.
    text = line.substr(i + 1, line.size() - i - 2);
    return true;
}

// The languages read so far, by code; a std::map keeps the references given out.
std::map<std::string, LanguageTexts>& readLanguages() {
    static std::map<std::string, LanguageTexts> languages;
    return languages;
}

// The language list, read once.
const std::vector<LanguageTexts>& languageList() {
    // When the read or the parse throws, the static stays uninitialised and the next call tries
    // again.
    static const std::vector<LanguageTexts> rows = parseLanguageList(readDataFile(kLanguageList), kLanguageList);
    return rows;
}

}  // namespace

std::string textsFileName(const std::string& code) { return "TEXTS." + code; }

std::vector<LanguageTexts> parseLanguageList(const std::string& bytes, const std::string& fileName) {
    ListReader in(bytes, fileName);
    std::vector<LanguageTexts> rows;
    while (!in.atEnd()) {
        LanguageTexts row;
        row.code = upperCase(in.readText());
        row.name = in.readText();
        row.yesLetter = upperCase(in.readText());
        const std::string separator = in.readText();
        // The yes letter must be a single byte. The row is not yet stored, so size() + 1 is its
        // number counted from 1.
        if (row.code.empty() || row.yesLetter.size() != 1 || (separator != "." && separator != ","))
            throw FileError("Language " + std::to_string(rows.size() + 1) +
                                " is not: code, name, yes letter, decimal separator (. or ,)",
                            fileName);
        row.decimalSeparator = separator[0];
        rows.push_back(row);
    }
    // languageTexts() and firstLanguage() take front() of the list and rely on it never being
    // empty.
    if (rows.empty()) throw FileError(kInputPastEnd, fileName);
    return rows;
}

// Texts are stored as their lines are read, so after a FileError the language may be partly
// filled; languageTexts() therefore passes a copy of its own.
void parseLanguageTexts(const std::string& bytes, const std::string& fileName, LanguageTexts& language) {
    std::set<std::string> given;
    size_t start = 0;
    for (int lineNumber = 1; start < bytes.size(); ++lineNumber) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        // A last line without a line end sets start past the size, which ends the loop: for "a\nb"
        // start goes 0, 2, 4.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The blank test comes first, so line[0] exists. A "#" counts only in the first column;
        // after a blank the line is refused.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        std::string name, text;
        if (!splitTextLine(line, name, text))
            throw FileError("Line " + std::to_string(lineNumber) + " is not a name and a text in double quotes",
                            fileName);
        const TextName* known = textNamed(name);
        if (!known) throw FileError("Unknown text " + name, fileName);
        if (!given.insert(name).second) throw FileError("Text " + name + " given twice", fileName);
        language.*(known->text) = text;
    }
    // An empty text counts as given; only an absent name is refused.
    for (const TextName& t : kTextNames)
        if (!given.count(t.name)) throw FileError(std::string("No text ") + t.name, fileName);
}

std::vector<std::string> languageCodes() {
    std::vector<std::string> codes;
    for (const LanguageTexts& row : languageList()) codes.push_back(row.code);
    return codes;
}

// The code is settled to a row before the lookup, so unknown codes share the first row's entry. A
// language is kept only once its file has parsed whole; a failed read is tried again on the next
// call.
const LanguageTexts& languageTexts(const std::string& code) {
    const std::vector<LanguageTexts>& rows = languageList();
    const std::string upper = upperCase(code);
    const LanguageTexts* row = &rows.front();
    for (const LanguageTexts& r : rows)
        if (r.code == upper) row = &r;
    auto& languages = readLanguages();
    auto found = languages.find(row->code);
    if (found != languages.end()) return found->second;
    LanguageTexts language = *row;
    const std::string fileName = textsFileName(language.code);
    parseLanguageTexts(readDataFile(fileName), fileName, language);
    return languages.emplace(language.code, language).first->second;
}

const LanguageTexts& firstLanguage() { return languageTexts(languageList().front().code); }

// The order of the table is the numbering of the fields: 0 is fieldSeqNo, 12 is fieldPa. The index
// is used unchecked, so callers must stay within 0 to 12.
const std::string& fieldName(const LanguageTexts& language, int field) {
    static const Message kFields[] = {
        &LanguageTexts::fieldSeqNo,   &LanguageTexts::fieldDuration, &LanguageTexts::fieldTa,
        &LanguageTexts::fieldTg,      &LanguageTexts::fieldRH,       &LanguageTexts::fieldVa,
        &LanguageTexts::fieldM,       &LanguageTexts::fieldW,        &LanguageTexts::fieldPosture,
        &LanguageTexts::fieldIcl,     &LanguageTexts::fieldTr,       &LanguageTexts::fieldTw,
        &LanguageTexts::fieldPa,
    };
    return language.*kFields[field];
}

std::string messageText(const LanguageTexts& language, Message message, const std::string& detail) {
    // The braces choose the initializer_list overload; a plain detail would call this same
    // function without end.
    return messageText(language, message, {detail});
}

std::string messageText(const LanguageTexts& language, Message message, std::initializer_list<std::string> details) {
    return withDetails(language.*message, details);
}

namespace {

// The text with each "{}" in turn replaced by the details.
std::string filledIn(std::string text, const std::vector<std::string>& details) {
    size_t at = 0;
    for (const std::string& detail : details) {
        at = text.find("{}", at);
        if (at == std::string::npos) break;
        text.replace(at, 2, detail);
        // Steps over the inserted detail, so a "{}" within it is not filled: "{} not {}" with
        // "a{}" and "b" gives "a{} not b". Surplus details are dropped, and surplus "{}" stay.
        at += detail.size();
    }
    return text;
}

}  // namespace

std::string withDetails(std::string text, std::initializer_list<std::string> details) {
    return filledIn(std::move(text), std::vector<std::string>(details));
}

std::string messageText(const LanguageTexts& language, Message message, const std::vector<std::string>& details) {
    return filledIn(language.*message, details);
}

std::string terminalText(const LanguageTexts& language, Message message, const std::string& detail) {
    return terminalText(language, message, {detail});
}

std::string terminalText(const LanguageTexts& language, Message message, std::initializer_list<std::string> details) {
    // Only the text is converted, before the details go in; converting afterwards would encode
    // UTF-8 names a second time.
    return withDetails(utf8OfCp437(language.*message), details);
}

std::string terminalText(const LanguageTexts& language, Message message, const std::vector<std::string>& details) {
    return filledIn(utf8OfCp437(language.*message), details);
}

// The whole answer must be the one letter: "yes", "y " and an empty answer all count as no.
bool isYes(const LanguageTexts& language, const std::string& answer) {
    const std::string upper = upperCase(answer);
    return upper == "Y" || upper == language.yesLetter;
}

namespace {

// The message in the first language; its name and details when the texts
// cannot be read.
std::string firstLanguageText(Message message, const std::vector<std::string>& details) {
    try {
        return filledIn(firstLanguage().*message, details);
    } catch (const FileError&) {
        // Lets an error be built even when the texts files are the trouble: engineNotFound with
        // "a" and "b" reads "engineNotFound: a: b", empty details being skipped.
        std::string said;
        for (const TextName& t : kTextNames)
            if (t.text == message) said = t.name;
        for (const std::string& detail : details)
            if (!detail.empty()) said += (said.empty() ? "" : ": ") + detail;
        return said;
    }
}

}  // namespace

ProgramError::ProgramError(Message message, const std::string& detail)
    : ProgramError(message, std::vector<std::string>{detail}) {}

// The base class is initialised first, so what() is composed before the details are moved away.
ProgramError::ProgramError(Message message, std::vector<std::string> details)
    : std::runtime_error(firstLanguageText(message, details)), message_(message), details_(std::move(details)) {}

std::string ProgramError::in(const LanguageTexts& language) const { return filledIn(language.*message_, details_); }

std::string ProgramError::terminalIn(const LanguageTexts& language) const {
    return filledIn(utf8OfCp437(language.*message_), details_);
}
