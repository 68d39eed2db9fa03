#pragma once
#include <cstdint>
#include <string>

// Reads values the way every file of the system is read: values follow one
// another, separated by a comma or a line end; blanks and line ends before a
// value are skipped; a text in double quotes runs to the closing quote;
// another text runs to the next comma or line end; a number ends at a comma,
// a space or a line end. Errors are FileError with the file's name.
class ListReader {
public:
    // bytes: the whole file; name: used in error messages.
    ListReader(std::string bytes, std::string name);

    // Reads the whole file (looked up without regard to case).
    static ListReader open(const std::string& name);

    // An empty item is 0; text is an error, and so is a number beyond what
    // a double holds ("1E+999"): "Overflow", as no reader may take infinity.
    double readNumber();
    float readSingle();      // a number a 32-bit float holds; "Overflow" beyond
    // readSingle for a column whose values tend to repeat: the text of the
    // column's last value and what it read as; a value of the same text
    // takes that again without converting it.
    struct RepeatedSingle {
        size_t start = 0, size = 0;  // within the file's bytes; size 0: none yet
        float value = 0;
    };
    float readSingle(RepeatedSingle& previous);
    int16_t readInteger();   // a number rounded half to even, 16-bit
    std::string readText();  // unquoted texts lose their trailing blanks
    std::string readLine();  // the rest of the line up to CR; LF skipped

    bool atEnd() const;  // nothing but blanks and line ends remain
    // The line (from 1) of the value the next read takes, for a message
    // about a value that was read: call it before the read.
    int lineOfNextValue() const;
    const std::string& name() const { return name_; }

private:
    void skipLeadingBlanks();
    void skipSeparator();
    // The next value's text [first, last), the separator after it skipped.
    void nextItem(size_t& first, size_t& last);
    double numberOf(size_t first, size_t last) const;
    float singleOf(double v) const;
    [[noreturn]] void fail(const char* message) const;

    std::string bytes_;
    std::string name_;
    size_t pos_ = 0;
};

// Parses the longest leading number of a text (after leading blanks): digits
// with at most one point, optional sign and exponent. Sets *used to the number
// of characters taken (0 when the text does not start with a number).
double leadingNumber(const std::string& text, size_t* used = nullptr);

// Rounds to the nearest integer, an exact half to the even neighbour.
double roundHalfEven(double x);
