/*
 * Checks the choice of language for a message: a leading dot and lower case are accepted, and an
 * empty or unknown code gives English.
 */
#include "messages.h"

#include <gtest/gtest.h>

// The literals are split after \x82 because a hex escape takes in every hex digit that follows,
// and the c, f and e of the next letters would be such digits.
TEST(Messages, InTheLanguageOfTheSetupWithTheirArgument) {
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {
        {"EN", "No display: zel needs a graphical session (DISPLAY is not set)"},
        {".EN", "No display: zel needs a graphical session (DISPLAY is not set)"},
        {"", "No display: zel needs a graphical session (DISPLAY is not set)"},
        {"XX", "No display: zel needs a graphical session (DISPLAY is not set)"},  // no such language: English
        {".fr", "Pas d'\x82" "cran : zel demande une session graphique (DISPLAY n'est pas d\x82" "fini)"},
        {"FR", "Pas d'\x82" "cran : zel demande une session graphique (DISPLAY n'est pas d\x82" "fini)"},
    };
    for (const Case& c : cases) EXPECT_EQ(messageText(Message::NoDisplay, c.language, "zel"), c.text) << c.language;
    EXPECT_EQ(messageText(Message::FolderBusy, "EN"), "Another ZEL is working in this folder");
    EXPECT_EQ(messageText(Message::RunCancelled, "FR"), "Simulation annul\x82" "e");
}
