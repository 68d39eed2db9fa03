#include "screens/help.h"

#include <vector>

#include "display.h"
#include "fileerror.h"
#include "files.h"
#include "keyboard.h"
#include "keys.h"
#include "screens/app.h"
#include "screens/layout.h"

namespace {

// The lines of a text file: each ends at CR (a following LF skipped) or at a
// lone LF; a last line without an ending counts too.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < bytes.size()) {
        char c = bytes[i++];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void writeLine(Display& d, const std::string& text) {
    d.print(text);
    d.newLine();
}

// Banner (label 35) at the help pages' banner row, framed where the profile frames it,
// then an empty line and the header lines.
void beginPage(App& app, const std::vector<std::string>& header) {
    Display& d = *app.display;
    const DisplayProfile& p = *app.profile;
    d.clear();
    d.printAt(p.helpBannerRow, kBannerColumn, app.labels.fixed(lbl::kBanner));
    if (p.framedHelpBanner) d.rect(kBannerFrameLeft, p.bannerTop, kBannerFrameRight, p.bannerBottom);
    d.newLine();
    d.newLine();
    for (const std::string& line : header) writeLine(d, line);
}

}  // namespace

void showHelpFile(App& app, const std::string& base) {
    const std::string name = base + app.setup.languageSuffix;
    const std::vector<std::string> lines = linesOf(readDataFile(name));
    const size_t headerCount = base == "AIDE5" ? 3 : 2;
    if (lines.size() < headerCount) throw FileError(kInputPastEnd, name);
    std::vector<std::string> header(lines.begin(), lines.begin() + 2);
    header.push_back(headerCount == 3 ? lines[2] : std::string());

    beginPage(app, header);
    for (size_t next = headerCount; next < lines.size();) {
        const std::string& line = lines[next++];
        writeLine(*app.display, line);
        if (!line.empty()) continue;
        // An empty line ends a page: wait, then leave on Esc or at the end.
        if (app.keyboard->waitKey().code == chars::Esc) return;
        if (next == lines.size()) return;
        beginPage(app, header);
    }
}

void showIntroduction(App& app) {
    Display& d = *app.display;
    const LabelTable& label = app.labels;
    d.clear();
    d.printAt(4, 15, label(lbl::kIntroTitle));
    d.printAt(8, 15, label(lbl::kIntroSubtitle));
    d.printAt(10, 15, label(lbl::kIntroStandards1));
    d.printAt(11, 15, label(lbl::kIntroStandards2));
    for (int n = lbl::kIntroBodyFirst; n <= lbl::kIntroBodyLast; ++n) d.printAt(13 + (n - lbl::kIntroBodyFirst), 15, label(n));
    app.keyboard->waitKey();
    showHelpFile(app, "AIDEINTR");
}
