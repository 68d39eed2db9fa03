/*
 * Turns the bytes of a file held in memory into numbers, texts and lines by moving one cursor,
 * pos_, forward. A number read takes its bounds from nextItem, which also steps over the
 * separator, and its value from numberOf; singleOf and readInteger then narrow it. The cursor has
 * moved on before the conversion, so a number that fails leaves the reader behind that item. atEnd
 * and lineOfNextValue look ahead without moving the cursor.
 */
#include "listinput.h"

#include <cmath>
#include <cctype>
#include <charconv>
#include <system_error>
#include <cstdlib>
#include <limits>
#include <utility>

#include "fileerror.h"
#include "files.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double x) { return std::nearbyint(x); }

// Finds the number's bounds itself and hands strtod that slice alone, so strtod's other forms,
// such as "inf" or hexadecimal, are never accepted. " 1.5D3x" gives 1500 with *used 6, the leading
// blank counted.
double leadingNumber(const std::string& text, size_t* used) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t mantissa = i;
    bool point = false;
    // isdigit is undefined for negative values, which a plain char above 127 may have, hence the
    // cast.
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] == '.' && !point))) {
        if (text[i] == '.') point = true;
        ++i;
    }
    bool anyDigit = false;
    // A sign or a point alone, as in "-.", is no number.
    for (size_t k = mantissa; k < i; ++k) anyDigit |= text[k] != '.';
    if (!anyDigit) {
        if (used) *used = 0;
        return 0;
    }
    size_t end = i;
    // The exponent belongs to the number only when a digit follows: "12E+" ends after "12".
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) {
            while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
            end = k;
        }
    }
    std::string number = text.substr(start, end - start);
    // strtod does not know the "D" exponent.
    for (char& c : number)
        if (c == 'D' || c == 'd') c = 'E';
    if (used) *used = end;
    return std::strtod(number.c_str(), nullptr);
}

ListReader::ListReader(std::string bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}

ListReader ListReader::open(const std::string& name) { return ListReader(readWholeFile(name), name); }

void ListReader::fail(const char* message) const { throw FileError(message, name_); }

void ListReader::skipLeadingBlanks() {
    while (pos_ < bytes_.size() && (isBlank(bytes_[pos_]) || isLineEnd(bytes_[pos_]))) ++pos_;
    // Callers may index bytes_[pos_] afterwards, because running out of bytes throws here.
    if (pos_ >= bytes_.size()) fail(kInputPastEnd);
}

int ListReader::lineOfNextValue() const {
    size_t start = pos_;
    while (start < bytes_.size() && (isBlank(bytes_[start]) || isLineEnd(bytes_[start]))) ++start;
    int line = 1;
    for (size_t k = 0; k < start; ++k) {
        // CR LF counts as one line end; the loop recounts from the start of the file at each call.
        if (bytes_[k] == '\r' && k + 1 < start && bytes_[k + 1] == '\n') ++k;
        if (isLineEnd(bytes_[k])) ++line;
    }
    return line;
}

// After a value: blanks, then one comma or one line end (CR, CR LF or LF).
void ListReader::skipSeparator() {
    while (pos_ < bytes_.size() && isBlank(bytes_[pos_])) ++pos_;
    if (pos_ >= bytes_.size()) return;
    if (bytes_[pos_] == ',') {
        ++pos_;
    } else if (bytes_[pos_] == '\r') {
        ++pos_;
        // A LF left behind would make a following readLine return an empty line.
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    } else if (bytes_[pos_] == '\n') {
        ++pos_;
    }
}

bool ListReader::atEnd() const {
    for (size_t i = pos_; i < bytes_.size(); ++i)
        if (!isBlank(bytes_[i]) && !isLineEnd(bytes_[i])) return false;
    return true;
}

// Gives first == last when the cursor stands on a comma, as for the second item of "5,,7".
void ListReader::nextItem(size_t& first, size_t& last) {
    skipLeadingBlanks();
    first = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isBlank(bytes_[pos_]) && !isLineEnd(bytes_[pos_])) ++pos_;
    last = pos_;
    skipSeparator();
}

double ListReader::numberOf(size_t firstIndex, size_t lastIndex) const {
    const char* first = bytes_.data() + firstIndex;
    const char* last = bytes_.data() + lastIndex;
    if (first == last) return 0;
    // Plain decimal numbers, by far the most common, are converted in place;
    // from_chars rounds correctly, as strtod does. Signs, "D" exponents and
    // anything else take the general path below.
    if (std::isdigit(static_cast<unsigned char>(*first)) || *first == '.' ||
        (*first == '-' && last - first > 1 && (std::isdigit(static_cast<unsigned char>(first[1])) || first[1] == '.'))) {
        double value = 0;
        std::from_chars_result r = std::from_chars(first, last, value);
        // A partial or out-of-range conversion falls through: "1D3" stops at the D and is
        // converted below.
        if (r.ec == std::errc() && r.ptr == last) return value;
    }
    std::string token(first, last);
    size_t used = 0;
    double value = leadingNumber(token, &used);
    // The whole item must be a number: "12abc" uses 2 of 5 characters and fails.
    if (used != token.size()) fail(kNotANumber);
    if (!std::isfinite(value)) fail(kOverflow);
    return value;
}

double ListReader::readNumber() {
    size_t first, last;
    nextItem(first, last);
    return numberOf(first, last);
}

float ListReader::singleOf(double v) const {
    // Checked before the cast, since converting a double outside float's range is undefined; the
    // negated form rejects NaN too.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) fail(kOverflow);
    return static_cast<float>(v);
}

float ListReader::readSingle() { return singleOf(readNumber()); }

float ListReader::readSingle(RepeatedSingle& previous) {
    size_t first, last;
    nextItem(first, last);
    const size_t size = last - first;
    // previous.start indexes this reader's own bytes_, so a record must stay with the reader that
    // filled it. Texts are compared, not values: "1" after "1.0" is converted again.
    if (size != 0 && size == previous.size && bytes_.compare(first, size, bytes_, previous.start, size) == 0)
        return previous.value;
    const float value = singleOf(numberOf(first, last));
    previous = {first, size, value};
    return value;
}

int16_t ListReader::readInteger() {
    double v = roundHalfEven(readNumber());
    // The range applies after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and
    // fails.
    if (!(v >= -32768 && v <= 32767)) fail(kOverflow);
    return static_cast<int16_t>(v);
}

std::string ListReader::readText() {
    skipLeadingBlanks();
    std::string text;
    if (bytes_[pos_] == '"') {
        // The earlier of quote and line end closes the text, so commas and blanks inside the
        // quotes are kept: "a,b" is one value.
        size_t close = bytes_.find('"', pos_ + 1);
        size_t lineEnd = bytes_.find_first_of("\r\n", pos_ + 1);
        // A quote left open ends at the line end, as an unquoted text would.
        size_t end = close;
        if (end == std::string::npos || (lineEnd != std::string::npos && lineEnd < close)) end = lineEnd;
        if (end == std::string::npos) end = bytes_.size();
        text = bytes_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end;
        if (pos_ < bytes_.size() && bytes_[pos_] == '"') ++pos_;
        // Anything between the closing quote and the separator is dropped.
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
    } else {
        size_t start = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
        text = bytes_.substr(start, pos_ - start);
        while (!text.empty() && isBlank(text.back())) text.pop_back();
    }
    skipSeparator();
    return text;
}

// Starts exactly at the cursor and skips nothing, so an empty line comes back as an empty string
// and blanks and quotes stay.
std::string ListReader::readLine() {
    if (pos_ >= bytes_.size()) fail(kInputPastEnd);
    size_t end = bytes_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) end = bytes_.size();
    std::string line = bytes_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    return line;
}
